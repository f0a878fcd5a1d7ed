// The distributions window opened the user's way (the module launcher), driven through its
// controls by object name, checked on its texts, tables and drawn pictures.
#include "stats/modules/distributions/ui/verdelingsform.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QRadioButton>

#include "common/frame/hintset.h"
#include "common/frame/showeditform.h"
#include "common/frame/rednotice.h"
#include "common/frame/titlepanel.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "common/messages/messages.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/numerics/distributionlist.h"
#include "stats/draw/helptopic.h"
#include "testsupport/desktoplocale.h"
#include "testsupport/heappeak.h"
#include "testsupport/threadclock.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"
#include "common/frame/onscreen.h"
#include <QScreen>
#include "stats/modules/distributions/ui/tests/openwindow.h"

namespace stats {
namespace verdelingsform_test {

std::vector<int> helpopened;

void Open(int code, const std::function<void(Tverdelingsform&)>& checks) { testing::OpenDistributions(code, helpopened, checks); }

int RedPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == QColor(Qt::red);
    return n;
}

TEST(DistributionModules, BinomialIsRegistered) { EXPECT_TRUE(HasModule(2001)); }

TEST(DistributionWindow, BinomialPage) {
    Open(2001, [](Tverdelingsform& w) {
        EXPECT_EQ(w.windowTitle(), "Distributions");
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        EXPECT_EQ(w.titellabel->text(), "Binomial distribution");
        EXPECT_TRUE(w.Veegbutton->isVisible());
        EXPECT_FALSE(w.SpeedButton1->isVisible());
        EXPECT_EQ(w.Label12->text(), "5.00");
        EXPECT_EQ(w.Label40->text(), "1.58");
        EXPECT_EQ(w.DrawGrid0->RowCount(), 12);
        EXPECT_NEAR(double(w.BinomialAxisMaximum()), 0.3544, 1e-4);
        EXPECT_TRUE(w.BinomialPicture().drawn);
        EXPECT_EQ(RedPixels(w.PaintBox0->Picture()), 0);

        // Column 2 at k = 3 colours only bar 3.
        w.DrawGrid0->FocusCell(2, 4);
        const auto& colours = w.BinomialPicture().colours;
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(colours[size_t(i)] == canvas::clRed, i == 3) << i;
        EXPECT_GT(RedPixels(w.PaintBox0->Picture()), 10);

        w.CheckBox4->setChecked(true);  // cumulative: yellow whatever the cell
        EXPECT_NEAR(double(w.BinomialAxisMaximum()), 1.2096, 1e-12);
        for (canvas::TColor c : w.BinomialPicture().colours) EXPECT_EQ(c, canvas::clYellow);
        w.CheckBox15->setChecked(true);
        w.LMDCheckBox6->setChecked(true);
        w.CheckBox1->setChecked(true);

        // "Original" restores the start values.
        w.aantalbin->setValue(300);
        w.Veegbutton->click();
        EXPECT_EQ(w.aantalbin->value(), 10);
        EXPECT_FALSE(w.CheckBox4->isChecked());
        EXPECT_FALSE(w.CheckBox15->isChecked());
        EXPECT_EQ(w.Label12->text(), "5.00");

        w.kansbin->setValue(0.01);  // the step and the decimals follow the probability
        EXPECT_DOUBLE_EQ(w.kansbin->singleStep(), 0.001);
        EXPECT_EQ(w.kansbin->text(), "0.010");
        w.kansbin->setValue(0.5);
        EXPECT_EQ(w.kansbin->text(), "0.50");
        w.aantalbin->setValue(1);
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->Message(), "failed to plot");
        EXPECT_EQ(w.faltbutton->size(), QSize(305, 49));
        w.aantalbin->setValue(4000);
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_EQ(w.DrawGrid0->RowCount(), 4002);
        EXPECT_EQ(w.Label12->text(), "2000.00");

        w.HelpBtn->click();
        EXPECT_EQ(w.HelpContext(), 170);
        EXPECT_EQ(helpopened.back(), 170);
        w.inforbutton->click();
        ASSERT_NE(w.hints->Hint("shintkentallen"), nullptr);
        ASSERT_NE(w.hints->Hint("shintalgemeen"), nullptr);
        EXPECT_TRUE(w.hints->Hint("shintalgemeen")->isVisible());
        QTest::mouseClick(w.hints->Hint("shintkentallen"), Qt::LeftButton);
        EXPECT_FALSE(w.hints->Hint("shintalgemeen")->isVisible());
        EXPECT_FALSE(w.hints->Hint("shinttabel")->isVisible());
    });
}

}  // namespace verdelingsform_test
}  // namespace stats

