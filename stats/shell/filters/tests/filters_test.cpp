// The two filter dialogs and the overview window, offscreen, driven through their controls'
// object names and checked on the data set and on what the controls show.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>

#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/shell/filters/sellabelform.h"
#include "stats/shell/filters/selsplitsform.h"
#include "testsupport/qtapp.h"

using namespace stats;

namespace {

// A data set of 12 cases: n (integer, 1 .. 12), x (real, n * 1.5, none for n = 4 and 8), g
// (labels 1 "low", 2 "mid", 3 "high": n mod 3 + 1), m (answer set, options A B C: "A", "B", "AC",
// "C", "", "B", ...), t (text).
struct Filters : ::testing::Test {
    // Owned here; the dialogs get only the bare pointer, so each one must be gone before the
    // fixture is.
    std::unique_ptr<tsetup> ds = NewDataSet();
    // Counts the calls of the removeselection function that Opener installs.
    int removals = 0;

    // Positions follow the order of the Add calls in SetUp: 0 is n, 1 x, 2 g, 3 m, 4 t.
    tvariabele& Var(int i) { return (*ds->variables)[i]; }
    // The variables, with their labels and options, are complete before LayoutCaseRecord runs, and
    // cases are added and filled only after it. A variable added later needs the layout done
    // again, as the paging test does.
    void SetUp() override {
        ds->variables->Add(tvariabele::Create("n", KindInteger));
        ds->variables->Add(tvariabele::Create("x", KindReal));
        auto g = tvariabele::Create("g", KindLabels);
        for (auto [value, text] : {std::pair{1, "low"}, std::pair{2, "mid"}, std::pair{3, "high"}}) {
            auto l = tlabelrec::Create();
            l->value = value;
            l->text = text;
            g->labels().Add(std::move(l));
        }
        g->description = "group";
        ds->variables->Add(std::move(g));
        auto m = tvariabele::Create("m", KindAnswerSet);
        for (char code : {'A', 'B', 'C'}) {
            auto o = tmultipunt::Create();
            o->code = code;
            o->text = std::string("option ") + code;
            m->options().Add(std::move(o));
        }
        ds->variables->Add(std::move(m));
        ds->variables->Add(tvariabele::Create("t", KindText));
        LayoutCaseRecord(*ds->variables);
        ResetBlankCase(*ds);
        // As the data table leaves them: only the labels variable shows its labels.
        for (tvariabele& v : *ds->variables) v.showlabels = v.kind == KindLabels;
        const char* answers[] = {"A", "B", "AC", "C", "", "B"};
        // One record serves all four calls; before each call the member that fits the variable's
        // kind is set.
        tgegrecord h;
        for (int n = 1; n <= 12; ++n) {
            tpersoon& c = AddCase(*ds);
            h.intvalue = n;
            SetCaseValue(*ds, Var(0), c, h);
            // Ten values from 1.5 to 18 remain, as cases 4 and 8 have none.
            h.realvalue = n == 4 || n == 8 ? MissingReal : n * 1.5L;
            SetCaseValue(*ds, Var(1), c, h);
            // Cases 1, 2, 3 get 2, 3, 1, and so on in threes, so each label has four cases.
            h.intvalue = n % 3 + 1;
            SetCaseValue(*ds, Var(2), c, h);
            // The six answers are used twice: case 7 gets "A" again, and cases 5 and 11 have no
            // answer at all.
            TextToAnswerSet(answers[(n - 1) % 6], h.answers);
            SetCaseValue(*ds, Var(3), c, h);
        }
    }
    // Reads variable n of the selected cases, which SetUp made equal to the case number, so
    // expected lists can be read as case numbers.
    std::vector<int> Kept() const {
        std::vector<int> out;
        for (const tpersoon& c : *ds->cases)
            if (c.selected()) out.push_back(CaseInteger((*ds->variables)[0], c));
        return out;
    }
    // Takes case numbers from 1, hence the n - 1. The count is overwritten with the list's size,
    // so it is right only without duplicates and when no case outside the list is already
    // excluded.
    void Exclude(std::vector<int> numbers) {
        for (int n : numbers) (*ds->cases)[n - 1].setselected(false);
        ds->deselectedcount = int32_t(numbers.size());
    }
    // Plays the part of the data table for either dialog. A template suffices because both classes
    // have SetDataSet and removeselection under the same names. The installed function reselects
    // every case and resets the count together, as the dialogs read the count and not the flags to
    // enable their button.
    template <class Dialog>
    void Opener(Dialog& d) {
        d.SetDataSet(ds.get());
        d.removeselection = [this] {
            ++removals;
            for (tpersoon& c : *ds->cases) c.setselected(true);
            ds->deselectedcount = 0;
        };
    }
    static QStringList Texts(const QListWidget* l) {
        QStringList out;
        for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
        return out;
    }
    // Clears first, so that exactly the given rows are selected whatever an earlier move
    // highlighted.
    static void Select(QListWidget* l, std::vector<int> rows) {
        l->clearSelection();
        for (int r : rows) l->item(r)->setSelected(true);
    }
};

// ---------------------------------------------------------------- by values and labels

TEST_F(Filters, LabelPageMovesAndKeepsTheChosenLabels) {
    // Runs one dialog through a chain of moves; each expected list depends on the steps before it,
    // so inserting a step changes all that follow.
    Tsellabelform d;
    Opener(d);
    d.prepareform(&Var(2));
    d.show();
    QApplication::processEvents();
    // Every variable but the text one, the labels variable chosen and shown on the label page.
    EXPECT_EQ(Texts(d.ListBox1), (QStringList{"n", "x", "g", "m"}));
    EXPECT_EQ(d.ListBox1->currentItem()->text(), "g");
    EXPECT_EQ(d.PageControl1->currentWidget(), d.LabelPage);
    EXPECT_FALSE(d.Edit1->isEnabled());
    // Nothing has been moved yet. A move enables OK, and the next test shows that moving
    // everything back does not disable it again.
    EXPECT_FALSE(d.OKBtn->isEnabled());
    EXPECT_EQ(Texts(d.ListBox2), (QStringList{"low", "mid", "high"}));
    EXPECT_FALSE(d.BackButton->isEnabled());

    // Two moved from the bottom up; the source's first moved position is highlighted.
    Select(d.ListBox2, {0, 2});
    d.MoveButton->click();
    // "high" comes before "low" because the selected rows 2 and 0 are moved from the bottom up,
    // each to the end of the target.
    EXPECT_EQ(Texts(d.ListBox3), (QStringList{"high", "low"}));
    EXPECT_EQ(Texts(d.ListBox2), (QStringList{"mid"}));
    // Row 0 was the first moved position; "mid" has taken it.
    EXPECT_EQ(d.ListBox2->currentRow(), 0);
    EXPECT_TRUE(d.OKBtn->isEnabled());
    EXPECT_TRUE(d.BackAllButton->isEnabled());
    // Back and forth: a double click moves one; "<<" and ">>" move all in order.
    const QPoint first = d.ListBox3->visualItemRect(d.ListBox3->item(0)).center();
    // The single click makes "high" the selected item; the double click on the same spot then
    // moves it to the end of the other list, after "mid".
    QTest::mouseClick(d.ListBox3->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(d.ListBox3->viewport(), Qt::LeftButton, {}, first);
    EXPECT_EQ(Texts(d.ListBox2), (QStringList{"mid", "high"}));
    d.BackAllButton->click();
    EXPECT_EQ(Texts(d.ListBox2), (QStringList{"mid", "high", "low"}));
    EXPECT_TRUE(d.MoveButton->isEnabled());
    // Rows 1 and 2 now hold "high" and "low", so moving from the bottom up gives "low", "high"
    // this time. The first moved position, 1, no longer exists afterwards.
    Select(d.ListBox2, {1, 2});
    d.MoveButton->click();
    EXPECT_EQ(Texts(d.ListBox3), (QStringList{"low", "high"}));
    // The last item is highlighted when the list became shorter than the moved position.
    EXPECT_EQ(d.ListBox2->currentRow(), 0);
    d.OKBtn->click();
    // g = n mod 3 + 1: low (1) and high (3) are n = 3, 6, 9, 12 and 2, 5, 8, 11.
    EXPECT_EQ(Kept(), (std::vector<int>{2, 3, 5, 6, 8, 9, 11, 12}));
    // The excluded cases are those of "mid": 1, 4, 7 and 10.
    EXPECT_EQ(ds->deselectedcount, 4);
}

TEST_F(Filters, NoLabelChosenExcludesEveryCaseAndOptionsKeepEitherOne) {
    {
        // Moving everything there and back ends with an empty choice that the user has made,
        // unlike the untouched page, where OK is disabled.
        Tsellabelform d;
        Opener(d);
        d.prepareform(&Var(2));
        d.MoveAllButton->click();
        d.BackAllButton->click();
        EXPECT_EQ(d.ListBox3->count(), 0);
        ASSERT_TRUE(d.OKBtn->isEnabled());
        d.OKBtn->click();
        // An empty choice means that no label matches; it does not mean "no filter".
        EXPECT_TRUE(Kept().empty());
        EXPECT_EQ(ds->deselectedcount, 12);
    }
    // The first half left all cases excluded, so the flags and the count are put back together
    // before the options are tried.
    for (tpersoon& c : *ds->cases) c.setselected(true);
    ds->deselectedcount = 0;
    Tsellabelform d;
    Opener(d);
    d.prepareform(&Var(3));
    EXPECT_EQ(Texts(d.ListBox2), (QStringList{"option A", "option B", "option C"}));
    // Options A and C. A case needs just one of them, so "AC" counts as well as "A" or "C", while
    // "B" and the empty answers drop out.
    Select(d.ListBox2, {0, 2});
    d.MoveButton->click();
    d.OKBtn->click();
    // "A", "AC" and "C": cases 1, 3, 4 and 7, 9, 10.
    EXPECT_EQ(Kept(), (std::vector<int>{1, 3, 4, 7, 9, 10}));
}

TEST_F(Filters, ValuePageChecksTheValueAndComparesWithIt) {
    // Cases 1 to 5 are out beforehand, to show that the statistics skip them and that the filter
    // does not bring them back.
    Exclude({1, 2, 3, 4, 5});
    Tsellabelform d;
    Opener(d);
    d.prepareform(&Var(1));
    d.show();
    EXPECT_EQ(d.PageControl1->currentWidget(), d.ValuePage);
    EXPECT_EQ(d.ComboBox1->currentText(), "<");
    // Over the selected cases 6 .. 12 less 8: 6 values, 9 .. 18.
    EXPECT_EQ(d.CountLabel->text(), "6");
    // The minimum is case 6: 6 * 1.5 = 9. The text has a blank on either side and two decimals for
    // this real variable; the integer n shows " 12 ".
    EXPECT_EQ(d.MinimumLabel->text(), " 9.00 ");
    EXPECT_EQ(d.MaximumLabel->text(), " 18.00 ");
    EXPECT_TRUE(d.Edit1->isEnabled());
    // The comparison is an index into ComboBox1: 4 is ">" and 5 is "**", which needs no value.
    struct Step {
        const char* text;
        int comparison;
        bool ok;
    };
    // An empty field or trailing letters block OK under ">", while blanks around the number and a
    // decimal comma are accepted. Order matters: the last step leaves "> 10" in the controls for
    // the OK click after the loop.
    for (Step s : {Step{"", 4, false}, Step{"1x", 4, false}, Step{" 13,5 ", 4, true}, Step{"", 5, true},
                   Step{"10", 4, true}}) {
        d.ComboBox1->setCurrentIndex(s.comparison);
        d.Edit1->setText(QString::fromLatin1(s.text));
        EXPECT_EQ(d.OKBtn->isEnabled(), s.ok) << s.text << " " << s.comparison;
        EXPECT_EQ(d.Edit1->isEnabled(), s.comparison != 5);
    }
    // "> 10": case 8 has no value and stays; the five excluded stay out and are counted.
    d.OKBtn->click();
    // Case 7 is the first above 10, with 10.5; case 6, with 9, is the one newly dropped.
    EXPECT_EQ(Kept(), (std::vector<int>{7, 8, 9, 10, 11, 12}));
    // The five excluded beforehand plus case 6.
    EXPECT_EQ(ds->deselectedcount, 6);
    // Applying a filter does not go through removeselection.
    EXPECT_EQ(removals, 0);

    // "**" with an empty field keeps only the cases without a value.
    Tsellabelform missing;
    // This dialog starts from the selection the first one left, 7 to 12, of which only case 8 has
    // no value.
    Opener(missing);
    missing.prepareform(&Var(1));
    missing.ComboBox1->setCurrentIndex(5);
    EXPECT_TRUE(missing.OKBtn->isEnabled());
    missing.OKBtn->click();
    EXPECT_EQ(Kept(), (std::vector<int>{8}));
}

TEST_F(Filters, WithoutAVariableTheValueFieldIsDisabled) {
    Tsellabelform d;
    Opener(d);
    // With no variable there is nothing to compare, so the field, the comparisons and OK are all
    // disabled. The removal button is disabled for another reason: no case is excluded.
    d.prepareform(nullptr);
    EXPECT_EQ(d.ListBox1->currentItem(), nullptr);
    EXPECT_FALSE(d.Edit1->isEnabled());
    EXPECT_FALSE(d.ComboBox1->isEnabled());
    EXPECT_FALSE(d.OKBtn->isEnabled());
    EXPECT_FALSE(d.RemoveButton->isEnabled());
    // Choosing one in the list fills its page.
    d.ListBox1->setCurrentRow(0);
    // Changing the current row is enough; no second prepareform is needed.
    EXPECT_EQ(d.Variable(), &Var(0));
    EXPECT_TRUE(d.Edit1->isEnabled());
    EXPECT_EQ(d.MaximumLabel->text(), " 12 ");
}

TEST_F(Filters, TheDotStripShowsTheValuesAndNothingWithoutThem) {
    Tsellabelform d;
    Opener(d);
    // The strip is made for the paint box's present size, so the dialog gets a definite size
    // before it is shown.
    d.resize(700, 450);
    d.prepareform(&Var(1));
    d.show();
    QApplication::processEvents();
    // Counts pure red pixels, the colour that marks painted values here; the other parts of the
    // drawing must not use exactly this colour.
    auto red = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(255, 0, 0);
        return n;
    };
    ASSERT_FALSE(d.DotStrip().empty);
    EXPECT_EQ(d.DotStrip().counts.size(), size_t(d.DotStrip().columns) + 2);
    EXPECT_GT(red(d.DotStripImage()), 0);
    // A variable whose values are all missing: an empty strip.
    tgegrecord h;
    h.realvalue = MissingReal;
    for (tpersoon& c : *ds->cases) SetCaseValue(*ds, Var(1), c, h);
    // Variable and size are the same as before, so this also checks that prepareform makes the
    // strip anew and does not keep the one built from the old values.
    d.prepareform(&Var(1));
    EXPECT_EQ(d.CountLabel->text(), "0");
    EXPECT_TRUE(d.DotStrip().empty);
    EXPECT_EQ(red(d.DotStripImage()), 0);
    d.ComboBox1->setCurrentIndex(2);
    d.Edit1->setText("3");
    d.OKBtn->click();
    // Cases without a value pass a comparison with a number, and here that is all twelve.
    EXPECT_EQ(Kept().size(), 12u);
}

// ---------------------------------------------------------------- both: removing the selection

TEST_F(Filters, RemovingTheSelectionActsAtOnceWhateverTheResult) {
    // Expects a dialog already prepared while cases were excluded, because prepareform decides
    // whether the removal button is enabled. Opener may still come later: the function is looked
    // up when the button is clicked.
    auto check = [&](auto& d, QPushButton* remove, QPushButton* cancel) {
        Exclude({2, 3});
        removals = 0;
        Opener(d);
        EXPECT_TRUE(remove->isEnabled());
        remove->click();
        EXPECT_EQ(removals, 1);
        EXPECT_FALSE(remove->isEnabled());
        // QPushButton ignores click() while disabled, so the count of calls must stay at 1.
        remove->click();  // disabled: nothing more
        EXPECT_EQ(removals, 1);
        // Cancelling rejects the dialog but does not bring the exclusions back.
        cancel->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_EQ(Kept().size(), 12u);
        EXPECT_EQ(ds->deselectedcount, 0);
    };
    Tsellabelform labels;
    // Must come before prepareform, which reads deselectedcount.
    Exclude({2, 3});
    labels.SetDataSet(ds.get());
    labels.prepareform(&Var(0));
    check(labels, labels.RemoveButton, labels.CancelBtn);
    Tselsplitsform formula;
    // The first check ended with every case selected, so cases are excluded again for the second
    // dialog.
    Exclude({2, 3});
    formula.SetDataSet(ds.get());
    formula.prepareform();
    check(formula, formula.RemoveButton, formula.CancelBtn);
}

// ---------------------------------------------------------------- by formula

TEST_F(Filters, ConditionCompilesOnEveryChangeAndOKAppliesIt) {
    // Case 1 is out from the start and must be part of the count after OK.
    Exclude({1});
    Tselsplitsform d;
    Opener(d);
    d.prepareform();
    d.show();
    EXPECT_TRUE(d.OKBtn->isEnabled());  // empty: keeps the selection
    // The comparison lacks its right side, so compilation fails and leaves no condition behind.
    d.Edit1->setText("[n] >");
    EXPECT_FALSE(d.OKBtn->isEnabled());
    EXPECT_TRUE(d.Compiled().Empty());
    d.ClearButton->click();
    EXPECT_TRUE(d.Edit1->text().isEmpty());
    // Built with the buttons: "[n]" ">=" "1" "0".
    d.VariableButtons[0]->click();
    // The name comes from the pair 114 and ">=" in the dialog's button table.
    d.findChild<QPushButton*>(QStringLiteral("Operator114"))->click();
    d.Digits[1]->click();
    d.Digits[0]->click();
    EXPECT_EQ(d.Condition(), "[n]>=10");
    EXPECT_TRUE(d.OKBtn->isEnabled());
    EXPECT_FALSE(d.Compiled().Empty());
    // An insertion replaces the selection.
    d.Edit1->setSelection(5, 2);
    // In "[n]>=10" the two characters from position 5 are "10"; the digit 9 takes their place.
    d.Digits[9]->click();
    EXPECT_EQ(d.Condition(), "[n]>=9");
    d.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(Kept(), (std::vector<int>{9, 10, 11, 12}));
    // Case 1 from before and cases 2 to 8, which fail the condition.
    EXPECT_EQ(ds->deselectedcount, 8);
    EXPECT_TRUE(d.Compiled().Empty());  // dropped once applied

    // The condition stays for the next use; an empty one recounts the excluded cases.
    d.prepareform();
    // The text survived OK although the compiled form was dropped, and prepareform compiled it
    // again.
    EXPECT_EQ(d.Condition(), "[n]>=9");
    EXPECT_FALSE(d.Compiled().Empty());
    d.ClearButton->click();
    // A wrong count set on purpose: OK with an empty condition leaves the flags alone but must
    // bring the count back to 8.
    ds->deselectedcount = 0;
    d.OKBtn->click();
    EXPECT_EQ(Kept(), (std::vector<int>{9, 10, 11, 12}));
    EXPECT_EQ(ds->deselectedcount, 8);

    // Condition-only use: the button hidden, OK applies nothing.
    d.RemoveButton->hide();
    d.prepareform();
    d.Edit1->setText("[Record number] <= 10");
    d.OKBtn->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Still cases 9 to 12. Had the condition been applied, 11 and 12 would be gone.
    EXPECT_EQ(Kept().size(), 4u);
    EXPECT_EQ(d.Condition(), "[Record number] <= 10");
}

TEST_F(Filters, VariableButtonsPageThroughTheNumericVariables) {
    struct Case {
        int extra;  // numeric variables added to the three of the fixture
        bool scrollbar;
        int width;
        int visible;
    };
    // The data set is shared by both rounds, so the second adds its 17 variables to the fixture's
    // three numeric ones, 20 in all. The buttons are narrower there, 158 against 170, when the
    // scroll bar is shown.
    for (Case c : {Case{0, false, 170, 4}, Case{17, true, 158, 8}}) {
        for (int i = 0; i < c.extra; ++i) ds->variables->Add(tvariabele::Create("v" + std::to_string(i), KindReal));
        LayoutCaseRecord(*ds->variables);
        Tselsplitsform d;
        Opener(d);
        d.prepareform();
        d.show();
        // One entry per numeric variable plus the record number: 4 in the first round, 21 in the
        // second. The answer set and the text variable get none.
        const int entries = 3 + c.extra + 1;
        ASSERT_EQ(int(d.ButtonList().size()), entries);
        // The null entry at the end stands for the record number, which has no variable behind it.
        EXPECT_EQ(d.ButtonList().back(), nullptr);
        EXPECT_EQ(d.ScrollBar1->isVisible(), c.scrollbar) << c.extra;
        int visible = 0;
        for (QPushButton* b : d.VariableButtons) {
            // isVisible is true only in a window that is itself shown, hence the show() before the
            // loop.
            visible += b->isVisible();
            if (b->isVisible()) {
                EXPECT_EQ(b->width(), c.width);
            }
        }
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(d.VariableButtons[0]->text(), "[n]");
        EXPECT_EQ(d.VariableButtons[2]->text(), "[g]");
        EXPECT_EQ(d.VariableButtons[2]->toolTip(), "group");
        if (!c.scrollbar) {
            EXPECT_EQ(d.VariableButtons[3]->text(), "[Record number]");
            continue;
        }
        // 20 numeric variables and the record number: at the end the last button shows it.
        EXPECT_EQ(d.ScrollBar1->maximum(), entries - 8);
        // The maximum is 21 - 8 = 13, so the eight buttons show entries 13 to 20. Button 7 has
        // entry 20, the record number; button 6 has entry 19, which is v16 because v0 follows n, x
        // and g as entry 3.
        d.ScrollBar1->setValue(d.ScrollBar1->maximum());
        EXPECT_EQ(d.VariableButtons[7]->text(), "[Record number]");
        EXPECT_EQ(d.VariableButtons[7]->toolTip(), "");
        EXPECT_EQ(d.VariableButtons[6]->text(), "[v16]");
        // A scrolled button inserts the name it shows now, not the one it had at first.
        d.VariableButtons[6]->click();
        EXPECT_EQ(d.Condition(), "[v16]");
    }
}

TEST_F(Filters, FunctionMenusHoldEachCaptionOnceInItsGroup) {
    Tselsplitsform d;
    Opener(d);
    d.prepareform();
    std::map<QString, QStringList> groups;
    std::map<QString, int> seen;
    for (QAction* g : d.FunctionMenu->actions()) {
        // Fatal on purpose, since the inner loop would follow the null pointer.
        ASSERT_NE(g->menu(), nullptr);
        for (QAction* a : g->menu()->actions()) {
            groups[g->text()] << a->text();
            // Counted over all groups together, so a caption repeated in another group is found as
            // well.
            ++seen[a->text()];
        }
    }
    EXPECT_EQ(d.FunctionMenu->actions().size(), 4);
    struct Item {
        const char* group;
        const char* caption;
    };
    for (Item i : {Item{"Mathematical functions", "sin(  )"}, Item{"Statistical functions", "@mean(  )"},
                   Item{"Mathematical functions", "comb(  ;  )"}, Item{"Generate random numbers", "Binomial(  ;  )"},
                   Item{"Mathematical functions", "if(   ;   ;  )"}, Item{"Logical functions", " AND "},
                   Item{"Logical functions", " OR "}, Item{"Generate random numbers", "exponential(  )"}}) {
        // A group missing from the menu gives an empty list here, so the check fails with its
        // message and does not crash.
        EXPECT_TRUE(groups[i.group].contains(i.caption)) << i.group << ": " << i.caption;
    }
    for (const auto& [caption, count] : seen) EXPECT_EQ(count, 1) << caption.toStdString();
    // The special functions (group 5) and the names without a menu get no item.
    EXPECT_EQ(seen.count(QStringLiteral("code(  )")), 0u);
    // The operator is there as " AND ", with blanks and no brackets; only the function form must
    // be absent.
    EXPECT_EQ(seen.count(QStringLiteral("AND(  )")), 0u);
    // An item inserts its caption.
    for (QAction* a : d.FunctionMenu->findChildren<QAction*>())
        if (a->text() == "@mean(  )") a->trigger();
    // The loop triggers every action with this caption, so a duplicate would show up as text
    // inserted twice.
    EXPECT_EQ(d.Condition(), "@mean(  )");
}

TEST_F(Filters, OverviewShowsTheVariablesAndCloses) {
    Tselsplitsform d;
    Opener(d);
    d.prepareform();
    d.show();
    EXPECT_EQ(d.Overview(), nullptr);
    d.OverviewButton->click();
    // A QPointer turns null when the window is destroyed, which the checks after close() rely on.
    QPointer<TtoonallForm> overview = d.Overview();
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    // The user must be able to go on editing the formula while looking at the overview.
    EXPECT_FALSE(overview->isModal());
    EXPECT_EQ(overview->windowTitle(), "View labels and variables");
    QTreeWidget* tree = overview->TreeView1;
    // Only n, x and g are listed, the same variables that get buttons.
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    // The name is padded to six characters and the description follows, empty for n.
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "n     ");
    EXPECT_EQ(tree->topLevelItem(2)->text(0), "g     group");
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 0);
    ASSERT_EQ(tree->topLevelItem(2)->childCount(), 3);
    // A label is shown as its value, a blank and its text.
    EXPECT_EQ(tree->topLevelItem(2)->child(1)->text(0), "2 mid");
    // While it is open the button does nothing; closed, the reference is gone.
    d.OverviewButton->click();
    EXPECT_EQ(d.Overview(), overview.data());
    overview->close();
    // Deferred deletion waits for an event loop, and none runs here, so the pending event is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(overview, nullptr);
    EXPECT_EQ(d.Overview(), nullptr);
    d.OverviewButton->click();
    // With the old reference gone, the button opens a new window.
    EXPECT_NE(d.Overview(), nullptr);
}

TEST_F(Filters, TheSharedInstanceLivesWithItsHolder) {
    // Dialogs that other tests construct directly do not register themselves; only the holder sets
    // the shared pointer.
    EXPECT_EQ(selsplitsform, nullptr);
    {
        tfilterforms holder;
        ASSERT_NE(selsplitsform, nullptr);
        EXPECT_EQ(selsplitsform->windowTitle(), "Filter with formula");
    }
    // The holder's end also destroys the dialog, and no dangling pointer may remain.
    EXPECT_EQ(selsplitsform, nullptr);
}

}  // namespace
