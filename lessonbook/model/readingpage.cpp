/*
 * Plain arithmetic on the sizes and positions passed in, plus a gate that remembers when it last
 * let a link through.
 */
#include "lessonbook/model/readingpage.h"

#include "platform/rtl/rtl.h"

namespace lessonbook {

int CommentPanelHeight(int headingHeight, int documentHeight, int treePaneHeight, int titleHeight, int subtitleHeight) {
    const int h = headingHeight + documentHeight + 15;
    if (h < treePaneHeight - titleHeight - subtitleHeight) return h;
    return treePaneHeight - headingHeight;
}

int PictureRoom(int treePaneHeight, int lastRowBottom, int titleHeight, int subtitleHeight) {
    return treePaneHeight - lastRowBottom - titleHeight - subtitleHeight - 30;
}

bool HandOverNode(bool hasItem, int kind, int mouseX, int textLeft, bool pictureBoxShown, int treeWidth,
                  int scrollBarWidth) {
    if (!hasItem || kind == 0 || mouseX <= textLeft) return false;
    return pictureBoxShown || mouseX < treeWidth - scrollBarWidth - 15;
}

double SystemNow() { return rtl::Now(); }

bool tjumpgate::Pass() {
    const double now = clock_();
    // The clock counts days, so 1.0 / 86400 is one second. A refused call leaves lastJumpTime
    // alone: after a pass at 0.0 s, calls at 0.6 s and 1.2 s give false and true.
    if (now - lastJumpTime < 1.0 / 86400) return false;
    lastJumpTime = now;
    return true;
}

}  // namespace lessonbook
