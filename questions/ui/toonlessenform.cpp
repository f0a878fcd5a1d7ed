/*
 * Plays a question set in a dialog: a tree or a column of dots picks the page, a text view shows
 * it with live answer controls, and a button bar checks it and keeps the totals. Moving goes
 * through the tree's current item: buttons, dots and SelectPage set it, and TreeView1Change then
 * leaves the old page with verlaatvraag, releases its controls, switches page_ and shows the new
 * one with toonvraag. page_ points into pages_, so code that rebuilds the tree first releases the
 * controls and clears started_, and raises filling_ meanwhile to silence the tree's events. Linked
 * sets form a chain through parent, with current_ on top; closing the window takes off one link at
 * a time.
 */
#include "questions/ui/toonlessenform.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

#include "platform/canvas/canvas.h"
#include "platform/codec/codec.h"
#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/filedialog.h"
#include "common/assignment/programtable.h"
#include "common/frame/editorform.h"
#include "common/frame/pagecontrols.h"
#include "common/frame/returnkey.h"
#include "common/messages/messages.h"
#include "questions/model/questionset.h"
#include "platform/canvas/screenpainter.h"

namespace questions {

using richtext::ControlKind;
using richtext::ui::WordLabel;

namespace {

// Shared by the dots widget, the limits of the left panel and the splitter sizes, which have to
// agree for the column to fit exactly.
constexpr int DotColumnWidth = 30;
// The words of the program's table (Quizwright's: "Controle", "Opnieuw").
QString CheckCaption() { return richtext::FromModel(common::AssignmentProgram().checkcaption); }
QString AgainCaption() { return richtext::FromModel(common::AssignmentProgram().againcaption); }


// The tree's marks: 0 checked and all right, 1 checked with a wrong answer, none unchecked.
QIcon MarkIcon(bool allright)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(allright ? QColor(0, 160, 0) : QColor(220, 0, 0), 2.5));
    if (allright) {
        p.drawLine(QPointF(3, 8.5), QPointF(6.5, 12));
        p.drawLine(QPointF(6.5, 12), QPointF(13, 4));
    } else {
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return QIcon(pm);
}

QIcon ArrowIcon(bool up)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    // An upward arrow; the downward one is its mirror image.
    QPainterPath path;
    path.moveTo(12, 3);
    path.lineTo(22, 15);
    path.lineTo(15, 15);
    path.lineTo(15, 21);
    path.lineTo(9, 21);
    path.lineTo(9, 15);
    path.lineTo(2, 15);
    path.closeSubpath();
    // The matrix maps y to 24 - y and keeps x: the tip at y 3 lands at 21 and the foot at 21 lands
    // at 3, so the arrow stays inside the 24 pixel square.
    if (!up)
        path = QTransform(1, 0, 0, -1, 0, 24).map(path);
    p.drawPath(path);
    return QIcon(pm);
}

void Colour(QWidget* w, int32_t colour)
{
    // Starts from the widget's own palette so that its text colours and other roles stay as they
    // are. The fill flag is needed because a plain child widget otherwise lets its parent show
    // through.
    QPalette pal = w->palette();
    const QColor c = canvas::ToQColor(canvas::TColor(colour));
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

}  // namespace

// ---------------------------------------------------------------- the column of dots
class Ttoonlessenform::tdots : public QWidget {
public:
    // Keeps a plain pointer to the form, which stays an ancestor of this widget and so outlives
    // it.
    explicit tdots(Ttoonlessenform* form) : QWidget(form), form_(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // At least one pixel each way, since an image with a zero side would be null and could not
        // be painted on.
        QImage img = canvas::NewCanvasImage(std::max(1, width()), std::max(1, height()));
        {
            canvas::tcanvas c(img);
            // Count, index and colour are asked from the form at each paint and nothing is cached,
            // so update() is enough after a page change or a new colour.
            DrawPageDots(c, width(), height(), form_->PageCount(), form_->PageIndex(), form_->Set().panelcolour);
            c.Image();
        }
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, img);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            form_->PaintBox1MouseDown(e->position().toPoint().y());
    }

