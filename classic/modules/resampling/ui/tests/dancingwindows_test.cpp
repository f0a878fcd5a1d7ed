// The Classic dancing windows opened as their callers open them (the grouping, the variable, the
// summary, maakuitvoer, prepareform) under the Classic edition, driven through their controls and
// checked on the model and the drawn pictures.
#include "classic/modules/resampling/ui/dancingwindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <map>
#include <set>

#include "classic/app/edition.h"
#include "common/frame/overlaypaintbox.h"
#include "common/messages/messages.h"
#include "platform/office/office.h"
#include "platform/office/worddocument.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "stats/app/datatablewindows.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/output/woordform.h"
#include "stats/data/currentdataset.h"
#include "stats/modules/resampling/tests/pixelcount.h"
#include "stats/modules/resampling/tests/populations.h"
#include "stats/shell/settings/ontwerpindelingsform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace classic {
namespace {

using namespace stats;

std::string S(const QString& s) { return s.toStdString(); }

// With DANCING_PICTURES set to a folder, the pictures a test checks are kept there to be looked at.
void Keep(const QImage& image, const char* name) {
    if (const char* folder = std::getenv("DANCING_PICTURES")) image.save(QString(folder) + "/" + name + ".png");
}
// A TColor holds red in its lowest byte and blue in the third, so the value 255 becomes qRgb(255,
// 0, 0).
QRgb Rgb(canvas::TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// `groups` groups of the given sizes of two integer variables: v = 1 .. 10 and w = 0 .. 49.
std::unique_ptr<tsetup> Grouped(const std::vector<int>& sizes) {
    // The values are fixed, not random. As 7 and 10 share no factor, ten cases in a row hold each
    // v from 1 to 10 once (1, 8, 5, 2, ...); likewise fifty in a row hold each w from 0 to 49
    // once.
    Values v, w;
    int total = 0;
    for (int s : sizes) total += s;
    for (int i = 0; i < total; ++i) {
        v.push_back(1 + (i * 7) % 10);
        w.push_back((i * 13) % 50);
    }
    auto ds = Population({{"v", v}, {"w", w}}, KindInteger);
    // A single size leaves the data set ungrouped, which is a case of its own for the windows.
    if (sizes.size() > 1) {
        ds->grouped = true;
        ds->groupcount = int(sizes.size());
        int i = 0, group = 0, left = sizes[0];
        // Cases are dealt out in order: sizes 40, 100 and 60 put cases 0 to 39 in group 0, 40 to
        // 139 in group 1 and 140 to 199 in group 2. The inner loop also steps over a size of 0.
        for (tpersoon& c : *ds->cases) {
            while (left == 0) left = sizes[size_t(++group)];
            c.setgroupindex(group);
            --left;
            ++i;
        }
    }
    ds->name = "groups.tbn";
    return ds;
}

// Sets up the edition, a profile, a fixed random seed and a hand-driven clock for each test, and
// takes the global settings back afterwards.
class ClassicDancing : public ::testing::Test {
protected:
    void SetUp() override {
        SetEdition(ClassicEdition());
        CurrentProfile = &profile;
        // A fixed seed makes the drawn samples the same in each run, so the pixel counts and the
        // chi-square below cannot fail by chance.
        rtl::SetRandSeed(158);
        // Time stands still until a test adds to ms.
        SetDancingClock([this] { return ms; });
    }
    void TearDown() override {
        // The clock captures this fixture and the profile is one of its members, so both globals
        // must let go before the fixture is destroyed.
        SetDancingClock({});
        SetDataTableViewer(nullptr);
        CurrentProfile = nullptr;
        CurrentDataSet.reset();
        SetEdition(tedition());
    }
    // The window as its caller prepares it, shown; freed at the end of the test.
    Tveelgrafform& Samples(const char* variable = "v") {
        SetDancingClock([this] { return ms; });  // each window takes the clock once
        // The new window is prepared before reset frees the former one. Tests that change the data
        // set therefore free the old window themselves first.
        samples.reset(PrepareDancingSamples(nullptr, Variable(variable)));
        samples->resize(1000, 760);
        samples->show();
        // The pictures made during preparation have the sizes from before the window was laid out.
        // The population goes first because it sets the scale for the sample.
        samples->tekenverdeling();
        samples->tekensample();
        return *samples;
    }
    tvariabele& Variable(const char* name) {
        for (int i = 0; i < CurrentDataSet->variables->Count(); ++i)
            if ((*CurrentDataSet->variables)[i].name == name) return (*CurrentDataSet->variables)[i];
        // An unknown name ends the test with that name as the error, instead of handing out a
        // wrong variable.
        throw std::runtime_error(name);
    }
    static void PickVariable(Tveelgrafform& w, const char* name) {
        // Has to be registered before the click, which does not return until the dialog is closed.
        testsupport::OnNextModal([&](QWidget* m) {
            auto* d = qobject_cast<Teenvarform*>(m);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(S(d->windowTitle()), "Draw many samples");
            auto items = d->ListBox1->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            d->ListBox1->setCurrentItem(items.front());
            d->OKBtn->click();
        });
        w.Button1->click();
    }

    tinstelobject profile;
    common::trecordingsink sink;
    tchoiceforms shared;
    int64_t ms = 0;
    // Declared last and so destroyed first, while the profile, the message sink and the choice
    // forms still exist.
    std::unique_ptr<Tveelgrafform> samples;
};

TEST_F(ClassicDancing, OneGroupOnSilverWithTheOptionColumnAndNoFileButtons) {
    CurrentDataSet = Grouped({200});
    Tveelgrafform& w = Samples();
    EXPECT_EQ(S(w.windowTitle()), "Dancing samples " + DataSetTitle(*CurrentDataSet));
    EXPECT_EQ(S(w.Label4->text()), VariableTitle(Variable("v")));
    EXPECT_EQ(w.Panel1->width(), 129);
    EXPECT_EQ(w.Panel2->height(), 41);
    EXPECT_EQ(w.Splitter1->handleWidth(), 9);
    EXPECT_EQ(w.PaintBox1->height(), 304);
    EXPECT_TRUE(w.Panel2->isAncestorOf(w.Startbutton));
    EXPECT_TRUE(w.Panel1->isAncestorOf(w.CheckBox6));
    for (QWidget* b : std::initializer_list<QWidget*>{w.BitBtn9, w.toonButton, w.inforbutton})
        EXPECT_FALSE(b->isVisible());
    // The tallies have the classes of the equal-width division.
    ASSERT_EQ(w.Model().populationcounts.size(), 1u);
    EXPECT_EQ(w.Model().populationcounts[0].counts.size(), size_t(w.Model().grouping->fixed.count));
    EXPECT_EQ(w.Model().populationcounts[0].count, 200);
    const QImage& p = w.PopulationPicture();
    // A pixel at the left edge, halfway down, where only the background can be.
    EXPECT_EQ(p.pixel(2, p.height() / 2), qRgb(192, 192, 192));
    // The pixel counts here and below are lower limits, not exact figures, so small differences in
    // drawing do not matter.
    EXPECT_GT(Count(p, qRgb(128, 128, 128)), 500);  // the grey bars
    EXPECT_GT(Count(p, qRgb(255, 0, 0)), 10);       // the box plot's median
    // Without the bar chart the box plot stays grey and "Classes" goes.
    w.CheckBox2->click();
    // The button follows the bar chart, since tekenverdeling sets its visibility from CheckBox2.
    EXPECT_FALSE(w.SpeedButton1->isVisible());
    EXPECT_GT(Count(w.PopulationPicture(), qRgb(128, 128, 128)), 20);
    EXPECT_GT(Count(w.PopulationPicture(), qRgb(255, 0, 0)), 10);
}

TEST_F(ClassicDancing, EachGroupHasItsColourAndTheColoursWrapAfterEleven) {
    CurrentDataSet = Grouped({40, 100, 60});
    Tveelgrafform& w = Samples();
    // Group 0 takes entry 2; group 11 would take entry 13 and starts again at entry 0.
    EXPECT_EQ(DancingGroupColour(0), canvas::TColor(GroupColours[2]));
    EXPECT_EQ(DancingGroupColour(11), canvas::TColor(GroupColours[0]));
    for (int i = 0; i < 3; ++i) EXPECT_GT(Count(w.PopulationPicture(), Rgb(DancingGroupColour(i))), 200) << i;
    w.CheckBox2->click();  // bars off: the boxes keep their colours
    for (int i = 0; i < 3; ++i) EXPECT_GT(Count(w.PopulationPicture(), Rgb(DancingGroupColour(i))), 20) << i;
    // Thirteen groups are drawn and sampled as well.
    samples.reset();
    // More groups than there are colours before they repeat, which this edition's maxgroups lets
    // through.
    CurrentDataSet = Grouped(std::vector<int>(13, 20));
    Tveelgrafform& many = Samples();
    EXPECT_EQ(many.Model().populationcounts.size(), 13u);
    // Five from each group of 20, well within what the groups hold.
    many.LMDSpinEdit2->setValue(5);
    many.SpeedButton8->click();
    many.Startbutton->click();
    // Neither the number of groups nor the sample size may raise a message.
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(many.Control().running());
    for (const ttelgeg& g : many.Model().samplecounts) EXPECT_EQ(g.cases.size(), 5u);
    many.Stopbutton->click();
}

TEST_F(ClassicDancing, SmallGroupsAndTooManyDotsStartNothing) {
    CurrentDataSet = Grouped({40, 100, 60});
    Tveelgrafform& w = Samples();
    // One more than the smallest group holds; the other two groups would have enough.
    w.LMDSpinEdit2->setValue(41);
    w.Startbutton->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    // The text is the one that the constructor puts into notenoughmessage.
    EXPECT_EQ(sink.messages[0].text, "Niet genoeg waarnemingen in groep ");
    EXPECT_FALSE(w.Control().running());
    samples.reset();
    // 1600 cases are enough for a sample of 1501, so the limit on the dots is what stops this
    // start, not the size of the group.
    CurrentDataSet = Grouped({1600});
    Tveelgrafform& big = Samples();
    big.LMDSpinEdit2->setValue(1501);
    big.Startbutton->click();
    // The sink still holds the message of the first half, so this is the second.
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1].text, "Too many dots at most 1500");
    EXPECT_FALSE(big.Control().running());
    big.CheckBox6->click();  // without the dot plot it runs
    big.Startbutton->click();
    EXPECT_TRUE(big.Control().running());
    big.Stopbutton->click();
}

