// The lesson-book window's test page (reading tree, comment view, launching), the file check,
// the overview, the book comment and the path tools. Kept apart from the window's file commands
// and item tree in starterform.cpp.
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QToolTip>
#include <QTreeWidget>

#include <filesystem>

#include "common/frame/editorform.h"
#include "common/messages/messages.h"
#include "common/richview/richviewform.h"
#include "lessonbook/author/aanpassenform.h"
#include "lessonbook/author/booklook.h"
#include "lessonbook/author/commentsform.h"
#include "lessonbook/author/overviewdialogs.h"
#include "lessonbook/author/pathdialogs.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookrights.h"
#include "lessonbook/model/filecheck.h"
#include "lessonbook/model/guide.h"
#include "lessonbook/model/launch.h"
#include "lessonbook/model/overview.h"
#include "platform/richtext/richtext.h"
#include "lessonbook/model/pathtools.h"
#include "lessonbook/model/ui/booktree.h"
#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"

namespace lessonbook {

namespace {

// Book texts are held as cp1252 bytes, while widgets take Unicode, so a title or subtitle passes
// through here before it is set on a label.
QString Q(const std::string& cp1252) { return codec::ToQString(cp1252); }

// Whether every ancestor of the node is expanded.
bool ShownInTree(const QTreeWidgetItem* node)
{
    // The walk starts at the parent, so the node's own expanded state plays no part. A top-level
    // node has no parent and counts as shown.
    for (const QTreeWidgetItem* p = node->parent(); p; p = p->parent())
        if (!p->isExpanded()) return false;
    return true;
}

// The reading tree's events the window acts on: moves of the mouse, the hint, Enter.
class treadingtreefilter : public QObject {
public:
    // The form is also the filter's QObject parent, which deletes it with the window, so the
    // reference held here does not outlive its target.
    explicit treadingtreefilter(TstarterForm& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        QTreeWidget* tree = form_.TestPage->TreeView2;
        // Qt delivers mouse moves and tooltip requests to the viewport, but key presses to the
        // tree itself. The filter therefore sits on both and tells them apart by the watched
        // object.
        if (watched == tree->viewport()) {
            if (e->type() == QEvent::MouseMove) {
                form_.TreeView2MouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
            } else if (e->type() == QEvent::ToolTip) {
                auto* help = static_cast<QHelpEvent*>(e);
                // The text was decided earlier by TreeView2MouseMove; this only shows or hides it.
                // Returning true in both cases keeps Qt's own item tooltips out.
                if (form_.ReadingHintText().isEmpty())
                    QToolTip::hideText();
                else
                    QToolTip::showText(help->globalPos(), form_.ReadingHintText(), tree->viewport());
                return true;
            }
        } else if (watched == tree && e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            // Key_Return is the main key and Key_Enter the one on the numeric keypad; both launch
            // the item as a double click does.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                form_.TreeView2DblClick();
                return true;  // consumed
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    TstarterForm& form_;
};

}  // namespace

// The window as the launch sees it.
class tstarterhost : public tlaunchhost {
public:
    explicit tstarterhost(TstarterForm& form) : form_(form) {}
    // This hands out the owning pointer itself, so a launch can put another book in the window.
    // References to the old book or its items must not be kept across such a change.
    std::unique_ptr<tstartplanning>& Book() override { return form_.book_; }
    tstarter* SelectedItem() override { return NodeItem(form_.TestPage->TreeView2->currentItem()); }
    bool AuthoringMode() const override { return form_.AuthoringMode(); }
    const tcatalogues& Catalogues() const override { return form_.Catalogues(); }
    // isHidden() reports only whether the menu bar itself was hidden. isVisible() would also be
    // false while the window around it is not on screen.
    bool MenuShown() const override { return !form_.MainMenu1->isHidden(); }
    void KeepReadingState(tstarter&) override
    {
        // The column widths on screen go into the current item first, then the tree's state goes
        // into the book. ShowCurrentBook(true) restores that state when the reader comes back from
        // a nested book.
        form_.afsluitenstarter2();
        SaveBookTreeState(*form_.book_, *form_.TestPage->TreeView2);
    }
    void StoreEditedItem() override { form_.StoreOpenItem(); }
    void EnablePageTabs(bool on) override { form_.TabSet1->setEnabled(on); }
    void EnableOpen(bool on) override { form_.Open1->setEnabled(on); }
    void EnableTitles(bool on) override
    {
        form_.Plek1->setEnabled(on);
        if (form_.BitBtn10) form_.BitBtn10->setEnabled(on);
    }
    void ShowCurrentBook(bool restoredParent) override
    {
        TstarterForm& f = form_;
        // Refilling changes the reading tree's current item several times. The flag makes the
        // currentItemChanged handler return, so widths on screen are not written into items of the
        // wrong book. hintNode_ is dropped because the node it points to is about to be deleted.
        f.syncingTrees_ = true;
        f.hintNode_ = nullptr;
        f.FillTree(nullptr);
        ShowBookTree(*f.TestPage->TreeView2, *f.book_);
        // A parent book comes back as it was left; a newly opened book starts at its first item,
        // and an empty one has no current item.
        if (restoredParent) {
            RestoreBookTreeState(*f.book_, *f.TestPage->TreeView2);
        } else if (f.TestPage->TreeView2->topLevelItemCount() > 0) {
            f.TestPage->TreeView2->setCurrentItem(f.TestPage->TreeView2->topLevelItem(0));
        }
        // The flag must be down before toonstarter2 is called below, since that method returns at
        // once while it is set, and the handler showed nothing during the refill.
        f.syncingTrees_ = false;
        f.TestPage->Richedit5->Clear();
        f.prepform();
        f.toonstarter2();
    }
    void Beep() override { QApplication::beep(); }
    void Warning(const std::string& text) override
    {
        common::ShowMessageBox(text, "", common::mtWarning, common::mbOK);
    }
    void CloseWindow() override { form_.close(); }
    void Repaint() override { form_.TestPage->update(); }

private:
    TstarterForm& form_;
};

void TstarterForm::BuildTestPage()
{
    // The page has to become the second one in PageControl2, because TabSet1Change and
    // ReleaseReadingTree address it as index 1 and the editing page as index 0.
    TestPage = new ttestpage(PageControl2);
    PageControl2->addWidget(TestPage);
    QTreeWidget* tree = TestPage->TreeView2;
    auto* filter = new treadingtreefilter(*this);
    tree->viewport()->installEventFilter(filter);
    tree->installEventFilter(filter);
    // When the handler runs, the page still has the widths of the item being left. They are stored
    // into that item before toonstarter2 puts the new item's widths on the page; the other way
    // round, the old item would receive the new one's widths.
    connect(tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem*, QTreeWidgetItem* previous) {
        if (syncingTrees_) return;
        KeepReadingWidths(previous);
        toonstarter2();
    });
    connect(tree, &QTreeWidget::itemClicked, this, [this] { FitPictureBelowTree(); });
    // Opening or closing a branch moves the last visible row, and with it the space left for the
    // picture.
    connect(tree, &QTreeWidget::itemExpanded, this, [this] { FitPictureBelowTree(); });
    connect(tree, &QTreeWidget::itemCollapsed, this, [this] { FitPictureBelowTree(); });
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView2DblClick(); });
    connect(TestPage->Splitter6, &QSplitter::splitterMoved, this, [this] { Splitter6Moved(); });
    connect(TestPage->Richedit5, &richtext::ui::TextView::linkActivated, this,
            [this](const QString& target) { Richedit5Jump(target); });
}

