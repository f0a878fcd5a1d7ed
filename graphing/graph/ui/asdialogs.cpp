/*
 * Runs three modal dialogs that edit the axes of a graph: names with units, tick marks, and
 * limits, where the limits dialog opens the other two. A form works on its own copy of a t_assen,
 * so Cancel leaves the caller's axes as they were. The names and limits forms fill their controls
 * on first show and check them in done(), while the tick form needs Prepare before exec and writes
 * back in OKClick. The free functions at the end of a section run a form and hand its result over.
 * Formulas are compiled for the axis names, so renaming an axis can also remove formulas from
 * moduleGraphDocument.
 */
#include "graphing/graph/ui/asdialogs.h"

#include "graphing/graph/modelroutines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "graphing/formula/functie.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/canvashelpers.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

// Q and S convert between Qt's strings and the one-byte strings of the axes. S can lose letters,
// which is why the names are tested before they go through it.
QString Q(const std::string& s) { return codec::ToQString(s); }
std::string S(const QString& s) { return codec::FromQString(s); }
// Cuts a unit to MaxUnitLength bytes; a shorter one comes back unchanged. It is applied after S,
// so the limit counts bytes of the converted text.
std::string Unit(const std::string& s) { return s.substr(0, MaxUnitLength); }

// The object name is more than a label: TasgetalForm::showEvent finds its Cancel button by it.
QPushButton* Button(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in an edit would
    // then press one of them.
    b->setAutoDefault(false);
    return b;
}

// An editable list: the items are suggestions and free text is accepted. The items are written in
// the one-byte encoding, such as "\xB0", and so must pass through Q.
QComboBox* NameBox(QWidget* parent, const char* name, std::initializer_list<const char*> items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(true);
    // Without this, pressing Enter would add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    for (const char* i : items) c->addItem(Q(i));
    c->setMinimumWidth(130);
    return c;
}

// OK, Cancel and Help at the end of the row; Cancel rejects and Help opens the context. The
// caller connects OK, which runs its close check.
QPushButton* AddOkCancelHelp(QDialog* d, QHBoxLayout* row, int helpcontext)
{
    auto* ok = Button(d, "OKBtn", "OK");
    auto* cancel = Button(d, "CancelBtn", "Cancel");
    auto* help = Button(d, "HelpBtn", "Help");
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, d, [helpcontext] { ShowHelpTopic(helpcontext); });
    return ok;
}

// The box the preview picture is shown in, the size of the form design's.
QLabel* PreviewBox(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("PaintBox1"));
    // The fixed size also sets the size of the picture, since both forms render their preview at
    // preview_->size().
    l->setFixedSize(304, 196);
    return l;
}

// Takes the formulas out of a document so that the user functions standing for them go first.
void FreeItem(tfunctielijst& document, int index)
{
    // The item moves into a temporary list, its emptied slot is erased, and the item is destroyed
    // with that list on return, under the list's own rules of destruction. The index must be
    // valid, and later items shift down by one.
    tfunctielijst gone;
    gone.items.push_back(std::move(document.items[size_t(index)]));
    document.items.erase(document.items.begin() + index);
}

// The preview pictures: the form's font, drawn into an image and shown on a label.
QPixmap PreviewPixmap(const t_assen& axes, QSize size, const QFont& font)
{
    QImage image(size, QImage::Format_RGB32);
    {
        // The canvas lives in a scope of its own so that it is gone before the finished image is
        // converted to a pixmap.
        canvas::tcanvas c(image);
        c.Font.Name = S(font.family());
        // pointSize() is -1 for a font set in pixels, so the lower bound of 8 also covers that
        // case.
        c.Font.Size = std::max(font.pointSize(), 8);
        DrawAxesPreview(c, axes);
    }
    return QPixmap::fromImage(image);
}

// One-byte strings as the profile holds them, units not yet cut to length.
struct texamplepair {
    std::string xname, yname, xunit, yunit;
};

// Reads the active profile on each call and returns copies. Any k outside 1 to 4 gives the fifth
// pair.
texamplepair ExamplePair(int k)
{
    const tinstelobject& p = ActiveProfile();
    switch (k) {
    case 1: return {p.vbx1, p.vby1, p.vbxe1, p.vbye1};
    case 2: return {p.vbx2, p.vby2, p.vbxe2, p.vbye2};
    case 3: return {p.vbx3, p.vby3, p.vbxe3, p.vbye3};
    case 4: return {p.vbx4, p.vby4, p.vbxe4, p.vbye4};
    default: return {p.vbx5, p.vby5, p.vbxe5, p.vbye5};
    }
}

