// GoogleTest prints a QString it compares as its text in quotes: a test includes this header
// for readable failures of texts.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