namespace stats {
namespace verdelingsform_test {

// Ctrl+C on a page's table copies it whole as it shows, the title row first, a line per k, the
// values without the blanks that align them.
TEST(DistributionWindow, CtrlCCopiesThePagesTableWhole) {
    struct Case {
        int code;
        const char* grid;
        const char* titles;
        int columns;
    } cases[] = {
        {2001, "DrawGrid0", "k\tP( X <= k )\tP( X = k)\tP( X >= k)", 4},
        {2005, "DrawGrid2", "k\tP( X <= k )\tP( X = k )\tP( X >= k)", 4},
        {2006, "DrawGrid3", "k\tP(X<=k)\tP(X=k)\tP(X>=k)", 4},
        // The central limit table's heads in words, a line per number of dice.
        {2007, "DrawGrid5", "n\tExp. Mean\tVariance Mean\tSD Mean\tExp. Sum\tVariance Sum\tSD Sum", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Open(c.code, [&](Tverdelingsform& w) {
            auto* grid = w.findChild<widgets::TDrawGrid*>(QString::fromLatin1(c.grid));
            ASSERT_NE(grid, nullptr);
            grid->setFocus();
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
            const QStringList lines = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"));
            ASSERT_GE(lines.size(), 3) << QGuiApplication::clipboard()->text().toStdString();
            EXPECT_EQ(lines[0], QString::fromLatin1(c.titles));
            const QStringList first = lines[1].split(QLatin1Char('\t'));
            ASSERT_EQ(first.size(), c.columns) << lines[1].toStdString();
            for (const QString& cell : first) EXPECT_EQ(cell, cell.trimmed());
            if (c.code == 2001) {
                // n = 10, p = 0.5: every k from 0 to 10.
                EXPECT_EQ(lines.size(), 13);
                EXPECT_EQ(lines[1], QStringLiteral("0\t0.0010\t0.0010\t1.0000"));
            }
            if (c.code == 2007) {
                EXPECT_EQ(lines[1], QStringLiteral("1\t3.50\t2.92\t1.708\t3.50\t2.92\t1.708"));
            }
        });
    }
}

TEST(DistributionModules, HypergeometricIsRegistered) { EXPECT_TRUE(HasModule(2005)); }

TEST(DistributionWindow, HypergeometricPage) {
    Open(2005, [](Tverdelingsform& w) {
        EXPECT_EQ(w.PageControl1->currentIndex(), 1);
        EXPECT_EQ(w.titellabel->text(), "Hyper geometric distribution");
        EXPECT_FALSE(w.Veegbutton->isVisible());
        EXPECT_EQ(w.Label30->text(), "5.000000");
        EXPECT_EQ(w.Label38->text(), "1.313064");
        EXPECT_EQ(w.HyperPicture().colours.size(), 11u);  // bars 0 .. 10
        EXPECT_EQ(w.DrawGrid2->RowCount(), 17);             // k = 0 .. 15
        w.DrawGrid2->FocusCell(3, 3);                       // P(X >= 2): bars 2 .. 10 red
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(w.HyperPicture().colours[size_t(i)] == canvas::clRed, i >= 2) << i;
        w.spinedit4->setValue(30);
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->Message(), "Sample larger or equal to population");
        w.spinedit4->setValue(15);
        EXPECT_FALSE(w.faltbutton->isVisible());
        w.spinedit3->setValue(30);
        EXPECT_EQ(w.faltbutton->Message(), "Subgroup larger or equal to population");
        w.spinedit2->setValue(1000);
        w.spinedit3->setValue(1);
        w.spinedit4->setValue(1);
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_NEAR(double(w.HyperAxisMaximum()), 1.2, 1e-12);
        EXPECT_EQ(w.DrawGrid2->RowCount(), 3);
        w.HelpBtn->click();
        EXPECT_EQ(w.HelpContext(), 730);
    });
}

TEST(DistributionModules, PoissonIsRegistered) { EXPECT_TRUE(HasModule(2006)); }

TEST(DistributionWindow, PoissonPage) {
    Open(2006, [](Tverdelingsform& w) {
        EXPECT_EQ(w.titellabel->text(), "Poisson distribution");
        EXPECT_EQ(w.poissonK, 10);
        EXPECT_EQ(w.DrawGrid3->RowCount(), 10);
        EXPECT_EQ(w.Label66->text(), "1.0000");
        EXPECT_TRUE(w.PoissonPicture().drawn);
        w.RVSpinEdit1->setValue(1000);
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_TRUE(w.PoissonPicture().drawn);
        EXPECT_GE(w.poissonhoogste, w.poissonK);
        EXPECT_EQ(w.DrawGrid3->RowCount(), w.poissonK + 1);
        w.RVSpinEdit1->setValue(1000.5);
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->Message(), "Choose mean >0 and <1000");
        w.RVSpinEdit1->setValue(3);
        EXPECT_FALSE(w.faltbutton->isVisible());
        ASSERT_GE(w.DrawGrid3->RowCount(), 12);
        w.DrawGrid3->FocusCell(0, 1);
        QTest::keyClick(w.DrawGrid3, Qt::Key_PageUp);
        EXPECT_EQ(w.poissonbegin, 0);
        w.DrawGrid3->FocusCell(2, 11);
        QTest::keyClick(w.DrawGrid3, Qt::Key_Down);
        EXPECT_EQ(w.poissonbegin, 1);
        EXPECT_EQ(w.DrawGrid3->Row(), 11);  // the row stays and now shows k = 11
        EXPECT_EQ(PoissonCell(3, w.DrawGrid3->Row() + w.poissonbegin - 1, 0), "11");
        w.CheckBox7->setChecked(true);
        for (canvas::TColor c : w.PoissonPicture().colours) EXPECT_EQ(c, canvas::clYellow);
        w.HelpBtn->click();
        EXPECT_EQ(w.HelpContext(), 1330);
    });
}

TEST(DistributionModules, NormalIsRegistered) { EXPECT_TRUE(HasModule(2002)); }

void Type(QLineEdit* e, const char* text) {
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromLatin1(text));
}

