// The editing page's item panels driven by their object names: the link editor, the comment
// editor, the header, the program search after Open.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include "common/messages/messages.h"
#include "lessonbook/author/booklook.h"
#include "lessonbook/author/commenteditor.h"
#include "lessonbook/author/headerpanel.h"
#include "lessonbook/author/linkeditor.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/tests/bookwindow.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/guide.h"
#include "platform/jpeg/jpeg.h"
#include "platform/shell/shell.h"
#include "platform/widgets/filedialog.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

namespace fs = std::filesystem;
using namespace lessonbook;

struct tfolder {
    fs::path path = fs::temp_directory_path() / ("linkeditor_test_" + std::to_string(getpid()));
    tfolder() { fs::create_directories(path); }
    ~tfolder() { fs::remove_all(path); }
};

void WriteFile(const fs::path& p, const std::string& text, bool program = false)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
    if (program) ::chmod(p.c_str(), 0755);
}

// Mouse events as the window system delivers them, to a widget that need not be on the screen.
void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(QPoint(0, 0)) + at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

std::string ReadFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LinkEditor : public ::testing::Test {
protected:
    // A window on a book of three items: a statistics item (module -1), a lesson item (kind 8)
    // and an item of the reader's old kind 100.
    std::unique_ptr<TstarterForm> Window()
    {
        auto book = NewBook();
        tstarter& first = *book->root->children[0];
        first.kind = kindStatistics;
        first.statModule = -1;
        first.statDataFile = "data.tbn";
        first.statModule = -1;
        auto second = tstarter::Create(*book);
        second->title = "lesson";
        second->kind = kindLesson;
        book->root->children.push_back(std::move(second));
        auto third = tstarter::Create(*book);
        third->title = "back";
        third->kind = kindBack;
        book->root->children.push_back(std::move(third));
        return lessonbook::testing::WindowOnBook(*book, dir.path / "book.lpd", dir.path);
    }
    void Select(TstarterForm& form, int top) { form.TreeView1->setCurrentItem(form.TreeView1->topLevelItem(top)); }
    tstarter& Item(TstarterForm& form, int top) { return *form.Book().root->children[size_t(top)]; }
    template <class T>
    T* Find(TstarterForm& form, const char* name)
    {
        T* w = form.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    tfolder dir;
    common::trecordingsink sink;
    shell::trecordingstarter starter;
    shell::trecordingopener opener;
};

TEST_F(LinkEditor, KindsPagesAndPositionGroup)
{
    auto form = Window();
    auto* kinds = Find<QComboBox>(*form, "ComboBox4");
    auto* pages = Find<QStackedWidget>(*form, "Notebook1");
    auto* group = Find<QGroupBox>(*form, "GroupBox2");
    ASSERT_EQ(kinds->count(), 11);
    EXPECT_EQ(pages->count(), 11);
    EXPECT_EQ(group->toolTip(), QStringLiteral("-1 is default value"));
    EXPECT_EQ(form->Book().changed, 0);

    struct tcase {
        int node;
        const char* caption;
        int page;
        bool group;
    } cases[] = {{0, "Tabulon", 1, true}, {1, "Quizplay", 8, false}, {2, "End", 10, false}};
    for (const tcase& c : cases) {
        Select(*form, c.node);
        EXPECT_EQ(kinds->currentText(), QString::fromUtf8(c.caption)) << c.node;
        EXPECT_EQ(pages->currentIndex(), c.page) << c.node;
        EXPECT_EQ(!group->isHidden(), c.group) << c.node;
    }
    // Showing items changes nothing.
    EXPECT_EQ(form->Book().changed, 0);

    // Choosing "End" stores 100; choosing "Ideamesh" shows the group again and keeps the rest.
    Select(*form, 1);
    Item(*form, 1).lessonFile = "set.les";
    kinds->setCurrentIndex(10);
    emit kinds->activated(10);
    EXPECT_EQ(Item(*form, 1).kind, 100);
    EXPECT_EQ(form->Book().changed, 1);
    kinds->setCurrentIndex(7);
    emit kinds->activated(7);
    EXPECT_EQ(Item(*form, 1).kind, kindMindMap);
    EXPECT_FALSE(group->isHidden());
    EXPECT_EQ(Item(*form, 1).lessonFile, "set.les");
}

TEST_F(LinkEditor, ControlsStoreIntoTheItem)
{
    auto form = Window();
    Select(*form, 0);
    auto* modules = Find<QComboBox>(*form, "ComboBox2");
    // -1 selects nothing; the list carries the captions with the codes as data.
    EXPECT_EQ(modules->currentIndex(), -1);
    ASSERT_EQ(modules->count(), 64);
    const int squares = modules->findText(QStringLiteral("      Squares game"));
    ASSERT_GE(squares, 0);
    EXPECT_EQ(modules->itemData(squares).toInt(), 5007);
    EXPECT_EQ(Find<QComboBox>(*form, "ComboBox1")->count(), 22);
    EXPECT_EQ(Find<QComboBox>(*form, "ComboBox1")->itemText(1), QStringLiteral(" Calculus"));
    EXPECT_EQ(form->Book().changed, 0);

    modules->setCurrentIndex(0);  // "Main menu"
    EXPECT_EQ(Item(*form, 0).statModule, 0);
    EXPECT_EQ(form->Book().changed, 1);

    // Another item shows without a change; ticking "Show" is one.
    form->Book().changed = 0;
    Item(*form, 1).showAssignment = 0;
    Select(*form, 1);
    auto* show = Find<QCheckBox>(*form, "LMDCheckBox1");
    EXPECT_FALSE(show->isChecked());
    EXPECT_EQ(form->Book().changed, 0);
    show->setChecked(true);
    EXPECT_EQ(Item(*form, 1).showAssignment, 1);
    EXPECT_EQ(form->Book().changed, 1);

    // Number fields and file edits (names exactly as typed).
    Select(*form, 0);
    Find<QSpinBox>(*form, "LMDSpinEdit4")->setValue(-1);
    EXPECT_EQ(Item(*form, 0).assignHeight, -1);
    auto* data = Find<widgets::tfilenameedit>(*form, "bestandtabulon");
    EXPECT_EQ(data->Edit()->text(), QStringLiteral("data.tbn"));
    data->Edit()->setText(QStringLiteral(" other.tbn"));
    EXPECT_EQ(Item(*form, 0).statDataFile, " other.tbn");
    // A code no entry carries leaves the list's selection; the item keeps its code.
    Item(*form, 1).statModule = 4242;
    Select(*form, 1);
    EXPECT_EQ(modules->currentIndex(), 0);
    EXPECT_EQ(Item(*form, 1).statModule, 4242);
}

TEST_F(LinkEditor, StartButtonsDoubleClicksAndArgumentFile)
{
    // The locations: a statistics program and a lesson player that exist; no question-set maker.
    const fs::path stat = dir.path / "bin" / "stat", player = dir.path / "bin" / "player";
    WriteFile(stat, "#!/bin/sh\n", true);
    WriteFile(player, "#!/bin/sh\n", true);
    WriteFile(dir.path / GuideFileName, "[PATHVANE]\nTABULON=" + stat.string() + "\nVRAGEN=" + player.string() +
                                            "\nMAKEFOLIANTO=" + (dir.path / "nomaker").string() + "\n");
    auto form = Window();
    Select(*form, 0);
    Item(*form, 0).statModule = 6002;

    // "..." beside "Inifile": the statistics program in its main menu; the item keeps its module.
    Find<QToolButton>(*form, "Speedstatnaamini")->click();
    ASSERT_EQ(starter.Started().size(), 1u);
    EXPECT_EQ(starter.Started()[0].program, stat.string());
    ASSERT_FALSE(starter.Started()[0].arguments.empty());
    EXPECT_EQ(starter.Started()[0].arguments[0], "0");
    EXPECT_EQ(Item(*form, 0).statModule, 6002);
    Find<QToolButton>(*form, "Speedstatnaamfile")->click();
    ASSERT_EQ(starter.Started().size(), 2u);
    EXPECT_EQ(starter.Started()[1].arguments[0], "6002");
    EXPECT_FALSE(form->findChild<QToolButton*>("Speedcunaamfile")->isEnabled());

    // Double clicks: an empty data edit starts the statistics program; an empty lessons edit
    // without the question-set maker starts the lesson player; an existing document opens.
    auto dbl = [&](const char* name) {
        auto* edit = Find<widgets::tfilenameedit>(*form, name);
        Mouse(edit->Edit(), QEvent::MouseButtonDblClick, QPoint(3, 3), Qt::LeftButton);
    };
    Find<widgets::tfilenameedit>(*form, "bestandtabulon")->Edit()->clear();
    dbl("bestandtabulon");
    ASSERT_EQ(starter.Started().size(), 3u);
    EXPECT_EQ(starter.Started()[2].program, stat.string());
    dbl("Tabulonlesbestand");
    ASSERT_EQ(starter.Started().size(), 4u);
    EXPECT_EQ(starter.Started()[3].program, player.string());
    WriteFile(dir.path / "task.rvf", "x");
    Find<widgets::tfilenameedit>(*form, "TABULONRTFbestand")->Edit()->setText(QStringLiteral("task.rvf"));
    dbl("TABULONRTFbestand");
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_TRUE(opener.Opened()[0].toLocalFile().endsWith(QStringLiteral("/task.rvf")));
    EXPECT_EQ(starter.Started().size(), 4u);
    // A program the locations file does not name is neither started nor opened from here.
    WriteFile(dir.path / "bin" / "tool", "#!/bin/sh\n", true);
    Find<widgets::tfilenameedit>(*form, "LMDFileOpenEdit2")->Edit()->setText(QString::fromStdString((dir.path / "bin" / "tool").string()));
    dbl("LMDFileOpenEdit2");
    EXPECT_EQ(starter.Started().size(), 4u);
    EXPECT_EQ(opener.Opened().size(), 1u);

    // "VMGRF": the argument lines of the graphing item into the chosen file; nothing changed.
    Item(*form, 0).kind = kindGraphing;
    Item(*form, 0).graphModule = 1006;
    Item(*form, 0).graphDataFile = "p.grf";
    Item(*form, 0).assignHeight = 0;
    form->Book().changed = 0;
    const QString target = QString::fromStdString((dir.path / "args.vmgrf").string());
    testsupport::OnNextModal([&](QWidget* w) {
        auto* fd = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(fd, nullptr);
        fd->selectFile(target);
        static_cast<QDialog*>(fd)->accept();
    });
    form->LinkEditor->Button6Click();
    EXPECT_EQ(ReadFile(dir.path / "args.vmgrf"), "1006\r\np.grf\r\nL23\r\nW40\r\nT15\r\n");
    EXPECT_EQ(Item(*form, 0).graphArgumentFile, target.toStdString());
    EXPECT_EQ(form->Book().changed, 0);

    // A folder removed meanwhile: the message, and the item still names the file written before.
    const QString gone = QString::fromStdString((dir.path / "gone" / "args.vmgrf").string());
    testsupport::ChooseFileOnNextModal(gone.toStdString());
    sink.messages.clear();
    form->LinkEditor->Button6Click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.rfind("The file " + gone.toStdString() + " cannot be saved.", 0), 0u)
        << sink.messages[0].text;
    EXPECT_EQ(Item(*form, 0).graphArgumentFile, target.toStdString());
    EXPECT_FALSE(std::filesystem::exists(dir.path / "gone"));
}

