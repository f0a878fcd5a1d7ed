/*
 * Takes a calculus module from its number to its closed window: the window is made, then the
 * document, then axis names and a formula are asked for where they are missing, and after the
 * module's preparation the window runs modally. The steps share their state through
 * moduleGraphDocument, which owns the formulas, and calculusFunction, a bare pointer to one of
 * them. Code that erases or replaces that formula must therefore set the pointer as well. The
 * formula dialog and the slider frame work on the same pair.
 */
#include "graphing/modules/study/ui/calculusstart.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <memory>

#include "common/frame/showeditform.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/modulestarters.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/defform3.h"
#include "graphing/graph/ui/frame1.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

// The map is made at the first call, so registrations during static initialisation find it ready.
// References to its entries stay valid when other modules are added.
std::map<int, tcalculusmodule>& CalculusModules() {
    static std::map<int, tcalculusmodule> modules;
    return modules;
}

// An ordinary formula stays. After a table is dropped the starter sees a document without a
// formula and may ask for one.
void DropTableFormula() {
    if (!moduleGraphDocument || !calculusFunction || !calculusFunction->IsTable()) return;
    auto& items = moduleGraphDocument->items;
    for (auto i = items.begin(); i != items.end(); ++i)
        if (i->formula.get() == calculusFunction) {
            // Erasing invalidates the iterator and frees the formula, so the loop ends here and
            // the pointer is cleared below.
            items.erase(i);
            break;
        }
    calculusFunction = nullptr;
}

// The pointer is cleared along with the document, since the formula it refers to is freed with it.
void FreeCalculusDocument() {
    calculusFunction = nullptr;
    moduleGraphDocument.reset();
}

// A window shown without waiting cannot become modal: it goes, and a fresh one takes its place.
class twindowslot {
public:
    // Keeps a reference to m and calls its create again in Fresh, so m must outlive the slot; in
    // the starter it is an entry of the module map.
    explicit twindowslot(const tcalculusmodule& m) : m_(m) { window_.reset(m_.create()); }
    common::TshoweditForm* get() const { return window_.get(); }
    void ShowWaiting() {
        if (waiting_) return;
        if (m_.showwaiting) m_.showwaiting(*window_);
        window_->show();
        waiting_ = true;
    }
    // A window that was never shown is kept, so without questions the first window is also the one
    // shown modally.
    void Fresh() {
        if (!waiting_) return;
        window_->hide();
        window_.reset(m_.create());
        waiting_ = false;
    }
    // The window frees itself when it closes.
    void ShowModal() { window_.release()->ShowModal(); }

private:
    const tcalculusmodule& m_;
    // Owned here until ShowModal releases it. When the starter returns early, after a Cancel, the
    // slot destroys the window.
    std::unique_ptr<common::TshoweditForm> window_;
    bool waiting_ = false;
};

}  // namespace

// A second registration under the same n replaces the first. The graphing window's starter is
// assigned again each time, with the same effect, since the code is looked up only when it is
// called.
bool RegisterCalculusModule(int n, tcalculusmodule module) {
    CalculusModules()[n] = std::move(module);
    CalculusModuleStarter() = [](int code, bool reset, tfunctielijst* source) {
        StartCalculusModule(code, reset, source);
    };
    return RegisterGraphingModule(n, [n](int&) {
        StartCalculusModule(n, false, graphDocumentSlot ? graphDocumentSlot->get() : nullptr);
    });
}

bool StartCalculusModule(int n, bool reset, tfunctielijst* source) {
    auto found = CalculusModules().find(n);
    if (found == CalculusModules().end()) return false;
    const tcalculusmodule& m = found->second;
    if (!reset) calculusSourceDocument = nullptr;
    // create runs before the document is made, so whatever depends on the new document belongs in
    // prepare.
    twindowslot window(m);
    maakcalculusdocument(reset, n, source);
    if (!calculusFunction) {
        window.ShowWaiting();
        t_assen& axes = *moduleGraphDocument->axes;
        if (axes.xname.empty() || axes.yname.empty()) {
            std::unique_ptr<t_assen> fresh;
            // Without a horizontal name the axes are built anew with the profile's from and to;
            // when only the vertical name is missing, the existing axes and their ranges are kept.
            if (axes.xname.empty()) {
                const tinstelobject& p = ActiveProfile();
                fresh = t_assen::CreateWithRanges("", "", p.from, p.to);
            }
            window.get()->verdwijneditor();
            auto named = AxisNamesOnCopy(fresh ? *fresh : axes, false, window.get());
            if (!named) {
                FreeCalculusDocument();
                return false;
            }
            // An earlier h belonged to other axes, so it is unset together with them.
            calculusChangeValue = UnsetValue;
            // axes refers to the object that is replaced here, so it must not be used after this.
            moduleGraphDocument->axes = std::move(named);
        }
    }
    window.Fresh();
    if (m.dropstable) DropTableFormula();
    if (m.asksformula && !calculusFunction) {
        window.ShowWaiting();
        if (!vraagformule(window.get(), m.parametersallowed, m.slidersonly)) return false;
        window.Fresh();
    }
    // Runs on the final window: a preparation before the last Fresh would be lost with the window
    // it was made on.
    if (m.prepare) m.prepare(*window.get());
    window.ShowModal();
    return true;
}