// The picture of an example button: the two names on a small pair of axes.
QPixmap ExamplePixmap(const texamplepair& e, QSize size, const QFont& font)
{
    QImage image(size, QImage::Format_RGB32);
    {
        canvas::tcanvas c(image);
        c.Font.Name = S(font.family());
        c.Font.Size = std::max(font.pointSize(), 8);
        c.Font.Style = canvas::fsItalic;
        c.Brush.Color = canvas::RGB(185, 200, 199);
        c.Brush.Style = canvas::bsSolid;
        c.FillRect(canvas::TRect{0, 0, size.width(), size.height()});
        c.Pen.Color = canvas::clBlack;
        c.Brush.Style = canvas::bsClear;
        // A vertical name of one character stands upright in the corner. A longer one is turned by
        // 90 degrees and starts its own width plus 5 down, so that it runs upwards and ends near
        // the top: a name 30 wide starts at 35 and reaches 5.
        const int w = size.width(), h = size.height();
        if (e.yname.size() == 1)
            c.TextOut(5, 5, e.yname);
        else
            TextOutRotated(c, 5, c.TextWidth(e.yname) + 5, 90, e.yname);
        const int xw = c.TextWidth(e.xname), xh = c.TextHeight(e.xname);
        c.TextOut(w - 5 - xw, h - xh, e.xname);
        // The text heights place the axes beside the names. On an 80 by 56 picture with text 13
        // high, the vertical line is at x = 18 and the horizontal one at y = 43.
        const int vx = c.TextHeight(e.yname) + 5;
        c.MoveTo(vx, 5);
        c.LineTo(vx, h - 5);
        c.MoveTo(5, h - xh);
        c.LineTo(w - 5, h - xh);
    }
    return QPixmap::fromImage(image);
}

}  // namespace


// ------------------------------------------------------------------ axis names

TasnaamForm::TasnaamForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TasnaamForm"));
    setWindowTitle(QStringLiteral("Define axes"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* boxes = new QGridLayout;
    xname_ = NameBox(this, "ComboBox1",
                     {"Number", "Distance", "Weight", "Age", "Length", "Price", "snelheid", "Speed", "Temperature", "Time"});
    yname_ = NameBox(this, "ComboBox2",
                     {"Number", "Distance", "Amount", "Weight", "h", "Content", "Cost", "Area", "Speed", "y"});
    xunit_ = NameBox(this, "ComboBox3",
                     {"%", "\xB0", "\x89", "cm\xB3", "euro", "degrees", "gram", "liters", "m\xB2", "m\xB3", "metres",
                      "Seconds", "hours"});
    yunit_ = NameBox(this, "ComboBox4",
                     {"%", "\xB0", "\x89", "cm\xB3", "euro", "degrees", "kilo", "mph", "liters", "m/sec", "m\xB2", "m\xB3"});
    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    boxes->addWidget(label("Label1", "Name horizontal axis"), 0, 0, 1, 3);
    boxes->addWidget(xname_, 1, 0);
    boxes->addWidget(label("Label3", " in "), 1, 1);
    boxes->addWidget(xunit_, 1, 2);
    boxes->addWidget(label("Label2", "Name vertical axis"), 2, 0, 1, 3);
    boxes->addWidget(yname_, 3, 0);
    boxes->addWidget(label("Label4", " in "), 3, 1);
    boxes->addWidget(yunit_, 3, 2);
    boxes->setRowStretch(4, 1);
    // Tab goes as the boxes read: a name, then its unit, then the next row.
    setTabOrder(xname_, xunit_);
    setTabOrder(xunit_, yname_);
    setTabOrder(yname_, yunit_);
    top->addLayout(boxes);
    preview_ = PreviewBox(this);
    top->addWidget(preview_);
    outer->addLayout(top);

    auto* examples = new QHBoxLayout;
    for (int k = 1; k <= 5; ++k) {
        // The button number k is 1 to 5 in the object name, in ExampleClick and in ExamplePair,
        // but examples_ counts from 0.
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(k));
        b->setFixedSize(84, 60);
        b->setIconSize(QSize(80, 56));
        connect(b, &QToolButton::clicked, this, [this, k] { ExampleClick(k); });
        examples->addWidget(b);
        examples_[k - 1] = b;
    }
    examples->addStretch(1);
    outer->addLayout(examples);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = AddOkCancelHelp(this, buttons, 5);
    // OK stays off until RedrawPreview has seen two names that are not blank.
    ok_->setEnabled(false);
    outer->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    // Any edit redraws the preview, but only while activated_ is set. The methods that fill
    // several boxes clear it first, because RedrawPreview copies all four boxes back into axes.
    for (QComboBox* c : {xname_, yname_, xunit_, yunit_})
        connect(c, &QComboBox::currentTextChanged, this, [this] {
            if (activated_) RedrawPreview();
        });
}

