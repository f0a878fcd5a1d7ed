/*
 * Lets the teacher edit one settings profile through a window built from two tables, Groups and
 * Controls. Build makes a widget for the rows, vulobjects copies the profile into the widgets and
 * haalobjects copies them back, all through the profile key named in the row. Activate must come
 * before editing: it keeps a backup copy of the list, as the window changes the global profileList
 * itself. Open replaces that list, Save writes it, and done either keeps it or puts the backup
 * back.
 */
#include "graphing/shell/settings/settingsform.h"
#include "common/widgets/cellcopy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <limits>

#include "common/dialogs/passworddlg.h"
#include "common/download/download.h"
#include "common/records/streamrecords.h"
#include "common/messages/messages.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/settingsprofile.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawnicon.h"

namespace graphing {

// Shared with the caller, which sets it before the window opens and reads it after OK. Open
// changes it, and WriteList writes to whatever file it names at that moment.
std::string editedSettingsFileName;

const common::tpasswordtexts& CurvelloPasswordTexts()
{
    static const common::tpasswordtexts texts{"Change password", "Enter password", "Again", "The texts are not the same"};
    return texts;
}

namespace {

using K = tsettingkind;
constexpr int HelpContext = 16;
// Stands for no upper limit in the spin rows.
constexpr int Most = std::numeric_limits<int>::max();

// The pages in order; each holds up to three columns of groups.
const char* const Pages[] = {"File", "Axes", "Formula", "Line", "Diagram of Change", "Misc.", "Menu", "Sub menu",
                             "Exponential functions"};

// The fields are page, name, title and column. The page must be spelled exactly as in Pages, since
// Build looks its columns up by that text and throws when it finds none. Controls refer to a group
// by its name.
const tsettinggroup Groups[] = {
    {"File", "FileGroup", "", 0},
    {"File", "FileHelp", "", 1},
    {"Axes", "ExampleNames", "Example labels on the axis", 0},
    {"Axes", "StartUp", "Start up with", 1},
    {"Axes", "Grid", "Grid", 1},
    {"Formula", "FormulaList", "List with formulas", 0},
    {"Formula", "StartFormula", "Start formula with", 1},
    {"Formula", "SetupParameters", "Setup parameters", 2},
    {"Formula", "Requirements", "Requirements on formulas", 2},
    {"Line", "LineNames", "", 0},
    {"Line", "LinePoints", "", 1},
    {"Diagram of Change", "Change", "", 0},
    {"Diagram of Change", "ChangeDiagram", "Diagram of Change", 0},
    {"Misc.", "PrintGroup", "", 0},
    {"Misc.", "PenWidth", "Pen width", 0},
    {"Misc.", "Finding", "Finding the formula", 0},
    {"Misc.", "StopGroup", "", 0},
    {"Misc.", "TraceGroup", "Trace", 1},
    {"Misc.", "GradientGroup", "Gradient", 1},
    {"Misc.", "EnterTable", "Enter table", 2},
    {"Menu", "MainMenu", "Main menu", 0},
    {"Menu", "FileMenu", "File", 0},
    {"Menu", "WindowMenu", "Window", 1},
    {"Menu", "TableMenu", "Table", 1},
    {"Menu", "InputMenu", "&Input", 2},
    {"Menu", "MenuHelp", "", 2},
    {"Sub menu", "Derivative", "Derivative", 0},
    {"Sub menu", "CalculusMenu", " Calculus", 0},
    {"Sub menu", "DirectionField", "Direction field", 1},
    {"Sub menu", "ExtraMenu", "Extra options", 1},
    {"Sub menu", "SubMenuHelp", "", 2},
    {"Exponential functions", "Growth", "Start up with", 0},
};

// The fields are group, name, caption, profile key, kind, two numbers, extra and filter. The
// numbers depend on the kind: a Spin has its lowest and highest value, a RadioValue the value its
// button stands for, a Cell its grid column and then its row. So vbye3 with 4, 3 is column 4 of
// row 3. Extra is the file extension of a FileText, the list of a Choice or the picture of a radio
// button. Rows of one group appear in table order.
const tsettingcontrol Controls[] = {
    // File
    {"FileGroup", "plekbestand", "Save files in directory", "plekbestand", K::FolderText},
    {"FileGroup", "bestand", "Start up file", "bestand", K::FileText, 0, 0, "GRF", "Graph files(*.grf)|*.grf;*.grp;*.grx"},
    {"FileGroup", "zoek", "File for finding the formula", "zoek", K::FileText, 0, 0, "SRC", "Finding the formula(*.SRC)|*.SRC"},
    {"FileHelp", "MemoFile",
     "By default, Curvello Studio starts with an empty coordinate system. In many cases you may want to have students "
     "start with exactly the same graph(s).\r\nYou can set these settings in this window.\r\nFor the option  \"Looking "
     "for the formula\" you can have similar considerations.",
     nullptr, K::Memo},
    // Axes: the example names, row by row (column 0 only numbers the rows)
    {"ExampleNames", "vbx1", "", "vbx1", K::Cell, 1, 1},
    {"ExampleNames", "vbxe1", "", "vbxe1", K::Cell, 2, 1},
    {"ExampleNames", "vby1", "", "vby1", K::Cell, 3, 1},
    {"ExampleNames", "vbye1", "", "vbye1", K::Cell, 4, 1},
    {"ExampleNames", "vbx2", "", "vbx2", K::Cell, 1, 2},
    {"ExampleNames", "vbxe2", "", "vbxe2", K::Cell, 2, 2},
    {"ExampleNames", "vby2", "", "vby2", K::Cell, 3, 2},
    {"ExampleNames", "vbye2", "", "vbye2", K::Cell, 4, 2},
    {"ExampleNames", "vbx3", "", "vbx3", K::Cell, 1, 3},
    {"ExampleNames", "vbxe3", "", "vbxe3", K::Cell, 2, 3},
    {"ExampleNames", "vby3", "", "vby3", K::Cell, 3, 3},
    {"ExampleNames", "vbye3", "", "vbye3", K::Cell, 4, 3},
    {"ExampleNames", "vbx4", "", "vbx4", K::Cell, 1, 4},
    {"ExampleNames", "vbxe4", "", "vbxe4", K::Cell, 2, 4},
    {"ExampleNames", "vby4", "", "vby4", K::Cell, 3, 4},
    {"ExampleNames", "vbye4", "", "vbye4", K::Cell, 4, 4},
    {"ExampleNames", "vbx5", "", "vbx5", K::Cell, 1, 5},
    {"ExampleNames", "vbxe5", "", "vbxe5", K::Cell, 2, 5},
    {"ExampleNames", "vby5", "", "vby5", K::Cell, 3, 5},
    {"ExampleNames", "vbye5", "", "vbye5", K::Cell, 4, 5},
    {"ExampleNames", "MemoNames",
     "Here you can change the names of the labels.\r\nUnits are optional. Click on the name that has to be changed "
     "and just type.\r\nButtons can not be added. You are limited to five.",
     nullptr, K::Memo},
    {"StartUp", "xaxis", "Label for the horizontal axis", "xaxis", K::Text},
    {"StartUp", "eenheidx", "units", "eenheidx", K::Text},
    {"StartUp", "yaxis", "Label for the vertical axis", "yaxis", K::Text},
    {"StartUp", "eenheidy", "units", "eenheidy", K::Text},
    {"StartUp", "from", "from", "from", K::Text},
    {"StartUp", "to", "to", "to", K::Text},
    {"StartUp", "MemoStartUp",
     "Here you can define the names on the axes at the start up of Curvello Studio.\r\nThe minimum and maximum of the "
     "horizontal axis can also be defined.\r\nBy default an empty axis appears. The student then has to enter the "
     "names.\r\nThe same names are uses in part Lines and Parabolas",
     nullptr, K::Memo},
    {"Grid", "Lijn0", "None", "Lijn", K::RadioValue, 0},
    {"Grid", "Lijn1", "Dots", "Lijn", K::RadioValue, 1},
    {"Grid", "Lijn2", "Lines", "Lijn", K::RadioValue, 2},
    // Formula
    {"FormulaList", "eigenformules", "Own formulas", "eigenformules", K::Check},
    {"FormulaList", "specialefuncties", "Special formulas", "specialefuncties", K::Check},
    {"FormulaList", "MemoFunctions",
     "A list of user-defined and /or pre-defined mathematical functions is presented on the screen used for entering "
     "formulas.\r\nAll these functions can be put in the formula box by pasting or double-clicking.",
     nullptr, K::Memo},
    {"StartFormula", "yis0", "y = .......", "yis", K::RadioValue, 0},
    {"StartFormula", "yis1", ".....= y", "yis", K::RadioValue, 1},
    {"StartFormula", "yis2", "empty", "yis", K::RadioValue, 2},
    {"StartFormula", "MemoStartFormula",
     "\r\nThere are three ways to present a formula.\r\ny =...  is the most frequently used representation. Most "
     "textbooks use this format.\r\n...= y  has didactical advantages if students are encountering formulas for the "
     "first time. For this reason some books use this notation first. \r\nWith the third option, the formula window "
     "has a button for each of the variables and one for the = sign. ",
     nullptr, K::Memo},
    {"SetupParameters", "parameter0", "Do not allow parameters", "parameter", K::RadioValue, 0},
    {"SetupParameters", "parameter1", "Allow parameters", "parameter", K::RadioValue, 1},
    {"SetupParameters", "MemoParameters",
     "A window to introduce formulas with parameters is quite complex, and often not necessary.\r\nTherefore there are "
     "two options for entering formulas. ",
     nullptr, K::Memo},
    {"Requirements", "yverplicht1", "y required", "yverplicht", K::RadioTrue},
    {"Requirements", "yverplicht0", "y not required", "yverplicht", K::RadioFalse},
    // Line
    {"LineNames", "startgetal", "y-intercept", "startgetal", K::Choice, 0, 0, "Constant|Starting value|Begin value|Start value"},
    {"LineNames", "hellingsgetal", "Slope", "hellingsgetal", K::Choice, 0, 0, "Slope|Gradient|Incline|Grade|Direction|"},
    {"LineNames", "MemoLine",
     "Different names are used for the slope and y-intercept .\r\nHere you can choose between other possibilities or "
     "enter your own alternatives.",
     nullptr, K::Memo},
    {"LinePoints", "lijn_x1", "First point. x-coordinate", "lijn_x1", K::Spin, -100, Most},
    {"LinePoints", "lijn_x2", "First point. y-coordinate", "lijn_x2", K::Spin, -100, Most},
    {"LinePoints", "lijn_y1", "Second point. x-coordinate", "lijn_y1", K::Spin, -100, Most},
    {"LinePoints", "lijn_y2", "Second point. y-coordinate", "lijn_y2", K::Spin, -100, Most},
    // Diagram of Change
    {"Change", "toename", "Average Change", "toename", K::Check},
    {"ChangeDiagram", "lantaarnpaal0", "", "lantaarnpaal", K::RadioFalse, 0, 0, "bars"},
    {"ChangeDiagram", "lantaarnpaal1", "", "lantaarnpaal", K::RadioTrue, 0, 0, "lamp posts"},
    {"ChangeDiagram", "MemoDiagram",
     "\r\nIn the media, the bar is the common way to present change diagrams.\r\nSometimes a different presentation "
     "is chosen, namely a \"lamp post\".\r\nBoth possibilities are therefore presented.",
     nullptr, K::Memo},
    // Misc.
    {"PrintGroup", "printen", "Print", "printen", K::Check},
    {"PenWidth", "dikteassen", "Axes", "dikteassen", K::Spin, 1, 10},
    {"PenWidth", "diktegrafiek", "Graph", "diktegrafiek", K::Spin, 1, 10},
    {"Finding", "aantalpogingen", "Maximum number of attempts", "aantalpogingen", K::Spin, 1, Most},
    {"StopGroup", "stoppen", "Warning when Curvello Studium stops", "stoppen", K::Check},
    {"TraceGroup", "trace1", "Continue", "trace", K::RadioTrue},
    {"TraceGroup", "trace0", "Steps", "trace", K::RadioFalse},
    {"TraceGroup", "MemoTrace",
     "The trace can be annoying if you work with a bad mouse. In schools this might happen.\r\nWith the option "
     "\"discrete\" the trace takes place in steps. This is hard to notice on the screen, but the numbers on the screen "
     "do not change so easily. A small unintended movement has no effect on the coordinates.",
     nullptr, K::Memo},
    {"GradientGroup", "delta1", "D", "delta", K::RadioTrue},
    {"GradientGroup", "delta0", "h", "delta", K::RadioFalse},
    {"GradientGroup", "MemoGradient",
     "Some books use the delta-notation. Other books\r\nprefer h as the character to indicate a small change.", nullptr,
     K::Memo},
    {"EnterTable", "invoertabel0", "Horizontal", "invoertabel", K::RadioValue, 0},
    {"EnterTable", "invoertabel1", "Vertical", "invoertabel", K::RadioValue, 1},
    {"EnterTable", "aanvullen", "Automatic fill", "aanvullen", K::Check},
    {"EnterTable", "MemoTable",
     "Some books prefer for didactical reasons that a table is presented horizontally. That can be set here for the "
     "input table. For the output table you have to go to the \"menu\" page. \r\nFor some students it is better to "
     "enter all the data themselves.",
     nullptr, K::Memo},
    // Menu
    {"MainMenu", "menu_lijn", "Line", "menu_lijn", K::Check},
    {"MainMenu", "menu_kwadraat", "Parabola", "menu_kwadraat", K::Check},
    {"MainMenu", "menu_gonio", "Trigonometrical graphs", "menu_gonio", K::Check},
    {"MainMenu", "menu_groei", "Exponential functions", "menu_groei", K::Check},
    {"MainMenu", "menu_plus", "Extra options", "menu_plus", K::Check},
    {"MainMenu", "calculus", " Calculus", "calculus", K::Check},
    {"MainMenu", "profielen", "Profile button", "profielen", K::Check},
    {"FileMenu", "bewaren_bestanden", "Save file", "bewaren_bestanden", K::Check},
    {"WindowMenu", "schuifbalk", "Scrollbars", "schuifbalk", K::Check},
    {"WindowMenu", "tekenmode", "Drawing mode", "tekenmode", K::Check},
    {"WindowMenu", "aantalpunten", "Number of points", "aantalpunten", K::Check},
    {"WindowMenu", "traceaan", "Trace", "traceaan", K::Check},
    {"WindowMenu", "veeldecimalen", "High precision", "veeldecimalen", K::Check},
    {"WindowMenu", "toenamendiagram", "Diagram of Change", "toenamendiagram", K::Check},
    {"TableMenu", "horztabel", "Horizontal table", "horztabel", K::Check},
    {"TableMenu", "verttabel", "&Vertical table", "verttabel", K::Check},
    {"TableMenu", "tabellen_omzetten", "Convert", "tabellen_omzetten", K::Check},
    {"TableMenu", "tabellen_fitten", "Fit", "tabellen_fitten", K::Check},
    {"TableMenu", "import", "Import table", "import", K::Check},
    {"InputMenu", "krommen", "Parametric curves", "krommen", K::Check},
    {"InputMenu", "som", "Sum graph", "som", K::Check},
    {"InputMenu", "verschil", "Difference graph ", "verschil", K::Check},
    {"MenuHelp", "MemoMenu",
     "The category \"Plot graphs\" has a menu and a buttonbar.\r\nA number of options can be set on or off with a "
     "checkbox.\r\nIf the option is off then the option does not appear in the menu. ",
     nullptr, K::Memo},
    // Sub menu
    {"Derivative", "toondydx1", "dy/dx", "toondydx", K::RadioTrue},
    {"Derivative", "toondydx0", "f ' (x)", "toondydx", K::RadioFalse},
    {"CalculusMenu", "menu_helling", "Gradient", "menu_helling", K::Check},
    {"CalculusMenu", "menu_integreren", "Area", "menu_integreren", K::Check},
    {"CalculusMenu", "menu_dv", "Differential Equation", "menu_dv", K::Check},
    {"CalculusMenu", "menu_lindv", "Simultaneous differential equations", "menu_lindv", K::Check},
    {"CalculusMenu", "menu_secdv", "Second order differential equation", "menu_secdv", K::Check},
    {"CalculusMenu", "menu_toename", "Diagram of Change", "menu_toename", K::Check},
    {"CalculusMenu", "menu_web", "Cobweb methods", "menu_web", K::Check},
    {"CalculusMenu", "menu_discreet", "Series", "menu_discreet", K::Check},
    {"DirectionField", "random_dv", "Random Direction field", "random_dv", K::Check},
    {"ExtraMenu", "menu_xy", "Functions of two variables", "menu_xy", K::Check},
    {"ExtraMenu", "menu_lp", "Linear Programming", "menu_lp", K::Check},
    {"ExtraMenu", "menu_finance", "Financial mathematics", "menu_finance", K::Check},
    {"ExtraMenu", "menu_complex", "Complex functions", "menu_complex", K::Check},
    {"ExtraMenu", "menu_taylor", "Taylor polynomials", "menu_taylor", K::Check},
    {"SubMenuHelp", "MemoSubMenu",
     "The categories \"calculus\" and \"extra options\" contain several options.\r\nThose options can be put on or "
     "off with a checkbox.\r\nIf an option is off, this option does not appear in the menu",
     nullptr, K::Memo},
    // Exponential functions
    {"Growth", "set_groei_naamxas", "Label for the horizontal axis", "set_groei_naamxas", K::Text},
    {"Growth", "set_groei_eenhedenx", "units", "set_groei_eenhedenx", K::Text},
    {"Growth", "set_groei_naamyas", "Label for the vertical axis", "set_groei_naamyas", K::Text},
    {"Growth", "set_groei_eenhedeny", "units", "set_groei_eenhedeny", K::Text},
    {"Growth", "set_groei_van", "from", "set_groei_van", K::Text},
    {"Growth", "set_groei_tot", "to", "set_groei_tot", K::Text},
    {"Growth", "set_constant_groei", "Starting at", "set_constant_groei", K::Number},
    {"Growth", "set_toename_groei", "Growth factor", "set_toename_groei", K::Number},
};

bool IsAddress(std::string name) { return common::IsWebAddress(name); }

// Text from the profile goes through the program's codec, whereas the captions in the tables are
// read as UTF-8 by U. Mixing the two would spoil accented letters.
QString Q(const std::string& s) { return codec::ToQString(s); }
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Finds the profile field behind a row. A key the profile does not know throws, so a misspelled
// row shows itself as soon as the window is filled. Memo rows have a null key and must not be
// passed in; the copying methods skip them.
const tprofilekey& KeyOf(const tsettingcontrol& row)
{
    const tprofilekey* key = FindProfileKey(row.key);
    if (!key) throw std::logic_error(std::string("settings window: no profile key ") + row.key);
    return *key;
}
// This and the next three return a reference into the profile, so they serve for reading and for
// writing. The field's type has to fit the row's kind: std::get throws when, say, a Check row
// names a key that holds text.
bool& Switch(tinstelobject& p, const tsettingcontrol& row) { return p.*std::get<bool tinstelobject::*>(KeyOf(row).field); }
int32_t& Whole(tinstelobject& p, const tsettingcontrol& row) { return p.*std::get<int32_t tinstelobject::*>(KeyOf(row).field); }
std::string& Text(tinstelobject& p, const tsettingcontrol& row) { return p.*std::get<std::string tinstelobject::*>(KeyOf(row).field); }
double& Real(tinstelobject& p, const tsettingcontrol& row) { return p.*std::get<double tinstelobject::*>(KeyOf(row).field); }

// The two small diagrams of the "Diagram of Change" page: bars, or lamp posts (a line with a
// dot on top).
QPixmap ChangePicture(bool bars)
{
    return widgets::DrawnPixmap(QSize(96, 64), [bars](QPainter& p) {
        p.setPen(Qt::black);
        p.drawLine(6, 56, 90, 56);
        const int heights[] = {18, 30, 12, 38, 24};
        for (int i = 0; i < 5; ++i) {
            // Five columns 16 apart start at 12, so the last one runs from 76 to 86 and stays
            // within the base line, which ends at 90. A height of 38 puts the top at 56 - 38 = 18.
            const int x = 12 + i * 16, h = heights[i];
            if (bars) {
                p.fillRect(x, 56 - h, 10, h, QColor(0, 0, 160));
            } else {
                // The post stands at x + 5, the middle of the place a bar of width 10 would take,
                // so both pictures show the same diagram.
                p.drawLine(x + 5, 56, x + 5, 56 - h);
                p.setBrush(QColor(0, 0, 160));
                p.drawEllipse(QPoint(x + 5, 56 - h), 3, 3);
            }
        }
    }, Qt::white);
}

}  // namespace

// A view on the table itself, which lives as long as the program, so callers may keep it.
std::span<const tsettingcontrol> SettingsControls() { return Controls; }
std::span<const tsettinggroup> SettingsGroups() { return Groups; }

// The dialogs are held as replaceable functions: the window calls them through its dialogs member,
// and this fills in the real ones.
tsettingsdialogs tsettingsdialogs::Standard()
{
    tsettingsdialogs d;
    common::UseStandardFileDialogs(d);
    d.AskPassword = [](const common::tpasswordverifier& verifier, QWidget* parent) {
        return common::AskPassword(verifier, CurvelloPasswordTexts(), parent);
    };
    d.AskNewPassword = [](std::string& password, QWidget* parent) {
        return common::AskNewPassword(password, CurvelloPasswordTexts(), parent);
    };
    return d;
}

// ------------------------------------------------------------------ building the window

Tsettingsform::Tsettingsform(QWidget* parent)
    : common::tsettingswindow("settingsform", parent), dialogs(tsettingsdialogs::Standard())
{
    // Only the window and the file name are made ready here. The profile's values are not filled
    // in until Activate runs.
    Build();
    toonnaam();
}

Tsettingsform::~Tsettingsform() = default;

void Tsettingsform::Build()
{
    // "&New" has no action in this window: it stands in the menu, disabled.
    static const tmenuitem menus[] = {{"New1", "&New"},       {"Open1", "&Open"},         {"Save1", "Save"},
                                      {"SaveAs1", "Save &As..."}, {"Mainmenu1", "Main menu"}, {"Password1", "Password"}};
    AddMenus("MainMenu1", menus, false);

    std::map<std::string, tcolumns> columns;
    // The columns are kept by page title, so that the groups below can find the page they belong
    // to.
    for (const char* title : Pages) columns[title] = AddPage(PageControl1, title, U(title));
    for (const tsettinggroup& g : Groups) AddGroup(columns.at(g.page), g.column, g.name, g.title);

    // The example-names grid: a header row and a column that numbers the rows, neither read back.
    StringGrid1 = new QTableWidget(6, 5, GroupBox("ExampleNames"));
    common::CopySelectedCells(*StringGrid1);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    const char* heads[] = {"", "Horiz.axis", "units", "Vert.axis", "units"};
    for (int c = 0; c < 5; ++c) {
        for (int r = 0; r < 6; ++r) {
            // Every cell gets an item, the empty ones too, because vulobjects and haalobjects use
            // item() on the cells without testing for null.
            auto* item = new QTableWidgetItem(r == 0 ? U(heads[c]) : c == 0 ? QString::number(r) : QString());
            if (r == 0 || c == 0) {
                // Enabled alone, without the editable and selectable flags, makes the headings and
                // row numbers fixed text.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(palette().button());
            }
            StringGrid1->setItem(r, c, item);
        }
    }
    // Sized for all six rows, so the grid needs no scrolling: with rows of 30 pixels that is 6 *
    // 30 + 4 = 184.
    StringGrid1->setFixedHeight(6 * StringGrid1->rowHeight(0) + 4);
    StringGrid1->setMinimumWidth(5 * StringGrid1->columnWidth(0) + 4);
    GroupGrid("ExampleNames")->addWidget(StringGrid1, 0, 0, 1, 2);
    controls_["StringGrid1"] = StringGrid1;
    // Connected after the cells have been made, so that setting them up does not count as a
    // change.
    connect(StringGrid1, &QTableWidget::itemChanged, this, &Tsettingsform::Changed);

    for (const tsettingcontrol& row : Controls) {
        // The cells have no widget of their own: they live in StringGrid1, which is already in
        // place.
        if (row.kind == K::Cell) continue;
        QGridLayout* grid = GroupGrid(row.group);
        QWidget* box = GroupBox(row.group);
        QWidget* w = MakeControl(row, box);
        controls_[row.name] = w;
        // The first line below what the group's grid already holds. It is asked again for each
        // row, which keeps the controls in table order and puts the memo of the example names
        // under the grid.
        const int line = grid->rowCount();
        switch (row.kind) {
        case K::RadioTrue:
        case K::RadioFalse:
        case K::RadioValue: {
            // The buttons of one key are one exclusive group.
            auto* radio = static_cast<QRadioButton*>(w);
            JoinRadioGroup(row.key, radio, box);
            grid->addWidget(w, line, 0);
            // Just the two buttons of the change diagram have an extra text. It selects the
            // picture, "bars" or otherwise lamp posts, and serves as its tool tip.
            if (row.extra)
                AddPicture(grid, line, radio, row.name, ChangePicture(std::string(row.extra) == "bars"), box)
                    ->setToolTip(U(row.extra));
            break;
        }
        case K::Check:
        case K::Memo:
            grid->addWidget(w, line, 0, 1, 2);
            break;
        default: {
            QWidget* field = w;
            // Paths get a browse button beside the field. Its handler keeps a reference to the
            // row, which stays valid after the loop because the row is part of the static table.
            if (row.kind == K::FileText || row.kind == K::FolderText)
                field = FieldBeside(w, NewBrowseButton(row.name, [this, &row] { Browse(row); }, box), box);
            AddCaptioned(grid, line, row.caption, row.name, w, field);
            break;
        }
        }
    }
    FinishWindow(tbuttonorder::HelpCancelOK);
}

QWidget* Tsettingsform::MakeControl(const tsettingcontrol& row, QWidget* parent)
{
    // Stays null for a Cell, and the object name is set on it at the end without a test, so Build
    // must leave those rows out.
    QWidget* w = nullptr;
    switch (row.kind) {
    case K::Check: w = NewCheck(row.caption, parent); break;
    case K::RadioTrue:
    case K::RadioFalse:
    case K::RadioValue: w = NewRadio(row.caption, parent); break;
    // A highest value of 10 is what marks the two pen widths here. Another spin row ending at 10
    // would get the wide range as well, and its lower limit would then be checked only in
    // haalobjects.
    case K::Spin:
        // The pen widths take any whole number typed; only 1 to 10 are taken back.
        w = row.max == 10 ? NewSpin(-999, 999, parent) : NewSpin(row.min, row.max, parent);
        break;
    case K::Text:
    case K::FileText:
    case K::FolderText: w = NewLine(row.kind == K::Text ? 160 : 320, parent); break;  // room for a name or a path
    case K::Choice: {
        auto* c = new QComboBox(parent);
        // The list only offers suggestions; the teacher may type a name of his own, which is why
        // the edit text and not the index is stored.
        c->setEditable(true);
        // Empty parts are kept, so the closing bar in the list for the slope adds an empty choice
        // at the end.
        c->addItems(U(row.extra).split(QLatin1Char('|')));
        // Connected after the items are added, because the first item added already changes the
        // edit text.
        connect(c, &QComboBox::editTextChanged, this, &Tsettingsform::Changed);
        w = c;
        break;
    }
    case K::Number: {
        auto* e = new tnumberedit(parent);
        e->Settospin(true);
        e->SetIncrement(0.1L);
        // Follows the text and not the value, so a half-typed formula counts as a change too.
        connect(e, &QLineEdit::textChanged, this, &Tsettingsform::Changed);
        w = e;
        break;
    }
    case K::Memo: w = NewMemo(row.caption, parent); break;
    case K::Cell: break;
    }
    w->setObjectName(U(row.name));
    return w;
}

void Tsettingsform::toonnaam() { ShowFileName(editedSettingsFileName); }

// Begins the editing. The steps depend on their order: the list is made ready for editing first,
// the backup is copied from it before anything can change, and the controls are filled last.
void Tsettingsform::Activate()
{
    activated_ = true;
    common::MakeEditable(profileList, currentProfile, [] { return tinstelobject::CreateDefaults(); });
    backup_ = profileList->CreateCopy();
    // Kept as an index, because a pointer into the edited list means nothing in the copy.
    savedindex_ = profileList->IndexOf(currentProfile);
    edited_ = currentProfile;
    vulobjects();
    // Cleared after the filling, so that no signal sent while the controls were being set counts
    // as the teacher's change.
    changed = false;
}

// ------------------------------------------------------------------ filling and taking back

void Tsettingsform::vulobjects()
{
    // There is no profile before Activate and after done; the controls are then left alone.
    if (!edited_) return;
    tinstelobject& p = *edited_;
    FillRows<tsettingcontrol>(Controls, [&](const tsettingcontrol& row, QWidget* w) {
        switch (row.kind) {
        case K::Check: static_cast<QCheckBox*>(w)->setChecked(Switch(p, row)); break;
        // Only the button that should be on is touched, and the exclusive group switches its
        // partner off. With trace true, trace1 is checked and the row of trace0 does nothing.
        case K::RadioTrue:
            if (Switch(p, row)) static_cast<QRadioButton*>(w)->setChecked(true);
            break;
        case K::RadioFalse:
            if (!Switch(p, row)) static_cast<QRadioButton*>(w)->setChecked(true);
            break;
        case K::RadioValue: {
            // A value no button stands for leaves the group without a choice.
            auto* r = static_cast<QRadioButton*>(w);
            if (Whole(p, row) == row.min) {
                r->setChecked(true);
            } else if (r->isChecked()) {
                // A checked button of an exclusive group cannot be unchecked directly, so the rule
                // is lifted for a moment. With Lijn going from 0 to 2, button 0 is cleared here
                // and button 2 is checked when its row comes; with a value of 5 no button is left
                // on.
                QButtonGroup* group = r->group();
                group->setExclusive(false);
                r->setChecked(false);
                group->setExclusive(true);
            }
            break;
        }
        // The box holds the value within its range: a lijn_x1 of -150 shows as -100, and -100 is
        // what haalobjects then stores. A pen width of 25 shows unchanged.
        case K::Spin: static_cast<QSpinBox*>(w)->setValue(Whole(p, row)); break;
        case K::Text:
        case K::FileText:
        case K::FolderText: static_cast<QLineEdit*>(w)->setText(Q(Text(p, row))); break;
        case K::Choice: static_cast<QComboBox*>(w)->setEditText(Q(Text(p, row))); break;
        case K::Number: static_cast<tnumberedit*>(w)->SetNumberEditText(rtl::FloatToStr(Real(p, row))); break;
        // For a Cell max is the row and min the column, the order item() takes them in.
        case K::Cell: StringGrid1->item(row.max, row.min)->setText(Q(Text(p, row))); break;
        case K::Memo: break;
        }
    });
    // Open comes through here with another file, so the name shown is refreshed along with the
    // values.
    toonnaam();
}

// Copies the controls into the profile being edited, which is the live object in profileList.
// Nothing asks for confirmation here; undoing it is left to the backup. Input that cannot be used
// leaves the old value standing.
void Tsettingsform::haalobjects()
{
    if (!edited_) return;
    tinstelobject& p = *edited_;
    TakeRows<tsettingcontrol>(Controls, [&](const tsettingcontrol& row, QWidget* w) {
        switch (row.kind) {
        case K::Check: Switch(p, row) = static_cast<QCheckBox*>(w)->isChecked(); break;
        // One button of the pair is enough: when it is off, the other one is meant and false is
        // stored.
        case K::RadioTrue: Switch(p, row) = static_cast<QRadioButton*>(w)->isChecked(); break;
        case K::RadioFalse: break;  // its partner takes the key back
        case K::RadioValue:
            // When no button of the group is on, no row writes, so a value that has no button
            // survives opening and saving the window.
            if (static_cast<QRadioButton*>(w)->isChecked()) Whole(p, row) = row.min;
            break;
        case K::Spin: {
            const int v = static_cast<QSpinBox*>(w)->value();
            // This matters for the pen widths, whose box accepts up to 999: 25 lies outside 1 to
            // 10 and the old width stays.
            if (v >= row.min && v <= row.max) Whole(p, row) = v;
            break;
        }
        case K::Text:
        case K::FileText:
        case K::FolderText: Text(p, row) = codec::FromQString(static_cast<QLineEdit*>(w)->text()); break;
        case K::Choice: Text(p, row) = codec::FromQString(static_cast<QComboBox*>(w)->currentText()); break;
        case K::Number: {
            // A text that is no number or formula leaves the value as it was.
            auto* e = static_cast<tnumberedit*>(w);
            // The typed text must be worked out before correct() and value() are asked about it.
            e->CheckNumberEditText();
            if (e->correct()) Real(p, row) = double(e->value());
            break;
        }
        case K::Cell: Text(p, row) = codec::FromQString(StringGrid1->item(row.max, row.min)->text()); break;
        case K::Memo: break;
        }
    });
}

// ------------------------------------------------------------------ commands

void Tsettingsform::Browse(const tsettingcontrol& row)
{
    // The cast holds because only FileText and FolderText rows get a browse button, and both are
    // made as line edits. The folder row names no filter or extension; empty strings take their
    // place.
    BrowseInto(static_cast<QLineEdit*>(Control(row.name)), row.kind == K::FolderText, dialogs, row.filter ? row.filter : "",
               row.extra ? row.extra : "");
}

void Tsettingsform::OpenClick()
{
    std::string name;
    if (!dialogs.OpenFile(this, "ini-files(*.ini)|*.ini", "ini", name)) return;
    // The file is read into a local list first. When reading fails or the password is cancelled,
    // the function returns with the current list, its file name and the controls as they were.
    std::unique_ptr<tinstellijst> list;
    try {
        list = tinstellijst::CreateFromFile(name);
    } catch (const std::exception& e) {
        ShowMessageKind(common::ErrorText(e), common::mtError, common::mbOK);
        return;
    }
    // It is the opened file's own password that is asked for, not that of the list now in use.
    if (list->HasPassword() && !dialogs.AskPassword(list->PasswordVerifier(), this)) return;
    // Makes sure that Items(0) below exists for a file without profiles.
    if (list->Count() == 0) list->Add(tinstelobject::CreateDefaults());
    editedSettingsFileName = name;
    // This frees the old list, so edited_ and currentProfile point to nothing valid until the next
    // two lines; no call that uses them may come in between. The backup is not renewed, so
    // cancelling the window still returns to the earlier list.
    profileList = std::move(list);
    edited_ = &profileList->Items(0);
    currentProfile = edited_;
    vulobjects();
    // Set after the filling, so that OK asks about saving although no control was touched.
    changed = true;
}

// Writes the list as it stands in memory; callers run haalobjects first, or the latest input would
// be missing from the file. On failure the message is shown, changed stays set and the backup is
// not replaced.
bool Tsettingsform::WriteList()
{
    std::string error;
    if (!profileList->SaveToIni(editedSettingsFileName, error)) {
        ShowMessageKind(error, common::mtError, common::mbOK);
        return false;
    }
    changed = false;
    KeepAsBackup();
    return true;
}

void Tsettingsform::KeepAsBackup()
{
    // What was saved stays in force when the window later closes without a further change.
    backup_ = profileList->CreateCopy();
    // An index of -1, for a profile not found in the list, becomes 0.
    savedindex_ = std::max(0, profileList->IndexOf(edited_));
}

bool Tsettingsform::SaveClick()
{
    if (!profileList || !edited_) return false;
    // Settings read from a web address cannot be written back there: they are saved under a
    // name the teacher chooses.
    if (editedSettingsFileName.empty() || IsAddress(editedSettingsFileName)) return SaveAsClick();
    haalobjects();
    return WriteList();
}

bool Tsettingsform::SaveAsClick()
{
    if (!profileList || !edited_) return false;
    // A web address is not offered: settings are not written back there.
    const std::string proposed = IsAddress(editedSettingsFileName) ? std::string() : editedSettingsFileName;
    // Taking back and writing are handed over as one step, so nothing is written if the teacher
    // cancels the name. WriteList uses editedSettingsFileName, so the new name has to be in it by
    // the time the step runs.
    return SaveUnderNewName(editedSettingsFileName, proposed, dialogs, [this] {
        haalobjects();
        return WriteList();
    });
}

void Tsettingsform::PasswordClick()
{
    ChangePassword(profileList.get(), dialogs.AskNewPassword);
}

void Tsettingsform::OKClick()
{
    // The profile edited becomes the current one before done starts; done may still choose
    // another.
    currentProfile = edited_;
    done(QDialog::Accepted);
}

void Tsettingsform::HelpClick() { ShowHelpTopic(HelpContext); }

// Puts the list from before the editing back in force. The move frees the edited list, so
// currentProfile must be set again here. A missing backup or an empty list is made up with
// defaults, after which at least one profile exists.
void Tsettingsform::Restore()
{
    profileList = std::move(backup_);
    if (!profileList) profileList = tinstellijst::Create();
    if (profileList->Count() == 0) profileList->Add(tinstelobject::CreateDefaults());
    // The index is held within the list: -1 gives the first profile, and 4 in a list of three
    // gives 2, the last.
    currentProfile = &profileList->Items(std::clamp(savedindex_, 0, profileList->Count() - 1));
}

// Both OK and cancel end here, which makes it the one place that decides between the edited list
// and the backup.
void Tsettingsform::done(int result)
{
    // A window ended before it was activated has no backup yet; without this step Restore would
    // replace the profiles by a new list.
    if (!activated_) Activate();
    // OK without changes takes the other branch. That loses nothing: after a save KeepAsBackup has
    // made the saved list the backup.
    if (result == QDialog::Accepted && changed) {
        haalobjects();
        const int answer = ShowMessageKind("Inifile changed. Save ? ", common::mtInformation, common::mbYesNoCancel);
        // When closing is refused, the function leaves with the window open and the backup still
        // there, so the teacher can go on or cancel later.
        if (!MayCloseAfter(answer)) return;
        backup_.reset();
        // After a changed list is accepted, its first profile is in force, whichever one OKClick
        // had set.
        currentProfile = &profileList->Items(0);
        InitDataFolder();
    } else {
        Restore();
    }
    // Both branches have set currentProfile to a profile in the list, so it is not null here.
    currentProfile->left_to_right = true;
    // After Restore this pointer would refer to a freed profile. Null makes later calls of
    // vulobjects, haalobjects and the save commands do nothing.
    edited_ = nullptr;
    QDialog::done(result);
}

int ShowSettingsWindow(QWidget* parent)
{
    // The form lives only for this call; what lasts is in the globals: the list, the current
    // profile and the file name. The result tells the caller whether to take the name over.
    Tsettingsform form(parent);
    return form.exec();
}

}  // namespace graphing
