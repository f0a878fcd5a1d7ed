// Folianto, the lesson-book reader.
#include "lessonbook/reader/readerstart.h"

int main(int argc, char** argv) { return lessonbook::FoliantoMain(argc, argv); }
