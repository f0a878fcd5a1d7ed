/*
 * Runs the properties dialog for a picture, a horizontal rule or a table in a rich text document,
 * and supplies the editor actions that change table cells, borders and names. A dialog builds the
 * pages of all three kinds, fills those of its own kind from the document and hides the rest; the
 * controls and a working copy of the table's look then hold the edits until OK, when Apply writes
 * them back in one undo step. For a table, the values read from the first cell are kept as a
 * baseline, and row and cell settings are written only where a control differs from it. The name
 * and explanation of a table travel in its hint as a single string, which a pair of helpers splits
 * and joins. The actions form one object per editor, owned by it, and enable themselves as the
 * caret enters or leaves a table.
 */
#include "common/frame/frmrvitemprop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QTextBlock>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/codec/codec.h"
#include "platform/stream/stream.h"
#include "platform/widgets/realspinbox.h"
#include "common/assignment/programtable.h"
#include "common/messages/messages.h"

namespace common {

using richtext::ui::Editor;

namespace {
const QString Separator = QStringLiteral("%1%1");
}

// Reads the hint text of a table. "1_Age%1%1In years" gives the name "Age", the explanation "In
// years" and required set; with "2_" in front the question is not required. The separator is plain
// text here, not a placeholder for arg(). Name and explanation are each cut to 255 characters, the
// limit their edit fields have too.
ttablename SplitTableHint(const QString& hint)
{
    ttablename n;
    QString left = hint;
    int at = hint.indexOf(Separator);
    // The first separator counts, so a later one stays inside the explanation. Without a separator
    // the whole hint is the left part and the explanation stays empty.
    if (at >= 0) {
        n.explanation = hint.mid(at + Separator.size()).left(255);
        left = hint.left(at);
    }
    // A left part of fewer than two characters has no room for the prefix, so it is taken as the
    // name as it stands and the explanation is dropped.
    if (left.size() < 2) {
        n.name = left;
        n.explanation.clear();
    } else {
        // The first two characters are cut off whatever they are; only "1_" makes the question
        // required.
        n.name = left.mid(2).left(255);
        n.required = left.startsWith("1_");
    }
    return n;
}

// The reverse of SplitTableHint. The prefix is written in both cases, because the reader removes
// two characters from the name without checking them.
QString JoinTableHint(const ttablename& n)
{
    return (n.required ? QStringLiteral("1_") : QStringLiteral("2_")) + n.name + Separator + n.explanation;
}

// ---------------------------------------------------------------- the dialog
namespace {
QLabel* Caption(const char* objectName, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(objectName);
    return l;
}

// Names a new control and returns it with its own type, so that creating and naming fit in one
// expression. The names matter at run time: DutchTexts finds the controls by them.
template <class T>
T* Named(T* w, const char* objectName)
{
    w->setObjectName(objectName);
    return w;
}

// One row of a grid: a caption, a control, and a second control (a unit) or the control over
// both columns.
void Row(QGridLayout* g, QWidget* caption, QWidget* control, QWidget* second = nullptr)
{
    // An empty QGridLayout already reports one row, so the first call fills row 1 and row 0 stays
    // free. In the printing group row 0 holds the check box, this call then takes row 1, and the
    // note is placed in row 2 by number.
    const int r = g->rowCount();
    g->addWidget(caption, r, 0);
    g->addWidget(control, r, 1, 1, second ? 1 : 2);
    if (second)
        g->addWidget(second, r, 2);
}

QSpinBox* Spin(const char* objectName, QWidget* parent, int lo, int hi)
{
    auto* b = Named(new QSpinBox(parent), objectName);
    b->setRange(lo, hi);
    return b;
}

QComboBox* Choices(const char* objectName, QWidget* parent, const QStringList& items)
{
    auto* b = Named(new QComboBox(parent), objectName);
    b->addItems(items);
    return b;
}

QComboBox* UnitBox(const char* objectName, QWidget* parent) { return Choices(objectName, parent, {"percents", "pixels"}); }

// The result indexes both VAligns and the items of cmbRowVAlign, so the three must keep the same
// order. An alignment with neither the centre nor the bottom flag, an empty one included, counts
// as Top.
int VAlignIndex(Qt::Alignment a)  // Top, Center, Bottom
{
    return a & Qt::AlignVCenter ? 1 : a & Qt::AlignBottom ? 2 : 0;
}

constexpr Qt::Alignment VAligns[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};

QTextBlock BlockAt(QTextDocument* doc, int position) { return doc->findBlock(position); }

// Adds "OK" and "Cancel" under a form and runs the dialog; true on OK.
bool ExecWithOkCancel(QDialog& d, QFormLayout* form)
{
    // The buttons belong to the dialog, which the callers keep on the stack, so everything goes
    // when they return. Escape and the window's close button end in a reject as well and give
    // false, on which the callers leave their values as they were.
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    box->button(QDialogButtonBox::Ok)->setText("OK");
    box->button(QDialogButtonBox::Cancel)->setText("Cancel");
    form->addRow(box);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    return d.exec() == QDialog::Accepted;
}
}  // namespace

// Opens the dialog for a table and the cells it should act on. Build must come first, since
// ReadTable fills the controls, and ShowPages comes last because it picks the page to open on.
TfrmRVItemProp::TfrmRVItemProp(QTextTable* table, std::vector<std::pair<int, int>> cells, QWidget* parent)
    : QDialog(parent), kind_(ikTable), doc_(table->document()), table_(table), cells_(std::move(cells))
{
    // Places covered by a merged cell are dropped, so that each cell is changed through its origin
    // only. If cells (0,0) and (0,1) are merged, (0,1) goes and (0,0) stays.
    std::erase_if(cells_, [table](const std::pair<int, int>& rc) { return !richtext::IsCellOrigin(table, rc.first, rc.second); });
    // ReadTable takes the front of this list, so it must not be empty; with nothing selected the
    // dialog works on the top-left cell.
    if (cells_.empty())
        cells_.emplace_back(0, 0);
    Build();
    ReadTable();
    ShowPages();
}

TfrmRVItemProp::TfrmRVItemProp(QTextDocument* doc, int position, QWidget* parent)
    : QDialog(parent), doc_(doc), position_(position)
{
    QTextBlock b = BlockAt(doc, position);
    // The block decides the kind: if it carries the rule property this is a line, and anything
    // else is handled as a picture. ApplyPicture checks for itself that there is an image at the
    // position before it writes.
    kind_ = b.isValid() && b.blockFormat().boolProperty(richtext::prop::HRule) ? ikLine : ikPicture;
    Build();
    if (kind_ == ikLine)
        ReadLine();
    else
        ReadPicture();
    ShowPages();
}

// Creates the controls of every page, whatever the kind, so that the reading code and DutchTexts
// can rely on all of them. The order of the addTab calls is fixed by the list of tab captions in
// DutchTexts, which goes by index.
void TfrmRVItemProp::Build()
{
    setObjectName("frmRVItemProp");
    setWindowTitle("Properties");
    auto* outer = new QVBoxLayout(this);
    PageControl = Named(new QTabWidget(this), "PageControl");
    outer->addWidget(PageControl);

    // Image.
    tsImage = Named(new QWidget(PageControl), "tsImage");
    auto* il = new QVBoxLayout(tsImage);
    lblPreview = Caption("lblPreview", "Preview:", tsImage);
    imgPreview = Named(new QLabel(tsImage), "imgPreview");
    imgPreview->setFixedSize(220, 150);
    imgPreview->setAlignment(Qt::AlignCenter);
    imgPreview->setFrameShape(QFrame::StyledPanel);
    il->addWidget(lblPreview);
    il->addWidget(imgPreview);
    gbTransp = Named(new QGroupBox("Transparency", tsImage), "gbTransp");
    auto* tl = new QGridLayout(gbTransp);
    cbTransp = Named(new QCheckBox("Transparent", gbTransp), "cbTransp");
    lblTrColor = Caption("lblTrColor", "Transparent color:", gbTransp);
    cmbTrColor = new tcolorbox("cmbTrColor", gbTransp);
    btnChangeTrColor = Named(new QPushButton("Change...", gbTransp), "btnChangeTrColor");
    tl->addWidget(cbTransp, 0, 0, 1, 3);
    tl->addWidget(lblTrColor, 1, 0);
    tl->addWidget(cmbTrColor, 1, 1);
    tl->addWidget(btnChangeTrColor, 1, 2);
    il->addWidget(gbTransp);
    il->addStretch();
    connect(btnChangeTrColor, &QPushButton::clicked, cmbTrColor, &tcolorbox::ChooseOther);
    connect(cbTransp, &QCheckBox::toggled, this, [this] { UpdatePreview(); });
    connect(cmbTrColor, &tcolorbox::colorChanged, this, [this] { UpdatePreview(); });
    PageControl->addTab(tsImage, "Image");

    // Layout.
    tsLayout = Named(new QWidget(PageControl), "tsLayout");
    auto* ll = new QVBoxLayout(tsLayout);
    gbVAlign = Named(new QGroupBox("Vertical alignment", tsLayout), "gbVAlign");
    auto* vl = new QGridLayout(gbVAlign);
    lblAlignTo = Caption("lblAlignTo", "Align:", gbVAlign);
    cmbAlignTo = Choices("cmbAlignTo", gbVAlign, {"bottom to base line of text", "middle to base line of text"});
    lblShift = Caption("lblShift", "Shift by:", gbVAlign);
    seShift = Spin("seShift", gbVAlign, 0, 10000);
    cmbShiftType = UnitBox("cmbShiftType", gbVAlign);
    Row(vl, lblAlignTo, cmbAlignTo);
    Row(vl, lblShift, seShift, cmbShiftType);
    ll->addWidget(gbVAlign);
    gbSize = Named(new QGroupBox("Stretch", tsLayout), "gbSize");
    auto* sl = new QGridLayout(gbSize);
    lblImgWidth = Caption("lblImgWidth", "Width:", gbSize);
    seImgWidth = Spin("seImgWidth", gbSize, 1, richtext::MaxPictureSide);
    lblImgHeight = Caption("lblImgHeight", "Height:", gbSize);
    seImgHeight = Spin("seImgHeight", gbSize, 1, richtext::MaxPictureSide);
    Row(sl, lblImgWidth, seImgWidth, new QLabel("pixels", gbSize));
    Row(sl, lblImgHeight, seImgHeight, new QLabel("pixels", gbSize));
    ll->addWidget(gbSize);
    ll->addStretch();
    PageControl->addTab(tsLayout, "Layout");

    // Line.
    tsBreak = Named(new QWidget(PageControl), "tsBreak");
    auto* bl = new QVBoxLayout(tsBreak);
    gbBreak = Named(new QGroupBox("Horizontal line", tsBreak), "gbBreak");
    auto* bf = new QGridLayout(gbBreak);
    lblBreakColor = Caption("lblBreakColor", "Color:", gbBreak);
    cmbBreakColor = new tcolorbox("cmbBreakColor", gbBreak);
    lblBreakWidth = Caption("lblBreakWidth", "Width:", gbBreak);
    seBreakWidth = Spin("seBreakWidth", gbBreak, 1, 100);
    Row(bf, lblBreakColor, cmbBreakColor);
    Row(bf, lblBreakWidth, seBreakWidth);
    bl->addWidget(gbBreak);
    bl->addStretch();
    PageControl->addTab(tsBreak, "Line");

    // Table.
    tsTable = Named(new QWidget(PageControl), "tsTable");
    auto* tv = new QVBoxLayout(tsTable);
    gbTable = Named(new QGroupBox("Table", tsTable), "gbTable");
    auto* tg = new QGridLayout(gbTable);
    // A width of 0 means that the table has no width of its own: ReadTable shows it for a variable
    // length, and ApplyTable turns it back into one.
    seTableWidth = Spin("seTableWidth", gbTable, 0, 10000);
    cmbWidthType = UnitBox("cmbWidthType", gbTable);
    cmbTableColor = new tcolorbox("cmbTableColor", gbTable);
    seCellPadding = Named(new widgets::TRealSpinBox(gbTable), "seCellPadding");
    seCellPadding->setRange(0, 100);
    seCellSpacing = Named(new widgets::TRealSpinBox(gbTable), "seCellSpacing");
    seCellSpacing->setRange(0, 100);
    btnTableBorder = Named(new QPushButton("Table Border...", gbTable), "btnTableBorder");
    btnCellBorder = Named(new QPushButton("Cell Borders...", gbTable), "btnCellBorder");
    btnMore = Named(new QPushButton("More...", gbTable), "btnMore");
    Row(tg, Caption("lblTableWidth", "Width:", gbTable), seTableWidth, cmbWidthType);
    Row(tg, Caption("lblTableColor", "Fill color:", gbTable), cmbTableColor);
    Row(tg, Caption("lblCellPadding", "Cell padding:", gbTable), seCellPadding);
    Row(tg, Caption("lblCellSpacing", "Cell spacing:", gbTable), seCellSpacing);
    auto* tb = new QHBoxLayout;
    tb->addWidget(btnTableBorder);
    tb->addWidget(btnCellBorder);
    tb->addWidget(btnMore);
    // The row number is read after the four calls of Row, which filled rows 1 to 4, so the buttons
    // land in row 5 and the background row after them in row 6.
    tg->addLayout(tb, tg->rowCount(), 0, 1, 3);
    btnTablePicture = PictureButton("btnTablePicture", gbTable, false);
    Row(tg, Caption("lblTablePicture", "Background", gbTable), btnTablePicture);
    tv->addWidget(gbTable);
    gbPrint = Named(new QGroupBox("Printing", tsTable), "gbPrint");
    auto* pg = new QGridLayout(gbPrint);
    cbKeepTogether = Named(new QCheckBox("Keep table on single page", gbPrint), "cbKeepTogether");
    // The range is left to ReadTable, which limits it to the number of rows in the table.
    seHeadingRows = Named(new QSpinBox(gbPrint), "seHeadingRows");
    lblHeadingRowsNote = Caption("lblHeadingRowsNote", "Heading rows are repeated on each page of the table", gbPrint);
    lblHeadingRowsNote->setWordWrap(true);
    pg->addWidget(cbKeepTogether, 0, 0, 1, 2);
    Row(pg, Caption("lblHeadingRows", "Count of heading rows:", gbPrint), seHeadingRows);
    pg->addWidget(lblHeadingRowsNote, 2, 0, 1, 2);
    tv->addWidget(gbPrint);
    tv->addStretch();
    connect(btnTableBorder, &QPushButton::clicked, this, [this] { EditTableBorder(); });
    connect(btnCellBorder, &QPushButton::clicked, this, [this] { EditCellBorder(); });
    connect(btnMore, &QPushButton::clicked, this, [this] { EditMore(); });
    PageControl->addTab(tsTable, "Table");

    // Rows.
    tsRows = Named(new QWidget(PageControl), "tsRows");
    auto* rv = new QVBoxLayout(tsRows);
    gbRowVAlign = Named(new QGroupBox("Settings", tsRows), "gbRowVAlign");
    auto* rg = new QGridLayout(gbRowVAlign);
    cmbRowVAlign = Choices("cmbRowVAlign", gbRowVAlign, {"Top", "Center", "Bottom"});
    seRowHeight = Spin("seRowHeight", gbRowVAlign, 0, 10000);
    Row(rg, Caption("lblRowVAlign", "Vertical alignment", gbRowVAlign), cmbRowVAlign);
    Row(rg, Caption("lblRowHeight", "Height at least:", gbRowVAlign), seRowHeight);
    rv->addWidget(gbRowVAlign);
    rv->addStretch();
    PageControl->addTab(tsRows, "Rows");

    // Cells.
    tsCells = Named(new QWidget(PageControl), "tsCells");
    auto* cv = new QVBoxLayout(tsCells);
    gbCellSettings = Named(new QGroupBox("Settings", tsCells), "gbCellSettings");
    auto* cg = new QGridLayout(gbCellSettings);
    seCellBestWidth = Spin("seCellBestWidth", gbCellSettings, 0, 10000);
    cmbCellBWType = UnitBox("cmbCellBWType", gbCellSettings);
    seCellBestHeight = Spin("seCellBestHeight", gbCellSettings, 0, 10000);
    cmbCellVAlign = Choices("cmbCellVAlign", gbCellSettings, {"Default", "Top", "Center", "Bottom"});
    cmbCellColor = new tcolorbox("cmbCellColor", gbCellSettings);
    Row(cg, Caption("lblCellBestWidth", "Preferred width:", gbCellSettings), seCellBestWidth, cmbCellBWType);
    Row(cg, Caption("lblCellBestHeight", "Height at least:", gbCellSettings), seCellBestHeight);
    Row(cg, Caption("lblCellVAlign", "Vertical alignment", gbCellSettings), cmbCellVAlign);
    Row(cg, Caption("lblCellColor", "Fill color:", gbCellSettings), cmbCellColor);
    cv->addWidget(gbCellSettings);
    gbCellBorder = Named(new QGroupBox("Border", tsCells), "gbCellBorder");
    auto* cb = new QGridLayout(gbCellBorder);
    lblVisibleSides = Caption("lblVisibleSides", "Visible sides:", gbCellBorder);
    // Makes one checkable side button. The hint has two parts split by a bar: the part before it
    // becomes the tool tip and the part after it the status tip, the same split DutchTexts uses.
    auto side = [this](const char* name, const char* label, const char* hint, const char* key) {
        auto* b = Named(new QToolButton(gbCellBorder), name);
        b->setText(label);
        b->setCheckable(true);
        QString h = hint;
        b->setToolTip(h.section('|', 0, 0));
        b->setStatusTip(h.section('|', 1));
        // The shortcut works while the Cells page is shown.
        auto* sc = new QShortcut(QKeySequence(key), tsCells);
        sc->setContext(Qt::WidgetWithChildrenShortcut);
        // The shortcut is connected to toggle, so the key flips the side's checked state just as a
        // click would.
        connect(sc, &QShortcut::activated, b, &QToolButton::toggle);
        return b;
    };
    btnTop = side("btnTop", "Top", "Top Side (Ctrl+T)|", "Ctrl+T");
    btnLeft = side("btnLeft", "Left", "Left Side (Ctrl+L)|", "Ctrl+L");
    btnBottom = side("btnBottom", "Bottom", "Bottom Side (Ctrl+B)|", "Ctrl+B");
    btnRight = side("btnRight", "Right", "Right Side (Ctrl+R)|", "Ctrl+R");
    cmbCellBorderColor = new tcolorbox("cmbCellBorderColor", gbCellBorder);
    cmbCellBorderLightColor = new tcolorbox("cmbCellBorderLightColor", gbCellBorder);
    auto* sides = new QHBoxLayout;
    for (QToolButton* b : {btnTop, btnLeft, btnBottom, btnRight})
        sides->addWidget(b);
    sides->addStretch();
    cb->addWidget(lblVisibleSides, 0, 0);
    cb->addLayout(sides, 0, 1);
    Row(cb, Caption("lblCellBorderColor", "Shadow color:", gbCellBorder), cmbCellBorderColor);
    Row(cb, Caption("lblCellBorderLightColor", "Light color", gbCellBorder), cmbCellBorderLightColor);
    cv->addWidget(gbCellBorder);
    btnCellPicture = PictureButton("btnCellPicture", tsCells, true);
    auto* cp = new QHBoxLayout;
    cp->addWidget(Caption("lblCellPicture", "Background", tsCells));
    cp->addWidget(btnCellPicture);
    cp->addStretch();
    cv->addLayout(cp);
    cv->addStretch();
    PageControl->addTab(tsCells, "Cells");

    // Name: the question data of a table.
    Name = Named(new QWidget(PageControl), "Name");
    auto* nl = new QVBoxLayout(Name);
    GroupBox2 = Named(new QGroupBox("Name in tabulon", Name), "GroupBox2");
    auto* gl = new QVBoxLayout(GroupBox2);
    Label3 = Caption("Label3", "Name", GroupBox2);
    Edit2 = Named(new QLineEdit(GroupBox2), "Edit2");
    Edit2->setMaxLength(255);
    Label12 = Caption("Label12", "Toelichting ( in Tabulon)", GroupBox2);
    Edit1 = Named(new QLineEdit(GroupBox2), "Edit1");
    Edit1->setMaxLength(255);
    CheckBox1 = Named(new QCheckBox("Make this a rerequired question", GroupBox2), "CheckBox1");
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit2, Label12, Edit1, CheckBox1})
        gl->addWidget(w);
    nl->addWidget(GroupBox2);
    nl->addStretch();
    PageControl->addTab(Name, "Name");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOk = Named(new QPushButton("OK", this), "btnOk");
    btnOk->setDefault(true);
    btnCancel = Named(new QPushButton("Cancel", this), "btnCancel");
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
    // Apply runs before accept, so the document already holds the changes when exec returns, and
    // the callers only have to repaint the viewport.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        Apply();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // This has to stay at the end of Build, because the texts are put on controls and tabs that
    // must exist by then.
    if (AssignmentProgram().dutchproperties)
        DutchTexts();
}

