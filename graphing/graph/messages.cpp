#include "graphing/graph/messages.h"

namespace graphing {

std::string MessageKindCaption(int kind)
{
    // Tabulon calls the error kind "Mistake"; Curvello's own box says "Error".
    if (kind == common::mtError) return "Error";
    return common::MessageCaption(kind, "");
}

int ShowMessageKind(const std::string& text, int kind, uint16_t buttons)
{
    return common::ShowMessageBox(text, MessageKindCaption(kind), kind, buttons);
}

}  // namespace graphing
