// The controls of a page in the set editor: selected by a click or press, their pop-up menu and
// its commands, one undo step per edit of the page, and the sound button's picture.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidgetAction>

#include <fstream>

#include "common/frame/tests/questionpage_fixture.h"
#include "platform/richtext/native.h"
#include "questions/model/questionset.h"
#include "questions/ui/bewerkcontrolform.h"
#include "questions/ui/distractorform.h"
#include "questions/ui/maaklessenform.h"
#include "platform/widgets/filedialog.h"
#include "questions/ui/quizwrightside.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace qptest;
using questions::tcontrolkind;
using questions::Tbewerkcontrolform;
using questions::tles;
using questions::Tmaaklessenform;

ControlData Sound(const QString& caption)
{
    ControlData d = Control("TWavButton", ControlKind::SoundButton, caption);
    d.sound = {'R', 'I', 'F', 'F'};
    d.width = 90;
    d.height = 28;
    return d;
}

ControlData Link(const QString& caption)
{
    ControlData d = Control("TBitBtn", ControlKind::Button, caption);
    d.hint = "verder.les";
    d.width = 90;
    d.height = 28;
    return d;
}

ControlData Radio(const QString& caption) { return Control("TLMDRadioButton", ControlKind::RadioButton, caption); }

class ControlMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        questions::StartQuizwrightSide();
        current = tles::CreateDefault();
        form = std::make_unique<Tmaaklessenform>(current);
        form->resize(1100, 700);
        form->show();
        auto found = form->Tree()->findItems("Vraag 1", Qt::MatchExactly | Qt::MatchRecursive);
        form->Tree()->setCurrentItem(found.first());
    }
    void TearDown() override
    {
        form.reset();
        common::SetAssignmentProgram({});
    }
    // Shows a page with the controls, as the tree shows a stored page.
    void Show(const std::vector<ControlData>& controls)
    {
        questions::NodePage(form->Tree()->currentItem())->text = common::tRVF(Page("Vraag:", controls));
        form->TreeView1Change();
        QCoreApplication::processEvents();
    }
    richtext::Document& Doc() const { return *form->editor->Doc(); }
    std::vector<int> Positions() const
    {
        std::vector<int> out;
        for (const richtext::Item& item : richtext::Items(Doc()))
            if (item.kind == richtext::ItemKind::Control)
                out.push_back(item.position);
        return out;
    }
    // Inserts a sound button at the caret through the properties dialog, as "Geluid" does.
    bool InsertSound(const QString& caption)
    {
        const std::string wav = (dir.path() + "/tik.wav").toStdString();
        std::ofstream(wav, std::ios::binary) << "RIFF....WAVE";
        Tbewerkcontrolform dialog(form.get());
        form->PrepareInsert(dialog, tcontrolkind::Sound);
        dialog.Memo2->setPlainText(caption);
        dialog.Bestand->SetFileName(wav);
        const bool done = form->InsertControlFrom(dialog, tcontrolkind::Sound);
        QCoreApplication::processEvents();
        return done;
    }
    QWidget* Widget(int position) const { return form->editor->ControlWidget(position); }
    void Unselect() const
    {
        QTextCursor c = form->editor->textCursor();
        c.setPosition(0);
        form->editor->setTextCursor(c);
    }
    static void ContextMenuOn(QWidget* w)
    {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), w->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(w, &e);
    }
    // Undoes until nothing is left to undo; the number of steps it took.
    int UndoSteps() const
    {
        int n = 0;
        while (Doc().isUndoAvailable() && n < 50) {
            Doc().undo();
            ++n;
        }
        return n;
    }

    QTemporaryDir dir;
    std::unique_ptr<tles> current;
    std::unique_ptr<Tmaaklessenform> form;
};