// Replaces captions only and leaves the order of tabs and combo items alone. The rest of the class
// works with item indexes, never with the texts, so reading and applying are the same in both
// languages.
void TfrmRVItemProp::DutchTexts()
{
    setWindowTitle("Eigenschappen");
    btnCancel->setText("Annuleer");
    const char* pages[] = {"Illustratie", "Layout", "Lijn", "Tabel", "Rijen", "Cellen", "Naam"};
    // The captions are matched by tab index, in the order in which Build adds the pages. A page
    // inserted in the middle would shift the names after it, so it needs an entry in the list at
    // the same place.
    for (int i = 0; i < PageControl->count() && i < 7; ++i)
        PageControl->setTabText(i, pages[i]);
    struct ttext {
        const char* name;
        const char* text;
    };
    const ttext texts[] = {
        {"lblPreview", "Voorbeeld:"}, {"gbTransp", "Transparantheid"}, {"cbTransp", "Transparant"},
        {"lblTrColor", "Transparante kleur:"}, {"btnChangeTrColor", "Wijzig..."},
        {"gbVAlign", "Verticale uitlijning"}, {"lblAlignTo", "Uitlijnen:"}, {"lblShift", "Verschuiven:"},
        {"gbSize", "Afmetingen"}, {"lblImgWidth", "Breedte:"}, {"lblImgHeight", "Hoogte:"},
        {"gbBreak", "Horizontale lijn"}, {"lblBreakColor", "Kleur:"}, {"lblBreakWidth", "Breedte:"},
        {"gbTable", "Tabel"}, {"lblTableWidth", "Breedte:"}, {"lblTableColor", "Vulkleur:"},
        {"lblCellPadding", "Cel vulling:"}, {"lblCellSpacing", "Cel ruimte:"}, {"btnTableBorder", "Tabel Randen..."},
        {"btnCellBorder", "Cel Randen..."}, {"btnMore", "Meer..."}, {"lblTablePicture", "Achtergrond"},
        {"gbPrint", "Afdrukken"}, {"cbKeepTogether", "Hou tabel op 1 pagina"},
        {"lblHeadingRows", "Aantal titel rijen:"}, {"lblHeadingRowsNote", "Titels worden herhaald bij nieuwe pagina"},
        {"gbRowVAlign", "Instellingen"}, {"lblRowVAlign", "Verticale uitlijning"}, {"lblRowHeight", "Hoogte tenminste:"},
        {"gbCellSettings", "Instellingen"}, {"lblCellBestWidth", "Voorkeurbreedte:"},
        {"lblCellBestHeight", "Hoogte tenminste:"}, {"lblCellVAlign", "Verticale uitlijning"},
        {"lblCellColor", "Vulkleur:"}, {"gbCellBorder", "Rand"}, {"lblVisibleSides", "Randen zichtbaar:"},
        {"lblCellBorderColor", "Schaduwkleur:"}, {"lblCellBorderLightColor", "Lichte kleur"},
        {"lblCellPicture", "Achtergrond"}, {"btnTop", "Boven"}, {"btnLeft", "Links"}, {"btnBottom", "Onder"},
        {"btnRight", "Rechts"}, {"btnTablePicture", "Plaatje..."}, {"btnCellPicture", "Plaatje..."},
        {"GroupBox2", "Naam in tabulon"}, {"Label3", "Naam"}, {"CheckBox1", "Maak dit een vereiste vraag"},
    };
    for (const ttext& t : texts) {
        // A name that is not found gives null, which every cast below passes on as null, so such
        // an entry is skipped silently. The cast decides whether the text is a label's text, a
        // button's caption or a group's title.
        QWidget* w = findChild<QWidget*>(t.name);
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t.text);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(t.text);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(t.text);
    }
    const ttext hints[] = {{"btnTop", "Bovenkant (Ctrl+T)|"}, {"btnLeft", "Linkerkant (Ctrl+L)|"},
                           {"btnBottom", "Onderkant (Ctrl+B)|"}, {"btnRight", "Rechterkant (Ctrl+R)|"}};
    for (const ttext& h : hints)
        if (QWidget* w = findChild<QWidget*>(h.name)) {
            const QString hint = h.text;
            w->setToolTip(hint.section('|', 0, 0));
            w->setStatusTip(hint.section('|', 1));
        }
    // Only item 0 is replaced, as "pixels" reads the same in both languages.
    for (QComboBox* units : {cmbShiftType, cmbWidthType, cmbCellBWType})
        units->setItemText(0, "procenten");
    cmbAlignTo->setItemText(0, "onderkant op basislijn van tekst");
    cmbAlignTo->setItemText(1, "midden op basislijn van tekst");
    const char* valigns[] = {"Boven", "Midden", "Onder"};
    cmbCellVAlign->setItemText(0, "Standaard");
    // The cell list starts with "Default", so its alignments lie one place further than in the row
    // list: "Midden" is item 1 for rows and item 2 for cells.
    for (int i = 0; i < 3; ++i) {
        cmbRowVAlign->setItemText(i, valigns[i]);
        cmbCellVAlign->setItemText(i + 1, valigns[i]);
    }
}

