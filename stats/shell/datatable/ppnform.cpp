/*
 * Shows one data set as an editable table or as a card tray of one case at a time. The constructor
 * builds the controls and wires both grids to member functions; prepareform then fits them to the
 * current data set. Typed and pasted text goes through StoreText, which checks it by the
 * variable's kind before SetCaseValue, and input past the table's last column or row first appends
 * variables and cases. Drawing, editing and popups share the list of shown variables and pointers
 * into the data set, so a step that replaces variables or cases must renew them.
 */
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/ppncontrols.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <type_traits>

#include "common/frame/maximised.h"
#include "common/frame/onscreen.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/draw/helptopic.h"
#include "stats/app/numbertext.h"
#include "common/records/pastedcells.h"
#include "common/messages/messages.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/veelvarform.h"
#include "stats/math/variableops.h"
#include "stats/output/printppnform.h"
#include "stats/shell/state/shellstate.h"
#include "stats/output/saveprompt.h"

namespace stats {

using widgets::TDrawGrid;
using namespace ppn;

namespace {

// Reads one switch of the active profile, named by a pointer to member. The profile is asked at
// each call, so a change in it shows at the next prepareform.
bool ProfileSwitch(bool tinstelobject::*field) { return ActiveProfile().*field; }

// The cell stores every keystroke, so a new column's kind is decided on the first one: a sign or
// a decimal separator alone is where a number begins (-3, ,5), not a text.
bool ReadsAsNumber(const std::string& text) {
    // A text the real parser accepts is a number at once. Otherwise i walks over at most one sign
    // and one separator, and the text passes only if that used it up: "-," ends at 2 of 2 and
    // counts as a number, "-x" stops at 1 of 2 and does not. The test i > 0 keeps an empty text
    // from passing here.
    extended x;
    std::string err;
    if (TextToReal(text, x, err)) return true;
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) ++i;
    return i > 0 && i == text.size();
}

}  // namespace

// ---------------------------------------------------------------- the memo window

Tmaakmemoform::Tmaakmemoform(QWidget* parent) : QDialog(parent) {
    // The buttons only end the dialog with accept or reject. Nothing is stored here: OpenMemo
    // reads Memo1 itself once the dialog was accepted.
    setObjectName(QStringLiteral("maakmemoform"));
    setWindowTitle(QStringLiteral("maakmemoform"));
    resize(473, 317);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    layout->addWidget(Memo1, 1);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    auto* row = new QHBoxLayout(Panel1);
    row->addStretch(1);
    CancelBtn = new QPushButton(QStringLiteral("Annuleren"), Panel1);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    OKBtn = new QPushButton(QStringLiteral("OK"), Panel1);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    row->addWidget(CancelBtn);
    row->addWidget(OKBtn);
    layout->addWidget(Panel1);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// ---------------------------------------------------------------- controls

Tppnform::Tppnform(QWidget* parent) : common::TshoweditForm(parent), c_(std::make_unique<tcontrols>()) {
    // The build order matters: bars and pages must exist before they are added to the layout, and
    // ConnectGrids needs the grids that BuildPages makes. The plot mode's menu bar and tool bar
    // are made as well but start hidden, so changing mode is a matter of showing one pair and
    // hiding the other.
    setObjectName(QStringLiteral("ppnform"));
    setWindowTitle(QStringLiteral("Data analysis"));
    setSizeGripEnabled(true);
    setMinimumSize(400, 200);
    move(0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildMenus();
    layout->addWidget(MainMenu3);
    layout->addWidget(MainMenu1);
    MainMenu1->hide();
    BuildToolBars();
    layout->addWidget(c_->Panel1);
    layout->addWidget(c_->Panel10);
    c_->Panel10->hide();
    InfoPanel = new QLabel(this);
    InfoPanel->setObjectName(QStringLiteral("InfoPanel"));
    // A label paints the Window colour of its palette only with the background fill on; without
    // this the light yellow would not show.
    InfoPanel->setAutoFillBackground(true);
    InfoPanel->setAlignment(Qt::AlignCenter);
    InfoPanel->setContentsMargins(4, 4, 4, 4);
    {
        QPalette pal = InfoPanel->palette();
        pal.setColor(QPalette::Window, ppn::LightYellow);
        InfoPanel->setPalette(pal);
        QFont f = InfoPanel->font();
        f.setBold(true);
        InfoPanel->setFont(f);
    }
    InfoPanel->hide();
    layout->addWidget(InfoPanel);
    BuildPages();
    // A closed data set hides the grids; their room stays, so the tool bar keeps to the top and
    // the status bar to the bottom.
    QSizePolicy pages = PageControl1->sizePolicy();
    pages.setRetainSizeWhenHidden(true);
    PageControl1->setSizePolicy(pages);
    layout->addWidget(PageControl1, 1);
    c_->StatusBar1 = new QStatusBar(this);
    c_->StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    c_->StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        c_->status[i] = new QLabel(c_->StatusBar1);
        c_->status[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        // The loop index doubles as the stretch factor: panel 0 gets 0 and keeps to its minimum
        // width, panel 1 gets 1 and takes the rest of the bar. Panel 0 holds the record counts
        // from geeftelling, panel 1 the messages about typed and pasted values.
        c_->StatusBar1->addWidget(c_->status[i], i);
    }
    c_->status[0]->setMinimumWidth(250);
    layout->addWidget(c_->StatusBar1);
    ConnectGrids();
    // The variable and record commands, the file commands, then Output: each handles its own
    // names.
    connect(this, &Tppnform::commandChosen, this, [this](const QString& name) {
        // The handlers are asked in turn and the first that takes the name ends the search, so
        // their order decides when two know the same name. A name none of them takes is dropped
        // unless it is one of the two output names.
        if (RunCommand(name) || FileCommand(name) || RecodeCommand(name) || PlotCommand(name)) return;
        if (name != QLatin1String("Output1") && name != QLatin1String("OutputButton1")) return;
        // Output: the shared output dialog with the shown variables to choose from.
        std::unique_ptr<Tprintppnform> own;
        // The shared dialog is used when there is one. Otherwise a dialog is made for this single
        // run, and own frees it when the lambda ends, after exec has returned.
        Tprintppnform* form = printppnform;
        if (!form) {
            own = std::make_unique<Tprintppnform>(this);
            form = own.get();
        }
        form->Prepare(shownVariables_);
        form->exec();
    });
    resize(800, 600);
}

// Defined here, where ppncontrols.h has made tcontrols a complete type: the smart pointer that
// owns the controls must see the whole type to delete it, which a mere forward declaration cannot
// give.
Tppnform::~Tppnform() = default;

namespace {
// The object name is more than a label: it is the text commandChosen sends, and prepareform finds
// actions such as Close1 and Website1 by it. Renaming an item breaks those links without any error
// at build time.
QAction* Item(QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(name));
    return a;
}
}  // namespace

void Tppnform::BuildMenus() {
    // Plain commands share this one connection: the object name goes out through commandChosen and
    // the constructor's handler decides what to do. Items that call a member function directly,
    // such as Sort and Autofit, are connected on their own and send no name.
    auto command = [this](QAction* a) {
        connect(a, &QAction::triggered, this, [this, a] { emit commandChosen(a->objectName()); });
    };
    auto commands = [&](QMenu* menu, std::initializer_list<std::pair<const char*, const char*>> items) {
        for (auto [name, caption] : items) command(Item(menu, name, caption));
    };

    // ---- table menu
    MainMenu3 = new QMenuBar(this);
    MainMenu3->setObjectName(QStringLiteral("MainMenu3"));
    QMenu* file = MainMenu3->addMenu(QStringLiteral("File"));
    c_->newFile = Item(file, "Newfile1", "New file");
    c_->openFile = Item(file, "Openfile1", "Open file");
    command(c_->newFile);
    command(c_->openFile);
    commands(file, {{"ImportExcelfile1", "Import Excel file"}, {"Save1", "Save"}, {"SaveAs1", "Save &As..."},
                    {"Infoaboutfile1", "Info about file"}, {"Close1", "Close"}, {"Output1", "Output"},
                    {"Setupprinter1", "Set-up printer"}});
    Hoofdmenu2 = Item(file, "Hoofdmenu2", "Main menu");
    // Goes to CloseWindow without passing through commandChosen, as do the plot menu's counterpart
    // and the Close buttons of both tool bars.
    connect(Hoofdmenu2, &QAction::triggered, this, &Tppnform::CloseWindow);

    QMenu* data = MainMenu3->addMenu(QStringLiteral("Data"));
    commands(data, {{"Variables1", "Variables"}});
    QMenu* sort = data->addMenu(QStringLiteral("Sort"));
    connect(Item(sort, "Increasing1", "Increasing"), &QAction::triggered, this, [this] { SortMenu(true); });
    connect(Item(sort, "Decreasing1", "Decreasing"), &QAction::triggered, this, [this] { SortMenu(false); });
    commands(data, {{"Divide1", "Divide"}});
    c_->undoDivision = Item(data, "Undodivision1", "Undo division");
    command(c_->undoDivision);
    QMenu* filter = data->addMenu(QStringLiteral("Selection filter"));
    commands(filter, {{"Filter1", "Filter"}, {"Filterwithformula1", "Filter with formula"}});
    commands(data, {{"Drawonesample1", "Draw one sample"}});
    AddAnalysisMenus(data, "Data");
    c_->undoSelection = Item(data, "Undoselection1", "Undo selection");
    command(c_->undoSelection);
    commands(data, {{"Calculate1", "Calculate"}, {"Recode1", "Recode"}, {"Addrecords1", "Add records"},
                    {"Deleterecords1", "Delete records"}});
    c_->deleteNonSelected = Item(data, "Deletenonselectedrecords1", "Delete non selected records");
    command(c_->deleteNonSelected);

    QMenu* view = MainMenu3->addMenu(QStringLiteral("View"));
    c_->cardTray = Item(view, "Formulier1", "Card-tray");
    connect(c_->cardTray, &QAction::triggered, this, &Tppnform::ToggleView);
    c_->autofit = Item(view, "Autofit1", "Autofit");
    connect(c_->autofit, &QAction::triggered, this, &Tppnform::autofit);
    Labels1 = Item(view, "Labels1", "Labels");
    Labels1->setCheckable(true);
    Labels1->setChecked(true);
    connect(Labels1, &QAction::triggered, this, [this] {
        // The item flips its own check; the toggle flips it again from where it was.
        Labels1->setChecked(!Labels1->isChecked());
        ToggleLabels();
    });
    c_->keepFirst = Item(view, "Keepfirstcolumn1", "Keep text first column on the screen");
    c_->keepFirst->setCheckable(true);
    connect(c_->keepFirst, &QAction::triggered, this, [this] {
        // Qt has already flipped the check when triggered arrives, so it is put back here and
        // KeepFirstColumnToggled flips it for good. With one variable or none that function
        // returns early, and the item is left as it was before the click.
        c_->keepFirst->setChecked(!c_->keepFirst->isChecked());
        KeepFirstColumnToggled();
    });
    c_->selectVariables = Item(view, "Selectvariables1", "Select variables");
    connect(c_->selectVariables, &QAction::triggered, this, &Tppnform::SelectVariables);

    AddAnalysisMenus(MainMenu3);
    QMenu* options = MainMenu3->addMenu(QStringLiteral("Options"));
    options->menuAction()->setObjectName(QStringLiteral("Opties1"));
    commands(options, {{"Name1", "Name"}});
    AddAnalysisMenus(options, "Options");
    commands(options, {{"Merge1", "Merge"}, {"Import1", "Import"}});
    QMenu* exp = options->addMenu(QStringLiteral("Export"));
    exp->menuAction()->setObjectName(QStringLiteral("Export1"));
    commands(exp, {{"ASCII1", "ASCII"}, {"ASCIISPSS1", "ASCII-SPSS"}});
    commands(options, {{"Aggregation1", "Aggregation"}, {"Listofformulas1", "List of formulas"},
                       {"Textvariable1", "Text variable"}, {"Multipleresponse1", "Multiple-response"}});
    QMenu* help = MainMenu3->addMenu(QStringLiteral("Help"));
    connect(Item(help, "Help1", "Help"), &QAction::triggered, this, &Tppnform::ShowHelp);
    QAction* website = Item(help, "Website1", "Website");
    command(website);
    commands(help, {{"Info1", "Info"}});
    // A profile may hold no web address (the Classic settings window lets the teacher clear it);
    // the entry is then greyed instead of doing nothing, checked again whenever the menu opens.
    connect(help, &QMenu::aboutToShow, website, [website] { website->setEnabled(ProfileHasWebsite()); });

    // ---- plot menu
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* pfile = MainMenu1->addMenu(QStringLiteral("File"));
    c_->plotNewFile = Item(pfile, "Newfile2", "New file");
    c_->plotOpenFile = Item(pfile, "Openfile2", "Open file");
    command(c_->plotNewFile);
    command(c_->plotOpenFile);
    commands(pfile, {{"Save2", "Save"}, {"SaveAs2", "Save &As..."}, {"Infoaboutfile2", "Info about file"},
                     {"Close2", "Close"}, {"Setupprinter2", "Set-up printer"}});
    connect(Item(pfile, "Hoofdmenu1", "Main menu"), &QAction::triggered, this, &Tppnform::CloseWindow);
    QMenu* pdata = MainMenu1->addMenu(QStringLiteral("Data"));
    commands(pdata, {{"Variables2", "Variables"}});
    QMenu* psort = pdata->addMenu(QStringLiteral("Sort"));
    connect(Item(psort, "Increasing2", "Increasing"), &QAction::triggered, this, [this] { SortMenu(true); });
    connect(Item(psort, "Decreasing2", "Decreasing"), &QAction::triggered, this, [this] { SortMenu(false); });
    commands(pdata, {{"Deleterecords2", "Delete records"}});
    QMenu* diagram = MainMenu1->addMenu(QStringLiteral("Diagram"));
    commands(diagram, {{"Barchart2", "Bar chart"}, {"Piechart2", "Pie chart"}, {"Linediagram1", "Line diagram"}});
    QMenu* poptions = MainMenu1->addMenu(QStringLiteral("Options"));
    poptions->menuAction()->setObjectName(QStringLiteral("optiesplot"));
    commands(poptions, {{"Descriptivestatistics2", "Descriptive statistics"},
                        {"Relativefrequency1", "Relative frequency"},
                        {"CumulativeFrequency1", "Cumulative Frequency"}});
    c_->plotRelCumulative = Item(poptions, "Relativecumulativefrequency1", "Relative cumulative frequency");
    command(c_->plotRelCumulative);
    commands(poptions, {{"Normalapproximation1", "Normal approximation"}, {"Name2", "Name"}});
    connect(Item(poptions, "Autofit2", "Autofit"), &QAction::triggered, this, &Tppnform::autofit);
    commands(poptions, {{"Import2", "Import"}});
    QMenu* pexp = poptions->addMenu(QStringLiteral("Export"));
    pexp->menuAction()->setObjectName(QStringLiteral("Export2"));
    commands(pexp, {{"ASCII2", "ASCII"}});
    QMenu* phelp = MainMenu1->addMenu(QStringLiteral("&?"));
    // Topic 315 is also the one ShowHelp chooses in plot mode. The table menu has to go through
    // ShowHelp because its topic depends on the page.
    connect(Item(phelp, "Help2", "Help"), &QAction::triggered, this, [] { ShowHelpTopic(315); });
    commands(phelp, {{"Info2", "Info"}});

    // ---- popups; their captions are set per variable and per record
    c_->PopupMenu1 = new QMenu(this);
    c_->PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    c_->PopupMenu2 = new QMenu(this);
    c_->PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
}

void Tppnform::BuildToolBars() {
    // Appends the new button to the panel's layout, so the panel must have its layout before the
    // first call, and the order of the calls is the order on the bar. As with the menu items, the
    // object name is the command name.
    auto button = [this](QWidget* panel, const char* name, const char* caption, const char* hint) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QString::fromUtf8(name));
        b->setText(QString::fromUtf8(caption));
        b->setToolTip(QString::fromUtf8(hint));
        b->setAutoRaise(true);
        panel->layout()->addWidget(b);
        return b;
    };
    auto command = [this](QToolButton* b) {
        connect(b, &QToolButton::clicked, this, [this, b] { emit commandChosen(b->objectName()); });
    };
    // The label pointers come in by reference because the lambda fills the fields of tcontrols.
    // Both labels fill their background so that Describe can colour the narrow box and the text
    // line as one strip through their palettes.
    auto description = [](QWidget* panel, QLabel*& box, QLabel*& line, const char* boxName, const char* lineName) {
        box = new QLabel(panel);
        box->setObjectName(QString::fromUtf8(boxName));
        box->setFixedWidth(12);
        box->setAutoFillBackground(true);
        line = new QLabel(panel);
        line->setObjectName(QString::fromUtf8(lineName));
        line->setAutoFillBackground(true);
        // At the end of the bar, after its buttons: on a screen too narrow for both it takes what
        // room the buttons leave, rather than holding the window wider than the screen.
        common::NarrowWhenShort(*line, 200, 0);
        line->setWordWrap(true);
        panel->layout()->addWidget(box);
        panel->layout()->addWidget(line);
    };

    // ---- table tool bar
    c_->Panel1 = new QWidget(this);
    c_->Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(c_->Panel1);
    row->setContentsMargins(2, 2, 2, 2);
    command(button(c_->Panel1, "CloseButton1", "Close", "Close"));
    // The line above has connected the button to commandChosen. That connection is taken off again
    // before CloseWindow is connected, so a click closes the window without also sending the name
    // CloseButton1.
    disconnect(c_->Panel1->findChild<QToolButton*>(QStringLiteral("CloseButton1")), nullptr, this, nullptr);
    connect(c_->Panel1->findChild<QToolButton*>(QStringLiteral("CloseButton1")), &QToolButton::clicked, this,
            &Tppnform::CloseWindow);
    c_->newButton = button(c_->Panel1, "NewButton1", "New file", "New file");
    c_->openButton = button(c_->Panel1, "OpenButton1", "Open file", "Open file");
    command(c_->newButton);
    command(c_->openButton);
    command(button(c_->Panel1, "SaveButton1", "Save file", "Save file"));
    command(button(c_->Panel1, "ExcelButton1", "Excel", "Excel"));
    command(button(c_->Panel1, "OutputButton1", "Output", "Output"));
    SpeedButton2 = button(c_->Panel1, "SpeedButton2", "Labels", "Labels or integers");
    SpeedButton2->setCheckable(true);
    SpeedButton2->setChecked(true);
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        // A checkable button flips itself on a click. The flip is undone, and ToggleLabels then
        // sets the button from the new state of Labels1, so that button and menu item agree.
        SpeedButton2->setChecked(!SpeedButton2->isChecked());
        if (c_->labelPopup) c_->labelPopup->hide();
        ToggleLabels();
    });
    c_->autofitButton = button(c_->Panel1, "AutofitButton1", "Autofit", "Autofit");
    connect(c_->autofitButton, &QToolButton::clicked, this, &Tppnform::autofit);
    c_->towardsPlot = button(c_->Panel1, "TowardsPlotButton", "Towards Data plot", "Towards Data plot");
    // Changing mode ends the window with a result code of its own, which tells the caller to
    // switch. For this code done does not ask about unsaved changes.
    connect(c_->towardsPlot, &QToolButton::clicked, this, [this] { done(SwitchDataModeResult); });
    connect(button(c_->Panel1, "HelpButton1", "Help", "Help"), &QToolButton::clicked, this, &Tppnform::ShowHelp);
    c_->editorButton = makeeditorbutton(c_->Panel1, QStringLiteral("editorbutton"));
    row->addWidget(c_->editorButton);
    description(c_->Panel1, c_->description2Box, c_->description2, "Panel8", "Label2");
    row->addStretch(1);

    // ---- plot tool bar
    c_->Panel10 = new QWidget(this);
    c_->Panel10->setObjectName(QStringLiteral("Panel10"));
    auto* prow = new QHBoxLayout(c_->Panel10);
    prow->setContentsMargins(2, 2, 2, 2);
    connect(button(c_->Panel10, "CloseButton2", "Close", "Close"), &QToolButton::clicked, this,
            &Tppnform::CloseWindow);
    c_->plotNewButton = button(c_->Panel10, "NewButton2", "New file", "New file");
    c_->plotOpenButton = button(c_->Panel10, "OpenButton2", "Open file", "Open file");
    command(c_->plotNewButton);
    command(c_->plotOpenButton);
    command(button(c_->Panel10, "SaveButton2", "Save file", "Save file"));
    c_->plotLabels = button(c_->Panel10, "SpeedButton1", "Labels", "Labels or integers");
    c_->plotLabels->setCheckable(true);
    connect(c_->plotLabels, &QToolButton::clicked, this, [this] {
        c_->plotLabels->setChecked(!c_->plotLabels->isChecked());
        if (c_->labelPopup) c_->labelPopup->hide();
        ToggleLabels();
    });
    c_->plotAutofitButton = button(c_->Panel10, "AutofitButton2", "Autofit", "Autofit");
    connect(c_->plotAutofitButton, &QToolButton::clicked, this, &Tppnform::autofit);
    command(button(c_->Panel10, "BarchartButton", "Bar chart", "Bar chart"));
    command(button(c_->Panel10, "PiechartButton", "Pie chart", "Pie chart"));
    command(button(c_->Panel10, "LinediagramButton", "Line diagram", "Line diagram"));
    command(button(c_->Panel10, "DescriptiveButton", "Descriptive statistics", "Descriptive statistics"));
    c_->towardsTable = button(c_->Panel10, "TowardsTableButton", "Towards Data analysis", "Towards Data analysis");
    connect(c_->towardsTable, &QToolButton::clicked, this, [this] { done(SwitchDataModeResult); });
    connect(button(c_->Panel10, "HelpButton2", "Help", "Help"), &QToolButton::clicked, this,
            [] { ShowHelpTopic(315); });
    c_->plotEditorButton = makeeditorbutton(c_->Panel10, QStringLiteral("editorbutton2"));
    prow->addWidget(c_->plotEditorButton);
    description(c_->Panel10, c_->description1Box, c_->description1, "Panel11", "Label1");
    prow->addStretch(1);
}

