// The redraw guard of a module window: a picture is redrawn from its inputs on every change of
// an input, and a change made while a redraw runs (a spin arrow held down, a field the redraw
// itself sets) must not start a second redraw inside the first. Such a request is remembered and
// the redraw runs once more when the current one ends, so the last input is always drawn; many
// requests during one redraw still give one more run.
//
//   common::tredrawguard guard_;
//   void bintoets() { guard_.Run([this] { DrawBinomialPage(); }); }
//
// A failure thrown by the redraw ends it: the guard is free again, the pending request is
// dropped (the inputs that failed would fail again) and the exception reaches the caller.
#pragma once

#include <functional>

namespace common {

class tredrawguard {
public:
    // Runs the redraw unless one is under way; then only asks for one more run and returns false.
    bool Run(const std::function<void()>& redraw);
    // A redraw is under way (the busy flag of the window's pages).
    bool Busy() const { return busy_; }
    // A run was asked for during the current one.
    bool Pending() const { return again_; }
    // Asks for one more run of the redraw under way (a value it read has changed since).
    void Again()
    {
        if (busy_)
            again_ = true;
    }

private:
    bool busy_ = false;
    bool again_ = false;
};

}  // namespace common
