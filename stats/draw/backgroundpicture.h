// The program's background picture: a soft gradient of our own, kept as a JPEG in the program's
// resources and decoded once, on first use. The metronome stretches it behind its body.
#pragma once

#include <QImage>

namespace stats {

// The decoded picture (never null: a picture that cannot be decoded gives a plain light one).
const QImage& BackgroundPicture();

}  // namespace stats
