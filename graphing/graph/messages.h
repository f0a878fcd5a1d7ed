// How Curvello speaks to the user: the message box whose caption follows the kind of message.
// It goes through the message sink of common/messages, so model code calls it without a window
// and tests record it.
#pragma once

#include <cstdint>
#include <string>

#include "common/messages/messages.h"

namespace graphing {

// The kinds of message (the same numbers as common's) with Curvello's captions: 0 "Warning",
// 1 "Error", 2 "Information", 3 "Confirmation"; other kinds have none.
std::string MessageKindCaption(int kind);
// The modal message box for the kind with the buttons (common::mbOK ...); returns the result of
// the button pressed (common::mrOk ...).
int ShowMessageKind(const std::string& text, int kind, uint16_t buttons);

}  // namespace graphing