void Tppnform::BuildPages() {
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    // ---- page 0: the table
    c_->TabSheet1 = new QWidget(PageControl1);
    c_->TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(c_->TabSheet1);
    l1->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new TDrawGrid(c_->TabSheet1);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetDefaultRowHeight(20);
    DrawGrid1->SetOptions(widgets::goFixedVertLine | widgets::goFixedHorzLine | widgets::goVertLine |
                          widgets::goHorzLine | widgets::goRangeSelect | widgets::goColSizing | widgets::goEditing);
    DrawGrid1->SetMaxEditLength(TableTextLimit);
    DrawGrid1->DefaultDrawing = true;
    l1->addWidget(DrawGrid1);
    // A child of the grid's viewport, not of the page, so that ShowMemoButton can place it with
    // the coordinates CellRect gives.
    c_->memoButton = new QToolButton(DrawGrid1->viewport());
    c_->memoButton->setObjectName(QStringLiteral("MemoButton"));
    c_->memoButton->setText(QStringLiteral("..."));
    c_->memoButton->setFixedSize(22, 18);
    c_->memoButton->hide();
    connect(c_->memoButton, &QToolButton::clicked, this, &Tppnform::OpenMemo);
    PageControl1->addWidget(c_->TabSheet1);

    // ---- page 1: the card tray; placed by hand (its layout rule sizes the grid itself)
    c_->TabSheet2 = new QWidget(PageControl1);
    c_->TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    DrawGrid2 = new TDrawGrid(c_->TabSheet2);
    DrawGrid2->setObjectName(QStringLiteral("DrawGrid2"));
    DrawGrid2->setFrameShape(QFrame::NoFrame);
    DrawGrid2->SetFixedCols(0);
    DrawGrid2->SetFixedRows(0);
    DrawGrid2->SetGridLineWidth(0);
    DrawGrid2->SetDefaultRowHeight(CardRowPitch);
    // Column sizing is not switched on as it is for the table; presses, moves and releases of the
    // mouse on this grid go to the card tray's own functions instead.
    DrawGrid2->SetOptions(widgets::goRangeSelect | widgets::goEditing);
    DrawGrid2->SetMaxEditLength(CardTextLimit);
    DrawGrid2->DefaultDrawing = false;
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    c_->dragLine = new QFrame(DrawGrid2->viewport());
    c_->dragLine->setObjectName(QStringLiteral("DragLine"));
    c_->dragLine->setStyleSheet(QStringLiteral("background: black"));
    c_->dragLine->hide();
    c_->cardPanel = new QWidget(c_->TabSheet2);
    c_->cardPanel->setObjectName(QStringLiteral("Panel3"));
    auto* nav = new QHBoxLayout(c_->cardPanel);
    nav->setContentsMargins(4, 4, 4, 4);
    auto navButton = [&](const char* name, const char* caption, const char* hint) {
        auto* b = new QToolButton(c_->cardPanel);
        b->setObjectName(QString::fromUtf8(name));
        b->setText(QString::fromUtf8(caption));
        // An empty hint leaves the button without a tool tip.
        if (*hint) b->setToolTip(QString::fromUtf8(hint));
        nav->addWidget(b);
        return b;
    };
    c_->firstButton = navButton("FirstButton", "|<", "");
    c_->priorButton = navButton("PriorButton", "<", "");
    c_->nextButton = navButton("NextButton", ">", "");
    c_->lastButton = navButton("LastButton", ">|", "");
    c_->insertButton = navButton("InsertButton", "+", "Insert record");
    c_->deleteButton = navButton("DeleteButton", "-", "Delete record");
    c_->searchButton = navButton("SearchButton", "?", "Search");
    c_->recordLabel = new QLabel(c_->cardPanel);
    c_->recordLabel->setObjectName(QStringLiteral("RecordLabel"));
    nav->addWidget(c_->recordLabel);
    nav->addStretch(1);
    // The index is not checked here. invalidategrids greys the first two buttons on the first case
    // and the next two on the last, so that a click asks for a case inside the list.
    connect(c_->firstButton, &QToolButton::clicked, this, [this] { SetCard(0); });
    connect(c_->priorButton, &QToolButton::clicked, this, [this] { SetCard(cardIndex_ - 1); });
    connect(c_->nextButton, &QToolButton::clicked, this, [this] { SetCard(cardIndex_ + 1); });
    connect(c_->lastButton, &QToolButton::clicked, this, [this] {
        if (tsetup* ds = DataSet()) SetCard(ds->cases->Count() - 1);
    });
    connect(c_->insertButton, &QToolButton::clicked, this, &Tppnform::CardInsert);
    connect(c_->deleteButton, &QToolButton::clicked, this, &Tppnform::CardDelete);
    connect(c_->searchButton, &QToolButton::clicked, this, &Tppnform::OpenSearch);
    // The page has no layout, so its Resize events, seen in eventFilter, are what makes the button
    // panel and the grid fill it.
    c_->TabSheet2->installEventFilter(this);
    PageControl1->addWidget(c_->TabSheet2);

    // ---- the floating lists
    auto popup = [this](QFrame*& frame, QLabel*& title, auto*& list, const char* frameName, const char* listName) {
        using tlist = std::remove_pointer_t<std::remove_reference_t<decltype(list)>>;
        // One helper makes both lists: tlist is read off the pointer passed in, QListWidget for
        // the value labels and QListView for the search. Qt::Popup makes the frame a window of its
        // own that closes on a press outside it.
        frame = new QFrame(this, Qt::Popup);
        frame->setObjectName(QString::fromUtf8(frameName));
        frame->setFrameShape(QFrame::Box);
        auto* l = new QVBoxLayout(frame);
        l->setContentsMargins(2, 2, 2, 2);
        l->setSpacing(2);
        title = new QLabel(frame);
        title->setObjectName(QString::fromUtf8(frameName) + QStringLiteral("Title"));
        title->setStyleSheet(QStringLiteral("background: #000080; color: white; padding: 2px"));
        l->addWidget(title);
        list = new tlist(frame);
        list->setObjectName(QString::fromUtf8(listName));
        // With uniform sizes the view measures one line and takes the others to be as high, so a
        // search list over very many cases is not measured line by line. The fixed-width font
        // keeps the number column aligned.
        list->setUniformItemSizes(true);
        list->setFont(QFont(QStringLiteral("Monospace")));
        list->installEventFilter(this);
        l->addWidget(list, 1);
    };
    popup(c_->labelPopup, c_->labelTitle, c_->ListBox1, "LabelListPanel", "ListBox1");
    connect(c_->ListBox1, &QListWidget::itemDoubleClicked, this, [this] { LabelListChosen(); });
    popup(c_->searchPopup, c_->searchTitle, c_->ListBox2, "SearchPanel", "ListBox2");
    c_->searchModel = new tsearchmodel(this);
    c_->ListBox2->setModel(c_->searchModel);
    connect(c_->ListBox2, &QListView::doubleClicked, this, [this] {
        // The search list has one line per case, so its row is the case index. It is read before
        // the popup goes away, and it is -1 without a current line; the card then stays as it is.
        int i = c_->ListBox2->currentIndex().row();
        c_->searchPopup->hide();
        if (i >= 0) SetCard(i);
        DrawGrid2->setFocus();
    });
}