TasnaamForm::~TasnaamForm() = default;

// Fills the form on its first show only. Spontaneous events come from the window system, for
// instance when a minimised window is restored, and filling again then would discard what the user
// typed.
void TasnaamForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous() && !activated_) FormActivate();
}

void TasnaamForm::FormActivate()
{
    if (!axes) axes = DefaultAxes();
    // Needed for correctness, not just speed: setting the first box would otherwise run
    // RedrawPreview, which would overwrite axes->yname and the units with the old contents of the
    // other boxes before the next lines read them.
    activated_ = false;
    xname_->setEditText(Q(axes->xname));
    yname_->setEditText(Q(axes->yname));
    xunit_->setEditText(Q(axes->xunit));
    yunit_->setEditText(Q(axes->yunit));
    for (int k = 1; k <= 5; ++k) {
        // Leaves a margin of 2 on each side: the 84 by 60 button gets an 80 by 56 picture.
        const QSize size = examples_[k - 1]->size() - QSize(4, 4);
        examples_[k - 1]->setIcon(QIcon(ExamplePixmap(ExamplePair(k), size, font())));
        examples_[k - 1]->setIconSize(size);
    }
    activated_ = true;
    RedrawPreview();
}

// Takes over the names and units of one example. The handler is held off while the boxes change,
// so the preview is drawn once, with a complete set.
void TasnaamForm::ExampleClick(int k)
{
    const texamplepair e = ExamplePair(k);
    activated_ = false;
    xname_->setEditText(Q(e.xname));
    yname_->setEditText(Q(e.yname));
    xunit_->setEditText(Q(e.xunit));
    yunit_->setEditText(Q(e.yunit));
    activated_ = true;
    RedrawPreview();
}

// Despite its name this also stores the input: axes follows the boxes at each change, with the
// units cut to length. Names are trimmed only for the blank test, so spaces around them are kept.
// Units may be blank without disabling OK.
void TasnaamForm::RedrawPreview()
{
    if (!axes) return;
    axes->xname = S(xname_->currentText());
    axes->yname = S(yname_->currentText());
    axes->xunit = Unit(S(xunit_->currentText()));
    axes->yunit = Unit(S(yunit_->currentText()));
    preview_->setPixmap(PreviewPixmap(*axes, preview_->size(), font()));
    ok_->setEnabled(!rtl::Trim(axes->xname).empty() && !rtl::Trim(axes->yname).empty());
}

