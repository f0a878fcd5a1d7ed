#pragma once
#include "stats/app/globals.h"
