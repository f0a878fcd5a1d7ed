// The words and window rules of the shared windows that differ from one program to the next:
// the texts of the lesson tab, the check button and the two messages, how the assignment window
// is placed and fitted when it opens, how answer cells look and act, the words of the answer-cell
// commands and the table-properties dialog, and the texts of the message and input boxes. Each
// program sets its table once at start-up (SetAssignmentProgram), before any document is loaded;
// the common code reads the current one. Without a call the shared wording holds (the statistics
// program keeps it).
#pragma once

#include <cstdint>
#include <string>

#include "common/messages/messages.h"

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
    // A typed text answer is compared without the blanks and control characters at its ends.
    bool trimtypedanswers = false;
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

    // Answer cells. A document's "rvcmulti" cells are ranked choices; without them such cells are
    // kept and saved back as they were but shown, pressed and scored as plain cells.
    bool rankedcells = true;
    // After checking, a right radio cell is green whether it was chosen or not (else only when
    // chosen; a right answer the reader left stays uncoloured).
    bool rightradiogreen = false;
    // The HTML export writes an input element (the cell name as its name, an empty id) before
    // the content of every radio and check cell that has content.
    bool htmlanswerinputs = false;
    // The HTML export writes the hint of any other cell after its opening tag (in a <div> when the
    // cell is empty); false: a plain cell's hint is not written.
    bool htmlcellhints = true;
    // The editors' context menu offers the kind commands and the select-cell command when the
    // caret is in a table.
    bool answercellpopup = false;
    // Captions of the kind commands.
    std::string cellradiocaption = "Multiple Choice question";
    std::string cellcheckcaption = "Yes-no question";
    std::string celldefaultcaption = "Normal celL";
    // The select-cell command then asks for the cell's name in a box of this title; empty: it
    // only selects the cell.
    std::string cellnametitle;
    std::string cellnameprompt = "Naam";
    // The answer-cell commands include "Table &Properties..." (the table-properties dialog).
    bool tablepropertiesaction = false;

    // The table-properties dialog: Dutch texts, and the page that edits the table's tag.
    bool dutchproperties = false;
    bool tagpage = true;

    // The message and input boxes.
    tmessagetexts messages;
};

// The answer-cell variant the authoring and the question program share, set on a table: right
// radio answers green after checking, ranked cells acting as plain ones, answer inputs in web
// pages, the commands in the editors' context menu with their Dutch captions, a cell-name box of
// the given title, and the plain table-properties dialog without the tag page.
void UseQuestionAnswerCells(tassignmentprogram& table, const std::string& cellnametitle);

// The height of the assignment window on the first show of a run: fitted to a short text (more
// than the table's fitmargin lower than the window: text height + fitextra), else kept.
int FirstFitHeight(int windowheight, int documentheight, const tassignmentprogram& rules);

// The table of this program; the shared wording until SetAssignmentProgram, which also hands
// the box texts to the message layer.
const tassignmentprogram& AssignmentProgram();
void SetAssignmentProgram(const tassignmentprogram& table);

}  // namespace common