// Makes a split button: a click on its face asks for a file, and the arrow opens a menu that
// removes the picture. Both ways end in LoadBackPicture, with forCells choosing between the cells'
// and the table's picture.
QToolButton* TfrmRVItemProp::PictureButton(const char* objectName, QWidget* parent, bool forCells)
{
    auto* b = Named(new QToolButton(parent), objectName);
    b->setText("Picture...");
    b->setPopupMode(QToolButton::MenuButtonPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* m = new QMenu(b);
    m->addAction("No picture", this, [this, forCells] { LoadBackPicture(forCells, QString()); });
    b->setMenu(m);
    connect(b, &QToolButton::clicked, this, [this, forCells] {
        QString f = QFileDialog::getOpenFileName(this, "Picture", QString(), "Pictures (*.bmp *.png *.jpg *.jpeg *.gif)");
        // Cancelling the file dialog gives an empty path, which LoadBackPicture would take as "no
        // picture", so it must be stopped here or a cancel would clear the choice.
        if (!f.isEmpty())
            LoadBackPicture(forCells, f);
    });
    return b;
}

// Shows a small copy of the picture on the button, fitted into 24 by 16. With no name, a name the
// document does not know or a document of another class the icon is emptied, so an old picture
// does not linger.
void TfrmRVItemProp::ShowPicture(QToolButton* b, const QString& name)
{
    auto* d = qobject_cast<richtext::Document*>(doc_);
    const richtext::Picture* p = d && !name.isEmpty() ? d->FindPicture(name) : nullptr;
    b->setIcon(p ? QIcon(QPixmap::fromImage(p->image.scaled(24, 16, Qt::KeepAspectRatio))) : QIcon());
}

// Sets the background that is waiting to be applied. An empty path clears it; otherwise the file
// is added to the document and the name it got there is remembered. The table or cells get that
// name only in ApplyTable. On false the previous choice and its icon are unchanged.
bool TfrmRVItemProp::LoadBackPicture(bool forCells, const QString& path)
{
    QString name;
    if (!path.isEmpty()) {
        auto* d = qobject_cast<richtext::Document*>(doc_);
        if (!d)
            return false;
        // Reading the file, including its size limit, and adding it to the document may both
        // throw. The exception is caught here and shown, so that it does not leave a Qt slot.
        try {
            name = d->AddPictureFile(stream::ReadWholeFile(path.toStdString(), richtext::MaxPictureFileBytes));
        } catch (const std::exception& e) {
            common::ShowMessageBox(ErrorText(e), "", common::mtError, common::mbOK);
            return false;
        }
    }
    (forCells ? cellpicture_ : tablepicture_) = name;
    ShowPicture(forCells ? btnCellPicture : btnTablePicture, name);
    return true;
}

void TfrmRVItemProp::ShowPages()
{
    const QWidget* tag = AssignmentProgram().tagpage ? Name : nullptr;
    // Each row lists the pages for one kind and is indexed by kind_, so the rows must follow the
    // order of that enumeration. Short rows are filled up with null, as is the tag page when the
    // program has none, and null matches no page.
    const QWidget* fit[3][4] = {{tsImage, tsLayout}, {tsBreak}, {tsTable, tsRows, tsCells, tag}};
    for (int i = 0; i < PageControl->count(); ++i) {
        QWidget* page = PageControl->widget(i);
        bool shown = std::find(std::begin(fit[kind_]), std::end(fit[kind_]), page) != std::end(fit[kind_]);
        PageControl->setTabVisible(i, shown);
    }
    // The first visible tab becomes the current one. For a table the tabs Image, Layout and Line
    // at 0 to 2 are hidden, so the dialog opens on index 3.
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->isTabVisible(i)) {
            PageControl->setCurrentIndex(i);
            break;
        }
}

