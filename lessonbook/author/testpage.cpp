/*
 * Builds a page of nested splitters and keeps its strip sizes. The wanted sizes live in columns_
 * and rows_: the setters and the user's drags write them, and ApplySizes turns them into splitter
 * sizes, also after each resize. The right area and the middle row are not stored but get what is
 * left. The strips between the panes are boxes that each paint their own part of one shared
 * background.
 */
#include "lessonbook/author/testpage.h"

#include <algorithm>

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/widgets/treetitles.h"
#include "lessonbook/author/booklook.h"
#include "lessonbook/model/ui/booktree.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/canvas/screenpainter.h"

namespace lessonbook {

// SetBackground gives the boxes nothing new: it changes the page's image and asks for a repaint,
// so it relies on bitmap_ referring to that image and not to a copy. The origin has to be an
// ancestor of the box, as mapTo requires.
tbackgroundbox::tbackgroundbox(const QImage& bitmap, QWidget* origin, QWidget* parent)
    : QWidget(parent), bitmap_(bitmap), origin_(origin)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tbackgroundbox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    // Filled before the null test, since the widget is declared opaque: it covers a box without a
    // bitmap and the parts that lie beyond the bitmap's edge.
    p.fillRect(rect(), palette().window());
    if (bitmap_.isNull()) return;
    // The part of the page's bitmap under this box, so the picture runs on from box to box.
    const QPoint at = origin_ ? mapTo(origin_, QPoint(0, 0)) : QPoint(0, 0);
    // A box at (200, 50) on the page shows the bitmap from (200, 50) onwards.
    p.drawImage(QPoint(0, 0), bitmap_, QRect(at, size()));
}

ttestpage::ttestpage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet4"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto box = [this](const char* name, QWidget* parent) {
        auto* b = new tbackgroundbox(backgroundBitmap_, this, parent);
        b->setObjectName(QString::fromUtf8(name));
        return b;
    };

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // The rows cannot be dragged shut, while the columns of Splitter2 can.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setHandleWidth(3);
    outer->addWidget(Splitter1);
    TopStrip = box("Panel2", Splitter1);
    Splitter2 = new QSplitter(Qt::Horizontal, Splitter1);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->setHandleWidth(3);
    BottomStrip = box("Panel3", Splitter1);
    // The order of these calls fixes the row numbers that rows_ uses: 0 top, 1 middle, 2 bottom. A
    // widget already in the splitter is moved to the end.
    Splitter1->addWidget(TopStrip);
    Splitter1->addWidget(Splitter2);
    Splitter1->addWidget(BottomStrip);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setStretchFactor(2, 0);

    LeftStrip = box("Panel4", Splitter2);
    TreePane = new QWidget(Splitter2);
    TreePane->setObjectName(QStringLiteral("Panel5"));
    TreePane->setAutoFillBackground(true);
    auto* tree = new QVBoxLayout(TreePane);
    tree->setContentsMargins(0, 0, 0, 0);
    tree->setSpacing(0);
    Label3 = new QLabel(TreePane);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAutoFillBackground(true);
    Label4 = new QLabel(TreePane);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAutoFillBackground(true);
    TreeView2 = new QTreeWidget(TreePane);
    TreeView2->setObjectName(QStringLiteral("TreeView2"));
    TreeView2->setHeaderHidden(true);
    widgets::ShowTreeTitlesWhole(*TreeView2);
    TreeView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView2->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeView2->setAllColumnsShowFocus(true);
    TreeView2->setMouseTracking(true);
    TreeView2->setExpandsOnDoubleClick(false);  // a double click starts the item
    Image2 = box("Image2", TreePane);
    // No least height of its own: the picture takes what the tree leaves (stretched before the
    // titles are) and gives way first.
    Image2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    Image2->hide();
    tree->addWidget(Label3);
    tree->addWidget(Label4);
    tree->addWidget(TreeView2, 1);
    tree->addWidget(Image2, 1);

    PictureStrip = box("Panel6", Splitter2);
    ReadingPane = new QWidget(Splitter2);
    ReadingPane->setObjectName(QStringLiteral("Panel7"));
    auto* reading = new QVBoxLayout(ReadingPane);
    reading->setContentsMargins(0, 0, 0, 0);
    reading->setSpacing(0);
    Splitter6 = new QSplitter(Qt::Vertical, ReadingPane);
    Splitter6->setObjectName(QStringLiteral("Splitter6"));
    Splitter6->setHandleWidth(3);
    CommentPanel = new QWidget(Splitter6);
    CommentPanel->setObjectName(QStringLiteral("Panel8"));
    CommentPanel->setAutoFillBackground(true);
    auto* comment = new QVBoxLayout(CommentPanel);
    comment->setContentsMargins(0, 0, 0, 0);
    comment->setSpacing(0);
    CommentHeading = new QLabel(CommentPanel);
    CommentHeading->setObjectName(QStringLiteral("Label5"));
    CommentHeading->setAutoFillBackground(true);
    for (QLabel* heading : {Label3, Label4, CommentHeading}) CutAtPaneEdge(heading);
    Richedit5 = new richtext::ui::Viewer(CommentPanel);
    Richedit5->setObjectName(QStringLiteral("Richedit5"));
    comment->addWidget(CommentHeading);
    comment->addWidget(Richedit5, 1);
    Spacer3 = box("Panel9", Splitter6);
    Splitter6->addWidget(CommentPanel);
    Splitter6->addWidget(Spacer3);
    Splitter6->setStretchFactor(0, 0);
    Splitter6->setStretchFactor(1, 1);
    reading->addWidget(Splitter6, 1);
    RightArea = box("Panel10", Splitter2);
    // This order fixes the column numbers: 0 to 3 are the indexes of columns_, and 4 is the right
    // area, the only one that stretches.
    for (QWidget* w : {static_cast<QWidget*>(LeftStrip), TreePane, static_cast<QWidget*>(PictureStrip), ReadingPane,
                       static_cast<QWidget*>(RightArea)})
        Splitter2->addWidget(w);
    for (int i = 0; i < 5; ++i) Splitter2->setStretchFactor(i, i == 4 ? 1 : 0);
    Splitter2->setChildrenCollapsible(true);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { KeepDraggedSizes(); });
    connect(Splitter2, &QSplitter::splitterMoved, this, [this] { KeepDraggedSizes(); });
}