TEST_F(LinkEditor, CommentIsStoredWithTheItem)
{
    auto form = Window();
    Select(*form, 0);
    richtext::ui::Editor* editor = form->CommentEditor->editor;
    EXPECT_EQ(editor->objectName(), QStringLiteral("RichViewEdit1"));
    editor->insertPlainText(QStringLiteral("A comment"));
    EXPECT_EQ(form->Book().changed, 1);
    Select(*form, 1);
    ASSERT_TRUE(Item(*form, 0).comment);
    EXPECT_EQ(Item(*form, 0).showComment, 1);
    EXPECT_EQ(Item(*form, 0).commentIsRtf, 0);
    EXPECT_TRUE(editor->toPlainText().isEmpty());
    Select(*form, 0);
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("A comment"));
    // Emptied: the comment goes.
    editor->selectAll();
    editor->textCursor().removeSelectedText();
    Select(*form, 1);
    EXPECT_FALSE(Item(*form, 0).comment);
    EXPECT_EQ(Item(*form, 0).showComment, 0);

    // A comment typed and the book saved: it is in the file.
    Select(*form, 0);
    editor->insertPlainText(QStringLiteral("kept"));
    EXPECT_TRUE(form->Bewaar1Click());
    auto read = LoadBookFile(form->Book().fullFileName);
    ASSERT_TRUE(read->root->children[0]->comment);
    EXPECT_EQ(read->root->children[0]->showComment, 1);

    // The narrow screen hides sixteen tool buttons, a wider one none.
    auto visible = [&] {
        int n = 0;
        for (QToolBar* bar : {form->CommentEditor->ToolBar1, form->CommentEditor->ToolBar2, form->CommentEditor->ToolBar3})
            for (QAction* a : bar->actions())
                if (a->isVisible() && !a->isSeparator() && bar->widgetForAction(a) &&
                    qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                    ++n;
        return n;
    };
    // The first activation on a screen 800 pixels wide (the offscreen screen's usual size) puts
    // sixteen tool buttons away.
    {
        TstarterForm fresh((dir.path / "folioforge").string(), {QStringLiteral("KELDRO")});
        fresh.show();
        QApplication::processEvents();
        if (fresh.screen()->geometry().width() == 800) {
            int hidden = 0;
            for (QToolBar* bar : {fresh.CommentEditor->ToolBar1, fresh.CommentEditor->ToolBar2, fresh.CommentEditor->ToolBar3})
                for (QAction* a : bar->actions()) hidden += !a->isVisible();
            EXPECT_EQ(hidden, 16);
        }
        fresh.hide();
    }
    const int all = visible();
    form->HideToolButtonsForScreen(1024);
    EXPECT_EQ(visible(), all);
    form->HideToolButtonsForScreen(800);
    EXPECT_EQ(visible(), all - 16);
}

