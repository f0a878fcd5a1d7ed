// The set-up files of the sampling windows (Tabulon's and the Classic ones, one and two
// populations), driven through the window's Open and Save buttons: an edit marks the set-up
// changed, Open asks first while it is (Cancel keeps everything and shows no file dialog, No
// opens, Yes saves first and opens only when that saved), an unchanged set-up opens at once, and
// Save clears the mark. The window is found by the object names every sampling window gives its
// buttons ("BitBtn9" Open, "BitBtn10" Save).
#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/frame/showeditform.h"
#include "common/messages/messages.h"
#include "stats/modules/sampling/samplingexperiment.h"

namespace samplingtest {

// Answers every file dialog that opens while it lives with the next of `names` (UTF-8 paths), and
// cancels one that finds none left; `shown` counts them all.
class tfiledialogs {
public:
    tfiledialogs() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            ++shown;
            if (names.empty()) {
                static_cast<QDialog*>(d)->reject();
                return;
            }
            d->setOption(QFileDialog::DontConfirmOverwrite);
            d->selectFile(QString::fromStdString(names.front()));
            names.pop_front();
            static_cast<QDialog*>(d)->accept();
        });
        timer_.start(10);
    }

    std::deque<std::string> names;
    int shown = 0;

private:
    QTimer timer_;
};

// One open window: the window, the box of its (first) sample size, which the edits step up, and
// its current set-up.
struct tsetupwindow {
    common::TshoweditForm* window = nullptr;
    QSpinBox* samplesize = nullptr;
    std::function<stats::tdistsampling&()> setup;

    int shown() const { return samplesize->value(); }
    void edit() const { samplesize->setValue(samplesize->value() + 1); }
};

// Any of the sampling windows (each has its Setup()).
template <class Form>
tsetupwindow Described(Form& w, QSpinBox* samplesize) {
    return {&w, samplesize, [&w]() -> stats::tdistsampling& { return w.Setup(); }};
}

inline QToolButton* Button(const tsetupwindow& t, const char* name) {
    auto* b = t.window->findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(b, nullptr) << name;
    return b;
}

// Every step of the question in one window. `file` is a set-up file whose sample size is
// `filevalue`, unlike the window's; `folder` takes the files saved on the way.
inline void CheckTheQuestion(const tsetupwindow& t, common::trecordingsink& sink, const std::string& file,
                             int filevalue, const std::string& folder) {
    QToolButton* open = Button(t, "BitBtn9");
    QToolButton* save = Button(t, "BitBtn10");
    ASSERT_TRUE(open && save && t.samplesize);
    tfiledialogs dialogs;
    auto press = [&](QToolButton* b, std::deque<int> answers, std::deque<std::string> names) {
        sink.messages.clear();
        sink.answers = std::move(answers);
        dialogs.names = std::move(names);
        dialogs.shown = 0;
        b->click();
    };
    auto asked = [&] {
        return sink.messages.size() == 1 && sink.messages[0].text == common::SaveChangesQuestion &&
               sink.messages[0].buttons == common::mbYesNoCancel;
    };

    // The window as it came up is unchanged: Open goes straight to the file.
    ASSERT_NE(t.shown(), filevalue);
    EXPECT_FALSE(t.setup().changed.on) << "the window's own filling counts as no edit";
    press(open, {}, {file});
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(t.shown(), filevalue);
    EXPECT_FALSE(t.setup().changed.on) << "an opened set-up is unchanged";

    // Cancel keeps the edit, and no file dialog opens.
    t.edit();
    const int edited = t.shown();
    ASSERT_NE(edited, filevalue);
    EXPECT_TRUE(t.setup().changed.on);
    press(open, {common::mrCancel}, {});
    EXPECT_TRUE(asked());
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_EQ(t.shown(), edited);
    EXPECT_TRUE(t.setup().changed.on);

    // No drops the edit for the file.
    press(open, {common::mrNo}, {file});
    EXPECT_TRUE(asked());
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(t.shown(), filevalue);
    EXPECT_FALSE(t.setup().changed.on);

    // Yes with the save dialog cancelled saves nothing and so opens nothing.
    t.edit();
    press(open, {common::mrYes}, {});
    EXPECT_TRUE(asked());
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(t.shown(), edited);
    EXPECT_TRUE(t.setup().changed.on);

    // Yes saves the edit, then opens the file.
    const std::string extension = "." + QFileInfo(QString::fromStdString(file)).suffix().toStdString();
    const std::string kept = folder + "/kept" + extension;
    press(open, {common::mrYes}, {kept, file});
    EXPECT_TRUE(asked());
    EXPECT_EQ(dialogs.shown, 2);
    EXPECT_EQ(t.shown(), filevalue);
    EXPECT_FALSE(t.setup().changed.on);
    if (auto saved = stats::tdistsampling::LoadFromFile(kept)) {
        EXPECT_EQ(saved->samplesize1, edited);
    } else {
        ADD_FAILURE() << "Yes saved nothing";
    }

    // Save clears the mark, so that the next Open asks nothing.
    t.edit();
    press(save, {}, {folder + "/saved" + extension});
    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(t.setup().changed.on);
    press(open, {}, {file});
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(t.shown(), filevalue);
}

