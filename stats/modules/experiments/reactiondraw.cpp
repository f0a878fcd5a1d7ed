/*
 * Paints the reaction-time area in a look shared by the whole program; each routine sets its own
 * brush, so neither depends on the brush left by earlier drawing.
 */
#include "stats/modules/experiments/reactiondraw.h"

namespace stats {

treactionlook ReactionLook;

void DrawReactionInstructions(canvas::tcanvas& c, bool space, bool mouse) {
    c.Brush.Color = ReactionLook.area;
    c.Brush.Style = canvas::bsSolid;
    c.FillRect(canvas::TRect{0, 0, c.Width(), c.Height()});
    const int x = c.Width() / 5;
    int y = c.Height() / 3;
    // With a clear brush the letters go straight onto the filled area, without a background box.
    c.Brush.Style = canvas::bsClear;
    c.Font.Color = ReactionLook.text;
    c.Font.SetBold(true);
    if (!space && !mouse) c.TextOut(x, y, "Choose spacebar or mouse");
    if (space) {
        c.TextOut(x, y, "Press the space bar as fast as you can after the appearance of the bullet");
        // The mouse line moves down only when both boxes are ticked.
        y += 2 * c.TextHeight("h");
    }
    if (mouse) c.TextOut(x, y, "Use the mouse to click on the button after the appearance of the button");
    c.Brush.Style = canvas::bsSolid;
}

void DrawReactionCircle(const treactie& model, canvas::tcanvas& c) {
    c.Brush.Color = ReactionStimulusColour;
    c.Brush.Style = canvas::bsSolid;
    c.Pen.Color = canvas::clBlack;
    c.Ellipse(model.x - model.radius, model.y - model.radius, model.x + model.radius, model.y + model.radius);
}

}  // namespace stats
