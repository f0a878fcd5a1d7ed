#pragma once
#include "common/numberedit/scanner.h"
#include "stats/numberedit/functable.h"
