// Quizwright, the question-set maker.
#include "questions/shell/quizwrightstart.h"

int main(int argc, char** argv) { return questions::QuizwrightMain(argc, argv); }
