// Number texts of the statistics programs: the tolerant readers of typed numbers and the
// formatters of shown numbers. Plain functions without state; they use the process-wide decimal
// separator (rtl::DecimalSeparator) and the missing values of globals.h.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/rtl.h"

namespace stats {

using rtl::extended;

bool TextToReal(const std::string& text, extended& value, std::string& error);
bool TextToInteger(const std::string& text, int32_t& value, std::string& error);
std::string IntToShortText(int32_t value, int width);
std::string FormatReal(int decimals, extended v);
std::string FormatSignedReal(int decimals, extended v);
std::string FormatRealGrouped(int decimals, extended v);
std::string FormatRealTrim(int decimals, extended v);
std::string FormatRealTrimZeros(int decimals, extended v);
std::string StripTrailingZeros(const std::string& text);
std::string FormatRealDecimals(int width, int decimals, extended v);
std::string FormatIntervalText(int width, int decimals, extended upper, extended lower);
std::string TwoDigitText(int32_t value);
std::string GroupThousandsSpaced(int64_t value);
std::string GroupThousands(int64_t value);
std::string CountText(int32_t value);
std::string AnswerSetToText(uint64_t set);
bool TextToAnswerSet(const std::string& text, uint64_t& set);
// pos is 1-based as in the texts it reads; last is the last position to look at.
bool ReadNextNumber(const std::string& text, int last, int& pos, std::string& word, extended& value, int& decimals);
std::string CleanNumberListText(const std::string& text);
std::string NormaliseDateText(const std::string& text);

}  // namespace stats
