/*
 * Turns the base distributions window into its Classic form: some base inputs are renamed,
 * restricted or swapped for text fields, and a root-n page is added. Swapped-out spin boxes stay
 * alive but hidden and still hold the numbers, so typed text goes to the spin, whose change signal
 * drives the recomputation. The flags stil, bezigsom and bezigwortel and the field number invoer
 * stop these two-way links and the drawing loops from re-entering themselves. Both drawing loops
 * here paint on one shared bitmap and hand its image to their own paint box. Opening a window
 * needs SelectPage before prepareform, because prepareform reads page_.
 */
#include "classic/modules/distributions/ui/verdelingsform.h"
#include "common/widgets/cellcopy.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/messages/messages.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/distributions/ui/pagecontrols.h"
#include "stats/numerics/gammanormal.h"

namespace classic {

using namespace stats::pagecontrols;

namespace {

// The notebook's pages in the order of the tabs Tabulon's window builds them in.
constexpr int TabOfPage[7] = {0, 3, 1, 2, 4, 5, 6};

// Puts the replacement in the layout cell of the old widget. QLayout::replaceWidget hands back the
// old layout item, which the caller then owns, hence the delete; deleting null when nothing was
// found is harmless. The old widget is hidden and not destroyed, as its value and signals are
// still used.
void Swap(QWidget* old, QWidget* replacement) {
    QWidget* parent = old->parentWidget();
    if (parent && parent->layout()) delete parent->layout()->replaceWidget(old, replacement);
    old->hide();
}

}  // namespace

// The spin step gets finer towards 0 and 1. From 0.5 the steps are 0.1 down to 0.1, then 0.01 down
// to 0.05, then 0.001. The bounds 0.055 and 0.15 lie between or beyond the values where the step
// changes, so a small rounding error in 0.05 or 0.1 does not pick the wrong step.
double BinomialProbabilityStep(double v) {
    if (v <= 0.055) return 0.001;
    if (v <= 0.15) return 0.01;
    if (v < 0.85) return 0.1;
    if (v < 0.95) return 0.01;
    return 0.001;
}

// Returns the height the plot must hold. For N=50, D=10, n=5 the mode is floor(6*11/52)=1 with a
// bar of about 0.431, while the normal curve with variance 0.735 reaches about 0.465, so 0.465 is
// returned.
extended HyperPeak(int32_t N, int32_t D, int32_t n) {
    // The bar at the mode is the highest; the normal curve's top may stand above it.
    const int32_t mode = int32_t(std::floor((extended(n) + 1) * (D + 1) / (N + 2)));
    // The clamp keeps the mode between 0 and the smaller of n and D, the most successes a sample
    // can hold.
    const extended exact = stats::HypergeometricProbability(N, D, n, std::clamp(mode, 0, std::min(n, D)));
    const extended p = extended(D) / N;
    // The finite population factor divides by N - 1, so N = 1 is given variance 0, which in turn
    // leaves the normal curve out of the comparison.
    const extended variance = N > 1 ? n * p * (1 - p) * (N - n) / (N - 1) : 0;
    constexpr extended Pi = 3.14159265358979323846264338327950288L;
    const extended normal = variance > 0 ? 1 / std::sqrt(2 * Pi * variance) : 0;
    extended peak = std::max(std::isfinite(double(exact)) ? exact : 0, normal);
    // Peaks above 0.6 share one fixed scale of 1. Written as !(peak > 0), the test catches NaN as
    // well as zero.
    if (peak > 0.6L || !(peak > 0)) peak = 1;
    return peak;
}

// The order matters: the base constructor has built its pages and inputs before they are adopted
// here, and the root-n page is appended last so that it lands at the index TabOfPage gives for it.
Tverdelingsform::Tverdelingsform(QWidget* parent) : stats::Tverdelingsform(parent) {
    Notebook1 = PageControl1;
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->tabBar()->hide();
    Notebook1->setDocumentMode(true);
    AdoptClassicInputs();
    Notebook1->addTab(BuildRootPage(), PageCaption(RootPage));
    Notebook1->widget(TabOfPage[RootPage])->setObjectName(QStringLiteral("TabSheet7"));
    grafdobbelafsluiten();
}

Tverdelingsform::~Tverdelingsform() = default;

QString Tverdelingsform::PageCaption(int page) const {
    static const char* const captions[7] = {"Binomial distribution", "Normal distribution",
                                            "Hyper geometric distribution", "Poisson distribution",
                                            "Plots of distributions", "Central Limit theorem", ""};
    return QString::fromLatin1(captions[std::clamp(page, 0, 6)]);
}

// Changes the base's inputs page by page. Where a widget is only renamed, the Classic member and
// the base member point to the same object, so a change through one is seen through the other.
void Tverdelingsform::AdoptClassicInputs() {
    // Binomial page: the count and probability as spin edits of their own ranges; no zoom.
    LMDExtSpinEdit1 = aantalbin;
    LMDExtSpinEdit1->setObjectName(QStringLiteral("LMDExtSpinEdit1"));
    LMDExtSpinEdit1->setRange(1, 1000);
    LMDExtSpinEdit2 = kansbin;
    LMDExtSpinEdit2->setObjectName(QStringLiteral("LMDExtSpinEdit2"));
    // Up to 8 decimals, shown as few as the value needs (0.5, 0.05, 0.12345678).
    LMDExtSpinEdit2->setDecimals(8);
    kansbin->SetShownDecimals(0);
    connect(LMDExtSpinEdit2, &QDoubleSpinBox::valueChanged, this, [this] { LMDExtSpinEdit2Change(); });
    Label2 = findChild<QLabel*>(QStringLiteral("Label2"));
    if (Label2) Label2->setText(QStringLiteral("Prob. p"));
    if (auto* p = findChild<QLabel*>(QStringLiteral("Label3"))) p->hide();
    // Cleared before it is hidden, since a hidden box keeps its state and the user could no longer
    // change it.
    LMDCheckBox6->setChecked(false);
    LMDCheckBox6->hide();
    // The plots page's binomial and geometric probabilities: their labels stand beside them.
    for (auto [edit, name] : {std::pair{Edit7, "Label15"}, std::pair{Edit24, "Label21"}}) {
        // The label belonging to an edit is found by position: same grid row, column 0. If there
        // is no grid or no label there, the edit keeps its present caption.
        auto* grid = qobject_cast<QGridLayout*>(edit->parentWidget()->layout());
        if (!grid) continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(edit), &row, &column, &rows, &columns);
        QLayoutItem* item = grid->itemAtPosition(row, 0);
        if (auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr) {
            label->setObjectName(QString::fromLatin1(name));
            label->setText(QStringLiteral("Prob. p"));
        }
    }

