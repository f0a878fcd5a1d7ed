/*
 * Turns Tabulon's test, power and confidence windows into their Classic forms by adjusting
 * inherited widgets in the constructors and overriding a few virtual methods. RegisterTestModules
 * ties the module codes to the starten functions, which create a window, prepare it and show it
 * modally. The calculations stay in the base classes; what is supplied here is the two-sided rule,
 * the colours, the drawing and the texts. The constructors find some widgets by object name, so
 * those names must match the ones the base classes give.
 */
#include "classic/modules/tests/ui/testwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "classic/modules/tests/powerdraw.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/drawing.h"

namespace classic {

namespace {

// The sign of a page's null hypothesis: bold Arial Narrow, 16 pixels high, in a 16 by 20 label.
void ShowSign(QLabel* label) {
    QFont f(QStringLiteral("Arial Narrow"));
    f.setPixelSize(16);
    f.setBold(true);
    label->setFont(f);
    label->setFixedSize(16, 20);
    label->setText(QStringLiteral(">="));
    label->show();
}

QFont Arial(int pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(false);
    return f;
}

// A caption "... p =" with its subscript in the blank after the p, as the window design places it.
QLabel* Subscripted(QLabel* caption, const QString& text, const QString& sub, const char* subname) {
    caption->setTextFormat(Qt::PlainText);
    caption->setText(text);
    caption->setFont(Arial(11));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFontMetrics fm(caption->font());
    // The subscript is a child of the caption and is clipped at its edges, so the caption gets 5
    // pixels more height than its own line needs.
    caption->setMinimumSize(fm.horizontalAdvance(text) + 4, fm.height() + 5);
    auto* label = new QLabel(sub, caption);
    label->setObjectName(QString::fromLatin1(subname));
    label->setFont(Arial(9));
    label->adjustSize();
    const int m = caption->contentsMargins().left();
    // Measures the text up to and including the last p in the caption's font, so the subscript
    // lands in the blank before "=". Its top lies 2 pixels above the baseline.
    label->move(m + fm.horizontalAdvance(text.left(text.lastIndexOf(QLatin1Char('p')) + 1)), fm.ascent() - 2);
    return label;
}

}  // namespace

// ------------------------------------------------------------------------------- hypothesis tests
Thypotheseform1::Thypotheseform1(QWidget* parent) : stats::Thypotheseform1(parent) {
    // Renames the inherited label, so from here on a lookup must use Label6.
    Label6 = findChild<QLabel*>(QStringLiteral("Label2"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setText(QStringLiteral("Null hypothesis p "));
    {
        // Clearing and refilling would otherwise announce index changes while the list is empty or
        // half filled.
        const QSignalBlocker block(ComboBox5);
        ComboBox5->clear();
        ComboBox5->addItems({QStringLiteral("number of successes"), QStringLiteral("number of voters"),
                             QStringLiteral("Number of defects")});
        ComboBox5->setCurrentIndex(0);
    }
    for (int page = 0; page < 4; ++page) {
        ShowSign(SignLabel(page));
        // The result panel stands beside the chart here, so it takes the height at least and
        // grows where its labels need more.
        ResultPanel(page)->setMinimumHeight(ResultHeights[page]);
    }
}

QLabel* Thypotheseform1::SignLabel(int page) const {
    QLabel* labels[4] = {Label40, Label37, Label42, Label43};
    // Pages outside 0..3 are clamped, so -1 gives Label40 and 7 gives Label43.
    return labels[std::clamp(page, 0, 3)];
}

QWidget* Thypotheseform1::ResultPanel(int page) const {
    return findChild<QGroupBox*>(QStringLiteral("GroupResult%1").arg(std::clamp(page, 0, 3)));
}

std::unique_ptr<stats::tbinomialtest> Thypotheseform1::MakeBinomialTest() const {
    auto t = std::make_unique<stats::tbinomialtest>();
    // The test only points to the rule and does not own it, so the rule must outlive the test.
    t->twosided = &stats::OppositeTailRule();
    return t;
}

std::unique_ptr<stats::tpoissontest> Thypotheseform1::MakePoissonTest() const {
    auto t = std::make_unique<stats::tpoissontest>();
    t->twosided = &stats::OppositeTailRule();
    return t;
}

void Thypotheseform1::VerdictColours(int page, bool rejected, QColor& background, QColor& text) const {
    if (rejected) {
        // Page 3, the Poisson page, is the one with lime; a verdict that does not reject looks the
        // same on all pages.
        background = page == 3 ? QColor(0, 255, 0) : QColor(255, 0, 0);
        text = QColor(0, 0, 255);
    } else {
        background = QColor(128, 0, 0);
        text = Qt::black;
    }
}

void startenhypothese(int page) {
    auto* window = new Thypotheseform1;
    window->prepareform();
    // Set before ShowModal, so the window comes up on the requested page.
    window->SetPage(page);
    window->ShowModal();
}

// ------------------------------------------------------------------------------- power
Tbetaform::Tbetaform(QWidget* parent)
    : stats::Tbetaform(parent, nullptr, std::make_unique<classic::tpowerdrawing>()) {
    // Both captions must be found before Subscripted, which writes to them and hangs the subscript
    // labels under them.
    Label6 = findChild<QLabel*>(QStringLiteral("Label6"));
    Label3 = findChild<QLabel*>(QStringLiteral("Label3"));
    Label8 = Subscripted(Label6, QStringLiteral("                p ="), QStringLiteral("0"), "Label8");
    Label9 = Subscripted(Label3, QStringLiteral("p ="), QStringLiteral("1"), "Label9");
}

void startenbeta() {
    auto* window = new Tbetaform;
    window->prepareform();
    window->ShowModal();
}

// ------------------------------------------------------------------------------- confidence
TtrouwForm::TtrouwForm(QWidget* parent) : stats::TtrouwForm(parent) {
    // Intervals of a normal population always take the sample's s and Student's t.
    delete CheckSigmaKnown;
    // Deleting the box also removes it from the window's children. The pointer is cleared so that
    // it does not dangle, and code using it has to allow for null.
    CheckSigmaKnown = nullptr;
    DrawGrid1->SetRowHeight(0, 20);
}

// The level is read when a run starts; a new one between runs only empties the table, and the
// counters of the last run stay until the next start.
void TtrouwForm::LevelChanged() {
    // A change during a run leaves its intervals alone, so one table never mixes levels.
    if (Running()) return;
    ClearIntervals();
    // The table is empty now, so there is nothing to save.
    SaveButton->setEnabled(false);
}

void TtrouwForm::SetInputsEnabled(bool on) {
    // The base switches its own inputs; the level follows them here and is therefore locked during
    // a run.
    stats::TtrouwForm::SetInputsEnabled(on);
    ComboLevel->setEnabled(on);
}

QString TtrouwForm::SDHeading() const { return QStringLiteral("Standard deviation"); }

void TtrouwForm::DrawPopulation(canvas::tbitmap& bitmap, const canvas::tpaintbox& box, rtl::extended p) const {
    stats::DrawProportionPopulation(bitmap, box, canvas::clYellow, p, canvas::clFuchsia, canvas::clSilver);
}

void startentrouw() {
    auto* window = new TtrouwForm;
    window->prepareform();
    window->ShowModal();
}

void RegisterTestModules() {
    for (int page = 0; page < 4; ++page) {
        const int codes[4] = {stats::BinomialTestModuleCode, stats::ZTestModuleCode, stats::TTestModuleCode,
                              stats::PoissonTestModuleCode};
        // The page is captured by value because the launcher runs long after the loop variable is
        // gone. The position in codes is the page, so 3005 opens page 2.
        stats::RegisterModule(codes[page], [page](int&) { startenhypothese(page); });
    }
    stats::RegisterModule(stats::PowerModuleCode, [](int&) { startenbeta(); });
    stats::RegisterModule(stats::ConfidenceModuleCode, [](int&) { startentrouw(); });
}

}  // namespace classic
