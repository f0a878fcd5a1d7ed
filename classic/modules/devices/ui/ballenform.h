// Tabulon Classic's ball-pool window (module 5025): Tabulon's window with the Classic spelling
// ("Color"), the box "Composition vase", and two more analysis buttons, "Bar chart" and
// "Dotplot", on the first shown variable, as picture buttons in the row of Tabulon's three. Its
// pool keeps the numbers of the balls as reals (BallPoolRules). The window opens no higher than
// the screen's free area. "Bar chart" is enabled by every run's end, "Dotplot" by the end of a run of
// fewer than 2000 series; closing the set-up disables both. Before a run has made a variable they
// do nothing.
#pragma once

#include "classic/modules/devices/ui/devicemodules.h"
#include "stats/modules/devices/ui/deviceform.h"

namespace classic {

inline constexpr int BallPoolCode = 5025;
// "Dotplot" stays off after a run of this many series or more.
inline constexpr int DotplotMostSeries = 2000;
// The least height of the results band (table and dot plot) below the pool.
inline constexpr int ResultsLeastHeight = 180;

class Tballenform : public stats::Tballenform {
    Q_OBJECT

public:
    explicit Tballenform(common::tmsclock clock = {});

    void SpeedButton3Click();  // "Bar chart"
    void BitBtn2Click();       // "Dotplot"

    QToolButton *SpeedButton3, *BitBtn2;

protected:
    void showEvent(QShowEvent* e) override;
    void RunEnded() override;
    void SetUpClosed() override;

private:
    stats::tvariabele* FirstShownVariable() const;

    bool placed_ = false;
};

}  // namespace classic