    // Poisson page: the mean as typed text.
    Edit5 = Named(new QLineEdit(QStringLiteral("1"), RVSpinEdit1->parentWidget()), "Edit5");
    Edit5->setToolTip(QStringLiteral("Choose number >0"));
    // RVSpinEdit1 remains the holder of the mean; Edit5Change parses the text and passes the
    // number on to it.
    Swap(RVSpinEdit1, Edit5);
    connect(Edit5, &QLineEdit::textChanged, this, [this] { Edit5Change(); });

    // Normal page: the two probabilities as number edits, written with four decimals.
    for (auto [edit, spin, name, field] :
         {std::tuple{&tnumberedit1, RVSpinEdit4, "tnumberedit1", 1}, std::tuple{&tnumberedit2, RVSpinEdit5, "tnumberedit2", 2}}) {
        auto* e = Named(new common::tnumberedit(spin->parentWidget()), name);
        e->Setkans(true);
        e->Settospin(true);
        e->SetIncrement(0.1L);
        e->Setautomatic(false);
        *edit = e;
        Swap(spin, e);
        // The link runs both ways: typing calls NormalEntered, which sets the spin, and the spin's
        // change calls ShowNormalProbabilities, which rewrites the text. The field number is
        // copied into the lambda because the loop variable is gone when the signal arrives.
        connect(e, &common::tnumberedit::OnChange, this, [this, f = field] { NormalEntered(f); });
        connect(spin, &QDoubleSpinBox::valueChanged, this, [this] { ShowNormalProbabilities(); });
    }

    // Plots page: the Classic ranges. With 0 degrees of freedom t and chi-square have no density:
    // they join the list and draw no curve.
    SpinEdit5->setRange(0, 100);
    SpinEdit6->setRange(2, 1000);
    SpinEdit8->setRange(1, 1000);
    SpinEdit9->setRange(0, 100);
    Spinedit10->setRange(0, 100);

