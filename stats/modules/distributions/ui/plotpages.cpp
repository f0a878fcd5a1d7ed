// The plots page and the central-limit page of the distributions window, with the axes dialog.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/rednotice.h"
#include "common/widgets/cellcopy.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/colorcombobox.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/filedialog.h"
#include "stats/app/globals.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/draw/axisfont.h"
#include "stats/draw/drawing.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/distributions/ui/grafdobbelform.h"
#include "stats/modules/distributions/ui/verdelingsform.h"
#include "stats/modules/distributions/ui/pagecontrols.h"
#include "stats/numerics/distributionlist.h"

namespace stats {

namespace {

using namespace pagecontrols;

// The parent may be null for a control that goes to a notebook page, as the page takes it over
// when its rows are laid out.
QLineEdit* Edit(QWidget* parent, const char* name, const QString& text) {
    auto* e = Named(new QLineEdit(text, parent), name);
    e->setMaximumWidth(90);
    return e;
}

// The list box's items draw themselves: swatch, name and parameter line.
class tlistdelegate : public QStyledItemDelegate {
public:
    // Both callbacks must be set before the list uses the delegate: paint and sizeHint call them
    // unchecked, and an empty std::function throws when called.
    std::function<void(QPainter&, int, const QRect&, bool)> draw;
    // The width an item's texts take: wider than the box, the list scrolls to show them whole.
    std::function<int(int)> width;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The callback changes pen, brush and font; without save and restore these would carry
        // over into the next item the view paints.
        p->save();
        draw(*p, index.row(), option.rect, (option.state & QStyle::State_Selected) != 0);
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        // Texts of 120 pixels still give an item of 200, texts of 340 give one of 340. The height
        // of 26 is also what ListBox1's fixed height is reckoned from, so the two change together.
        return QSize(std::max(200, width(index.row())), 26);
    }
};

// The order is binding: the index chosen in ComboBox1 becomes tverdeling::kind, is matched against
// the distkind values in Button1Click, and picks the page of Notebook2. A new kind needs its place
// in all of them.
const char* const KindNames[9] = {"Normal",  "Binomial",    "Hypergeometric",           "Geometric",     "Poisson",
                                  "Exponential", "Student's t distribution", "Chi-square", "F distribution"};

const tinstelobject& Profile() { return ActiveProfile(); }

// The list of distributions takes the plots page's spare width first, up to its 300 pixels.
constexpr int ListStretch = 1000;

// The words over a column of the table of sums: n, then the mean's and the sum's expectation,
// variance and standard deviation, a word a line.
const char* const SumTitles[7] = {"n", "Exp.", "Variance", "SD", "Exp.", "Variance", "SD"};
// Columns 1 to 3 belong to the mean and 4 to 6 to the sum; column 0 is n itself and has no second
// word.
const char* SumTitleOf(int col) { return col == 0 ? "" : col <= 3 ? "Mean" : "Sum"; }

}  // namespace

