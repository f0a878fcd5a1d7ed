// The program-wide state of Tabulon's shell: the codes the command line and the tile menu pass
// to the module dispatcher, the data-set slots of the data table and data plot, and the
// module registry (stats/app/moduleregistry.h) that the dispatcher reads. The tile menu and the
// data table read and set these.
#pragma once

#include <memory>
#include <string>

#include "stats/app/moduleregistry.h"
// PlotDataSet and the save prompt stand lower down, where the chart windows reach them too;
// ManySamplesDataSet and CommandLineDataFile where the many-samples module reaches them.
#include "stats/app/documentnames.h"
#include "stats/data/manysamplesdataset.h"
#include "stats/data/plotdataset.h"
#include "stats/output/saveprompt.h"

namespace stats {

class tsetup;

// Code from the command line; -1 when there is none.
extern int StartCode;
// StartCode as the first tick saw it; the main menu loop sets it to 0.
extern int StartCodeCopy;
// The menu's answer: -2 nothing chosen yet, -1 stop, 0 nothing, 1000 + i profile i on the profile
// level, otherwise a module or group code.
extern int ChosenCode;
// Level at which the main menu loop opens the next menu: -2 intro, -1 profile level, 0 main level,
// or a group code.
extern int MenuLevel;

// The data set the data table was last opened on (not owned); while the data plot runs, the data
// table's data set put aside for it (none when the table has none).
extern tsetup* TableDataSet;

// The settings window behind the settings password (the tile menu's settings command).
void openinstellingen();

// The data table's "Website": opens the current profile's "www" in the browser when it is an
// http or https address; false (nothing opened) otherwise.
bool OpenProfileWebsite();
// Whether the current profile's "www" is such an address, so that "Website" can do something.
bool ProfileHasWebsite();

}  // namespace stats
