#include "lessonbook/model/pathtools.h"

#include <algorithm>

#include "lessonbook/model/itempaths.h"
#include "lessonbook/model/walks.h"

namespace lessonbook {

void RelocateItemFiles(tstartplanning& book, bool documents, bool settingsFiles, bool program) {
    if (!book.root) return;
    for (auto& top : book.root->children)
        ForEachItem(*top, [&](tstarter& i) { RelocateItemPaths(i, book, documents, settingsFiles, program); });
}

void RelativeProgramLocations(tguide& guide, const std::string& programFile) {
    for (tlocation l : {locTABULON, locKQ, locRVF, locMAKEFOLIANTO, locVRAGEN, locIDEAMESH, locKAART}) {
        std::string& stored = guide.stored[size_t(l)];
        // A full name has a drive, or is this machine's "/...".
        // The locations file is this machine's: its relative paths take this machine's separator,
        // so that they read as the same name as a path typed or browsed here.
        if (stored.find(':') != std::string::npos || (!stored.empty() && stored[0] == '/')) {
            std::string relative = MakeRelativePath(programFile, stored);
            if (relative == stored) continue;  // another drive: stays as it is
            std::replace(relative.begin(), relative.end(), '\\', '/');
            stored = relative;
        }
    }
    ExpandLocations(guide);
}

int AdaptBookPaths(tstartplanning& book, int mode, const std::string& text) {
    int count = 0;
    if (!book.root || mode < adaptAddText || mode > adaptLowerCase) return 0;
    for (auto& top : book.root->children)
        ForEachItem(*top, [&](tstarter& i) {
            switch (mode) {
                case adaptAddText: AddPathPrefix(i, text, count); break;
                case adaptRemoveText: RemovePathPrefix(i, text, count); break;
                case adaptStrip: StripFolders(i, count); break;
                default: LowerCaseNames(i, count); break;
            }
        });
    return count;
}

std::string AdaptedCountMessage(int count) { return std::to_string(count) + " bestandsnamen zijn aangepast"; }

}  // namespace lessonbook
