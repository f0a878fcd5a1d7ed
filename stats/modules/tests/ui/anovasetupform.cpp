/*
 * Runs the set-up dialogs of the variance-analysis experiments and draws the formulas window. The
 * base class makes the shared entries and buttons, and each derived constructor lays them out by
 * calling Build with its own count rows. OK goes through accept to FormCloseQuery, which asks the
 * derived Check for a message and calls Replace only when there is none. The dialogs share the
 * global CurrentAnova and CurrentTwoAnova: prepareform reads them and Replace puts a new
 * experiment in their place. The formulas window keeps one record of names and values, which its
 * paint box reads at each drawing.
 */
#include "stats/modules/tests/ui/anovasetupform.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/canvas/canvas.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/tests/anovasimulation.h"

namespace stats {

namespace {

// Centred on the screen, as the dialogs open.
void CentreOnScreen(QWidget* w) {
    // move sets the top left corner, so half the window is taken off the screen's centre: centre
    // 959, 539 and a window of 400 by 300 give 760, 390. The size must be final before the call.
    // Without a screen the window stays where it is.
    if (QScreen* s = w->screen()) w->move(s->availableGeometry().center() - w->rect().center());
}

// Draws the formulas on the paint box.
class tformulabox : public QWidget {
public:
    tformulabox(QWidget* parent, const tanovaformulas& f) : QWidget(parent), f_(f) {
        setObjectName(QStringLiteral("PaintBox1"));
        setFixedSize(800, 400);
    }
    // Draws afresh at each call. Both the paint event and the form's Picture use it, so the image
    // handed out is the same as the one on the screen.
    QImage Picture() const {
        QImage img = canvas::NewCanvasImage(width(), height());
        img.fill(Qt::white);
        canvas::tcanvas c(img);
        c.Font.Name = "MS Sans Serif";
        c.Font.Size = 15;  // 20 pixels at 96 dots per inch
        DrawAnovaFormulas(c, f_);
        c.Flush();
        return img;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, Picture());
    }

private:
    // A reference to the form's own record, not a copy: what SetFormulas changes there shows at
    // the next drawing, and the record must exist as long as the box is drawn.
    const tanovaformulas& f_;
};

}  // namespace

// ---------------------------------------------------------------- the set-up dialogs

tanovasetupbase::tanovasetupbase(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Settings"));
    // The widgets are only made here. They get their places in Build, which the derived class must
    // call when its own entries exist.
    SpinEdit1 = new QSpinBox(this);
    SpinEdit2 = new QSpinBox(this);
    RVSpinEdit1 = new widgets::TRealSpinBox(this);
    RVSpinEdit2 = new widgets::TRealSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    RVSpinEdit1->setObjectName(QStringLiteral("RVSpinEdit1"));
    RVSpinEdit2->setObjectName(QStringLiteral("RVSpinEdit2"));
    // The counts take any number; the close checks them and says which range holds.
    for (QSpinBox* s : {SpinEdit1, SpinEdit2}) s->setRange(-1000000, 1000000);
    // The mean. It is not passed to either Check, so this range is its only limit.
    RVSpinEdit1->setRange(0, 1000);
    RVSpinEdit1->setSingleStep(1);
    // Three decimals also round what prepareform fills in: a mean of 2.71828 shows as 2.718, and
    // OK then creates the experiment with 2.718.
    RVSpinEdit1->setDecimals(3);
    // The standard deviation. Zero and negative values can be entered, so it is part of both
    // checks.
    RVSpinEdit2->setRange(-1000000, 1000000);
    RVSpinEdit2->setSingleStep(0.1);
    RVSpinEdit2->setDecimals(3);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    // accept is virtual, so the click reaches the override below with its checks. Cancel goes
    // straight to reject, and the current experiment stays.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void tanovasetupbase::Build(const std::vector<std::pair<QString, QSpinBox*>>& counts) {
    auto* outer = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [caption, spin] : counts) {
        grid->addWidget(new QLabel(caption, this), row, 0);
        // row goes up only after the second widget, so a caption and its entry share a row. With
        // two counts the mean comes in row 2 and the deviation in row 3; with three counts both
        // move down by one.
        grid->addWidget(spin, row++, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("\u00B5"), this), row, 0);
    grid->addWidget(RVSpinEdit1, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("\u03C3"), this), row, 0);
    grid->addWidget(RVSpinEdit2, row++, 1);
    outer->addLayout(grid);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);
    buttons->addStretch();
    outer->addLayout(buttons);
    // The layout must set the size first, as the centring uses it.
    adjustSize();
    CentreOnScreen(this);
}

bool tanovasetupbase::FormCloseQuery() {
    const std::string message = Check();
    if (!message.empty()) {
        common::ShowMessageBox(message, "Warning", common::mtWarning, common::mbOK);
        return false;
    }
    // Reached only with an empty message, so a refused entry leaves the current experiment
    // untouched.
    Replace();
    return true;
}

void tanovasetupbase::accept() {
    // When the query fails the base accept is not called, and that is what keeps the dialog open.
    if (FormCloseQuery()) QDialog::accept();
}

