#pragma once
#include <QTextEdit>
#include "platform/richtext/richtext.h"
