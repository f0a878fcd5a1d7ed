/*
 * Shows the frequency tree as a picture with line edits laid over the node labels. prepareform
 * measures, sizes the bitmap, draws and puts the edits in place; it runs again after a resize, a
 * change of order or a switch of the percentages. Typing in an edit goes through Rename, which
 * writes to the borrowed grid and to the other nodes of the same tag. The placing_ flag separates
 * text set by the code from text typed by the user.
 */
#include "stats/modules/grid/ui/frekboomform.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "common/frame/overlaypaintbox.h"
#include "common/frame/titlepanel.h"
#include "platform/codec/codec.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/grid/ui/rasterkruisform.h"
#include "stats/output/pictureoutput.h"

namespace stats {

Tfrekboomform::Tfrekboomform(QWidget* owner, tfrektabel& grid) : QDialog(owner), grid_(grid)
{
    setObjectName(QStringLiteral("Tfrekboomform"));
    setWindowTitle(QStringLiteral("Frequency tree"));
    resize(900, 600);
    auto* main = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Frequency tree"));
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    SpeedButton2 = titel->AddButton("SpeedButton2", QStringLiteral("Order"), QStringLiteral("Change order"));
    SpeedButton5 = titel->AddButton("SpeedButton5", QStringLiteral("%"), QStringLiteral("Percentage"));
    SpeedButton5->setCheckable(true);
    SpeedButton1 = titel->AddButton("SpeedButton1", QStringLiteral("Contingency table"), QStringLiteral("Contingency table"));
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    SpeedButton3 = titel->AddButton("SpeedButton3", QStringLiteral("Close"), QStringLiteral("Close"));
    main->addWidget(titel);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    PaintBox1 = new common::toverlaypaintbox;
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    ScrollBox1->setWidget(PaintBox1);
    main->addWidget(ScrollBox1, 1);
    ScrollBox1->viewport()->installEventFilter(this);
    // Starts at 1, so edits[0] stays null; loops over the array have to test for that.
    for (int place = 1; place < TreeEditPlaces; ++place) {
        auto* e = new QLineEdit(PaintBox1);
        e->setObjectName(QStringLiteral("Edit%1").arg(place));
        e->hide();
        edits[size_t(place)] = e;
        connect(e, &QLineEdit::textChanged, this, [this, place] { Rename(place); });
    }
    // Set before toggled is connected, so that opening the window on a grid with percentages does
    // not draw the tree from the constructor.
    SpeedButton5->setChecked(grid_.branchpercentages);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { ContingencyTableClick(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { ShowBitmapOutput(picture_, this); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { ChangeOrderClick(); });
    connect(SpeedButton5, &QToolButton::toggled, this, [this](bool on) {
        grid_.branchpercentages = on;
        prepareform();
    });
    connect(infobutton, &QToolButton::clicked, this, [] { ShowHelpTopic(515); });
    connect(SpeedButton3, &QToolButton::clicked, this, &QDialog::accept);
}

void Tfrekboomform::ContingencyTableClick()
{
    // beside the tree, without a way back to the grid window: that waits for the tree to close
    Trasterkruisform::Open(this, grid_);
}

QImage Tfrekboomform::Picture() const { return picture_.Image(); }

void Tfrekboomform::prepareform()
{
    // A canvas is needed to measure text before the real size is known; the bitmap gets that size
    // further on.
    picture_.SetSize(1, 1);
    ttreemeasure m = MeasureNodes(grid_, picture_.Canvas());
    // the name edits lie over the labels: their font decides how wide a box must be
    const QFontMetrics metrics(edits[1]->font());
    std::function<int(const tbranch*)> widest = [&](const tbranch* b) {
        if (!b) return 0;
        int w = metrics.horizontalAdvance(codec::ToQString(b->label));
        for (const auto& c : b->children) w = std::max(w, widest(c.get()));
        return w;
    };
    // An edit is one "ww" narrower than its box, so this leaves the widest name 12 pixels plus one
    // "ww" of room inside its edit.
    m.boxwidth = std::max(m.boxwidth, widest(grid_.root.get()) + 12 + 2 * m.ww);
    int width = 0, height = 0;
    const QSize box = ScrollBox1->viewport()->size();
    TreeSize(grid_, m, box.width(), box.height(), width, height);
    picture_.SetSize(width, height);
    PaintBox1->resize(width, height);
    // A place used by the previous tree may not occur in this one; the drawing shows again just
    // the edits it places.
    for (QLineEdit* e : edits)
        if (e) e->hide();
    // setText emits textChanged, which would otherwise call Rename for each label while the tree
    // is being drawn.
    placing_ = true;
    DrawFrequencyTree(grid_, m, picture_.Canvas(), width, height,
                      [this](int place, int x, int y, int w, const std::string& label) {
                          QLineEdit* e = edits[size_t(place)];
                          e->setGeometry(x, y, std::max(w, 10), e->sizeHint().height());
                          e->setText(codec::ToQString(label));
                          e->show();
                      });
    placing_ = false;
    PaintBox1->DrawPicture(0, 0, picture_.Image());
}

// Depth first search; returns the first node with this place, or null when the tree has none.
tbranch* Tfrekboomform::NodeAt(tbranch* b, int place)
{
    if (!b) return nullptr;
    if (b->place == place) return b;
    for (auto& c : b->children)
        if (tbranch* found = NodeAt(c.get(), place)) return found;
    return nullptr;
}

void Tfrekboomform::Rename(int place)
{
    if (placing_) return;
    tbranch* node = NodeAt(grid_.root.get(), place);
    if (!node) return;
    const std::string name = codec::FromQString(edits[size_t(place)]->text());
    grid_.SetTagName(node->tag, name);
    // every node of the category follows, in the tree and in its edit
    std::function<void(tbranch*)> follow = [&](tbranch* b) {
        if (!b) return;
        if (b->tag == node->tag) {
            b->label = name;
            // The edit being typed in is left alone, because setText would move its cursor to the
            // end. The range test keeps the index inside edits.
            if (b->place != place && b->place > 0 && b->place < TreeEditPlaces) {
                // Without the flag this setText would start a Rename of its own for the other
                // place.
                placing_ = true;
                edits[size_t(b->place)]->setText(codec::ToQString(name));
                placing_ = false;
            }
        }
        for (auto& c : b->children) follow(c.get());
    };
    follow(grid_.root.get());
}

void Tfrekboomform::ChangeOrderClick()
{
    auto& order = grid_.levelorder;
    // Entries below levelEnd are levels in use. With fewer than two there is nothing to swap and
    // the tree is just rebuilt.
    const int levels = int(std::count_if(order.begin(), order.begin() + 3, [](uint8_t l) { return l < levelEnd; }));
    if (levels == 2) std::swap(order[0], order[1]);
    if (levels == 3) {
        // Swapping the first and the last pair in turn visits all six orders: from A B C to B A C,
        // B C A, C B A, C A B, A C B and back to A B C.
        if (counter_ % 2 == 0) std::swap(order[0], order[1]);
        else std::swap(order[1], order[2]);
        counter_ = (counter_ + 1) % 6;
    }
    // The same three steps, in the same order, as when the grid window first makes the tree. They
    // must follow the change of levelorder, and prepareform must follow them to show the new
    // nodes.
    grid_.CountCells();
    grid_.BuildTree();
    grid_.UpdateTreeCounts();
    prepareform();
}

bool Tfrekboomform::eventFilter(QObject* watched, QEvent* e)
{
    // The tree is at least as large as the viewport and centred in it, so a new viewport size
    // needs a new picture.
    if (watched == ScrollBox1->viewport() && e->type() == QEvent::Resize) prepareform();
    return QDialog::eventFilter(watched, e);
}

}  // namespace stats
