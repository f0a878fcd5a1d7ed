// Curvello, the graphing program.
#include "graphing/shell/programstart.h"

int main(int argc, char** argv) { return graphing::CurvelloMain(argc, argv); }
