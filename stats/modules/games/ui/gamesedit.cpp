// Editing on the tree of the game-tree window: the pointer, the in-place editor, node drags and
// the node menu with its clipboard.
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/settings.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/ui/gamesform.h"

namespace stats {

namespace {

// Turns mouse, editor and menu events on the game-tree picture into changes of the tree. A press
// is hit-tested, and the tree itself remembers what was hit in hitnode, hitkind and hitpayoff; the
// form then opens the editor, starts a drag or shows the menu. The editor's result comes back
// through EditCommitted, a drag ends in NodeDropped and a menu choice in MenuCommand. Changes to
// the tree's shape rebuild the level order and strategies as needed, then Relayout measures and
// places the nodes before the picture is redrawn.
enum { cmAddAfter, cmAddBefore, cmDelete, cmCopy, cmPaste, cmCut };

QString Q(const std::string& s) { return codec::ToQString(s); }

// The lowest byte is red and the third is blue, so 0x0000FF gives pure red.
QColor ToQColor(int32_t c) { return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff); }

QFont TreeQFont() { return canvas::ToQFont(GameTreeFont(), 96); }

// Text can only be measured on a canvas holding the tree's font, so a one-pixel bitmap serves for
// it.
int32_t WidthWW()
{
    canvas::tbitmap b;
    b.SetSize(1, 1);
    SetGameTreeFont(b.Canvas());
    return b.Canvas().TextWidth("WW");
}

// Looks at a's list alone; that is enough because NodeDropped adds and removes a link on both
// nodes.
bool Linked(const tgamestak* a, const tgamestak* b)
{
    return std::find(a->links.begin(), a->links.end(), b) != a->links.end();
}

// Takes b out of a's list only. Removing a connection needs a second call with the nodes swapped.
void Unlink(tgamestak* a, tgamestak* b)
{
    a->links.erase(std::remove(a->links.begin(), a->links.end(), b), a->links.end());
}

// Measures and places the nodes off screen, so the rectangles are up to date before an editor is
// put on one of them. The layoutneeded flag is left set afterwards.
void Relayout(tgamesboom& t)
{
    canvas::tbitmap b;
    b.SetSize(1, 1);
    SetGameTreeFont(b.Canvas());
    MeasureGameFont(t, b.Canvas());
    LayoutGameTree(t, b.Canvas());
    t.layoutneeded = true;
}

// Frees the children of a node after taking every link to them out of the tree.
void FreeChildren(tgamestak& n)
{
    // Links are plain pointers between nodes, so they must go before clear destroys the nodes, or
    // linked nodes elsewhere would point at freed memory.
    for (auto& c : n.children) ForgetSubtree(*c);
    n.children.clear();
}

}  // namespace