// Returns the captions as they appear on the tabs, in Dutch when the dialog is Dutch.
QStringList TfrmRVItemProp::ShownPages() const
{
    QStringList out;
    for (int i = 0; i < PageControl->count(); ++i)
        if (PageControl->isTabVisible(i))
            out << PageControl->tabText(i);
    return out;
}

// ---------------------------------------------------------------- picture
void TfrmRVItemProp::ReadPicture()
{
    QTextCursor c(doc_);
    // A cursor reports the format of the character before it, so the picture at position_ is read
    // from one place further on.
    c.setPosition(position_ + 1);
    QTextImageFormat im = c.charFormat().toImageFormat();
    // This is the picture in its own size, without stretch. It stays null if the document has no
    // image under that name, and the preview, the automatic colour and ApplyPicture each test for
    // that.
    picture_ = doc_->resource(QTextDocument::ImageResource, QUrl(im.name())).value<QImage>();
    const richtext::PictureLook pl = richtext::GetPictureLook(im);
    const QSizeF shown = richtext::PictureShownSize(doc_, im);
    seImgWidth->setValue(int(std::lround(shown.width())));
    seImgHeight->setValue(int(std::lround(shown.height())));
    cmbAlignTo->setCurrentIndex(pl.middle ? 1 : 0);
    seShift->setValue(pl.shift);
    cmbShiftType->setCurrentIndex(pl.shiftInPixels ? 1 : 0);
    // A valid colour in the look is what marks a picture as transparent. If it equals the
    // automatic colour, the colour box is given an invalid colour, which stands for "Auto"
    // throughout this dialog.
    cbTransp->setChecked(pl.transparent.isValid());
    // "Auto" takes the colour of the picture's bottom-left pixel.
    cmbTrColor->SetColor(pl.transparent.isValid() && pl.transparent != AutoTransparentColor() ? pl.transparent : QColor());
    // The signals alone are not enough: for a picture without transparency the check box was
    // already off, so setting it emits no toggled and the preview would stay blank.
    UpdatePreview();
}

