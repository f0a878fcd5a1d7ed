// The program's decimal point set to a comma for the length of a test, as a Dutch profile sets
// it; the separator the test had is given back at the end.
//
//   testsupport::DecimalComma comma;
#pragma once

#include "platform/rtl/rtl.h"

namespace testsupport {

class DecimalComma {
public:
    DecimalComma() : old_(rtl::DecimalSeparator()) { rtl::SetDecimalSeparator(','); }
    ~DecimalComma() { rtl::SetDecimalSeparator(old_); }
    DecimalComma(const DecimalComma&) = delete;
    DecimalComma& operator=(const DecimalComma&) = delete;

private:
    char old_;
};

}  // namespace testsupport
