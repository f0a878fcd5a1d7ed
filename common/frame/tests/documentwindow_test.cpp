// The keys and the document of a module window, offscreen: Escape never closes it, F1 does what
// its Help button does, and a changed document is dropped only after the save question (Yes
// saves, No drops, Cancel keeps window and document) by every way of closing; the Info balloons
// step aside for a modal window opened over them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "platform/widgets/balloonhint.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

// A module window with a document: an input that edits it, Help, Save (which may fail), Close.
class tdocumentform : public common::TshoweditForm {
public:
    tdocumentform()
    {
        auto* l = new QVBoxLayout(this);
        Edit1 = new QLineEdit(this);
        Edit1->setObjectName("Edit1");
        l->addWidget(Edit1);
        HelpBtn = new QToolButton(this);
        HelpBtn->setObjectName("HelpBtn");
        HelpBtn->setToolTip("Help");
        l->addWidget(HelpBtn);
        OKBtn = new QToolButton(this);
        OKBtn->setObjectName("OKBtn");
        l->addWidget(OKBtn);
        connect(Edit1, &QLineEdit::textEdited, this, [this] { SetDocumentChanged(); });
        connect(HelpBtn, &QToolButton::clicked, this, [this] { ++helps; });
        connect(OKBtn, &QToolButton::clicked, this, [this] { close(); });
        resize(300, 200);
    }
    QLineEdit* Edit1;
    QToolButton* HelpBtn;
    QToolButton* OKBtn;
    int helps = 0;
    int saves = 0;
    bool savesucceeds = true;

protected:
    bool SaveDocument() override
    {
        ++saves;
        if (savesucceeds) SetDocumentChanged(false);
        return savesucceeds;
    }
};

// The window shown (not modal: the test drives it from outside an exec loop) with an edit typed.
void ShowEdited(tdocumentform& w)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Edit1->setFocus();
    QTest::keyClicks(w.Edit1, "12");
    ASSERT_TRUE(w.DocumentChanged());
}

TEST(ModuleWindowKeys, EscapeLeavesTheWindowOpenWhereverTheFocusIs)
{
    tdocumentform w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (QWidget* target : {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.Edit1), static_cast<QWidget*>(w.OKBtn)}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible()) << target->objectName().toStdString();
    }
    // Also from a modal run, as the launcher shows it.
    bool open = false;
    QTimer::singleShot(0, &w, [&] {
        QTest::keyClick(&w, Qt::Key_Escape);
        open = w.isVisible();
        w.close();
    });
    w.exec();
    EXPECT_TRUE(open);
}

TEST(ModuleWindowKeys, F1DoesWhatHelpDoes)
{
    tdocumentform w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.Edit1->setFocus();
    QTest::keyClick(w.Edit1, Qt::Key_F1);
    EXPECT_EQ(w.helps, 1);
    EXPECT_EQ(w.helpbutton(), w.HelpBtn);
    // A disabled Help does nothing, and a button set by the window wins over the one found.
    w.HelpBtn->setEnabled(false);
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(w.helps, 1);
    w.HelpBtn->setEnabled(true);
    int own = 0;
    auto* other = new QToolButton(&w);
    QObject::connect(other, &QToolButton::clicked, [&] { ++own; });
    w.sethelpbutton(other);
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(w.helps, 1);
}

