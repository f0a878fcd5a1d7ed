/*
 * Builds the designer's dialogs in code: each constructor creates its widgets, gives them object
 * names, lays them out and connects their signals. A dialog's results stay in its public members
 * and are meant to be read after it is accepted. Only the control-properties dialog touches the
 * editor: SetItem loads the selected control into it, LayoutClick passes the layout values through
 * the layout dialog and back, Confirm builds the tag, and GetItem writes layout and tag to the
 * control. Texts that go into or come out of tags pass through one pair of conversion helpers,
 * while the web folder is kept as UTF-8.
 */
#include "stats/survey/ui/enqdialogs.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/messages/messages.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "stats/survey/tags.h"
#include "stats/survey/ui/surveylook.h"

namespace stats {

using common::ShowMessageBox;

namespace {

// Widgets hold QString and tags hold model strings, so a text must go through this pair whenever
// it crosses between them. A plain toStdString would give UTF-8, which differs from the model text
// for accented letters.
QString Q(const std::string& cp1252) { return richtext::FromModel(cp1252); }
std::string M(const QString& s) { return richtext::ToModel(s); }

// Returns the widget with its concrete type, so creating, naming and assigning to a member fit in
// one expression. The object name lets findChild reach the widget.
template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The range has to be set before the value. A new QSpinBox runs from 0 to 99 and clamps what it is
// given, so a start value of 150 set first would end up as 99.
QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi, int value)
{
    auto* s = Named(new QSpinBox(parent), name);
    s->setRange(lo, hi);
    s->setSingleStep(1);
    s->setValue(value);
    return s;
}

// A plain child widget does not fill its background by itself; without setAutoFillBackground the
// new palette colour would not show.
void Paint(QWidget* swatch, int32_t colour)
{
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, FromColourRef(colour));
    swatch->setPalette(p);
    swatch->setAutoFillBackground(true);
}

// Makes the button row and hands both buttons back through the reference parameters. Cancel is
// connected here, but OK is left to the dialog, because some dialogs must check their input before
// they accept. The returned layout has no parent yet: the caller must add it to its own layout,
// which then owns it.
QHBoxLayout* OkCancel(QDialog* d, QPushButton*& ok, QPushButton*& cancel)
{
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    ok = Named(new QPushButton(QStringLiteral("OK"), d), "OKButton");
    cancel = Named(new QPushButton(QStringLiteral("Cancel"), d), "CancelButton");
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    return row;
}

}  // namespace

// A required integer field "age" with comment "Your age" and kind 1 gives "1_age%1%1Your
// age%2%21": the last digit is the kind, directly after the "%2%2" mark. A negative kind leaves
// that whole part out, while an empty comment still leaves its "%1%1" mark in place.
std::string BuildControlTag(bool required, const std::string& name, const std::string& comment, int fieldKind)
{
    std::string t = (required ? "1_" : "2_") + name + "%1%1" + comment;
    if (fieldKind >= 0)
        t += "%2%2" + std::to_string(fieldKind);
    return t;
}

