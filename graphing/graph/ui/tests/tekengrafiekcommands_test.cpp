// The graphing window's document commands offscreen: new, open, save, import, picture export,
// fitting and converting tables, the difference graph and the value dialog, driven through the
// object names of the window and its dialogs, with the file dialogs answered as a user would.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "common/messages/messages.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tablecommands.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/graphdialoghooks.h"
#include "graphing/graph/ui/tabelin.h"
#include "graphing/graph/ui/tablesdialogs.h"
#include "graphing/graph/ui/tweefunform.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "platform/codec/codec.h"
#include "platform/jpeg/jpeg.h"
#include "testsupport/qstringprint.h"
#include "testsupport/desktoplocale.h"
#include "testsupport/qtapp.h"
#include "testsupport/scratchmount.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/modalof.h"

namespace tekengrafiekcommands_test {

using namespace graphing;
using namespace graphing::testing;
namespace fs = std::filesystem;

std::string Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class GraphingCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        saveditems_ = itemSet;
        itemSet.reset();
        for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
        currentProfile = &profile_;
        dir_ = (fs::temp_directory_path() / ("grcmd_" + std::to_string(::getpid()))).string();
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        window_.reset();
        slot_.reset();
        ResetCalculusState();
        activeFunction = nullptr;
        currentProfile = nullptr;
        itemSet = saveditems_;
        fs::remove_all(dir_);
    }
    Ttekengrafiekform& Open()
    {
        window_ = std::make_unique<Ttekengrafiekform>(slot_);
        window_->setWindowState(Qt::WindowNoState);
        window_->resize(1000, 700);
        window_->dosettings();
        window_->prepareform();
        window_->show();
        QApplication::processEvents();
        return *window_;
    }
    QAction* Item(const char* name) { return window_->findChild<QAction*>(QString::fromLatin1(name)); }
    // A fresh window on the table T of three points (and the graphs given), Fit from the menu,
    // the naming dialog answered by name.
    void FitTableT(std::vector<std::unique_ptr<tfunctie>> also, const std::function<void(Tnieuwefunctieform&)>& name)
    {
        window_.reset();
        activeFunction = nullptr;
        slot_ = Document();
        slot_->Add(BuildTableGraph({{1, 3, "1", "3"}, {2, 5, "2", "5"}, {4, 9, "4", "9"}}));
        slot_->Formula(0)->SetName("T");
        for (auto& g : also) slot_->Add(std::move(g));
        Open();
        testsupport::OnNextModal([&](QWidget* m) {
            auto* tables = qobject_cast<Ttabellenform*>(m);
            ASSERT_NE(tables, nullptr);
            testsupport::OnNextModal([&](QWidget* n) {
                auto* naming = qobject_cast<Tnieuwefunctieform*>(n);
                ASSERT_NE(naming, nullptr);
                name(*naming);
            });
            tables->FitButton1->click();
        });
        Item("Fitten1")->trigger();
    }
    // The file dialog that opens next gets the name and OK.
    static void ChooseFile(const std::string& name)
    {
        testsupport::OnNextModal([name](QWidget* m) {
            auto* d = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(d, nullptr);
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(QString::fromStdString(name));
            static_cast<QDialog*>(d)->accept();
        });
    }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }
    void Shot(QWidget* w, const std::string& name)
    {
        // Kept beside the test's files for a look by hand; the test does not depend on it.
        w->grab().save(QString::fromStdString(Path(name)));
    }

    tinstelobject profile_;
    std::unique_ptr<tfunctielijst> slot_;
    std::unique_ptr<Ttekengrafiekform> window_;
    std::bitset<256> saveditems_;
    std::string dir_;
};

TEST_F(GraphingCommands, ImportReadsTheLinesIntoANamedTable)
{
    slot_ = Document();
    Ttekengrafiekform& w = Open();
    ASSERT_TRUE(Item("Tabelimporteren1")->isEnabled());
    Put(Path("data.v2.txt"), "1 4\r\n  -2;7\nx y\n3,5 1\n1,2\n");
    ChooseFile(Path("data.v2.txt"));
    Item("Tabelimporteren1")->trigger();
    ASSERT_EQ(slot_->Count(), 1);
    tfunctie* t = slot_->Formula(0);
    EXPECT_EQ(t->name, "data");
    const auto p = TablePoints(*t);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].x, -2);
    EXPECT_EQ(p[1].y, 4);
    EXPECT_EQ(p[2].x, 3.5L);
    EXPECT_EQ(slot_->axes->xmin, -2);
    EXPECT_EQ(slot_->axes->xmax, 3.5L);
    EXPECT_EQ(activeFunction, t);
    EXPECT_TRUE(Item("Fitten1")->isEnabled());

    // Nothing usable: the document and the axes stay as they were; unreadable: the warning.
    Put(Path("empty.txt"), "x y\n\n1,2\n");
    common::trecordingsink sink;
    EXPECT_FALSE(w.ImportTableFile(Path("empty.txt")));
    EXPECT_EQ(slot_->Count(), 1);
    EXPECT_EQ(slot_->axes->xmin, -2);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(w.ImportTableFile(dir_));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not a good data file");

    // Into a document without axis names the names dialog follows, and the table stays.
    slot_->axes->xname.clear();
    slot_->axes->yname.clear();
    bool asked = false;
    testsupport::OnNextModalOf<TasnaamForm>([&asked](TasnaamForm& n) {
        asked = true;
        n.findChild<QComboBox*>("ComboBox1")->setEditText("t");
        n.findChild<QComboBox*>("ComboBox2")->setEditText("s");
        n.findChild<QPushButton*>("OKBtn")->click();
    });
    EXPECT_TRUE(w.ImportTableFile(Path("data.v2.txt")));
    EXPECT_TRUE(asked);
    EXPECT_EQ(slot_->axes->xname, "t");
    EXPECT_EQ(slot_->axes->yname, "s");
    ASSERT_EQ(slot_->Count(), 2);
    EXPECT_TRUE(slot_->Formula(1)->IsTable());
}

