// Whether windows shown side by side (balloon hints, companion windows) keep clear of one another.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace testsupport {

// The pairs of visible windows among `windows` whose screen rectangles meet, as "a/b" by object
// name, separated by blanks; empty when none do.
std::string OverlappingWindows(const std::vector<QWidget*>& windows);

}  // namespace testsupport
