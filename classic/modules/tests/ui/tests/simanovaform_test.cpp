// The Classic analysis-of-variance simulation and alternative test opened the user's way (module
// codes under the Classic edition with its launchers), driven through their controls by object
// name, checked on texts, tables, the "Measures" dialogs, the exported tables and drawn cells.
#include "classic/modules/tests/ui/simanovaform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "classic/app/edition.h"
#include "classic/modules/tests/ui/alternativform.h"
#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "platform/office/office.h"
#include "platform/office/worddocument.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/edition.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/tests/powerdraw.h"
#include "stats/modules/tests/ui/alternativform.h"
#include "stats/output/woordform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

namespace classic {
namespace {

// Each test starts with the Classic edition and launchers, its own default profile and no current
// experiment; opening a window then makes a default one. Messages land in sink, where tests read
// them.
struct ClassicAnova : ::testing::Test {
    stats::tinstelobject profile;
    common::trecordingsink sink;

    void SetUp() override {
        stats::SetEdition(ClassicEdition());
        RegisterAnovaModules();
        RegisterAlternativeModule();
        stats::CurrentProfile = &profile;
        stats::CurrentAnova.reset();
        stats::CurrentTwoAnova.reset();
        rtl::SetRandSeed(2024);
    }
    void TearDown() override {
        // Cleared before the fixture's profile is destroyed, so the global is not left pointing at
        // it.
        stats::CurrentProfile = nullptr;
        stats::CurrentAnova.reset();
        stats::CurrentTwoAnova.reset();
        stats::SetEdition(stats::tedition());
    }

    // Opens a module as a user would and runs checks inside the window's modal loop. The callback
    // must be queued first, since startenmodule returns only after the window closes, and the
    // click on the closing button of the page in view is what ends it.
    void Open(int code, const std::function<void(TsimanovaForm&)>& checks) {
        bool ran = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<TsimanovaForm*>(m);
            // ASSERT leaves only the lambda; ran then stays false and fails the test below as
            // well.
            ASSERT_NE(w, nullptr) << "Tabulon's window opened for " << code;
            // Lets pending show, layout and paint events run, so that positions and visibility can
            // be measured.
            QTest::qWait(1);
            checks(*w);
            ran = true;
            (w->Page() == 0 ? w->okbtn : w->BitBtn8)->click();
        });
        int c = code;
        stats::startenmodule(c);
        EXPECT_TRUE(ran);
    }

    // Queues act for the next dialog, which must be of class D; call it before the click that
    // opens the dialog. That click returns only once act has closed the dialog. The lambda holds a
    // copy of act because it runs after this function has returned.
    template <class D>
    static void OnDialog(TsimanovaForm& w, const std::function<void(D&)>& act) {
        testsupport::OnNextModal(
            [act](QWidget* m) {
                auto* d = qobject_cast<D*>(m);
                ASSERT_NE(d, nullptr) << m->metaObject()->className();
                act(*d);
            },
            &w);
    }
};

