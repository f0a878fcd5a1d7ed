/*
 * Works the chart editor's pages and dialogs through their own controls and checks what arrives on
 * the chart. The fixture builds a chart of three bar series and replaces the editor's questions to
 * the user, so a colour choice answers at once and an error message lands in a string. Some tests
 * build a form or page directly, others go through a modal run, where the work on the open dialog
 * has to be registered before the call that shows it, since that call returns only after the
 * dialog has closed. The hooks and the stored place belong to the process, not to a fixture, so a
 * value set there lasts until it is set again.
 */
#include "platform/chart/ui/charteditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QMouseEvent>
#include <QScreen>

#include <gtest/gtest.h>

#include "platform/richtext/tests/picturefiles.h"
#include "platform/rtl/rtl.h"
#include "testsupport/paths.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace chart;

namespace {

// One fixed name for the tests that store a place. Each of them settles the content first: one
// removes the file, the other writes it anew.
std::string PlaceFile()
{
    return (std::filesystem::path(testsupport::ScratchFolder()) / "charteditor.ini").string();
}

// Runs `f` on the editor once it shows, then closes it with its close button.
void WhenShown(std::function<void(TChartEditForm&)> f)
{
    // Takes a copy of `f`, because the call comes after WhenShown has returned. What `f` itself
    // captured by reference must live until Execute is back, which holds for the locals of the
    // tests.
    testsupport::OnNextModal([f](QWidget* w) {
        // A modal window of another class gives null here. The ASSERT leaves only this lambda, so
        // then neither `f` nor the click on the button runs.
        auto* form = dynamic_cast<TChartEditForm*>(w);
        ASSERT_NE(form, nullptr);
        f(*form);
        // Comes last because it ends the modal run and lets the waiting Execute return to the
        // test.
        form->OKBtn->click();
    });
}

// Googletest builds a new fixture for each test, so no test sees the chart or the message of
// another.
struct Editor : ::testing::Test {
    tchart c;
    QString message;
    Editor()
    {
        SetEditorSettingsFile("");
        // Holds the address of this fixture, so it is valid only as long as the fixture lives. The
        // next fixture puts its own in place before its test body starts.
        EditorHooks().ShowMessage = [this](const QString& m) { message = m; };
        // Returning true means a colour was chosen; the marks test looks for this same aqua on the
        // series.
        EditorHooks().ChooseColor = [](TColor& colour) {
            colour = canvas::clAqua;
            return true;
        };
        // Series k holds k and k + 2, the second labelled "x": s0 has 0 and 2, s1 has 1 and 3, s2
        // has 2 and 4. The axis tests rely on the smallest value being 0 and the largest 4.
        for (int k = 0; k < 3; ++k) {
            auto& s = c.AddSeries(tserieskind::Bar, "s" + std::to_string(k));
            s.Add(k);
            s.Add(k + 2, "x");
        }
    }
};

}  // namespace

TEST_F(Editor, TabsAndQuickSwitches)
{
    // The marks are switched on for the chart and then off for the middle series, so the form
    // opens on a mixed state.
    c.set_marks(true);
    c.Series(1).Marks.Visible = false;  // opening with marks on shows them all again
    TChartEditForm f(c);
    EXPECT_EQ(f.windowTitle(), "Edit diagram");
    const QStringList tabs = {"Edit Diagram", "Make-up Diagram", "Axis", "Titles", "Legend", "Panel", "Walls", "3D"};
    ASSERT_EQ(f.SubPage->count(), tabs.size());
    for (int i = 0; i < tabs.size(); ++i)
        EXPECT_EQ(f.SubPage->tabText(i), tabs[i]);
    EXPECT_TRUE(c.Series(1).Marks.Visible);
    // The box stands for marks that are on, so a single click switches them off, and it must do so
    // for all three series.
    f.findChild<QCheckBox*>("CheckBox3")->click();
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(c.Series(k).Marks.Visible);
    f.findChild<QCheckBox*>("CheckBox1")->click();
    EXPECT_TRUE(c.View3D);
    // Starts at 1 because tab 0 is already current, and selecting the current tab again makes no
    // change signal.
    for (int i = 1; i < tabs.size(); ++i)
        f.SubPage->setCurrentIndex(i);  // every page is made without trouble
}

