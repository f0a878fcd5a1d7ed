#include "graphing/modules/diffeq/ui/dvfiles.h"

#include "common/messages/messages.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/programvalues.h"
#include "platform/widgets/filedialog.h"

namespace graphing {

namespace {

widgets::tfiledialog FirstOrderDialog(widgets::tfiledialog::tkind kind, const std::string& title) {
    widgets::tfiledialog d(kind, "dvg");
    d.SetFilterText(FirstOrderFilter);
    d.InitialDir = dataFolder;
    d.FileName = firstOrderFileName;
    d.Title = title;
    return d;
}

}  // namespace

bool OpenFirstOrderDocument(QWidget* parent, const std::string& title) {
    widgets::tfiledialog d = FirstOrderDialog(widgets::tfiledialog::Open, title);
    if (!d.Execute(parent)) return false;
    // Read into a new model: an unreadable file leaves model and name as they were.
    std::unique_ptr<tdvobject> m = tdvobject::CreateFromFile(d.FileName);
    if (!m) return false;
    m->filename = d.FileName;
    currentFirstOrderModel = std::move(m);
    firstOrderFileName = d.FileName;
    return true;
}

bool AskFirstOrderSaveName(QWidget* parent, const std::string& title, std::string& name) {
    widgets::tfiledialog d = FirstOrderDialog(widgets::tfiledialog::Save, title);
    if (!d.Execute(parent)) return false;
    name = d.FileName;
    return true;
}

bool WriteFirstOrderDocument(const std::string& name) {
    if (!currentFirstOrderModel) return false;
    std::string error;
    if (!currentFirstOrderModel->SaveToFile(name, error)) {
        ShowMessageKind("The file " + name + " could not be saved\r" + error, common::mtWarning, common::mbOK);
        return false;
    }
    firstOrderFileName = name;
    currentFirstOrderModel->filename = name;
    return true;
}

}  // namespace graphing
