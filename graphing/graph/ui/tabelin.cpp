/*
 * Lets the user enter or change a table of x,y points in a grid and turns the result into a table
 * function of the graph document. vultabel loads a copy of the stored points, the grid's callbacks
 * write typed cells into that copy, and the function itself stays untouched until OK. done then
 * runs FormCloseQuery, which checks the name, sorts and trims the points, writes them with
 * WriteTablePoints and refits the axes. The caller sets isnew and table before vultabel, because
 * both the loading and the saving depend on them. One list serves two layouts: points run along
 * the columns when horizontal_ is set, otherwise along the rows.
 */
#include "graphing/graph/ui/tabelin.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "graphing/formula/functie.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "platform/codec/codec.h"
#include "common/widgets/listgrid.h"

namespace graphing {

namespace {

// UnsetValue marks a coordinate that has no number. The comparison is exact, so a value computed
// from an unset one has to be set back to UnsetValue itself, as NewItem does.
bool HasValue(extended v) { return v != UnsetValue; }

// The parser's error text is dropped, since callers only need to know whether the text is a
// number.
bool ReadNumber(const std::string& text, extended& v)
{
    std::string error;
    return TextToNumber(text, v, error);
}

QString TabelinQ(const std::string& s) { return codec::ToQString(s); }

}  // namespace

// The list owns its points through unique_ptr, so a copy clones each one. FormCloseQuery relies on
// this to sort and trim a copy while the grid still shows the original.
ttabellist::ttabellist(const ttabellist& other) : common::townedlist<ttabelrec>()
{
    for (const ttabelrec& r : other) Add(std::make_unique<ttabelrec>(r));
}

// With the aanvullen setting on, a new point continues the spacing of the last two; with it off,
// the point starts as ttabelrec leaves it.
std::unique_ptr<ttabelrec> ttabellist::NewItem() const
{
    auto r = std::make_unique<ttabelrec>();
    if (ActiveProfile().aanvullen) {
        // An empty list starts at 1 and a single point is followed by its x plus 1. After x values
        // 2 and 5 the next is 2 * 5 - 2 = 8.
        const int n = Count();
        if (n == 0)
            r->x = 1;
        else if (n == 1)
            r->x = (*this)[0].x + 1;
        else
            r->x = 2 * (*this)[n - 1].x - (*this)[n - 2].x;
        // A list whose last points have no x cannot go on.
        if (std::abs(r->x) >= UnsetValue / 2) r->x = UnsetValue;
        // The text is kept beside the number because cells show and edit the text, so both have to
        // be set together.
        if (HasValue(r->x)) r->xtext = NumberToText(-1, r->x);
    }
    return r;
}

// The lower end of an x range around the points, with a margin of a tenth of their span: x from 0
// to 10 gives -1. A span under 0.1 would leave almost no margin, so there it is one below the last
// x: a single point at 3 gives 2. The list must be sorted and not empty.
extended TableRangeLow(const ttabellist& points)
{
    const extended a = points[0].x, b = points[points.Count() - 1].x;
    return b >= a + 0.1L ? a - 0.1L * (b - a) : b - 1;
}

// The upper counterpart of TableRangeLow with the same conditions: 0 to 10 gives 11, a single
// point at 3 gives 4.
extended TableRangeHigh(const ttabellist& points)
{
    const extended a = points[0].x, b = points[points.Count() - 1].x;
    return b >= a + 0.1L ? b + 0.1L * (b - a) : b + 1;
}

// Sorts by x and drops incomplete points at both ends. A point without y between complete ones
// stays in the list, and the list can end up empty, which the caller has to check.
void SortAndTrimPoints(ttabellist& points)
{
    // UnsetValue is a large positive number, so points without x sort to the end, where the next
    // loop removes them.
    std::sort(points.begin(), points.end(), [](const ttabelrec& a, const ttabelrec& b) { return a.x < b.x; });
    while (points.Count() > 0) {
        ttabelrec& last = points[points.Count() - 1];
        last.xtext = rtl::Trim(last.xtext);
        last.ytext = rtl::Trim(last.ytext);
        if (HasValue(last.x) && HasValue(last.y)) break;
        points.Delete(points.Count() - 1);
    }
    // Only y is tested here: the first loop has already taken away the points without x.
    while (points.Count() > 0) {
        ttabelrec& first = points[0];
        first.xtext = rtl::Trim(first.xtext);
        first.ytext = rtl::Trim(first.ytext);
        if (HasValue(first.y)) break;
        points.Delete(0);
    }
}

// The text a cell shows, which is also what FitColumns measures. A missing x reads "***" and a
// missing y "****"; a typed "-5" is shown as "- 5" while the stored text keeps its form.
std::string TableCellText(const ttabelrec& point, bool isx)
{
    std::string s = isx ? point.xtext : point.ytext;
    if (!HasValue(isx ? point.x : point.y)) s = isx ? "***" : "****";
    // Negative numbers carry a blank after their sign, as every number text does.
    if (s.size() > 1 && s[0] == '-' && s[1] != ' ') s.insert(1, " ");
    return s;
}

// Builds the tree a table function is stored as: a list node, below it one table node, below that
// a node per point with both numbers and the texts as typed. vultabel reads the same shape back,
// so the two must change together.
void WriteTablePoints(tfunctie& table, const ttabellist& points)
{
    auto root = std::make_unique<teditnode>();
    root->kind = EditList;
    root->text = "tabellijst";
    teditnode* node = CreateChildNode(EditTable, root.get(), "tabeltype");
    for (const ttabelrec& r : points) {
        teditnode* p = CreateChildNode(EditTablePoint, node, "");
        p->xvalue = r.x;
        p->yvalue = r.y;
        p->xtext = r.xtext;
        p->ytext = r.ytext;
    }
    // The tree has to be in place before Compile, which works from it.
    table.edittree = std::move(root);
    // A table compiles to its points: the constant table and the two code bytes.
    std::string error;
    table.Compile(tcompileoptions{}, error);
}

// ------------------------------------------------------------------ the dialog

Ttabelinform::Ttabelinform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ttabelinform"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    namepanel_ = new QWidget(this);
    namepanel_->setObjectName(QStringLiteral("Panel2"));
    auto* nl = new QHBoxLayout(namepanel_);
    auto* namelabel = new QLabel(QStringLiteral("Name Table"), namepanel_);
    namelabel->setObjectName(QStringLiteral("Label1"));
    name_ = new QLineEdit(namepanel_);
    name_->setObjectName(QStringLiteral("Edit1"));
    name_->setMaxLength(MaxFunctieNameLength);
    connect_ = new QCheckBox(QStringLiteral("Connect points"), namepanel_);
    connect_->setObjectName(QStringLiteral("CheckBox1"));
    pointson_ = new QCheckBox(QStringLiteral("Points on"), namepanel_);
    pointson_->setObjectName(QStringLiteral("CheckBox2"));
    pointson_->setChecked(true);
    nl->addWidget(namelabel);
    nl->addWidget(name_, 1);
    nl->addSpacing(12);
    nl->addWidget(connect_);
    nl->addWidget(pointson_);
    outer->addWidget(namepanel_);

