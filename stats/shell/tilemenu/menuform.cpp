/*
 * Shows a full-window menu of up to ten tiles in two columns with stars between them, and hands
 * the user's choice on through ChosenCode. A level number picks the contents: prepareform loads
 * pictures, captions and buttons for it, closes the gaps and draws the fixed background, and
 * Recompose then adds tiles, stars and the moving picture for paintEvent. The constructor fills no
 * level, so prepareform has to run once the level is set. A choice sets ChosenCode and calls
 * close(); FormCloseQuery then decides whether the window really closes or stays open on another
 * level.
 */
#include "stats/shell/tilemenu/menuform.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "common/frame/maximised.h"
#include "common/menudrawing/menudrawing.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/draw/helptopic.h"
#include "stats/data/dataset.h"
#include "common/messages/messages.h"
#include "stats/app/edition.h"
#include "stats/app/settings.h"
#include "stats/shell/settings/aboutbox.h"
#include "stats/shell/state/shellstate.h"

namespace stats {

using namespace canvas;

namespace {

int Rnd(long double v) { return int(rtl::Round(v)); }

// Right and bottom edges are outside, so touching rectangles never both hold a point, and an empty
// rectangle holds none. The hit tests rely on that: a hidden tile or button has the rectangle
// {0,0,0,0}, and x >= 0 with x < 0 cannot both be true.
bool Holds(const canvas::TRect& r, int x, int y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

using ttiledef = tmenutiledef;
using tleveldef = tmenuleveldef;
using P = tinstelobject;

// Each tile gives its slot, caption, code, profile switch and, for a group, the codes of its
// pop-up list. Slots 1-5 are the left column and 6-10 the right one; numbers may be skipped, since
// Compact closes the gaps. A list opens only for a caption that contains "..". FillLevel looks a
// list's codes up among the tiles of the level with the group's own code, so a code that is
// missing there is dropped without a message. Code 5021 has a tile on level 4000 but no place in
// the list.
const std::vector<tleveldef>& TabulonLevels() {
    static const std::vector<tleveldef> levels = {
        // A group tile's pop-up list offers the group's modules by code, in the list's own order.
        {MainLevel, "Main menu",
         {{1, "Data analysis", 1000, &P::selbol_statistiek},
          {2, "Probability ...", 6000, &P::selbol_kansrek, {2002, 6002, 6003, 6004, 6011, 6007}},
          {3, "Simulations ...", 5000, &P::selbol_simulaties, {5025, 5015, 5001, 5002, 5017}},
          {4, "Applied Simulations ...", 4000, &P::selbol_simulaties2, {5004, 5008, 5009, 5007, 5013, 5006, 5014, 5003}},
          {5, "Samples...", 17000, &P::selbol_steekproevennu, {2004, 5016, 5051, 5053, 5010}},
          {6, "Data plot", 7000, &P::selbol_plot},
          {7, "Trees ...", 10000, &P::selbol_bomen, {6001, 6005, 6006, 6009}},
          {8, "Make data ...", 11000, &P::selbol_data_maken, {5005, 5020, 5011}},
          {9, "Testing hypotheses ...", 3000, &P::selbol_hypothese, {3008, 3001, 3002, 3005, 2011, 3003}}}},
        {3000, "Testing hypotheses",
         {{1, "Alternative test", 3008, &P::selbol_alternativ},
          {2, "Binomial test", 3001, &P::selbol_binomiaal_toets},
          {3, "z-test", 3002, &P::selbol_normaal_toets},
          {4, "Confidence intervals", 3003, &P::selbol_trouw},
          {6, "Randomisation test", 2011, &P::selbol_randomtest},
          {8, "t-test", 3005, &P::selbol_ttoets}}},
        {4000, "Applied Simulations",
         {{1, "Reservations", 5004, &P::selbol_no_show},
          {2, "Roulette", 5008, &P::selbol_roulette},
          {3, "One armed bandit", 5009, &P::selbol_fruitautomaat},
          {4, "Squares game", 5007, &P::selbol_monopoly},  // the key and picture names stay
          {5, "Randomized response", 5014, &P::selbol_rr},
          {6, "Smoking", 5003, &P::selbol_roken},
          {7, "Banks", 5013, &P::selbol_banken},
          {8, "Fast food shop", 5006, &P::selbol_snackbar},
          {9, "The law of small numbers", 5021, &P::selbol_counties}}},
        {5000, "Simulations",
         {{1, "Ball pool", 5025, &P::selbol_ballen},
          {3, "Random numbers", 5015, &P::selbol_random},
          {6, "Coins", 5001, &P::selbol_munten},
          {7, "Dice", 5002, &P::selbol_dobbel},
          {8, "Random rain", 5017, &P::selbol_regen}}},
        {6000, "Probability",
         {{1, "Distributions", 2002, &P::selbol_verdelingen},
          {2, "Galton board", 6002, &P::selbol_galton},
          {3, "Grid", 6003, &P::selbol_rooster},
          {4, "Markov processes", 6004, &P::selbol_markov},
          {6, "Combinatorics", 6011, &P::selbol_slimtellen},
          {7, "Frequency-grid", 6007, &P::selbol_raster}}},
        {10000, "Trees",
         {{1, "Regular tree", 6001, &P::selbol_kansboom},
          {2, "Free tree", 6005, &P::selbol_freediagram},
          {3, "Urn", 6006, &P::selbol_vaas},
          {6, "Table and tree", 6009, &P::selbol_tabelboom}}},
        {11000, "Make data",
         {{1, "Metronome", 5020, &P::selbol_metronoom},
          {2, "Reaction time", 5005, &P::selbol_reactiesnelheid},
          {3, "Artificial intelligence", 5011, &P::selbol_leren}}},
        {15000, "Survey", {}},
        {17000, "Samples",
         {{1, "Sampling distribution", 2004, &P::selbol_samplingdist},
          {4, "Regression lines", 5010, &P::selbol_demoregressie},
          {6, "Sampling for proportion", 5016, &P::selbol_sampling},
          {7, "Dancing samples", 5051, &P::selbol_dancing},
          {9, "Many samples from file", 5053, &P::selbol_veelsteekproeven}}},
    };
    return levels;
}

// Returns null for a level without a table. The pointer goes into the tables in force, so it must
// not be kept across a call of SetMenuTables. Level 15000 is found although it has no tiles, which
// is how it still gets a title and buttons.
const tleveldef* FindLevel(int level) {
    for (const auto& l : MenuTables().levels)
        if (l.level == level) return &l;
    return nullptr;
}

// The codes of tiles that lead to another level.
bool IsGroupTileCode(int code) {
    // The edition's list decides this, not the tables: a code with a table of its own leads to a
    // level only when it is listed here as well.
    const std::vector<int>& codes = Edition().menulevelcodes;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A tile without a switch (a null member pointer) counts as switched off; the null test must come
// first, because reading through a null member pointer is undefined.
bool SwitchOn(const tinstelobject& profile, bool tinstelobject::*on) { return on && profile.*on; }

using tframes = tmenuframes;

// The slots here are those of the level table before Compact moves anything. An entry for a slot
// without a tile, such as slot 5 of level 3000, does no harm, because only available tiles are
// drawn.
const std::vector<tmenulevelpictures>& TabulonLevelPictures() {
    static const std::vector<tmenulevelpictures> table = {
        {0, {{1, "statistiek"}, {2, "KANSREK"}, {3, "simulatie", Frames0to5}, {4, "simul"},
             {5, "DATAMK", Frames0to5}, {6, "PLOT"}, {7, "boomg"}, {8, "verdeling", Frames0to5},
             {9, "HYP", Frames0to5}}},
        {3000, {{1, "ALTERN"}, {2, "TBINOM"}, {3, "TNORMAAL"}, {4, "BETROUW"}, {5, "2STKPRF"},
                {6, "TTOETS"}, {7, "TPOIS"}, {8, "BETA", Frames0to5}}},
        {4000, {{1, "reserv"}, {2, "roulet"}, {3, "FRUIT"}, {4, "monopol"}, {5, "rr", Frames1to5Twice5},
                {6, "roken"}, {7, "banken"}, {8, "snack"}, {9, "BEVOLK"}}},
        {5000, {{1, "BALLENBAK", Frames1to5}, {2, "STKPRF", Frames0to5}, {3, "RANDGEN"}, {4, "SAMPLE"},
                {6, "munt"}, {7, "SDOBBEL"}, {8, "REGEN"}, {9, "REGRES"}}},
        {6000, {{1, "galton"}, {2, "rooster"}, {3, "MARKOV"}, {6, "TELLER"}, {7, "raster"}, {8, "TABELBOOM"}}},
        {10000, {{1, "boomg"}, {2, "vrijboom"}, {3, "vaas"}, {6, "TABELBOOM"}}},
        {11000, {{1, "METRONOOM"}, {2, "REACT"}, {3, "voorspel"}}},
        {15000, {{1, "POLLDESL", Frames1to5, "POLLDESR"}, {2, "POLLTAKEL", Frames1to6, "POLLTAKER"}}},
    };
    return table;
}

// The static sits inside a function so that it is built on first use; tables may then be set even
// while other static objects of the program are still being constructed.
std::unique_ptr<tmenutables>& ChosenTables() {
    static std::unique_ptr<tmenutables> tables;
    return tables;
}

// Turns a stem into the names of the six animation steps. "simulatie" with Frames0to5 gives
// simulatie0 to simulatie5, "BALLENBAK" with Frames1to5 gives 1 to 5 and an empty sixth name, "rr"
// with Frames1to5Twice5 gives 1, 2, 3, 4, 5, 5; any other kind counts from 1 to 6. A null stem
// gives six empty names, which play takes as "no second picture".
std::array<std::string, 6> FrameNames(const char* stem, tframes kind) {
    std::array<std::string, 6> names;
    if (!stem) return names;
    for (int f = 0; f < 6; ++f) {
        int n = f + 1;
        if (kind == Frames0to5) n = f;
        if (kind == Frames1to5 && f == 5) continue;  // the sixth frame is empty
        if (kind == Frames1to5Twice5 && f == 5) n = 5;
        names[size_t(f)] = std::string(stem) + std::to_string(n);
    }
    return names;
}

// The frame of the pop-up list: an orange rounded rectangle.
class tpopupframe : public QWidget {
public:
    // Keeps a pointer to the layout's unit, not its value, so the corners follow each new layout
    // without a call. With a unit of 4 the corner size is 12. The unit has to outlive every paint
    // of this frame.
    tpopupframe(QWidget* parent, const int* u) : QWidget(parent), u_(u) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QImage img = NewCanvasImage(std::max(1, width()), std::max(1, height()));
        img.fill(ToQColor(MenuBackColour));
        {
            // The canvas has its own block so that it is flushed and gone before the painter reads
            // the image.
            tcanvas c(img);
            c.Pen.Color = MenuOrange;
            c.Brush.Color = MenuOrange;
            c.Brush.Style = bsSolid;
            c.RoundRect(0, 0, width(), height(), 3 * *u_, 3 * *u_);
            c.Flush();
        }
        QPainter(this).drawImage(0, 0, img);
    }

private:
    const int* u_;
};

const char* const IntroTitle = "Data Analysis and";
const char* const IntroSubtitle = "Probability in the classroom";

}  // namespace

const tmenutables& TabulonMenuTables() {
    static const tmenutables tables{TabulonLevels(), TabulonLevelPictures()};
    return tables;
}

// The tables set by SetMenuTables win; without them the built-in ones serve.
const tmenutables& MenuTables() { return ChosenTables() ? *ChosenTables() : TabulonMenuTables(); }

// Stores a copy, so the caller may drop its own tables. A second call destroys the copy made by
// the first, and with it whatever FindLevel or MenuTables returned from there. An open menu shows
// the new tables only after its next prepareform.
void SetMenuTables(const tmenutables& tables) { ChosenTables() = std::make_unique<tmenutables>(tables); }

// ------------------------------------------------------------------------------- creation
Tmenuform::Tmenuform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("menuform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(400, 100);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(MenuFormColour));
    setPalette(pal);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    setFont(f);
    setMouseTracking(true);
    setWindowState(Qt::WindowMaximized);

    bannerText = "Tabulon";
    setWindowTitle(QStringLiteral("Tabulon"));
    // A one-pixel bitmap stands in until prepareplot makes the real one, so that MenuBitmap and
    // Recompose have something to read. Recompose sees that its size differs from the window's and
    // has it drawn anew.
    menuBitmap_ = std::make_unique<tbitmap>(1, 1);
    menuBitmap_->Canvas().Font.Name = "Arial";

    // Hints of the menu in aqua.
    QPalette tip = QToolTip::palette();
    // The tooltip palette belongs to the whole application, not to this window, which is why
    // RestoreHints has to change it again when the menu goes.
    tip.setColor(QPalette::ToolTipBase, ToQColor(clAqua));
    QToolTip::setPalette(tip);

    ChosenCode = -2;
    // Slots count from 1, so entry 0 stays null and must not be dereferenced. From here on the ten
    // objects live as long as the form; Compact only exchanges their places.
    for (int s = 1; s <= 10; ++s) tiles[size_t(s)] = std::make_unique<tmenukeuze>();

    LMDSimplePanel1 = new QWidget(this);
    LMDSimplePanel1->setObjectName(QStringLiteral("LMDSimplePanel1"));
    LMDSimplePanel1->hide();
    PaintBox1 = new tpopupframe(LMDSimplePanel1, &lay_.u);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    ListBox1 = new QListWidget(LMDSimplePanel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMouseTracking(true);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setUniformItemSizes(true);
    // Mouse moves over a list reach its viewport, not the list itself, so the filter has to sit on
    // the viewport. eventFilter passes the event on, and the list still handles it too.
    ListBox1->viewport()->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { ListBox1Click(); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

Tmenuform::~Tmenuform() { RestoreHints(); }

bool Tmenuform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseMove)
        ListBox1MouseMove(int(static_cast<QMouseEvent*>(event)->position().y()));
    return QDialog::eventFilter(watched, event);
}

void Tmenuform::RestoreHints()
{
    // Both FormClose and the destructor come here, and the destructor can run later. The flag
    // makes the second call do nothing, so a menu opened in between keeps its aqua hints.
    if (hintsRestored_) return;
    hintsRestored_ = true;
    QPalette tip = QToolTip::palette();
    tip.setColor(QPalette::ToolTipBase, ToQColor(clYellow));
    QToolTip::setPalette(tip);
}

const QImage& Tmenuform::MenuBitmap() const { return menuBitmap_->Image(); }

// ------------------------------------------------------------------------------- levels
void Tmenuform::prepareform()
{
    // Back to "nothing chosen": a group's code may still be in ChosenCode when a level is rebuilt,
    // and FormCloseQuery would otherwise act on it again at the next close. That also undoes the 0
    // which a click on the intro sets.
    ChosenCode = -2;
    // Must come before the tiles are refilled and moved, because hoverItem is a slot number and
    // would point at another tile afterwards.
    stopplay();
    hoverItem = -1;
    for (int s = 1; s <= 10; ++s) {
        tmenukeuze& t = *tiles[size_t(s)];
        t.playing = false;
        t.available = false;
        t.enabled = true;
        t.list.reset();
    }
    // The order matters. Pictures and captions are given by table slot, so both have to be in
    // place before Compact exchanges whole tiles, and the layout drawn by prepareplot needs the
    // final slots.
    plaatjes();
    FillLevel();
    Compact();
    prepareplot();
    update();
}

void Tmenuform::plaatjes()
{
    for (const auto& lp : MenuTables().pictures) {
        if (lp.level != level) continue;
        for (const auto& p : lp.pictures) {
            // The names go into the tile object, so they travel with it when Compact moves the
            // tile to another slot.
            tmenukeuze& t = *tiles[size_t(p.slot)];
            t.frames = FrameNames(p.stem, p.frames);
            t.frames2 = FrameNames(p.second, p.frames);
        }
    }
}

void Tmenuform::FillLevel()
{
    title.clear();
    buttons = {};
    const tinstelobject& profile = ActiveProfile();
    if (level == IntroLevel) {
        // Buttons are numbered 1 information, 2 help, 3 profiles, 4 main menu and 5 stop;
        // tekenkromme has their captions and FormMouseUp their actions, in the same numbering.
        buttons[1] = buttons[2] = buttons[4] = true;
        return;
    }
    if (level == ProfileLevel) {
        buttons[1] = buttons[2] = buttons[5] = true;
        // There are ten slots, so profiles after the tenth get no tile; without a profile list the
        // level stays empty.
        const int n = ProfileList ? std::min(ProfileList->Count(), 10) : 0;
        for (int i = 0; i < n; ++i) {
            tmenukeuze& t = *tiles[size_t(i + 1)];
            t.caption = ProfileList->Items(i).set_naam;
            t.available = true;
            // The profile's index is packed into the code: the third profile gets 1002, and
            // FormCloseQuery subtracts 1000 again. On the main level 1000 is the code of a module,
            // so the code means a profile only together with ProfileLevel.
            t.code = 1000 + i;
        }
        return;
    }
    const tleveldef* def = FindLevel(level);
    if (!def) return;  // a level without a table: nothing at all
    title = def->title;
    // A group level offers Stop when the program was started directly into it, and the main menu
    // button when it was reached from the main menu. FormCloseQuery tests StartCodeCopy in the
    // same way, so that closing a directly started level does not lead to the main menu.
    if (level == MainLevel || StartCodeCopy != 0) {
        buttons[1] = buttons[2] = buttons[5] = true;
        if (level == MainLevel && Edition().menuprofilesbutton) buttons[3] = profile.profiel;
    } else {
        buttons[1] = buttons[2] = buttons[4] = true;
    }
    for (const ttiledef& d : def->tiles) {
        tmenukeuze& t = *tiles[size_t(d.slot)];
        t.caption = d.caption;
        t.code = d.code;
        t.available = SwitchOn(profile, d.on);
        // A group tile has no module of its own and is usable on the main level without one.
        // Another tile without a module stays visible but gray, and a click on it does nothing.
        t.enabled = (level == MainLevel && IsGroupTileCode(d.code)) || HasModule(d.code);
        // Entries follow the order of the list's codes, while caption and switch come from the
        // group's own tiles. If the profile switches all of them off, the list exists but is
        // empty, and startplay then shows no pop-up.
        if (const tleveldef* group = d.list.empty() ? nullptr : FindLevel(d.code)) {
            t.list.emplace();
            for (int code : d.list)
                for (const ttiledef& g : group->tiles)
                    if (g.code == code && SwitchOn(profile, g.on)) t.list->push_back({g.caption, g.code});
        }
    }
}

void Tmenuform::SwapMenuTiles(int a, int b) { std::swap(tiles[size_t(a)], tiles[size_t(b)]); }

// Closes the gaps that switched-off tiles leave and spreads the rest evenly. Tiles move only by
// exchange, so no slot ever becomes null and the unavailable ones end up behind the others. With
// slots 1, 3 and 4 available, 3 moves to 2 and 4 to 3.
void Tmenuform::Compact()
{
    auto avail = [this](int s) { return tiles[size_t(s)]->available; };
    // Each column's available tiles move up, keeping their order.
    int a = 0;
    for (int s = 1; s <= 5; ++s)
        if (avail(s)) SwapMenuTiles(s, ++a);
    int b = 0;
    for (int s = 6; s <= 10; ++s)
        if (avail(s)) SwapMenuTiles(s, 5 + ++b);
    // Few tiles means three or fewer on both sides together, and only in an edition that wants it.
    // Layout, stars and pictures all read this flag, so it has to be settled before prepareplot.
    fewTiles = Edition().menucompact && a + b <= 3;
    if (fewTiles) {
        // One centred column in slots 1-3.
        for (int j = 0; j < b; ++j) SwapMenuTiles(6 + j, a + 1 + j);
        return;
    }
    // Balance: the left column holds as many tiles as the right one or one more.
    for (;;) {
        // One tile moves per round, from the end of the longer column to the end of the shorter.
        // Five left and two right: slot 5 goes to slot 8, which gives four and three, and the loop
        // ends. One left and four right: slot 9 goes to 2, then 8 to 3, which gives three and two.
        if (b + 1 < a) {
            SwapMenuTiles(a, 5 + b + 1);
            --a;
            ++b;
        } else if (b > a) {
            SwapMenuTiles(5 + b, a + 1);
            --b;
            ++a;
        } else {
            break;
        }
    }
    // Four tiles sit in rows 2 and 3.
    if (a < 3 && b < 3) {
        // Runs from the bottom up, so each tile moves into a free place: 2 to 3, then 1 to 2.
        // Starting at the top would carry the first tile past the second.
        for (int s = a; s >= 1; --s) SwapMenuTiles(s, s + 1);
        for (int s = 5 + b; s >= 6; --s) SwapMenuTiles(s, s + 1);
    }
}

void Tmenuform::RebuildLevel(int newLevel)
{
    level = newLevel;
    prepareform();
    update();
}

// ------------------------------------------------------------------------------- layout
void Tmenuform::ComputeLayout(tcanvas& c)
{
    tlayout& L = lay_;
    L.W = std::max(1, width());
    L.H = std::max(1, height());
    const int W = L.W, H = L.H;
    // The design size is 1024 by 768. At that size the scales are 1, the unit u is 4 and the
    // margin m is 51; nearly all other distances are fractions of m, in whole pixels.
    L.xs = (long double)W / 1024;
    L.ys = (long double)H / 768;
    L.u = Rnd(4 * L.xs);
    L.m = W / 20;
    L.centre = W / 2;
    // Only the levels below zero have the strip with the maker's line at the bottom; everything
    // placed from the bottom edge has to subtract it.
    L.strip = level >= 0 ? 0 : L.m / 2;
    const int m = L.m;

    c.Font.Name = "Arial";
    c.Font.Style = fsBold;
    c.Font.Size = Rnd(40 * L.xs);
    if (level < 0 && Edition().menushrinktitles)
        while (c.Font.Size > 1 && c.TextWidth(bannerText) > W / 3) --c.Font.Size;
    int bannerWidth = c.TextWidth(bannerText);
    if (level == 15000) {
        // The survey's own banner is longer than the program's name: the outline steps up after it.
        c.Font.Size = Rnd(35 * L.xs);
        bannerWidth = std::max(bannerWidth, c.TextWidth("ZelvoSurvey"));
    }
    L.bannerEnd = bannerWidth + m + 2 * (m / 3);

    // Divides the height left after the margins and four tile heights into five gaps. For 1024 by
    // 768: (768 - 153 - 153 - 204) / 5 = 51.
    L.gap = (H - L.strip - 3 * m - 3 * m - 4 * m) / 5;
    L.tileH = m;
    // In a wide, low window the gap can get tiny or negative, and the tiles then become lower. For
    // 1024 by 500 the gap is -10 / 5 = -2, the tile height becomes 51 - 2 - 3 = 46, and the gap is
    // worked out again as (500 - 306 - 184) / 5 = 2.
    if (L.gap < 3) {
        L.tileH = m + L.gap - 3;
        L.gap = (H - L.strip - 6 * m - 4 * L.tileH) / 5;
    }
    // rowY is the middle of a row. At 1024 by 768 the normal rows lie at 229, 331, 433, 535 and
    // 637; with few tiles the first three lie wider apart, at 263, 399 and 535.
    for (int i = 1; i <= 5; ++i) {
        if (fewTiles)
            L.rowY[size_t(i)] = ((4 * i + 1) * L.gap + 4 * (i - 1) * L.tileH) / 3 + 3 * m + m / 2;
        else
            L.rowY[size_t(i)] = i * L.gap + 3 * m + (i - 1) * L.tileH + m / 2;
    }
    // Normal rows lie one gap plus one tile height apart, so for them this asks whether the gap is
    // under 20. In the 500 pixel example the tiles shrink from 46 to 36, while the rows stay where
    // they are.
    if (L.rowY[2] < L.rowY[1] + L.tileH + 20) L.tileH -= 10;

    // Clears last time's places first, because FormMouseDown tests the rectangles without asking
    // whether a tile is available.
    for (int s = 1; s <= 10; ++s) tiles[size_t(s)]->rectangle = canvas::TRect{};
    auto rowRect = [&](int row, int left, int right) {
        return canvas::TRect{left, L.rowY[size_t(row)] - L.tileH / 2, right, L.rowY[size_t(row)] + L.tileH / 2};
    };
    // tekenrect makes the same choice of bold by screen width. The two must agree, or captions are
    // drawn wider than they were measured here.
    const bool bold = (screen() ? screen()->geometry().width() : W) > 800;
    c.Font.Style = bold ? fsBold : 0;
    if (fewTiles) {
        const int half = (W - L.centre - m) / 2;
        L.tileFont = Rnd(14 * L.xs) + 1;
        L.textMargin = 0;
        c.Font.Size = L.tileFont;
        for (int s = 1; s <= 3; ++s) {
            tmenukeuze& t = *tiles[size_t(s)];
            if (!t.available) continue;
            t.rectangle = rowRect(s, L.centre - half, L.centre + half);
        }
    } else {
        for (int s = 1; s <= 10; ++s) {
            tmenukeuze& t = *tiles[size_t(s)];
            if (!t.available) continue;
            const int row = (s - 1) % 5 + 1;
            // At a width of 1024 a left tile runs from 102 to 461 and a right one from 564 to 922,
            // which leaves the middle at 512 free for the star.
            t.rectangle = s <= 5 ? rowRect(row, 2 * m, L.centre - m) : rowRect(row, L.centre + m + 1, W - 2 * m);
        }
        L.tileFont = Rnd(14 * L.xs);
        L.textMargin = m;
        bool firstFailure = true;
        // Looks for one font size at which each caption fits its tile, so the longest caption
        // decides for them all. The first failure also halves the margin; after that only the size
        // goes down, and it stops at 1 so that the loop ends even in a tiny window. A tile 359
        // wide with a margin of 51 takes a caption of up to 303 pixels.
        for (;;) {
            c.Font.Size = L.tileFont;
            bool fits = true;
            for (int s = 1; s <= 10 && fits; ++s) {
                const tmenukeuze& t = *tiles[size_t(s)];
                if (!t.available) continue;
                const int w = c.TextWidth(t.caption);
                if (s <= 5)
                    fits = t.rectangle.Right - L.textMargin - w >= t.rectangle.Left + 5;
                else
                    fits = t.rectangle.Left + L.textMargin + w <= t.rectangle.Right - 5;
            }
            if (fits || L.tileFont <= 1) break;
            if (firstFailure) {
                L.textMargin = m / 2;
                firstFailure = false;
            }
            --L.tileFont;
        }
    }
    c.Font.Size = L.tileFont;
    const int h = c.TextHeight("h");
    for (int s = 1; s <= 10; ++s) {
        tmenukeuze& t = *tiles[size_t(s)];
        if (!t.available) continue;
        const canvas::TRect& r = t.rectangle;
        const int w = c.TextWidth(t.caption);
        int x;
        // Left captions end near the star and right captions start near it. The distance to the
        // edge is m / 2 here, whichever margin the search above ended with.
        if (fewTiles)
            x = (r.Left + r.Right - w) / 2;
        else if (s <= 5)
            x = r.Right - m / 2 - w;
        else
            x = r.Left + m / 2;
        t.captionPos = TPoint{x, (r.Top + r.Bottom - h) / 2};
    }

    // Buttons from 5 down to 1, right to left.
    int x = W - m;
    // Hidden buttons take no room, so the visible ones close up to the right. At 1024 wide with
    // buttons 1, 2 and 5, button 5 runs from 910 to 973, button 2 from 830 to 893 and button 1
    // from 750 to 813.
    for (int b = 5; b >= 1; --b) {
        if (!buttons[size_t(b)]) {
            buttonRects[size_t(b)] = canvas::TRect{};
            continue;
        }
        buttonRects[size_t(b)] = canvas::TRect{x - 5 * m / 4, H - m - L.strip - 5 * m / 4, x, H - m - L.strip};
        x -= 5 * m / 4 + m / 3;
    }
}

void Tmenuform::tekenkromme(tcanvas& c)
{
    // Has to come first: the outline, the buttons, the pop-up and, later, the tiles and stars all
    // take their places from lay_, which is filled only here.
    ComputeLayout(c);
    const tlayout& L = lay_;
    const int W = L.W, H = L.H, m = L.m;

    // Size the pop-up panel to its list.
    ListBox1->move(L.u, L.u);
    LMDSimplePanel1->resize(ListBox1->width() + 2 * L.u, ListBox1->height() + 2 * L.u);
    PaintBox1->setGeometry(0, 0, LMDSimplePanel1->width(), LMDSimplePanel1->height());

    // Buttons are laid out from right to left, so the first visible number is the leftmost button.
    // The outline steps down in front of it: with button 1 at 750 that is 750 - 34 = 716. Without
    // buttons the step lies at the right margin.
    int buttonsLeft = W - m;
    for (int b = 1; b <= 5; ++b)
        if (buttons[size_t(b)]) {
            buttonsLeft = buttonRects[size_t(b)].Left - 2 * m / 3;
            break;
        }
    const int bottom = H - 3 * m - L.strip;
    // Walks clockwise round the outline. It steps up behind the banner at the top left and leaves
    // the bottom right corner to the buttons, so the banner's width and the visible buttons both
    // change its shape.
    const std::vector<TPoint> corners = {{m / 2, 3 * m},         {L.bannerEnd, 3 * m},      {L.bannerEnd, m},
                                         {W - m / 2, m},         {W - m / 2, bottom},       {buttonsLeft, bottom},
                                         {buttonsLeft, H - m - L.strip}, {m / 2, H - m - L.strip}};
    c.Pen.Color = MenuOrange;
    c.Pen.Width = 2 * Rnd(6 * L.xs) + 1;
    c.Pen.Style = psSolid;
    c.Brush.Color = clWhite;
    c.Brush.Style = bsSolid;
    const std::vector<TPoint> path = common::RoundedPath(corners, 42);
    c.Polygon(path);

    // The round buttons with their pictures and captions.
    static const char* const pictures[6] = {nullptr, "INFO", "VRAG", "PROFIEL", nullptr, "STOPPEN"};
    static const char* const captions[6] = {nullptr, "Info", "Help", "Profiles", "menu", "Stop"};
    for (int b = 1; b <= 5; ++b) {
        if (!buttons[size_t(b)]) continue;
        const canvas::TRect& r = buttonRects[size_t(b)];
        c.Pen.Color = MenuOrange;
        c.Pen.Width = 2 * Rnd(4 * L.xs) + 1;
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 10, 10);
        c.Font.Name = "Arial";
        c.Font.Style = 0;
        c.Font.Size = std::max(1, Rnd(10 * L.xs));
        c.Font.Color = clBlue;
        c.Brush.Style = bsClear;
        const int h = c.TextHeight("M");
        const int captionTop = r.Bottom - 3 * h / 2;
        // Button 4 has no picture; its caption takes two lines instead, with "Main" drawn above
        // "menu".
        if (pictures[b]) {
            const QImage pic = MenuPicture(pictures[b]);
            c.Draw((r.Left + r.Right - pic.width()) / 2, (r.Top + captionTop) / 2 - 11, pic);
        }
        const std::string caption = captions[b];
        c.TextOut((r.Left + r.Right - c.TextWidth(caption)) / 2, captionTop, caption);
        if (b == 4) c.TextOut((r.Left + r.Right - c.TextWidth("Main")) / 2, captionTop - h, "Main");
    }

    // The maker's line on the intro and profile levels.
    if (L.strip > 0) {
        c.Brush.Color = clWhite;
        c.Brush.Style = bsSolid;
        c.FillRect(canvas::TRect{0, H - L.strip, W, H});
        tekenlogo(c, m, H - 3 * m / 2, m);
        const int x = Rnd(L.ys * 36800 / 359) + m + 30;
        c.Brush.Style = bsClear;
        c.Font.Name = "Arial";
        c.Font.Color = clNavy;
        c.Font.Style = fsBold;
        c.Font.Size = std::max(1, Rnd((m / 2) * 0.75L));
        c.TextOut(x, H - m - 5, "q u e n b r i c");
        c.Font.Style = fsItalic;
        c.Font.Size = std::max(1, Rnd((m / 2 - 4) * 0.75L));
        c.TextOut(x, H - m / 2 - 5, "for math education");
    }
}

void Tmenuform::DrawBanner(tcanvas& c)
{
    const tlayout& L = lay_;
    const int m = L.m;
    c.Brush.Style = bsClear;
    c.Font.Name = "Arial";
    c.Font.Color = clNavy;
    c.Font.Style = fsBold;
    if (level >= 0) {
        c.Font.Size = std::max(1, Rnd(35 * L.xs));
        const int hH = c.TextHeight("H");
        if (level == 15000) {
            c.TextOut(m + 3, 5 * m / 2 - hH + 3, "ZelvoSurvey");
            const int size = c.Font.Size;
            c.Font.Size = std::max(1, size / 2);
            c.TextOut(m + 5, m / 2, "Beta version quenbric");
            c.Font.Size = size;
        } else {
            c.TextOut(m + 3, 5 * m / 2 - hH + 8, bannerText);
        }
        DrawVersion(c);
        if (!title.empty()) {
            // DrawVersion has left the font at size 10, so the title's size has to be set again
            // here.
            c.Font.Size = std::max(1, Rnd(35 * L.xs));
            // The title is centred in the window, but moves right when it would run into the
            // outline's step behind the banner.
            const int x = std::max((L.W - c.TextWidth(title)) / 2 + 3, L.bannerEnd + m + 3);
            if (Edition().menushrinktitles)
                while (c.Font.Size > 1 && c.TextWidth(title) > L.W - x - m - 20) --c.Font.Size;
            const int size = c.Font.Size;
            c.Font.Size = 8;  // the window's own font: Arial bold, 11 pixels high
            const int y = 2 * m + 3 - c.TextHeight("H") / 2;
            c.Font.Size = size;
            c.TextOut(x, y, title);
        }
    } else {
        c.Font.Size = std::max(1, Rnd(40 * L.xs));
        const int hH = c.TextHeight("H");
        c.TextOut(m + 3, 5 * m / 2 - hH + 3, bannerText);
        if (Edition().menuversionalways) DrawVersion(c);
    }
}

void Tmenuform::DrawVersion(tcanvas& c)
{
    c.Font.Size = 10;
    c.TextOut(lay_.m + 3, 5 * lay_.m / 2 + 8, "English version");
}

// Draws what does not change while the mouse moves: background, outline, buttons and banner.
// Tiles, stars and pictures are added by Recompose. It also renews the layout, so it has to run
// after each change of size, level or tile order. A size of at least 1 by 1 keeps the bitmap valid
// for a window without an area.
void Tmenuform::prepareplot()
{
    const int W = std::max(1, width()), H = std::max(1, height());
    menuBitmap_ = std::make_unique<tbitmap>(W, H);
    tcanvas& c = menuBitmap_->Canvas();
    c.Font.Name = "Arial";
    c.Brush.Color = MenuBackColour;
    c.Brush.Style = bsSolid;
    c.FillRect(canvas::TRect{0, 0, W, H});
    c.Pen.Color = MenuDarkBlue;
    tekenkromme(c);
    DrawBanner(c);
    c.Flush();
    screenDirty_ = true;
}

// ------------------------------------------------------------------------------- painting
std::vector<TPoint> Tmenuform::StarCentres(int slot) const
{
    // Slots 2 and 7 both give row 2: the two tiles of a row share the star in the middle. In the
    // single centred column each tile has two stars of its own, one at each side.
    const int row = (slot - 1) % 5 + 1;
    const int y = lay_.rowY[size_t(row)];
    if (fewTiles) {
        const canvas::TRect& r = tiles[size_t(slot)]->rectangle;
        return {TPoint{r.Left - lay_.m, y}, TPoint{r.Right + lay_.m, y}};
    }
    return {TPoint{lay_.centre, y}};
}

void Tmenuform::tekenrect(tcanvas& c, int slot)
{
    const tmenukeuze& t = *tiles[size_t(slot)];
    if (!t.available) return;
    const canvas::TRect& r = t.rectangle;
    c.Pen.Color = MenuOrange;
    c.Pen.Width = 2 * Rnd(4 * lay_.xs) + 1;
    c.Pen.Style = psSolid;
    c.Brush.Color = t.playing ? clWhite : MenuBackColour;
    c.Brush.Style = bsSolid;
    c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 10, 10);
    c.Brush.Style = bsClear;
    c.Font.Name = "Arial";
    c.Font.Size = lay_.tileFont;
    c.Font.Style = (screen() ? screen()->geometry().width() : lay_.W) > 800 ? fsBold : 0;
    c.Font.Color = t.enabled ? clBlack : clGray;
    c.TextOut(t.captionPos.X, t.captionPos.Y, t.caption);
}

void Tmenuform::tekenstar(tcanvas& c, int slot)
{
    const tmenukeuze& t = *tiles[size_t(slot)];
    const int size = 2 * lay_.m / 3 - 3;
    for (const TPoint& p : StarCentres(slot))
        tekenster(c, p.X, p.Y, t.playing ? clWhite : MenuBackColour, MenuOrange, size, lay_.xs);
    tekenrect(c, slot);
}

// Draws a six-cornered shape in two layers: the outline colour at full size, then the fill colour
// on top, smaller by 10 times the scale, so the rest shows as a border. Straight lines join the
// corners, which makes it a hexagon with a small nick in each corner.
void tekenster(tcanvas& c, int x, int y, TColor fill, TColor outline, int size, long double xs)
{
    auto arms = [&](std::initializer_list<std::pair<double, double>> frame) {
        std::vector<TPoint> pts;
        for (int k = 0; k < 6; ++k) {
            // The angles are 90, 150, 210, 270, 330 and 390 degrees, so the first arm points
            // straight up. For that arm (4, R) becomes the point (x + 4, y - R). Listing each
            // arm's points from +across to -across keeps the polygon from crossing itself.
            const double a = (2 * k + 3) * 30.0 * M_PI / 180;
            const double dx = std::cos(a), dy = -std::sin(a);  // along the arm, screen y down
            const double px = std::sin(a), py = std::cos(a);   // across it
            for (const auto& [across, along] : frame)
                pts.push_back(TPoint{int(std::lround(x + along * dx + across * px)),
                                     int(std::lround(y + along * dy + across * py))});
        }
        return pts;
    };
    const double R = size + Rnd(10 * xs);
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Pen.Color = outline;
    c.Brush.Style = bsSolid;
    c.Brush.Color = outline;
    c.Polygon(arms({{4, R}, {0, R - 5}, {-4, R}}));
    c.Pen.Color = fill;
    c.Brush.Color = fill;
    c.Polygon(arms({{4, double(size)}, {0, size - 8.0}, {-4, double(size)}}));
}

// The intro's larger star, with real pointed arms and a blue figure in the middle: kind 2 a
// circle, 3 a triangle pointing right, 4 a rectangle; any other kind, such as 1, leaves it empty.
void tekenster2(tcanvas& c, int x, int y, int kind, TColor fill, TColor outline, int size, long double xs)
{
    auto arms = [&](double inner, double outer, double width) {
        std::vector<TPoint> pts;
        for (int k = 0; k < 6; ++k) {
            const double a = (2 * k + 3) * 30.0 * M_PI / 180;
            const double dx = std::cos(a), dy = -std::sin(a);
            const double px = std::sin(a), py = std::cos(a);
            const std::pair<double, double> frame[5] = {
                {width, inner}, {width / 3, outer - 6}, {0, outer}, {-width / 3, outer - 6}, {-width, inner}};
            for (const auto& [across, along] : frame)
                pts.push_back(TPoint{int(std::lround(x + along * dx + across * px)),
                                     int(std::lround(y + along * dy + across * py))});
        }
        return pts;
    };
    const double R = size + Rnd(10 * xs);
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Pen.Color = outline;
    c.Brush.Style = bsSolid;
    c.Brush.Color = outline;
    // 0.32 is close to 0.55 times the tangent of 30 degrees, so the feet of neighbouring arms
    // practically meet and the arms form one closed star. Changing one of the two factors alone
    // opens the corners or makes the arms cross.
    c.Polygon(arms(size * 0.55, R, size * 0.32));
    c.Pen.Color = fill;
    c.Brush.Color = fill;
    c.Polygon(arms(size * 0.55 - 5, R - 9, size * 0.32 - 5));
    c.Pen.Color = clBlue;
    c.Pen.Width = 2;
    c.Brush.Style = bsClear;
    const int h = size / 2;
    if (kind == 2) {
        c.Ellipse(x - h, y - h, x + h, y + h);
    } else if (kind == 3) {
        const TPoint tri[3] = {{x - size / 3, y - 2 * size / 3}, {x + 2 * size / 3, y}, {x - size / 3, y + 2 * size / 3}};
        c.Polygon(tri);
    } else if (kind == 4) {
        c.Rectangle(x - h, y - h, x + h, y + h);
    }
}

void Tmenuform::tekenlogo(tcanvas& c, int x, int y, int side)
{
    // A little cube seen from above: orange, yellow and aqua faces, a white window in the top.
    const int s = side;
    const TPoint top[4] = {{x + s / 2, y}, {x + s, y + s / 4}, {x + s / 2, y + s / 2}, {x, y + s / 4}};
    const TPoint left[4] = {{x, y + s / 4}, {x + s / 2, y + s / 2}, {x + s / 2, y + s}, {x, y + 3 * s / 4}};
    const TPoint right[4] = {{x + s / 2, y + s / 2}, {x + s, y + s / 4}, {x + s, y + 3 * s / 4}, {x + s / 2, y + s}};
    const TPoint window[4] = {{x + s / 2, y + s / 8}, {x + 3 * s / 4, y + s / 4}, {x + s / 2, y + 3 * s / 8},
                              {x + s / 4, y + s / 4}};
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.Pen.Style = psSolid;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clYellow;
    c.Polygon(top);
    c.Brush.Color = TColor(Edition().logoleft);
    c.Polygon(left);
    c.Brush.Color = TColor(Edition().logoright);
    c.Polygon(right);
    c.Brush.Color = clWhite;
    c.Polygon(window);
}

void Tmenuform::DrawIntro(tcanvas& c)
{
    const int m = lay_.m;
    // The height is divided into five steps of q; at 1024 by 768 that is (768 - 178) / 5 = 118.
    // Stars and lines of text are placed on multiples of it.
    const int q = (menuBitmap_->Height() - 7 * m / 2) / 5;
    const int size = 5 * m / 4;
    tekenster2(c, 10 * m, m + 2 * q, 1, MenuBackColour, MenuOrange, size, lay_.xs);
    tekenster2(c, 10 * m, m + 4 * q, 2, MenuBackColour, MenuOrange, size, lay_.xs);
    tekenster2(c, 15 * m, m + q, 3, MenuBackColour, MenuOrange, size, lay_.xs);
    tekenster2(c, 15 * m, m + 3 * q, 4, MenuBackColour, MenuOrange, size, lay_.xs);

    const int x0 = 2 * m + 1;
    const int fontSize = std::max(1, Rnd(21 * lay_.xs));
    c.Brush.Style = bsClear;
    c.Font.Name = "Arial";
    c.Font.Style = 0;
    // One line of words around y; the initial capitals of the first `capitals` words are larger,
    // orange and raised.
    auto line = [&](const std::vector<std::string>& words, int y, int capitals) {
        c.Font.Size = fontSize;
        const TTextMetric normal = c.GetTextMetrics();
        const int top = y - normal.tmHeight / 2;
        int x = x0;
        for (size_t i = 0; i < words.size(); ++i) {
            std::string w = words[i];
            if (int(i) < capitals && !w.empty()) {
                c.Font.Size = fontSize + 5;
                const TTextMetric big = c.GetTextMetrics();
                c.Font.Color = MenuOrange;
                const std::string cap = w.substr(0, 1);
                // Text is placed by its top, so the difference in ascent brings the big capital to
                // the baseline of the small letters, and the further 5 pixels raise it above that
                // line.
                c.TextOut(x, top + normal.tmAscent - big.tmAscent - 5, cap);
                x += c.TextWidth(cap);
                w = w.substr(1);
                c.Font.Size = fontSize;
            }
            c.Font.Color = clBlack;
            c.TextOut(x, top, w + " ");
            x += c.TextWidth(w + " ");
        }
        // The width includes the blank after the last word.
        return x - x0;
    };
    // The title's last short word stands centred between the title and the subtitle.
    std::string titleText = IntroTitle;
    // Splits "Data Analysis and" into "Data Analysis" and "and". The title needs a blank for this:
    // without one, both parts would be the whole title.
    const size_t lastBlank = titleText.rfind(' ');
    const std::string lastWord = titleText.substr(lastBlank + 1);
    const std::string head = titleText.substr(0, lastBlank);
    std::vector<std::string> headWords;
    for (size_t p = 0; p <= head.size();) {
        size_t e = head.find(' ', p);
        if (e == std::string::npos) e = head.size();
        headWords.push_back(head.substr(p, e - p));
        p = e + 1;
    }
    const int headWidth = line(headWords, m + 2 * q, 2);
    line({IntroSubtitle}, m + 3 * q, 0);
    c.Font.Size = fontSize;
    c.Font.Color = clBlack;
    c.TextOut(x0 + (headWidth - c.TextWidth(lastWord)) / 2, m + 2 * q + q / 2 - c.TextHeight(lastWord) / 2,
              lastWord);
}

void Tmenuform::play(tcanvas& c)
{
    if (hoverItem < 1 || hoverItem > 9) return;
    const tmenukeuze& t = *tiles[size_t(hoverItem)];
    if (!t.playing) return;
    const std::vector<TPoint> stars = StarCentres(hoverItem);
    for (size_t i = 0; i < stars.size(); ++i) {
        // Only the single-column layout has a second star, so only there can the second set of
        // pictures appear. Where that set has no name for this step, both stars show the same
        // picture.
        const std::string& name =
            (i == 1 && !t.frames2[size_t(frame)].empty()) ? t.frames2[size_t(frame)] : t.frames[size_t(frame)];
        const QImage pic = MenuPicture(name);
        // A null picture is skipped, so what the star showed before stays there for that step.
        if (!pic.isNull()) c.Draw(stars[i].X - 16, stars[i].Y - 16, pic);
    }
}

// Builds the complete picture in screen_: the fixed background, then the tiles, one star per row,
// and the current animation step on top. It works on a copy, so the background bitmap stays free
// of tiles and serves again at the next change.
void Tmenuform::Recompose()
{
    if (menuBitmap_->Width() != std::max(1, width()) || menuBitmap_->Height() != std::max(1, height()))
        prepareplot();
    screen_ = menuBitmap_->Image().copy();
    tcanvas c(screen_);
    for (int s = 1; s <= 10; ++s)
        if (!tiles[size_t(s)]->available) tiles[size_t(s)]->rectangle = canvas::TRect{};
    if (level == IntroLevel) {
        DrawIntro(c);
    } else {
        for (int s = 1; s <= 10; ++s) tekenrect(c, s);
        for (int row = 1; row <= 5; ++row) {
            const bool left = tiles[size_t(row)]->available, right = tiles[size_t(row + 5)]->available;
            if (!left && !right) continue;
            // One star serves the whole row and takes its colour from one tile: the right one
            // while that is playing, otherwise the left one if there is one. Without this choice
            // the star would stay dark under a playing right tile.
            int slot = left ? row : row + 5;
            if (right && tiles[size_t(row + 5)]->playing) slot = row + 5;
            tekenstar(c, slot);
        }
    }
    play(c);
    c.Flush();
    screenDirty_ = false;
}

QImage Tmenuform::Picture()
{
    Recompose();
    return screen_;
}

void Tmenuform::paintEvent(QPaintEvent*)
{
    if (screenDirty_ || screen_.size() != size()) Recompose();
    QPainter(this).drawImage(0, 0, screen_);
}

void Tmenuform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    common::TakeScreenWhenMaximised(*this);
}

