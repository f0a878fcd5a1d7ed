// Tabulon Classic's random-numbers window (module 5015): Tabulon's window with thirteen models
// (no hypergeometric and no triangular one), the uniform range and the Poisson and exponential
// means typed as text and read with TextToReal, the Classic wild-shot defaults, value columns of
// two decimals, no distribution preview, no "1000 X" and no mean line under the graph. Its
// settings check does "Too many draws" (above 10000 at a time) first and gives every reason back.
// The run buttons head their box at top 18 whatever the model; a run's start leaves the graph's
// up-down control's position alone.
#pragma once

#include "classic/modules/devices/ui/devicemodules.h"
#include "stats/modules/devices/ui/randomform.h"

class QLineEdit;

namespace classic {

inline constexpr int RandomNumbersCode = 5015;
inline constexpr int ClassicMostAtATime = 10000;
// Where the run buttons stand in their box, from its top edge.
inline constexpr int RunButtonsTop = 18;

class Ttoevalform : public stats::Ttoevalform {
    Q_OBJECT

public:
    explicit Ttoevalform(common::tmsclock clock = {});

    void prepareform();
    bool startcheck(std::string& reason) override;

    QLineEdit *vanreal, *totreal, *Edit5, *Edit25;

protected:
    stats::trandomform ReadControls() const override;
    void WriteControls(const stats::trandomform& f) override;
    void LockInputs(bool running) override;
    // "Bar chart" and "Frequency-table" take the list's selection and make it the current
    // variable; "Descriptive statistics" and "Dotplot" use the current one, which the end of a run
    // sets to the list's first entry.
    stats::tvariabele* AnalysedVariable(tanalysis button) override;
    void showEvent(QShowEvent* event) override;

private:
    void PlaceRunButtons();
    stats::tvariabele* current_ = nullptr;
};

}  // namespace classic
