// The main block of Tabulon: the shared windows and services, the hidden main window with its
// launcher form, and the message loop that ends when the main window closes.
#pragma once

#include <string>
#include <vector>

namespace stats {

// The application's name, run rule and the edition's window icon, set first by the main block.
void SetUpApplication();

// The program after the start-up: needs the QApplication. Returns the process's exit code, 0.
int RunMainBlock();

// The whole program: the arguments made absolute, the start-up, the application and the main
// block.
int TabulonMain(int argc, char** argv);

}  // namespace stats