void TgamesForm::TreeMouseDown(int x, int y, Qt::MouseButton button)
{
    // An open edit is finished first: its commit can change and re-lay the tree, and the hit test
    // below must see the result.
    edit2afsluiten();
    tgamesboom& t = Tree();
    // From picture to tree coordinates: with a scale of 2 and an offset of 10, x = 50 becomes 110.
    const int tx = int(std::lround(x * t.xscale + t.xoffset)), ty = int(std::lround(y * t.yscale + t.yoffset));
    if (!HitTestGameTree(t, tx, ty) || !t.hitnode) return;
    tgamestak* n = t.hitnode;
    const int kind = t.hitkind;
    if (button != Qt::LeftButton) {
        if (kind != hitNode) return;
        menunode_ = n;
        // While the tree holds a marked node, pasting is off and only nodes that are themselves
        // mixed can be deleted. A root without branches can never be deleted, as the tree needs a
        // root.
        const bool mixed = t.root->ContainsMarkedNode();
        PasteNode->setEnabled(GamesModule().clipboard != nullptr && !mixed);
        DeleteBranches->setEnabled(!(n == t.root.get() && n->children.empty()) && (!mixed || n->mixed));
        // Pasting adds the children of the copied node, so a node without any has nothing to copy.
        CopyNode->setEnabled(!n->children.empty());
        PopupMenu1->popup(ScrollBox1->PaintBox()->mapToGlobal(QPoint(x, y)));
        return;
    }
    auto open = [&](const rtl::TRect& r, int width, const std::string& text, QColor colour) {
        edited_ = n;
        editkind_ = kind;
        walking_ = false;
        Edit2->setFont(TreeQFont());
        QPalette pal = Edit2->palette();
        pal.setColor(QPalette::Text, colour);
        Edit2->setPalette(pal);
        Edit2->ShowAt(QPoint(r.Left, r.Top), width, Q(text));
    };
    switch (kind) {
    case hitBranchName:
        open(n->labelrect, 60, n->branchname, Qt::black);
        break;
    case hitProbability:
        open(n->probability.rect, 40, n->probability.displaytext, Qt::black);
        break;
    case hitNode:
        dragged_ = n;
        // The band starts at the middle of the node. Clearing rubberdrawn_ matters: the first move
        // would otherwise erase a line not yet drawn and so leave one behind.
        rubberstart_ = QPoint((n->noderect.Left + n->noderect.Right) / 2, (n->noderect.Top + n->noderect.Bottom) / 2);
        rubberend_ = rubberstart_;
        rubberdrawn_ = false;
        break;
    case hitNoPayoff:
        // The node has no payoffs yet. Zeros are filled in and the picture is redrawn before the
        // editor opens, because OpenPayoffEditor reads the rectangle of the payoff; editing begins
        // at index 1.
        n->FillZeroPayoffs();
        t.layoutneeded = true;
        tekenen();
        edited_ = n;
        editkind_ = hitPayoff;
        t.hitpayoff = 1;
        walking_ = false;
        OpenPayoffEditor();
        break;
    case hitPayoff:
        edited_ = n;
        editkind_ = kind;
        walking_ = false;
        OpenPayoffEditor();
        break;
    case hitLine:
        n->bold = !n->bold;
        tekenen();
        break;
    case hitMixProbability:
        edited_ = n;
        editkind_ = kind;
        walking_ = false;
        OpenPayoffEditor();
        break;
    case hitTie: {
        tgamestak* p = n->parent;
        if (p) {
            // In a tie a click chooses this branch: the parent stores its position and takes
            // copies of its payoffs. The ancestors are then solved again, since their values rest
            // on the parent's.
            if (p->tie) {
                const auto it = std::find_if(p->children.begin(), p->children.end(),
                                             [n](const auto& c) { return c.get() == n; });
                p->chosen = int32_t(it - p->children.begin());
                p->payoffs.clear();
                for (auto& f : n->payoffs) p->payoffs.push_back(tbreuk::CreateCopy(f));
                t.layoutneeded = true;
            }
            p->SolveAncestors();
        }
        tekenen();
        break;
    }
    default:
        break;
    }
}

// The payoff or mixed probability of the edited node at the tree's payoff index.
void TgamesForm::OpenPayoffEditor()
{
    tgamesboom& t = Tree();
    tgamestak* n = edited_;
    tpayoff& list = editkind_ == hitMixProbability ? n->mixprobabilities : n->payoffs;
    const size_t i = size_t(t.hitpayoff);
    // With no entry at this index nothing opens, and clearing edited_ keeps a later commit from
    // touching the node.
    if (i >= list.size()) {
        edited_ = nullptr;
        return;
    }
    const rtl::TRect r = list[i].rect;
    const int ww = WidthWW();
    // At least two letters W wide plus half of that, growing to the left from the right edge: a
    // rectangle from 100 to 110 with WW 20 wide gives width 30 and an editor from 80 to 110.
    const int width = std::max<int>(r.Right - r.Left, ww) + ww / 2;
    QColor colour = Qt::black;
    // A payoff index is also a player index and gets that player's colour; for a mixed probability
    // it is not, so black stays.
    if (editkind_ != hitMixProbability && i < t.players.size()) colour = ToQColor(t.players[i]->colour);
    Edit2->setFont(TreeQFont());
    QPalette pal = Edit2->palette();
    pal.setColor(QPalette::Text, colour);
    Edit2->setPalette(pal);
    Edit2->ShowAt(QPoint(r.Right - width, r.Top), width, Q(list[i].displaytext));
}

void TgamesForm::edit2afsluiten()
{
    if (Edit2->IsOpen()) Edit2->Commit(false);
}