private:
    Ttoonlessenform* form_;
};

// ---------------------------------------------------------------- the window
Ttoonlessenform::Ttoonlessenform(std::unique_ptr<tles>& current, int startpage, QWidget* parent)
    : QDialog(parent), current_(current)
{
    setObjectName("toonlessenform");
    setWindowTitle("Quizspeler");
    setWindowState(Qt::WindowMaximized);
    // An empty holder is filled with a default set, because the rest of the class dereferences
    // current_ without asking.
    if (!current_)
        current_ = tles::CreateDefault();

    auto* menu = new QMenuBar(this);
    menu->setObjectName("MainMenu1");
    QMenu* file = menu->addMenu("Bestand");
    file->setObjectName("Bestand1");
    Openen1_ = file->addAction("Openen");
    Openen1_->setObjectName("Openen1");
    Afsluiten1_ = file->addAction("Afsluiten");
    Afsluiten1_->setObjectName("Afsluiten1");

    // The contents column: the page tree in its group, or the column of dots.
    PanelLeft_ = new QWidget(this);
    PanelLeft_->setObjectName("Panel1");
    GroupBox1_ = new QGroupBox("Inhoud", PanelLeft_);
    GroupBox1_->setObjectName("GroupBox1");
    TreeView1_ = new QTreeWidget(GroupBox1_);
    TreeView1_->setObjectName("TreeView1");
    TreeView1_->setHeaderHidden(true);
    TreeView1_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* gl = new QVBoxLayout(GroupBox1_);
    gl->setContentsMargins(2, 2, 2, 2);
    gl->addWidget(TreeView1_);
    // Built with the form as parent, since that argument is also what the dots widget draws from
    // and clicks on; only then is it moved into the left panel.
    PaintBox1_ = new tdots(this);
    PaintBox1_->setParent(PanelLeft_);
    PaintBox1_->setObjectName("PaintBox1");
    PaintBox1_->setFixedWidth(DotColumnWidth);
    auto* ll = new QHBoxLayout(PanelLeft_);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(0);
    ll->addWidget(GroupBox1_);
    ll->addWidget(PaintBox1_);

    GroupBox2_ = new QGroupBox(this);
    GroupBox2_->setObjectName("GroupBox2");
    opdracht_ = new richtext::ui::TextView(GroupBox2_);
    opdracht_->setObjectName("opdracht");
    opdracht_->setReadOnly(true);
    auto* pl = new QVBoxLayout(GroupBox2_);
    pl->setContentsMargins(4, 4, 4, 4);
    pl->addWidget(opdracht_);
    // Bound to the text view for the life of the window: pages come and go in the same view, by
    // Prepare and Release.
    controls_ = std::make_unique<common::tpagecontrols>(opdracht_);

    Splitter1_ = new QSplitter(Qt::Horizontal, this);
    Splitter1_->setObjectName("Splitter1");
    Splitter1_->addWidget(PanelLeft_);
    Splitter1_->addWidget(GroupBox2_);
    Splitter1_->setStretchFactor(1, 1);
    Splitter1_->setChildrenCollapsible(false);

    Panel2_ = new QWidget(this);
    Panel2_->setObjectName("Panel2");
    LMDShapeButton6_ = new QToolButton(Panel2_);
    LMDShapeButton6_->setObjectName("LMDShapeButton6");
    LMDShapeButton6_->setIcon(ArrowIcon(true));
    LMDShapeButton6_->setIconSize(QSize(24, 24));
    LMDShapeButton6_->setToolTip("Vorige");
    LMDShapeButton1_ = new QToolButton(Panel2_);
    LMDShapeButton1_->setObjectName("LMDShapeButton1");
    LMDShapeButton1_->setIcon(ArrowIcon(false));
    LMDShapeButton1_->setIconSize(QSize(24, 24));
    LMDShapeButton1_->setToolTip("Volgende");
    // Neither button is an automatic default: a pupil ends an answer with Enter, and "Stop" would
    // end the play. Enter presses a button only when it has the focus, as Space does.
    LMDShapeButton7_ = new QPushButton("Stop", Panel2_);
    LMDShapeButton7_->setObjectName("LMDShapeButton7");
    LMDShapeButton7_->setAutoDefault(false);
    LMDShapeButton2_ = new QPushButton(CheckCaption(), Panel2_);
    LMDShapeButton2_->setObjectName("LMDShapeButton2");
    LMDShapeButton2_->setAutoDefault(false);
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{LMDShapeButton6_, LMDShapeButton1_, LMDShapeButton7_, LMDShapeButton2_})
        common::PressedByReturn(*b);
    // The two score boxes are disabled buttons, so they take neither clicks nor focus. The style
    // sheet sets black text itself, which keeps the disabled state from greying it.
    auto display = [this](const char* name, const char* colour) {
        auto* b = new QPushButton(Panel2_);
        b->setObjectName(name);
        b->setEnabled(false);
        b->setMinimumWidth(90);
        b->setStyleSheet(QString("QPushButton { background-color: %1; color: black; font-weight: bold; "
                                 "border: 1px solid gray; padding: 4px; }")
                             .arg(colour));
        return b;
    };
    LMDShapeButton3_ = display("LMDShapeButton3", "#00ff00");
    LMDShapeButton4_ = display("LMDShapeButton4", "#ff0000");
    auto* bar = new QHBoxLayout(Panel2_);
    bar->setContentsMargins(4, 4, 4, 4);
    bar->addWidget(LMDShapeButton6_);
    bar->addWidget(LMDShapeButton1_);
    bar->addStretch(1);
    bar->addWidget(LMDShapeButton3_);
    bar->addWidget(LMDShapeButton4_);
    bar->addStretch(1);
    bar->addWidget(LMDShapeButton2_);
    bar->addWidget(LMDShapeButton7_);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(0, 0, 0, 0);
    all->setSpacing(0);
    all->setMenuBar(menu);
    all->addWidget(Splitter1_, 1);
    all->addWidget(Panel2_);
    resize(1000, 700);

    connect(Openen1_, &QAction::triggered, this, [this] { Openen1Click(); });
    // reject() ends in done(), so "Afsluiten" also returns from a linked set first, as "Stop"
    // does.
    connect(Afsluiten1_, &QAction::triggered, this, [this] { reject(); });
    connect(LMDShapeButton1_, &QToolButton::clicked, this, [this] { LMDShapeButton1Click(); });
    connect(LMDShapeButton6_, &QToolButton::clicked, this, [this] { LMDShapeButton6Click(); });
    connect(LMDShapeButton7_, &QPushButton::clicked, this, [this] { LMDShapeButton7Click(); });
    connect(LMDShapeButton2_, &QPushButton::clicked, this, [this] { LMDShapeButton2Click(); });
    connect(TreeView1_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item, QTreeWidgetItem*) { TreeView1Change(item); });
    // Must be connected before startvragen below: the first page's controls are created there, and
    // without this slot its buttons and edit boxes would stay unwired.
    connect(opdracht_, &richtext::ui::TextView::controlCreated, this,
            [this](int position, QWidget* w) { ControlCreated(position, w); });
    connect(opdracht_, &richtext::ui::TextView::controlClicked, this, [this](int position, QWidget*) {
        if (controls_->Clickable(position))
            opdracht_->SelectControl(position);
    });
    connect(opdracht_, &richtext::ui::TextView::linkActivated, this,
            [this](const QString& target) { LinkActivated(target); });

    // Shows the first page, so a start page of 0 needs nothing more. A later one is reached by an
    // ordinary page change, which means that the first page is left through verlaatvraag and is
    // marked visited.
    startvragen();
    if (startpage > 0)
        SelectPage(startpage);
}