// ---------------------------------------------------------------- Tafmetingenform
Tafmetingenform::Tafmetingenform(const QString& caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("afmetingenform"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* valign = Named(new QGroupBox(QStringLiteral("Vertical alignment"), this), "AlignGroup");
    auto* vl = new QFormLayout(valign);
    AlignBox = Named(new QComboBox(valign), "AlignBox");
    // The position in the list is the value itself: LayoutClick passes the index in and out
    // without a lookup, so reordering these texts would change what is stored. The same holds for
    // the units below.
    AlignBox->addItems({QStringLiteral("bottom to base line of text"), QStringLiteral("middle to base line of text")});
    ShiftSpin = Spin(valign, "ShiftSpin", -500, 500, 0);
    ShiftUnit = Named(new QComboBox(valign), "ShiftUnit");
    ShiftUnit->addItems({QStringLiteral("percents"), QStringLiteral("pixels")});
    vl->addRow(QStringLiteral("Align:"), AlignBox);
    auto* shiftrow = new QHBoxLayout();
    shiftrow->addWidget(ShiftSpin);
    shiftrow->addWidget(ShiftUnit);
    vl->addRow(QStringLiteral("Shift by:"), shiftrow);
    layout->addWidget(valign);
    auto* stretch = Named(new QGroupBox(QStringLiteral("Stretch"), this), "StretchGroup");
    auto* sl = new QFormLayout(stretch);
    WidthSpin = Spin(stretch, "WidthSpin", 1, 500, 100);
    HeightSpin = Spin(stretch, "HeightSpin", 1, 500, 20);
    sl->addRow(QStringLiteral("Width:"), WidthSpin);
    sl->addRow(QStringLiteral("Height:"), HeightSpin);
    layout->addWidget(stretch);
    auto* look = Named(new QGroupBox(QStringLiteral("Lay-out"), this), "LookGroup");
    auto* ll = new QHBoxLayout(look);
    FontButton = Named(new QPushButton(QStringLiteral("Font"), look), "FontButton");
    ColourButton = Named(new QPushButton(QStringLiteral("Colour"), look), "ColourButton");
    DefaultBox = Named(new QCheckBox(QStringLiteral("Default"), look), "DefaultBox");
    ll->addWidget(FontButton);
    ll->addWidget(ColourButton);
    ll->addWidget(DefaultBox);
    layout->addWidget(look);
    layout->addLayout(OkCancel(this, OKButton, CancelButton));
    // Nothing here can be invalid, since the spin boxes keep their ranges, so OK accepts at once.
    // The values stay in the widgets and in font and colour for LayoutClick to collect.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // The font changes only when the font dialog reports OK; after Cancel the earlier choice
    // stands.
    connect(FontButton, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, font, this);
        if (ok)
            font = f;
    });
    connect(ColourButton, &QPushButton::clicked, this, [this] {
        // An unset colour is invalid, so the colour dialog then opens on white. It returns an
        // invalid colour on Cancel, which is why the result is tested before it replaces the old
        // one.
        const QColor c = QColorDialog::getColor(colour.isValid() ? colour : QColor(Qt::white), this);
        if (c.isValid())
            colour = c;
    });
}

// ---------------------------------------------------------------- Tbewerkcontrolform
Tbewerkcontrolform::Tbewerkcontrolform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bewerkcontrolform"));
    setWindowTitle(QStringLiteral("Edit object"));
    auto* layout = new QVBoxLayout(this);
    PageLabel = Named(new QLabel(this), "PageLabel");
    QFont bold = PageLabel->font();
    bold.setBold(true);
    PageLabel->setFont(bold);
    layout->addWidget(PageLabel);
    RequiredBox = Named(new QCheckBox(QStringLiteral("Make this a required question"), this), "RequiredBox");
    layout->addWidget(RequiredBox);
    auto* form = new QFormLayout();
    NameEdit = Named(new QLineEdit(this), "NameEdit");
    CommentEdit = Named(new QLineEdit(this), "CommentEdit");
    // The limit also applies to setText, so a longer comment loaded from a tag is cut to 255
    // characters.
    CommentEdit->setMaxLength(255);
    form->addRow(QStringLiteral("Name"), NameEdit);
    form->addRow(QStringLiteral("Comment"), CommentEdit);
    layout->addLayout(form);

    // The five pages must be added in the order of the tpage values, because SetPage uses that
    // value directly as the stack index. The two pages without widgets of their own still need a
    // placeholder to keep the later indexes right.
    Pages = Named(new QStackedWidget(this), "Pages");
    // The edit page: the kind of value and the text the field starts with.
    auto* editpage = new QWidget(Pages);
    auto* el = new QVBoxLayout(editpage);
    el->setContentsMargins(0, 0, 0, 0);
    TypeGroup = Named(new QGroupBox(QStringLiteral("Type"), editpage), "TypeGroup");
    auto* tl = new QHBoxLayout(TypeGroup);
    TypeText = Named(new QRadioButton(QStringLiteral("Text"), TypeGroup), "TypeText");
    TypeInteger = Named(new QRadioButton(QStringLiteral("Integer"), TypeGroup), "TypeInteger");
    TypeNumber = Named(new QRadioButton(QStringLiteral("Number"), TypeGroup), "TypeNumber");
    // The three buttons share one parent and so exclude each other. One is checked from the start,
    // so there is a kind even when SetFieldKind is never called.
    TypeText->setChecked(true);
    tl->addWidget(TypeText);
    tl->addWidget(TypeInteger);
    tl->addWidget(TypeNumber);
    el->addWidget(TypeGroup);
    el->addStretch(1);
    Pages->addWidget(editpage);
    // The slider page.
    auto* sliderpage = new QWidget(Pages);
    auto* sfl = new QFormLayout(sliderpage);
    MinimumSpin = Spin(sliderpage, "MinimumSpin", -100000, 100000, 0);
    MaximumSpin = Spin(sliderpage, "MaximumSpin", -100000, 100000, 10);
    PreviewSlider = Named(new QSlider(Qt::Horizontal, sliderpage), "PreviewSlider");
    sfl->addRow(QStringLiteral("Minimum"), MinimumSpin);
    sfl->addRow(QStringLiteral("Maximum"), MaximumSpin);
    sfl->addRow(PreviewSlider);
    Pages->addWidget(sliderpage);
    Pages->addWidget(new QWidget(Pages));  // the open question has nothing of its own
    Pages->addWidget(new QWidget(Pages));  // the list shows the memo below
    auto* yesnopage = new QWidget(Pages);
    auto* yl = new QVBoxLayout(yesnopage);
    YesNoBox = Named(new QCheckBox(QStringLiteral("Checked"), yesnopage), "YesNoBox");
    yl->addWidget(YesNoBox);
    yl->addStretch(1);
    Pages->addWidget(yesnopage);
    layout->addWidget(Pages);
    // The memo stands outside the stacked pages because two of them share it: it holds the start
    // text of a fill-in field or the choices of a list, one per line. SetPage shows or hides it.
    Memo1 = Named(new QPlainTextEdit(this), "Memo1");
    Memo1->setMinimumHeight(90);
    layout->addWidget(Memo1, 1);

    auto* buttons = OkCancel(this, OKButton, CancelButton);
    LayoutButton = Named(new QPushButton(QStringLiteral("Lay-out object"), this), "LayoutButton");
    // Position 0 lies before the row's stretch, so this button goes to the left while OK and
    // Cancel stay on the right.
    buttons->insertWidget(0, LayoutButton);
    layout->addLayout(buttons);
    // The dialog closes as accepted only after Confirm has built the tag. With a blank name it
    // stays open for correction.
    connect(OKButton, &QPushButton::clicked, this, [this] {
        if (Confirm())
            accept();
    });
    connect(LayoutButton, &QPushButton::clicked, this, &Tbewerkcontrolform::LayoutClick);
    connect(Memo1, &QPlainTextEdit::textChanged, this, &Tbewerkcontrolform::UpdateOK);
    connect(MinimumSpin, &QSpinBox::valueChanged, this, &Tbewerkcontrolform::BoundsChanged);
    connect(MaximumSpin, &QSpinBox::valueChanged, this, &Tbewerkcontrolform::BoundsChanged);
    // This must come after the buttons and the memo are made: SetPage shows or hides the memo and,
    // through UpdateOK, enables OKButton, and both pointers are null until then.
    SetPage(PageEdit);
    resize(420, 380);
}

