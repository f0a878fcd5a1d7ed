/*
 * Builds the dialog in which a lesson book's titles, fonts, colours, pictures, clock, update
 * address and end date are edited. It works on its own copy: Load fills the widgets and the
 * members from a book, the buttons change only those, and Store writes everything back. OK and
 * Cancel merely close the dialog with a result, so the caller decides whether Store runs. Fonts,
 * hand colours and pictures sit in arrays whose index the click handlers capture, and ShowSlots
 * and ShowColours redraw the previews after a change. Load has to come before Store, or the
 * widgets' starting values would end up in the book.
 */
#include "lessonbook/author/titlelayoutform.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/dialogs/dialogbutton.h"
#include "common/messages/messages.h"
#include "lessonbook/author/aboutfolioforge.h"
#include "lessonbook/model/bookrights.h"
#include "platform/codec/codec.h"
#include "platform/widgets/analogclock.h"
#include "platform/widgets/filedialog.h"

namespace lessonbook {

namespace {

// Book texts are bytes in code page 1252 and Qt's are Unicode; Store makes the opposite step with
// codec::FromQString.
QString Q(const std::string& cp1252) { return codec::ToQString(cp1252); }

void ShowSwatch(QLabel* swatch, int32_t colour) { ApplyBookBackground(swatch, BookColour(colour)); }

// Dates are kept as days since 30 December 1899.
const QDate DayZero(1899, 12, 30);

}  // namespace

// Creates all widgets and connects them, but shows no book data yet; that is Load's work. Every
// widget gets a parent, directly or through its layout, so Qt deletes them with the dialog and the
// member pointers own nothing.
TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    // The object names are more than labels: the test of the reading page finds "Edit1", "Edit4"
    // and "Edit5" with findChild, so renaming a field breaks such a lookup.
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Title and layout"));
    auto* outer = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1, 1);
    // Takes the caption before the name, whereas DialogButton wants the name first. Swapping them
    // still compiles, as both are plain strings.
    auto button = [](QWidget* parent, const char* caption, const char* name) { return common::DialogButton(parent, name, caption); };
    auto swatch = [](QWidget* parent, const char* name) {
        auto* s = new QLabel(parent);
        s->setObjectName(QString::fromUtf8(name));
        s->setFixedSize(41, 25);
        s->setFrameShape(QFrame::Box);
        return s;
    };

    // ---- "Header"
    auto* header = new QWidget(PageControl1);
    header->setObjectName(QStringLiteral("TabSheet1"));
    auto* headerColumn = new QVBoxLayout(header);
    auto* titles = new QGroupBox(QStringLiteral("Titles"), header);
    titles->setObjectName(QStringLiteral("GroupBox1"));
    auto* titleGrid = new QGridLayout(titles);
    CheckBox1 = new QCheckBox(QStringLiteral("Center text in title"), titles);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    titleGrid->addWidget(CheckBox1, 0, 0, 1, 3);
    const char* lineCaptions[] = {"First line", "Second line", "Third line"};
    // Row i + 1 of the grid belongs to line i, because row 0 holds the check box. The names count
    // from 1, so i = 0 makes "Edit1" and "FontLine1".
    for (int i = 0; i < 3; ++i) {
        titleGrid->addWidget(new QLabel(QString::fromUtf8(lineCaptions[i]), titles), i + 1, 0);
        LineEdits[i] = new QLineEdit(titles);
        LineEdits[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        titleGrid->addWidget(LineEdits[i], i + 1, 1);
        // The byte array behind constData() is a temporary that lives until the end of this
        // statement, long enough for the call but not for keeping the pointer.
        LineFontButtons[i] = button(titles, "Font", QStringLiteral("FontLine%1").arg(i + 1).toUtf8().constData());
        titleGrid->addWidget(LineFontButtons[i], i + 1, 2);
        // Relies on fontLine1, fontLine2 and fontLine3 being consecutive: the third button (i = 2)
        // passes fontLine1 + 2, and Store reads that entry as fontLine3.
        connect(LineFontButtons[i], &QPushButton::clicked, this, [this, i] { ChooseFont(fontLine1 + i); });
    }
    titleGrid->setColumnStretch(1, 1);
    headerColumn->addWidget(titles);

    auto* lower = new QHBoxLayout;
    auto* clock = new QGroupBox(QStringLiteral("Clock"), header);
    clock->setObjectName(QStringLiteral("GroupBox2"));
    auto* clockGrid = new QGridLayout(clock);
    ClockPreview = new widgets::TAnalogClock(clock);
    ClockPreview->setObjectName(QStringLiteral("Clock1"));
    ClockPreview->setFixedSize(ClockWidth, 110);
    clockGrid->addWidget(ClockPreview, 0, 0, 4, 1);
    CheckBox2 = new QCheckBox(QStringLiteral("Show clock"), clock);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    clockGrid->addWidget(CheckBox2, 0, 1);
    const char* handCaptions[] = {"Color\nhour hand", "Color\nminute hand", "Color\nsecond hand"};
    const char* handNames[] = {"HourHandButton", "MinuteHandButton", "SecondHandButton"};
    for (int i = 0; i < 3; ++i) {
        HandButtons[i] = button(clock, handCaptions[i], handNames[i]);
        clockGrid->addWidget(HandButtons[i], i + 1, 1);
        // Captures the index by value and looks up the element at the click, so ChooseColour gets
        // a reference to the member itself and changes it in place. Index 0 is the hour hand, 1
        // the minute hand and 2 the second hand, as in Load and Store.
        connect(HandButtons[i], &QPushButton::clicked, this, [this, i] { ChooseColour(hands_[size_t(i)]); });
    }
    lower->addWidget(clock);

    auto* background = new QGroupBox(QStringLiteral("Background"), header);
    background->setObjectName(QStringLiteral("GroupBox3"));
    auto* backgroundGrid = new QGridLayout(background);
    HeaderSwatch = swatch(background, "Shape1");
    backgroundGrid->addWidget(HeaderSwatch, 0, 0);
    HeaderColourButton = button(background, "Color\nbackground", "HeaderColourButton");
    backgroundGrid->addWidget(HeaderColourButton, 0, 1);
    connect(HeaderColourButton, &QPushButton::clicked, this, [this] { ChooseColour(headerColour_); });
    const char* imageCaptions[] = {"Image\nLeft", "Image\nCenter", "Image\nRight"};
    const char* imageNames[] = {"ImageLeft", "ImageCenter", "ImageRight"};
    const char* deleteCaptions[] = {"Delete Left", "Delete Center", "Delete Right"};
    const char* deleteNames[] = {"DeleteLeft", "DeleteCenter", "DeleteRight"};
    // Here the loop index is also the slot number, so slotLeft, slotMiddle and slotRight must stay
    // 0, 1 and 2; ShowSlots counts on the same order.
    for (int i = 0; i < 3; ++i) {
        ImageButtons[i] = button(background, imageCaptions[i], imageNames[i]);
        DeleteButtons[i] = button(background, deleteCaptions[i], deleteNames[i]);
        backgroundGrid->addWidget(ImageButtons[i], 1, i);
        backgroundGrid->addWidget(DeleteButtons[i], 2, i);
        connect(ImageButtons[i], &QPushButton::clicked, this, [this, i] { ChooseSlotFile(i); });
        connect(DeleteButtons[i], &QPushButton::clicked, this, [this, i] { DeleteSlot(i); });
    }
    lower->addWidget(background, 1);
    headerColumn->addLayout(lower);
    headerColumn->addStretch();
    PageControl1->addTab(header, QStringLiteral("Header"));

    // ---- "Content"
    auto* content = new QWidget(PageControl1);
    content->setObjectName(QStringLiteral("TabSheet2"));
    auto* contentGrid = new QGridLayout(content);
    auto* headings = new QGroupBox(QStringLiteral("Heading tree"), content);
    headings->setObjectName(QStringLiteral("GroupBox4"));
    auto* headingGrid = new QGridLayout(headings);
    headingGrid->addWidget(new QLabel(QStringLiteral("Heading 1"), headings), 0, 0);
    Heading1Edit = new QLineEdit(headings);
    Heading1Edit->setObjectName(QStringLiteral("Edit4"));
    headingGrid->addWidget(Heading1Edit, 0, 1);
    Heading1FontButton = button(headings, "Font", "FontHeading1");
    headingGrid->addWidget(Heading1FontButton, 0, 2);
    headingGrid->addWidget(new QLabel(QStringLiteral("Heading 2"), headings), 1, 0);
    Heading2Edit = new QLineEdit(headings);
    Heading2Edit->setObjectName(QStringLiteral("Edit5"));
    headingGrid->addWidget(Heading2Edit, 1, 1);
    Heading2FontButton = button(headings, "Font", "FontHeading2");
    headingGrid->addWidget(Heading2FontButton, 1, 2);
    TitleSwatch = swatch(headings, "Shape2");
    headingGrid->addWidget(TitleSwatch, 2, 0);
    TitleColourButton = button(headings, "Color title", "TitleColourButton");
    headingGrid->addWidget(TitleColourButton, 2, 1);
    connect(Heading1FontButton, &QPushButton::clicked, this, [this] { ChooseFont(fontTitle); });
    connect(Heading2FontButton, &QPushButton::clicked, this, [this] { ChooseFont(fontSubtitle); });
    connect(TitleColourButton, &QPushButton::clicked, this, [this] { ChooseColour(titleColour_); });
    contentGrid->addWidget(headings, 0, 0);

    auto* tree = new QGroupBox(QStringLiteral("Tree"), content);
    tree->setObjectName(QStringLiteral("GroupBox5"));
    auto* treeGrid = new QGridLayout(tree);
    TreeFontButton = button(tree, "Font tree", "TreeFontButton");
    treeGrid->addWidget(TreeFontButton, 0, 0, 1, 2);
    TreeSwatch = swatch(tree, "Shape3");
    treeGrid->addWidget(TreeSwatch, 1, 0);
    TreeColourButton = button(tree, "Color tree", "TreeColourButton");
    treeGrid->addWidget(TreeColourButton, 1, 1);
    connect(TreeFontButton, &QPushButton::clicked, this, [this] { ChooseFont(fontTree); });
    connect(TreeColourButton, &QPushButton::clicked, this, [this] { ChooseColour(treeColour_); });
    contentGrid->addWidget(tree, 0, 1);

    auto* picture = new QGroupBox(QStringLiteral("Background"), content);
    picture->setObjectName(QStringLiteral("GroupBox6"));
    auto* pictureGrid = new QGridLayout(picture);
    BackgroundPreview = new QLabel(picture);
    BackgroundPreview->setObjectName(QStringLiteral("PaintBox1"));
    // BackgroundImage takes its size from this label, so changing these numbers changes the
    // preview picture with it.
    BackgroundPreview->setFixedSize(160, 100);
    pictureGrid->addWidget(BackgroundPreview, 0, 0, 2, 1);
    BackgroundButton = button(picture, "Background \nBMP or JPEG", "BackgroundButton");
    BackgroundDelete = button(picture, "Delete", "BackgroundDelete");
    pictureGrid->addWidget(BackgroundButton, 0, 1);
    pictureGrid->addWidget(BackgroundDelete, 1, 1);
    connect(BackgroundButton, &QPushButton::clicked, this, [this] { ChooseSlotFile(slotBackground); });
    connect(BackgroundDelete, &QPushButton::clicked, this, [this] { DeleteSlot(slotBackground); });
    contentGrid->addWidget(picture, 1, 0);

    auto* comment = new QGroupBox(QStringLiteral("Title textwindow"), content);
    comment->setObjectName(QStringLiteral("GroupBox7"));
    auto* commentColumn = new QVBoxLayout(comment);
    CommentFontButton = button(comment, "Text font and color", "CommentFontButton");
    commentColumn->addWidget(CommentFontButton);
    commentColumn->addStretch();
    connect(CommentFontButton, &QPushButton::clicked, this, [this] { ChooseFont(fontComment); });
    contentGrid->addWidget(comment, 1, 1);
    // Row 2 is empty and takes the spare height, which keeps the group boxes together at the top
    // when the dialog grows.
    contentGrid->setRowStretch(2, 1);
    PageControl1->addTab(content, QStringLiteral("Content"));

    // ---- the bottom strip
    auto* strip = new QHBoxLayout;
    strip->addWidget(new QLabel(QStringLiteral("www update adress"), this));
    UpdateAddressEdit = new QLineEdit(this);
    UpdateAddressEdit->setObjectName(QStringLiteral("Edit6"));
    strip->addWidget(UpdateAddressEdit, 1);
    strip->addWidget(new QLabel(QStringLiteral("folianto valid until"), this));
    EndDateEdit = new QDateEdit(this);
    EndDateEdit->setObjectName(QStringLiteral("DateTimePicker1"));
    EndDateEdit->setCalendarPopup(true);
    EndDateEdit->setDisplayFormat(QStringLiteral("d-M-yyyy"));
    // With day zero as the earliest date, the day count that Store computes is never negative.
    EndDateEdit->setMinimumDate(DayZero);
    strip->addWidget(EndDateEdit);
    outer->addLayout(strip);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    CancelBtn = button(this, "Cancel", "CancelBtn");
    HelpBtn = button(this, "Help", "HelpBtn");
    OKBtn = button(this, "OK", "OKBtn");
    // Enter in a text field presses the default button, and so accepts the dialog.
    OKBtn->setDefault(true);
    for (QPushButton* b : {CancelBtn, HelpBtn, OKBtn}) buttons->addWidget(b);
    outer->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowFolioforgeHelp(0); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { ShowColours(); });
    resize(680, 460);
}

