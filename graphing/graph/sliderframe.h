// The slider of a parameter without its window: the range and the value with their originals,
// the decimals of the value's text, the scale with its ticks and thumb drawn on a canvas, the
// thumb and scale drags, and the automatic run to and fro. The frame widget (ui/frame1.h) shows
// it; module windows and tests drive it directly.
//
//   tsliderframe s;                       // value 5 over 0 .. 10, speed level 3
//   s.edittextchanged = [&](const std::string& t) { ... };   // the owner's change event
//   s.SetParameter(true, 1.2345, 5, -5);  // edit " 1.23", value 1.23
//   s.teken(paintbox);                    // the scale, for the paint box's size
//   s.MouseMove(400, 35, false); s.MouseDown(400, 35); s.MouseMove(500, 35, true);
//
// Every change of the value goes through the edit's text: the frame writes the text, the owner
// hears of it through edittextchanged, and the frame reads the value back from the text, so the
// value is always what the text shows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"

namespace graphing {

using rtl::extended;

class tfunctie;

// A slider's value reaches a formula: the parameter of that name takes it, and so does its slot
// of the constant table (the parameter's index + 1), which the compiled code reads.
void ApplySliderValue(tfunctie& f, const std::string& name, extended value);

// A tick of the scale: value, label, pixel column, and where its label stands.
struct tslidertick {
    extended value = 0;
    std::string label;
    int position = 0;
    int labelleft = 0;
    int labelwidth = 0;
};

// The cursor the scale asks for; the numbers are the screen cursors the frame registers.
enum tslidercursor { scDefault = 0, scHand = 1, scGrab = 2, scLeft = 3, scRight = 4 };

// Timer interval (ms) and steps to cross the whole range at a speed level (0 .. 7; others are
// clamped).
struct tsliderspeed {
    int interval;
    int stepsperrange;
};
tsliderspeed SliderSpeed(int level);

// The scale's ticks for a range over a width in pixels, labels without positions: at most
// width characters of labels (count * (longest + 2)), or three ticks whatever they need. A
// label is "0" for a tick within a hundredth step of 0, else the value's shortest text with two
// blanks after a minus. None for an empty or reversed range.
std::vector<tslidertick> SliderTicks(extended minimum, extended maximum, int width);

class tsliderframe {
public:
    tsliderframe();

    extended minimum = 0, maximum = 10, value = 5;
    extended originalminimum = 0, originalmaximum = 10, originalvalue = 5;
    int decimals = 2;
    std::vector<tslidertick> ticks;
    canvas::TRect thumbrect{};
    int baseline = 0;
    bool thumbdrag = false, scaledrag = false;
    int lastx = 0;
    int direction = 1;
    int speedlevel = 3;
    int interval = 50, stepsperrange = 100;
    bool running = false;
    tslidercursor cursor = scDefault;
    canvas::tbitmap picture;
    canvas::tfont font;  // the paint box's font

    // The edit box: its text, and the owner's change event, called after each text the frame
    // writes.
    std::string edittext;
    std::function<void(const std::string&)> edittextchanged;

    // Takes a range and a value: decimals from the width, the value's text (" %.*f") written and
    // read back, then kept within the range; with store on also the originals.
    void SetParameter(bool store, extended newvalue, extended newmaximum, extended newminimum);
    // The edit's text as the owner got it: when it reads as a number within the range it becomes
    // the value (true); otherwise nothing changes.
    bool TakeEditText(const std::string& text);
    // Draws the scale into the picture for the paint box's size and shows it there.
    void teken(canvas::tpaintbox& box);
    // Draws the scale into the picture at that size.
    void Draw(int width, int height);

    // The left button on the scale (pixels of the paint box as last drawn).
    void MouseDown(int x, int y);
    void MouseMove(int x, int y, bool leftbutton);
    void MouseUp();

    // The reset button: range and value back to the originals.
    void Reset();
    // The run button down or up.
    void SetRunning(bool on);
    // One run step, or several at once (the steps a late timer tick owes), turning at the ends
    // as single steps would; the value is written and drawn once.
    void Timer1Timer(int steps = 1);
    // The speed bar's level: the timer interval and the steps per range.
    void SetSpeedLevel(int level);

private:
    void WriteValue(const char* format);
    void ClampValue();
    bool HasRange() const { return maximum > minimum; }
};

}  // namespace graphing
