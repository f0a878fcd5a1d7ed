// The graphing window's commands that change or store the document as a whole: new formula,
// table and curve, edit, new and delete all, open, save and save as, the import of a table, the
// picture export, the fitting and converting of tables, the sum and difference graph, the axes
// dialogs and the value dialog.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cctype>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modelroutines.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tablecommands.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/editdialogs.h"
#include "graphing/graph/ui/graphdialoghooks.h"
#include "graphing/graph/ui/tabelin.h"
#include "graphing/graph/ui/tablesdialogs.h"
#include "graphing/graph/ui/tweefunform.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/graph/ui/flijst.h"
#include "platform/canvas/canvas.h"
#include "platform/jpeg/jpeg.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/filedialog.h"
#include "platform/codec/codec.h"
#include "common/messages/messages.h"

namespace graphing {

namespace {

// The text before the bar is the label in the dialog's filter list and the patterns after it
// select the files, so .grp and .grx files show up too although the label names only *.grf.
// Opening and saving as share this filter.
constexpr const char* GraphFilter = "Graph files(*.grf)|*.grf;*.grp;*.grx";

void TekengrafiekcommandsWarn(const std::string& text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

// The formula dialog's "List": the selection dialog as a chooser; the row current at OK is chosen.
std::unique_ptr<tfunctie> ChooseFromList(QWidget* owner, tfunctielijst& formulas)
{
    // The dialog owns a copy of the list, so nothing done to its rows reaches the formulas passed
    // in.
    Tselectieform dialog(tfunctielijst::CreateCopy(formulas), formulas, owner);
    dialog.SetChooser();
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    // The pointer found here points into the dialog's own list, which dies when this function
    // returns; that is why the caller gets a copy. A negative row or a row without a formula gives
    // null, the same result as Cancel.
    const int row = dialog.CurrentRow();
    const tfunctie* f = row >= 0 ? dialog.Items().Formula(row) : nullptr;
    return f ? CopyFunctie(*f) : nullptr;
}

// After a change of axis names: the curves and the formulas that are not tables go, and none of
// the window's references may be left on them.
void RemoveNameBoundGraphs(tfunctielijst& d)
{
    tfunctielijst gone;
    // Walking from the back keeps the indexes still to be visited valid after an erase. The test
    // comes before the decrement: three items are seen as 2, 1, 0, and an empty list never enters
    // the body.
    for (size_t i = d.items.size(); i-- > 0;) {
        tgraphitem& item = d.items[i];
        if (item.formula && item.formula->IsTable())
            continue;
        // This must come before the move, while the item still holds the graph that the window's
        // references are compared with. After the erase below, the reference "item" is no longer
        // valid.
        ForgetGraph(item);
        gone.items.push_back(std::move(item));
        d.items.erase(d.items.begin() + std::ptrdiff_t(i));
    }
    if (!activeFunction && !activeCurve) activeIndex = -1;
    // The freed copy takes the user functions of its formulas with it; the tables are registered
    // again on their own.
}

}  // namespace

// Picks the dialog by what the item holds: a curve, a table or an ordinary formula. The item is
// changed in place, and "document" must be the list it belongs to, which Wijzigen1Click makes
// either the real document or a dialog's copy. Returns false for an item that holds neither a
// curve nor a formula.
bool EditGraph(tgraphitem& item, QWidget* owner, tfunctielijst& document)
{
    if (item.curve)
        return EditCurveDialog(*item.curve, owner, document);
    tfunctie* f = item.formula.get();
    if (!f)
        return false;
    if (f->IsTable())
        return EditTableDialog(*f, owner, document);
    return EditFormulaDialog(f, owner, document, nullptr, true, true, ActiveProfile().yverplicht, false, true);
}

// Ties menu actions and tool buttons to the same click methods, so a menu entry and its button
// cannot drift apart. MarkBuilt matters beyond the menu: AskSaveChanges asks IsBuilt(Opslaab1) and
// lets changes go without a question when the save command is not marked.
void Ttekengrafiekform::ConnectDocumentCommands()
{
    auto on = [this](QAction* a, auto handler) {
        connect(a, &QAction::triggered, this, handler);
        MarkBuilt(a);
    };
    on(Nieuw1, [this] { Allesverwijderen1Click(); });
    on(Allesverwijderen1, [this] { Allesverwijderen1Click(); });
    on(Openen1, [this] { Openen1Click(); });
    on(Opslaab1, [this] { Opslaab1Click(); });
    on(OpslaanAls1, [this] { OpslaanAls1Click(); });
    on(Opslaanbitmap1, [this] { Opslaanbitmap1Click(); });
    on(Tabelimporteren1, [this] { Tabelimporteren1Click(); });
    // Two menu entries share one handler and differ only in the number kept in the action's data.
    // It is read at the moment of the click, so the data may be set after this connection is made.
    // The sum and difference entries below work the same way.
    on(Omzetten1, [this] { Omzetten1Click(Omzetten1->data().toInt()); });
    on(Fitten1, [this] { Omzetten1Click(Fitten1->data().toInt()); });
    on(Somgrafiek1, [this] { Somgrafiek1Click(Somgrafiek1->data().toInt()); });
    on(Verschilgrafiek1, [this] { Somgrafiek1Click(Verschilgrafiek1->data().toInt()); });
    auto button = [this](QToolButton* b, auto handler) {
        connect(b, &QToolButton::clicked, this, handler);
        MarkBuilt(b);
    };
    button(SpeedButton2, [this] { Allesverwijderen1Click(); });
    button(SpeedButton13, [this] { Openen1Click(); });
    button(SpeedButton15, [this] { Opslaab1Click(); });
    button(SpeedButton12, [this] { SpeedButton12Click(); });

    on(NieuweFormule1, [this] { NieuweFormule1Click(); });
    button(SpeedButton3, [this] { SpeedButton3Click(); });
    on(Nieuwetabel1, [this] { SpeedButton14Click(); });
    button(SpeedButton14, [this] { SpeedButton14Click(); });
    on(NieuweKromme1, [this] { SpeedButton8Click(); });
    button(SpeedButton8, [this] { SpeedButton8Click(); });
    on(Wijzigen1, [this] { Wijzigen1Click(); });
    on(Assen2, [this] { SpeedButton5Click(); });
    button(SpeedButton5, [this] { SpeedButton5Click(); });
    on(Namenassen1, [this] { Namenassen1Click(); });
    GraphDialogHooks().listchooser = ChooseFromList;
}

// ------------------------------------------------------------------------------- new graphs, edit

void Ttekengrafiekform::NieuweFormule1Click()
{
    tracesuit();
    tfunctielijst* d = document();
    if (!d)
        return;
    // The dialog fills this pointer and adds the formula to the document itself, which is why the
    // new graph is looked up as the last item below. A cancel, or an OK that yields no formula,
    // leaves before anything is changed here.
    tfunctie* f = nullptr;
    if (!EditFormulaDialog(f, this, *d, nullptr, true, true, ActiveProfile().yverplicht, false, false) || !f)
        return;
    // A formula without parameters has nothing to vary, so its family is brought back to a single
    // graph. The null test has to come first, since params may be missing altogether.
    if (!f->params || f->params->empty()) f->familysize = 1;
    PassSliderSettings(*d, *f);
    activeFunction = f;
    activeCurve = nullptr;
    activeIndex = d->Count() - 1;
    lastAddedIndex = d->Count() - 1;
    // The axes are fitted before the redraw at the end, so that the picture is drawn with ranges
    // that take the new graph into account.
    d->FitAxes();
    zetbuttons();
    updatelijst(true);
    updategrafieken(true);
}

void Ttekengrafiekform::SpeedButton3Click()
{
    tracesuit();
    NieuweFormule1Click();
}

void Ttekengrafiekform::SpeedButton14Click()
{
    tracesuit();
    tfunctielijst* d = document();
    if (!d)
        return;
    Ttabelinform dialog(this);
    dialog.isnew = true;
    dialog.vultabel(d);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // By now the accepted dialog has put the table into the document, so it is the last item. With
    // two graphs before, Count() is 3 and the index is 2.
    const int index = d->Count() - 1;
    TakeTableRange(*d->axes, d->Count(), TableRangeLow(dialog.points), TableRangeHigh(dialog.points));
    ReregisterGraphFunctions(*d);
    d->FitAxes();
    lastAddedIndex = index;
    maakactievefunctie(index);
    zetbuttons();
    updatelijst(true);
    updategrafieken(true);
}

void Ttekengrafiekform::SpeedButton8Click()
{
    tfunctielijst* d = document();
    if (!d || !d->axes)
        return;
    // The comparison ignores case, so an axis called "t" is refused just like "T". The curve's own
    // running variable carries that name.
    if (rtl::UpperCase(d->axes->xname) == "T" || rtl::UpperCase(d->axes->yname) == "T") {
        TekengrafiekcommandsWarn("parametric curves the t-axis is not allowed");
        return;
    }
    tracesuit();
    TtweefunForm dialog(this);
    dialog.isnew = true;
    // The dialog works on a copy of the axes: a cancel drops the copy and leaves the document's
    // axes alone, while OK moves it back into the document.
    dialog.axes = CopyAxes(*d->axes);
    dialog.document = d;
    dialog.RadioButton2->setChecked(true);
    dialog.prepareform();
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (dialog.axes) d->axes = std::move(dialog.axes);
    // The curve is made only after OK and filled from the dialog while that still exists. Add
    // takes over the ownership and leaves k empty, so from there on the curve is reached by its
    // index.
    auto k = std::make_unique<tkromme>();
    TakeDialogCurve(dialog, *k);
    d->Add(std::move(k));
    maakactievefunctie(d->Count() - 1);
    d->FitAxes();
    zetbuttons();
    updatelijst(true);
    updategrafieken(true);
}

// A single graph is edited directly in the document. With more graphs the selection dialog comes
// in between and works on a copy of the whole list, which replaces the document only on OK.
void Ttekengrafiekform::Wijzigen1Click()
{
    tfunctielijst* d = document();
    if (!d || d->Count() == 0)
        return;
    tracesuit();
    if (d->Count() == 1) {
        if (!EditGraph(d->items[0], this, *d))
            return;
    } else {
        // The result is declared outside the inner block because that block has to end first: it
        // destroys the dialog and its copy before the functions are registered again.
        bool ok = false;
        {
            Tselectieform dialog(tfunctielijst::CreateCopy(*d), *d, this);
            // The rows are edited in the copy, which is what OK hands back.
            dialog.SetEditor([this, &dialog](tgraphitem& item, const tfunctielijst&) {
                return EditGraph(item, this, dialog.Items());
            });
            ok = dialog.exec() == QDialog::Accepted;
            // AdoptEditedDocument is handed the slot itself, so the code after it goes through
            // slot_ and no longer through d, which may point to the list that was replaced.
            if (ok) AdoptEditedDocument(slot_, dialog.TakeItems());
        }
        // Editing in the copy registered its formulas, and the freed copy took them along; the
        // document's own come back in either case.
        ReregisterGraphFunctions(*slot_);
        // A cancel still needs the registration above, but the graphs are as they were, so the
        // buttons, the list and the picture need no update.
        if (!ok)
            return;
    }
    zetbuttons();
    updatelijst(false);
    updategrafieken(true);
}

// ------------------------------------------------------------------------------- axes

void Ttekengrafiekform::SpeedButton5Click()
{
    tracesuit();
    tfunctielijst* d = document();
    if (!d || !d->axes)
        return;
    // The dialog reports through these three variables. Both ok and newaxes are tested, because
    // the axes are moved into the document below and must not be null there.
    bool nameschanged = false, ok = false;
    std::unique_ptr<t_assen> newaxes;
    AxisSettingsDialog(false, d, true, nameschanged, ok, newaxes, *d->axes, this);
    if (!ok || !newaxes)
        return;
    // Removing comes before the registration, so that only the graphs that stay are registered
    // again. When just ranges or other settings changed, every graph is kept.
    if (nameschanged) RemoveNameBoundGraphs(*d);
    d->axes = std::move(newaxes);
    ReregisterGraphFunctions(*d);
    d->FitAxes();
    // The button and the reference belong together: the button must not stay down when no function
    // is left for it. setChecked raises no clicked signal, so a handler tied to a click does not
    // run here.
    SpeedButton10->setChecked(false);
    incrementsFunction = nullptr;
    zetbuttons();
    updatelijst(true);
    updategrafieken(true);
}

void Ttekengrafiekform::Namenassen1Click()
{
    tfunctielijst* d = document();
    if (!d || !d->axes)
        return;
    std::unique_ptr<t_assen> newaxes;
    bool replace = false, nameschanged = false;
    AxisNamesDialog(false, d, *d->axes, newaxes, replace, nameschanged, this);
    // A change of units only is written into the axes by the dialog itself.
    if (!replace || !newaxes)
        return;
    // The same order as in SpeedButton5Click: remove the graphs bound to the old names, put in the
    // new axes, then register what is left.
    if (nameschanged) RemoveNameBoundGraphs(*d);
    d->axes = std::move(newaxes);
    ReregisterGraphFunctions(*d);
    incrementsFunction = nullptr;
    SpeedButton10->setChecked(false);
    zetbuttons();
    updatelijst(SpeedButton6->isChecked());
    updategrafieken(true);
}

// ------------------------------------------------------------------------------- new, delete all

void Ttekengrafiekform::Allesverwijderen1Click()
{
    tfunctielijst* d = document();
    // Without an x-axis name the old document goes without a question.
    if (d && d->axes && !d->axes->xname.empty() &&
        ShowMessageKind("Delete all?", common::mtInformation, common::mbYes | common::mbNo) != common::mrYes)
        return;
    // This runs while the old document still exists. The assignment to slot_ below frees it, and
    // from then on d points to nothing and must not be used.
    allesschoon(true);
    const tinstelobject& p = ActiveProfile();
    slot_ = NewGraphDocument();
    t_assen& axes = *slot_->axes;
    axes.xname = p.xaxis;
    axes.yname = p.yaxis;
    // Units are cut to MaxUnitLength characters. Starting at 0, substr accepts an empty or shorter
    // text and returns it whole.
    axes.xunit = p.eenheidx.substr(0, MaxUnitLength);
    axes.yunit = p.eenheidy.substr(0, MaxUnitLength);
    // The grid number also selects the menu entry: 0 checks Geen1, 1 checks Stippen1, and any
    // other value checks Lijnen1.
    axes.grid = p.Lijn;
    (axes.grid == 0 ? Geen1 : axes.grid == 1 ? Stippen1 : Lijnen1)->setChecked(true);
    xaslog1->setChecked(false);
    yaslog1->setChecked(false);
    setWindowTitle(QStringLiteral("Graphing"));
    startValueTexts = {};
    startValues.fill(UnsetValue);
    ReregisterGraphFunctions(*slot_);
    maakactievefunctie(-1);
    incrementsFunction = nullptr;
    zetbuttons();
    updatelijst(true);
    updategrafieken(true);
    geefcaption();
    // The snapshot comes last, after the names and units of the profile are filled in. Taken
    // earlier, a fresh document could differ from its own snapshot.
    NoteDocumentSaved();
}

// ------------------------------------------------------------------------------- open

void Ttekengrafiekform::Openen1Click()
{
    // The animation ends before anything of the document changes.
    if (animationRunning) stopanimate();
    if (!AskSaveChanges()) return;
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "grf");
    dialog.SetFilterText(GraphFilter);
    dialog.InitialDir = dataFolder;
    if (!dialog.Execute(this))
        return;
    OpenGraphFile(dialog.FileName);
}

// Makes the file's content the window's document. Returns false, with nothing touched, when the
// file could not be read. The order after that is fixed: take over the settings, let go of the old
// document, put in the new one, register its functions, and only then activate, list and draw.
bool Ttekengrafiekform::OpenGraphFile(const std::string& name)
{
    // Read into a new document first: a file that cannot be read leaves everything as it was.
    std::unique_ptr<tfunctielijst> d = tfunctielijst::CreateFromFile(name);
    if (!d)
        return false;
    // A trace mode other than 0 or 1 leaves the menu's present choice standing.
    if (d->tracemode == 0) Discreet1->setChecked(true);
    else if (d->tracemode == 1) Continue1->setChecked(true);
    if (d->axes) (d->axes->grid == 0 ? Geen1 : d->axes->grid == 1 ? Stippen1 : Lijnen1)->setChecked(true);
    TextSizeDelta = d->textsizestep;
    incrementsFunction = nullptr;
    // The window lets go of the old graphs here, before the next line frees the document they
    // belong to.
    allesschoon(true);
    slot_ = std::move(d);
    // The old document takes its registered functions along when it is freed, so the new ones are
    // registered only after the swap. The fitting of the axes follows, when formulas that use
    // other functions can find them.
    RegisterGraphFunctions(*slot_);
    slot_->FitAxes();
    // Opslaab1Click stores UnsetValue in both table fields when the list window is closed, so
    // these may arrive here unset.
    tablestart = slot_->tablestart;
    tablestep = slot_->tablestep;
    tablerow = slot_->listrow;  // making a graph active below overwrites the document's
    ClearStartValueMemory();
    setbuttons();
    maakactievefunctie(-2);
    geefcaption();
    incrementsFunction = nullptr;
    tracedFunction = nullptr;
    zetbuttons();
    zetlijst(document());
    zettabel();
    updategrafieken(true);
    // The steps above may still write into the document, such as its list row, so the snapshot to
    // compare with is taken after them.
    NoteDocumentSaved();
    return true;
}

// ------------------------------------------------------------------------------- save

void Ttekengrafiekform::Opslaab1Click()
{
    tfunctielijst* d = document();
    if (!d)
        return;
    // This method and OpslaanAls1Click call each other. A document without a path goes there
    // first; it comes back with the chosen name in filepath and then passes this test. A cancelled
    // dialog does not come back, and nothing is written.
    if (d->filepath.empty()) {
        OpslaanAls1Click();
        return;
    }
    // The state of the window is copied into the document just before writing. The numbers are
    // those OpenGraphFile reads: 0 for Discreet1, 1 for Continue1.
    d->tracemode = Discreet1->isChecked() ? 0 : 1;
    if (d->axes) {
        d->axes->xlog = xaslog1->isChecked();
        d->axes->ylog = yaslog1->isChecked();
    }
    d->textsizestep = TextSizeDelta;
    if (listwindow) {
        // Qt gives the geometry relative to the parent for a docked list and relative to the
        // screen for a separate window, so listrect can only be read together with listdocked.
        const QRect r = listwindow->geometry();
        d->listrect = tlistrect{r.left(), r.top(), r.width(), r.height()};
        d->listdocked = !listwindow->isWindow();
        d->listshown = true;
        d->tableshown = listtableshown;
        d->tablestart = lijstform()->currenttable.start;
        d->tablestep = lijstform()->currenttable.step;
    } else {
        d->listdocked = true;
        d->listshown = false;
        d->tableshown = false;
        d->tablestart = UnsetValue;
        d->tablestep = UnsetValue;
    }
    std::string name = d->filepath;
    if (name.find('.') == std::string::npos) name += ".grf";
    // A failed write keeps the document's names as they were, so that the caption does not
    // claim a file that was never written.
    const std::string oldname = d->filename, oldpath = d->filepath;
    std::string error;
    if (!d->SaveToFile(name, error)) {
        d->filename = oldname;
        d->filepath = oldpath;
        TekengrafiekcommandsWarn("The file " + codec::FromUtf8(name) + " could not be saved\r" + error);
        return;
    }
    // Only a successful write reaches this line. The snapshot then equals the document, and
    // AskSaveChanges will not ask about it.
    NoteDocumentSaved();
    ShowMessageKind("The file " + codec::FromUtf8(name) + " " + " is saved to disk", common::mtInformation, common::mbOK);
    geefcaption();
}

// Keeps the present content as the state to compare with. DocumentChanged relies on it, so it has
// to run after each step that makes the document and its file agree, or that starts a new
// document.
void Ttekengrafiekform::NoteDocumentSaved()
{
    if (tfunctielijst* d = document()) d->savedcontent = DocumentContent(*d);
}

// There is no flag for changes: the whole content is built and compared with the snapshot. A
// change that is undone by hand therefore counts as no change. A missing document, or one that
// holds no work, counts as unchanged.
bool Ttekengrafiekform::DocumentChanged() const
{
    const tfunctielijst* d = document();
    if (!d || HoldsNoWork(*d)) return false;
    return DocumentContent(*d) != d->savedcontent;
}

// True means that the caller may go on and replace the document. The tests run from cheap to
// costly, with the comparison of the whole content last.
bool Ttekengrafiekform::AskSaveChanges()
{
    if (!ActiveProfile().bewaren_bestanden || !IsBuilt(Opslaab1) || !DocumentChanged()) return true;
    if (animationRunning) stopanimate();
    switch (ShowMessageKind("File changed. Save ?", common::mtConfirmation,
                            common::mbYes | common::mbNo | common::mbCancel)) {
    case common::mrYes:
        // Yes does not promise a saved file: the write may fail or the save as dialog may be
        // cancelled. The document then still differs from its snapshot, and the false returned
        // keeps the caller from dropping it.
        Opslaab1Click();
        return !DocumentChanged();
    case common::mrNo:
        return true;
    default:
        return false;
    }
}

void Ttekengrafiekform::OpslaanAls1Click()
{
    tfunctielijst* d = document();
    if (!d)
        return;
    // A document that was never saved has an empty path, so the dialog then starts with ".grf". A
    // path with an extension is proposed as it stands.
    std::string name = d->filepath;
    if (name.find('.') == std::string::npos) name += ".grf";
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "GRF");
    dialog.SetFilterText(GraphFilter);
    dialog.InitialDir = dataFolder;
    dialog.FileName = name;
    dialog.ConfirmOverwrite = false;
    if (!dialog.Execute(this))
        return;
    // The path is set before the call, because Opslaab1Click would otherwise send a document
    // without a path back to this dialog.
    d->filepath = dialog.FileName;
    Opslaab1Click();
    geefcaption();
}