TEST_F(GraphingCommands, SaveAddsTheExtensionAndReportsIt)
{
    slot_ = Document();
    slot_->Add(Formula("y = x", "f"));
    slot_->filepath = Path("graph");
    Ttekengrafiekform& w = Open();
    common::trecordingsink sink;
    Item("Opslaab1")->trigger();
    ASSERT_TRUE(fs::exists(Path("graph.grf")));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The file " + Path("graph.grf") + "  is saved to disk");
    EXPECT_EQ(w.windowTitle(), "Graphing | graph.grf");

    // Save as through the dialog, then Open of that file through the dialog.
    ChooseFile(Path("copy.grf"));
    Item("OpslaanAls1")->trigger();
    EXPECT_TRUE(fs::exists(Path("copy.grf")));
    EXPECT_EQ(w.windowTitle(), "Graphing | copy.grf");

    // A change not saved is asked about first: Cancel keeps it, No drops it for the file.
    slot_->Add(Formula("y = 2", "g"));
    sink.messages.clear();
    Item("Openen1")->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "File changed. Save ?");
    EXPECT_EQ(slot_->Count(), 2);
    sink.answers = {common::mrNo};
    ChooseFile(Path("graph.grf"));
    Item("Openen1")->trigger();
    ASSERT_EQ(slot_->Count(), 1);
    EXPECT_EQ(slot_->Formula(0)->name, "f");
    EXPECT_EQ(w.windowTitle(), "Graphing | graph.grf");
    EXPECT_EQ(activeFunction, slot_->Formula(0));
    Shot(&w, "window_after_open.png");
}

// Pupils' folders and names hold letters outside ASCII, some outside Windows-1252 (the text of
// messages), and marks a shell would read. The file is written and read under its own name, the
// caption shows that name whole, and the message names it with "?" only for what the message text
// cannot hold.
TEST_F(GraphingCommands, FileNamesOfPupilsAreSavedOpenedAndShownAsGiven)
{
    const std::string folder = Path("Mijn lessen/Opdracht \u00e9\u00e9n (kopie)");
    fs::create_directories(fs::u8path(folder));
    const struct {
        std::string name, shownInMessage;
    } cases[] = {
        {"Zo\u00eb's enqu\u00eate 2.grf", "Zo\xeb's enqu\xeate 2.grf"},
        {"\u00dcnal-\u015eahin \u0142 \u03b1\u03b2 \u0645.grf", "\xdcnal-?ahin ? ?? ?.grf"},
        {"data #1 & 2 %20.grf", "data #1 & 2 %20.grf"},
        {"-x 'q'.grf", "-x 'q'.grf"},
    };
    slot_ = Document();
    slot_->Add(Formula("y = x", "f"));
    Ttekengrafiekform& w = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/" + c.name;
        common::trecordingsink sink;
        ChooseFile(path);
        Item("OpslaanAls1")->trigger();
        ASSERT_TRUE(fs::is_regular_file(fs::u8path(path)));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + codec::FromUtf8(folder) + "/" + c.shownInMessage + "  is saved to disk");
        EXPECT_EQ(w.windowTitle(), QString::fromStdString("Graphing | " + c.name));

        // Open of that file through the dialog, after a new document.
        sink.answers = {common::mrYes};
        Item("Nieuw1")->trigger();
        ASSERT_EQ(slot_->Count(), 0);
        EXPECT_EQ(activeFunction, nullptr);
        EXPECT_EQ(w.windowTitle(), "Graphing");
        ChooseFile(path);
        Item("Openen1")->trigger();
        ASSERT_EQ(slot_->Count(), 1);
        EXPECT_EQ(slot_->Formula(0)->name, "f");
        // The active graph is the opened document's, not one of the document it replaced.
        EXPECT_EQ(activeFunction, slot_->Formula(0));
        EXPECT_EQ(w.windowTitle(), QString::fromStdString("Graphing | " + c.name));
    }
}