void Tbewerkcontrolform::SetPage(int page)
{
    // A number outside the pages is moved to the nearest one, 7 to 4 and -1 to 0, so the caption
    // array and the stack index stay in range.
    page_ = std::clamp(page, 0, 4);
    static const char* const captions[] = {"Fill-in-the-blank", "Slider", "Open-ended question", "List",
                                           " Yes-No variables"};
    PageLabel->setText(QString::fromLatin1(captions[page_]));
    Pages->setCurrentIndex(page_);
    // Hiding the box does not clear it. Confirm still reads it on the yes/no page, so the prefix
    // of a loaded tag is kept there.
    RequiredBox->setVisible(page_ != PageYesNo);
    Memo1->setVisible(page_ == PageEdit || page_ == PageList);
    UpdateOK();
}

// The result is 0 for text, 1 for integer and 2 for number, the digit that Confirm puts at the end
// of the tag.
int Tbewerkcontrolform::FieldKind() const { return TypeInteger->isChecked() ? 1 : TypeNumber->isChecked() ? 2 : 0; }

// Any kind other than 1 or 2 selects text. Checking one button unchecks the others, so nothing has
// to be cleared first.
void Tbewerkcontrolform::SetFieldKind(int kind)
{
    (kind == 1 ? TypeInteger : kind == 2 ? TypeNumber : TypeText)->setChecked(true);
}

// Only a list needs content before OK can be pressed: at least one character in the memo that is
// not white space. The other pages keep OK enabled, and a missing name is caught later by Confirm.
// Runs on every memo change and page change, as the answer depends on both.
void Tbewerkcontrolform::UpdateOK()
{
    OKButton->setEnabled(page_ != PageList || !Memo1->toPlainText().trimmed().isEmpty());
}

void Tbewerkcontrolform::showEvent(QShowEvent* e)
{
    UpdateOK();
    QDialog::showEvent(e);
}

