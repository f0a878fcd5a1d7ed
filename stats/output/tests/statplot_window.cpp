// The data-plot window: its controls, paging buttons, the chart editor with the window moved
// out of its way, and the outputs of the chart.
#include "stats/output/statplotform.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "stats/app/settings.h"
#include "stats/draw/helptopic.h"
#include "common/messages/messages.h"
#include "platform/shell/shell.h"
#include "platform/office/office.h"
#include "common/assignment/assignment.h"
#include "stats/data/variable.h"
#include "common/frame/editorform.h"
#include "stats/output/woordform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using stats::Tstatplotform;

namespace fs = std::filesystem;

namespace {

using testsupport::OnNextModal;

// The editor's settings file, the first-show flag, the current assignment and the help handler
// belong to the process, not to a window. Each test starts from the same values and TearDown puts
// the last three back, so no test depends on what ran before it.
struct StatPlot : ::testing::Test {
    void SetUp() override
    {
        chart::SetEditorSettingsFile("");
        common::FirstEditorShow = false;
    }
    void TearDown() override
    {
        common::CurrentAssignment.reset();
        common::FirstEditorShow = true;
        stats::SetLocalHelp(nullptr);
    }
    // A bar series of n values 1 .. n in blue.
    static void Fill(Tstatplotform& f, int n)
    {
        auto& s = f.Chart1->Chart().AddSeries(chart::tserieskind::Bar, "Length");
        s.SeriesColor = canvas::clBlue;
        // Value and label run together: Fill(f, 3) adds 1 "c1", 2 "c2" and 3 "c3". The paging
        // tests rely only on the number of points, the pixel test also on the heights.
        for (int i = 1; i <= n; ++i)
            s.Add(i, "c" + std::to_string(i));
    }
};

// Closes the chart editor once it shows, after `check` looked at the moment it is open.
void CloseEditorWhenShown(std::function<void()> check)
{
    // The callback runs after this function has returned, once the editor is on the screen, so it
    // holds its own copy of check. It must be registered before the click that opens the editor,
    // because that click does not return until the editor closes.
    OnNextModal([check](QWidget* w) {
        auto* editor = dynamic_cast<chart::TChartEditForm*>(w);
        ASSERT_NE(editor, nullptr);
        // Runs while the editor is still open. The OK click that follows ends the editor and lets
        // the caller's click on Button2 return.
        check();
        editor->OKBtn->click();
    });
}

}  // namespace

TEST_F(StatPlot, CaptionsHintsAndTheChart)
{
    Tstatplotform f;
    EXPECT_EQ(f.windowTitle(), "Data plot");
    EXPECT_EQ(f.HelpContext, 1570);
    const std::pair<const char*, const char*> captions[] = {
        {"Button2", "Edit"}, {"ButtonPrevious", "&Vorige"}, {"ButtonNext", "&Volgende"}};
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(f.findChild<QPushButton*>(name)->text(), caption) << name;
    const std::pair<const char*, const char*> hints[] = {
        {"BitBtn4", "Output"}, {"BitBtn7", "Clipboard"}, {"BitBtn1", "Word"}, {"HelpBtn", "Help"}, {"OKBtn", "Close"}};
    for (const auto& [name, hint] : hints)
        EXPECT_EQ(f.findChild<QPushButton*>(name)->toolTip(), hint) << name;
    const chart::tchart& c = f.Chart1->Chart();
    // Looking the chart up by its object name checks the name as well as the member pointer.
    EXPECT_EQ(f.findChild<chart::tchartcontrol*>("Chart1"), f.Chart1);
    EXPECT_EQ(c.BackWall.Color, canvas::clWhite);
    EXPECT_TRUE(c.BackWall.Transparent);
    ASSERT_EQ(c.Title.Text.size(), 1u);
    EXPECT_TRUE(c.Title.Text[0].empty());
    EXPECT_FALSE(c.CancelMouse);
    EXPECT_EQ(f.ChartEditor1.Chart, f.Chart1);
    f.show();
    EXPECT_FALSE(f.editorbutton->isVisible());  // no assignment
    // The chart fills the window below the buttons and shows the bars.
    Fill(f, 3);
    f.Chart1->Repaint();
    EXPECT_GT(f.Chart1->height(), f.height() * 3 / 4);
    // The chart counts in the pixels of its control, so the positions it calculates can be mapped
    // to the window without scaling.
    EXPECT_EQ(c.Width, f.Chart1->width());
    const QImage shot = f.grab().toImage();
    // The grabbed picture is in window coordinates, hence mapTo. Height 1 lies below the top of
    // every bar but the first, so the point at position 2 falls in the blue body of a bar and not
    // on its edge.
    const QPoint bar = f.Chart1->mapTo(&f, QPoint(c.CalcPosValue(chart::taxisposition::Bottom, 2),
                                                  c.CalcPosValue(chart::taxisposition::Left, 1)));
    EXPECT_EQ(QColor(shot.pixel(bar)), QColor(Qt::blue));
}

