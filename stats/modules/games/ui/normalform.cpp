/*
 * Shows the payoffs of the current game tree as a grid for two to four players and sends the same
 * table to the printer, clipboard or word processor. prepareform computes the normal form and
 * spreads the players over the rows (a_, b_) and the columns (c_, d_), and the other methods rely
 * on that layout. A cell is turned into a strategy per player and then into one profile number,
 * the index into the tree's payoffs and best responses. Selecting a cell marks its strategies in
 * the tree and emits MarksChanged. A found mixed solution adds one row and one column, which
 * Header() accounts for.
 */
#include "stats/modules/games/ui/normalform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "common/frame/onscreen.h"
#include "common/messages/messages.h"
#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/mixed.h"
#include "stats/modules/games/mixedsearch.h"
#include "stats/modules/games/ui/mixedform.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

QString NormalQ(const std::string& s) { return codec::ToQString(s); }
// The lowest byte is red, then green, then blue: 0x0000ff becomes pure red.
QColor NormalToQColor(int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }
QFont NormalTreeQFont() { return canvas::ToQFont(GameTreeFont(), 96); }

// The number of decimals comes from the active profile, so the grid, the column widths and the
// exported table show the same text for a payoff.
std::string Value(rtl::extended v) { return FormatReal(ActiveProfile().algdecimaal, v); }

// The list a display mode uses: 0 all strategies, 1 the distinct ones, 2 the undominated ones.
int ListOf(int mode) { return mode == 0 ? 0 : mode == 3 ? 2 : 1; }

}  // namespace

