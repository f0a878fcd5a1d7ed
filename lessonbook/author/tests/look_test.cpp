// The look of a book in the lesson-book window: the titles-and-layout dialog and its permissions,
// the picture editor, the popup commands, read-only marking, copying from another book, and the
// test page drawn with the header's background and the book's fonts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QColorDialog>
#include <QFontDialog>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

#include "common/messages/messages.h"
#include "lessonbook/author/commenteditor.h"
#include "lessonbook/author/tests/bookwindow.h"
#include "lessonbook/author/copyform.h"
#include "lessonbook/author/coverpage.h"
#include "lessonbook/author/headerpanel.h"
#include "lessonbook/author/pictureform.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/author/titlelayoutform.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/bookrights.h"
#include "platform/jpeg/jpeg.h"
#include "platform/richtext/tests/picturefiles.h"
#include "platform/stream/stream.h"
#include "testsupport/qtapp.h"
#include "testsupport/scratchmount.h"
#include "testsupport/ui/modal.h"

namespace look_test {

namespace fs = std::filesystem;
using namespace lessonbook;

// A picture of one colour, or with a frame of another (the header's side pictures take the colour
// of their bottom-left pixel as transparent).
std::vector<uint8_t> BmpBytes(int w, int h, QColor c, QColor inner = QColor())
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    if (inner.isValid())
        for (int y = h / 4; y < h - h / 4; ++y)
            for (int x = w / 4; x < w - w / 4; ++x) image.setPixelColor(x, y, inner);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return {bytes.begin(), bytes.end()};
}

std::vector<uint8_t> JpegBytes(int w, int h, QColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return jpeg::EncodeJpeg(image);
}

void WriteFile(const fs::path& p, const std::vector<uint8_t>& bytes)
{
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

bool Writable(const fs::path& p)
{
    return (fs::status(p).permissions() & fs::perms::owner_write) != fs::perms::none;
}

struct Look : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("look_test_" + std::to_string(getpid()));
    common::trecordingsink sink;
    std::unique_ptr<TstarterForm> form;

    void SetUp() override
    {
        fs::create_directories(dir);
        auto book = NewBook();
        book->root->children[0]->title = "Ours";
        form = lessonbook::testing::WindowOnBook(*book, dir / "b.lpd", dir, true);
    }
    // The saved book opened again.
    void Reopen()
    {
        form.reset();
        form = std::make_unique<TstarterForm>((dir / "folioforge").string(), QStringList{(dir / "b.lpd").c_str()});
        form->programSearchRoots = std::vector<std::string>{};  // no walk of this machine's disks
        form->starteerstekeer();
    }
    // The strips' popup command Background Bitmap, the file opened in its picture window and OK.
    void ChooseBackground(const fs::path& file)
    {
        testsupport::OnNextModal([&](QWidget* w) {
            auto* e = qobject_cast<Tpictureform*>(w);
            ASSERT_NE(e, nullptr);
            e->OpenPicture(file.string());
            e->accept();
        });
        form->BackgroundBitmap1->trigger();
    }
    void TearDown() override
    {
        form.reset();
        for (const auto& e : fs::recursive_directory_iterator(dir)) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    // Runs the dialog command, acting on its dialog before OK (or Cancel).
    template <class F>
    void WithForm2(F act, bool ok = true)
    {
        testsupport::OnNextModal([&](QWidget* w) {
            auto* d = qobject_cast<TForm2*>(w);
            ASSERT_NE(d, nullptr);
            act(*d);
            ok ? d->accept() : d->reject();
        });
        form->Plek1Click();
    }
};

TEST_F(Look, TitleAndLayoutExchangesWithTheBook)
{
    tstartplanning& b = form->Book();
    EXPECT_TRUE(form->Plek1->isEnabled());
    ASSERT_NE(form->BitBtn10, nullptr);
    // Cancel changes nothing.
    WithForm2([](TForm2& d) { d.LineEdits[0]->setText(QStringLiteral("Gone")); }, false);
    EXPECT_EQ(b.line1Text, "Folianto");
    EXPECT_EQ(b.changed, 0);
    // OK: texts, the address without blanks, a picture read as a bitmap by its extension.
    WriteFile(dir / "left.bmp", BmpBytes(40, 30, Qt::red));
    WriteFile(dir / "mid.jpeg", JpegBytes(60, 20, Qt::green));
    WriteFile(dir / "bad.gif", {'G', 'I', 'F', '8', '9', 'a', 0, 0});
    WithForm2([&](TForm2& d) {
        // Every control is enabled for a book that forbids nothing.
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QCheckBox*>(w)) {
                EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
            }
        }
        d.LineEdits[0]->setText(QStringLiteral("Maths"));
        d.Heading1Edit->setText(QStringLiteral("Chapter"));
        d.UpdateAddressEdit->setText(QStringLiteral(" www.school .org/book "));
        d.CheckBox2->setChecked(false);
        d.LoadSlotFile(TForm2::slotLeft, (dir / "left.bmp").string());
        d.LoadSlotFile(TForm2::slotMiddle, (dir / "mid.jpeg").string());
        EXPECT_TRUE(d.DeleteButtons[0]->isVisibleTo(&d));
        EXPECT_FALSE(d.DeleteButtons[2]->isVisibleTo(&d));
        // A file no reader takes is named in a message and the slot keeps its picture.
        d.LoadSlotFile(TForm2::slotMiddle, (dir / "bad.gif").string());
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_NE(sink.messages[0].text.find("bad.gif"), std::string::npos);
        EXPECT_TRUE(d.Slot(TForm2::slotMiddle).jpeg);
        // Without a background picture the preview is pure blue.
        EXPECT_EQ(d.BackgroundImage().pixelColor(5, 5), QColor(Qt::blue));
        d.PageControl1->setCurrentIndex(1);
    });
    EXPECT_EQ(b.changed, 1);
    EXPECT_EQ(b.line1Text, "Maths");
    EXPECT_EQ(b.title, "Chapter");
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Chapter"));
    EXPECT_EQ(b.updateAddress, "www.school.org/book");
    EXPECT_EQ(b.showClock, 0);
    EXPECT_TRUE(b.leftPicture && !b.leftPictureJpeg);
    EXPECT_TRUE(b.middlePictureJpeg && !b.middlePicture);
    EXPECT_EQ(b.endDate, 50000.0);
    EXPECT_TRUE(form->Panel7->Layout().middleShown);
}

