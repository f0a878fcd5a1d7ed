#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/editor.h"