    // Dice page: no dice graphs, no mean-and-SD marks, no root-n table; the statistics instead.
    createsd->hide();
    // CheckBox8 and DrawGrid5 exist both in the base and in this class, so the base's must be
    // named with its class. Their object names are cleared so that a lookup by name does not find
    // the hidden base widgets.
    stats::Tverdelingsform::CheckBox8->setChecked(false);
    stats::Tverdelingsform::CheckBox8->hide();
    stats::Tverdelingsform::CheckBox8->setObjectName(QString());
    stats::Tverdelingsform::DrawGrid5->setObjectName(QString());
    sumpanel->hide();
    GroupBox7 = Named(new QGroupBox(QStringLiteral("Statistics"), GroupBox2->parentWidget()), "GroupBox7");
    auto* g = new QGridLayout(GroupBox7);
    RadioButton5 = Named(new QRadioButton(QStringLiteral("Sum"), GroupBox7), "RadioButton5");
    RadioButton6 = Named(new QRadioButton(QStringLiteral("Mean"), GroupBox7), "RadioButton6");
    // Checked before the toggled signals are connected, so building the form does not start a
    // drawing.
    RadioButton5->setChecked(true);
    g->addWidget(RadioButton5, 0, 0);
    g->addWidget(RadioButton6, 0, 1);
    // Pointers to the member pointers, so that the loop can fill the members themselves. For i = 1
    // it makes Label58 with "Variance" and Label61 for its value, both in grid row 2.
    QLabel** names[3] = {&Label57, &Label58, &Label59};
    QLabel** values[3] = {&Label60, &Label61, &Label62};
    const char* texts[3] = {"Mean", "Variance", "SD"};
    for (int i = 0; i < 3; ++i) {
        *names[i] = Named(new QLabel(QString::fromLatin1(texts[i]), GroupBox7), ("Label" + std::to_string(57 + i)).c_str());
        *values[i] = Named(new QLabel(GroupBox7), ("Label" + std::to_string(60 + i)).c_str());
        g->addWidget(*names[i], i + 1, 0);
        g->addWidget(*values[i], i + 1, 1);
    }
    if (auto* page = GroupBox2->parentWidget(); page && page->layout())
        if (auto* bottom = qobject_cast<QBoxLayout*>(page->layout()->itemAt(1)->layout())) bottom->insertWidget(1, GroupBox7);
    for (QRadioButton* r : {RadioButton5, RadioButton6})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // Switching between the two buttons sends toggled twice, once for the one going off
            // and once for the one going on; reacting to the second alone draws the page once.
            if (on) tekensom();
        });
}

// Builds the page with its picture, settings row and table. The table is made on the picture, and
// tekenworteln places it there each time it draws.
QWidget* Tverdelingsform::BuildRootPage() {
    auto [page, bottom] = PictureOverSettings(PaintBox6, "PaintBox6");
    Label56 = Named(new QLabel(QStringLiteral("Number of dice"), page), "Label56");
    spinedit15 = Spin(page, "spinedit15", 1, 100, 1);
    CheckBox8 = Named(new QCheckBox(QStringLiteral("Normal distribution"), page), "CheckBox8");
    bottom->addWidget(Label56);
    bottom->addWidget(spinedit15);
    bottom->addWidget(CheckBox8);
    bottom->addStretch(1);

    DrawGrid5 = BuildDiceTable(PaintBox6);
    common::CopyGridAsDrawn(*DrawGrid5);
    // Row 0 is the heading, so row n belongs to n dice; the spin's limit of 100 stays well inside
    // the 200 rows.
    DrawGrid5->SetRowCount(200);
    DrawGrid5->SetOption(widgets::goColSizing, true);
    DrawGrid5->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned s) { DrawRootCell(p, c, r, rect, s); };

    connect(spinedit15, &QSpinBox::valueChanged, this, [this] { SpinEdit15Change(); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this] { tekenworteln(); });
    // The picture is made to the size of the paint box, so a resize needs a new drawing. Calls
    // that come before klaar is set return at once.
    PaintBox6->OnResize = [this] { tekenworteln(); };
    return page;
}

