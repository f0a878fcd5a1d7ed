// The comparison graphs of the first- and second-order windows: the extra function and the
// parametric curve edited in the graphs' dialogs, and the slider frame filled with the names of
// their sliding parameters (shown only when there is one, a name list for more than one, else a
// label).
#pragma once

#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace graphing {

class TFrame1;
class t_assen;
class tfunctie;
class tkromme;

// The function edited in the formula dialog on a document with the axes; when accepted, f is
// what the dialog gives (none for an empty formula) and true comes back.
bool EditComparisonFunction(QWidget* owner, const t_assen& axes, const std::string& label,
                            std::unique_ptr<tfunctie>& f);
// The curve edited in the curve dialog on a document with the axes; when accepted, k is the
// curve (none when its x formula is empty) and true comes back.
bool EditComparisonCurve(QWidget* owner, std::unique_ptr<t_assen> axes, std::unique_ptr<tkromme>& k);

// The name to drive: the remembered one when still listed, else the first; empty (the frame
// hidden and its automatic run stopped) without names.
std::string FillSliderFrame(TFrame1& frame, const std::vector<std::string>& names, const std::string& remembered);

}  // namespace graphing
