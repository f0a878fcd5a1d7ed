// The words and window rules of the assignment side that differ from one program to the next:
// the texts of the lesson tab, the check button and the two messages, and how the assignment
// window is placed and fitted when it opens. Each program sets its table once at start-up
// (SetAssignmentProgram), before any assignment is loaded; the common code reads the current one.
// Without a call the shared wording holds (the statistics program keeps it).
#pragma once

#include <cstdint>
#include <string>

namespace common {

struct tassignmentprogram {
    std::string lessontab = "Test";  // tab of the question page
    std::string checkcaption = "Check";
    std::string againcaption = "Again";  // the check button on a checked question
    // Asked on "Check" when an answer is missing (Warning, Yes and No).
    std::string notfilledmessage = "Not all items are filled\rContinue with control";
    // Shown when a question set was made by a newer version (Warning, OK); nothing is loaded.
    std::string newerlessonmessage =
        "This file has been make with a newer version of Quizplay. \r\nThe file cannot be loaded.";
    // Opening the window scrolls text 1 back to the kept position (else it opens at its top).
    bool restorescroll = true;
    // The first showing fits the window's height to a short text 1: when the text is more than
    // fitmargin pixels lower than the window, the height becomes text height + fitextra.
    int fitmargin = 50;
    int fitextra = 70;
    // Every assignment text the command line loads fits the window again (else only the first
    // showing of the run does).
    bool refitoneachtext = false;
    // Background of the question editor until a question gives its own colour (0x00BBGGRR);
    // -1 keeps the editor's own.
    int32_t questioncolour = -1;
    // The module windows (TshoweditForm) open maximised, in this font (empty: the application's)
    // of this height in pixels.
    bool modulemaximised = false;
    std::string modulefont;
    int modulefontpixels = 0;
};

// The table of this program; the shared wording until SetAssignmentProgram.
const tassignmentprogram& AssignmentProgram();
void SetAssignmentProgram(const tassignmentprogram& table);

}  // namespace common
