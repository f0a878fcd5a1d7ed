// What a table-driven test checks on every module window of a program, opened the user's way:
// keys that must not close it (Escape, with no run going), F1 opening what its Help opens, and,
// for a family with a document, an edit followed by Close asking before it is dropped (Cancel
// keeps the window and the edit, No closes). Header only: the test programs that use it link the
// module-window base already.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/help/help.h"
#include "common/messages/messages.h"
#include "testsupport/ui/modaldriver.h"

namespace testsupport {

// A family's document: an edit made through the window, whether the window then counts it
// changed, and the question its Close asks.
struct tmoduledocument {
    std::function<void(common::TshoweditForm&)> edit;
    std::function<bool(common::TshoweditForm&)> changed = [](common::TshoweditForm& w) { return w.DocumentChanged(); };
    std::string question = common::SaveChangesQuestion;
    // The window's way back to the menu; its close box where it has no button of its own.
    std::function<void(common::TshoweditForm&)> close = [](common::TshoweditForm& w) { w.close(); };
};

struct tmodulecheck {
    std::vector<Qt::Key> keys{Qt::Key_Escape};  // each leaves the window open
    bool hashelp = true;                         // false: F1 opens nothing, as the window shows no Help
    const tmoduledocument* document = nullptr;
};

// Checks one module window and closes it.
inline void CheckModuleWindow(common::TshoweditForm& w, const tmodulecheck& check)
{
    QTest::qWait(1);
    w.SetDocumentChanged(false);

    // The keys, wherever the window puts the focus, leave it open.
    for (Qt::Key key : check.keys) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && w.isAncestorOf(focus) ? focus : &w, key);
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible()) << "key " << std::hex << int(key) << " closed it";
        if (!w.isVisible()) return;
    }

    // F1 opens the help topic that the Help button opens.
    std::vector<int> byf1, bybutton;
    std::vector<int>* into = &byf1;
    common::SetLocalHelp([&into](int32_t context) {
        into->push_back(context);
        return true;
    });
    QTest::keyClick(&w, Qt::Key_F1);
    if (QAbstractButton* help = w.helpbutton()) {
        into = &bybutton;
        help->click();
    } else if (QAction* command = w.helpaction()) {
        into = &bybutton;
        command->trigger();
    }
    if (check.hashelp) {
        EXPECT_FALSE(byf1.empty()) << "F1 opened no help";
        EXPECT_EQ(byf1, bybutton);
    } else {
        EXPECT_TRUE(byf1.empty());
    }
    common::SetLocalHelp(nullptr);

    // A document edited, then Close: Cancel keeps window and edit and leaves no result behind, so
    // that nothing closes the window afterwards; No closes.
    if (const tmoduledocument* d = check.document) {
        EXPECT_FALSE(d->changed(w)) << "changed before the edit";
        d->edit(w);
        EXPECT_TRUE(d->changed(w)) << "the edit did not mark the document changed";
        const int result = w.result();
        common::trecordingsink sink;
        sink.answers = {common::mrCancel};
        d->close(w);
        QTest::qWait(20);
        EXPECT_TRUE(w.isVisible()) << "Cancel closed it";
        EXPECT_TRUE(d->changed(w));
        EXPECT_EQ(w.result(), result) << "the cancelled close left its result";
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, d->question);
        sink.answers = {common::mrNo};
        d->close(w);
        EXPECT_FALSE(w.isVisible()) << "No kept it";
        EXPECT_EQ(sink.messages.size(), 2u);
        return;
    }
    w.close();
}

struct tmoduleresult {
    std::vector<std::string> windows;  // the module windows that came up, by class
    int forced = 0;                    // windows that had to be rejected
};

// Runs start, which opens a module and returns when its windows have closed. Each module window
// that comes up is checked as checkof says; a start dialog is accepted with what it proposes
// (prepare may fill it first), a file dialog is not chosen, any other window is closed. Messages
// are answered as Escape answers them.
inline tmoduleresult RunModule(const std::function<void()>& start,
                               const std::function<tmodulecheck(common::TshoweditForm&)>& checkof,
                               const std::function<void(QDialog&)>& prepare = {})
{
    tmoduleresult result;
    common::trecordingsink quiet;
    result.forced = DriveModalWindows(
        start,
        [&](QWidget* m) {
            if (auto* w = qobject_cast<common::TshoweditForm*>(m)) {
                result.windows.push_back(w->metaObject()->className());
                SCOPED_TRACE(result.windows.back());
                CheckModuleWindow(*w, checkof(*w));
                return;
            }
            if (qobject_cast<QFileDialog*>(m)) {
                static_cast<QDialog*>(m)->reject();
            } else if (auto* d = qobject_cast<QDialog*>(m)) {
                if (prepare) prepare(*d);
                d->accept();
            } else {
                m->close();
            }
        },
        3000);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

}  // namespace testsupport
