// A pupil's dark desktop: the palette a dark theme gives a Qt program (light text on dark grey),
// set before the program's start, and the check on a window's drawn image that every text of its
// labels, buttons, fields, views and items and every filled cell of its grids stands clearly off
// the colour behind it. Header only: the test programs that use it link the widgets already.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/widgets/drawgrid.h"
#include "testsupport/ui/programicon.h"

namespace testsupport {

// The palette of a dark desktop theme, as a platform theme hands it to the application.
inline QPalette DarkDesktopPalette()
{
    const QColor ground(49, 54, 59), field(35, 38, 41), text(239, 240, 241);
    QPalette p(text, ground, ground.lighter(130), ground.darker(130), ground.darker(115), text, Qt::white, field, ground);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    p.setColor(QPalette::AlternateBase, QColor(42, 46, 50));
    p.setColor(QPalette::ToolTipBase, ground);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(110, 115, 120));
    return p;
}

// The desktop's dark palette on the application and its balloon hints while it lives; the
// palettes as they were back when it goes.
class tdarkdesktop {
public:
    tdarkdesktop()
    {
        QApplication::setPalette(DarkDesktopPalette());
        QToolTip::setPalette(DarkDesktopPalette());
        // A theme gives some kinds of control palettes of their own too.
        for (const char* kind : {"QAbstractButton", "QAbstractItemView", "QLabel", "QLineEdit", "QTextEdit"})
            QApplication::setPalette(DarkDesktopPalette(), kind);
    }

private:
    tpalettekeeper keeper_;
};

// The contrast ratio of two colours (1 for the same, 21 for black on white), from their relative
// luminance as the accessibility guidelines reckon it.
inline double ContrastRatio(QRgb a, QRgb b)
{
    auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto luminance = [&](QRgb c) { return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c)); };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Within `area` of the image: the commonest colour (the ground), and the contrast to it of the
// pixel that stands off it most (the ink of a text or figure). 1 for an area of one colour.
inline double InkContrast(const QImage& image, const QRect& area, QRgb* ground = nullptr, QRgb* ink = nullptr)
{
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty()) return 1;
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    QRgb back = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) most = it.value(), back = it.key();
    double best = 1;
    QRgb most_off = back;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (const double ratio = ContrastRatio(back, it.key()); ratio > best) best = ratio, most_off = it.key();
    if (ground) *ground = back;
    if (ink) *ink = most_off;
    return best;
}

// The ink contrast a text needs to be read from the back of a classroom.
inline constexpr double ReadableContrast = 3.0;

// The contrast each text and cell showed on the light desktop, by window, control and cell, while
// a light run records them: a pair of colours the program chose itself for both (blue on red for
// "Significant", cyan dots on white) is held on the dark desktop to what it was on the light one.
inline std::map<std::string, double>& LightDesktopContrasts()
{
    static std::map<std::string, double> contrasts;
    return contrasts;
}
inline bool& RecordingLightDesktop()
{
    static bool recording = false;
    return recording;
}