Ttoonlessenform::~Ttoonlessenform()
{
    // Done while both the view and the page are still alive. With A linking to B and B to C, the
    // holder starts at C and the loop runs twice: C is freed, then B, and A remains for the
    // caller. A saved tree is dropped because no window is left to restore it into.
    controls_->Release(page_);
    // The program's set comes back from under any linked set still open.
    while (current_ && current_->parent) {
        std::unique_ptr<tles> parent = std::move(current_->parent);
        current_ = std::move(parent);
        current_->savedtree.reset();
    }
}

int Ttoonlessenform::PageCount() const { return int(pages_.size()); }

int Ttoonlessenform::PageIndex() const
{
    // The index counts the nodes in tree order, the same order SelectPage uses. With no current
    // item the result is -1.
    const auto nodes = TreeNodes(TreeView1_);
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] == TreeView1_->currentItem())
            return int(i);
    return -1;
}

void Ttoonlessenform::SelectPage(int index)
{
    // An index out of range is ignored. Selecting a node raises currentItemChanged, and
    // TreeView1Change does the rest.
    const auto nodes = TreeNodes(TreeView1_);
    if (index >= 0 && index < int(nodes.size()))
        TreeView1_->setCurrentItem(nodes[size_t(index)]);
}

// ---------------------------------------------------------------- starting and showing
void Ttoonlessenform::startvragen()
{
    tles& set = *current_;
    // From here to the end started_ is false, which turns toonvraag, verlaatvraag and the check
    // button into no-ops while page_ and the tree do not match.
    started_ = false;
    // Before FillTree, which refills pages_: the controls must not hold on to a page that is about
    // to be replaced.
    controls_->Release(page_);
    page_ = nullptr;
    set.setchecked = false;
    set.checkablepages = NumberQuestions(set);
    // Filling and selecting would otherwise reach TreeView1Change. As that is silenced, page_ is
    // read from the current item by hand below.
    filling_ = true;
    TreeView1_->setFont(LessonFont(set.treefont));
    FillTree(set, TreeView1_, pages_);
    TreeView1_->expandAll();
    ShowContentsColumn();
    ApplyPanelColour();
    if (TreeView1_->topLevelItemCount() > 0)
        TreeView1_->setCurrentItem(TreeView1_->topLevelItem(0));
    page_ = NodePage(TreeView1_->currentItem());
    filling_ = false;
    set.rightitems = 0;
    set.wrongitems = 0;
    ShowScores();
    UpdateIcons();
    // Has to come before toonvraag, which returns at once while this is false.
    started_ = true;
    toonvraag();
}