// ------------------------------------------------------------------------------- import

void Ttekengrafiekform::Tabelimporteren1Click()
{
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "txt");
    dialog.SetFilterText("*.txt|*.txt|*.*|*.*");
    if (!dialog.Execute(this))
        return;
    ImportTableFile(dialog.FileName);
}

// Returns true only when a table was added. The reader and the translation into a table both come
// before any change to the window, so a failure in either leaves the active graph and the picture
// alone.
bool Ttekengrafiekform::ImportTableFile(const std::string& name)
{
    tfunctielijst* d = document();
    if (!d)
        return false;
    std::vector<std::string> lines;
    if (!ReadTextLines(name, lines)) {
        TekengrafiekcommandsWarn("Not a good data file");
        return false;
    }
    extended lo = 0, hi = 0;
    if (!vertaalnaartabel(*d, lines, lo, hi))
        return false;
    // vertaalnaartabel has added the table at the end of the document and put its range in lo and
    // hi.
    const int index = d->Count() - 1;
    d->Formula(index)->SetName(ImportedTableName(name));
    maakactievefunctie(index);
    TakeTableRange(*d->axes, d->Count(), lo, hi);
    d->FitAxes();
    lastAddedIndex = index;
    ReregisterGraphFunctions(*d);
    zetbuttons();
    updatelijst(true);
    updategrafieken(true);
    // A table read into a document without axis names asks for them, as a new formula would.
    if (d->axes && d->axes->xname.empty()) Namenassen1Click();
    return true;
}

