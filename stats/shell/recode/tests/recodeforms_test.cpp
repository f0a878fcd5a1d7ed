// The recoding dialogs driven offscreen through their controls' object names and checked on the
// data set: the recode dialog, the multiple-response conversions and the text transformations.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "common/messages/messages.h"
#include "stats/app/numbertext.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/eenvarform.h"
#include "stats/choice/selmultiform.h"
#include "stats/math/variableops.h"
#include "stats/shell/recode/datumformuleform.h"
#include "stats/shell/recode/hercodeform.h"
#include "stats/shell/recode/selmultisform.h"
#include "stats/shell/variables/ontwerpvarform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modalof.h"

using namespace stats;

namespace {

// Chooses the entry with this text, as a user's pick does.
void Pick(QComboBox* list, const char* text) {
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted by hand. A missing text fails the test, but the ASSERT returns from this helper only
    // and the calling test goes on.
    const int i = list->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << text;
    list->setCurrentIndex(i);
    emit list->activated(i);
}

// Names the variable in the definition dialog and chooses a kind (none: the preset one).
void Define(Tontwerpvarform& d, const char* name, const char* kind = nullptr) {
    // setText emits textChanged but not textEdited, so the signal of a typing user is added by
    // hand. The click on OK then ends the modal dialog this runs in.
    d.Edit1->setText(QString::fromUtf8(name));
    emit d.Edit1->textEdited(QString::fromUtf8(name));
    if (kind) Pick(d.ComboBox1, kind);
    d.OKBtn->click();
}

// A cell that has no item reads as an empty string, so a wrong row or column shows up as a failed
// comparison and not as a crash.
std::string Text(QTableWidget* g, int row, int col) {
    const QTableWidgetItem* item = g->item(row, col);
    return item ? item->text().toStdString() : std::string();
}

// Base of all the tests here: the sink records the messages shown and hands out the answers queued
// in it. Make must run before ds, Var or a Put helper, since these dereference the global data
// set, and TearDown drops that set so that no test sees another's data.
struct Recoding : ::testing::Test {
    common::trecordingsink sink;
    tchoiceforms shared;

