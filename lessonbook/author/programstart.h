// Folioforge's start: the shared windows' table, the lesson-book window and the start screen as
// the main window; the program ends when the start screen closes. A termination signal (the
// session ending) closes the program through its event loop, as closing the windows would.
#pragma once

namespace lessonbook {

int FolioforgeMain(int argc, char** argv);

}  // namespace lessonbook