// ------------------------------------------------------------------------------ plots page
QWidget* Tverdelingsform::BuildPlotsPage() {
    // The axes are made first because a resize of PaintBox4 leads to tekenverdelingen, which
    // dereferences them. The list in verdelingen is not made here and has to exist before this
    // call, as PlotCellText reads it for the rows under the head.
    hoofdassen = std::make_unique<t_assen>();
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    PaintBox4 = new tdistpaintbox(page, "PaintBox4");
    v->addWidget(PaintBox4, 1);
    auto* panel = Named(new QWidget(page), "Panel4");
    auto* bottom = new QHBoxLayout(panel);
    bottom->setContentsMargins(0, 0, 0, 0);
    v->addWidget(panel);

    ListBox1 = Named(new QListWidget(panel), "ListBox1");
    // 300 pixels wide where there is room; on a small screen (1024 pixels) it gives up some of
    // it, as the window's other pages need the width, and scrolls its long lines.
    ListBox1->setMinimumWidth(220);
    ListBox1->setMaximumWidth(300);
    // Five items of 26 pixels and 4 to spare, 134 in all; a sixth distribution makes the list
    // scroll.
    ListBox1->setFixedHeight(5 * 26 + 4);
    auto* delegate = new tlistdelegate(ListBox1);
    delegate->draw = [this](QPainter& p, int row, const QRect& r, bool selected) { DrawListItem(p, row, r, selected); };
    delegate->width = [this](int row) { return ListItemWidth(row); };
    ListBox1->setItemDelegate(delegate);
    bottom->addWidget(ListBox1, ListStretch);

    auto* buttons = new QVBoxLayout;
    Button1 = Named(new QPushButton(QStringLiteral(">>> Add"), panel), "Button1");
    BitBtn5 = Named(new QPushButton(QStringLiteral("Delete"), panel), "BitBtn5");
    BitBtn5->setToolTip(QStringLiteral("Delete distributions"));
    LMDColorComboBox1 = Named(new widgets::TColorComboBox(panel), "LMDColorComboBox1");
    LMDColorComboBox1->SetSelectedColor(canvas::clRed);
    Button2 = Named(new QPushButton(QStringLiteral("Axes"), panel), "Button2");
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(BitBtn5),
                       static_cast<QWidget*>(LMDColorComboBox1), static_cast<QWidget*>(Button2)})
        buttons->addWidget(w);
    buttons->addStretch(1);
    bottom->addLayout(buttons);

    auto* choose = Named(new QGroupBox(QStringLiteral("Choose distribution"), panel), "GroupBox1");
    auto* cv = new QVBoxLayout(choose);
    ComboBox1 = Named(new QComboBox(choose), "ComboBox1");
    for (const char* k : KindNames) ComboBox1->addItem(QString::fromLatin1(k));
    cv->addWidget(ComboBox1);
    Notebook2 = Named(new QStackedWidget(choose), "Notebook2");
    cv->addWidget(Notebook2);
    bottom->addWidget(choose);

    // One notebook page per kind: label and control pairs, then the "Filled rectangle" box.
    auto notebookpage = [this](std::initializer_list<std::pair<const char*, QWidget*>> rows, QCheckBox** filled,
                               const char* filledname) {
        auto* w = new QWidget;
        auto* g = new QGridLayout(w);
        int r = 0;
        // Each pair takes one grid row, the label in column 0 and the control in column 1. r ends
        // as the first free row, which the check box and the stretch below rely on.
        for (auto& [label, control] : rows) {
            g->addWidget(new QLabel(QString::fromLatin1(label), w), r, 0);
            // The controls arrive without a parent; from here on the page owns and deletes them.
            control->setParent(w);
            g->addWidget(control, r++, 1);
        }
        // Kinds that have no "Filled rectangle" choice pass null, and then no box is made and no
        // member is set.
        if (filled) {
            *filled = Named(new QCheckBox(QStringLiteral("Filled rectangle"), w), filledname);
            g->addWidget(*filled, r++, 0, 1, 2);
        }
        // The empty row after the last one takes the spare height, so short pages keep their rows
        // together at the top.
        g->setRowStretch(r, 1);
        Notebook2->addWidget(w);
    };
    // The pages are added in the order of KindNames, since the combo box's index selects the page
    // directly. A page added out of turn would show the parameters of another distribution.
    Edit4 = Edit(nullptr, "Edit4", QStringLiteral("0"));
    Edit6 = Edit(nullptr, "Edit6", QStringLiteral("1"));
    notebookpage({{"\xB5", Edit4}, {"\xF3", Edit6}}, nullptr, nullptr);
    SpinEdit5 = Spin(nullptr, "SpinEdit5", 1, 100, 10);
    Edit7 = Edit(nullptr, "Edit7", Q(rtl::FloatToStr(0.5L)));
    notebookpage({{"Count n", SpinEdit5}, {"Prob.", Edit7}}, &CheckBox11, "CheckBox11");
    SpinEdit6 = Spin(nullptr, "SpinEdit6", 0, 1000, 30);
    SpinEdit7 = Spin(nullptr, "SpinEdit7", 1, 1000, 10);
    SpinEdit8 = Spin(nullptr, "SpinEdit8", 0, 1000, 15);
    notebookpage({{"Population of size N", SpinEdit6}, {"Size of subgroup D", SpinEdit7}, {"Sample of size n", SpinEdit8}},
                 &CheckBox10, "CheckBox10");
    Edit24 = Edit(nullptr, "Edit24", QStringLiteral("0,5"));
    notebookpage({{"Prob.", Edit24}}, &CheckBox5, "CheckBox5");
    Edit8 = Edit(nullptr, "Edit8", QStringLiteral("1"));
    // The bare QWidget only fills the control column, so that "(Mean)" can stand as a second line
    // under "Lambda".
    notebookpage({{"Lambda", Edit8}, {"(Mean)", new QWidget}}, &CheckBox9, "CheckBox9");
    Edit25 = Edit(nullptr, "Edit25", QStringLiteral("1"));
    notebookpage({{"Mean", Edit25}}, nullptr, nullptr);
    SpinEdit9 = Spin(nullptr, "SpinEdit9", 1, 1000, 2);
    notebookpage({{"Degrees of freedom", SpinEdit9}}, nullptr, nullptr);
    Spinedit10 = Spin(nullptr, "Spinedit10", 1, 1000, 2);
    notebookpage({{"Degrees of freedom", Spinedit10}}, nullptr, nullptr);
    SpinEdit11 = Spin(nullptr, "SpinEdit11", 1, 500, 5);
    SpinEdit12 = Spin(nullptr, "SpinEdit12", 1, 500, 2);
    notebookpage({{"Degrees of freedom", new QWidget}, {"Numerator", SpinEdit11}, {"Denominator", SpinEdit12}}, nullptr,
                 nullptr);
    // The normal page's labels are the Greek mu and sigma.
    if (auto* l = qobject_cast<QLabel*>(Notebook2->widget(0)->layout()->itemAt(0)->widget())) l->setText(QStringLiteral("µ"));
    // Layout items count in the order they were added: label, control, label, control. Item 0 is
    // therefore the first label and item 2 the second; another widget put in between would shift
    // them.
    if (auto* l = qobject_cast<QLabel*>(Notebook2->widget(0)->layout()->itemAt(2)->widget())) l->setText(QStringLiteral("σ"));
    Notebook2->setCurrentIndex(0);

    auto* right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("x-value"), panel), 0, 0);
    Edit26 = Edit(panel, "Edit26", QStringLiteral("1"));
    right->addWidget(Edit26, 0, 1);
    right->addWidget(new QLabel(QStringLiteral("Decimals"), panel), 1, 0);
    SpinEdit14 = Spin(panel, "SpinEdit14", 0, 8, 4);
    right->addWidget(SpinEdit14, 1, 1);
    DrawGrid1 = Named(new widgets::TDrawGrid(panel), "DrawGrid1");
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->SetColCount(2);
    DrawGrid1->SetDefaultRowHeight(20);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetRowCount(2);
    // PlotCellText reads Edit26 and, for a probability, SpinEdit14, so both are made before this
    // first fit. The signals that repeat it are connected only further down.
    FitPlotTable();
    DrawGrid1->setMinimumHeight(130);
    right->addWidget(DrawGrid1, 2, 0, 1, 2);
    bottom->addLayout(right);
    // What the list leaves over, once at its 300 pixels, goes to the end of the row.
    bottom->addStretch(1);

    // The connections come after the controls have their first values, so filling them sets off no
    // handler. Combo box and notebook both start at index 0 and stay in step from here on.
    connect(ComboBox1, &QComboBox::currentIndexChanged, Notebook2, &QStackedWidget::setCurrentIndex);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Edit26, &QLineEdit::textChanged, this, [this] { FitPlotTable(); });
    connect(SpinEdit14, &QSpinBox::valueChanged, this, [this] { FitPlotTable(); });
    DrawGrid1->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned) { DrawPlotCell(p, c, r, rect); };
    PaintBox4->OnResize = [this] { tekenverdelingen(); };
    return page;
}