// The base's preparation runs first and the Classic start values go over it. page_ must already be
// set, because the visibility of Veegbutton depends on it.
void Tverdelingsform::prepareform() {
    stats::Tverdelingsform::prepareform();
    {
        // With signals blocked, setting 0.5 sets off no listeners; LMDExtSpinEdit2Change is then
        // called by hand to bring the step to 0.1.
        const QSignalBlocker quiet(LMDExtSpinEdit2);
        LMDExtSpinEdit2->setValue(0.5);
    }
    LMDExtSpinEdit2Change();
    kansbin->SetShownDecimals(0);
    Veegbutton->setVisible(page_ == NormalPage);
    ShowNormalProbabilities();
    tekenworteln();
}

// page_ holds the page number, not the tab index; TabOfPage converts it, so page 1 opens tab 3.
// The clamp keeps page_ usable as a table index here and in HelpBtnClick.
void Tverdelingsform::SelectPage(int page) {
    page_ = std::clamp(page, 0, RootPage);
    const QString title = titellabel->text();
    SetPage(TabOfPage[page_]);
    // No module code opens the root-n page, so it has no title of its own: the caller's stays.
    titellabel->setText(page_ == RootPage ? title : PageCaption(page_));
    Veegbutton->setVisible(page_ == NormalPage);
}

stats::tdistpaintbox* Tverdelingsform::ActivePaintBox() const {
    return page_ == RootPage ? PaintBox6 : stats::Tverdelingsform::ActivePaintBox();
}

// ------------------------------------------------------------------------------ tool bar
void Tverdelingsform::VeegbuttonClick() {
    // Works on the normal page alone, though it also puts the binomial probability back to 0.5,
    // without signalling that change.
    if (page_ != NormalPage) return;
    {
        const QSignalBlocker quiet(LMDExtSpinEdit2);
        LMDExtSpinEdit2->setValue(0.5);
    }
    ResetNormalPage(true);
}

void Tverdelingsform::HelpBtnClick() {
    helpcontext_ = DistributionHelpContexts[page_];
    stats::ShowHelpTopic(helpcontext_);
}

void Tverdelingsform::inforbuttonClick() {
    if (page_ == RootPage) {
        hints->HideAll();
        return;
    }
    stats::Tverdelingsform::inforbuttonClick();
}

// ------------------------------------------------------------------------------ binomial page
void Tverdelingsform::LMDExtSpinEdit2Change() {
    // The step follows the value just reached, so the next click already uses the step of the new
    // region.
    LMDExtSpinEdit2->setSingleStep(BinomialProbabilityStep(LMDExtSpinEdit2->value()));
    if (kansbin->ShownDecimals() != 0) kansbin->SetShownDecimals(0);
}

// Cumulative plots keep the scale they came with. For the others the axis ends 20 percent above
// the peak: a peak of 0.465 gives about 0.558.
void Tverdelingsform::HyperScale(stats::thyperfigures& f, int32_t N, int32_t D, int32_t n, bool cumulative) {
    if (cumulative) return;
    const extended peak = HyperPeak(N, D, n);
    f.scale.range = 1.2L * peak;
    f.scale.maximum = 1.2L * peak;
}

// ------------------------------------------------------------------------------ Poisson page
bool Tverdelingsform::Edit5Change() {
    const std::string text = S(Edit5->text());
    // An empty or blank field is a normal state while typing, so it gives no notice and the last
    // mean stays in force.
    if (text.find_first_not_of(' ') == std::string::npos) return false;
    extended lambda = 0;
    std::string error;
    if (!stats::TextToReal(text, lambda, error)) {
        ShowNotice(error, PaintBox3);
        return false;
    }
    // A spin box signals only a real change. Typing "2.0" after "2" gives the same number, so the
    // page is then drawn directly instead.
    if (std::abs(double(RVSpinEdit1->value()) - double(lambda)) > 1e-12) {
        RVSpinEdit1->setValue(double(lambda));  // its change draws the page
        return true;
    }
    return tekenpoisson();
}