// In a picture of 40 by 30 this is pixel (0, 29). Going through rgb() into a QColor drops the
// pixel's alpha, so the result is opaque; without a picture it is invalid.
QColor TfrmRVItemProp::AutoTransparentColor() const
{
    return picture_.isNull() ? QColor() : QColor(picture_.pixelColor(0, picture_.height() - 1).rgb());
}

// Draws the picture centred on white as it would look with the transparency now chosen. It works
// on a copy, so picture_ stays unchanged for the next choice of colour.
void TfrmRVItemProp::UpdatePreview()
{
    if (picture_.isNull()) {
        imgPreview->clear();
        return;
    }
    QImage shown = picture_;
    if (cbTransp->isChecked())
        shown = richtext::PictureWithTransparency(picture_, cmbTrColor->Color().isValid() ? cmbTrColor->Color()
                                                                                           : AutoTransparentColor());
    QPixmap pm(imgPreview->size());
    pm.fill(Qt::white);
    QPainter p(&pm);
    // The label is 220 by 150, which leaves 212 by 142 after the margin. A picture of 424 by 142
    // is therefore drawn as 212 by 71.
    QSizeF s = QSizeF(shown.size()).scaled(QSizeF(pm.size()) - QSizeF(8, 8), Qt::KeepAspectRatio);
    // Small pictures are not enlarged: one of 40 by 30 would be scaled up to about 189 by 142, so
    // its own size is put back and it is drawn at (90, 60). The ratio is kept, so testing the
    // width is enough.
    if (s.width() > shown.width())
        s = shown.size();
    p.drawImage(QRectF(QPointF((pm.width() - s.width()) / 2, (pm.height() - s.height()) / 2), s), shown);
    // The painter has to finish before the pixmap it draws on is handed to the label.
    p.end();
    imgPreview->setPixmap(pm);
}

void TfrmRVItemProp::ApplyPicture()
{
    // Two cursors are needed: this one selects just the picture's character, so that the new
    // format goes to it alone, while the second stands behind the character to read its present
    // format.
    QTextCursor c(doc_);
    c.setPosition(position_);
    c.setPosition(position_ + 1, QTextCursor::KeepAnchor);
    QTextCursor at(doc_);
    at.setPosition(position_ + 1);
    QTextImageFormat im = at.charFormat().toImageFormat();
    // If there is no image at the position, nothing is written, so ordinary text does not receive
    // an image format.
    if (!im.isValid() || !at.charFormat().isImageFormat())
        return;
    richtext::PictureLook pl;
    pl.middle = cmbAlignTo->currentIndex() == 1;
    pl.shift = seShift->value();
    pl.shiftInPixels = cmbShiftType->currentIndex() == 1;
    // A picture shown at its own size keeps no stretch.
    const QSize own = picture_.isNull() ? QSize() : picture_.size();
    if (QSize(seImgWidth->value(), seImgHeight->value()) != own) {
        pl.width = seImgWidth->value();
        pl.height = seImgHeight->value();
    }
    // "Auto" is resolved here and stored as the actual colour of the pixel. ReadPicture compares
    // with that pixel again, so the dialog shows it as "Auto" the next time.
    if (cbTransp->isChecked())
        pl.transparent = cmbTrColor->Color().isValid() ? cmbTrColor->Color() : AutoTransparentColor();
    richtext::SetPictureLook(im, pl);
    c.setCharFormat(im);
}

// ---------------------------------------------------------------- line
void TfrmRVItemProp::ReadLine()
{
    QTextBlockFormat f = BlockAt(doc_, position_).blockFormat();
    // A missing property reads as 0, which is raised to 1, the lowest value the spin box accepts.
    seBreakWidth->setValue(std::max(1, f.intProperty(richtext::prop::HRuleWidth)));
    QVariant col = f.property(richtext::prop::HRuleColor);
    cmbBreakColor->SetColor(col.isValid() ? col.value<QColor>() : QColor());
}

void TfrmRVItemProp::ApplyLine()
{
    QTextCursor c(BlockAt(doc_, position_));
    // setBlockFormat replaces the whole format, so the change starts from the present one; a fresh
    // format would lose the block's other properties.
    QTextBlockFormat f = c.blockFormat();
    richtext::SetHRuleLook(f, seBreakWidth->value(), cmbBreakColor->Color());
    c.setBlockFormat(f);
}

