/*
 * Edits one of the two lists in a copy of a grouping: the options of an answer-set variable, or
 * else the labels, as Options() decides. SetGrouping and SetVariable come before prepareform,
 * which binds the grid to that list. Texts are stored while typing; codes and integers go through
 * EndEdit, and a refused integer holds up sorting, pasting, dragging and OK. The grid points into
 * the grouping, so it is unbound before the grouping is replaced, handed over or stripped of blank
 * entries. Copy and Paste pass through the data set, which lets labels travel from one variable to
 * another.
 */
#include "stats/shell/variables/ontwerplabelsform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/numbertext.h"
#include "stats/data/dataset.h"
#include "stats/data/grouping.h"
#include "stats/draw/helptopic.h"
#include "common/widgets/listgrid.h"

namespace stats {

namespace {

// The code alone decides: an option with a text but no code counts as blank and is dropped on OK.
bool BlankOption(const tmultipunt& o) { return o.code == ' '; }
// A label needs both parts. A value 5 without text is as blank as a text without a value.
bool BlankLabel(const tlabelrec& l) { return l.value == MissingInteger || rtl::Trim(l.text).empty(); }

}  // namespace

Tontwerplabelsform::Tontwerplabelsform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ontwerplabelsform"));
    setWindowTitle(QStringLiteral("Setup labels"));
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* menu = MainMenu1->addMenu(QStringLiteral("Setup labels"));
    auto item = [menu](const char* name, const char* caption) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    Insertlabel1 = item("Insertlabel1", "Insert label");
    Deletelabel1 = item("Deletelabel1", "Delete Label");
    Sortlabel1 = item("Sortlabel1", "Sort label");
    menu->addSeparator();
    Copylabels1 = item("Copylabels1", "Copy labels");
    Pastelabels1 = item("Pastelabels1", "Paste labels");

