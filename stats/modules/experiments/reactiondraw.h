// The pictures of the reaction-time window's drawing area, drawn on a canvas of its size: the
// instructions between runs and the growing yellow circle of a space-bar attempt.
#pragma once

#include "platform/canvas/canvas.h"
#include "stats/modules/experiments/reaction.h"

namespace stats {

inline constexpr canvas::TColor ReactionAreaGrey = canvas::RGB(229, 229, 229);
inline constexpr canvas::TColor ReactionStimulusColour = canvas::RGB(255, 255, 151);

// The whole area grey, then from a third down and a fifth across what the ticked boxes ask:
// "Choose spacebar or mouse" when neither is ticked.
void DrawReactionInstructions(canvas::tcanvas& c, bool space, bool mouse);
// The filled circle of the attempt around its centre (solid, the stimulus colour).
void DrawReactionCircle(const treactie& model, canvas::tcanvas& c);

}  // namespace stats