void TstarterForm::ConnectBookTools()
{
    connect(TabSet1, &QTabBar::currentChanged, this, [this](int tab) { TabSet1Change(tab); });
    // The lambda drops the checked state that triggered and clicked carry. Connected directly,
    // that bool would arrive as Test1Click's fromZip argument.
    connect(Testbestanden1, &QAction::triggered, this, [this] { Test1Click(); });
    connect(BitBtn8, &QPushButton::clicked, this, [this] { Test1Click(); });
    connect(Overzicht1, &QAction::triggered, this, [this] { OverzichtmakenClick(); });
    connect(Commentaar1, &QAction::triggered, this, [this] { Commentaar1Click(); });
    connect(Relatievepaden1, &QAction::triggered, this, [this] { Verandermappen1Click(); });
    connect(Padenaanpassen1, &QAction::triggered, this, [this] { Padenaanpassen1Click(); });
    connect(Geldigtot1, &QAction::triggered, this, [this] { Eindatum1Click(); });
}

// Brings the book up to date with what is on screen; the commands below call it before they read
// or change the book. The comment and kind are stored only while the editing page is in front, as
// afsluitenstarter returns otherwise, but the tree's titles are taken over in either case.
void TstarterForm::StoreOpenItem()
{
    // The open item's comment and kind first, then the titles typed in the editing tree.
    afsluitenstarter();
    createtree(*TreeView1, *book_);
}

