#pragma once
#include <QWidget>
#include "stats/widgets/listgrid.h"
#include "testsupport/qtapp.h"
