/*
 * Edits one link of a lesson book: it picks the link's kind, shows that kind's page and writes
 * what is changed there straight into the selected item. The constructor builds the pages from the
 * Rows table and then connects the controls, and toonstarter carries an item's values into them.
 * Edits go back through Store, which marks the book changed; updatingControls keeps the filling of
 * controls from being taken for edits. The item, the book and the guide are asked from the host at
 * each use. Double clicks and the "..." buttons start the programs or open the documents the
 * fields name.
 */
#include "lessonbook/author/linkeditor.h"

#include <climits>
#include <span>
#include <string_view>
#include <utility>
#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "lessonbook/author/cataloguetree.h"
#include "lessonbook/author/linktables.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/catalogues.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/itempaths.h"
#include "lessonbook/model/launch.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"
#include "platform/widgets/filedialog.h"

namespace lessonbook {

namespace fs = std::filesystem;

namespace {

QString Q(const std::string& cp1252) { return codec::ToQString(cp1252); }

// The error_code overload keeps a bad path or an unreachable drive from throwing; such a name
// counts as no file. An empty name is answered without touching the disk, so an unset program
// location lets the double click go on to its next choice.
bool IsFile(const std::string& modelPath)
{
    std::error_code ec;
    return !modelPath.empty() && fs::is_regular_file(fs::path(codec::ToUtf8(modelPath)), ec);
}

// Tags of the double click: which program an empty name stands for.
constexpr int tagStatistics = 1, tagGraphing = 2, tagMindMap = 7, tagLessons = 8, tagText = 10;
// The first three have no case in bestandvragenDblClick: with the field empty no program is
// picked, while a name in it still opens. A row with tag -1 goes further and does not listen for
// the double click at all.
constexpr int tagSecondStat = 100, tagSecondGraph = 101, tagAsIs = 0;

// The reader's Dutch for the captions of the pages (the authoring tool's English on the left).
QString PageCaption(const char* english, bool dutch)
{
    // Captions are compared by their text, so a key here has to match the wording in Rows or
    // PageGroups to the letter. One without an entry, such as "Module" or "Inifile", comes back
    // unchanged for the reader too.
    static constexpr std::pair<const char*, const char*> Dutch[] = {
        {"Name file", "Naam bestand"},         {"RVF file", "RVF bestand"},
        {"Ontop lessons file", "Ontop lessen bestand"}, {"Extra program", "Extra programma"},
        {"Number map", "Nummer kaart"},        {"Level map", "Niveau kaart"},
        {"Start up with", "Opstarten met"},    {"Association", "Associatie"},
        {"Pictures and sound", "Beeld en geluid"}, {"Start extra program", "Start extra programma"},
    };
    if (dutch)
        for (const auto& [en, nl] : Dutch)
            if (std::string_view(english) == en) return QString::fromUtf8(nl);
    return QString::fromUtf8(english);
}

}  // namespace

// BuildPages has to run before the connections at the end, because it creates the spin box, the
// lists and the hidden line edit they use. It also fills the lists while they are still
// unconnected: Qt makes the first entry added to an empty list current and signals it, which would
// otherwise reach Store as a choice.
tlinkeditor::tlinkeditor(tlinkhost host, QWidget* parent) : QWidget(parent), host_(std::move(host))
{
    setObjectName(QStringLiteral("LinkEditor"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    GroupBox1 = new QGroupBox(host_.reader ? QStringLiteral("Soort link") : QStringLiteral("Type of link"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* kindRow = new QVBoxLayout(GroupBox1);
    ComboBox4 = new QComboBox(GroupBox1);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    ComboBox4->setMaxVisibleItems(12);
    // The reader's entries carry their kind as item data, so their order is free. The authoring
    // tool's entries carry none: there the position itself is turned into a kind by PositionKind,
    // so the order of the captions counts.
    if (host_.reader)
        for (const tkindentry& e : ReaderLinkKinds()) ComboBox4->addItem(QString::fromUtf8(e.caption), int(e.kind));
    else
        for (const char* caption : LinkKindCaptions()) ComboBox4->addItem(QString::fromUtf8(caption));
    kindRow->addWidget(ComboBox4);
    kindRow->addStretch();
    top->addWidget(GroupBox1);

    // The reader keeps its design's Dutch; the authoring tool puts English over it.
    const bool dutch = host_.reader;
    GroupBox2 = new QGroupBox(dutch ? QStringLiteral("Positie ontop tekst in %") : QStringLiteral("Position ontop text in %"),
                              this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setToolTip(dutch ? QStringLiteral("-1 is standaardwaarde") : QStringLiteral("-1 is default value"));
    auto* place = new QGridLayout(GroupBox2);
    // Each spin box takes two grid columns, caption first: col 1 gives columns 2 and 3. That makes
    // four columns in all, which the check box below spans.
    auto spin = [&](const char* caption, const char* name, int row, int col) {
        auto* label = new QLabel(QString::fromUtf8(caption), GroupBox2);
        auto* s = new QSpinBox(GroupBox2);
        s->setObjectName(QString::fromUtf8(name));
        // The lower end is -1 because that value stands for the default place. Qt clamps what is
        // set from code as well, so a smaller number in an item would show as -1; the item keeps
        // its own number, since showing stores nothing.
        s->setRange(-1, INT_MAX);
        place->addWidget(label, row, col * 2);
        place->addWidget(s, row, col * 2 + 1);
        return s;
    };
    // The numbers in the names do not follow the places: 3 is the top and 2 the width. The
    // connections to the item's fields further down use the same pairing, so both have to change
    // together.
    LMDSpinEdit1 = spin(dutch ? "Links" : "Left", "LMDSpinEdit1", 0, 0);
    LMDSpinEdit3 = spin(dutch ? "Boven" : "Top", "LMDSpinEdit3", 0, 1);
    LMDSpinEdit2 = spin(dutch ? "Breedte" : "Width", "LMDSpinEdit2", 1, 0);
    LMDSpinEdit4 = spin(dutch ? "Hoogte" : "Height", "LMDSpinEdit4", 1, 1);
    LMDCheckBox1 = new QCheckBox(dutch ? QStringLiteral("Tonen") : QStringLiteral("Show"), GroupBox2);
    LMDCheckBox1->setObjectName(QStringLiteral("LMDCheckBox1"));
    place->addWidget(LMDCheckBox1, 2, 0, 1, 4);
    top->addWidget(GroupBox2);
    top->addStretch();
    column->addLayout(top);

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    column->addWidget(Notebook1, 1);
    BuildPages();

    // The activated signal comes only when the user picks an entry, even the one already current.
    // Setting the index in toonstarter does not raise it, so showing an item never runs
    // ComboBox4Change.
    connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(); });
    // The field is a pointer to member, kept by value in the connection and applied to whichever
    // item is selected when the signal comes. The inner lambda may capture by reference because
    // Store calls it before returning.
    auto spinStore = [this](QSpinBox* s, int32_t tstarter::*field) {
        connect(s, &QSpinBox::valueChanged, this, [this, field](int v) { Store([&](tstarter& i) { i.*field = v; }); });
    };
    spinStore(LMDSpinEdit1, &tstarter::assignLeft);
    spinStore(LMDSpinEdit2, &tstarter::assignWidth);
    spinStore(LMDSpinEdit3, &tstarter::assignTop);
    spinStore(LMDSpinEdit4, &tstarter::assignHeight);
    spinStore(SpinEdit1, &tstarter::mapNumber);
    connect(LMDCheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { Store([&](tstarter& i) { i.showAssignment = on ? 1 : 0; }); });
    // What is stored is the code in the entry's item data, not its position, so a list refilled by
    // SetModuleLists in another order still stores the right module.
    auto moduleStore = [this](QComboBox* list, int32_t tstarter::*field) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, field](int index) {
            if (index < 0) return;  // nothing selected stores nothing
            const int32_t code = list->itemData(index).toInt();
            Store([&](tstarter& i) { i.*field = code; });
        });
    };
    moduleStore(ComboBox2, &tstarter::statModule);
    moduleStore(ComboBox1, &tstarter::graphModule);
    // For the map lists the position is the stored value: "Nuts 3" is the third entry and stores
    // 2. Inserting or moving an entry in BuildPages would change the meaning of numbers already in
    // books.
    auto positionStore = [this](QComboBox* list, int32_t tstarter::*field) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, field](int index) {
            if (index < 0) return;
            Store([&](tstarter& i) { i.*field = index; });
        });
    };
    positionStore(ComboBox3, &tstarter::mapLevel);
    positionStore(ComboBox5, &tstarter::mapPresentation);
    connect(vragenRVFbestand, &QLineEdit::textChanged, this, [this](const QString& text) {
        Store([&](tstarter& i) { i.lessonAssignment = codec::FromQString(text); });
    });
}

