/*
 * Shows the menu window and turns a click or key into menuChoice, which the launcher reads
 * afterwards. vulmenu fills the tiles and buttons for the current level from the tables below, and
 * Picture paints them over a background that prepareplot lays out and keeps. A choice is made by
 * setting menuChoice and calling close; FormCloseQuery then decides whether the window really
 * closes or just changes level. Tile numbers 1..8 (left column 1..4, right column 5..8) tie
 * together drawing, hit testing and animation.
 */
#include "graphing/shell/menu/menuform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <functional>

#include "common/messages/messages.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/profilelist.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/shell/menu/aboutbox.h"
#include "graphing/shell/settings/leraarform.h"
#include "graphing/shell/start/startup.h"
#include "platform/canvas/screenpainter.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

// Captions are model texts: the built-in ones and the profiles' names from the settings file.
QString CaptionQ(const std::string& caption) { return codec::ToQString(caption); }

const QColor Orange(241, 153, 20);
const QColor LightBlue(171, 204, 226);
const QColor ButtonBlue(0, 0, 255);
const QColor Navy(0, 0, 128);

using tswitch = std::function<bool(const tinstelobject&)>;

// One row of a menu table. The slot is the tile's place before Pack moves tiles about, and six
// pictures are numbered from firstPicture.
struct ttiledef {
    int slot;
    const char* caption;
    int code;
    tswitch shown;  // empty: always
    const char* pictures;
    int firstPicture;  // "graf0".."graf5" or "web1".."web6"
};

// Makes a test that reads the field when it is called. The tables are built once, but a changed
// profile still shows at the next vulmenu.
#define GRAPHING_SWITCH(field) [](const tinstelobject& p) { return bool(p.field); }

// The dots in a caption matter: startplay drops down a list only for a caption that contains "..".
const std::vector<ttiledef>& MainTiles() {
    static const std::vector<ttiledef> t = {
        {1, "Graphing", 1001, {}, "graf", 0},
        {2, "Line", 1002, GRAPHING_SWITCH(menu_lijn), "lijn", 0},
        {3, "Exponential functions", 1003, GRAPHING_SWITCH(menu_groei), "toename", 0},
        {4, " Calculus ...", 2000, GRAPHING_SWITCH(calculus), "hel", 0},
        {5, "Finding the formula", 1005, {}, "zoek", 0},
        {6, "Parabola", 1006, GRAPHING_SWITCH(menu_kwadraat), "par", 0},
        {7, "Trigonometrical graphs", 1007, GRAPHING_SWITCH(menu_gonio), "gonio", 0},
        {8, "Extra options ...", 3000, GRAPHING_SWITCH(menu_plus), "PLUS", 1},
    };
    return t;
}

const std::vector<ttiledef>& CalculusTiles() {
    static const std::vector<ttiledef> t = {
        {1, "Diagram of Change", 1004, GRAPHING_SWITCH(menu_toename), "toe", 0},
        {2, "Gradient", 2001, GRAPHING_SWITCH(menu_helling), "helf", 0},
        {3, "Area", 2002, GRAPHING_SWITCH(menu_integreren), "opp", 0},
        {4, "Cobweb methods", 2003, GRAPHING_SWITCH(menu_web), "web", 1},
        {5, "Differential Equation", 2008, GRAPHING_SWITCH(menu_dv), "dv", 0},
        {6, "Simultaneous D.E.", 2015, GRAPHING_SWITCH(menu_lindv), "sdv", 1},
        {7, "Second order D.E.", 2010, GRAPHING_SWITCH(menu_secdv), "2edv", 1},
        {8, "Series", 2014, GRAPHING_SWITCH(menu_discreet), "da", 1},
    };
    return t;
}

// Slot 4 has no entry here; vulmenu leaves it hidden and Pack closes the gap.
const std::vector<ttiledef>& ExtraTiles() {
    static const std::vector<ttiledef> t = {
        {1, "Taylor polynomials", 2004, GRAPHING_SWITCH(menu_taylor), "taylor", 1},
        {2, "Functions of two variables", 2005, GRAPHING_SWITCH(menu_xy), "fu2var", 1},
        {3, "Complex functions", 2012, GRAPHING_SWITCH(menu_complex), "COMPLEX", 1},
        {5, "Linear Programming", 2006, GRAPHING_SWITCH(menu_lp), "linprog", 1},
        {6, "Financial mathematics", 2011, GRAPHING_SWITCH(menu_finance), "financ", 1},
    };
    return t;
}

#undef GRAPHING_SWITCH

bool Shown(const ttiledef& t) { return !t.shown || t.shown(ActiveProfile()); }

// The two sub-levels need no registered starter, because FormCloseQuery opens them inside this
// window.
bool HasStarter(int code) { return code == CalculusLevel || code == ExtraLevel || ModuleStarters().Has(code); }

std::vector<tmenuentry> SubList(const std::vector<ttiledef>& defs) {
    std::vector<tmenuentry> list;
    for (const ttiledef& t : defs)
        if (Shown(t)) list.push_back({t.caption, t.code});
    return list;
}