// Decides whether OK may close the form; false keeps it open. The checks on the names come first,
// and the questions about losing formulas follow only when the names are usable. The calculus
// branch removes its formula here, after a Yes, whereas the graph document branch only asks and
// leaves its items alone.
bool TasnaamForm::FormCloseQuery()
{
    // The labels are the formulas' variables, which hold Windows-1252 letters only: a Greek or
    // other letter would turn into "?" and no formula could use it.
    for (QComboBox* box : {xname_, yname_})
        if (!codec::HoldsUtf8(box->currentText().toStdString())) {
            ShowMessageKind("The label " + S(box->currentText()) + " holds letters that formulas cannot use.\rChoose a label without them.",
                            common::mtWarning, common::mbOK);
            return false;
        }
    const std::string x = S(xname_->currentText()), y = S(yname_->currentText());
    // Compared without regard to case, so "x" and "X" count as the same label, although further
    // down a change from "x" to "X" counts as a new name.
    if (rtl::UpperCase(x) == rtl::UpperCase(y)) {
        ShowMessageKind("Vertical and horizontal axes must have different labels", common::mtWarning, common::mbOK);
        return false;
    }
    // A parametric curve has t as its parameter, so neither axis may take that name, in either
    // case.
    if (curvemode && (rtl::UpperCase(x) == "T" || rtl::UpperCase(y) == "T")) {
        ShowMessageKind("parametric curves the t-axis is not allowed", common::mtWarning, common::mbOK);
        return false;
    }
    // From here on axes holds the new names even if a question below is answered with No. That is
    // harmless to the caller because this is the form's copy, and the old names are read from the
    // document.
    axes->xname = x;
    axes->yname = y;
    axes->xunit = Unit(S(xunit_->currentText()));
    axes->yunit = Unit(S(yunit_->currentText()));
    // The formulas are compiled for the names exactly as written, so a change of letter case
    // alone is a change of names too: it must be asked about before anything is removed.
    if (calculusmode && moduleGraphDocument && calculusFunction) {
        const t_assen& old = *moduleGraphDocument->axes;
        if (x != old.xname || y != old.yname) {
            if (ShowMessageKind("Formula(s) deleted because of change of labels. Continue", common::mtWarning,
                                common::mbYesNo) != common::mrYes)
                return false;
            // The second function is owned and is released here; the first is a plain pointer and
            // is only cleared.
            calculusFunction = nullptr;
            calculusSecondFunction.reset();
            if (moduleGraphDocument->Count() > 0) FreeItem(*moduleGraphDocument, 0);
        }
    }
    if (graphdocument && graphdocument->Count() > 0) {
        const t_assen& old = *graphdocument->axes;
        if (x == old.xname && y == old.yname) return true;
        // Data tables do not depend on the names, so a document holding nothing but tables is
        // accepted without a question. One curve or one formula that is not a table is enough to
        // ask.
        bool formulas = false;
        for (const tgraphitem& item : graphdocument->items)
            formulas = formulas || item.curve || (item.formula && !item.formula->IsTable());
        if (formulas &&
            ShowMessageKind("Not all formulas can be saved.\rContinue?", common::mtWarning, common::mbYesNo) != common::mrYes)
            return false;
    }
    return true;
}

// QDialog::accept and reject both end in done(), so this one place guards each way of accepting.
// Returning without calling the base class leaves the dialog open; Cancel passes unchecked.
void TasnaamForm::done(int r)
{
    if (r == QDialog::Accepted && !FormCloseQuery()) return;
    QDialog::done(r);
}

// Reports an accepted edit in one of two ways. If a name changed, even in case only, the edited
// copy goes to newaxes and replace is set. If the names are equal, only the units are written into
// the caller's axes: changing "cm" to "m" leaves newaxes null. The caller must initialise
// nameschanged, which is set here but not cleared. The axes must not be the object newaxes owns,
// as that is released before the names are compared.
void AxisNamesDialog(bool calculusmode, tfunctielijst* graphdocument, t_assen& axes, std::unique_ptr<t_assen>& newaxes,
                     bool& replace, bool& nameschanged, QWidget* parent)
{
    TasnaamForm form(parent);
    form.calculusmode = calculusmode;
    form.graphdocument = graphdocument;
    form.axes = CopyAxes(axes);
    newaxes.reset();
    replace = false;
    if (form.exec() != QDialog::Accepted) return;
    if (form.axes->xname != axes.xname || form.axes->yname != axes.yname) {
        newaxes = std::move(form.axes);
        replace = true;
        nameschanged = true;
    } else {
        axes.xunit = Unit(form.axes->xunit);
        axes.yunit = Unit(form.axes->yunit);
    }
}

// Returns the edited copy, or null on Cancel, and leaves the given axes alone. It passes no
// document to the form, and curvemode turns on the refusal of a t-axis.
std::unique_ptr<t_assen> AxisNamesOnCopy(const t_assen& axes, bool curvemode, QWidget* parent)
{
    TasnaamForm form(parent);
    form.curvemode = curvemode;
    form.axes = CopyAxes(axes);
    if (form.exec() != QDialog::Accepted) return nullptr;
    // The move is required: a member of a local object is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(form.axes);
}

// ------------------------------------------------------------------ tick layout

const char* const PiChoices[] = {"Only pi",           "Multiples of pi",   "Multiples of pi/2", "Multiples of pi/3",
                                 "Multiples of pi/4", "Multiples of pi/5", "Multiples of pi/6", "Multiples of pi/8"};

