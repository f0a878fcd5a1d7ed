#include "lessonbook/model/book.h"

namespace lessonbook {

tfont FontOfPoints(const std::string& name, int points, int32_t style) {
    // The platform's MulDiv rounds halves away from zero.
    const int32_t pixels = (points * 96 * 2 + 72) / (72 * 2);
    return tfont{name, style, -pixels, 0, 0};
}

void tjpegplaatje::store(stream::Stream& s) const {
    tRVF m(bytes);
    SaveBlob(s, m);
}

tbookformat& FolioforgeFormat() {
    static tbookformat format;
    return format;
}

std::unique_ptr<tstarter> tstarter::Create(const tstartplanning& book) {
    auto item = std::make_unique<tstarter>();
    item->pictureBoxWidth = book.pictureBoxWidth;
    item->readingPaneWidth = book.readingPaneWidth;
    item->layoutExtra = book.layoutExtra;
    return item;
}

std::unique_ptr<tstartplanning> NewBook(const tbookformat& format) {
    auto book = std::make_unique<tstartplanning>();
    book->saveRelative = format.saveRelative;
    book->root = tstarter::Create(*book);
    book->root->title = "First exercise";
    auto first = tstarter::Create(*book);
    first->title = "Item 1";
    first->showComment = 0;
    book->root->children.push_back(std::move(first));
    return book;
}

void SetItemLayout(tstarter& item, int32_t pictureBoxWidth, int32_t readingPaneWidth, int32_t layoutExtra) {
    ForEachItem(item, [&](tstarter& i) {
        i.pictureBoxWidth = pictureBoxWidth;
        i.readingPaneWidth = readingPaneWidth;
        i.layoutExtra = layoutExtra;
    });
}

tusedprograms UsedPrograms(const tstartplanning& book) {
    tusedprograms used;
    if (!book.root) return used;
    ForEachItem(static_cast<const tstarter&>(*book.root), [&](const tstarter& i) {
        if (i.kind == kindStatistics) used.statistics = true;
        if (i.kind == kindGraphing) {
            used.graphing = true;
            if (i.graphModule > 2000) used.graphingAbove2000 = true;
        }
    });
    return used;
}

}  // namespace lessonbook