// Draws all distributions on the shared axes into the bitmap from ChartBitmap, which tekensom uses
// too; hence the size is set anew on every call. Returns whether the drawing routine reports a
// picture.
bool Tverdelingsform::tekenverdelingen() {
    canvas::tbitmap& bitmap = ChartBitmap();
    // A widget can be without width or height before its first layout; the bitmap then still gets
    // one pixel each way.
    bitmap.SetSize(std::max(1, PaintBox4->width()), std::max(1, PaintBox4->height()));
    plotpicture_ = stats::tekenverdelingen(*verdelingen, *hoofdassen, bitmap, Profile().selbol_balken, canvas::clWhite);
    PaintBox4->SetPicture(bitmap.Image());
    return plotpicture_.drawn;
}

// To be called after every change to the distributions or to the axis limits. It brings the
// picture, the table and the painted list up to date, but does not add or remove items of
// ListBox1: the caller does that first.
void Tverdelingsform::ListChanged() {
    tekenverdelingen();
    // One row for the head and one per distribution, with at least one row under the head: 0 or 1
    // distributions give 2 rows, 3 give 4.
    DrawGrid1->SetRowCount(verdelingen->distributions.empty() ? 2 : int(verdelingen->distributions.size()) + 1);
    FitPlotTable();
    ListBox1->viewport()->update();
}

void Tverdelingsform::FitPlotTable() {
    // The cells stand 5 pixels from their edges; a distribution of large parameters or a long
    // x-value widens its column.
    const int total = widgets::WidenColumnsToTexts(*DrawGrid1, {260, 110}, 10,
                                                   [this](int col, int row) { return PlotCellText(col, row); });
    // The width is set only when it differs, which spares a new layout of the page at each
    // keystroke in Edit26 that leaves the columns as they are.
    if (DrawGrid1->width() != total + 24) DrawGrid1->setFixedWidth(total + 24);
    DrawGrid1->viewport()->update();
}

// Rebuilds the items in the order of the distributions. Row i must stay distribution i, because
// painting, measuring and deleting all look the distribution up by its row.
void Tverdelingsform::FillListBox() {
    ListBox1->clear();
    for (const tverdeling& d : verdelingen->distributions) ListBox1->addItem(Q(DistributionName(d)));
}

// Builds the distribution in a local variable from the controls of the chosen kind and adds it
// only when every entry read as a number. On false the list, the document state and the proposed
// colour are as they were.
bool Tverdelingsform::Button1Click() {
    faltbutton->hide();
    tverdeling d;
    d.kind = ComboBox1->currentIndex();
    d.colour = LMDColorComboBox1->SelectedColor();
    std::string error;
    auto real = [&](QLineEdit* e, extended& v) { return TextToReal(S(e->text()), v, error); };
    bool ok = true;
    switch (d.kind) {
    // The second entry is not read once the first has failed, so error keeps the message of the
    // first bad field.
    case distkind::Normal: ok = real(Edit4, d.real1) && real(Edit6, d.real2); break;
    case distkind::Binomial:
        d.int1 = SpinEdit5->value();
        ok = real(Edit7, d.real1);
        d.filled = CheckBox11->isChecked();
        break;
    case distkind::Hypergeometric:
        d.int1 = SpinEdit6->value();
        d.int2 = SpinEdit7->value();
        d.int3 = SpinEdit8->value();
        d.filled = CheckBox10->isChecked();
        break;
    case distkind::Geometric:
        ok = real(Edit24, d.real1);
        d.filled = CheckBox5->isChecked();
        break;
    case distkind::Poisson:
        ok = real(Edit8, d.real1);
        d.filled = CheckBox9->isChecked();
        break;
    case distkind::Exponential: {
        // A mean of 4 is kept as the rate 0.25. A mean of 0 becomes rate 0, which avoids the
        // division.
        extended mean = 0;
        ok = real(Edit25, mean);
        // The page asks for the mean; the distribution keeps its rate.
        d.real1 = mean == 0 ? 0 : 1 / mean;
        break;
    }
    case distkind::StudentT: d.int1 = SpinEdit9->value(); break;
    case distkind::ChiSquare: d.int1 = Spinedit10->value(); break;
    case distkind::F:
        d.int1 = SpinEdit11->value();
        d.int2 = SpinEdit12->value();
        break;
    default: return false;
    }
    if (!ok) return false;
    verdelingen->distributions.push_back(d);
    SetDocumentChanged();
    ListBox1->addItem(Q(DistributionName(d)));
    // The next colour is looked for after the new distribution has joined the list, so that its
    // own colour counts among those in use.
    LMDColorComboBox1->SetSelectedColor(NextPlotColour(verdelingen->distributions, LMDColorComboBox1->SelectedColor()));
    ListChanged();
    return true;
}

void Tverdelingsform::BitBtn5Click() {
    const int i = ListBox1->currentRow();
    // A list widget can have a current row that is not selected. Deleting asks for both, so that
    // an item that does not look chosen is not removed.
    if (i >= 0 && i < int(verdelingen->distributions.size()) && ListBox1->currentItem() &&
        ListBox1->currentItem()->isSelected()) {
        verdelingen->distributions.erase(verdelingen->distributions.begin() + i);
        // takeItem hands the item over to the caller, so it is deleted here. It goes by the same
        // index as the erase above, which keeps rows and distributions matched.
        delete ListBox1->takeItem(i);
        SetDocumentChanged();
    }
    ListChanged();
}

