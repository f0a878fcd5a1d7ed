// The teacher's editor of finding-the-formula lists, opened the teacher window's way: its
// categories (insert, rename, delete, move), the category window with the definition dialog,
// saving and opening ".SRC" files, the question when a changed list is closed, and the list
// kept between openings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <functional>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/teacherhooks.h"
#include "graphing/modules/study/ui/defform4.h"
#include "graphing/modules/study/ui/maakzoekform.h"
#include "platform/print/print.h"
#include "platform/widgets/drawgrid.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

// Answers the next input box with a text (or cancels it).
void AnswerInput(const char* text, QWidget* except)
{
    testsupport::OnNextModal(
        [text](QWidget* m) {
            auto* d = qobject_cast<QDialog*>(m);
            ASSERT_NE(d, nullptr);
            if (!text) {
                d->reject();
                return;
            }
            auto* edit = d->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->setText(QString::fromLatin1(text));
            d->accept();
        },
        except);
}

std::vector<std::string> Names(const tzoeklijst& list)
{
    std::vector<std::string> names;
    for (const auto& c : list.categories) names.push_back(c.name);
    return names;
}

class FormulaListEditor : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    common::trecordingsink sink_;
    QTemporaryDir dir_;
    void SetUp() override
    {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
        EditorList.reset();
        EditorListFile.clear();
    }
    void TearDown() override
    {
        EditorList.reset();
        EditorListFile.clear();
        currentProfile = nullptr;
    }
    // The editor as the teacher window opens it, acted on while it is shown.
    void Open(const std::function<void(Tmaakzoekform&)>& act)
    {
        bool seen = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* e = qobject_cast<Tmaakzoekform*>(m);
            ASSERT_NE(e, nullptr);
            seen = true;
            act(*e);
            if (e->isVisible()) e->BitBtn1->click();  // Cancel: what the test changed goes
        });
        ASSERT_TRUE(OpenFormulaListEditor());
        EXPECT_TRUE(seen);
    }
    std::string Path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
};

}  // namespace

TEST_F(FormulaListEditor, CategoriesAndTheListKeptBetweenOpenings)
{
    ASSERT_TRUE(HasFormulaListEditor());
    Open([&](Tmaakzoekform& e) {
        EXPECT_EQ(e.windowTitle(), "Editing the formulas for finding the formula");
        ASSERT_EQ(e.ListBox1->count(), 1);
        EXPECT_EQ(e.ListBox1->item(0)->text(), "Category 1");
        EXPECT_FALSE(e.changed);
        AnswerInput("Lines", &e);
        e.BitBtn2->click();
        AnswerInput("Parabolas", &e);
        e.BitBtn2->click();
        ASSERT_EQ(e.ListBox1->count(), 3);
        e.ListBox1->setCurrentRow(0);
        AnswerInput(nullptr, &e);
        e.Button1->click();  // renaming cancelled
        EXPECT_EQ(e.ListBox1->item(0)->text(), "Category 1");
        e.BitBtn3->click();  // delete, without a question
        ASSERT_EQ(e.ListBox1->count(), 2);
        EXPECT_TRUE(sink_.messages.empty());
        // closing a changed list asks; No closes without saving
        sink_.answers.push_back(common::mrNo);
        e.OKbtn->click();
        ASSERT_EQ(sink_.messages.size(), 1u);
        EXPECT_EQ(sink_.messages[0].text, "File changed. Save ?");
        EXPECT_FALSE(e.isVisible());
    });
    ASSERT_TRUE(EditorList);
    EXPECT_EQ(Names(*EditorList), (std::vector<std::string>{"Lines", "Parabolas"}));

    // moving does not count as a change: closing asks nothing, and the order is kept
    sink_.messages.clear();
    Open([&](Tmaakzoekform& e) {
        ASSERT_EQ(e.ListBox1->count(), 2);
        e.ListBox1->setCurrentRow(1);
        e.SpeedButton1->click();
        EXPECT_EQ(e.ListBox1->currentRow(), 0);
        e.SpeedButton1->click();  // already first
        e.OKbtn->click();
    });
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_EQ(Names(*EditorList), (std::vector<std::string>{"Parabolas", "Lines"}));

    // Cancel keeps what the list held
    Open([&](Tmaakzoekform& e) {
        AnswerInput("Thrown away", &e);
        e.BitBtn2->click();
        e.BitBtn1->click();
    });
    EXPECT_EQ(Names(*EditorList), (std::vector<std::string>{"Parabolas", "Lines"}));
}

