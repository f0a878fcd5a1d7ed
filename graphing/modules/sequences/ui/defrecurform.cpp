/*
 * Runs a dialog that edits a system of recurrence equations line by line, together with the
 * parameters used in them. It works on copy_, a private model: a change to a line goes into
 * copy_->items, the lines are compiled again, and the grids are redrawn from the resulting
 * records. parameterMemory and displayMemory are handed to the compiles, so they must be filled
 * before the first one. One Tformule draws and measures the lines, and another floats over the
 * current line as its editor. OK checks copy_ and moves it into currentSequenceModel; cancelling
 * drops it and recomputes the terms of the model that stays current.
 */
#include "graphing/modules/sequences/ui/defrecurform.h"
#include "common/widgets/cellcopy.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include "common/messages/messages.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/diffeq/ui/dvdialog.h"
#include "graphing/modules/diffeq/ui/dvfiles.h"
#include "graphing/modules/diffeq/ui/steppingform.h"
#include "graphing/modules/sequences/ui/recurfaseform.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

constexpr int DialogWidth = 720;
const QColor Aqua(0, 255, 255);

// The result points into the list itself, so ParameterEdited can write through it. It is null when
// the name is absent.
tparamentry* FindParam(tparamlist& list, const std::string& name) {
    for (auto& p : list)
        if (p.name == name) return &p;
    return nullptr;
}

// The first value stored under a name wins and later calls with that name change nothing, so
// callers decide priority by the order of their calls.
void Remember(tparamlist& memory, const std::string& name, const tparam& value) {
    if (!FindParam(memory, name)) memory.push_back({name, value});
}

}  // namespace

// Compiles the current model again and recomputes its terms up to where they ended before. Does
// nothing when there is no current model.
void RestoreSequenceTerms() {
    trecurobject* m = currentSequenceModel.get();
    if (!m) return;
    // Read before the recomputation, which may leave termEnd lower. If the terms ran to 80 and the
    // start terms end at 2, ExtendTerms(80) brings the old length back.
    const int32_t end = m->termEnd;
    // Copied so that the argument to CompileLines is not the model's own list while that same
    // model is being compiled.
    const tparamlist parameters = m->parameters;
    m->CompileLines(parameters, m->displayRecords);
    m->ComputeStartTerms();
    if (m->termsComplete && end > m->termEnd) m->ExtendTerms(end);
}

