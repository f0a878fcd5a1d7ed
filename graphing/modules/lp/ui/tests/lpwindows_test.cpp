// The linear-programming window opened as the launcher opens it: solving into the results
// window, the graphical solution, the commentary, printing, New, Open and Save.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "common/frame/lptoelichtingsform.h"
#include "common/frame/rtfform.h"
#include "common/messages/messages.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/axislabelcheck.h"
#include "graphing/modules/lp/lpdocument.h"
#include "graphing/modules/lp/lpmodel.h"
#include "graphing/modules/lp/ui/lpform.h"
#include "graphing/modules/lp/ui/lpshowform.h"
#include "platform/codec/codec.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/rtf.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"
#include "testsupport/heappeak.h"
#include "testsupport/threadclock.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"
#include "testsupport/qstringprint.h"

namespace graphing::lp {
namespace {

namespace fs = std::filesystem;

// Gives each test its own default profile, a folder on disk and a sink for the messages, and
// points the module's globals at the profile and the folder. Windows are driven from inside: a
// handler is registered with OnNextModal before the click or call that opens the window, since
// that call returns only after the window has closed. Open, Solve and the graphical solution nest
// this way, so the inner window closes before the outer one.
class LpWindows : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    // The process id keeps test processes that run at the same time out of each other's files.
    fs::path dir_ = fs::temp_directory_path() / ("lpwin-" + std::to_string(::getpid()));
    common::trecordingsink sink_;
    void SetUp() override
    {
        // The global holds a plain pointer to an object the fixture owns, so TearDown sets it back
        // to null before profile_ is destroyed.
        currentProfile = profile_.get();
        fs::create_directories(dir_);
        dataFolder = dir_.string();
        // With no model present the module opens on its built-in example, which the tests take as
        // their starting point.
        currentLpModel.reset();
    }
    void TearDown() override
    {
        currentLpModel.reset();
        currentProfile = nullptr;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Starts module 2006; acts on its window, which then closes, dropping what the test typed.
    void Open(std::function<void(Tstatlpform&)> act)
    {
        // An ASSERT inside the handler only leaves the lambda, so this flag, checked after Start,
        // shows that the handler got past it.
        bool acted = false;
        testsupport::OnNextModal([&](QWidget* w) {
            auto* window = qobject_cast<Tstatlpform*>(w);
            ASSERT_NE(window, nullptr);
            acted = true;
            act(*window);
            // An answer is queued only when the model counts as edited, because an unedited one
            // closes without the question. The sink takes the answer as the question is put, so
            // one left over means that the question never came.
            if (window->DocumentChanged()) sink_.answers.push_back(common::mrNo);
            window->close();
            EXPECT_TRUE(sink_.answers.empty()) << "the close did not ask";
        });
        int n = LinearProgrammingModuleCode;
        ASSERT_TRUE(ModuleStarters().Start(n));
        EXPECT_TRUE(acted);
    }
    // Solves and acts on the results window, which then closes.
    static void Solve(Tstatlpform& w, std::function<void(common::Trtfform&)> act)
    {
        bool shown = false;
        testsupport::OnNextModal(
            [&](QWidget* r) {
                auto* results = qobject_cast<common::Trtfform*>(r);
                ASSERT_NE(results, nullptr);
                shown = true;
                act(*results);
                results->close();
            },
            &w);
        // Registered first, the handler runs during this click, and shown has its final value when
        // click() returns.
        w.Startbutton->click();
        EXPECT_TRUE(shown);
    }
    // The conditions stand one to a line. RadioButton1 asks for the smallest value and
    // RadioButton2 for the largest.
    static void SetModel(Tstatlpform& w, const std::string& objective, const QString& conditions, bool minimise = true)
    {
        w.Edit1->setText(codec::ToQString(objective));
        w.RichEdit1->setPlainText(conditions);
        (minimise ? w.RadioButton1 : w.RadioButton2)->setChecked(true);
    }
    // Finds the button by its Qt object name among the descendants of the results window; the
    // result is null when no child has that name.
    static QToolButton* GraphicButton(common::Trtfform& r)
    {
        return r.findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
    }
};

// Looks at the first run of equal formatting that holds the whole text and returns that run's
// italic flag. A text spread over two runs is not found, which gives false just as upright text
// does.
bool Italic(const QTextDocument& doc, const QString& text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat().fontItalic();
    return false;
}

TEST_F(LpWindows, TheExampleSolvesIntoTheResultsAndItsGraphicalSolution)
{
    EXPECT_TRUE(ModuleStarters().Has(LinearProgrammingModuleCode));  // the tile is no longer greyed
    const std::string saved = (dir_ / "report.rtf").string();
    Open([&](Tstatlpform& w) {
        EXPECT_EQ(w.windowTitle(), "Linear Programming");
        EXPECT_EQ(w.Edit1->text(), "Total costs = 0,70 rice+0,50 soy");
        EXPECT_TRUE(w.RadioButton1->isChecked());
        EXPECT_EQ(w.RichEdit1->toPlainText().split('\n').size(), 3);
        EXPECT_EQ(w.Edit1->font().pointSize(), 16);
        Solve(w, [&](common::Trtfform& r) {
            EXPECT_EQ(r.windowTitle(), "Results");
            EXPECT_EQ(r.HelpContext(), 1100);
            EXPECT_FALSE(r.SpeedButton1->isVisibleTo(&r));  // no Word
            EXPECT_EQ(r.BitBtn4->text(), "Printer");
            const QTextDocument& doc = *r.RichEdit1->document();
            const QStringList paras = doc.toPlainText().split('\n');
            ASSERT_GE(paras.size(), 5);
            EXPECT_TRUE(paras[0].startsWith("The smallest value of the objective function is "));
            // With rice 0.66667 and soy 4 the costs are 0.70 * 0.66667 + 0.50 * 4 = 0.46667 + 2 =
            // 2.46667, shown as 2.47. The objective is typed with decimal commas, the report uses
            // points.
            EXPECT_TRUE(paras[0].endsWith(" = 2.47"));
            EXPECT_TRUE(Italic(doc, "Total costs "));
            EXPECT_EQ(paras[3], " rice\t0.66667 \t0.00000 ");
            EXPECT_EQ(paras[4], " soy\t4.00000 \t0.00000 ");
            ASSERT_NE(GraphicButton(r), nullptr);
            EXPECT_TRUE(GraphicButton(r)->isEnabled());
            // Save writes the report; read back, both columns stand right-aligned.
            testsupport::ChooseFileOnNextModal(saved);
            r.SpeedButton15->click();

            bool drawn = false;
            testsupport::OnNextModal(
                [&](QWidget* s) {
                    auto* show = qobject_cast<Tlpshowform*>(s);
                    ASSERT_NE(show, nullptr);
                    drawn = true;
                    EXPECT_EQ(show->windowTitle(), "Show LP solution");
                    EXPECT_TRUE(show->Label1->text().endsWith("rice = 0.67 ; soy = 4.00 ")) << show->Label1->text().toStdString();
                    EXPECT_FALSE(show->SpeedButton1->isChecked());
                    show->Redraw();
                    // Taken after Redraw, so that it belongs to the picture being examined. A
                    // point of the plane becomes a pixel by scale * value + offset on each axis.
                    const tpixelmapping& m = show->Mapping();
                    auto at = [&](double x, double y) {
                        return show->Picture().pixel(ClampToScreen(m.xscale * x + m.xoffset),
                                                     ClampToScreen(m.yscale * y + m.yoffset));
                    };
                    // (5, 5) costs 3.50 + 2.50 = 6.00 and lies in the grey feasible region. (1.3,
                    // 0.6) costs 0.91 + 0.30 = 1.21, less than the minimum of 2.47, so it cannot
                    // be feasible and has to stay white.
                    EXPECT_EQ(at(5, 5), qRgb(192, 192, 192));
                    EXPECT_EQ(at(1.3, 0.6), qRgb(255, 255, 255));
                    // Counts pixels of pure red, the isolines' colour; a shade blended by
                    // smoothing would not count. The picture is fetched at each call, so a Redraw
                    // between two calls is seen.
                    auto reds = [&] {
                        int n = 0;
                        for (int y = 0; y < show->Picture().height(); ++y)
                            for (int x = 0; x < show->Picture().width(); ++x)
                                n += show->Picture().pixel(x, y) == qRgb(255, 0, 0);
                        return n;
                    };
                    const int one = reds();
                    EXPECT_GT(one, 100);
                    show->SpeedButton1->click();
                    show->Redraw();
                    // The button adds four isolines to the optimum's one. They may cross the plane
                    // over different lengths, so the check asks for more than double rather than
                    // five times the pixels.
                    EXPECT_GT(reds(), one * 2);
                    // The fill and the isolines leave every axis label whole.
                    EXPECT_EQ(graphing::testing::CoveredAxisLabels(show->Picture(), show->Mapping()),
                              std::vector<std::string>{});
                    show->close();
                },
                &r);
            GraphicButton(r)->click();
            EXPECT_TRUE(drawn);
        });
    });
    ASSERT_TRUE(fs::exists(saved));
    std::ifstream in(saved, std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto doc = richtext::ReadRtf(rtf);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (!b.text().contains("rice") && !b.text().contains("soy"))
            continue;
        const QList<QTextOption::Tab> tabs = b.blockFormat().tabPositions();
        ASSERT_EQ(tabs.size(), 2) << b.text().toStdString();
        EXPECT_EQ(tabs[0].type, QTextOption::RightTab);
        EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
    }
    EXPECT_FALSE(currentLpModel) << "the window frees the model when it closes";
}

TEST_F(LpWindows, ModelsWithoutAnOptimumOrWithThreeVariables)
{
    Open([&](Tstatlpform& w) {
        // Turned to the largest value, the example has no optimum: the costs can rise without end
        // inside its conditions.
        w.RadioButton2->setChecked(true);
        // Clicked directly and not through Solve, which expects a results window; here only a
        // message comes, and it lands in sink_.
        w.Startbutton->click();
        ASSERT_EQ(sink_.messages.size(), 1u);
        EXPECT_EQ(sink_.messages.back().text, "No solution.\rInfinite");
        EXPECT_EQ(sink_.messages.back().caption, "Warning");
        // No x is at most 1 and at least 2 at once, so the feasible region is empty and the
        // message has no second line.
        SetModel(w, "z = x", "x <= 1\nx >= 2");
        w.Start1->trigger();
        ASSERT_EQ(sink_.messages.size(), 2u);
        EXPECT_EQ(sink_.messages.back().text, "No solution.");

        // The first condition bounds the objective's own sum, so the minimum is 3 whatever the
        // split. With three variables there is no plane to draw, and the graphical button is
        // disabled.
        SetModel(w, "z = x + y + w", "x + y + w >= 3\nx >= 1");
        Solve(w, [&](common::Trtfform& r) {
            EXPECT_TRUE(r.RichEdit1->toPlainText().contains(" = 3.00"));
            EXPECT_FALSE(GraphicButton(r)->isEnabled());
        });

        // An objective named a{b}\c keeps its name in the report and in a saved copy of it.
        SetModel(w, "a{b}\\c = x + y", "x + y >= 2");
        Solve(w, [&](common::Trtfform& r) {
            EXPECT_TRUE(r.RichEdit1->toPlainText().contains("a{b}\\c "));
            // Braces and the backslash are control characters in RTF, so the name survives only if
            // SaveRtf escapes them and ReadRtf undoes that.
            auto again = richtext::ReadRtf(r.RichEdit1->SaveRtf());
            EXPECT_TRUE(again->toPlainText().contains("is  a{b}\\c   = 2.00")) << again->toPlainText().toStdString();
        });
    });
}

// Every print route of the module (the model's button and menu, the results, the graphical
// solution and the commentary) is offered only where the profile allows printing.
TEST_F(LpWindows, PrintingIsOfferedOnlyWhereItIsAllowed)
{
    for (bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "printing allowed" : "printing not allowed");
        // currentProfile points at this same object, so the setting is in place before the window
        // is built.
        profile_->printen = allowed;
        Open([&](Tstatlpform& w) {
            EXPECT_EQ(w.BitBtn12->isVisibleTo(&w), allowed);
            EXPECT_EQ(w.Print1->isVisible(), allowed);
            w.SpeedButton1->click();
            ASSERT_NE(w.ExplanationWindow(), nullptr);
            EXPECT_EQ(w.ExplanationWindow()->PrintButton->isEnabled(), allowed);
            // The second click releases the button and so frees the commentary window before the
            // modal results window opens.
            w.SpeedButton1->click();
            Solve(w, [&](common::Trtfform& r) {
                EXPECT_EQ(r.BitBtn4->isVisibleTo(&r), allowed);
                bool shown = false;
                testsupport::OnNextModal(
                    [&](QWidget* s) {
                        auto* show = qobject_cast<Tlpshowform*>(s);
                        ASSERT_NE(show, nullptr);
                        shown = true;
                        EXPECT_EQ(show->BitBtn12->isVisibleTo(show), allowed);
                        show->close();
                    },
                    &r);
                GraphicButton(r)->click();
                EXPECT_TRUE(shown);
            });
        });
    }
}

TEST_F(LpWindows, TheCommentaryWindow)
{
    Open([&](Tstatlpform& w) {
        w.SpeedButton1->click();
        common::Tlptoelichtingsform* e = w.ExplanationWindow();
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(e->windowTitle(), "Commentary");
        EXPECT_EQ(e->ClearButton->text(), "Erase");
        EXPECT_EQ(e->PrintButton->text(), "Printer");
        EXPECT_EQ(e->RichViewEdit1->document()->defaultFont().pointSize(), 16);
        const std::vector<std::string> lines = e->Lines();
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[1], "The following data are available:");
        EXPECT_EQ(lines[5], "Advise the government of this country about the menu.");
        // Close hides it and releases the button.
        e->CloseButton->click();
        EXPECT_FALSE(e->isVisible());
        EXPECT_FALSE(w.SpeedButton1->isChecked());
        w.SpeedButton1->click();
        // After its own Close button the window was only hidden, so pressing the button shows the
        // same object again and e is still valid.
        EXPECT_EQ(w.ExplanationWindow(), e);
        e->ClearButton->click();
        EXPECT_TRUE(e->Lines().empty());
        e->RichViewEdit1->setPlainText("First\nSecond");
        // Released, it is freed and its lines go into the model.
        w.SpeedButton1->click();
        // From here on e points to a deleted window, so later checks ask ExplanationWindow()
        // afresh.
        EXPECT_EQ(w.ExplanationWindow(), nullptr);
        EXPECT_EQ(currentLpModel->commentary, (std::vector<std::string>{"First", "Second"}));

        // New while it is open: the typed commentary is not dropped without the question; No
        // gives an empty model and no commentary window.
        w.SpeedButton1->click();
        ASSERT_NE(w.ExplanationWindow(), nullptr);
        EXPECT_TRUE(w.DocumentChanged());
        sink_.answers = {common::mrNo};
        w.NewButton->click();
        ASSERT_EQ(sink_.messages.size(), 1u);
        EXPECT_EQ(sink_.messages[0].text, "Save changes?");
        EXPECT_FALSE(w.DocumentChanged());
        EXPECT_EQ(w.ExplanationWindow(), nullptr);
        EXPECT_FALSE(w.SpeedButton1->isChecked());
        EXPECT_TRUE(w.Edit1->text().isEmpty());
        EXPECT_TRUE(w.RichEdit1->toPlainText().isEmpty());
        EXPECT_TRUE(currentLpModel->commentary.empty());
    });
}