QFont ArialPixels(int pixels, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    // Qt does not accept a pixel size of 0 or less, which a small window could otherwise produce.
    f.setPixelSize(std::max(1, pixels));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A size in points as pixels of a 96-dpi screen.
QFont ArialPoints(int points, bool bold = false, bool italic = false) {
    // For example, 12 points become 16 pixels and 10 points become 13.
    return ArialPixels(int(std::lround(points * 96.0 / 72.0)), bold, italic);
}

// Text with its top-left corner at (x, y).
void TextAt(QPainter& p, int x, int y, const QString& text) {
    // drawText expects the baseline, so the ascent is added to the top edge.
    p.drawText(x, y + QFontMetrics(p.font()).ascent(), text);
}

// The height of "H" as the text height of the font: its whole line cell.
int HeightOfH(const QFont& f) { return QFontMetrics(f).height(); }

// The corners of the outline with quarter arcs of radius r.
QPainterPath RoundedOutline(const std::vector<QPointF>& corners, double r) {
    QPainterPath path;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n before the subtraction keeps the unsigned index from wrapping: with 8 corners
        // the one before corner 0 is corner 7.
        const QPointF prev = corners[(i + n - 1) % n], c = corners[i], next = corners[(i + 1) % n];
        auto toward = [&](QPointF to) {
            QPointF v = to - c;
            const double len = std::hypot(v.x(), v.y());
            // The rounding takes at most half a side, so two neighbouring corners never overlap:
            // on a side of 60, radius 42 becomes 30. A side of length 0 gives 0 instead of a
            // division by zero.
            const double k = len > 0 ? std::min(r, len / 2) / len : 0;
            return c + v * k;
        };
        if (i == 0) path.moveTo(toward(prev));
        else path.lineTo(toward(prev));
        path.quadTo(c, toward(next));
    }
    path.closeSubpath();
    return path;
}

}  // namespace

QImage& MenuBackground() {
    static QImage picture;
    return picture;
}

void MakeMenuBackground() {
    QImage& b = MenuBackground();
    b = QImage(1, 1, QImage::Format_RGB32);
    b.fill(LightBlue);
}

// Draws a six-armed star with the painter's current pen and brush. The arms point at 30, 90, ...
// 330 degrees, and each gives three points: a tip 4 pixels to either side and a notch 5 pixels
// deep between them. Going round by angle keeps the outline from crossing itself.
void tekenster(QPainter& p, int x, int y, int r) {
    QPolygonF star;
    for (int k = 0; k < 6; ++k) {
        const double a = (30 + 60 * k) * M_PI / 180;
        const QPointF dir(std::cos(a), std::sin(a)), side(-std::sin(a), std::cos(a));
        const QPointF c(x, y);
        star << c + dir * r - side * 4 << c + dir * (r - 5) << c + dir * r + side * 4;
    }
    p.drawPolygon(star);
}

// The larger star of the title page, with five points per arm and its own colours. Kind 2 puts a
// circle in it, 3 a triangle pointing right and 4 a square; kind 1 leaves it empty.
void tekenster2(QPainter& p, int x, int y, int a, int kind) {
    QPolygonF star;
    for (int k = 0; k < 6; ++k) {
        const double ang = (30 + 60 * k) * M_PI / 180;
        const QPointF dir(std::cos(ang), std::sin(ang)), side(-std::sin(ang), std::cos(ang));
        const QPointF c(x, y);
        star << c + dir * a - side * 12 << c + dir * (a - 3) - side * 3 << c + dir * (a - 8) << c + dir * (a - 3) + side * 3
             << c + dir * a + side * 12;
    }
    p.setPen(QPen(Orange, 1));
    p.setBrush(LightBlue);
    p.drawPolygon(star);
    p.setPen(QPen(ButtonBlue, 3));
    p.setBrush(Qt::NoBrush);
    if (kind == 2) p.drawEllipse(QPoint(x, y), a / 2, a / 2);
    if (kind == 3)
        p.drawPolygon(QPolygon({QPoint(x - a / 3, y - 2 * a / 3), QPoint(x + 2 * a / 3, y), QPoint(x - a / 3, y + 2 * a / 3)}));
    if (kind == 4) p.drawRect(x - a / 2, y - a / 2, a, a);
}

Tmenuform::Tmenuform(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("menuform"));
    setWindowTitle(QStringLiteral("Curvello Studio"));
    setMinimumSize(700, 500);
    setFont(ArialPixels(13));
    // Without tracking, Qt reports moves only while a button is down, and hovering would start
    // nothing.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->hide();
    ListBox1 = new QListWidget(Panel1);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    // itemEntered is sent only with mouse tracking on; the connection below uses it to let the
    // selection follow the mouse.
    ListBox1->setMouseTracking(true);
    ListBox1->setFont(ArialPixels(13, true));
    connect(ListBox1, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) { ListBox1->setCurrentItem(item); });
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Six pictures of 150 ms make a round of 0.9 seconds.
    Timer1->setInterval(150);
    connect(Timer1, &QTimer::timeout, this, &Tmenuform::Timer1Timer);
    setWindowState(Qt::WindowMaximized);
    // Fills the menu for the default level; a caller that sets level afterwards has to call
    // vulmenu again, as ShowMenu does.
    vulmenu();
    menuChoice = -2;
    hovered = -1;
}