TEST_F(GraphingCommands, ASlowFamilyOpensWithinASecondAndAHugeOneIsRefused)
{
    // Each member's value takes the bound of one evaluation: 101 samples of 300 members would
    // take hours without the one budget of the open and of the drawing.
    const std::string slow = "area(bl(x)+bl(x)+bl(x)+bl(x)+bl(x)+bl(x)+bl(x)+bl(x);0;1;0.0000001)+a*x";
    for (const auto& [name, members] : {std::pair{"slow.grf", 300}, {"huge.grf", 10000}}) {
        auto d = Document();
        d->axes->ymintext.clear();
        d->axes->ymaxtext.clear();
        d->Add(Formula(slow, "f", false, members));
        ASSERT_TRUE(d->Formula(0)->params && !d->Formula(0)->params->empty());
        std::string error;
        ASSERT_TRUE(d->SaveToFile(Path(name), error)) << error;
        EXPECT_LT(fs::file_size(Path(name)), 512u) << name;
    }
    RemoveGraphFunctions();
    slot_ = Document();
    Ttekengrafiekform& w = Open();
    auto since = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // Read, fitted and its value table filled; then drawn as the window shows it.
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(w.OpenGraphFile(Path("slow.grf")));
    EXPECT_LT(since(start), 1.0);
    start = std::chrono::steady_clock::now();
    QApplication::processEvents();
    w.grab();
    EXPECT_LT(since(start), 1.0);
    ASSERT_EQ(slot_->Count(), 1);
    EXPECT_EQ(slot_->Formula(0)->familysize, 300);
    EXPECT_LT(slot_->axes->ymin, slot_->axes->ymax);

    common::trecordingsink sink;
    tfunctielijst* before = slot_.get();
    EXPECT_FALSE(w.OpenGraphFile(Path("huge.grf")));
    EXPECT_EQ(slot_.get(), before);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(Path("huge.grf")));
}

// A stored pen width of thousands painted every segment of a graph over the whole picture,
// seconds for each drawing of a 331-byte file: the widths of the graph, of the document and of
// the axes open at most as wide as the settings offer (10); narrower ones stay as stored.
TEST_F(GraphingCommands, OpenHoldsStoredPenWidthsToTheDialogsDigits)
{
    const struct {
        int32_t stored, opened;
    } cases[] = {{5, 5}, {-1, -1}, {0, 0}, {10, 10}, {11, 10}, {2000000000, 10}};
    RemoveGraphFunctions();
    slot_ = Document();
    Ttekengrafiekform& w = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        auto d = Document();
        d->Add(Formula("sin(x)*3", "f", false));
        d->Formula(0)->penwidth = c.stored;
        d->graphpenwidth = c.stored;
        d->axes->axespenwidth = int16_t(std::clamp(c.stored, -32768, 32767));
        std::string error;
        ASSERT_TRUE(d->SaveToFile(Path("pen.grf"), error)) << error;
        ChooseFile(Path("pen.grf"));
        Item("Openen1")->trigger();
        ASSERT_EQ(slot_->Count(), 1);
        EXPECT_EQ(slot_->Formula(0)->penwidth, c.opened);
        EXPECT_EQ(slot_->graphpenwidth, c.opened);
        EXPECT_EQ(slot_->axes->axespenwidth, c.opened);
        QApplication::processEvents();
        w.grab();
    }
}

TEST_F(GraphingCommands, AFailedSaveWarnsAndKeepsTheOldFile)
{
    testsupport::tscratchmount scratch;
    if (!scratch.Mounted()) GTEST_SKIP() << scratch.Reason();
    scratch.Put("old.grf", "old bytes");
    ASSERT_TRUE(scratch.MakeReadOnly());
    slot_ = Document();
    slot_->filepath = scratch.Path("old.grf");
    slot_->filename = "old.grf";
    Ttekengrafiekform& w = Open();
    const QString title = w.windowTitle();
    common::trecordingsink sink;
    Item("Opslaab1")->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "Warning");
    EXPECT_NE(sink.messages[0].text.find(scratch.Path("old.grf")), std::string::npos);
    EXPECT_EQ(scratch.Get("old.grf"), "old bytes");
    EXPECT_EQ(w.windowTitle(), title);
}

TEST_F(GraphingCommands, OpenOfANewerOrDamagedFileKeepsTheDocument)
{
    slot_ = Document();
    slot_->Add(Formula("y = x", "f"));
    Ttekengrafiekform& w = Open();
    tfunctielijst* before = slot_.get();
    Put(Path("newer.grf"), std::string("\x1f\0\0\0\0", 5));
    Put(Path("cut.grf"), std::string("\x1e\0\0\0\0\x05", 6));
    for (const char* name : {"newer.grf", "cut.grf"}) {
        common::trecordingsink sink;
        EXPECT_FALSE(w.OpenGraphFile(Path(name))) << name;
        EXPECT_EQ(slot_.get(), before);
        ASSERT_EQ(slot_->Count(), 1);
        EXPECT_EQ(activeFunction, slot_->Formula(0));
        EXPECT_EQ(sink.messages.size(), 1u) << name;
    }
    EXPECT_EQ(w.windowTitle(), "Graphing");
}