void Tppnform::ConnectGrids() {
    // The grids know nothing of the data set: what they need and what happens to them comes back
    // through these callbacks. Functions shared by both grids get the grid as an argument and tell
    // the table from the card tray by comparing it.
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned state) {
        DrawTableCell(p, col, row, r, state);
    };
    DrawGrid1->OnSelectCell = [this](int col, int row, bool& can) { SelectTableCell(col, row, can); };
    DrawGrid1->OnGetEditText = [this](int col, int row) { return GetEditText(DrawGrid1, col, row); };
    DrawGrid1->OnSetEditText = [this](int col, int row, const QString& t) { SetEditText(DrawGrid1, col, row, t); };
    DrawGrid1->OnKeyDown = [this](QKeyEvent* e, bool& handled) { GridKeyDown(DrawGrid1, e, handled); };
    DrawGrid1->OnKeyPress = [this](QChar& k) { GridKeyPress(DrawGrid1, k); };
    DrawGrid1->OnPaste = [this](QString& t, bool& handled) { GridPaste(DrawGrid1, t, handled); };
    DrawGrid1->OnCopy = [this] { return CopiedCells(); };
    DrawGrid1->OnDblClick = [this] { GridDblClick(DrawGrid1); };
    DrawGrid1->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        TableMouseDown(int(b), x, y);
    };
    // Scrolling moves the cell from under the memo button, so the button is placed anew or hidden.
    DrawGrid1->OnTopLeftChanged = [this] { ShowMemoButton(); };
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned state) {
        DrawCardCell(p, col, row, r, state);
    };
    DrawGrid2->OnSelectCell = [this](int col, int row, bool& can) { SelectCardCell(col, row, can); };
    DrawGrid2->OnGetEditText = [this](int col, int row) { return GetEditText(DrawGrid2, col, row); };
    DrawGrid2->OnSetEditText = [this](int col, int row, const QString& t) { SetEditText(DrawGrid2, col, row, t); };
    DrawGrid2->OnKeyDown = [this](QKeyEvent* e, bool& handled) { GridKeyDown(DrawGrid2, e, handled); };
    DrawGrid2->OnKeyPress = [this](QChar& k) { GridKeyPress(DrawGrid2, k); };
    DrawGrid2->OnPaste = [this](QString& t, bool& handled) { GridPaste(DrawGrid2, t, handled); };
    DrawGrid2->OnCopy = [this] { return CopiedCardCell(); };
    DrawGrid2->OnDblClick = [this] { GridDblClick(DrawGrid2); };
    DrawGrid2->OnTopLeftChanged = [this] { CardScroll(); };
    DrawGrid2->OnMouseMove = [this](Qt::KeyboardModifiers, int x, int y) { CardMouseMove(x, y); };
    DrawGrid2->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::LeftButton) CardMouseDown(x, y);
    };
    DrawGrid2->OnMouseUp = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { CardMouseUp(x, y); };
}

// ---------------------------------------------------------------- set-up

tsetup* Tppnform::DataSet() const { return CurrentDataSet.get(); }

void Tppnform::UsePlotMode() {
    // The label switches are cleared along with the mode because zetlabels, which prepareform
    // calls, copies the state of Labels1 to the variables; left checked, it would put the labels
    // back on.
    plotMode = true;
    SpeedButton2->setChecked(false);
    c_->plotLabels->setChecked(false);
    Labels1->setChecked(false);
    MainMenu3->hide();
    MainMenu1->show();
}

void Tppnform::prepareform() {
    // Maximised, as the design has it; where no window manager does it, showEvent does.
    setWindowState(windowState() | Qt::WindowMaximized);
    // The mode switches only when both data sets exist. The window's own data set is the one of
    // its mode; the other mode's waits in its slot (the plot's) or aside (the table's).
    const bool plotSet = plotMode ? DataSet() != nullptr : PlotDataSet != nullptr;
    const bool tableSet = plotMode ? TableDataSet != nullptr : DataSet() != nullptr;
    // In table mode, for example, the plot's set is PlotDataSet and the table's is DataSet(). With
    // only the table's loaded, both is false and neither button shows, so a switch cannot lead to
    // a mode without data.
    const bool both = plotSet && tableSet;
    c_->towardsPlot->setVisible(both);
    c_->towardsTable->setVisible(both);
    // The assignment buttons.
    prepareeditorbuttons(c_->editorButton, c_->plotEditorButton);
    // Plot mode shows values, never their labels.
    cellVariable_ = nullptr;
    // The remembered variable was dropped just before this, as the data set it pointed into may
    // have been closed or replaced since the last call.
    tsetup* ds = DataSet();
    if (plotMode) {
        SpeedButton2->setChecked(false);
        c_->plotLabels->setChecked(false);
        if (ds)
            for (tvariabele& v : *ds->variables) v.showlabels = false;
    }
    // Caption, panels and menus of the mode; nothing more without a data set.
    maakcaption();
    c_->Panel10->setVisible(plotMode);
    c_->Panel1->setVisible(!plotMode);
    MainMenu1->setVisible(plotMode);
    MainMenu3->setVisible(!plotMode);
    PageControl1->setVisible(ds != nullptr);
    // "Website" opens the profile's web address; a profile without one leaves it greyed.
    if (QAction* web = ActionNamed("Website1")) web->setEnabled(ProfileHasWebsite());
    // Without a data set the caption and the bars are already right and the pages are hidden. What
    // follows reads variables and cases and must not run.
    if (!ds) return FinishPrepare();
    // The profile decides which of the optional controls show.
    c_->cardTray->setVisible(ProfileSwitch(&tinstelobject::selbol_formulier));
    c_->plotRelCumulative->setVisible(ProfileSwitch(&tinstelobject::selbol_perc_cum_dataplot));
    c_->keepFirst->setVisible(ProfileSwitch(&tinstelobject::selbol_vastekolom));
    c_->selectVariables->setVisible(ProfileSwitch(&tinstelobject::selbol_verbergen_vars));
    // The first page, the label lines and the tool buttons as a fresh table has them.
    c_->cardTray->setText(CardTrayCaption());
    // Preparing starts on the table page, also when the card tray was open before.
    PageControl1->setCurrentIndex(0);
    zetlabel2(nullptr);
    SpeedButton2->setEnabled(true);
    c_->autofitButton->setEnabled(true);
    // The shown variables, and the cell and label lines on the first of them.
    MakeShowVarList();
    // The new list may have fewer columns than the old one, so the current column is brought
    // inside it before later code asks for the current cell. Row 1 is the first case, row 0 the
    // headings.
    DrawGrid1->FocusCell(std::min(DrawGrid1->Col(), DrawGrid1->ColCount() - 1), 1);
    cellVariable_ = shownVariables_.empty() ? nullptr : shownVariables_.front();
    zetlabel1(cellVariable_);
    zetlabel2(cellVariable_);
    PageControl1->setVisible(true);
    // A first column kept in view only when there is more than one variable.
    const bool several = shownVariables_.size() > 1;
    c_->keepFirst->setEnabled(several);
    if (!several) c_->keepFirst->setChecked(false);
    // The fixed columns are the record numbers and, when it is kept in view, the first variable.
    // As columns count from 0, the same number, 1 or 2, is also the first column that can hold the
    // current cell.
    int fixed = c_->keepFirst->isChecked() ? 2 : 1;
    DrawGrid1->SetFixedCols(fixed);
    DrawGrid1->FocusCell(fixed, DrawGrid1->Row());
    // The caption again, now that the variables are known.
    maakcaption();
    c_->labelPopup->hide();
    // Labels show only for variables with at least two of them.
    for (tvariabele& v : *ds->variables)
        if (v.labels().Count() < 2) v.showlabels = false;
    zetlabels();
    // The current cell never stands in a fixed column.
    if (DrawGrid1->Col() < DrawGrid1->FixedCols()) DrawGrid1->FocusCell(DrawGrid1->FixedCols(), DrawGrid1->Row());
    // New and Open only where the profile allows opening files.
    for (QAction* a : {c_->newFile, c_->openFile, c_->plotNewFile, c_->plotOpenFile})
        a->setEnabled(canOpenFiles && canReplaceDataSet);
    // Opening a file replaces the data set of this window, so leave to open files is not enough;
    // the window must also allow the replacement.
    for (QToolButton* b : {c_->newButton, c_->openButton, c_->plotNewButton, c_->plotOpenButton})
        b->setEnabled(canOpenFiles && canReplaceDataSet);
    // The actions are found by object name among the children, which catches those of both menus
    // in one pass. Closing and importing depend on the right to replace the data set alone, not on
    // the right to open files.
    for (QAction* a : findChildren<QAction*>())
        if (a->objectName() == QLatin1String("Close1") || a->objectName() == QLatin1String("Close2") ||
            a->objectName() == QLatin1String("Import1") || a->objectName() == QLatin1String("Import2") ||
            a->objectName() == QLatin1String("ImportExcelfile1"))
            a->setEnabled(canReplaceDataSet);
    // Insert and delete only where the table may be edited; search on the card tray, the status bar on the table.
    c_->insertButton->setVisible(!viewOnly && !fixedStructure);
    c_->deleteButton->setVisible(!viewOnly && !fixedStructure);
    c_->searchButton->setVisible(PageControl1->currentIndex() == 1);
    c_->StatusBar1->setVisible(PageControl1->currentIndex() == 0 || StatusBarOnCardTray());
    // The current cell may not have moved; its editing switch and memo button still follow it.
    bool can = true;
    SelectTableCell(DrawGrid1->Col(), DrawGrid1->Row(), can);
    invalidategrids();
    FinishPrepare();
}

QString Tppnform::CardTrayCaption() const { return QStringLiteral("Card-tray"); }

void Tppnform::FinishPrepare() { dosettings(); }

// Called by event each time the window becomes active; nothing is done here.
void Tppnform::Activated() {}

std::string Tppnform::CardRecordText(int index, int count) const {
    // The index counts from 0 and the text from 1: index 0 of 12 cases gives "Record 1 of 12",
    // after two blanks.
    return rtl::Format("  Record %d of %d", {index + 1, count});
}

QString Tppnform::PlotVariablesCaption() const { return QStringLiteral("Select variables for data plot"); }

// Gives null when no child has the name, so the result needs a test, as prepareform does for
// Website1.
QAction* Tppnform::ActionNamed(const char* name) const { return findChild<QAction*>(QString::fromUtf8(name)); }

QToolButton* Tppnform::ButtonNamed(const char* name) const {
    return findChild<QToolButton*>(QString::fromUtf8(name));
}

namespace {
// A static inside a function is made at its first use, so a creator can be set even while other
// static objects are still being built.
tdatatablecreator& Creator() {
    static tdatatablecreator creator;
    return creator;
}
}  // namespace

void SetDataTableCreator(tdatatablecreator creator) { Creator() = std::move(creator); }

// Without a creator the plain window is made, with new and without a parent. ShowModal makes a
// window delete itself on closing, so a caller that runs it that way must not delete it too.
Tppnform* MakeDataTable() { return Creator() ? Creator()() : new Tppnform; }