// ---------------------------------------------------------------- table
void TfrmRVItemProp::ReadTable()
{
    // The working copy of the table's look. The border dialogs and "More..." change it directly,
    // the other table settings live in their controls, and ApplyTable brings the two together.
    look = richtext::GetTableLook(table_);
    if (look.width.type() == QTextLength::PercentageLength) {
        cmbWidthType->setCurrentIndex(0);
        seTableWidth->setValue(int(look.width.rawValue()));
    } else {
        cmbWidthType->setCurrentIndex(1);
        seTableWidth->setValue(look.width.type() == QTextLength::FixedLength ? int(look.width.rawValue()) : 0);
    }
    cmbTableColor->SetColor(look.background);
    seCellPadding->setValue(look.padding);
    seCellSpacing->setValue(look.spacing);
    cbKeepTogether->setChecked(look.options & richtext::KeepOnPage);
    // The range must be set before the value, because a spin box cuts a value down to the range it
    // has at that moment.
    seHeadingRows->setRange(0, table_->rows());
    seHeadingRows->setValue(look.headerRows);

    // Rows and cells show the first of the cells they act on.
    const auto [r, col] = cells_.front();
    QTextTableCell cell = table_->cellAt(r, col);
    // This page has no "Default" entry, so a cell without an alignment shows as Top here, while
    // the cell page keeps the two apart. A centred cell gives 1 here and 2 in start_.valign.
    start_.rowvalign = VAlignIndex(richtext::CellVAlign(cell));
    start_.rowheight = int(std::lround(richtext::CellMinHeight(cell)));
    // The list of column widths may be empty or shorter than the table. A column beyond its end
    // counts as variable, which is what a default QTextLength is.
    const QVector<QTextLength> widths = table_->format().columnWidthConstraints();
    const QTextLength w = col < widths.size() ? widths[col] : QTextLength();
    // A variable width is shown as 0 pixels. Value and unit are both kept in the baseline, as a
    // change of either one makes ApplyTable write the width.
    start_.widthtype = w.type() == QTextLength::PercentageLength ? 0 : 1;
    start_.width = w.type() == QTextLength::VariableLength ? 0 : int(std::lround(w.rawValue()));
    // The Rows and Cells pages show the same minimum height. The first sets it for whole rows, the
    // second only for the cells the dialog acts on.
    start_.height = start_.rowheight;
    const Qt::Alignment va = richtext::CellVAlign(cell);
    start_.valign = va ? 1 + VAlignIndex(va) : 0;
    start_.color = richtext::CellColor(cell);
    start_.sides = richtext::CellSides(cell);
    start_.shadow = richtext::CellShadowColor(cell);
    start_.light = richtext::CellLightColor(cell);
    cmbRowVAlign->setCurrentIndex(start_.rowvalign);
    seRowHeight->setValue(start_.rowheight);
    seCellBestWidth->setValue(start_.width);
    cmbCellBWType->setCurrentIndex(start_.widthtype);
    seCellBestHeight->setValue(start_.height);
    cmbCellVAlign->setCurrentIndex(start_.valign);
    cmbCellColor->SetColor(start_.color);
    btnTop->setChecked(start_.sides & richtext::SideTop);
    btnLeft->setChecked(start_.sides & richtext::SideLeft);
    btnBottom->setChecked(start_.sides & richtext::SideBottom);
    btnRight->setChecked(start_.sides & richtext::SideRight);
    cmbCellBorderColor->SetColor(start_.shadow);
    cmbCellBorderLightColor->SetColor(start_.light);
    // The baseline and the pending picture start out equal, so the cells' backgrounds are written
    // only after a different one has been chosen.
    start_.picture = cellpicture_ = richtext::CellBackPicture(cell);
    tablepicture_ = richtext::TableBackPicture(table_);
    ShowPicture(btnCellPicture, cellpicture_);
    ShowPicture(btnTablePicture, tablepicture_);

    // The fields are filled even when the tag page is hidden; ApplyTable looks at the tag page
    // setting before it writes them back.
    ttablename n = SplitTableHint(richtext::TableHint(table_));
    CheckBox1->setChecked(n.required);
    Edit2->setText(n.name);
    Edit1->setText(n.explanation);
}

// Edits one border in a small dialog. The three references are read to fill it and assigned only
// on OK. The callers pass members of look, so the table itself changes later, in ApplyTable.
bool TfrmRVItemProp::BorderDialog(const char* name, double& width, QColor& color, richtext::BorderStyle& style)
{
    QDialog d(this);
    d.setObjectName(name);
    d.setWindowTitle("Border");
    auto* form = new QFormLayout(&d);
    auto* w = Named(new widgets::TRealSpinBox(&d), "seBorderWidth");
    w->setRange(0, 100);
    w->setValue(width);
    auto* c = new tcolorbox("cmbBorderColor", &d);
    c->SetColor(color);
    auto* s = Named(new QComboBox(&d), "cmbBorderStyle");
    s->addItems({"Line", "Flat", "Raised", "Lowered", "None"});
    // The index is cast to and from BorderStyle, so the items must stand in the order of that
    // enumeration.
    s->setCurrentIndex(int(style));
    form->addRow("Width:", w);
    form->addRow("Color:", c);
    form->addRow("Style:", s);
    if (!ExecWithOkCancel(d, form))
        return false;
    width = w->value();
    // A border needs a real colour, so leaving the box without one gives black.
    color = c->Color().isValid() ? c->Color() : QColor(Qt::black);
    style = richtext::BorderStyle(s->currentIndex());
    return true;
}

bool TfrmRVItemProp::EditTableBorder()
{
    return BorderDialog("TableBorderDialog", look.border, look.borderColor, look.borderStyle);
}

bool TfrmRVItemProp::EditCellBorder()
{
    return BorderDialog("CellBorderDialog", look.cellBorder, look.cellBorderColor, look.cellBorderStyle);
}

// Edits the less common table options and the alignment, again in look only. The flags, the check
// boxes and their texts come from one list, so a new option needs just one more entry there.
bool TfrmRVItemProp::EditMore()
{
    QDialog d(this);
    d.setObjectName("MoreDialog");
    d.setWindowTitle("Table");
    auto* form = new QFormLayout(&d);
    struct topt {
        int flag;
        const char* name;
        const char* text;
    };
    const topt opts[] = {
        {richtext::HideGridLines, "cbHideGridLines", "Hide grid lines"},
        {richtext::NoRowResize, "cbNoRowResize", "Rows cannot be resized"},
        {richtext::NoColumnResize, "cbNoColumnResize", "Columns cannot be resized"},
        {richtext::NoRowSelect, "cbNoRowSelect", "Rows cannot be selected"},
        {richtext::NoColumnSelect, "cbNoColumnSelect", "Columns cannot be selected"},
    };
    std::vector<QCheckBox*> boxes;
    for (const topt& o : opts) {
        auto* b = Named(new QCheckBox(o.text, &d), o.name);
        b->setChecked(look.options & o.flag);
        form->addRow(b);
        boxes.push_back(b);
    }
    auto* align = Named(new QComboBox(&d), "cmbTableAlign");
    align->addItems({"Left", "Center", "Right"});
    // An alignment with neither the centre nor the right flag is shown as Left.
    align->setCurrentIndex(look.alignment & Qt::AlignHCenter ? 1 : look.alignment & Qt::AlignRight ? 2 : 0);
    form->addRow("Alignment:", align);
    if (!ExecWithOkCancel(d, form))
        return false;
    // The boxes were made in the order of opts, so one index serves both. Each step sets or clears
    // a single bit and leaves flags without a box here, such as the one for keeping the table on a
    // page, as they were.
    for (size_t i = 0; i < boxes.size(); ++i)
        look.options = boxes[i]->isChecked() ? look.options | opts[i].flag : look.options & ~opts[i].flag;
    const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    look.alignment = aligns[std::clamp(align->currentIndex(), 0, 2)];
    return true;
}