TEST_F(GraphingCommands, PictureExportChoosesTheFormatByName)
{
    slot_ = Document();
    slot_->Add(Formula("y = x", "f"));
    Ttekengrafiekform& w = Open();
    EXPECT_EQ(w.SavePicture(Path("pic"), 1), Path("pic.BMP"));
    EXPECT_EQ(Bytes(Path("pic.BMP")).substr(0, 2), "BM");
    // The file holds the graph picture itself: the paint box's size, not the window's.
    const QImage saved(QString::fromStdString(Path("pic.BMP")));
    EXPECT_EQ(saved.size(), w.PaintBox1->size());
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), w.picture.graph.Image().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(w.SavePicture(Path("pic2"), 2), Path("pic2.JPG"));
    for (const char* name : {"pic.jpg", "pic2.JPG"}) {
        if (std::string(name) != "pic2.JPG") w.SavePicture(Path(name), 1);
        const std::string b = Bytes(Path(name));
        EXPECT_TRUE(jpeg::IsJpeg(reinterpret_cast<const uint8_t*>(b.data()), b.size())) << name;
        EXPECT_FALSE(jpeg::LoadJpegFile(Path(name)).isNull()) << name;
    }
    // ".jpeg" holds no ".JPG": such a name is written as BMP, under the name as given.
    for (const char* name : {"pic.jpeg", "pic.JPEG"}) {
        EXPECT_EQ(w.SavePicture(Path(name), 2), Path(name));
        EXPECT_EQ(Bytes(Path(name)).substr(0, 2), "BM") << name;
    }
    // Through the dialog: the first filter adds ".BMP"; an existing file is not asked about.
    fs::remove(Path("pic.BMP"));
    Put(Path("pic.BMP"), "old");
    bool asked = true;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(d, nullptr);
        asked = !d->testOption(QFileDialog::DontConfirmOverwrite);
        d->selectFile(QString::fromStdString(Path("pic")));
        static_cast<QDialog*>(d)->accept();
    });
    Item("Opslaanbitmap1")->trigger();
    EXPECT_FALSE(asked);
    EXPECT_EQ(Bytes(Path("pic.BMP")).substr(0, 2), "BM");

    common::trecordingsink sink;
    EXPECT_EQ(w.SavePicture(Path("nofolder/pic.bmp"), 1), "");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].caption, "Warning");

    // A picture made read-only is refused in both formats (also for root), and keeps its bytes
    // and its mode.
    for (const char* name : {"locked.bmp", "locked.jpg"}) {
        Put(Path(name), "kept");
        fs::permissions(Path(name), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EXPECT_EQ(w.SavePicture(Path(name), 1), "") << name;
        EXPECT_EQ(Bytes(Path(name)), "kept") << name;
        EXPECT_EQ(fs::status(Path(name)).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)
            << name;
    }
    EXPECT_EQ(sink.messages.size(), 3u);
}

TEST_F(GraphingCommands, FitAddsTheNamedLine)
{
    slot_ = Document();
    slot_->Add(BuildTableGraph({{1, 3, "1", "3"}, {2, 5, "2", "5"}, {4, 9, "4", "9"}}));
    slot_->Formula(0)->SetName("T");
    Ttekengrafiekform& w = Open();
    ASSERT_TRUE(Item("Fitten1")->isEnabled());
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* tables = qobject_cast<Ttabellenform*>(m);
        ASSERT_NE(tables, nullptr);
        EXPECT_EQ(tables->windowTitle(), "Fit tables");
        EXPECT_TRUE(tables->FitGroup->isVisibleTo(tables));
        EXPECT_FALSE(tables->ConvertGroup->isVisibleTo(tables));
        Shot(tables, "fit_tables_dialog.png");
        testsupport::OnNextModal([&](QWidget* n) {
            auto* naming = qobject_cast<Tnieuwefunctieform*>(n);
            ASSERT_NE(naming, nullptr);
            EXPECT_EQ(naming->windowTitle(), "Fit tables");
            Shot(naming, "fit_naming_dialog.png");
            naming->Edit1->setText(QStringLiteral("line"));
            naming->OKBtn->click();
            shown = true;
        });
        tables->FitButton1->click();
    });
    Item("Fitten1")->trigger();
    EXPECT_TRUE(shown);
    ASSERT_EQ(slot_->Count(), 2);
    tfunctie* f = slot_->Formula(1);
    EXPECT_EQ(f->name, "line");
    EXPECT_EQ(FormulaText(*f->edittree).value_or(""), "y = 2 x + 1");
    Shot(&w, "window_after_fit.png");
}

// Pupils name the fitted line in their own letters: the name is kept as the document's text, cut
// to the longest name by letters, with "?" for a letter the documents cannot hold; a table's own
// name shows in the naming dialog as it is written.
TEST_F(GraphingCommands, FitNamesTheLineInThePupilsLetters)
{
    const struct {
        QString typed;
        std::string kept;
    } cases[] = {
        {QStringLiteral("Zo\u00eb's lijn"), "Zo\xeb's lijn"},
        {QStringLiteral("\u00c7a\u011fla"), "\xc7" "a?la"},
        {QString(22, QChar(0xe9)), std::string(20, '\xe9')},
        {QStringLiteral("\u738b\u82b3 \U0001F600"), "?? ?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        FitTableT({}, [&](Tnieuwefunctieform& naming) {
            naming.Edit1->setText(c.typed);
            naming.OKBtn->click();
        });
        ASSERT_EQ(slot_->Count(), 2);
        EXPECT_EQ(slot_->Formula(1)->name, c.kept);
    }
    auto table = BuildTableGraph({{1, 0, "1", "0"}, {2, 2, "2", "2"}});
    table->SetName("Zo\xeb");
    Tnieuwetabelform naming(*slot_, *table, nullptr);
    EXPECT_EQ(naming.Edit1->text(), QStringLiteral("Zo\u00eb"));
}