// Keeps the preview slider in the middle of the bounds. When the minimum is above the maximum, the
// range shrinks to the minimum alone: 5 and 2 give the range 5 to 5, and the slider clamps its
// value to 5. The spin boxes themselves are not corrected.
void Tbewerkcontrolform::BoundsChanged()
{
    const int lo = MinimumSpin->value(), hi = MaximumSpin->value();
    PreviewSlider->setRange(lo, std::max(lo, hi));
    // Dividing as double and then rounding down gives the same direction for negative sums: -3 and
    // 2 give -0.5 and so -1, where integer division would give 0.
    PreviewSlider->setValue(int(std::floor((double(lo) + double(hi)) / 2)));
}

void Tbewerkcontrolform::SetItem(richtext::ui::Editor* editor)
{
    // A negative position means that no control is selected; the dialog then keeps the values it
    // had.
    const int pos = editor->SelectedControl();
    if (pos < 0)
        return;
    richtext::Document& doc = *editor->Doc();
    const richtext::ControlData d = richtext::ControlAt(doc, pos);
    const std::string t = M(richtext::ItemTag(doc, pos));
    // Only the exact prefix "1_" counts as required. An empty or very short tag therefore loads as
    // not required.
    RequiredBox->setChecked(t.size() >= 2 && t.compare(0, 2, "1_") == 0);
    NameEdit->setText(Q(TagName(t)));
    CommentEdit->setText(Q(TagLabel(t)));
    // The dialog knows two alignments. Anything but Middle becomes 0, which GetItem writes back as
    // Baseline.
    align = d.align == richtext::ControlAlign::Middle ? 1 : 0;
    shift = d.vshift;
    shiftInPixels = d.shiftInPixels;
    width = d.width;
    height = d.height;
    font = richtext::ControlFont(d);
    colour = d.color;
    const QString& cls = d.className;
    // Not every branch below fills the memo. Without this, text of an item loaded earlier would
    // still be there for Lines to return.
    Memo1->clear();
    if (cls == "TEdit" || cls == "TenqEdit") {
        SetPage(PageEdit);
        SetFieldKind(TagFieldType(M(d.hint)));
        Memo1->setPlainText(d.text);
    } else if (cls == "Tenqtrackbar") {
        SetPage(PageSlider);
        MinimumSpin->setValue(d.minimum);
        MaximumSpin->setValue(d.maximum);
        // The range and position come after the spin boxes, because a changed spin box runs
        // BoundsChanged, which moves the slider to the middle. With bounds 0 to 20 and position 3,
        // the slider first goes to 10 and is then put back to 3.
        PreviewSlider->setRange(d.minimum, std::max(d.minimum, d.maximum));
        PreviewSlider->setValue(d.position);
    } else if (cls == "TMemo" || cls == "TENQMEMO") {
        SetPage(PageMemo);
    } else if (cls == "Tenqcombobox" || cls == "TComboBox") {
        SetPage(PageList);
        Memo1->setPlainText(d.items.join(QLatin1Char('\n')));
    } else if (cls == "TCheckBox") {
        SetPage(PageYesNo);
        YesNoBox->setChecked(false);
    } else {
        // A class not named above gets the page without fields of its own, so its name, comment
        // and layout can still be edited.
        SetPage(PageMemo);
    }
    Memo1->setFont(font);
}

