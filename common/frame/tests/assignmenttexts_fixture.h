// Assignment texts for the window tests: RTF made by the test itself.
#pragma once

#include <memory>
#include <string>

#include "common/assignment/assignment.h"

namespace atest {

inline std::unique_ptr<common::trtf> RtfText(const std::string& rtf)
{
    auto t = common::trtf::Create();
    t->Write(rtf.data(), rtf.size());
    t->Seek(0);
    return t;
}

// An RTF text of this many lines.
inline std::string LongRtf(int lines)
{
    std::string s = "{\\rtf1\\ansi ";
    for (int i = 0; i < lines; ++i) s += "Line " + std::to_string(i) + " of the task\\par ";
    return s + "}";
}

}  // namespace atest