// A fitted line's name is refused when a graph has it in another letter case, on a Turkish
// desktop too, where the C library's upper case of "i" is no "I".
TEST_F(GraphingCommands, FitRefusesANameTakenInAnotherLetterCaseOnEveryDesktop)
{
    const struct { const char* taken; const char* typed; } cases[] = {
        {"winst", "WINST"},
        {"INKOMEN", "inkomen"},
        {"lijn", "Lijn"},
    };
    for (const char* language : {"en_US.UTF-8", "tr_TR.UTF-8"}) {
        testsupport::DesktopLocale desktop(language);
        if (!desktop.Active()) GTEST_SKIP() << desktop.Missing();
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.typed);
            common::trecordingsink sink;
            std::vector<std::unique_ptr<tfunctie>> taken;
            taken.push_back(Formula("y = x", c.taken));
            FitTableT(std::move(taken), [&](Tnieuwefunctieform& naming) {
                naming.Edit1->setText(QString::fromLatin1(c.typed));
                naming.OKBtn->click();
                EXPECT_TRUE(naming.isVisible());
                naming.Edit1->setText(QStringLiteral("fit"));
                naming.OKBtn->click();
            });
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "Name " + std::string(c.typed) + " name is in use. Choose another name");
            ASSERT_EQ(slot_->Count(), 3);
            EXPECT_EQ(slot_->Formula(2)->name, "fit");
        }
    }
}

TEST_F(GraphingCommands, FitAndConvertRefusals)
{
    slot_ = Document();
    slot_->Add(BuildTableGraph({{1, 3, "1", "3"}, {1, 5, "1", "5"}}));
    slot_->Formula(0)->SetName("T");
    slot_->Add(Formula("y = x", "f"));
    {
        common::trecordingsink sink;
        Ttabellenform fit(*slot_, false, nullptr);
        EXPECT_FALSE(fit.Fit(1));
        Ttabellenform convert(*slot_, true, nullptr);
        EXPECT_EQ(convert.windowTitle(), "Convert tables");
        convert.show();
        QApplication::processEvents();
        Shot(&convert, "convert_tables_dialog.png");
        EXPECT_FALSE(convert.Convert(5));
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(sink.messages[0].text, "Not enough records\rFit not possible");
        EXPECT_EQ(sink.messages[1].text, "Table is not suited.");
    }
    // A taken name keeps the naming dialog open.
    auto table = BuildTableGraph({{1, 0, "1", "0"}, {2, 2, "2", "2"}});
    Tnieuwetabelform naming(*slot_, *table, nullptr);
    common::trecordingsink sink;
    naming.Edit1->setText(QStringLiteral("F"));
    naming.accept();
    EXPECT_EQ(naming.result(), 0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Name F name is in use. Choose another name");
    EXPECT_EQ(slot_->Count(), 2);
}

TEST_F(GraphingCommands, DifferenceGraphOfTwoTickedFormulas)
{
    slot_ = Document();
    slot_->Add(Formula("y = x^2", "f"));
    slot_->Add(Formula("y = x", "g"));
    slot_->Add(Formula("y = 1", "h"));
    Open();
    for (int round = 0; round < 2; ++round) {
        testsupport::OnNextModal([&](QWidget* m) {
            auto* sum = qobject_cast<Tsomform*>(m);
            ASSERT_NE(sum, nullptr);
            EXPECT_EQ(sum->windowTitle(), "Graph of the difference. Choose the first");
            sum->Toggle(0);
            EXPECT_EQ(sum->windowTitle(), "Graph of the difference. Choose the second");
            sum->Toggle(1);
            sum->Toggle(2);
            EXPECT_EQ(sum->windowTitle(), "Graph of differences. Too many chosen");
            EXPECT_FALSE(sum->OKBtn->isEnabled());
            sum->Toggle(1);  // f stays the first
            EXPECT_TRUE(sum->OKBtn->isEnabled());
            if (round == 0) Shot(sum, "difference_dialog.png");
            sum->OKBtn->click();
        });
        Item("Verschilgrafiek1")->trigger();
    }
    ASSERT_EQ(slot_->Count(), 5);
    EXPECT_EQ(slot_->Formula(3)->name, "Difference");
    EXPECT_EQ(FormulaText(*slot_->Formula(3)->edittree).value_or(""), "y = [f] - [h]");
    EXPECT_EQ(slot_->Formula(4)->name, "DifferenceA");
    bool ok = false;
    EXPECT_NEAR(double(FunctieValue(*slot_->Formula(3), 3, ok)), 8, 1e-12);
    EXPECT_TRUE(ok);
}

TEST_F(GraphingCommands, SumNeedsTwoFunctions)
{
    slot_ = Document();
    slot_->Add(Formula("y = x", "f"));
    slot_->Add(Formula("y = a x", "fam", false, 3));
    Ttekengrafiekform& w = Open();
    common::trecordingsink sink;
    w.Somgrafiek1Click(0);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Needs at least two functions ");
    EXPECT_EQ(slot_->Count(), 2);
}

// The value dialog, also with axis names in the pupils' letters, which head its input and its
// value as written.
TEST_F(GraphingCommands, ValueDialogShowsValueAndSlope)
{
    const struct {
        std::string xname, yname;
        QString input, value;
    } cases[] = {
        {"x", "y", QStringLiteral("x="), QStringLiteral("y = ")},
        {"t\xe9", "h\xf6he", QStringLiteral("t\u00e9="), QStringLiteral("h\u00f6he = ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xname);
        window_.reset();
        activeFunction = nullptr;
        slot_ = Document();
        slot_->axes->xname = c.xname;
        slot_->axes->yname = c.yname;
        slot_->Add(Formula("y = x^2", "f"));
        Ttekengrafiekform& w = Open();
        bool shown = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* v = qobject_cast<TshowxForm*>(m);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->windowTitle(), "Calculate value");
            EXPECT_EQ(v->Label1->text(), c.value + "....");
            // The input has the focus and stands close to its label.
            EXPECT_EQ(v->focusWidget(), v->Formule3);
            QApplication::processEvents();
            EXPECT_LE(v->Formule3->x() - (v->InputLabel->x() + v->InputLabel->sizeHint().width()), 4);
            QTest::keyClick(v->Formule3, Qt::Key_3);
            v->formule3correct();
            EXPECT_EQ(v->value, 3);
            EXPECT_TRUE(v->Label1->text().startsWith(c.value + "9")) << v->Label1->text().toStdString();
            EXPECT_EQ(v->SlopeLabel->text(), "6.0000");
            EXPECT_EQ(v->InputLabel->text(), c.input);
            Shot(v, "value_dialog.png");
            shown = true;
            v->OKBtn->click();
        });
        w.findChild<QToolButton*>(QStringLiteral("SpeedButton12"))->click();
        EXPECT_TRUE(shown);
    }

    Ttekengrafiekform& w = *window_;
    slot_->items.clear();
    activeFunction = nullptr;
    common::trecordingsink sink;
    w.SpeedButton12Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "No formula defined");
}