TNormalForm::TNormalForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NormalForm"));
    setWindowTitle(QStringLiteral("NormalForm"));
    // The dialog deletes itself when it is closed, so it has to be created with new and not on the
    // stack.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    main->addLayout(top);
    RadioGroup1 = new QGroupBox(QStringLiteral("Dominated"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* rl = new QGridLayout(RadioGroup1);
    const char* texts[4] = {"Show all", "Hide equals", "Dominated gray", "Hide dominated"};
    for (int i = 0; i < 4; ++i) {
        Items[i] = new QRadioButton(QString::fromLatin1(texts[i]), RadioGroup1);
        Items[i]->setObjectName(QStringLiteral("RadioItem%1").arg(i));
        // Fills the group column by column: item 1 goes below item 0, and item 2 starts the second
        // column at row 2 % 2 = 0, column 2 / 2 = 1.
        rl->addWidget(Items[i], i % 2, i / 2);
    }
    // Checked before the toggled signals are connected, so Apply does not run until prepareform
    // has worked out the grid sizes.
    Items[0]->setChecked(true);
    top->addWidget(RadioGroup1);
    CheckBox1 = new QCheckBox(QStringLiteral("Underline"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    top->addWidget(CheckBox1);
    auto tool = [&](const char* name, const char* text, const char* hint) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(text));
        b->setToolTip(QString::fromLatin1(hint));
        top->addWidget(b);
        return b;
    };
    BitBtn3 = tool("BitBtn3", "Fit", "Autofit");
    wordbutton = tool("wordbutton", "Word", "Word");
    BitBtn1 = tool("BitBtn1", "Output", "Uitvoer");
    Button1 = new QPushButton(QStringLiteral("Explain mixed strategy"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    top->addWidget(Button1);

    // The search for mixed equilibria: built, but not offered to users.
    GroupBox3 = new QGroupBox(QStringLiteral("Mixed Strategies"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* ml = new QHBoxLayout(GroupBox3);
    auto button = [&](const char* name, const QString& text, bool enabled) {
        auto* b = new QPushButton(text, GroupBox3);
        b->setObjectName(QString::fromLatin1(name));
        b->setEnabled(enabled);
        ml->addWidget(b);
        return b;
    };
    BitBtn7 = button("BitBtn7", QString(), true);
    BitBtn7->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    BitBtn10 = button("BitBtn10", QString(), false);
    BitBtn10->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    BitBtn9 = button("BitBtn9", QStringLiteral("<"), false);
    BitBtn8 = button("BitBtn8", QStringLiteral(">"), false);
    Label1 = new QLabel(QStringLiteral("....."), GroupBox3);
    Label1->setObjectName(QStringLiteral("Label1"));
    ml->addWidget(Label1);
    top->addWidget(GroupBox3);
    GroupBox3->setVisible(false);
    top->addStretch(1);

    DrawGrid1 = new widgets::TDrawGrid(this);
    DrawGrid1->setObjectName(QStringLiteral("DrawGrid1"));
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetFixedCols(1);
    DrawGrid1->SetDefaultRowHeight(24);
    DrawGrid1->SetDefaultColWidth(120);
    // DrawCell paints the whole cell, background included.
    DrawGrid1->DefaultDrawing = false;
    main->addWidget(DrawGrid1, 1);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned) { DrawCell(p, col, row, r); };
    // Ctrl+C: the payoff table as the clipboard output writes it.
    DrawGrid1->OnCopy = [this] { return codec::ToQString(TableClipboardText(*MakeTable())); };
    DrawGrid1->OnSelectCell = [this](int col, int row, bool& can) {
        // No cell is refused; SelectCell itself ignores the header cells.
        can = true;
        SelectCell(col, row);
    };

    for (QRadioButton* item : Items)
        connect(item, &QRadioButton::toggled, this, [this](bool on) {
            if (on) RadioGroup1Click();
        });
    // Underlining changes neither the sizes nor the strategies shown, so a repaint is enough.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { DrawGrid1->Invalidate(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { Autofit(); });
    connect(wordbutton, &QToolButton::clicked, this, [this] { Output(3); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] {
        Tprintselform dialog(this);
        if (dialog.exec() != QDialog::Accepted) return;
        const int target = dialog.ItemIndex();
        // The text form needs the dialog's own memo and is therefore handled here; the other
        // choices go to Output, which has no case for 1.
        if (target == 1) {
            auto table = MakeTable();
            table->MakeTextLines();
            dialog.Memo1->Lines = table->lines;
            dialog.doit(true);
            return;
        }
        Output(target);
    });
    connect(Button1, &QPushButton::clicked, this, [this] { ExplainMixed(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { SearchMixed(); });
    connect(BitBtn10, &QPushButton::clicked, this, [this] { StopMixed(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { StepMixed(1); });
    connect(BitBtn9, &QPushButton::clicked, this, [this] { StepMixed(-1); });
    resize(700, 300);
}

TNormalForm::~TNormalForm() = default;

// Needs a current game tree; the pointer is dereferenced without a test.
tgamesboom& TNormalForm::Tree() const { return *CurrentGameTree(); }

// Must return true before the window is shown. On false the user has already had the message, and
// the caller has nothing left to explain.
bool TNormalForm::prepareform()
{
    tgamesboom& t = Tree();
    // Asked before computing, so that a tree with too many profiles is turned away before its
    // table is built.
    if (!t.NormalFormFits()) {
        common::ShowMessageBox(TooManyProfilesText, "", common::mtWarning, common::mbOK);
        return false;
    }
    t.ComputeNormalForm();
    t.ReduceStrategies();
    // Entry 0 of the players is not counted, and the loops over players in this dialog start at 1
    // for the same reason.
    const int k = int(t.players.size()) - 1;
    if (k < 2 || k > 4) {
        common::ShowMessageBox("The normal form can be shown for 2 to 4 players.", "", common::mtWarning, common::mbOK);
        return false;
    }
    // The layout for two players: player 1 on the rows and player 2 on the columns. A value of -1
    // means that the axis has no second player.
    a_ = 1, b_ = -1, c_ = 2, d_ = -1;
    if (k == 3) {
        const double n1 = t.players[1]->strategycount, n2 = t.players[2]->strategycount,
                     n3 = t.players[3]->strategycount;
        // The side of a square grid with the same number of cells; the three players are split so
        // that the grid comes near it. With 4, 2 and 2 strategies x is 4: player 3 is 2 away and
        // player 1 is 0 away, so player 1 gets the rows alone and the grid is 4 by 4. With 2, 2
        // and 4 it is the other way round, and player 3 gets the columns alone.
        const double x = std::sqrt(n1 * n2 * n3);
        if (std::fabs(n3 - x) >= std::fabs(n1 - x)) {
            a_ = 1, c_ = 2, d_ = 3;
        } else {
            a_ = 1, b_ = 2, c_ = 3;
        }
    } else if (k == 4) {
        a_ = 1, b_ = 2, c_ = 3, d_ = 4;
    }
    auto count = [&](int player, int list) {
        if (player < 0) return 1;
        const tspeler& p = *t.players[size_t(player)];
        return list == 0 ? p.strategycount : list == 1 ? int(p.distinct.size()) : int(p.undominated.size());
    };
    // The sizes are worked out once for all three lists, so changing the display mode only picks
    // another pair. An absent player counts as 1 and leaves the product unchanged; the 1 added is
    // the header.
    for (int l = 0; l < 3; ++l) {
        rows_[l] = count(a_, l) * count(b_, l) + 1;
        cols_[l] = count(c_, l) * count(d_, l) + 1;
    }
    DrawGrid1->setFont(NormalTreeQFont());
    Apply();
    // Three rows and three columns are a header plus two strategies each way. ExplainMixed reads
    // exactly those four cells, so the button must not show for a larger grid.
    Button1->setVisible(DrawGrid1->RowCount() == 3 && DrawGrid1->ColCount() == 3);
    return true;
}

int TNormalForm::Mode() const
{
    for (int i = 0; i < 4; ++i)
        if (Items[i]->isChecked()) return i;
    return 0;
}

// A mode outside 0 to 3 is moved to the nearest one, so 7 becomes 3. Checking the button also runs
// Apply through its toggled signal, unless it was checked already.
void TNormalForm::SetMode(int mode) { Items[std::clamp(mode, 0, 3)]->setChecked(true); }

// Has to be called after every change of the mode or of mixedheader_, since both decide how many
// rows and columns the grid has.
void TNormalForm::Apply()
{
    const int l = ListOf(Mode());
    DrawGrid1->SetRowCount(rows_[l] + mixedheader_);
    DrawGrid1->SetColCount(cols_[l] + mixedheader_);
    DrawGrid1->Invalidate();
}

void TNormalForm::RadioGroup1Click()
{
    Apply();
    DrawGrid1->setFocus();
}

int TNormalForm::Count(int player) const
{
    // An absent second player counts as one strategy, as it does in prepareform.
    if (player < 0) return 1;
    const tspeler& p = *Tree().players[size_t(player)];
    const int l = ListOf(Mode());
    return l == 0 ? p.strategycount : l == 1 ? int(p.distinct.size()) : int(p.undominated.size());
}

// Turns a place in the list on screen into the tree's own strategy number. If the distinct
// strategies are 0, 2 and 3, position 1 gives 2. A position beyond a shortened list gives 0; with
// all strategies shown, the position is returned as it is.
int TNormalForm::Strategy(int player, int position) const
{
    const tspeler& p = *Tree().players[size_t(player)];
    const int l = ListOf(Mode());
    if (l == 0) return position;
    const std::vector<int32_t>& v = l == 1 ? p.distinct : p.undominated;
    return position >= 0 && size_t(position) < v.size() ? v[size_t(position)] : 0;
}

// Takes the position in the shown list and not the strategy number, so the result of Strategy must
// not be passed in here.
std::string TNormalForm::Name(int player, int position) const
{
    tspeler& p = *Tree().players[size_t(player)];
    const int l = ListOf(Mode());
    return l == 0 ? p.StrategyName(position) : l == 1 ? p.DistinctStrategyName(position) : p.ReducedStrategyName(position);
}

// The second player varies fastest along an axis. With 3 strategies for that player, place 5 gives
// p1 = 5 / 3 = 1 and p2 = 5 % 3 = 2. Without a second player the place belongs to the first one
// alone.
void TNormalForm::Split(int q, int, int second, int& p1, int& p2) const
{
    if (second < 0) {
        p1 = q;
        p2 = 0;
        return;
    }
    const int n = Count(second);
    p1 = q / n;
    p2 = q % n;
}

// Each name is paired with its player's number, so that the drawing and the table can give the
// parts of one header different colours.
std::vector<std::pair<std::string, int>> TNormalForm::AxisName(int q, int first, int second) const
{
    int p1 = 0, p2 = 0;
    Split(q, first, second, p1, p2);
    std::vector<std::pair<std::string, int>> parts{{Name(first, p1), first}};
    if (second >= 0) parts.push_back({Name(second, p2), second});
    return parts;
}

std::vector<std::pair<std::string, int>> TNormalForm::geefnaamrij(int row) const
{
    // Grid rows include the header and, with a mixed solution, one more row; both are taken off to
    // get the place on the axis. Only rows from 1 + Header() on are meant to be passed.
    return AxisName(row - 1 - Header(), a_, b_);
}

std::vector<std::pair<std::string, int>> TNormalForm::geefnaamkolom(int col) const
{
    return AxisName(col - 1 - Header(), c_, d_);
}

// The result is indexed by player number. Entry 0 stays 0 and is skipped by the callers. Both axes
// are needed to fill the rest, as each holds only part of the players.
std::vector<int> TNormalForm::geefnumbers(int col, int row) const
{
    std::vector<int> s(Tree().players.size(), 0);
    int p1 = 0, p2 = 0;
    Split(row - 1 - Header(), a_, b_, p1, p2);
    s[size_t(a_)] = Strategy(a_, p1);
    if (b_ >= 0) s[size_t(b_)] = Strategy(b_, p2);
    Split(col - 1 - Header(), c_, d_, p1, p2);
    s[size_t(c_)] = Strategy(c_, p1);
    if (d_ >= 0) s[size_t(d_)] = Strategy(d_, p2);
    return s;
}

// Adds up each strategy number times its player's place value, like the digits of a number. With
// places 3 and 1, strategies 1 and 2 give 1 * 3 + 2 * 1 = 5. The cell that holds the payoffs of a
// mixed solution is no profile and gives -1.
int TNormalForm::givenummer(int col, int row) const
{
    if (Header() == 1 && col == 1 && row == 1) return -1;
    const std::vector<int> s = geefnumbers(col, row);
    int number = 0;
    for (size_t i = 1; i < s.size(); ++i) number += s[i] * Tree().players[i]->profileplace;
    return number;
}

bool TNormalForm::Dominated(int col, int row) const
{
    // Only "Dominated gray" needs this: "Hide dominated" has already left these strategies out,
    // and the first two modes do not mark them. One dominated strategy in the profile is enough to
    // gray the whole cell.
    if (Mode() != 2) return false;
    const std::vector<int> s = geefnumbers(col, row);
    for (size_t i = 1; i < s.size(); ++i) {
        const auto& u = Tree().players[i]->undominated;
        if (std::find(u.begin(), u.end(), s[i]) == u.end()) return true;
    }
    return false;
}

// Short payoffs share a minimum width so that they line up below each other. If "WW" is 24 pixels
// wide, a slot is at least 16 + 3 = 19, while a text of 20 pixels gets 23.
int TNormalForm::SlotWidth(const std::string& text) const
{
    const QFontMetrics m(NormalTreeQFont());
    const int w = m.horizontalAdvance(QStringLiteral("WW"));
    return std::max(2 * w / 3, m.horizontalAdvance(NormalQ(text))) + w / 8;
}

// Adds up the same slots that DrawCell advances by, plus 10 for the margins. The two have to stay
// in step, or Autofit would make columns too narrow for their payoffs.
int TNormalForm::PayoffWidth(int col, int row) const
{
    const int n = givenummer(col, row);
    int width = 10;
    tgamesboom& t = Tree();
    for (size_t p = 1; p < t.players.size(); ++p)
        width += SlotWidth(n >= 0 ? Value(t.payofftable[size_t(n)][p]) : std::string());
    return width;
}

void TNormalForm::DrawCell(QPainter& p, int col, int row, const QRect& r)
{
    tgamesboom& t = Tree();
    p.setFont(NormalTreeQFont());
    const int h = Header();
    // The parts are measured as one text to centre them, then drawn one by one because each has
    // its own player's colour.
    auto headerparts = [&](const std::vector<std::pair<std::string, int>>& parts) {
        p.fillRect(r, QColor(240, 240, 240));
        QString all;
        for (size_t i = 0; i < parts.size(); ++i) all += (i ? QStringLiteral(" ") : QString()) + NormalQ(parts[i].first);
        const QFontMetrics m(p.font());
        int x = r.left() + (r.width() - m.horizontalAdvance(all)) / 2;
        for (size_t i = 0; i < parts.size(); ++i) {
            const QString s = (i ? QStringLiteral(" ") : QString()) + NormalQ(parts[i].first);
            p.setPen(NormalToQColor(t.players[size_t(parts[i].second)]->colour));
            p.drawText(QPoint(x, r.top() + 2 + m.ascent()), s);
            x += m.horizontalAdvance(s);
        }
    };
    p.fillRect(r, Qt::white);
    if (row == 0 && col == 0) return;
    // Null unless the extra row and column are on and the index is valid. The solutions outlive
    // StopMixed, so the header has to be tested too.
    const tlosop* shown = h == 1 && size_t(shown_) < solutions_.size() ? solutions_[size_t(shown_)].get() : nullptr;
    if (h == 1 && (row == 1 || col == 1)) {
        const QFontMetrics m(p.font());
        if (row == 0 || col == 0) {
            const int player = row == 0 ? 2 : 1;
            p.setPen(NormalToQColor(t.players[size_t(player)]->colour));
            p.drawText(QPoint(r.left() + 5, r.top() + 2 + m.ascent()), NormalQ(t.players[size_t(player)]->name));
            return;
        }
        if (!shown) return;
        if (row == 1 && col == 1) {
            int x = r.left() + 5;
            for (int k = 1; k <= 2; ++k) {
                const std::string s = Value(shown->payoffs[size_t(k)]);
                // x is moved to the right end of the slot first and the text is drawn back from
                // there, which aligns the numbers to the right.
                x += SlotWidth(s);
                QFont f = p.font();
                f.setUnderline(true);
                p.setFont(f);
                p.setPen(NormalToQColor(t.players[size_t(k)]->colour));
                p.drawText(QPoint(x - m.horizontalAdvance(NormalQ(s)), r.top() + 2 + m.ascent()), NormalQ(s));
            }
            return;
        }
        const bool isrow = row == 1;
        const int q = (isrow ? col : row) - 1 - h;
        const int player = isrow ? 2 : 1;
        const auto& probs = isrow ? shown->probabilities2 : shown->probabilities1;
        // The probabilities are stored by strategy number while the grid shows places in a
        // possibly shortened list, hence the translation. A strategy beyond the end of the vector
        // is shown as 0.
        const int s = Strategy(player, q);
        const QString text = NormalQ(FormatRealTrim(-1, size_t(s) < probs.size() ? probs[size_t(s)] : 0));
        p.setPen(NormalToQColor(t.players[size_t(player)]->colour));
        p.drawText(r, Qt::AlignCenter, text);
        return;
    }
    if (row == 0) return headerparts(geefnaamkolom(col));
    if (col == 0) return headerparts(geefnaamrij(row));
    const int n = givenummer(col, row);
    // Cells without a profile in the table stay white and empty.
    if (n < 0 || size_t(n) >= t.payofftable.size()) return;
    bool equilibrium = true;
    // A pure equilibrium is a profile in which every player's strategy is a best response to the
    // others.
    for (size_t k = 1; k < t.players.size(); ++k) equilibrium = equilibrium && t.bestresponse[size_t(n)][k];
    const bool underline = CheckBox1->isChecked();
    const bool dominated = Dominated(col, row);
    // The cyan of an equilibrium goes with the underlining and disappears when that is switched
    // off. The gray of a dominated profile comes after it and wins.
    QColor background = equilibrium && underline ? QColor(Qt::cyan) : QColor(Qt::white);
    if (dominated) background = QColor(245, 245, 245);
    p.fillRect(r, background);
    const QFontMetrics m(p.font());
    int x = r.left() + 5;
    for (size_t k = 1; k < t.players.size(); ++k) {
        const std::string s = Value(t.payofftable[size_t(n)][k]);
        x += SlotWidth(s);
        QFont f = NormalTreeQFont();
        // A new font is taken for every payoff, so the underline of one player does not carry over
        // to the next.
        f.setUnderline(underline && t.bestresponse[size_t(n)][k]);
        p.setFont(f);
        p.setPen(dominated ? QColor(Qt::gray) : NormalToQColor(t.players[k]->colour));
        p.drawText(QPoint(x - QFontMetrics(f).horizontalAdvance(NormalQ(s)), r.top() + 2 + m.ascent()), NormalQ(s));
    }
}

// Fits every column to its widest text, then sizes the window to the grid. The widths depend on
// the mode, the decimals and the solution shown, and they are not adjusted again until this is
// called.
void TNormalForm::Autofit()
{
    const QFontMetrics m(NormalTreeQFont());
    auto headerwidth = [&](const std::vector<std::pair<std::string, int>>& parts) {
        QString all;
        for (size_t i = 0; i < parts.size(); ++i) all += (i ? QStringLiteral(" ") : QString()) + NormalQ(parts[i].first);
        return m.horizontalAdvance(all) + 10;
    };
    const int h = Header();
    int w0 = 10;
    for (int r = 1 + h; r < DrawGrid1->RowCount(); ++r) w0 = std::max(w0, headerwidth(geefnaamrij(r)));
    if (h == 1) w0 = std::max(w0, m.horizontalAdvance(NormalQ(Tree().players[1]->name)) + 10);
    DrawGrid1->SetColWidth(0, w0);
    int total = w0 + 60;
    if (h == 1 && size_t(shown_) < solutions_.size()) {
        int w = 10;
        for (int k = 1; k <= 2; ++k) w += SlotWidth(Value(solutions_[size_t(shown_)]->payoffs[size_t(k)]));
        DrawGrid1->SetColWidth(1, w + 10);
    }
    for (int c = 1 + h; c < DrawGrid1->ColCount(); ++c) {
        int w = headerwidth(geefnaamkolom(c));
        for (int r = 1 + h; r < DrawGrid1->RowCount(); ++r) w = std::max(w, PayoffWidth(c, r));
        DrawGrid1->SetColWidth(c, w);
        total += w + 10;
    }
    // The rows at their default height, the space above the grid and 60 pixels to spare: 3 rows of
    // 24 ask for 72 + 60 plus the top of the grid.
    const int height = DrawGrid1->RowCount() * DrawGrid1->DefaultRowHeight() + DrawGrid1->geometry().top() + 60;
    const int screenheight = screen() ? screen()->availableGeometry().height() : 1080;
    // Puts the window at the left edge and against the bottom of the screen, and never narrower
    // than the group of display modes.
    setGeometry(0, screenheight - height, std::max(RadioGroup1->width(), total), height);
    common::KeepInsideScreen(*this);  // the title bar above the bottom-most place
    DrawGrid1->Invalidate();
    DrawGrid1->setFocus();
}

void TNormalForm::SelectCell(int col, int row)
{
    tgamesboom& t = Tree();
    const int h = Header();
    // Header cells stand for no profile, so selecting one leaves the marks in the tree as they
    // were.
    if (col < 1 + h || row < 1 + h) return;
    t.root->SetPendingAll(true);
    // The marks of the previous cell are removed before new ones are set; otherwise the branches
    // of both would stay bold.
    t.root->ClearBold();
    t.root->BoldChanceBranches();
    // Strategies are marked only when all of them are shown. In the other modes just the chance
    // branches become bold, but the signal is still emitted so that the tree is redrawn.
    if (Mode() == 0) {
        const std::vector<int> s = geefnumbers(col, row);
        for (int player : {c_, d_, a_, b_}) {
            if (player < 0) continue;
            tspeler& p = *t.players[size_t(player)];
            // Decoding sets the player to this strategy, and marking then works from that state,
            // so the two calls belong together in this order.
            p.DecodeStrategy(s[size_t(player)]);
            p.MarkStrategyBranches();
        }
    }
    emit MarksChanged();
}

void TNormalForm::ExplainMixed()
{
    // True means that the window has already been shown and closed again. Otherwise a new game is
    // filled from the four cells of the grid.
    if (ExplainMixedStrategy(Tree(), this)) return;
    // Not the tree of a plain 2 x 2 game: the game as the normal form shows it.
    tgamesboom& t = Tree();
    auto game = tmixed::CreateWithDefaults();
    // Only the first name of each header is used; a second player on the same axis does not appear
    // in the name.
    game->names[0] = geefnaamrij(1)[0].first;
    game->names[1] = geefnaamrij(2)[0].first;
    game->names[2] = geefnaamkolom(1)[0].first;
    game->names[3] = geefnaamkolom(2)[0].first;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const int n = givenummer(j + 1, i + 1);
            for (int k = 0; k < 2; ++k) {
                const rtl::extended v = t.payofftable[size_t(n)][size_t(k + 1)];
                tbreuk f;
                // The text holds no more decimals than the profile shows, so a fractional payoff
                // enters as displayed. A whole payoff is set directly instead: 3 becomes exactly 3
                // / 1 whatever the number of decimals.
                f.SetText(Value(v));
                if (v == std::round(v)) {
                    f.numerator = int32_t(std::lround(v));
                    f.denominator = 1;
                    f.exact = true;
                }
                game->M[size_t(i)][size_t(j)][size_t(k)] = f;
            }
        }
    ShowMixedGame(std::move(game), this);
}

// Follows the grid as it is now, including the mode and the extra row and column. Each grid column
// becomes one table column per player, so the payoffs stand in separate cells.
std::unique_ptr<ttabel> TNormalForm::MakeTable() const
{
    tgamesboom& t = Tree();
    const int k = int(t.players.size()) - 1;
    const int h = Header();
    const int rowheaders = b_ >= 0 ? 2 : 1, colheaders = d_ >= 0 ? 2 : 1;
    const int gridrows = DrawGrid1->RowCount(), gridcols = DrawGrid1->ColCount();
    // A game of 2 by 2 for two players has a grid of 3 by 3 and gives 1 + 2 = 3 table rows and 1 +
    // 2 * 2 = 5 table columns.
    const int tablerows = colheaders + (gridrows - 1);
    const int tablecols = rowheaders + (gridcols - 1) * k;
    auto table = std::make_unique<ttabel>(uint32_t(tablerows), tablecols);
    auto cell = [&](int r, int c) -> tcel& { return table->cells[size_t(r)][size_t(c)]; };
    // Column headers: one row per column player, each spanning its group of player columns.
    for (int gc = 1 + h; gc < gridcols; ++gc) {
        const auto parts = geefnaamkolom(gc);
        const int c0 = rowheaders + (gc - 1) * k;
        for (size_t i = 0; i < parts.size(); ++i) {
            tcel& x = cell(int(i), c0);
            x.text = parts[i].first;
            x.color = uint32_t(t.players[size_t(parts[i].second)]->colour);
            x.align = 2;
            // The header stands in the first column of its group and is spread over the k payoff
            // columns below it.
            if (k > 1) table->merges.push_back({c0, int(i), c0 + k - 1, int(i)});
        }
    }
    for (int gr = 1 + h; gr < gridrows; ++gr) {
        const auto parts = geefnaamrij(gr);
        const int r = colheaders + gr - 1;
        for (size_t i = 0; i < parts.size(); ++i) {
            tcel& x = cell(r, int(i));
            x.text = parts[i].first;
            x.color = uint32_t(t.players[size_t(parts[i].second)]->colour);
            x.align = 2;
        }
        for (int gc = 1 + h; gc < gridcols; ++gc) {
            const int n = givenummer(gc, gr);
            const bool dominated = Dominated(gc, gr);
            for (int p = 1; p <= k; ++p) {
                // For two players, the second payoff in grid column 2 lands in column 1 + (2 - 1)
                // * 2 + 2 - 1 = 4, the last of the five.
                tcel& x = cell(r, rowheaders + (gc - 1) * k + p - 1);
                x.text = Value(t.payofftable[size_t(n)][size_t(p)]);
                x.color = dominated ? 0x808080u : uint32_t(t.players[size_t(p)]->colour);
                x.align = 1;
                if (t.bestresponse[size_t(n)][size_t(p)]) {
                    x.underline = true;
                    x.spare1 = 1;
                }
            }
        }
    }
    const tlosop* shown = h == 1 && size_t(shown_) < solutions_.size() ? solutions_[size_t(shown_)].get() : nullptr;
    // The fixed rows and columns below count on one header each way. That holds because
    // SearchMixed refuses more than two players.
    if (shown) {
        cell(0, 1).text = t.players[1]->name;
        cell(1, 0).text = t.players[2]->name;
        for (int p = 1; p <= 2; ++p) {
            tcel& x = cell(1, p);
            x.text = Value(shown->payoffs[size_t(p)]);
            x.spare1 = 1;
            x.underline = true;
        }
        for (int gc = 2; gc < gridcols; ++gc) {
            // The two headers are taken off to get the position, which Strategy turns into the
            // index of the probability.
            const int s = Strategy(2, gc - 2);
            cell(1, rowheaders + (gc - 1) * k).text = Value(size_t(s) < shown->probabilities2.size() ? shown->probabilities2[size_t(s)] : 0);
        }
        for (int gr = 2; gr < gridrows; ++gr) {
            const int s = Strategy(1, gr - 2);
            cell(colheaders + gr - 1, 1).text = Value(size_t(s) < shown->probabilities1.size() ? shown->probabilities1[size_t(s)] : 0);
        }
        for (int r = 1; r < tablerows; ++r) table->rules.push_back({0, r, tablecols - 1, r, 3, 3});
    } else {
        table->rules.push_back({0, colheaders, tablecols - 1, colheaders, 3, 3});
    }
    // A vertical rule at the start of each strategy's group keeps the payoffs of neighbouring
    // strategies apart.
    for (int gc = 1 + h; gc < gridcols; ++gc)
        table->rules.push_back({rowheaders + (gc - 1) * k, 0, rowheaders + (gc - 1) * k, tablerows - 1, 1, 3});
    // Comes last, when all merges have been collected.
    SortMerges(*table);
    return table;
}

void TNormalForm::Output(int target)
{
    auto table = MakeTable();
    switch (target) {
    case 0:
        PrintTable(*table);
        break;
    case 2:
        CopyTableToClipboard(*table);
        break;
    case 3:
        woordForm().SendTableToWord(*table);
        break;
    // A value without a case does nothing; the text form, 1, is handled by the button before it
    // gets here.
    default:
        break;
    }
}

void TNormalForm::SearchMixed()
{
    tgamesboom& t = Tree();
    // Entry 0 is not counted, so a size of 3 means two players.
    if (t.players.size() > 3) {
        common::ShowMessageBox("Mixed strategies can only be calculated for 2 players at maximum\rYou can export your "
                               "tree as an .efg file and calculate mixed strategies with another program.",
                               "", common::mtInformation, common::mbOK);
        return;
    }
    solutions_ = MixedStrategies(t);
    if (solutions_.empty()) {
        mixedheader_ = 0;
        common::ShowMessageBox("The program can not find mixed strategies", "", common::mtInformation, common::mbOK);
    } else {
        // Set before Apply, which adds it to the row and column counts. The first solution is
        // shown to begin with.
        mixedheader_ = 1;
        shown_ = 0;
        Apply();
        BitBtn8->setEnabled(true);
        BitBtn9->setEnabled(true);
        BitBtn10->setEnabled(true);
        // A new search is possible only after StopMixed, which turns this button on again.
        BitBtn7->setEnabled(false);
        GroupBox3->setTitle(QStringLiteral("%1 Mixed Strategies").arg(solutions_.size()));
    }
    DrawGrid1->setFocus();
}

void TNormalForm::StopMixed()
{
    BitBtn7->setEnabled(true);
    Label1->setText(QStringLiteral("...."));
    BitBtn8->setEnabled(false);
    BitBtn9->setEnabled(false);
    BitBtn10->setEnabled(false);
    // Taking the header away is enough to hide the solution. The list itself stays until the next
    // search replaces it.
    mixedheader_ = 0;
    Apply();
    GroupBox3->setTitle(QStringLiteral("Mixed Strategies"));
}

void TNormalForm::StepMixed(int delta)
{
    const int next = shown_ + delta;
    // Stops at the first and last solution instead of wrapping round; the label then keeps its
    // number.
    if (next < 0 || next >= int(solutions_.size())) return;
    shown_ = next;
    DrawGrid1->Invalidate();
    // Counted from 1 for the user: a step forward from the first solution shows 2.
    Label1->setText(QString::number(shown_ + 1));
}

void TNormalForm::closeEvent(QCloseEvent* e)
{
    if (!closed_) {
        // Set before the signal, so that a handler which closes the window again does not cause a
        // second Closed.
        closed_ = true;
        emit Closed();
    }
    QDialog::closeEvent(e);
}

}  // namespace stats
