// The financial mathematics window as the window tests open it: prepared, shown at 1000 x 650
// with the left-to-right profile, and the helpers that type into its edits and count colours.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>

#include "graphing/graph/settingsprofile.h"
#include "graphing/modules/calculus/ui/geldform.h"

namespace graphing {

// How many pixels of the picture have the colour (0x00BBGGRR).
inline int Count(const QImage& image, canvas::TColor colour) {
    const QRgb want = qRgb(canvas::GetRValue(colour), canvas::GetGValue(colour), canvas::GetBValue(colour));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
    return n;
}

class GeldWindow : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    Tgeldform* w_ = nullptr;
    void SetUp() override {
        profile_->left_to_right = true;
        currentProfile = profile_.get();
        w_ = new Tgeldform;
        w_->resize(1000, 650);
        w_->PREPAREFORM();
        w_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        delete w_;
        currentProfile = nullptr;
    }
    void Type(tnumberedit* e, const char* text) {
        e->setText(QString::fromLatin1(text));
        QApplication::processEvents();
    }
    QImage Picture() const { return w_->rentebeeld.Image().copy(); }
};

}  // namespace graphing