// Takes ownership of the model to edit. The widgets are built first and filled by prepareform at
// the end, since that call touches nearly all of them.
Tdefrecurform::Tdefrecurform(QWidget* parent, std::unique_ptr<trecurobject> copy)
    : QDialog(parent), copy_(std::move(copy)) {
    setObjectName(QStringLiteral("defrecurform"));
    setFixedSize(DialogWidth, 470);
    const tdvfilemenu menu = MakeDvFileMenu(
        this, DialogWidth, [this] { NewClick(); }, [this] { OpenClick(); }, [this] { SaveClick(); },
        [this] { SaveAsClick(); });
    New1 = menu.Nieuw1;
    documentguard = new tdefinitionguard(this);
    Open1 = menu.Openen1;
    Save1 = menu.Opslaan1;
    SaveAs1 = menu.OpslaanAls1;
    Close1 = menu.Hoofdmenu1;
    New1->setText(QStringLiteral("New"));
    Open1->setText(QStringLiteral("Open"));
    SaveAs1->setText(QStringLiteral("save As"));
    Close1->setText(QStringLiteral("&Close"));

    // Looks Editor up at the time of the call, because the keypads are built before the editor
    // exists. A hidden editor counts as none, so keys then have no target.
    auto editor = [this]() -> Tformule* { return Editor && !Editor->isHidden() ? Editor : nullptr; };
    Keypad = new tformulakeypad(this, editor, 34, 28, 2);
    Keypad->move(8, 30);
    // An entry has either a text to insert with the number 0, or a null text with a nonzero
    // number. The order matters, because the keys are laid out in sequence.
    static const tformulakey keys[] = {
        {"ebutton", "e", "e", 0, nullptr},       {"key0", "0", "0", 0, nullptr},
        {"key1", "1", "1", 0, nullptr},          {"key2", "2", "2", 0, nullptr},
        {"key3", "3", "3", 0, nullptr},          {"key4", "4", "4", 0, nullptr},
        {"key5", "5", "5", 0, nullptr},          {"key6", "6", "6", 0, nullptr},
        {"key7", "7", "7", 0, nullptr},          {"key8", "8", "8", 0, nullptr},
        {"key9", "9", "9", 0, nullptr},          {"kommabutton", ".", ".", 0, nullptr},
        {"isbutton", "=", "=", 0, nullptr},      {"sinbutton", "sin", "sin", 0, nullptr},
        {"cosbutton", "cos", "cos", 0, nullptr}, {"tanbutton", "tan", "tan", 0, nullptr},
        {"lnbutton", "ln", "ln", 0, nullptr},    {"pibutton", "\xCF\x80", nullptr, 8, nullptr},
        {"breukbutton", "a/b", nullptr, 1, nullptr}, {"machtbutton", "x\xCA\xB8", nullptr, 2, nullptr},
        {"nwortelbutton", "\xE2\x81\xBF\xE2\x88\x9A", nullptr, 3, nullptr},
        {"wortelbutton", "\xE2\x88\x9A", nullptr, 4, nullptr}, {"absbutton", "|x|", nullptr, 5, nullptr},
        {"haakjesbutton", "( )", nullptr, 6, nullptr},  {"logbutton", "log", nullptr, 11, nullptr},
        {"kwadraatbutton", "x\xC2\xB2", nullptr, 12, nullptr}, {"plusbutton", "+", nullptr, 101, nullptr},
        {"minbutton", "\xE2\x88\x92", nullptr, 102, nullptr},  {"maalbutton", "\xC3\x97", nullptr, 103, nullptr},
        {"deelbutton", "/", nullptr, 106, nullptr},
    };
    // The 30 keys at 16 to a row fill the first row and columns 0 to 13 of the second, which
    // leaves 14 and 15 for the two keys added next.
    Keypad->AddRows(keys, 16);
    VariableKey = Keypad->AddTextKey("VariableKey", QStringLiteral("n"), [this] { return copy_ ? copy_->VariableName() : "n"; },
                                     14, 1);
    DeleteKey = Keypad->AddButton("DeleteKey", QStringLiteral("Del"), 15, 1);
    DeleteKey->setToolTip(QStringLiteral("Delete line"));
    connect(DeleteKey, &QPushButton::clicked, this, [this] { DeleteLine(); });

    // The template keys in a column of five rows, one row per sequence name.
    auto* templates = new tformulakeypad(this, editor, 52, 24, 2);
    templates->setObjectName(QStringLiteral("TemplatePad"));
    templates->move(8, 100);
    static const char names[5] = {'u', 'v', 'w', 'x', 'z'};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) {
            // Keys are numbered by row: row 2, column 1 gives 7. UpdateVariableCaptions relies on
            // the same r * 3 + c layout when it sets the captions.
            const int k = r * 3 + c;
            const std::string objectname = std::string("TemplateKey") + std::to_string(k);
            QPushButton*& b = TemplateKeys[k];
            // The key's text is its own caption, read when it is needed, so it follows a switch
            // between n and t. Capturing b is valid after the loop because it refers to an element
            // of the member array TemplateKeys, not to a local pointer.
            b = templates->AddTextKey(objectname.c_str(), QString(), [&b] { return S(b->text()); }, c, r);
            (void)names;
        }
    ParametersToggle = new QToolButton(this);
    ParametersToggle->setObjectName(QStringLiteral("ParametersToggle"));
    ParametersToggle->setText(QStringLiteral("Parameters"));
    ParametersToggle->setCheckable(true);
    ParametersToggle->setGeometry(8, 236, 160, 26);
    DownButton = new QPushButton(QString::fromUtf8("\xE2\x86\x93"), this);
    DownButton->setObjectName(QStringLiteral("DownButton"));
    DownButton->setGeometry(8, 270, 40, 26);
    UpButton = new QPushButton(QString::fromUtf8("\xE2\x86\x91"), this);
    UpButton->setObjectName(QStringLiteral("UpButton"));
    UpButton->setToolTip(QStringLiteral("Item omhoog"));
    UpButton->setGeometry(52, 270, 40, 26);
    StartLabel = new QLabel(QStringLiteral("Nmin"), this);
    StartLabel->setObjectName(QStringLiteral("StartLabel"));
    StartLabel->setGeometry(8, 306, 50, 24);
    NminEdit = new QSpinBox(this);
    NminEdit->setObjectName(QStringLiteral("NminEdit"));
    // Negative values can be entered here, but SetNmin turns them into 0.
    NminEdit->setRange(-1000, MaxNmin);
    NminEdit->setGeometry(60, 306, 100, 24);
    nRadio = new QRadioButton(QStringLiteral("n"), this);
    nRadio->setObjectName(QStringLiteral("nRadio"));
    nRadio->setGeometry(8, 340, 60, 24);
    tRadio = new QRadioButton(QStringLiteral("t"), this);
    tRadio->setObjectName(QStringLiteral("tRadio"));
    tRadio->setGeometry(70, 340, 60, 24);
    nRadio->setChecked(true);

    Lines = new widgets::TDrawGrid(this);
    common::CopyGridAsDrawn(*Lines);
    Lines->setObjectName(QStringLiteral("Lines"));
    Lines->setGeometry(180, 100, DialogWidth - 188, 280);
    Lines->SetColCount(2);
    Lines->SetFixedCols(0);
    Lines->SetFixedRows(0);
    Lines->SetRowCount(1);
    Lines->SetOptions(widgets::goVertLine | widgets::goHorzLine);
    Lines->SetColWidth(0, 8);
    Lines->SetColWidth(1, Lines->width() - 42);
    Lines->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned state) {
        DrawLine(p, col, row, r, state);
    };
    // Column 0 is the narrow status strip and column 1 holds the formula. The strip can be
    // selected only on a valid line whose termIndex is GeneralIndex, and this closes the editor;
    // selecting a formula opens the editor on it.
    Lines->OnSelectCell = [this](int col, int row, bool& can) {
        if (!copy_ || row >= copy_->Count()) {
            can = false;
            return;
        }
        if (col == 0) {
            const auto& recs = copy_->lineRecords;
            can = size_t(row) < recs.size() && recs[size_t(row)]->valid && recs[size_t(row)]->termIndex == GeneralIndex;
            if (!can) return;
            selected_ = row;
            HideEditor();
            Lines->InvalidateCell(1, row);
            return;
        }
        // The old row is kept so that its highlight is painted away; the new row is covered by
        // OpenEditor.
        const int old = selected_;
        selected_ = row;
        Lines->InvalidateCell(1, old);
        OpenEditor(row);
    };
    // A press on the line already current opens its editor again (after New, Open, a move).
    Lines->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        int col = -1, row = -1;
        Lines->MouseToCell(x, y, col, row);
        if (col == 1 && row == Lines->Row() && Editor->isHidden()) OpenEditor(row);
    };
    // The editor is placed by cell coordinates and does not follow the grid's scrolling by itself,
    // so it is opened again at the row's new position.
    Lines->OnTopLeftChanged = [this] {
        if (editorRow_ >= 0) OpenEditor(editorRow_);
    };
    // Never shown: it serves to measure lines in RowHeight and to paint them in DrawLine.
    Renderer = new Tformule(this);
    Renderer->setObjectName(QStringLiteral("Renderer"));
    Renderer->Color = canvas::clWhite;
    Renderer->hide();
    // A child of the viewport, so that positions from CellRect can be used for it directly.
    Editor = new Tformule(Lines->viewport());
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->Color = canvas::clAqua;
    Editor->kanchange = true;
    Editor->hide();
    // The work is put off to the event loop, so the editor finishes its own handling before the
    // lines are compiled and the grid changes. Reports that arrive while OpenEditor is loading a
    // formula are ignored through inedit_.
    Editor->Oncorrect = [this](Tformule& e) {
        e.correct = true;
        if (!inedit_) QTimer::singleShot(0, this, [this] { EditorChanged(); });
    };

    ParameterPanel = new QWidget(this);
    ParameterPanel->setObjectName(QStringLiteral("ParameterPanel"));
    ParameterPanel->setGeometry(180, 386, DialogWidth - 188, 126);
    ParameterCaption = new QLabel(ParameterPanel);
    ParameterCaption->setObjectName(QStringLiteral("ParameterCaption"));
    ParameterCaption->setGeometry(0, 0, 300, 20);
    ParameterGrid = new widgets::TDrawGrid(ParameterPanel);
    common::CopyGridAsDrawn(*ParameterGrid);
    ParameterGrid->setObjectName(QStringLiteral("ParameterGrid"));
    ParameterGrid->setGeometry(0, 22, ParameterPanel->width(), 104);
    ParameterGrid->SetFixedCols(0);
    ParameterGrid->SetFixedRows(1);
    ParameterGrid->SetOptions(widgets::DefaultGridOptions | widgets::goEditing);
    ParameterGrid->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) {
        DrawParameter(p, col, row, r);
    };
    // The header row and the name column cannot be entered, nor can the blank row that is shown
    // when there are no parameters.
    ParameterGrid->OnSelectCell = [this](int col, int row, bool& can) {
        can = copy_ && col >= 1 && row >= 1 && size_t(row) <= copy_->parameters.size();
    };
    ParameterGrid->OnGetEditText = [this](int col, int row) { return ParameterEditText(col, row); };
    ParameterGrid->OnSetEditText = [this](int col, int row, const QString& text) { ParameterEdited(col, row, text); };
    ParameterPanel->hide();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    HelpButton = new QPushButton(QStringLiteral("Help"), this);
    HelpButton->setObjectName(QStringLiteral("HelpButton"));
    // accept and reject both end in done, which is overridden below, so the checks and the
    // clean-up sit there.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(SequenceHelpContext); });
    connect(UpButton, &QPushButton::clicked, this, [this] { MoveLine(-1); });
    connect(DownButton, &QPushButton::clicked, this, [this] { MoveLine(1); });
    connect(NminEdit, &QSpinBox::valueChanged, this, [this](int v) { SetNmin(v); });
    // The two radio buttons exclude each other, so watching tRadio alone catches a switch in
    // either direction.
    connect(tRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (!copy_) return;
        copy_->useT = on;
        UpdateVariableCaptions();
    });
    connect(ParametersToggle, &QToolButton::clicked, this, [this](bool on) {
        if (!copy_) return;
        copy_->parametersOn = on;
        prepareform();
    });
    prepareform();
}