Tmenuform::~Tmenuform() = default;

// Rebuilds tiles, buttons and title for the current level. It resets menuChoice to -2, "nothing
// chosen", so a caller that wants another value must set it afterwards. Stop a running animation
// first, because hovered refers to the tiles being replaced.
void Tmenuform::vulmenu() {
    background_ = QImage();  // the next paint renders it anew
    menuChoice = -2;
    for (size_t i = 1; i < tiles.size(); ++i) tiles[i] = tmenukeuze{};
    buttons = {};
    title.clear();
    auto fill = [&](const std::vector<ttiledef>& defs) {
        for (const ttiledef& t : defs) {
            tmenukeuze& k = tiles[size_t(t.slot)];
            k.caption = t.caption;
            k.code = t.code;
            k.shown = Shown(t);
            // A tile without a starter is still shown, but in grey, and FormMouseUp ignores a
            // click on it.
            k.enabled = HasStarter(t.code);
        }
    };
    if (level == MainLevel) {
        title = "Main menu";
        fill(MainTiles());
        // The lists are attached by table slot, so this must come before Pack; from then on they
        // travel with their tile.
        tiles[4].list = SubList(CalculusTiles());
        tiles[8].list = SubList(ExtraTiles());
        buttons[1] = buttons[2] = buttons[5] = true;
        buttons[3] = ActiveProfile().profielen;
    } else if (level == CalculusLevel || level == ExtraLevel) {
        title = level == CalculusLevel ? " Calculus" : "Extra options";
        fill(level == CalculusLevel ? CalculusTiles() : ExtraTiles());
        buttons[1] = buttons[2] = true;
        // A run that began in the main menu gets the "Menu" button back to it; one started
        // directly at a sub-level gets "Stop".
        buttons[firstTickModule == 0 ? 4 : 5] = true;
    } else if (level == ProfileLevel) {
        const int n = profileList ? profileList->Count() : 0;
        for (int i = 0; i < n && i < 8; ++i) {
            tmenukeuze& k = tiles[size_t(i + 1)];
            k.caption = profileList->Items(i).naam;
            k.code = 1000 + i;
            k.shown = true;
        }
        if (n > 8) {
            // The eighth tile holds the eighth profile and lists it with every one after it.
            tmenukeuze& k = tiles[8];
            k.caption = "Other profiles ...";
            k.list.emplace();
            // With 10 profiles the list holds indexes 7..9 as codes 1007..1009. The tile itself
            // keeps code 1007 from the loop above, so a click on it picks the eighth profile.
            for (int i = 7; i < n; ++i) k.list->push_back({profileList->Items(i).naam, 1000 + i});
        }
        buttons[1] = buttons[2] = buttons[5] = true;
    } else {
        buttons[1] = buttons[2] = buttons[4] = true;
    }
    // The pictures are assigned by slot, so they too have to be in place before Pack moves the
    // tiles.
    vulplaatjes();
    Pack();
    update();
}

void Tmenuform::vulplaatjes() {
    const std::vector<ttiledef>* defs = level == MainLevel ? &MainTiles()
                                      : level == CalculusLevel ? &CalculusTiles()
                                      : level == ExtraLevel ? &ExtraTiles()
                                      : nullptr;
    // The title and profile levels have no picture names.
    if (!defs) return;
    for (const ttiledef& t : *defs)
        for (int f = 0; f < 6; ++f)
            tiles[size_t(t.slot)].pictures[size_t(f)] = std::string(t.pictures) + std::to_string(f + t.firstPicture);
}

// Closes the gaps that hidden tiles leave, evens out the two columns and centres a short menu.
// Whole tiles are swapped, with code, list and pictures, so afterwards a tile's number need not be
// its table slot.
void Tmenuform::Pack() {
    // Each column's shown tiles move up, in order.
    for (int first : {1, 5}) {
        for (int i = first; i < first + 4; ++i) {
            if (tiles[size_t(i)].shown) continue;
            for (int j = i + 1; j < first + 4; ++j)
                if (tiles[size_t(j)].shown) {
                    std::swap(tiles[size_t(i)], tiles[size_t(j)]);
                    break;
                }
        }
    }
    auto count = [&](int first) {
        int n = 0;
        for (int i = first; i < first + 4; ++i) n += tiles[size_t(i)].shown;
        return n;
    };
    // Moves the last shown tile of the longer column to the first free place of the other until
    // they differ by at most one. With 4 and 1 shown, tile 4 swaps with tile 6, giving 3 and 2.
    // The indexes rely on the shown tiles already being at the top.
    for (int guard = 0; guard < 8; ++guard) {
        const int a = count(1), b = count(5);
        if (a >= b + 2) std::swap(tiles[size_t(a)], tiles[size_t(5 + b)]);
        else if (b >= a + 2) std::swap(tiles[size_t(4 + b)], tiles[size_t(1 + a)]);
        else break;
    }
    if (count(1) <= 2 && count(5) <= 2)
        for (int first : {1, 5}) {
            // With at most two tiles per column, both move one row down: A, B, -, - becomes A, -,
            // B, - and then -, A, B, -, the two middle rows.
            std::swap(tiles[size_t(first + 2)], tiles[size_t(first + 1)]);
            std::swap(tiles[size_t(first + 1)], tiles[size_t(first)]);
        }
}

