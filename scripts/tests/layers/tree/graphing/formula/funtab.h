#pragma once
#include "common/numberedit/scanner.h"
#include "questions/model/questionset.h"