bool EditCalculusFormula(common::TshoweditForm* window, const tcalculusformula& o) {
    if (!moduleGraphDocument || !moduleGraphDocument->axes) return false;
    tfunctielijst& document = *moduleGraphDocument;
    Tdefform3 d(window);
    d.Label2->setText(QStringLiteral("Formula"));
    d.document = &document;
    // The dialog gets a copy of the axes and, below, a new or copied formula, so the document's
    // own stay as they are while the user edits.
    d.axes = CopyAxes(*document.axes);
    const bool isnew = o.alwaysnew || !calculusFunction || calculusFunction->IsTable();
    d.isnew = isnew;
    if (isnew) {
        d.Formule1->SetFunctie(CreateFunctieFromText(d.FormulaPrefix(), d.Formule1));
        d.Edit1->setText(codec::ToQString(document.NewFunctionName()));
    } else {
        // Parameters are allowed here when the formula already has some, whatever
        // parametersallowed says about the button.
        d.allowparameters = calculusFunction->params && !calculusFunction->params->empty();
        auto copy = CopyFunctie(*calculusFunction);
        copy->edittree->ResetCaretAndSelection();
        d.Formule1->SetFunctie(std::move(copy));
        d.Edit1->setText(codec::ToQString(calculusFunction->name));
    }
    d.parameterbutton->setVisible(o.parametersallowed);
    if (o.slidersonly) {
        d.RadioButton2->setChecked(true);
        d.RadioButton1->setEnabled(false);
    }
    if (!o.namefield) {
        d.Edit1->hide();
        d.Label1->hide();
    }
    // Comes after the options and before prepare, so the caller's changes override the settings
    // above and are in place when the dialog prepares itself.
    if (o.adjust) o.adjust(d);
    d.prepare();
    const bool accepted = window ? window->execdialog(d) == QDialog::Accepted : d.exec() == QDialog::Accepted;
    if (!accepted) return false;

    auto f = CopyFunctie(d.Formule1->Functie());
    f->SetName(o.namefield ? codec::FromQString(d.Edit1->text()) : o.fixedname);
    tfunctie* accepteditem = f.get();
    auto& items = document.items;
    // Found by pointer, so the item keeps its place in the list. The null test keeps a missing
    // calculus formula from matching an item that holds no formula.
    auto old = std::find_if(items.begin(), items.end(),
                            [](const tgraphitem& i) { return calculusFunction && i.formula.get() == calculusFunction; });
    if (old != items.end()) old->formula = std::move(f);
    else items.insert(items.begin(), tgraphitem{std::move(f), nullptr});
    // The old formula is already freed if it was replaced; the pointer must be renewed before
    // FitAxes uses it.
    calculusFunction = accepteditem;
    document.FitAxes(o.withincrements, calculusFunction, o.h);
    FreeDerivedFormulas();
    return true;
}

bool vraagformule(common::TshoweditForm* window, bool parametersallowed, bool slidersonly) {
    tcalculusformula o;
    o.parametersallowed = parametersallowed;
    o.slidersonly = slidersonly;
    o.namefield = false;
    o.alwaysnew = true;
    o.withincrements = true;
    o.h = calculusChangeValue;
    if (EditCalculusFormula(window, o)) return true;
    // With the document gone, a later start cannot pick up one that has axes but no formula.
    FreeCalculusDocument();
    return false;
}

// The box is filled and its choice set with signals blocked, so ChooseCalculusSlider is called
// explicitly, once, when the list is complete.
int FillCalculusSliders(TFrame1& frame, std::string& chosen) {
    QComboBox* box = frame.ComboBox1;
    const QString remembered = codec::ToQString(chosen);
    {
        QSignalBlocker block(box);
        box->clear();
        tfunctie* f = calculusFunction;
        if (f && f->slidermode && f->params && !f->params->empty()) {
            f->familysize = 1;
            // A name that occurs more than once gets one entry: a, b, a gives the two entries a
            // and b.
            for (const tparamentry& e : *f->params)
                if (box->findText(codec::ToQString(e.name)) < 0) box->addItem(codec::ToQString(e.name));
        }
    }
    const int n = box->count();
    frame.setVisible(n > 0);
    if (n == 0) {
        frame.StopRun();
        return 0;
    }
    {
        QSignalBlocker block(box);
        // With entries a and b, a remembered b gives index 1; a remembered c is not found, gives
        // -1 and so becomes index 0.
        const int again = box->findText(remembered);
        box->setCurrentIndex(again >= 0 ? again : 0);
    }
    ChooseCalculusSlider(frame, chosen);
    box->setVisible(n > 1);
    frame.Label1->setVisible(n == 1);
    return n;
}

void ChooseCalculusSlider(TFrame1& frame, std::string& chosen) {
    tfunctie* f = calculusFunction;
    // currentIndex is -1 when nothing is selected; chosen then keeps its earlier name.
    if (!f || !f->params || frame.ComboBox1->currentIndex() < 0) return;
    chosen = codec::FromQString(frame.ComboBox1->currentText());
    frame.Label1->setText(codec::ToQString(chosen));
    for (const tparamentry& e : *f->params)
        if (e.name == chosen) frame.SetParameter(true, e.param.slidervalue, e.param.maximum, e.param.minimum);
}

}  // namespace graphing