// OKClick runs before accept(), so the axes are complete by the time exec returns to ScaleClick.
// There is no closing check, as blank fields and intervals of 0 or below have a meaning of their
// own.
Tasinstelform::Tasinstelform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tasinstelform"));
    setWindowTitle(QStringLiteral("Tick marks on the axes"));
    auto* outer = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    groups->addWidget(MakeAxisBox(x_, "Horizontal axis", "x"));
    groups->addWidget(MakeAxisBox(y_, "Vertical axis", "y"));
    outer->addLayout(groups);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* ok = AddOkCancelHelp(this, buttons, 6);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        OKClick();
        accept();
    });
}

Tasinstelform::~Tasinstelform() = default;

// Builds the controls of one axis and stores them in b, which must outlive the form's signals; it
// is x_ or y_, both members. The prefix keeps the object names of the two groups apart.
QWidget* Tasinstelform::MakeAxisBox(taxisbox& b, const char* title, const char* prefix)
{
    const QString p = QString::fromLatin1(prefix);
    auto* g = new QGroupBox(QString::fromLatin1(title), this);
    g->setObjectName(p + QStringLiteral("GroupBox"));
    auto* l = new QGridLayout(g);
    b.start = new tnumberedit(g);
    b.start->setObjectName(p + QStringLiteral("StartEdit"));
    // Blank is a valid answer in both edits; OKClick stores it as UnsetValue.
    b.start->Setkanleeg(true);
    b.step = new tnumberedit(g);
    b.step->setObjectName(p + QStringLiteral("StepEdit"));
    b.step->Setkanleeg(true);
    l->addWidget(new QLabel(QStringLiteral("Starting point"), g), 0, 0);
    l->addWidget(b.start, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Interval"), g), 1, 0);
    l->addWidget(b.step, 1, 1);
    b.pi = new QCheckBox(QStringLiteral(" Pi on the axis"), g);
    b.pi->setObjectName(p + QStringLiteral("PiCheck"));
    l->addWidget(b.pi, 2, 0, 1, 2);
    b.choice = new QComboBox(g);
    b.choice->setObjectName(p + QStringLiteral("PiChoice"));
    for (const char* c : PiChoices) b.choice->addItem(QString::fromLatin1(c));
    l->addWidget(b.choice, 3, 0, 1, 2);
    // Radio buttons exclude one another within their parent, so having the group box as parent
    // keeps the choices of the two axes independent.
    b.withnumbers = new QRadioButton(QStringLiteral("With numbers"), g);
    b.withnumbers->setObjectName(p + QStringLiteral("WithNumbers"));
    b.withnumbers->setChecked(true);
    b.withoutnumbers = new QRadioButton(QStringLiteral("Without numbers"), g);
    b.withoutnumbers->setObjectName(p + QStringLiteral("WithoutNumbers"));
    l->addWidget(b.withnumbers, 4, 0);
    l->addWidget(b.withoutnumbers, 4, 1);
    l->setRowStretch(5, 1);
    // Capturing b by reference reaches the member itself, not the parameter, so the connection
    // stays valid after this method returns.
    connect(b.pi, &QCheckBox::toggled, this, [&b] { ShowPiChoices(b); });
    ShowPiChoices(b);
    return g;
}

void Tasinstelform::ShowPiChoices(taxisbox& b)
{
    const bool on = b.pi->isChecked();
    b.choice->setVisible(on);
    b.withnumbers->setVisible(on);
    b.withoutnumbers->setVisible(on);
}

// Loads axes into the controls and must be called before exec, since this form does nothing on
// show. ScaleClick sets axes and then calls it.
void Tasinstelform::Prepare()
{
    if (!axes) axes = DefaultAxes();
    // An edit shows a number only if the ticks are the user's own and that value is set. Otherwise
    // it is blank, whatever number axes still holds.
    auto show = [this](tnumberedit* e, extended v) {
        if (axes->userticks && v != UnsetValue)
            e->SetNumberValue(v);
        else
            e->SetNumberEditText("");
    };
    show(x_.start, axes->xorigin);
    show(x_.step, axes->xstep);
    show(y_.start, axes->yorigin);
    show(y_.step, axes->ystep);
    auto pi = [](taxisbox& b, int32_t marks, int32_t labels) {
        b.pi->setChecked(marks != 0);
        if (marks != 0) {
            // The stored mark is the list index plus one, because 0 means no pi. Mark 3 selects
            // index 2, "Multiples of pi/2", and a mark above 8 falls back to the last entry. The
            // order of PiChoices is therefore part of the stored value.
            b.choice->setCurrentIndex(std::clamp(marks - 1, 0, 7));
            (labels != 0 ? b.withoutnumbers : b.withnumbers)->setChecked(true);
        } else {
            b.choice->setCurrentIndex(1);
            b.withnumbers->setChecked(true);
        }
        // Called explicitly because setChecked emits toggled only when the state changes, and the
        // choices must match the box either way.
        ShowPiChoices(b);
    };
    pi(x_, axes->xpimarks, axes->xpilabels);
    pi(y_, axes->ypimarks, axes->ypilabels);
}

// Writes the controls back to axes. The pi settings are stored in any case, before the early
// return for blank number fields.
void Tasinstelform::OKClick()
{
    auto pi = [](const taxisbox& b, int32_t& marks, int32_t& labels) {
        if (b.pi->isChecked()) {
            // The inverse of Prepare: index 2 is stored as 3. Labels become 2 without numbers and
            // 0 with them; Prepare treats any value other than 0 as without. With pi off, the
            // labels keep their old value.
            marks = b.choice->currentIndex() + 1;
            labels = b.withoutnumbers->isChecked() ? 2 : 0;
        } else {
            marks = 0;
        }
    };
    pi(x_, axes->xpimarks, axes->xpilabels);
    pi(y_, axes->ypimarks, axes->ypilabels);
    // One filled field out of four is enough to make the ticks the user's own; the blank ones
    // become UnsetValue. With all four blank, the old numbers stay in axes but Prepare no longer
    // shows them.
    axes->userticks =
        !(x_.start->IsBlankText() && x_.step->IsBlankText() && y_.start->IsBlankText() && y_.step->IsBlankText());
    if (!axes->userticks) return;
    auto start = [](tnumberedit* e) { return e->IsBlankText() ? UnsetValue : e->value(); };
    // An interval of 0 or below means: chosen by the axis itself.
    auto step = [](tnumberedit* e) { return !e->IsBlankText() && e->value() > 0 ? e->value() : UnsetValue; };
    // An interval of -2 is stored as UnsetValue, so its field is blank when the form is next
    // prepared.
    axes->xorigin = start(x_.start);
    axes->xstep = step(x_.step);
    axes->yorigin = start(y_.start);
    axes->ystep = step(y_.step);
}

// ------------------------------------------------------------------ axes settings

TasgetalForm::TasgetalForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TasgetalForm"));
    setWindowTitle(QStringLiteral("Axes settings"));
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* boxes = new QGridLayout;
    auto edit = [this](const char* name, bool empty) {
        auto* e = new tnumberedit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->Setkanleeg(empty);
        return e;
    };
    // The flag says whether the edit may be blank. The horizontal limits are required and the
    // vertical ones may be left out, which FormCloseQuery enforces as well.
    xmin_ = edit("xminEdit", false);
    xmax_ = edit("xmaxEdit", false);
    ymin_ = edit("yminEdit", true);
    ymax_ = edit("ymaxEdit", true);
    boxes->addWidget(new QLabel(QStringLiteral("Horizontal axis"), this), 0, 0, 1, 4);
    boxes->addWidget(new QLabel(QStringLiteral("from"), this), 1, 0);
    boxes->addWidget(xmin_, 1, 1);
    boxes->addWidget(new QLabel(QStringLiteral("to"), this), 1, 2);
    boxes->addWidget(xmax_, 1, 3);
    boxes->addWidget(new QLabel(QStringLiteral("Vertical axis"), this), 2, 0, 1, 4);
    boxes->addWidget(new QLabel(QStringLiteral("from"), this), 3, 0);
    boxes->addWidget(ymin_, 3, 1);
    boxes->addWidget(new QLabel(QStringLiteral("to"), this), 3, 2);
    boxes->addWidget(ymax_, 3, 3);
    boxes->setRowStretch(4, 1);
    top->addLayout(boxes);
    preview_ = PreviewBox(this);
    top->addWidget(preview_);
    outer->addLayout(top);

    // The presets show their ranges.
    static const char* const presets[] = {"0..5 \xD7 0..5", "0..10 \xD7 0..10", "-5..5 \xD7 -5..5",
                                          "-10..10 \xD7 -10..10", "0..2\xB7pi \xD7 -1.5..1.5"};
    auto* presetrow = new QHBoxLayout;
    // The tag links the caption here to the ranges in PresetClick, so the two must keep the same
    // order.
    for (int tag = 0; tag < 5; ++tag) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(tag + 1));
        b->setText(Q(presets[tag]));
        b->setProperty("tag", tag);
        connect(b, &QToolButton::clicked, this, [this, tag] { PresetClick(tag); });
        presetrow->addWidget(b);
    }
    presetrow->addStretch(1);
    outer->addLayout(presetrow);

    auto* buttons = new QHBoxLayout;
    labels_ = Button(this, "LabelsBtn", "Labels");
    auto* scale = Button(this, "ScaleBtn", "Scale");
    buttons->addWidget(labels_);
    buttons->addWidget(scale);
    buttons->addStretch(1);
    QPushButton* ok = AddOkCancelHelp(this, buttons, 6);
    outer->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(labels_, &QPushButton::clicked, this, &TasgetalForm::LabelsClick);
    connect(scale, &QPushButton::clicked, this, &TasgetalForm::ScaleClick);
}

