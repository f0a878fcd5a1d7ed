/*
 * Builds the frame of the Bayes window, steers the one run control behind its two animations, and
 * opens and saves the category file. The constructor makes the pages first, then the run bar that
 * takes their buttons, then the signal connections; PREPAREFORM has to follow before the window is
 * shown, since it creates the global model and category list when they are absent. Ticks arrive in
 * RunStep, where normalrun_ decides whether stap or stap1 advances, and the pages do their part
 * through hooks, which may be empty. The file methods move lastfile_ and the changed mark only
 * after a read or write has succeeded.
 */
#include "stats/modules/bayes/ui/bayesform.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/documentreader.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/bayes/bayesmodel.h"
#include "stats/modules/bayes/ui/bayescontrols.h"

namespace stats {

// The order of the setters matters. QDoubleSpinBox rounds its range and value to the decimals in
// force and clamps the value to the range in force, so with two decimals a minimum of 0.001 would
// become 0, and with a maximum of 99.99 a value of 250 would become 99.99.
QDoubleSpinBox* BayesSpin(QWidget* parent, const char* name, double min, double max, double step, int decimals,
                          double value) {
    auto* s = new widgets::TRealSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setDecimals(decimals);
    s->setRange(min, max);
    s->setSingleStep(step);
    s->setValue(value);
    return s;
}

namespace {

// Gives an existing edit new limits and a new value. The range goes first so that the value is not
// clamped to the old limits; the decimals stay as they were and still round all that is set here.
void SetSpin(QDoubleSpinBox* s, double min, double max, double step, double value) {
    s->setRange(min, max);
    s->setSingleStep(step);
    s->setValue(value);
}

}  // namespace

namespace {
// The static lives inside the function, so it is constructed on first use and is ready even for a
// caller that runs during static initialisation.
common::tmsclock& RunClock() {
    static common::tmsclock clock;
    return clock;
}
}  // namespace

void SetBayesRunClock(common::tmsclock clock) { RunClock() = std::move(clock); }

common::trunprofile BayesRunProfile() {
    common::trunprofile p;
    // A full decision run takes 200 ticks (see RunStep), so about 20 seconds at 100 ms and about
    // 400 seconds at 2000 ms.
    p.interval = {0, 2000, 100};
    p.startmode = common::ModeFast;
    p.catchup = common::trunprofile::NoCatchUp;
    p.keys = false;
    // Idle, the pressed speed button does nothing: a step outside a run would show a slice of a
    // run that is not going.
    p.selectedbuttonwhenidle = false;
    p.hints.start = "Start";
    p.hints.stop = "Stop";
    p.hints.interrupt = "Onderbreken";
    p.hints.continueinitial = "Doorgaan";
    p.hints.next = "Next";
    p.hints.continuing = "Continue";
    p.hints.speed = {"Stap", "Normaal", "Snel"};
    return p;
}

// ------------------------------------------------------------------------------ FormCreate
Tbayesform::Tbayesform(QWidget* parent, tbayesdesign design)
    : common::TshoweditForm(parent), verwachtverlies(204, 0), design_(std::move(design)) {
    // From here on the texts come from design_, as the parameter design has been moved from.
    setObjectName(QStringLiteral("bayesform"));
    setWindowTitle(design_.caption);
    resize(1000, 720);
    // Stays false until the constructor's last line, which keeps PageControl1Change from stopping
    // a run while the window is still being made.
    actief = false;

    betas.betaprior.kind = distkind::Normal;  // set to the beta kind by the proportion page
    betas.betalikelihood.kind = betas.betaposterior.kind = distkind::Beta;
    expprior.kind = expprior2.kind = distkind::Exponential;
    datanormaal.kind = distkind::Normal;
    studentverdeling.kind = distkind::StudentT;
    chikwadraatverdeling.kind = distkind::ChiSquare;
    assen.canvas = &bitmap.Canvas();
    schuiven.schuivenbepalen();

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    Panel2 = new common::ttitlepanel(this, design_.title);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    titellabel = Panel2->titellabel;
    ToolBar1 = Panel2->ToolBar1;
    SpeedButton13 = Panel2->AddButton("SpeedButton13", QStringLiteral("Clear"),
                                      QStringLiteral("Verwijder tot nog toe behaalde resultaten"));
    openButton11 = Panel2->AddButton("openButton11", QStringLiteral("Open"), QStringLiteral("Open"));
    SpeedButton4 = Panel2->AddButton("SpeedButton4", QStringLiteral("Save"), QStringLiteral("Save"));
    BitBtn4 = Panel2->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = Panel2->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(ToolBar1);
    Panel2->AddWidget(editorbutton);
    infobutton = Panel2->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    okbtn = Panel2->AddButton("okbtn", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(Panel2);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    main->addWidget(PageControl1, 1);
    TabSheet2 = BuildProportionPage();
    TabSheet6 = BuildCategoriesPage();
    TabSheet3 = BuildDiscretePage();
    TabSheet1 = BuildDecisionSheet();
    TabSheet4 = BuildTwoSidedSheet();
    TabSheet5 = BuildNormalPage();
    // The title index is the tab count before the sheet is added, so TabSheet2 gets pages[0] and
    // TabSheet5 gets pages[5]. The order of this list must match tbayespage, because Page() and
    // SetPage() use those values as tab indexes.
    for (QWidget* sheet : {TabSheet2, TabSheet6, TabSheet3, TabSheet1, TabSheet4, TabSheet5})
        PageControl1->addTab(sheet, design_.pages[size_t(PageControl1->count())]);
    hints = new common::thintset(this);

    // The window is designed on "Two sided"; the first opening of a run moves to "Proportion".
    PageControl1->setCurrentIndex(BayesTwoSidedPage);

    common::trunactions run;
    // One start callback serves both runs; it reads normalrun_, so the flag has to be set before
    // the control is started.
    run.onstart = [this] {
        if (normalrun_) {
            stap1 = 0;
            if (hooks.startsimuleren1) hooks.startsimuleren1();
        } else {
            stap = 0;
        }
    };
    run.step = [this](bool) { RunStep(); };
    // Runs for a stop of either animation: the decision page goes back to -1, its value outside a
    // run, and is drawn again. The normal page's own clean-up is in stopsimuleren1.
    run.onstop = [this] {
        stap = -1;
        if (hooks.tekenbeslissing) hooks.tekenbeslissing();
    };
    run.changed = [this] {
        if (hooks.runchanged) hooks.runchanged();
    };
    // The button pointers are copied here, so the pages that create the buttons must be built by
    // now, and the callbacks must be complete before run is moved away.
    run_ = std::make_unique<common::SimulationRunBar>(
        this, BayesRunProfile(), std::move(run),
        common::trunbuttons{Startbutton, Stopbutton, onderbrbutton, doorgaanbutton,
                            {SpeedButton0, SpeedButton1, SpeedButton2}, nullptr},
        RunClock());
    ConnectPages();

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(okbtn, &QToolButton::clicked, this, [this] { okbtnClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(openButton11, &QToolButton::clicked, this, [this] { openButton11Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
    // The page was chosen before the signal was connected, so the handler is called by hand to
    // give the file buttons their first state. With actief still false it does not touch the run.
    PageControl1Change();
    actief = true;
}

// Defaulted here and not in the header, because unique_ptr needs the complete SimulationRunBar to
// delete it and the header only declares that class.
Tbayesform::~Tbayesform() = default;

// ------------------------------------------------------------------------------ PREPAREFORM
void Tbayesform::SetPrepareDefaults(bool firstopening) {
    if (!firstopening) return;
    SetSpin(RVSpinEditprior, 0.01, 5, 0.01, 0.1);
    SetSpin(RVSpinEditprior1, 0.01, 5, 0.01, 0.1);
    SetSpin(RVSpinEditprior2, 0.01, 5, 0.01, 0.08);
}

void Tbayesform::PREPAREFORM() {
    if (design_.assignment) prepareeditorbuttons(editorbutton);
    // Must be read before the distribution is created below; it is true once per run of the
    // program as long as the global model remains, not once per window.
    const bool first = BayesDistribution() == nullptr;
    if (first) {
        SetPage(BayesProportionPage);
        SetPrepareDefaults(true);
        // Set before hooks.prepare, whose work on a first opening includes filling the prior and
        // likelihood of this model.
        SetBayesDistribution(tbayesdist::Create());
    }
    // Tested apart from first, so a list that already exists is kept whatever the state of the
    // discrete model.
    if (!BayesCategories()) SetBayesCategories(tbayescatlist::Create());
    if (hooks.prepare) hooks.prepare(first);
    setform();
    voorbereid = true;
}

// The drawing_ flag stops a draw that sets off another one from resizing the shared bitmap halfway
// through. The size and regelhoogte are set before draw runs, so the drawing code can rely on
// both.
void Tbayesform::DrawPage(const QWidget* box, const std::function<void()>& draw) {
    if (drawing_ || box->width() <= 0 || box->height() <= 0) return;
    drawing_ = true;
    bitmap.SetSize(box->width(), box->height());
    regelhoogte = bitmap.Canvas().TextHeight("h");
    draw();
    drawing_ = false;
}

int Tbayesform::Page() const { return PageControl1->currentIndex(); }
void Tbayesform::SetPage(int page) { PageControl1->setCurrentIndex(page); }

// ------------------------------------------------------------------------------ tool bar
void Tbayesform::okbtnClick() { close(); }

void Tbayesform::infobuttonClick() { ShowHelpTopic(design_.helpcontext); }

void Tbayesform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"), design_.generalinfo, QPoint(350, 350));
}

void Tbayesform::PageControl1Change() {
    if (design_.toolbarfiles) {
        const bool categories = Page() == BayesCategoriesPage;
        openButton11->setEnabled(categories);
        SpeedButton13->setEnabled(categories);
        SpeedButton4->setEnabled(categories);
    }
    // Only the decision run ends with a change of page. The flag tells which run was started last,
    // so it also stays true after a normal run has ended.
    if (actief && !normalrun_) stopsimuleren();
    slepen = false;
    sleepkwadratisch = false;
    herberekenen = true;
}

bool Tbayesform::OpenCategories(const std::string& path) {
    // The new list is read completely before the global one is replaced, so a failed read leaves
    // the table, its changed mark and lastfile_ as they were.
    auto list = ReadDocumentReported(path, LargestBayesFile,
                                     [](stream::Stream& s) { return tbayescatlist::LoadFromStream(s); });
    if (!list) return false;
    SetBayesCategories(std::move(list));
    setform();
    // Comes after setform, so that a change reported while the controls are refilled does not
    // leave a freshly opened file marked as changed.
    SetDocumentChanged(false);
    return true;
}

// Needs the list PREPAREFORM creates. The changed mark is cleared only once SaveToFile has
// returned, so after an io_error the document still counts as unsaved.
bool Tbayesform::SaveCategories(const std::string& path) {
    try {
        BayesCategories()->SaveToFile(path);
        SetDocumentChanged(false);
        return true;
    } catch (const stream::io_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
}

void Tbayesform::openButton11Click() {
    // Asked before the dialog opens; a false answer leaves the current table in place.
    if (!AskSaveDocument()) return;
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "bayes");
    dialog.InitialDir = DataFolder;
    dialog.FileName = lastfile_;
    verdwijneditor();
    // The result is kept in a variable so that showeditor follows verdwijneditor after a cancelled
    // dialog too.
    const bool chosen = dialog.Execute(this);
    showeditor();
    // The save dialog starts on the file opened.
    if (chosen && OpenCategories(dialog.FileName)) lastfile_ = dialog.FileName;
}

void Tbayesform::SpeedButton4Click() { SaveDocument(); }

bool Tbayesform::SaveDocument() {
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "bayes");
    dialog.InitialDir = DataFolder;
    dialog.FileName = lastfile_;
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    // Cancelling and a failed write both return false, so the caller can take true to mean that
    // the file was written.
    if (!chosen || !SaveCategories(dialog.FileName)) return false;
    lastfile_ = dialog.FileName;
    return true;
}

// ------------------------------------------------------------------------------ run control
common::SimulationRunControl& Tbayesform::RunControl() { return run_->control(); }
const QTimer& Tbayesform::Timer1() const { return run_->Timer1(); }

void Tbayesform::RunStep() {
    // The run going steps, whichever page is shown: the normal page's animation goes on behind
    // another page.
    if (!normalrun_) {
        // The run starts with stap at 0, so the first tick draws with stap 1 and the 199th with
        // stap 199. The 200th tick finds 199, draws nothing itself and stops the run, upon which
        // onstop sets stap to -1.
        const int before = stap++;
        if (before == 199) {
            stopsimuleren();
            return;
        }
        if (hooks.tekenbeslissing) hooks.tekenbeslissing();
    } else {
        ++stap1;
        if (hooks.volgendestap1) hooks.volgendestap1();
    }
}

void Tbayesform::startsimuleren() {
    // Set before the start, because the start callback and RunStep use it to choose the page;
    // startsimuleren1 does the same with true.
    normalrun_ = false;
    run_->control().startsimuleren();
}

void Tbayesform::stopsimuleren() { run_->control().stopsimuleren(); }
void Tbayesform::volgendestap() { run_->control().volgendestap(); }

void Tbayesform::startsimuleren1() {
    normalrun_ = true;
    run_->control().startsimuleren();
}

// The control stops first and its callback resets the decision page; only then are stap1 and the
// normal page put back. Calling stopsimuleren instead would skip that second part.
void Tbayesform::stopsimuleren1() {
    run_->control().stopsimuleren();
    stap1 = -1;
    if (hooks.stopsimuleren1) hooks.stopsimuleren1();
}

// These forwards act on the one shared control, so they affect whichever run is going, the normal
// page's included.
void Tbayesform::zetwachttellen() { run_->control().zetwachttellen(); }
void Tbayesform::onderbreken(int t) { run_->control().onderbreken(t); }
void Tbayesform::SpeedButton0Click(int tag) { run_->control().SpeedButton0Click(tag); }
void Tbayesform::onderbrbuttonClick() { run_->control().onderbrbuttonClick(); }
void Tbayesform::Timer1Timer() { run_->control().Timer1Timer(); }

// ------------------------------------------------------------------------------ launcher
void startenbayes() {
    auto* window = new Tbayesform;
    window->PREPAREFORM();
    // Adds the maximised flag to the present state, so other window state flags are kept.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::BayesModuleCode, [](int&) { stats::startenbayes(); })