// ------------------------------------------------------------------------------- picture export

namespace {

// Where a picture is saved first: beside the document, else in the data folder unless that is
// only the program's own folder, else in the user's documents (the home folder where there is
// no such folder: a dialog given a missing folder would fall back to the current one, the
// program's).
std::string BitmapSaveFolder(const tfunctielijst* d)
{
    if (d && !d->filepath.empty()) {
        // Only the folder has to exist; the document file itself may be gone. A relative path is
        // passed over, because it would be resolved against the current folder.
        const QFileInfo file(QString::fromStdString(d->filepath));
        if (file.isAbsolute() && file.absoluteDir().exists()) return file.absolutePath().toStdString();
    }
    // canonicalPath resolves links and "..", so two spellings of one folder compare as equal. It
    // is empty for a folder that does not exist, which is why data.exists() is tested before the
    // comparison.
    const QString program = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QDir data(QString::fromStdString(dataFolder));
    if (!dataFolder.empty() && data.exists() && data.canonicalPath() != program) return data.absolutePath().toStdString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents.toStdString();
    return QDir::homePath().toStdString();
}

}  // namespace

void Ttekengrafiekform::Opslaanbitmap1Click()
{
    widgets::tfiledialog dialog(widgets::tfiledialog::Save);
    dialog.SetFilterText("*.bmp|*.bmp|*.jpg|*.jpg");
    dialog.ConfirmOverwrite = false;
    dialog.InitialDir = BitmapSaveFolder(document());
    if (!dialog.Execute(this))
        return;
    // FilterIndex counts from 1 in the order of the filter text: 1 for *.bmp, 2 for *.jpg.
    SavePicture(dialog.FileName, dialog.FilterIndex);
}

