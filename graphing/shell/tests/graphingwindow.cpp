// The graphing window as a lesson book opens it (module 1001 through the table of starters),
// driven by object names while it runs modally: the parameter grid's cell editors, a first
// formula over unnamed axes, a family's typed value, closing with unsaved work, deleting from
// the list window's menu and a profile chosen in the start window between two openings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/flijst.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/parametergrid.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/menu/menuform.h"
#include "graphing/shell/tests/graphingsession.h"
#include "graphing/shell/start/startup.h"
#include "platform/print/pdfchoice.h"
#include "platform/print/print.h"
#include "testsupport/qtapp.h"

namespace {

using namespace graphing;
namespace fs = std::filesystem;

// Acts on the first modal window of the class that shows (others, such as a dialog that hides
// itself first, are waited out); a window still open 5 s later is closed so that a failing test
// ends.
template <class Dialog>
Dialog* ShownModal()
{
    if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget()); d && d->isVisible()) return d;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<Dialog*>(w); d && d->isVisible() && d->isModal()) return d;
    return nullptr;
}

// Acts on the first modal window of the class that shows (others, such as a dialog that hides
// itself first, are waited out); a window still open 5 s later is closed so that a failing test
// ends.
template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act)
{
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        if (Dialog* d = ShownModal<Dialog>()) {
            timer->stop();
            timer->deleteLater();
            QPointer<Dialog> shown(d);
            act(*d);
            QTimer::singleShot(5000, [shown] {
                if (shown && shown->isVisible()) static_cast<QDialog*>(shown.data())->done(QDialog::Rejected);
            });
        } else if (++*tries > 500) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no " << Dialog::staticMetaObject.className() << " opened";
        }
    });
    timer->start(10);
}

