#pragma once
#include <QMainWindow>
#include "stats/output/tabel.h"
#include "stats/shell/launchers.h"
