#pragma once
#include <QWidget>
#include "common/widgets/listgrid.h"
#include "testsupport/qtapp.h"