    void TearDown() override { CurrentDataSet.reset(); }
    tsetup& ds() { return *CurrentDataSet; }
    tvariabele& Var(int i) { return (*ds().variables)[i]; }
    void Make(std::vector<std::pair<std::string, int16_t>> vars, int cases) {
        CurrentDataSet = NewDataSet();
        for (auto& [name, kind] : vars) ds().variables->Add(tvariabele::Create(name, kind));
        // The record is laid out after the last variable is added and before the first case, so
        // that the cases are made for the complete set of variables.
        LayoutCaseRecord(*ds().variables);
        ResetBlankCase(ds());
        for (int i = 0; i < cases; ++i) AddCase(ds());
        // Building the data does not count as a change.
        ds().changed = false;
    }
    void Put(int var, int c, const tgegrecord& h) { SetCaseValue(ds(), Var(var), (*ds().cases)[c], h); }
    void PutReal(int var, int c, extended x) {
        tgegrecord h;
        h.realvalue = x;
        Put(var, c, h);
    }
    void PutInt(int var, int c, int32_t x) {
        tgegrecord h;
        h.intvalue = x;
        Put(var, c, h);
    }
    void PutText(int var, int c, const std::string& t) {
        tgegrecord h;
        h.textvalue = t;
        Put(var, c, h);
    }
    void PutAnswers(int var, int c, const std::string& codes) {
        tgegrecord h;
        // The text is a row of answer characters, so "AC" stands for the answers A and C. Text
        // that cannot be converted fails the test and stores nothing.
        ASSERT_TRUE(TextToAnswerSet(codes, h.answers));
        Put(var, c, h);
    }
    std::vector<int32_t> Ints(int var) {
        std::vector<int32_t> out;
        for (const tpersoon& c : *ds().cases) out.push_back(CaseInteger(Var(var), c));
        return out;
    }
};

// ---------------------------------------------------------------- recode dialog

struct RecodeDialog : Recoding {
    trecodeforms forms;
    Thercodeform& d() { return *hercodeform; }
    // The data set goes in before the lists are filled from it. The same dialog can be shown again
    // within a test, which is how its memory between uses is checked.
    void Show() {
        d().SetDataSet(&ds());
        d().FillLists();
        d().show();
        QApplication::processEvents();
    }
    // Gives no result: a refused rule shows only in the dialog's beeps counter and in an unchanged
    // rule list.
    void Add(const char* op, const char* value, const char* target) {
        Pick(d().ComboBox2, op);
        d().Edit1->setText(QString::fromUtf8(value));
        d().Edit2->setText(QString::fromUtf8(target));
        d().AddBtn->click();
    }
};

TEST_F(RecodeDialog, RulesAreListedAndAppliedOnOK) {
    Make({{"x", KindReal}, {"y", KindInteger}, {"t", KindText}}, 4);
    const extended values[] = {3, 7, 8, MissingReal};
    for (int c = 0; c < 4; ++c) PutReal(0, c, values[c]);
    Show();
    EXPECT_EQ(d().windowTitle(), "Recode");
    // Text variables are neither sources nor targets.
    EXPECT_EQ(d().ComboBox1->count(), 2);
    ASSERT_EQ(d().ComboBox3->count(), 3);
    EXPECT_EQ(d().ComboBox3->itemText(0), "<New variable>");
    EXPECT_FALSE(d().OKBtn->isEnabled());
    Add("<", "5", "1");
    EXPECT_EQ(d().beeps, 1);  // no source and no target yet
    Pick(d().ComboBox1, "x");
    Pick(d().ComboBox3, "y");
    Add("<", "5", "1");
    Add("<", "ten", "2");  // not a number
    Add("<", "10", "2");
    Add("=", "7", "9");
    Add("<", "1", "one");
    // The three refusals are the rule without source and target, the value "ten" and the target
    // "one".
    EXPECT_EQ(d().beeps, 3);
    ASSERT_EQ(d().Rules().size(), 3u);
    EXPECT_TRUE(d().OKBtn->isEnabled());
    // Row 0 is the heading, so three rules fill four rows. The fourth rule below brings six, one
    // more than needed: the row count is not a measure of the number of rules.
    EXPECT_EQ(d().StringGrid1->rowCount(), 4);
    EXPECT_EQ(Text(d().StringGrid1, 0, 1), "code formula");
    EXPECT_EQ(Text(d().StringGrid1, 3, 1), "If  x= 7 then y  = 9");
    Add(">", "100", "*x");  // the fourth rule: more rows
    EXPECT_EQ(d().StringGrid1->rowCount(), 6);
    EXPECT_EQ(Text(d().StringGrid1, 4, 1), "If  x> 100 then y *");
    // The current row selects the rule to delete. With the heading at row 0, row 4 is the fourth
    // rule, the one just added.
    d().StringGrid1->setCurrentCell(4, 1);
    d().DeleteBtn->click();
    ASSERT_EQ(d().Rules().size(), 3u);
    EXPECT_FALSE(d().StringGrid2->isVisible());  // y has no labels
    d().OKBtn->click();
    EXPECT_EQ(d().result(), QDialog::Accepted);
    // Neither the first nor the last matching rule simply wins. The value 3 meets both "<" rules
    // and gets 1 from the first, 7 meets "< 10" and "= 7" and gets 9 from the later one, 8 meets
    // only "< 10" and gets 2, and a missing value stays missing.
    EXPECT_EQ(Ints(1), (std::vector<int32_t>{1, 9, 2, MissingInteger}));
}

TEST_F(RecodeDialog, KeepsItsRulesUntilTheSourceLeavesTheDataSet) {
    Make({{"x", KindInteger}, {"y", KindLabels}}, 1);
    // Labels on the target make the second grid appear: a heading and one row for each label,
    // three rows in all.
    for (auto [value, text] : {std::pair{1, "one"}, std::pair{2, "two"}}) {
        auto l = tlabelrec::Create();
        l->value = value;
        l->text = text;
        Var(1).labels().Add(std::move(l));
    }
    Show();
    Pick(d().ComboBox1, "x");
    Pick(d().ComboBox3, "y");
    // This operator is accepted with an empty value, unlike "<", which was refused with a value
    // that is not a number.
    Add("**", "", "0");
    EXPECT_TRUE(d().StringGrid2->isVisible());
    EXPECT_EQ(d().StringGrid2->rowCount(), 3);
    EXPECT_EQ(Text(d().StringGrid2, 0, 0), "Integer");
    EXPECT_EQ(Text(d().StringGrid2, 2, 0), "   2");
    EXPECT_EQ(Text(d().StringGrid2, 2, 1), "two");
    d().hide();
    Show();  // the next use: all still there
    EXPECT_EQ(d().ComboBox1->currentText(), "x");
    ASSERT_EQ(d().Rules().size(), 1u);
    d().OKBtn->click();
    EXPECT_EQ(Ints(1), (std::vector<int32_t>{0}));

    // Deleting x moves y from index 0 + 1 to index 0. The rules go with their source, while the
    // target is still in the data set and stays chosen.
    DeleteVariable(ds(), &Var(0));
    Show();
    EXPECT_EQ(d().Source(), nullptr);
    EXPECT_EQ(d().ComboBox1->currentIndex(), -1);
    EXPECT_TRUE(d().Rules().empty());
    EXPECT_EQ(d().ComboBox3->currentText(), "y");
    EXPECT_FALSE(d().OKBtn->isEnabled());
    d().hide();
}

TEST_F(RecodeDialog, ANewTargetIsAddedAndChosenWhenItsKindFits) {
    Make({{"x", KindInteger}}, 2);
    PutInt(0, 0, 4);
    Show();
    Pick(d().ComboBox1, "x");
    // The handler is registered before the pick, because the pick opens the definition dialog
    // modally and returns only after that dialog has closed.
    testsupport::OnNextModalOf<Tontwerpvarform>([](Tontwerpvarform& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "Number");  // preset
        Define(f, "r");
    });
    Pick(d().ComboBox3, "<New variable>");
    ASSERT_EQ(ds().variables->Count(), 2);
    EXPECT_EQ(Var(1).name, "r");
    EXPECT_EQ(Var(1).column, 2);
    EXPECT_EQ(d().Target(), &Var(1));
    EXPECT_EQ(d().Source(), &Var(0));  // found again through its copy
    EXPECT_EQ(d().ComboBox3->currentText(), "r");
    EXPECT_EQ(d().ComboBox1->currentText(), "x");

