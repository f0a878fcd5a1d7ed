#pragma once
#include "graphing/formula/funtab.h"