TEST_F(StatPlot, TheAssignmentButtonShowsWithAnAssignment)
{
    // The assignment is in place before the window is built, and TearDown resets it for the next
    // test.
    common::CurrentAssignment = common::topdracht::Create();
    Tstatplotform f;
    f.show();
    EXPECT_TRUE(f.editorbutton->isVisible());
    EXPECT_EQ(f.editorbutton1(), f.editorbutton);
}

TEST_F(StatPlot, PagingButtons)
{
    {
        // With no page size set, all 12 points share one page and there is nothing to page
        // through. The inner block destroys this window before the second one is made.
        Tstatplotform f;
        Fill(f, 12);
        f.show();
        EXPECT_FALSE(f.ButtonPrevious->isVisible());
        EXPECT_FALSE(f.ButtonNext->isVisible());
    }
    Tstatplotform f;
    Fill(f, 12);
    // 12 points at 5 a page make three pages of 5, 5 and 2 points. The size is set before show,
    // and the buttons must already reflect it when the window appears.
    f.Chart1->Chart().MaxPointsPerPage = 5;
    f.show();
    ASSERT_TRUE(f.ButtonPrevious->isVisible());
    ASSERT_TRUE(f.ButtonNext->isVisible());
    // Page 1 of 3.
    EXPECT_FALSE(f.ButtonPrevious->isEnabled());
    EXPECT_TRUE(f.ButtonNext->isEnabled());
    f.ButtonNext->click();
    EXPECT_EQ(f.Chart1->Chart().Page(), 2);
    EXPECT_TRUE(f.ButtonPrevious->isEnabled());
    EXPECT_TRUE(f.ButtonNext->isEnabled());
    f.ButtonNext->click();
    // Points count from 0: the pages start at points 0, 5 and 10, so 10 is the start of the third
    // and last page.
    EXPECT_EQ(f.Chart1->Chart().FirstPointShown(), 10);
    EXPECT_TRUE(f.ButtonPrevious->isEnabled());
    EXPECT_FALSE(f.ButtonNext->isEnabled());
    // Two steps back, from page 3 over page 2 to page 1.
    f.ButtonPrevious->click();
    f.ButtonPrevious->click();
    EXPECT_EQ(f.Chart1->Chart().Page(), 1);
    EXPECT_FALSE(f.ButtonPrevious->isEnabled());
}