// Copies the book's values into the dialog and keeps no reference to the book, so later changes to
// either do not show in the other until Store or a new Load.
void TForm2::Load(const tstartplanning& b)
{
    // Only the value 1 ticks the box. A book holding 2 would show it unticked, and Store would
    // then write 0; the clock's box below works the same way.
    CheckBox1->setChecked(b.centreLines == 1);
    const std::array<const std::string*, 3> lines{&b.line1Text, &b.line2Text, &b.line3Text};
    for (size_t i = 0; i < 3; ++i) LineEdits[i]->setText(Q(*lines[i]));
    Heading1Edit->setText(Q(b.title));
    Heading2Edit->setText(Q(b.subtitle));
    // The order must match the font constants, since Store and the buttons index by name: three
    // header lines, title, subtitle, tree, comment. An entry out of place would give one text the
    // font of another.
    fonts_ = {b.line1Font, b.line2Font, b.line3Font, b.titleFont, b.subtitleFont, b.itemListFont, b.commentHeadingFont};
    headerColour_ = b.headerColour;
    // The names differ between dialog and book: the title colour is the book's backgroundColour
    // and the tree colour its itemListColour. Store has to use the same pairs.
    titleColour_ = b.backgroundColour;
    treeColour_ = b.itemListColour;
    hands_ = {b.hourHandColour, b.minuteHandColour, b.secondHandColour};
    // When this changes the tick, toggled fires at once and runs ShowColours in the middle of
    // Load. The colours are therefore assigned above this line.
    CheckBox2->setChecked(b.showClock == 1);
    slots_[slotLeft] = {b.leftPicture, b.leftPictureJpeg};
    slots_[slotMiddle] = {b.middlePicture, b.middlePictureJpeg};
    slots_[slotRight] = {b.rightPicture, b.rightPictureJpeg};
    slots_[slotBackground] = {b.backgroundPicture, b.backgroundJpeg};
    UpdateAddressEdit->setText(Q(b.updateAddress));
    // The date field shows whole days only, so the part of a day is set aside for Store. An end
    // date of 45000.25 is shown as day 45000 with 0.25 kept; floor keeps that fraction from 0 up
    // to, but not including, 1.
    const double days = std::floor(b.endDate);
    endDateFraction_ = b.endDate - days;
    EndDateEdit->setDate(DayZero.addDays(qint64(days)));
    // Neither call can be dropped: setting the members redraws nothing, and toggled stays silent
    // if the clock's tick did not change.
    ShowSlots();
    ShowColours();
}

