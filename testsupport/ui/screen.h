// Windows checked on a screen of the size a user has: the offscreen platform's own screen is
// smaller than the programs are made for, so a suite remakes the application on one of its own.
//
//   static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
//   static void TearDownTestSuite() { testsupport::UseStartScreen(); }
#pragma once

namespace testsupport {

// Remakes the application on an offscreen screen of width x height pixels at 96 dpi.
void UseScreenOfSize(int width, int height);
// Remakes the application as the test program started it.
void UseStartScreen();

}  // namespace testsupport