void Tmenuform::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    prepareplot();
    update();
}

// ------------------------------------------------------------------------------- hover
int Tmenuform::ButtonAt(int x, int y) const
{
    for (int b = 1; b <= 5; ++b)
        if (buttons[size_t(b)] && Holds(buttonRects[size_t(b)], x, y)) return b;
    return 0;
}

// Starts and stops the animation as the pointer moves. Tiles are numbered by slot and buttons as
// 100 + number, so both fit in one variable; a button is tested last and wins. Disabled tiles do
// not react.
void Tmenuform::FormMouseMove(int x, int y)
{
    int item = -1;
    for (int s = 1; s <= 9; ++s) {
        const tmenukeuze& t = *tiles[size_t(s)];
        if (t.available && t.enabled && Holds(t.rectangle, x, y)) {
            item = s;
            break;
        }
    }
    if (const int b = ButtonAt(x, y)) item = 100 + b;
    if (item != -1) {
        // Movement within the same tile must not start it again, or the animation would keep
        // jumping back to its first step. Buttons are never stored in hoverItem, so over a button
        // only the cursor is set again.
        if (item == hoverItem) return;
        if (hoverItem != -1) stopplay();
        if (item <= 10) startplay(item);
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
        if (hoverItem != -1) stopplay();
    }
}