TEST_F(ClassicAnova, OneFactorPageTextsAndForm) {
    Open(stats::OneFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        EXPECT_EQ(w.windowTitle(), "ANOVA");
        EXPECT_EQ(w.Page(), 0);
        EXPECT_EQ(w.Label13->text(), "Number sample");
        EXPECT_EQ(w.CheckBox6->text(), "Separator");
        // The bytes are UTF-8 for U+00B5, the micro sign, which is a different character from
        // Greek mu, U+03BC; the next ones are Greek sigma, U+03C3.
        EXPECT_EQ(w.Label4->text(), QString::fromUtf8("\xC2\xB5"));
        EXPECT_EQ(w.Label14->text(), QString::fromUtf8("\xCF\x83"));
        // The default experiment has 4 groups of 10: 4 * (10 - 1) = 36 within and 4 - 1 = 3
        // between.
        EXPECT_EQ(w.Label12->text(), "F distribution\nDenominator = 36 Numerator = 3");
        EXPECT_EQ(w.Label12->width(), TsimanovaForm::FLabelWidth);
        EXPECT_TRUE(w.Label12->wordWrap());
        // Shifts 0 and Formulas under the tool bar, out of the "Settings" group.
        auto* settings = w.findChild<QGroupBox*>(QStringLiteral("GroupBox10"));
        ASSERT_NE(settings, nullptr);
        for (QPushButton* b : {w.BitBtn4, w.Button3}) {
            EXPECT_FALSE(settings->isAncestorOf(b)) << b->objectName().toStdString();
            EXPECT_TRUE(b->isVisible());
            // The moved button and the tool bar button have different parents, so both positions
            // are mapped to the window before they are compared.
            EXPECT_GT(b->mapTo(&w, QPoint()).y(), w.okbtn->mapTo(&w, QPoint()).y());
        }
        EXPECT_TRUE(settings->isAncestorOf(w.BitBtn3));
        EXPECT_EQ(w.okbtn->toolTip(), "Sluiten");
        EXPECT_EQ(w.BitBtn5->toolTip(), "Uitvoer naar printer, bestand of klembord");
        EXPECT_EQ(w.inforbutton->toolTip(), "");
        EXPECT_EQ(w.helpbtn->toolTip(), "Help");
        EXPECT_EQ(w.wordbutton->toolTip(), "Word");
        // The moved buttons still work.
        stats::t_anova& x = *stats::CurrentAnova;
        // An effect is set by hand so that the click has something to bring back to 0. The
        // reference x stays valid as no set-up dialog replaces the experiment here.
        x.groupeffects[0] = 2;
        w.BitBtn4->click();
        EXPECT_EQ(x.groupeffects[0], 0);
        bool formulas = false;
        OnDialog<stats::Tanovaformulesform>(w, [&](stats::Tanovaformulesform& f) {
            formulas = true;
            f.reject();
        });
        w.Button3->click();
        EXPECT_TRUE(formulas);
    });
}

TEST_F(ClassicAnova, TwoFactorPageTextsAndCounter) {
    Open(stats::TwoFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        EXPECT_EQ(w.Page(), 1);
        EXPECT_EQ(w.Label11->text(), "Number sample");
        EXPECT_EQ(w.CheckBox3->text(), "Separator");
        EXPECT_EQ(w.Label20->text(), QString::fromUtf8("\xC2\xB5"));
        EXPECT_EQ(w.Label21->text(), QString::fromUtf8("\xCF\x83"));
        EXPECT_EQ(w.GroupBox6->title(), "Gemiddelden");
        EXPECT_EQ(w.BitBtn8->toolTip(), "Sluiten");
        EXPECT_EQ(w.BitBtn10->toolTip(), "");
        EXPECT_TRUE(w.Label24->text().startsWith("F distribution\n"));
        EXPECT_EQ(w.Label24->width(), TsimanovaForm::FLabelWidth);
        w.Button100two->click();
        // One sample is there on opening and the button adds a hundred, hence 101; the caption
        // keeps its words and the number goes to a label of its own.
        EXPECT_EQ(w.TwoFactorSamples().size(), 101u);
        EXPECT_EQ(w.Label11->text(), "Number sample");
        EXPECT_EQ(w.LabelSamples2->text(), "101");
        // The counts 10 pixels after the wider of the two captions.
        auto* rows = w.findChild<QLabel*>(QStringLiteral("Label2"));
        auto* columns = w.findChild<QLabel*>(QStringLiteral("Label25"));
        ASSERT_TRUE(rows && columns);
        EXPECT_EQ(rows->text(), "Number of rows");
        EXPECT_EQ(columns->text(), "Number of columns");
        const int wider = std::max(rows->width(), columns->width());
        // Captions and counts have the same parent, so x values compare directly: with rows at 12
        // and widths of 90 and 110, both counts must stand at 132.
        for (QLabel* value : {w.LabelRows, w.LabelColumns}) EXPECT_EQ(value->x(), rows->x() + wider + 10);
        auto* settings = w.findChild<QGroupBox*>(QStringLiteral("GroupBox7"));
        EXPECT_FALSE(settings->isAncestorOf(w.BitBtn7));
        EXPECT_FALSE(settings->isAncestorOf(w.Button2));
    });
}

