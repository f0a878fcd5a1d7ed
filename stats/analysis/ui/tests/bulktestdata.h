// What the tests of the two bulk dialogs share: the names of a list's variables, the lines of an
// output file, and a folder of the test's own for the files a run writes.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "stats/data/dataset.h"

namespace stats::bulktest {

inline std::vector<std::string> Names(const std::vector<tvariabele*>& vs)
{
    std::vector<std::string> n;
    for (const tvariabele* v : vs) n.push_back(v->name);
    return n;
}

inline std::vector<std::string> FileLines(const std::filesystem::path& p)
{
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

inline std::filesystem::path Folder(const std::string& tag)
{
    return std::filesystem::temp_directory_path() / (tag + "_" + std::to_string(::getpid()));
}

}  // namespace stats::bulktest
