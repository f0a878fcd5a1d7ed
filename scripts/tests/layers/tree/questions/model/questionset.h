#pragma once
#include <QLabel>
#include "common/messages/messages.h"