// Every text of the window's visible labels, buttons, fields, text views and list and tree items,
// and every cell of its grids, whose ink does not stand off its ground by the readable contrast,
// nor by what it had on the light desktop where that was less, as "class name 'text': ratio on
// #ground". A grid's cell counts where it holds a text or anything is drawn in it. While the light
// desktop records, the contrasts are kept and nothing is listed. When SHOT_FOLDER names a folder,
// the window's picture is saved there for a look.
inline std::vector<std::string> UnreadableTexts(QWidget& window)
{
    QTest::qWait(1);
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const std::string windowName = window.metaObject()->className();
    if (const char* folder = std::getenv("SHOT_FOLDER"))
        image.save(QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromStdString(windowName) +
                   (RecordingLightDesktop() ? QStringLiteral("-light.png") : QStringLiteral(".png")));
    std::vector<std::string> faults;
    auto hex = [](QRgb c) { return "#" + QString::number(c & 0xFFFFFF, 16).toStdString(); };
    // `local` is in the pixels of `from`, `w` or its grid's viewport; `place` tells a cell or an
    // item from the others of its control. A figure drawn in a cell without a text (a coloured
    // dot, a die) is known by its colours, wherever the run put it.
    auto check = [&](const QWidget& w, const QWidget& from, const QRect& local, const QString& text, bool mustHaveInk,
                     const QString& place = {}) {
        if (local.width() < 4 || local.height() < 4) return;
        const QRect area(from.mapTo(&window, local.topLeft()), local.size());
        QRgb ground = 0, ink = 0;
        const double ratio = InkContrast(image, area, &ground, &ink);
        if (!mustHaveInk && ratio == 1) return;
        const std::string control = std::string(w.metaObject()->className()) + " " + w.objectName().toStdString() + " '" +
                                    (place.isEmpty() ? text : place).left(30).toStdString() + "'";
        const std::string key = windowName + " " + (mustHaveInk ? control : w.objectName().toStdString() + " " + hex(ink) + " on " + hex(ground));
        if (RecordingLightDesktop()) {
            double& kept = LightDesktopContrasts().try_emplace(key, ratio).first->second;
            kept = std::min(kept, ratio);
            return;
        }
        double needed = ReadableContrast;
        // A little below the light desktop's figure, for the smoothing of the letters' edges.
        if (auto light = LightDesktopContrasts().find(key); light != LightDesktopContrasts().end())
            needed = std::min(needed, light->second * 0.9);
        if (ratio < needed)
            faults.push_back(control + ": " + std::to_string(ratio).substr(0, 4) + " on " + hex(ground));
    };
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != &window || w->visibleRegion().isEmpty()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            if (text.trimmed().isEmpty() || text.contains(QLatin1String("<img")) || !label->pixmap().isNull()) continue;
            check(*label, *label, label->contentsRect(), text, true);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().trimmed().isEmpty()) continue;
            if (auto* tool = qobject_cast<QToolButton*>(button); tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            QRect inside = button->rect().adjusted(4, 4, -4, -4);
            if (qobject_cast<QCheckBox*>(button)) inside = button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
            else if (qobject_cast<QRadioButton*>(button)) inside = button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
            check(*button, *button, inside, button->text(), true);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (edit->text().trimmed().isEmpty() || edit->echoMode() != QLineEdit::Normal) continue;
            check(*edit, *edit, edit->rect().adjusted(3, 3, -3, -3), edit->text(), true, QStringLiteral("field"));
        } else if (auto* view = qobject_cast<QTextEdit*>(w)) {
            const QString text = view->toPlainText().simplified();
            if (!text.isEmpty()) check(*view, *view->viewport(), view->viewport()->rect(), text, true, QStringLiteral("text"));
        } else if (auto* list = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                if (QListWidgetItem* item = list->item(i); !item->text().trimmed().isEmpty())
                    check(*list, *list->viewport(), list->visualItemRect(item).intersected(list->viewport()->rect()), item->text(), true,
                          QString::number(i));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            int i = 0;
            for (QTreeWidgetItemIterator it(tree); *it; ++it, ++i)
                if (!(*it)->text(0).trimmed().isEmpty() && !(*it)->isHidden())
                    check(*tree, *tree->viewport(), tree->visualItemRect(*it).intersected(tree->viewport()->rect()), (*it)->text(0), true,
                          QString::number(i));
        } else if (auto* grid = qobject_cast<widgets::TDrawGrid*>(w)) {
            auto* strings = qobject_cast<widgets::TStringGrid*>(grid);
            // The fixed rows and columns, and those scrolled into view.
            auto shown = [](int index, int fixed, int first, int count) { return index < fixed || (index >= first && index <= first + count); };
            for (int row = 0; row < grid->RowCount(); ++row) {
                if (!shown(row, grid->FixedRows(), grid->TopRow(), grid->VisibleRowCount())) continue;
                for (int col = 0; col < grid->ColCount(); ++col) {
                    // A cell cut by the grid's edge shows only its part inside.
                    const QRect cell = grid->CellRect(col, row).intersected(grid->viewport()->rect());
                    if (cell.isEmpty() || !shown(col, grid->FixedCols(), grid->LeftCol(), grid->VisibleColCount())) continue;
                    const QString text = strings ? strings->Cells(col, row) : QString();
                    check(*grid, *grid->viewport(), cell.adjusted(1, 1, -1, -1), text, !text.trimmed().isEmpty(),
                          QStringLiteral("%1,%2").arg(col).arg(row));
                }
            }
        }
    }
    return faults;
}

// Opens the windows twice, each time after the program's start: first on the light desktop the
// test program has, recording, then on the dark desktop; what does not read there
// (UnreadableTexts, through the checks `windows` makes). The palettes come back as they were.
inline std::vector<std::string> UnreadableOnDarkDesktop(const std::function<void()>& start,
                                                        const std::function<std::vector<std::string>()>& windows)
{
    LightDesktopContrasts().clear();
    RecordingLightDesktop() = true;
    {
        tpalettekeeper light;
        start();
        windows();
    }
    RecordingLightDesktop() = false;
    std::vector<std::string> faults;
    {
        tdarkdesktop dark;
        start();
        faults = windows();
    }
    LightDesktopContrasts().clear();
    return faults;
}

// The unreadable texts of the window in one line; empty when every one reads (for the window
// sweeps, which take a check of this shape).
inline std::string UnreadableText(QWidget& window)
{
    std::string all;
    for (const std::string& fault : UnreadableTexts(window)) all += (all.empty() ? "" : "; ") + fault;
    return all;
}

}  // namespace testsupport
