// The windows of module families that the data table's menu opens on its own data set (the
// many-samples window, later the dancing windows). The data table stands above the families and
// names none of them: a family registers its window here under the name of the data table's
// handler (STATS_REGISTER_DATA_TABLE_WINDOW in a ui/ source of the family), and the handler does
// its own work around the window (cases set aside, the assignment window hidden) and opens it.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace stats {

// Opens the window modally on CurrentDataSet, owned by `owner` (the data table), and returns
// when it has closed.
using tdatatablewindow = std::function<void(QWidget* owner)>;

// A later registration of a name replaces the earlier one; null takes it out. Returns true, so
// that it can initialise a static registrar.
bool RegisterDataTableWindow(const std::string& handler, tdatatablewindow window);
bool HasDataTableWindow(const std::string& handler);
// False (nothing opened) when no window is registered under the name.
bool OpenDataTableWindow(const std::string& handler, QWidget* owner);

}  // namespace stats

#define STATS_REGISTER_DATA_TABLE_WINDOW_CAT2(a, b) a##b
#define STATS_REGISTER_DATA_TABLE_WINDOW_CAT(a, b) STATS_REGISTER_DATA_TABLE_WINDOW_CAT2(a, b)
#define STATS_REGISTER_DATA_TABLE_WINDOW(handler, window)                                               \
    namespace {                                                                                         \
    [[maybe_unused]] const bool STATS_REGISTER_DATA_TABLE_WINDOW_CAT(registered_table_window_, __LINE__) = \
        ::stats::RegisterDataTableWindow((handler), (window));                                          \
    }
