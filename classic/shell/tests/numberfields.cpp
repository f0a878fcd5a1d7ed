// The number fields of the module windows of Tabulon and Tabulon Classic at the largest number
// each takes, as a pupil types it: each window opened the user's way (startenmodule), the field
// set to its maximum and then typed one digit past it, a run started (Fast) or the field's
// drawing repainted. The field shows the largest number whole and keeps a number within its
// range, the run makes its first step or says why not, no step or repaint holds the window for
// seconds, and the heap stays within a few hundred MB.
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <ctime>
#include <string>
#include <vector>

#include "classic/shell/tests/classictest.h"
#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "common/runcontrol/ui/runbar.h"
#include "stats/app/moduleregistry.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modaldriver.h"
#include "testsupport/ui/runwindowcheck.h"

namespace {

struct tfield {
    int code;          // the module
    const char* name;  // the field's object name
    double largest;    // the largest number it takes
};

// Only a hang is caught by time here: the sanitizers slow every step down several times. The
// time is the processor's, which a window's busy hang spends and the other tests running beside
// this one on a loaded machine do not stretch.
constexpr qint64 HangMs = 10000;

// Milliseconds of the processor's time since the start, used as a QElapsedTimer is.
class tworkclock {
public:
    void start() { at_ = std::clock(); }
    void restart() { start(); }
    qint64 elapsed() const { return qint64(double(std::clock() - at_) * 1000 / CLOCKS_PER_SEC); }

private:
    std::clock_t at_ = std::clock();
};
constexpr long long MostHeap = 300LL << 20;

double Maximum(const QWidget* f)
{
    if (auto* s = qobject_cast<const QSpinBox*>(f)) return s->maximum();
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(f)) return d->maximum();
    if (auto* l = qobject_cast<const QAbstractSlider*>(f)) return l->maximum();
    return 0;
}

double Value(const QWidget* f)
{
    if (auto* s = qobject_cast<const QSpinBox*>(f)) return s->value();
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(f)) return d->value();
    if (auto* l = qobject_cast<const QAbstractSlider*>(f)) return l->value();
    return 0;
}

void SetToMaximum(QWidget* f)
{
    if (auto* s = qobject_cast<QSpinBox*>(f)) s->setValue(s->maximum());
    if (auto* d = qobject_cast<QDoubleSpinBox*>(f)) d->setValue(d->maximum());
    if (auto* l = qobject_cast<QAbstractSlider*>(f)) l->setValue(l->maximum());
}

// The longest single turn of the event loop over ms, or until done says so.
qint64 LongestTurn(int ms, const std::function<bool()>& done = {})
{
    QElapsedTimer all;
    all.start();
    qint64 longest = 0;
    while (all.elapsed() < ms && !(done && done())) {
        tworkclock one;
        one.start();
        QApplication::processEvents();
        longest = std::max(longest, one.elapsed());
    }
    return longest;
}