void Tmenuform::startplay(int slot)
{
    tmenukeuze& t = *tiles[size_t(slot)];
    t.playing = true;
    hoverItem = slot;
    frame = 0;
    Timer1->start();
    // The list needs both the dots in the caption and at least one entry; the row height taken
    // below depends on there being a first row.
    if (t.caption.find("..") != std::string::npos && t.list && !t.list->empty()) {
        ListBox1->clear();
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        f.setPixelSize(std::max(10, Rnd(15 * lay_.xs)));
        ListBox1->setFont(f);
        const QFontMetrics fm(f);
        int widest = 0;
        for (const tmenuentry& e : *t.list) {
            auto* item = new QListWidgetItem(codec::ToQString(e.text), ListBox1);
            item->setData(Qt::UserRole, e.code);
            // Entries without a module stay in the list but are gray and cannot be chosen.
            if (!HasModule(e.code)) item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
            widest = std::max(widest, fm.horizontalAdvance(item->text()));
        }
        ListBox1->setCurrentRow(0);
        itemHeight_ = std::max(1, ListBox1->sizeHintForRow(0));
        const int u = lay_.u;
        ListBox1->setGeometry(u, u, widest + 24, ListBox1->count() * itemHeight_ + 4);
        LMDSimplePanel1->resize(ListBox1->width() + 2 * u, ListBox1->height() + 2 * u);
        PaintBox1->setGeometry(0, 0, LMDSimplePanel1->width(), LMDSimplePanel1->height());
        const canvas::TRect& r = t.rectangle;
        // The pop-up lines up with the outer edge of its tile, so it grows towards the middle: a
        // left tile's list starts at the tile's left edge, a right tile's list ends at its right
        // edge.
        const int left = r.Left < lay_.centre ? r.Left - u : r.Right + u - LMDSimplePanel1->width();
        // Overlaps the tile by 10 pixels. With a strip of bare window between them, crossing it
        // would call stopplay and hide the list.
        LMDSimplePanel1->move(left, r.Bottom - 10);
        LMDSimplePanel1->show();
        LMDSimplePanel1->raise();
    }
    setCursor(Qt::PointingHandCursor);
    screenDirty_ = true;
    update();
}

