#pragma once
#include "platform/rtl/rtl.h"
