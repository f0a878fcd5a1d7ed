// The question program's sets in ".les" files: the one reader and writer of the format
// (common/assignment/lesson.h, which the statistics and graphing programs read with) used the way
// the maker and its player use them. A refused file never replaces the set in hand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/assignment/lesson.h"

namespace questions {

using common::tantwoord;
using common::tles;
using common::tquestion;
using common::JoinAnswerLines;
using common::NumberQuestions;

// The question program's own Dutch words for a set it cannot read.
inline constexpr const char* NewerLessonText =
    "Dit bestand is aangemaakt met latere versie van Quizspeler\rKan bestand niet laden.";
std::string UnreadableLessonText(const std::string& name);

// Reads the file (UTF-8 path) into a new set that keeps the file name and its absolute folder.
// Throws common::newer_lesson_error, stream::read_error or stream::io_error; nothing is shown.
std::unique_ptr<tles> ReadLesson(const std::string& name);
// Writes the set to the file, atomically: the old file stays whole until the new one is
// complete. The set takes the file name and folder first. Throws stream::io_error.
void WriteLesson(tles& set, const std::string& name);

// Reads the file into a new set and swaps it in on success. A refused file shows the program's
// message (the newer-version warning, or the unreadable text naming the file) and leaves the
// current set; where there is none, the default set takes its place. True when the file was read.
bool OpenLesson(std::unique_ptr<tles>& current, const std::string& name);

// The set the program starts with: the first argument when there is one, else the first
// "Begin*.les" of the folder (by name), else the default set. A named set that cannot be read is
// reported by name and the default set is taken.
std::unique_ptr<tles> StartLesson(const std::vector<std::string>& arguments, const std::string& folder);

}  // namespace questions
