// The fixture the tests of Tabulon's and Curvello's settings windows share: the program's profile
// list, current profile and settings file name kept aside and put back, a scratch folder holding
// the settings file, the window made with its file and new-password dialogs answered from the
// test's queues, and its controls and menu commands found by object name.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QWidget>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/messages/messages.h"

namespace common {

template <class Window, auto& List, auto& Current, auto& FileName>
class tsettingswindowtest : public ::testing::Test {
protected:
    using tlist = typename std::remove_reference_t<decltype(List)>::element_type;
    using tprofile = std::remove_pointer_t<std::remove_reference_t<decltype(Current)>>;

    // file: the name, in the scratch folder, of the settings file the window works on.
    explicit tsettingswindowtest(const char* file) : file_(file) {}

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedList = std::move(List);
        savedCurrent = Current;
        savedName = FileName;
        List = tlist::Create();
        Current = &List->Items(0);
        FileName = Path(file_);
    }
    void TearDown() override
    {
        form.reset();
        List = std::move(savedList);
        Current = savedCurrent;
        FileName = savedName;
    }

    std::string Path(const char* name) const { return (dir.path() + "/" + name).toStdString(); }

    // The window, not yet shown. An open dialog gives the next of opens (none: cancelled), a
    // save dialog the next of saves; each records its filter and extension in filters (the save
    // dialogs in savefilters too), a save dialog the name it offered in proposed. The
    // new-password dialog gives newpassword (none: cancelled).
    void Make()
    {
        form = std::make_unique<Window>();
        form->dialogs.OpenFile = [this](QWidget*, const std::string& filter, const std::string& ext, std::string& name) {
            filters.push_back(filter + " " + ext);
            if (opens.empty()) return false;
            name = opens.front();
            opens.pop_front();
            return true;
        };
        form->dialogs.SaveFile = [this](QWidget*, const std::string& filter, const std::string& ext, std::string& name) {
            filters.push_back(filter + " " + ext);
            savefilters.push_back(filter + " " + ext);
            proposed = name;
            if (saves.empty()) return false;
            name = saves.front();
            saves.pop_front();
            return true;
        };
        form->dialogs.AskNewPassword = [this](std::string& password, QWidget*) {
            if (!newpassword) return false;
            password = *newpassword;
            return true;
        };
    }

    template <class T>
    T* C(const char* name) const
    {
        T* w = form->template findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* Menu(const char* name) const { return form->template findChild<QAction*>(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    std::unique_ptr<tlist> savedList;
    tprofile* savedCurrent = nullptr;
    std::string savedName;
    std::unique_ptr<Window> form;
    common::trecordingsink sink;
    std::deque<std::string> opens, saves;
    std::vector<std::string> filters, savefilters;
    std::string proposed;
    std::optional<std::string> newpassword;

private:
    const char* file_;
};

}  // namespace common
