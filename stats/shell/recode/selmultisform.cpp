/*
 * Two dialogs convert between one answer-set variable and several others, both on CurrentDataSet.
 * Tselmultisform either splits a chosen answer set straight away or opens TomzetmuliForm, and
 * closes with accept once `changed` is set. TomzetmuliForm keeps its state in rules_ and target_;
 * prepareform rebuilds the memo, the button states and the grid from them, so it has to follow
 * each change to the rules or the target list. Edits in the grid go back into rules_ through
 * CellEdited, and the data set gets the result only when ExecuteClick runs. The filling_ flag
 * marks changes the code itself makes to the widgets.
 */
#include "stats/shell/recode/selmultisform.h"
#include "common/widgets/cellcopy.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "stats/app/numbertext.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/selmultiform.h"
#include "stats/draw/helptopic.h"
#include "stats/math/variableops.h"
#include "stats/shell/recode/newvariable.h"

namespace stats {

namespace {

QString SelmultisQ(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }

template <class W>
W* SelmultisNamed(W* w, const char* name) {
    w->setObjectName(QString::fromUtf8(name));
    return w;
}

constexpr int SelmultisHelpContext = 1065;

// ---------------------------------------------------------------- the two pictures
using namespace canvas;

constexpr TColor Ink = clNavy;
constexpr TColor Paper = RGB(255, 255, 236);
constexpr TColor Yes = RGB(40, 150, 60);
constexpr TColor No = RGB(210, 40, 40);

void Box(tcanvas& c, int x, int y, int w, int h, TColor fill) {
    c.Pen.Color = Ink;
    c.Pen.Width = 1;
    c.Brush.Color = fill;
    c.Brush.Style = bsSolid;
    c.Rectangle(x, y, x + w, y + h);
}

// The shaft ends at x2, but the head reaches 5 pixels further, so a caller must leave room:
// Arrow(c, 31, 44, 24) has its tip at x = 49, short of the cells that start at 54.
void Arrow(tcanvas& c, int x1, int x2, int y) {
    c.Pen.Color = Ink;
    c.Pen.Width = 2;
    c.MoveTo(x1, y);
    c.LineTo(x2, y);
    c.Brush.Color = Ink;
    c.Brush.Style = bsSolid;
    const TPoint head[] = {{x2 + 5, y}, {x2 - 2, y - 5}, {x2 - 2, y + 5}};
    // The head is outlined with a thin pen; the shaft's width of 2 would make it larger than its
    // three points.
    c.Pen.Width = 1;
    c.Polygon(head);
}

// One answer-set cell: the letters a case chose.
void AnswerCell(tcanvas& c, int x, int y) {
    Box(c, x, y, 24, 40, Paper);
    c.Brush.Style = bsClear;
    c.Font.Color = Ink;
    c.TextOut(x + 7, y + 2, "A");
    c.TextOut(x + 7, y + 14, "C");
    c.TextOut(x + 7, y + 26, "D");
}

// Three yes/no cells: a tick or a cross each.
void YesNoCells(tcanvas& c, int x, int y) {
    const bool yes[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        // Cells are 12 high at a step of 14, which leaves a gap of 2: from y = 3 the tops are 3,
        // 17 and 31, and the last cell ends at 43, inside the 48-pixel picture.
        const int top = y + i * 14;
        Box(c, x, top, 14, 12, Paper);
        c.Pen.Width = 2;
        c.Pen.Color = yes[i] ? Yes : No;
        if (yes[i]) {
            c.MoveTo(x + 3, top + 6);
            c.LineTo(x + 6, top + 9);
            c.LineTo(x + 11, top + 3);
        } else {
            c.MoveTo(x + 4, top + 3);
            c.LineTo(x + 10, top + 9);
            c.MoveTo(x + 10, top + 3);
            c.LineTo(x + 4, top + 9);
        }
        // Puts back the thin pen that the thicker tick or cross replaced, so later drawing doesn't
        // inherit width 2.
        c.Pen.Width = 1;
    }
}

}  // namespace

QImage MultiPicture(const std::string& name) {
    const bool from = name == "VANMULTI";
    if (!from && name != "NAARMULTI") return QImage();
    QImage image(72, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    tcanvas c(image);
    c.Font.Name = "Arial";
    c.Font.Size = 7;
    c.Font.Style = fsBold;
    // Both layouts centre on y = 24: the answer cell spans 4 to 44 and the arrow runs through its
    // middle. Moving one part means moving the others, since all positions are fixed pixels in a
    // 72 by 48 image.
    if (from) {
        AnswerCell(c, 4, 4);
        Arrow(c, 31, 44, 24);
        YesNoCells(c, 54, 3);
    } else {
        YesNoCells(c, 4, 3);
        Arrow(c, 22, 35, 24);
        AnswerCell(c, 44, 4);
    }
    c.Flush();
    return image;
}

// ---------------------------------------------------------------- Tselmultisform

Tselmultisform::Tselmultisform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("selmultisform"));
    setWindowTitle(QStringLiteral("Recode multiple-response"));
    auto big = [this](const char* name, const char* picture, const char* caption) {
        auto* b = SelmultisNamed(new QPushButton(QString::fromUtf8(caption), this), name);
        b->setIcon(QIcon(QPixmap::fromImage(MultiPicture(picture))));
        // Same size as the image MultiPicture draws, so the icon is shown unscaled.
        b->setIconSize(QSize(72, 48));
        b->setMinimumSize(360, 64);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 6px;"));
        return b;
    };
    BitBtn1 = big("BitBtn1", "VANMULTI", "Recode from one multiple-response variable\nto several yes/no variables.");
    BitBtn2 = big("BitBtn2", "NAARMULTI", "Recode from several variables to\none multiple-response variable");
    CloseBtn = SelmultisNamed(new QPushButton(QStringLiteral("Close"), this), "CloseBtn");
    CloseBtn->setToolTip(QStringLiteral("Close"));
    HelpBtn = SelmultisNamed(new QPushButton(QStringLiteral("Help"), this), "HelpBtn");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BitBtn1);
    layout->addWidget(BitBtn2);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &Tselmultisform::SplitClick);
    connect(BitBtn2, &QPushButton::clicked, this, &Tselmultisform::RulesClick);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Help also closes this dialog, as rejected; the Help button of TomzetmuliForm leaves its
    // dialog open.
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        ShowHelpTopic(SelmultisHelpContext);
        reject();
    });
}