void TstarterForm::PrepareTestPage()
{
    if (!TestPage) return;
    const tstartplanning& b = *book_;
    TestPage->Label3->setText(Q(b.title));
    TestPage->Label4->setText(Q(b.subtitle));
    // The casts give the braced list a single element type, which the range-for needs to deduce
    // it; labels and panel have different static types otherwise.
    for (QWidget* w : {static_cast<QWidget*>(TestPage->Label3), static_cast<QWidget*>(TestPage->Label4),
                       static_cast<QWidget*>(TestPage->CommentHeading), TestPage->CommentPanel})
        ApplyBookBackground(w, BookColour(b.backgroundColour));
    ApplyBookFont(TestPage->Label3, b.titleFont);
    ApplyBookFont(TestPage->Label4, b.subtitleFont);
    ApplyBookFont(TestPage->TreeView2, b.itemListFont);
    ApplyBookFont(TestPage->CommentHeading, b.commentHeadingFont);
    // The whole palette of the tree, with the book's list colour as its base, is also given to the
    // comment view, so list and comment start out on the same paper.
    QPalette tree = TestPage->TreeView2->palette();
    tree.setColor(QPalette::Base, BookColour(b.itemListColour));
    TestPage->TreeView2->setPalette(tree);
    TestPage->Richedit5->setPalette(tree);
    // spacer2Height belongs to the top strip and spacer1Height to the bottom one, as
    // StoreTestPageSizes shows. Keep the two methods in step when a size is added.
    TestPage->SetStripSizes(b.spacer2Height, b.spacer1Height, b.spacerWidth, b.treePaneWidth);
    TestPage->SetSpacer3Height(b.spacer3Height);
    TestPage->SetColumnWidths(b.pictureBoxWidth, b.readingPaneWidth);
    TestPage->SetBackground(backgroundBitmap);
}

// The reverse of PrepareTestPage: reads the strip and pane sizes back from the page. Nothing is
// written before the page exists or when the book does not grant rightPanePositions.
void TstarterForm::StoreTestPageSizes()
{
    tstartplanning& b = *book_;
    if (!TestPage || !Allowed(b, rightPanePositions)) return;
    b.treePaneWidth = TestPage->TreePaneWidth();
    b.spacerWidth = TestPage->LeftStripWidth();
    b.spacer3Height = TestPage->Spacer3Height();
    b.readingPaneWidth = TestPage->ReadingPaneWidth();
    b.pictureBoxWidth = TestPage->PictureStripWidth();
    b.spacer1Height = TestPage->BottomStripHeight();
    b.spacer2Height = TestPage->TopStripHeight();
}

void TstarterForm::ReleaseReadingTree()
{
    if (!TestPage) return;
    // Leaving the reading page comes first, while the tree is still filled: the tab change runs
    // TabSet1Change, which saves the current item's widths and the tree's state from these nodes.
    if (PageControl2->currentIndex() == 1) TabSet1->setCurrentIndex(0);
    // Clearing the tree also changes its current item; the flag keeps the handler from storing
    // widths or showing a comment halfway through.
    syncingTrees_ = true;
    hintNode_ = nullptr;
    TestPage->TreeView2->clear();
    TestPage->Richedit5->Clear();
    TestPage->CommentPanel->hide();
    syncingTrees_ = false;
}

void TstarterForm::TabSet1Change(int tab)
{
    if (tab == 1) {
        // This must precede the page switch. afsluitenstarter stores only while page 0 is in
        // front, so after the switch the edited comment and kind would be skipped.
        StoreOpenItem();
        PageControl2->setCurrentIndex(1);
        SyncTreeViews();
        // SyncTreeViews restores the selection with the handler silenced, so the item has to be
        // shown explicitly once it is done.
        toonstarter2();
    } else {
        afsluitenstarter2();
        PageControl2->setCurrentIndex(0);
        SaveBookTreeState(*book_, *TestPage->TreeView2);
        // TreeView1's currentItemChanged handler returns while this is set, so selection changes
        // made by restoring the state do not store or load items.
        closing_ = true;  // no rename
        RestoreBookTreeState(*book_, *TreeView1);
        closing_ = false;
    }
}