class GraphingModule : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override
    {
        currentGraphDocument.reset();
        activeFunction = nullptr;
        activeCurve = lastActiveCurve = nullptr;
        tracedFunction = incrementsFunction = nullptr;
        animationRunning = false;
        newDocumentFlag = false;
        profileList.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Starts module 1001 as the launcher does and runs act on its window; returns when the
    // window has closed.
    void Run(std::function<void(Ttekengrafiekform&)> act)
    {
        bool acted = false;
        WhenModal<Ttekengrafiekform>([&](Ttekengrafiekform& w) {
            acted = true;
            // A size of its own, as a screen would give it (offscreen nothing maximises).
            w.setWindowState(Qt::WindowNoState);
            w.resize(1000, 700);
            QApplication::processEvents();
            w.updategrafieken(true);
            act(w);
        });
        int code = 1001;
        ASSERT_TRUE(ModuleStarters().Start(code));
        EXPECT_TRUE(acted);
    }
    // Closes the window without saving.
    static void CloseDropping(Ttekengrafiekform& w, common::trecordingsink& sink)
    {
        sink.answers.push_back(common::mrNo);
        w.close();
    }
    static void DoubleClickCell(tparametergrid* grid, int col, int row)
    {
        const QPoint at = grid->CellRect(col, row).center();
        // As a mouse gives it: press, release, the second press as a double click, release.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    }

    graphing::testing::tgraphingsession session_;
    common::trecordingsink sink_;
    fs::path dir_ = fs::temp_directory_path() / ("curvello-module-" + std::to_string(::getpid()));
};

TEST_F(GraphingModule, CtrlAInEveryCellEditorOfTheParameterGridSelectsItsText)
{
    int edited = 0;
    Run([&](Ttekengrafiekform& w) {
        WhenModal<Tdefform3>([&](Tdefform3& d) {
            d.Formule1->SetFunctie(CreateFunctieFromText("y = a*x+b", d.Formule1));
            d.parameterbutton->click();
            d.Formule1->PaintBitmap();
            ASSERT_TRUE(d.DrawGrid1->isEnabled());
            for (QRadioButton* mode : {d.RadioButton1, d.RadioButton2}) {
                mode->click();
                const int columns = mode == d.RadioButton2 ? 3 : 2;
                for (int row = 1; row <= 2; ++row)
                    for (int col = 1; col <= columns; ++col) {
                        DoubleClickCell(d.DrawGrid1, col, row);
                        QLineEdit* editor = d.DrawGrid1->InplaceEditor();
                        ASSERT_NE(editor, nullptr);
                        ASSERT_TRUE(d.DrawGrid1->EditorMode()) << col << "," << row << " at " << d.DrawGrid1->Col() << "," << d.DrawGrid1->Row();
                        editor->deselect();
                        // To the editor and to the grid, wherever the focus went.
                        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
                        EXPECT_EQ(editor->selectedText(), editor->text()) << col << "," << row;
                        editor->deselect();
                        QTest::keyClick(d.DrawGrid1, Qt::Key_A, Qt::ControlModifier);
                        EXPECT_EQ(editor->selectedText(), editor->text()) << col << "," << row;
                        ++edited;
                    }
            }
            d.CancelButton->click();
        });
        w.NieuweFormule1->trigger();
        w.close();
    });
    EXPECT_EQ(edited, 2 * 2 + 2 * 3);
    EXPECT_EQ(currentGraphDocument->Count(), 0);
}

TEST_F(GraphingModule, AFreshDocumentAsksForTheAxisNamesAndThenShowsTheFormulaDialog)
{
    currentGraphDocument->axes->xname.clear();
    currentGraphDocument->axes->yname.clear();
    bool formulashown = false;
    Run([&](Ttekengrafiekform& w) {
        WhenModal<TasnaamForm>([&](TasnaamForm& names) {
            names.findChild<QComboBox*>("ComboBox1")->setEditText("x");
            names.findChild<QComboBox*>("ComboBox2")->setEditText("y");
            // The formula dialog comes back once the names are given.
            WhenModal<Tdefform3>([&](Tdefform3& d) {
                formulashown = true;
                EXPECT_EQ(d.xbutton->text(), "x");
                d.Formule1->SetFunctie(CreateFunctieFromText("y = 2*x", d.Formule1));
                d.OKButton->click();
            });
            names.findChild<QPushButton*>("OKBtn")->click();
        });
        w.NieuweFormule1->trigger();
        // The window answers again: the new graph is there and the window still takes commands.
        EXPECT_TRUE(formulashown);
        EXPECT_EQ(w.document()->Count(), 1);
        EXPECT_EQ(ShownModal<Ttekengrafiekform>(), &w);
        CloseDropping(w, sink_);
    });
    ASSERT_EQ(currentGraphDocument->Count(), 1);
    EXPECT_EQ(currentGraphDocument->axes->xname, "x");
    EXPECT_EQ(currentGraphDocument->axes->yname, "y");
}

TEST_F(GraphingModule, AFamilyValueTypedInTheGridIsTheFirstMemberDrawn)
{
    Run([&](Ttekengrafiekform& w) {
        WhenModal<Tdefform3>([&](Tdefform3& d) {
            d.Formule1->SetFunctie(CreateFunctieFromText("y = a*x+1", d.Formule1));
            d.parameterbutton->click();
            d.RadioButton1->click();
            d.SpinEdit1->setValue(5);
            d.Formule1->PaintBitmap();
            DoubleClickCell(d.DrawGrid1, 1, 1);
            QLineEdit* editor = d.DrawGrid1->InplaceEditor();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            QTest::keyClicks(editor, "-2");
            EXPECT_EQ(d.DrawGrid1->CellText(1, 1), "-2.00");
            d.OKButton->click();
        });
        w.NieuweFormule1->trigger();
        ASSERT_EQ(w.document()->Count(), 1);
        const tfunctie& f = *w.document()->Formula(0);
        ASSERT_TRUE(f.params && f.params->size() == 1u);
        EXPECT_EQ((*f.params)[0].param.startvalue, -2);
        EXPECT_EQ((*f.params)[0].param.step, 1);
        EXPECT_EQ(f.familysize, 5);
        EXPECT_FALSE(f.slidermode);
        // Drawn as a = -2 ... 2: the member a = 0 is the line y = 1, which a = 1 ... 5 lacks;
        // at x = 4 the members pass y = -7, -3, 1, 5 and 9, so nothing else is drawn at y = 1.
        const tpixelmapping& m = w.picture.mapping;
        const int col = int(std::lround(double(4 * m.xscale + m.xoffset)));
        const int row = int(std::lround(double(1 * m.yscale + m.yoffset)));
        const QImage& graph = w.picture.graph.Image();
        bool drawn = false;
        for (int dy = -1; dy <= 1; ++dy)
            drawn = drawn || graph.pixelColor(col, row + dy) != QColor(Qt::white);
        EXPECT_TRUE(drawn);
        // Opened again, the grid shows the value typed.
        WhenModal<Tdefform3>([&](Tdefform3& d) {
            EXPECT_EQ(d.DrawGrid1->CellText(1, 1), "-2.00");
            d.CancelButton->click();
        });
        activeIndex = 0;
        w.Wijzigen1->trigger();
        CloseDropping(w, sink_);
    });
}

TEST_F(GraphingModule, ClosingWithUnsavedWorkAsksAndCancelKeepsTheWindow)
{
    const std::string file = (dir_ / "work.grf").string();
    Run([&](Ttekengrafiekform& w) {
        EXPECT_FALSE(w.DocumentChanged());
        w.document()->Add(graphing::testing::Formula("y = x*x", "f"));
        w.updategrafieken(true);
        ASSERT_TRUE(w.DocumentChanged());
        // Escape is no way out of the window: nothing is asked and the window stays.
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_TRUE(sink_.messages.empty());
        EXPECT_TRUE(w.isVisible());
        // The close button asks.
        sink_.answers = {common::mrCancel};
        w.close();
        ASSERT_EQ(sink_.messages.size(), 1u);
        EXPECT_EQ(sink_.messages[0].text, "File changed. Save ?");
        EXPECT_EQ(sink_.messages[0].buttons, common::mbYes | common::mbNo | common::mbCancel);
        // Under a lesson book the program would have ended here: the window must stay.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(ShownModal<Ttekengrafiekform>(), &w);
        // Yes saves the work first and then closes.
        w.document()->filepath = file;
        sink_.answers = {common::mrYes, common::mrOk};
        w.close();
    });
    EXPECT_TRUE(fs::exists(file));
    std::unique_ptr<tfunctielijst> saved = tfunctielijst::CreateFromFile(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Count(), 1);

    // Opened again on the saved work, nothing is asked; drawing a family changes nothing either.
    currentGraphDocument = std::move(saved);
    currentGraphDocument->Add(graphing::testing::Formula("y = a*x", "g", false, 4));
    sink_.messages.clear();
    Run([&](Ttekengrafiekform& w) {
        w.NoteDocumentSaved();
        w.updategrafieken(true);
        w.close();
    });
    EXPECT_TRUE(sink_.messages.empty());
}

// No at the save question keeps the work in the program for the next opening of the window, as
// unsaved as it was: the window opened again asks before closing or opening another file drops it.
TEST_F(GraphingModule, WorkNotSavedAtClosingIsStillUnsavedWhenTheWindowOpensAgain)
{
    Run([&](Ttekengrafiekform& w) {
        w.document()->Add(graphing::testing::Formula("y = x*x", "f"));
        w.updategrafieken(true);
        CloseDropping(w, sink_);
    });
    ASSERT_EQ(sink_.messages.size(), 1u);
    sink_.messages.clear();
    bool changed = false;
    Run([&](Ttekengrafiekform& w) {
        ASSERT_EQ(w.document()->Count(), 1);
        changed = w.DocumentChanged();
        // Open asks first; Cancel keeps the work and the window. A file dialog shown without the
        // question is turned away, so that the fault fails the test instead of waiting.
        bool filedialog = false;
        QTimer away;
        QObject::connect(&away, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(top); d && d->isVisible()) {
                    filedialog = true;
                    d->reject();
                }
        });
        away.start(20);
        sink_.answers = {common::mrCancel};
        w.Openen1->trigger();
        away.stop();
        EXPECT_FALSE(filedialog);
        EXPECT_EQ(w.document()->Count(), 1);
        CloseDropping(w, sink_);
    });
    EXPECT_TRUE(changed);
    ASSERT_EQ(sink_.messages.size(), 2u);
    for (const auto& m : sink_.messages) EXPECT_EQ(m.text, "File changed. Save ?");
}