    ListGrid1 = new common::TListGrid(this);
    ListGrid1->setObjectName(QStringLiteral("ListGrid1"));
    ListGrid1->SetColCount(2);
    ListGrid1->SetFixedCols(0);
    ListGrid1->SetColWidth(0, 74);
    ListGrid1->SetColWidth(1, 161);
    ListGrid1->setMinimumSize(260, 220);
    // The viewport receives the mouse events, so eventFilter has to sit there to see a row being
    // dragged.
    ListGrid1->viewport()->installEventFilter(this);
    ListGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, bool, bool) {
        QFontMetrics fm(p.font());
        if (row == 0) {
            // The header of the first column follows the kind of variable, as the same grid serves
            // both lists.
            const QString t = col == 1 ? QStringLiteral("Value")
                              : Options() ? QStringLiteral("Character")
                                          : QStringLiteral("Integer");
            p.drawText((r.left() + r.right() - fm.horizontalAdvance(t)) / 2, r.top() + 4 + fm.ascent(), t);
            return;
        }
        if (!grouping_) return;
        std::string text;
        const int i = row - 1;
        if (Options()) {
            if (i < grouping_->options.Count()) {
                const tmultipunt& o = grouping_->options[i];
                text = col == 0 ? std::string("  ") + o.code : o.text;
            }
        } else if (i < grouping_->labels.Count()) {
            const tlabelrec& l = grouping_->labels[i];
            if (col == 1) text = l.text;
            else if (l.value != MissingInteger) text = rtl::Format("%4d", {l.value});
        }
        p.drawText(r.left() + 10, r.top() + 4 + fm.ascent(), codec::ToQString(text));
    };
    ListGrid1->OnGetEditText = [this](int col, int row) -> std::string {
        const int i = row - 1;
        if (!grouping_ || i < 0) return {};
        if (Options()) {
            if (i >= grouping_->options.Count()) return {};
            const tmultipunt& o = grouping_->options[i];
            // A blank code is offered as an empty text, so the user need not delete a space first;
            // EndEdit turns an empty text back into a space.
            return col == 0 ? (o.code == ' ' ? std::string() : std::string(1, o.code)) : o.text;
        }
        if (i >= grouping_->labels.Count()) return {};
        const tlabelrec& l = grouping_->labels[i];
        if (col == 1) return l.text;
        return l.value == MissingInteger ? std::string() : rtl::IntToStr(l.value);
    };
    // The texts follow the typing; values and codes are taken when the cell is left.
    ListGrid1->OnSetEditText = [this](int col, int row, const std::string& text) {
        const int i = row - 1;
        // The first column is left out because a half-typed number, such as a lone minus sign, is
        // not yet a value.
        if (!grouping_ || i < 0 || col != 1) return;
        const std::string t = rtl::Trim(text);
        if (Options()) {
            if (i < grouping_->options.Count()) grouping_->options[i].text = t;
        } else if (i < grouping_->labels.Count() && grouping_->labels[i].text != t) {
            grouping_->labels[i].text = t;
        }
    };
    connect(ListGrid1, &common::TListGrid::onendedit, this,
            [this](common::TListGrid*, int col, int row, const std::string& text) { EndEdit(col, row, text); });
    // The code column of an answer-set variable takes only letters and a blank.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        auto* editor = qobject_cast<QLineEdit*>(now);
        // An editor that is already watched is skipped. The pointer is cleared when the editor is
        // destroyed, so that a new one created at the same address still gets its filter.
        if (editor && editor != watchededitor_ && ListGrid1->isAncestorOf(editor)) {
            editor->installEventFilter(this);
            watchededitor_ = editor;
            connect(editor, &QObject::destroyed, this, [this, editor] {
                if (watchededitor_ == editor) watchededitor_ = nullptr;
            });
        }
    });

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        b->setAutoDefault(false);
        return b;
    };
    InsertBtn = button("InsertBtn", "Insert");
    DeleteBtn = button("DeleteBtn", "Delete");
    OKBtn = button("OKBtn", "OK");
    CancelBtn = button("CancelBtn", "Cancel");
    HelpBtn = button("HelpBtn", "Help");
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {InsertBtn, DeleteBtn}) side->addWidget(b);
    side->addStretch(1);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn}) side->addWidget(b);
    auto* body = new QHBoxLayout;
    body->addWidget(ListGrid1, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MainMenu1);
    layout->addLayout(body);
    resize(380, 300);

    connect(Insertlabel1, &QAction::triggered, this, &Tontwerplabelsform::InsertClick);
    connect(InsertBtn, &QPushButton::clicked, this, &Tontwerplabelsform::InsertClick);
    connect(Deletelabel1, &QAction::triggered, this, &Tontwerplabelsform::DeleteClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &Tontwerplabelsform::DeleteClick);
    connect(Sortlabel1, &QAction::triggered, this, &Tontwerplabelsform::SortClick);
    connect(Copylabels1, &QAction::triggered, this, &Tontwerplabelsform::CopyClick);
    connect(Pastelabels1, &QAction::triggered, this, &Tontwerplabelsform::PasteClick);
    connect(OKBtn, &QPushButton::clicked, this, &Tontwerplabelsform::OKClick);
    // Cancel always closes: the copy is dropped by the caller.
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        ListGrid1->HideEditor();
        reject();
    });
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(1000); });
}

// The grid is deleted later, as a child widget, while grouping_ goes right after this body;
// unbinding keeps the grid from holding a list that is gone.
Tontwerplabelsform::~Tontwerplabelsform() {
    ListGrid1->SetList(nullptr);
}

void Tontwerplabelsform::SetGrouping(std::unique_ptr<tindeling> grouping) {
    // The assignment below destroys the previous grouping, so the grid must let go of its list
    // first. prepareform has to follow to bind the new one.
    ListGrid1->SetList(nullptr);
    grouping_ = std::move(grouping);
}

// Ownership passes to the caller and grouping_ becomes null, after which the commands and cell
// callbacks do nothing until SetGrouping is called again.
std::unique_ptr<tindeling> Tontwerplabelsform::TakeGrouping() {
    ListGrid1->HideEditor();
    ListGrid1->SetList(nullptr);
    return std::move(grouping_);
}

// Without a variable the form works on labels.
bool Tontwerplabelsform::Options() const { return variable_ && variable_->kind == KindAnswerSet; }

// This can be null when there is no current data set either, so callers test the result.
tsetup* Tontwerplabelsform::DataSet() const { return dataset_ ? dataset_ : CurrentDataSet.get(); }

