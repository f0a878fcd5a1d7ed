// The menu's pictures, drawn in code: six animation frames per tile (32 x 32), the buttons'
// icons (22 x 22) and the logo of the band.
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>

#include "graphing/shell/menu/menuform.h"

namespace graphing {

namespace {

const QColor MenupicturesOrange(241, 153, 20);
const QColor Blue(0, 0, 200);

// The curve of a motif at frame f (0..5) over x in -1..1, y in -1..1.
double Motif(const std::string& base, double x, int f) {
    // t runs from 0 to 5/6, never 1, so motifs that add 2 * M_PI * t move on a sixth of a period
    // per frame and go from frame 5 back to frame 0 without a jump.
    const double t = f / 6.0;
    if (base == "graf") return std::sin(3 * x + 2 * M_PI * t) * 0.7;
    if (base == "lijn") return (t * 2 - 1) * x;
    // exp(2) is about 7.39, so the division brings the exponential to about 1 at x = 1; frame 5
    // then ends at 1.33 - 0.8 = 0.53.
    if (base == "toename" || base == "toe") return std::exp(2 * x) / 7.4 * (0.5 + t) - 0.8;
    if (base == "hel" || base == "helf") return x * x - 0.5;
    if (base == "zoek") return 0.8 * std::cos(2 * x) * (1 - t) - 0.2;
    if (base == "par") return (0.5 + t) * x * x - 0.6;
    if (base == "gonio") return 0.8 * std::sin(4 * x - 2 * M_PI * t);
    if (base == "opp") return 0.6 - x * x * 0.8;
    if (base == "web") return 0.9 * std::cos(x + t);
    if (base == "dv" || base == "sdv" || base == "2edv") return 0.8 * std::exp(-x) * std::sin(5 * x + 2 * M_PI * t) / 2.7;
    if (base == "da") return std::floor(4 * x + 6 * t) / 8 - 0.3;
    if (base == "taylor") return std::sin(2 * x) * (t + 0.2);
    if (base == "fu2var") return 0.5 * std::sin(3 * x) * std::cos(2 * M_PI * t);
    if (base == "COMPLEX") return 0.7 * std::cos(2 * x + 2 * M_PI * t) * std::sin(x);
    if (base == "linprog") return 0.5 - (t + 0.5) * x;
    if (base == "financ") return std::pow(1.5, 2 * x) * (0.3 + t / 2) - 0.8;
    // The plus has no curve. Any number that is not NaN will do here, because it only lets the
    // name pass the test in Frame, which draws the cross itself.
    if (base == "PLUS") return 0.0;
    return std::nan("");
}

QImage Frame(const std::string& base, int f) {
    // NaN marks an unknown base. The probe is at x = 0, so a new motif must have a finite value
    // there or its picture stays null.
    if (std::isnan(Motif(base, 0, 0))) return {};
    QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.drawLine(2, 16, 30, 16);
    p.drawLine(16, 2, 16, 30);
    if (base == "PLUS") {
        // The width runs 3, 4, 5, 3, 4, 5, so the plus pulses twice in six frames.
        p.setPen(QPen(MenupicturesOrange, 3 + (f % 3)));
        p.drawLine(8, 16, 24, 16);
        p.drawLine(16, 8, 16, 24);
        return img;
    }
    QPainterPath path;
    for (int i = 0; i <= 28; ++i) {
        const double x = -1 + i / 14.0;
        // linprog in frame 5 gives 1.83 at x = -1; cut to 1.2 it lands at 16 - 15.6 = 0.4, still
        // inside the image.
        const double y = std::clamp(Motif(base, x, f), -1.2, 1.2);
        const QPointF pt(2 + i, 16 - y * 13);
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    p.setPen(QPen(Blue, 2));
    p.drawPath(path);
    return img;
}

// A parabola through an orange ring.
QImage Logo() {
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter q(&img);
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(MenupicturesOrange, 6));
    q.drawEllipse(4, 4, 56, 56);
    QPainterPath path;
    for (int i = 0; i <= 40; ++i) {
        const double x = -1 + i / 20.0;
        // Image y grows downwards: the ends lie at y 46 and the top, at x = 0, at y 16.
        const QPointF pt(32 + x * 20, 46 - (1 - x * x) * 30);
        if (i == 0) path.moveTo(pt);
        else path.lineTo(pt);
    }
    q.setPen(QPen(Blue, 4));
    q.drawPath(path);
    return img;
}

// The logo is 64 x 64, unlike the other icons.
QImage Icon(const std::string& name) {
    if (name == "LOGO") return Logo();
    static const char* known[] = {"INFO", "VRAG", "PROFIEL", "STOPPEN"};
    // A new icon needs its name in this list as well as a branch below; without the entry it
    // returns a null image here.
    if (std::find(std::begin(known), std::end(known), name) == std::end(known)) return {};
    QImage img(22, 22, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == "INFO") {
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(1, 1, 20, 20);
        p.setBrush(Qt::white);
        p.drawEllipse(9, 4, 4, 4);
        p.drawRect(9, 9, 4, 9);
    } else if (name == "VRAG") {
        p.setPen(QPen(MenupicturesOrange, 3));
        // Qt counts angles in sixteenths of a degree and a negative span runs clockwise: from the
        // left, over the top, to the bottom at (11, 12), where the stem starts.
        p.drawArc(5, 2, 12, 10, 180 * 16, -270 * 16);
        p.drawLine(11, 12, 11, 15);
        p.drawPoint(11, 19);
    } else if (name == "PROFIEL") {
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(7, 1, 8, 8);
        p.drawRoundedRect(3, 11, 16, 10, 4, 4);
    } else if (name == "STOPPEN") {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 30, 30));
        const QPolygonF octagon({{7, 1}, {15, 1}, {21, 7}, {21, 15}, {15, 21}, {7, 21}, {1, 15}, {1, 7}});
        p.drawPolygon(octagon);
        p.setBrush(Qt::white);
        p.drawRect(6, 10, 10, 3);
    } else {
        return {};
    }
    return img;
}

}  // namespace

QImage CurvelloMenuPicture(const std::string& name) {
    static std::map<std::string, QImage> made;
    auto it = made.find(name);
    if (it != made.end()) return it->second;
    QImage img;
    if (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) {
        // Only the last character is the frame number, so "fu2var1" keeps the 2 in its base.
        std::string base = name.substr(0, name.size() - 1);
        int f = name.back() - '0';
        // Pictures numbered 1 to 6 are frames 0 to 5.
        static const char* fromOne[] = {"PLUS", "web", "sdv", "2edv", "da", "taylor", "fu2var", "COMPLEX", "linprog", "financ"};
        // "web1" becomes frame 0 and "web6" frame 5, while "web0" becomes -1 and yields a null
        // image.
        for (const char* b : fromOne)
            if (base == b) f -= 1;
        if (f >= 0 && f <= 5) img = Frame(base, f);
    } else {
        img = Icon(name);
    }
    // Null images are stored too, so an unknown name is worked out only once.
    made[name] = img;
    return img;
}

}  // namespace graphing