void Tmenuform::stopplay()
{
    // Clears the flag before hoverItem is reset, since that number is the only record of which
    // tile is playing. The call does no harm when nothing plays.
    if (hoverItem >= 1 && hoverItem <= 10) tiles[size_t(hoverItem)]->playing = false;
    frame = 0;
    hoverItem = -1;
    if (Timer1) Timer1->stop();
    if (LMDSimplePanel1) LMDSimplePanel1->hide();
    setCursor(Qt::ArrowCursor);
    screenDirty_ = true;
    update();
}

void Tmenuform::Timer1Timer()
{
    if (hoverItem < 1 || hoverItem > 9) return;
    // Steps through 0 to 5 and round again; at 150 ms a step, one cycle takes 0.9 seconds.
    frame = (frame + 1) % 6;
    // Normally only the new picture is drawn over the finished screen, and only its squares of 32
    // by 32 are repainted. When the screen is out of date it has to be rebuilt first, and
    // Recompose draws the current step itself.
    if (screenDirty_) {
        Recompose();
    } else {
        tcanvas c(screen_);
        play(c);
        c.Flush();
    }
    for (const TPoint& p : StarCentres(hoverItem)) update(p.X - 16, p.Y - 16, 32, 32);
}

// ------------------------------------------------------------------------------- clicks and keys
void Tmenuform::FormMouseDown(int x, int y)
{
    pressedItem = -1;
    // A press is only remembered; the choice is made when the button is released over the same
    // item, so moving off a tile before letting go cancels it.
    for (int s = 1; s <= 10; ++s)
        if (Holds(tiles[size_t(s)]->rectangle, x, y)) {
            pressedItem = s;
            break;
        }
    if (pressedItem == -1)
        if (const int b = ButtonAt(x, y)) pressedItem = 100 + b;
}