    // A text variable joins the data set but cannot be recoded into.
    testsupport::OnNextModalOf<Tontwerpvarform>([](Tontwerpvarform& f) { Define(f, "words", "Text"); });
    Pick(d().ComboBox3, "<New variable>");
    ASSERT_EQ(ds().variables->Count(), 3);
    EXPECT_EQ(Var(2).kind, KindText);
    // The new text variable is in the data set, yet the target falls back to the one chosen before
    // and does not become empty.
    EXPECT_EQ(d().Target(), &Var(1));
    EXPECT_EQ(d().ComboBox3->currentText(), "r");
    Add("=", "4", "1.5");
    d().OKBtn->click();
    // Case 0 holds 4 and gets 1.5, with its fraction, as r is of the preset kind Number. Case 1
    // meets no rule and reads as missing.
    EXPECT_EQ(CaseReal(Var(1), (*ds().cases)[0]), 1.5L);
    EXPECT_EQ(CaseReal(Var(1), (*ds().cases)[1]), MissingReal);
}

// ---------------------------------------------------------------- multiple-response

TEST_F(Recoding, SplitButtonMakesYesNoVariablesAfterTheQuestion) {
    Make({{"m", KindAnswerSet}}, 2);
    PutAnswers(0, 0, "AC");
    PutAnswers(0, 1, "B");
    // No comes before Yes on purpose: the refusal must leave the data set as it was, or the second
    // round would not find the same three answers and end with four variables.
    for (int answer : {common::mrNo, common::mrYes}) {
        SCOPED_TRACE(answer);
        Tselmultisform f;
        f.show();
        // The answer is queued before the click, as the question is asked and answered within it.
        sink.answers.push_back(answer);
        f.BitBtn1->click();  // the one candidate is taken without asking
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_EQ(sink.messages.back().text, "Variable m change to 3  Yes-No variables\rAgree?");
        EXPECT_EQ(sink.messages.back().kind, common::mtInformation);
        EXPECT_EQ(f.changed, answer == common::mrYes);
        EXPECT_FALSE(f.isVisible());
    }
    ASSERT_EQ(ds().variables->Count(), 4);
    EXPECT_EQ(Var(1).name, "A");
    // Case 0 answered A and C and case 1 only B, so A reads 1, 0, then B 0, 1 and C 1, 0.
    EXPECT_EQ(Ints(1), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(Ints(2), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Ints(3), (std::vector<int32_t>{1, 0}));
}

// The only case has no answers, so there is nothing to make variables from: one message, no
// question, no new variable.
TEST_F(Recoding, SplitWithoutAnswersWarnsAndStaysOpen) {
    Make({{"m", KindAnswerSet}}, 1);
    Tselmultisform f;
    f.show();
    f.BitBtn1->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, NotSuitableText);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ds().variables->Count(), 1);
}