TasgetalForm::~TasgetalForm() = default;

void TasgetalForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous() && !activated_) {
        FormActivate();
        // The focus starts on Cancel instead of a number edit. This comes after FormActivate, and
        // does nothing if no button has that object name.
        if (auto* cancel = findChild<QPushButton*>(QStringLiteral("CancelBtn"))) cancel->setFocus();
    }
}

// Fills the edits from the texts of the limits, not their values, so that a limit entered in the
// edits' own notation comes back as it was written.
void TasgetalForm::FormActivate()
{
    if (!axes) axes = DefaultAxes();
    activated_ = true;
    labels_->setVisible(namesbutton);
    xmin_->SetNumberEditText(axes->xmintext);
    xmax_->SetNumberEditText(axes->xmaxtext);
    ymin_->SetNumberEditText(axes->ymintext);
    ymax_->SetNumberEditText(axes->ymaxtext);
    RedrawPreview();
}

// Draws from axes, not from the edits: limits typed or set by a preset reach axes only in
// FormCloseQuery, while changes made through Labels and Scale are drawn at once.
void TasgetalForm::RedrawPreview()
{
    if (axes) preview_->setPixmap(PreviewPixmap(*axes, preview_->size(), font()));
}

void TasgetalForm::PresetClick(int tag)
{
    // A preset also drops the user's own starting points and intervals, so that the axes choose
    // them again for the new range. The pi marks are kept.
    if (axes->userticks) {
        axes->userticks = false;
        axes->xstep = axes->ystep = axes->xorigin = axes->yorigin = UnsetValue;
        RedrawPreview();
    }
    // Each row is xmin, xmax, ymin, ymax for tags 0 to 3: tag 2 fills in -5, 5, -5, 5. Tag 4 is
    // handled apart.
    static const char* const ranges[4][4] = {
        {"0", "5", "0", "5"}, {"0", "10", "0", "10"}, {"-5", "5", "-5", "5"}, {"-10", "10", "-10", "10"}};
    if (tag >= 0 && tag < 4) {
        xmin_->SetNumberEditText(ranges[tag][0]);
        xmax_->SetNumberEditText(ranges[tag][1]);
        ymin_->SetNumberEditText(ranges[tag][2]);
        ymax_->SetNumberEditText(ranges[tag][3]);
    } else if (tag == 4) {
        xmin_->SetNumberEditText("0");
        xmax_->SetNumberEditText("2p");  // two pi in the number edits' notation
        ymin_->SetNumberEditText("-1.5");
        ymax_->SetNumberEditText(std::string("1") + rtl::DecimalSeparator() + "5");
    }
}

