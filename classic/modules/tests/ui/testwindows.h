// Tabulon Classic's hypothesis-test window (modules 3001, 3002, 3005, 3006 on pages 0 to 3), its
// power-of-the-binomial-test window (3007) and its confidence-interval simulation (3003). Each
// derives from Tabulon's window of the same class and changes only what the older edition shows
// otherwise:
// - Thypotheseform1: the sign of the null hypothesis beside each page's value, the binomial page's
//   caption and statistic names, the result panels' heights, the verdict colours and the
//   opposite-tail two-sided p-values (stats::OppositeTailRule) of the binomial and Poisson pages;
//   the conclusions' words follow the edition (stats::tedition::conclusionwords).
// - Tbetaform: plain p captions with subscripts, and the pictures of classic::tpowerdrawing.
// - TtrouwForm: no "σ known" option (always t with n - 1), the level locked during a run and a new
//   level clearing the intervals, one heading row, and the round-celled population picture.
#pragma once

#include <memory>

#include "stats/modules/tests/ui/betaform.h"
#include "stats/modules/tests/ui/hypotheseform1.h"
#include "stats/modules/tests/ui/trouwform.h"

namespace classic {

class Thypotheseform1 : public stats::Thypotheseform1 {
    Q_OBJECT

public:
    explicit Thypotheseform1(QWidget* parent = nullptr);

    // The least heights of the result panels of pages 0 to 3.
    static constexpr int ResultHeights[4] = {100, 97, 99, 106};

    QLabel* Label6;  // the binomial page's null-hypothesis caption
    // The sign label of a page (Label40, Label37, Label42, Label43).
    QLabel* SignLabel(int page) const;
    QWidget* ResultPanel(int page) const;

protected:
    std::unique_ptr<stats::tbinomialtest> MakeBinomialTest() const override;
    std::unique_ptr<stats::tpoissontest> MakePoissonTest() const override;
    void VerdictColours(int page, bool rejected, QColor& background, QColor& text) const override;
};

class Tbetaform : public stats::Tbetaform {
    Q_OBJECT

public:
    explicit Tbetaform(QWidget* parent = nullptr);

    QLabel *Label6, *Label8;  // "                p =" with the subscript "0"
    QLabel *Label3, *Label9;  // "p =" with the subscript "1"
};

class TtrouwForm : public stats::TtrouwForm {
    Q_OBJECT

public:
    explicit TtrouwForm(QWidget* parent = nullptr);

protected:
    void LevelChanged() override;
    void SetInputsEnabled(bool on) override;
    QString SDHeading() const override;
    void DrawPopulation(canvas::tbitmap& bitmap, const canvas::tpaintbox& box, rtl::extended p) const override;
};

void startenhypothese(int page);
void startenbeta();
void startentrouw();

// The launchers of 3001, 3002, 3003, 3005, 3006 and 3007, replacing Tabulon's.
void RegisterTestModules();

}  // namespace classic