// Returns the name really used, with the extension that may have been added, or an empty string
// when the picture could not be written.
std::string Ttekengrafiekform::SavePicture(std::string name, int filterindex)
{
    // The chosen filter counts only for a name without a dot: "plot" with filter 2 becomes
    // "plot.JPG". After that the name alone decides the format.
    if (name.find('.') == std::string::npos) name += filterindex == 1 ? ".BMP" : ".JPG";
    const std::string upper = rtl::UpperCase(name);
    // Only a name holding ".JPG" is written as JPEG; every other name, ".jpeg" among them, as BMP.
    const bool asjpeg = upper.find(".JPG") != std::string::npos;
    // The graph as drawn, without the list, the tables and the sliders beside it.
    if (picture.graph.Width() != PaintBox1->width() || picture.graph.Height() != PaintBox1->height()) tekenfuncties();
    // The conversion yields a separate image with 32 bits per pixel and no transparency, so both
    // writers get the same layout.
    const QImage image = picture.graph.Image().convertToFormat(QImage::Format_RGB32);
    bool ok = false;
    std::string error;
    // Both go through the atomic save: a failed write keeps the old picture, and a picture the
    // user made read-only is refused.
    try {
        if (asjpeg)
            jpeg::SaveJpegFile(name, image);
        else
            canvas::tbitmap(image).SaveToBmpFile(name);
        // Both writers report a failure by throwing, so this line is reached only after a complete
        // write.
        ok = true;
    } catch (const std::exception& e) {
        error = common::ErrorText(e);
    }
    if (!ok) {
        TekengrafiekcommandsWarn("The file " + codec::FromUtf8(name) + " could not be saved\r" + error);
        return {};
    }
    return name;
}

