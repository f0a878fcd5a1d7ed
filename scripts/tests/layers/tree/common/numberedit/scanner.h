#pragma once
#include "common/messages/messages.h"
#include "stats/data/dataset.h"
