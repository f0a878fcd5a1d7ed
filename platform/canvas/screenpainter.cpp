/*
 * Smooths only if the device pixel ratio is off a whole number: 1.25 is off by 0.25.
 */
#include "platform/canvas/screenpainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace canvas {

void ShowPicturesEvenly(QPainter& p)
{
    const qreal ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    p.setRenderHint(QPainter::SmoothPixmapTransform, std::abs(ratio - std::round(ratio)) > 1e-6);
}

}  // namespace canvas