void TfrmRVItemProp::ApplyTable()
{
    using namespace richtext;
    // Starts from the edited look, so that the borders, options and alignment from the small
    // dialogs are included, and then puts the page's controls over it.
    TableLook l = look;
    l.padding = seCellPadding->value();
    l.spacing = seCellSpacing->value();
    l.headerRows = seHeadingRows->value();
    l.background = cmbTableColor->Color();
    l.options = cbKeepTogether->isChecked() ? l.options | KeepOnPage : l.options & ~KeepOnPage;
    if (seTableWidth->value() <= 0)
        l.width = QTextLength();
    else
        l.width = QTextLength(cmbWidthType->currentIndex() == 0 ? QTextLength::PercentageLength : QTextLength::FixedLength,
                              seTableWidth->value());
    SetTableLook(table_, l);
    if (tablepicture_ != TableBackPicture(table_))
        SetTableBackPicture(table_, tablepicture_);

    // Rows: every cell of the rows the cells lie in.
    std::set<int> rows;
    // Several cells may lie in one row; the set makes sure each row is handled once.
    for (auto [r, c] : cells_)
        rows.insert(r);
    // The rows are written before the cells so that the narrower setting wins. With a row height
    // of 40 and a cell height of 60 both newly entered, the chosen cells end at 60 and the others
    // in the row at 40.
    const bool rowAlign = cmbRowVAlign->currentIndex() != start_.rowvalign;
    const bool rowHeight = seRowHeight->value() != start_.rowheight;
    for (int r : rows)
        for (int c = 0; c < table_->columns(); ++c) {
            // Places covered by a merged cell are passed over, since the settings belong to its
            // origin.
            if (!IsCellOrigin(table_, r, c))
                continue;
            if (rowAlign)
                SetCellVAlign(table_, r, c, VAligns[std::clamp(cmbRowVAlign->currentIndex(), 0, 2)]);
            if (rowHeight)
                SetCellMinHeight(table_, r, c, seRowHeight->value());
        }

    // Cells.
    const int sides = (btnTop->isChecked() ? SideTop : 0) | (btnLeft->isChecked() ? SideLeft : 0) |
                      (btnBottom->isChecked() ? SideBottom : 0) | (btnRight->isChecked() ? SideRight : 0);
    const bool width = seCellBestWidth->value() != start_.width || cmbCellBWType->currentIndex() != start_.widthtype;
    if (width) {
        QTextTableFormat tf = table_->format();
        QVector<QTextLength> widths = tf.columnWidthConstraints();
        // Gives every column an entry, new ones being variable, so that the index by column below
        // stays inside the list.
        widths.resize(table_->columns());
        const QTextLength w = seCellBestWidth->value() <= 0 ? QTextLength()
            : QTextLength(cmbCellBWType->currentIndex() == 0 ? QTextLength::PercentageLength : QTextLength::FixedLength,
                          seCellBestWidth->value());
        // Widths belong to columns in Qt's table format, so the width entered for a cell holds for
        // its whole column.
        for (auto [r, c] : cells_)
            widths[c] = w;
        // If no column has a width left, the list is emptied, and the table carries no constraints
        // instead of a row of variable ones.
        if (std::all_of(widths.begin(), widths.end(), [](const QTextLength& x) { return x.type() == QTextLength::VariableLength; }))
            widths.clear();
        tf.setColumnWidthConstraints(widths);
        table_->setFormat(tf);
    }
    // Each setting is compared with the baseline on its own. When the cells differ among
    // themselves, a control the user did not touch thus leaves every cell its own value instead of
    // spreading the first cell's.
    for (auto [r, c] : cells_) {
        if (seCellBestHeight->value() != start_.height)
            SetCellMinHeight(table_, r, c, seCellBestHeight->value());
        // Item 0, "Default", writes an empty alignment and so removes the cell's own; items 1 to 3
        // map to VAligns 0 to 2.
        if (cmbCellVAlign->currentIndex() != start_.valign)
            SetCellVAlign(table_, r, c, cmbCellVAlign->currentIndex() == 0 ? Qt::Alignment()
                                                                           : VAligns[cmbCellVAlign->currentIndex() - 1]);
        if (cmbCellColor->Color() != start_.color)
            SetCellColor(table_, r, c, cmbCellColor->Color());
        if (cellpicture_ != start_.picture)
            SetCellBackPicture(table_, r, c, cellpicture_);
        if (sides != start_.sides)
            SetCellSides(table_, r, c, sides);
        // The two colours are set by one call, so the one that was not changed is read again from
        // each cell and passed back as it is. Changing only the shadow colour leaves differing
        // light colours as they are.
        if (cmbCellBorderColor->Color() != start_.shadow || cmbCellBorderLightColor->Color() != start_.light) {
            QTextTableCell cell = table_->cellAt(r, c);
            SetCellBorderColors(table_, r, c,
                                cmbCellBorderLightColor->Color() != start_.light ? cmbCellBorderLightColor->Color()
                                                                                  : CellLightColor(cell),
                                cmbCellBorderColor->Color() != start_.shadow ? cmbCellBorderColor->Color()
                                                                             : CellShadowColor(cell));
        }
    }
    // The plain dialog of a program without the tag page leaves the tag alone.
    if (AssignmentProgram().tagpage)
        SetTableHint(table_, JoinTableHint({Edit2->text(), Edit1->text(), CheckBox1->isChecked()}));
}

// The edit block belongs to the document, so the changes made through other cursors in the
// functions called here join it, and one undo takes back the whole dialog.
void TfrmRVItemProp::Apply()
{
    QTextCursor c(doc_);
    c.beginEditBlock();
    switch (kind_) {
    case ikPicture: ApplyPicture(); break;
    case ikLine: ApplyLine(); break;
    case ikTable: ApplyTable(); break;
    }
    c.endEditBlock();
}

// Opens the dialog for the table at the caret and its selected cells; outside a table it does
// nothing.
void ShowTableProperties(Editor* editor)
{
    QTextTable* t = editor->CurrentTable();
    if (!t)
        return;
    TfrmRVItemProp d(t, editor->SelectedCells(), editor->window());
    if (d.exec() == QDialog::Accepted)
        editor->viewport()->update();
}

