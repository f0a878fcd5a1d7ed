/*
 * Passes both prompts on to the shared dialogs in common.
 */
#include "graphing/graph/ui/inputdialogs.h"

#include "common/dialogs/messagebox.h"

namespace graphing {

bool InputQueryDialog(const std::string& caption, const std::string& prompt, std::string& value)
{
    return common::AskTextDialog(caption, prompt, value);
}

bool InputLinesDialog(const std::string& prompt, const std::string& caption, std::vector<std::string>& lines)
{
    // Caption and prompt change places here: this function takes the prompt first.
    return common::AskLinesDialog(caption, prompt, lines);
}

}  // namespace graphing