TEST_F(ClassicAnova, RowLabelsFollowTheProfileOnScreenAndInWord) {
    Open(stats::OneFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        const char* one[] = {"Source", "Between groups", "Within groups", "Total"};
        for (int r = 0; r < 4; ++r) EXPECT_EQ(w.geefcel1(0, r, false), one[r]);
        const char* two[] = {"Source", "Rows", "Columns", "Interaction", "Error", "Total"};
        for (int r = 0; r < 6; ++r) EXPECT_EQ(w.geefcel2(0, r, false), two[r]);
        // Read again each time they are asked for: a changed profile shows at once, an empty
        // caption an empty label; the numbers stay Tabulon's.
        profile.tussen_groepen = "Tussen";
        profile.binnen_groepen = "";
        profile.anova_rijen = "R";
        profile.anova_kolommen = "K";
        profile.anova_interactie = "I";
        profile.anova_error = "E";
        EXPECT_EQ(w.geefcel1(0, 1), "Tussen");
        EXPECT_EQ(w.geefcel1(0, 2), "");
        // Four groups leave 3 degrees of freedom between them; only column 0 is taken from the
        // profile.
        EXPECT_EQ(w.geefcel1(1, 1), "3");
        const char* changed[] = {"R", "K", "I", "E", "Total"};
        for (int r = 1; r < 6; ++r) EXPECT_EQ(w.geefcel2(0, r), changed[r - 1]);
        // The grid on the screen draws them: the label cell changes with the profile.
        const QRect cell = w.DrawGrid1->CellRect(0, 1);
        // The grid is drawn into an image and cut to the label cell, so the comparison tests what
        // is painted and not just what geefcel1 returns.
        const QImage with = w.DrawGrid1->viewport()->grab().toImage().copy(cell);
        profile.tussen_groepen = "";
        w.DrawGrid1->viewport()->repaint();
        const QImage without = w.DrawGrid1->viewport()->grab().toImage().copy(cell);
        EXPECT_NE(with, without);
        QImage blank(without.size(), without.format());
        blank.fill(Qt::white);
        // Wholly white, not merely different: neither the old caption nor a text of Tabulon's may
        // remain in the cell.
        EXPECT_EQ(without, blank);
        profile.tussen_groepen = "Tussen";

        namespace fs = std::filesystem;
        const fs::path dir = fs::temp_directory_path() / ("classicanova_word_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        office::SetOutputFolder(dir.string());
        // This check says yes to whatever it is asked, so the export does not depend on what is
        // installed; the former check is kept and put back below.
        const office::tapplicationcheck check = office::SetApplicationCheck([](const std::string&) { return true; });
        shell::trecordingopener opener;
        w.wordbutton->click();
        ASSERT_NE(stats::woordForm().Document(), nullptr);
        const std::string text = codec::FromQString(stats::woordForm().Document()->Document().toPlainText());
        EXPECT_NE(text.find("Tussen"), std::string::npos);
        // The default caption must be absent too, which shows that the export takes its labels
        // from the profile as the screen does.
        EXPECT_EQ(text.find("Between groups"), std::string::npos);
        office::SetApplicationCheck(check);
        office::SetOutputFolder("");
        fs::remove_all(dir);
    });
}

