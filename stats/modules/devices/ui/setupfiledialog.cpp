/*
 * Asks the user for a set-up file to open or save and returns the path; reading and writing it is
 * left to the caller.
 */
#include "stats/modules/devices/ui/setupfiledialog.h"

#include "common/frame/showeditform.h"
#include "platform/widgets/filedialog.h"
#include "stats/app/globals.h"

namespace stats {

// Pass extension without its dot: "ball" gives the filter "*.ball|*.ball". name is overwritten on
// cancel too, so go by the result.
bool ChooseSetUpFile(common::TshoweditForm& window, bool save, const std::string& extension, std::string& name) {
    widgets::tfiledialog d(save ? widgets::tfiledialog::Save : widgets::tfiledialog::Open, extension);
    d.SetFilterText("*." + extension + "|*." + extension);
    d.InitialDir = DataFolder;
    window.verdwijneditor();
    const bool chosen = d.Execute(&window);
    window.showeditor();
    name = d.FileName;
    return chosen;
}

}  // namespace stats