Tanovasetupform::Tanovasetupform(QWidget* parent) : tanovasetupbase(parent) {
    setObjectName(QStringLiteral("anovasetupform"));
    Build({{QStringLiteral("Number of groups"), SpinEdit1},
           {QStringLiteral("Number of observations\nfor each group"), SpinEdit2}});
    connect(HelpBtn, &QPushButton::clicked, this, &Tanovasetupform::HelpBtnClick);
}

void Tanovasetupform::prepareform() {
    // Without an experiment the entries keep the values they have.
    if (!CurrentAnova) return;
    SpinEdit1->setValue(CurrentAnova->a);
    SpinEdit2->setValue(CurrentAnova->b);
    RVSpinEdit1->setValue(double(CurrentAnova->mean));
    RVSpinEdit2->setValue(double(CurrentAnova->standarddeviation));
}

void Tanovasetupform::HelpBtnClick() { ShowHelpTopic(AnovaSetupHelpContext); }

std::string Tanovasetupform::Check() const {
    return CheckOneFactorSetup(SpinEdit1->value(), SpinEdit2->value(), RVSpinEdit2->value());
}

void Tanovasetupform::Replace() {
    CurrentAnova = t_anova::Create(SpinEdit1->value(), SpinEdit2->value(), RVSpinEdit1->value(), RVSpinEdit2->value());
}

Tanovasetup2form::Tanovasetup2form(QWidget* parent) : tanovasetupbase(parent) {
    setObjectName(QStringLiteral("anovasetup2form"));
    // Must exist before Build, which puts it in the grid.
    SpinEdit3 = new QSpinBox(this);
    SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
    SpinEdit3->setRange(-1000000, 1000000);
    Build({{QStringLiteral("Number of columns"), SpinEdit1},
           {QStringLiteral("Number of rows"), SpinEdit3},
           {QStringLiteral("Number of observations\nfor each cell"), SpinEdit2}});
    // The two-factor dialog has no help of its own.
    HelpBtn->setEnabled(false);
}

void Tanovasetup2form::prepareform() {
    if (!CurrentTwoAnova) return;
    // The letters do not follow the order of the entries: c holds the columns, a the rows and b
    // the observations for each cell.
    SpinEdit1->setValue(CurrentTwoAnova->c);
    SpinEdit2->setValue(CurrentTwoAnova->b);
    SpinEdit3->setValue(CurrentTwoAnova->a);
    RVSpinEdit1->setValue(double(CurrentTwoAnova->mean));
    RVSpinEdit2->setValue(double(CurrentTwoAnova->standarddeviation));
}

std::string Tanovasetup2form::Check() const {
    // The counts go in as columns, observations, rows, while Create in Replace takes rows,
    // observations, columns. With 3 columns, 2 rows and 5 observations the calls get 3, 5, 2 and
    // 2, 5, 3. All are plain ints, so the compiler does not notice a swap.
    return CheckTwoFactorSetup(SpinEdit1->value(), SpinEdit2->value(), SpinEdit3->value(), RVSpinEdit2->value());
}

void Tanovasetup2form::Replace() {
    CurrentTwoAnova = t_twoanova::Create(SpinEdit3->value(), SpinEdit2->value(), SpinEdit1->value(),
                                         RVSpinEdit1->value(), RVSpinEdit2->value());
}

// ---------------------------------------------------------------- the formulas window

Tanovaformulesform::Tanovaformulesform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("anovaformulesform"));
    setWindowTitle(QStringLiteral("Formulas of analysis of variance"));
    // Smaller than the 800 by 400 of the formula box, so the scroll area gives access to the rest.
    resize(434, 337);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Base);
    PaintBox1 = new tformulabox(ScrollBox1, formulas_);
    ScrollBox1->setWidget(PaintBox1);
    layout->addWidget(ScrollBox1);
    CentreOnScreen(this);
}

void Tanovaformulesform::SetFormulas(int kind, int n, int columns, int rows, const std::vector<std::string>& values) {
    // The names are copied from the profile at this moment; a later change of the profile shows
    // only after another call.
    const tinstelobject& p = ActiveProfile();
    formulas_.kind = kind;
    formulas_.n = n;
    formulas_.C = columns;
    formulas_.R = rows;
    formulas_.values = values;
    formulas_.SSR = p.anova_kort_SSR;
    formulas_.SSE = p.anova_kort_SSE;
    formulas_.SST = p.anova_kort_SST;
    formulas_.SSA = p.anova_kort_SSA;
    formulas_.SSB = p.anova_kort_SSB;
    formulas_.SSAB = p.anova_kort_SSAB;
    // Only asks for a repaint; the box reads the new record when the paint event comes.
    PaintBox1->update();
}

// The header knows PaintBox1 only as a QWidget, because its class is local to this source. The
// cast holds as long as PaintBox1 is the box made in the constructor.
QImage Tanovaformulesform::Picture() const { return static_cast<const tformulabox*>(PaintBox1)->Picture(); }

}  // namespace stats
