/*
 * Saves the canvas font's size and style before changing them, so overlapping objects on one
 * canvas must end in reverse order.
 */
#include "stats/draw/axisfont.h"

#include "stats/app/settings.h"

namespace stats {

tenlargedfont::tenlargedfont(canvas::tcanvas& c) : c_(c), size_(c.Font.Size), style_(c.Font.Style)
{
    const tinstelobject& p = ActiveProfile();
    c.Font.Size += p.selbol_extra_assen;
    if (p.selbol_asbold) c.Font.Style |= canvas::fsBold;
}

tenlargedfont::~tenlargedfont()
{
    c_.Font.Size = size_;
    c_.Font.Style = style_;
}

}  // namespace stats
