/*
 * Opens, names and writes the documents of four model types through one set of templates. A
 * tdocumentkind binds a type to its program-wide model, its program-wide path, its extension and
 * its filter, and the public functions choose the kind. Open fills a slot and then the path; Write
 * saves a model and then takes over the name. A cancelled dialog, an unreadable file or a failed
 * save returns false with model and path unchanged.
 */
#include "graphing/modules/diffeq/ui/dvfiles.h"

#include "common/messages/messages.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/programvalues.h"
#include "graphing/modules/sequences/sequencemodel.h"
#include "platform/widgets/filedialog.h"
#include "platform/codec/codec.h"

#include <type_traits>

namespace graphing {

namespace {

// What differs between the documents of the two modules: the model, its path and the pattern.
template <class M>
struct tdocumentkind {
    // Both references are bound to program-wide variables, so assigning through them changes the
    // program's state, even through a const tdocumentkind.
    std::unique_ptr<M>& model;
    std::string& filename;
    const char* extension;
    const char* filter;
};

tdocumentkind<tdvobject> FirstOrder() {
    return {currentFirstOrderModel, firstOrderFileName, "dvg", FirstOrderFilter};
}
tdocumentkind<tsecdvobject> SecondOrder() {
    return {currentSecondOrderModel, secondOrderFileName, "2de", SecondOrderFilter};
}

tdocumentkind<tlindvobject> Simultaneous() {
    return {currentSimultaneousModel, simultaneousFileName, "sde", SimultaneousFilter};
}

tdocumentkind<trecurobject> Sequence() {
    return {currentSequenceModel, recurrenceFileName, "disc", SequenceFilter};
}

template <class M>
widgets::tfiledialog Dialog(const tdocumentkind<M>& k, widgets::tfiledialog::tkind kind, const std::string& title) {
    widgets::tfiledialog d(kind, k.extension);
    d.SetFilterText(k.filter);
    d.InitialDir = dataFolder;
    d.FileName = k.filename;
    d.Title = title;
    return d;
}

// The slot is separate from k.model because a sequence can be read into a dialog's own copy. The
// path k.filename is program-wide and changes in either case.
template <class M>
bool Open(const tdocumentkind<M>& k, QWidget* parent, const std::string& title, std::unique_ptr<M>& slot) {
    widgets::tfiledialog d = Dialog(k, widgets::tfiledialog::Open, title);
    if (!d.Execute(parent)) return false;
    // Read into a new model: an unreadable file leaves model and name as they were.
    std::unique_ptr<M> m = M::CreateFromFile(d.FileName);
    if (!m) return false;
    // A sequence model names itself by the file's name part.
    if constexpr (!std::is_same_v<M, trecurobject>) m->filename = d.FileName;
    // This destroys the model the slot held, so a reference or pointer into it that was taken
    // before the call may not be used afterwards.
    slot = std::move(m);
    k.filename = d.FileName;
    return true;
}

template <class M>
bool Open(const tdocumentkind<M>& k, QWidget* parent, const std::string& title) {
    return Open(k, parent, title, k.model);
}

// On Cancel the caller's name keeps its value. Nothing is written here: the caller passes the name
// on to a Write function.
template <class M>
bool AskSaveName(const tdocumentkind<M>& k, QWidget* parent, const std::string& title, std::string& name) {
    widgets::tfiledialog d = Dialog(k, widgets::tfiledialog::Save, title);
    if (!d.Execute(parent)) return false;
    name = d.FileName;
    return true;
}

// The model is a parameter because a sequence writer may save another one than the current model.
// A null model gives false without a message; a failed save gives false after the warning.
template <class M>
bool Write(const tdocumentkind<M>& k, M* model, const std::string& name) {
    if (!model) return false;
    std::string error;
    if (!model->SaveToFile(name, error)) {
        ShowMessageKind("The file " + codec::FromUtf8(name) + " could not be saved\r" + error, common::mtWarning, common::mbOK);
        return false;
    }
    // The name is taken over after the save has succeeded, so a failed "Save as" leaves the
    // document under its earlier name.
    k.filename = name;
    if constexpr (!std::is_same_v<M, trecurobject>) model->filename = name;
    return true;
}

template <class M>
bool Write(const tdocumentkind<M>& k, const std::string& name) {
    return Write(k, k.model.get(), name);
}

}  // namespace

// The last branch takes whatever the tests before it do not name. A kind added to tdvdocument
// would silently be handled as a simultaneous document here and in the two functions below until
// it gets its own branch.
std::string& DvDocumentName(tdvdocument kind) {
    return kind == FirstOrderDocument    ? firstOrderFileName
           : kind == SecondOrderDocument ? secondOrderFileName
           : kind == SequenceDocument    ? recurrenceFileName
                                         : simultaneousFileName;
}

bool AskDvSaveName(tdvdocument kind, QWidget* parent, const std::string& title, std::string& name) {
    return kind == FirstOrderDocument    ? AskSaveName(FirstOrder(), parent, title, name)
           : kind == SecondOrderDocument ? AskSaveName(SecondOrder(), parent, title, name)
           : kind == SequenceDocument    ? AskSaveName(Sequence(), parent, title, name)
                                         : AskSaveName(Simultaneous(), parent, title, name);
}

bool WriteDvDocument(tdvdocument kind, const std::string& name) {
    return kind == FirstOrderDocument    ? Write(FirstOrder(), name)
           : kind == SecondOrderDocument ? Write(SecondOrder(), name)
           : kind == SequenceDocument    ? Write(Sequence(), name)
                                         : Write(Simultaneous(), name);
}

// Unlike the other Open functions this one fills the caller's slot; currentSequenceModel changes
// only when that is the slot given.
bool OpenSequenceDocument(QWidget* parent, const std::string& title, std::unique_ptr<trecurobject>& slot) {
    return Open(Sequence(), parent, title, slot);
}
bool AskSequenceSaveName(QWidget* parent, const std::string& title, std::string& name) {
    return AskSaveName(Sequence(), parent, title, name);
}
bool WriteSequenceDocument(trecurobject& model, const std::string& name) { return Write(Sequence(), &model, name); }

bool OpenFirstOrderDocument(QWidget* parent, const std::string& title) { return Open(FirstOrder(), parent, title); }
bool AskFirstOrderSaveName(QWidget* parent, const std::string& title, std::string& name) {
    return AskSaveName(FirstOrder(), parent, title, name);
}
bool WriteFirstOrderDocument(const std::string& name) { return Write(FirstOrder(), name); }

bool OpenSecondOrderDocument(QWidget* parent, const std::string& title) { return Open(SecondOrder(), parent, title); }
bool AskSecondOrderSaveName(QWidget* parent, const std::string& title, std::string& name) {
    return AskSaveName(SecondOrder(), parent, title, name);
}
bool WriteSecondOrderDocument(const std::string& name) { return Write(SecondOrder(), name); }

bool OpenSimultaneousDocument(QWidget* parent, const std::string& title) { return Open(Simultaneous(), parent, title); }
bool AskSimultaneousSaveName(QWidget* parent, const std::string& title, std::string& name) {
    return AskSaveName(Simultaneous(), parent, title, name);
}
bool WriteSimultaneousDocument(const std::string& name) { return Write(Simultaneous(), name); }

}  // namespace graphing
