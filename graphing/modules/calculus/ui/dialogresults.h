// The result with which a definition dialog of the calculus modules ends on its "Main menu": the
// window that showed it closes too.
#pragma once

namespace graphing {

inline constexpr int MainMenuResult = -5;

}  // namespace graphing