void Tverdelingsform::DrawListItem(QPainter& p, int i, const QRect& r, bool selected) {
    // The view may ask for a row that has no distribution at that moment, as items and
    // distributions are changed one after the other; such a row stays unpainted.
    if (i < 0 || i >= int(verdelingen->distributions.size())) return;
    const tverdeling& d = verdelingen->distributions[size_t(i)];
    // QRect's right and bottom are the last pixels inside, so 1 is added to get the edges just
    // past the item, from which the heights and widths below are reckoned.
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    p.setPen(Qt::black);
    p.setBrush(canvas::ToQColor(d.colour));
    // The swatch spans the middle half of the item's height: with top 0 and bottom 26 it runs from
    // 26 / 4 = 6 to 78 / 4 = 19.
    p.drawRect(QRect(QPoint(left + 10, (3 * top + bottom) / 4), QPoint(left + 20, (top + 3 * bottom) / 4)));
    const QColor background = selected ? QColor(Qt::blue) : QColor(Qt::white);
    p.fillRect(QRect(QPoint(left + 30, top), QPoint(right, bottom)), background);
    QFont f = p.font();
    f.setBold(selected);
    p.setFont(f);
    p.setPen(selected ? Qt::white : Qt::black);
    // The name takes the upper half and the parameter line the lower: 13 pixels each in an item of
    // 26.
    const int half = (bottom - top) / 2;
    p.drawText(QRect(left + 30, top, right - left - 30, half), Qt::AlignLeft | Qt::AlignVCenter, Q(DistributionName(d)));
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(left + 30, (top + bottom) / 2, right - left - 30, half), Qt::AlignLeft | Qt::AlignVCenter,
               Q(DistributionDescription(d)));
}

int Tverdelingsform::ListItemWidth(int i) const {
    if (i < 0 || i >= int(verdelingen->distributions.size())) return 0;
    const tverdeling& d = verdelingen->distributions[size_t(i)];
    QFont bold = ListBox1->font();
    bold.setBold(true);  // the name of the chosen item
    const int name = QFontMetrics(bold).horizontalAdvance(Q(DistributionName(d)));
    const int description = QFontMetrics(ListBox1->font()).horizontalAdvance(Q(DistributionDescription(d)));
    // The 30 is the indent at which DrawListItem starts its texts, past the swatch; 4 pixels are
    // left free behind the longer one. If the indent changes there, it has to change here, or long
    // lines are cut off.
    return 30 + std::max(name, description) + 4;
}

// Gives the text of any cell, for measuring in FitPlotTable as well as for painting in
// DrawPlotCell, so that widths and contents cannot drift apart. Row 0 is the head, row 1 the first
// distribution; rows past the last one are empty.
QString Tverdelingsform::PlotCellText(int col, int row) const {
    if (row == 0) return col == 0 ? QStringLiteral("Distribution") : QStringLiteral("P( X <= %1)").arg(Edit26->text());
    if (row - 1 >= int(verdelingen->distributions.size())) return QString();
    const tverdeling& d = verdelingen->distributions[size_t(row - 1)];
    if (col == 0) return Q(DistributionFormula(d));
    extended x = 0;
    std::string error;
    if (!TextToReal(S(Edit26->text()), x, error)) return QStringLiteral("--");
    // Both an x-value that does not parse and a probability that cannot be given show as "--".
    // Otherwise SpinEdit14 sets the decimals: with 4, a half is shown as 0.5000.
    const extended c = d.Cumulative(x);
    return c == MissingReal ? QStringLiteral("--") : Q(rtl::Format("%1.*f", {SpinEdit14->value(), c}));
}

// The inset of 5 pixels at the left of column 0 and at the right of the probabilities belongs with
// the 10 that FitPlotTable adds to its texts.
void Tverdelingsform::DrawPlotCell(QPainter& p, int col, int row, const QRect& r) {
    p.setPen(Qt::black);
    const QString text = PlotCellText(col, row);
    if (row == 0 && col == 0)
        p.drawText(r.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    else if (row == 0)
        p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, text);
    else if (col == 0)
        p.drawText(r.adjusted(5, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    else
        p.drawText(r.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, text);
}

// Fills the dialog from the list, and writes back only after OK. The dialog does not accept while
// an entry fails to parse, so the results of TextToReal need no second check here.
void Tverdelingsform::Button2Click() {
    Tassenform dialog(this);
    // A limit without a value is held as MissingReal and shown as an empty field; the lambda
    // optional below turns an empty field back into MissingReal.
    auto text = [](extended v) { return v == MissingReal ? QString() : Q(rtl::FloatToStr(v)); };
    dialog.Edit15->setText(Q(rtl::FloatToStr(verdelingen->xfrom)));
    dialog.Edit16->setText(Q(rtl::FloatToStr(verdelingen->xto)));
    dialog.Edit18->setText(text(verdelingen->yto));
    dialog.Edit2->setText(text(verdelingen->xtickdistance));
    dialog.Edit1->setText(text(verdelingen->firstxtick));
    if (dialog.exec() != QDialog::Accepted) return;
    std::string error;
    TextToReal(S(dialog.Edit15->text()), verdelingen->xfrom, error);
    TextToReal(S(dialog.Edit16->text()), verdelingen->xto, error);
    auto optional = [&](QLineEdit* e, extended& v) {
        const std::string t = S(e->text().trimmed());
        if (t.empty())
            v = MissingReal;
        else
            TextToReal(t, v, error);
    };
    optional(dialog.Edit18, verdelingen->yto);
    optional(dialog.Edit1, verdelingen->firstxtick);
    optional(dialog.Edit2, verdelingen->xtickdistance);
    SetDocumentChanged();
    ListChanged();
}

// Starts over with a default list and new axes, unless AskSaveDocument says no. The changed mark
// is cleared because the new list holds no work to save.
void Tverdelingsform::wisbuttonClick() {
    if (!AskSaveDocument()) return;
    SetDocumentChanged(false);
    verdelingen = tfunctielijst::CreateDefault();
    hoofdassen = std::make_unique<t_assen>();
    // The items go before ListChanged repaints, since they still belong to the list that was just
    // replaced.
    ListBox1->clear();
    ListChanged();
}

void Tverdelingsform::SpeedButton1Click() {
    if (!AskSaveDocument()) return;
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "dst");
    dialog.SetFilterText("Distributions (*.dst)|*.dst");
    if (!dialog.Execute(this)) return;
    OpenList(dialog.FileName);
}

void Tverdelingsform::SpeedButton2Click() { SaveDocument(); }

// Returns false when the dialog is cancelled, and otherwise what SaveList reports, so a caller can
// tell whether the document was really written.
bool Tverdelingsform::SaveDocument() {
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "dst");
    dialog.SetFilterText("Distributions (*.dst)|*.dst");
    dialog.InitialDir = DataFolder;
    if (!dialog.Execute(this)) return false;
    return SaveList(dialog.FileName);
}

