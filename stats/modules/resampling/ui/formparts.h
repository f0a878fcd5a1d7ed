// The pieces both resampling windows build their forms from: named tool buttons, labels and
// boxes, rows of a statistics box, shown numbers ("..." when missing) and the general balloon.
#pragma once

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <utility>
#include <QMouseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QToolButton>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "common/frame/overlaypaintbox.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/modules/resampling/randomtestrun.h"

namespace stats::formparts {

using rtl::extended;

inline QToolButton* ToolButton(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

inline QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = QString()) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

inline QGroupBox* NewBox(QWidget* parent, const char* name, const QString& title) {
    auto* g = new QGroupBox(title, parent);
    g->setObjectName(name);
    return g;
}

inline std::string Fixed(int decimals, extended v) {
    return v == MissingReal ? std::string("...") : rtl::Format("%.*f", {decimals, v});
}

inline void SetText(QLabel* l, const std::string& text) { l->setText(codec::ToQString(text)); }

// Rows of a statistics box: each widget in its column, null leaves the cell empty.
inline void PlaceRows(QGridLayout* grid, std::initializer_list<std::initializer_list<QWidget*>> rows) {
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (QWidget* w : row) {
            if (w) grid->addWidget(w, r, c);
            ++c;
        }
        ++r;
    }
}

inline constexpr const char* GeneralHint =
    "With this test you try to decide if the differences between the means or medians is real or can be "
    "explained with probability.\n"
    "When a treatment group and a control group differ while the treatment has no real effect, the random "
    "assignment of the subjects to the groups can explain the difference.\n"
    "The test looks at many possible assignments of all subjects to two groups of the same sizes.\n"
    "A difference that is large compared with the differences of those assignments points to a real effect.";

// One of the window's three bands, an equal share of its height, with its row layout.
inline std::pair<QWidget*, QHBoxLayout*> NewBand(QWidget* window, QVBoxLayout* main, const char* name) {
    auto* w = new QWidget(window);
    w->setObjectName(name);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    main->addWidget(w, 1);
    return {w, l};
}

// A picture panel whose resize and mouse events go to the window's event filter.
inline common::toverlaypaintbox* NewPaintBox(QWidget* owner, const char* name, QObject* filter) {
    auto* b = new common::toverlaypaintbox(owner);
    b->setObjectName(name);
    b->setMinimumSize(200, 120);
    b->installEventFilter(filter);
    return b;
}

// The separator follows a dragging mouse (true: redraw the distribution); otherwise the cursor
// shows a hand within 4 pixels of it.
inline bool MoveSeparator(tseparator& slider, bool dragging, int x, extended pixeltovalue, extended pixeloffset,
                          QWidget* box) {
    if (dragging) {
        slider.value = x * pixeltovalue + pixeloffset;
        slider.x = x;
        return true;
    }
    box->setCursor(std::abs(x - slider.x) <= 4 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    return false;
}

// The distribution panel's mouse events to the form's PaintBox3MouseDown, -Up and -Move.
template <class Form>
void SeparatorMouseEvent(Form& form, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            form.PaintBox3MouseDown();
            break;
        case QEvent::MouseButtonRelease:
            form.PaintBox3MouseUp();
            break;
        case QEvent::MouseMove:
            form.PaintBox3MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            break;
        default:
            break;
    }
}

}  // namespace stats::formparts