// On a Dutch desktop (a decimal comma in Qt's locale and in the C library) the spin boxes take a
// typed point as well as a comma, and the window shows every number with one separator.
TEST(DistributionWindow, ADecimalCommaDesktopReadsAPointAndACommaAndShowsOneSeparator) {
    testsupport::DutchLocale dutch;
    if (!dutch.Active()) GTEST_SKIP() << dutch.Missing();
    auto confirm = [](QWidget* spin, const char* text) {
        QLineEdit* e = spin->findChild<QLineEdit*>();
        ASSERT_NE(e, nullptr);
        Type(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    };
    Open(2002, [&](Tverdelingsform& w) {
        confirm(w.RVSpinEdit4, "0.2");
        EXPECT_DOUBLE_EQ(w.RVSpinEdit4->value(), 0.2);
        EXPECT_EQ(w.RVSpinEdit4->text(), "0.2000");
        EXPECT_EQ(w.RVSpinEdit5->text(), "0.8000");
        EXPECT_EQ(w.Edit27->text(), "-0.8416");
        confirm(w.RVSpinEdit4, "0,1");
        EXPECT_EQ(w.RVSpinEdit4->text(), "0.1000");
        EXPECT_EQ(w.RVSpinEdit5->text(), "0.9000");
        EXPECT_EQ(w.Edit27->text(), "-1.2816");
    });
    Open(2006, [&](Tverdelingsform& w) {
        for (const char* typed : {"2.5", "2,5"}) {
            confirm(w.RVSpinEdit1, "1");
            confirm(w.RVSpinEdit1, typed);
            EXPECT_DOUBLE_EQ(w.RVSpinEdit1->value(), 2.5) << typed;
            EXPECT_EQ(w.RVSpinEdit1->text(), "2.50") << typed;
            EXPECT_EQ(w.Label64->text(), "2.50") << typed;
            EXPECT_EQ(w.Label66->text(), "1.5811") << typed;
        }
    });
    Open(2005, [&](Tverdelingsform& w) {
        EXPECT_EQ(w.Label30->text(), "5.000000");
        EXPECT_EQ(w.Label38->text(), "1.313064");
    });
}

TEST(DistributionWindow, NormalPage) {
    Open(2002, [](Tverdelingsform& w) {
        EXPECT_EQ(w.titellabel->text(), "Normal distribution");
        EXPECT_TRUE(w.Veegbutton->isVisible());
        EXPECT_EQ(w.RVSpinEdit4->text(), "0.0228");
        EXPECT_EQ(w.RVSpinEdit5->text(), "0.9772");
        EXPECT_TRUE(w.NormalPicture().drawn);
        Type(w.Edit27, "1.96");
        EXPECT_EQ(w.RVSpinEdit4->text(), "0.9750");
        EXPECT_EQ(w.RVSpinEdit5->text(), "0.0250");
        QTest::keyClicks(w.Edit27, "x");  // dropped
        EXPECT_EQ(w.Edit27->text(), "1.96");

        w.LMDRadioButton2->click();
        EXPECT_EQ(w.Label73->text(), "Left\r\nbound");
        EXPECT_EQ(w.Edit27->text(), "-1.9600");
        EXPECT_EQ(w.Edit32->text(), "1.9600");
        w.RVSpinEdit4->setValue(0.05);
        EXPECT_EQ(w.Edit27->text(), "-1.9600");
        EXPECT_EQ(w.Edit32->text(), "1.9600");
        EXPECT_EQ(w.RVSpinEdit5->text(), "0.9500");

        // Solving mu with the bounds -1 and 1.
        w.Radiomu1->click();
        EXPECT_FALSE(w.Edit29->isEnabled());
        Type(w.Edit27, "-1");
        Type(w.Edit32, "1");
        w.RVSpinEdit4->setValue(0.31731);
        EXPECT_FALSE(w.faltbutton->isVisible());
        EXPECT_EQ(w.Edit29->text(), "0.0000");
        w.RVSpinEdit4->setValue(0.2);
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->Message(), "This situation is not possible");

        // Solving sigma for one bound 1 above mu with 0.3 left of it.
        w.Radiosigma1->click();
        w.LMDRadioButton1->click();
        Type(w.Edit29, "0");
        Type(w.Edit27, "1");
        w.RVSpinEdit4->setValue(0.3);
        EXPECT_TRUE(w.faltbutton->isVisible());
        EXPECT_EQ(w.faltbutton->Message(), "This situation is not possible");

        // "Original" brings the start values back.
        w.Veegbutton->click();
        EXPECT_TRUE(w.radiogrens1->isChecked());
        EXPECT_EQ(w.gezochte, 0);
        EXPECT_EQ(w.Edit27->text(), "-2");
        EXPECT_EQ(w.RVSpinEdit4->text(), "0.0228");
        EXPECT_FALSE(w.faltbutton->isVisible());

        // A sigma marker is refused within 10 pixels of the mean, taken elsewhere.
        const tnormalpicture before = w.NormalPicture();
        ASSERT_TRUE(w.NormalPress(before.sdx2, before.sdy));
        EXPECT_FALSE(w.NormalMove(before.gemx + 5, true));
        EXPECT_EQ(w.Edit30->text(), "1");
        ASSERT_TRUE(w.NormalPress(before.sdx2, before.sdy));
        const int x = before.sdx2 + 40;
        EXPECT_TRUE(w.NormalMove(x, true));
        EXPECT_NEAR(w.Edit30->text().toDouble(), double(before.ValueAt(x)), 1e-4);

        // Without "Adapt graph" the axes stay while mu changes.
        w.Veegbutton->click();
        const tnormalpicture fitted = w.NormalPicture();
        w.checkbox13->setChecked(false);
        Type(w.Edit29, "1");
        EXPECT_EQ(w.NormalPicture().hmin, fitted.hmin);
        EXPECT_EQ(w.NormalPicture().hmax, fitted.hmax);
        EXPECT_GT(w.NormalPicture().gemx, fitted.gemx);
        EXPECT_EQ(w.RVSpinEdit4->text(), "0.0228");  // a new mean keeps the probabilities and moves the bound
        EXPECT_EQ(w.Edit27->text(), "-0.9991");

        w.HelpBtn->click();
        EXPECT_EQ(w.HelpContext(), 1100);
        w.inforbutton->click();
        EXPECT_TRUE(w.hints->Hint("shintaanpassen")->isVisible());
        QTest::mouseClick(w.hints->Hint("shintkentallen"), Qt::LeftButton);
        EXPECT_FALSE(w.hints->Hint("shintparameters")->isVisible());
    });
}

}  // namespace verdelingsform_test
}  // namespace stats