    auto* gridpanel = new QWidget(this);
    auto* gl = new QVBoxLayout(gridpanel);
    gl->setContentsMargins(8, 4, 8, 4);
    grid_ = new common::TListGrid(gridpanel);
    grid_->setObjectName(QStringLiteral("ListGrid1"));
    gl->addWidget(grid_);
    outer->addWidget(gridpanel, 1);

    buttonpanel_ = new QWidget(this);
    buttonpanel_->setObjectName(QStringLiteral("Panel1"));
    auto* bl = new QHBoxLayout(buttonpanel_);
    auto* insert = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogNewFolder), QString(), buttonpanel_);
    insert->setObjectName(QStringLiteral("BitBtn2"));
    insert->setToolTip(QStringLiteral("Insert Point"));
    auto* remove = new QPushButton(style()->standardIcon(QStyle::SP_TrashIcon), QString(), buttonpanel_);
    remove->setObjectName(QStringLiteral("BitBtn3"));
    remove->setToolTip(QStringLiteral("Delete Point"));
    auto* help = new QPushButton(style()->standardIcon(QStyle::SP_DialogHelpButton), QString(), buttonpanel_);
    help->setObjectName(QStringLiteral("HelpBtn"));
    help->setToolTip(QStringLiteral("Help"));
    auto* ok = new QPushButton(QStringLiteral("OK"), buttonpanel_);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), buttonpanel_);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    // Without auto-default, Enter pressed while editing a cell or the name does not trigger one of
    // these buttons.
    for (QPushButton* b : {insert, remove, help, ok, cancel}) b->setAutoDefault(false);
    bl->addWidget(insert);
    bl->addWidget(remove);
    bl->addStretch(1);
    bl->addWidget(ok);
    bl->addWidget(cancel);
    bl->addWidget(help);
    outer->addWidget(buttonpanel_);

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(10);
    connect(timer_, &QTimer::timeout, this, &Ttabelinform::Timer1Timer);

    connect(insert, &QPushButton::clicked, this, &Ttabelinform::BitBtn2Click);
    connect(remove, &QPushButton::clicked, this, &Ttabelinform::BitBtn3Click);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(2); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // At least one of the two stays on.
    connect(connect_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) pointson_->setChecked(true);
    });
    connect(pointson_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) connect_->setChecked(true);
    });

    // Hands the grid the text to edit. Missing points are added first, so that PointAt finds a
    // real point for this cell instead of clamping to the last one.
    grid_->OnGetEditText = [this](int col, int row) {
        const int pos = horizontal_ ? col : row;
        // A cell beyond the list belongs to a point the grid is about to show.
        while (pos > points.Count()) {
            auto r = std::make_unique<ttabelrec>();
            if (ActiveProfile().aanvullen) {
                r->x = 1;
                r->xtext = "1";
            }
            points.Add(std::move(r));
        }
        bool isx = false;
        ttabelrec& p = PointAt(col, row, isx);
        return isx ? p.xtext : p.ytext;
    };
    // Follows the typing. Text that is not yet a number, such as a lone minus sign, leaves the
    // last good value in place; EndEdit decides what happens to it when editing ends. Emptied text
    // unsets the coordinate at once.
    grid_->OnSetEditText = [this](int col, int row, const std::string& text) {
        bool isx = false;
        ttabelrec& p = PointAt(col, row, isx);
        const std::string t = rtl::Trim(text);
        extended v = UnsetValue;
        if (t.empty() || ReadNumber(t, v)) {
            (isx ? p.x : p.y) = t.empty() ? UnsetValue : v;
            (isx ? p.xtext : p.ytext) = t;
        }
    };
    // Filters single characters only, so "1-2" can still be typed; whether the whole text is a
    // number is decided by ReadNumber.
    grid_->OnKeyPress = [](char c) { return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.'; };
    grid_->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, bool fixed, bool) {
        DrawCell(p, col, row, r, fixed);
    };
    connect(grid_, &common::TListGrid::onendedit, this,
            [this](common::TListGrid*, int col, int row, const std::string& text) { EndEdit(col, row, text); });
    // Points appended, inserted or deleted move the columns: their widths follow once the grid has.
    connect(grid_, &common::TListGrid::onrowschanged, this,
            [this](common::TListGrid*) { QTimer::singleShot(0, this, [this] { FitColumns(); }); });
    // After an insertion the focus goes to the y cell of the current point, which is row 1 when
    // horizontal and column 1 when vertical.
    connect(grid_, &common::TListGrid::oninsertregel, this, [this](common::TListGrid*) {
        if (horizontal_)
            grid_->FocusCell(grid_->Col(), 1);
        else
            grid_->FocusCell(1, grid_->Row());
    });
}

