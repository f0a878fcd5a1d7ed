// Folioforge's start: the shared windows' table, the lesson-book window and the start screen as
// the main window; the program ends when the start screen closes. A termination signal (the
// session ending) closes the program through its event loop, as closing the windows would.
#pragma once

class QCoreApplication;

namespace lessonbook {

// The application's name and window icon, set first by the program.
void SetUpFolioforgeApplication();

int FolioforgeMain(int argc, char** argv);

// SIGTERM and SIGINT end the application's event loop with exit code 0 (both programs).
void EndOnTermination(QCoreApplication& app);

}  // namespace lessonbook
