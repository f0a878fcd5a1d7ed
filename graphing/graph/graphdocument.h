// The graph document: formulas, table graphs and parametric curves over one pair of axes, with
// text boxes and the settings the graphing window shows it with; the graph file (".grf", also
// read as ".grp" and ".grx"); the registration of its formulas as functions other formulas call;
// the fitting of its vertical range and the name of a new formula.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphing/formula/evaluate.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/textbox.h"

namespace graphing {

// The version of the document file being read.
extern int32_t ReadVersion;

// The formula and curve dialogs offer families of up to this many members; a larger stored
// family size is damage.
inline constexpr int32_t MaxFamilySize = 300;

// What every reader of Curvello's documents shows before it refuses a file of a newer version.
inline constexpr const char* NewerFileMessage = "This file is made with a more recent version of Curvello\rCannot load file";

// One graph: a formula (or table graph) or a parametric curve; exactly one is set.
struct tgraphitem {
    std::unique_ptr<tfunctie> formula;
    std::unique_ptr<tkromme> curve;
};

struct tlistrect {
    int32_t left = 0, top = 0, width = 0, height = 0;
    bool operator==(const tlistrect&) const = default;
};

class tfunctielijst {
public:
    tfunctielijst();
    // Takes this document's formulas out of the name table first.
    ~tfunctielijst();
    tfunctielijst(const tfunctielijst&) = delete;
    tfunctielijst& operator=(const tfunctielijst&) = delete;

    std::vector<tgraphitem> items;
    std::unique_ptr<t_assen> axes;
    int32_t curvecount = 0;  // run-time
    uint8_t plotmode = 0;
    uint8_t density = 1;
    int32_t spareint = -1;
    std::string filepath, filename;
    int32_t tracemode = 0;
    uint8_t traceall = 0;
    uint8_t animateone = 0;
    int32_t animationspeed = 2;
    int32_t graphpenwidth = 1;
    std::optional<std::vector<std::unique_ptr<ttextbox>>> textboxes;
    uint8_t listdocked = 1;
    tlistrect listrect;
    uint8_t listshown = 1;
    int32_t textsizestep = 0;
    uint8_t tableshown = 0;
    extended tablestart = 0;
    extended tablestep = 0;
    int32_t listrow = 0;
    // Run-time: the content (DocumentContent) as the document was last opened, begun or saved;
    // empty until a window notes it. It stays with the document, so a window opened again on work
    // left unsaved still asks before dropping it.
    std::vector<uint8_t> savedcontent;

    int Count() const { return int(items.size()); }
    tfunctie* Formula(int i) const { return items.at(size_t(i)).formula.get(); }
    tkromme* Curve(int i) const { return items.at(size_t(i)).curve.get(); }
    void Add(std::unique_ptr<tfunctie> f);
    void Add(std::unique_ptr<tkromme> k);

    static std::unique_ptr<tfunctielijst> CreateCopy(const tfunctielijst& source);
    // Reads the file into a new document, neither registered nor fitted (the caller swaps it in
    // and then registers, see LoadGraphDocument). A missing file or an empty name gives a new
    // document with the profile's axis names. A newer file is refused after its warning and a
    // damaged or cut one after "The file ... cannot be read": none is returned.
    static std::unique_ptr<tfunctielijst> CreateFromFile(const std::string& name);
    // The same from a web address (a failed download gives a new document, without a message).
    static std::unique_ptr<tfunctielijst> CreateFromURL(const std::string& address);
    // Reads a document block of the version into this new document. False after the warning
    // about a newer version; a damaged block throws stream::read_error.
    bool ReadFromStream(stream::Stream& s, int32_t version);
    void SaveToStream(stream::Stream& s) const;
    // Writes version, a zero byte and the block through an atomic save; false with the error
    // text when the file could not be written (the old file is then as it was).
    bool SaveToFile(const std::string& name, std::string& error);

    // The vertical range of all graphs over [xlo, xhi]; ylo and yhi hold the fixed ends. A
    // budget bounds the whole fit: each sample takes as many steps as its code has operations,
    // besides those of its evaluation, and the samples it leaves out are not included.
    void GetValueRange(bool yminauto, bool ymaxauto, extended xlo, extended xhi, extended& ylo, extended& yhi,
                       tworkbudget* budget = nullptr);
    // Without a budget the fit takes one of tworkbudget::PerDocument steps of its own.
    void FitAxes(bool withincrements = false, tfunctie* formula = nullptr, extended h = 1e100L,
                 tworkbudget* budget = nullptr);
    std::string NewFunctionName() const;
};

// What the user made of the document, as bytes to compare: its file block without the list
// window's place and table and without the parameter values that drawing a family leaves in
// the formulas' constants.
std::vector<uint8_t> DocumentContent(const tfunctielijst& document);

// Without a graph or a text box a document holds nothing of the user's worth a question: a new
// one may replace it, and closing it asks nothing.
bool HoldsNoWork(const tfunctielijst& document);

// A new document: axes from the profile's "from" and "to", pen width from "diktegrafiek".
std::unique_ptr<tfunctielijst> NewGraphDocument();

// Reads the file (a web address is downloaded) into a new document; on success it replaces the
// slot's document, is registered and fitted; on refusal the slot keeps its document. The fit
// has one budget of tworkbudget::PerDocument steps: a few hundred bytes of slow formulas open
// with the range of what could be sampled within it.
bool LoadGraphDocument(std::unique_ptr<tfunctielijst>& slot, const std::string& name);

// The formulas of the document without parameters or with sliders become user functions.
void RegisterGraphFunctions(tfunctielijst& document);
void ReregisterGraphFunctions(tfunctielijst& document);
// Frees every user-function entry of a graph (unbinding all code compiled against it first).
void RemoveGraphFunctions();
// VerwijderFunctie with the same care: code compiled against the entry is unbound first.
void RemoveGraphFunction(const std::string& name);

bool HasShownFormula(const tfunctielijst& d);
int32_t CountFormulaCurves(tfunctielijst& d);
// The shown formula drawing curve n, its item index and member; none when n is too large.
tfunctie* FormulaCurveAt(const tfunctielijst& d, int n, int& index, int& member);
int MaxParameterCount(const tfunctielijst& d);
int CountCurveMembers(const tfunctielijst& d);
int CountTables(const tfunctielijst& d);
ttextbox* TextBoxAt(const tfunctielijst& d, int x, int y);
std::optional<tparam> FindParameter(const tfunctielijst& d, const std::string& name);
void SyncCurveParameter(tkromme& curve, const tparam& parameter, const std::string& name);
void ShareSliderSettings(tfunctielijst& d);
void PassSliderSettings(tfunctielijst& d, const tfunctie& formula);

}  // namespace graphing