Ttabelinform::~Ttabelinform()
{
    // The grid must not reach the list while both go.
    grid_->SetList(nullptr);
}

// Maps a grid cell to its point and tells whether the cell holds x. Position 0 is the label cell,
// so position 1 is points[0]. Positions outside the list are clamped to the nearest point, which
// requires at least one point in the list.
ttabelrec& Ttabelinform::PointAt(int col, int row, bool& isx)
{
    isx = horizontal_ ? row == 0 : col == 0;
    const int pos = horizontal_ ? col : row;
    return points[std::clamp(pos, 1, points.Count()) - 1];
}

void Ttabelinform::vultabel(tfunctielijst* doc)
{
    document = doc;
    // The grid is detached while the list is rebuilt, so that it does not use points that are
    // being deleted; it gets the list back once layout and contents are ready.
    grid_->SetList(nullptr);
    points.Clear();
    if (isnew || !table) {
        name_->setText(TabelinQ(document->NewFunctionName()));
        connect_->setChecked(true);
    } else {
        name_->setText(TabelinQ(table->name));
        connect_->setChecked(!table->tablepointsonly);
        pointson_->setChecked(table->tablemarkpoints);
        const teditnode* root = table->edittree.get();
        // The table node is either the root itself or the root's first child, as WriteTablePoints
        // makes it. A function without a tree opens with an empty list.
        const teditnode* node = !root ? nullptr : root->kind == EditTable ? root : root->Count() > 0 ? root->Child(0) : nullptr;
        if (node)
            for (const auto& c : node->children)
                if (c->kind == EditTablePoint)
                    points.Add(std::make_unique<ttabelrec>(ttabelrec{c->xvalue, c->yvalue, c->xtext, c->ytext}));
    }
    const QRect screen = (this->screen() ? this->screen() : QApplication::primaryScreen())->availableGeometry();
    horizontal_ = ActiveProfile().invoertabel == 0;
    grid_->SetHorizontal(horizontal_);
    if (horizontal_) {
        grid_->SetFixedCols(1);
        grid_->SetColWidth(0, 110);
        grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Room for exactly the x row and the y row, plus the scroll bar that is always shown and
        // the frame.
        const int rows = 2 * grid_->verticalHeader()->defaultSectionSize();
        grid_->setMinimumHeight(rows + grid_->horizontalScrollBar()->sizeHint().height() + 2 * grid_->frameWidth());
        setMaximumHeight(buttonpanel_->sizeHint().height() + namepanel_->sizeHint().height() + 8 + 150);
        setMinimumWidth(screen.width() * 2 / 3);
    } else {
        grid_->SetColCount(2);
        grid_->SetFixedCols(0);
        grid_->SetColWidth(0, 120);
        grid_->SetColWidth(1, 120);
        grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setMaximumWidth(450);
        setMinimumHeight(350);
    }
    grid_->SetList(&points);
    FitColumns();
}