// ------------------------------------------------------------------------------- tables, sums, values

void Ttekengrafiekform::Omzetten1Click(int tag)
{
    tfunctielijst* d = document();
    if (!d)
        return;
    tracesuit();
    Ttabellenform dialog(*d, tag == 1, this);
    dialog.exec();
    // The result of the dialog is not looked at: it was given the document itself, so registration
    // and redraw follow however it was closed.
    ReregisterGraphFunctions(*document());
    zetbuttons();
    updatelijst(false);
    updategrafieken(true);
}

void Ttekengrafiekform::Somgrafiek1Click(int tag)
{
    tfunctielijst* d = document();
    if (!d)
        return;
    std::unique_ptr<tfunctielijst> items = SumCandidates(*d);
    // The candidates are counted before the list is moved into the dialog, which owns it from then
    // on; items is empty afterwards.
    if (items->Count() < 2) {
        TekengrafiekcommandsWarn("Needs at least two functions ");
        return;
    }
    Tsomform dialog(std::move(items), *d, tag == 0, this);
    if (dialog.exec() == QDialog::Accepted) {
        d->FitAxes();
        zetbuttons();
        updatelijst(false);
        updategrafieken(true);
        RegisterGraphFunctions(*d);
    }
}

void Ttekengrafiekform::SpeedButton12Click()
{
    tracesuit();
    tfunctielijst* d = document();
    if (!d || d->Count() == 0) {
        TekengrafiekcommandsWarn("No formula defined");
        return;
    }
    if (!activeFunction && !activeCurve) maakactievefunctie(-2);
    // High precision shows three decimals more than tracing does: 2 becomes 5.
    const int decimals = picture.tracedecimals + (highPrecision ? 3 : 0);
    // The dialog gets a function or a curve, never both. An active curve goes first, and the
    // function is then passed as null.
    TshowxForm dialog(decimals, activeCurve ? nullptr : activeFunction, activeCurve, *d->axes, this);
    dialog.prepareform();
    dialog.exec();
}

}  // namespace graphing