TEST_F(ControlMenu, AnsweringControlsAndButtonsGetTheMenuAndAreSelectedByAPressOrClick)
{
    Show({Edit("4"), Label("kat"), Combo({"a", "b"}, 1), Sound("Luister"), Link("Verder"), Radio("ja")});
    const std::vector<int> at = Positions();
    ASSERT_EQ(at.size(), 6u);
    QStringList captions;
    for (QAction* a : form->PopupMenu1->actions())
        captions << a->text();
    EXPECT_EQ(captions, (QStringList{"Bewerken", "Verwijderen", "Kopieren", "Knippen"}));

    // The menu on every answering control and button, also on a part of one (the sound
    // button's own button); it selects the control first, so its commands act on that one.
    for (int i = 0; i < 5; ++i) {
        Unselect();
        QWidget* w = Widget(at[i]);
        ASSERT_NE(w, nullptr);
        QWidget* target = i == 3 ? w->findChild<QPushButton*>() : w;
        ASSERT_NE(target, nullptr);
        ContextMenuOn(target);
        EXPECT_TRUE(form->PopupMenu1->isVisible()) << i;
        EXPECT_EQ(form->editor->SelectedControl(), at[i]) << i;
        form->PopupMenu1->hide();
    }
    // A radio button is not one of the page's own controls: the editor's own menu shows.
    Unselect();
    QString shown;
    QTimer::singleShot(50, [&shown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            shown = popup->objectName();
            popup->close();
        }
    });
    ContextMenuOn(Widget(at[5]));
    EXPECT_EQ(shown, "EditorPopup");
    EXPECT_FALSE(form->PopupMenu1->isVisible());
    EXPECT_EQ(form->editor->SelectedControl(), -1);

    // Left and right presses select edits and buttons (a press on a word label starts dragging
    // it, which a test cannot end).
    for (int i : {0, 3, 4}) {
        QWidget* w = i == 3 ? Widget(at[i])->findChild<QPushButton*>() : Widget(at[i]);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
            Unselect();
            QTest::mousePress(w, b, {}, QPoint(4, 4));
            EXPECT_EQ(form->editor->SelectedControl(), at[i]) << i;
            QTest::mouseRelease(w, b, {}, QPoint(4, 4));
        }
    }
    // A choice list is selected by its click (choosing an entry), not by a press.
    Unselect();
    auto* box = qobject_cast<QComboBox*>(Widget(at[2]));
    ASSERT_NE(box, nullptr);
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(form->editor->SelectedControl(), -1);
    emit box->activated(0);
    EXPECT_EQ(form->editor->SelectedControl(), at[2]);

    // "Bewerken" opens the properties of the selected control.
    form->editor->SelectControl(at[1]);
    bool opened = false;
    testsupport::OnNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Tbewerkcontrolform*>(w);
        ASSERT_NE(d, nullptr);
        opened = true;
        EXPECT_EQ(d->Edit1->text(), "kat");
        d->reject();
    });
    form->Bewerken1->trigger();
    EXPECT_TRUE(opened);
}

