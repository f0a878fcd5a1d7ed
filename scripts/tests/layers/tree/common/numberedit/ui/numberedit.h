#pragma once
#include <QLineEdit>
#include "common/numberedit/scanner.h"