Tdefrecurform::~Tdefrecurform() = default;

// Gives an empty string for an index out of range as well as for a line without a formula tree, so
// EditorChanged can compare without separate checks.
std::string Tdefrecurform::LineText(int i) const {
    if (!copy_ || i < 0 || i >= copy_->Count()) return {};
    const tfunctie* f = copy_->Formula(i);
    return f && f->edittree ? FormulaText(*f->edittree).value_or("") : std::string();
}

// Adds copies of the records whose names are not yet known. An entry already in displayMemory is
// kept as it is, even when the new record with that name differs.
void Tdefrecurform::Remember(const textrafunlist& records) {
    for (const auto& d : records) {
        bool known = false;
        for (const auto& m : displayMemory) known = known || m->name == d->name;
        if (!known) displayMemory.push_back(textrafun::CreateCopy(*d));
    }
}

// Compiles the lines with the remembered parameters and display records, then remembers any new
// display records.
void Tdefrecurform::Compile() {
    trecurobject& m = *copy_;
    bool last = m.CompileLines(parameterMemory, displayMemory);
    Remember(m.displayRecords);
    // When CompileLines returns true, an empty line is appended. The second compile takes that
    // line into account, so the count can grow by one here and callers must bring the grid's row
    // count up to date.
    if (last) {
        m.Add(CreateFunctieFromText("", nullptr));
        m.CompileLines(parameterMemory, displayMemory);
        Remember(m.displayRecords);
    }
}

