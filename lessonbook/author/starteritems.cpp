// The lesson-book window's item panels: the link editor and the comment editor beside the item
// tree, the header over both pages, the storing of the open item, the book's look applied to the
// window, and the program search after Open.
#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/frame/onscreen.h"
#include "lessonbook/author/booklook.h"
#include "lessonbook/author/commenteditor.h"
#include "lessonbook/author/headerpanel.h"
#include "lessonbook/author/linkeditor.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookrights.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/ui/booktree.h"

namespace lessonbook {

namespace {

bool InBook(const tstarter& root, const tstarter* item)
{
    if (&root == item) return true;
    return std::any_of(root.children.begin(), root.children.end(),
                       [item](const auto& c) { return InBook(*c, item); });
}

}  // namespace

void TstarterForm::BuildAuthoringPanels()
{
    Panel7 = new theaderpanel(PageControl1->widget(0));
    if (auto* pages = qobject_cast<QVBoxLayout*>(PageControl1->widget(0)->layout())) pages->insertWidget(0, Panel7);

    QWidget* editing = PageControl2->widget(0);
    tlinkhost host;
    host.book = [this]() -> tstartplanning& { return *book_; };
    host.selected = [this] { return TreeView1->currentItem() ? NodeItem(TreeView1->currentItem()) : nullptr; };
    host.guide = [this]() -> const tguide& { return *guide_; };
    host.storeOpenItem = [this] { afsluitenstarter(); };
    host.showSelected = [this] { toonstarter(); };
    host.reader = guide_->format->reader;
    LinkEditor = new tlinkeditor(std::move(host), editing);
    CommentEditor = new tcommenteditor(editing);
    // The link settings take what their page needs; the comment gets the rest of the height. On a
    // screen too short for both, the settings scroll.
    LinkEditor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    QScrollArea* link = common::ScrollWhenShort(LinkEditor, editing);
    link->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* right = new QVBoxLayout;
    right->addWidget(link);
    right->addWidget(CommentEditor, 1);
    if (auto* row = qobject_cast<QHBoxLayout*>(editing->layout())) row->addLayout(right, 3);

    // The open item is stored before the selection leaves it. A tree being filled again was
    // stored by whoever fills it, and shows its selection once it is filled.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem*, QTreeWidgetItem*) {
        if (closing_ || !book_) return;  // no book: the window is being taken down
        afsluitenstarter();
        toonstarter();
    });
    // A comment typed marks the book changed at once, so that the close question sees it.
    connect(CommentEditor->editor, &QTextEdit::textChanged, this, [this] {
        if (shownItem_ && book_ && CommentEditor->Modified()) book_->changed = 1;
    });
}

void TstarterForm::toonstarter()
{
    tstarter* item = TreeView1->currentItem() ? NodeItem(TreeView1->currentItem()) : nullptr;
    shownItem_ = nullptr;  // loading the comment is no edit
    LinkEditor->toonstarter(item);
    if (item) CommentEditor->LoadComment(*item);
    shownItem_ = item;
}

void TstarterForm::afsluitenstarter()
{
    if (!LinkEditor || !book_ || PageControl2->currentIndex() != 0 || CoverShown()) return;
    // The editors hold the item they were filled from (the selected one, or the one the selection
    // is just leaving); an item no longer in the book is not theirs to store into.
    tstarter* item = shownItem_;
    if (!item || !book_->root || !InBook(*book_->root, item)) return;
    rememberedFontIndex = CommentEditor->FontIndex();
    rememberedFontSizeIndex = CommentEditor->FontSizeIndex();
    if (CommentEditor->StoreComment(*item)) book_->changed = 1;
    item->kind = LinkEditor->ListedKind();
}

void TstarterForm::RestoreFontChoice()
{
    if (PageControl2->currentIndex() != 0) return;
    CommentEditor->RestoreFontChoice(rememberedFontIndex, rememberedFontSizeIndex);
}

void TstarterForm::HideToolButtonsForScreen(int screenWidth)
{
    if (screenWidth == 800) CommentEditor->HideWideButtons();
}

void TstarterForm::ApplyBookLook()
{
    if (!Panel7) return;
    const tstartplanning& b = *book_;
    ApplyBookFont(Label1, b.titleFont);
    ApplyBookFont(Label2, b.subtitleFont);
    ApplyBookBackground(Label1, BookColour(b.backgroundColour));
    ApplyBookBackground(Label2, BookColour(b.backgroundColour));
    ApplyBookFont(TreeView1, b.itemListFont);
    QPalette tree = TreeView1->palette();
    tree.setColor(QPalette::Base, BookColour(b.itemListColour));
    TreeView1->setPalette(tree);
    TreeView1->setFixedWidth(std::max(120, int(b.treePaneWidth)));
    CommentEditor->SetPaperColour(b.itemListColour);
    Panel7->toonklok(b);
    Panel7->toonkop(b);
    backgroundBitmap = DrawBackgroundBitmap(b, width(), PageControl2->height());
    CommentEditor->ClearModified();
}

void TstarterForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!Panel7) return;
    backgroundBitmap = DrawBackgroundBitmap(*book_, width(), PageControl2->height());
    if (TestPage) TestPage->SetBackground(backgroundBitmap);
}

void TstarterForm::StoreHeaderLines()
{
    // Dragged lines reach the book only where it lets its header be laid out.
    if (!Panel7 || !Allowed(*book_, rightHeaderLayout)) return;
    const auto lines = Panel7->LinePositions();
    tstartplanning& b = *book_;
    b.line1Left = lines[0].x();
    b.line1Top = lines[0].y();
    b.line2Left = lines[1].x();
    b.line2Top = lines[1].y();
    b.line3Left = lines[2].x();
    b.line3Top = lines[2].y();
}

void TstarterForm::LocateProgramsOfBook(bool newBook)
{
    // The search blocks the window while it runs, as the author expects after opening a book.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<std::string> roots = programSearchRoots ? *programSearchRoots : SearchRoots(guide_->programFolder);
    if (newBook) LocateMissingPrograms(tsearchedprograms{true, true, false}, *guide_, roots);
    else LocateMissingPrograms(*book_, *guide_, roots);
    QApplication::restoreOverrideCursor();
}

}  // namespace lessonbook