TEST_F(GraphingModule, EscapeDuringASliderRunStopsItAndAsksNothing)
{
    currentGraphDocument->Add(graphing::testing::Formula("y = a*x", "g", true));
    Run([&](Ttekengrafiekform& w) {
        // Unsaved work: a close would ask about it.
        w.document()->Add(graphing::testing::Formula("y = x*x", "f"));
        w.updategrafieken(true);
        TFrame1* frame = nullptr;
        for (TFrame1* f : {w.Frame4, w.Frame2, w.Frame3})
            if (f && f->isVisible()) frame = f;
        ASSERT_NE(frame, nullptr) << "a frame for a";
        ASSERT_TRUE(w.DocumentChanged());
        // The key typed on the window, and where a user's focus may be: the slider, its value.
        for (QWidget* target : std::initializer_list<QWidget*>{&w, frame->TrackBar1, frame->Edit1}) {
            SCOPED_TRACE(target->objectName().toStdString());
            frame->SpeedButton1->click();
            ASSERT_TRUE(frame->Model().running);
            if (target != &w) target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            EXPECT_FALSE(frame->Model().running);
            EXPECT_FALSE(frame->SpeedButton1->isChecked());
            EXPECT_TRUE(sink_.messages.empty()) << sink_.messages[0].text;
            EXPECT_TRUE(w.isVisible());
        }
        EXPECT_EQ(ShownModal<Ttekengrafiekform>(), &w);
        CloseDropping(w, sink_);
    });
}