TEST_F(ClassicAnova, ExactDecimals) {
    // The L suffix matters: where extended is wider than double, a plain 0.1 would not equal the
    // 0.1 read back by strtold and would need 6 decimals. The last case has no exact form and
    // takes the limit of 6.
    const struct {
        extended x;
        int d;
    } cases[] = {{10, 0}, {2.5L, 1}, {10.25L, 2}, {0.01L, 2}, {0.1L, 1}, {-3.125L, 3}, {1.0L / 3, 6}};
    for (const auto& k : cases) EXPECT_EQ(ExactDecimals(k.x), k.d) << double(k.x);
}

TEST_F(ClassicAnova, MeasuresDialogs) {
    Open(stats::OneFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        stats::CurrentAnova = stats::t_anova::Create(4, 10, 10.25L, 2.5L);
        // Kept only to compare addresses. Replace creates the new experiment while the old one
        // still exists, so the new object cannot get the same address.
        const stats::t_anova* before = stats::CurrentAnova.get();
        // Shown exactly, and OK without retyping keeps µ and σ.
        OnDialog<Tanovasetupform>(w, [&](Tanovasetupform& d) {
            EXPECT_EQ(d.windowTitle(), "Measures");
            EXPECT_FALSE(d.RVSpinEdit1->isVisible());
            EXPECT_TRUE(d.tnumberedit1->isVisible());
            EXPECT_EQ(d.tnumberedit1->text(), "10.25");
            EXPECT_EQ(d.tnumberedit2->text(), "2.5");
            d.OKBtn->click();
        });
        w.BitBtn3->click();
        ASSERT_NE(stats::CurrentAnova.get(), before);
        EXPECT_EQ(stats::CurrentAnova->mean, 10.25L);
        EXPECT_EQ(stats::CurrentAnova->standarddeviation, 2.5L);
        EXPECT_EQ(w.LabelMu1->text(), "10.25");

        // A σ below the limit is refused with Tabulon's message and the dialog stays; a formula
        // for µ gives its number.
        before = stats::CurrentAnova.get();
        OnDialog<Tanovasetupform>(w, [&](Tanovasetupform& d) {
            d.tnumberedit2->SetNumberEditText("0.009");
            d.OKBtn->click();
            ASSERT_FALSE(sink.messages.empty());
            EXPECT_EQ(sink.messages.back().text, "Sigma too small. Select sigma larger as 0.01");
            EXPECT_TRUE(d.isVisible());
            // The refusal comes before Replace, so the current experiment is still the same
            // object.
            EXPECT_EQ(stats::CurrentAnova.get(), before);
            // The same dialog goes on with corrected input; 2*5 is worked out to a mean of 10.
            d.tnumberedit2->SetNumberEditText("0.3");
            d.tnumberedit1->SetNumberEditText("2*5");
            d.OKBtn->click();
            EXPECT_FALSE(d.isVisible());
        });
        w.BitBtn3->click();
        EXPECT_EQ(stats::CurrentAnova->mean, 10);
        EXPECT_EQ(stats::CurrentAnova->standarddeviation, 0.3L);
    });
    Open(stats::TwoFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        // Three different counts, so that a swap between the spin edits would show: the first
        // argument must appear in SpinEdit3 and come back as a after OK.
        stats::CurrentTwoAnova = stats::t_twoanova::Create(3, 5, 2, 10.25L, 0.4L);
        OnDialog<Tanovasetup2form>(w, [&](Tanovasetup2form& d) {
            EXPECT_EQ(d.windowTitle(), "Measures");
            EXPECT_EQ(d.SpinEdit3->value(), 3);
            EXPECT_EQ(d.tnumberedit1->text(), "10.25");
            EXPECT_EQ(d.tnumberedit2->text(), "0.4");
            d.OKBtn->click();
        });
        w.BitBtn6->click();
        EXPECT_EQ(stats::CurrentTwoAnova->a, 3);
        EXPECT_EQ(stats::CurrentTwoAnova->mean, 10.25L);
        EXPECT_EQ(stats::CurrentTwoAnova->standarddeviation, 0.4L);
        OnDialog<Tanovasetup2form>(w, [&](Tanovasetup2form& d) {
            d.tnumberedit2->SetNumberEditText("0");
            d.OKBtn->click();
            EXPECT_EQ(sink.messages.back().text, "Sigma too small. Select sigma larger as 0.01");
            EXPECT_TRUE(d.isVisible());
            d.CancelBtn->click();
        });
        w.BitBtn6->click();
        EXPECT_EQ(stats::CurrentTwoAnova->standarddeviation, 0.4L);
    });
}