// Creates one file field and ties it to its item field in both directions: the connection stores
// what is typed, and the entry in fileEdits_ lets toonstarter fill it and eventFilter recognise
// it. A field made without this entry would keep showing the previous item's name.
widgets::tfilenameedit* tlinkeditor::FileEdit(QWidget* page, const char* name, const char* filter, const char* ext,
                                              std::string tstarter::*field, int tag)
{
    auto* edit = new widgets::tfilenameedit(page);
    edit->setObjectName(QString::fromUtf8(name));
    edit->SetFilter(filter);
    edit->SetDefaultExt(ext);
    // The name is stored exactly as typed or chosen.
    connect(edit, &widgets::tfilenameedit::fileNameChanged, this, [this, field](const QString& text) {
        Store([&](tstarter& i) { i.*field = codec::FromQString(text); });
    });
    // Tag 0 is listened to as well; only a negative tag leaves the double click to the line edit.
    // The filter sits on the inner line edit, since that is the widget the mouse event reaches.
    if (tag >= 0) edit->Edit()->installEventFilter(this);
    fileEdits_.push_back({edit, field, tag});
    return edit;
}

namespace {

// One line of a page: a caption (none: nullptr) and what stands beside it.
enum class trowkind { File, StatModules, GraphModules, MapNumber, MapLevel, MapStart, Note, ArgumentFile };
using teditmember = widgets::tfilenameedit* tlinkeditor::*;
using tbuttonmember = QToolButton* tlinkeditor::*;
// Rows fills this by position, so a new member belongs at the end, with a default, or every longer
// row shifts. A null caption leaves the first column empty, as for the second RVF field that
// stands under the first.
struct trow {
    int page;
    trowkind kind;
    const char* caption;
    // A file edit: its name, filter, default extension, item field and double-click tag (-1 none).
    const char* name = nullptr;
    // The address of the filter string, not the string itself; it is read when the page is built.
    const char* const* filter = nullptr;
    const char* ext = nullptr;
    std::string tstarter::*field = nullptr;
    int tag = -1;
    teditmember member = nullptr;
    // The "..." button beside it: a start button of the statistics page (start set), or a
    // disabled one.
    tbuttonmember start = nullptr;
    // Null gives no button at all. A name with a null start gives a greyed button, and a name with
    // start set gives a working one whose pointer lands in that member.
    const char* button = nullptr;
};

using namespace linkfilters;
using E = tlinkeditor;

// The pages in the order of the kind list; page 0 ("None") and page 10 ("End") are empty.
const char* const PageGroups[] = {nullptr,  "Tabulon",  "Curvello Studio", "Association", "Pictures and sound",
                                  "Start extra program", "Folianto", "Ideamesh", "Quizplay", "Atlasvue", nullptr};

// The order of the rows within a page is their order on the screen, because each takes the next
// free grid line. The page number is an index into PageGroups and must name a page with a group:
// pages without one have no grid to put a row in.
const trow Rows[] = {
    {1, trowkind::StatModules, "Module"},
    {1, trowkind::File, "Name file", "bestandtabulon", &StatisticsFiles, "TBN", &tstarter::statDataFile, tagStatistics, &E::bestandtabulon, &E::Speedstatnaamfile, "Speedstatnaamfile"},
    {1, trowkind::File, "Inifile", "initabulon", &IniFiles, "INI", &tstarter::statSettingsFile, -1, &E::initabulon, &E::Speedstatnaamini, "Speedstatnaamini"},
    {1, trowkind::File, "RVF file", "TABULONRTFbestand", &RvfFiles, "RVF", &tstarter::statAssignment1, tagText, &E::TABULONRTFbestand, &E::Speedstatnaamontop1, "Speedstatnaamontop1"},
    {1, trowkind::File, nullptr, "tabulonrtf2bestand", &RvfFiles, "RVF", &tstarter::statAssignment2, tagSecondStat, &E::tabulonrtf2bestand, &E::Speedstatnaamontop2, "Speedstatnaamontop2"},
    {1, trowkind::File, "Ontop lessons file", "Tabulonlesbestand", &LesFiles, "les", &tstarter::statLessonFile, tagLessons, &E::Tabulonlesbestand, &E::Speedstatnaamlessen, "Speedstatnaamlessen"},
    {2, trowkind::GraphModules, "Module"},
    {2, trowkind::File, "Name file", "CUbestand", &GraphingFiles, "GRF", &tstarter::graphDataFile, tagGraphing, &E::CUbestand, nullptr, "Speedcunaamfile"},
    {2, trowkind::File, "Inifile", "CUinifile", &IniFiles, "INI", &tstarter::graphSettingsFile, -1, &E::CUinifile, nullptr, "Speedcunaamini"},
    {2, trowkind::File, "RVF file", "CURTFbestand", &RvfFiles, "RTF", &tstarter::graphAssignment1, tagText, &E::CURTFbestand, nullptr, "Speedcunaamontop1"},
    {2, trowkind::File, nullptr, "curtf2bestand", &RvfFiles, "RTF", &tstarter::graphAssignment2, tagSecondGraph, &E::curtf2bestand, nullptr, "Speedcunaamontop2"},
    {2, trowkind::File, "Ontop lessons file", "culesbestand", &LesFiles, "les", &tstarter::graphLessonFile, tagLessons, &E::culesbestand, nullptr, "Speedcunaamlessen"},
    {2, trowkind::ArgumentFile, nullptr},
    {3, trowkind::Note, "Programma opstarten via bestand"},
    {3, trowkind::File, "Name file", "LMDFileOpenEdit2", &AssociatedFiles, "HTML", &tstarter::associatedFile, tagAsIs, &E::LMDFileOpenEdit2},
    {4, trowkind::File, "Name file", "LMDFileOpenEdit3", &MediaFiles, "HTML", &tstarter::mediaFile, -1, &E::LMDFileOpenEdit3},
    {5, trowkind::File, "Extra program", "LMDFileOpenEdit4", &AllFiles, "PPT", &tstarter::extraProgram, -1, &E::LMDFileOpenEdit4},
    {5, trowkind::File, "Name file", "LMDFileOpenEdit1", &AllFiles, "PPT", &tstarter::extraProgramFile, -1, &E::LMDFileOpenEdit1},
    {6, trowkind::File, "Name file", "bestandstarter", &LessonBooks, "LPD", &tstarter::bookFile, -1, &E::bestandstarter},
    {7, trowkind::File, "Name file", "bestandideamesh", &MindMaps, "TBN", &tstarter::mindMapFile, tagMindMap, &E::bestandideamesh},
    {7, trowkind::File, "RVF file", "IdeameshRVFbestand", &RvfFiles, "RVF", &tstarter::mindMapAssignment, tagText, &E::IdeameshRVFbestand},
    {8, trowkind::File, "Name file", "bestandvragen", &QuestionSets, "EXT", &tstarter::lessonFile, tagLessons, &E::bestandvragen},
    {9, trowkind::File, "Name file", "bestandkaart", &Maps, "MAP", &tstarter::mapFile, tagAsIs, &E::bestandkaart},
    {9, trowkind::MapNumber, "Number map"},
    {9, trowkind::MapLevel, "Level map"},
    {9, trowkind::MapStart, "Start up with"},
    {9, trowkind::File, "RVF file", "kaartRVFbestand", &RvfFiles, "RVF", &tstarter::mapAssignment, tagText, &E::kaartRVFbestand},
};

}  // namespace

