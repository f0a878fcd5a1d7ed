// Acting on the modal window a test is about to open (a dialog, a message box, a file dialog)
// while the code under test runs its exec().
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace testsupport {

// Calls act with the modal window that opens next (polled every 10 ms, up to 5 s; a modal other
// than `except` counts). A dialog still open 5 s after the action is cancelled, so that a test
// whose action failed to close it fails instead of waiting for ever.
void OnNextModal(std::function<void(QWidget*)> act, QWidget* except = nullptr);
// The next modal window is a file dialog: the file at path (UTF-8) is chosen, without asking
// before an existing file is replaced.
void ChooseFileOnNextModal(const std::string& path);

}  // namespace testsupport
