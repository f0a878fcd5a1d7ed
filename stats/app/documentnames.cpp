/*
 * Holds the shared document names and start-up notes as plain globals with static lifetime. Every
 * string starts empty, and initialisers of globals in other sources cannot count on these strings
 * being constructed yet.
 */
#include "stats/app/documentnames.h"

namespace stats {

std::string GridExperimentName;
std::string RegularTreeName;
std::string FreeTreeName;
std::string DecisionTreeName;
std::string GameTreeName;
std::string MixedStrategiesName;
std::string BallPoolName;
std::string SpinnerName;
std::string RandomisationTestName;
std::string BootstrapName;
std::string GuessingGameName;
std::string TableTreeName;
std::string MarkovName;
std::string DistributionListName;
std::string ScreeningName;
std::string BrmName;
std::string BrtName;
std::string SurveyName;
std::string DocumentFolder;
bool DataSetGiven = false;
std::string CommandLineDataFile;

}  // namespace stats