// Changed names replace the whole axes object, while changed units have already been written into
// *axes by the call. Limits typed so far survive, since they are still in the edits. nameschanged
// stays set once true, even if a later visit restores the first name.
void TasgetalForm::LabelsClick()
{
    std::unique_ptr<t_assen> result;
    bool replace = false, changed = false;
    AxisNamesDialog(calculusmode, graphdocument, *axes, result, replace, changed, this);
    if (replace && result) axes = std::move(result);
    if (changed) nameschanged = true;
    RedrawPreview();
}

// The tick form gets a copy of its own, so its Cancel keeps the ticks as they were here. Accepting
// it changes only this form's axes, which can still be cancelled.
void TasgetalForm::ScaleClick()
{
    Tasinstelform form(this);
    form.axes = CopyAxes(*axes);
    form.Prepare();
    if (form.exec() == QDialog::Accepted) axes = CopyAxes(*form.axes);
    RedrawPreview();
}

// Checks the edits in order, stops at the first problem with a message, and stores the limits only
// when all checks pass. Vertical limits are compared only if both are filled in; 3 and 3 are
// refused, just as 3 and 2 are.
bool TasgetalForm::FormCloseQuery()
{
    // Returns false in each case, so that a failed check can report and refuse in one statement.
    auto warn = [](const char* text, QWidget* focus) {
        ShowMessageKind(text, common::mtWarning, common::mbOK);
        if (focus) focus->setFocus();
        return false;
    };
    // The edits evaluate their text first, before correct() and value() are read below.
    xmin_->CheckNumberEditText();
    xmax_->CheckNumberEditText();
    ymin_->CheckNumberEditText();
    ymax_->CheckNumberEditText();
    if (!xmin_->correct() || xmin_->IsBlankText()) return warn("Starting point of the horizontal axis is incorrect", xmin_);
    if (!xmax_->correct() || xmax_->IsBlankText()) return warn("End point of the horizontal axis is incorrect", xmax_);
    if (!ymin_->correct()) return warn("Minimum vertical axis not correct", ymin_);
    if (!ymax_->correct()) return warn("End point of the vertical axis is incorrect", ymax_);
    const extended x1 = xmin_->value(), x2 = xmax_->value();
    // The width test comes first and ignores direction: 0 to 1e-11 is too narrow. A range of 5 to
    // 0 is wide enough here and gets the message about the order from the next line.
    if (std::fabs(x2 - x1) < 1e-10L) return warn("Choose larger domain or range", nullptr);
    if (x2 < x1 + 1e-30L) return warn("Choose minimum domain < maximum", nullptr);
    // As for the horizontal range, equal ends are no range.
    if (!ymin_->IsBlankText() && !ymax_->IsBlankText() && ymin_->value() >= ymax_->value() - 1e-30L)
        return warn("Choose minimum range<maximum", nullptr);
    // Text and value are stored side by side: FormActivate shows the text again.
    axes->xmintext = xmin_->Text();
    axes->xmaxtext = xmax_->Text();
    axes->ymintext = ymin_->Text();
    axes->ymaxtext = ymax_->Text();
    axes->xmin = x1;
    axes->xmax = x2;
    axes->ymin = ymin_->value();
    axes->ymax = ymax_->value();
    return true;
}