// Computes every position from the window size, with W / 20 as the unit and 1024 by 768 as scale
// 1. It reads the level, the tiles and the buttons, so it must run after vulmenu; prepareplot
// takes care of that at the next paint.
void Tmenuform::Layout(int W, int H) {
    W_ = W;
    H_ = H;
    sx_ = W / 1024.0;
    sy_ = H / 768.0;
    d_ = W / 20;
    m_ = int(std::lround(4 * sx_));
    const int T = 3 * d_, B = 3 * d_;
    L_ = level < 0 ? d_ : 0;
    cx_ = W / 2;
    const QFont titleFont = ArialPoints(int(std::lround((level < 0 ? 40 : 35) * sx_)), true);
    TW_ = QFontMetrics(titleFont).horizontalAdvance(QStringLiteral("Curvello Studio")) + d_ + 2 * (d_ / 3);
    // The height left by four rows is shared over five gaps of at least 3 pixels. At 1024 by 768
    // on the main level the unit is 51 and the gap 258 / 5 = 51, so the row centres start at 229
    // and lie 102 apart.
    const int g = std::max(3, (H - L_ - T - B - 4 * d_) / 5);
    for (int i = 1; i <= 5; ++i) rowY_[size_t(i)] = T + i * g + (i - 1) * d_ + d_ / 2;
    const int e = 5 * d_ / 4;
    int right = W - d_, n = 0;
    buttonRects = {};
    // Placed from the right edge inwards, with Stop outermost; a button that is off takes no
    // space.
    for (int b : {5, 4, 3, 2, 1}) {
        if (!buttons[size_t(b)]) continue;
        const int bottom = H - d_ - L_ - 4;
        buttonRects[size_t(b)] = QRect(QPoint(right - e, bottom - e), QPoint(right, bottom));
        right -= e + d_ / 3;
        ++n;
    }
    // The width cut out of the outline's lower right corner for n buttons: three of them at a
    // width of 1024 give 51 + 17 + 3 * (63 + 17) = 308.
    N_ = d_ + d_ / 3 + n * (e + d_ / 3);
    for (int i = 1; i <= 8; ++i) {
        tmenukeuze& k = tiles[size_t(i)];
        const int row = i <= 4 ? i : i - 4;
        if (!k.shown) {
            // The null rectangle keeps TargetAt from finding a hidden tile.
            k.rectangle = QRect();
            continue;
        }
        const int top = rowY_[size_t(row)] - d_ / 2, bottom = rowY_[size_t(row)] + d_ / 2;
        // Both columns stop one unit short of the middle, which leaves room for the stars of
        // tekenstar.
        k.rectangle = i <= 4 ? QRect(QPoint(2 * d_, top), QPoint(cx_ - d_, bottom))
                             : QRect(QPoint(cx_ + d_ + 1, top), QPoint(W - 2 * d_, bottom));
    }
    // The caption size: the largest at which every caption fits its tile.
    const bool bold = true;
    // Tries sizes downwards from 14 scaled points and stops at 1 even if a caption is still too
    // wide. A caption keeps half a unit from the tile's inner edge and 5 pixels from the outer
    // one.
    for (captionSize = int(std::lround(14 * sx_)); captionSize > 1; --captionSize) {
        const QFontMetrics fm(ArialPoints(captionSize, bold));
        bool fits = true;
        for (int i = 1; i <= 8 && fits; ++i) {
            const tmenukeuze& k = tiles[size_t(i)];
            if (!k.shown) continue;
            const int w = fm.horizontalAdvance(CaptionQ(k.caption));
            fits = i <= 4 ? k.rectangle.right() - d_ / 2 - w >= k.rectangle.left() + 5
                          : k.rectangle.left() + d_ / 2 + w <= k.rectangle.right() - 5;
        }
        if (fits) break;
    }
    // The positions are measured with the weight that tekenrect draws in, bold on a screen wider
    // than 800 pixels. The two conditions must stay the same or the captions shift.
    const QFontMetrics fm(ArialPoints(captionSize, QGuiApplication::primaryScreen() &&
                                                       QGuiApplication::primaryScreen()->geometry().width() > 800));
    for (int i = 1; i <= 8; ++i) {
        tmenukeuze& k = tiles[size_t(i)];
        if (!k.shown) continue;
        k.captionWidth = fm.horizontalAdvance(CaptionQ(k.caption));
        // Left captions end near the middle and right captions begin there, so both columns lean
        // towards the stars.
        k.captionX = i <= 4 ? k.rectangle.right() - d_ / 2 - k.captionWidth : k.rectangle.left() + d_ / 2;
        k.captionY = k.rectangle.center().y() - (fm.height() - 4) / 2;
    }
}