// Widens columns to their widest text plus 12 pixels, which covers the 5 pixel gap DrawCell leaves
// at the right. In the horizontal layout each point has its own column, fitted to both its x and
// y; in the vertical layout the two columns are fitted over all points and are at least 120 wide.
void Ttabelinform::FitColumns()
{
    const QFontMetrics metrics(grid_->font());
    auto fit = [&](int least, const ttabelrec& point, bool isx) {
        return std::max(least, metrics.horizontalAdvance(TabelinQ(TableCellText(point, isx))) + 12);
    };
    if (horizontal_) {
        const int least = grid_->horizontalHeader()->defaultSectionSize();
        for (int pos = 1; pos < grid_->ColCount(); ++pos)
            grid_->SetColWidth(pos, pos <= points.Count()
                                        ? fit(fit(least, points[pos - 1], true), points[pos - 1], false)
                                        : least);
    } else {
        int x = 120, y = 120;
        for (const ttabelrec& point : points) {
            x = fit(x, point, true);
            y = fit(y, point, false);
        }
        grid_->SetColWidth(0, x);
        grid_->SetColWidth(1, y);
    }
}

void Ttabelinform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored, and must not reset oldname or start the timer again.
    if (!e->spontaneous()) FormActivate();
}

void Ttabelinform::FormActivate()
{
    // Remembered so that FormCloseQuery lets an existing table keep its own name.
    oldname = isnew || !table ? std::string() : table->name;
    setWindowTitle(isnew ? QStringLiteral("New table") : QStringLiteral("Edit table"));
    // The axis names are asked for from the timer, so this show event can finish first.
    // Timer1Timer uses document and axes without testing them and relies on this condition.
    if (document && document->axes && document->axes->xname.empty()) timer_->start();
}

void Ttabelinform::Timer1Timer()
{
    // The timer repeats every 10 ms, so it is stopped before the dialog opens to make this happen
    // once.
    timer_->stop();
    std::unique_ptr<t_assen> newaxes;
    bool replace = false, changed = false;
    AxisNamesDialog(false, nullptr, *document->axes, newaxes, replace, changed, this);
    // New axes replace the document's. If none came back, replace is not set and the x axis still
    // has no name, the table dialog is cancelled too.
    if (newaxes)
        document->axes = std::move(newaxes);
    else if (!replace && document->axes->xname.empty())
        reject();
    grid_->viewport()->update();
}

void Ttabelinform::DrawCell(QPainter& p, int col, int row, const QRect& r, bool fixed)
{
    const bool label = horizontal_ ? col == 0 : row == 0;
    const bool isx = horizontal_ ? row == 0 : col == 0;
    if (label) {
        if (!document || !document->axes) return;
        const QString name = TabelinQ(isx ? document->axes->xname : document->axes->yname);
        if (horizontal_)
            p.drawText(r.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, name);
        else
            p.drawText(r, Qt::AlignCenter, name);
        return;
    }
    (void)fixed;
    const int pos = horizontal_ ? col : row;
    // The grid can show cells past the end of the list; they stay blank.
    if (pos < 1 || pos > points.Count()) return;
    const ttabelrec& pt = points[pos - 1];
    const std::string s = TableCellText(pt, isx);
    if (!horizontal_ && s.empty()) return;
    p.drawText(r.adjusted(0, 0, -5, 0), Qt::AlignRight | Qt::AlignVCenter, TabelinQ(s));
}

