// Canvas pictures shown on a window's screen.
#pragma once

class QPainter;

namespace canvas {

// Sets up a painter on a window that shows canvas pictures. Pictures have one pixel per window
// pixel; on a screen scaled by a fraction (125 %, 150 %, 175 %) a picture pixel covers one device
// pixel here and two there, so one-pixel lines would show alternately thin and twice as thick.
// There the pixels are spread smoothly, and every line shows as wide as every other; on whole
// ratios (100 %, 200 %) each picture pixel stays a sharp block. Call it before drawing the picture.
void ShowPicturesEvenly(QPainter& p);

}  // namespace canvas