void TasgetalForm::done(int r)
{
    if (r == QDialog::Accepted && !FormCloseQuery()) return;
    QDialog::done(r);
}

// Resets the three outputs first, so after a Cancel ok and nameschanged are false and newaxes is
// null. The given axes must not belong to newaxes, which is released before the copy is made. In
// calculus mode, accepted new names also remove from moduleGraphDocument whatever is not a data
// table.
void AxisSettingsDialog(bool calculusmode, tfunctielijst* graphdocument, bool namesbutton, bool& nameschanged,
                        bool& ok, std::unique_ptr<t_assen>& newaxes, const t_assen& axes, QWidget* parent)
{
    nameschanged = false;
    ok = false;
    newaxes.reset();
    {
        // The form has a scope of its own, so it is destroyed before any formulas are removed
        // below.
        TasgetalForm form(parent);
        form.calculusmode = calculusmode;
        form.graphdocument = graphdocument;
        form.namesbutton = namesbutton;
        form.axes = CopyAxes(axes);
        if (form.exec() == QDialog::Accepted) {
            ok = true;
            newaxes = std::move(form.axes);
            nameschanged = form.nameschanged;
        }
    }
    if (calculusmode && ok && nameschanged && moduleGraphDocument) {
        // Only the data tables do not depend on the names.
        for (int i = moduleGraphDocument->Count() - 1; i >= 0; --i) {
            const tgraphitem& item = moduleGraphDocument->items[size_t(i)];
            if (!(item.formula && item.formula->IsTable())) FreeItem(*moduleGraphDocument, i);
        }
        // Cleared even if the loop found nothing to remove, since the functions were made for the
        // old names.
        calculusFunction = nullptr;
        calculusSecondFunction.reset();
    }
}

}  // namespace graphing