TEST_F(ClassicDancing, FallingDotsWaitSixTicksThenFallInFourStepsAndLandWhite) {
    const int a = 10, place = 110;
    // The top is 2 * 10 = 20 and the way down 110 - 20 = 90, in parts of 18: 38, 56, 74, 92. The
    // last part, to 110, is the landing, which the window draws into the picture itself at the
    // tenth tick.
    const int expected[10] = {20, 20, 20, 20, 20, 20, 38, 56, 74, 92};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(ClassicFallingY(k, a, place), expected[k]) << k;

    // One group in the window: its falling dot as the paint box shows it, tick by tick.
    {
        CurrentDataSet = Grouped({200});
        Tveelgrafform& one = Samples();
        // At this speed the dots fall one by one, so the second timer must be running after the
        // start.
        one.SpeedButton7->click();
        one.Startbutton->click();
        ASSERT_TRUE(one.Control().timer2().enabled);
        // With one group, the first case of the sample is the first dot to fall.
        const tpersoon& first = *one.Model().samplecounts[0].cases[0];
        // The top of the ring in the dot's column (nothing else is black above the axis yet).
        auto ringtop = [&] {
            // Grabs the widget and not SamplePicture, because a falling dot exists only as a mark
            // over the picture.
            const QImage shown = one.PaintBox2->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // Searches downwards for the first dark pixel, as far as 8 pixels below the dot's
            // final place; -1 means that no ring was found.
            for (int y = 16; y < first.dotheight() + 8 && y < shown.height(); ++y)
                if (qGray(shown.pixel(first.dotoffset(), y)) < 80) return y;
            return -1;
        };
        std::vector<int> tops;
        // The clock moves on by exactly one interval before each call, so each call owes one tick.
        // The loop ends at nine because the tenth tick lands the dot.
        for (int t = 1; t <= 9; ++t) {
            ms += one.Control().timer2().interval;
            one.Timer2Timer();
            tops.push_back(ringtop());
        }
        Keep(one.PaintBox2->grab().toImage(), "samples-falling-one");
        // Compares distances from the first position, so the ring's radius and the pen's width
        // drop out; one pixel is left for rounding.
        for (int t = 1; t <= 9; ++t)
            EXPECT_NEAR(tops[size_t(t - 1)] - tops[0], one.FallingDotY(t, first.dotheight()) - one.FallingDotY(1, first.dotheight()), 1)
                << "tick " << t;
        EXPECT_EQ(tops[4], tops[0]);  // still at the top after six ticks
        // tops[5] is tick 6, the first step down, and tops[8] is tick 9, the last one before the
        // landing.
        EXPECT_GT(tops[8], tops[5]);
        one.Stopbutton->click();
        // Frees the window before its data set is replaced below.
        samples.reset();
    }

    CurrentDataSet = Grouped({40, 100, 60});
    Tveelgrafform& w = Samples();
    w.SpeedButton7->click();  // Normal
    w.Startbutton->click();
    ASSERT_TRUE(w.Control().running());
    ASSERT_TRUE(w.Control().timer2().enabled);
    const int interval = w.Control().timer2().interval;
    // A copy of the picture before any dot has landed, for comparing with the later states.
    const QImage empty = w.SamplePicture();
    for (int t = 1; t <= 9; ++t) {
        ms += interval;
        w.Timer2Timer();
        EXPECT_EQ(w.Ticks(), t);
    }
    EXPECT_EQ(w.SamplePicture(), empty);  // the first dots still falling
    Keep(w.PaintBox2->grab().toImage(), "samples-falling");
    ms += interval;
    w.Timer2Timer();  // the tenth tick: the first dot of each group in place
    // A landed dot adds its black ring to the picture itself, so there are more black pixels than
    // before.
    EXPECT_GT(Count(w.SamplePicture(), qRgb(0, 0, 0)), Count(empty, qRgb(0, 0, 0)));
    // Far more than needed: 30 dots a group take 300 ticks, and 10 + 400 is cut back to 300. The
    // one call therefore lands the dots that are left and stops the fall timer.
    ms += interval * 400;
    w.Timer2Timer();
    EXPECT_FALSE(w.Control().timer2().enabled);
    // The placed dots: white inside a black ring, no group colour (the box plots cross some).
    int dots = 0, white = 0;
    for (const ttelgeg& g : w.Model().samplecounts)
        for (const tpersoon* c : g.cases) {
            ++dots;
            // Looks at the centre of each dot, where the white filling shows unless a box plot
            // crosses it.
            white += w.SamplePicture().pixel(c->dotoffset(), c->dotheight()) == qRgb(255, 255, 255);
        }
    Keep(w.SamplePicture(), "samples-landed");
    Keep(w.PopulationPicture(), "population-groups");
    Keep(w.grab().toImage(), "samples-window");
    // Three groups with the window's sample size of 30 each.
    EXPECT_EQ(dots, 90);
    EXPECT_GT(white, dots / 2);
    w.Stopbutton->click();
}