TEST_F(GraphingCommands, NewAsksWhenTheAxesHaveNamesAndStartsFromTheProfile)
{
    profile_.xaxis = "t";
    profile_.yaxis = "s";
    profile_.Lijn = 1;
    slot_ = Document();
    slot_->Add(Formula("y = x", "f"));
    Ttekengrafiekform& w = Open();
    {
        common::trecordingsink sink;
        sink.answers.push_back(common::mrNo);
        Item("Nieuw1")->trigger();
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Delete all?");
        EXPECT_EQ(slot_->Count(), 1);
    }
    common::trecordingsink sink;
    sink.answers.push_back(common::mrYes);
    w.findChild<QToolButton*>(QStringLiteral("SpeedButton2"))->click();
    EXPECT_EQ(slot_->Count(), 0);
    EXPECT_EQ(slot_->axes->xname, "t");
    EXPECT_EQ(slot_->axes->yname, "s");
    EXPECT_EQ(slot_->axes->grid, 1);
    EXPECT_TRUE(Item("Stippen1")->isChecked());
    EXPECT_EQ(activeFunction, nullptr);
    EXPECT_EQ(w.windowTitle(), "Graphing");
}

}  // namespace tekengrafiekcommands_test

namespace tekengrafiekcommands_test {

TEST_F(GraphingCommands, SelectionDialogTogglesAndDeletesRows)
{
    slot_ = Document();
    slot_->Add(Formula("y = x", "f"));
    slot_->Add(BuildTableGraph({{1, 2, "1", "2"}, {2, 3, "2", "3"}}));
    auto k = std::make_unique<tkromme>();
    k->xformula = Formula("cos(t)", "");
    k->yformula = Formula("sin(t)", "");
    slot_->Add(std::move(k));
    Tselectieform s(tfunctielijst::CreateCopy(*slot_), *slot_, nullptr);
    EXPECT_EQ(s.windowTitle(), "Edit formulas");
    ASSERT_EQ(s.checks.size(), 3u);
    EXPECT_FALSE(s.Button1->isEnabled()) << "no editor given";
    s.Toggle(0);
    s.Toggle(2);
    EXPECT_FALSE(s.Items().Formula(0)->visible);
    EXPECT_FALSE(s.Items().Curve(2)->shown);
    EXPECT_TRUE(slot_->Formula(0)->visible) << "the copy is edited, not the document";
    s.show();
    QApplication::processEvents();
    Shot(&s, "selection_dialog.png");
    int edited = -1;
    s.SetEditor([&](tgraphitem& item, const tfunctielijst&) {
        edited = item.formula ? 1 : 2;
        return true;
    });
    s.DrawGrid1->setCurrentCell(2, 0);
    s.Button1->click();
    EXPECT_EQ(edited, 2);
    for (int i = 0; i < 3; ++i) {
        s.DrawGrid1->setCurrentCell(0, 0);
        s.Button2->click();
    }
    EXPECT_EQ(s.Items().Count(), 0);
    EXPECT_FALSE(s.DrawGrid1->isVisible());
    s.SetChooser();
    EXPECT_TRUE(s.Button1->isHidden());
    EXPECT_TRUE(s.Button2->isHidden());
}

TEST_F(GraphingCommands, NewTableFormulaAndCurveComeFromTheirDialogs)
{
    slot_ = Document();
    Ttekengrafiekform& w = Open();
    EXPECT_TRUE(bool(GraphDialogHooks().listchooser));
    // A table as the only graph sets the x range to its points and a tenth beyond.
    ASSERT_TRUE(w.SpeedButton14->isEnabled());
    testsupport::OnNextModalOf<Ttabelinform>([](Ttabelinform& t) {
        t.reject();
    });
    w.SpeedButton14->click();
    EXPECT_EQ(slot_->Count(), 0);
    testsupport::OnNextModalOf<Ttabelinform>([](Ttabelinform& t) {
        EXPECT_EQ(t.windowTitle(), "New table");
        t.points.Add(std::make_unique<ttabelrec>(ttabelrec{1, 2, "1", "2"}));
        t.points.Add(std::make_unique<ttabelrec>(ttabelrec{3, 4, "3", "4"}));
        t.findChild<QPushButton*>("OKBtn")->click();
    });
    Item("Nieuwetabel1")->trigger();
    ASSERT_EQ(slot_->Count(), 1);
    EXPECT_TRUE(slot_->Formula(0)->IsTable());
    EXPECT_NEAR(double(slot_->axes->xmin), 0.8, 1e-9);
    EXPECT_NEAR(double(slot_->axes->xmax), 3.2, 1e-9);
    EXPECT_EQ(lastAddedIndex, 0);

    // The formula button: Cancel adds nothing, OK adds the active graph.
    ASSERT_TRUE(w.SpeedButton3->isEnabled());
    testsupport::OnNextModalOf<Tdefform3>([](Tdefform3& d) { d.reject(); });
    w.SpeedButton3->click();
    EXPECT_EQ(slot_->Count(), 1);
    testsupport::OnNextModalOf<Tdefform3>([](Tdefform3& d) {
        EXPECT_EQ(d.windowTitle(), "New Formula");
        d.Formule1->TypeIntoFormula("2*x");
        d.OKButton->click();
    });
    Item("NieuweFormule1")->trigger();
    ASSERT_EQ(slot_->Count(), 2);
    ASSERT_NE(slot_->Formula(1), nullptr);
    EXPECT_EQ(activeFunction, slot_->Formula(1));
    EXPECT_EQ(lastAddedIndex, 1);
    bool ok = false;
    EXPECT_EQ(EvaluateFunctie(*slot_->Formula(1), ok, 3), 6);

    // A curve: Cancel adds nothing, OK adds it active with the typed range.
    ASSERT_TRUE(w.SpeedButton8->isEnabled());
    testsupport::OnNextModalOf<TtweefunForm>([](TtweefunForm& d) { d.reject(); });
    w.SpeedButton8->click();
    EXPECT_EQ(slot_->Count(), 2);
    testsupport::OnNextModalOf<TtweefunForm>([](TtweefunForm& d) {
        EXPECT_EQ(d.windowTitle(), "New parametric curve");
        d.Formule1->TypeIntoFormula("cos(t)");
        d.Formule2->TypeIntoFormula("sin(t)");
        d.Edit1->SetNumberEditText("0");
        d.Edit2->SetNumberEditText("6");
        d.OKButton->click();
    });
    Item("NieuweKromme1")->trigger();
    ASSERT_EQ(slot_->Count(), 3);
    ASSERT_NE(slot_->Curve(2), nullptr);
    EXPECT_EQ(activeCurve, slot_->Curve(2));
    EXPECT_EQ(slot_->Curve(2)->tmax, 6);

    // An axis named t is the curve's own variable.
    slot_->axes->xname = "t";
    common::trecordingsink sink;
    w.SpeedButton8->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "parametric curves the t-axis is not allowed");
    EXPECT_EQ(slot_->Count(), 3);
}

