// The design window of the fruit machine: the stops of every symbol on each reel and the prizes'
// payouts, edited in place in the play window's lists, with the expected pay-out percentage
// computed again after every change.
#pragma once

#include <QDialog>

#include "stats/modules/experiments/fruitmachine.h"

class QLabel;
class QToolButton;

namespace widgets {
class TDrawGrid;
}

namespace stats {

inline constexpr int FruitHelpContext = 520;

class Tfruitform : public QDialog {
    Q_OBJECT

public:
    // The lists stay the owner's; every edit goes into them at once.
    Tfruitform(QWidget* owner, tsymbollist& symbols, tprizelist& prizes);

    void docalculations();
    QString PercentageText() const;

    widgets::TDrawGrid *DrawGrid1, *DrawGrid2;  // the reels, the prizes
    QLabel* percentage;                         // "82.06%"
    bool percentsign = true;                    // false: "82.06" (taken at the next show)
    QToolButton *closebtn, *helpbtn;

protected:
    void showEvent(QShowEvent* e) override;

private:
    tsymbollist& symbols_;
    tprizelist& prizes_;

    void DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawGrid2DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void DrawGrid1SetEditText(int col, int row, const QString& text);
    void DrawGrid2SetEditText(int col, int row, const QString& text);
};

}  // namespace stats