// Rebuilds the list of shown variables, their columns and the spare rows. It has to run after
// variables are added, hidden or replaced, because shownVariables_ holds plain pointers into the
// data set's list.
void Tppnform::MakeShowVarList() {
    tsetup* ds = DataSet();
    QFontMetrics fm(DrawGrid1->font());
    // The average width of a capital, and at least 1: character counts are multiplied by it and
    // bewaarlengte divides by it, so it must not become 0.
    charWidth_ = std::max(fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) / 26, 1);
    // The cells' texts stand 4 pixels below the row's top: a large desktop font makes the rows
    // taller, so that the row numbers and values are not cut at the bottom.
    if (const int h = std::max(20, fm.height() + 5); DrawGrid1->DefaultRowHeight() != h) DrawGrid1->SetDefaultRowHeight(h);
    // Down to one fixed column while the columns are rebuilt; the second comes back at the end if
    // more than one variable is left.
    DrawGrid1->SetFixedCols(1);
    shownVariables_.clear();
    if (ds) {
        for (tvariabele& v : *ds->variables) {
            // Here column is still a wish: -2 hides, -1 goes to the end of the list so far, and
            // another value goes before the first entry with a larger one. Variables with 3, -1
            // and 1, in data set order, end up as 1, 3, -1. Equal values keep the data set's
            // order.
            if (v.column == -2) continue;
            if (v.column == -1) {
                shownVariables_.push_back(&v);
                continue;
            }
            auto at = std::find_if(shownVariables_.begin(), shownVariables_.end(),
                                   [&](const tvariabele* s) { return s->column > v.column; });
            shownVariables_.insert(at, &v);
        }
    }
    const int shown = int(shownVariables_.size());
    // With 4 variables there are 14 columns: 0 for the record numbers, 1 to 4 for the variables
    // and 5 to 13 spare. Typing or pasting into a spare column makes new variables.
    DrawGrid1->SetColCount(shown + 10);
    DrawGrid1->SetColWidth(0, 6 * charWidth_);
    for (int c = 1; c < DrawGrid1->ColCount(); ++c) {
        if (c > shown) {
            DrawGrid1->SetColWidth(c, 10 * charWidth_);
            continue;
        }
        tvariabele& v = *shownVariables_[size_t(c - 1)];
        // A variable keeps one width for labels and one for values, and the reference picks the
        // one in force. Zero or less means none is set yet: it is then computed, say 10 characters
        // of 8 pixels as 80, capped to fit 16 bits, and kept in the variable through the
        // reference.
        int16_t& pixels = v.showlabels ? v.labelpixels : v.numberpixels;
        if (pixels <= 0) pixels = int16_t(std::min(VariableColumnWidth(v) * charWidth_, 32767));
        DrawGrid1->SetColWidth(c, pixels);
        // From here on column is the real grid column of a shown variable, counted from 1.
        // zetlabels relies on this; hidden variables keep -2.
        v.column = int16_t(c);
    }
    SetTableRows((ds ? ds->cases->Count() : 0) + 10);
    DrawGrid1->SetFixedCols(c_->keepFirst->isChecked() && shown > 1 ? 2 : 1);
    // The first variables typed into an empty table open the card tray too.
    c_->cardTray->setEnabled(shown > 0);
}

// rows includes the heading row: 1000 cases come as 1010 rows, and the largest number drawn is
// 1009. The number column is widened when needed but not narrowed when rows go.
void Tppnform::SetTableRows(int rows) {
    DrawGrid1->SetRowCount(rows);
    // Every row shows its number, the empty ones below the cases too: the number column is as wide
    // as the largest of them needs (5 pixels in and 5 to spare, as the other cells have).
    const int need = QFontMetrics(DrawGrid1->font()).horizontalAdvance(QString::number(std::max(rows - 1, 0))) + 10;
    if (DrawGrid1->ColWidth(0) < need) DrawGrid1->SetColWidth(0, need);
}

// An empty text hides the strip, and its room goes back to the pages.
void Tppnform::ShowInformation(const std::string& text) {
    InfoPanel->setText(Q(text));
    InfoPanel->setVisible(!text.empty());
}

// A fixed caption takes precedence in maakcaption from now on; an empty one brings back the
// caption made of mode and title.
void Tppnform::SetFixedCaption(const std::string& caption) {
    fixedCaption_ = caption;
    maakcaption();
}

// The title is chosen in order: a fixed caption, else the mode alone without a data set, else mode
// and data set title. Where there is a data set the record counts are renewed as well, so one call
// covers both.
void Tppnform::maakcaption() {
    QString mode = plotMode ? QStringLiteral("Data plot") : QStringLiteral("Data analysis");
    tsetup* ds = DataSet();
    if (!fixedCaption_.empty()) {
        setWindowTitle(Q(fixedCaption_));
        if (ds) geeftelling();
        return;
    }
    if (!ds) {
        setWindowTitle(mode);
        return;
    }
    setWindowTitle(mode + QStringLiteral(" | ") + QString::fromStdString(DataSetTitleUtf8(*ds)));
    geeftelling();
}

void Tppnform::geeftelling() {
    tsetup* ds = DataSet();
    if (!ds) return;
    const int n = ds->cases->Count();
    std::string text = "Records: " + rtl::IntToStr(n);
    // With 120 cases of which 20 are deselected the text reads "Records: 120  Selected : 100";
    // with none deselected the second part is left out. The same flag greys the commands that need
    // a selection, so the counts must be renewed when cases are added or their selection changes.
    const bool some = ds->deselectedcount > 0;
    if (some) text += "  Selected : " + rtl::IntToStr(n - ds->deselectedcount);
    SetStatus(0, text);
    c_->undoSelection->setEnabled(some);
    c_->deleteNonSelected->setEnabled(some);
    c_->undoDivision->setEnabled(ds->grouped);
    c_->cardTray->setEnabled(!shownVariables_.empty());
}

void Tppnform::invalidategrids() {
    tsetup* ds = DataSet();
    if (!ds) return;
    // The card editor is closed because its text may belong to a case that is no longer the one
    // shown.
    DrawGrid2->Invalidate();
    DrawGrid2->HideEditor();
    const int n = ds->cases->Count();
    // cardIndex_ counts from 0: with 5 cases the forward buttons work on 0 to 3 and the backward
    // ones on 1 to 4. These buttons and the record line change only here, so this call has to
    // follow a change of card or of the number of cases.
    c_->nextButton->setEnabled(cardIndex_ < n - 1);
    c_->lastButton->setEnabled(cardIndex_ < n - 1);
    c_->firstButton->setEnabled(cardIndex_ > 0);
    c_->priorButton->setEnabled(cardIndex_ > 0);
    c_->recordLabel->setText(Q(CardRecordText(cardIndex_, n)));
    DrawGrid1->Invalidate();
}

std::string Tppnform::RecordText() const { return S(c_->recordLabel->text()); }

std::string Tppnform::StatusText(int panel) const {
    // Another panel number gives an empty text. SetStatus makes no such test and must be given 0
    // or 1.
    return panel >= 0 && panel < 2 ? S(c_->status[panel]->text()) : std::string();
}

void Tppnform::SetStatus(int panel, const std::string& text) { c_->status[panel]->setText(Q(text)); }

// Each mode has its own Labels button, and ToggleLabels sets just the one of the current mode, so
// that is the one to ask.
bool Tppnform::LabelsDown() const { return plotMode ? c_->plotLabels->isChecked() : SpeedButton2->isChecked(); }

void Tppnform::zetlabels() {
    tsetup* ds = DataSet();
    if (!ds) return;
    // Labels1 holds the state and the variables copy it. A variable of another kind than
    // KindLabels is switched off whatever the menu says.
    const bool checked = Labels1->isChecked();
    for (tvariabele& v : *ds->variables) {
        if (v.kind != KindLabels) {
            v.showlabels = false;
            continue;
        }
        v.showlabels = checked;
        // A hidden variable has column -2 and one not placed yet -1, so the test keeps both from
        // touching a grid column. The column is widened to the longest label, 12 characters of 8
        // pixels needing 96, but is not narrowed here when the labels go off.
        if (checked && v.column > 0 && v.column < DrawGrid1->ColCount()) {
            int want = std::max(v.labels().MaxTextLength(), 2) * charWidth_;
            if (DrawGrid1->ColWidth(v.column) < want) DrawGrid1->SetColWidth(v.column, want);
        }
    }
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

namespace {
void Describe(QLabel* line, QLabel* box, const tvariabele* v) {
    // The strip has its colour and text only for a variable with a description. Without one, or
    // without a variable, it turns back to the bar's grey and is emptied, so no text of the cell
    // before stays behind.
    QColor colour = ButtonFace;
    QString text;
    if (v && !v->description.empty()) {
        colour = LightYellow;
        text = QStringLiteral("Variable: ") + Q(v->name) + QStringLiteral("\n") + Q(v->description);
    }
    for (QLabel* l : {line, box}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, colour);
        l->setPalette(pal);
    }
    line->setText(text);
}
}  // namespace

void Tppnform::zetlabel1(const tvariabele* v) { Describe(c_->description1, c_->description1Box, v); }
void Tppnform::zetlabel2(const tvariabele* v) { Describe(c_->description2, c_->description2Box, v); }

// Takes the widths the columns have now back into the variables, in pixels and in whole
// characters, so that 85 pixels at 8 each give 10. This must run before MakeShowVarList, which
// sets the columns from the stored pixels and would otherwise undo a width the user dragged.
void Tppnform::bewaarlengte() {
    for (size_t i = 0; i < shownVariables_.size(); ++i) {
        tvariabele& v = *shownVariables_[i];
        int w = DrawGrid1->ColWidth(int(i) + 1);
        int16_t chars = int16_t(std::min(w / charWidth_, 32767));
        int16_t pixels = int16_t(std::min(w, 32767));
        if (v.showlabels) {
            v.labelwidth = chars;
            v.labelpixels = pixels;
        } else {
            v.numberwidth = chars;
            v.numberpixels = pixels;
        }
    }
}

void Tppnform::autofit() {
    tsetup* ds = DataSet();
    if (!ds) return;
    if (PageControl1->currentIndex() == 1) {
        AutofitCards();
        return;
    }
    QFontMetrics fm(DrawGrid1->font());
    for (size_t i = 0; i < shownVariables_.size(); ++i) {
        tvariabele& v = *shownVariables_[i];
        // n counts characters. For labels the longest one is known to the list; for values the
        // text of each case is made, so the work grows with the number of cases times the number
        // of variables.
        int n = 0;
        if (v.showlabels) {
            n = std::max(v.labels().MaxTextLength(), 2);
        } else {
            bool nottext = false, asnumber = false;
            for (const tpersoon& c : *ds->cases)
                n = std::max(n, int(CaseValueText(ds, &v, &c, nottext, asnumber).size()));
        }
        // One character to spare, and then the name must fit too. A longest value of 4 at 8 pixels
        // makes n 5, or 40 pixels; a name of 62 pixels is wider, so n becomes 72 / 8 + 1 = 10 and
        // the column 10 * 8 + 10 = 90.
        n += 1;
        int namewidth = fm.horizontalAdvance(Q(v.name));
        if (n * charWidth_ < namewidth) n = (namewidth + 10) / charWidth_ + 1;
        DrawGrid1->SetColWidth(int(i) + 1, n * charWidth_ + 10);
    }
    // Stores the new widths; otherwise the next MakeShowVarList would bring the old ones back.
    bewaarlengte();
}

// ---------------------------------------------------------------- the table

tvariabele* Tppnform::TableVariable(int col) const {
    // Column 0 holds the record numbers, so column 1 is entry 0 of the list. Null stands for the
    // number column and the spare ones, which is how callers learn that a cell has no variable.
    if (col < 1 || col > int(shownVariables_.size())) return nullptr;
    return shownVariables_[size_t(col - 1)];
}

tpersoon* Tppnform::TableCase(int row) const {
    // Row 0 is the heading and row 1 is case 0; spare rows give null. The pointer leads into the
    // case list itself, so it has to be fetched again after variables are added, which replaces
    // the cases.
    tsetup* ds = DataSet();
    if (!ds || row < 1 || row > ds->cases->Count()) return nullptr;
    return &(*ds->cases)[row - 1];
}

bool ppn::CellText(QPainter& p, TDrawGrid* grid, int col, const QRect& r, const QString& text, bool right, int inset) {
    QFontMetrics fm(p.font());
    int w = fm.horizontalAdvance(text);
    // Nothing is drawn at the old width. At the new one, w + 10, the same text passes this test,
    // so the repaint draws it and the widening does not repeat.
    if (w > r.width() - 10) {
        grid->SetColWidth(col, w + 10);
        return false;
    }
    int y = r.top() + 4 + fm.ascent();
    // QRect::right() is one less than the true edge, hence the + 1. A cell at 100 with width 80
    // has right() 179; a text of 30 with inset 5 then starts at 145 and ends 5 before 180.
    // drawText takes the baseline, which is why y includes the ascent.
    int x = right ? r.right() + 1 - inset - w : r.left() + inset;
    p.drawText(x, y, text);
    return true;
}