TEST_F(ClassicDancing, AnotherVariableRedrawsThePopulationAndEmptiesTheSample) {
    CurrentDataSet = Grouped({200});
    Tveelgrafform& w = Samples();
    w.SpeedButton8->click();
    w.Startbutton->click();
    w.Stopbutton->click();
    // Stop leaves the drawn sample in the model, so there is something for the change of variable
    // to empty.
    ASSERT_EQ(w.Model().samplecounts[0].cases.size(), 30u);
    const QImage before = w.PopulationPicture();
    PickVariable(w, "w");
    EXPECT_EQ(w.Model().variable, &Variable("w"));
    EXPECT_EQ(S(w.Label4->text()), VariableTitle(Variable("w")));
    // 200 cases hold all fifty values of w, so the class count must be the one for 50 and not the
    // one v had.
    EXPECT_EQ(w.Model().populationcounts[0].counts.size(), size_t(DancingClassCount(50)));
    EXPECT_NE(w.PopulationPicture(), before);
    EXPECT_TRUE(w.Model().samplecounts[0].cases.empty());
    // The sample picture: its title and the axis only, no dots.
    int dark = 0;
    const QImage& s = w.SamplePicture();
    // The middle third of the height lies between the title and the axis; a single pixel there
    // that is not white would be a leftover of the old sample.
    for (int y = s.height() / 3; y < s.height() * 2 / 3; ++y)
        for (int x = 0; x < s.width(); ++x) dark += s.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(dark, 0);
}

