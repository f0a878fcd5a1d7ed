#pragma once
#include "platform/rtl/rtl.h"
#include "common/messages/messages.h"
