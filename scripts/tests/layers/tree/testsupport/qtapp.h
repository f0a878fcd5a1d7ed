#pragma once
#include <QApplication>
#include "platform/rtl/rtl.h"
