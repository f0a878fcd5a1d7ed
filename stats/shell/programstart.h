// The main block of Tabulon: the shared windows and services, the hidden main window with its
// launcher form, and the message loop that ends when the main window closes.
#pragma once

#include <string>
#include <vector>

namespace stats {

// The application's name, run rule and the edition's window icon, set first by the start-up.
void SetUpApplication();

// The start-up of the command line and the settings profiles, once the QApplication exists: the
// application set up, and downloads waiting behind the download dialog. Returns why the start-up
// failed, empty when it did not.
std::string StartUpWithWindows(const std::string& program, const std::vector<std::string>& arguments);

// The program after the start-up: needs the QApplication. Returns the process's exit code, 0.
int RunMainBlock();

// The whole program: the arguments made absolute, the application, the start-up and the main
// block.
int TabulonMain(int argc, char** argv);

}  // namespace stats