void Tppnform::DrawTableCell(QPainter& p, int col, int row, const QRect& r, unsigned state) {
    tsetup* ds = DataSet();
    // While busy is set, variables are being replaced and shownVariables_ may hold dead pointers,
    // so a paint that comes in between must draw nothing.
    if (busy || !ds) return;
    QFontMetrics fm(p.font());
    if (col == 0) {
        QString t = row == 0 ? QStringLiteral("No.") : QString::number(row);
        p.drawText(r.left() + 5, r.top() + 4 + fm.ascent(), t);
        tpersoon* c = TableCase(row);
        // A deselected case gets a diagonal through its number cell, besides the grey of its other
        // cells.
        if (c && !c->selected()) p.drawLine(r.bottomLeft(), r.topRight());
        return;
    }
    tvariabele* v = TableVariable(col);
    if (!v) return;
    if (row == 0) {
        CellText(p, DrawGrid1, col, r, Q(v->name), true, 5);
        return;
    }
    tpersoon* c = TableCase(row);
    if (!c) return;
    bool nottext = false, asnumber = false;
    QString text = Q(CaseValueText(ds, v, c, nottext, asnumber));
    const bool selected = (state & widgets::gdSelected) != 0;
    // A long text is drawn without CellText, which would widen the column until the whole text
    // fits.
    if (v->kind == KindMemo && LongTextCells()) {
        p.fillRect(r, Qt::white);
        p.setPen(Qt::black);
        p.drawText(r.left() + 5, r.top() + 4 + fm.ascent(), text);
        return;
    }
    // The grey covers the grid's highlight, so white letters are kept for a highlighted cell of a
    // case that is not deselected; on grey the text stays black.
    if (!c->selected()) p.fillRect(r, Grey);
    p.setPen(selected && c->selected() ? Qt::white : Qt::black);
    CellText(p, DrawGrid1, col, r, text, !IsTextKind(v->kind), 5);
}

void Tppnform::SelectTableCell(int col, int row, bool& can) {
    // No cell is refused. The callback serves to bring the description lines along and to set
    // whether the cell takes typing: cells that show labels and long texts do not, as the label
    // list and the memo window change those.
    can = true;
    cellVariable_ = TableVariable(col);
    zetlabel1(cellVariable_);
    zetlabel2(cellVariable_);
    bool editing = !viewOnly;
    if (cellVariable_ && cellVariable_->HasLabels() && LabelsDown()) editing = false;
    if (cellVariable_ && cellVariable_->kind == KindMemo && LongTextCells()) editing = false;
    DrawGrid1->SetOption(widgets::goEditing, editing);
    // ShowMemoButton asks the grid for its current cell, so it waits for the event loop, when the
    // grid has finished moving to the new one.
    QTimer::singleShot(0, this, [this] { ShowMemoButton(); });
    (void)row;
}

void Tppnform::ShowMemoButton() {
    int col = DrawGrid1->Col(), row = DrawGrid1->Row();
    tvariabele* v = TableVariable(col);
    QRect r = DrawGrid1->CellRect(col, row);
    // The button needs a long text, an existing case and a visible part of the cell; a spare row
    // or an empty rectangle hides it.
    if (v && v->kind == KindMemo && LongTextCells() && TableCase(row) && !r.isEmpty()) {
        // The button is 22 wide: with the cell's true right edge at 300 it stands from 277 to 299,
        // one pixel inside.
        c_->memoButton->move(r.right() + 1 - 23, r.top() + 1);
        c_->memoButton->show();
        c_->memoButton->raise();
    } else {
        c_->memoButton->hide();
    }
}

void Tppnform::OpenMemo() {
    tsetup* ds = DataSet();
    int row = DrawGrid1->Row();
    tvariabele* v = TableVariable(DrawGrid1->Col());
    tpersoon* c = TableCase(row);
    if (!ds || !v || !c) return;
    // Freed when this returns, after its text has been read.
    auto memo = std::make_unique<Tmaakmemoform>(this);
    LoadCaseValue(ds, *v, c, valueholder_);
    memo->Memo1->setPlainText(Q(valueholder_.textvalue.value_or(std::string())));
    memo->Memo1->setReadOnly(viewOnly);
    // Below the button, kept inside the window.
    QPoint at = c_->memoButton->mapTo(this, QPoint(0, c_->memoButton->height()));
    int top = at.y() - PageControl1->y() + 20;
    // A window 800 wide and a memo of 473 leave 327 as the largest left position. std::clamp needs
    // an upper bound no smaller than the lower one, and the inner max ensures that when the memo
    // is larger than the window.
    int left = std::clamp(at.x(), 0, std::max(0, width() - memo->width()));
    top = std::clamp(top, 0, std::max(0, height() - memo->height()));
    memo->move(mapToGlobal(QPoint(left, top)));
    if (execdialog(*memo) == QDialog::Accepted && !viewOnly) {
        std::string text = S(memo->Memo1->toPlainText());
        // An emptied memo leaves textvalue unset, as StoreText does for an empty text, so that
        // both routes store the same thing.
        tgegrecord h;
        if (!text.empty()) h.textvalue = text;
        // The row's case may have gone while the memo was open; look it up again.
        if (tpersoon* now = TableCase(row)) SetCaseValue(*ds, *v, *now, h);
        DrawGrid1->Invalidate();
    }
}

// ---------------------------------------------------------------- editing (both grids)

QString Tppnform::GetEditText(TDrawGrid* grid, int col, int row) {
    // Gives the editor its text. For the table it also saves the value the cell has now, because
    // each keystroke is stored at once and Esc in GridKeyPress could not bring it back otherwise.
    tsetup* ds = DataSet();
    if (!ds) return {};
    bool nottext = false, asnumber = false;
    if (grid == DrawGrid1) {
        tvariabele* v = TableVariable(col);
        tpersoon* c = TableCase(row);
        if (!v || !c) {
            // A spare cell has nothing to restore. The earlier memory is cleared, so that Esc
            // cannot write back a value from another cell.
            restoreVariable_ = nullptr;
            restoreRow_ = -1;
            return {};
        }
        // The card index follows the row being edited: row 5 is index 4.
        cardIndex_ = row - 1;
        cellVariable_ = v;
        LoadCaseValue(ds, *v, c, restoreValue_);
        restoreVariable_ = v;
        restoreRow_ = row - 1;
        return Q(CaseValueText(ds, v, c, nottext, asnumber));
    }
    tvariabele* v = CardVariable(col, row);
    if (!v || !cardCase_) return {};
    return Q(CaseValueText(ds, v, cardCase_, nottext, asnumber));
}

void Tppnform::AppendCasesUpTo(int row) {
    tsetup* ds = DataSet();
    if (!ds) return;
    bool added = false;
    // row counts from 1, so it equals the number of cases needed: with 3 cases and row 5 two are
    // added and the grid gets 15 rows. Callers fetch the case afterwards, as it may not have
    // existed before.
    while (ds->cases->Count() < row) {
        AddCase(*ds);
        added = true;
    }
    if (added) {
        SetTableRows(ds->cases->Count() + 10);
        geeftelling();
    }
}

void Tppnform::SetEditText(TDrawGrid* grid, int col, int row, const QString& qtext) {
    tsetup* ds = DataSet();
    if (!ds || viewOnly) return;
    const std::string text = S(qtext);
    if (grid == DrawGrid2) {
        tvariabele* v = CardVariable(col, row);
        // The card tray grows neither variables nor cases: the text goes to the case on show, and
        // a cell without a variable takes nothing.
        if (v && cardCase_) StoreTyped(v, cardCase_, text);
        DrawGrid1->Invalidate();
        return;
    }
    // Blank text makes no variables or cases, so clearing a spare cell leaves the data set as it
    // is.
    const bool typed = !rtl::Trim(text).empty();
    if (typed && col > int(shownVariables_.size())) {
        // New variables for every empty column up to the typed one: reals when the text reads
        // as a real, else texts.
        const int16_t kind = ReadsAsNumber(rtl::Trim(text)) ? KindReal : KindText;
        AppendVariablesUpTo(col, row, [kind](int) { return kind; });
    }
    // Cases come after variables, and the two pointers below are looked up only after both: adding
    // a variable replaces the variable and case objects, and pointers taken earlier would be dead.
    if (typed && row > ds->cases->Count()) AppendCasesUpTo(row);
    tvariabele* v = TableVariable(col);
    tpersoon* c = TableCase(row);
    // The variable is still missing when the record had no room for another one. The text is then
    // dropped, and the status bar already holds the reason.
    if (!v || !c) return;
    cellVariable_ = v;
    StoreTyped(v, c, text);
    DrawGrid2->Invalidate();
}

void Tppnform::AppendVariablesUpTo(int col, int row, const std::function<int16_t(int col)>& kindOf,
                                   const std::function<std::string(int col)>& nameOf) {
    tsetup* ds = DataSet();
    if (!ds) return;
    const int shown = int(shownVariables_.size());
    // Pointers do not survive the insertions, so the positions are noted and the objects found
    // again by them. That holds only as long as new variables come after the existing ones in the
    // data set.
    const int cellIndex = cellVariable_ ? ds->variables->IndexOf(cellVariable_) : -1;
    const int menuIndex = menuVariable_ ? ds->variables->IndexOf(menuVariable_) : -1;
    const int restoreIndex = restoreVariable_ ? ds->variables->IndexOf(restoreVariable_) : -1;
    // Holds off painting until the list of shown variables is rebuilt, as its pointers are dead
    // from the first insertion on.
    busy = true;
    bool full = false;
    // With 3 variables shown and a value typed in column 6, k runs over 4, 5 and 6, so the gap is
    // filled and the typed column gets its variable. An empty name from nameOf asks for a
    // generated one.
    for (int k = shown + 1; k <= col && !full; ++k) {
        std::string name = nameOf ? nameOf(k) : std::string();
        if (name.empty()) name = NewVariableName(*ds->variables);
        auto v = tvariabele::Create(name, kindOf(k));
        v->numberwidth = 10;
        v->showlabels = false;
        // -1 makes MakeShowVarList put the variable at the end of its list and give it a column
        // number there.
        v->column = -1;
        try {
            InsertVariable(*ds, nullptr, std::move(v), -2);
        } catch (const range_error& e) {
            // The case record is full: no further variable fits, and the list stays whole.
            SetStatus(1, common::ErrorText(e));
            full = true;
        }
    }
    // Every variable and case object was replaced; find the kept ones again by position.
    auto at = [&](int i) { return i >= 0 ? &(*ds->variables)[i] : nullptr; };
    cellVariable_ = at(cellIndex);
    menuVariable_ = at(menuIndex);
    restoreVariable_ = at(restoreIndex);
    AppendCasesUpTo(row);
    MakeShowVarList();
    busy = false;
    // The case on the card was replaced too. It is taken again by its index, or becomes null when
    // the index lies outside the cases.
    cardCase_ = cardIndex_ >= 0 && cardIndex_ < ds->cases->Count() ? &(*ds->cases)[cardIndex_] : nullptr;
    DrawGrid1->Invalidate();
}

void Tppnform::StoreTyped(tvariabele* v, tpersoon* c, const std::string& typed) {
    if (!DataSet() || viewOnly) return;
    // A cell that shows labels gets its value from the label list, so text typed there is ignored
    // and the status bar stays as it was. For other cells the message is shown even when empty, so
    // an accepted number wipes an earlier refusal.
    if (Labels1->isChecked() && v->showlabels && IsIntegerKind(v->kind)) return;
    std::string message;
    StoreText(v, c, typed, message);
    SetStatus(1, message);
}

bool Tppnform::StoreText(tvariabele* v, tpersoon* c, const std::string& typed, std::string& message) {

    tsetup* ds = DataSet();
    if (!ds || viewOnly) return false;
    // The result tells whether the value was stored; on false the case keeps what it had. h starts
    // out empty and only the field of the variable's kind is filled.
    const std::string t = rtl::Trim(typed);
    message.clear();
    tgegrecord h;
    bool store = false;
    // The bounds are the variable's declared range (the design fields); the observed minimum and
    // maximum of its summary only say what it holds so far and never refuse a value.
    try {
        switch (v->kind) {
            case KindInteger:
            case KindLabels: {
                // An empty cell and a text that begins with an asterisk both mean missing, so the
                // marker a missing cell shows can be stored back unchanged.
                if (t.empty() || t[0] == '*') {
                    h.intvalue = MissingInteger;
                    store = true;
                    break;
                }
                int32_t value = 0;
                std::string err;
                // Both bounds belong to the range. For a variable q1 from 1 to 5, 0 gives "1<=q1"
                // and 7 gives "q1 <= 5". As each keystroke is tried, the cell keeps its last
                // accepted value until the text is again a number in range.
                if (!TextToInteger(t, value, err)) {
                    message = err;
                } else if (value < v->designminint) {
                    message = rtl::IntToStr(v->designminint) + "<=" + v->name;
                } else if (value > v->designmaxint) {
                    message = v->name + " <= " + rtl::IntToStr(v->designmaxint);
                } else {
                    h.intvalue = value;
                    store = true;
                }
                break;
            }
            case KindReal: {
                if (t.empty() || t[0] == '*') {
                    h.realvalue = MissingReal;
                    store = true;
                    break;
                }
                extended value = 0;
                std::string err;
                if (!TextToReal(t, value, err)) {
                    // The parser's own message is used when there is one, else a general one, so
                    // that a refusal is not silent.
                    message = err.empty() ? t + " is not a valid number" : err;
                } else if (value < v->designminreal) {
                    message = v->name + "<=" + rtl::FloatToStr(v->designminreal);
                } else if (value > v->designmaxreal) {
                    message = rtl::FloatToStr(v->designmaxreal) + " >= " + v->name;
                } else {
                    h.realvalue = value;
                    store = true;
                }
                break;
            }
            case KindAnswerSet: {
                if (t.empty() || t[0] == '*') {
                    h.answers = 0;
                    store = true;
                    break;
                }
                uint64_t set = 0;
                store = TextToAnswerSet(t, set);
                h.answers = set;
                message = "Choose characters from A to Z or a to z";
                break;
            }
            case KindText:
            case KindMemo:
                // An empty text leaves textvalue unset. Texts have no declared range, so there is
                // nothing to refuse at this point.
                if (!t.empty()) h.textvalue = t;
                store = true;
                break;
            // Another kind has no typed form here; it is refused without a message.
            default: return false;
        }
        // Typed and pasted values reach the case at this one point, after their checks. Whatever
        // it throws is turned into a refusal below, so an exception does not escape into the
        // grid's callbacks.
        if (store) SetCaseValue(*ds, *v, *c, h);
    } catch (const std::exception&) {
        // A value that does not convert or fit is refused like a bad number.
        message = t + " is not a valid number";
        return false;
    }
    return store;
}

