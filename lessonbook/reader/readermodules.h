// The reader's own lists for the item link editor: the statistics and graphing modules by their
// Dutch names (leading blanks in a statistics name show its menu level), and the lesson-book
// window's program description that carries them.
#pragma once

#include <span>

#include "lessonbook/author/linktables.h"
#include "lessonbook/author/starterform.h"

namespace lessonbook {

std::span<const tmoduleentry> ReaderStatisticsModules();
std::span<const tmoduleentry> ReaderGraphingModules();

// The lesson-book window as Folianto builds it.
tstarterprogram FoliantoStarter();

}  // namespace lessonbook
