// Curvello's start-up state and its start parameters. Before any window exists the start-up
// collects the arguments (the lines of a ".vmgrf" argument file take their place) and
// verwerkparameters reads them: the start module, the graphing window's item set, the
// assignment window's rectangle and switches, every document it names into its program-wide
// slot, the profile list and the profile in force, and a graph document in every case.
#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace graphing {

class tfunctielijst;
class tzoeklijst;

// ---- the program-wide start-up state
// The module the command line gives; -1 when none.
extern int32_t startModule;
// startModule as the first tick saw it; the main-menu loop sets it back to 0.
extern int32_t firstTickModule;
// The menu's answer: -2 nothing chosen yet, -1 stop, otherwise a module number or a level.
extern int32_t menuChoice;
// The level the main-menu loop opens the next menu at.
extern int32_t reopenLevel;
// Set once the start-up state is complete; the first tick waits for it.
extern bool readyFlag;
// Set when the graph document was made new from the profile.
extern bool newDocumentFlag;
// "TOONINFO": the assignment window shows its place in its caption.
extern bool showPositionFlag;

// The assignment window's place as the command line sets it, in pixels.
struct tassignmentplace {
    int left = 0, top = 0, width = 300, height = 300;
};
extern tassignmentplace assignmentRect;

// The current documents that are not module models.
extern std::unique_ptr<tfunctielijst> currentGraphDocument;

// ---- reading the command line
// The module number an older lesson book writes, as this program numbers it.
int32_t MapModuleNumber(int32_t given);

// A list of numbers in 1..255; any character that is not a digit separates them, 0 and numbers
// above 255 are left out.
std::bitset<256> leesnummerset(const std::string& text);

// The arguments as the start-up collects them: in order until the first one whose extension,
// in any case, is ".vmgrf" and that names an existing file; the lines of that file replace all
// of them (arguments before it are dropped, those after it ignored). An argument file that
// cannot be read leaves the argument as an ordinary one. A relative line that names nothing in
// programFolder (where verwerkparameters reads it) but names a file beside the argument file
// becomes that file's full path.
std::vector<std::string> CollectArguments(const std::vector<std::string>& arguments,
                                          const std::string& programFolder = {});

// Empties the start-up state and the current documents as the program's start does.
void ResetStartState();

// Frees the documents the modules keep from one start to the next (the calculus document and the
// models of the differential equations, two variables, linear programming, complex functions and
// sequences): the next start of each module begins anew, with its definition dialog.
void ResetModuleDocuments();

// Reads the arguments for a screen of the given size, with the program in programFolder (which
// becomes the current folder). Documents that cannot be read are reported by their readers and
// leave their slots as they were; ends with a profile in force and a graph document.
void verwerkparameters(const std::vector<std::string>& arguments, int screenWidth, int screenHeight,
                       const std::string& programFolder);

}  // namespace graphing

// The table of starters lives below the modules, so that each registers its own.
#include "graphing/graph/modulestarters.h"