// Writes every field, also those whose control is disabled; these hand back what Load put in them.
// Rights are not looked at here, since verwerkrechten applies them to the controls.
void TForm2::Store(tstartplanning& b) const
{
    b.centreLines = CheckBox1->isChecked() ? 1 : 0;
    const std::array<std::string*, 3> lines{&b.line1Text, &b.line2Text, &b.line3Text};
    for (size_t i = 0; i < 3; ++i) *lines[i] = codec::FromQString(LineEdits[i]->text());
    b.title = codec::FromQString(Heading1Edit->text());
    b.subtitle = codec::FromQString(Heading2Edit->text());
    b.line1Font = fonts_[fontLine1];
    b.line2Font = fonts_[fontLine2];
    b.line3Font = fonts_[fontLine3];
    b.titleFont = fonts_[fontTitle];
    b.subtitleFont = fonts_[fontSubtitle];
    b.itemListFont = fonts_[fontTree];
    b.commentHeadingFont = fonts_[fontComment];
    b.headerColour = headerColour_;
    b.backgroundColour = titleColour_;
    b.itemListColour = treeColour_;
    b.hourHandColour = hands_[0];
    b.minuteHandColour = hands_[1];
    b.secondHandColour = hands_[2];
    b.showClock = CheckBox2->isChecked() ? 1 : 0;
    // A slot's bitmap and JPEG travel together. Writing just one of them could leave the book with
    // the new picture in one form and the old picture in the other.
    b.leftPicture = slots_[slotLeft].bitmap;
    b.leftPictureJpeg = slots_[slotLeft].jpeg;
    b.middlePicture = slots_[slotMiddle].bitmap;
    b.middlePictureJpeg = slots_[slotMiddle].jpeg;
    b.rightPicture = slots_[slotRight].bitmap;
    b.rightPictureJpeg = slots_[slotRight].jpeg;
    b.backgroundPicture = slots_[slotBackground].bitmap;
    b.backgroundJpeg = slots_[slotBackground].jpeg;
    std::string address = codec::FromQString(UpdateAddressEdit->text());
    // Removes spaces anywhere in the address, not just at its ends: "a b c " becomes "abc". Other
    // white space, such as a tab, stays.
    address.erase(std::remove(address.begin(), address.end(), ' '), address.end());
    b.updateAddress = address;
    // Puts back the fraction Load set aside, so an untouched date keeps its value: 45000 + 0.25 is
    // 45000.25 again. A newly picked day gets the same fraction.
    b.endDate = double(DayZero.daysTo(EndDateEdit->date())) + endDateFraction_;
}