TEST_F(FormulaListEditor, FormulasOfACategoryInTheDefinitionDialog)
{
    Open([&](Tmaakzoekform& e) {
        e.ListBox1->setCurrentRow(0);
        testsupport::OnNextModal(
            [&](QWidget* m) {
                auto* w = qobject_cast<Tmaakzoekselform*>(m);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->windowTitle(), "Category 1");
                EXPECT_FALSE(w->DrawGrid1->isVisible());
                // the first formula starts on -4 .. 4 by -3 .. 3
                testsupport::OnNextModal(
                    [&](QWidget* d) {
                        auto* f = qobject_cast<Tdefform4*>(d);
                        ASSERT_NE(f, nullptr);
                        EXPECT_TRUE(f->windowTitle().endsWith(" Category Category 1"));
                        EXPECT_EQ(f->XminEdit->Text(), "-4");
                        EXPECT_EQ(f->XmaxEdit->Text(), "4");
                        EXPECT_EQ(f->YminEdit->Text(), "-3");
                        EXPECT_EQ(f->YmaxEdit->Text(), "3");
                        f->XmaxEdit->SetNumberEditText("6");
                        f->Formule1->SetFunctie(CreateFunctieFromText("y = 2x + 1", f->Formule1));
                        f->OKButton->click();
                    },
                    w);
                w->BitBtn4->click();
                ASSERT_EQ(w->entries.size(), 1u);
                EXPECT_TRUE(w->changed);
                EXPECT_TRUE(w->DrawGrid1->isVisible());
                // the next one starts from the last one's axes, with an empty formula
                testsupport::OnNextModal(
                    [&](QWidget* d) {
                        auto* f = qobject_cast<Tdefform4*>(d);
                        ASSERT_NE(f, nullptr);
                        EXPECT_EQ(f->XmaxEdit->Text(), "6");
                        f->Formule1->SetFunctie(CreateFunctieFromText("y = x^2", f->Formule1));
                        f->OKButton->click();
                    },
                    w);
                w->BitBtn4->click();
                ASSERT_EQ(w->entries.size(), 2u);
                // the rows are drawn: the formula pictures are black on white
                const QImage row = w->RowPicture(1, false);
                int ink = 0;
                for (int y = 0; y < row.height(); ++y)
                    for (int x = 0; x < row.width(); ++x)
                        if (qGray(row.pixel(x, y)) < 100) ++ink;
                EXPECT_GT(ink, 20);
                EXPECT_GT(w->DrawGrid1->RowHeight(0), 10);
                // editing one, cancelled, changes nothing
                w->DrawGrid1->SetRow(0);
                testsupport::OnNextModal(
                    [&](QWidget* d) {
                        auto* f = qobject_cast<Tdefform4*>(d);
                        ASSERT_NE(f, nullptr);
                        EXPECT_TRUE(f->windowTitle().endsWith(" Function 1"));
                        f->reject();
                    },
                    w);
                w->Button1->click();
                w->Button2->click();  // delete the first
                ASSERT_EQ(w->entries.size(), 1u);
                w->OKBtn->click();
            },
            &e);
        e.Button2->click();
        EXPECT_TRUE(e.changed);
        ASSERT_EQ(e.box[0].entries.size(), 1u);

        // Cancel in the category window leaves the category as it was
        testsupport::OnNextModal(
            [&](QWidget* m) {
                auto* w = qobject_cast<Tmaakzoekselform*>(m);
                ASSERT_NE(w, nullptr);
                w->Button2->click();
                EXPECT_TRUE(w->entries.empty());
                w->BitBtn3->click();
            },
            &e);
        e.Button2->click();
        EXPECT_EQ(e.box[0].entries.size(), 1u);
        e.changed = false;
        e.OKbtn->click();
    });
    ASSERT_TRUE(EditorList);
    ASSERT_EQ(EditorList->categories.size(), 1u);
    EXPECT_EQ(EditorList->aantalfuncties(), 1);
}