TEST_F(Look, ForbiddenControlsAreDisabledAndTheirValuesTravelBack)
{
    tstartplanning& b = form->Book();
    b.rights[rightHeaderPictures] = 0;
    b.rights[rightBackground] = 0;
    b.leftPicture = BmpBytes(10, 10, Qt::red);
    b.showClock = 1;
    const auto before = b.leftPicture;
    WithForm2([](TForm2& d) {
        for (QWidget* w : {static_cast<QWidget*>(d.ImageButtons[0]), static_cast<QWidget*>(d.DeleteButtons[0]),
                           static_cast<QWidget*>(d.HandButtons[2]), static_cast<QWidget*>(d.CheckBox2),
                           static_cast<QWidget*>(d.BackgroundButton)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(d.LineEdits[0]->isEnabled());
        EXPECT_TRUE(d.HeaderColourButton->isEnabled());
    });
    EXPECT_EQ(b.leftPicture, before);
    EXPECT_EQ(b.showClock, 1);
    // The header with a picture at each side and the clock.
    b.leftPicture = BmpBytes(188, 111, Qt::white, Qt::red);
    b.rightPictureJpeg = tjpegplaatje{JpegBytes(120, 90, Qt::darkCyan)};
    form->prepform();
    form->Panel7->SetClockTime(QTime(10, 10, 30));
    EXPECT_EQ(form->Panel7->Layout().right.right() + 1, form->Panel7->Layout().clock.left());
    // The header's popup follows the same permissions.
    form->ShowLookCommands();
    EXPECT_FALSE(form->HeaderImage1[0]->isEnabled());
    EXPECT_FALSE(form->ShowClock1->isEnabled());
    EXPECT_TRUE(form->LineText1[0]->isEnabled());
}

TEST(PictureEditor, PlacesThePictureAndClears)
{
    struct {
        int w, h;
        QRect drawn;
    } cases[] = {{100, 50, QRect(94, 127, 100, 50)},
                 {600, 200, QRect(0, 104, 289, 96)},
                 {100, 610, QRect(119, 0, 50, 305)},
                 {289, 100, QRect(0, 102, 289, 100)}};
    for (const auto& c : cases) EXPECT_EQ(PicturePreviewRect(c.w, c.h), c.drawn) << c.w << "x" << c.h;
    Tpictureform editor;
    editor.slot.bitmap = BmpBytes(600, 200, Qt::darkGreen);
    editor.targetWidth = 188;
    editor.targetHeight = 111;
    editor.presenteer();
    EXPECT_EQ(editor.ImageWidth->text(), QStringLiteral("600"));
    EXPECT_EQ(editor.ScreenHeight->text(), QStringLiteral("111"));
    const QImage drawn = editor.PreviewImage();
    EXPECT_EQ(drawn.pixelColor(144, 150), QColor(Qt::darkGreen));
    EXPECT_EQ(drawn.pixelColor(144, 50), QColor(Qt::white));
    editor.BitBtn5->click();
    EXPECT_FALSE(editor.slot.Has());
    EXPECT_EQ(editor.ImageWidth->text(), QStringLiteral("..."));
    EXPECT_EQ(editor.ImageHeight->text(), QStringLiteral("..."));
}

TEST_F(Look, PopupCommandsChangeTheBookAndMarkIt)
{
    tstartplanning& b = form->Book();
    b.leftPicture = BmpBytes(10, 10, Qt::red);
    const auto before = b.leftPicture;
    // Cancel in the picture editor leaves the slot and the header alone.
    testsupport::OnNextModal([](QWidget* w) {
        auto* e = qobject_cast<Tpictureform*>(w);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ScreenWidth->text(), QString::number(HeaderPictureWidth));
        e->BitBtn5->click();
        e->reject();
    });
    form->HeaderImage1[0]->trigger();
    EXPECT_EQ(b.leftPicture, before);
    EXPECT_EQ(b.changed, 0);
    // OK takes the editor's (cleared) picture.
    testsupport::OnNextModal([](QWidget* w) {
        static_cast<Tpictureform*>(w)->BitBtn5->click();
        static_cast<QDialog*>(w)->accept();
    });
    form->HeaderImage1[0]->trigger();
    EXPECT_FALSE(b.leftPicture);
    EXPECT_FALSE(form->Panel7->Layout().leftShown);
    b.changed = 0;
    // The centring mark shows the book's value and toggles it.
    b.centreLines = 0;
    form->prepform();
    EXPECT_FALSE(form->CentreLines1->isChecked());
    form->CentreLines1->trigger();
    EXPECT_EQ(b.centreLines, 1);
    EXPECT_EQ(b.changed, 1);
    // A line's font with its colour through the window's font dialog.
    testsupport::OnNextModal([](QWidget* w) {
        ASSERT_EQ(w->objectName(), QStringLiteral("FontDialog1"));
        testsupport::OnNextModal([](QWidget* c) {
            auto* colours = qobject_cast<QColorDialog*>(c);
            ASSERT_NE(colours, nullptr);
            colours->setCurrentColor(QColor(0x10, 0x20, 0x30));
            colours->accept();
        });
        w->findChild<QPushButton*>(QStringLiteral("ColourButton"))->click();
        w->findChild<QFontDialog*>()->setCurrentFont(QFont(QStringLiteral("Arial"), 20));
        static_cast<QDialog*>(w)->accept();
    });
    const int32_t oldHeight = b.line3Font.height;
    form->LineFont1[2]->trigger();
    EXPECT_EQ(b.line3Font.colour, 0x302010);
    EXPECT_NE(b.line3Font.height, oldHeight);
    // A header line's text through the input box.
    sink.typed.push_back("New line");
    form->LineText1[1]->trigger();
    EXPECT_EQ(b.line2Text, "New line");
    EXPECT_EQ(form->Panel7->Label19->text(), QStringLiteral("New line"));
    sink.typed.push_back("Heading");
    form->HeadingText1[0]->trigger();
    EXPECT_EQ(form->TestPage->Label3->text(), QStringLiteral("Heading"));
}

TEST_F(Look, BackgroundBitmapFromTheStripsPopup)
{
    form->TabSet1->setCurrentIndex(1);
    QApplication::processEvents();
    WriteFile(dir / "back.jpg", JpegBytes(64, 64, Qt::yellow));
    ChooseBackground(dir / "back.jpg");
    EXPECT_TRUE(form->Book().backgroundJpeg);
    EXPECT_EQ(form->Book().changed, 1);
    const QImage strip = form->TestPage->LeftStrip->grab().toImage();
    const QColor c = strip.pixelColor(strip.width() / 2, strip.height() / 2);
    EXPECT_GT(c.red(), 200);
    EXPECT_GT(c.green(), 200);
    EXPECT_LT(c.blue(), 60);
}

// A phone's photo, held turned when it was taken, is the background as the phone shows it.
TEST_F(Look, APhonesPhotoAsTheBackgroundIsUpright)
{
    form->TabSet1->setCurrentIndex(1);
    QApplication::processEvents();
    const QByteArray turned = richtext_test::PhonePhoto(6);
    WriteFile(dir / "IMG_0042.JPG", std::vector<uint8_t>(turned.begin(), turned.end()));
    ChooseBackground(dir / "IMG_0042.JPG");
    ASSERT_TRUE(form->Book().backgroundJpeg);
    const std::vector<uint8_t>& kept = form->Book().backgroundJpeg->bytes;
    const QImage upright = jpeg::DecodeJpeg(kept.data(), kept.size());
    ASSERT_EQ(upright.size(), QSize(16, 32));
    // Turned a quarter right: its left half, red, at the top.
    EXPECT_GT(qRed(upright.pixel(8, 4)), 200);
    EXPECT_LT(qBlue(upright.pixel(8, 4)), 60);
    EXPECT_GT(qBlue(upright.pixel(8, 28)), 200);
    EXPECT_LT(qRed(upright.pixel(8, 28)), 60);
}

TEST_F(Look, ReadOnlyMarkingSkipsMissingFiles)
{
    WriteFile(dir / "graph.grf", {1});
    tstarter& item = *form->Book().root->children[0];
    item.statDataFile = "missing.tbn";
    item.graphDataFile = "graph.grf";
    form->Readonly1Click(true);
    EXPECT_FALSE(Writable(dir / "graph.grf"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Done");
    form->Readonly1Click(false);
    EXPECT_TRUE(Writable(dir / "graph.grf"));
    EXPECT_EQ(form->Book().changed, 0);
}

// A document on a read-only share keeps its permissions: the teacher hears which file, and why,
// besides the closing "Done"; the other files are marked all the same.
TEST_F(Look, ReadOnlyMarkingNamesTheFilesItCouldNotChange)
{
    testsupport::tscratchmount share;
    if (!share.Mounted()) GTEST_SKIP() << share.Reason();
    share.Put("shared.tbn", "x");
    ASSERT_TRUE(share.MakeReadOnly());
    WriteFile(dir / "graph.grf", {1});
    tstarter& item = *form->Book().root->children[0];
    item.statDataFile = share.Path("shared.tbn");
    item.graphDataFile = "graph.grf";
    form->Readonly1Click(true);
    EXPECT_FALSE(Writable(dir / "graph.grf"));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].kind, common::mtError);
    EXPECT_NE(sink.messages[0].text.find(share.Path("shared.tbn") + ": " + stream::SystemText(EROFS)), std::string::npos)
        << sink.messages[0].text;
    EXPECT_EQ(sink.messages[1].text, "Done");
}

TEST_F(Look, CopyFromAnotherBook)
{
    auto other = NewBook();
    other->root->children[0]->title = "Theirs";
    other->line1Text = "Other";
    other->fileName = other->fullFileName = (dir / "o.lpd").string();
    WriteBook(*other);
    // The dialog: OK only with a name; a forbidden group disabled and cleared.
    {
        form->Book().rights[rightBackground] = 0;
        TKopieerform d;
        EXPECT_FALSE(d.OKBtn->isEnabled());
        d.bestandleerpad->setText(QStringLiteral("x.lpd"));
        EXPECT_TRUE(d.OKBtn->isEnabled());
        d.prepareform(form->Book());
        EXPECT_FALSE(d.CheckBoxes[copyBackground]->isEnabled());
        EXPECT_FALSE(d.CheckBoxes[copyBackground]->isChecked());
        EXPECT_FALSE(d.Choice()[copyBackground]);
    }
    // Through the menu: "Titles" alone.
    form->Book().rights[rightBackground] = 1;
    QAction* menu = form->findChild<QAction*>(QStringLiteral("Kopieren1"));
    ASSERT_TRUE(menu && menu->isEnabled());
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<TKopieerform*>(w);
        ASSERT_NE(d, nullptr);
        d->bestandleerpad->setText(QString::fromStdString((dir / "o.lpd").string()));
        for (size_t i = 0; i < copyGroupCount; ++i) d->CheckBoxes[i]->setChecked(i == copyHeaderTexts);
        d->OKBtn->click();
    });
    menu->trigger();
    EXPECT_EQ(form->Book().line1Text, "Other");
    EXPECT_EQ(form->Book().title, "Heading 1");
    EXPECT_EQ(form->Book().root->children.size(), 1u);
    EXPECT_EQ(form->Panel7->Label18->text(), QStringLiteral("Other"));
    form->Book().line1Text = "Folianto";
    // A file that cannot be read copies nothing.
    tcopychoice all;
    all.fill(true);
    form->CopyFromBookFile((dir / "none.lpd").string(), all);
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(form->Book().line1Text, "Folianto");
    // Items and titles come over; the book is marked changed and saved with each item once.
    form->CopyFromBookFile((dir / "o.lpd").string(), all);
    EXPECT_EQ(form->Book().line1Text, "Other");
    EXPECT_EQ(form->Book().changed, 1);
    ASSERT_EQ(form->TreeView1->topLevelItemCount(), 2);
    EXPECT_EQ(form->TreeView1->topLevelItem(1)->text(0), QStringLiteral("Theirs"));
    ASSERT_TRUE(form->Bewaar1Click());
    Reopen();
    ASSERT_EQ(form->Book().root->children.size(), 2u);
    EXPECT_EQ(form->Book().root->children[0]->title, "Ours");
    EXPECT_EQ(form->Book().root->children[1]->title, "Theirs");
}