// Also called by PasteClick to bind the grid again. Each kind of list has its own copied entries:
// copied options do not enable Paste for labels.
void Tontwerplabelsform::prepareform() {
    if (!grouping_) return;
    tsetup* ds = DataSet();
    if (Options()) {
        ListGrid1->SetList(&grouping_->options);
        Pastelabels1->setEnabled(ds && ds->copiedoptions && ds->copiedoptions->Count() > 0);
    } else {
        ListGrid1->SetList(&grouping_->labels);
        Pastelabels1->setEnabled(ds && ds->copiedlabels && ds->copiedlabels->Count() > 0);
    }
    setWindowTitle(codec::ToQString("Labels for variable  " + (variable_ ? variable_->name : std::string())));
    ListGrid1->FocusCell(0, 1);
    ListGrid1->viewport()->update();
}

void Tontwerplabelsform::EndEdit(int col, int row, const std::string& text) {
    // Accepted unless shown otherwise; an integer that cannot be read is the one case below that
    // refuses the cell.
    ListGrid1->accepted = true;
    const int i = row - 1;
    if (!grouping_ || i < 0) return;
    if (Options()) {
        if (i >= grouping_->options.Count()) return;
        tmultipunt& o = grouping_->options[i];
        // One character is kept: "ab" is stored as 'a', and an empty text as the blank code.
        if (col == 0) o.code = text.empty() ? ' ' : text[0];
        else o.text = rtl::Trim(text);
        return;
    }
    if (i >= grouping_->labels.Count()) return;
    tlabelrec& l = grouping_->labels[i];
    if (col == 1) {
        l.text = rtl::Trim(text);
        return;
    }
    int32_t value = 0;
    std::string error;
    // On failure the label keeps its previous value, and the reason is kept in error_ for OKClick
    // to show.
    if (TextToInteger(text, value, error)) {
        l.value = value;
        error_.clear();
    } else {
        error_ = error;
        ListGrid1->accepted = false;
    }
}

void Tontwerplabelsform::InsertClick() {
    const int before = ListGrid1->BeepCount();
    ListGrid1->InsertRow(ListGrid1->Row());
    // Beeps sounded by the grid during the insert are added to the form's own count: from 3 before
    // to 4 after adds 1.
    beeps += ListGrid1->BeepCount() - before;
}

void Tontwerplabelsform::DeleteClick() { ListGrid1->DeleteRow(ListGrid1->Row()); }

void Tontwerplabelsform::SortClick() {
    if (!grouping_) return;
    ListGrid1->ApplyEdit();
    // A refused number is still in its cell; sorting now would move the label it belongs to.
    if (!ListGrid1->accepted) return;
    ListGrid1->HideEditor();
    if (Options()) {
        auto& items = grouping_->options.Items();
        // Compared as unsigned bytes, since a signed char would put codes above 127 before the
        // letters: 0xE9 is 233 here, not -23. Blanks (32) come first and capitals precede small
        // letters. Options with equal codes may end up in either order.
        std::sort(items.begin(), items.end(),
                  [](const auto& a, const auto& b) { return uint8_t(a->code) < uint8_t(b->code); });
    } else {
        SortLabelList(grouping_->labels);
    }
    ListGrid1->UpdateRows();
    ListGrid1->viewport()->update();
}

// Replaces what was copied before with a fresh copy, so later edits here do not change it. A list
// without a single complete entry is not copied, and the earlier copy then stays available; an
// empty list counts as such, because all_of is true for it.
void Tontwerplabelsform::CopyClick() {
    tsetup* ds = DataSet();
    if (!grouping_ || !ds) return;
    ListGrid1->ApplyEdit();
    // The grid's own new entry does not make the list any less empty.
    if (Options()) {
        if (std::all_of(grouping_->options.begin(), grouping_->options.end(), BlankOption)) return;
        ds->copiedoptions = tmultipuntlist::CreateCopy(grouping_->options);
    } else {
        if (std::all_of(grouping_->labels.begin(), grouping_->labels.end(), BlankLabel)) return;
        ds->copiedlabels = tlabellist::CreateCopy(grouping_->labels);
    }
    Pastelabels1->setEnabled(true);
}