void Ttoonlessenform::ShowContentsColumn()
{
    // Without the tree the panel's least and greatest width are both 30 and the splitter handle is
    // 0 wide, so the column cannot be dragged. With a tree width of 200 in a window of 1000 the
    // splitter gets 200 and 800; the page's share is never asked below 100.
    const tles& set = *current_;
    const bool tree = set.showcontents != 0;
    GroupBox1_->setVisible(tree);
    PaintBox1_->setVisible(!tree);
    const int width = tree ? set.treewidth : DotColumnWidth;
    GroupBox1_->setFixedWidth(std::max(10, set.treewidth));
    PanelLeft_->setMinimumWidth(tree ? 10 : DotColumnWidth);
    PanelLeft_->setMaximumWidth(tree ? QWIDGETSIZE_MAX : DotColumnWidth);
    Splitter1_->setHandleWidth(tree ? 5 : 0);
    Splitter1_->setSizes({width, std::max(100, this->width() - width)});
}

void Ttoonlessenform::ApplyPanelColour()
{
    const int32_t c = current_->panelcolour;
    for (QWidget* w : std::initializer_list<QWidget*>{PanelLeft_, Panel2_, PaintBox1_, GroupBox1_, TreeView1_,
                                                      LMDShapeButton6_, LMDShapeButton1_})
        Colour(w, c);
    // The dots paint the panel colour into their own image, so the palette alone does not change
    // them.
    PaintBox1_->update();
}

void Ttoonlessenform::ShowScores()
{
    LMDShapeButton3_->setText(QString::fromStdString(rtl::Format("%d goed", {current_->rightitems})));
    LMDShapeButton4_->setText(QString::fromStdString(rtl::Format("%d fout", {current_->wrongitems})));
}