// ----------------------------------------------------------------------------- axes dialog
Tassenform::Tassenform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("assenform"));
    setWindowTitle(QStringLiteral("Various distributions"));
    auto* v = new QVBoxLayout(this);
    v->addWidget(Named(new QLabel(QStringLiteral("Axes"), this), "Label1"));
    // Makes a titled box and returns its grid. The fields are created as children of the dialog;
    // adding them to this grid moves them into the box.
    auto group = [this, v](const char* title, const char* name) {
        auto* g = Named(new QGroupBox(QString::fromLatin1(title), this), name);
        auto* l = new QGridLayout(g);
        v->addWidget(g);
        return l;
    };
    auto* y = group("y-axis", "GroupBox1");
    Edit17 = Edit(this, "Edit17", QStringLiteral("0"));
    // The y-axis starts at 0; the field only shows this, and Button2Click does not read it back.
    Edit17->setEnabled(false);
    Edit18 = Edit(this, "Edit18", QString());
    Edit18->setToolTip(QStringLiteral("If empty, the program itself chooses a value"));
    y->addWidget(new QLabel(QStringLiteral("from"), this), 0, 0);
    y->addWidget(Edit17, 0, 1);
    y->addWidget(new QLabel(QStringLiteral("to"), this), 0, 2);
    y->addWidget(Edit18, 0, 3);
    auto* x = group("x-axis", "GroupBox2");
    Edit15 = Edit(this, "Edit15", QString());
    Edit16 = Edit(this, "Edit16", QString());
    Edit1 = Edit(this, "Edit1", QString());
    Edit2 = Edit(this, "Edit2", QString());
    x->addWidget(new QLabel(QStringLiteral("from"), this), 0, 0);
    x->addWidget(Edit15, 0, 1);
    x->addWidget(new QLabel(QStringLiteral("to"), this), 0, 2);
    x->addWidget(Edit16, 0, 3);
    x->addWidget(new QLabel(QStringLiteral("First dash"), this), 1, 0);
    x->addWidget(Edit1, 1, 1);
    x->addWidget(new QLabel(QStringLiteral("Distance between ticks"), this), 1, 2);
    x->addWidget(Edit2, 1, 3);
    auto* buttons = new QHBoxLayout;
    HelpButton = Named(new QPushButton(QStringLiteral("Help"), this), "HelpButton");
    OKButton = Named(new QPushButton(QStringLiteral("OK"), this), "OKButton");
    CancelButton = Named(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton");
    OKButton->setDefault(true);
    buttons->addWidget(HelpButton);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    v->addLayout(buttons);
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(DistributionHelpContexts[PlotsPage]); });
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Both ends of the x-axis must be numbers. The other fields may be left blank, which Button2Click
// takes as "no value". v only catches the result and is thrown away.
bool Tassenform::EntriesParse() const {
    extended v = 0;
    std::string error;
    auto parses = [&](QLineEdit* e) { return TextToReal(S(e->text()), v, error); };
    auto empty_or_parses = [&](QLineEdit* e) { return e->text().trimmed().isEmpty() || parses(e); };
    return parses(Edit15) && parses(Edit16) && empty_or_parses(Edit17) && empty_or_parses(Edit18) &&
           empty_or_parses(Edit1) && empty_or_parses(Edit2);
}

// accept and reject both arrive here. Returning without the base call keeps exec running and the
// dialog open with its entries intact, while Cancel and Escape pass through whatever the fields
// hold.
void Tassenform::done(int result) {
    // OK waits until the entries read as numbers; any other way out is always allowed.
    if (result == QDialog::Accepted && !EntriesParse()) return;
    QDialog::done(result);
}

