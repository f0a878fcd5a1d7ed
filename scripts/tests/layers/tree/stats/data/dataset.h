#pragma once
#include "stats/app/globals.h"
#include "stats/formula/eval.h"
