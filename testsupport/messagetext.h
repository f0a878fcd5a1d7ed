// Whether a message names a file as the user wrote it: messages are Windows-1252, so a path with
// letters above 127 must appear there in Windows-1252, never as the system's UTF-8 bytes. A
// failed save names the file twice: where the program says what failed and where the system says
// why.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline ::testing::AssertionResult NamesTheFileTwice(const std::string& text, const std::string& shown)
{
    const size_t first = text.find(shown);
    if (first == std::string::npos || text.find(shown, first + 1) == std::string::npos)
        return ::testing::AssertionFailure() << "not named twice: " << text;
    if (text.find('\xc3') != std::string::npos) return ::testing::AssertionFailure() << "UTF-8 bytes in: " << text;
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