// The ways out differ: a cancelled choice or a range_error leaves the dialog open for another try,
// answering anything but Yes closes it as rejected, and a finished split sets `changed` and
// accepts.
void Tselmultisform::SplitClick() {
    if (!CurrentDataSet) return;
    tsetup& ds = *CurrentDataSet;
    tvariablechoice choice;
    choice.caption = "Bar chart";
    choice.helpcontext = SelmultisHelpContext;
    choice.mask = KindAnswerSet;
    choice.minimumvalues = 1;  // a selected case with an answer
    if (!ChooseOneVariable(choice) || choice.result.empty()) return;
    tvariabele& v = *choice.result.front();
    UpdateVariableSummary(ds, v);
    const std::string codes = AnswerCodesOfAllCases(ds, v);
    // The number in the question is the length of the code string, one yes/no variable per
    // character: codes "ACD" ask about 3 variables.
    const std::string question = "Variable " + v.name + " " + "change to" + " " + rtl::IntToStr(int(codes.size())) +
                                 " " + " Yes-No variables" + "\r" + "Agree?";
    if (common::ShowMessageBox(question, "", common::mtInformation, common::mbYesNo) != common::mrYes) {
        reject();
        return;
    }
    try {
        SplitAnswerSet(ds, v);
    } catch (const range_error& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return;
    }
    changed = true;
    accept();
}

void Tselmultisform::RulesClick() {
    // A new form for each click, so the rules start empty; startmulti itself doesn't clear them.
    TomzetmuliForm f(this);
    f.startmulti();
    f.exec();
    // The form's own flag counts here, not the result of exec: a variable added with "New
    // variable" stays in the data set even when the form is then cancelled, and the caller must
    // still hear of it.
    changed = changed || f.changed;
    if (changed)
        accept();
    else
        reject();
}

// ---------------------------------------------------------------- TomzetmuliForm

