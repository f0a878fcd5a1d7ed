// The question before a changed data set is dropped.
#include "stats/output/saveprompt.h"

#include <exception>

#include "stats/data/datasetfile.h"
#include "stats/app/globals.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "stats/output/dialogform.h"

namespace stats {

namespace {

std::string ChangedDataSetQuestion(const tsetup& dataSet) {
    return "File " + dataSet.name + " " + " has changed." + "\n" + "Save" + "?";
}

}  // namespace

bool AskSaveChanges(tsetup& dataSet) {
    if (!dataSet.changed) return true;
    int answer = common::ShowMessageBox(ChangedDataSetQuestion(dataSet), "", common::mtWarning, common::mbYesNoCancel);
    if (answer == common::mrCancel) return false;
    if (answer == common::mrYes) {
        std::string target = dataSet.path;
        // A data set read from the web has an address as its path: it is saved as a new file.
        if (target.empty() || common::StartsWithHttp(target)) {
            tfiledialog& dialog = DialogForm().tbnSaveDialog;
            dialog.FileName.clear();
            dialog.InitialDir = DataFolder;
            if (!dialog.Execute() || dialog.FileName.empty()) return false;
            target = dialog.FileName;
        }
        try {
            SaveDataSetAs(dataSet, target);
        } catch (const std::exception& e) {
            // The data set is kept: dropping it after a failed save would lose the user's work.
            common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOKOnly);
            return false;
        }
    }
    return true;
}

bool setupbewaren(std::unique_ptr<tsetup>& dataSet) {
    // An unchanged data set is left where it is: nothing would be lost by keeping it.
    if (!dataSet || !dataSet->changed) return true;
    if (!AskSaveChanges(*dataSet)) return false;
    dataSet.reset();
    return true;
}

}  // namespace stats