TEST(HeaderLayout, CentreOfTheLines)
{
    auto book = NewBook();
    const std::array<int, 3> widths{100, 60, 41};
    // No pictures, clock shown: the lines centre on the panel less the clock.
    book->centreLines = 1;
    theaderlayout h = HeaderLayout(*book, 1000, widths);
    EXPECT_EQ(h.lines[0], QPoint((1000 - ClockWidth) / 2 - 50, book->line1Top));
    EXPECT_EQ(h.lines[2].x(), (1000 - ClockWidth) / 2 - 20);
    // Left picture shown, right hidden: plus half the left picture.
    book->leftPicture = tbitmapbytes{1};
    h = HeaderLayout(*book, 1000, widths);
    EXPECT_EQ(HeaderCentre(h, 1000), (1000 - ClockWidth) / 2 + HeaderPictureWidth / 2);
    EXPECT_EQ(h.right.right() + 1, 1000 - ClockWidth);
    // A JPEG middle picture alone decides: half its width, the whole panel.
    book->middlePictureJpeg = tjpegplaatje{{1}};
    h = HeaderLayout(*book, 1001, widths);
    EXPECT_EQ(HeaderCentre(h, 1001), 500);
    // Without centring every line keeps its stored place.
    book->centreLines = 0;
    h = HeaderLayout(*book, 1000, widths);
    EXPECT_EQ(h.lines[1], QPoint(book->line2Left, book->line2Top));
    // Without the clock the right picture goes to the panel's edge.
    book->showClock = 0;
    book->rightPicture = tbitmapbytes{1};
    h = HeaderLayout(*book, 1000, widths);
    EXPECT_EQ(h.right.right() + 1, 1000);
}

