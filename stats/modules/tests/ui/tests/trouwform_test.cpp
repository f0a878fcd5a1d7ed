// The confidence-interval window driven through its controls: the start, the run control, the
// grid of intervals, recalculation during a run, saving and the balloons.
#include "stats/modules/tests/ui/trouwform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/dataset.h"
#include "stats/data/datasetfile.h"
#include "stats/data/variable.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

namespace fs = std::filesystem;

// Each test gets its own window, message sink and output folder, because the framework builds a
// new fixture per test. The window is driven through its real controls, and its effects are read
// back from the simulation, the grid cells, the labels and the recorded messages.
struct ConfidenceWindow : ::testing::Test {
    common::trecordingsink sink;
    tinstelobject profile;
    TtrouwForm* w = nullptr;
    fs::path dir;

    void SetUp() override {
        // A fixed seed lets the drawn samples repeat from run to run, which matters where a check
        // depends on a particular sample.
        rtl::SetRandSeed(51);
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process share the name, which works because TearDown removes the
        // folder.
        dir = fs::temp_directory_path() / ("trouw_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        profile.set_plekbestanden = dir.string();
        // The global points into this fixture, so TearDown has to clear it before the profile
        // member is destroyed.
        CurrentProfile = &profile;
        w = new TtrouwForm;
        w->resize(1100, 800);
        w->prepareform();
        w->show();
        QTest::qWait(1);
    }
    void TearDown() override {
        // The window goes first, while the profile it was built with is still current and the
        // folder still exists.
        delete w;
        CurrentProfile = nullptr;
        fs::remove_all(dir);
    }
    // Qt ignores click() on a disabled button, so without the check a wrong button state would
    // pass as a click that did nothing. The ASSERT leaves only this helper; the calling test
    // carries on.
    void Click(QAbstractButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        b->click();
    }
    // Begin also draws the first simulation, so nsim is already 1 when this returns. Totals in the
    // tests are therefore the later Next clicks plus one.
    void StartNormal(int n) {
        w->RadioNormal->setChecked(true);
        w->SpinSampleSize->setValue(n);
        Click(w->BeginButton);
    }
    // Searches all messages recorded since the last clear, so an earlier match counts too. Clear
    // the sink before checking that something was not said.
    bool Said(const std::string& part) const {
        for (const auto& m : sink.messages)
            if (m.text.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST(ConfidenceModule, IsRegistered) { EXPECT_TRUE(HasModule(ConfidenceModuleCode)); }

TEST_F(ConfidenceWindow, StartRaisesTheSizeAndStepsOneByOne) {
    EXPECT_EQ(w->windowTitle(), "Confidence intervals");
    EXPECT_TRUE(w->RadioProportion->isChecked());
    EXPECT_EQ(w->RunMode(), TtrouwForm::ModeStep);
    EXPECT_FALSE(w->LabelResult->isVisible());
    // A sample size of 1 must come out as 2: the sample standard deviation divides by n - 1, which
    // would be 0.
    StartNormal(1);
    EXPECT_EQ(w->SpinSampleSize->value(), 2);
    EXPECT_EQ(w->Simulation().values.size(), 2u);
    EXPECT_EQ(w->Simulation().nsim, 1);
    EXPECT_TRUE(w->windowTitle().startsWith("Confidence intervals Normal "));
    EXPECT_TRUE(w->windowTitle().endsWith("Sample size 2"));
    EXPECT_EQ(w->LabelResult->text(), "Result of 1 simulation");
    EXPECT_TRUE(w->LabelResult->isVisible());
    EXPECT_EQ(w->ContinueButton->toolTip(), "Next");
    Click(w->ContinueButton);
    EXPECT_EQ(w->Simulation().nsim, 2);
    EXPECT_EQ(w->LabelResult->text(), "Result of 2 simulations");
    Click(w->StepButton);  // the current mode's button acts as "Next"
    EXPECT_EQ(w->Simulation().nsim, 3);
    // Step mode has no flow to interrupt, so the timer stays idle throughout.
    EXPECT_FALSE(w->InterruptButton->isEnabled());
    EXPECT_FALSE(w->Timer().isActive());
    // The number correct depends on the random draws, so the label is compared with the
    // simulation's own count and not with a constant.
    const int correct = w->Simulation().ncorrect;
    EXPECT_EQ(w->LabelCorrect->text(), QString("Number correct %1").arg(correct));
}

TEST_F(ConfidenceWindow, RunModesSetTheTimerAndInterruptStopsTheFlow) {
    StartNormal(10);
    // Choosing a timed mode after Begin sets the run going by itself; no second Begin is needed.
    Click(w->NormalButton);
    EXPECT_EQ(w->Timer().interval(), 2000);
    EXPECT_TRUE(w->Timer().isActive());
    EXPECT_TRUE(w->InterruptButton->isEnabled());
    Click(w->FastButton);
    EXPECT_EQ(w->Timer().interval(), 200);
    // At 200 ms a tick, 700 ms leaves room for three ticks on top of the simulation from Begin, so
    // about 4. The check asks for 3 to allow for a late timer.
    QTest::qWait(700);
    const int afterflow = w->Simulation().nsim;
    EXPECT_GE(afterflow, 3);
    Click(w->InterruptButton);
    EXPECT_EQ(w->RunState(), TtrouwForm::StateInterrupted);
    EXPECT_EQ(w->ContinueButton->toolTip(), "Continue");
    // More than two fast intervals, so a timer that had kept running would show in the count.
    QTest::qWait(450);
    EXPECT_EQ(w->Simulation().nsim, afterflow);
    Click(w->ContinueButton);
    EXPECT_EQ(w->RunState(), TtrouwForm::StateRunning);
    QTest::qWait(450);
    EXPECT_GT(w->Simulation().nsim, afterflow);
    // Becoming the active window again changes neither the mode nor the run.
    const int before = w->Simulation().nsim;
    w->FormShow();
    EXPECT_EQ(w->RunMode(), TtrouwForm::ModeFast);
    EXPECT_TRUE(w->Timer().isActive());
    EXPECT_LE(w->Simulation().nsim, before + 1);
    Click(w->StopButton);
    EXPECT_FALSE(w->Timer().isActive());
    EXPECT_TRUE(w->SaveButton->isEnabled());
    EXPECT_TRUE(w->BeginButton->isEnabled());
}

TEST_F(ConfidenceWindow, GridShowsTheNewest199AndRecoloursDuringARun) {
    StartNormal(5);
    // Begin made simulation 1, so 249 clicks bring the total to 250.
    for (int i = 1; i < 250; ++i) Click(w->ContinueButton);
    ASSERT_EQ(w->Simulation().nsim, 250);
    // Row 0 is the header and the newest interval stands in row 1, so row r shows nsim - r + 1:
    // 250 in row 1 and 250 - 199 + 1 = 52 in row 199. Intervals 1 to 51 are no longer in the grid
    // but stay in the simulation.
    EXPECT_EQ(w->IntervalNumberOfRow(1), 250);
    EXPECT_EQ(w->IntervalNumberOfRow(199), 52);
    EXPECT_EQ(w->DrawGrid1->RowCount(), 200);
    EXPECT_EQ(w->CellText(0, 1), "250");
    EXPECT_EQ(w->CellText(0, 199), "52");
    EXPECT_EQ(w->DrawGrid1->ColCount(), 5);
    EXPECT_EQ(w->CellText(2, 0), "Standard deviation\nPopulation");
    // During a run the population and the sample size are fixed; the level and sigma known are not.
    for (QWidget* c : {static_cast<QWidget*>(w->RadioNormal), static_cast<QWidget*>(w->RadioProportion),
                       static_cast<QWidget*>(w->EditMu), static_cast<QWidget*>(w->EditSigma),
                       static_cast<QWidget*>(w->SpinSampleSize), static_cast<QWidget*>(w->SpinP)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_TRUE(w->ComboLevel->isEnabled());
    // A copy, because the recalculations below change the stored intervals and the old width is
    // needed for comparison.
    const twaarde first = w->Simulation().intervals.front();
    w->CheckSigmaKnown->click();  // t intervals from the stored samples
    EXPECT_EQ(w->Simulation().nsim, 250);
    EXPECT_EQ(w->Simulation().intervals.front().mean, first.mean);
    EXPECT_EQ(w->CellText(2, 0), "Standard deviation\nSample");
    w->ComboLevel->setCurrentIndex(2);  // 99 %
    EXPECT_NEAR(double(w->Simulation().level), 0.99, 1e-15);
    // Compares a 99 % t interval with the first 95 % interval based on the known sigma. With n = 5
    // the factors are about 4.60 and 1.96, so the new one is wider only if the sample deviation
    // exceeds roughly 0.43 sigma. That depends on the first sample, and so on the seed.
    EXPECT_GT(w->Simulation().intervals.front().right - w->Simulation().intervals.front().left,
              first.right - first.left);
    // A change of level or method can turn a good interval into a bad one, so the total has to be
    // counted again over all the intervals, including those outside the grid.
    int correct = 0;
    for (const twaarde& i : w->Simulation().intervals) correct += i.correct;
    EXPECT_EQ(w->Simulation().ncorrect, correct);
    EXPECT_EQ(w->LabelCorrect->text(), QString("Number correct %1").arg(correct));
    // A level of 100 % keeps the previous one, without a message.
    w->ComboLevel->setEditText("100");
    EXPECT_NEAR(double(w->Simulation().level), 0.99, 1e-15);
    EXPECT_TRUE(sink.messages.empty());
    // The drawn bars carry their pixel columns, inside the bar column.
    QImage img(w->DrawGrid1->viewport()->size(), QImage::Format_RGB32);
    QPainter p(&img);
    // Painting into an image fills in the pixel columns without waiting for a screen update, so
    // the interval's columns are read only after this call.
    w->DrawGrid1->PaintCells(p, img.rect());
    p.end();
    const twaarde& newest = w->Simulation().intervals.back();
    // Cells are addressed column first: column 4 holds the bars and row 1 the newest interval.
    const QRect bar = w->DrawGrid1->CellRect(4, 1);
    EXPECT_GE(newest.leftpx, bar.left());
    EXPECT_LE(newest.leftpx, newest.estimatepx);
    EXPECT_LE(newest.estimatepx, newest.rightpx);
    // The interval is symmetric about its mean, so its middle is the estimate's column. Two pixels
    // to the right samples the bar beside it.
    const QColor fill = img.pixelColor((newest.leftpx + newest.rightpx) / 2 + 2, bar.center().y());
    EXPECT_EQ(fill, newest.correct ? QColor(0, 128, 0) : QColor(255, 0, 0));
}

TEST_F(ConfidenceWindow, BadMuOrSigmaKeepsThePreviousValue) {
    w->RadioNormal->setChecked(true);
    w->EditMu->setText("5");
    w->EditSigma->setText("2");
    w->SpinSampleSize->setValue(3);
    // Starting and stopping once makes 5 and 2 the accepted values, which the refusals below fall
    // back on.
    Click(w->BeginButton);
    Click(w->StopButton);
    EXPECT_EQ(w->CellText(4, 0), "\u00B5 = 5");
    // Typed and confirmed: refused with the message, the last good text back in the edit.
    w->EditMu->setFocus();
    w->EditMu->selectAll();
    QTest::keyClicks(w->EditMu, "abc");
    QTest::keyClick(w->EditMu, Qt::Key_Return);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "abc is not a valid number");
    EXPECT_EQ(w->EditMu->text(), "5");
    // Left in the edit when Begin is pressed: refused the same way; sigma keeps its value silently.
    w->EditMu->setText("1x");
    w->EditSigma->setText("0");
    Click(w->BeginButton);
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "1x is not a valid number");
    EXPECT_EQ(w->EditMu->text(), "5");
    EXPECT_EQ(w->Simulation().population.real1, 5);
    EXPECT_EQ(w->Simulation().population.real2, 2);
    EXPECT_EQ(w->CellText(4, 0), "\u00B5 = 5");
}

// Opened by its code, a level of 150 typed into the list is refused with a message and the level
// before comes back, whether Enter confirms it or Begin is pressed with it still in the list.
TEST_F(ConfidenceWindow, ALevelOutsideZeroToHundredIsRefused) {
    bool ran = false;
    // The handler is set before startenmodule because that call does not return while the window
    // is open modally. It drives the window it is handed, not the fixture's, and must close it at
    // the end.
    testsupport::OnNextModal([&](QWidget* m) {
        auto* t = qobject_cast<TtrouwForm*>(m);
        ASSERT_NE(t, nullptr);
        ran = true;
        QLineEdit* level = t->ComboLevel->lineEdit();
        level->setFocus();
        level->selectAll();
        QTest::keyClicks(level, "150");
        QTest::keyClick(level, Qt::Key_Return);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Choose a confidence level between 0 and 100 %");
        EXPECT_EQ(t->ComboLevel->currentText(), "95%");
        t->ComboLevel->setCurrentText("99x");
        t->BeginButton->click();
        ASSERT_EQ(sink.messages.size(), 2u);
        EXPECT_EQ(sink.messages[1].text, "99x is not a valid number");
        EXPECT_EQ(t->ComboLevel->currentText(), "95%");
        EXPECT_NEAR(double(t->Simulation().level), 0.95, 1e-12);
        t->StopButton->click();
        // The percent sign is optional: 90 is taken as a level of 0.90.
        t->ComboLevel->setCurrentText("90");
        QTest::keyClick(t->ComboLevel->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(sink.messages.size(), 2u) << "a good level says nothing";
        t->BeginButton->click();
        EXPECT_NEAR(double(t->Simulation().level), 0.90, 1e-12);
        t->StopButton->click();
        t->CloseButton->click();
    });
    int code = ConfidenceModuleCode;
    // Returns once the handler has closed the window; the flag then proves that the handler ran
    // and its checks were not skipped.
    startenmodule(code);
    EXPECT_TRUE(ran);
}

TEST_F(ConfidenceWindow, SwitchingPopulationClearsTheCounts) {
    w->SpinSampleSize->setValue(10);
    Click(w->BeginButton);
    for (int i = 0; i < 3; ++i) Click(w->ContinueButton);
    Click(w->StopButton);
    ASSERT_EQ(w->LabelResult->text(), "Result of 4 simulations");
    // The switch alone clears the run, before any new Begin. Row 1 then reports interval number 0,
    // meaning an empty row.
    w->RadioNormal->click();
    EXPECT_EQ(w->Simulation().nsim, 0);
    EXPECT_EQ(w->IntervalNumberOfRow(1), 0);
    EXPECT_FALSE(w->SaveButton->isEnabled());
    for (QLabel* l : {w->LabelResult, w->LabelCorrect, w->LabelPercentage}) {
        EXPECT_FALSE(l->isVisible()) << l->objectName().toStdString();
        // Hidden labels must also have lost their numbers, so that no old count can reappear with
        // them.
        EXPECT_FALSE(l->text().contains(QRegularExpression("[0-9]"))) << l->text().toStdString();
    }
    Click(w->BeginButton);
    EXPECT_EQ(w->LabelResult->text(), "Result of 1 simulation");
    EXPECT_TRUE(w->LabelResult->isVisible());
}

TEST_F(ConfidenceWindow, ProportionRunDrawsBothBars) {
    w->SpinP->setValue(0.3);
    w->SpinSampleSize->setValue(40);
    Click(w->BeginButton);
    // One column fewer than for the normal population, so the bars and their heading move from
    // column 4 to column 3.
    EXPECT_EQ(w->DrawGrid1->ColCount(), 4);
    EXPECT_EQ(w->CellText(3, 0), "\u03C0 = 0.3");
    const QImage& top = w->TopPicture().Image();
    // Counting coloured pixels over the whole picture keeps the check independent of where the
    // bars are placed; the bound of 100 rules out a few stray pixels.
    int yellow = 0, fuchsia = 0;
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < top.width(); ++x) {
            const QColor c = top.pixelColor(x, y);
            yellow += c == QColor(255, 255, 0);
            fuchsia += c == QColor(255, 0, 255);
        }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(fuchsia, 100);
}

TEST_F(ConfidenceWindow, SavesFiveVariablesAndReportsAFailedWrite) {
    StartNormal(4);
    // Four clicks after Begin make five simulations, which return below as the five cases of the
    // saved file.
    for (int i = 0; i < 4; ++i) Click(w->ContinueButton);
    Click(w->StopButton);
    std::string offered;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(d, nullptr);
        offered = d->selectedFiles().value(0).toStdString();
        // QFileDialog declares accept() protected while QDialog has it public, hence the cast; the
        // virtual call still reaches the file dialog's own version.
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_TRUE(w->SaveResults());
    EXPECT_EQ(fs::path(offered).filename(), "CONF0001.tbn");
    EXPECT_EQ(fs::path(offered).parent_path(), dir);
    EXPECT_TRUE(Said("is saved on disk"));
    // Reading the file back shows that the message matches what is really on disk.
    auto ds = OpenDataSet((dir / "CONF0001.tbn").string());
    ASSERT_NE(ds, nullptr);
    ASSERT_EQ(ds->variables->Count(), 5);
    EXPECT_EQ((*ds->variables)[4].name, "Result");
    EXPECT_EQ(LabelText((*ds->variables)[4].labels(), 1), "Good");
    EXPECT_EQ(ds->cases->Count(), 5);

    // A folder that is not there: the write fails, a message says so and nothing says "saved".
    sink.messages.clear();
    const std::string missing = (dir / "gone" / "CONF0009.tbn").string();
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<QFileDialog*>(m);
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(missing));
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_FALSE(w->SaveResults());
    EXPECT_FALSE(Said("is saved on disk"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, common::mtError);
}

TEST_F(ConfidenceWindow, InfoShowsThreeBalloons) {
    Click(w->InfoButton);
    const auto& b = w->Balloons();
    // Checked first because the lines below dereference all three pointers.
    for (auto* balloon : b) ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(b[0]->isVisible() && b[1]->isVisible() && b[2]->isVisible());
    EXPECT_TRUE(b[2]->Elliptic());
    EXPECT_TRUE(b[2]->Text().startsWith("Confidence intervals\n"));
    EXPECT_EQ(b[1]->Text(), "Data from the sample.");
    // Emitting the signal stands in for the user closing the main balloon. Only the other two are
    // checked, since they must disappear along with it.
    emit b[2]->Closed();
    EXPECT_FALSE(b[0]->isVisible());
    EXPECT_FALSE(b[1]->isVisible());
}

}  // namespace
}  // namespace stats
