// The values of Tabulon Classic for the shared code's edition switches (stats/app/edition.h).
#pragma once

#include "stats/app/edition.h"

namespace classic {

stats::tedition ClassicEdition();

}  // namespace classic