// Lines "red", "", "blue", "" give "red", "", "blue": only blank lines at the end go, those in
// between stay. Splitting an empty text gives one empty string, so the result has at least one
// element.
QStringList Tbewerkcontrolform::Lines() const
{
    QStringList lines = Memo1->toPlainText().split(QLatin1Char('\n'));
    while (lines.size() > 1 && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// The name is trimmed before it is tested, so spaces alone count as blank. On failure tag keeps
// its earlier value, so it should be read only after a true result.
bool Tbewerkcontrolform::Confirm()
{
    const std::string name = M(NameEdit->text().trimmed());
    if (name.empty()) {
        ShowMessageBox("Variable name yet complete", "", common::mtWarning, common::mbOK);
        return false;
    }
    // Only the fill-in page passes a kind; -1 makes BuildControlTag leave that part out. The
    // comment goes in as typed, without trimming.
    tag = BuildControlTag(RequiredBox->isChecked(), name, M(CommentEdit->text()), page_ == PageEdit ? FieldKind() : -1);
    return true;
}

// The layout dialog works on copies, so Cancel leaves this dialog, including takeAsDefault, as it
// was. Its spin boxes clamp what they are given: a width of 600 shows as 500 and comes back as 500
// after OK.
void Tbewerkcontrolform::LayoutClick()
{
    Tafmetingenform d(LayoutButton->text(), this);
    d.font = font;
    d.colour = colour;
    d.AlignBox->setCurrentIndex(align);
    d.ShiftSpin->setValue(shift);
    d.ShiftUnit->setCurrentIndex(shiftInPixels ? 1 : 0);
    d.WidthSpin->setValue(width);
    d.HeightSpin->setValue(height);
    if (d.exec() != QDialog::Accepted)
        return;
    font = d.font;
    colour = d.colour;
    align = d.AlignBox->currentIndex();
    shift = d.ShiftSpin->value();
    shiftInPixels = d.ShiftUnit->currentIndex() == 1;
    width = d.WidthSpin->value();
    height = d.HeightSpin->value();
    takeAsDefault = d.DefaultBox->isChecked();
    Memo1->setFont(font);
}

// Writes the tag given as parameter, not the member that Confirm fills, so the caller can pass a
// different one. Does nothing when no control is selected.
void Tbewerkcontrolform::GetItem(richtext::ui::Editor* editor, const std::string& t) const
{
    const int pos = editor->SelectedControl();
    if (pos < 0)
        return;
    richtext::Document& doc = *editor->Doc();
    editor->SyncControls();
    // This is a copy that is changed and written back whole, so the fields not set below keep the
    // values just read. SyncControls has to run before it is taken, or the write could put older
    // values back.
    richtext::ControlData d = richtext::ControlAt(doc, pos);
    d.align = align ? richtext::ControlAlign::Middle : richtext::ControlAlign::Baseline;
    d.vshift = shift;
    d.shiftInPixels = shiftInPixels;
    d.width = width;
    d.height = height;
    QTextCursor c = editor->textCursor();
    // Without the edit block the layout and the tag would be separate undo steps, and one undo
    // could leave the new layout with the old tag.
    c.beginEditBlock();
    richtext::SetControlAt(doc, pos, d);
    richtext::SetItemTag(doc, pos, Q(t));
    c.endEditBlock();
    doc.setModified(true);
}

// ---------------------------------------------------------------- Tinsertmc
Tinsertmc::Tinsertmc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("insertmc"));
    auto* layout = new QVBoxLayout(this);
    auto* countrow = new QHBoxLayout();
    CountLabel = Named(new QLabel(this), "CountLabel");
    CountSpin = Spin(this, "CountSpin", 1, 100, 4);
    countrow->addWidget(CountLabel);
    countrow->addWidget(CountSpin);
    countrow->addStretch(1);
    layout->addLayout(countrow);
    BelowButton = Named(new QRadioButton(this), "BelowButton");
    SideButton = Named(new QRadioButton(this), "SideButton");
    BelowButton->setChecked(true);
    layout->addWidget(BelowButton);
    layout->addWidget(SideButton);
    RequiredBox = Named(new QCheckBox(QStringLiteral("Make this a required question"), this), "RequiredBox");
    RequiredBox->setChecked(true);
    layout->addWidget(RequiredBox);
    NameGroup = Named(new QGroupBox(QStringLiteral("Name question"), this), "NameGroup");
    auto* form = new QFormLayout(NameGroup);
    NameEdit = Named(new QLineEdit(NameGroup), "NameEdit");
    CommentEdit = Named(new QLineEdit(NameGroup), "CommentEdit");
    CommentEdit->setMaxLength(255);
    form->addRow(QStringLiteral("Name"), NameEdit);
    form->addRow(QStringLiteral("Comments"), CommentEdit);
    layout->addWidget(NameGroup);
    layout->addLayout(OkCancel(this, OKButton, CancelButton));
    // OK is connected to OKClick alone, which calls accept itself once there is a name.
    connect(OKButton, &QPushButton::clicked, this, &Tinsertmc::OKClick);
    // This first call shows the defaults, choices and a count of 4. It comes last because it sets
    // texts on widgets made above.
    prepareform();
}

// Copies checkboxes and count into the widgets; changing those members does not update the form by
// itself. Code that sets them after construction must call this before showing the dialog. The
// spin box limits the count to 1 to 100.
void Tinsertmc::prepareform()
{
    if (checkboxes) {
        setWindowTitle(QStringLiteral("Checkboxes"));
        CountLabel->setText(QStringLiteral("Number of checkboxes"));
        BelowButton->setText(QStringLiteral("Checkboxes below each other"));
        SideButton->setText(QStringLiteral("Checkboxes side by side"));
    } else {
        setWindowTitle(QStringLiteral("Multiple choice question"));
        CountLabel->setText(QStringLiteral("Number of choices"));
        BelowButton->setText(QStringLiteral("Choices below each other"));
        SideButton->setText(QStringLiteral("Choices side by side"));
    }
    CountSpin->setValue(count);
}