TEST_F(ClassicDancing, UnequalClassesOfTheDesignDialogLeaveTheCountingAlone) {
    CurrentDataSet = Grouped({200});
    Tveelgrafform& w = Samples("w");
    // A copy, because accepting the dialog makes the window count the population again.
    const std::vector<int32_t> counts = w.Model().populationcounts[0].counts;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<Tontwerpindelingsform*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->PageControl1->isTabVisible(0));
        EXPECT_TRUE(d->PageControl1->isTabVisible(1));  // the unequal-width page is offered
        // Set on the dialog's own grouping, which the window takes over only when the dialog is
        // accepted.
        d->Grouping()->division = 1;
        d->accept();
    });
    w.SpeedButton1->click();
    EXPECT_EQ(w.Model().grouping->division, 1);
    // The model counts by the equal-width classes whatever division is chosen, because the
    // constructor sets equalclasses.
    EXPECT_EQ(w.Model().populationcounts[0].counts, counts);
}

TEST_F(ClassicDancing, SamplesDrawEachCaseOnceAndFairlyAndTheSelectionComesBack) {
    CurrentDataSet = Grouped({100});
    int i = 0;
    std::vector<bool> before;
    for (tpersoon& c : *CurrentDataSet->cases) {
        c.setselected(i++ % 9 != 0 || i > 150);
        before.push_back(c.selected());
    }
    for (tpersoon& c : *CurrentDataSet->cases) c.setselected(true);
    before.assign(before.size(), true);
    Tveelgrafform& w = Samples();
    std::map<const tpersoon*, int> included;
    // 2000 samples of 30 out of 100 cases should take each case about 2000 * 30 / 100 = 600 times,
    // the expected value in the sum below.
    for (int s = 0; s < 2000; ++s) {
        w.Model().volgendestap(30, false);
        const tcaselist& cases = w.Model().samplecounts[0].cases;
        ASSERT_EQ(cases.size(), 30u);
        // The set drops repeated cases, so fewer than 30 entries would mean that one was drawn
        // twice.
        std::set<const tpersoon*> seen(cases.begin(), cases.end());
        ASSERT_EQ(seen.size(), 30u) << "a case twice in sample " << s;
        for (const tpersoon* c : cases) ++included[c];
    }
    double chi = 0;
    // Each case must have been drawn at least once, otherwise it would be missing from the sum.
    ASSERT_EQ(included.size(), 100u);
    for (const auto& [c, n] : included) chi += (n - 600.0) * (n - 600.0) / 600.0;
    EXPECT_LT(chi, 134.6);  // chi-square, 99 degrees of freedom, 1 %
    samples.reset();

    // Opened and closed the caller's way: the selection marks as they were.
    i = 0;
    // Leaves out cases 0, 3, ..., 99, which is 34 of the 100, so 66 form the population.
    for (tpersoon& c : *CurrentDataSet->cases) c.setselected(i++ % 3 != 0);
    before.clear();
    for (const tpersoon& c : *CurrentDataSet->cases) before.push_back(c.selected());
    bool shown = false;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* win = qobject_cast<Tveelgrafform*>(m);
        ASSERT_NE(win, nullptr);
        shown = true;
        EXPECT_EQ(win->Model().population.size(), 66u);  // only the selected cases
        // A sample is really drawn before the close, so the comparison at the end covers marks
        // that sampling may have changed.
        win->SpeedButton8->click();
        win->Startbutton->click();
        win->Stopbutton->click();
        win->close();
    });
    // Returns only after the handler above has closed the window. The window frees itself, so it
    // is not kept in samples.
    startenveelgraf(nullptr, Variable("v"));
    EXPECT_TRUE(shown);
    std::vector<bool> after;
    for (const tpersoon& c : *CurrentDataSet->cases) after.push_back(c.selected());
    EXPECT_EQ(after, before);
}