TEST_F(FormulaListEditor, SavingAndOpeningFiles)
{
    const std::string file = Path("lessons.SRC");
    Open([&](Tmaakzoekform& e) {
        // after New, Save asks for a name; Save As with an empty box does nothing
        e.Nieuw1->trigger();
        EXPECT_TRUE(EditorListFile.empty());
        AnswerInput("Lines", &e);
        e.BitBtn2->click();
        testsupport::ChooseFileOnNextModal(file);
        e.Bewaren1->trigger();
        EXPECT_EQ(EditorListFile, file);
        EXPECT_FALSE(e.changed);
        EXPECT_EQ(e.FileLabel->text().toStdString(), file);
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_EQ(e.PrintLines(), (std::vector<std::string>{"File name " + file, "", "Category 1", "Lines"}));

        // a changed list answered Yes is saved to its file before closing
        AnswerInput("Third", &e);
        e.BitBtn2->click();
        sink_.answers.push_back(common::mrYes);
        e.OKbtn->click();
        EXPECT_FALSE(e.isVisible());
    });
    {
        auto back = tzoeklijst::CreateFromFile(file);
        ASSERT_TRUE(back);
        EXPECT_EQ(Names(*back), (std::vector<std::string>{"Category 1", "Lines", "Third"}));
    }

    // opening: a refused file leaves the editor, a name without ".SRC" an empty box
    {
        std::ofstream(Path("broken.SRC"), std::ios::binary) << "garbage";
        std::ofstream(Path("notes.txt"), std::ios::binary) << "text";
    }
    Open([&](Tmaakzoekform& e) {
        ASSERT_EQ(e.ListBox1->count(), 3);
        testsupport::ChooseFileOnNextModal(Path("broken.SRC"));
        e.Openen1->trigger();
        EXPECT_EQ(e.ListBox1->count(), 3);
        EXPECT_EQ(EditorListFile, file);
        EXPECT_FALSE(sink_.messages.empty());
        testsupport::ChooseFileOnNextModal(Path("notes.txt"));
        e.Openen1->trigger();
        EXPECT_EQ(e.ListBox1->count(), 0);
        EXPECT_TRUE(EditorListFile.empty());
        testsupport::ChooseFileOnNextModal(file);
        e.Openen1->trigger();
        EXPECT_EQ(e.ListBox1->count(), 3);
        EXPECT_EQ(EditorListFile, file);

        // Yes with the save dialog cancelled keeps the editor open
        e.changed = true;
        EditorListFile.clear();
        sink_.answers.push_back(common::mrYes);
        testsupport::OnNextModal([](QWidget* m) { qobject_cast<QDialog*>(m)->reject(); }, &e);
        e.OKbtn->click();
        EXPECT_TRUE(e.isVisible());
        sink_.answers.push_back(common::mrCancel);
        e.OKbtn->click();
        EXPECT_TRUE(e.isVisible());
        e.BitBtn1->click();
    });
}

// A changed list is not dropped by a single key or by New and Open: Escape, the close box, New and
// Open ask "File changed. Save ?" and Cancel keeps the editor and the list; No goes on. Only the
// Cancel button throws the changes away without a question.
// Without a printer the names go to a PDF file; a file that cannot be written there (its folder
// removed, a read-only place) is told, while a printer's own failures stay unreported.
TEST_F(FormulaListEditor, APrintFileThatCannotBeWrittenIsTold)
{
    const std::string pdf = Path("gone/names.pdf");
    print::SetPdfFileName(pdf);
    Open([&](Tmaakzoekform& e) {
        AnswerInput("Lines", &e);
        e.BitBtn2->click();
        sink_.messages.clear();
        e.BitBtn5->click();
    });
    print::SetPdfFileName("");
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_NE(sink_.messages[0].text.find(pdf), std::string::npos) << sink_.messages[0].text;
    EXPECT_EQ(sink_.messages[0].kind, common::mtError);
    EXPECT_FALSE(std::filesystem::exists(Path("gone")));
}

TEST_F(FormulaListEditor, AChangedListIsNotDroppedWithoutTheQuestion)
{
    Open([&](Tmaakzoekform& e) {
        AnswerInput("Lines", &e);
        e.BitBtn2->click();
        ASSERT_TRUE(e.changed);
        const struct {
            const char* name;
            std::function<void()> act;
        } ways[] = {
            {"Escape", [&] { QTest::keyClick(&e, Qt::Key_Escape); }},
            {"close box", [&] { e.close(); }},
            {"New", [&] { e.NewButton->click(); }},
            {"Open", [&] { e.OpenButton->click(); }},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.name);
            sink_.messages.clear();
            sink_.answers = {common::mrCancel};
            way.act();
            ASSERT_EQ(sink_.messages.size(), 1u);
            EXPECT_EQ(sink_.messages[0].text, "File changed. Save ?");
            EXPECT_TRUE(e.isVisible());
            EXPECT_TRUE(e.changed);
            ASSERT_EQ(e.ListBox1->count(), 2);
            EXPECT_EQ(e.ListBox1->item(1)->text(), "Lines");
        }
        // No to New gives the empty list.
        sink_.answers = {common::mrNo};
        e.NewButton->click();
        EXPECT_EQ(e.ListBox1->count(), 1);
        EXPECT_FALSE(e.changed);
        // No to Escape closes.
        AnswerInput("Parabolas", &e);
        e.BitBtn2->click();
        sink_.messages.clear();
        sink_.answers = {common::mrNo};
        QTest::keyClick(&e, Qt::Key_Escape);
        EXPECT_EQ(sink_.messages.size(), 1u);
        EXPECT_FALSE(e.isVisible());
    });
}

}  // namespace graphing