namespace stats {
namespace verdelingsform_test {

struct DistributionLists : ::testing::Test {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("distlists-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override {
        DistributionListName.clear();
        std::filesystem::remove_all(folder);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }
};

TEST_F(DistributionLists, ACommandLineListIsReadOnce) {
    auto list = tfunctielijst::CreateDefault();
    tverdeling d;
    d.kind = distkind::Poisson;
    d.real1 = 4;
    list->distributions.push_back(d);
    list->xto = 12;
    list->SaveToFile(Path("x.dst"));
    DistributionListName = Path("x.dst");
    Open(2002, [&](Tverdelingsform& w) {
        ASSERT_NE(w.Distributions(), nullptr);
        EXPECT_EQ(*w.Distributions(), *list);
    });
    EXPECT_TRUE(DistributionListName.empty());
    Open(2002, [](Tverdelingsform& w) { EXPECT_EQ(*w.Distributions(), *tfunctielijst::CreateDefault()); });
}

TEST_F(DistributionLists, ADamagedListIsRefusedAndTheOldOneStays) {
    {
        std::ofstream f(Path("bad.dst"), std::ios::binary);
        f << "\x05\x00\x00\x00garbage";
    }
    common::trecordingsink sink;
    Open(2001, [&](Tverdelingsform& w) {
        const tfunctielijst before = *w.Distributions();
        EXPECT_FALSE(w.OpenList(Path("bad.dst")));
        EXPECT_FALSE(w.OpenList(Path("missing.dst")));
        EXPECT_EQ(*w.Distributions(), before);
        EXPECT_TRUE(w.SaveList(Path("good.dst")));
        EXPECT_TRUE(w.OpenList(Path("good.dst")));
        EXPECT_FALSE(w.SaveList((folder / "no" / "such" / "x.dst").string()));
    });
    ASSERT_EQ(sink.messages.size(), 3u);
    EXPECT_NE(sink.messages[0].text.find("cannot be read"), std::string::npos);
}

// Lists whose plots once looped over every value of the distribution (a binomial n of twenty
// million, the hypergeometric the same) or over a million values of an axis of -1e300 .. 1e300:
// opened from the command line, each is drawn at once within the memory of a small document,
// with a bar at its most likely value.
TEST_F(DistributionLists, PlotsOfHugeRangesFollowThePictureNotTheRange) {
    if (!testsupport::theappeak::Available()) GTEST_SKIP() << "counted through the address sanitizer's hooks";
    struct tcase {
        const char* what;
        tverdeling d;
        extended from, to, mode;
    };
    auto make = [](int32_t kind, int32_t i1, int32_t i2, int32_t i3, extended r1) {
        tverdeling d;
        d.kind = kind;
        d.colour = canvas::clRed;
        d.int1 = i1;
        d.int2 = i2;
        d.int3 = i3;
        d.real1 = r1;
        d.filled = false;  // outlines in the distribution's colour
        return d;
    };
    const tcase cases[] = {
        {"binomial", make(distkind::Binomial, 20000000, 0, 0, 0.5L), 0, 20000000, 10000000},
        {"hypergeometric", make(distkind::Hypergeometric, 40000000, 20000000, 20000000, 0), 0, 20000000, 10000000},
        {"Poisson on a huge axis", make(distkind::Poisson, 0, 0, 0, 4), -1e300L, 1e300L, 4},
        {"geometric on a huge axis", make(distkind::Geometric, 0, 0, 0, 0.25L), -1e300L, 1e300L, 1},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = tfunctielijst::CreateDefault();
        list->distributions.push_back(c.d);
        list->xfrom = c.from;
        list->xto = c.to;
        list->SaveToFile(Path("huge.dst"));
        DistributionListName = Path("huge.dst");
        common::trecordingsink sink;
        testsupport::theappeak peak;
        const auto start = std::chrono::steady_clock::now();
        Open(DistributionPlotsModuleCode, [&](Tverdelingsform& w) {
            // Only a hang is caught by time here: the sanitizers slow everything down.
            EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 10.0);
            const tplotpicture& pic = w.PlotPicture();
            ASSERT_TRUE(pic.drawn);
            ASSERT_EQ(pic.values.size(), 1u);
            const std::vector<int32_t>& drawn = pic.values[0];
            ASSERT_FALSE(drawn.empty());
            EXPECT_LE(drawn.size(), size_t(4 * (pic.right - pic.left) + 2));
            // The most likely value is one of those drawn, and its bar is there in the picture.
            const extended per = std::max<extended>(1, (c.to - c.from) / (pic.right - pic.left));
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](int32_t k) { return std::fabs(k - c.mode) <= per; }));
            const int x = int(c.mode * pic.xs + pic.xo);
            bool red = false;
            for (int dx = -2; dx <= 2; ++dx) red = red || w.PaintBox4->Picture().pixelColor(x + dx, pic.y - 2) == QColor(Qt::red);
            EXPECT_TRUE(red);
        });
        EXPECT_LE(peak.Peak(), 64LL << 20);
        EXPECT_TRUE(sink.messages.empty());
    }
}

