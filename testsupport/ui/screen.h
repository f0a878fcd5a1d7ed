// Windows checked on a screen of the size a user has: the offscreen platform's own screen is
// smaller than the programs are made for, so a suite remakes the application on one of its own.
//
//   static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
//   static void TearDownTestSuite() { testsupport::UseStartScreen(); }
//   static void SetUpTestSuite() { testsupport::UseScaledScreen(2, 2560, 1440); }   // 200 %
#pragma once

namespace testsupport {

// Remakes the application on an offscreen screen of width x height pixels at 96 dpi.
void UseScreenOfSize(int width, int height);
// Remakes the application on an offscreen screen of width x height device pixels that Qt scales
// by `factor` (QT_SCALE_FACTOR, as on a laptop set to 150 % or 200 %): windows see a screen of
// width / factor x height / factor pixels and paint at `factor` device pixels to their pixel.
void UseScaledScreen(double factor, int width, int height);
// Remakes the application on the screen of a school laptop, 1920 x 1080 at 150 %: 1280 x 720
// pixels, less what the desktop's title bar takes beyond the offscreen platform's frame of a
// pixel, so that a window kept inside it meets the room it has there (WindowOffLaptopScreen).
void UseLaptopScreen();
// Remakes the application as the test program started it (unscaled).
void UseStartScreen();

}  // namespace testsupport
