// The question program's start: the shared windows' table and the seven control classes, the set
// it opens (the first argument, else the first "Begin*.les" of the current folder by name, else
// the default set) and the editor as its main window, maximised. The program ends when the
// editor closes; a termination signal closes it as the close box does.
#pragma once

namespace questions {

int QuizwrightMain(int argc, char** argv);

}  // namespace questions