void TgamesForm::EditCommitted(const QString& qtext, bool byenter, bool changed)
{
    tgamesboom& t = Tree();
    tgamestak* n = edited_;
    // The edit state is copied and cleared before anything else, since the payoff walk below sets
    // it afresh for the next editor.
    const bool walked = walking_;
    walking_ = false;
    edited_ = nullptr;
    // Unchanged text normally only causes a redraw. During a walk it still counts as an entry, so
    // Enter can step over payoffs that stay as they are.
    if (!n || !(changed || walked || rules_.applyunchanged)) {
        tekenen();
        return;
    }
    const std::string text = codec::FromQString(qtext);
    normalnietgeldig();
    SetDocumentChanged();
    t.changed = true;
    switch (editkind_) {
    case hitBranchName: {
        n->SetPendingAll(true);
        tgamestak* parent = nullptr;
        int32_t index = -1;
        // The parent does the renaming by branch index. The root has no parent, so nothing is
        // renamed there.
        t.root->FindParent(n, parent, index);
        if (parent) {
            parent->SetPendingAll(true);
            parent->RenameBranch(index, text);
        }
        t.layoutneeded = true;
        Relayout(t);
        break;
    }
    case hitProbability: {
        t.root->SetPendingAll(true);
        tbreuk f;
        f.SetText(text);
        tgamestak* parent = nullptr;
        int32_t index = -1;
        t.root->FindParent(n, parent, index);
        if (parent) {
            parent->SetBranchProbability(index, f);
            // With exactly two branches the other one is fixed by the sum of 1: entering 3/10
            // gives it 7/10. With three or more the others are left alone.
            if (parent->children.size() == 2) {
                tbreuk other;
                other.AssignComplement(f);
                other.Reduce();
                other.MakeText(false);
                // The flags were set before the first SetBranchProbability and are set again for
                // the second.
                t.root->SetPendingAll(true);
                parent->SetBranchProbability(1 - index, other);
            }
        }
        t.RefreshMarks();
        Relayout(t);
        break;
    }
    case hitNoPayoff:
    case hitPayoff: {
        const size_t i = size_t(t.hitpayoff);
        if (i < n->payoffs.size()) n->payoffs[i].SetText(text);
        Relayout(t);
        // Enter moves on to the next payoff: with three slots a walk from index 1 goes to 2 and
        // then ends. The tree is redrawn first, because the new text can shift the next rectangle.
        if (byenter && i + 1 < n->payoffs.size()) {
            t.hitpayoff = int32_t(i + 1);
            tekenen();
            edited_ = n;
            editkind_ = hitPayoff;
            OpenPayoffEditor();
            walking_ = true;
            // Keep the walked payoff in view.
            const QRect g = Edit2->geometry();
            QScrollBar* bar = ScrollBox1->horizontalScrollBar();
            // Scrolls by one editor width when the editor would pass the right edge. With a view
            // 400 wide, the bar at 300 and a 40 wide editor at 700, 400 > 360 moves the bar to
            // 340.
            if (g.left() - bar->value() > ScrollBox1->viewport()->width() - g.width())
                bar->setValue(bar->value() + g.width());
            return;
        }
        break;
    }
    case hitMixProbability: {
        tbreuk f;
        f.SetText(text);
        t.root->SetPendingAll(true);
        tgamestak* parent = nullptr;
        int32_t index = -1;
        t.root->FindParent(n, parent, index);
        if (parent) {
            const int32_t k = t.hitpayoff;
            parent->SetMixedProbability(k, index, f);
            // Here the complement goes to the other entry of the same branch (1 - k, same index),
            // whereas a plain probability passes it to the other branch.
            if (n->mixprobabilities.size() == 2) {
                tbreuk other;
                other.AssignComplement(f);
                other.Reduce();
                other.MakeText(false);
                t.root->SetPendingAll(true);
                parent->SetMixedProbability(1 - k, index, other);
            }
        }
        Relayout(t);
        break;
    }
    default:
        break;
    }
    tekenen();
}

