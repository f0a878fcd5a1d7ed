// Folianto's start: the shared windows' Dutch table, then the lesson-book window as the main
// window; closing it ends the program. A termination signal closes the program through its
// event loop, as closing the window would.
#pragma once

namespace lessonbook {

int FoliantoMain(int argc, char** argv);

}  // namespace lessonbook
