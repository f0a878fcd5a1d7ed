/*
 * Carries out the bulk output dialog, which sends the statistics or frequency tables of the chosen
 * variables to one target in a single run. The opener sets the mode before showing the dialog; OK
 * first settles the target and then hands the selection to the runner of that mode. Each runner
 * makes one hidden output window and reuses it, setting variables and options before it asks for
 * the computation and the export. Printed frequency tables are stacked down the pages by the
 * pager. The output target, the output file and the current data set are globals, so a choice made
 * here outlives the dialog.
 */
#include "stats/analysis/ui/bulkform.h"

#include <algorithm>
#include <memory>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/printjob.h"
#include "stats/analysis/contingency.h"
#include "stats/analysis/ui/bulklists.h"
#include "stats/app/globals.h"
#include "stats/charts/ui/besstaform.h"
#include "stats/choice/choiceitem.h"
#include "stats/charts/ui/compositeform.h"
#include "stats/charts/ui/showfrekform.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/output/abortform.h"
#include "stats/output/printselform.h"

namespace stats {

using namespace bulk;

namespace {

QCheckBox* Check(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QCheckBox(QString::fromUtf8(text), parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

}  // namespace

// Keeps y_ as the top of the next table, already including the gap of 3·h. With a page height of
// 1000 and h = 10 the limit is 980: a first table of 400 gets top 30 and leaves y_ at 460; one of
// 600 would end at 1060, so it gets a new page with top 0 and leaves y_ at 630; one of 300 ends at
// 930 and stays on that page.
int ttablepager::Place(int height, bool& newpage)
{
    newpage = used_ && y_ + height > pageheight_ - 2 * h_;
    if (newpage) y_ = 0;
    const int top = y_;
    y_ = top + height + 3 * h_;
    used_ = true;
    return top;
}

TBulkForm::TBulkForm(QWidget* parent) : ttwolistform(parent)
{
    setObjectName("BulkForm");
    helpcontext = HelpContext;
    SrcLabel->setText("Variables");
    DstLabel->setText("Selection");
    auto* grid = new QGridLayout(this);
    grid->addWidget(ListsPanel(), 0, 0);

    auto* options = new QVBoxLayout;
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName("Notebook1");
    auto page = [this](QCheckBox*& first, const char* n1, const char* t1, QCheckBox*& second, const char* n2,
                       const char* t2) {
        auto* p = new QWidget(Notebook1);
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        first = Check(p, n1, t1);
        second = Check(p, n2, t2);
        l->addWidget(first);
        l->addWidget(second);
        l->addStretch(1);
        Notebook1->addWidget(p);
    };
    // The order of these two calls fixes the page numbers: prepareform uses Mode itself as the
    // page index, 0 for the statistics and 1 for the frequencies.
    page(CheckBox1, "CheckBox1", "Standard deviation", CheckBox2, "CheckBox2", "Quartiles");
    page(CheckBox3, "CheckBox3", "Percentages", CheckBox4, "CheckBox4", "Cumulative");
    options->addWidget(Notebook1);
    checkbox5 = Check(this, "checkbox5", "Show comments variable");
    options->addWidget(checkbox5);
    RadioGroup1 = MakeTargetGroup(this, "RadioGroup1", RadioGroup1Items, target_);
    options->addWidget(RadioGroup1);
    Button3 = Button(this, "Button3", "Original order");
    Button4 = Button(this, "Button4", "Alphabetic");
    options->addWidget(Button3);
    options->addWidget(Button4);
    options->addStretch(1);
    grid->addLayout(options, 0, 1);

    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    OKBtn = Button(this, "OKBtn", "OK");
    OKBtn->setDefault(true);
    CancelBtn = Button(this, "CancelBtn", "Cancel");
    HelpBtn = Button(this, "HelpBtn", "Help");
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) foot->addWidget(b);
    grid->addLayout(foot, 1, 0, 1, 2);
    SetHelpButton(HelpBtn);

    for (QListWidget* l : {SrcList, DstList}) {
        connect(l, &QListWidget::itemClicked, this, &TBulkForm::ShowDescriptions);
        connect(l, &QListWidget::currentRowChanged, this, &TBulkForm::ShowDescriptions);
    }
    connect(Button3, &QPushButton::clicked, this, &TBulkForm::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TBulkForm::Button4Click);
    connect(OKBtn, &QPushButton::clicked, this, &TBulkForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    resize(620, 400);
    if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->availableGeometry().center() - rect().center());
}

void TBulkForm::prepareform(int mode)
{
    // Any value other than 1 becomes 0, so Mode is a valid page index whatever the caller passes.
    Mode = mode == 1 ? 1 : 0;
    setWindowTitle(Mode == 0 ? "Descriptive statistics bulk output" : "Frequency-table bulk output");
    Notebook1->setCurrentIndex(Mode);
    DstList->clear();
    const bool divided = CurrentDataSet && IsDivided(*CurrentDataSet);
    // Unchecked as well as hidden, because the runners read isChecked() without looking at the
    // visibility.
    if (divided) checkbox5->setChecked(false);
    checkbox5->setVisible(!divided);
    // Integer, real and labelled variables; the frequency tables take answer sets too.
    FillVariables(SrcList, Mode == 0 ? 19 : 23, Mode != 0);
    CheckTarget(RadioGroup1Items, OutputTarget);
    // Comes after the lists have changed: the selection was just emptied, so this disables OK
    // until a variable is chosen.
    SetButtons();
}

std::vector<tvariabele*> TBulkForm::Sources() const { return Variables(SrcList); }

void TBulkForm::SetButtons()
{
    ttwolistform::SetButtons();
    // Called while the base builds its lists, before this window's controls exist.
    if (!OKBtn) return;
    OKBtn->setEnabled(DstList->count() > 0);
    RadioGroup1Items[1]->setText(FileItemText());
    ShowDescriptions();
}

void TBulkForm::ShowDescriptions()
{
    Label1->setText(CurrentItemDescription(SrcList));
    Label2->setText(CurrentItemDescription(DstList));
}

void TBulkForm::Button3Click()
{
    for (QListWidget* l : {SrcList, DstList}) OriginalOrder(l);
}

void TBulkForm::Button4Click()
{
    for (QListWidget* l : {SrcList, DstList}) ToggleAlphabetic(l);
}

// ------------------------------------------------------------------------------ the run
void TBulkForm::OKBtnClick()
{
    // checkedId() is -1 when no radio button is checked; that case counts as 0, the printer.
    const int target = std::max(0, target_->checkedId());
    // Must come before the shared settings are changed. When it refuses, the dialog stays open
    // with the selection intact; when it accepts target 1, the output file is already open.
    if (!MayStart(target, this)) return;
    OutputTarget = target;
    if (printselform) {
        printselform->SetItemIndex(target);
        printselform->Memo1->Clear();
    }
    // MayStart may just have changed the output file's name, which this caption shows.
    RadioGroup1Items[1]->setText(FileItemText());
    {
        common::tbusycursor busy;
        if (Mode == 0) RunDescriptives(target);
        else RunFrequencies(target);
    }
    accept();
    // Closes the file that ChooseFile opened before the run. It stays open across the whole run so
    // that the tables of all variables go into the same file.
    if (OutputTarget == 1) OutputTextFile.Close();
}

// With a divided data set the single hidden window is loaded, computed and exported once per
// variable. Otherwise it gets the whole selection at once and exports one table; an empty
// selection exports nothing.
void TBulkForm::RunDescriptives(int target)
{
    const std::vector<tvariabele*> chosen = Selection();
    // The window that makes the tables is never shown.
    auto w = std::make_unique<Tbesstaform>();
    w->CheckBox1->setChecked(CheckBox1->isChecked());
    w->CheckBox2->setChecked(CheckBox2->isChecked());
    const bool description = checkbox5->isChecked();
    if (CurrentDataSet && IsDivided(*CurrentDataSet)) {
        // One table per variable, a column per subgroup.
        for (tvariabele* v : chosen) {
            // Both fields are replaced on each pass, since the window still holds the variable of
            // the pass before.
            w->currentVariable = v;
            w->chosenVariables = {v};
            w->maakuitvoer();
            w->prepareform();
            w->exportuitvoer(target, description, false);
        }
    } else if (!chosen.empty()) {
        // One table of all of them.
        w->chosenVariables.assign(chosen.begin(), chosen.end());
        w->currentVariable = chosen.back();
        w->maakuitvoer();
        w->prepareform();
        w->exportuitvoer(target, description, false);
    }
}

// Loads the window with one variable and leaves it counted, ready for layout or export. The
// grouping, the summary and the options must be in place before maakuitvoer runs at the end. The
// variable must have a grouping, as the pointer is dereferenced unchecked.
void TBulkForm::PrepareFrequencies(Tshowfrekform& w, tvariabele& v)
{
    w.frequencyGrouping() = BoundGrouping(*v.grouping, &v);
    if (CurrentDataSet) UpdateVariableSummary(*CurrentDataSet, v);
    w.CheckBox1->setChecked(CheckBox3->isChecked());
    w.CheckBox2->setChecked(CheckBox4->isChecked());
    w.frequency.percentages = CheckBox3->isChecked();
    w.frequency.cumulative = CheckBox4->isChecked();
    w.maakuitvoer();
}

void TBulkForm::PrintFrequencies(Tshowfrekform& w, print::tprintjob& job, tbusyprinting& busy)
{
    canvas::tcanvas& c = job.Canvas();
    // Font and line height are taken before UseTableFont changes the canvas, so the footer and the
    // page margins do not depend on the table font.
    const canvas::tfont font = c.Font;
    const int h = c.TextHeight("h");
    // The user's name for output, centred at the foot of every page.
    auto footer = [&] {
        if (PrintUserName.empty()) return;
        const canvas::tfont table = c.Font;
        c.Font = font;
        c.TextOut((job.PageWidth() - c.TextWidth(PrintUserName)) / 2, job.PageHeight() - h, PrintUserName);
        c.Font = table;
    };
    footer();
    // A fortieth of an inch in whole device units: 600 dpi gives 15 and 300 dpi gives 7. Below 40
    // dpi the division gives 0, which the lower bound turns into 1.
    w.frequency.unitSize = std::max(1, job.DpiY() / 40);
    ttablepager pager(job.PageHeight(), h);
    for (tvariabele* v : Selection()) {
        PrepareFrequencies(w, *v);
        Tshowfrekform::UseTableFont(c);
        // A first layout at top 0, made for its tableBottom, which is then the table's height. The
        // pager needs that height to choose the real top, and the second call lays the table out
        // there.
        w.posities(c, 0, true);
        bool newpage = false;
        const int top = pager.Place(w.frequency.tableBottom, newpage);
        if (newpage) {
            job.NewPage();
            footer();
        }
        w.posities(c, top, true);
        // A table taller than a page goes on over the next pages; the next table then starts
        // on a page of its own (it no longer fits where the pager put this one's end).
        w.DrawPages(c, job.PageHeight() - 2 * h, [&] {
            job.NewPage();
            footer();
        });
        // Checked after each table, so a cancelled run ends behind a table that has been drawn,
        // and the remaining variables are not counted.
        if (!busy.Continue() || job.Aborted()) break;
    }
}

void TBulkForm::RunFrequencies(int target)
{
    // The window that counts and lays the tables out paints nothing.
    auto w = std::make_unique<Tshowfrekform>();
    // Set before the window is first used, as the print road and the export road below both rely
    // on it.
    w->exportOnly = true;
    if (target == 0) {
        // All tables in one print job.
        PrintWithBusyWindow("Frequency-table",
                            [&](print::tprintjob& job, tbusyprinting& busy) { PrintFrequencies(*w, job, busy); });
        return;
    }
    const bool description = checkbox5->isChecked();
    for (tvariabele* v : Selection()) {
        PrepareFrequencies(*w, *v);
        // Target 3 goes through the window's own button handler; targets 1 and 2 go through
        // exportuitvoer, which takes the target number.
        if (target == 3) w->BitBtn1Click();
        else w->exportuitvoer(target, description, false);
    }
}

void OpenBulkOutput(QWidget* parent, int mode)
{
    TBulkForm d(parent);
    // Has to precede exec(): the constructor leaves the source list unfilled and the mode's page
    // unselected.
    d.prepareform(mode);
    d.exec();
}

}  // namespace stats