void TgamesForm::TreeMouseMove(int x, int y)
{
    if (dragged_) {
        // The old line is erased with its old end point before rubberend_ changes; the other way
        // round the erasing would miss it and leave it on the picture.
        if (rubberdrawn_) RubberLine();
        rubberend_ = QPoint(x, y);
        RubberLine();
        rubberdrawn_ = true;
        return;
    }
    // The pointer shape is left alone while the editor is open.
    if (Edit2->IsOpen()) return;
    tgamesboom& t = Tree();
    const int tx = int(std::lround(x * t.xscale + t.xoffset)), ty = int(std::lround(y * t.yscale + t.yoffset));
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (HitTestGameTree(t, tx, ty)) {
        switch (t.hitkind) {
        case hitBranchName:
        case hitProbability:
        case hitPayoff:
        case hitMixProbability:
            shape = Qt::IBeamCursor;
            break;
        case hitNode:
            shape = t.hitnode == t.root.get() ? Qt::IBeamCursor : Qt::DragMoveCursor;
            break;
        case hitLine:
        case hitTie:
            shape = Qt::PointingHandCursor;
            break;
        default:
            // For other kinds of hit the present shape is kept, as it is off the items while a
            // player is dragged.
            shape = ScrollBox1->PaintBox()->cursor().shape();
        }
    } else if (playerdrag_) {
        shape = ScrollBox1->PaintBox()->cursor().shape();
    }
    ScrollBox1->PaintBox()->setCursor(shape);
}

// The rubber band in not-xor: drawing it again takes it away.
void TgamesForm::RubberLine()
{
    canvas::tcanvas& c = ScrollBox1->Visible().Canvas();
    // The band is drawn on the visible bitmap, so the scroll offset is subtracted from its points.
    const int ox = ScrollBox1->OffsetX(), oy = ScrollBox1->OffsetY();
    c.Pen.Mode = canvas::pmNotXor;
    c.Pen.Color = canvas::clBlack;
    c.Pen.Width = 1;
    c.MoveTo(rubberstart_.x() - ox, rubberstart_.y() - oy);
    c.LineTo(rubberend_.x() - ox, rubberend_.y() - oy);
    // The pen goes back to plain copying, or later drawing on this canvas would be combined with
    // what is there.
    c.Pen.Mode = canvas::pmCopy;
    ScrollBox1->PaintBox()->update();
}

void TgamesForm::TreeMouseUp(int x, int y)
{
    if (!dragged_) return;
    // The band is taken away before the drop is handled, as that may open a message box or redraw
    // the tree.
    if (rubberdrawn_) RubberLine();
    rubberdrawn_ = false;
    NodeDropped(x, y);
}

void TgamesForm::NodeDropped(int x, int y)
{
    tgamestak* n = dragged_;
    dragged_ = nullptr;
    tgamesboom& t = Tree();
    const int tx = int(std::lround(x * t.xscale + t.xoffset)), ty = int(std::lround(y * t.yscale + t.yoffset));
    bool changed = false;
    // Dropped on another node, the drag makes or removes a connection; dropped anywhere else, it
    // may give the node a new place among its siblings.
    if (HitTestGameTree(t, tx, ty) && t.hitnode && t.hitnode != n) {
        tgamestak* other = t.hitnode;
        if (!Linked(n, other)) {
            if (!tgamestak::SameShape(n, other)) {
                common::ShowMessageBox("These branches differ to much", "", common::mtCustom, common::mbOK);
                tekenen();
                return;
            }
            // Both nodes must list each other, as Linked and the removal below count on it.
            n->links.push_back(other);
            other->links.push_back(n);
            changed = true;
        } else {
            if (common::ShowMessageBox("Connection does exist already.\rDo you wish to delete this connection?",
                                       "Information", common::mtInformation, common::mbYesNo) != common::mrYes) {
                tekenen();
                return;
            }
            Unlink(n, other);
            Unlink(other, n);
            changed = true;
        }
    } else {
        tgamestak* p = n->parent;
        // Moving needs a parent and a drop within 29 units of the node's own column; otherwise the
        // picture is only redrawn.
        if (!p || std::abs(tx - n->x) > 29) {
            tekenen();
            return;
        }
        auto& sib = p->children;
        const int count = int(sib.size());
        int from = 0;
        while (from < count && sib[size_t(from)].get() != n) ++from;
        // Stays -1 when the drop is not clearly above the first sibling, below the last or in a
        // gap more than 30 from both neighbours; then nothing moves.
        int to = -1;
        if (ty < sib.front()->y - 30) to = 0;
        else if (ty > sib.back()->y + 30) to = count - 1;
        else
            for (int u = 0; u + 1 < count; ++u)
                if (ty > sib[size_t(u)]->y + 30 && ty < sib[size_t(u + 1)]->y - 30) {
                    // The index counts after the node has been taken out. In A B C D, A dropped
                    // between B and C (u = 1) goes to 1 and gives B A C D; D dropped between A and
                    // B (u = 0) also goes to 1 and gives A D B C.
                    to = from <= u ? u : u + 1;
                    break;
                }
        if (to < 0 || to == from || from >= count) {
            tekenen();
            return;
        }
        // The pointer is moved out before its slot is erased, so the node survives and plain
        // pointers to it stay good.
        auto moved = std::move(sib[size_t(from)]);
        sib.erase(sib.begin() + from);
        sib.insert(sib.begin() + to, std::move(moved));
        // The stored sibling numbers and the level order follow the child order, so both are
        // renewed.
        for (size_t i = 0; i < sib.size(); ++i) sib[i]->siblingindex = int32_t(i);
        t.BuildLevelOrder();
        changed = true;
    }
    if (changed) {
        t.PrepareStrategies();
        normalnietgeldig();
        SetDocumentChanged();
        Relayout(t);
    }
    tekenen();
}