// Enables or disables controls according to the book's rights; it changes no values and hides
// nothing. Visibility belongs to ShowSlots, so a delete button can be used only when its slot is
// filled and the right is given.
void TForm2::verwerkrechten(const tstartplanning& b)
{
    // This right covers more than pictures: the clock's hand colours and its check box follow it
    // too.
    const bool pictures = Allowed(b, rightHeaderPictures);
    for (QPushButton* w : ImageButtons) w->setEnabled(pictures);
    for (QPushButton* w : DeleteButtons) w->setEnabled(pictures);
    for (QPushButton* w : HandButtons) w->setEnabled(pictures);
    CheckBox2->setEnabled(pictures);
    const bool headerLayout = Allowed(b, rightHeaderLayout);
    HeaderColourButton->setEnabled(headerLayout);
    for (QPushButton* w : LineFontButtons) w->setEnabled(headerLayout);
    CheckBox1->setEnabled(headerLayout);
    for (QLineEdit* w : LineEdits) w->setEnabled(Allowed(b, rightHeaderTexts));
    UpdateAddressEdit->setEnabled(Allowed(b, rightUpdateAddress));
    // The tree's colour goes with the headings' layout, while the tree's font has a right of its
    // own at the end.
    const bool headingLayout = Allowed(b, rightHeadingLayout);
    for (QPushButton* w : {Heading1FontButton, Heading2FontButton, TitleColourButton, TreeColourButton, CommentFontButton})
        w->setEnabled(headingLayout);
    Heading1Edit->setEnabled(Allowed(b, rightHeadingTexts));
    Heading2Edit->setEnabled(Allowed(b, rightHeadingTexts));
    BackgroundButton->setEnabled(Allowed(b, rightBackground));
    BackgroundDelete->setEnabled(Allowed(b, rightBackground));
    TreeFontButton->setEnabled(Allowed(b, rightItemListLayout));
}

