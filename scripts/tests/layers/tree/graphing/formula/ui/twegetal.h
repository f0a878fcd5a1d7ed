#pragma once
#include <QLineEdit>
#include "graphing/formula/funtab.h"
#include "common/numberedit/ui/numberedit.h"
