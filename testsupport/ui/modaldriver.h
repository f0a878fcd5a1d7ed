// Drives every modal window a launcher opens until it returns: a table-driven test starts each
// module of a program the user's way and acts on the windows that come up (a start dialog, the
// module window, a message) without knowing them beforehand.
#pragma once

#include <functional>

class QWidget;

namespace testsupport {

// Runs start (which returns when its windows have closed). Each modal window that becomes the
// active one meanwhile (or shows modally, where the platform reports none active) is handed once
// to act, which closes it or leaves it to its launcher. A
// window still open `patiencems` after act ran is rejected, so that a launcher whose window
// would not close fails its test instead of hanging it. Returns how many windows were rejected
// so. A window that act itself opens (a dialog behind a button it clicks) is act's to answer:
// the driver does not act until act has returned.
int DriveModalWindows(const std::function<void()>& start, const std::function<void(QWidget*)>& act,
                      int patiencems = 5000);

// What a sweep over the modules does with a window in front of the one it checks: a file dialog
// is cancelled, any other dialog (a start dialog) accepted with what it proposes, and any other
// window closed.
void AnswerOtherWindow(QWidget* m);

}  // namespace testsupport
