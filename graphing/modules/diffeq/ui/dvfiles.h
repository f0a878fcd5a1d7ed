// The file commands of the first-order dialog and window on ".dvg" documents, of the
// second-order ones on ".2de" documents and of the simultaneous ones on ".sde": open into a new
// model (model and document name change only when the file was read), ask a name to save under,
// and write the current model, warning with the name when that fails.
#pragma once

#include <memory>
#include <string>

class QWidget;

namespace graphing {

inline constexpr const char* FirstOrderFilter = "*.dvg|*.dvg";

// The documents by kind, for the code the windows share.
enum tdvdocument { FirstOrderDocument, SecondOrderDocument, SimultaneousDocument, SequenceDocument };
// The program-wide path of the kind's current document (empty until opened or saved).
std::string& DvDocumentName(tdvdocument kind);
bool AskDvSaveName(tdvdocument kind, QWidget* parent, const std::string& title, std::string& name);
bool WriteDvDocument(tdvdocument kind, const std::string& name);

// The open dialog on the document name; true when a file was read into the current model.
bool OpenFirstOrderDocument(QWidget* parent, const std::string& title);
// The save dialog on the document name; true with the chosen name.
bool AskFirstOrderSaveName(QWidget* parent, const std::string& title, std::string& name);
// Writes the current model under the name. On success the document name and the model's file
// name become it; a failure warns with the name and changes nothing.
bool WriteFirstOrderDocument(const std::string& name);

// The same on the current second-order model and its ".2de" name. The dialogs' patterns match
// the extension in either case.
inline constexpr const char* SecondOrderFilter = "*.2de|*.2de";
bool OpenSecondOrderDocument(QWidget* parent, const std::string& title);
bool AskSecondOrderSaveName(QWidget* parent, const std::string& title, std::string& name);
bool WriteSecondOrderDocument(const std::string& name);

// The same on the current simultaneous-equations model and its ".sde" name.
inline constexpr const char* SimultaneousFilter = "*.sde|*.sde";
bool OpenSimultaneousDocument(QWidget* parent, const std::string& title);
bool AskSimultaneousSaveName(QWidget* parent, const std::string& title, std::string& name);
bool WriteSimultaneousDocument(const std::string& name);

// The same on the sequences module's ".disc" documents. Open reads into the slot given (the
// current model, or the definition dialog's copy) and keeps the name, in the program-wide
// recurrence name, only when the file was read; the writer writes the model given.
class trecurobject;
inline constexpr const char* SequenceFilter = "*.disc|*.disc";
bool OpenSequenceDocument(QWidget* parent, const std::string& title, std::unique_ptr<trecurobject>& slot);
bool AskSequenceSaveName(QWidget* parent, const std::string& title, std::string& name);
bool WriteSequenceDocument(trecurobject& model, const std::string& name);

}  // namespace graphing