// ---------------------------------------------------------------------- central-limit page
QWidget* Tverdelingsform::BuildSumPage() {
    auto [page, bottom] = PictureOverSettings(PaintBox5, "PaintBox5");
    GroupBox2 = Named(new QGroupBox(QStringLiteral("Dice distribution"), page), "GroupBox2");
    auto* g = new QGridLayout(GroupBox2);
    for (int i = 0; i < 6; ++i) {
        // The six fields are named Edit9 to Edit14, for faces 1 to 6.
        const std::string name = "Edit" + std::to_string(9 + i);
        dobbeledits[size_t(i)] = Edit(GroupBox2, name.c_str(), QString());
        // The faces fill two columns of three, each a label and a field: i = 4, face 5, puts its
        // label at row 1, column 2 and its field in column 3.
        g->addWidget(new QLabel(QStringLiteral("P(X=%1) =").arg(i + 1), GroupBox2), i % 3, (i / 3) * 2);
        g->addWidget(dobbeledits[size_t(i)], i % 3, (i / 3) * 2 + 1);
    }
    Button3 = Named(new QPushButton(QStringLiteral("Prob. 1/6 "), GroupBox2), "Button3");
    button5 = Named(new QPushButton(QStringLiteral("Right skewed"), GroupBox2), "button5");
    button6 = Named(new QPushButton(QStringLiteral("Left skewed"), GroupBox2), "button6");
    g->addWidget(Button3, 0, 4);
    g->addWidget(button5, 1, 4);
    g->addWidget(button6, 2, 4);
    Button4 = Named(new QPushButton(QStringLiteral("Make sum of the probabilities = 1"), GroupBox2), "Button4");
    Label37 = Named(new QLabel(GroupBox2), "Label37");
    Label37->setStyleSheet(QStringLiteral("color: red"));
    g->addWidget(Label37, 3, 0, 1, 2);
    g->addWidget(Button4, 3, 2, 1, 3);
    // Button4 being hidden also serves as the mark that the probabilities are accepted:
    // SumCellText leaves the table empty while it shows. It must therefore start hidden.
    Button4->hide();
    Label37->hide();
    g->addWidget(new QLabel(QStringLiteral("Number of dice"), GroupBox2), 4, 0);
    spinedit13 = Spin(GroupBox2, "spinedit13", 1, MostDice, 1);
    g->addWidget(spinedit13, 4, 1);
    CheckBox12 = Named(new QCheckBox(QStringLiteral("Normal distribution"), GroupBox2), "CheckBox12");
    CheckBox8 = Named(new QCheckBox(Profile().selbol_gem_sd ? QStringLiteral("Mean ±  SD") : QStringLiteral("μ ± σ"),
                                    GroupBox2),
                      "CheckBox8");
    createsd = Named(new QPushButton(QStringLiteral("Graphs"), GroupBox2), "createsd");
    g->addWidget(CheckBox12, 4, 2);
    g->addWidget(CheckBox8, 4, 3);
    g->addWidget(createsd, 4, 4);
    bottom->addWidget(GroupBox2);

    sumpanel = Named(new QWidget(page), "Panel6");
    auto* tl = new QVBoxLayout(sumpanel);
    tl->setContentsMargins(0, 0, 0, 0);
    DrawGrid5 = BuildDiceTable(sumpanel);
    DrawGrid5->SetRowCount(2);
    DrawGrid5->setMinimumHeight(150);
    tl->addWidget(DrawGrid5);
    bottom->addWidget(sumpanel);
    bottom->addStretch(1);

    DrawGrid5->OnDrawCell = [this](QPainter& p, int c, int r, const QRect& rect, unsigned) { DrawSumCell(p, c, r, rect); };
    // Ctrl+C copies the table whole, the heads in words also where they show as symbols.
    common::CopyWholeGrid(*DrawGrid5, [this](int c, int r) {
        // The copied heads join both words on one line, so column 1 becomes "Exp. Mean" and column
        // 4 "Exp. Sum"; column 0 stays "n".
        if (r == 0) return c == 0 ? std::string(SumTitles[0]) : std::string(SumTitles[c]) + " " + SumTitleOf(c);
        return codec::FromQString(SumCellText(c, r));
    });
    // Each change to a field redraws the picture first and then the table, as tekensom works out
    // the mean and standard deviation that the cells are computed from.
    for (QLineEdit* e : dobbeledits)
        connect(e, &QLineEdit::textChanged, this, [this] {
            tekensom();
            DrawGrid5->viewport()->update();
        });
    for (QCheckBox* c : {CheckBox12, CheckBox8})
        connect(c, &QCheckBox::toggled, this, [this] {
            tekensom();
            DrawGrid5->viewport()->update();
        });
    connect(spinedit13, &QSpinBox::valueChanged, this, [this] { SpinEdit13Change(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(createsd, &QPushButton::clicked, this, [this] { createsdClick(); });
    PaintBox5->OnResize = [this] { tekensom(); };
    return page;
}

widgets::TDrawGrid* Tverdelingsform::BuildDiceTable(QWidget* parent) {
    auto* grid = Named(new widgets::TDrawGrid(parent), "DrawGrid5");
    const int widths[7] = {28, 47, 50, 51, 50, 57, 51};
    grid->SetColCount(7);
    int total = 0;
    for (int c = 0; c < 7; ++c) {
        grid->SetColWidth(c, widths[c]);
        // Each column counts one pixel more than its width. The widths add up to 334, so total
        // becomes 341 and the grid is fixed at 365 pixels.
        total += widths[c] + 1;
    }
    grid->SetDefaultRowHeight(20);
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    // The head row is twice the height of the others, as it holds two lines of words or a formula
    // with a subscript.
    grid->SetRowHeight(0, 40);
    grid->SetOptions(grid->Options() | widgets::goRowSelect);
    grid->setFixedWidth(total + 24);
    return grid;
}

std::array<std::string, 6> Tverdelingsform::DiceTexts() const {
    std::array<std::string, 6> t;
    for (size_t i = 0; i < 6; ++i) t[i] = S(dobbeledits[i]->text());
    return t;
}

void Tverdelingsform::SetDiceTexts(const std::array<std::string, 6>& texts) {
    // One drawing after all six, not one per edit.
    for (size_t i = 0; i < 5; ++i) {
        // Without the blocker each field would set off a check of a half-changed set: with 0.81 in
        // the first field and 0.1667 still in the other five the sum is 1.6435, and the user would
        // get a notice for it.
        const QSignalBlocker quiet(dobbeledits[i]);
        dobbeledits[i]->setText(Q(texts[i]));
    }
    // setText emits no change when the text stays the same, so the sixth field can draw the page
    // only if its text differs. When it is equal, as when a button is pressed twice, the drawing
    // is asked for below instead.
    if (dobbeledits[5]->text() != Q(texts[5])) {
        dobbeledits[5]->setText(Q(texts[5]));  // its change draws the page
        return;
    }
    tekensom();
    DrawGrid5->viewport()->update();
}

// Puts back the fair die in fields and values without drawing, as all signals are blocked; the
// caller draws, as Button3Click does.
void Tverdelingsform::dodefaults() {
    dobbelkansen.fill(1.0L / 6);
    const std::string sixth = rtl::Format("%.4f", {1.0L / 6});
    for (QLineEdit* e : dobbeledits) {
        const QSignalBlocker quiet(e);
        e->setText(Q(sixth));
    }
    // The mean is (1 + ... + 6) / 6 = 3.5 and the variance 35 / 12, whose root is 1.708 to three
    // decimals. tekensom replaces both by values computed from the probabilities.
    dobbelverwachting = 3.5L;
    dobbelsd = 1.708L;
}

void Tverdelingsform::Button3Click() {
    dodefaults();
    tekensom();
    DrawGrid5->viewport()->update();
}

void Tverdelingsform::Button5Click() {
    // Most of the weight lies on face 1, and face 6 takes what is left, 0.09, so that the sum is
    // 1. The mean becomes 0.81 + 0.2 + 0.54 = 1.55.
    dobbelkansen = {0.81L, 0.1L, 0, 0, 0, 1 - 0.81L - 0.1L};
    SetDiceTexts({rtl::Format("%f", {dobbelkansen[0]}), rtl::Format("%f", {dobbelkansen[1]}), "0", "0", "0",
                  rtl::Format("%f", {dobbelkansen[5]})});
}

void Tverdelingsform::Button6Click() {
    // The mirror image of the right-skewed die: each face i takes the probability of face 7 - i,
    // and the mean becomes 7 - 1.55 = 5.45.
    dobbelkansen = {1 - 0.1L - 0.81L, 0, 0, 0, 0.1L, 0.81L};
    SetDiceTexts({rtl::Format("%f", {dobbelkansen[0]}), "0", "0", "0", rtl::Format("%f", {dobbelkansen[4]}),
                  rtl::Format("%f", {dobbelkansen[5]})});
}

// Rescales the entered probabilities on a copy, so that dobbelkansen is untouched when RescaleDice
// refuses. The new texts then go through SetDiceTexts, whose drawing checks them again and hides
// this button once they are accepted.
void Tverdelingsform::Button4Click() {
    std::string error;
    std::array<extended, 6> faces = dobbelkansen;
    if (!RescaleDice(DiceTexts(), faces, error)) {
        if (!error.empty()) ShowNotice(error, PaintBox5);
        return;
    }
    dobbelkansen = faces;
    std::array<std::string, 6> texts;
    for (size_t i = 0; i < 6; ++i) texts[i] = rtl::Format("%.4f", {faces[i]});
    SetDiceTexts(texts);
}

// Checks the entered probabilities, computes the mean and standard deviation from them and draws
// the distribution for the chosen number of dice. Returns true when a picture was drawn, false
// when it was blanked or the call was turned away.
bool Tverdelingsform::tekensom() {
    // Nothing is drawn before klaar is set, and a call that comes in while another is still
    // drawing is dropped instead of starting a second one on the same bitmap.
    if (!klaar || bezigsom) return false;
    common::tbusycursor busy;
    bezigsom = true;
    bool drawn = false;
    canvas::tbitmap& bitmap = ChartBitmap();
    // Goes round again when the number of dice changed during the drawing. SpinEdit13Change
    // returns at once while bezigsom is set, so without this loop the picture could stay at the
    // old number.
    for (;;) {
        const int n = spinedit13->value();
        faltbutton->hide();
        bitmap.SetSize(std::max(1, PaintBox5->width()), std::max(1, PaintBox5->height()));
        // Shows white and empties sumpicture_ as well, so that the data kept about the picture
        // does not outlive the picture it described.
        auto blank = [&] {
            bitmap.Canvas().Brush.Style = canvas::bsSolid;
            bitmap.Canvas().Brush.Color = canvas::clWhite;
            bitmap.Canvas().FillRect(canvas::Rect(0, 0, bitmap.Width(), bitmap.Height()));
            PaintBox5->SetPicture(bitmap.Image());
            sumpicture_ = tsumpicture{};
        };
        if (n > MostDice || n < 1) {
            blank();
            ShowNotice(n > MostDice ? "Maximum 200 throws" : "Count >0", PaintBox5);
            break;
        }
        std::string notice;
        if (!TakeDiceFaces(notice)) {
            blank();
            break;
        }
        dobbelverwachting = DiceMean(dobbelkansen);
        dobbelsd = DiceSD(dobbelkansen);
        // An open graphs window follows the new mean and standard deviation at once; it keeps its
        // own count, which SpinEdit13Change passes on.
        if (grafdobbel_) grafdobbel_->SetMoments(dobbelverwachting, dobbelsd);
        tsumpage page;
        page.n = n;
        page.faces = dobbelkansen;
        page.mu = dobbelverwachting;
        page.sigma = dobbelsd;
        page.normal = CheckBox12->isChecked();
        page.sdmarks = CheckBox8->isChecked();
        sumpicture_ = stats::tekenrestsom(page, sumassen_, bitmap);
        PaintBox5->SetPicture(bitmap.Image());
        // The notice about an unreadable entry waits until the picture, drawn from the last
        // accepted probabilities, is in place.
        if (!notice.empty()) ShowNotice(notice, PaintBox5);
        drawn = true;
        if (spinedit13->value() == n) break;
    }
    // Every way out of the loop is a break and so passes here. A return from inside it would leave
    // bezigsom set and block all later drawing.
    bezigsom = false;
    return drawn;
}

// Brings the six fields into dobbelkansen if they are accepted. True means that there is something
// to draw, which may be the previous probabilities; false, for a wrong sum only, makes tekensom
// blank the picture.
bool Tverdelingsform::TakeDiceFaces(std::string& notice) {
    const tdicecheck check = CheckDice(DiceTexts());
    switch (check.state) {
    case tdicecheck::accepted:
        Button4->hide();
        Label37->hide();
        dobbelkansen = check.faces;
        break;
    // An entry that does not read as a number, such as one being typed, keeps the last accepted
    // probabilities and leaves Button4 and Label37 as they were.
    case tdicecheck::unparsed: notice = check.error; break;
    case tdicecheck::sumoff:
        // Showing Button4 offers the rescaling and at the same time empties the table, through the
        // test in SumCellText.
        Button4->show();
        Label37->setText(Q(rtl::Format("Sum of probabilities: %.5f", {check.sum})));
        Label37->show();
        ShowNotice("Sum of probabilities not equal to 1", PaintBox5);
        return false;
    case tdicecheck::negative:
        Button4->hide();
        Label37->hide();
        common::ShowMessageBox("Choose probability >0", "Warning", common::mtWarning, common::mbOK);
        break;
    }
    return true;
}

// Keeps table, picture and graphs window at the same number of dice. During a drawing it does
// nothing, as the loop in tekensom reads the new number itself.
void Tverdelingsform::SpinEdit13Change() {
    if (bezigsom) return;
    const int n = spinedit13->value();
    // Row 0 is the head, so n dice need n + 1 rows and row n is the one for n dice. The rows are
    // made before row n is selected.
    DrawGrid5->SetRowCount(n + 1);
    DrawGrid5->SetRow(n);
    tekensom();
    DrawGrid5->viewport()->update();
    if (grafdobbel_) grafdobbel_->SetCount(n);
}

void Tverdelingsform::DrawSumCell(QPainter& p, int col, int row, const QRect& r) {
    p.setPen(Qt::black);
    if (row == 0) {
        // The profile chooses between words and symbols for the head. Column 0 shows "n" in both
        // cases, which is why its formula below is empty.
        if (Profile().selbol_gem_sd || col == 0) {
            p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(SumTitles[col]));
            if (col > 0)
                p.drawText(r.adjusted(0, r.height() / 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                           QString::fromLatin1(SumTitleOf(col)));
            return;
        }
        static const char* const formulas[7] = {"",
                                                 "{\\mu  {\\sub {\\bar X}}}",
                                                 "var({\\bar X})",
                                                 "{\\sigma  {\\sub {\\bar X}}}",
                                                 "{\\mu {\\sub {\\som X}}}",
                                                 "var({\\som X})",
                                                 "{\\sigma {\\sub {\\som X}}}"};
        canvas::tbitmap cell;
        cell.SetSize(std::max(1, r.width()), std::max(1, r.height()));
        canvas::tcanvas& c = cell.Canvas();
        // DrawSymbolText works on a canvas, not on a QPainter, so the head is drawn in a small
        // bitmap of the cell's size and copied over. Filling it with the button colour first gives
        // it a background that suits a head cell.
        c.Brush.Color = canvas::FromQColor(DrawGrid5->palette().color(QPalette::Button));
        c.FillRect(canvas::Rect(0, 0, cell.Width(), cell.Height()));
        c.Font = ChartFont();
        // The brush is cleared after the fill, so that the text lets the filled background show
        // through.
        c.Brush.Style = canvas::bsClear;
        int end = 0;
        DrawSymbolText(10, 10, c, end, formulas[col]);
        p.drawImage(r.topLeft(), cell.Image());
        return;
    }
    p.drawText(r.adjusted(0, 2, -5, 0), Qt::AlignRight | Qt::AlignTop, SumCellText(col, row));
}

QString Tverdelingsform::SumCellText(int col, int row) const {
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // whole page is out of sight, and would then pass for accepted probabilities.
    if (row < 1 || !Button4->isHidden()) return QString();  // the probabilities are not accepted
    return Q(DiceTableCell(row, col, dobbelverwachting, dobbelsd));
}

void Tverdelingsform::createsdClick() {
    // At most one graphs window is open at a time; pressing the button again leaves the present
    // one as it is.
    if (grafdobbel_) return;
    grafdobbel_ = new TgrafdobbelForm(this);
    // The window deletes itself after closing, so the pointer has to be cleared then. tekensom and
    // SpinEdit13Change test it before use, and the button can open a new window.
    grafdobbel_->OnClosed = [this] { grafdobbel_ = nullptr; };
    grafdobbel_->SetValues(dobbelverwachting, dobbelsd, spinedit13->value());
    // Beside the table, from the window's own corner: the desktop may not tell where windows are.
    // It is kept within the window, so that a short screen still shows all of it.
    const int top = std::max(0, std::min(sumpanel->mapTo(this, QPoint(0, 0)).y(), height() - grafdobbel_->height()));
    // In a window of 1200 by 800 with a table panel of 365, a form of 612 by 480 gets x = 1200 -
    // 612 - 365 = 223. If the table starts at y = 500, top becomes min(500, 320) = 320. Negative
    // results turn into 0.
    grafdobbel_->move(mapToGlobal(QPoint(std::max(0, width() - grafdobbel_->width() - sumpanel->width()), top)));
    grafdobbel_->show();
}

// Closes the graphs window from this side, and does nothing when none is open. The pointer is
// cleared and OnClosed removed before close, so the closing window does not call back into this
// form.
void Tverdelingsform::grafdobbelafsluiten() {
    TgrafdobbelForm* w = std::exchange(grafdobbel_, nullptr);
    if (w) {
        w->OnClosed = nullptr;
        w->close();
    }
}

}  // namespace stats