// Paints the parts that do not change while the mouse moves: outline, buttons and titles. Picture
// copies this image for each repaint and adds the tiles. Layout has to come first, as all
// positions used here are its results.
void Tmenuform::prepareplot(int W, int H) {
    Layout(W, H);
    background_ = QImage(W, H, QImage::Format_RGB32);
    background_.fill(Qt::white);
    QPainter p(&background_);
    p.setRenderHint(QPainter::Antialiasing);
    const int T = 3 * d_, B = 3 * d_;
    // Eight corners: the area is taller to the right of the product title and is cut away at the
    // lower right, where the buttons stand.
    const std::vector<QPointF> corners = {
        {double(d_ / 2), double(T)},       {double(TW_), double(T)},
        {double(TW_), double(d_)},         {double(W - d_ / 2), double(d_)},
        {double(W - d_ / 2), double(H - B - L_)}, {double(W - N_), double(H - B - L_)},
        {double(W - N_), double(H - d_ - L_)},    {double(d_ / 2), double(H - d_ - L_)},
    };
    const QPainterPath outline = RoundedOutline(corners, 42);
    p.fillPath(outline, LightBlue);
    p.strokePath(outline, QPen(Qt::white, 2 * std::lround(6 * sx_) + 1));
    // Buttons.
    const QFont captionFont = ArialPoints(int(std::lround(10 * sx_)));
    const QFontMetrics cfm(captionFont);
    // Both arrays are indexed by button number 1..5. Button 4 has no icon because it shows the
    // word "Main" over "Menu".
    static const char* icons[] = {"", "INFO", "VRAG", "PROFIEL", "", "STOPPEN"};
    static const char* captions[] = {"", "Info", "Help", "Profile", "Menu", "Stop"};
    for (int b = 1; b <= 5; ++b) {
        if (!buttons[size_t(b)]) continue;
        const QRect r = buttonRects[size_t(b)];
        p.setPen(QPen(Orange, 2 * std::lround(4 * sx_) + 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r, 10, 10);
        const int th = cfm.height();
        const int iconY = (r.top() + r.bottom() - th) / 2;
        p.setFont(captionFont);
        p.setPen(ButtonBlue);
        if (b == 4) {
            const int w = cfm.horizontalAdvance(QStringLiteral("Main"));
            TextAt(p, r.center().x() - w / 2, iconY - th / 2, QStringLiteral("Main"));
        } else {
            p.drawImage(QRect(r.center().x() - 11, iconY - 11, 22, 22), CurvelloMenuPicture(icons[b]));
        }
        const QString c = QString::fromLatin1(captions[b]);
        const int y = std::max(int(r.bottom() - 1.5 * th), r.top() + th);
        TextAt(p, r.center().x() - cfm.horizontalAdvance(c) / 2, y, c);
    }
    // Logo band.
    if (L_ > 0) {
        // The band exists only at levels below 0, where Layout reserves one unit of height for it.
        p.fillRect(0, H - d_, W, d_, Qt::white);
        p.drawImage(QRect(d_, H - 3 * d_ / 2, d_, d_), CurvelloMenuPicture("LOGO").scaled(d_, d_));
        const int x = d_ + int(std::lround(sy_ * 102.506963788300835654)) + 30;
        p.setPen(Qt::black);
        p.setFont(ArialPixels(d_ / 2, true));
        TextAt(p, x, H - d_ - 5, QStringLiteral("q u e n b r i c"));
        p.setFont(ArialPixels(d_ / 2 - 4, false, true));
        TextAt(p, x, H - d_ / 2 - 5, QStringLiteral("for math education"));
    }
    // Titles.
    const QFont big = ArialPoints(int(std::lround((level < 0 ? 40 : 35) * sx_)), true);
    p.setFont(big);
    p.setPen(level < 0 ? Navy : QColor(Qt::black));
    const int h = HeightOfH(big);
    TextAt(p, d_ + 3, level < 0 ? 5 * d_ / 2 + 3 - h : 5 * d_ / 2 + 8 - h, QStringLiteral("Curvello Studio"));
    p.setFont(ArialPoints(10, true));
    p.setPen(Qt::black);
    TextAt(p, d_ + 3, 5 * d_ / 2 + 8, QStringLiteral("English version"));
    if (!title.empty()) {
        const QFont tf = ArialPoints(int(std::lround(35 * sx_)), true);
        p.setFont(tf);
        const QString t = CaptionQ(title);
        const int tw = QFontMetrics(tf).horizontalAdvance(t);
        // Centred in the window, but pushed right where it would run into the product title.
        TextAt(p, 3 + std::max((W - tw) / 2, TW_ + d_), 5 * d_ / 2 + 8 - HeightOfH(tf), t);
    }
}

void Tmenuform::tekenrect(QPainter& p, int i) {
    const tmenukeuze& k = tiles[size_t(i)];
    if (!k.shown) return;
    p.setPen(QPen(Orange, 2 * std::lround(4 * sx_) + 1));
    p.setBrush(k.active ? QColor(Qt::white) : LightBlue);
    p.drawRoundedRect(k.rectangle, 10, 10);
    const bool wide = QGuiApplication::primaryScreen() && QGuiApplication::primaryScreen()->geometry().width() > 800;
    p.setFont(ArialPoints(captionSize, wide));
    p.setPen(k.enabled ? QColor(Qt::black) : QColor(128, 128, 128));
    TextAt(p, k.captionX, k.captionY, CaptionQ(k.caption));
}

void Tmenuform::tekenstar(QPainter& p, int row) {
    const int r = 2 * d_ / 3 - 5;
    const bool active = hovered == row || hovered == row + 4;
    p.setPen(Qt::NoPen);
    p.setBrush(Orange);
    // A larger orange star under a smaller one gives the orange border. With a unit of 51 at scale
    // 1 the radii are 39 and 29.
    tekenster(p, cx_, rowY_[size_t(row)], r + int(std::lround(10 * sx_)));
    p.setBrush(active ? QColor(Qt::white) : LightBlue);
    tekenster(p, cx_, rowY_[size_t(row)], r);
    // The star may reach over the left tile, so that tile is drawn once more on top.
    tekenrect(p, row);
    if (active && hovered >= 1) {
        // Tile numbers are used here, not slots, because the pictures moved along in Pack. A
        // picture that cannot be found leaves the star empty; the offset of 16 centres one of 32
        // pixels.
        const QImage picture = CurvelloMenuPicture(tiles[size_t(hovered)].pictures[size_t(frame)]);
        if (!picture.isNull()) p.drawImage(cx_ - 16, rowY_[size_t(row)] - 16, picture);
    }
}

void Tmenuform::DrawTitlePage(QPainter& p) {
    // The vertical spacing of words and stars. It uses values set by Layout, so prepareplot must
    // have run, which Picture ensures.
    const int r = (H_ - 7 * d_ / 2) / 5;
    const QFont f = ArialPoints(int(std::lround(20 * sx_)), true);
    const QFont initial = ArialPoints(int(std::lround(20 * sx_)) + 5, true);
    const int h = QFontMetrics(f).height();
    // "Studying Graphs" with orange initials, "and" under it, "their formulas" below.
    int x = 2 * d_ + 1;
    const int y1 = d_ + 2 * r - h / 2;
    for (const QString& word : {QStringLiteral("Studying "), QStringLiteral("Graphs")}) {
        p.setFont(initial);
        p.setPen(Orange);
        TextAt(p, x, y1 - 5 - (QFontMetrics(initial).height() - h), word.left(1));
        // x moves on past each part, so after the loop it marks the end of the line, and "and" is
        // centred under that width.
        x += QFontMetrics(initial).horizontalAdvance(word.left(1));
        p.setFont(f);
        p.setPen(Qt::black);
        TextAt(p, x, y1, word.mid(1));
        x += QFontMetrics(f).horizontalAdvance(word.mid(1));
    }
    const int y3 = d_ + 3 * r - h / 2;
    const QString middle = QStringLiteral("and");
    TextAt(p, 2 * d_ + 1 + (x - 2 * d_ - 1 - QFontMetrics(f).horizontalAdvance(middle)) / 2, (y1 + y3) / 2, middle);
    TextAt(p, 2 * d_, y3, QStringLiteral("their formulas"));
    const int a = 3 * d_ / 2;
    tekenster2(p, 10 * d_, d_ + 2 * r, a, 1);
    tekenster2(p, 10 * d_, d_ + 4 * r, a, 2);
    tekenster2(p, 15 * d_, d_ + r, a, 3);
    tekenster2(p, 15 * d_, d_ + 3 * r, a, 4);
}

QImage Tmenuform::Picture() {
    const int W = std::max(1, width()), H = std::max(1, height());
    // vulmenu empties the background, so a changed level is laid out anew here just as a changed
    // size is.
    if (background_.size() != QSize(W, H)) prepareplot(W, H);
    // The animation is drawn on a copy; painting on the kept image would leave old stars and tiles
    // behind.
    QImage out = background_.copy();
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    if (level == TitleLevel) {
        DrawTitlePage(p);
    } else {
        // The tiles come before the stars, which lie partly over them.
        for (int i = 1; i <= 8; ++i) tekenrect(p, i);
        for (int row = 1; row <= 4; ++row)
            if (tiles[size_t(row)].shown || tiles[size_t(row + 4)].shown) tekenstar(p, row);
    }
    if (Panel1->isVisible()) {
        // The drop-down panel's orange frame is drawn behind the list.
        p.setPen(Qt::NoPen);
        p.setBrush(Orange);
        p.drawRoundedRect(Panel1->geometry(), 3 * m_, 3 * m_);
    }
    return out;
}

void Tmenuform::paintEvent(QPaintEvent*) {
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    p.drawImage(0, 0, Picture());
}

void Tmenuform::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Must come before vulmenu, since hovered still refers to a tile of the old filling.
    stopplay();
    vulmenu();
    // vulmenu sets the choice back; a resize is no choice.
    menuChoice = ending_ ? -1 : -2;
}