void CheckAtMaximum(common::TshoweditForm& w, const tfield& f, common::trecordingsink& quiet)
{
    QWidget* field = w.findChild<QWidget*>(f.name);
    ASSERT_NE(field, nullptr);
    testsupport::detail::ShowPageOf(w, field);
    QApplication::processEvents();
    ASSERT_TRUE(field->isVisible() && field->isEnabled());
    EXPECT_EQ(Maximum(field), f.largest);

    testsupport::theappeak heap;
    tworkclock clock;
    clock.start();
    SetToMaximum(field);
    qint64 longest = clock.elapsed();
    // One digit typed past the largest number: the field keeps a number within its range.
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field); spin && !spin->isReadOnly()) {
        if (QLineEdit* text = spin->findChild<QLineEdit*>()) {
            spin->setFocus();
            text->selectAll();
            clock.restart();
            QTest::keyClicks(text, QString::number(f.largest, 'f', 0) + "9");
            QTest::keyClick(text, Qt::Key_Tab);
            longest = std::max(longest, clock.elapsed());
            EXPECT_LE(Value(field), f.largest);
        }
        SetToMaximum(field);
        // The largest number shows whole, its first digits too.
        if (const QLineEdit* text = spin->findChild<QLineEdit*>()) {
            EXPECT_LE(text->fontMetrics().horizontalAdvance(spin->text()), text->width()) << spin->text().toStdString();
        }
    }
    longest = std::max(longest, LongestTurn(100));

    // Fast, Start, and the run's first step; a window may refuse the run and say why.
    common::SimulationRunBar* bar = common::SimulationRunBar::Of(&w);
    if (bar && bar->buttons().start && bar->buttons().start->isVisible() && bar->buttons().start->isEnabled()) {
        const common::trunbuttons& b = bar->buttons();
        common::SimulationRunControl& c = bar->control();
        quiet.messages.clear();
        if (b.speed[2] && b.speed[2]->isEnabled()) testsupport::detail::Click(w, b.speed[2]);
        clock.restart();
        testsupport::detail::Click(w, b.start);
        longest = std::max(longest, clock.elapsed());
        longest = std::max(longest, LongestTurn(2000, [&] { return !c.running() || testsupport::detail::RunProgress(c) > 1; }));
        EXPECT_TRUE(testsupport::detail::RunProgress(c) > 0 || !quiet.messages.empty())
            << "Start made no step and said nothing";
        if (c.running()) bar->Halt();
    }
    clock.restart();
    w.grab();
    longest = std::max(longest, clock.elapsed());
    EXPECT_LT(longest, HangMs) << "a step or a repaint held the window";
    if (testsupport::theappeak::Available()) {
        EXPECT_LE(heap.Peak(), MostHeap);
    }
}

