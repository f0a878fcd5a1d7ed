// The linear-programming model as the user edits and stores it (texts only; lpmodel.h translates
// them) and its ".lp" file: the tag "LP for KQ", the objective, the conditions and the
// commentary (string blocks and lists of them), then one byte for the direction (1 Minimum,
// 0 Maximum). Files written before the direction byte open as Maximum.
//
// Every reader makes a new model and returns none when it refused the file after its message (a
// wrong tag, a missing, damaged or cut file, a failed download), so the caller keeps its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/stream/stream.h"

namespace graphing::lp {

inline const char* const LpFileTag = "LP for KQ";
inline const char* const NotLpFileMessage = "This is not a valid Linear Programming file";

class t_lp {
public:
    bool minimise = true;
    std::string path;      // file name or web address it came from or was saved to
    std::string fileName;  // name part of a file's path; empty for a new model or an address
    std::string objective;
    std::vector<std::string> conditions;
    std::vector<std::string> commentary;

    static std::unique_ptr<t_lp> Create() { return std::make_unique<t_lp>(); }
    static std::unique_ptr<t_lp> CreateFromFile(const std::string& name);
    static std::unique_ptr<t_lp> CreateFromURL(const std::string& address);
    // False after the wrong-tag message; damaged or cut bytes throw stream::read_error.
    bool ReadFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
    // Sets path and fileName on success; false with the error text (the old file is kept).
    bool SaveToFile(const std::string& name, std::string& error);
    // Whether a save must ask for a name: a new model, or one that came from a web address.
    bool NeedsSaveName() const;
};

// The example a window shows when no model is current: rice and soy, Minimum.
std::unique_ptr<t_lp> BuiltInLpExample();

// The current model (none until a window or the start parameters make one).
extern std::unique_ptr<t_lp> currentLpModel;

}  // namespace graphing::lp