TEST_F(LpWindows, PrintingSavingAndOpening)
{
    const std::string file = (dir_ / "model.lp").string();
    Open([&](Tstatlpform& w) {
        std::vector<std::pair<std::string, QString>> jobs;
        // Replaces the real printing by a recorder, so that no printer is needed and the text can
        // be compared. It keeps the plain text, not the document, which is only passed by
        // reference.
        w.printdocument = [&](const richtext::Document& doc, const std::string& title) {
            jobs.emplace_back(title, doc.toPlainText());
        };
        const QString conditions = w.RichEdit1->toPlainText();
        w.BitBtn12->click();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].first, "");  // an unsaved model has no path
        EXPECT_EQ(jobs[0].second, "Minimum Total costs = 0,70 rice+0,50 soy\n" + conditions);
        EXPECT_EQ(w.RichEdit1->toPlainText(), conditions) << "the direction line is removed again";

        // Save without a name asks for one; the direction goes with the model.
        SetModel(w, "z = x + y", "x + y <= 4", false);
        testsupport::ChooseFileOnNextModal(file);
        w.SaveButton->click();
        EXPECT_EQ(w.windowTitle(), "Linear Programming | model.lp");
        w.Print1->trigger();
        ASSERT_EQ(jobs.size(), 2u);
        EXPECT_EQ(jobs[1].first, file);
        EXPECT_TRUE(jobs[1].second.startsWith("Maximum z = x + y\n"));

        // The model has just been saved and printing left no mark, so New goes through without a
        // question.
        w.Nieuw2->trigger();
        EXPECT_EQ(w.windowTitle(), "Linear Programming");
        testsupport::ChooseFileOnNextModal(file);
        w.OpenButton->click();
        EXPECT_EQ(w.Edit1->text(), "z = x + y");
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_EQ(w.windowTitle(), "Linear Programming | model.lp");

        // A file that is no model is refused and the model stays.
        const std::string wrong = (dir_ / "wrong.lp").string();
        // The temporary stream is destroyed at the end of this statement, so the text is written
        // out before the dialog opens the file.
        std::ofstream(wrong) << "not a model";
        testsupport::ChooseFileOnNextModal(wrong);
        w.openen1->trigger();
        EXPECT_EQ(w.Edit1->text(), "z = x + y");
        ASSERT_FALSE(sink_.messages.empty());
    });
    // Closing and opening the module again shows the example.
    Open([&](Tstatlpform& w) {
        EXPECT_EQ(w.Edit1->text(), "Total costs = 0,70 rice+0,50 soy");
        EXPECT_EQ(w.windowTitle(), "Linear Programming");
    });
    // A model made by the start parameters is shown, under the plain caption.
    currentLpModel = t_lp::CreateFromFile(file);
    // With a null model the window would show the example instead, so the test stops here if the
    // file could not be read.
    ASSERT_TRUE(currentLpModel);
    Open([&](Tstatlpform& w) {
        EXPECT_EQ(w.Edit1->text(), "z = x + y");
        EXPECT_TRUE(w.RadioButton2->isChecked());
        EXPECT_EQ(w.windowTitle(), "Linear Programming");
    });
}