// ---------------------------------------------------------------- paste

namespace {

bool Blank(std::string_view field) {
    // An empty field is blank, and so is one of control characters only. The cast matters: where
    // char is signed, a byte above 127 is negative and would count as blank without it.
    return std::all_of(field.begin(), field.end(), [](char ch) { return uint8_t(ch) <= ' '; });
}

// A label text copied from elsewhere (a spreadsheet column of "yes" and "no") stands for its code
// in a variable with value labels; any other text is read as it is.
std::string LabelCode(const tvariabele& v, const std::string& field) {
    // With the labels 1 "yes" and 2 "no" the field "no" becomes "2"; the first label with that
    // text wins. A field that matches none, such as "2" itself, goes on unchanged. Either way
    // StoreText still checks the range.
    if (!IsIntegerKind(v.kind) || !v.HasLabels()) return field;
    const std::string t = rtl::Trim(field);
    for (const auto& l : v.labels())
        if (rtl::SameText(l.text, t)) return rtl::IntToStr(l.value);
    return field;
}

// A cell shows one line: the tabs and line breaks a quoted spreadsheet cell may hold become
// blanks, a line end of two characters one blank.
std::string OneLine(std::string_view field) {
    if (field.find_first_of("\t\r\n") == std::string_view::npos) return std::string(field);
    std::string line;
    line.reserve(field.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const char ch = field[i];
        // The carriage return of a pair is skipped and the line feed after it gives the blank, so
        // "a", CR, LF, "b" becomes "a b". A carriage return on its own gives its own blank.
        if (ch == '\r' && i + 1 < field.size() && field[i + 1] == '\n') continue;
        line.push_back(ch == '\t' || ch == '\r' || ch == '\n' ? ' ' : ch);
    }
    return line;
}

}  // namespace

void Tppnform::GridPaste(TDrawGrid* grid, QString& text, bool& handled) {
    // handled tells the grid who does the work: true when the paste is finished or refused here,
    // false when the grid should put text into the editor, from where it is stored like typing.
    handled = true;
    tsetup* ds = DataSet();
    // A view-only table takes no input, pasted or typed.
    if (!ds || viewOnly) return;
    const common::tpastedcells cells = common::ReadPastedCells(common::PastedText(text.toStdString()));
    if (grid == DrawGrid1) {
        const widgets::TGridRect sel = grid->Selection();
        const bool oneCell = sel.Left == sel.Right && sel.Top == sel.Bottom;
        if (cells.Single() && oneCell && grid->EditorMode()) {
            // Into the open editor at its cursor, as typed; a cell that shows only the missing
            // marker takes the value in its place.
            QLineEdit* ed = grid->InplaceEditor();
            // If nothing is left without the asterisk, the whole text is selected and the paste
            // replaces it. Otherwise "*12" could arise, which StoreText reads as missing because
            // of its first character.
            if (QString(ed->text()).remove(QLatin1Char('*')).trimmed().isEmpty()) ed->selectAll();
            text = Q(std::string(cells.Field(0, 0)));
            handled = false;
            return;
        }
        // Closed first, because PasteCells may replace the variables and cases and change the cell
        // under the editor.
        grid->HideEditor();
        PasteCells(cells);
        return;
    }
    // The card tray shows one case: a block of cells has no place in it.
    if (!cells.Single()) {
        grid->Beep();
        SetStatus(1, "The clipboard holds more than one value; paste it into the table");
        return;
    }
    tvariabele* v = CardVariable(grid->Col(), grid->Row());
    if (v && cardCase_ && IsIntegerKind(v->kind) && v->showlabels && Labels1->isChecked()) {
        // A label cell takes a code only from its list when typed; a pasted code is stored.
        std::string message;
        // Goes to StoreText directly, since StoreTyped refuses text for a cell that shows labels.
        StoreText(v, cardCase_, LabelCode(*v, std::string(cells.Field(0, 0))), message);
        SetStatus(1, message);
        grid->Invalidate();
        DrawGrid1->Invalidate();
        return;
    }
    text = Q(std::string(cells.Field(0, 0)));
    handled = false;
}

QString Tppnform::CopiedCells() const {
    tsetup* ds = DataSet();
    if (!ds) return {};
    // The selection is copied row by row as the texts the table shows. Rows past the last case are
    // left out, and a selection without a case gives an empty string.
    const widgets::TGridRect sel = DrawGrid1->Selection();
    common::tcopiedcells copied;
    bool any = false;
    for (int row = sel.Top; row <= sel.Bottom; ++row) {
        const tpersoon* c = TableCase(row);
        if (!c) break;  // only blank rows lie past the cases
        any = true;
        for (int col = sel.Left; col <= sel.Right; ++col) {
            bool nottext = false, asnumber = false;
            copied.AddField(CaseValueText(ds, TableVariable(col), c, nottext, asnumber));
        }
        copied.EndRow();
    }
    return any ? Q(copied.Text()) : QString();
}

void Tppnform::PasteCells(const common::tpastedcells& cells) {
    tsetup* ds = DataSet();
    if (!ds || viewOnly) return;
    const widgets::TGridRect sel = DrawGrid1->Selection();
    const int left = sel.Left, top = sel.Top;
    // One value into a selection of several cells fills them all.
    const bool fill = cells.Single() && (sel.Right > sel.Left || sel.Bottom > sel.Top);
    const int width = fill ? sel.Right - sel.Left + 1 : int(cells.Width());
    const int height = fill ? sel.Bottom - sel.Top + 1 : int(cells.RowCount());
    // One value over a selection of 2 columns by 3 rows acts as a block of 2 by 3 with the same
    // text everywhere. field hides the difference, so the code below treats both cases alike.
    auto field = [&](int c, int r) { return fill ? cells.Field(0, 0) : cells.Field(size_t(c), size_t(r)); };
    auto isNumber = [](std::string_view f) {
        extended x;
        std::string err;
        return TextToReal(rtl::Trim(std::string(f)), x, err);
    };
    const int shown = int(shownVariables_.size());
    // Cells pasted right of the last variable, whose first row holds no number while a row below
    // does, come with their headings: the headings name the new variables and fill no case.
    bool heading = !fill && left > shown && height > 1;
    for (int c = 0; heading && c < width; ++c) heading = !Blank(field(c, 0)) && !isNumber(field(c, 0));
    if (heading) {
        // "age" above 34 is a heading, but "name" above "Ann" in a block without numbers is not,
        // since such a first row cannot be told from data. One number anywhere below the first row
        // decides for the whole block.
        bool numbers = false;
        for (int r = 1; r < height && !numbers; ++r)
            for (int c = 0; c < width && !numbers; ++c) numbers = isNumber(field(c, r));
        heading = numbers;
    }
    const int firstRow = heading ? 1 : 0;
    // Empty rows and columns past the data would only make empty cases and variables.
    int lastRow = firstRow - 1;
    // Finds the last row with content. lastRow starts one before the first row, so a block without
    // content shows as lastRow < firstRow.
    for (int r = firstRow; r < height; ++r)
        for (int c = 0; c < width; ++c)
            if (!Blank(field(c, r))) {
                lastRow = r;
                break;
            }
    // A blank block below the last case has nothing to do. Over existing cases it goes on, and its
    // blanks empty the cells there.
    if (lastRow < firstRow && top > ds->cases->Count()) return;
    // Blank columns at the right are cut only where they lie past the shown variables. With 3
    // variables, left at 3 and a width of 4 the block reaches column 6; if its last two columns
    // are blank, lastCol falls from 3 to 1 and one variable is added, for column 4.
    int lastCol = width - 1;
    auto columnBlank = [&](int c) {
        for (int r = 0; r < height; ++r)
            if (!Blank(field(c, r))) return false;
        return true;
    };
    while (lastCol >= 0 && left + lastCol > shown && columnBlank(lastCol)) --lastCol;
    if (left + lastCol > shown) {
        // A new column is real when its values read as reals; a first row that does not (a
        // heading) is refused with the others that do not fit, not taken as the kind.
        AppendVariablesUpTo(
            left + lastCol, 0,
            [&](int col) {
                // A block that starts further right than the first spare column leaves a gap. The
                // gap's columns need variables too; they have no values to judge by and become
                // reals.
                const int c = col - left;
                if (c < 0 || c >= width) return KindReal;
                int numbers = 0, others = 0;
                for (int r = firstRow; r < height; ++r) {
                    const std::string_view f = field(c, r);
                    // Blanks and missing markers say nothing about the kind. Blank is tested
                    // first, so there is a character to compare with the asterisk.
                    if (Blank(f) || rtl::Trim(std::string(f))[0] == '*') continue;
                    if (isNumber(f)) ++numbers;
                    else if (r > 0 || height == 1) ++others;
                }
                // One text among the numbers makes the whole column text, as does a column with
                // nothing but blanks and asterisks.
                return numbers > 0 && others == 0 ? KindReal : KindText;
            },
            [&](int col) {
                const int c = col - left;
                if (!heading || c < 0 || c >= width) return std::string();
                const std::string name = rtl::Trim(OneLine(field(c, 0)));
                // A heading already in use gives way to a generated name. The list is searched
                // again for each column, after the one before was added, so two equal headings in
                // one block do not give two variables the same name.
                for (const tvariabele& v : *ds->variables)
                    if (v.name == name) return std::string();
                return name;
            });
    }
    const int rowOf = top - firstRow;  // the table row of a block row
    // Cases are added after the variables, whose insertion replaces the case objects, and only up
    // to the last row with content. With headings, top 4 and firstRow 1 give rowOf 3, so block row
    // 1 lands in table row 4 and the heading uses no case.
    AppendCasesUpTo(rowOf + lastRow);
    int stored = 0, refused = 0;
    std::string first;
    for (int r = firstRow; r < height; ++r) {
        tpersoon* c = TableCase(rowOf + r);
        if (!c) continue;  // only blank rows lie past the cases
        for (int k = 0; k < width; ++k) {
            const std::string f = OneLine(field(k, r));
            tvariabele* v = TableVariable(left + k);
            std::string message;
            bool ok;
            // This test must come first, as the later ones use v. Without a variable a blank field
            // is in order, while a filled one means that no further variable could be added.
            if (!v) {
                ok = Blank(f);
                message = "No column for " + rtl::Trim(f) + ": the case record holds no further variable";
            } else if (f.size() > size_t(TableTextLimit)) {
                // The grid's editor holds typing to this limit; a pasted block does not pass
                // through the editor, so the limit is applied here.
                ok = false;
                message = v->name + ": a cell holds at most " + rtl::IntToStr(TableTextLimit) + " characters";
            } else if (std::any_of(f.begin(), f.end(), [](char ch) { return uint8_t(ch) < 0x20; })) {
                // Binary data, or a text a cell would keep only up to its first zero.
                ok = false;
                // OneLine has already turned tabs and line breaks into blanks, so only other
                // control characters are caught here.
                message = v->name + ": the text holds control characters";
            } else {
                ok = StoreText(v, c, LabelCode(*v, f), message);
            }
            if (ok) {
                ++stored;
            } else {
                // Only the first refusal is kept in full, so that a large block does not give an
                // endless message. The record number is the table row, as the number column shows
                // it.
                if (refused == 0) first = "record " + rtl::IntToStr(rowOf + r) + ": " + message;
                ++refused;
            }
        }
    }
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
    if (refused == 0) {
        SetStatus(1, rtl::IntToStr(stored) + (stored == 1 ? " value pasted" : " values pasted"));
        return;
    }
    // A partial paste is not taken back: values that fit stay stored, and the summary counts the
    // others, for example 2 of 6.
    const std::string summary = rtl::IntToStr(refused) + " of " + rtl::IntToStr(stored + refused) +
                                " values not pasted (their cells are unchanged); first " + first;
    SetStatus(1, summary);
    common::ShowMessageBox(summary, "", common::mtWarning, common::mbOK);
}

void Tppnform::GridKeyDown(TDrawGrid* grid, QKeyEvent* e, bool& handled) {
    if (grid == DrawGrid2) {
        switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
                // Left and Right inside the editor's text stay the editor's.
                if (grid->EditorMode() && (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right)) {
                    QLineEdit* ed = grid->InplaceEditor();
                    // Left moves to another card cell only from the start of the text and Right
                    // only from its end; in between the editor moves its cursor. Up and Down skip
                    // this test, as an editor of one line has no use for them.
                    if (e->key() == Qt::Key_Left ? ed->cursorPosition() > 0 : ed->cursorPosition() < ed->text().size())
                        return;
                }
                CardKeyMove(e->key());
                handled = true;
                return;
            default: break;
        }
    }
}

