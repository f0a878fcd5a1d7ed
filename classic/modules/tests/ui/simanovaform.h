// Tabulon Classic's analysis-of-variance simulation (modules 3009 and 3010): Tabulon's window with
// the "Shifts 0" and "Formulas" buttons under the tool bars, the Classic texts, the row labels of
// the ANOVA tables from the settings profile, plainer pictures and the name of the F distribution
// over its parameters; its set-up dialogs ("Measures") take µ and σ in number edits, so a formula
// is accepted.
#pragma once

#include <string>

#include "platform/rtl/rtl.h"
#include "stats/modules/tests/ui/anovasetupform.h"
#include "stats/modules/tests/ui/simanovaform.h"

namespace common {
class tnumberedit;
}

namespace classic {

using rtl::extended;

// The fewest decimals (at most 6) with which "%.*f" writes x so that it reads back as x; 6 when
// none does.
int ExactDecimals(extended x);

// The µ and σ edits of both dialogs, in place of Tabulon's spin edits.
class tmeasuresedits {
public:
    common::tnumberedit* tnumberedit1 = nullptr;  // µ
    common::tnumberedit* tnumberedit2 = nullptr;  // σ

protected:
    void Adopt(stats::tanovasetupbase& dialog);
    void Show(extended mu, extended sigma);
};

class Tanovasetupform : public stats::Tanovasetupform, public tmeasuresedits {
    Q_OBJECT
public:
    explicit Tanovasetupform(QWidget* parent = nullptr);
    void prepareform();

protected:
    std::string Check() const override;
    void Replace() override;
};

class Tanovasetup2form : public stats::Tanovasetup2form, public tmeasuresedits {
    Q_OBJECT
public:
    explicit Tanovasetup2form(QWidget* parent = nullptr);
    void prepareform();

protected:
    std::string Check() const override;
    void Replace() override;
};

class TsimanovaForm : public stats::TsimanovaForm {
    Q_OBJECT
public:
    explicit TsimanovaForm(QWidget* parent = nullptr);

    std::string geefcel1(int col, int row, bool output = true) const override;
    std::string geefcel2(int col, int row, bool output = true) const override;

    // The width of the parameter labels beside the F pictures.
    static constexpr int FLabelWidth = 143;

protected:
    QString SampleCaption() const override;
    QString SeparatorCaption() const override;
    QString MuCaption() const override;
    QString SigmaCaption() const override;
    QString FDistributionText(const stats::tverdeling& f) const override;
    stats::tanovastyle PictureStyle() const override;
    std::unique_ptr<stats::tanovasetupbase> MakeSetupDialog(int page) override;

private:
    void AdoptClassicForm();
    void PlaceCounts();
    // Set on a screen too narrow for the window: the simulation boxes' caption takes two lines.
    bool twolinecaption_ = false;
};

// The text of an effect row of the one-factor (rows 1, 2) or two-factor table (rows 1 to 4) from
// the active settings profile; other rows give nothing.
bool AnovaRowLabel(bool twofactor, int row, std::string& label);

// The Classic pictures: plain titles, the mean line one line height under the title, the slider
// 20 pixels under it, "Separator = %.3f".
stats::tanovastyle ClassicAnovaStyle();
// The text of a table cell of the Classic window: the effect rows from the profile, the rest
// Tabulon's.
std::string ClassicOneFactorCell(const stats::t_anova& x, int col, int row, bool output);

// Registers the window's launchers of the module codes 3009 and 3010, replacing Tabulon's.
void RegisterAnovaModules();

}  // namespace classic