TEST_F(Editor, GalleryTurnsABarSeriesIntoAPieAndBack)
{
    TChartEditForm f(c);
    // The middle series is chosen because it has a neighbour on both sides.
    f.LBSeries->setCurrentRow(1);
    EXPECT_TRUE(f.findChild<QPushButton*>("Gallery0")->isChecked());
    EXPECT_TRUE(f.BMoveUp->isEnabled());
    f.findChild<QPushButton*>("Gallery1")->click();
    EXPECT_EQ(c.Series(1).Kind(), tserieskind::Pie);
    // Only the kind may change: the two points stay with the series, and the label "x" checked
    // below survives the way to a pie and back.
    EXPECT_EQ(c.Series(1).Count(), 2);
    EXPECT_EQ(f.LBSeries->currentRow(), 1);
    f.findChild<QPushButton*>("Gallery0")->click();
    EXPECT_EQ(c.Series(1).Kind(), tserieskind::Bar);
    EXPECT_EQ(c.Series(1).Point(1).Label, "x");
    // Move buttons follow the selection's place.
    f.LBSeries->setCurrentRow(0);
    EXPECT_FALSE(f.BMoveUp->isEnabled());
    EXPECT_TRUE(f.BMoveDown->isEnabled());
    // Moves s0 from row 0 to row 1. The selection has to go with the series, or a second click
    // would move a different one.
    f.BMoveDown->click();
    EXPECT_EQ(c.Series(1).Title, "s0");
    EXPECT_EQ(f.LBSeries->currentRow(), 1);
}

TEST_F(Editor, MarksColourMakesTheMarksOpaque)
{
    TChartEditForm f(c);
    // The series page pointer starts as null, so the tab is shown before the page is asked for.
    f.SubPage->setCurrentIndex(1);
    TFormTeeSeries* page = f.SeriesPage();
    ASSERT_NE(page, nullptr);
    // Makes the marks transparent first, so that the colour button has something to undo. No
    // series was chosen, so the page works on the first one.
    page->cbtransparent->click();
    EXPECT_TRUE(c.Series(0).Marks.Transparent);
    page->bmarksbackcolor->click();
    EXPECT_FALSE(c.Series(0).Marks.Transparent);
    // The box has to follow the series, otherwise it would still show the marks as transparent.
    EXPECT_FALSE(page->cbtransparent->isChecked());
    EXPECT_EQ(c.Series(0).Marks.BackColor, canvas::clAqua);
}

TEST_F(Editor, LogarithmicIsRefusedForAnAxisHoldingZero)
{
    TFormTeeAxis page(c, c.LeftAxis());
    c.DrawToImage(300, 200);
    page.FormShow();
    EXPECT_TRUE(page.CBAutomatic->isChecked());
    // The automatic maximum is the largest value on the chart, the 2 + 2 = 4 of s2.
    EXPECT_EQ(page.LAxisMax->text(), "4");
    page.TabControl1->setCurrentIndex(1);
    // Compares addresses: the tab makes the page point to the chart's other axis, not to a copy of
    // it.
    EXPECT_EQ(&page.Axis(), &c.BottomAxis());
    // Back to the left axis, as the click below acts on the axis whose tab is current.
    page.TabControl1->setCurrentIndex(0);
    // The left axis holds the 0 of s0, and zero has no logarithm. The click ticks the box, so the
    // refusal must also take the tick away again.
    page.CBLogarithmic->click();
    EXPECT_FALSE(page.CBLogarithmic->isChecked());
    EXPECT_FALSE(c.LeftAxis().Logarithmic());
    EXPECT_EQ(message, LogarithmicRefusedMessage);
}