void Tppnform::GridKeyPress(TDrawGrid* grid, QChar& key) {
    tsetup* ds = DataSet();
    if (!ds) return;
    // Setting key to an empty QChar swallows the key press; leaving it lets the grid go on with
    // it.
    const ushort k = key.unicode();
    const bool card = grid == DrawGrid2;
    // Esc on the card tray closes its editor.
    if (card && k == 27) grid->HideEditor();
    tvariabele* v = card ? CardVariable(grid->Col(), grid->Row()) : TableVariable(grid->Col());
    tpersoon* c = card ? cardCase_ : TableCase(grid->Row());
    // A spare table column has no variable yet, so its keys pass unfiltered, and SetEditText picks
    // the new variable's kind from the text.
    if (!v) return;
    // Enter moves on.
    if (k == '\r') {
        // Enter is handled before the view-only test, so it still moves through a table that
        // cannot be changed.
        if (card) {
            CardKeyMove(Qt::Key_Down);
        } else if (grid->Col() + 1 < grid->ColCount()) {
            grid->FocusCell(grid->Col() + 1, grid->Row());
        } else {
            grid->HideEditor();  // the last column has no next one: the entry ends there
        }
        key = QChar();
        return;
    }
    // Esc writes back the value the cell had when its editor opened.
    if (!card && k == 27) {
        // The saved value is used only when it came from this very cell and the editor is open. It
        // is forgotten afterwards, so a second Esc has nothing to write back.
        if (restoreVariable_ == v && restoreRow_ == grid->Row() - 1 && c && grid->EditorMode()) {
            grid->HideEditor();
            if (!viewOnly) SetCaseValue(*ds, *v, *c, restoreValue_);
            restoreVariable_ = nullptr;
            restoreRow_ = -1;
            grid->Invalidate();
            DrawGrid2->Invalidate();
            key = QChar();
            return;
        }
    }
    // A view-only table takes no typing.
    if (viewOnly) {
        key = QChar();
        return;
    }
    // A label cell answers with its list.
    if (IsIntegerKind(v->kind) && v->showlabels) {
        // Tab and Esc go on to the grid; another key opens the list instead of being typed. On a
        // spare row there is no case, and the key is just dropped.
        if (k != '\t' && k != '\r' && k != 27) {
            if (c) ShowLabelList(v, c, grid);
            key = QChar();
        }
        return;
    }
    // The kind's character set.
    bool ok;
    // Control keys pass for each kind. The test looks at one character at a time; whether the
    // whole text makes a number, which "1-2" does not, is decided in StoreText.
    if (k == '\b' || k == '\r' || k == 27) {
        ok = true;
    } else if (IsIntegerKind(v->kind) || v->kind == KindReal) {
        ok = k == '*' || k == '-' || (k >= '0' && k <= '9') || (v->kind == KindReal && (k == ',' || k == '.'));
    } else if (v->kind == KindAnswerSet) {
        ok = k == ' ' || (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
    } else {
        ok = true;
    }
    if (!ok) {
        key = QChar();
        grid->Beep();
    }
}

void Tppnform::GridDblClick(TDrawGrid* grid) {
    tsetup* ds = DataSet();
    if (!ds) return;
    tvariabele* v;
    tpersoon* c;
    if (grid == DrawGrid1) {
        // The cell comes from the last press TableMouseDown recorded, because the heading row is
        // fixed and a double click on it does not show in the grid's current cell. Spare columns
        // have nothing to open.
        if (mouseCol_ > int(shownVariables_.size())) return;
        if (mouseRow_ == 0 && mouseCol_ >= 1) {
            if (!viewOnly && !fixedStructure) {
                menuVariable_ = TableVariable(mouseCol_);
                emit commandChosen(QStringLiteral("Edit1"));
            }
            return;
        }
        v = TableVariable(grid->Col());
        c = TableCase(grid->Row());
    } else {
        v = CardVariable(grid->Col(), grid->Row());
        c = cardCase_;
    }
    if (!v) return;
    if (v->HasLabels()) {
        // The list takes the place of the editor, so editing is switched off; SelectTableCell sets
        // the option anew when another cell of the table is chosen.
        grid->SetOption(widgets::goEditing, false);
        ShowLabelList(v, c, grid);
    } else if (v->kind == KindAnswerSet) {
        grid->HideEditor();
        if (v->options().Count() > 1) OpenAnswerOptions(v, c);
    }
}

// ---------------------------------------------------------------- value-label list

void Tppnform::ShowLabelList(tvariabele* v, tpersoon* c, TDrawGrid* grid) {
    tsetup* ds = DataSet();
    if (!ds) return;
    // The list stays open after this returns, so the variable and the case's index are kept for
    // LabelListChosen. It is an index and not the pointer because on a spare row there is no case
    // yet; c is then null and the list opens at missing.
    listVariable_ = v;
    listRow_ = grid == DrawGrid1 ? grid->Row() - 1 : cardIndex_;
    (void)c;
    QListWidget* list = c_->ListBox1;
    list->clear();
    const int32_t value = c ? CaseInteger(*v, *c) : MissingInteger;
    int chosen = -1;
    const tlabellist& labels = v->labels();
    for (int i = 0; i < labels.Count(); ++i) {
        list->addItem(Q(rtl::Format("%6d  %s", {labels[i].value, labels[i].text})));
        if (chosen < 0 && labels[i].value == value) chosen = i;
    }
    list->addItem(QStringLiteral("   *"));
    // The line after the labels, index labels.Count(), stands for missing. A value that has no
    // label lands there too.
    if (chosen < 0 || value == MissingInteger) chosen = labels.Count();
    list->setCurrentRow(chosen);
    c_->labelTitle->setText(Q(v->name));
    const int n = labels.Count();
    const int itemHeight = std::max(list->sizeHintForRow(0), 1);
    // One line per label and one for the asterisk, but no more than 20: 5 labels give 6 lines, 19
    // give 20, and 30 also 20, with the rest reached by scrolling.
    const int height = itemHeight * (n > 19 ? 20 : n + 1) + c_->labelTitle->sizeHint().height() + 16;
    const int width = std::max(list->sizeHintForColumn(0) + 30, 150);
    c_->labelPopup->resize(width, height);
    // Beside the current cell when it fits, else with its right edge at the cell's left.
    QRect cell = grid->CellRect(grid->Col(), grid->Row());
    QPoint cellTopLeft = grid->viewport()->mapTo(this, cell.topLeft());
    QPoint cellTopRight = grid->viewport()->mapTo(this, cell.topRight());
    // In a window 800 wide a list of 150 fits beside a cell that starts at 500, as 680 is within
    // it. For a cell at 700 the sum is 880, so the list goes to the left, from 550 to 700.
    int left = width + cellTopLeft.x() + 30 <= this->width() ? cellTopRight.x() + 1 : cellTopLeft.x() - width;
    int top = cellTopLeft.y();
    if (top + height > this->height()) top = this->height() - height;
    c_->labelPopup->move(mapToGlobal(QPoint(std::max(left, 0), std::max(top, 0))));
    // A view-only table still shows which label applies, but the list takes no choice.
    list->setEnabled(!viewOnly);
    c_->labelPopup->show();
    list->setFocus();
}

void Tppnform::LabelListChosen() {
    tsetup* ds = DataSet();
    QListWidget* list = c_->ListBox1;
    int i = list->currentRow();
    c_->labelPopup->hide();
    TDrawGrid* grid = PageControl1->currentIndex() == 1 ? DrawGrid2 : DrawGrid1;
    // Nothing is stored without a variable or a current line, or in a view-only table, but the
    // focus goes back to the grid all the same.
    if (!ds || !listVariable_ || i < 0 || viewOnly) {
        grid->setFocus();
        return;
    }
    const tlabellist& labels = listVariable_->labels();
    tgegrecord h;
    // The line past the labels is the asterisk and stores missing.
    h.intvalue = i < labels.Count() ? labels[i].value : MissingInteger;
    if (listRow_ < 0 || listRow_ >= ds->cases->Count()) {
        // The target case does not exist yet: blank cases up to the row last pressed.
        AppendCasesUpTo(std::max(mouseRow_, listRow_ + 1));
        listRow_ = ds->cases->Count() - 1;
    }
    if (listRow_ >= 0) {
        tpersoon& c = (*ds->cases)[listRow_];
        // The card tray writes to the case it shows, the table to the row noted when the list
        // opened.
        if (grid == DrawGrid2 && cardCase_) SetCaseValue(*ds, *listVariable_, *cardCase_, h);
        else SetCaseValue(*ds, *listVariable_, c, h);
    }
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
    grid->setFocus();
}

void Tppnform::OpenAnswerOptions(tvariabele* v, tpersoon* c) {
    tsetup* ds = DataSet();
    if (!ds || !c) return;
    const bool card = PageControl1->currentIndex() == 1;
    const int record = card ? cardIndex_ + 1 : DrawGrid1->Row();
    const uint64_t set = CaseAnswers(*v, *c);
    titemchoice choice;
    choice.caption = "Multiple-response for record " + rtl::IntToStr(record) + "  " + "Variable" + " " + v->name;
    choice.locked = viewOnly;
    // Each option's letter is turned into its bit and tested against the case's set, which sorts
    // the options into the two lists. A line begins with its letter, and the code below needs that
    // to turn the chosen lines back into a set.
    for (const tmultipunt& o : v->options()) {
        uint64_t bit = 0;
        const bool has = TextToAnswerSet(std::string(1, o.code), bit) && (set & bit) != 0;
        (has ? choice.chosen : choice.available).push_back(std::string(1, o.code) + " " + o.text);
    }
    verdwijneditor();
    const bool ok = ChooseItems(choice);
    // The editor comes back before the result is looked at, so that a cancelled dialog restores it
    // as well.
    showeditor();
    if (!ok || viewOnly) return;
    // Chosen lines for A and C give "AC", which is read by the same function as typed letters.
    std::string letters;
    for (const std::string& line : choice.chosen)
        if (!line.empty()) letters += line.substr(0, 1);
    tgegrecord h;
    if (!TextToAnswerSet(letters, h.answers)) return;
    // The case is found again: nothing else runs while the dialog is open, but the pointer
    // should not outlive a change of the case list.
    tpersoon* now = card ? cardCase_ : TableCase(record);
    if (now) SetCaseValue(*ds, *v, *now, h);
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

void Tppnform::SortMenu(bool ascending) {
    tsetup* ds = DataSet();
    if (!ds) return;
    tvariablechoice choice;
    choice.caption = ascending ? "Sort (increasing)" : "Sort (decreasing)";
    choice.helpcontext = 1540;
    // The kinds are bits and can be joined into one mask. Answer sets and memos are not in it, so
    // they are not offered for sorting.
    choice.mask = KindInteger | KindReal | KindText | KindLabels;
    choice.minimumvalues = 0;
    choice.takeonly = false;
    verdwijneditor();
    const bool ok = ChooseOneVariable(choice);
    showeditor();
    if (ok && !choice.result.empty()) SortBy(choice.result.front(), ascending);
}

void Tppnform::SelectVariables() {
    tsetup* ds = DataSet();
    if (!ds || !veelvarform) return;
    // The present widths are saved first, as MakeShowVarList below sets the columns from the
    // stored ones.
    bewaarlengte();
    // A first column kept on the screen stays out of the choice.
    tvariabele* fixed = c_->keepFirst->isChecked() && !shownVariables_.empty() ? shownVariables_.front() : nullptr;
    Tveelvarform& d = *veelvarform;
    d.setWindowTitle(QStringLiteral("Selected variables"));
    d.helpcontext = 1500;
    d.minimum = 0;
    d.ClearLists();
    // When the whole data set is shown there is no selection yet: the variables stand in the
    // source list and the target is empty. Otherwise the hidden ones are offered and the shown
    // ones stand in the target, in column order.
    const bool all = int(shownVariables_.size()) == ds->variables->Count();
    for (tvariabele& v : *ds->variables) {
        if (&v == fixed) continue;
        const bool shown = std::find(shownVariables_.begin(), shownVariables_.end(), &v) != shownVariables_.end();
        if (all || !shown) d.AddItem(d.SrcList, v.name, &v);
    }
    if (!all)
        for (tvariabele* v : shownVariables_)
            if (v != fixed) d.AddItem(d.DstList, v->name, v);
    d.SetItem(d.SrcList, 0);
    if (execdialog(d) != QDialog::Accepted) return;
    const std::vector<tvariabele*> chosen = d.ChosenVariables();
    // Hides the whole list first and then numbers the chosen variables in the dialog's order: C
    // and then A out of A, B, C gives C 1, A 2 and B -2. A kept first column gets 0, sorts before
    // 1 and so stays in front.
    for (tvariabele& v : *ds->variables) v.column = -2;
    int16_t position = 1;
    for (tvariabele* v : chosen) v->column = position++;
    if (fixed) fixed->column = 0;
    busy = true;
    MakeShowVarList();
    busy = false;
    // The current column may now hold another variable, or none.
    cellVariable_ = TableVariable(DrawGrid1->Col());
    c_->keepFirst->setEnabled(shownVariables_.size() > 1);
    geeftelling();
    invalidategrids();
}

// ---------------------------------------------------------------- mouse and popups on the table

void Tppnform::TableMouseDown(int button, int x, int y) {
    // A press that starts sizing a column is the grid's own, not a header command.
    if (viewOnly || DrawGrid1->Sizing()) return;
    // The pressed cell is kept in members because GridDblClick and LabelListChosen use it later; a
    // negative number means no cell.
    DrawGrid1->MouseToCell(x, y, mouseCol_, mouseRow_);
    if (mouseCol_ < 0 || mouseRow_ < 0) return;
    const int shown = int(shownVariables_.size());
    if (mouseCol_ == 0) {
        if (button == Qt::RightButton && TableCase(mouseRow_)) ShowRecordPopup(mouseRow_);
        return;
    }
    // A left press in the cells is the grid's own selecting. A right press, or a press in the
    // heading, goes on.
    if (button != Qt::RightButton && mouseRow_ != 0) return;
    // With 4 variables, column 5 sends Addvariable1 and the columns from 6 on send Newvariables1.
    if (mouseCol_ == shown + 1) {
        emit commandChosen(QStringLiteral("Addvariable1"));
    } else if (mouseCol_ > shown + 1) {
        emit commandChosen(QStringLiteral("Newvariables1"));
    } else {
        // The popup's commands work on menuVariable_, so it is set before the popup opens; the
        // choice itself comes later.
        menuVariable_ = TableVariable(mouseCol_);
        zetlabel2(menuVariable_);
        DrawGrid1->SetSelection({mouseCol_, 1, mouseCol_, DrawGrid1->RowCount() - 1});
        ShowColumnPopup(mouseCol_, DrawGrid1->viewport()->mapToGlobal(QPoint(x, y)));
    }
}

void Tppnform::ShowColumnPopup(int col, const QPoint& at) {
    tvariabele* v = TableVariable(col);
    tsetup* ds = DataSet();
    if (!v || !ds) return;
    QMenu* m = c_->PopupMenu1;
    // The menu is filled anew at each opening, since the captions carry the variable's name and
    // several items depend on its kind, on the mode or on the selection.
    m->clear();
    const std::string name = v->name;
    auto item = [&](const char* objectName, const std::string& caption) {
        QAction* a = m->addAction(Q(caption));
        a->setObjectName(QString::fromUtf8(objectName));
        connect(a, &QAction::triggered, this, [this, a] { emit commandChosen(a->objectName()); });
        return a;
    };
    item("Insertvariableafter1", rtl::Format("Insert variable after %s ", {name}));
    item("Insertvariablebefore1", rtl::Format("Insert variable before %s ", {name}));
    item("Edit1", rtl::Format("Edit %s ", {name}));
    item("Calculate2", rtl::Format("Calculate %s", {name}))->setVisible(v->kind == KindInteger || v->kind == KindReal);
    item("Delete1", rtl::Format("Delete %s", {name}));
    QMenu* sort = m->addMenu(Q(rtl::Format("Sort %s", {name})));
    sort->menuAction()->setObjectName(QStringLiteral("Sort2"));
    sort->setEnabled(v->kind != KindAnswerSet);
    QAction* up = sort->addAction(QStringLiteral("Increasing"));
    up->setObjectName(QStringLiteral("Increasing3"));
    // The member is read when the item is chosen, not captured now: AppendVariablesUpTo renews
    // menuVariable_ when variables are replaced, which it could not do for a captured pointer.
    connect(up, &QAction::triggered, this, [this] { SortBy(menuVariable_, true); });
    QAction* down = sort->addAction(QStringLiteral("Decreasing"));
    down->setObjectName(QStringLiteral("Decreasing3"));
    connect(down, &QAction::triggered, this, [this] { SortBy(menuVariable_, false); });
    m->addSeparator();
    QAction* divide = item("Divide2", "Divide");
    QAction* undoDivision = item("Undodivision2", "Undo division");
    undoDivision->setEnabled(ds->grouped);
    QMenu* filters = m->addMenu(QStringLiteral("Selection filter"));
    filters->menuAction()->setObjectName(QStringLiteral("Selectionfilter2"));
    for (auto [objectName, caption] : {std::pair{"Filter2", "Filter"}, std::pair{"Filterwithformula2", "Filter with formula"}}) {
        QAction* a = filters->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(objectName));
        connect(a, &QAction::triggered, this, [this, a] { emit commandChosen(a->objectName()); });
    }
    QAction* filter = filters->menuAction();
    QAction* delNonSel = item("Deletenonselectedrecords2", "Delete non selected records");
    QAction* undoSel = item("Undoselection2", "Undo selection");
    undoSel->setEnabled(ds->deselectedcount > 0);
    delNonSel->setEnabled(ds->deselectedcount > 0);
    QAction* recode = item("Recode2", "Recode");
    // In plot mode these commands are hidden, and the three frequency items below appear instead,
    // for integers and reals only.
    for (QAction* a : {divide, undoDivision, filter, delNonSel, undoSel, recode}) a->setVisible(!plotMode);
    const bool numeric = v->kind == KindInteger || v->kind == KindReal;
    for (auto [objectName, format] : {std::pair{"Relativefrequency2", "Relative frequency %s"},
                                      std::pair{"Cumulativefrequency2", "Cumulative frequency %s"},
                                      std::pair{"Relativecumulativefrequency2", "Relative cumulative frequency %s"}})
        item(objectName, rtl::Format(format, {name}))->setVisible(plotMode && numeric);
    // popup returns before an item is chosen, so the items must not refer to locals of this
    // function; their lambdas hold only the window and, for the named commands, the action.
    m->popup(at);
}

void Tppnform::ShowRecordPopup(int row) {
    tpersoon* c = TableCase(row);
    if (!c) return;
    // The current cell goes to the pressed row without landing in a fixed column. Then the row is
    // marked from the first free column to the last.
    DrawGrid1->FocusCell(std::max(DrawGrid1->Col(), DrawGrid1->FixedCols()), row);
    DrawGrid1->SetSelection({DrawGrid1->FixedCols(), row, DrawGrid1->ColCount() - 1, row});
    QMenu* m = c_->PopupMenu2;
    m->clear();
    const std::string n = rtl::IntToStr(row);
    auto item = [&](const char* objectName, const std::string& caption) {
        QAction* a = m->addAction(Q(caption));
        a->setObjectName(QString::fromUtf8(objectName));
        connect(a, &QAction::triggered, this, [this, a] { emit commandChosen(a->objectName()); });
        return a;
    };
    item("Insertrecordbefore1", "Insert record before record  " + n);
    item("Insertrecordafter1", "Insert record after record  " + n);
    // One item serves both ways: its caption follows the state the case has now.
    item("Selectrecord1", (c->selected() ? "Deselect record  " : "Select record  ") + n)->setVisible(!plotMode);
    item("Deleterecord1", "Delete record " + n);
    QRect r = DrawGrid1->CellRect(0, row);
    m->popup(DrawGrid1->viewport()->mapToGlobal(r.bottomRight() - QPoint(10, 4)));
}

void Tppnform::SortBy(tvariabele* v, bool ascending) {
    tsetup* ds = DataSet();
    if (!ds || !v) return;
    SortCases(*ds, *v, ascending);
    ds->changed = true;
    // After sorting another case may stand at the card's index. The index is kept and the case
    // taken from it again.
    cardCase_ = cardIndex_ >= 0 && cardIndex_ < ds->cases->Count() ? &(*ds->cases)[cardIndex_] : nullptr;
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// ---------------------------------------------------------------- view commands

void Tppnform::ToggleLabels() {
    QToolButton* button = plotMode ? c_->plotLabels : SpeedButton2;
    // Labels1 holds the state and the button copies it. A caller whose click has already flipped
    // Labels1 must flip it back first, or the two changes would cancel out.
    Labels1->setChecked(!Labels1->isChecked());
    button->setChecked(Labels1->isChecked());
    zetlabels();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

void Tppnform::KeepFirstColumnToggled() {
    // With one variable or none, a kept first column would leave nothing beside it to scroll, so
    // the tick and the grid stay as they are. Otherwise 2 fixed columns mean the record numbers
    // and the first variable.
    if (shownVariables_.size() <= 1) return;
    c_->keepFirst->setChecked(!c_->keepFirst->isChecked());
    DrawGrid1->SetFixedCols(c_->keepFirst->isChecked() ? 2 : 1);
}

void Tppnform::ToggleView() {
    tsetup* ds = DataSet();
    if (!ds) return;
    c_->labelPopup->hide();
    cardCase_ = ds->cases->Count() > 0 ? &(*ds->cases)[0] : nullptr;
    if (PageControl1->currentIndex() == 1) {
        PageControl1->setCurrentIndex(0);
        helpTopic_ = 300;
        c_->cardTray->setText(CardTrayCaption());
        // Back in the table the current cell stands on the row of the card last shown, index 6
        // being row 7, and outside the fixed columns.
        DrawGrid1->FocusCell(std::max(DrawGrid1->Col(), DrawGrid1->FixedCols()),
                             std::min(cardIndex_ + 1, DrawGrid1->RowCount() - 1));
        c_->keepFirst->setEnabled(shownVariables_.size() > 1);
    } else {
        c_->cardTray->setText(QStringLiteral("Data table"));
        cardIndex_ = DrawGrid1->Row() - 1;
        // The card tray needs a case to show, so an empty data set gets a blank one. That also
        // gives the clamp below a valid range.
        if (ds->cases->Count() == 0) {
            AddCase(*ds);
            cardIndex_ = 0;
            SetTableRows(ds->cases->Count() + 10);
            geeftelling();
        }
        // With 20 cases and the current cell on spare row 25, index 24 comes down to 19, the last
        // case.
        cardIndex_ = std::clamp(cardIndex_, 0, ds->cases->Count() - 1);
        cardCase_ = &(*ds->cases)[cardIndex_];
        PageControl1->setCurrentIndex(1);
        // The grid gets its size before the cards are laid out in it.
        FillCardPage();
        prepareformulier();
    }
    PageChanged();
}

void Tppnform::PageChanged() {
    // Both directions of ToggleView end here. The focus goes to the grid that is now visible, so
    // that keys reach it and not the hidden one.
    const bool card = PageControl1->currentIndex() == 1;
    c_->searchButton->setVisible(card);
    if (card) prepareformulier();
    c_->StatusBar1->setVisible(!card || StatusBarOnCardTray());
    invalidategrids();
    (card ? DrawGrid2 : DrawGrid1)->setFocus();
}

void Tppnform::FillCardPage() {
    QWidget* page = c_->TabSheet2;
    // The button panel takes the height it asks for at the bottom, the grid the rest: 260 on a
    // page of 300 with a panel of 40. On a page lower than the panel the grid gets 0 and not a
    // negative height.
    const int panelHeight = c_->cardPanel->sizeHint().height();
    c_->cardPanel->setGeometry(0, page->height() - panelHeight, page->width(), panelHeight);
    DrawGrid2->setGeometry(0, 0, page->width(), std::max(page->height() - panelHeight, 0));
}

void Tppnform::ShowHelp() {
    // The mode is asked first, so the plot mode has one topic for both pages.
    if (plotMode) ShowHelpTopic(315);
    else if (PageControl1->currentIndex() == 1) ShowHelpTopic(500);
    else ShowHelpTopic(helpTopic_);
}

void Tppnform::CloseWindow() { close(); }

int Tppnform::ShowModal() {
    // The window deletes itself on closing, so it must have been made with new, and the caller
    // must not use it afterwards; that is why the result comes back as the return value.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setResult(0);
    // The pointer turns null if the window is deleted while the loop runs. finished and destroyed
    // both end the loop, so a window that goes without finishing does not leave it running; the
    // answer is then Rejected.
    QPointer<Tppnform> self(this);
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    show();
    loop.exec(QEventLoop::DialogExec);
    return self ? result() : int(QDialog::Rejected);
}

void Tppnform::FormClose() {
    // Set first, so that a resize during closing does not make eventFilter lay out the card tray
    // again. The popups are windows of their own and are hidden explicitly.
    closing = true;
    c_->labelPopup->hide();
    c_->searchPopup->hide();
    common::TshoweditForm::FormClose();
}

void Tppnform::showEvent(QShowEvent* e) {
    TshoweditForm::showEvent(e);
    common::TakeScreenWhenMaximised(*this);
}

void Tppnform::done(int r) {
    // The questions come only when this window ends the run and is on screen, and not for a mode
    // switch. Returning before the base call keeps the window open when the user breaks off.
    if (endsRun && r != SwitchDataModeResult && isVisible()) {
        // In the data plot the table's data set waits aside; both would be lost.
        if (CurrentDataSet && !AskSaveChanges(*CurrentDataSet)) return;
        // Both pointers may name the same data set; the comparison keeps it from being asked about
        // twice.
        if (TableDataSet && TableDataSet != CurrentDataSet.get() && !AskSaveChanges(*TableDataSet)) return;
    }
    common::TshoweditForm::done(r);
}

bool Tppnform::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // A press from before the window was left must not count for a later double click: -1 is
        // neither the heading row 0 nor a column with a variable.
        mouseCol_ = -1;
        mouseRow_ = -1;
        Activated();
    }
    return common::TshoweditForm::event(e);
}

bool Tppnform::eventFilter(QObject* watched, QEvent* e) {
    if (watched == c_->TabSheet2 && e->type() == QEvent::Resize) {
        // The card tray fills its page again and is laid out anew while it is shown.
        FillCardPage();
        // No layout while the window closes or the table is on show; ToggleView lays the cards out
        // when the page is opened. The event is not consumed, so the page handles it too.
        if (PageControl1->currentIndex() == 1 && !closing) prepareformulier();
        return false;
    }
    if (watched == c_->ListBox1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Return and the keypad's Enter are two keys in Qt, and both choose as a double click
        // does. Esc closes the list with nothing stored. True ends the key here, before the list
        // or the dialog can act on it.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            LabelListChosen();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            c_->labelPopup->hide();
            (PageControl1->currentIndex() == 1 ? DrawGrid2 : DrawGrid1)->setFocus();
            return true;
        }
    }
    if (watched == c_->ListBox2 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The same steps as a double click on the search list: the row is read before the
            // popup goes, and without a current line the card stays.
            int i = c_->ListBox2->currentIndex().row();
            c_->searchPopup->hide();
            if (i >= 0) SetCard(i);
            DrawGrid2->setFocus();
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            c_->searchPopup->hide();
            DrawGrid2->setFocus();
            return true;
        }
    }
    return common::TshoweditForm::eventFilter(watched, e);
}

}  // namespace stats
