#include "stats/data/dataset.h"
#include <QApplication>
#include "stats/data/tests/fixtures.h"
