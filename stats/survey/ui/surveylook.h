// The survey's fonts and colours as the windows show them: stored fonts (a negative height is in
// pixels) and colours (0x00BBGGRR) to and from Qt's; and how their item trees show the titles.
#pragma once

#include <QColor>
#include <QFont>

#include <cstdint>

#include "common/records/streamrecords.h"

namespace stats {

QFont SurveyFont(const common::tlesfont& f);
// The font as stored, keeping what Qt does not carry (pitch, colour) from `was`.
common::tlesfont SurveyFontRecord(const QFont& font, const common::tlesfont& was);
QColor FromColourRef(int32_t c);
int32_t ToColourRef(const QColor& c);
}  // namespace stats