// Loads the whole form from copy_, after construction, after New or Open, and when the parameter
// panel is switched on or off.
void Tdefrecurform::prepareform() {
    if (!copy_) return;
    trecurobject& m = *copy_;
    if (ActiveProfile().parameter == 0) {
        ParametersToggle->hide();
        ParametersToggle->setChecked(false);
    }
    // Both memories start afresh, so names from a previously loaded document do not carry over
    // into this one.
    parameterMemory.clear();
    displayMemory.clear();
    {
        // Without the blockers, setting the radio button would run the toggled handler and compile
        // before the memories are filled.
        const QSignalBlocker b1(nRadio), b2(tRadio);
        (m.useT ? tRadio : nRadio)->setChecked(true);
    }
    Remember(m.displayRecords);
    // The order sets the priority, since the first value stored wins: sliders of extraFunction,
    // then those of extraCurve, then the model's own parameters. If a is 2 in extraFunction and 5
    // in m.parameters, 2 is remembered. The global qualifier is needed because the member Remember
    // hides the free function.
    if (m.extraFunction && m.extraFunction->HasSliders() && m.extraFunction->params)
        for (const auto& p : *m.extraFunction->params) ::graphing::Remember(parameterMemory, p.name, p.param);
    if (m.extraCurve && m.extraCurve->sliders && m.extraCurve->parameters)
        for (const auto& p : *m.extraCurve->parameters)
            if (const tparam* v = p.Param()) ::graphing::Remember(parameterMemory, p.name, *v);
    for (const auto& p : m.parameters) ::graphing::Remember(parameterMemory, p.name, p.param);
    Compile();
    Lines->SetColWidth(0, 8);
    Lines->SetColWidth(1, Lines->width() - 42);
    ParameterGrid->setEnabled(!m.parameters.empty());
    VariableKey->setText(Q(m.axes->xname));
    const int w = ParameterGrid->width();
    // Three columns share the width equally; with four, the name gets a third and the others two
    // ninths each. For a grid 532 wide, 507 is divided: 169 three times, or 169 and three times
    // 112.
    if (m.slidingMode) {
        ParameterCaption->setText(QStringLiteral("  Sliding parameter"));
        ParameterGrid->SetColCount(4);
        ParameterGrid->SetColWidth(0, (w - 25) / 3);
        for (int c = 1; c < 4; ++c) ParameterGrid->SetColWidth(c, (w - 25) * 2 / 9);
    } else {
        ParameterCaption->setText(QStringLiteral("  Parameter"));
        ParameterGrid->SetColCount(3);
        for (int c = 0; c < 3; ++c) ParameterGrid->SetColWidth(c, (w - 25) / 3);
    }
    updatepanel();
    {
        // Keeps setValue from calling SetNmin, which would write the value back and compile and
        // lay out the form once more.
        const QSignalBlocker b(NminEdit);
        NminEdit->setValue(m.nmin);
    }
    UpdateVariableCaptions();
    geefcaption();
}