void TgamesForm::MenuCommand(int command)
{
    tgamesboom& t = Tree();
    tgamestak* n = menunode_;
    // The node comes from the right click that opened the menu. Commands that break out end in a
    // new layout and a redraw; a cancelled one, and a copy, return without either.
    if (!n) return;
    auto& clip = GamesModule().clipboard;
    switch (command) {
    case cmAddAfter: {
        std::string name;
        // Asked before anything is touched, so cancelling leaves the document unchanged.
        if (!common::AskText("Insert new branch", "Enter name branch", name)) return;
        normalnietgeldig();
        SetDocumentChanged();
        t.root->SetPendingAll(true);
        n->AddBranch(name, rules_.nextplayer);
        t.root->SetTree(&t);
        t.root->PreparePayoffs(t.players.size());
        normalnietgeldig();
        SetDocumentChanged();
        t.PrepareStrategies();
        break;
    }
    case cmAddBefore: {
        std::string name;
        if (!common::AskText("Insert new branch", "Enter name branch", name)) return;
        normalnietgeldig();
        SetDocumentChanged();
        auto fresh = std::make_unique<tgamestak>();
        // Ownership of the new node moves into the tree further down; this plain pointer is how
        // the code still reaches it.
        tgamestak* made = fresh.get();
        made->branchname = name;
        if (rules_.insertbelow) {
            // The node's player as it is, none included.
            made->player = n->player;
            made->playernumber = n->playernumber;
            t.changed = true;
        } else if (n->player) {
            made->player = n->player;
            made->playernumber = n->playernumber;
        } else if (t.players.size() > 1) {
            // A node without a player gives way to the entry at index 1, when there is one.
            made->player = t.players[1].get();
            made->playernumber = 1;
        }
        tgamestak* parent = n->parent;
        if (parent && rules_.insertbelow) {
            // The node's decision moves down to the new node; the node keeps one branch, to it.
            made->children = std::move(n->children);
            // A moved-from vector has no promised contents, so it is emptied before the new node
            // is added.
            n->children.clear();
            made->payoffs = std::move(n->payoffs);
            n->payoffs.clear();
            made->x = n->x;
            made->y = n->y;
            n->children.push_back(std::move(fresh));
            t.root->SetPendingAll(true);
            t.layoutneeded = true;
        } else if (parent) {
            auto it = std::find_if(parent->children.begin(), parent->children.end(),
                                   [n](const auto& c) { return c.get() == n; });
            // The node goes under the new one first, which then takes its slot, so the place among
            // the siblings is kept.
            made->children.push_back(std::move(*it));
            *it = std::move(fresh);
        } else {
            made->x = n->x;
            made->y = n->y;
            // The old root must be handed to the new node before t.root is overwritten, as the
            // assignment would otherwise destroy the whole tree.
            made->children.push_back(std::move(t.root));
            t.root = std::move(fresh);
            const int h = QFontMetrics(font()).height();
            // The old root is now a branch and needs an offset from its parent: one column across,
            // or 100 when no step is known, and three text heights upwards.
            n->dx = t.columnstep > 0 ? t.columnstep : 100;
            n->dy = -3 * h;
        }
        // Nodes have changed owners, so the parent pointers, the tree pointers and the payoff
        // lists are brought in line before the order and strategies are built from them.
        t.root->LinkParents();
        t.root->SetTree(&t);
        t.root->PreparePayoffs(t.players.size());
        t.BuildLevelOrder();
        t.PrepareStrategies();
        break;
    }
    case cmDelete: {
        if (common::ShowMessageBox("Do you wish to delete this branch? ", "Information", common::mtInformation,
                                   common::mbYesNo) != common::mrYes)
            return;
        normalnietgeldig();
        SetDocumentChanged();
        // A node with branches loses those and stays; a node without any is removed itself.
        if (!n->children.empty()) {
            FreeChildren(*n);
        } else if (n->parent) {
            ForgetSubtree(*n);
            t.root->SetPendingAll(true);
            tgamestak* parent = nullptr;
            int32_t index = -1;
            t.root->FindParent(n, parent, index);
            if (parent) parent->DeleteBranch(index);
        }
        // The node may just have been destroyed, so the menu must not keep pointing at it.
        menunode_ = nullptr;
        t.root->LinkParents();
        t.BuildLevelOrder();
        t.PrepareStrategies();
        break;
    }
    case cmCopy:
        clip.reset();
        // Twins tie a node to its copy and serve to carry the links over. They are cleared before
        // the copying, so none from an earlier copy is used, and again on both sides afterwards.
        t.root->ClearTwins();
        clip = tgamestak::CreateCopy(*n);
        clip->parent = nullptr;
        clip->CopyLinksFromTwins();
        t.root->ClearTwins();
        clip->ClearTwins();
        return;
    case cmPaste: {
        if (!clip) return;
        normalnietgeldig();
        SetDocumentChanged();
        // An end node turns into a decision node: it takes the clipboard's player and drops its
        // payoffs. A node that has branches keeps its own player.
        if (n->children.empty()) {
            n->playernumber = clip->playernumber;
            n->payoffs.clear();
        }
        t.root->ClearTwins();
        clip->ClearTwins();
        // The links of the pasted copies only: the node's own information set stays as it is.
        const size_t first = n->children.size();
        for (auto& c : clip->children) {
            // Copies go into the tree and the clipboard keeps its nodes, so the same branches can
            // be pasted again.
            n->children.push_back(tgamestak::CreateCopy(*c));
            n->children.back()->parent = n;
        }
        // A second loop, because a link may lead to a copy made later in the first one.
        for (size_t i = first; i < n->children.size(); ++i) n->children[i]->CopyLinksFromTwins();
        t.root->ClearTwins();
        clip->ClearTwins();
        t.root->SetTree(&t);
        t.root->LinkParents();
        // The pasted nodes are given their players before the payoffs and strategies are prepared
        // for this tree.
        t.root->ResolvePlayers();
        t.root->PreparePayoffs(t.players.size());
        t.BuildLevelOrder();
        t.PrepareStrategies();
        break;
    }
    case cmCut: {
        normalnietgeldig();
        SetDocumentChanged();
        clip.reset();
        if (!n->children.empty()) {
            t.root->ClearTwins();
            clip = tgamestak::CreateCopy(*n);
            clip->parent = nullptr;
            // The links are dropped from the copy, since the nodes they could lead to stay behind
            // or are freed below.
            clip->ForEach([](tgamestak& c) { c.links.clear(); });
            t.root->ClearTwins();
            clip->ClearTwins();
            FreeChildren(*n);
        } else if (n->parent) {
            tgamestak* parent = n->parent;
            // Here the node itself moves to the clipboard, without a copy. Links to it are taken
            // out of the tree and its own are cleared, so neither side points at the other.
            ForgetSubtree(*n);
            n->links.clear();
            auto it = std::find_if(parent->children.begin(), parent->children.end(),
                                   [n](const auto& c) { return c.get() == n; });
            // The move comes before the erase, which would otherwise destroy the node.
            clip = std::move(*it);
            parent->children.erase(it);
            clip->parent = nullptr;
        }
        // The cut node may now belong to the clipboard and no longer to the tree, so it is dropped
        // as the menu's target.
        menunode_ = nullptr;
        t.root->LinkParents();
        t.BuildLevelOrder();
        t.PrepareStrategies();
        break;
    }
    default:
        return;
    }
    Relayout(t);
    tekenen();
}

}  // namespace stats