// Every cell of the ANOVA tables fits its column whole, also when a large mean and spread give
// sums of squares of many digits (the first digits were cut off).
void ExpectCellsFit(const widgets::TDrawGrid& g, const std::function<std::string(int, int)>& cell) {
    const QFontMetrics fm(g.font());
    int total = 0;
    for (int col = 0; col < g.ColCount(); ++col) {
        for (int row = 0; row < g.RowCount(); ++row) {
            const QString text = codec::ToQString(cell(col, row));
            // Ten pixels are kept free beside the text: one of 95 pixels needs a column of at
            // least 105.
            EXPECT_LE(fm.horizontalAdvance(text) + 10, g.ColWidth(col)) << text.toStdString();
        }
        // One pixel per column is added for the grid line; the sum must fit the grid's width, or
        // the last column would be cut off or need scrolling.
        total += g.ColWidth(col) + 1;
    }
    EXPECT_GE(g.width(), total);
}

TEST_F(ClassicAnova, LargeSumsOfSquaresFitTheirColumns) {
    Open(stats::OneFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        OnDialog<Tanovasetupform>(w, [](Tanovasetupform& d) {
            d.tnumberedit1->SetNumberEditText("123456.75");
            // With 40 observations the total sum of squares is around 39 * 25000 * 25000, some
            // 2.4e10, which has 11 digits before the point.
            d.tnumberedit2->SetNumberEditText("25000");
            d.OKBtn->click();
        });
        w.BitBtn3->click();
        w.Button100->click();
        // Row 3 is the total. The checks stop here if its text is short, as the width check would
        // then prove little.
        ASSERT_GE(w.geefcel1(2, 3, false).size(), 15u);
        ExpectCellsFit(*w.DrawGrid1, [&](int col, int row) { return w.geefcel1(col, row, false); });
    });
    Open(stats::TwoFactorAnovaModuleCode, [&](TsimanovaForm& w) {
        OnDialog<Tanovasetup2form>(w, [](Tanovasetup2form& d) {
            d.tnumberedit1->SetNumberEditText("123456.75");
            d.tnumberedit2->SetNumberEditText("250000");
            d.OKBtn->click();
        });
        w.BitBtn6->click();
        ASSERT_GE(w.geefcel2(2, 5, false).size(), 15u);
        ExpectCellsFit(*w.DrawGrid2, [&](int col, int row) { return w.geefcel2(col, row, false); });
    });
}