void Tdefrecurform::updatepanel() {
    if (!copy_) return;
    if (!copy_->parametersOn) {
        ParameterGrid->setEnabled(false);
        ParametersToggle->setChecked(false);
    } else {
        ParameterGrid->setEnabled(!copy_->parameters.empty());
    }
}

// Sets the captions that depend on the variable, then compiles, because the name under which the
// lines are read may have changed. With the variable n the first template row reads u(n), u(n-1)
// and u(Nmin); with t it reads u(t), u(t-1) and u(Tmin).
void Tdefrecurform::UpdateVariableCaptions() {
    if (!copy_) return;
    const std::string v = copy_->VariableName();
    const std::string V = copy_->useT ? "T" : "N";
    StartLabel->setText(Q(V + "min"));
    static const char names[5] = {'u', 'v', 'w', 'x', 'z'};
    for (int r = 0; r < 5; ++r) {
        const std::string s(1, names[r]);
        TemplateKeys[r * 3]->setText(Q(s + "(" + v + ")"));
        TemplateKeys[r * 3 + 1]->setText(Q(s + "(" + v + "-1)"));
        TemplateKeys[r * 3 + 2]->setText(Q(s + "(" + V + "min)"));
    }
    VariableKey->setText(Q(v));
    // Calls CompileLines directly and not Compile, so a change of variable does not append an
    // empty line.
    copy_->CompileLines(parameterMemory, displayMemory);
    Remember(copy_->displayRecords);
    toonparameters();
}

// Fits the dialog to the state of the parameter panel: sizes and places the window, moves the
// bottom buttons and rebuilds the line grid.
void Tdefrecurform::toonparameters() {
    if (!copy_) return;
    trecurobject& m = *copy_;
    ParametersToggle->setChecked(m.parametersOn);
    // One header row plus one row per parameter, but at least 2, so an empty list still shows a
    // blank row under the header.
    ParameterGrid->SetRowCount(std::max<int>(2, int(m.parameters.size()) + 1));
    ParameterGrid->setEnabled(!m.parameters.empty());
    ParameterGrid->Invalidate();
    ParameterPanel->setVisible(m.parametersOn);
    // The panel reaches down to 386 + 126 = 512, so it does not fit in the short form of 470.
    const int h = m.parametersOn ? 600 : 470;
    setFixedSize(DialogWidth, h);
    if (QScreen* s = screen()) {
        const QRect a = s->availableGeometry();
        // Centred across, with a third of the spare height above. On an available area of 1920 by
        // 1080 the tall form lands at 600, 160 from the top left corner.
        move(a.left() + (a.width() - DialogWidth) / 2, a.top() + (a.height() - h) / 3);
    }
    const int bottom = h - 40;
    HelpButton->setGeometry(DialogWidth - 340, bottom, 100, 30);
    CancelButton->setGeometry(DialogWidth - 228, bottom, 100, 30);
    OKButton->setGeometry(DialogWidth - 116, bottom, 100, 30);
    maakdrawgrid();
}

// Lays the line out in Renderer to measure it, replacing whatever Renderer held. The index must be
// valid. The 4 extra pixels leave room for the offset of 2 at which DrawLine paints.
int Tdefrecurform::RowHeight(int line) {
    Renderer->SetFunctie(CopyFunctie(*copy_->Formula(line)));
    return Renderer->FormulaHeight() + 4;
}