TEST_F(Editor, ScaleDialogRules)
{
    c.LeftAxis().SetMinMax(1, 10);
    // Zero stands for an automatic increment, not for a step of that size.
    c.LeftAxis().Increment = 0;
    Tschalen d;
    d.Fill(c.LeftAxis(), false);
    // An increment of 0 opens with "Auto" ticked and an empty edit.
    EXPECT_TRUE(d.CBAutoInc->isChecked());
    EXPECT_TRUE(d.Edit3->text().isEmpty());
    EXPECT_EQ(d.Edit1->text(), "10");
    // "abc" unchecks "A&uto" and keeps the maximum.
    d.CBAutoMax->setChecked(true);
    d.Edit1->clear();
    // The keys arrive one by one, and none of "a", "ab" and "abc" reads as a number, so the 10
    // from Fill stays.
    QTest::keyClicks(d.Edit1, "abc");
    EXPECT_FALSE(d.CBAutoMax->isChecked());
    EXPECT_EQ(d.maximum, 10);
    d.Edit1->clear();
    QTest::keyClicks(d.Edit1, "25");
    // The field follows the typing itself; Apply is needed only to bring it to an axis.
    EXPECT_EQ(d.maximum, 25);
    // On a desktop with a decimal comma a point reads too, and so does the comma.
    const char separator = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator(',');
    for (const char* typed : {"2.5", "2,5"}) {
        // Without this the second text would be added to the first and give "2.52,5".
        d.Edit1->clear();
        QTest::keyClicks(d.Edit1, typed);
        EXPECT_EQ(d.maximum, 2.5) << typed;
    }
    // The separator is shared by the process, so it is put back for the tests that follow. A
    // failed EXPECT does not leave the test, so this line is still reached.
    rtl::SetDecimalSeparator(separator);
    // "&Automatic" ticks, disables and empties everything.
    d.CBAutomatics->click();
    for (QCheckBox* b : {d.CBAutoMax, d.CBAutoMin, d.CBAutoInc}) {
        EXPECT_TRUE(b->isChecked());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_TRUE(d.Edit1->text().isEmpty());
}

TEST_F(Editor, ConfirmedScaleWithoutAutomaticKeepsAFixedMaximum)
{
    TFormTeeAxis page(c, c.LeftAxis());
    page.FormShow();
    // The callback stands in for the user: the dialog is filled from the axis before it and
    // applied after it only when it returns true.
    page.RunScaleDialog([](Tschalen& d) {
        EXPECT_TRUE(d.CBAutomatics->isChecked());
        // A new axis is automatic, so the dialog opens with this box ticked and the single boxes
        // disabled. It has to be cleared before a limit can be set by hand.
        d.CBAutomatics->click();
        d.Edit2->clear();
        QTest::keyClicks(d.Edit2, "-5");
        d.CBAutoMax->setChecked(true);
        return true;
    });
    // The maximum's own "A&uto" was ticked, yet the axis ends with a fixed maximum; changing this
    // expectation changes what a confirmed dialog means.
    EXPECT_FALSE(c.LeftAxis().AutomaticMaximum);
    EXPECT_FALSE(c.LeftAxis().AutomaticMinimum);
    EXPECT_EQ(c.LeftAxis().Minimum, -5);
    // The page reads the axis again after the dialog, so its labels and its automatic box show the
    // new state.
    EXPECT_EQ(page.LAxisMin->text(), "-5");
    EXPECT_FALSE(page.CBAutomatic->isChecked());
}

TEST_F(Editor, CancelledScaleDialogChangesNothing)
{
    c.LeftAxis().SetMinMax(1, 10);
    TFormTeeAxis page(c, c.LeftAxis());
    page.FormShow();
    page.RunScaleDialog([](Tschalen& d) {
        d.Edit1->clear();
        QTest::keyClicks(d.Edit1, "99");
        // False is the cancel: the 99 stays in the dialog, and the axis keeps both its limit of 10
        // and the fixed state that SetMinMax gave it.
        return false;
    });
    EXPECT_EQ(c.LeftAxis().Maximum, 10);
    EXPECT_FALSE(c.LeftAxis().AutomaticMaximum);
}

TEST_F(Editor, ClosingTheEditorMakesTheChartIgnoreTheNextMouseRelease)
{
    testsupport::OnNextModal([](QWidget* w) { w->findChild<QPushButton*>("OKBtn")->click(); });
    ExecuteChartEditor(c, nullptr);
    // Still set because no mouse release has reached the chart; the release is what uses it up, as
    // the double-click test shows.
    EXPECT_TRUE(c.CancelMouse);
}

TEST_F(Editor, LauncherOpensOnItsTabAndSeriesAndHighlightsTheTab)
{
    TChartEditor launcher;
    launcher.Title = "Diagram";
    launcher.DefaultTab = 2;
    launcher.Series = 2;
    launcher.HighlightTabs = true;
    bool shown = false, closed = false, reordered = false;
    // Runs before the dialog is visible, the only time the launcher's own title can be seen;
    // showing the form replaces it.
    launcher.OnShow = [&](TChartEditForm& f) {
        shown = true;
        EXPECT_EQ(f.windowTitle(), "Diagram");  // until it shows
        EXPECT_FALSE(f.isVisible());
    };
    launcher.OnClose = [&] { closed = true; };
    launcher.OnSeriesOrderChange = [&] { reordered = true; };
    int help = 0;
    launcher.OnHelp = [&](int context) { help = context; };
    WhenShown([&](TChartEditForm& f) {
        EXPECT_EQ(f.windowTitle(), "Edit diagram");
        EXPECT_EQ(f.SubPage->currentIndex(), 2);
        EXPECT_NE(f.AxisPage(), nullptr);
        EXPECT_EQ(f.LBSeries->currentRow(), 2);
        const QTabBar* bar = f.SubPage->tabBar();
        EXPECT_NE(bar->tabTextColor(2), bar->tabTextColor(0));
        // The highlight is a text colour that belongs to the current tab, so it has to leave tab 2
        // when tab 0 is chosen.
        f.SubPage->setCurrentIndex(0);
        EXPECT_NE(bar->tabTextColor(0), bar->tabTextColor(2));
        // Takes s2 from row 2 to row 1, which reports the new order and puts s2 at index 1 of the
        // chart.
        f.BMoveUp->click();
        f.HelpBtn->click();
    });
    launcher.Execute(c, nullptr);
    EXPECT_TRUE(shown && closed && reordered);
    EXPECT_EQ(help, 320);
    EXPECT_EQ(c.Series(1).Title, "s2");
    EXPECT_TRUE(c.CancelMouse);
}

// The chart control follows the editor's changes, or only after it closed without automatic
// repainting.
TEST_F(Editor, ControlRepaintsWithTheEditorOrAfterIt)
{
    tchartcontrol w;
    w.resize(300, 200);
    w.Chart().AddSeries(tserieskind::Bar, "b").Add(3);
    w.show();
    // Brings the picture up to date, so that the first comparison is not made with an older one.
    w.Repaint();
    for (const bool automatic : {true, false}) {
        const QImage before = w.Picture();
        TChartEditor launcher(&w);
        launcher.AutoRepaint = automatic;
        WhenShown([&](TChartEditForm& f) {
            // The first round switches 3-D on and the second switches it off again, so the picture
            // has to change in both.
            f.CheckBox1->click();  // "3 D"
            // Forces the control to paint now; a paint event still waiting in the queue would
            // leave the old picture whatever the setting.
            w.grab();
            EXPECT_EQ(w.Picture() != before, automatic);
        });
        launcher.Execute();
        EXPECT_NE(w.Picture(), before);
        // Switching the repainting off counts only for the run of the editor, so the control has
        // to come back with it on.
        EXPECT_TRUE(w.AutoRepaint());
    }
}

TEST_F(Editor, ClosingTheEditorAfterADoubleClickStartsNoZoom)
{
    tchartcontrol w;
    w.resize(400, 300);
    auto& s = w.Chart().AddSeries(tserieskind::Line, "l");
    for (int i = 0; i <= 10; ++i)
        s.Add(i);
    w.show();
    w.Repaint();
    TChartEditor launcher(&w);
    // The editor opens and closes inside the handler, so Execute is back while the control is
    // still dealing with the double click.
    w.OnDblClick = [&] {
        WhenShown([](TChartEditForm&) {});
        launcher.Execute();
    };
    // The two points are given as axis values, (2, 8) and (7, 2), and turned into pixels, so the
    // drag crosses half of the plot whatever its margins are.
    const QPoint a(w.Chart().CalcPosValue(taxisposition::Bottom, 2), w.Chart().CalcPosValue(taxisposition::Left, 8));
    const QPoint b(w.Chart().CalcPosValue(taxisposition::Bottom, 7), w.Chart().CalcPosValue(taxisposition::Left, 2));
    const auto send = [&](QEvent::Type t, QPoint at, Qt::MouseButtons held) {
        // A move has no button of its own and reports only those held, while a release names the
        // left button but no longer counts it as held.
        QMouseEvent e(t, QPointF(at), w.mapToGlobal(QPointF(at)), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    send(QEvent::MouseButtonPress, a, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, a, Qt::NoButton);
    // Qt sends a double click in place of the second press, so no other press comes before the
    // move and the release.
    send(QEvent::MouseButtonDblClick, a, Qt::LeftButton);
    EXPECT_TRUE(w.Chart().CancelMouse);
    send(QEvent::MouseMove, b, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, b, Qt::NoButton);
    EXPECT_FALSE(w.Chart().Zoomed());
    // The release was swallowed and cleared the flag, so the next click on the chart counts again.
    EXPECT_FALSE(w.Chart().CancelMouse);
}

TEST_F(Editor, KeepsItsPlaceAndSizeBetweenRuns)
{
    const std::string file = PlaceFile();
    // A file left by an earlier run would make the place known from the start.
    std::filesystem::remove(file);
    SetEditorSettingsFile(file);
    EXPECT_FALSE(EditorPlace().Known);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Measured from the corner of the usable screen, so that the place is on the screen and need
    // not be corrected.
    const QPoint there = screen.topLeft() + QPoint(123, 77);
    WhenShown([&](TChartEditForm& f) {
        EXPECT_TRUE(f.RememberPosition());
        EXPECT_TRUE(f.RememberSize());
        f.move(there);
        f.resize(520, 430);
    });
    TChartEditor().Execute(c, nullptr);
    // A new run reads the place from the file.
    SetEditorSettingsFile(file);
    ASSERT_TRUE(EditorPlace().Known);
    EXPECT_EQ(EditorPlace().Rect, QRect(there, QSize(520, 430)));
    WhenShown([&](TChartEditForm& f) {
        EXPECT_EQ(f.pos(), there);
        EXPECT_EQ(f.size(), QSize(520, 430));
    });
    TChartEditor().Execute(c, nullptr);
    // Without the launcher's remember-position the dialog is placed afresh, but keeps the size.
    TChartEditor free;
    // Only the position is given up here; the size has its own option and is still taken from the
    // file.
    free.RememberPosition = false;
    WhenShown([&](TChartEditForm& f) {
        EXPECT_EQ(f.size(), QSize(520, 430));
        f.move(there + QPoint(40, 40));
    });
    free.Execute(c, nullptr);
    // The dialog was closed at an offset of (163, 117), but a run that does not remember the
    // position must not overwrite the stored (123, 77).
    EXPECT_EQ(EditorPlace().Rect.topLeft(), there);  // the kept position stays
}

TEST_F(Editor, StoredOptionsAndPlacesOffTheScreen)
{
    const std::string file = PlaceFile();
    {
        // The stream lives in a block of its own, so that the text is written out before the
        // editor reads the file.
        std::ofstream out(file, std::ios::trunc);
        out << "[Chart editor]\r\nRememberPosition=1\r\nRememberSize=0\r\nLeft=-9000\r\nTop=-9000\r\n"
               "Width=300\r\nHeight=250\r\n";
    }
    SetEditorSettingsFile(file);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    WhenShown([&](TChartEditForm& f) {
        EXPECT_FALSE(f.RememberSize());
        EXPECT_NE(f.size(), QSize(300, 250));
        // A place off every screen is brought back onto one.
        EXPECT_TRUE(screen.contains(f.pos())) << f.pos().x() << "," << f.pos().y();
    });
    TChartEditor().Execute(c, nullptr);
    // Read only after Execute, because closing the editor writes the settings.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("RememberSize=0"), std::string::npos);
    EXPECT_NE(text.str().find("Width=300"), std::string::npos);  // the size not remembered stays
    SetEditorSettingsFile("");
    std::filesystem::remove(file);
}

namespace {
// Sends a real mouse click to the middle of the item. It goes to the viewport, which receives the
// mouse in an item view and whose coordinates visualItemRect uses.
void ClickItem(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}
}  // namespace

TEST_F(Editor, GallerySubStylesGiveTheSeriesTheirLook)
{
    TChartEditForm f(c);
    // Shown so that the sub-style list is laid out and its items have a place to click on.
    f.show();
    auto* sub = f.findChild<QListWidget*>("SubGallery");
    ASSERT_NE(sub, nullptr);
    f.LBSeries->setCurrentRow(1);
    const QStringList bars = {"Normal", "Flat", "No border"};
    ASSERT_EQ(sub->count(), bars.size());
    for (int i = 0; i < bars.size(); ++i)
        EXPECT_EQ(sub->item(i)->text(), bars[i]);
    EXPECT_EQ(sub->currentRow(), 0);
    ClickItem(sub, 2);
    EXPECT_FALSE(c.Series(1).Border);
    EXPECT_EQ(sub->currentRow(), 2);
    EXPECT_EQ(f.LBSeries->currentRow(), 1);
    // Another type in the gallery lists its own sub-styles; the data stays.
    f.findChild<QPushButton*>("Gallery2")->click();
    ASSERT_EQ(c.Series(1).Kind(), tserieskind::Line);
    ASSERT_EQ(sub->count(), 3);
    EXPECT_EQ(sub->item(1)->text(), "Stairs");
    ClickItem(sub, 1);
    EXPECT_TRUE(c.Series(1).Stairs);
    ClickItem(sub, 2);
    // The looks exclude each other: taking the third has to remove the stairs of the second, not
    // just add the pointers.
    EXPECT_FALSE(c.Series(1).Stairs);
    EXPECT_TRUE(c.Series(1).Pointer);
    ClickItem(sub, 0);  // "Normal" puts the plain look back
    EXPECT_FALSE(c.Series(1).Pointer);
    f.findChild<QPushButton*>("Gallery1")->click();
    ASSERT_EQ(sub->count(), 2);
    ClickItem(sub, 1);
    EXPECT_GT(c.Series(1).ExplodePercent, 0);
    EXPECT_EQ(c.Series(1).Count(), 2);
    // Choosing the list entry of another series shows that series' look.
    f.LBSeries->setCurrentRow(0);
    EXPECT_EQ(sub->count(), 3);
    EXPECT_EQ(sub->currentRow(), 0);
    f.LBSeries->setCurrentRow(1);
    // The row is worked out from the series itself: its pie is still exploded, so the second
    // sub-style is selected again.
    EXPECT_EQ(sub->currentRow(), 1);
}

TEST_F(Editor, PanelPageGivesTheChartABackImage)
{
    const std::filesystem::path dir = testsupport::ScratchFolder();
    const std::string png = (dir / "back.png").string(), bad = (dir / "bad.png").string();
    QImage green(16, 9, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.save(QString::fromStdString(png));
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(bad) << "not a picture";
    std::string chosen = png;
    // Reads `chosen` at the time of the call, so each later assignment sets the next answer, and
    // an empty name counts as cancelled.
    EditorHooks().ChooseImageFile = [&](std::string& path) {
        path = chosen;
        return !chosen.empty();
    };
    TChartEditForm f(c);
    f.SubPage->setCurrentIndex(5);
    auto* browse = f.findChild<QPushButton*>("PanelImage");
    auto* clear = f.findChild<QPushButton*>("PanelImageClear");
    auto* inside = f.findChild<QCheckBox*>("PanelImageInside");
    ASSERT_TRUE(browse && clear && inside);
    EXPECT_FALSE(clear->isEnabled());
    browse->click();
    EXPECT_EQ(c.BackImage.size(), QSize(16, 9));
    EXPECT_TRUE(clear->isEnabled());
    inside->click();
    EXPECT_TRUE(c.BackImageInside);
    // A file that is no picture is reported and the picture stays.
    chosen = bad;
    browse->click();
    EXPECT_FALSE(message.isEmpty());
    EXPECT_EQ(c.BackImage.size(), QSize(16, 9));
    chosen.clear();  // cancelled
    browse->click();
    EXPECT_EQ(c.BackImage.size(), QSize(16, 9));
    clear->click();
    EXPECT_TRUE(c.BackImage.isNull());
    EXPECT_FALSE(clear->isEnabled());
    // A logo with a clear half: the panel shows through it, not black.
    {
        // The format needs an alpha channel for the clear half. Columns 0 to 7 become opaque red,
        // and columns 8 to 15 keep the transparent fill.
        QImage logo(16, 9, QImage::Format_ARGB32);
        logo.fill(Qt::transparent);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 8; ++x)
                logo.setPixel(x, y, qRgb(255, 0, 0));
        chosen = (dir / "logo.png").string();
        ASSERT_TRUE(logo.save(QString::fromStdString(chosen)));
    }
    // The box was ticked earlier in the test; the logo is to lie behind the whole panel, so it is
    // switched off again.
    if (inside->isChecked())
        inside->click();
    browse->click();
    const QImage drawn = c.DrawToImage(300, 200);
    EXPECT_EQ(drawn.pixel(8, 6), qRgb(255, 0, 0));
    // Compares two points of the same drawing, so the check does not depend on a fixed panel
    // colour.
    EXPECT_EQ(drawn.pixel(292, 6), drawn.pixel(2, 100)) << std::hex << drawn.pixel(292, 6);
    // A phone's photo, held turned when it was taken, is behind the chart as the phone shows it.
    chosen = (dir / "IMG_0042.JPG").string();
    // Binary mode keeps the bytes of the photo as they are; a translated line end would damage it.
    std::ofstream(chosen, std::ios::binary) << richtext_test::PhonePhoto(8).toStdString();
    browse->click();
    ASSERT_EQ(c.BackImage.size(), QSize(16, 32));
    // Turned a quarter left: its left half, red, at the bottom.
    EXPECT_GT(qBlue(c.BackImage.pixel(8, 4)), 200);
    // Rows 4 and 28 lie in the upper and lower half of the 32. The limits are loose because JPEG
    // does not keep colours exactly.
    EXPECT_GT(qRed(c.BackImage.pixel(8, 28)), 200);
    // Replaces the hook that refers to the local `chosen`, which ends with this test.
    EditorHooks().ChooseImageFile = [](std::string&) { return false; };
    std::filesystem::remove_all(dir);
}

TEST_F(Editor, AxisPageAndScaleDialogCaptions)
{
    TFormTeeAxis page(c, c.BottomAxis());
    page.FormShow();
    EXPECT_EQ(page.TabControl1->currentIndex(), 1);  // the bottom axis's tab
    EXPECT_EQ(page.TabControl1->tabText(0), "Left Axis");
    EXPECT_EQ(page.TabControl1->tabText(1), "Bottom Axis");
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        {page.CBShow, "Visible"}, {page.CBAxisBeh, "&Behind"}, {page.CBVisible, "&Visible"},
        {page.blabelsfont, "&Font"}, {page.LMDButton2, "&Font"}, {page.CBLogarithmic, "Logarith&mic"},
        {page.CBInverted, "&Inverted"}, {page.BAxisMin, "Cha&nge..."}, {page.CBAutomatic, "&Automatic"}};
    for (const auto& [b, caption] : buttons)
        EXPECT_EQ(b->text(), caption) << caption;
    QStringList groups;
    for (const QGroupBox* g : page.findChildren<QGroupBox*>())
        groups << g->title();
    // Comparing whole lists checks the order and the number of the groups as well as their titles.
    EXPECT_EQ(groups, (QStringList{"Text/Numbers", "Name", "Schaal"}));
    for (QSpinBox* s : {page.setitleaxis, page.udtitleangle}) {
        EXPECT_EQ(s->singleStep(), 90);
        EXPECT_EQ(s->maximum(), 360);
    }
    page.RunScaleDialog([](Tschalen& d) {
        EXPECT_EQ(d.windowTitle(), "Schaal");
        QStringList labels;
        for (const QLabel* l : d.findChildren<QLabel*>())
            labels << l->text();
        EXPECT_EQ(labels, (QStringList{"Maximum:", "Minimum:", "Increment:"}));
        EXPECT_EQ(d.CBAutoMax->text(), "A&uto");
        EXPECT_EQ(d.CBAutoMin->text(), "Aut&o");
        EXPECT_EQ(d.CBAutoInc->text(), "Auto");
        EXPECT_EQ(d.CBAutomatics->text(), "&Automatic");
        auto* ok = d.findChild<QPushButton*>("OKBtn");
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(d.findChild<QPushButton*>("CancelBtn")->text(), "Cancel");
        return false;
    });
}