// Refreshes the delete buttons and the background preview at every showing, after the base class
// has handled the event.
void TForm2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TForm2::FormActivate() { ShowSlots(); }

// The font dialog gets the array entry itself and edits it in place. No preview here shows fonts,
// so nothing is redrawn; the choice reaches the book through Store.
void TForm2::ChooseFont(int font)
{
    AskBookFont(this, fonts_[size_t(font)]);
}

// The colour must be one of this dialog's own members, because ShowColours reads the members and
// would not notice a change to another variable.
void TForm2::ChooseColour(int32_t& colour)
{
    if (AskBookColour(this, colour)) ShowColours();
}

void TForm2::ChooseSlotFile(int slot)
{
    // One open dialog for all slots: the header's buttons start it without a name, the
    // background's with the name last chosen.
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "BMP");
    dialog.SetFilterText("BMP bestanden|*.BMP|JPEG bestanden|*.JPG");
    if (slot == slotBackground) dialog.FileName = pictureFileName_;
    if (dialog.Execute(this)) {
        // Remembered for every slot, so after a header picture is chosen the background's dialog
        // starts with that file name. A cancelled dialog leaves the remembered name alone.
        pictureFileName_ = dialog.FileName;
        LoadSlotFile(slot, dialog.FileName);
    }
    ShowSlots();
}