TomzetmuliForm::TomzetmuliForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("omzetmuliForm"));
    setWindowTitle(QStringLiteral("Recode multiple-response"));
    setWindowState(Qt::WindowMaximized);

    Image1 = SelmultisNamed(new QLabel(this), "Image1");
    Image1->setPixmap(QPixmap::fromImage(MultiPicture("NAARMULTI")));
    Memo2 = SelmultisNamed(new QPlainTextEdit(this), "Memo2");
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(56);
    Memo2->setPlainText(QStringLiteral("Recode from several variables to\none multiple-response variable"));

    GroupBox1 = SelmultisNamed(new QGroupBox(QStringLiteral("From several variables"), this), "GroupBox1");
    ChooseBtn = SelmultisNamed(new QPushButton(QStringLiteral("Choose variables"), GroupBox1), "ChooseBtn");
    auto* from = new QVBoxLayout(GroupBox1);
    from->addWidget(ChooseBtn);
    from->addStretch(1);

    GroupBox2 = SelmultisNamed(new QGroupBox(QStringLiteral("To multiple-response"), this), "GroupBox2");
    ComboBox1 = SelmultisNamed(new QComboBox(GroupBox2), "ComboBox1");
    NewVarBtn = SelmultisNamed(new QPushButton(QStringLiteral("New variable"), GroupBox2), "NewVarBtn");
    Memo1 = SelmultisNamed(new QPlainTextEdit(GroupBox2), "Memo1");
    Memo1->setReadOnly(true);
    HelpBtn = SelmultisNamed(new QPushButton(QStringLiteral("Help"), GroupBox2), "HelpBtn");
    CancelBtn = SelmultisNamed(new QPushButton(QStringLiteral("Cancel"), GroupBox2), "CancelBtn");
    ExecuteBtn = SelmultisNamed(new QPushButton(QStringLiteral("Execute recode rules"), GroupBox2), "ExecuteBtn");
    ExecuteBtn->setDefault(true);
    auto* to = new QVBoxLayout(GroupBox2);
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(ComboBox1, 1);
    targetRow->addWidget(NewVarBtn);
    to->addLayout(targetRow);
    to->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(HelpBtn);
    buttons->addStretch(1);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(ExecuteBtn);
    to->addLayout(buttons);

    Panel1 = SelmultisNamed(new QGroupBox(QStringLiteral("Recode rules"), this), "Panel1");
    StringGrid1 = SelmultisNamed(new QTableWidget(Panel1), "StringGrid1");
    common::CopySelectedCells(*StringGrid1);
    StringGrid1->setColumnCount(5);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    // These triggers apply to the whole table; which cells really open for editing is decided by
    // the item flags that FillGrid sets.
    StringGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    const int widths[] = {36, 110, 44, 70, 100};
    for (int i = 0; i < 5; ++i) StringGrid1->setColumnWidth(i, widths[i]);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    auto* rules = new QVBoxLayout(Panel1);
    rules->addWidget(StringGrid1);

    auto* top = new QHBoxLayout;
    top->addWidget(Image1);
    top->addWidget(Memo2, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox2, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addWidget(Panel1, 3);
    resize(900, 520);

    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex. Code that
    // refills the list must therefore call prepareform itself to bring target_ up to date.
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        if (!filling_) vulmemo();
        prepareform();
    });
    connect(ChooseBtn, &QPushButton::clicked, this, &TomzetmuliForm::ChooseClick);
    connect(NewVarBtn, &QPushButton::clicked, this, &TomzetmuliForm::NewVariableClick);
    connect(ExecuteBtn, &QPushButton::clicked, this, &TomzetmuliForm::ExecuteClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(SelmultisHelpContext); });
    // Unlike activated above, cellChanged also fires when the program sets an item, which is why
    // FillGrid raises filling_ and CellEdited tests it.
    connect(StringGrid1, &QTableWidget::cellChanged, this, &TomzetmuliForm::CellEdited);
}

// Looked up through the handle at each call instead of keeping a pointer, because adding a
// variable replaces the variable objects. The result can be null and must be tested.
tvariabele* TomzetmuliForm::Target() const { return target_.Find(CurrentDataSet.get()); }

