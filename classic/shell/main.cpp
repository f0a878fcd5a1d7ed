// Tabulon Classic, the older edition of the statistics program.
#include "classic/shell/classicstart.h"
#include "stats/shell/programstart.h"

int main(int argc, char** argv) {
    classic::UseClassicEdition();
    return stats::TabulonMain(argc, argv);
}