TEST_F(GraphingModule, GraphsOverTheLabelsLeaveEveryAxisLabelWhole)
{
    // y = -0.1 runs through the labels hanging under the x axis, y = -30x through those left of
    // the y axis.
    currentGraphDocument->Add(graphing::testing::Formula("y = -0.1", "f"));
    currentGraphDocument->Add(graphing::testing::Formula("y = -30*x", "g"));
    Run([&](Ttekengrafiekform& w) {
        const tpixelmapping& m = w.picture.mapping;
        ASSERT_TRUE(m.labels);
        EXPECT_GE(m.labels->labels.size(), 8u);
        EXPECT_EQ(graphing::testing::CoveredAxisLabels(w.picture.background.Image(), m), std::vector<std::string>{});
        CloseDropping(w, sink_);
    });
}

TEST_F(GraphingModule, SaveBitmapStartsInTheDocumentsFolder)
{
    const fs::path folder = dir_ / "lesson";
    fs::create_directories(folder);
    Run([&](Ttekengrafiekform& w) {
        w.document()->Add(graphing::testing::Formula("y = x*x", "f"));
        w.document()->filepath = (folder / "work.grf").string();
        QString shown;
        WhenModal<QFileDialog>([&](QFileDialog& d) {
            shown = d.directory().absolutePath();
            d.reject();
        });
        w.Opslaanbitmap1->trigger();
        EXPECT_EQ(QDir(shown).canonicalPath(), QDir(QString::fromStdString(folder.string())).canonicalPath());
        // Without a file of its own: not the program's folder.
        w.document()->filepath.clear();
        const std::string keptfolder = dataFolder;
        dataFolder = QCoreApplication::applicationDirPath().toStdString();
        WhenModal<QFileDialog>([&](QFileDialog& d) {
            shown = d.directory().absolutePath();
            d.reject();
        });
        w.Opslaanbitmap1->trigger();
        EXPECT_NE(QDir(shown).canonicalPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());
        // ... but the user's Documents folder (the desktop's settings name it).
        const fs::path config = dir_ / "config", documents = dir_ / "My documents";
        fs::create_directories(config);
        fs::create_directories(documents);
        std::ofstream(config / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"" << documents.string() << "\"\n";
        const QByteArray keptconfig = qgetenv("XDG_CONFIG_HOME");
        const bool hadconfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.string()));
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                  QString::fromStdString(documents.string()));
        WhenModal<QFileDialog>([&](QFileDialog& d) {
            shown = d.directory().absolutePath();
            d.reject();
        });
        w.Opslaanbitmap1->trigger();
        if (hadconfig) qputenv("XDG_CONFIG_HOME", keptconfig);
        else qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(QDir(shown).canonicalPath(), QDir(QString::fromStdString(documents.string())).canonicalPath());
        dataFolder = keptfolder;
        CloseDropping(w, sink_);
    });
}