TEST_F(StatPlot, EditingMovesTheWindowOutOfTheEditorsWayAndBack)
{
    Tstatplotform f;
    Fill(f, 4);
    f.show();
    const QRect screen = f.screen()->availableGeometry();
    // Well away from the corner of the available screen area, so that the move to the corner and
    // the return can be told apart.
    const QPoint home = screen.topLeft() + QPoint(300, 200);
    f.move(home);
    // Capturing by reference works because the editor opens and closes inside the click below,
    // while all these locals still exist.
    CloseEditorWhenShown([&] {
        EXPECT_EQ(f.pos(), screen.topLeft());
        // Paging switched on in the editor's time shows the page buttons afterwards.
        f.Chart1->Chart().MaxPointsPerPage = 2;
    });
    f.Button2->click();
    EXPECT_EQ(f.pos(), home);
    const chart::tchart& c = f.Chart1->Chart();
    // Editing ties the series to both axes of each direction. The right and top axes then appear
    // too, but without labels, so that the scale is not written twice; the left axis keeps its
    // labels.
    EXPECT_EQ(c.Series(0).HorizAxis, chart::thorizaxis::Both);
    EXPECT_EQ(c.Series(0).VertAxis, chart::tvertaxis::Both);
    EXPECT_FALSE(f.Chart1->Chart().RightAxis().Labels);
    EXPECT_FALSE(f.Chart1->Chart().TopAxis().Labels);
    EXPECT_TRUE(f.Chart1->Chart().LeftAxis().Labels);
    // A new window starts with this off, as the first test shows, so the edit has switched it on.
    EXPECT_TRUE(c.CancelMouse);
    EXPECT_TRUE(c.BackImageInside);
    // 4 points at the 2 a page set during the edit make two pages. The window stands on the first,
    // so only the next button can be used.
    EXPECT_TRUE(f.ButtonNext->isVisible());
    EXPECT_TRUE(f.ButtonNext->isEnabled());
    EXPECT_FALSE(f.ButtonPrevious->isEnabled());
}

TEST_F(StatPlot, EditingAMaximisedWindowLeavesItMaximisedAndInPlace)
{
    Tstatplotform f;
    Fill(f, 4);
    f.showMaximized();
    // The change to maximised may arrive as an event. It has to be handled before the position is
    // read, or the comparison below would use a passing value.
    QApplication::processEvents();
    ASSERT_TRUE(f.isMaximized());
    const QPoint at = f.pos();
    CloseEditorWhenShown([&] {
        EXPECT_TRUE(f.isMaximized());
        EXPECT_EQ(f.pos(), at);
    });
    f.Button2->click();
    EXPECT_TRUE(f.isMaximized());
    EXPECT_EQ(f.pos(), at);
}

TEST_F(StatPlot, ClipboardWordAndPrintPreview)
{
    Tstatplotform f;
    Fill(f, 5);
    f.resize(500, 400);
    f.show();
    f.Chart1->Repaint();
    const QSize size = f.Chart1->size();
    // Cleared first, so that the image found afterwards can only come from the click.
    QGuiApplication::clipboard()->clear();
    f.BitBtn7->click();
    QImage clip = QGuiApplication::clipboard()->image();
    EXPECT_EQ(clip.size(), size);
    // Images of different formats never compare equal, and the clipboard may hand back another
    // format than was put in. Both sides are brought to RGB32 first.
    EXPECT_EQ(clip.convertToFormat(QImage::Format_RGB32), f.Chart1->Picture().convertToFormat(QImage::Format_RGB32));

    // The word processor gets the same picture, on the clipboard too (here none opens it: the
    // message says where the document went).
    {
        // The process number in the name keeps test programs that run at the same time out of each
        // other's folder.
        const fs::path dir = fs::temp_directory_path() / ("statplot_word_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        office::SetOutputFolder(dir.string());
        shell::trecordingopener opener;
        // The recording opener answers that nothing opened the document. That takes
        // PublishDocument to its message about where the file was saved, which the sink records:
        // one attempt to open and one message.
        opener.SetResult(false);
        common::trecordingsink sink;
        // The clipboard still holds the picture of the previous button, which would hide a missing
        // copy here.
        QGuiApplication::clipboard()->clear();
        f.BitBtn1->click();
        clip = QGuiApplication::clipboard()->image();
        EXPECT_EQ(clip.size(), size);
        EXPECT_EQ(clip.convertToFormat(QImage::Format_RGB32), f.Chart1->Picture().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(opener.Opened().size(), 1u);
        EXPECT_EQ(sink.messages.size(), 1u);
        office::SetOutputFolder("");
        fs::remove_all(dir);
    }

    bool previewed = false;
    OnNextModal([&](QWidget* w) {
        // Notes whether the dialog was a print preview and then rejects it, since the click on
        // BitBtn4 returns only after the dialog has closed.
        previewed = dynamic_cast<QPrintPreviewDialog*>(w) != nullptr;
        static_cast<QDialog*>(w)->reject();
    });
    f.BitBtn4->click();
    EXPECT_TRUE(previewed);
}

// The preview prints from its own button, so the printing ban refuses it before it opens.
TEST_F(StatPlot, ThePrintPreviewObeysThePrintingBan)
{
    Tstatplotform f;
    Fill(f, 5);
    auto profile = stats::tinstelobject::CreateDefault();
    profile->selbol_printen = false;
    // CurrentProfile is a plain pointer to an object this test owns. The old value is put back
    // before the assertions, so a failing one cannot leave it pointing at a destroyed profile.
    stats::tinstelobject* old = stats::CurrentProfile;
    stats::CurrentProfile = profile.get();
    common::trecordingsink sink;
    bool previewed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            previewed = true;
            d->reject();
        }
    });
    // No dialog is expected, so the timer looks for one every 20 ms instead of waiting for it.
    // Should a preview open, its own event loop runs the timer, the dialog is rejected, and the
    // test fails instead of hanging.
    watch.start(20);
    f.BitBtn4->click();
    watch.stop();
    stats::CurrentProfile = old;
    EXPECT_FALSE(previewed);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Printing not allowed");
}

