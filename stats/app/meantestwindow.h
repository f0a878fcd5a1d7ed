// The test of a mean that module windows open on figures of their own (the memory game's words
// remembered against 7): the hypothesis-test family registers its window here, so a window of
// another family opens it without naming it (STATS_REGISTER_MEAN_TEST_WINDOW in a ui/ source).
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace stats {

// What the window's page of the test of a mean is filled with, as the texts its fields show.
struct tmeantest {
    std::string hypothesised;  // the mean of the null hypothesis
    int32_t n = 0;
    std::string mean;
    std::string sd;
};

// Opens the window modally, owned by `owner`, on the page of the test of a mean.
using tmeantestwindow = std::function<void(QWidget* owner, const tmeantest& test)>;

bool RegisterMeanTestWindow(tmeantestwindow window);
// False (nothing opened) when no window is registered.
bool OpenMeanTestWindow(QWidget* owner, const tmeantest& test);

}  // namespace stats

#define STATS_REGISTER_MEAN_TEST_WINDOW(window)                                               \
    namespace {                                                                               \
    [[maybe_unused]] const bool registered_mean_test_window = ::stats::RegisterMeanTestWindow((window)); \
    }
