// The question program's start: the shared windows' table and the seven control classes, the set
// it opens (the first argument, else the first "Begin*.les" of the current folder by name, else
// the default set) and the editor as its main window, maximised. The program ends when the
// editor closes; a termination signal closes it as the close box does.
//
// With the player word (common::QuizwrightPlayerWord) among the arguments the program is the
// lesson player alone: the first ".les" argument opens straight in the player, maximised, with no
// editor and so no way to save the set; the program ends when the player closes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "questions/model/questionset.h"

class QWidget;

namespace questions {

struct tquizwrightstart {
    bool playerOnly = false;
    std::vector<std::string> setArguments;  // what StartLesson takes
};
tquizwrightstart ReadQuizwrightArguments(const std::vector<std::string>& arguments);
// The window the start shows on the program's set (the player or the editor), maximised.
std::unique_ptr<QWidget> ShowStartWindow(const tquizwrightstart& start, std::unique_ptr<tles>& current);

// The application's name and window icon, set first by the program.
void SetUpApplication();

int QuizwrightMain(int argc, char** argv);

}  // namespace questions
