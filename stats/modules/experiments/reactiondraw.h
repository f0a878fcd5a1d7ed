// The pictures of the reaction-time window's drawing area, drawn on a canvas of its size: the
// instructions between runs and the growing yellow circle of a space-bar attempt.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/reaction.h"

namespace stats {

inline constexpr canvas::TColor ReactionAreaGrey = canvas::RGB(229, 229, 229);
inline constexpr canvas::TColor ReactionStimulusColour = canvas::RGB(255, 255, 151);

// The look a program gives the window, Tabulon's by default: the drawing area's background (also
// of the rounded shape behind it) and the instructions' colour, the clock panel's background and
// height, the title and the start button's caption.
struct treactionlook {
    canvas::TColor area = ReactionAreaGrey;
    canvas::TColor text = canvas::clBlack;
    canvas::TColor clock = canvas::clSilver;
    int clockheight = 50;
    const char* title = "Reaction time";
    const char* start = "Start experiment";
};
extern treactionlook ReactionLook;

// The whole area in the look's colour, then from a third down and a fifth across, bold in the
// look's text colour, what the ticked boxes ask:
// "Choose spacebar or mouse" when neither is ticked.
void DrawReactionInstructions(canvas::tcanvas& c, bool space, bool mouse);
// The filled circle of the attempt around its centre (solid, the stimulus colour).
void DrawReactionCircle(const treactie& model, canvas::tcanvas& c);

}  // namespace stats