TEST_F(ClassicDancing, WordGetsThePopulationPictureAndThenTheSamplePicture) {
    // The process number in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("classicdancing_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    office::SetOutputFolder(dir.string());
    // Lets the export go ahead on a machine without a word processor; the former check is kept to
    // be put back at the end.
    const office::tapplicationcheck check = office::SetApplicationCheck([](const std::string&) { return true; });
    shell::trecordingopener opener;
    CurrentDataSet = Grouped({200});
    Tveelgrafform& w = Samples();
    w.resize(1000, 700);  // pictures of other heights
    // The bitmaps take their size when they are drawn, so both are made again after the resize.
    w.tekenverdeling();
    w.tekensample();
    w.BitBtn2->click();
    std::vector<QSize> sizes;
    const QTextDocument& doc = woordForm().Document()->Document();
    // Walks through the document in reading order and collects the size of each picture, so the
    // order of the sizes is the order of the pictures.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            if (f.fragment().charFormat().isImageFormat())
                sizes.push_back(
                    doc.resource(QTextDocument::ImageResource, QUrl(f.fragment().charFormat().toImageFormat().name()))
                        .value<QImage>()
                        .size());
    ASSERT_GE(sizes.size(), 2u);
    // Compared from the end, because the document may hold earlier pictures as well.
    EXPECT_EQ(sizes[sizes.size() - 2], w.PopulationPicture().size());
    EXPECT_EQ(sizes.back(), w.SamplePicture().size());
    // With equal sizes the two checks above could not tell the pictures apart, so this guards the
    // test itself.
    EXPECT_NE(w.PopulationPicture().size(), w.SamplePicture().size());
    office::SetApplicationCheck(check);
    office::SetOutputFolder("");
    std::filesystem::remove_all(dir);
}