// A formula longer than the editor's box slides left while the pupil types it, so that the caret
// at its end stays in the box; Home brings its start back, End its end, and deleting it back to a
// short formula puts it where it stood.
TEST_F(GraphingCommands, ALongFormulaKeepsItsCaretInTheEditorsBox)
{
    slot_ = Document();
    Open();
    bool checked = false;
    testsupport::OnNextModalOf<Tdefform3>([&](Tdefform3& d) {
        Tformule& e = *d.Formule1;
        const QWidget& box = *e.parentWidget();
        const int home = e.x();
        const QString typed = QStringLiteral("0,001x^3-0,0234567x^2+12,345678x-98765,4321+sin(x)+cos(x)");
        QTest::keyClicks(&e, typed);
        EXPECT_GT(e.width(), box.width());
        EXPECT_LT(e.x(), home);
        EXPECT_LE(e.x() + e.width(), box.width());
        // What slid past the formula's own place is hidden, not drawn over the box's edge.
        EXPECT_EQ(e.x() + e.mask().boundingRect().left(), home);
        QTest::keyClick(&e, Qt::Key_Home);
        EXPECT_EQ(e.x(), home);
        EXPECT_TRUE(e.mask().isEmpty());
        QTest::keyClick(&e, Qt::Key_End);
        EXPECT_LE(e.x() + e.width(), box.width());
        EXPECT_LT(e.x(), home);
        for (int i = 0; i < int(typed.size()) - 3; ++i) QTest::keyClick(&e, Qt::Key_Backspace);
        EXPECT_LT(e.width(), box.width());
        EXPECT_EQ(e.x(), home);
        checked = true;
        d.reject();
    });
    Item("NieuweFormule1")->trigger();
    EXPECT_TRUE(checked);
}