void Tmenuform::FormMouseUp(int x, int y)
{
    releasedItem = -1;
    for (int s = 1; s <= 10; ++s) {
        const tmenukeuze& t = *tiles[size_t(s)];
        if (t.available && Holds(t.rectangle, x, y)) {
            releasedItem = s;
            break;
        }
    }
    if (releasedItem == -1)
        if (const int b = ButtonAt(x, y)) releasedItem = 100 + b;

    if (releasedItem != -1 && releasedItem == pressedItem) {
        if (releasedItem <= 10) {
            const tmenukeuze& t = *tiles[size_t(releasedItem)];
            if (!t.enabled) return;  // no window for this code yet
            // close() comes after the code is set because FormCloseQuery reads it there. For a
            // group tile the window does not go away: the close is refused and the group's level
            // appears instead.
            ChosenCode = t.code;
            LMDSimplePanel1->hide();
            close();
        } else if (releasedItem == 101) {
            ShowAboutBox(this);
        } else if (releasedItem == 102) {
            ShowHelpTopic(1);
        } else if (releasedItem == 103) {
            FormKeyPress(16);  // the settings, as from the keyboard
        } else if (releasedItem == 104) {
            RebuildLevel(MainLevel);
        } else if (releasedItem == 105) {
            ChosenCode = -1;
            close();
        }
        return;
    }
    // On the intro a release beside the buttons leads on to the main menu.
    if (level == IntroLevel && releasedItem == -1) {
        ChosenCode = 0;
        RebuildLevel(MainLevel);
    }
}

