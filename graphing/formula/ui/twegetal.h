// The number edit of the graphing program's dialogs (axis bounds, slider limits, steps, domain
// bounds): the number edit of the statistics programs, with formulas such as 2p/3 evaluated by
// this program's engine, and a few setters of its own.
#pragma once

#include <string>

#include "common/numberedit/ui/tnumberedit.h"

namespace graphing {

using rtl::extended;

class tnumberedit : public common::tnumberedit {
    Q_OBJECT

public:
    explicit tnumberedit(QWidget* parent = nullptr);

    // Shows the value with that many decimals, trailing zeros dropped; the text is not re-read.
    void SetValueWithDecimals(int32_t decimals, extended v);
    // Shows the value in the number edit's display form; the text is not re-read.
    void SetValueDirect(extended v);
    // True when the text is empty or only blanks.
    bool IsBlankText() const;
    // The last check read the text as a number (not as a formula, not beyond 1e10).
    bool IsPlainNumber() const { return isnumber_; }

    // As the statistics check, except that a formula's value beyond 1e10 in size is refused too.
    void CheckNumberEditText() override;

protected:
    extended EvaluateFormula(const std::string& text, bool& ok) override;

private:
    void ShowWithoutCheck(const std::string& text, extended v);
};

}  // namespace graphing
