// The data set of the file-based sampling modules ("Many samples from file" and the dancing
// windows) while none of them is open: the launcher makes it current for the window and keeps
// the window's data set here again afterwards, so the next such module opens on it.
#pragma once

#include <memory>

namespace stats {

class tsetup;

extern std::unique_ptr<tsetup> ManySamplesDataSet;

}  // namespace stats