// `open` opens the window through its module code, runs the checks it is given and closes the
// window through its button; `describe` gives the tsetupwindow of an open window; `extension`
// is the window's file extension (".SAMPLE").
template <class Open, class Describe>
void CheckOpenAsksForAChangedSetup(Open open, Describe describe, common::trecordingsink& sink, const char* extension) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString(), file = folder + "/a" + extension;
    stats::tdistsampling a;
    a.samplesize1 = 17;
    a.SaveToFile(file);
    open([&](auto& w) { CheckTheQuestion(describe(w), sink, file, 17, folder); });
}

// Closing the window with an edited set-up asks the question (the set-up outlives the window,
// but the program's end would drop it): Cancel keeps the window open; No closes it and keeps the
// edit, so that the window opened again shows it, still changed; Yes saves through the save
// dialog before the window closes. An unchanged set-up closes without a question. `open` closes
// the window through its own button after the checks, answering No when nothing else is queued.
template <class Open, class Describe>
void CheckCloseAsksForAnEditedSetUp(Open open, Describe describe, common::trecordingsink& sink, const char* extension) {
    QTemporaryDir dir;
    const std::string kept = dir.path().toStdString() + "/kept" + extension;
    auto asked = [&](size_t count) {
        bool all = sink.messages.size() == count;
        for (const auto& m : sink.messages) all = all && m.text == common::SaveChangesQuestion && m.buttons == common::mbYesNoCancel;
        return all;
    };
    int edited = 0;
    sink.messages.clear();
    open([&](auto& w) {
        const tsetupwindow t = describe(w);
        t.edit();
        edited = t.shown();
        sink.answers = {common::mrCancel};
        EXPECT_FALSE(t.window->close()) << "Cancel closed the window";
        EXPECT_TRUE(asked(1));
        EXPECT_TRUE(t.window->isVisible());
        EXPECT_EQ(t.shown(), edited);
        sink.answers = {common::mrNo};
    });
    EXPECT_TRUE(asked(2)) << "closing an edited set-up asked nothing";
    sink.messages.clear();
    tfiledialogs dialogs;
    open([&](auto& w) {
        const tsetupwindow t = describe(w);
        EXPECT_EQ(t.shown(), edited);
        EXPECT_TRUE(t.setup().changed.on);
        dialogs.names = {kept};
        sink.answers = {common::mrYes};
    });
    EXPECT_TRUE(asked(1));
    EXPECT_EQ(dialogs.shown, 1);
    if (auto saved = stats::tdistsampling::LoadFromFile(kept)) {
        EXPECT_EQ(saved->samplesize1, edited);
    } else {
        ADD_FAILURE() << "Yes saved nothing";
    }
    sink.messages.clear();
    open([&](auto& w) { EXPECT_FALSE(describe(w).setup().changed.on) << "the saved set-up still counts as changed"; });
    EXPECT_TRUE(sink.messages.empty()) << "closing a saved set-up asked";
}

// One edit (after its preparation, when it has one) and whether it marks the set-up changed.
template <class Form>
struct tmarkcase {
    const char* what;
    std::function<void(Form&)> prepare, edit;
    bool marks;
};

// The cases in order in one window, each from an unmarked set-up.
template <class Form>
void CheckMarks(Form& w, const std::vector<tmarkcase<Form>>& cases) {
    for (const tmarkcase<Form>& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.prepare) c.prepare(w);
        w.Setup().changed.on = false;
        c.edit(w);
        EXPECT_EQ(w.Setup().changed.on, c.marks);
    }
}

}  // namespace samplingtest