// Erases from the underlying items without telling the grid, so callers unbind the grid first, as
// PasteClick and OKClick do.
void Tontwerplabelsform::RemoveBlankEntries() {
    if (!grouping_) return;
    if (Options()) std::erase_if(grouping_->options.Items(), [](const auto& o) { return BlankOption(*o); });
    else std::erase_if(grouping_->labels.Items(), [](const auto& l) { return BlankLabel(*l); });
}

void Tontwerplabelsform::PasteClick() {
    tsetup* ds = DataSet();
    if (!grouping_ || !ds) return;
    ListGrid1->ApplyEdit();
    if (!ListGrid1->accepted) return;
    ListGrid1->HideEditor();
    ListGrid1->SetList(nullptr);
    // Blank rows go first, so the pasted entries follow directly on the real ones.
    RemoveBlankEntries();
    if (Options()) {
        if (ds->copiedoptions)
            for (const tmultipunt& o : *ds->copiedoptions) grouping_->options.Add(tmultipunt::CreateCopy(o));
    } else if (ds->copiedlabels) {
        // Pasting appends and does not merge: labels 1 and 2 with copied 2 and 3 give 1, 2, 2, 3.
        // Each entry is copied again so that the data set's list can be pasted more than once.
        for (const tlabelrec& l : *ds->copiedlabels) grouping_->labels.Add(tlabelrec::CreateCopy(l));
    }
    prepareform();
}

// Takes grid rows counted from 1. The two entries trade places and those between stay put:
// dragging row 1 to row 3 turns A, B, C into C, B, A. The bound list is used, so options and
// labels need no separate handling.
void Tontwerplabelsform::DragRow(int from, int to) {
    if (!grouping_ || from == to || from < 1 || to < 1) return;
    common::tmylist* list = ListGrid1->list();
    if (!list || from > list->Count() || to > list->Count()) return;
    ListGrid1->ApplyEdit();
    if (!ListGrid1->accepted) return;
    ListGrid1->HideEditor();
    list->Exchange(from - 1, to - 1);
    ListGrid1->viewport()->update();
}

void Tontwerplabelsform::OKClick() {
    ListGrid1->ApplyEdit();
    if (!ListGrid1->accepted) {
        // The value stays in its cell until it is a whole number or empty.
        common::ShowMessageBox(error_, "", common::mtWarning, common::mbOK);
        return;
    }
    ListGrid1->HideEditor();
    // The grid must not be bound while entries disappear. It stays unbound after OK, so
    // prepareform is needed before the form is used again.
    ListGrid1->SetList(nullptr);
    RemoveBlankEntries();
    accept();
}

bool Tontwerplabelsform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListGrid1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            const QModelIndex i = ListGrid1->indexAt(m->position().toPoint());
            // A model row of 0 is grid row 1, because the header is not part of the model. A press
            // outside the rows or with another button gives -1, and the release is then ignored.
            dragrow_ = m->button() == Qt::LeftButton && i.isValid() ? i.row() + 1 : -1;
        } else if (event->type() == QEvent::MouseButtonRelease && dragrow_ >= 1) {
            auto* m = static_cast<QMouseEvent*>(event);
            const QModelIndex i = ListGrid1->indexAt(m->position().toPoint());
            const int from = dragrow_;
            dragrow_ = -1;
            if (i.isValid() && i.row() + 1 != from) {
                DragRow(from, i.row() + 1);
                // The release that ends a drag is consumed here; a plain click, released on the
                // same row, goes on to normal handling.
                return true;
            }
        }
    }
    // The filter stays on the editor, so kind and column are tested at each key: texts and integer
    // values are not restricted here.
    if (watched == watchededitor_ && event->type() == QEvent::KeyPress && Options() && ListGrid1->Col() == 0) {
        auto* k = static_cast<QKeyEvent*>(event);
        const int key = k->key();
        const QString t = k->text();
        const bool control = key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter ||
                             key == Qt::Key_Escape || key == Qt::Key_Tab || key == Qt::Key_Left ||
                             key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        // A key that does not produce exactly one character becomes a null character, which is no
        // letter, so it passes just when it is in the control list above. A 7 fails both tests and
        // is counted, beeped at and swallowed.
        const QChar c = t.size() == 1 ? t[0] : QChar();
        const bool letter = c == u' ' || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (!control && !letter) {
            ++beeps;
            QApplication::beep();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace stats