void Tdefrecurform::maakdrawgrid() {
    if (!copy_) return;
    trecurobject& m = *copy_;
    // The grid needs a line to show and edit, so an empty model gets a blank one. DeleteLine
    // depends on this to have a line left to select.
    if (m.Count() == 0) m.Add(CreateFunctieFromText("", nullptr));
    Lines->SetRowCount(m.Count());
    for (int i = 0; i < m.Count(); ++i) Lines->SetRowHeight(i, RowHeight(i));
    Lines->Invalidate();
}

void Tdefrecurform::geefcaption() {
    setWindowTitle(CaptionWithFile("Series", copy_ ? copy_->filename : std::string()));
}

// Paints the status strip red for a line that is neither valid, empty nor a comment. The formula
// cell is drawn through Renderer, with the selected line on aqua to match the editor's background.
void Tdefrecurform::DrawLine(QPainter& p, int col, int row, const QRect& r, unsigned) {
    if (!copy_ || row >= copy_->Count()) return;
    if (col == 0) {
        const auto& recs = copy_->lineRecords;
        // The size check covers a line that has no record yet, such as a blank one added by
        // maakdrawgrid after the compile; it is painted white.
        const bool bad = size_t(row) < recs.size() && !recs[size_t(row)]->valid && !recs[size_t(row)]->empty &&
                         !recs[size_t(row)]->comment;
        p.fillRect(r, bad ? QColor(255, 0, 0) : QColor(Qt::white));
        return;
    }
    const bool selected = row == selected_;
    p.fillRect(r, selected ? Aqua : QColor(Qt::white));
    Renderer->SetFunctie(CopyFunctie(*copy_->Formula(row)));
    Renderer->Color = selected ? canvas::clAqua : canvas::clWhite;
    Renderer->DrawFormulaAt(canvas::clBlack, -1);
    const QImage& b = Renderer->Bitmap();
    // Right-aligned when left_to_right is off: a cell ending at 700 with an image 120 wide starts
    // at 575. OpenEditor uses the same formula, so the text stays in place when editing starts.
    const int x = ActiveProfile().left_to_right ? r.left() : r.right() - 5 - b.width();
    p.drawImage(QPoint(x, r.top() + 2), b);
}

// Shows the editor over a line, or hides it if the row does not exist. The editor works on a copy
// of the formula, and changes reach the model only through EditorChanged.
void Tdefrecurform::OpenEditor(int row) {
    if (!copy_ || row < 0 || row >= copy_->Count()) {
        HideEditor();
        return;
    }
    // Set while the formula is loaded, so that loading is not taken for typing by the Oncorrect
    // handler.
    inedit_ = true;
    editorRow_ = row;
    Editor->SetFunctie(CopyFunctie(*copy_->Formula(row)));
    // Must come before the position is worked out, since right alignment needs the width of the
    // newly loaded formula.
    Editor->RelayoutFormula();
    const QRect r = Lines->CellRect(1, row);
    const int x = ActiveProfile().left_to_right ? r.left() : r.right() - 5 - Editor->width();
    Editor->move(x, r.top());
    Editor->show();
    Editor->raise();
    Editor->setFocus();
    Editor->ShowFreshCaret();
    inedit_ = false;
}

// Resetting editorRow_ also makes a pending EditorChanged return without effect and stops
// scrolling from bringing the editor back.
void Tdefrecurform::HideEditor() {
    Editor->hide();
    editorRow_ = -1;
}

// Writes the edited formula into the model and compiles again. It runs from a timer, so the editor
// may have been closed since the change, or the line removed; the first test covers both.
void Tdefrecurform::EditorChanged() {
    if (!copy_ || editorRow_ < 0 || editorRow_ >= copy_->Count() || Editor->isHidden()) return;
    const std::string now = Editor->EditTree() ? FormulaText(*Editor->EditTree()).value_or("") : std::string();
    // Equal text means nothing to store. This also drops a late call that arrives after the editor
    // was opened on another line.
    if (now == LineText(editorRow_)) return;
    trecurobject& m = *copy_;
    m.items[size_t(editorRow_)].formula = CopyFunctie(Editor->Functie());
    Lines->SetRowHeight(editorRow_, Editor->FormulaHeight() + 4);
    Compile();
    // Compile may have appended an empty line. The row heights are measured again only then;
    // otherwise adjusting the edited row is enough. The dialog is not resized or moved during
    // typing.
    if (Lines->RowCount() != m.Count()) {
        Lines->SetRowCount(m.Count());
        for (int i = 0; i < m.Count(); ++i) Lines->SetRowHeight(i, RowHeight(i));
    }
    ParameterGrid->SetRowCount(std::max<int>(2, int(m.parameters.size()) + 1));
    updatepanel();
    ParameterGrid->Invalidate();
    Lines->Invalidate();
}

