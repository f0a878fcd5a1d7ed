// Folioforge, the lesson-book authoring program.
#include "lessonbook/author/programstart.h"

int main(int argc, char** argv) { return lessonbook::FolioforgeMain(argc, argv); }