bool Tinsertmc::BelowEachOther() const { return BelowButton->isChecked(); }

void Tinsertmc::OKClick()
{
    const std::string name = M(NameEdit->text().trimmed());
    if (name.empty()) {
        ShowMessageBox("Variable name yet complete", "", common::mtWarning, common::mbOK);
        return;
    }
    // The count member changes only here, so a cancelled dialog still holds the number it was
    // given. With no kind passed, a required question "colour" without comment gets the tag
    // "1_colour%1%1".
    count = CountSpin->value();
    tag = BuildControlTag(RequiredBox->isChecked(), name, M(CommentEdit->text()));
    accept();
}

// ---------------------------------------------------------------- Tinsertmultimc
namespace {
// Draws the ranked table the dialog's numbers make.
class tmultipreview : public QWidget {
public:
    // The preview stores no numbers of its own: it reads the owner's spin boxes each time it
    // resizes or paints, so those must exist first.
    tmultipreview(Tinsertmultimc* owner, QWidget* parent) : QWidget(parent), owner_(owner) {}
    void Resize()
    {
        // The fixed size follows the table, and the scroll area around it shows scroll bars when
        // it no longer fits.
        setFixedSize(Tinsertmultimc::PreviewSize(owner_->QuestionsSpin->value(), owner_->ChoicesSpin->value(),
                                                 owner_->TextWidth()));
        update();
    }

protected:
    // The grid starts at x 15 and y 8. The question column ends at w + 25, each choice column is
    // 30 wide and each row 20 high, so question n lies between n * 20 + 8 and n * 20 + 28.
    // PreviewSize uses the same measures and must change along with them.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const int q = owner_->QuestionsSpin->value(), c = owner_->ChoicesSpin->value(), w = owner_->TextWidth();
        const int right = c * 30 + w + 25;
        p.setPen(Qt::black);
        p.drawLine(15, 8, right, 8);
        p.drawLine(15, 28, right, 28);
        for (int n = 1; n <= q + 1; ++n)
            p.drawLine(15, n * 20 + 28, right, n * 20 + 28);
        const QFontMetrics fm(font());
        // drawText takes the baseline, so the ascent is added to place the top of the text 2 below
        // the row's upper line.
        for (int n = 1; n <= q; ++n)
            p.drawText(20, n * 20 + 10 + fm.ascent(), QStringLiteral("Question ") + QString::number(n));
        p.drawLine(15, 8, 15, q * 20 + 28);
        p.drawLine(right, 8, right, q * 20 + 28);
        // The line for m = 0 separates the questions from the choices, and the one for m = c falls
        // on the right edge.
        for (int m = 0; m <= c; ++m)
            p.drawLine(w + 25 + m * 30, 8, w + 25 + m * 30, q * 20 + 28);
        for (int m = 1; m <= c; ++m)
            p.drawText(w + m * 30 + 5, 10 + fm.ascent(), QString::number(m));
        // Smoothing is switched on only now, for the circles; the straight grid lines are drawn
        // without it and stay sharp.
        p.setRenderHint(QPainter::Antialiasing);
        for (int r = 1; r <= q; ++r)
            for (int l = 1; l <= c; ++l)
                p.drawEllipse(QPointF(l * 30 + w + 10, r * 20 + 18), 5, 5);
    }

private:
    // Not owned. The preview is a descendant of this dialog and is deleted with it.
    Tinsertmultimc* owner_;
};
}  // namespace