// Return in a field presses no button the window did not make its default (a dialog would press
// its first button: a Simulate or a Clear that drops the run); a button with the focus answers
// Return unless the window made it deaf to Return, and a default the window set answers it from
// a field. Modal, as the launcher shows it.
TEST(ModuleWindowKeys, ReturnInAFieldPressesOnlyTheWindowsOwnDefault)
{
    for (const bool owndefault : {false, true}) {
        SCOPED_TRACE(owndefault ? "with a default of its own" : "without a default");
        tdocumentform w;
        auto* simulate = new QPushButton("Simulate", &w);
        auto* clear = new QPushButton("Clear", &w);
        w.layout()->addWidget(simulate);
        w.layout()->addWidget(clear);
        // A button the window keeps from answering Return, as the experiments' Start buttons.
        auto* deaf = new QPushButton("Start", &w);
        deaf->setAutoDefault(false);
        w.layout()->addWidget(deaf);
        int deafpressed = 0;
        QObject::connect(deaf, &QPushButton::clicked, [&] { ++deafpressed; });
        if (owndefault) clear->setDefault(true);
        int simulated = 0, cleared = 0;
        QObject::connect(simulate, &QPushButton::clicked, [&] { ++simulated; });
        QObject::connect(clear, &QPushButton::clicked, [&] { ++cleared; });
        QTimer::singleShot(0, &w, [&] {
            w.Edit1->setFocus();
            QTest::keyClicks(w.Edit1, "12");
            QTest::keyClick(w.Edit1, Qt::Key_Return);
            QTest::keyClick(w.Edit1, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(simulated, 0);
            EXPECT_EQ(cleared, owndefault ? 2 : 0);
            EXPECT_EQ(w.Edit1->text(), QStringLiteral("12"));
            simulate->setFocus();
            QTest::keyClick(simulate, Qt::Key_Return);
            EXPECT_EQ(simulated, 1);
            deaf->setFocus();
            QTest::keyClick(deaf, Qt::Key_Return);
            EXPECT_EQ(deafpressed, 0);
            EXPECT_TRUE(w.isVisible());
            w.SetDocumentChanged(false);
            w.close();
        });
        w.exec();
    }
}

// Each way of closing asks before a changed document goes; the answer decides.
TEST(ModuleWindowDocument, EveryCloseAsksAndTheAnswerDecides)
{
    using tclose = void (*)(tdocumentform&);
    const struct {
        const char* way;
        tclose close;
    } ways[] = {
        {"Close button", [](tdocumentform& w) { w.OKBtn->click(); }},
        {"close box", [](tdocumentform& w) { w.close(); }},
        {"reject", [](tdocumentform& w) { w.reject(); }},
        {"accept", [](tdocumentform& w) { w.accept(); }},
    };
    const struct {
        int answer;
        bool savesucceeds;
        bool closes;
        int saves;
    } answers[] = {
        {common::mrCancel, true, false, 0},
        {common::mrNo, true, true, 0},
        {common::mrYes, true, true, 1},
        {common::mrYes, false, false, 1},  // a failed or cancelled save keeps the window
    };
    for (const auto& way : ways)
        for (const auto& a : answers) {
            SCOPED_TRACE(std::string(way.way) + " answer " + std::to_string(a.answer));
            common::trecordingsink sink;
            sink.answers = {a.answer};
            tdocumentform w;
            w.savesucceeds = a.savesucceeds;
            ShowEdited(w);
            way.close(w);
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].text, "Save changes?");
            EXPECT_EQ(sink.messages[0].buttons, common::mbYesNoCancel);
            EXPECT_EQ(w.isVisible(), !a.closes);
            EXPECT_EQ(w.saves, a.saves);
            EXPECT_EQ(w.DocumentChanged(), a.saves == 0 || !a.savesucceeds);  // only a save clears it
            EXPECT_EQ(w.Edit1->text(), "12");  // the edit is kept either way
        }
}

TEST(ModuleWindowDocument, AnUnchangedDocumentClosesWithoutAQuestionAndNewAsksTheSame)
{
    common::trecordingsink sink;
    tdocumentform w;
    w.show();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(sink.messages.empty());
    // The window's New and Open ask through the same call: Cancel keeps, No lets go.
    ShowEdited(w);
    sink.answers = {common::mrCancel, common::mrNo};
    EXPECT_FALSE(w.AskSaveDocument());
    EXPECT_TRUE(w.DocumentChanged());
    EXPECT_TRUE(w.AskSaveDocument());
    EXPECT_TRUE(w.DocumentChanged());  // until the window replaces the document
    EXPECT_EQ(sink.messages.size(), 2u);
    // Closed with the question cancelled, a later Close asks again (the Main menu after it).
    sink.answers = {common::mrCancel, common::mrNo};
    w.OKBtn->click();
    EXPECT_TRUE(w.isVisible());
    w.OKBtn->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(sink.messages.size(), 4u);
    w.close();
}

TEST(ModuleWindowHints, TheBalloonsGoWhenAModalWindowOpensOverThem)
{
    tdocumentform w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    common::thintset hints(&w);
    widgets::TBalloonHint* general = hints.ShowAt("shintalgemeen", "General", QPoint(20, 20));
    widgets::TBalloonHint* own = hints.ShowPointingAt("shintinvullen", "Own", w.OKBtn);
    ASSERT_TRUE(general->isVisible() && own->isVisible());
    bool coveredwhileopen = true;
    QDialog output(&w);
    output.setObjectName("output");
    testsupport::OnNextModal([&](QWidget* m) {
        coveredwhileopen = general->isVisible() || own->isVisible();
        m->close();
    });
    output.exec();
    EXPECT_FALSE(coveredwhileopen);
    EXPECT_FALSE(general->isVisible());
    EXPECT_FALSE(own->isVisible());
    // A balloon shown again afterwards stays until the next modal window.
    hints.ShowAt("shintalgemeen", "General", QPoint(20, 20));
    EXPECT_TRUE(general->isVisible());
}

}  // namespace