// ------------------------------------------------------------------------------ normal page
void Tverdelingsform::NormalEntered(int field) {
    // stil is set while ShowNormalProbabilities writes the fields, so the program's own text is
    // not taken for input.
    if (stil || bijwerken) return;
    common::tnumberedit* e = field == 1 ? tnumberedit1 : tnumberedit2;
    if (!e->correct()) {
        ShowNotice("", PaintBox1);
        return;
    }
    stats::tprobabilityspin* spin = field == 1 ? RVSpinEdit4 : RVSpinEdit5;
    spin->SetShownDecimals(8);
    // The spin's signal runs ShowNormalProbabilities inside setValue, so invoer must be set before
    // it and cleared after. Otherwise a typed "0.3" would turn into "0.3000" under the cursor.
    invoer = field;  // the text being typed is not rewritten
    spin->setValue(double(e->value()));  // the spin's change marks the field and recomputes
    invoer = 0;
}

void Tverdelingsform::ShowNormalProbabilities() {
    if (stil) return;
    stil = true;
    for (auto [e, spin, field] : {std::tuple{tnumberedit1, RVSpinEdit4, 1}, std::tuple{tnumberedit2, RVSpinEdit5, 2}}) {
        if (field == invoer) continue;
        const std::string text = rtl::Format("%.4f", {extended(spin->value())});
        if (e->Text() != text) {
            e->Setautomatic(true);
            e->SetNumberEditText(text);
            e->Setautomatic(false);
            // The text carries four decimals, so the full value is set after it: 0.12345678 is
            // shown as 0.1235 but kept unrounded.
            e->Setvalue(extended(spin->value()));
        }
    }
    stil = false;
}

// ------------------------------------------------------------------------------ dice page
bool Tverdelingsform::tekensom() {
    if (!klaar || bezigsom) return false;
    common::tbusycursor busy;
    bezigsom = true;
    bool drawn = false;
    canvas::tbitmap& bitmap = stats::ChartBitmap();
    for (;;) {
        const int n = spinedit13->value();
        faltbutton->hide();
        // A paint box without a size yet would give an empty bitmap, hence at least one pixel each
        // way.
        bitmap.SetSize(std::max(1, PaintBox5->width()), std::max(1, PaintBox5->height()));
        stats::FillPicture(bitmap, canvas::clWhite);
        bitmap.Canvas().Pen = canvas::tpen{};
        // Emptied first, so that an early exit does not leave the figures of the previous chart.
        dicechart_ = tdicechartresult{};
        if (n > stats::MostDice || n < 1) {
            PaintBox5->SetPicture(bitmap.Image());
            ShowNotice(n > stats::MostDice ? "Maximum 200 throws" : "Count >0", PaintBox5);
            break;
        }
        std::string notice;
        if (!TakeDiceFaces(notice)) {
            PaintBox5->SetPicture(bitmap.Image());
            break;
        }
        dobbelverwachting = stats::DiceMean(dobbelkansen);
        dobbelsd = stats::DiceSD(dobbelkansen);
        tdicechart page;
        page.n = n;
        page.faces = dobbelkansen;
        page.normal = CheckBox12->isChecked();
        page.mean = RadioButton6->isChecked();
        dicechart_ = DrawDiceChart(page, diceassen_, bitmap);
        if (!dicechart_.drawn) break;
        // The chart's figures are those of the sum; the mean divides both by n. Four fair
        // six-sided dice have mean 14 and SD 3.42 as a sum, so 3.50 and 0.85 as a mean, with
        // variance 0.73.
        const double m = page.mean ? dicechart_.mean / n : dicechart_.mean;
        const double sd = page.mean ? dicechart_.sd / n : dicechart_.sd;
        Label60->setText(Q(rtl::Format("%.2f", {extended(m)})));
        Label61->setText(Q(rtl::Format("%.2f", {extended(sd * sd)})));
        Label62->setText(Q(rtl::Format("%.2f", {extended(sd)})));
        // Identical faces give SD 0, for which no normal curve exists.
        if (page.normal && dicechart_.sd > 0) {
            if (page.mean) {
                // The curve is given in units of the mean, so the axis limits must be divided by n
                // too; with n = 4 a limit of 24 becomes 6.
                diceassen_.horizontalaxis.minimum /= n;
                diceassen_.horizontalaxis.maximum /= n;
            }
            diceassen_.DrawNormalCurve(false, canvas::clRed, m, sd, false);
        }
        PaintBox5->SetPicture(bitmap.Image());
        if (!notice.empty()) ShowNotice(notice, PaintBox5);
        drawn = true;
        if (spinedit13->value() == n) break;
    }
    bezigsom = false;
    return drawn;
}

