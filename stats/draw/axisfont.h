// The axis letters of the charts: the canvas font enlarged by the profile's
// "selbol_extra_assen" points and bold with its "selbol_asbold", for as long as the object
// lives; size and style go back when it goes.
#pragma once

#include "platform/canvas/canvas.h"

namespace stats {

class tenlargedfont {
public:
    explicit tenlargedfont(canvas::tcanvas& c);
    ~tenlargedfont();
    tenlargedfont(const tenlargedfont&) = delete;
    tenlargedfont& operator=(const tenlargedfont&) = delete;

private:
    canvas::tcanvas& c_;
    int size_;
    int style_;
};

}  // namespace stats
