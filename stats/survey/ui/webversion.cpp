// The designer's side of the web version: the questions before a run (save the survey, the
// folder, a folder that is not empty) and the messages after it; the site itself is written by
// stats/survey/website.
#include "stats/survey/ui/webversion.h"

#include <QRandomGenerator>
#include <QSplitter>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "platform/widgets/filedialog.h"
#include "stats/survey/survey.h"
#include "stats/survey/translation.h"
#include "stats/survey/ui/enqdialogs.h"
#include "stats/survey/ui/enqmaakform.h"
#include "stats/survey/website.h"

namespace fs = std::filesystem;

namespace stats {

namespace {

using common::ShowMessageBox;

std::string Trimmed(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return std::string();
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

std::string SavedText(const tenquete& e)
{
    const int cases = e.dataSet ? e.dataSet->cases->Count() : 0;
    if (cases > 0)
        return "Survey " + e.fileName + " is saved.\r" + std::to_string(cases) + " persons has filled the survey";
    return "Survey " + e.fileName + " is saved";
}

bool Save(tenquete& e, const std::string& path)
{
    try {
        e.bewaren(path);
    } catch (const std::exception& x) {
        ShowMessageBox(x.what(), "", common::mtError, common::mbOK);
        return false;
    }
    return true;
}

}  // namespace

void Tenqmaakform::maakwebenquete()
{
    tenquete* e = CurrentSurvey.get();
    if (!e)
        return;
    const int session = int(QRandomGenerator::global()->bounded(10000));
    StorePage();

    bool saved = false;
    if (e->dataSetUnsaved || !e->dataSet) {
        if (ShowMessageBox("To create the Web version of this survey \r\n, the survey must be saved. \r\n Continue?", "",
                           common::mtWarning, common::mbYesNoCancel) != common::mrYes)
            return;
        std::string path = e->fileName;
        if (path.empty()) {
            widgets::tfiledialog dialog(widgets::tfiledialog::Save, "poll");
            dialog.SetFilterText("*.poll|*.poll");
            if (!dialog.Execute(this))
                return;
            path = dialog.FileName;
        }
        TakeTree(*e, TreeView1);
        const int shown = Splitter1->sizes().value(0);
        e->treeWidth = std::min(shown > 0 ? shown : e->treeWidth, MaxSurveyTreeWidth);
        try {
            maakenquete(*e);
        } catch (const survey_error& x) {
            ShowMessageBox(x.what(), "", common::mtWarning, common::mbOK);
            return;
        }
        if (!Save(*e, path))
            return;
        saved = true;
        ShowMessageBox(SavedText(*e), "", common::mtInformation, common::mbOK);
    }

    Tenqwebform dialog(this);
    dialog.SetFolder(e->webFolder);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::string folder = WithTrailingSeparator(Trimmed(dialog.Folder()));
    if (rtl::LowerCase(folder) != rtl::LowerCase(WithTrailingSeparator(e->webFolder)))
        e->changed = true;
    e->webFolder = folder;
    e->oneTimeKeys = 0;

    std::error_code ec;
    if (fs::is_directory(folder, ec)) {
        const std::vector<std::string> clear = WebFolderFilesToClear(folder, WebZipName(*e), e->fileName);
        if (!clear.empty()) {
            if (ShowMessageBox("Folder " + folder + " is not empty\r\nAll files in this folder wil be removed\r\nContinue?", "",
                               common::mtWarning, common::mbYesNoCancel) != common::mrYes)
                return;
            for (const std::string& name : clear) {
                if (!fs::remove(folder + name, ec) && ec) {
                    ShowMessageBox("Cannot remove " + folder + name + ": " + ec.message(), "", common::mtError, common::mbOK);
                    return;
                }
            }
        }
    } else if (::mkdir(folder.c_str(), 0750) != 0) {
        ShowMessageBox("Cannot create folder " + folder + ": " + stream::SystemText(errno), "", common::mtError, common::mbOK);
        return;
    }
    if (saved && e->changed && !Save(*e, e->fileName))
        return;
    try {
        WriteWebSite(*e, folder, session, DefaultScriptLibraries());
    } catch (const std::exception& x) {
        ShowMessageBox(x.what(), "", common::mtError, common::mbOK);
        return;
    }
    ShowMessageBox("The zip file with all the web files is in " + e->webFolder, "", common::mtInformation, common::mbOK);
}

void CreateWebVersion(QWidget* parent)
{
    Tenqmaakform designer(parent);
    designer.start();
    designer.prepareform();
    designer.maakwebenquete();
}

}  // namespace stats
