/*
 * Adds a size limit and quiet setters to the shared number edit. Checked text goes through the
 * base class first and its value is then held against the limit; values set by code go through
 * ShowWithoutCheck, which writes text, value, state and colour together.
 */
#include "graphing/formula/ui/twegetal.h"

#include <cmath>

#include "graphing/formula/parsdag1.h"
#include "graphing/formula/tools1.h"
#include "platform/codec/codec.h"
#include "common/numberedit/editrules.h"

namespace graphing {

namespace {

constexpr extended ValueLimit = 1e10L;

}  // namespace

tnumberedit::tnumberedit(QWidget* parent) : common::tnumberedit(parent) {}

extended tnumberedit::EvaluateFormula(const std::string& text, bool& ok) { return EvaluateConstantText(text, ok); }

void tnumberedit::CheckNumberEditText()
{
    common::tnumberedit::CheckNumberEditText();
    // The negated <= also refuses NaN, which a plain > would let through.
    if (correct_ && !IsBlankText() && !(std::fabs(value_) <= ValueLimit)) {
        correct_ = false;
        isnumber_ = false;
        const bool was = automatic_;
        automatic_ = true;
        SetColour(InvalidColour());
        automatic_ = was;
    }
}

void tnumberedit::ShowWithoutCheck(const std::string& text, extended v)
{
    // automatic_ goes back to its earlier value, not to false, so a call made while it was raised
    // leaves it raised.
    const bool was = automatic_;
    automatic_ = true;
    setText(codec::ToQString(text));
    value_ = v;
    correct_ = true;
    SetColour(ValidColour());
    automatic_ = was;
}

// Only the text is rounded: 1/3 with 2 decimals shows 0.33 while value_ keeps 1/3.
void tnumberedit::SetValueWithDecimals(int32_t decimals, extended v)
{
    ShowWithoutCheck(DropTrailingZeros(rtl::FloatToStrFixed(v, decimals)), v);
}

void tnumberedit::SetValueDirect(extended v) { ShowWithoutCheck(common::numberedit::FormatEditNumber(-1, v), v); }

bool tnumberedit::IsBlankText() const { return Text().find_first_not_of(' ') == std::string::npos; }

}  // namespace graphing