// Works from the stored sizes and does not write back what the splitters make of them, so a strip
// squeezed in a small window regains its size when the window grows.
void ttestpage::ApplySizes()
{
    // The right area and the middle row take what the others leave.
    applying_ = true;
    const int total = std::max(Splitter2->width(), 1);
    // Five columns have four handles between them. With a width of 1000 and columns of 50, 200, 40
    // and 300, fixed is 12 + 590 = 602 and the right area gets 398.
    int fixed = Splitter2->handleWidth() * 4;
    QList<int> cols;
    for (int i = 0; i < 4; ++i) {
        cols << std::max(columns_[i], 0);
        fixed += cols.back();
    }
    cols << std::max(total - fixed, 0);
    Splitter2->setSizes(cols);
    const int height = std::max(Splitter1->height(), 1);
    const int top = std::max(rows_[0], 0), bottom = std::max(rows_[2], 0);
    // With a height of 700, a top of 40 and a bottom of 60, the middle row gets 700 - 100 - 6 =
    // 594.
    Splitter1->setSizes({top, std::max(height - top - bottom - 2 * Splitter1->handleWidth(), 0), bottom});
    applying_ = false;
}

void ttestpage::KeepDraggedSizes()
{
    // Sizes set by ApplySizes must not be taken for a drag, or squeezed values would replace the
    // wanted ones.
    if (applying_) return;
    const QList<int> cols = Splitter2->sizes();
    for (int i = 0; i < 4 && i < cols.size(); ++i) columns_[i] = cols[i];
    const QList<int> rows = Splitter1->sizes();
    if (rows.size() == 3) {
        rows_[0] = rows[0];
        rows_[2] = rows[2];
    }
}

void ttestpage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ApplySizes();
    // Sent after ApplySizes, so directly connected slots find the splitters already set.
    emit resized();
}

// Values are stored as given; ApplySizes treats a negative one as 0, but the getter still returns
// it.
void ttestpage::SetStripSizes(int top, int bottom, int left, int treePane)
{
    rows_[0] = top;
    rows_[2] = bottom;
    columns_[0] = left;
    columns_[1] = treePane;
    ApplySizes();
}

void ttestpage::SetColumnWidths(int pictureStrip, int readingPane)
{
    columns_[2] = pictureStrip;
    columns_[3] = readingPane;
    ApplySizes();
}

// These getters return the size asked for or last dragged, which can differ from the one on screen
// in a small window.
int ttestpage::LeftStripWidth() const { return columns_[0]; }
int ttestpage::TreePaneWidth() const { return columns_[1]; }
int ttestpage::PictureStripWidth() const { return columns_[2]; }
int ttestpage::ReadingPaneWidth() const { return columns_[3]; }
int ttestpage::TopStripHeight() const { return rows_[0]; }
int ttestpage::BottomStripHeight() const { return rows_[2]; }

void ttestpage::SetCommentPanelHeight(int height)
{
    // At least 1, so the range for the clamp is valid even before the splitter has a height.
    const int total = std::max(Splitter6->height(), 1);
    const int h = std::clamp(height, 0, total);
    Splitter6->setSizes({h, std::max(total - h - Splitter6->handleWidth(), 0)});
}

// Gives 0 if the splitter has no sizes to report.
int ttestpage::CommentPanelHeight() const { return Splitter6->sizes().value(0); }

// The box takes what the comment panel leaves; the book's height is where it starts.
void ttestpage::SetSpacer3Height(int height)
{
    spacer3Height_ = std::max(height, 0);
    // While the comment panel is hidden, also because the page itself is not shown, the height is
    // only remembered.
    if (!CommentPanel->isVisible()) return;
    const int total = std::max(Splitter6->height(), 1);
    // With a total of 400 and a box of 100 the panel gets 400 - 3 - 100 = 297, and
    // SetCommentPanelHeight then leaves the box exactly 100.
    SetCommentPanelHeight(total - Splitter6->handleWidth() - spacer3Height_);
}
// Returns the height last set; dragging Splitter6 does not change it, as only the other two
// splitters are connected to KeepDraggedSizes.
int ttestpage::Spacer3Height() const { return spacer3Height_; }

void ttestpage::SetBackground(const QImage& bitmap)
{
    backgroundBitmap_ = bitmap;
    // The search goes through all levels of children, so boxes deep inside the splitters are
    // repainted too.
    for (QWidget* w : findChildren<tbackgroundbox*>()) w->update();
}

}  // namespace lessonbook