// Rebuilds the reading tree from the book and gives it the editing tree's state. The state passes
// through the book: saved from TreeView1 before the rebuild, restored onto the new nodes after it.
// Painting is off meanwhile, so the half-filled tree is not seen. The caller shows the selected
// item afterwards.
void TstarterForm::SyncTreeViews()
{
    QTreeWidget* reading = TestPage->TreeView2;
    reading->setUpdatesEnabled(false);
    syncingTrees_ = true;
    hintNode_ = nullptr;
    // The titles first, so that recording the state compares like with like.
    createtree(*TreeView1, *book_);
    SaveBookTreeState(*book_, *TreeView1);
    ShowBookTree(*reading, *book_);
    RestoreBookTreeState(*book_, *reading);
    syncingTrees_ = false;
    reading->setUpdatesEnabled(true);
}

void TstarterForm::FitPictureBelowTree()
{
    QTreeWidget* tree = TestPage->TreeView2;
    if (tree->topLevelItemCount() == 0) return;
    QTreeWidgetItem* node = tree->topLevelItem(tree->topLevelItemCount() - 1);
    QRect rect = tree->visualItemRect(node);
    // Finds the lowest visible row by following the last child for as long as the node is open. If
    // the last top-level item is open and its last child is closed, the walk stops at that child
    // and its rectangle counts.
    while (node->childCount() > 0 && ShownInTree(node) && node->isExpanded()) {
        node = node->child(node->childCount() - 1);
        if (ShownInTree(node)) rect = tree->visualItemRect(node);
    }
    // The row's bottom is taken in the pane's coordinates and the two title labels are subtracted.
    // With a row ending at 260 and labels of 40 and 20, bottom is 200. A row without a valid
    // rectangle counts as 0.
    const int bottom = rect.isValid() ? tree->viewport()->mapTo(TestPage->TreePane, rect.bottomLeft()).y() -
                                            TestPage->Label3->height() - TestPage->Label4->height()
                                      : 0;
    const int room = PictureRoom(TestPage->TreePane->height(), bottom, TestPage->Label3->height(),
                                 TestPage->Label4->height());
    // The tree is held to its rows and the margin under them, and the picture takes the rest of
    // the pane. A fixed height on the picture instead would add to the tree's own least height,
    // raise the pane's and so the window's, and the next fit would find the taller pane's larger
    // room: the window grew with every click.
    if (room > 0) {
        // For a pane of 600, labels of 40 and 20 and a room of 300, the tree is fixed at 600 - 40
        // - 20 - 300 = 240.
        tree->setFixedHeight(TestPage->TreePane->height() - TestPage->Label3->height() -
                             TestPage->Label4->height() - room);
        TestPage->Image2->show();
    } else {
        // setFixedHeight sets both the minimum and the maximum, so both are released here;
        // otherwise the tree would keep the height of an earlier fit and could not use the whole
        // pane.
        tree->setMinimumHeight(0);
        tree->setMaximumHeight(QWIDGETSIZE_MAX);
        TestPage->Image2->hide();
    }
}

