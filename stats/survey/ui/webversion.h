// "Create webversion": the filling-in window's web mode makes the web version of the current
// survey through a designer window that is never shown.
#pragma once

class QWidget;

namespace stats {

// Prepares a hidden designer on the current survey, makes the web version on it (it asks and
// reports itself) and releases it.
void CreateWebVersion(QWidget* parent);

}  // namespace stats
