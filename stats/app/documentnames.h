// The documents the command line names for the module windows: one name per kind of experiment,
// taken by the window of that kind when it is created (the last one given wins), and what the
// start-up noted about them. Names are UTF-8 paths or http(s) addresses, as given.
#pragma once

#include <string>

namespace stats {

extern std::string GridExperimentName;     // ".zrf", the frequency-grid window
extern std::string RegularTreeName;        // ".tre"
extern std::string FreeTreeName;           // ".tree"
extern std::string DecisionTreeName;       // ".dt"
extern std::string GameTreeName;           // ".games"
extern std::string MixedStrategiesName;    // ".mixed"
extern std::string BallPoolName;           // ".ball"
extern std::string SpinnerName;            // ".spin"
extern std::string RandomisationTestName;  // ".roll"
extern std::string BootstrapName;          // ".boot"
extern std::string GuessingGameName;       // ".gok", "What distribution is it?"
extern std::string TableTreeName;          // ".crs", the table-and-tree window
extern std::string MarkovName;             // ".mrk"
extern std::string DistributionListName;   // ".dst", the distributions window
extern std::string ScreeningName;          // ".screen", Tabulon Classic's screening window
extern std::string BrmName;                // ".brm" and ".brt": kept, read by no window yet
extern std::string BrtName;
// The survey (".poll") named on the command line, for the windows that read it. (A simulation
// set-up, ".sim", is read at once into CurrentSimulationSetup.)
extern std::string SurveyName;

// Folder part of the last argument with an extension other than ".rvf" and ".rtf"; empty when
// none.
extern std::string DocumentFolder;
// A data set was loaded from the command line (or from the active profile); the profile's default
// data files are then not loaded again.
extern bool DataSetGiven;
// Name of the data file given on the command line; empty once used: the data table clears it,
// and the first file-based module (many samples from file) takes over the data set read from it.
extern std::string CommandLineDataFile;

}  // namespace stats
