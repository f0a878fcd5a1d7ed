// Precompiled for every test program: the common headers and GoogleTest (and QtTest where the
// program links it).
#pragma once

#include "cmake/pch/common.h"

#include <gtest/gtest.h>

#if __has_include(<QTest>)
#include <QSignalSpy>
#include <QTest>
#endif