// Returns 1..8 for a tile, 101..105 for a button and -1 for neither, all from the rectangles of
// the last Layout.
int Tmenuform::TargetAt(int x, int y, bool shownOnly) const {
    for (int i = 1; i <= 8; ++i) {
        const tmenukeuze& k = tiles[size_t(i)];
        if ((k.shown || !shownOnly) && !k.rectangle.isNull() && k.rectangle.contains(x, y)) return i;
    }
    for (int b = 1; b <= 5; ++b)
        if (buttons[size_t(b)] && buttonRects[size_t(b)].contains(x, y)) return 100 + b;
    return -1;
}

void Tmenuform::startplay(int tile) {
    hovered = tile;
    tmenukeuze& k = tiles[size_t(tile)];
    k.active = true;
    frame = 0;
    // A list opens only for a caption with dots and at least one entry; sizeHintForRow(0) below
    // depends on that entry.
    if (k.caption.find("..") != std::string::npos && k.list && !k.list->empty()) {
        ListBox1->clear();
        for (const tmenuentry& e : *k.list) {
            auto* item = new QListWidgetItem(CaptionQ(e.caption), ListBox1);
            item->setData(Qt::UserRole, e.code);
            // At the profile level the codes stand for profiles, which have no starter, so they
            // must not be greyed by this test.
            if (!HasStarter(e.code) && level != ProfileLevel) item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
        const QFontMetrics fm(ListBox1->font());
        int w = 0;
        for (const tmenuentry& e : *k.list) w = std::max(w, fm.horizontalAdvance(CaptionQ(e.caption)) + 16);
        const int lh = int(k.list->size()) * ListBox1->sizeHintForRow(0) + 4;
        ListBox1->setGeometry(m_, m_, w, lh);
        const int pw = w + 2 * m_, ph = lh + 2 * m_;
        // The panel lines up with the outer edge of its column and grows inwards, away from the
        // window's side.
        const int left = tile <= 4 ? k.rectangle.left() - m_ : k.rectangle.right() + m_ - pw;
        // Overlaps the tile by 10 pixels, so the mouse can go from tile to list without crossing
        // empty background.
        Panel1->setGeometry(left, k.rectangle.bottom() - 10, pw, ph);
        ListBox1->setCurrentRow(0);
        Panel1->show();
        Panel1->raise();
    }
    Timer1->start();
    update();
}

// Ends the hover state and hides the list. It reads hovered before clearing it, so it can also be
// called when nothing is active.
void Tmenuform::stopplay() {
    if (hovered >= 1) tiles[size_t(hovered)].active = false;
    frame = 0;
    hovered = -1;
    Panel1->hide();
    Timer1->stop();
    update();
}

void Tmenuform::Timer1Timer() {
    frame = (frame + 1) % 6;
    update();
}

void Tmenuform::FormMouseMove(int x, int y) {
    const int target = TargetAt(x, y, true);
    if (target < 0) {
        unsetCursor();
        // An open list stays when the mouse leaves the tile, otherwise the pupil could not reach
        // its entries.
        if (!Panel1->isVisible()) stopplay();
        return;
    }
    setCursor(Qt::PointingHandCursor);
    if (target > 100) {
        if (hovered >= 1) stopplay();
    } else if (target != hovered) {
        // Done only on a change of tile; restarting at each small move would hold the animation at
        // its first picture.
        stopplay();
        startplay(target);
    }
}

// Remembers where the press began, because FormMouseUp acts only when the release is on the same
// target.
void Tmenuform::FormMouseDown(int x, int y) { downTarget_ = TargetAt(x, y, false); }

void Tmenuform::SetLevel(int newLevel) {
    // Before the level changes, so that the active mark is cleared on the tile it was set on.
    stopplay();
    level = newLevel;
    vulmenu();
}

void Tmenuform::FormMouseUp(int x, int y) {
    const int target = TargetAt(x, y, true);
    const int down = downTarget_;
    downTarget_ = -1;
    // A press and a release both on empty background are equal too (-1 and -1); on the title page
    // that click leads on to the main menu.
    if (target != down) return;
    if (target >= 1 && target <= 8) {
        const tmenukeuze& k = tiles[size_t(target)];
        if (!k.enabled) return;
        // The choice must be set before close, because closeEvent asks FormCloseQuery, which reads
        // it at once.
        menuChoice = k.code;
        Panel1->hide();
        close();
    } else if (target == 101) {
        TAboutBox about(this);
        about.exec();
    } else if (target == 102) {
        ShowHelpTopic(100);
    } else if (target == 103) {
        ShowTeacherWindow(this);
        // The teacher window can change the profile, so the tiles and the Profile button are
        // worked out again.
        vulmenu();
    } else if (target == 104) {
        SetLevel(MainLevel);
    } else if (target == 105) {
        menuChoice = -1;
        close();
    } else if (level == TitleLevel) {
        SetLevel(MainLevel);
    }
}

void Tmenuform::FormKeyPress(char key) {
    if (level == TitleLevel) {
        SetLevel(MainLevel);
    } else if (level == MainLevel && key == 16) {
        ShowTeacherWindow(this);
        vulmenu();
    }
}

void Tmenuform::ListBox1Click() {
    QListWidgetItem* item = ListBox1->currentItem();
    // Entries greyed by startplay have no starter and are not a choice.
    if (!item || !(item->flags() & Qt::ItemIsEnabled)) return;
    menuChoice = item->data(Qt::UserRole).toInt();
    Panel1->hide();
    close();
}

void Tmenuform::EndRun() {
    // Set before close so that FormCloseQuery neither asks the question nor goes up a level.
    ending_ = true;
    menuChoice = -1;
    close();
}

// Decides what a close means. Without a choice it goes up a level or ends the run, perhaps after a
// question; a profile or sub-level choice changes this window in place; a module choice closes it
// with menuChoice left for the launcher.
void Tmenuform::FormCloseQuery(bool& canClose) {
    if (ending_) {
        menuChoice = -1;
        canClose = true;
        return;
    }
    canClose = false;
    const int choice = menuChoice;
    if (choice == -2 || choice == -1) {
        // Closing a sub-level goes back to the main menu when the run began there. Otherwise there
        // is nothing above it and the close goes on to quitting.
        if ((level == CalculusLevel || level == ExtraLevel) && firstTickModule == 0) {
            SetLevel(MainLevel);
            return;
        }
        if (ActiveProfile().stoppen &&
            common::ShowMessageBox("Do you really want to quit? ", "", common::mtInformation, common::mbYesNo) != common::mrYes) {
            // After a refusal the -1 of the Stop button must go, so that the window is again
            // without a choice.
            menuChoice = -2;
            return;
        }
        // The value on which both launcher loops end.
        menuChoice = -1;
        canClose = true;
        return;
    }
    // Profile codes count from 1000 and overlap the module numbers: at this level 1001 is the
    // second profile, not the graphing window. This test therefore has to come before the module
    // case.
    if (level == ProfileLevel && choice >= 1000) {
        if (profileList && choice - 1000 < profileList->Count()) {
            currentProfile = &profileList->Items(choice - 1000);
            currentProfile->left_to_right = true;
            // The new document made at start takes the chosen profile's units only while the
            // pupil has put nothing in it; graphs entered since are the pupil's work and stay.
            if (newDocumentFlag && (!currentGraphDocument || HoldsNoWork(*currentGraphDocument))) {
                auto d = NewGraphDocument();
                // Takes at most the first 30 characters; a shorter or empty unit is taken whole.
                d->axes->xunit = currentProfile->eenheidx.substr(0, 30);
                d->axes->yunit = currentProfile->eenheidy.substr(0, 30);
                d->axes->grid = currentProfile->Lijn;
                // Has to happen while the old document still exists, before the assignment below
                // replaces it.
                if (currentGraphDocument) ForgetGraphsOf(*currentGraphDocument);
                currentGraphDocument = std::move(d);
            }
        }
        SetLevel(MainLevel);
        return;
    }
    if (choice == CalculusLevel || choice == ExtraLevel) {
        SetLevel(choice);
        return;
    }
    // hoofdmenu opens its next menu at this level, so the pupil comes back to where the module was
    // chosen.
    reopenLevel = level;
    canClose = true;
}

void Tmenuform::mousePressEvent(QMouseEvent* e) { FormMouseDown(e->position().toPoint().x(), e->position().toPoint().y()); }
void Tmenuform::mouseReleaseEvent(QMouseEvent* e) { FormMouseUp(e->position().toPoint().x(), e->position().toPoint().y()); }
void Tmenuform::mouseMoveEvent(QMouseEvent* e) { FormMouseMove(e->position().toPoint().x(), e->position().toPoint().y()); }

void Tmenuform::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Goes through the same questions as the window's close button.
        close();
        return;
    }
    char key = 0;
    // Tested before the text so that the code does not depend on what text the platform gives for
    // Ctrl+P. A key without text, such as Shift alone, counts only on the title page, where any
    // other key but Escape leads on.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_P) key = 16;
    else if (!e->text().isEmpty()) key = char(e->text().at(0).toLatin1());
    else if (level != TitleLevel) return;
    FormKeyPress(key);
}

void Tmenuform::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        // An ignored close keeps the dialog and its exec running, by now perhaps at another level.
        e->ignore();
        return;
    }
    stopplay();
    e->accept();
}

// QDialog's own reject would hide the window without asking FormCloseQuery, so it is led through
// close.
void Tmenuform::reject() { close(); }

}  // namespace graphing