// Removes the selected line and opens the editor on the one that takes its place.
void Tdefrecurform::DeleteLine() {
    if (!copy_ || copy_->Count() == 0) return;
    trecurobject& m = *copy_;
    // The count was checked above, so the range for clamp is never reversed.
    const int at = std::clamp(selected_, 0, m.Count() - 1);
    HideEditor();
    m.items.erase(m.items.begin() + at);
    Compile();
    maakdrawgrid();
    selected_ = std::min(at, m.Count() - 1);
    Lines->FocusCell(1, selected_);
    OpenEditor(selected_);
}

void Tdefrecurform::MoveLine(int by) {
    if (!copy_) return;
    trecurobject& m = *copy_;
    const int from = selected_, to = selected_ + by;
    if (from < 0 || from >= m.Count() || to < 0 || to >= m.Count()) return;
    HideEditor();
    std::swap(m.items[size_t(from)], m.items[size_t(to)]);
    Compile();
    maakdrawgrid();
    selected_ = to;
    Lines->FocusCell(1, to);
    OpenEditor(to);
}

void Tdefrecurform::SetNmin(int value) {
    if (!copy_) return;
    if (value < 0) {
        // An entry of -3 sets the box to 0, which emits valueChanged, and the nested call then
        // does the storing; hence the return.
        NminEdit->setValue(0);  // comes back here with 0
        return;
    }
    copy_->nmin = value;
    copy_->CompileLines(parameterMemory, displayMemory);
    Remember(copy_->displayRecords);
    toonparameters();
}

// Row 0 holds the headings, which depend on slidingMode; row r shows parameters[r - 1]. A row
// beyond the list is left blank.
void Tdefrecurform::DrawParameter(QPainter& p, int col, int row, const QRect& r) {
    p.fillRect(r, Qt::white);
    if (!copy_) return;
    const trecurobject& m = *copy_;
    const QRect inner = r.adjusted(5, 0, -5, 0);
    if (row == 0) {
        static const char* sliding[4] = {"Parameter", "From", "To", "Start"};
        static const char* family[3] = {"Parameter", "Value", "Step"};
        const char* t = m.slidingMode ? (col < 4 ? sliding[col] : "") : (col < 3 ? family[col] : "");
        p.drawText(r, Qt::AlignCenter, QString::fromLatin1(t));
        return;
    }
    if (size_t(row) > m.parameters.size()) return;
    const tparamentry& e = m.parameters[size_t(row - 1)];
    if (col == 0) {
        p.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter, Q(e.name));
        return;
    }
    p.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, ParameterCellText(col, row));
}

// Text for display. It can differ from ParameterEditText, which fills the cell's editor: a start
// value of 2.5 is shown with two decimals here, while the editor gets the text from NumberToText.
QString Tdefrecurform::ParameterCellText(int col, int row) const {
    if (!copy_ || row < 1 || size_t(row) > copy_->parameters.size()) return {};
    const tparam& v = copy_->parameters[size_t(row - 1)].param;
    std::string text;
    if (copy_->slidingMode) {
        if (col == 1) text = NumberToText(-1, v.minimum);
        else if (col == 2) text = NumberToText(-1, v.maximum);
        else if (col == 3) text = NumberToText(5, v.slidervalue);
    } else {
        // The start value with the program's decimal separator, as every other number.
        if (col == 1) text = rtl::Format("%4.2f", {v.startvalue});
        else if (col == 2) text = NumberToText(-1, v.step);
    }
    return Q(text);
}

QString Tdefrecurform::ParameterEditText(int col, int row) const {
    if (!copy_ || row < 1 || size_t(row) > copy_->parameters.size()) return {};
    const tparam& v = copy_->parameters[size_t(row - 1)].param;
    if (copy_->slidingMode)
        return Q(col == 1 ? NumberToText(-1, v.minimum) : col == 2 ? NumberToText(-1, v.maximum)
                                                                   : NumberToText(6, v.slidervalue));
    return Q(col == 1 ? NumberToText(-1, v.startvalue) : NumberToText(-1, v.step));
}