// "Bewerken" in the Beeld menu edits the selected control: with the caret in the text, or text
// selected, it is not offered; a control selected by a click offers it, and the pop-up has it too.
TEST_F(ControlMenu, BewerkenIsOfferedOnlyWithAControlSelected)
{
    Show({Edit("4"), Label("kat")});
    const std::vector<int> at = Positions();
    ASSERT_EQ(at.size(), 2u);
    Unselect();
    EXPECT_FALSE(form->Bewerken1->isEnabled());
    QTextCursor c = form->editor->textCursor();
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);  // plain text
    form->editor->setTextCursor(c);
    EXPECT_FALSE(form->Bewerken1->isEnabled());

    QTest::mousePress(Widget(at[1]), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(Widget(at[1]), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(form->editor->SelectedControl(), at[1]);
    EXPECT_TRUE(form->Bewerken1->isEnabled());
    Unselect();
    EXPECT_FALSE(form->Bewerken1->isEnabled());
    // Another page shown: nothing is selected there.
    form->editor->SelectControl(at[0]);
    EXPECT_TRUE(form->Bewerken1->isEnabled());
    form->Tree()->setCurrentItem(form->Tree()->topLevelItem(0));
    EXPECT_FALSE(form->Bewerken1->isEnabled());
}

TEST_F(ControlMenu, DeleteCutAndCopyActOnTheControlAndUndoInOneStep)
{
    Show({Edit("4"), Label("kat")});
    std::vector<int> at = Positions();
    ASSERT_EQ(at.size(), 2u);
    // What the author typed into the fill-in is what comes back on undo.
    auto* edit = qobject_cast<QLineEdit*>(Widget(at[0]));
    ASSERT_NE(edit, nullptr);
    edit->setText("vier");
    Doc().clearUndoRedoStacks();

    form->editor->SelectControl(at[0]);
    form->Verwijderen1->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(Positions().size(), 1u);
    EXPECT_EQ(richtext::ControlAt(Doc(), Positions()[0]).className, "TLMDSimpleLabel");
    Doc().undo();
    QCoreApplication::processEvents();
    at = Positions();
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(richtext::ControlAt(Doc(), at[0]).text, "vier");

    // Copy leaves the page as it is and puts the control on the clipboard.
    QApplication::clipboard()->clear();
    const QString before = richtext::Describe(Doc());
    form->editor->SelectControl(at[1]);
    form->Kopieren1->trigger();
    EXPECT_EQ(richtext::Describe(Doc()), before);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    // The editor's own document format is on the clipboard with the control.
    const QString native = "application/x-richtext-native";
    ASSERT_TRUE(copied->hasFormat(native));
    auto bytes = copied->data(native);
    auto clip = richtext::ReadNative(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_EQ(richtext::Items(*clip).size(), 1u);

    // Cut takes the label out; it comes back by one undo step, or pasted.
    Doc().clearUndoRedoStacks();
    form->editor->SelectControl(at[1]);
    form->Knippen1->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(Positions().size(), 1u);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(richtext::Describe(Doc()), before);
    form->editor->SelectControl(Positions()[1]);
    form->Knippen1->trigger();
    QCoreApplication::processEvents();
    form->editor->paste();
    QCoreApplication::processEvents();
    ASSERT_EQ(Positions().size(), 2u);
    EXPECT_EQ(richtext::ControlAt(Doc(), Positions()[1]).text, "kat");
}

TEST_F(ControlMenu, EveryEditOfThePageIsOneUndoStep)
{
    Show({Combo({"a", "b"}, 1)});
    const QString start = richtext::Describe(Doc());
    Doc().clearUndoRedoStacks();

    // Editing a control: its data, its name and the live widgets' states in one step.
    const int pos = Positions().at(0);
    Tbewerkcontrolform edit(form.get());
    edit.SetItem(richtext::ControlAt(Doc(), pos), "-1");
    edit.Memo1->setPlainText("x\ny\nz");
    edit.Breedte->setValue(150);
    ASSERT_TRUE(form->EditControlFrom(edit, pos));
    EXPECT_EQ(richtext::ControlAt(Doc(), pos).width, 150);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(richtext::Describe(Doc()), start);

    // Inserting a control, shift and size applied.
    Tbewerkcontrolform insert(form.get());
    form->PrepareInsert(insert, tcontrolkind::Label);
    insert.Edit1->setText("hond");
    ASSERT_TRUE(form->InsertControlFrom(insert, tcontrolkind::Label));
    EXPECT_EQ(Positions().size(), 2u);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_EQ(richtext::Describe(Doc()), start);

    // The multiple-choice table with its borders and answer cells.
    form->InsertMcTable({3, false, false});
    ASSERT_EQ(richtext::Tables(Doc()).size(), 1u);
    EXPECT_EQ(UndoSteps(), 1);
    EXPECT_TRUE(richtext::Tables(Doc()).empty());
    EXPECT_EQ(richtext::Describe(Doc()), start);
}

TEST_F(ControlMenu, SoundButtonsCarryThePictureOfTheSoundButtonOfTheRow)
{
    EXPECT_FALSE(form->Geluid->icon().isNull());
    Show({});
    ASSERT_TRUE(InsertSound("Luister"));
    const int pos = Positions().at(0);
    const richtext::ControlData d = richtext::ControlAt(Doc(), pos);
    EXPECT_EQ(d.kind, ControlKind::SoundButton);
    const QImage glyph = QImage::fromData(d.glyph.data(), int(d.glyph.size()));
    ASSERT_FALSE(glyph.isNull());
    const QImage button = form->Geluid->icon().pixmap(form->Geluid->iconSize()).toImage();
    EXPECT_EQ(glyph.convertToFormat(QImage::Format_ARGB32), button.convertToFormat(QImage::Format_ARGB32));
    // Stored and shown again, the page's button still shows it.
    form->bewaarvraag();
    form->TreeView1Change();
    QCoreApplication::processEvents();
    auto* shown = Widget(Positions().at(0))->findChild<QPushButton*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->icon().isNull());
    EXPECT_EQ(shown->text(), "Luister");
}

TEST_F(ControlMenu, ToolBarsShowPicturesAndCommandsWithoutWorkAreDisabled)
{
    for (const char* bar : {"ToolBarTree", "ToolBar1", "ToolBar2"}) {
        auto* b = form->findChild<QToolBar*>(bar);
        ASSERT_NE(b, nullptr) << bar;
        for (QAction* a : b->actions()) {
            if (!a->isSeparator() && !qobject_cast<QWidgetAction*>(a)) {
                EXPECT_FALSE(a->icon().isNull()) << bar << " " << a->objectName().toStdString();
            }
        }
    }
    EXPECT_EQ(form->Kleuren1->text(), "Kleuren");
    EXPECT_FALSE(form->Kleuren1->isEnabled());
    Tbewerkcontrolform properties(form.get());
    questions::Tdistractorform distractors("", form.get());
    for (QDialog* d : {static_cast<QDialog*>(&properties), static_cast<QDialog*>(&distractors)}) {
        auto* help = d->findChild<QPushButton*>("HelpBtn");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), "Help");
        EXPECT_FALSE(help->isEnabled());
    }
    // The page's own new command empties the page, which makes the set changed when stored.
    form->editor->Actions()->Get("New")->trigger();
    form->bewaarvraag();
    EXPECT_TRUE(form->Changed());
}