// Settles a cell when its editing ends. Unlike the callback that follows the typing, it clears the
// coordinate when the final text is not a number, so number and text always agree afterwards.
void Ttabelinform::EndEdit(int col, int row, const std::string& text)
{
    grid_->accepted = true;
    bool isx = false;
    ttabelrec& p = PointAt(col, row, isx);
    const std::string t = rtl::Trim(text);
    extended v = UnsetValue;
    if (ReadNumber(t, v)) {
        (isx ? p.x : p.y) = v;
        (isx ? p.xtext : p.ytext) = t;
    } else {
        // What is no number is never kept.
        (isx ? p.x : p.y) = UnsetValue;
        (isx ? p.xtext : p.ytext).clear();
    }
    FitColumns();
}

void Ttabelinform::BitBtn2Click()
{
    // A cell still being edited is stored first, as its x may be one of the two neighbours used
    // below.
    grid_->ApplyEdit();
    const int p = grid_->ItemPos();
    const int i = p - 1;
    extended x = UnsetValue;
    // The new point gets the x halfway between its neighbours, read before the insertion shifts
    // them: at position 3, between x values 2 and 5, it becomes 3.5. Before the first point, past
    // the end or beside an unset x there is no midpoint and x stays unset.
    if (ActiveProfile().aanvullen && i >= 1 && i < points.Count() && HasValue(points[i - 1].x) && HasValue(points[i].x))
        x = (points[i - 1].x + points[i].x) / 2;
    const int before = points.Count();
    grid_->InsertRow(p);
    // Written only if the list really grew; otherwise an existing point would be overwritten. This
    // replaces the x that NewItem may have filled in.
    if (points.Count() > before && i >= 0 && i < points.Count()) {
        points[i].x = x;
        points[i].xtext = HasValue(x) ? NumberToText(-1, x) : std::string();
    }
    grid_->viewport()->update();
    grid_->setFocus();
}

void Ttabelinform::BitBtn3Click()
{
    grid_->DeleteRow(grid_->ItemPos());
    grid_->setFocus();
}

// Checks and saves on OK; false keeps the dialog open. The checks come before any change to the
// document, so a refused OK leaves the document as it was.
bool Ttabelinform::FormCloseQuery()
{
    const std::string typed = codec::FromQString(name_->text());
    std::string compact = rtl::UpperCase(typed);
    // Spaces are removed only to catch a name made of nothing but blanks; the comparison with
    // other names keeps them.
    std::erase(compact, ' ');
    if (compact.empty()) {
        ShowMessageKind("No table name", common::mtWarning, common::mbOK);
        return false;
    }
    const std::string upper = rtl::UpperCase(typed);
    // Names are compared without regard to case, and against other formulas only when the name
    // differs from the one the table had on opening.
    if (upper != rtl::UpperCase(oldname))
        for (const tgraphitem& item : document->items)
            if (item.formula && rtl::UpperCase(item.formula->name) == upper) {
                ShowMessageKind("Name " + typed + " name is in use. Choose another name", common::mtWarning, common::mbOK);
                return false;
            }
    grid_->ApplyEdit();
    // Works on a copy, so that if nothing is left after trimming, the user still has the
    // incomplete points in the grid.
    ttabellist copy(points);
    SortAndTrimPoints(copy);
    if (copy.Count() == 0) {
        ShowMessageKind("The table is empty", common::mtWarning, common::mbOK);
        return false;
    }
    grid_->SetList(nullptr);
    points.Clear();
    for (const ttabelrec& r : copy) points.Add(std::make_unique<ttabelrec>(r));
    grid_->SetList(&points);
    if (isnew || !table) {
        auto f = std::make_unique<tfunctie>();
        f->SetName(typed);
        f->code = std::string{char(100), char(204)};
        // The plain pointer is taken before ownership moves to the document; the lines below go on
        // using it.
        table = f.get();
        document->Add(std::move(f));
    }
    WriteTablePoints(*table, points);
    table->SetName(typed);
    table->tablepointsonly = !connect_->isChecked();
    table->tablemarkpoints = pointson_->isChecked();
    // Comes last, because the axes are to be fitted with the new points already in the table.
    document->FitAxes();
    return true;
}

void Ttabelinform::done(int r)
{
    // Returning without calling the base keeps the dialog open after a failed check. Cancel
    // arrives with another result and skips the check.
    if (r == QDialog::Accepted && !FormCloseQuery()) return;
    QDialog::done(r);
}

}  // namespace graphing