// Picks what the dialog is for, in a fixed order: a picture, then the rule in the caret's block,
// then the table around the caret. A picture inside a table thus opens its own properties. The
// result tells whether there was something to show, so it is true after Cancel too.
bool ShowItemProperties(Editor* editor)
{
    QTextCursor c = editor->textCursor();
    QTextDocument* doc = editor->document();
    // A picture: the one selected, or the one just before the caret.
    int pos = -1;
    // Exactly one selected character may be a picture. Without a selection the character before
    // the caret is tried, but only within the same block: in a block starting at 10, a caret at 12
    // gives position 11 and a caret at 10 gives none.
    if (c.selectionEnd() - c.selectionStart() == 1)
        pos = c.selectionStart();
    else if (!c.hasSelection() && c.position() > c.block().position())
        pos = c.position() - 1;
    if (pos >= 0) {
        QTextCursor at(doc);
        at.setPosition(pos + 1);
        if (!at.charFormat().isImageFormat())
            pos = -1;
    }
    // The start of the block is enough for a rule, since the dialog finds the block from the
    // position and recognises the rule property there.
    if (pos < 0 && c.blockFormat().boolProperty(richtext::prop::HRule))
        pos = c.block().position();
    if (pos >= 0) {
        TfrmRVItemProp d(doc, pos, editor->window());
        if (d.exec() == QDialog::Accepted)
            editor->viewport()->update();
        return true;
    }
    if (editor->CurrentTable()) {
        ShowTableProperties(editor);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- actions
void ToggleTableBorders(QTextTable* t)
{
    // One decision steers both table and cells: a table with any border width goes to 0 with no
    // cell sides, and one without goes to 1 with all sides. A border of 2 therefore comes back as
    // 1 after two toggles.
    richtext::TableLook look = richtext::GetTableLook(t);
    look.border = look.border <= 0 ? 1 : 0;
    const int sides = look.border > 0 ? richtext::AllSides : 0;
    QTextCursor c(t->document());
    // Setting the look and the sides of every cell is grouped, so a single undo restores all
    // borders.
    c.beginEditBlock();
    richtext::SetTableLook(t, look);
    for (const QTextTableCell& cell : richtext::CellsInReadingOrder(t))
        richtext::SetCellSides(t, cell.row(), cell.column(), sides);
    c.endEditBlock();
}

// The editor is the parent, so the actions live exactly as long as it does. The object name set
// here is what Of searches for; changing it in one place only would give an editor a second set of
// actions.
tanswercellactions::tanswercellactions(Editor* editor) : QObject(editor), ed_(editor)
{
    setObjectName("answercellactions");
    const tassignmentprogram& program = AssignmentProgram();
    TableCellRadio = Make("rvActionsTableCellRadio", codec::ToQString(program.cellradiocaption));
    TableCellCheck = Make("rvActionsTableCellCheck", codec::ToQString(program.cellcheckcaption));
    TableCellDefault = Make("rvActionsTableCellDefault", codec::ToQString(program.celldefaultcaption));
    TableCellMultimc = Make("rvActionsTableCellMultimc", "Ranked choices");
    TableCellChecked = Make("rvActionTableCellChecked", QString());
    TableNoGrids = Make("rvActionTableNoGrids", "Geen randen tabel en geen randen cellen");
    TableHintTable = Make("rvActionTableHintTable", "Name in tabulon");
    TableSelectCell = Make("rvActionTableSelectCell", "Select C&ell");
    TableNameLabel = Make("rvActionTableNameLabel", "Name label");
    connect(TableCellRadio, &QAction::triggered, this, [this] { SetKind(rvcRadio); });
    connect(TableCellCheck, &QAction::triggered, this, [this] { SetKind(rvcCheck); });
    connect(TableCellDefault, &QAction::triggered, this, [this] { SetKind(rvcCDefault); });
    connect(TableCellMultimc, &QAction::triggered, this, [this] { SetKind(rvcmulti); });
    connect(TableNoGrids, &QAction::triggered, this, [this] { ToggleAllBorders(); });
    connect(TableHintTable, &QAction::triggered, this, [this] { AskTableName(); });
    connect(TableSelectCell, &QAction::triggered, this, &tanswercellactions::SelectAndNameCell);
    connect(TableNameLabel, &QAction::triggered, this, &tanswercellactions::SelectAndNameCell);
    // Without this program setting the action is not created, which is why UpdateStates tests the
    // pointer before using it.
    if (program.tablepropertiesaction) {
        TableProperties = Make("rvActionTableProperties", "Table &Properties...");
        connect(TableProperties, &QAction::triggered, this, [this] {
            if (ed_->CurrentTable()) ShowTableProperties(ed_);
        });
    }
    // Both signals are needed, since a selection can change while the caret stays where it is.
    connect(ed_, &QTextEdit::cursorPositionChanged, this, &tanswercellactions::UpdateStates);
    connect(ed_, &QTextEdit::selectionChanged, this, &tanswercellactions::UpdateStates);
    // No signal has come yet, so the first states are set by hand.
    UpdateStates();
}

QAction* tanswercellactions::Make(const char* objectName, const QString& caption)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(objectName);
    a->setProperty("category", "RVE Table");
    return a;
}

// Enables the table actions while the caret is in a table. The action for ranked choices is kept
// disabled, inside a table as well.
void tanswercellactions::UpdateStates()
{
    const bool table = ed_->CurrentTable() != nullptr;
    for (QAction* a : {TableCellRadio, TableCellCheck, TableCellDefault, TableCellChecked, TableNoGrids,
                       TableHintTable, TableSelectCell, TableNameLabel})
        a->setEnabled(table);
    if (TableProperties) TableProperties->setEnabled(table);
    TableCellMultimc->setEnabled(false);
}

// Gives all selected cells the same kind. False means that nothing was changed, because there is
// no table at the caret or because the limit on check cells would be passed.
bool tanswercellactions::SetKind(trvcelloptions kind)
{
    QTextTable* t = ed_->CurrentTable();
    if (!t)
        return false;
    std::vector<std::pair<int, int>> cells = ed_->SelectedCells();
    if (kind == rvcCheck) {
        // Counts what the table would hold afterwards, adding only cells that are not check cells
        // yet. With 3 in the table and 4 selected, one of which is already a check cell, the
        // result is 6. The test comes before the first edit, so a refusal leaves nothing to undo.
        int after = CheckCellCount(t);
        for (auto [r, c] : cells)
            after += CellKind(t->cellAt(r, c)) != rvcCheck;
        if (after > MaxCheckCells) {
            common::ShowMessageBox(TooManyCheckCellsMessage, "", common::mtWarning, common::mbOK);
            return false;
        }
    }
    QTextCursor c(ed_->document());
    c.beginEditBlock();
    for (auto [r, col] : cells)
        SetCellKind(t, r, col, kind);
    // Runs once after all the cells have their new kind, so that it works on the final table, and
    // inside the edit block, so that undo covers it together with the cells.
    NormalizeRadioCells(t);
    c.endEditBlock();
    ed_->UpdateTable(t);
    return true;
}

void tanswercellactions::ToggleAllBorders()
{
    if (QTextTable* t = ed_->CurrentTable()) {
        ToggleTableBorders(t);
        ed_->viewport()->update();
    }
}

// Edits the hint as it is stored, including the "1_" or "2_" in front and the separator with the
// explanation. The user therefore sees "1_Age%1%1In years" here, while the properties dialog shows
// its parts in separate fields.
void tanswercellactions::AskTableName()
{
    QTextTable* t = ed_->CurrentTable();
    if (!t)
        return;
    std::string text = richtext::ToModel(richtext::TableHint(t));
    if (!common::AskText("Name item", "Name in tabulon", text))
        return;
    QTextCursor c(ed_->document());
    c.beginEditBlock();
    richtext::SetTableHint(t, richtext::FromModel(text));
    c.endEditBlock();
}

// Selects the cell at the caret and, if the program has a title for that question, asks for the
// cell's name. With an empty title it only selects.
void tanswercellactions::SelectAndNameCell()
{
    QTextTable* t = ed_->CurrentTable();
    if (!t)
        return;
    // The cell is looked up before SelectCell is called, so the name goes to the cell the caret
    // was in, wherever the selection leaves the cursor.
    const QTextTableCell cell = t->cellAt(ed_->textCursor());
    ed_->SelectCell();
    const tassignmentprogram& program = AssignmentProgram();
    if (program.cellnametitle.empty() || !cell.isValid())
        return;
    std::string text = richtext::ToModel(richtext::CellHint(cell));
    if (!common::AskText(program.cellnametitle, program.cellnameprompt, text))
        return;
    QTextCursor c(ed_->document());
    c.beginEditBlock();
    richtext::SetCellHint(t, cell.row(), cell.column(), richtext::FromModel(text));
    c.endEditBlock();
}

// Returns the editor's one set of actions and creates it on first use, so the result is never
// null. Only direct children are searched, as the constructor makes the object a child of the
// editor.
tanswercellactions* tanswercellactions::Of(Editor* editor)
{
    if (auto* a = editor->findChild<tanswercellactions*>("answercellactions", Qt::FindDirectChildrenOnly))
        return a;
    return new tanswercellactions(editor);
}

// Adds the cell kinds and the usual table commands to a context menu, provided the program wants
// them and the caret is in a table. The menu does not take over the actions, so they remain for
// the next one.
void AddAnswerCellPopup(Editor& editor, QMenu& menu)
{
    if (!AssignmentProgram().answercellpopup || !editor.CurrentTable())
        return;
    tanswercellactions* a = tanswercellactions::Of(&editor);
    a->UpdateStates();
    menu.addSeparator();
    for (QAction* c : {a->TableCellRadio, a->TableCellCheck, a->TableCellDefault, a->TableNameLabel})
        menu.addAction(c);
    menu.addSeparator();
    // These names are looked up in the editor's own action list, and a name that gives no action
    // is left out of the menu.
    for (const char* name : {"InsertRowAbove", "InsertRowBelow", "InsertColumnLeft", "InsertColumnRight", "DeleteRows",
                             "DeleteColumns", "DeleteTable", "MergeCells", "SplitCells", "TableProperties"})
        if (QAction* c = editor.Actions()->Get(name))
            menu.addAction(c);
}

}  // namespace common