TEST_F(Look, TestPageUsesTheHeadersBackgroundAndTheBooksFonts)
{
    form->TabSet1->setCurrentIndex(1);
    QApplication::processEvents();
    ttestpage& page = *form->TestPage;
    const QImage strip = page.TopStrip->grab().toImage();
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.pixelColor(strip.width() / 2, strip.height() / 2), QColor(Qt::blue));
    EXPECT_EQ(page.Label3->font(), BookFont(form->Book().titleFont));
    EXPECT_EQ(page.CommentHeading->font(), BookFont(form->Book().commentHeadingFont));
    // The item comment editor: menus and bars as the book comment window's, links with Ctrl.
    tcommenteditor& editor = *form->CommentEditor;
    EXPECT_NE(editor.findChild<QMenu*>(QStringLiteral("mnuFile")), nullptr);
    EXPECT_TRUE(editor.editor->LinksNeedCtrl());
    EXPECT_NE(editor.ToolBar3, nullptr);
}

// A long title in the book's large tree font stays readable in both trees: its node is as wide
// as its text, and a scroll bar reaches what the pane cannot show (no "Ite..." for every item).
TEST_F(Look, TreesShowLongTitlesInALargeFontWhole)
{
    auto book = NewBook();
    book->root->children[0]->title = "Exercise 12: the quadratic formula and its discriminant";
    book->itemListFont.height = -40;
    form.reset();
    form = lessonbook::testing::WindowOnBook(*book, dir / "b.lpd", dir, true);
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        form->TabSet1->setCurrentIndex(tab);
        QApplication::processEvents();
        QTreeWidget& tree = tab == 0 ? *form->TreeView1 : *form->TestPage->TreeView2;
        QTreeWidgetItem* node = tree.topLevelItem(0);
        ASSERT_NE(node, nullptr);
        EXPECT_GE(tree.visualItemRect(node).width(), tree.fontMetrics().horizontalAdvance(node->text(0)));
        EXPECT_GT(tree.horizontalScrollBar()->maximum(), 0);
    }
}

}  // namespace look_test

namespace look_test {

TEST(CoverPage, PictureAcrossTheWidthAndTheWordAboveItsBottom)
{
    QImage cover(400, 100, QImage::Format_RGB32);
    cover.fill(Qt::green);
    const QImage page = lessonbook::DrawCoverPage(cover, 800, 600, 800);
    // Drawn 800 x 200, top (600 - 200) div 2.
    EXPECT_EQ(page.pixelColor(5, 205), QColor(Qt::green));
    EXPECT_EQ(page.pixelColor(5, 195), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(5, 405), QColor(Qt::white));
    // Dark blue letters somewhere in the band above the picture's bottom.
    bool blue = false;
    for (int y = 250; y < 400 && !blue; ++y)
        for (int x = 200; x < 600 && !blue; ++x) blue = page.pixelColor(x, y) == QColor(0, 0, 0xa0);
    EXPECT_TRUE(blue);
}

}  // namespace look_test