TEST_F(StatPlot, HelpAndClose)
{
    std::vector<int> asked;
    stats::SetLocalHelp([&](int32_t context) {
        asked.push_back(context);
        return true;
    });
    // Made outside the block because the window holds only plain pointers to the variable, which
    // has to outlive it.
    auto variable = stats::tvariabele::Create();
    {
        Tstatplotform f;
        f.HelpBtn->click();
        // The context is read at the moment of the click, so the second request carries the new
        // number.
        f.HelpContext = 315;
        f.HelpBtn->click();
        EXPECT_EQ(asked, (std::vector<int>{1570, 315}));
        // The chart editor's help is the program's too.
        CloseEditorWhenShown([] {
            // The editor is the active modal widget while this check runs. Its help request
            // reaches the same handler, as 320.
            static_cast<chart::TChartEditForm*>(QApplication::activeModalWidget())->HelpBtn->click();
        });
        f.Button2->click();
        EXPECT_EQ(asked, (std::vector<int>{1570, 315, 320}));
        f.PlotVariables.push_back(variable.get());
        f.HorizontalVariable = variable.get();
        OnNextModal([](QWidget* w) { w->findChild<QPushButton*>("OKBtn")->click(); });
        EXPECT_EQ(f.exec(), QDialog::Accepted);
        // Closing lets go of the variables: the list is empty and the pointer null once exec
        // returns.
        EXPECT_TRUE(f.PlotVariables.empty());
        EXPECT_EQ(f.HorizontalVariable, nullptr);
    }
    // Shown the launcher's way, the window frees itself when it closes.
    QPointer<Tstatplotform> f = new Tstatplotform;
    OnNextModal([](QWidget* w) { w->findChild<QPushButton*>("OKBtn")->click(); });
    EXPECT_EQ(f->ShowModal(), QDialog::Accepted);
    // A deferred delete waits for the event loop, which this test does not run, so the event is
    // sent by hand. The QPointer turns null when the window is really destroyed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

TEST_F(StatPlot, EditingPutsTheBackImageInsideTheAxes)
{
    Tstatplotform f;
    Fill(f, 4);
    f.resize(500, 400);
    chart::tchart& c = f.Chart1->Chart();
    // One solid colour, so a single pixel tells whether the image covers a spot, however it is
    // stretched or repeated.
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(QColor(0, 255, 0));
    c.BackImage = green;
    f.show();
    f.Chart1->Repaint();
    // Draws the chart anew at every call and therefore shows the state before or after the edit.
    const auto lime = [&](int x, int y) { return QColor(f.Chart1->Picture().pixel(x, y)) == QColor(0, 255, 0); };
    EXPECT_TRUE(lime(6, 6));  // over the panel at first
    CloseEditorWhenShown([] {});
    f.Button2->click();
    const canvas::TRect p = c.PlotRect();
    EXPECT_FALSE(lime(6, 6));
    // Three pixels inward from the corner, clear of the axis lines themselves.
    EXPECT_TRUE(lime(p.Left + 3, p.Top + 3));
    // The right and top axes stand beside the plot without labels.
    EXPECT_FALSE(lime(p.Right + 1, (p.Top + p.Bottom) / 2));
}