Tinsertmultimc::Tinsertmultimc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("insertmultimc"));
    setWindowTitle(QStringLiteral("Ranked Choices"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout();
    auto* form = new QFormLayout();
    QuestionsSpin = Spin(this, "QuestionsSpin", 1, 100, 3);
    ChoicesSpin = Spin(this, "ChoicesSpin", 1, 100, 2);
    FirstWidthSpin = Spin(this, "FirstWidthSpin", 1, 1000, 150);
    OtherWidthSpin = Spin(this, "OtherWidthSpin", 10, 300, 50);
    form->addRow(QStringLiteral("Number of questions"), QuestionsSpin);
    form->addRow(QStringLiteral("Number of choices"), ChoicesSpin);
    form->addRow(QStringLiteral("Width first column"), FirstWidthSpin);
    form->addRow(QStringLiteral("Width other columns"), OtherWidthSpin);
    left->addLayout(form);
    RequiredBox = Named(new QCheckBox(QStringLiteral("Make this a required question"), this), "RequiredBox");
    RequiredBox->setChecked(true);
    left->addWidget(RequiredBox);
    left->addStretch(1);
    left->addLayout(OkCancel(this, OKButton, CancelButton));
    layout->addLayout(left);
    PreviewBox = Named(new QScrollArea(this), "PreviewBox");
    auto* preview = new tmultipreview(this, PreviewBox);
    preview->setObjectName(QStringLiteral("Preview"));
    // Preview must be set before the first Resize below, because TextWidth reads the font through
    // it.
    Preview = preview;
    PreviewBox->setWidget(preview);
    PreviewBox->setMinimumSize(260, 200);
    layout->addWidget(PreviewBox, 1);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Only the two numbers redraw the preview. The column widths are not connected, since the
    // drawing uses fixed choice columns and a measured text width.
    connect(QuestionsSpin, &QSpinBox::valueChanged, this, [preview] { preview->Resize(); });
    connect(ChoicesSpin, &QSpinBox::valueChanged, this, [preview] { preview->Resize(); });
    preview->Resize();
    resize(620, 320);
}

// Measures in the preview's own font, so the first column follows the font in use and has room for
// a label with a three-digit number.
int Tinsertmultimc::TextWidth() const { return QFontMetrics(Preview->font()).horizontalAdvance(QStringLiteral("questions  100")); }

// Three questions, two choices and w = 80 give 180 by 96. The table's right edge is then at 165
// and its bottom at 88, which leaves a margin of 15 and 8.
QSize Tinsertmultimc::PreviewSize(int questions, int choices, int w)
{
    return QSize(choices * 30 + w + 40, questions * 20 + 36);
}

// ---------------------------------------------------------------- Tbackpanelform
Tbackpanelform::Tbackpanelform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("backpanelform"));
    setWindowTitle(QStringLiteral("Kleuren"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QFormLayout();
    // Makes one row of a colour swatch and its button, and stores both in the members passed by
    // reference. The swatch has no content and needs the fixed size to be visible.
    auto swatchrow = [&](const char* swatch, QWidget*& sw, const char* button, const QString& caption, QPushButton*& b) {
        auto* row = new QHBoxLayout();
        sw = Named(new QWidget(this), swatch);
        sw->setFixedSize(60, 24);
        b = Named(new QPushButton(caption, this), button);
        row->addWidget(sw);
        row->addWidget(b);
        row->addStretch(1);
        grid->addRow(row);
    };
    swatchrow("PageSwatch", PageSwatch, "PageButton", QStringLiteral("Kleur tekst"), PageButton);
    swatchrow("FrameSwatch", FrameSwatch, "FrameButton", QStringLiteral("Kleur rand"), FrameButton);
    layout->addLayout(grid);
    DefaultButton = Named(new QPushButton(QStringLiteral("Default"), this), "DefaultButton");
    layout->addWidget(DefaultButton, 0, Qt::AlignLeft);
    ApplyBox = Named(new QCheckBox(QStringLiteral("Wijzigingen ook toepassen op bestaande items"), this), "ApplyBox");
    ApplyBox->setChecked(true);
    layout->addWidget(ApplyBox);
    layout->addLayout(OkCancel(this, OKButton, CancelButton));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(DefaultButton, &QPushButton::clicked, this, &Tbackpanelform::DefaultClick);
    // The colour dialog works with QColor and the members hold the integer form, so the value is
    // converted both ways. Cancel gives an invalid colour, and then nothing changes.
    connect(PageButton, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(FromColourRef(pageColour), this);
        if (c.isValid()) {
            pageColour = ToColourRef(c);
            ShowSwatches();
        }
    });
    connect(FrameButton, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(FromColourRef(frameColour), this);
        if (c.isValid()) {
            frameColour = ToColourRef(c);
            ShowSwatches();
        }
    });
}

// Sets both colours and repaints the swatches together. Assigning the public members directly
// would leave the swatches showing the old colours.
void Tbackpanelform::SetColours(int32_t page, int32_t frame)
{
    pageColour = page;
    frameColour = frame;
    ShowSwatches();
}

// Replaces both colours at once but does not close the dialog, so the choice can still be changed
// or cancelled.
void Tbackpanelform::DefaultClick() { SetColours(0xCEFFFF, 0xD8D8D8); }