// Without a printer the Printer button's page becomes a PDF file the pupil chooses: the file is
// named once, by the printing layer, and a cancelled choice keeps the print window to try again.
TEST_F(GraphingModule, PrintingWithoutAPrinterNamesTheChosenFileOnceAndACancelKeepsThePrintWindow)
{
    if (print::HasSystemPrinter()) GTEST_SKIP() << "this machine has a printer";
    print::SetPdfFileName("");
    const std::string pdf = (dir_ / "graph.pdf").string();
    std::string chosen;
    std::vector<std::string> told;
    print::tpdfchoice choice;
    choice.choose = [&](const std::string&) { return chosen; };
    choice.told = [&](const std::string& written) { told.push_back(written); };
    print::SetPdfChoice(choice);
    bool cancelkept = false, printclosed = false;
    Run([&](Ttekengrafiekform& w) {
        w.document()->Add(graphing::testing::Formula("y = x*x", "f"));
        w.updategrafieken(true);
        WhenModal<Tprintbmpform>([&](Tprintbmpform& p) {
            p.PrintBtn->click();
            cancelkept = p.isVisible();
            chosen = pdf;
            p.PrintBtn->click();
            printclosed = !p.isVisible();
        });
        w.BitBtn4->click();
        CloseDropping(w, sink_);
    });
    print::SetPdfChoice({});
    EXPECT_TRUE(cancelkept);
    EXPECT_TRUE(printclosed);
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(told, std::vector<std::string>{pdf});
    // Closing asked about the unsaved graph; nothing else was said.
    for (const auto& m : sink_.messages) EXPECT_EQ(m.text.find("print"), std::string::npos) << m.text;
}

TEST_F(GraphingModule, TheListMenuDeletesTheRowItWasOpenedOn)
{
    currentGraphDocument->Add(graphing::testing::Formula("y = x*x", "f"));
    currentGraphDocument->Add(graphing::testing::Formula("y = x+1", "g"));
    currentGraphDocument->listshown = 1;
    Run([&](Ttekengrafiekform& w) {
        w.updatelijst(true);
        Tlijstform* list = w.lijstform();
        ASSERT_NE(list, nullptr);
        list->maakactievefunctie(0);
        ASSERT_EQ(activeFunction, w.document()->Formula(0));
        const QPoint second = list->DrawGrid1->CellRect(0, 1).center();
        QTest::mousePress(list->DrawGrid1->viewport(), Qt::RightButton, {}, second);
        QTest::mouseRelease(list->DrawGrid1->viewport(), Qt::RightButton, {}, second);
        EXPECT_EQ(activeFunction, w.document()->Formula(1));
        list->PopupMenu1->hide();
        sink_.answers = {common::mrYes};
        list->Verwijderen1->trigger();
        ASSERT_EQ(sink_.messages.size(), 1u);
        EXPECT_EQ(sink_.messages[0].text, "Do you really wish to delete this graph g?");
        ASSERT_EQ(w.document()->Count(), 1);
        EXPECT_EQ(w.document()->Formula(0)->name, "f");
        CloseDropping(w, sink_);
    });
}

