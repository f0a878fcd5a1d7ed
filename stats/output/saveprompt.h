// The question before a changed data set is dropped, which the data table and every window that
// replaces a data set of the program (the frequency table's export to the data plot) ask.
#pragma once

#include <memory>

namespace stats {

class tsetup;

// True when dataSet may be dropped (it has then been freed and set to none), false when the user
// cancelled or the save failed (the data set is kept then).
bool setupbewaren(std::unique_ptr<tsetup>& dataSet);
// The same question for a data set that stays where it is (the run is about to end): true when
// it was unchanged, saved, or the user chose not to save; the data set is never freed.
bool AskSaveChanges(tsetup& dataSet);

}  // namespace stats