// A pupil's file name with letters outside ASCII and outside Windows-1252: saved and opened under
// that name, and the caption shows it whole.
TEST_F(LpWindows, AFileNameOutsideWindows1252IsKeptWholeInTheCaption)
{
    const fs::path folder = dir_ / fs::u8path("Opdracht \u00e9\u00e9n (kopie)");
    fs::create_directories(folder);
    // The capital U with diaeresis exists in Windows-1252; the S with cedilla and the Greek alpha
    // do not. The space and the # have to come through as well.
    const std::string name = "\u00dcnal-\u015eahin \u03b1 #1.lp";
    const std::string file = (folder / fs::u8path(name)).string();
    Open([&](Tstatlpform& w) {
        SetModel(w, "z = x + y", "x + y <= 4", false);
        testsupport::ChooseFileOnNextModal(file);
        w.SaveButton->click();
        EXPECT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(w.windowTitle(), QString::fromStdString("Linear Programming | " + name));
        w.Nieuw2->trigger();
        testsupport::ChooseFileOnNextModal(file);
        w.OpenButton->click();
        EXPECT_EQ(w.Edit1->text(), "z = x + y");
        EXPECT_EQ(w.windowTitle(), QString::fromStdString("Linear Programming | " + name));
    });
}

// The model typed in the window is the document: typing the objective or the conditions, the
// direction and the commentary mark it changed, and Close, New and Open ask before it goes
// (Cancel keeps window and model, No goes on). Printing, which heads the conditions with the
// objective for a moment, and solving change nothing; a save clears the mark.
TEST_F(LpWindows, AnEditedModelIsNotDroppedWithoutTheQuestion)
{
    const std::string file = (dir_ / "kept.lp").string();
    Open([&](Tstatlpform& w) {
        w.printdocument = [](const richtext::Document&, const std::string&) {};
        EXPECT_FALSE(w.DocumentChanged()) << "the example is no edit";
        w.BitBtn12->click();
        testsupport::OnNextModal([](QWidget* r) { r->close(); }, &w);
        w.Startbutton->click();
        EXPECT_FALSE(w.DocumentChanged()) << "printing or solving marked the model";

        struct tedit {
            const char* name;
            std::function<void()> make;
        } edits[] = {
            {"objective typed", [&] { QTest::keyClicks(w.Edit1, " + 1"); }},
            {"condition typed", [&] {
                 // The cursor goes to the end first, so Return starts a new last condition; the
                 // saved file is checked for it below.
                 w.RichEdit1->moveCursor(QTextCursor::End);
                 QTest::keyClick(w.RichEdit1, Qt::Key_Return);
                 QTest::keyClicks(w.RichEdit1, "x <= 9");
             }},
            {"direction clicked", [&] { w.RadioButton2->click(); }},
            {"commentary typed", [&] {
                 w.SpeedButton1->click();
                 ASSERT_NE(w.ExplanationWindow(), nullptr);
                 QTest::keyClicks(w.ExplanationWindow()->RichViewEdit1, "Note");
                 w.SpeedButton1->click();
             }},
        };
        for (const tedit& e : edits) {
            SCOPED_TRACE(e.name);
            // The mark is cleared before each edit, so each has to set it on its own. The texts
            // are not put back: after the loop the objective ends in + 1, the last condition is x
            // <= 9 and the direction is the largest value, which is what the saved file must hold.
            w.SetDocumentChanged(false);
            e.make();
            EXPECT_TRUE(w.DocumentChanged());
        }
        const QString objective = w.Edit1->text();
        sink_.messages.clear();
        // Close and New: Cancel keeps the window and the model as typed.
        sink_.answers = {common::mrCancel};
        w.close();
        EXPECT_TRUE(w.isVisible());
        sink_.answers = {common::mrCancel};
        w.NewButton->click();
        ASSERT_EQ(sink_.messages.size(), 2u);
        for (const auto& m : sink_.messages) EXPECT_EQ(m.text, "Save changes?");
        EXPECT_EQ(w.Edit1->text(), objective);
        EXPECT_TRUE(w.DocumentChanged());
        // Open: Yes saves first (the name asked for), then the file dialog opens; the model stays
        // when that is cancelled, and the saved file holds what was typed.
        sink_.answers = {common::mrYes};
        bool opendialog = false;
        // Two dialogs follow from one click, save first and then open. The handler for the second
        // is registered inside the first, before accept(), because the open dialog comes up as
        // soon as the save is done.
        testsupport::OnNextModal(
            [&](QWidget* m) {
                auto* save = qobject_cast<QFileDialog*>(m);
                ASSERT_NE(save, nullptr);
                // Keeps the dialog from asking about an existing file, which would be a further
                // modal window that no handler expects.
                save->setOption(QFileDialog::DontConfirmOverwrite);
                save->selectFile(QString::fromStdString(file));
                testsupport::OnNextModal(
                    [&](QWidget* o) {
                        opendialog = qobject_cast<QFileDialog*>(o) != nullptr;
                        static_cast<QDialog*>(o)->reject();
                    },
                    &w);
                // accept() is protected in QFileDialog and public in QDialog, hence the cast.
                static_cast<QDialog*>(save)->accept();
            },
            &w);
        w.OpenButton->click();
        EXPECT_TRUE(opendialog);
        EXPECT_FALSE(w.DocumentChanged());
        EXPECT_EQ(w.Edit1->text(), objective);
    });
    std::unique_ptr<t_lp> saved = t_lp::CreateFromFile(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(codec::ToQString(saved->objective), "Total costs = 0,70 rice+0,50 soy + 1");
    EXPECT_FALSE(saved->minimise);
    EXPECT_EQ(saved->conditions.back(), "x <= 9") << saved->conditions.back();
}

// A model file holds as many conditions as the store can take coefficients; more are refused with
// the message before the window shows them, and the model stays. Both answer at once, within ten
// times the file in memory.
TEST_F(LpWindows, AModelWithMoreConditionsThanTheStoreHoldsIsRefused)
{
    struct tcase {
        const char* name;
        size_t conditions;
        bool opens;
    } cases[] = {{"largest.lp", size_t(MaxLpEntries), true}, {"million.lp", 1000000, false}};
    // The files are written before the window opens, so building them does not count in the memory
    // and time measured below. SaveToFile accepts the million conditions too; the limit is applied
    // on reading.
    for (const tcase& c : cases) {
        t_lp m;
        m.objective = "z = x + y";
        m.conditions.assign(c.conditions, "3 x + 2 y <= 12");
        std::string error;
        ASSERT_TRUE(m.SaveToFile((dir_ / c.name).string(), error)) << error;
    }
    Open([&](Tstatlpform& w) {
        for (const tcase& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string file = (dir_ / c.name).string();
            const auto size = static_cast<long long>(fs::file_size(file));
            // New empties the window, so that after a refusal an empty objective and the plain
            // caption show that nothing of the file came through.
            w.Nieuw2->trigger();
            sink_.messages.clear();
            // Both meters start after New and before the click, so they cover the file dialog, the
            // reading and the showing.
            const testsupport::theappeak peak;
            testsupport::tthreadclock cpu;
            testsupport::ChooseFileOnNextModal(file);
            w.OpenButton->click();
            // Pending events and a full paint are forced here, so that layout work Qt puts off
            // falls inside the measured span.
            QApplication::processEvents();
            w.grab();
            EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
            if (testsupport::theappeak::Available()) {
                // The floor of 64 MiB is 67108864 bytes, so ten times the size decides only for
                // files above about 6.7 million bytes; below that the fixed cost of window and
                // dialog could outweigh the file.
                EXPECT_LT(peak.Peak(), std::max(10 * size, 64LL << 20));
            }
            if (c.opens) {
                EXPECT_TRUE(sink_.messages.empty());
                EXPECT_EQ(w.Edit1->text(), "z = x + y");
                EXPECT_EQ(w.RichEdit1->document()->blockCount(), MaxLpEntries);
            } else {
                ASSERT_EQ(sink_.messages.size(), 1u);
                EXPECT_EQ(sink_.messages[0].text, common::CannotBeReadMessage(file));
                EXPECT_EQ(w.Edit1->text(), "");
                EXPECT_EQ(w.windowTitle(), "Linear Programming");
            }
        }
    });
}

}  // namespace
}  // namespace graphing::lp
