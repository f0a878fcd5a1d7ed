// Folianto's start: the shared windows' Dutch table, then the lesson-book window as the main
// window; closing it ends the program. A termination signal closes the program through its
// event loop, as closing the window would.
#pragma once

namespace lessonbook {

// The application's name and window icon, set first by the program.
void SetUpFoliantoApplication();

int FoliantoMain(int argc, char** argv);

}  // namespace lessonbook