// Shows the reading tree's current item: fits the picture, sets the column widths, then loads the
// comment and sizes its panel. It does nothing while the trees are being synchronised, before the
// page exists or without a current node. A node that carries no item gets the book's widths and
// goes no further.
void TstarterForm::toonstarter2()
{
    if (syncingTrees_ || !TestPage) return;
    QTreeWidgetItem* node = TestPage->TreeView2->currentItem();
    if (!node) return;
    FitPictureBelowTree();
    tstarter* item = NodeItem(node);
    tstartplanning& b = *book_;
    if (!item) {
        TestPage->SetColumnWidths(b.pictureBoxWidth, b.readingPaneWidth);
        return;
    }
    TestPage->SetColumnWidths(item->pictureBoxWidth, item->readingPaneWidth);
    // The book's fields follow the item on show. layoutExtra has no widget of its own: it passes
    // from item to book here, and KeepReadingWidths writes it back from the book when the item is
    // left.
    b.layoutExtra = item->layoutExtra;
    b.readingPaneWidth = item->readingPaneWidth;
    b.pictureBoxWidth = item->pictureBoxWidth;
    // The reader heads the comment with the bare title.
    TestPage->CommentHeading->setText(guide_->format->reader ? node->text(0).trimmed() : QStringLiteral("   ") + node->text(0));
    const bool show = item->showComment == 1;
    TestPage->CommentPanel->setVisible(show);
    if (!show || !item->comment) return;
    richtext::ui::Viewer* view = TestPage->Richedit5;
    view->Clear();
    // A damaged comment must not stop the reader from going through the tree, so a loader's
    // exception ends here. commentIsRtf chooses the loader; 1 means RTF, and other values mean the
    // native format.
    try {
        const std::vector<uint8_t>& bytes = item->comment->Bytes();
        if (item->commentIsRtf == 1)
            view->LoadRtf(std::string(bytes.begin(), bytes.end()));
        else
            view->LoadNative(bytes);
    } catch (const std::exception&) {
        view->Clear();  // a comment that cannot be read shows empty
    }
    // The view takes the item list's colour unless the comment brings its own.
    if (!view->Doc()->Background().isValid()) view->Doc()->SetBackground(BookColour(b.itemListColour));
    TestPage->Splitter6->setSizes({TestPage->Splitter6->height(), 0});  // lay the view out at full width
    // The panel height is worked out last, because DocumentHeight depends on the comment just
    // loaded and on the width it was laid out at.
    const int heading = TestPage->CommentHeading->sizeHint().height();
    TestPage->SetCommentPanelHeight(CommentPanelHeight(heading, view->DocumentHeight(), TestPage->TreePane->height(),
                                                       TestPage->Label3->height(), TestPage->Label4->height()));
}

// Copies the page's widths into the node's item and into the book together. The book's copy serves
// as the width for a node without an item, which toonstarter2 shows next. A node without an item
// is left alone.
void TstarterForm::KeepReadingWidths(QTreeWidgetItem* node)
{
    tstarter* item = NodeItem(node);
    if (!item) return;
    tstartplanning& b = *book_;
    item->pictureBoxWidth = b.pictureBoxWidth = TestPage->PictureStripWidth();
    item->layoutExtra = b.layoutExtra;
    item->readingPaneWidth = b.readingPaneWidth = TestPage->ReadingPaneWidth();
}

// The reading page's counterpart of afsluitenstarter: keeps the current item's widths before the
// page is left or a launch replaces the book.
void TstarterForm::afsluitenstarter2()
{
    if (TestPage) KeepReadingWidths(TestPage->TreeView2->currentItem());
}