void Tmenuform::ListBox1MouseMove(int y)
{
    const int row = y / std::max(1, itemHeight_);
    // The highlight follows the pointer but passes over disabled entries; the height kept from
    // startplay turns a position into a row, so at a height of 20 the position 45 is row 2.
    if (row >= 0 && row < ListBox1->count() && (ListBox1->item(row)->flags() & Qt::ItemIsEnabled))
        ListBox1->setCurrentRow(row);
}

void Tmenuform::ListBox1Click()
{
    QListWidgetItem* item = ListBox1->currentItem();
    // The first row is made current when the list opens, even if it is disabled, so the flag has
    // to be tested here too.
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
    ChosenCode = item->data(Qt::UserRole).toInt();
    LMDSimplePanel1->hide();
    close();
}

void Tmenuform::FormKeyPress(char key)
{
    // The settings open only from the main level. They can change what the profile switches on, so
    // the level is filled again afterwards.
    if (level == MainLevel && key == 16) {
        openinstellingen();
        prepareform();
        update();
    }
}

void Tmenuform::keyPressEvent(QKeyEvent* e)
{
    // Handled by key and modifier, so it does not depend on whether the platform delivers a
    // control character as the key's text.
    if (e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier)) {
        FormKeyPress(16);
        return;
    }
    if (e->key() == Qt::Key_F1) {
        ShowHelpTopic(1);  // the window's help context
        return;
    }
    const QString text = e->text();
    if (!text.isEmpty() && text[0].unicode() < 128) FormKeyPress(char(text[0].unicode()));
    // Escape is no close request: the menu closes through its close box, Stop or a choice.
}