void Tbackpanelform::ShowSwatches()
{
    Paint(PageSwatch, pageColour);
    Paint(FrameSwatch, frameColour);
}

// ---------------------------------------------------------------- Tenqwebform
Tenqwebform::Tenqwebform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("enqwebform"));
    setWindowTitle(QStringLiteral("Create webversion"));
    auto* layout = new QVBoxLayout(this);
    FolderLabel = Named(new QLabel(QStringLiteral("Folder for webversion"), this), "FolderLabel");
    layout->addWidget(FolderLabel);
    auto* row = new QHBoxLayout();
    FolderEdit = Named(new QLineEdit(this), "FolderEdit");
    BrowseButton = Named(new QPushButton(QStringLiteral("..."), this), "BrowseButton");
    row->addWidget(FolderEdit, 1);
    row->addWidget(BrowseButton);
    layout->addLayout(row);
    MakeFolderButton = Named(new QPushButton(QStringLiteral("Maak directory"), this), "MakeFolderButton");
    layout->addWidget(MakeFolderButton, 0, Qt::AlignLeft);
    InfoMemo = Named(new QPlainTextEdit(this), "InfoMemo");
    InfoMemo->setReadOnly(true);
    // The source text is UTF-8 (the "ê"), not a model text.
    InfoMemo->setPlainText(QString::fromUtf8("Een webversie van deze enquête wordt aangemaakt. \n"
                                             "Alle bestanden die hiervoor nodig zijn worden in een zip-bestand gezet.\n"
                                             "De map waarin deze zip-file komt te staan wordt hier aangegeven\n"
                                             "In de help staat precies beschreven hoe de zip-file op het web gezet moet worden"));
    layout->addWidget(InfoMemo, 1);
    auto* buttons = OkCancel(this, OKButton, CancelButton);
    HelpButton = Named(new QPushButton(QStringLiteral("Help"), this), "HelpButton");
    HelpButton->setEnabled(false);  // the web version's help comes with the web version itself
    buttons->addWidget(HelpButton);
    layout->addLayout(buttons);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // OK follows the folder text, whether typed, browsed or set by SetFolder. The signal comes
    // only when the text changes, so the constructor disables OK itself for the empty start.
    connect(FolderEdit, &QLineEdit::textChanged, this,
            [this](const QString& t) { OKButton->setEnabled(!t.isEmpty()); });
    connect(MakeFolderButton, &QPushButton::clicked, this, &Tenqwebform::MakeFolderClick);
    connect(BrowseButton, &QPushButton::clicked, this, [this] {
        // Browsing starts at the folder now in the field. Cancel returns an empty string, and the
        // field is then left alone.
        const QString d = QFileDialog::getExistingDirectory(this, FolderLabel->text(), FolderEdit->text());
        if (!d.isEmpty())
            FolderEdit->setText(d);
    });
    OKButton->setEnabled(false);
    resize(480, 300);
}

// The folder is UTF-8 here and in SetFolder, unlike the model texts of the other dialogs, and
// MakeFolderClick relies on that when it builds the path with u8path.
std::string Tenqwebform::Folder() const { return FolderEdit->text().toStdString(); }
void Tenqwebform::SetFolder(const std::string& folder) { FolderEdit->setText(QString::fromStdString(folder)); }

void Tenqwebform::MakeFolderClick()
{
    const std::string folder = Folder();
    if (folder.empty()) {
        ShowMessageBox("Name survey is empty", "", common::mtWarning, common::mbOK);
        return;
    }
    // The message box gets the name as model text, while the path itself keeps the UTF-8 form.
    const std::string shown = M(QString::fromStdString(folder));
    std::error_code ec;
    // With an error code, exists does not throw; a failed check counts as not existing, and the
    // attempt to create the folder then decides. A file with this name is also reported as an
    // existing folder.
    if (std::filesystem::exists(std::filesystem::u8path(folder), ec)) {
        ShowMessageBox("Folder " + shown + " already exists", "", common::mtInformation, common::mbOK);
        return;
    }
    // create_directory makes only the last part of the path, so a missing parent folder ends here
    // with the error message. The dialog stays open after each outcome.
    if (!std::filesystem::create_directory(std::filesystem::u8path(folder), ec) || ec) {
        ShowMessageBox("Wrong file name", "", common::mtError, common::mbOK);
        return;
    }
    ShowMessageBox("Folder " + shown + " is created", "", common::mtInformation, common::mbOK);
}

}  // namespace stats