// Pages are added in index order, since the stack is later addressed by number: first those of
// PageGroups, 0 to 9, then the reader's three, then the end page. The rows are laid in between,
// which works because the grids are remembered per page.
void tlinkeditor::BuildPages()
{
    std::vector<QGridLayout*> grids;
    // The end item's page comes last, after the reader's pages of the outside environments.
    for (const char* group : std::span(PageGroups).first(std::size(PageGroups) - 1)) {
        auto* page = new QWidget(Notebook1);
        auto* outer = new QVBoxLayout(page);
        outer->setContentsMargins(0, 0, 0, 0);
        QGridLayout* grid = nullptr;
        if (group) {
            auto* box = new QGroupBox(PageCaption(group, host_.reader), page);
            grid = new QGridLayout(box);
            outer->addWidget(box);
        }
        outer->addStretch();
        Notebook1->addWidget(page);
        grids.push_back(grid);
    }
    // The list is made with the editor as parent and moves to its page when the grid takes it in,
    // so it needs no page here. The same goes for the spin box and the buttons.
    auto list = [this](const char* name, const QStringList& entries) {
        auto* l = new QComboBox(this);
        l->setObjectName(QString::fromUtf8(name));
        l->setMaxVisibleItems(20);
        l->addItems(entries);
        return l;
    };
    auto modules = [&](const char* name, std::span<const tmoduleentry> entries) {
        QComboBox* l = list(name, {});
        for (const tmoduleentry& e : entries) l->addItem(QString::fromUtf8(e.caption), int(e.code));
        return l;
    };
    for (const trow& r : Rows) {
        QGridLayout* grid = grids[size_t(r.page)];
        const int line = grid->rowCount();
        QWidget* control = nullptr;
        QWidget* beside = nullptr;
        switch (r.kind) {
            case trowkind::File: {
                widgets::tfilenameedit* edit = FileEdit(grid->parentWidget(), r.name, *r.filter, r.ext, r.field, r.tag);
                // The named member and the entry in fileEdits_ now point to the same widget, which
                // Qt's parent chain owns; neither of them deletes it.
                this->*r.member = edit;
                control = edit;
                if (r.button) {
                    auto* b = new QToolButton(this);
                    b->setText(QStringLiteral("..."));
                    b->setObjectName(QString::fromUtf8(r.button));
                    if (r.start) {
                        this->*r.start = b;
                        b->setToolTip(QStringLiteral("Start"));
                    } else {
                        b->setEnabled(false);  // the graphing page's buttons have no work of their own
                    }
                    beside = b;
                }
                break;
            }
            case trowkind::StatModules: control = ComboBox2 = modules("ComboBox2", StatisticsModules()); break;
            case trowkind::GraphModules: control = ComboBox1 = modules("ComboBox1", GraphingModules()); break;
            case trowkind::MapNumber:
                control = SpinEdit1 = new QSpinBox(this);
                SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
                SpinEdit1->setRange(INT_MIN, INT_MAX);
                break;
            case trowkind::MapLevel:
                control = ComboBox3 = list("ComboBox3", {"Default", "Nuts 4", "Nuts 3", "Nuts 2", "Nuts 1", "Country"});
                break;
            case trowkind::MapStart:
                control = ComboBox5 = list("ComboBox5", {"Empty map", "Map", "Table", "Table and map", "Data", "Lijst"});
                break;
            // A note fills both columns itself and has no control, so it skips the shared placing
            // after the switch, which would otherwise add a null widget.
            case trowkind::Note: grid->addWidget(new QLabel(QString::fromUtf8(r.caption)), line, 0, 1, 2); continue;
            case trowkind::ArgumentFile:
                control = Button6 = new QPushButton(QStringLiteral("VMGRF"), this);
                Button6->setObjectName(QStringLiteral("Button6"));
                Button6->setAutoDefault(false);  // Enter in a file edit is no click on it
                break;
        }
        if (r.caption) grid->addWidget(new QLabel(PageCaption(r.caption, host_.reader)), line, 0);
        grid->addWidget(control, line, 1);
        if (beside) grid->addWidget(beside, line, 2);
    }
    if (host_.reader) {
        // The kind serves as page index here, as kindLesson does for the hidden line edit below.
        // Both rely on the first ten pages standing in the order of the kinds.
        QGridLayout* statistics = grids[size_t(kindStatistics)];
        SurveyCheckBox = new QCheckBox(QStringLiteral("Zelvo-Survey"), statistics->parentWidget());
        SurveyCheckBox->setObjectName(QStringLiteral("SurveyCheckBox"));
        statistics->addWidget(SurveyCheckBox, statistics->rowCount(), 1);
        connect(SurveyCheckBox, &QCheckBox::clicked, this, [this](bool on) { SurveyCheckBoxClick(on); });
        BuildReaderPages();
    }
    // With the authoring tool this page gets index 10; with the reader, where pages 10 to 12 are
    // the catalogue trees, it gets 13. ReaderKindPage has to agree with that.
    auto* end = new QWidget(Notebook1);
    end->setObjectName(QStringLiteral("EndPage"));
    Notebook1->addWidget(end);
    // The lessons page keeps the lesson's assignment, which the author does not edit here.
    vragenRVFbestand = new QLineEdit(Notebook1->widget(kindLesson));
    vragenRVFbestand->setObjectName(QStringLiteral("vragenRVFbestand"));
    vragenRVFbestand->setVisible(false);

    // The loop over Rows has set these five buttons through each row's start member. A statistics
    // row that loses its button would leave a null sender here.
    connect(Speedstatnaamfile, &QToolButton::clicked, this, [this] { SpeedstatnaamfileClick(); });
    connect(Speedstatnaamini, &QToolButton::clicked, this, [this] { SpeedstatnaaminiClick(); });
    connect(Speedstatnaamontop1, &QToolButton::clicked, this, [this] { Speedstatnaamontop1Click(1); });
    connect(Speedstatnaamontop2, &QToolButton::clicked, this, [this] { Speedstatnaamontop1Click(2); });
    connect(Speedstatnaamlessen, &QToolButton::clicked, this, [this] { SpeedstatnaamlessenClick(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
}

// Edits from the controls pass through here, apart from the choice of kind. While an item is being
// shown, or with none selected, nothing happens and the book stays unmarked. Otherwise the book
// counts as changed even if the new value equals the old one.
void tlinkeditor::Store(const std::function<void(tstarter&)>& store)
{
    if (updatingControls) return;
    tstarter* item = host_.selected();
    if (!item) return;
    host_.book().changed = 1;
    store(*item);
}

// Gives the kind the list stands for at this moment. In the reader a list without a selection
// falls back on shownKind_, the kind of the item toonstarter last showed.
int32_t tlinkeditor::ListedKind() const
{
    if (!host_.reader) return PositionKind(ComboBox4->currentIndex());
    // An item no entry shows (the map kind) keeps its kind until the author chooses another.
    const int position = ComboBox4->currentIndex();
    return position < 0 ? shownKind_ : ComboBox4->itemData(position).toInt();
}

// An empty span leaves its list alone, so one list can be replaced without the other. A refilled
// list stands on its first entry, whatever the item holds, until toonstarter selects the item's
// module again. The flag goes back to its earlier value, so a call from within another quiet
// stretch does not end that stretch.
void tlinkeditor::SetModuleLists(std::span<const tmoduleentry> statistics, std::span<const tmoduleentry> graphing)
{
    const bool was = updatingControls;
    updatingControls = true;  // refilling is no choice of the author's
    for (auto [list, entries] : {std::pair{ComboBox2, statistics}, std::pair{ComboBox1, graphing}}) {
        if (entries.empty()) continue;
        list->clear();
        for (const tmoduleentry& e : entries) list->addItem(QString::fromUtf8(e.caption), int(e.code));
    }
    updatingControls = was;
}

// Shows the item without changing it: setting the controls raises their change signals, and Store
// ignores these while the flag is up. A null item leaves the controls as they were.
void tlinkeditor::toonstarter(tstarter* item)
{
    updatingControls = true;
    // The destructor lowers the flag on every way out, the early return for a null item included.
    // It sets false instead of the earlier value, so a caller that raised the flag itself has to
    // raise it again afterwards.
    struct tquiet {
        bool& flag;
        ~tquiet() { flag = false; }
    } quiet{updatingControls};
    if (!item) return;
    shownKind_ = item->kind;
    const int position = host_.reader ? ReaderKindPosition(item->kind) : KindPosition(item->kind);
    const int page = host_.reader ? ReaderKindPage(item->kind) : position;
    // A position of -1 empties the kind list. The reader then still finds its page through
    // ReaderKindPage, while in the authoring tool position and page are the same number.
    ComboBox4->setCurrentIndex(position);
    Notebook1->setCurrentIndex(page);
    GroupBox2->setVisible(HasAssignmentPosition(page));
    LMDSpinEdit1->setValue(item->assignLeft);
    LMDSpinEdit2->setValue(item->assignWidth);
    LMDSpinEdit3->setValue(item->assignTop);
    LMDSpinEdit4->setValue(item->assignHeight);
    LMDCheckBox1->setChecked(item->showAssignment != 0);
    // Browsing starts in the book's folder, where its documents are.
    const std::string folder = codec::ToUtf8(host_.book().folder);
    // The text is set even when the item's name is empty, so nothing of the previous item stays
    // behind. The start folder changes only if the book has one; otherwise the dialog keeps the
    // folder it had.
    for (const tfileedit& f : fileEdits_) {
        f.edit->Edit()->setText(Q(item->*f.field));
        if (!folder.empty()) f.edit->Dialog().InitialDir = folder;
    }
    vragenRVFbestand->setText(Q(item->lessonAssignment));
    // Both map lists have six entries, 0 to 5. A stored 6 therefore selects nothing, and the item
    // still keeps its 6 until an entry is chosen.
    ComboBox5->setCurrentIndex(item->mapPresentation >= 0 && item->mapPresentation < ComboBox5->count() ? item->mapPresentation : -1);
    ComboBox3->setCurrentIndex(item->mapLevel >= 0 && item->mapLevel < ComboBox3->count() ? item->mapLevel : -1);
    SpinEdit1->setValue(item->mapNumber);
    // A code no entry carries leaves the list as it was; -1 selects nothing.
    auto select = [](QComboBox* list, int32_t code) {
        if (code == -1) {
            list->setCurrentIndex(-1);
            return;
        }
        const int entry = list->findData(int(code));
        if (entry >= 0) list->setCurrentIndex(entry);
    };
    select(ComboBox2, item->statModule);
    select(ComboBox1, item->graphModule);
    if (host_.reader) {
        // The box shows the reverse of the item's value: 0 is ticked and anything else is not,
        // matching what SurveyCheckBoxClick stores.
        SurveyCheckBox->setChecked(item->useStatistics() == 0);
        treeview3zetnode(item->algebrakitExercise);
        treeview4zetnode(item->math4allTopic);
        treeview5zetnode(item->mathunitedTopic());
        // A mode the group does not have shows no button pressed.
        for (int i = 0; i < 3; ++i) {
            // With auto-exclusive on, Qt refuses to uncheck the button that is checked. Switching
            // it off for the moment lets a mode of, say, -1 clear all three; a mode of 1 leaves
            // just "Tester" pressed. The buttons store on clicked, which setChecked does not
            // raise.
            RadioButtons[i]->setAutoExclusive(false);
            RadioButtons[i]->setChecked(item->algebrakitMode == i);
            RadioButtons[i]->setAutoExclusive(true);
        }
    }
}

// The open item is stored first, while it still has its old kind, and the selected item is asked
// for only after that call. Without an item the page still changes, but nothing is stored.
// showSelected comes last, so the item is shown with its new kind.
void tlinkeditor::ComboBox4Change()
{
    // Runs whatever updatingControls says: a kind chosen is always the author's.
    host_.storeOpenItem();
    const int position = ComboBox4->currentIndex();
    tstarter* item = host_.selected();
    if (host_.reader) {
        const int32_t kind = position < 0 ? shownKind_ : ComboBox4->itemData(position).toInt();
        const int page = ReaderKindPage(kind);
        Notebook1->setCurrentIndex(page);
        GroupBox2->setVisible(HasAssignmentPosition(page) || page == kindLesson);
        if (!item) return;
        host_.book().changed = 1;
        item->kind = kind;
        host_.showSelected();
        return;
    }
    // In the authoring tool the list's position is also the page number; only the item needs the
    // translation by PositionKind.
    Notebook1->setCurrentIndex(position);
    if (!item) return;
    host_.book().changed = 1;
    item->kind = PositionKind(position);
    host_.showSelected();
}

// Only the double click is taken. Returning true ends it here, so the line edit does not also
// select the word under the mouse; other events go on as usual.
bool tlinkeditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (const tfileedit& f : fileEdits_)
            if (f.edit->Edit() == watched && f.tag >= 0) {
                bestandvragenDblClick(f.edit, f.tag);
                return true;
            }
    return QWidget::eventFilter(watched, event);
}

// Only the reader calls this, so the trees, their labels and the mode buttons stay unset in the
// authoring tool. Code that touches them checks host_.reader first or is reached from these pages.
// The order of the table fixes the page numbers: Math4All 10, algebrakit 11, mathunited 12.
void tlinkeditor::BuildReaderPages()
{
    // Pages 10 to 12: a tree of the environment's catalogue, the chosen row's path above it.
    struct tpage {
        const char* group;
        const char* label;
        const char* tree;
        QLabel* tlinkeditor::*labelMember;
        tcataloguetree* tlinkeditor::*treeMember;
        int32_t tstarter::*field;
    } pages[] = {
        {"Math4All", "Label25", "TreeView4", &tlinkeditor::Label25, &tlinkeditor::TreeView4, &tstarter::math4allTopic},
        {"algebrakit", "Label9", "TreeView3", &tlinkeditor::Label9, &tlinkeditor::TreeView3, &tstarter::algebrakitExercise},
        {"mathunited", "Label26", "TreeView5", &tlinkeditor::Label26, &tlinkeditor::TreeView5, &tstarter::spareInt1},
    };
    for (const tpage& p : pages) {
        auto* page = new QWidget(Notebook1);
        auto* outer = new QVBoxLayout(page);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* box = new QGroupBox(QString::fromUtf8(p.group), page);
        auto* column = new QVBoxLayout(box);
        auto* label = new QLabel(box);
        label->setObjectName(QString::fromUtf8(p.label));
        auto* tree = new tcataloguetree(box);
        tree->setObjectName(QString::fromUtf8(p.tree));
        tree->setMinimumHeight(220);
        column->addWidget(label);
        column->addWidget(tree, 1);
        // The choice of mode belongs to the algebrakit page alone. Its buttons' order is the
        // stored value: Trainer 0, Tester 1, CAS 2.
        if (p.treeMember == &tlinkeditor::TreeView3) {
            RadioGroup1 = new QGroupBox(box);
            RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
            auto* row = new QHBoxLayout(RadioGroup1);
            const char* modes[] = {"Trainer", "Tester", "CAS"};
            for (int i = 0; i < 3; ++i) {
                RadioButtons[i] = new QRadioButton(QString::fromUtf8(modes[i]), RadioGroup1);
                RadioButtons[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
                row->addWidget(RadioButtons[i]);
                connect(RadioButtons[i], &QRadioButton::clicked, this, [this, i] { RadioGroup1Click(i); });
            }
            row->addStretch();
            column->addWidget(RadioGroup1);
        }
        outer->addWidget(box, 1);
        Notebook1->addWidget(page);
        this->*p.labelMember = label;
        this->*p.treeMember = tree;
        // Copied out of the table, which is local to this method and gone by the time the signal
        // comes; the lambda then holds the pointer to member by value.
        int32_t tstarter::*field = p.field;
        connect(tree, &QTreeWidget::currentItemChanged, this, [this, tree, label, field] { TreeChange(tree, label, field); });
    }
}

// The address of the catalogues is kept for the path texts, so they must outlive the editor or be
// replaced by another call. In the authoring tool there are no trees to fill and the call does
// nothing.
void tlinkeditor::FillCatalogueTrees(const tcatalogues& catalogues)
{
    if (!host_.reader) return;
    catalogues_ = &catalogues;
    const bool filling = updatingControls;
    updatingControls = true;  // filling chooses nothing
    TreeView3->Fill(catalogues.algebra);
    TreeView4->Fill(catalogues.math4all);
    TreeView5->Fill(catalogues.mathunited);
    updatingControls = filling;
}

// Selects the item's row and writes its path above the tree. The label is cleared first, so a row
// that cannot be shown leaves no path of the previous item. The flag is restored to its earlier
// value, which keeps toonstarter's quiet stretch going after the call.
void tlinkeditor::ZetNode(tcataloguetree* tree, QLabel* label, int32_t row)
{
    label->clear();
    // Showing the item's row is no choice of the author's.
    const bool filling = updatingControls;
    updatingControls = true;
    tree->SelectRow(row);
    updatingControls = filling;
    // Three cases leave the label empty: no row chosen, a row the tree has no node for, and
    // catalogues not yet filled in.
    if (row < 0 || !tree->RowNode(row) || !catalogues_) return;
    const tcatalogue& c = tree == TreeView3 ? catalogues_->algebra : tree == TreeView4 ? catalogues_->math4all : catalogues_->mathunited;
    label->setText(codec::ToQString(c.PathText(row)));
}

void tlinkeditor::treeview3zetnode(int32_t row) { ZetNode(TreeView3, Label9, row); }
void tlinkeditor::treeview4zetnode(int32_t row) { ZetNode(TreeView4, Label25, row); }
void tlinkeditor::treeview5zetnode(int32_t row) { ZetNode(TreeView5, Label26, row); }

// The other direction of ZetNode: the user's row goes into the item and its path into the label.
// Choosing row 5 in TreeView4, for instance, stores 5 in math4allTopic. A selection without a row
// stores nothing, so the item keeps its earlier topic.
void tlinkeditor::TreeChange(tcataloguetree* tree, QLabel* label, int32_t tstarter::*field)
{
    if (updatingControls || !host_.selected()) return;
    const int32_t row = tree->SelectedRow();
    if (row < 0) return;
    Store([&](tstarter& i) { i.*field = row; });
    if (catalogues_) {
        const tcatalogue& c = tree == TreeView3 ? catalogues_->algebra : tree == TreeView4 ? catalogues_->math4all : catalogues_->mathunited;
        label->setText(codec::ToQString(c.PathText(row)));
    }
}

void tlinkeditor::TreeView3Change() { TreeChange(TreeView3, Label9, &tstarter::algebrakitExercise); }
void tlinkeditor::TreeView4Change() { TreeChange(TreeView4, Label25, &tstarter::math4allTopic); }
void tlinkeditor::TreeView5Change() { TreeChange(TreeView5, Label26, &tstarter::spareInt1); }

void tlinkeditor::RadioGroup1Click(int index)
{
    Store([&](tstarter& i) { i.algebrakitMode = index; });
}

void tlinkeditor::SurveyCheckBoxClick(bool ticked)
{
    // Ticked: the survey program starts in place of the statistics program.
    Store([&](tstarter& i) { i.useStatistics() = ticked ? 0 : 1; });
}

// A filled field opens its document; an empty one starts the program its tag stands for. Each step
// is taken only if its file exists, so a missing program or document falls through to the last
// step, which concerns lesson fields alone.
void tlinkeditor::bestandvragenDblClick(widgets::tfilenameedit* edit, int tag)
{
    const tstartplanning& book = host_.book();
    const tguide& guide = host_.guide();
    const std::string text = codec::FromQString(edit->Edit()->text());
    // Names count from the book's folder, as the started program sees them.
    std::string name = text.empty() ? std::string() : ExpandBookPath(text, book.folder);
    std::string program;
    // Only an empty field picks a program. A name whose file is missing does not, so a mistyped
    // name never starts the editor as if nothing had been filled in.
    if (name.empty()) {
        switch (tag) {
            case tagStatistics: program = guide.Full(locTABULON); break;
            case tagGraphing: program = guide.Full(locKQ); break;
            case tagMindMap: program = guide.Full(locIDEAMESH); break;
            case tagLessons: program = guide.Full(locMAKEFOLIANTO); break;
            case tagText: program = guide.Full(locRVF); break;
            default: break;
        }
    }
    // Programs are started in the book's folder, the same folder the names were expanded from, so
    // relative names mean the same on both sides.
    const std::string folder = codec::ToUtf8(book.folder);
    if (!program.empty() && IsFile(program)) {
        shell::StartProgram(codec::ToUtf8(program), {}, folder);
        return;
    }
    if (!name.empty() && IsFile(name)) {
        // A document opens in the desktop's application; a program that the locations file does
        // not name is not started from here.
        const std::string path = codec::ToUtf8(name);
        if (IsProgramFile(path))
            QApplication::beep();
        else
            shell::OpenDocument(path);
        return;
    }
    // A question set that is not there: the lesson player of the locations opens instead.
    if (tag == tagLessons && IsFile(guide.Full(locVRAGEN)))
        shell::StartProgram(codec::ToUtf8(guide.Full(locVRAGEN)), {}, folder);
}

// Starts the link with the arguments built from the item as it stands now, unsaved edits included,
// since Store has already put them there. An empty program means there is nothing to start.
void tlinkeditor::SpeedstatnaamfileClick()
{
    tstarter* item = host_.selected();
    if (!item) return;
    const tstartplanning& book = host_.book();
    const targumentlist list = BuildArgumentList(*item, book, host_.guide());
    if (!list.program.empty()) shell::StartProgram(list.program, list.arguments, codec::ToUtf8(book.folder));
}

void tlinkeditor::SpeedstatnaaminiClick()
{
    tstarter* item = host_.selected();
    if (!item) return;
    // The main menu, where the settings file is made; the item keeps its own module.
    const int32_t module = item->statModule;
    // Set on the item itself and not through Store, so neither the list nor the book's changed
    // mark takes part. It has to be put back before anything else reads the item, here right after
    // the arguments are built.
    item->statModule = 0;
    const tstartplanning& book = host_.book();
    const targumentlist list = BuildArgumentList(*item, book, host_.guide());
    item->statModule = module;
    if (!list.program.empty()) shell::StartProgram(list.program, list.arguments, codec::ToUtf8(book.folder));
}

// Starts a program with one document from the item. If the document's name is empty after
// resolving and trimming, the program starts without arguments; if the program's location is
// empty, nothing starts.
void tlinkeditor::StartResolved(const std::string& program, const std::string& document)
{
    const tstartplanning& book = host_.book();
    const std::string resolved = rtl::Trim(ResolveItemPath(book, document));
    std::vector<std::string> arguments;
    if (!resolved.empty()) arguments.push_back(codec::ToUtf8(resolved));
    if (!program.empty()) shell::StartProgram(codec::ToUtf8(rtl::Trim(program)), arguments, codec::ToUtf8(book.folder));
}

// Serves both RVF buttons: 1 takes the first assignment, any other number the second.
void tlinkeditor::Speedstatnaamontop1Click(int which)
{
    tstarter* item = host_.selected();
    if (!item) return;
    StartResolved(host_.guide().Full(locRVF), which == 1 ? item->statAssignment1 : item->statAssignment2);
}

void tlinkeditor::SpeedstatnaamlessenClick()
{
    tstarter* item = host_.selected();
    if (!item) return;
    StartResolved(host_.guide().Full(locMAKEFOLIANTO), item->statLessonFile);
}

// Writes the item's graphing arguments to a file the user chooses and remembers its name in the
// item. The dialog works in UTF-8 and the item in the book's own encoding, so the name is
// converted on the way in and out. Cancelling leaves file and item as they were.
void tlinkeditor::Button6Click()
{
    tstarter* item = host_.selected();
    if (!item) return;
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "vmgrf");
    dialog.SetFilterText("*.vmgrf|*.vmgrf");
    dialog.FileName = codec::ToUtf8(item->graphArgumentFile);
    if (!dialog.Execute(window())) return;
    const std::string name = codec::FromUtf8(dialog.FileName);
    std::string text;
    // Every line gets its line end, the last one too: lines "a" and "b" become "a\r\nb\r\n".
    // Without any lines an empty file is written.
    for (const std::string& line : ArgumentFileLines(*item)) text += line + "\r\n";
    try {
        stream::SaveFileAtomic(dialog.FileName, text.data(), text.size());
    } catch (const stream::io_error& e) {
        // The item keeps naming the file last written, not one that is not there.
        common::ShowMessageBox("The file " + name + " cannot be saved.\n" + common::ErrorText(e), "",
                               common::mtError, common::mbOK);
        return;
    }
    item->graphArgumentFile = name;
}

}  // namespace lessonbook