// The file keeps an exponential distribution's mean, the window its rate. A mean whose rate has
// no digits left (a denormal mean's rate overflows, a huge mean's rate is denormal) is refused
// with the message; a mean of 0 and an ordinary one read, and save back as they were.
TEST_F(DistributionLists, AnExponentialMeanWithoutAUsableRateIsRefused) {
    auto file = [&](const char* name, extended mean) {
        stream::MemoryStream m;
        for (extended v : {extended(1), extended(0), extended(0), extended(10), extended(0), extended(1)})
            stream::WriteExtended(m, v);
        stream::WriteInt32(m, 1);
        tverdeling d;
        d.kind = distkind::Exponential;
        d.real1 = mean;  // as the file holds it
        d.SaveToStream(m);
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(m.Bytes().data()), std::streamsize(m.Bytes().size()));
        return m.Bytes();
    };
    struct tcase {
        const char* name;
        extended mean;
        bool reads;
        extended rate;
    } cases[] = {
        {"denormal.dst", std::numeric_limits<extended>::denorm_min(), false, 0},
        {"small.dst", std::numeric_limits<extended>::min() / 4, false, 0},
        {"huge.dst", std::numeric_limits<extended>::max() / 2, false, 0},
        {"zero.dst", 0, true, 0},
        {"half.dst", 0.5L, true, 2},
    };
    common::trecordingsink sink;
    Open(2005, [&](Tverdelingsform& w) {
        for (const tcase& c : cases) {
            SCOPED_TRACE(c.name);
            const std::vector<uint8_t> bytes = file(c.name, c.mean);
            const tfunctielijst before = *w.Distributions();
            sink.messages.clear();
            const testsupport::theappeak peak;
            testsupport::tthreadclock cpu;
            EXPECT_EQ(w.OpenList(Path(c.name)), c.reads);
            EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
            if (testsupport::theappeak::Available()) {
                EXPECT_LT(peak.Peak(), 64 << 20);
            }
            if (!c.reads) {
                ASSERT_EQ(sink.messages.size(), 1u);
                EXPECT_EQ(sink.messages[0].text, "The file " + Path(c.name) + " cannot be read");
                EXPECT_EQ(*w.Distributions(), before);
                continue;
            }
            EXPECT_TRUE(sink.messages.empty());
            ASSERT_EQ(w.Distributions()->distributions.size(), 1u);
            EXPECT_EQ(w.Distributions()->distributions[0].real1, c.rate);
            ASSERT_TRUE(w.SaveList(Path("again.dst")));
            std::ifstream in(Path("again.dst"), std::ios::binary);
            EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}), bytes);
        }
    });
}

