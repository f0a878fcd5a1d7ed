// Starting an item: the command line an item gives (the text the started programs parse), the
// same fields as an argument list, the argument files, and the launch itself on the reading
// tree's double click. Programs are started detached with an argument list, in the book's folder,
// never through a shell (platform/shell); documents and pages open in the desktop's application.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lessonbook/model/book.h"
#include "lessonbook/model/guide.h"


namespace lessonbook {

struct tcatalogues;

// The part of the text after its last slash or backslash (the whole text when it has none): the
// file name proposed for a book read from the web.
std::string UrlFileName(const std::string& text);

// Trimmed text, in double quotes when it still holds a blank.
std::string QuoteIfBlank(const std::string& text);

// The command line of the item: the program, then its fields each after one blank; empty fields
// stay as empty arguments. Empty for kinds 0, 6, 100 and the reader's web kinds. The locations
// come from the guide, whose format says whether this is the reader.
std::string BuildCommandLine(const tstarter& item, const tstartplanning& book, const tguide& guide);

// What is started: the program and its arguments, each field one argument (UTF-8), empty fields
// left out. An empty program starts nothing.
struct targumentlist {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const targumentlist&) const = default;
};
targumentlist BuildArgumentList(const tstarter& item, const tstartplanning& book, const tguide& guide);

// The text editor and one of the item's statistics assignment texts (which 1: the first, else
// the second), resolved and quoted.
std::string EditorCommandLine(const tstarter& item, const tstartplanning& book, const tguide& guide, int which);

// The lines of an argument file for the item (".vmtbn" for kind 1, ".vmgrf" for kind 2).
std::vector<std::string> ArgumentFileLines(const tstarter& item);

// The lesson-book window, as the launch needs it. The window implements it; tests record it.
class tlaunchhost {
public:
    virtual ~tlaunchhost() = default;
    // The current book (the window owns it).
    virtual std::unique_ptr<tstartplanning>& Book() = 0;
    // The item of the selected node of the reading tree; null when none is selected or the node
    // carries none.
    virtual tstarter* SelectedItem() = 0;
    virtual bool AuthoringMode() const = 0;
    // Keeps the reading page's pane sizes in the item and the book and the reading tree's state in
    // the book.
    virtual void KeepReadingState(tstarter& item) = 0;
    // Stores the item being edited and rebuilds the current book's child lists from the edit tree.
    virtual void StoreEditedItem() = 0;
    // The page tabs, "Open" and "Titels en vormgeving" of the authoring window.
    virtual void EnablePageTabs(bool on) = 0;
    virtual void EnableOpen(bool on) = 0;
    virtual void EnableTitles(bool on) = 0;
    // Fills both trees from the current book, sets the log-book menu items, applies the book's
    // look and selects: the first node (a linked book opened) or the restored state (back).
    virtual void ShowCurrentBook(bool restoredParent) = 0;
    virtual void Beep() = 0;
    virtual void Warning(const std::string& text) = 0;
    virtual void CloseWindow() = 0;
    virtual void Repaint() = 0;
    // The reader's catalogues of outside environments (none unless the window has them).
    virtual const tcatalogues& Catalogues() const;
    // Whether the window shows its menu bar, where the locations are set (the reader may hide it).
    virtual bool MenuShown() const { return true; }
};

// What happened on a launch (for the tests and the log).
enum class tlaunchresult { Nothing, Started, Opened, Refused, BookOpened, BookMissing, WentBack, Stopped, Closed, Failed };

// The name of a location's program as the locations dialog labels its row ("Tabulon", "Curvello
// Studio", "Quizplay", ...).
const char* LocationLabel(tlocation l);
// Where the user of a lesson-book window sets the program locations.
struct tlocationsplace {
    bool reader = false;     // Folianto: its texts are Dutch
    bool authoring = false;  // the reader's authoring mode: its menus
    bool menuShown = true;   // false: no menu bar, so the locations file itself is named
    std::string guideFile;   // the locations file
};
// The place as a sentence: the menu command of the window, or, where it shows no menu bar, the
// locations file and the location's key (none for LocationCount).
std::string LocationsSetIn(const tlocationsplace& place, tlocation l);
// What the user reads when an item's program cannot be started: the program, the path tried (left
// out when empty) and where its location is set, in the lesson-book program's language.
std::string FailedStartMessage(const std::string& program, const std::string& path, const tlocationsplace& place,
                               tlocation l);
// What the user reads when an extra-program item names a program that is none of the locations:
// books start only those.
std::string UnlistedProgramMessage(const std::string& program, const tlocationsplace& place);
// What the user reads when the desktop opens nothing for an item's document or web page (no
// program for its kind, no browser): the document or address, in the program's language.
std::string NotOpenedMessage(const std::string& document, bool reader);
// What the user reads when an item's document is not there (a book copied without its pictures
// and sounds): the full path looked at, in the program's language.
std::string MissingDocumentMessage(const std::string& document, bool reader);
// The menu command where the locations are set, as the window of that program and mode names it.
std::string LocationsCommand(bool reader, bool authoring);

// The reading tree's double click. Kinds 10 to 12 of the reader open their outside page in the
// browser: an empty address, or one that is no http or https address, opens nothing and beeps.
// A program that cannot be started is reported with FailedStartMessage through the host's
// Warning (Failed), an extra program that is none of the locations with UnlistedProgramMessage
// (Refused), a document that is not there with MissingDocumentMessage (Failed), a document or
// page the desktop opens nothing for with NotOpenedMessage (Failed);
// the lesson player, when it is Quizwright, gets its player word before the set.
tlaunchresult LaunchItem(tlaunchhost& host, const tguide& guide);

// Whether the path names a program rather than a document: an execute bit or a ".desktop" file.
bool IsProgramFile(const std::string& utf8Path);

}  // namespace lessonbook
