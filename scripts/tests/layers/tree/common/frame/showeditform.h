#pragma once
#include <QDialog>
#include "common/numberedit/ui/numberedit.h"