// A file of another kind whose first bytes happen to read as a list's settings (a Markov file,
// say) is refused through Open like a damaged one: the list, its table and its picture stay.
TEST_F(DistributionLists, OpenOfAFileOfAnotherKindKeepsWhatWasShown) {
    const std::string path = Path("chain.mrk");
    tfunctielijst::CreateDefault()->SaveToFile(path);
    {
        std::ofstream f(path, std::ios::binary | std::ios::app);
        f << "\x03\x00\x00\x00matrices of a chain";
    }
    common::trecordingsink sink;
    Open(2003, [&](Tverdelingsform& w) {
        w.Button1->click();  // ">>> Add" the proposed distribution
        ASSERT_EQ(w.Distributions()->distributions.size(), 1u);
        const tfunctielijst before = *w.Distributions();
        const int rows = w.DrawGrid1->RowCount();
        const QImage picture = w.PaintBox4->Picture();
        sink.answers = {common::mrNo};  // the question before the changed list goes
        testsupport::ChooseFileOnNextModal(path);
        w.SpeedButton1->click();
        EXPECT_EQ(*w.Distributions(), before);
        EXPECT_EQ(w.ListBox1->count(), 1);
        EXPECT_EQ(w.DrawGrid1->RowCount(), rows);
        EXPECT_EQ(w.PaintBox4->Picture(), picture);
        EXPECT_TRUE(w.DocumentChanged());  // what the user added is still unsaved
        w.SetDocumentChanged(false);
    });
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[0].text, common::SaveChangesQuestion);
    EXPECT_EQ(sink.messages[1].text, common::CannotBeReadMessage(path));
}

// On the 1024 x 768 screen classrooms project at, the window opens whole inside it on each of
// its pages, its Close button in view: the tool bar asks for the room its buttons need, not for
// where they happened to stand when the window was first laid out.
struct DistributionWindowOnSmallScreen : ::testing::Test {
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override { common::KeepWindowsInsideScreen(); }
};

TEST_F(DistributionWindowOnSmallScreen, OpensWholeInsideTheScreenOnEveryPage) {
    std::vector<int> helps;
    for (int code : {2001, 2002, 2003, 2005, 2006}) {
        SCOPED_TRACE(code);
        testing::OpenDistributions(code, helps, [](Tverdelingsform& w) {
            EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
            EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
            const QRect close(w.OKBtn->mapTo(&w, QPoint(0, 0)), w.OKBtn->size());
            EXPECT_TRUE(w.rect().contains(close)) << "the Close button is out of the window";
        });
    }
}


}  // namespace verdelingsform_test
}  // namespace stats
