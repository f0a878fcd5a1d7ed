#pragma once
#include "common/messages/messages.h"
