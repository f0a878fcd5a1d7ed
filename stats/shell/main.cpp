// Tabulon, the statistics program.
#include "stats/shell/programstart.h"

int main(int argc, char** argv) { return stats::TabulonMain(argc, argv); }
