// The desktop font of a projector set-up for a test's scope: the application font made the given
// point size (a 14-point font by default) and the font before restored afterwards.
//
//   testsupport::LargerApplicationFont large;
//   ... open the window as the program opens it, check that its texts fit ...
#pragma once

#include <QApplication>
#include <QFont>

namespace testsupport {

class LargerApplicationFont {
public:
    explicit LargerApplicationFont(int pointSize = 14) : saved_(QApplication::font())
    {
        QFont f = saved_;
        f.setPointSize(pointSize);
        QApplication::setFont(f);
    }
    ~LargerApplicationFont() { QApplication::setFont(saved_); }
    LargerApplicationFont(const LargerApplicationFont&) = delete;
    LargerApplicationFont& operator=(const LargerApplicationFont&) = delete;

private:
    QFont saved_;
};

}  // namespace testsupport