TEST_F(Recoding, SecondButtonRunsTheRulesWindowAndTakesItsChangedFlag) {
    Make({{"a", KindLabels}, {"m", KindAnswerSet}}, 1);
    for (bool add : {false, true}) {
        SCOPED_TRACE(add);
        Tselmultisform f;
        f.show();
        // The handlers are nested like the dialogs: the one for the definition dialog is
        // registered while the rules window is open, just before the button that opens it.
        testsupport::OnNextModalOf<TomzetmuliForm>([add](TomzetmuliForm& r) {
            EXPECT_EQ(r.ComboBox1->currentText(), "m");  // the first answer-set variable
            if (add) {
                testsupport::OnNextModalOf<Tontwerpvarform>([](Tontwerpvarform& d) { Define(d, "more"); });
                r.NewVarBtn->click();
            }
            r.CancelBtn->click();
        });
        f.BitBtn2->click();
        // The rules window is left with Cancel both times. The flag is still set in the second
        // round, because a variable added there stays in the data set.
        EXPECT_EQ(f.changed, add);
        EXPECT_FALSE(f.isVisible());
    }
    EXPECT_EQ(ds().variables->Count(), 3);
}

TEST_F(Recoding, RulesFromSeveralVariablesIntoOneAnswerSet) {
    Make({{"apple", KindLabels}, {"avocado", KindLabels}, {"n", KindInteger}}, 3);
    const int32_t apple[] = {1, 0, 1}, avocado[] = {1, 1, 0};
    for (int c = 0; c < 3; ++c) {
        PutInt(0, c, apple[c]);
        PutInt(1, c, avocado[c]);
    }
    TomzetmuliForm f;
    f.startmulti();
    f.show();
    // The data set has no answer-set variable yet, so there is no target to offer.
    EXPECT_EQ(f.ComboBox1->count(), 0);
    EXPECT_FALSE(f.Panel1->isVisible());
    EXPECT_FALSE(f.ExecuteBtn->isEnabled());  // no rules and no target

    testsupport::OnNextModalOf<Tselmultiform>([](Tselmultiform& s) {
        EXPECT_EQ(s.windowTitle(), "Select variables in order to recode a multiple-response variable ");
        EXPECT_EQ(s.SrcList->count(), 2);  // the labels variables only
        s.IncAllBtn->click();
        s.BitBtn1->click();
    });
    f.ChooseBtn->click();
    ASSERT_EQ(f.Rules().size(), 2u);
    EXPECT_TRUE(f.Panel1->isVisible());
    EXPECT_EQ(f.StringGrid1->rowCount(), 3);
    EXPECT_EQ(Text(f.StringGrid1, 0, 3), "Character");
    EXPECT_EQ(Text(f.StringGrid1, 2, 1), "avocado");
    // Both names start with the same letter: apple gets A, and avocado is left with a blank that
    // the user has to fill in.
    EXPECT_EQ(Text(f.StringGrid1, 1, 3), "A");
    EXPECT_EQ(Text(f.StringGrid1, 2, 3), " ");
    EXPECT_FALSE(f.ExecuteBtn->isEnabled());  // still no target

    testsupport::OnNextModalOf<Tontwerpvarform>([](Tontwerpvarform& d) {
        EXPECT_EQ(d.ComboBox1->currentText(), "Multiple-response");
        Define(d, "fruit");
    });
    f.NewVarBtn->click();
    ASSERT_EQ(ds().variables->Count(), 4);
    EXPECT_TRUE(f.changed);
    EXPECT_EQ(f.Target(), &Var(3));
    EXPECT_EQ(f.ComboBox1->currentText(), "fruit");
    ASSERT_TRUE(f.ExecuteBtn->isEnabled());

    f.ExecuteBtn->click();
    ASSERT_EQ(sink.messages.size(), 1u);
    // The message counts rules from 1. One incomplete rule stops the whole run: case 0 has a 1 for
    // apple, so its set would not be empty if the first rule had been carried out.
    EXPECT_EQ(sink.messages[0].text, "Recode rule 2 does not have a character.");
    EXPECT_EQ(CaseAnswers(Var(3), (*ds().cases)[0]), 0u);
    EXPECT_TRUE(f.isVisible());

    // Cells are changed through their items, and the rules follow at once. Row r belongs to rule r
    // - 1; column 2 holds the yes value, column 3 the character and column 4 the text of the
    // answer.
    f.StringGrid1->item(2, 3)->setText("Vx");  // the first character typed
    f.StringGrid1->item(1, 2)->setText("none");  // no number: the yes value stays
    f.StringGrid1->item(2, 4)->setText("Avocado pear");
    EXPECT_EQ(f.Rules()[1].code, 'V');
    EXPECT_EQ(f.Rules()[0].yesvalue, 1);
    f.ExecuteBtn->click();
    EXPECT_FALSE(f.isVisible());
    std::vector<std::string> sets;
    for (const tpersoon& c : *ds().cases) sets.push_back(AnswerSetToText(CaseAnswers(Var(3), c)));
    // Case 0 has a 1 in both variables and gets A and V, case 1 only in avocado and gets V, case 2
    // only in apple and gets A.
    EXPECT_EQ(sets, (std::vector<std::string>{"AV", "V", "A"}));
    ASSERT_EQ(Var(3).options().Count(), 2);
    EXPECT_EQ(Var(3).options()[1].text, "Avocado pear");
}

