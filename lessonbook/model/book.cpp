/*
 * Makes new books and items with their starting values, and holds the two sets of format
 * parameters that these values come from. NewBook copies a format's texts into a book, then builds
 * the root and a first item through tstarter::Create, which takes the layout widths from the book;
 * the book's own values must therefore be in place before its items are made. SetItemLayout and
 * UsedPrograms both walk a finished tree with ForEachItem, one to write and one to gather facts.
 */
#include "lessonbook/model/book.h"

namespace lessonbook {

// Pixels are points times 96 / 72. Both sides are doubled so that the half needed for rounding
// stays a whole number: 8 points give (1536 + 72) / 144 = 11, stored as -11. Division cuts towards
// zero, so the rounding holds for sizes of 0 and up only.
tfont FontOfPoints(const std::string& name, int points, int32_t style) {
    // The platform's MulDiv rounds halves away from zero.
    const int32_t pixels = (points * 96 * 2 + 72) / (72 * 2);
    return tfont{name, style, -pixels, 0, 0};
}

void tjpegplaatje::store(stream::Stream& s) const {
    tRVF m(bytes);
    SaveBlob(s, m);
}

// One object for the whole program, made at the first call. It is returned by reference, so a
// setting changed through it is seen by every later caller, NewBook's default argument included.
tbookformat& FolioforgeFormat() {
    static tbookformat format;
    return format;
}

tbookformat& FoliantoFormat() {
    // The function runs once, at the first call; fields it doesn't set, such as saveRelative, keep
    // the defaults of tbookformat.
    static tbookformat format = [] {
        tbookformat f;
        f.writeVersion = 42;
        f.highestVersion = 42;
        f.newerMessage = "Dit bestand is aangemaakt met latere versie van de Folianto\rKan bestand niet laden.";
        f.adviceFile = "Studieadviezen_wiskunde.htm";
        f.damagedMessage = "Fout bij laden";
        f.reader = true;
        f.expires = true;
        f.rootTitle = "Eerste opdracht";
        f.line1Text = "Folianto";
        f.line2Text = "tussentitel";
        f.line3Text = "Subtitel";
        f.subtitle = "Subtitel";
        f.title = "KOP Hoofdtitel";
        f.oldText1 = "Extra programma";
        f.missingInformation = "Ontbrekende bestanden";
        f.stopMessage = "Het programma zou nu stoppen";
        return f;
    }();
    return format;
}

std::unique_ptr<tstarter> tstarter::Create(const tstartplanning& book, const tbookformat& format) {
    auto item = Create(book);
    // The topic is spareInt1 under another name, so this replaces the NoSpareInt default by 0, for
    // items of every kind.
    if (format.reader) item->mathunitedTopic() = 0;
    return item;
}

// The fields are listed by hand, in one list per type. A field added to tstarter must be added
// here as well, or copies silently get its default value.
std::unique_ptr<tstarter> tstarter::CreateCopy(const tstarter& source, bool withChildren) {
    auto item = std::make_unique<tstarter>();
    // Every field but the owned ones, then those as copies of their own.
    item->title = source.title;
    item->commentIsRtf = source.commentIsRtf;
    item->graphModule = source.graphModule;
    item->statModule = source.statModule;
    // A missing comment stays missing rather than turning into an empty document.
    if (source.comment) item->comment = std::make_unique<tRVF>(source.comment->Bytes());
    item->kind = source.kind;
    item->reservedInts = source.reservedInts;
    for (auto f : {&tstarter::statDataFile, &tstarter::statSettingsFile, &tstarter::graphDataFile,
                   &tstarter::graphSettingsFile, &tstarter::extraProgram, &tstarter::statAssignment1,
                   &tstarter::statAssignment2, &tstarter::graphAssignment1, &tstarter::graphAssignment2,
                   &tstarter::mindMapAssignment, &tstarter::mapAssignment, &tstarter::lessonAssignment,
                   &tstarter::statLessonFile, &tstarter::graphLessonFile, &tstarter::mindMapFile, &tstarter::mapFile,
                   &tstarter::lessonFile, &tstarter::bookFile, &tstarter::extraProgramFile, &tstarter::associatedFile,
                   &tstarter::mediaFile, &tstarter::statArgumentFile, &tstarter::graphArgumentFile,
                   &tstarter::spareText1, &tstarter::spareText2, &tstarter::spareText3})
        (*item).*f = source.*f;
    for (auto f : {&tstarter::mapNumber, &tstarter::mapPresentation, &tstarter::mapLevel, &tstarter::assignLeft,
                   &tstarter::assignWidth, &tstarter::assignTop, &tstarter::assignHeight, &tstarter::pictureBoxWidth,
                   &tstarter::readingPaneWidth, &tstarter::layoutExtra, &tstarter::spareInt1, &tstarter::spareInt2,
                   &tstarter::algebrakitExercise, &tstarter::math4allTopic, &tstarter::algebrakitMode})
        (*item).*f = source.*f;
    for (auto f : {&tstarter::showAssignment, &tstarter::showComment, &tstarter::spareFlag1, &tstarter::spareFlag2,
                   &tstarter::spareFlag3})
        (*item).*f = source.*f;
    if (withChildren)
        for (const auto& c : source.children) item->children.push_back(CreateCopy(*c, true));
    return item;
}

// The widths are copied at this moment; a later change in the book reaches existing items only
// through something like SetItemLayout.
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
    book->line1Text = format.line1Text;
    book->line2Text = format.line2Text;
    book->line3Text = format.line3Text;
    book->subtitle = format.subtitle;
    book->title = format.title;
    book->oldText1 = format.oldText1;
    book->adviceFile = format.adviceFile;
    // The root is never shown, so the book needs the item below it to have anything in its tree.
    book->root = tstarter::Create(*book, format);
    book->root->title = format.rootTitle;
    auto first = tstarter::Create(*book, format);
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
    // The cast selects the const walk: a const book still yields a changeable root through its
    // unique_ptr.
    ForEachItem(static_cast<const tstarter&>(*book.root), [&](const tstarter& i) {
        if (i.kind == kindStatistics) used.statistics = true;
        if (i.kind == kindGraphing) {
            used.graphing = true;
            // The limit itself doesn't count: 2000 leaves the flag off and 2001 sets it, as does
            // no new item with its default of -1. Items of other kinds are not asked for their
            // graphModule.
            if (i.graphModule > 2000) used.graphingAbove2000 = true;
        }
    });
    return used;
}

}  // namespace lessonbook
