// The lesson-book window's look commands: the titles-and-layout dialog, the popups of the header,
// the headings, the trees and the test page's strips, read-only marking of the book's documents
// and copying from another book.
#include <functional>

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>

#include "common/messages/messages.h"
#include "lessonbook/author/booklook.h"
#include "lessonbook/author/copyform.h"
#include "lessonbook/author/coverpage.h"
#include "lessonbook/author/headerpanel.h"
#include "lessonbook/author/pictureform.h"
#include "lessonbook/author/starterform.h"
#include "lessonbook/author/startscreen.h"
#include "lessonbook/author/testpage.h"
#include "lessonbook/author/titlelayoutform.h"
#include "lessonbook/model/book.h"
#include "lessonbook/model/bookfile.h"
#include "lessonbook/model/bookrights.h"
#include "lessonbook/model/itempaths.h"
#include "lessonbook/model/ui/booktree.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"

namespace lessonbook {

namespace {

// A popup shown where the mouse asks for it, after the window has set its commands.
void AttachPopup(QWidget* w, QMenu* menu, std::function<void()> before)
{
    // With this policy Qt emits customContextMenuRequested for a menu request instead of calling
    // the widget's own handler; without it the connection below would not fire.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context object, so the link ends when either the widget or the
    // menu is destroyed.
    QObject::connect(w, &QWidget::customContextMenuRequested, menu, [w, menu, before](const QPoint& at) {
        // Must run before popup(), which returns at once: commands set afterwards would change
        // under an open menu. It is called without a test, so callers with nothing to prepare pass
        // an empty lambda.
        before();
        // The position arrives in the widget's own coordinates and popup() wants screen
        // coordinates.
        menu->popup(w->mapToGlobal(at));
    });
}

}  // namespace

// Expects the window's widgets and menu actions to exist already. It connects without checking for
// earlier connections, so a second call would make one click run a command twice.
void TstarterForm::ConnectLookTools()
{
    Plek1->setEnabled(true);
    connect(Plek1, &QAction::triggered, this, [this] { Plek1Click(); });
    // "Title\rLayout" closes the left strip of the editing page, under "Test files".
    BitBtn10 = new QPushButton(QStringLiteral("Title\nLayout"), BitBtn8->parentWidget());
    BitBtn10->setObjectName(QStringLiteral("BitBtn10"));
    // The button joins the strip only when the parent's layout is a box whose first entry is
    // itself a box layout; otherwise it stays a plain child that no layout places.
    if (auto* row = qobject_cast<QBoxLayout*>(BitBtn8->parentWidget()->layout()))
        if (auto* strip = qobject_cast<QBoxLayout*>(row->itemAt(0)->layout())) strip->addWidget(BitBtn10);
    // The button triggers the action rather than calling Plek1Click itself, so both share one path
    // and a disabled action also stops the button.
    connect(BitBtn10, &QPushButton::clicked, Plek1, &QAction::trigger);
    // Looks a command up by object name, then enables and connects it. A name that is not found is
    // passed over without a message, so renaming an action in the design silently disconnects its
    // command.
    auto menuItem = [this](const char* name, std::function<void()> act) {
        if (auto* a = findChild<QAction*>(QString::fromUtf8(name))) {
            a->setEnabled(true);
            connect(a, &QAction::triggered, this, std::move(act));
        }
    };
    // The two menu commands share one handler; the flag tells marking from unmarking.
    menuItem("Readonly1", [this] { Readonly1Click(true); });
    menuItem("Nietreadonly1", [this] { Readonly1Click(false); });
    menuItem("Kopieren1", [this] { Kopieervanafandereleerpad1Click(); });
    BuildLookPopups();
    // The cover page draws the cover picture and the program's word over the cover label.
    new tcoverpage(StartPicture(), Image1);
    // The page set may take its size after the window's last resize (its layout is applied once
    // shown): the background follows the page.
    connect(TestPage, &ttestpage::resized, this, [this] {
        // The bitmap is drawn from the window's width and the page set's height, not from the size
        // of the test page that sent the signal. The same two measures are used in Plek1Click, so
        // both produce the same background.
        backgroundBitmap = DrawBackgroundBitmap(*book_, width(), PageControl2->height());
        TestPage->SetBackground(backgroundBitmap);
    });
}

TForm2& TstarterForm::Form2()
{
    // Made at first use and then kept, with the window as its parent. Since the same dialog comes
    // back each time, Plek1Click has to load the book into it again before showing it.
    if (!form2_) form2_ = new TForm2(this);
    return *form2_;
}

void TstarterForm::Plek1Click()
{
    // Runs before the dialog loads the book, so that Load sees the book after the open item has
    // been stored.
    StoreOpenItem();
    TForm2& dialog = Form2();
    dialog.Load(*book_);
    dialog.verwerkrechten(*book_);
    // Cancelling ends here, before Store, so neither the book nor its changed mark is touched by
    // the dialog's values.
    if (dialog.exec() != QDialog::Accepted) return;
    book_->changed = 1;
    dialog.Store(*book_);
    // Needs the values that Store has just written: drawn any earlier, the background would still
    // follow the old layout. The header panel and the form are refreshed from the same stored
    // book.
    backgroundBitmap = DrawBackgroundBitmap(*book_, width(), PageControl2->height());
    Panel7->FormResize(*book_);
    prepareform();
}

// Edits one picture slot, held as either a bitmap or a JPEG, through references to the book's own
// fields. The editor works on its own slot, and the references are written only after it is
// accepted. Returns true when the book was changed, which tells the caller to redraw.
bool TstarterForm::EditSlotPicture(std::optional<tbitmapbytes>& bitmap, std::optional<tjpegplaatje>& jpeg, int width,
                                   int height)
{
    Tpictureform editor(this);
    // A copy: the bitmap when the slot has one, else the JPEG.
    if (bitmap)
        editor.slot.bitmap = bitmap;
    else
        editor.slot.jpeg = jpeg;
    // The target size and the slot are set before presenteer(), which is called once they are
    // complete.
    editor.targetWidth = width;
    editor.targetHeight = height;
    editor.presenteer();
    if (editor.exec() != QDialog::Accepted) return false;
    // Both halves are taken over, not just the one that was filled. If a slot held a bitmap and
    // the editor comes back with only a JPEG, the old bitmap is emptied along with the JPEG being
    // set.
    bitmap = std::move(editor.slot.bitmap);
    jpeg = std::move(editor.slot.jpeg);
    // The mark is set here, so the picture commands in the popups do not call their own changed()
    // as well.
    book_->changed = 1;
    return true;
}

// Builds the header, heading and strip popups and the two tree commands. The handlers read book_
// when they run, not when they are built, so they keep working after SetBook puts another book in
// its place.
void TstarterForm::BuildLookPopups()
{
    // Returns the action so that the caller can keep it in a member: ShowLookCommands and the
    // reader's design later change those same actions. The menu owns them.
    auto add = [this](QMenu* menu, const char* caption, const char* name, std::function<void()> act) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, std::move(act));
        return a;
    };
    // Popup commands mark the book changed, so that closing asks.
    auto changed = [this] { book_->changed = 1; };

    HeaderPopup = new QMenu(this);
    HeaderPopup->setObjectName(QStringLiteral("PopupMenu2"));
    // AskBookColour gets the book's field itself. When it returns false the handler leaves before
    // marking or repainting anything.
    HeaderColour1 = add(HeaderPopup, "Color\nbackground", "Kleurachtergrond1", [this, changed] {
        if (!AskBookColour(this, book_->headerColour)) return;
        changed();
        prepform();
    });
    const char* images[] = {"Image Left", "Image Center", "Image Right"};
    const char* imageNames[] = {"Plaatjelinks1", "Plaatjemidden1", "Plaatjerechts1"};
    // The index is captured by value, so each command keeps its own slot: 0 is left, 1 is middle
    // and 2 is right.
    for (int i = 0; i < 3; ++i)
        HeaderImage1[size_t(i)] = add(HeaderPopup, images[i], imageNames[i], [this, i] {
            tstartplanning& b = *book_;
            // The box is read at the click, because the header's layout may have changed since the
            // menu was built.
            const QRect box = i == 0 ? Panel7->Layout().left : i == 1 ? Panel7->Layout().middle : Panel7->Layout().right;
            bool ok = i == 0   ? EditSlotPicture(b.leftPicture, b.leftPictureJpeg, box.width(), box.height())
                      : i == 1 ? EditSlotPicture(b.middlePicture, b.middlePictureJpeg, box.width(), box.height())
                               : EditSlotPicture(b.rightPicture, b.rightPictureJpeg, box.width(), box.height());
            // Only the header is redrawn, and only after an accepted edit.
            if (ok) Panel7->toonkop(b);
        });
    QMenu* clock = HeaderPopup->addMenu(QStringLiteral("Clock"));
    clock->setObjectName(QStringLiteral("Klok1"));
    ShowClock1 = add(clock, "Show clock", "Klokweergeven1", [this, changed] {
        // Qt toggles a checkable action before it emits triggered, so isChecked() already gives
        // the new state. The book stores it as 1 or 0, and ShowLookCommands compares with 1.
        book_->showClock = ShowClock1->isChecked() ? 1 : 0;
        changed();
        Panel7->toonklok(*book_);
        Panel7->toonkop(*book_);
    });
    ShowClock1->setCheckable(true);
    const char* hands[] = {"Color hour", "Color minute hand", "Color second hand"};
    const char* handNames[] = {"Kleuruur1", "Kleurminuut1", "Kleurseconde1"};
    for (int i = 0; i < 3; ++i)
        HandColour1[size_t(i)] = add(clock, hands[i], handNames[i], [this, i, changed] {
            // The table of field addresses is rebuilt at each click. Kept from build time, it
            // would point into a book that may have been replaced since.
            int32_t* colour[] = {&book_->hourHandColour, &book_->minuteHandColour, &book_->secondHandColour};
            if (!AskBookColour(this, *colour[i])) return;
            changed();
            Panel7->toonklok(*book_);
        });
    // The reader's input boxes ask in Dutch.
    const char* prompt = program_.reader ? "Geef naam" : "Enter name";
    const char* texts[] = {"Text first line", "Text second line", "Text third line"};
    const char* dutchTexts[] = {"Tekst eerste regel", "Tekst tweede regel", "Tekst derde regel"};
    const char* textNames[] = {"Tekstregel11", "Tekstregel21", "Tekstregel31"};
    // Capturing the text arrays by value copies their pointers into the handler, which outlives
    // this method's local arrays.
    for (int i = 0; i < 3; ++i)
        LineText1[size_t(i)] = add(HeaderPopup, texts[i], textNames[i], [this, i, texts, dutchTexts, prompt, changed] {
            std::string* line[] = {&book_->line1Text, &book_->line2Text, &book_->line3Text};
            // The input box edits a copy, so a cancelled box leaves the line in the book as it
            // was.
            std::string text = *line[i];
            if (!common::AskText(program_.reader ? dutchTexts[i] : texts[i], prompt, text)) return;
            *line[i] = text;
            changed();
            Panel7->toonkop(*book_);
        });
    const char* fonts[] = {"Font first line", "Font second line", "Font third line"};
    const char* fontNames[] = {"Fontregel11", "Fontregel21", "Fontregel31"};
    for (int i = 0; i < 3; ++i)
        LineFont1[size_t(i)] = add(HeaderPopup, fonts[i], fontNames[i], [this, i, changed] {
            tfont* font[] = {&book_->line1Font, &book_->line2Font, &book_->line3Font};
            if (!AskBookFont(this, *font[i])) return;
            changed();
            prepform();
        });
    CentreLines1 = add(HeaderPopup, "Center text in title", "Centreren1", [this, changed] {
        book_->centreLines = CentreLines1->isChecked() ? 1 : 0;
        changed();
        prepform();
    });
    CentreLines1->setCheckable(true);
    // The header popup is the one that depends on the book's state and rights, so it refreshes its
    // commands just before it shows.
    AttachPopup(Panel7, HeaderPopup, [this] { ShowLookCommands(); });
    for (QLabel* line : {Panel7->Label18, Panel7->Label19, Panel7->Label20})
        AttachPopup(line, HeaderPopup, [this] { ShowLookCommands(); });

    // The headings of both pages.
    HeadingPopup = new QMenu(this);
    HeadingPopup->setObjectName(QStringLiteral("PopupMenu3"));
    HeadingColour1 = add(HeadingPopup, "Achtergrondkleur", "Achtergrondkleur1", [this, changed] {
        if (!AskBookColour(this, book_->backgroundColour)) return;
        changed();
        const QColor c = BookColour(book_->backgroundColour);
        // The casts give every entry the same pointer type, which a braced list in a range-for
        // needs. The colour is applied to the headings and the comment panel directly, without a
        // prepform().
        for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                           static_cast<QWidget*>(TestPage->Label3), static_cast<QWidget*>(TestPage->Label4),
                           static_cast<QWidget*>(TestPage->CommentHeading), TestPage->CommentPanel})
            ApplyBookBackground(w, c);
    });
    const char* headingTexts[] = {"Text heading 1", "Text heading 2"};
    for (int i = 0; i < 2; ++i)
        HeadingText1[size_t(i)] =
            add(HeadingPopup, headingTexts[i], i == 0 ? "Tekstkop11" : "Tekstkop21", [this, i, headingTexts, prompt, changed] {
                // A reference to the book's field, taken at the click; the copy below is what the
                // input box edits. The accepted text then goes to the heading of the editing page
                // and to its twin on the test page.
                std::string& field = i == 0 ? book_->title : book_->subtitle;
                std::string text = field;
                if (!common::AskText(headingTexts[i], prompt, text)) return;
                field = text;
                changed();
                (i == 0 ? Label1 : Label2)->setText(codec::ToQString(field));
                (i == 0 ? TestPage->Label3 : TestPage->Label4)->setText(codec::ToQString(field));
            });
    const char* headingFonts[] = {"Font heading 1", "Font heading 2"};
    for (int i = 0; i < 2; ++i)
        HeadingFont1[size_t(i)] =
            add(HeadingPopup, headingFonts[i], i == 0 ? "Fontkop11" : "Fontkop21", [this, i, changed] {
                tfont& font = i == 0 ? book_->titleFont : book_->subtitleFont;
                if (!AskBookFont(this, font)) return;
                changed();
                // The editing page and the test page each have their own label for the same
                // heading, so the font is applied to both.
                ApplyBookFont(i == 0 ? Label1 : Label2, font);
                ApplyBookFont(i == 0 ? TestPage->Label3 : TestPage->Label4, font);
            });
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(TestPage->Label3), static_cast<QWidget*>(TestPage->Label4)})
        AttachPopup(w, HeadingPopup, [] {});

    // Both trees: their popup holds "Edit" (the editing tree) and these two.
    TreeFont1 = new QAction(QStringLiteral("Font itemlist"), this);
    TreeFont1->setObjectName(QStringLiteral("Fontitemlist1"));
    connect(TreeFont1, &QAction::triggered, this, [this, changed] {
        if (!AskBookFont(this, book_->itemListFont)) return;
        changed();
        prepform();
    });
    TreeColour1 = new QAction(QStringLiteral("Color"), this);
    TreeColour1->setObjectName(QStringLiteral("Color1"));
    connect(TreeColour1, &QAction::triggered, this, [this, changed] {
        if (!AskBookColour(this, book_->itemListColour)) return;
        changed();
        prepform();
    });
    for (QTreeWidget* tree : {TreeView1, TestPage->TreeView2}) {
        // Qt builds this popup from the actions attached to the widget, in the order they were
        // added. That is how the reader's Copy and Paste can join the editing tree's menu later
        // without a QMenu here.
        tree->setContextMenuPolicy(Qt::ActionsContextMenu);
        tree->addAction(TreeFont1);
        tree->addAction(TreeColour1);
    }

    // The background strips of the test page.
    StripPopup = new QMenu(this);
    StripPopup->setObjectName(QStringLiteral("PopupMenu4"));
    // No call to changed() is needed, as EditSlotPicture marks the book itself. The target size is
    // that of the page set at the moment of the click.
    BackgroundBitmap1 = add(StripPopup, "Background bitmap", "Backgroundbitmap1", [this] {
        if (EditSlotPicture(book_->backgroundPicture, book_->backgroundJpeg, PageControl2->width(),
                            PageControl2->height()))
            prepform();
    });
    // The search covers all nested levels, but only strips that exist now get the popup; one
    // created later would have to be attached separately.
    for (tbackgroundbox* strip : TestPage->findChildren<tbackgroundbox*>()) AttachPopup(strip, StripPopup, [] {});
}