TEST_F(Recoding, ThePicturesAreDrawn) {
    for (const char* name : {"VANMULTI", "NAARMULTI"}) {
        const QImage image = MultiPicture(name);
        ASSERT_FALSE(image.isNull()) << name;
        // Counts the pixels that are not pure white. The limit only shows that something
        // substantial was drawn and leaves the drawing itself free to change.
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 200) << name;
    }
    EXPECT_NE(MultiPicture("VANMULTI"), MultiPicture("NAARMULTI"));
    EXPECT_TRUE(MultiPicture("other").isNull());
}

// ---------------------------------------------------------------- text variables

TEST_F(Recoding, DatesBecomeDayNumbersOnceAFormatIsChosen) {
    Make({{"when", KindText}, {"day", KindInteger}}, 5);
    const char* texts[] = {"1-1-2000", "31-12-1999", "2/1/2000", "no date", "20000103"};
    for (int c = 0; c < 5; ++c) PutText(0, c, texts[c]);
    // Both rounds write into the same variable, so the second must also turn the earlier 1, 0 and
    // 2 into missing values. The base date itself is day 1, which makes 31-12-1999 day 0. A slash
    // is read where the format has a dash, and "20000103" is read without separators by yyyy-m-d
    // only.
    for (auto [format, expected] :
         {std::pair{"d-m-yyyy", std::vector<int32_t>{1, 0, 2, MissingInteger, MissingInteger}},
          std::pair{"yyyy-m-d", std::vector<int32_t>{MissingInteger, MissingInteger, MissingInteger, MissingInteger, 3}}}) {
        SCOPED_TRACE(format);
        Tdatumformuleform d;
        d.SetDataSet(&ds());
        d.prepareform();
        d.show();
        EXPECT_EQ(d.FormatList->currentIndex(), -1);
        Pick(d.SourceList[0], "when");
        Pick(d.TargetList[0], "day");
        // Source and target are not enough: no format is preset, and OK waits for one.
        EXPECT_FALSE(d.OKBtn[0]->isEnabled());
        d.BaseDate->setDate(QDate(2000, 1, 1));
        Pick(d.FormatList, format);
        ASSERT_TRUE(d.OKBtn[0]->isEnabled());
        d.OKBtn[0]->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(Ints(1), expected);
    }
}