// Pictures of the control menu over a page and of a page with a sound button, for the notes
// (written only when QUIZWRIGHT_SHOTS names a folder).
TEST_F(ControlMenu, Screenshots)
{
    const QString folder = qEnvironmentVariable("QUIZWRIGHT_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP();
    form->resize(1200, 760);
    Show({Edit("4"), Label("kat"), Combo({"rood", "groen"}, 0), Link("Verder")});
    // The sound button as the "Geluid" button inserts it.
    QTextCursor end = form->editor->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(" ");
    form->editor->setTextCursor(end);
    ASSERT_TRUE(InsertSound("Luister"));
    form->editor->viewport()->update();
    QCoreApplication::processEvents();
    const std::vector<int> at = Positions();
    QImage page = form->grab().toImage();
    page.save(folder + "/sound-button-in-page.png");
    QWidget* label = Widget(at[1]);
    const QPoint corner(label->width() - 2, label->height() - 2);
    QContextMenuEvent e(QContextMenuEvent::Mouse, corner, label->mapToGlobal(corner));
    QApplication::sendEvent(label, &e);
    QCoreApplication::processEvents();
    form->editor->viewport()->repaint();
    QImage window = form->grab().toImage();
    const QImage menu = form->PopupMenu1->grab().toImage();
    QPainter p(&window);
    p.drawImage(form->mapFromGlobal(form->PopupMenu1->pos()), menu);
    p.end();
    window.save(folder + "/control-menu.png");
    form->PopupMenu1->hide();
}

}  // namespace