TEST_F(GraphingCommands, EditChangesOneGraphOrTheSelectionsCopy)
{
    slot_ = Document();
    slot_->Add(Formula("x*x", "f"));
    Ttekengrafiekform& w = Open();
    ASSERT_TRUE(Item("Wijzigen1")->isEnabled());
    auto retype = [](const char* text) {
        return [text](Tdefform3& d) {
            d.Formule1->ApplyFormulaCommand(10);
            d.Formule1->TypeIntoFormula(text);
            d.OKButton->click();
        };
    };
    testsupport::OnNextModalOf<Tdefform3>(retype("2*x"));
    Item("Wijzigen1")->trigger();
    ASSERT_EQ(slot_->Count(), 1);
    bool ok = false;
    EXPECT_EQ(EvaluateFunctie(*slot_->Formula(0), ok, 3), 6);

    // With several graphs the selection dialog edits a copy; the window's references follow OK.
    slot_->Add(Formula("x+1", "g"));
    RegisterGraphFunctions(*slot_);
    w.zetbuttons();
    // As a click on its row in the list window makes it.
    w.maakactievefunctie(1);
    const tfunctielijst* before = slot_.get();
    testsupport::OnNextModalOf<Tselectieform>([](Tselectieform& s) {
        s.Toggle(1);
        s.CancelBtn->click();
    });
    Item("Wijzigen1")->trigger();
    EXPECT_EQ(slot_.get(), before);
    EXPECT_TRUE(slot_->Formula(1)->visible);
    EXPECT_EQ(activeFunction, slot_->Formula(1));

    testsupport::OnNextModalOf<Tselectieform>([&](Tselectieform& s) {
        EXPECT_TRUE(s.Button1->isEnabled());
        s.Toggle(0);
        s.DrawGrid1->setCurrentCell(1, 0);
        testsupport::OnNextModalOf<Tdefform3>(retype("3*x"));
        s.Button1->click();
        s.OKBtn->click();
    });
    Item("Wijzigen1")->trigger();
    ASSERT_EQ(slot_->Count(), 2);
    EXPECT_FALSE(slot_->Formula(0)->visible);
    EXPECT_EQ(EvaluateFunctie(*slot_->Formula(1), ok, 3), 9);
    EXPECT_EQ(activeFunction, slot_->Formula(1));
}

TEST_F(GraphingCommands, AxesDialogsReplaceTheAxesAndNewNamesDropTheFormulas)
{
    slot_ = Document();
    slot_->Add(BuildTableGraph({{1, 3, "1", "3"}, {2, 5, "2", "5"}}));
    slot_->Formula(0)->SetName("T");
    slot_->Add(Formula("x*x", "f"));
    RegisterGraphFunctions(*slot_);
    Ttekengrafiekform& w = Open();
    activeFunction = slot_->Formula(1);

    // Scaling: Cancel keeps the axes, OK takes the typed bound.
    ASSERT_TRUE(w.SpeedButton5->isEnabled());
    testsupport::OnNextModalOf<TasgetalForm>([](TasgetalForm& a) { a.reject(); });
    w.SpeedButton5->click();
    EXPECT_EQ(slot_->axes->xmax, 5);
    testsupport::OnNextModalOf<TasgetalForm>([](TasgetalForm& a) {
        a.findChild<tnumberedit*>("xmaxEdit")->SetNumberEditText("7");
        a.findChild<QPushButton*>("OKBtn")->click();
    });
    w.SpeedButton5->click();
    EXPECT_EQ(slot_->axes->xmax, 7);
    EXPECT_EQ(slot_->Count(), 2);

    // Labels: Cancel changes nothing; a new name keeps only the table.
    ASSERT_TRUE(Item("Namenassen1")->isEnabled());
    testsupport::OnNextModalOf<TasnaamForm>([](TasnaamForm& n) { n.findChild<QPushButton*>("CancelBtn")->click(); });
    Item("Namenassen1")->trigger();
    EXPECT_EQ(slot_->Count(), 2);
    EXPECT_EQ(slot_->axes->xname, "x");
    common::trecordingsink sink;
    sink.answers = {common::mrYes};
    testsupport::OnNextModalOf<TasnaamForm>([](TasnaamForm& n) {
        n.findChild<QComboBox*>("ComboBox1")->setEditText("p");
        n.findChild<QPushButton*>("OKBtn")->click();
    });
    Item("Namenassen1")->trigger();
    EXPECT_EQ(slot_->axes->xname, "p");
    ASSERT_EQ(slot_->Count(), 1);
    EXPECT_TRUE(slot_->Formula(0)->IsTable());
    // The list window, which the scaling opened, makes the remaining table active.
    EXPECT_EQ(activeFunction, slot_->Formula(0));
}

}  // namespace tekengrafiekcommands_test
