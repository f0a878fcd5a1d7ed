#include <QApplication>
#include "stats/data/dataset.h"
#include "fuzz/common.h"