// The start window's profile level as a pupil meets it: two profiles, the second with units of its own.
class ProfileChoice : public GraphingModule {
protected:
    void SetUp() override
    {
        GraphingModule::SetUp();
        profileList = tinstellijst::Create();
        auto second = tinstelobject::CreateDefaults();
        second->naam = "P2";
        second->eenheidx = "cm";
        profileList->Add(std::move(second));
        newDocumentFlag = true;
    }
    // Clicks the profile's tile at the start window's profile level.
    static void ChooseProfile(const std::string& name)
    {
        Tmenuform m;
        m.level = ProfileLevel;
        m.vulmenu();
        m.resize(1024, 768);
        m.Picture();
        const auto chosen = std::find_if(m.tiles.begin(), m.tiles.end(), [&](const auto& t) { return t.caption == name; });
        ASSERT_NE(chosen, m.tiles.end());
        const QPoint tile = chosen->rectangle.center();
        m.FormMouseDown(tile.x(), tile.y());
        m.FormMouseUp(tile.x(), tile.y());
        ASSERT_EQ(currentProfile->naam, name);
        EXPECT_EQ(m.level, MainLevel);
    }
};

// While the document is still the untouched one made at start, a profile chosen gives a new one
// with that profile's units: the window opened next must find no graph of the freed one active.
TEST_F(ProfileChoice, BetweenTwoOpeningsOfAnUntouchedDocumentItGivesANewOneAndLeavesNoGraphActive)
{
    const tfunctielijst* made = currentGraphDocument.get();
    Run([&](Ttekengrafiekform& w) {
        EXPECT_EQ(activeFunction, nullptr);
        w.close();
    });
    ChooseProfile("P2");
    ASSERT_NE(currentGraphDocument.get(), made);
    EXPECT_EQ(currentGraphDocument->axes->xunit, "cm");
    EXPECT_EQ(activeFunction, nullptr);
    EXPECT_EQ(activeCurve, nullptr);
    EXPECT_EQ(activeIndex, -1);
    Run([&](Ttekengrafiekform& w) {
        EXPECT_EQ(w.document()->Count(), 0);
        EXPECT_EQ(activeFunction, nullptr);
        EXPECT_FALSE(w.SpeedButton10->isEnabled());
        w.close();
    });
    EXPECT_TRUE(sink_.messages.empty());
}

// Formulas a pupil entered in the new document are the pupil's work: a profile chosen afterwards
// keeps them, and the window opened next shows them with the first still active.
TEST_F(ProfileChoice, AfterFormulasWereEnteredItKeepsThemForTheNextOpening)
{
    const std::string unit = currentGraphDocument->axes->xunit;
    Run([&](Ttekengrafiekform& w) {
        WhenModal<Tdefform3>([&](Tdefform3& d) {
            d.Formule1->SetFunctie(CreateFunctieFromText("y = x*x", d.Formule1));
            d.OKButton->click();
        });
        w.NieuweFormule1->trigger();
        ASSERT_EQ(w.document()->Count(), 1);
        CloseDropping(w, sink_);
    });
    const tfunctielijst* entered = currentGraphDocument.get();
    ChooseProfile("P2");
    ASSERT_EQ(currentGraphDocument.get(), entered);
    ASSERT_EQ(currentGraphDocument->Count(), 1);
    EXPECT_EQ(currentGraphDocument->axes->xunit, unit);
    Run([&](Ttekengrafiekform& w) {
        ASSERT_EQ(w.document()->Count(), 1);
        EXPECT_EQ(w.document(), entered);
        EXPECT_EQ(activeFunction, w.document()->Formula(0));
        CloseDropping(w, sink_);
    });
}

}  // namespace