// Reads the file straight into the slot. ReadPictureFile answers with an error text, and an empty
// text means success, so the message box appears only on failure.
void TForm2::LoadSlotFile(int slot, const std::string& utf8Path)
{
    // An unreadable file is named in the message and the slot keeps its picture.
    const std::string error = ReadPictureFile(utf8Path, slots_[size_t(slot)]);
    if (!error.empty()) common::ShowMessageBox(error, "", common::mtError, common::mbOK);
    ShowSlots();
}

void TForm2::DeleteSlot(int slot)
{
    // An empty value clears bitmap and JPEG together; Store then writes both as empty to the book.
    slots_[size_t(slot)] = {};
    ShowSlots();
}

// Brings the widgets in line with the slots: a delete button is visible only while its slot has a
// picture, and the background preview is drawn anew. Whatever changes slots_ has to call this
// afterwards, or the old state stays on screen.
void TForm2::ShowSlots()
{
    for (int i = 0; i < 3; ++i) DeleteButtons[size_t(i)]->setVisible(slots_[size_t(i)].Has());
    BackgroundDelete->setVisible(slots_[slotBackground].Has());
    BackgroundPreview->setPixmap(QPixmap::fromImage(BackgroundImage()));
}

void TForm2::ShowColours()
{
    ShowSwatch(HeaderSwatch, headerColour_);
    ShowSwatch(TitleSwatch, titleColour_);
    ShowSwatch(TreeSwatch, treeColour_);
    // The clock's face takes the header's background colour, so a new header colour has to reach
    // the preview as well. The casts keep the bit pattern, also for a negative value: -1 becomes
    // 0xFFFFFFFF.
    ClockPreview->SetFaceColour(uint32_t(headerColour_));
    ClockPreview->SetHandColours(uint32_t(hands_[0]), uint32_t(hands_[1]), uint32_t(hands_[2]));
}

// Gives the clock as the preview shows it, with colours that may not have been stored in a book
// yet.
QImage TForm2::ClockImage() const { return ClockPreview->Picture(); }

// Draws the background preview at the label's size. Without a picture it is plain blue; otherwise
// the picture is stretched over the full area without keeping its proportions, so one of 320 by
// 100 is halved in width only to fit 160 by 100.
QImage TForm2::BackgroundImage() const
{
    QImage image(BackgroundPreview->size(), QImage::Format_RGB32);
    const QImage picture = slots_[slotBackground].Picture();
    if (picture.isNull()) {
        image.fill(Qt::blue);
    } else {
        // The painter lives only inside this branch, so it has finished with the image before the
        // image is returned.
        QPainter p(&image);
        p.drawImage(image.rect(), picture);
    }
    return image;
}

}  // namespace lessonbook