void TstarterForm::ShowLookCommands()
{
    // Without a header popup the actions used below have not been created either.
    if (!HeaderPopup) return;
    const tstartplanning& b = *book_;
    // setChecked() does not emit triggered, so bringing the ticks in line with the book does not
    // run the handlers or mark the book changed. A stored value other than 1 shows as unticked.
    ShowClock1->setChecked(b.showClock == 1);
    CentreLines1->setChecked(b.centreLines == 1);
    // The header's commands follow the book's permissions as the dialog's controls do.
    const bool pictures = Allowed(b, rightHeaderPictures), layout = Allowed(b, rightHeaderLayout),
               texts = Allowed(b, rightHeaderTexts);
    // Three rights cover the whole popup: layout governs colour, fonts and centring, pictures
    // governs the images and the clock, and texts governs the line texts. A new header command
    // needs a line here, or it stays enabled whatever the book allows.
    HeaderColour1->setEnabled(layout);
    for (QAction* a : HeaderImage1) a->setEnabled(pictures);
    ShowClock1->setEnabled(pictures);
    for (QAction* a : HandColour1) a->setEnabled(pictures);
    for (QAction* a : LineText1) a->setEnabled(texts);
    for (QAction* a : LineFont1) a->setEnabled(layout);
    CentreLines1->setEnabled(layout);
}