// Rebuilds the list only; target_ still holds the earlier choice until vulmemo runs, so both
// callers go on to prepareform.
void TomzetmuliForm::FillTargets(const tvariabele* choose) {
    filling_ = true;
    ComboBox1->clear();
    int chosen = -1;
    if (CurrentDataSet)
        for (tvariabele& v : *CurrentDataSet->variables)
            if (v.kind == KindAnswerSet) {
                if (&v == choose) chosen = ComboBox1->count();
                // The entry carries the object's address, which goes stale as soon as the variable
                // objects are replaced. The list has to be refilled after each insertion, before
                // vulmemo reads it again.
                ComboBox1->addItem(SelmultisQ(v.name), QVariant::fromValue(quintptr(&v)));
            }
    // With no match the first answer set is taken; with an empty list the index stays -1 and there
    // is no target.
    if (chosen < 0 && ComboBox1->count() > 0) chosen = 0;
    ComboBox1->setCurrentIndex(chosen);
    filling_ = false;
}

void TomzetmuliForm::startmulti() {
    changed = false;
    FillTargets(nullptr);
    prepareform();
}

void TomzetmuliForm::vulmemo() {
    // An empty list has no current data, which converts to 0 and so to a null pointer; the target
    // then becomes an empty handle and the memo is blank.
    auto* v = reinterpret_cast<tvariabele*>(ComboBox1->currentData().value<quintptr>());
    target_ = v && CurrentDataSet ? tvariablehandle(*CurrentDataSet, v) : tvariablehandle();
    QStringList lines;
    if (const tvariabele* t = Target())
        for (const tmultipunt& o : t->options()) lines << SelmultisQ(std::string(1, o.code) + " " + o.text);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TomzetmuliForm::prepareform() {
    vulmemo();
    const bool any = !rules_.empty();
    Panel1->setVisible(any);
    // Nothing to execute into without a target.
    ExecuteBtn->setEnabled(any && Target());
    FillGrid();
}

void TomzetmuliForm::FillGrid() {
    filling_ = true;
    StringGrid1->clearContents();
    // Row 0 holds the headings as ordinary read-only cells, since the real header is hidden. Rule
    // i sits in row i + 1, so three rules need four rows.
    StringGrid1->setRowCount(int(rules_.size()) + 1);
    auto cell = [&](int row, int col, const std::string& text, bool editable) {
        auto* item = new QTableWidgetItem(SelmultisQ(text));
        item->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (editable) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        // The table takes ownership of the item and deletes it at the next clearContents, so no
        // pointer to an item may be kept between fills.
        StringGrid1->setItem(row, col, item);
    };
    const char* headers[] = {"No.", "Variable", "Yes", "Character", "Label"};
    for (int c = 0; c < 5; ++c) cell(0, c, headers[c], false);
    const tvarlist* vars = CurrentDataSet ? CurrentDataSet->variables.get() : nullptr;
    for (size_t i = 0; i < rules_.size(); ++i) {
        const tmymulti& r = rules_[i];
        const int row = int(i) + 1;
        // Rules name their variable by position in the data set; a position outside the list shows
        // an empty name instead of reading past the end.
        const std::string name =
            vars && r.variable >= 0 && r.variable < vars->Count() ? (*vars)[r.variable].name : std::string();
        cell(row, 0, rtl::IntToStr(row), false);
        cell(row, 1, name, false);
        cell(row, 2, rtl::IntToStr(r.yesvalue), true);
        cell(row, 3, std::string(1, r.code), true);
        cell(row, 4, r.label, true);
    }
    filling_ = false;
}

void TomzetmuliForm::CellEdited(int row, int col) {
    // Skips the signals FillGrid causes, which would otherwise call it again without end, and the
    // heading row, for which row - 1 would be no valid rule index.
    if (filling_ || row < 1 || row > int(rules_.size())) return;
    tmymulti& r = rules_[size_t(row - 1)];
    const std::string text = S(StringGrid1->item(row, col)->text());
    switch (col) {
        case 2: {
            int32_t value = 0;
            std::string error;
            // Text that is no whole number leaves the yes value as it was.
            if (!rtl::Trim(text).empty() && TextToInteger(text, value, error)) r.yesvalue = value;
            break;
        }
        // Only the first character counts: "AB" is stored as A, and an emptied cell becomes a
        // space.
        case 3: r.code = text.empty() ? ' ' : text[0]; break;
        case 4: r.label = text; break;
        default: return;
    }
    // Writes the stored rule back into the grid, so text that was refused or shortened is replaced
    // by what the rule really holds.
    FillGrid();
}

void TomzetmuliForm::ChooseClick() {
    if (!CurrentDataSet) return;
    tsetup& ds = *CurrentDataSet;
    // Owns a form only when no shared one exists; it then lives until this method returns, after
    // the chosen variables have been read.
    std::unique_ptr<Tselmultiform> own;
    Tselmultiform* form = selmultiform;
    if (!form) {
        own = std::make_unique<Tselmultiform>(this);
        form = own.get();
    }
    const tvariabele* t = Target();
    form->setWindowTitle(
        SelmultisQ("Select variables in order to recode a multiple-response variable " + (t ? t->name : std::string())));
    form->helpcontext = SelmultisHelpContext;
    // The shared form may still carry settings from another use, so the title, lock, buttons and
    // lists are set afresh before each showing.
    form->lock = false;
    for (QToolButton* b : {form->IncludeBtn, form->IncAllBtn, form->ExcludeBtn, form->ExAllBtn}) b->setVisible(true);
    form->ClearLists();
    // Marks the variables that already have a rule, so that they appear in the chosen list and not
    // among the sources as well. With a rule on variable 2 of five labels variables, the source
    // list offers 0, 1, 3 and 4.
    std::vector<bool> ruled(size_t(ds.variables->Count()), false);
    for (const tmymulti& r : rules_)
        if (r.variable >= 0 && r.variable < ds.variables->Count()) ruled[size_t(r.variable)] = true;
    for (int i = 0; i < ds.variables->Count(); ++i) {
        tvariabele& v = (*ds.variables)[i];
        if (v.kind == KindLabels && !ruled[size_t(i)]) form->AddItem(form->SrcList, v.name, &v);
    }
    for (const tmymulti& r : rules_)
        if (r.variable >= 0 && r.variable < ds.variables->Count() && (*ds.variables)[r.variable].kind == KindLabels)
            form->AddItem(form->DstList, (*ds.variables)[r.variable].name, &(*ds.variables)[r.variable]);
    form->SetItem(form->SrcList, 0);
    // Cancel returns before rules_ is touched, so the existing rules stay as they were.
    if (form->exec() != QDialog::Accepted) return;
    std::vector<int> chosen;
    // Turned into positions because the rules store positions, not pointers. They still fit after
    // "New variable", which replaces the objects but appends the new one at the end.
    for (tvariabele* v : form->ChosenVariables()) chosen.push_back(ds.variables->IndexOf(v));
    MergeRuleVariables(rules_, *ds.variables, chosen);
    prepareform();
}

void TomzetmuliForm::NewVariableClick() {
    if (!CurrentDataSet) return;
    tsetup& ds = *CurrentDataSet;
    tvariabele* added =
        AddNewVariable(this, ds, tvariabele::Create(std::string(), KindAnswerSet), ds.variables.get());
    if (!added) return;
    // Set at once, not on Execute, because the variable is already in the data set whatever the
    // user does next.
    ds.changed = true;
    changed = true;
    // The kind is checked again after the definition dialog; a variable of another kind isn't in
    // the target list, and the first answer set is chosen instead.
    FillTargets(added->kind == KindAnswerSet ? added : nullptr);
    prepareform();
}

void TomzetmuliForm::ExecuteClick() {
    tvariabele* t = Target();
    if (!CurrentDataSet || !t) return;
    // Zero means no rule lacks a code. Otherwise the value goes into the warning, and the form
    // stays open with nothing executed, so the rule can be completed.
    if (const int missing = RuleWithoutCode(rules_)) {
        common::ShowMessageBox(RuleWithoutCodeText(missing), "", common::mtWarning, common::mbOK);
        return;
    }
    ExecuteMultiRules(*CurrentDataSet, *t, rules_);
    changed = true;
    accept();
}

}  // namespace stats