void Ttoonlessenform::UpdateIcons()
{
    for (QTreeWidgetItem* item : TreeNodes(TreeView1_)) {
        // An unchecked page gets an empty icon, which also wipes a mark left from before.
        const tquestion* q = NodePage(item);
        item->setIcon(0, q && q->checked ? MarkIcon(q->allright) : QIcon());
    }
    TreeView1_->viewport()->update();
    PaintBox1_->update();
}

void Ttoonlessenform::WriteBack()
{
    // With no page, or when the controls report the page unreadable, the stored text is left
    // untouched rather than overwritten with what the view holds.
    if (!page_ || controls_->Unreadable())
        return;
    // First the state of the live widgets goes into the document, then the document is written;
    // the other way round the page would miss the latest answers.
    opdracht_->SyncControls();
    page_->text = common::tRVF(richtext::WriteNative(*opdracht_->Doc()));
}

void Ttoonlessenform::toonvraag()
{
    // Also called again for the page already shown, after a check: the document is built anew from
    // the page, so it appears in its checked state.
    if (!started_)
        return;
    // A set of one page, or none, needs no way to choose, so the whole contents column goes.
    PanelLeft_->setVisible(PageCount() > 1);
    controls_->Release(page_);
    if (!page_) {
        GroupBox2_->setTitle(QString());
        opdracht_->SetDocument(std::make_unique<richtext::Document>());
        SetCheckButton();
        return;
    }
    tquestion& q = *page_;
    GroupBox2_->setTitle(richtext::FromModel(q.name));
    // Prepare builds the document from the page; the background is set before the view takes
    // ownership of it.
    std::unique_ptr<richtext::Document> doc = controls_->Prepare(q);
    doc->SetBackground(canvas::ToQColor(canvas::TColor(q.colour)));
    opdracht_->SetDocument(std::move(doc));  // the live widgets are made here
    Colour(GroupBox2_, q.colour);
    PaintBox1_->update();
    // Stores the page as it has just been prepared, so its text matches the view before the pupil
    // touches anything.
    WriteBack();
    // Only possible after SetDocument, when the widget exists. A checked page does not take the
    // focus into an edit box, since there is nothing left to fill in.
    if (controls_->FirstEdit() >= 0 && !q.checked)
        if (QWidget* w = opdracht_->ControlWidget(controls_->FirstEdit()))
            w->setFocus();
    SetCheckButton();
}

void Ttoonlessenform::SetCheckButton()
{
    // With whole-set checking the button stays enabled and its caption follows the set; otherwise
    // both follow the shown page, and with no page it is disabled.
    const tles& set = *current_;
    if (set.wholesetcheck) {
        LMDShapeButton2_->setEnabled(true);
        LMDShapeButton2_->setText(set.setchecked ? AgainCaption() : CheckCaption());
    } else {
        LMDShapeButton2_->setEnabled(page_ && page_->checkallowed);
        LMDShapeButton2_->setText(page_ && page_->checked ? AgainCaption() : CheckCaption());
    }
}

void Ttoonlessenform::ControlCreated(int position, QWidget* w)
{
    // Runs once for a control when the view makes its widget, which happens again each time a page
    // is shown.
    const richtext::ControlData d = richtext::ControlAt(*opdracht_->Doc(), position);
    if (auto* label = qobject_cast<WordLabel*>(w)) {
        // The label swaps the captions itself; the page keeps what it shows.
        connect(label, &WordLabel::textExchanged, this, [this] { opdracht_->SyncControls(); });
    } else if (d.kind == ControlKind::Button) {
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            // Copied into the handler as a string, so a click does not depend on the document
            // still being there.
            const std::string link = richtext::ToModel(d.hint);
            connect(b, &QPushButton::clicked, this, [this, link] { startandereclick(link); });
        }
    } else if (auto* e = qobject_cast<QLineEdit*>(w); e && controls_->Clickable(position)) {
        e->setCursor(Qt::PointingHandCursor);
        // Lets eventFilter see the arrow keys before the edit box uses them. Boxes that controls_
        // does not call clickable keep their usual keys and cursor.
        e->installEventFilter(this);
    }
}