TEST_F(ClassicAnova, AlternativeDecisionTableRows) {
    bool ran = false;
    testsupport::OnNextModal([&](QWidget* m) {
        // The window class is Tabulon's own, as the Classic version differs only in the model
        // passed to it.
        auto* w = qobject_cast<stats::Talternativform*>(m);
        ASSERT_NE(w, nullptr);
        QTest::qWait(1);
        EXPECT_EQ(w->Model().RealityTitle(), "Hypothesis p");
        EXPECT_EQ(w->Model().DecisionTitle(), "Decision p");
        if (!w->CheckBox4->isChecked()) w->CheckBox4->click();
        w->DrawGrid1->viewport()->repaint();
        const QImage grid = w->DrawGrid1->viewport()->grab().toImage();
        // The row headings as the shared drawing writes them for the Classic model, not Tabulon's.
        stats::talternativedrawing drawing;
        for (int row = 1; row <= 2; ++row) {
            const QRect r = w->DrawGrid1->CellRect(0, row);
            // Draws one heading cell apart from the window, on a white ground of the cell's size,
            // so that it can be compared with the grid pixel by pixel.
            auto draw = [&](const stats::talternative& model) {
                canvas::tbitmap cell;
                cell.SetSize(r.width(), r.height());
                cell.Canvas().Brush.Color = canvas::clWhite;
                cell.Canvas().FillRect(canvas::Rect(0, 0, r.width(), r.height()));
                drawing.DrawTableCell(model, cell.Canvas(), 0, row, canvas::Rect(0, 0, r.width(), r.height()));
                // QImage equality also compares the format, so both sides are converted to the
                // same one.
                return cell.Image().convertToFormat(QImage::Format_RGB32);
            };
            // The plain model gets the same n, k and range, so that a difference between the two
            // drawings does not come from these.
            stats::talternative tabulon;
            tabulon.n = w->Model().n;
            tabulon.k = w->Model().k;
            tabulon.range = w->Model().range;
            const QImage shown = grid.copy(r).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown, draw(w->Model())) << row;
            EXPECT_NE(shown, draw(tabulon)) << row;
        }
        ran = true;
        w->BitBtn1->click();
    });
    int code = stats::AlternativeModuleCode;
    stats::startenmodule(code);
    EXPECT_TRUE(ran);
}

// On the 1024 x 768 screen classrooms project at, each page opens whole inside it, frame and all,
// with its tool bar and the buttons under it, its settings and its table in view.
struct ClassicAnovaOnSmallScreen : ClassicAnova {
    // The screen is changed once for the whole suite and put back after its last test, so that
    // other suites do not run on the small one.
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override {
        // An overridden SetUp does not run by itself, so it is called here for the edition,
        // launchers and profile.
        ClassicAnova::SetUp();
        common::KeepWindowsInsideScreen();
    }
};

TEST_F(ClassicAnovaOnSmallScreen, OpensWholeInsideTheScreen) {
    for (int code : {stats::OneFactorAnovaModuleCode, stats::TwoFactorAnovaModuleCode}) {
        SCOPED_TRACE(code);
        Open(code, [](TsimanovaForm& w) {
            EXPECT_EQ(testsupport::LeastSizeOffScreen(w), "");
            EXPECT_TRUE(w.screen()->availableGeometry().contains(w.frameGeometry()));
            EXPECT_EQ(testsupport::ControlsOutside(w, *w.PageControl1->currentWidget()), "");
        });
    }
}

}  // namespace
}  // namespace classic

namespace classic {
namespace {

// The Classic group picture: each group's slider one line height higher than in Tabulon's
// picture (20 pixels under the title's top), its means text one line nearer the title.
TEST(ClassicAnovaPicture, SlidersSitTwentyPixelsUnderTheTitle) {
    rtl::SetRandSeed(7);
    stats::t_anova x(4, 10, 50, 10);
    canvas::tbitmap bitmap;
    stats::t_assen axes;
    std::vector<stats::tsliderplace> tabulon, ours;
    stats::DrawGroupPicture(bitmap, 600, 800, x, axes, tabulon);
    // A deep copy, because the second drawing goes into the same bitmap.
    const QImage plain = bitmap.Image().copy();
    stats::DrawGroupPicture(bitmap, 600, 800, x, axes, ours, ClassicAnovaStyle());
    EXPECT_NE(plain, bitmap.Image());
    // The Classic titles are not bold, so the line height is measured in the plain font.
    bitmap.Canvas().Font.SetBold(false);
    const int h = bitmap.Canvas().TextHeight("h");
    // The lists must be equally long, so that index i means the same slider in both; at least four
    // entries keep the loop within them.
    ASSERT_EQ(ours.size(), tabulon.size());
    ASSERT_GE(ours.size(), 4u);
    // y grows downwards, so a higher slider has the smaller top: with a line height of 16, one at
    // 120 in Tabulon's picture belongs at 104.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(tabulon[i].top - ours[i].top, h) << i;
}

}  // namespace
}  // namespace classic