// Opens the module of each field the user's way and checks the field in its window.
void CheckFields(const std::vector<tfield>& fields)
{
    for (const tfield& f : fields) {
        SCOPED_TRACE(std::to_string(f.code) + " " + f.name);
        common::trecordingsink quiet;
        bool checked = false;
        testsupport::DriveModalWindows(
            [&] {
                int c = f.code;
                stats::startenmodule(c);
            },
            [&](QWidget* m) {
                if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                    if (!checked && w->findChild<QWidget*>(f.name)) {
                        checked = true;
                        CheckAtMaximum(*w, f, quiet);
                    }
                    w->SetDocumentChanged(false);
                    quiet.answers = {common::mrNo, common::mrNo, common::mrNo};
                    w->close();
                    return;
                }
                testsupport::AnswerOtherWindow(m);
            },
            3000);
        EXPECT_TRUE(checked) << "no window with the field";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The fields of the windows both editions have, by module.
const std::vector<tfield>& BothEditions()
{
    static const std::vector<tfield> fields = {
        // The distributions: number of dice, the hypergeometric population.
        {2001, "spinedit13", 200},
        {2001, "spinedit2", 1000},
        // Samples: the sample size and the number of samples of two samples.
        {2010, "LMDSpinEdit1", 10000},
        {2010, "LMDSpinEdit5", 10000},
        // The hypothesis tests and the power windows.
        {3001, "LMDSpinEdit1", 10000},
        {3001, "LMDSpinEdit2", 10000},
        {3002, "LMDSpinEdit4", 10000},
        {3003, "SpinSampleSize", 1000000},
        {3005, "LMDSpinEdit3", 10000},
        {3006, "LMDSpinEdit5", 1000},
        {3007, "LMDSpinEdit1", 1000},
        {3008, "SpinEdit2", 1000},
        // Coins, dice, cigarettes, the show, reaction, snacks.
        {5001, "SpinEdit1", 100000},
        {5002, "LMDSpinEdit1", 4000},
        {5003, "SpinEdit1", 10000},
        {5003, "SpinEdit2", 10000},
        {5004, "LMDSpinEdit1", 10000},
        {5004, "LMDSpinEdit2", 99},
        {5004, "LMDSpinEdit3", 10000},
        {5004, "LMDSpinEdit4", 10000},
        {5004, "LMDSpinEdit5", 1000},
        {5005, "SpinEdit1", 10000},
        {5006, "SpinEdit1", 1000},
        {5006, "SpinEdit2", 9999},
        {5006, "SpinEdit3", 20},
        // Roulette: a player's assets and stake, the amounts "Fill" gives.
        {5008, "SpinEdit1", 1000000},
        {5008, "SpinEdit2", 1000000},
        {5008, "SpinEdit21", 100000},
        {5008, "SpinEdit22", 100000},
        {5009, "LMDSpinEdit1", 10000},
        {5012, "RVSpinEdit1", 1000},
        {5014, "SpinEdit1", 100000},
        // Chance: the draws, the range of whole numbers, the repetitions.
        {5015, "Aantalkeertrekken", 10000},
        {5015, "totgeheel", 1000000000},
        {5015, "LMDSpinEdit4", 1000000000},
        {5015, "SpinEdit1", 100},
        // Sampling from a population: its size, the samples, the sample size, the speed.
        {5016, "LMDSpinEdit1", 1000000},
        {5016, "LMDSpinEdit2", 10000000},
        {5016, "LMDSpinEdit3", 100000},
        {5016, "LMDSpinEdit4", 1000000},
        {5016, "TrackBar1", 5},
        // Rain: rows, columns, drops and repetitions.
        {5017, "SpinEdit1", 500},
        {5017, "SpinEdit2", 500},
        {5017, "SpinEdit3", 1000000},
        {5017, "SpinEdit4", 1000000000},
        {5020, "SpinEdit1", 10000},
        // The ball pool: balls at a time (refused without replacement), series.
        {5025, "LMDSpinEdit1", 100000},
        {5025, "LMDSpinEdit2", 100000000},
        {5031, "var1", 100000},
        // Galton board and its grid: balls and rows.
        {6002, "LMDSpinEdit1", 100000},
        {6002, "LMDSpinEdit2", 12},
        {6003, "LMDSpinEdit2", 12},
        {6006, "SpinEdit3", 5000},
        {6006, "LMDSpinEdit1", 999},
        {6007, "LMDSpinEdit1", 100},
        {6007, "LMDSpinEdit2", 100},
        {6008, "LMDSpinEdit1", 1000000},
        // Combinatorics: the size of a group, the length of a sequence.
        {6010, "LMDSpinEdit3", 1000000},
        {6011, "LMDSpinEdit2", 30},
        // Bayes: the number of data.
        {6015, "RVSpinEditnumberdata", 1000},
        {6019, "TrackBar1", 100},
    };
    return fields;
}

// The edition's own fields after those of both.
std::vector<tfield> WithBoth(std::vector<tfield> own)
{
    own.insert(own.begin(), BothEditions().begin(), BothEditions().end());
    return own;
}

class TabulonNumberFields : public ::testing::Test {
protected:
    void SetUp() override { shelltest::ResetShellGlobals(); }
    void TearDown() override { shelltest::ResetShellGlobals(); }
};

TEST_F(TabulonNumberFields, EachAtItsLargestRunsAStepWithinBounds)
{
    CheckFields(WithBoth({
        // Tabulon's own: the binomial n, a sample's size, resampling's repetitions, regression's
        // points, the spinner, the law of small numbers, the many-graphs window.
        {2001, "aantalbin", 4000},
        {2004, "RVSpinEdit5", 1000000},
        {2011, "LMDSpinEdit2", 20000},
        {2012, "LMDSpinEdit2", 20000},
        {5010, "RVSpinEdit5", 1000},
        {5021, "SpinEdit2", 1571},
        {5029, "LMDSpinEdit1", 100000},
        {5029, "LMDSpinEdit2", 100000000},
        {5051, "LMDSpinEdit2", 10000},
    }));
}

class ClassicNumberFields : public classictest::ClassicTest {};

TEST_F(ClassicNumberFields, EachAtItsLargestRunsAStepWithinBounds)
{
    CheckFields(WithBoth({
        // Classic's own: a sample's size, the distributions' extra fields, Bayes's repetitions.
        {6015, "RVSpinEdit10", 10000},
        {2004, "LMDSpinEdit5", 10000},
        {2001, "spinedit15", 100},
        {2001, "LMDExtSpinEdit1", 1000},
    }));
}

}  // namespace