void Tmenuform::mousePressEvent(QMouseEvent* e)
{
    FormMouseDown(int(e->position().x()), int(e->position().y()));
}

void Tmenuform::mouseReleaseEvent(QMouseEvent* e)
{
    FormMouseUp(int(e->position().x()), int(e->position().y()));
}

void Tmenuform::mouseMoveEvent(QMouseEvent* e) { FormMouseMove(int(e->position().x()), int(e->position().y())); }

// ------------------------------------------------------------------------------- closing
void Tmenuform::FormCloseQuery(bool& canClose)
{
    // The code says what the close is about: -2 nothing chosen, -1 stop, otherwise a profile, a
    // group or a module. Closing is refused unless a branch below allows it, so a change of level
    // is simply a refused close.
    const int code = ChosenCode;
    canClose = false;
    if (code == -2 || code == -1) {
        if (level > 0 && StartCodeCopy == 0) {
            // The close box of a group reached from the main menu goes back to it.
            RebuildLevel(MainLevel);
            return;
        }
        const tinstelobject& p = ActiveProfile();
        // Each data set counts only if it has changes and the profile wants the warning for it.
        // The warning about lost changes takes the place of the ordinary question on stopping, so
        // the user gets one question at most.
        const bool dataLost = (CurrentDataSet && CurrentDataSet->changed && p.wijzigen) ||
                              (PlotDataSet && PlotDataSet->changed && p.plotwijzigen);
        bool quit = true;
        if (dataLost)
            quit = common::ShowMessageBox("Tabulon going to stop. Change in file are lost.\nContinue?", "", common::mtInformation,
                                  common::mbYesNo) == common::mrYes;
        else if (p.stoppen)
            quit = common::ShowMessageBox(Edition().quitquestion, "", common::mtInformation, common::mbYesNo) == common::mrYes;
        // Closing by the box arrives as -2 and leaves as -1, so the caller sees the same code as
        // after the Stop button. On a "no" the window stays and the next choice overwrites the
        // code.
        if (quit) {
            canClose = true;
            ChosenCode = -1;
        }
        return;
    }
    // Has to be decided by level as well as code, because 1000 is also a module's code on the main
    // menu. The main level is built after the profile is set, so that its tiles can follow the new
    // choice.
    if (level == ProfileLevel && code >= 1000) {
        const int index = code - 1000;
        if (ProfileList && index < ProfileList->Count()) CurrentProfile = &ProfileList->Items(index);
        RebuildLevel(MainLevel);
        return;
    }
    if (IsGroupTileCode(code)) {
        RebuildLevel(code);
        return;
    }
    // A module was chosen: the window may go, ChosenCode keeps the code for the caller, and
    // MenuLevel records the level on which the choice was made.
    canClose = true;
    MenuLevel = level;
}

// Does not call QDialog's own handler, which would call reject(); as reject() calls close() here,
// that would lead back into this closing path.
void Tmenuform::closeEvent(QCloseEvent* e)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        e->ignore();
        return;
    }
    FormClose();
    e->accept();
}

// QDialog's version would hide the window without a close event; going through close() puts this
// route under FormCloseQuery too.
void Tmenuform::reject() { close(); }

void Tmenuform::FormClose()
{
    stopplay();
    RestoreHints();
}

}  // namespace stats