bool Ttoonlessenform::eventFilter(QObject* o, QEvent* ev)
{
    // The arrow keys leave an edit box at its ends, into the page beside the control.
    auto* e = qobject_cast<QLineEdit*>(o);
    if (e && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        // Left with a selection stays in the box, where it only drops the selection. In an empty
        // box both tests hold at once, so either arrow leaves it.
        const bool left = k->key() == Qt::Key_Left && e->cursorPosition() == 0 && !e->hasSelectedText();
        const bool right = k->key() == Qt::Key_Right &&
                           (e->cursorPosition() == e->text().size() ||
                            (e->hasSelectedText() && e->selectionEnd() == e->text().size()));
        if (left || right) {
            // A control takes one position in the document: for one at 12, Left puts the caret at
            // 12, just before it, and Right at 13, just after. Returning true keeps the key from
            // the edit box as well.
            for (auto& [position, w] : opdracht_->ControlWidgets())
                if (w == e) {
                    QTextCursor c = opdracht_->textCursor();
                    c.setPosition(left ? position : position + 1);
                    opdracht_->setTextCursor(c);
                    opdracht_->setFocus();
                    return true;
                }
        }
    }
    return QDialog::eventFilter(o, ev);
}

void Ttoonlessenform::keyPressEvent(QKeyEvent* e)
{
    // A dialog's Escape would end the play with its answers and scores: "Stop", "Afsluiten" and
    // the close box end it.
    if (e->key() == Qt::Key_Escape && (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Ttoonlessenform::ondragdrop(WordLabel* target, WordLabel* source)
{
    // Ignores a label dropped on itself and any pair with a disabled label, so locked words stay
    // where they are.
    if (!target || !source || target == source || !target->isEnabled() || !source->isEnabled())
        return;
    const QString t = target->text();
    target->setText(source->text());
    source->setText(t);
    // Once, after both captions are set, so the document never records the same word twice.
    opdracht_->SyncControls();
}

void Ttoonlessenform::LinkActivated(const QString& target)
{
    // A second jump within a second of the last is a double click, not a second wish.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastjump_ < 1000)
        return;
    // Set only for a jump that is followed. With clicks at 5000, 5600 and 6000 ms the first and
    // third go through; the ignored one does not lengthen the wait.
    lastjump_ = now;
    common::OpenAssignmentLink(target);
}

// ---------------------------------------------------------------- leaving and checking
void Ttoonlessenform::verlaatvraag()
{
    // Called before a page is left, and before a check, so that its results and text are up to
    // date. It can be called repeatedly without harm: the totals of the set are not touched here.
    if (!started_ || !page_)
        return;
    tquestion& q = *page_;
    q.visited = true;
    // A checked page keeps the result that was added to the totals; scoring it again could make
    // the two differ.
    if (q.checked)
        return;
    // Scoring comes first, and the page's text is then stored with whatever the controls show.
    controls_->Score(q);
    WriteBack();
}

void Ttoonlessenform::LMDShapeButton2Click()
{
    if (!started_)
        return;
    tles& set = *current_;
    // The shown page has not been left yet, so its counts and completeness are brought up to date
    // first. Other pages had this done when they were left.
    verlaatvraag();
    auto ask = [] {
        return common::ShowMessageBox(common::AssignmentProgram().notfilledmessage, "", common::mtWarning,
                                      common::mbYesNo) == common::mrYes;
    };
    // The one place where a page's counts enter the totals. Setting checked along with them is
    // what keeps a page from being added twice, so callers test that flag beforehand.
    auto score = [&set](tquestion& q) {
        set.rightitems += q.rightcount;
        set.wrongitems += q.wrongcount;
        q.checked = true;
    };
    if (!set.wholesetcheck) {
        if (!page_ || !page_->checkallowed || page_->checked)
            return;  // a checked page was scored once; "Opnieuw" leaves it and the totals
        // Answering No leaves the page unchecked and open for more answers.
        if (!page_->complete && !ask())
            return;
        score(*page_);
    } else if (set.setchecked) {
        // Clears the totals and shows the first page itself, hence the return instead of the
        // refresh at the end.
        startvragen();
        return;
    } else {
        // Looks over all pages before any is scored, so a No changes nothing. Pages that may not
        // be checked play no part, and a fresh page counts as not shown rather than as unanswered.
        bool allshown = true, answered = true;
        for (QTreeWidgetItem* item : TreeNodes(TreeView1_)) {
            const tquestion* q = NodePage(item);
            if (!q->checkallowed)
                continue;
            if (q->fresh)
                allshown = false;
            else if (!q->checked && !q->complete)
                answered = false;
        }
        if (!answered && !ask())
            return;
        // With five checkable pages of which two are still fresh, a press scores three and the set
        // stays open. Once those two have been shown, the next press adds just them and marks the
        // set checked.
        for (QTreeWidgetItem* item : TreeNodes(TreeView1_)) {
            tquestion* q = NodePage(item);
            if (q->checkallowed && !q->fresh && !q->checked)
                score(*q);
        }
        if (allshown)
            set.setchecked = true;
    }
    ShowScores();
    // After the flags are set, because the page, its locked state and the button's caption are all
    // drawn from them.
    toonvraag();
    UpdateIcons();
}

// ---------------------------------------------------------------- navigation
void Ttoonlessenform::TreeView1Change(QTreeWidgetItem* item)
{
    // The tree's current item has already moved when this runs, while page_ is still the old page
    // until it is assigned below. That is why the leaving steps come first and work on the right
    // page.
    if (filling_)
        return;
    tquestion* next = NodePage(item);
    if (next == page_)
        return;
    verlaatvraag();
    controls_->Release(page_);
    page_ = next;
    toonvraag();
    UpdateIcons();
}

void Ttoonlessenform::LMDShapeButton1Click()
{
    const int i = PageIndex();
    // With 4 pages, index 3 beeps, and so does -1, when no page is current.
    if (i < 0 || i + 1 >= PageCount()) {
        QApplication::beep();
        return;
    }
    SelectPage(i + 1);
}

void Ttoonlessenform::LMDShapeButton6Click()
{
    const int i = PageIndex();
    if (i <= 0) {
        QApplication::beep();
        return;
    }
    SelectPage(i - 1);
}

void Ttoonlessenform::PaintBox1MouseDown(int y)
{
    // A negative result means that the click hit no dot, and the page stays.
    const int i = PageDotAt(y, PageCount());
    if (i >= 0)
        SelectPage(i);
}

void Ttoonlessenform::LMDShapeButton7Click() { done(QDialog::Accepted); }

// ---------------------------------------------------------------- other sets
void Ttoonlessenform::startandereclick(const std::string& link)
{
    // Keeps the answers given so far, also when the link turns out to lead nowhere.
    verlaatvraag();
    std::string file = codec::ToUtf8(link);
    const tles& set = *current_;
    // A relative link is found beside the set.
    if (!set.folder.empty() && !file.empty() && !std::filesystem::path(file).is_absolute())
        file = set.folder + file;
    // The form with an error code reports trouble as "not a regular file" instead of throwing out
    // of a click handler.
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        common::ShowMessageBox("Andere les niet gevonden", "", common::mtWarning, common::mbOK);
        return;
    }
    // Kept in a member because the reading happens after this call has returned.
    linkfile_ = file;
    // The set is read after the click has been handled: the button that was clicked is part of
    // the page that goes.
    QTimer::singleShot(0, this, [this] { ReadLinked(); });
}

void Ttoonlessenform::ReadLinked()
{
    // The file is read completely before anything of the current play changes, so a failure leaves
    // page, answers and tree as they were.
    std::unique_ptr<tles> linked;
    try {
        linked = ReadLesson(linkfile_);
    } catch (const common::newer_lesson_error&) {
        common::ShowMessageBox(NewerLessonText, "", common::mtWarning, common::mbOK);
        return;
    } catch (const std::exception&) {
        common::ShowMessageBox(UnreadableLessonText(linkfile_), "", common::mtWarning, common::mbOK);
        return;
    }
    // The play state of this set waits in its saved tree, the shown page marked.
    verlaatvraag();
    // Exactly the shown page carries the mark, and old marks are cleared in the same pass;
    // ZetActieve looks for it on the way back.
    for (const auto& p : pages_)
        p->active = p.get() == page_;
    controls_->Release(page_);
    page_ = nullptr;
    started_ = false;
    filling_ = true;
    // Has to happen while current_ is still the set being left, since the saved tree is kept in
    // that set and moves along with it.
    current_->savedtree = SaveTree(TreeView1_, pages_);
    filling_ = false;
    // The new set owns the one it was opened from. Ownership goes to the parent first; assigning
    // current_ first would destroy the set that must wait.
    linked->parent = std::move(current_);
    current_ = std::move(linked);
    startvragen();
}

void Ttoonlessenform::ZetActieve()
{
    // Called with filling_ raised, so selecting here does not start a page change; the caller
    // reads page_ afterwards. Without a marked page the first one is taken.
    for (QTreeWidgetItem* item : TreeNodes(TreeView1_))
        if (NodePage(item)->active) {
            TreeView1_->setCurrentItem(item);
            return;
        }
    if (TreeView1_->topLevelItemCount() > 0)
        TreeView1_->setCurrentItem(TreeView1_->topLevelItem(0));
}

bool Ttoonlessenform::FormCloseQuery()
{
    // False means that this is the bottom set and the window may really close.
    if (!current_->parent)
        return false;
    verlaatvraag();
    controls_->Release(page_);
    page_ = nullptr;
    started_ = false;
    // Holds the linked set while the parent is taken out of it; it is freed when this function
    // returns.
    std::unique_ptr<tles> linked = std::move(current_);
    current_ = std::move(linked->parent);
    tles& set = *current_;
    filling_ = true;
    TreeView1_->setFont(LessonFont(set.treefont));
    // The tree and pages come back from the saved copy instead of through startvragen, which would
    // clear the totals and the checks. The set kept its own totals, so ShowScores shows the score
    // from before the link.
    if (set.savedtree)
        RestoreTree(*set.savedtree, TreeView1_, pages_);
    set.savedtree.reset();
    TreeView1_->expandAll();
    ZetActieve();
    page_ = NodePage(TreeView1_->currentItem());
    filling_ = false;
    ShowContentsColumn();
    ApplyPanelColour();
    ShowScores();
    UpdateIcons();
    started_ = true;
    toonvraag();
    return true;
}

void Ttoonlessenform::done(int result)
{
    // "Stop", "Afsluiten" and the close box all arrive here. Two links deep, the first two tries
    // each step back one set and the third closes the window.
    if (FormCloseQuery())
        return;  // back in the set the link was followed from
    // The last page shown is scored and stored while it still exists.
    verlaatvraag();
    QDialog::done(result);
}

bool Ttoonlessenform::OpenSet(const std::string& name)
{
    // Read into a local first: on an error the message is shown, false is returned and the current
    // set plays on.
    std::unique_ptr<tles> set;
    try {
        set = ReadLesson(name);
    } catch (const common::newer_lesson_error&) {
        common::ShowMessageBox(NewerLessonText, "", common::mtWarning, common::mbOK);
        return false;
    } catch (const std::exception&) {
        common::ShowMessageBox(UnreadableLessonText(name), "", common::mtWarning, common::mbOK);
        return false;
    }
    verlaatvraag();
    controls_->Release(page_);
    page_ = nullptr;
    started_ = false;
    // The chosen set becomes the program's set; the sets it stood on go.
    current_ = std::move(set);
    startvragen();
    return true;
}

void Ttoonlessenform::Openen1Click()
{
    // An unset MayReplaceSet counts as consent. It is asked before the dialog opens, so a refusal
    // costs no choice of file.
    if (MayReplaceSet && !MayReplaceSet())
        return;
    widgets::tfiledialog d(widgets::tfiledialog::Open, "les");
    d.SetFilterText("*.les|*.les");
    if (!current_->folder.empty())
        d.InitialDir = current_->folder;
    if (d.Execute(this))
        OpenSet(d.FileName);
}

}  // namespace questions