// Takes over a value typed in the grid. Text that is not a number leaves the old value standing.
// Whether From lies below To is not tested here but in FormCloseQuery, so the two can be changed
// one after the other.
void Tdefrecurform::ParameterEdited(int col, int row, const QString& text) {
    if (!copy_ || row < 1 || size_t(row) > copy_->parameters.size()) return;
    extended value = 0;
    std::string error;
    if (!TextToNumber(S(text), value, error)) return;
    tparamentry& e = copy_->parameters[size_t(row - 1)];
    if (copy_->slidingMode) {
        (col == 1 ? e.param.minimum : col == 2 ? e.param.maximum : e.param.slidervalue) = value;
    } else {
        (col == 1 ? e.param.startvalue : e.param.step) = value;
    }
    // The memory must be updated too, because the compiles are given parameterMemory and not the
    // model's parameters. Only the fields of the current mode are copied, so the values remembered
    // for the other mode are kept.
    tparamentry* memory = FindParam(parameterMemory, e.name);
    if (!memory) {
        parameterMemory.push_back(e);
    } else if (copy_->slidingMode) {
        memory->param.minimum = e.param.minimum;
        memory->param.maximum = e.param.maximum;
        memory->param.slidervalue = e.param.slidervalue;
    } else {
        memory->param.startvalue = e.param.startvalue;
        memory->param.step = e.param.step;
    }
}

// The editor may still show a line of the previous document, so it is closed once the form has
// been loaded.
void Tdefrecurform::Reopened() {
    prepareform();
    HideEditor();
}

void Tdefrecurform::NewClick() {
    if (!documentguard->MayReplace()) return;
    copy_ = trecurobject::Create();
    copy_->Add(CreateFunctieFromText("", nullptr));
    // With the name empty, the next Save asks for one.
    recurrenceFileName.clear();
    selected_ = 0;
    Reopened();
}

void Tdefrecurform::OpenClick() {
    if (!documentguard->MayReplace()) return;
    // Closed before copy_ can be replaced, so no pending edit is written into the newly opened
    // document.
    HideEditor();
    // The copy is replaced only by a document that was read.
    OpenSequenceDocument(this, "Open", copy_);
    selected_ = 0;
    // Also runs when nothing was read; the form is then loaded again from the unchanged copy.
    Reopened();
}

// Writes under the current file name, or goes through SaveAsClick when there is none yet.
void Tdefrecurform::SaveClick() {
    if (!copy_) return;
    if (recurrenceFileName.empty()) {
        SaveAsClick();
        return;
    }
    WriteSequenceDocument(*copy_, recurrenceFileName);
    geefcaption();
}

void Tdefrecurform::SaveAsClick() {
    if (!copy_) return;
    std::string name;
    if (!AskSequenceSaveName(this, "Save", name)) return;
    WriteSequenceDocument(*copy_, name);
    geefcaption();
}

// Prepares the model for use and then has it checked. The order matters: the sliders are collected
// before the terms are computed, and the value range is fitted after the terms exist. The terms
// run on to 100 only if the start terms could be computed.
bool Tdefrecurform::OKbtnClick() {
    if (!copy_) return false;
    trecurobject& m = *copy_;
    m.CollectSliders();
    if (m.ComputeStartTerms()) m.ExtendTerms(100);
    m.FitValueRange();
    return FormCloseQuery();
}

// Must be called with copy_ set. Returns false after a warning, which leaves copy_ in the form for
// further editing.
bool Tdefrecurform::FormCloseQuery() {
    trecurobject& m = *copy_;
    if (m.displayRecords.empty() || !m.HasEquations()) {
        WarnOK(NoEquationsMessage);
        return false;
    }
    // Written as a negated less-than, so equal bounds are refused as well: From 1 and To 1 gives
    // the warning.
    if (m.slidingMode)
        for (const auto& p : m.parameters)
            if (!(p.param.minimum < p.param.maximum)) {
                WarnOK("Parameter \"" + p.name + "\" wrong starting values");
                return false;
            }
    // From here on copy_ is null, which is why the drawing and event methods test it before use.
    currentSequenceModel = std::move(copy_);
    return true;
}

// Common end of OK, Cancel and Escape. Returning without calling QDialog::done keeps the dialog
// open when OK is refused.
void Tdefrecurform::done(int r) {
    HideEditor();
    if (r == QDialog::Accepted) {
        if (!OKbtnClick()) return;
    } else {
        copy_.reset();
        RestoreSequenceTerms();
    }
    QDialog::done(r);
}

// Closes the line editor when the window becomes active. A press on the current line opens it
// again through OnMouseDown.
void Tdefrecurform::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) HideEditor();
    QDialog::changeEvent(e);
}

}  // namespace graphing