// ------------------------------------------------------------------------------ root-n page
void Tverdelingsform::SpinEdit15Change() {
    if (!bezigwortel) tekenworteln();
}

// Draws the root-n picture and sets the table beside it. bezigwortel is cleared by hand on each
// way out; an exit that left it set would block later drawings.
bool Tverdelingsform::tekenworteln() {
    if (!klaar || bezigwortel) return false;
    common::tbusycursor busy;
    faltbutton->hide();
    canvas::tbitmap& bitmap = stats::ChartBitmap();
    bool drawn = false;
    for (;;) {
        const int n = spinedit15->value();
        bezigwortel = true;
        bitmap.SetSize(std::max(1, PaintBox6->width()), std::max(1, PaintBox6->height()));
        stats::FillPicture(bitmap, canvas::clWhite);
        bitmap.Canvas().Pen = canvas::tpen{};
        rootpicture_ = trootresult{};
        if (n > MostRootDice || n < 1) {
            PaintBox6->SetPicture(bitmap.Image());
            ShowNotice(n > MostRootDice ? "Maximum 200 throws" : "Count >0", PaintBox6);
            bezigwortel = false;
            return false;
        }
        const int G = DrawGrid5->width();
        // The table keeps its width G and stands 30 pixels from the right edge: in a picture 1000
        // wide, a table of 300 starts at 670. Its height does not fall below 60.
        DrawGrid5->setGeometry(bitmap.Width() - G - 30, 10, G, std::max(60, bitmap.Height() - 10));
        rootpicture_ = DrawRootN(n, CheckBox8->isChecked(), G, rootassen_, derdeassen_, bitmap);
        DrawGrid5->FocusCell(1, n);
        DrawGrid5->SetSelection({1, n, 6, n});
        DrawGrid5->MakeVisible(1, n);
        PaintBox6->SetPicture(bitmap.Image());
        drawn = rootpicture_.drawn;
        bezigwortel = false;
        // SpinEdit15Change ignores changes made during a drawing, so a new number is picked up
        // here by another round.
        if (spinedit15->value() == n) break;
    }
    return drawn;
}

// The free function needs its namespace, because inside the class the member of the same name
// hides it.
QString Tverdelingsform::RootCellText(int col, int row) const { return Q(classic::RootCellText(col, row)); }

void Tverdelingsform::DrawRootCell(QPainter& p, int col, int row, const QRect& r, unsigned state) {
    const QString text = RootCellText(col, row);
    if (row == 0) {
        p.setPen(Qt::black);
        // A heading may hold two lines split by a newline: the first goes at the top of the cell,
        // the second starts halfway down.
        const QStringList lines = text.split(QLatin1Char('\n'));
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, lines.value(0));
        if (lines.size() > 1)
            p.drawText(r.adjusted(0, r.height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, lines.value(1));
        return;
    }
    // The state is a set of bits, so the selected flag is masked out and other flags do not affect
    // the colours.
    const bool selected = (state & widgets::gdSelected) != 0;
    p.fillRect(r, selected ? QColor(Qt::cyan) : QColor(Qt::white));
    p.setPen(selected ? Qt::white : Qt::black);
    p.drawText(r.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, text);
}

// ------------------------------------------------------------------------------ launchers
void startenverdeling(int page) {
    auto* window = new Tverdelingsform;
    window->SelectPage(page);
    window->prepareform();
    if (page == PlotsPage)
        for (QToolButton* b : {window->SpeedButton1, window->SpeedButton2, window->wisbutton}) b->show();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

void RegisterDistributionModules() {
    const std::pair<int, int> pages[] = {{stats::BinomialDistributionModuleCode, BinomialPage},
                                         {stats::NormalDistributionModuleCode, NormalPage},
                                         {stats::DistributionPlotsModuleCode, PlotsPage},
                                         {stats::HypergeometricDistributionModuleCode, HyperPage},
                                         {stats::PoissonDistributionModuleCode, PoissonPage},
                                         {stats::CentralLimitModuleCode, DicePage}};
    // The page number is copied into each lambda, which is called long after the loop has ended.
    // The int passed in is not used.
    for (auto [code, page] : pages) stats::RegisterModule(code, [p = page](int&) { startenverdeling(p); });
}

}  // namespace classic