// ---------------------------------------------------------------- dancing scatterplots

std::unique_ptr<tsetup> Pairs(int N) {
    // y rises by about 3 for each step of x and z falls by about 1, each with a small repeating
    // scatter, so the two regression lines differ clearly.
    Values x, y, z;
    for (int i = 0; i < N; ++i) {
        x.push_back(i % 37);
        y.push_back(3 * (i % 37) + (i * 13) % 17);
        z.push_back(50 - (i % 37) + (i * 7) % 5);
    }
    auto ds = Population({{"x", x}, {"y", y}, {"z", z}});
    ds->name = "pairs.tbn";
    return ds;
}

TEST_F(ClassicDancing, ScatterplotsFollowTheListsKeepTheCaptionAndHandOverACopy) {
    CurrentDataSet = Pairs(200);
    // The window is not shown modally here, so the test owns it and frees it.
    std::unique_ptr<Tveelplotsform> w(PrepareDancingScatterplots(nullptr, Variable("x"), Variable("y")));
    w->resize(1000, 700);
    w->show();
    EXPECT_EQ(S(w->windowTitle()), "Dancing scatterplots");
    EXPECT_EQ(w->ComboBox1->count(), 3);  // no empty entry
    EXPECT_EQ(S(w->ComboBox1->currentText()), "x");
    EXPECT_EQ(S(w->ComboBox2->currentText()), "y");
    EXPECT_EQ(S(w->Label25->text()), "200");
    // rfind from position 0 finds the text only at the very start, so this checks how the equation
    // begins.
    EXPECT_EQ(S(w->Label2->text()).rfind("y = ", 0), 0u);
    for (QWidget* b : std::initializer_list<QWidget*>{w->BitBtn9, w->toonButton, w->inforbutton, w->Label1})
        EXPECT_FALSE(b->isVisible());
    const double slope = double(w->Model().populationline.slope);
    // Choosing in the list goes the user's way: the change must reach the model, the equation and
    // the line.
    w->ComboBox2->setCurrentIndex(w->ComboBox2->findText("z"));
    EXPECT_EQ(w->Model().y, &Variable("z"));
    EXPECT_EQ(S(w->Label2->text()).rfind("z = ", 0), 0u);
    EXPECT_NE(double(w->Model().populationline.slope), slope);
    w->Startbutton->click();  // the first sample at once
    ASSERT_TRUE(w->Control().running());
    // A second sample drawn by hand must leave the hidden equation label empty and the caption as
    // it was.
    w->volgendestap();
    EXPECT_TRUE(w->Label1->text().isEmpty());
    EXPECT_EQ(S(w->windowTitle()), "Dancing scatterplots");
    w->Stopbutton->click();
    Keep(w->grab().toImage(), "scatterplots-window");
    EXPECT_EQ(S(w->windowTitle()), "Dancing scatterplots");
    ASSERT_TRUE(w->Model().statistics);
    // Kept as a plain pointer to compare with the data set that the viewer gets.
    tsetup* statistics = w->Model().statistics.get();
    int cases = 0;
    // Stands in for the data table and runs during the click below, while the handed-over copy is
    // the current data set.
    SetDataTableViewer([&](const std::string&) {
        EXPECT_NE(CurrentDataSet.get(), statistics);  // its own copy
        cases = CurrentDataSet->cases->Count();
    });
    w->BitBtn5->click();
    EXPECT_EQ(cases, statistics->cases->Count());
    EXPECT_GT(cases, 0);
    // After the viewer returns, the user's own data set must be the current one again.
    EXPECT_EQ(CurrentDataSet->name, "pairs.tbn");
}

}  // namespace
}  // namespace classic
