// The companion of the central-limit page: the expectation, SD or variance of the mean and of the
// sum of n dice against the number of dice, the theoretical curve in grey and a dot per count. A
// tool window on top of its owner; it tells the owner when it closes.
#pragma once

#include <QWidget>
#include <functional>

#include "common/frame/picturebox.h"
#include "stats/modules/distributions/distributionplots.h"

class QGroupBox;
class QRadioButton;

namespace stats {

class TgrafdobbelForm : public QWidget {
    Q_OBJECT
public:
    explicit TgrafdobbelForm(QWidget* owner);
    ~TgrafdobbelForm() override;

    void SetValues(extended mu, extended sigma, int n);
    void SetCount(int n);
    void SetMoments(extended mu, extended sigma);
    // Draws the chosen graph; true when drawn.
    bool tekengrafiek();
    int Chosen() const;
    const tdicegraph& Graph() const { return graph_; }

    QGroupBox* RadioGroup1;
    QRadioButton* items[6];
    common::tpicturebox* PaintBox1 = nullptr;
    // Told once, when the window closes.
    std::function<void()> OnClosed;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    extended mu_ = 3.5L, sigma_ = 1.708L;
    int n_ = 1;
    canvas::tbitmap bitmap_;
    t_assen axes_;
    tdicegraph graph_;
};

}  // namespace stats