void TstarterForm::TreeView2MouseMove(const QPoint& pos)
{
    QTreeWidget* tree = TestPage->TreeView2;
    QTreeWidgetItem* node = tree->itemAt(pos);
    tstarter* item = NodeItem(node);
    const QRect rect = node ? tree->visualItemRect(node) : QRect();
    // Over empty space there is no node; the test then gets kind 0 and an empty rectangle, whose
    // left edge is 0.
    const bool hand = HandOverNode(item != nullptr, item ? item->kind : 0, pos.x(), rect.left(),
                                   TestPage->Image2->isVisible(), tree->width(),
                                   tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (hand)
        tree->viewport()->setCursor(Qt::PointingHandCursor);
    else
        tree->viewport()->unsetCursor();
    // Once the mouse is over another node, or none, the old hint is taken down and its text
    // emptied, so a tooltip request in between shows nothing.
    if (node != hintNode_) {
        QToolTip::hideText();
        readingHint_.clear();
    }
    // On the node itself: its label (and icon), not its button, indent or the room right of it.
    if (!node) return;
    // The icon's width counts only if the node has one. With a left edge of 40, a 16-pixel icon
    // and text 100 wide, the label ends at 40 + 16 + 100 + 6 = 162.
    const int labelRight = rect.left() + (node->icon(0).isNull() ? 0 : tree->iconSize().width()) +
                           tree->fontMetrics().horizontalAdvance(node->text(0)) + 6;
    if (pos.x() >= rect.left() && pos.x() <= labelRight) {
        hintNode_ = node;
        readingHint_ = QString::fromUtf8(ReadingHint(hand, guide_->format->reader));
    }
}

// Qt emits splitterMoved when the handle is moved, not for setSizes, so the zero height
// toonstarter2 sets while laying out a comment is not stored as the book's.
void TstarterForm::Splitter6Moved() { book_->commentPaneHeight = TestPage->CommentPanelHeight(); }

void TstarterForm::Richedit5Jump(const QString& target)
{
    if (!jumpGate_.Pass()) return;
    // Only web pages and mail addresses leave the program from a comment.
    common::OpenAssignmentLink(target);
}

// Double click and Enter both end here. No node is passed on: the launch asks the host for the
// current item, and the host lives only for this call.
void TstarterForm::TreeView2DblClick()
{
    tstarterhost host(*this);
    LaunchItem(host, *guide_);
}

void TstarterForm::ReturnToParentBook()
{
    // Call this only with a nested book open, since the parent is used unchecked below. The nested
    // book stays alive in this local until the method ends, so tree nodes that still point at its
    // items remain valid while ShowCurrentBook replaces them.
    std::unique_ptr<tstartplanning> nested = std::move(book_);
    book_ = std::move(nested->parentBook);
    // Opening files and switching pages belong to the outermost book only. Coming back from a
    // third level to the second leaves both disabled.
    const bool top = !book_->parentBook;
    Open1->setEnabled(top);
    TabSet1->setEnabled(top);
    tstarterhost(*this).ShowCurrentBook(true);
    prepareform();
}

// ---------------------------------------------------------------- the file check

TForm5& TstarterForm::Form5()
{
    // Made on first use and then reused; the window is its parent and deletes it. As the dialog
    // outlives one showing, whatever depends on the book has to be set again before each exec.
    // Commentsform and Form6 work the same way.
    if (!form5_) form5_ = new TForm5(this);
    return *form5_;
}

// Stores the open item, checks the book and its programs, and lists what was found. fromZip
// suppresses only the message that all is well; problems are still shown. The outcome stays in
// checkFoundProblems_, which is reset first so that an earlier run's result cannot linger.
void TstarterForm::Test1Click(bool fromZip)
{
    checkFoundProblems_ = false;
    StoreOpenItem();
    const tfilecheck check = CheckBookAndPrograms(*book_, *guide_, Format());
    if (!check.lines.empty()) {
        Form5().SetLines(check.lines);
        // An unknown program is no file to look for: the user needs to know where it is set.
        const std::string where = LocationsCommand(program_.reader, AuthoringMode());
        // The hint is set even when no program is missing: the empty string clears one left in the
        // reused dialog by an earlier check.
        Form5().SetLocationsHint(!check.programsMissing ? std::string()
                                 : program_.reader ? "De plek van een onbekend programma stel je in bij " + where + "."
                                                   : "The location of an unknown program is set in " + where + ".");
        Form5().exec();
        checkFoundProblems_ = true;
    } else if (!fromZip) {
        common::ShowMessageBox(program_.reader ? NoErrorsDutch : NoErrors, "", common::mtInformation, common::mbOK);
    }
}

// ---------------------------------------------------------------- the overview

void TstarterForm::OverzichtmakenClick()
{
    StoreOpenItem();
    Toverzichtform options(this);
    if (options.exec() != QDialog::Accepted) return;
    StoreOpenItem();
    common::Trichviewform overview(program_.reader ? common::trichvieweditor::Folianto : common::trichvieweditor::Folioforge,
                                   this);
    // A fresh set for each run, so books visited for an earlier overview do not affect this one.
    tvisited visited;
    WriteBookOverview(*book_, options.Options(), *overview.editor->Doc(), visited, Format());
    // Writing the overview modifies the document; the flag is reset so that the generated text
    // does not count as the user's edit.
    overview.editor->document()->setModified(false);
    overview.exec();
}

void TstarterForm::ShowUnchangedFiles(const std::vector<std::string>& errors)
{
    if (errors.empty()) return;
    std::string text = program_.reader ? "Deze bestanden zijn niet aangepast:" : "These files were not changed:";
    // The entries arrive as UTF-8 and are converted to the encoding of the rest of the message;
    // appended raw, accented letters in a file name would come out garbled.
    for (const std::string& e : errors) text += "\n" + codec::FromUtf8(e);
    common::ShowMessageBox(text, "", common::mtError, common::mbOK);
}

void TstarterForm::Aanpassenfont1Click()
{
    StoreOpenItem();
    Taanpassenform choice(this);
    if (choice.exec() != QDialog::Accepted) return;
    StoreOpenItem();
    const bool comments = choice.CheckBox1->isChecked();
    richtext::Document view;  // collects the linked books the walk went into
    tvisited visited;
    // A read-only folder or a full disk leaves files as they were; the teacher must know which
    // ones kept their old look.
    ShowUnchangedFiles(ApplyFontAndBackground(*book_, comments, choice.CheckBox2->isChecked(), view,
                                              choice.FontName(), choice.TextColour(), choice.BackgroundColour(),
                                              choice.CheckBox3->isChecked(), visited, *guide_->format));
    // When comments are not included, the book is not marked as changed and the editors need no
    // reloading. The list of unchanged files has been shown by then in either case.
    if (!comments) return;
    book_->changed = 1;
    // The editors show the new comments, not the ones they were filled with.
    toonstarter();
    toonstarter2();
}

// ---------------------------------------------------------------- the book comment

Tcommentsform& TstarterForm::Commentsform()
{
    if (!commentsform_) commentsform_ = new Tcommentsform(this);
    return *commentsform_;
}

void TstarterForm::Commentaar1Click()
{
    StoreOpenItem();
    if (book_->parentBook) return;  // a nested book's comment is not edited here
    Tcommentsform& form = Commentsform();
    // The window shows the open book's comment; it is the whole document that goes back.
    form.LoadComment(book_->bookComment);
    form.exec();
    // The result of exec is not consulted: however the window is closed, its document replaces the
    // book's comment.
    book_->bookComment = form.SaveComment();
    book_->changed = 1;
}

// ---------------------------------------------------------------- paths and the end date

TForm6& TstarterForm::Form6()
{
    if (!form6_) form6_ = new TForm6(this);
    return *form6_;
}

void TstarterForm::Verandermappen1Click()
{
    // Relative paths need the book's own folder as a starting point, and a book that was never
    // saved has none.
    if (book_->fileName.empty()) {
        common::ShowMessageBox(program_.reader ? "Bewaar het bestand eerst op schijf" : "Save the file first to the disk", "",
                               common::mtWarning, common::mbOK);
        return;
    }
    StoreOpenItem();
    TForm6& dialog = Form6();
    dialog.CheckBox5->setChecked(book_->saveRelative == 1);
    if (dialog.exec() != QDialog::Accepted) return;
    tstartplanning& b = *book_;
    b.changed = 1;
    const bool relative = dialog.CheckBox5->isChecked();
    b.saveRelative = relative ? 1 : 0;
    // The locations file's option follows, and is written back as soon as it changes.
    const bool optionChanged = guide_->bewaarRelatief != relative;
    guide_->bewaarRelatief = relative;
    FolioforgeFormat().saveRelative = relative ? 1 : 0;  // new books take it
    RelocateItemFiles(b, dialog.CheckBox1->isChecked(), dialog.CheckBox2->isChecked(), dialog.CheckBox3->isChecked());
    const bool programs = dialog.CheckBox4->isChecked();
    if (programs) RelativeProgramLocations(*guide_, codec::FromUtf8(programPath_));
    // One write covers both reasons, the relocated program paths and the changed option, so it
    // comes after both have been applied to the guide.
    if (programs || optionChanged) WriteGuideIni(*guide_);
}

void TstarterForm::Padenaanpassen1Click()
{
    StoreOpenItem();
    TadaptForm dialog(this);
    const int mode = dialog.exec();
    // The dialog's result is the chosen mode itself, not Accepted. The range test relies on the
    // modes being consecutive from adaptAddText to adaptLowerCase; a result outside it leaves the
    // book's paths as they are.
    if (mode < adaptAddText || mode > adaptLowerCase) return;
    const int count = AdaptBookPaths(*book_, mode, codec::FromQString(dialog.Edit1->text()));
    // Changed paths are guarded by the save question like every other change.
    if (count > 0) book_->changed = 1;
    common::ShowMessageBox(AdaptedCountMessage(count), "", common::mtCustom, common::mbOK);
}

void TstarterForm::Eindatum1Click()
{
    StoreOpenItem();
    Teinddatumform dialog(this);
    // The dialog starts from the book's present end date; cancelling leaves both the date and the
    // changed mark untouched.
    dialog.SetDate(book_->endDate);
    if (dialog.exec() != QDialog::Accepted) return;
    book_->endDate = dialog.Date();
    book_->changed = 1;  // the save question guards the new date
}

}  // namespace lessonbook
