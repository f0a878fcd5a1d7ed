/*
 * Compares each pair of windows once by frame rectangle, title bar included, and lists those that
 * meet.
 */
#include "testsupport/ui/overlap.h"

#include <QWidget>

namespace testsupport {

std::string OverlappingWindows(const std::vector<QWidget*>& windows) {
    std::string pairs;
    for (size_t i = 0; i < windows.size(); ++i)
        for (size_t j = i + 1; j < windows.size(); ++j) {
            QWidget *a = windows[i], *b = windows[j];
            // Frames side by side do not intersect: one covering x 0 to 99 clears one starting at
            // 100.
            if (!a->isVisible() || !b->isVisible() || !a->frameGeometry().intersects(b->frameGeometry())) continue;
            if (!pairs.empty()) pairs += ' ';
            pairs += a->objectName().toStdString() + "/" + b->objectName().toStdString();
        }
    return pairs;
}

}  // namespace testsupport
