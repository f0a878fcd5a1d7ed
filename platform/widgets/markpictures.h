// The 16 by 16 tick and cross pictures that mark lines that add up and lines that do not, drawn
// in code on a transparent picture: a green tick and a red cross.
#pragma once

#include <QImage>

namespace widgets {

inline constexpr int MarkPictureSize = 16;
const QImage& TickPicture();
const QImage& CrossPicture();

}  // namespace widgets
