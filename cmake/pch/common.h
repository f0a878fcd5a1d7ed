// Precompiled once per Qt-heavy target (suite_library of a folder that links Qt Widgets, and every
// test program): the standard and Qt headers most of their files include, parsed once instead of
// in every file. Only what the target's include paths offer is taken, so a Widgets-free test
// program gets no Widgets headers. Code still includes what it uses: the builds without
// precompiled headers (SUITE_PCH=OFF, the fuzz and benchmark trees) must compile too.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#if __has_include(<QString>)
#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#endif

#if __has_include(<QGuiApplication>)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextDocument>
#endif

#if __has_include(<QWidget>)
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#endif