void TstarterForm::Readonly1Click(bool readOnly)
{
    StoreOpenItem();
    // "Done" alone would hide the files a read-only share kept as they were.
    ShowUnchangedFiles(SetFilesReadOnly(*book_, readOnly));
    common::ShowMessageBox(program_.reader ? "Klaar" : "Done", "", common::mtCustom, common::mbOK);
}

void TstarterForm::Kopieervanafandereleerpad1Click()
{
    // Returns to the editing page before the dialog opens, whether or not the dialog is then
    // accepted.
    TabSet1->setCurrentIndex(0);
    TKopieerform dialog(this);
    dialog.prepareform(*book_);
    if (dialog.exec() != QDialog::Accepted) return;
    CopyFromBookFile(dialog.FileName(), dialog.Choice());
}

// Copies the chosen parts of another book into the open one. The flags in choice are indexed by
// constants such as copyItems. Each early return leaves before the book is marked changed.
void TstarterForm::CopyFromBookFile(const std::string& path, const std::array<bool, 9>& choice)
{
    StoreOpenItem();
    if (!BookPathFits(path)) return;
    const std::string name = codec::FromUtf8(path);
    std::unique_ptr<tstartplanning> other;
    try {
        other = LoadBookFile(name, Format());
    } catch (const stream::io_error&) {
        common::ShowMessageBox("The file " + name + " cannot be read", "", common::mtWarning, common::mbOK);
        return;
    }
    // A refused book (damaged or newer) has shown its message: nothing is copied.
    if (!other) return;
    // Decided before the copy, because CopyFromBook may take parts out of the other book. If items
    // are chosen but the other root has no children, this is false and the tree is not refilled.
    const bool items = choice[copyItems] && other->root && !other->root->children.empty();
    // FillTree below rebuilds the tree, so the state it shows now is saved into the book
    // beforehand.
    if (items) SaveBookTreeState(*book_, *TreeView1);
    if (!CopyFromBook(*book_, *other, AllowedCopyChoice(*book_, choice))) return;
    book_->changed = 1;
    other.reset();  // what it did not give up goes with it
    if (items) {
        TabSet1->setCurrentIndex(0);
        // No item is passed for selection, unlike in Paste1Click, which passes the item it has
        // just added.
        FillTree(nullptr);
    }
    // Runs for each successful copy, since parts other than items may also have changed what the
    // window shows.
    prepareform();
}

}  // namespace lessonbook