TEST_F(Recoding, TextsToLabelsIntoANewVariable) {
    Make({{"t", KindText}}, 3);
    const char* texts[] = {"b", "a", "B"};
    for (int c = 0; c < 3; ++c) PutText(0, c, texts[c]);
    Tdatumformuleform d;
    d.SetDataSet(&ds());
    d.prepareform();
    d.show();
    // The lists and buttons with index 1 belong to this page.
    d.PageControl1->setCurrentIndex(Tdatumformuleform::LabelsPage);
    Pick(d.SourceList[1], "t");
    testsupport::OnNextModalOf<Tontwerpvarform>([](Tontwerpvarform& f) {
        EXPECT_EQ(f.ComboBox1->currentText(), "Labels");
        Define(f, "code");
    });
    Pick(d.TargetList[1], "<New variable>");
    ASSERT_EQ(ds().variables->Count(), 2);
    // Adding the variable refills the lists, so both choices are checked again, by pointer and by
    // the text shown.
    EXPECT_EQ(d.Target(1), &Var(1));
    EXPECT_EQ(d.Source(1), &Var(0));
    EXPECT_EQ(d.TargetList[1]->currentText(), "code");
    EXPECT_EQ(d.SourceList[1]->currentText(), "t");
    d.OKBtn[1]->click();
    // The labels are in alphabetical order and ignore case: "a" gets 1, and "b" and "B" share 2.
    EXPECT_EQ(Ints(1), (std::vector<int32_t>{2, 1, 2}));
    ASSERT_EQ(Var(1).labels().Count(), 2);
    EXPECT_EQ(Var(1).labels()[0].text, "a");
    EXPECT_EQ(Var(1).labels()[1].text, "b");
}

TEST_F(Recoding, FindTextNeedsATextAndUsesTheNewVariablesNoAndYes) {
    Make({{"t", KindText}}, 2);
    PutText(0, 0, "xABy");
    PutText(0, 1, "xy");
    // The first round creates the target and the second overwrites it. "xABy" contains "ab" only
    // when case is ignored, so it gives 1 and then 0; "xy" gives 0 both times.
    for (bool matchcase : {false, true}) {
        SCOPED_TRACE(matchcase);
        Tdatumformuleform d;
        d.SetDataSet(&ds());
        d.prepareform();
        d.show();
        Pick(d.SourceList[2], "t");
        if (!matchcase) {
            testsupport::OnNextModalOf<Tontwerpvarform>([](Tontwerpvarform& f) { Define(f, "found"); });
            Pick(d.TargetList[2], "<New variable>");
            ASSERT_EQ(ds().variables->Count(), 2);
            // The test defines no labels: No and Yes come with the new variable, and the value of
            // Yes is what a found text gets.
            ASSERT_EQ(Var(1).labels().Count(), 2);
            EXPECT_EQ(Var(1).labels()[0].text, "No");
            EXPECT_EQ(Var(1).labels()[1].value, 1);
        } else {
            Pick(d.TargetList[2], "found");
        }
        EXPECT_FALSE(d.OKBtn[2]->isEnabled());
        d.FindEdit->setText("ab");
        ASSERT_TRUE(d.OKBtn[2]->isEnabled());
        d.MatchCase->setChecked(matchcase);
        d.OKBtn[2]->click();
        EXPECT_EQ(Ints(1), (std::vector<int32_t>{matchcase ? 0 : 1, 0}));
    }
}

}  // namespace