TEST_F(LinkEditor, HeaderFontsBackgroundAndDraggedLines)
{
    auto form = Window();
    form->resize(1200, 800);
    form->show();
    QApplication::processEvents();
    form->Panel7->SetClockTime(QTime(10, 10, 30));
    const QPixmap asOpened = form->grab();
    tstartplanning& b = form->Book();
    // The book's fonts on the labels, the header and the tree.
    EXPECT_EQ(form->Label1->font().pixelSize(), -b.titleFont.height);
    EXPECT_TRUE(form->Label1->font().bold());
    EXPECT_EQ(form->Panel7->Label18->text(), QStringLiteral("Folianto"));
    EXPECT_EQ(form->Panel7->Label18->font().pixelSize(), -b.line1Font.height);
    EXPECT_EQ(form->TreeView1->font().family(), QStringLiteral("Arial"));
    // No background picture: pure blue, window width by page height.
    ASSERT_FALSE(form->backgroundBitmap.isNull());
    EXPECT_EQ(form->backgroundBitmap.width(), form->width());
    EXPECT_EQ(form->backgroundBitmap.height(), form->PageControl2->height());
    EXPECT_EQ(form->backgroundBitmap.pixel(5, 5), qRgb(0, 0, 255));
    // The header colour fills the strip (0x00BBGGRR: 0xffff00 is cyan).
    const QImage header = form->Panel7->Picture();
    EXPECT_EQ(header.pixel(300, 60), qRgb(0, 255, 255));

    // A left bitmap is drawn at its own size and lets the header through where it has the colour
    // of its bottom-left pixel; a background picture is stretched over the whole background.
    QImage left(20, 10, QImage::Format_RGB32);
    left.fill(Qt::red);
    left.setPixel(0, 9, qRgb(0, 255, 0));
    left.setPixel(5, 5, qRgb(0, 255, 0));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    left.save(&buffer, "BMP");
    b.leftPicture = tbitmapbytes(bmp.begin(), bmp.end());
    QImage back(8, 8, QImage::Format_RGB32);
    back.fill(Qt::red);
    b.backgroundJpeg = tjpegplaatje{jpeg::EncodeJpeg(back)};
    form->prepform();
    const QImage withPicture = form->Panel7->Picture();
    const QPoint at = form->Panel7->Layout().left.topLeft();
    EXPECT_EQ(withPicture.pixel(at + QPoint(2, 2)), qRgb(255, 0, 0));
    EXPECT_EQ(withPicture.pixel(at + QPoint(5, 5)), qRgb(0, 255, 255));
    EXPECT_EQ(withPicture.pixel(at + QPoint(30, 5)), qRgb(0, 255, 255));
    const QColor stretched = form->backgroundBitmap.pixelColor(form->backgroundBitmap.width() - 3, 3);
    EXPECT_GT(stretched.red(), 200);
    EXPECT_LT(stretched.blue(), 60);

    // A dragged line keeps its place: saved where the book allows it.
    b.centreLines = 0;
    form->prepform();
    QLabel* line = form->Panel7->Label19;
    const QPoint start = line->pos();
    const QPoint press = line->mapToGlobal(QPoint(2, 2));
    Mouse(line, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    Mouse(line, QEvent::MouseMove, QPoint(17, 7), Qt::LeftButton);  // the line follows at once
    EXPECT_EQ(line->pos(), start + QPoint(15, 5));
    // The release lands where the mouse went: the line moved by the whole displacement.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(press + QPoint(30, 10)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(line, &release);
    EXPECT_EQ(line->pos(), start + QPoint(30, 10));
    EXPECT_TRUE(form->Bewaar1Click());
    EXPECT_EQ(b.line2Left, start.x() + 30);
    EXPECT_EQ(b.line2Top, start.y() + 10);
    // Pictures to look at, when asked for.
    const QString shots = qEnvironmentVariable("SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        asOpened.save(shots + QStringLiteral("/window.png"));
        Select(*form, 0);
        QApplication::processEvents();
        form->LinkEditor->grab().save(shots + QStringLiteral("/linkeditor.png"));
        for (int page : {kindGraphing, kindMap}) {
            form->LinkEditor->Notebook1->setCurrentIndex(page);
            form->LinkEditor->grab().save(shots + QStringLiteral("/linkeditor-page%1.png").arg(page));
        }
    }
    form->hide();
}

TEST_F(LinkEditor, OpenLooksForAMissingStatisticsProgram)
{
    // The locations name a statistics program that is not there; a newer copy waits in the search.
    WriteFile(dir.path / GuideFileName, "[PATHVANE]\nTABULON=" + (dir.path / "gone" / "TABULON.EXE").string() + "\n");
    const fs::path found = dir.path / "search" / "deep" / "TABULON.EXE";
    WriteFile(found, "#!/bin/sh\n", true);
    auto form = Window();
    form->programSearchRoots = std::vector<std::string>{(dir.path / "search").string()};
    ASSERT_TRUE(form->OpenBookFile((dir.path / "book.lpd").string()));
    EXPECT_EQ(form->Guide().Full(locTABULON), found.string());
}

// The author's New, through the menu: the items of a new book start both programs, so both are
// looked for when missing, and the locations file keeps what was found.
TEST_F(LinkEditor, NewLooksForBothMissingPrograms)
{
    const fs::path tabulon = dir.path / "search" / "stats" / "tabulon";
    const fs::path curvello = dir.path / "search" / "graphs" / "curvello";
    WriteFile(tabulon, "#!/bin/sh\n", true);
    WriteFile(curvello, "#!/bin/sh\n", true);
    TstarterForm form((dir.path / "folioforge").string(), {});
    form.programSearchRoots = std::vector<std::string>{(dir.path / "search").string()};
    form.starteerstekeer();
    EXPECT_EQ(form.Guide().Full(locTABULON), (dir.path / "tabulon").string());  // the cover: nothing looked for
    auto* nieuw = form.findChild<QAction*>(QStringLiteral("Nieuw1"));
    ASSERT_NE(nieuw, nullptr);
    nieuw->trigger();
    EXPECT_EQ(form.Guide().Full(locTABULON), tabulon.string());
    EXPECT_EQ(form.Guide().Full(locKQ), curvello.string());
    tguide written = NewGuide((dir.path / "folioforge").string());
    ReadGuideIni(written);
    EXPECT_EQ(written.stored[locKQ], curvello.string());
}

// A book given on Folioforge's command line has its missing programs looked for as after Open.
TEST_F(LinkEditor, ABookGivenAtTheStartLooksForAMissingStatisticsProgram)
{
    const fs::path found = dir.path / "search" / "TABULON.EXE";
    WriteFile(found, "#!/bin/sh\n", true);
    auto book = NewBook();
    book->root->children[0]->kind = kindStatistics;
    book->fileName = book->fullFileName = (dir.path / "given.lpd").string();
    WriteBook(*book);
    TstarterForm form((dir.path / "folioforge").string(), {QString::fromStdString(book->fullFileName)});
    form.programSearchRoots = std::vector<std::string>{(dir.path / "search").string()};
    form.starteerstekeer();
    EXPECT_EQ(form.Guide().Full(locTABULON), found.string());
    EXPECT_EQ(form.Guide().stored[locKQ], "KQ.EXE");  // the book has no graphing item
}

}  // namespace
