// Tabulon Classic's sampling windows.
//
// The proportion-sampling window (module 5016): Tabulon's window with a few texts of
// its own and the two pages Tabulon keeps hidden shown. The confidence-interval tab follows the
// profile's "Visible" item alone (its View entry stays hidden); the hypothesis tab follows
// "Testing hypotheses" -> "Visible", whose View entry the user sees.
#pragma once

#include "classic/modules/resampling/ui/resamplingmodules.h"
#include "stats/modules/resampling/ui/samplebelgform.h"
#include "stats/modules/resampling/ui/steekproevenform.h"

namespace classic {

inline constexpr int ProportionSamplingCode = 5016;
// The gap between the many-samples window's "Sample size" and its spin edit.
inline constexpr int SampleSizeGap = 10;

class Tsamplebelgform : public stats::Tsamplebelgform {
    Q_OBJECT

public:
    explicit Tsamplebelgform(QWidget* parent = nullptr, common::tmsclock clock = {});

    // Tabulon's, then the tabs of the two further pages by their "Visible" items.
    void zetzichtbaar() override;
};

// "Draw many samples" of the Classic data table: Tabulon's window on its statistics page alone
// (the dancing pages' tabs hidden), listing every variable with a valid value (two on the
// scatterplot page), with its own Info text.
class Tsteekproevenform : public stats::Tsteekproevenform {
    Q_OBJECT

public:
    explicit Tsteekproevenform(QWidget* parent = nullptr);

    void prepareform();
};

}  // namespace classic
