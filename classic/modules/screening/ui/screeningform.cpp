/*
 * Builds the screening window and ties its boxes, legend, counts and grid of persons to one model.
 * Typed chances go into the model's fractions, and schrijflabels writes them back as percentages
 * or numbers. The experiment and the sort change the model first and then invalidate the grid,
 * whose paint handler reads the codes from the model, so no cell holds a copy. SizeGrid must run
 * after each change of width or population, because painting relies on its column count. The
 * launcher at the end registers the module and opens the window.
 */
#include "classic/modules/screening/ui/screeningform.h"
#include "common/widgets/cellcopy.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "classic/modules/screening/screeningdraw.h"
#include "common/frame/hintset.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/printbmpform.h"

namespace classic {

// The number of persons in a grid row, written by SizeGrid and read when a cell is painted. It is
// one variable for the whole program, not one for each window. The start value 1 keeps the
// cell-to-person sum valid before the first sizing.
int ScreeningColumns = 1;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Returns the widget under its own type, so that making, naming and storing it fit in one
// assignment.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* MarkBox(QWidget* parent, const char* name, screeningmark mark) {
    auto* box = Named(new QLabel(parent), name);
    // The label is just as large as the 15 x 15 picture, so the mark shows whole and unscaled.
    box->setFixedSize(15, 15);
    box->setPixmap(QPixmap::fromImage(ScreeningMarkPicture(mark)));
    return box;
}

QToolButton* Tool(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = Named(new QToolButton(parent), name);
    b->setText(text);
    b->setToolTip(hint);
    return b;
}

const char* const StudyText =
    "A doctor assessed whether a group of 160 gynecologists were able to explain the significance of a "
    "positive screening mammography test.\r"
    "- The physicians were given the following facts: mammography has a sensitivity of 90 percent; the test "
    "has a 9 percent false positive rate; and the prevalence of disease is one percent.\r"
    "- They were asked, \u201CIf a woman has a positive mammography, what is the chance she actually has "
    "cancer?\u201D\r"
    "Initially only 21 percent provided the correct answer (10 percent), and the majority gave estimates over "
    "80%.\r";

// A carriage return alone ends a paragraph of the balloon texts; the balloon breaks lines at "\n".
QString Lines(QString s) {
    // The study text ends in a carriage return, which would become an empty last line; the loop
    // below cuts such line ends off.
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    while (s.endsWith(QLatin1Char('\n'))) s.chop(1);
    return s;
}

}  // namespace

// The widgets are made and filled before any signal is connected, so the start values set here run
// no handler. Only the last call, after the connections, writes the chances into the boxes. Every
// widget gets a parent, which deletes it with the window.
TScreeningform::TScreeningform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("TScreeningform"));
    setWindowTitle(QStringLiteral("Screening"));
    resize(1000, 700);

    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);

    // ---- top panel
    Panel1 = Named(new QWidget(this), "Panel1");
    Panel1->setFixedHeight(81);
    auto* top = new QHBoxLayout(Panel1);
    top->setContentsMargins(4, 2, 4, 2);

    Panel3 = Named(new QWidget(Panel1), "Panel3");
    auto* p3 = new QGridLayout(Panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    QFont bold = font();
    bold.setBold(true);
    Label1 = Named(new QLabel(QStringLiteral("Percentage prevail"), Panel3), "Label1");
    Label1->setFont(bold);
    Edit1 = Named(new QLineEdit(Panel3), "Edit1");
    Edit1->setFont(bold);
    Edit1->setProperty("tag", 1);
    Edit1->setFixedWidth(90);
    Label2 = Named(new QLabel(QStringLiteral("Population"), Panel3), "Label2");
    ComboBox1 = Named(new QComboBox(Panel3), "ComboBox1");
    ComboBox1->addItems({QStringLiteral("1000"), QStringLiteral("10 000"), QStringLiteral("100 000")});
    // Index 1 is 10 000, the size the model starts with. The two must agree, as no handler runs
    // here to pass the choice on.
    ComboBox1->setCurrentIndex(1);
    p3->addWidget(Label1, 0, 0);
    p3->addWidget(Edit1, 0, 1);
    p3->addWidget(Label2, 1, 0);
    p3->addWidget(ComboBox1, 1, 1);
    top->addWidget(Panel3);

    GroupBox1 = Named(new QGroupBox(QStringLiteral("Probability of errors"), Panel1), "GroupBox1");
    GroupBox1->setFont(bold);
    auto* g1 = new QGridLayout(GroupBox1);
    QFont plain = font();
    Label3 = Named(new QLabel(QStringLiteral("False negative"), GroupBox1), "Label3");
    Label3->setToolTip(QStringLiteral("Cancer and negative test"));
    Edit2 = Named(new QLineEdit(GroupBox1), "Edit2");
    Edit2->setProperty("tag", 2);
    Label4 = Named(new QLabel(QStringLiteral("False positive"), GroupBox1), "Label4");
    Label4->setToolTip(QStringLiteral("Healthy and positive test"));
    Edit3 = Named(new QLineEdit(GroupBox1), "Edit3");
    Edit3->setProperty("tag", 3);
    // A child takes over its group box's bold font unless it has one of its own, so these four are
    // set back to plain one by one.
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Edit3)})
        w->setFont(plain);
    Edit2->setFixedWidth(80);
    Edit3->setFixedWidth(80);
    g1->addWidget(Label3, 0, 0);
    g1->addWidget(Edit2, 0, 1);
    g1->addWidget(Label4, 1, 0);
    g1->addWidget(Edit3, 1, 1);
    top->addWidget(GroupBox1);

    RadioGroup1 = Named(new QGroupBox(QStringLiteral("View"), Panel1), "RadioGroup1");
    auto* rg = new QVBoxLayout(RadioGroup1);
    RadioPercentage = Named(new QRadioButton(QStringLiteral("Percentage"), RadioGroup1), "RadioPercentage");
    RadioNumbers = Named(new QRadioButton(QStringLiteral("Numbers"), RadioGroup1), "RadioNumbers");
    // The first schrijflabels call reads this button, so the window opens with the chances as
    // percentages.
    RadioPercentage->setChecked(true);
    rg->addWidget(RadioPercentage);
    rg->addWidget(RadioNumbers);
    top->addWidget(RadioGroup1);

    Button1 = Named(new QPushButton(QStringLiteral("Experiment "), Panel1), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("Sort"), Panel1), "Button2");
    top->addWidget(Button1);
    top->addWidget(Button2);
    top->addStretch(1);

    Panel5 = Named(new QWidget(Panel1), "Panel5");
    auto* p5 = new QHBoxLayout(Panel5);
    p5->setContentsMargins(0, 0, 0, 0);
    editorbutton = makeeditorbutton(Panel5);
    helpbtn = Tool(Panel5, "helpbtn", QStringLiteral("Help"), QStringLiteral("Help"));
    okbtn = Tool(Panel5, "okbtn", QStringLiteral("Close"), QStringLiteral("Close"));
    BitBtn4 = Tool(Panel5, "BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    BitBtn2 = Tool(Panel5, "BitBtn2", QStringLiteral("Word"), QStringLiteral("Word"));
    inforbutton = Tool(Panel5, "inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    // The casts give the braced list a single element type, which the loop needs because the
    // buttons may differ in class.
    for (QWidget* b : {static_cast<QWidget*>(editorbutton), static_cast<QWidget*>(helpbtn), static_cast<QWidget*>(okbtn),
                       static_cast<QWidget*>(BitBtn4), static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(inforbutton)})
        p5->addWidget(b);
    top->addWidget(Panel5);
    main->addWidget(Panel1);

    // ---- legend panel
    Panel4 = Named(new QWidget(this), "Panel4");
    Panel4->setFixedHeight(96);
    Panel4->setAutoFillBackground(true);
    QPalette white = Panel4->palette();
    // White matches the background of the mark pictures, so their margins do not stand out against
    // the panel.
    white.setColor(QPalette::Window, Qt::white);
    Panel4->setPalette(white);
    PaintBox5 = MarkBox(Panel4, "PaintBox5", screeningmark::Sick);
    PaintBox6 = MarkBox(Panel4, "PaintBox6", screeningmark::Healthy);
    PaintBox7 = MarkBox(Panel4, "PaintBox7", screeningmark::HealthyPositive);
    Label7 = Named(new QLabel(QStringLiteral("Ill : The person has the cancer"), Panel4), "Label7");
    Label7->setStyleSheet(QStringLiteral("color: red; background: yellow;"));
    Label9 = Named(new QLabel(QStringLiteral("Healthy :The person does not have the cancer"), Panel4), "Label9");
    Label5 = Named(new QLabel(QStringLiteral("Positive: rise to further investigation.\r"
                                             "Negative: no call for further investigation."),
                              Panel4),
                   "Label5");
    Label5->setText(Label5->text().replace(QLatin1Char('\r'), QLatin1Char('\n')));
    Label5->setWordWrap(true);
    Label5->setStyleSheet(QStringLiteral("background: yellow;"));
    Label13 = Named(new QLabel(QStringLiteral("...."), Panel4), "Label13");
    Label13->setFont(bold);
    Label14 = Named(new QLabel(QStringLiteral("Cancer and negative test"), Panel4), "Label14");
    Label15 = Named(new QLabel(QStringLiteral("Cancer and positive test"), Panel4), "Label15");
    Label16 = Named(new QLabel(QStringLiteral("Healthy and positive test"), Panel4), "Label16");
    Label17 = Named(new QLabel(QStringLiteral("Healthy and negative test"), Panel4), "Label17");
    PaintBox1 = MarkBox(Panel4, "PaintBox1", screeningmark::Sick);
    PaintBox2 = MarkBox(Panel4, "PaintBox2", screeningmark::SickPositive);
    PaintBox3 = MarkBox(Panel4, "PaintBox3", screeningmark::HealthyPositive);
    PaintBox4 = MarkBox(Panel4, "PaintBox4", screeningmark::Healthy);
    Label8 = Named(new QLabel(QStringLiteral("...."), Panel4), "Label8");
    Label6 = Named(new QLabel(QStringLiteral("...."), Panel4), "Label6");
    Label11 = Named(new QLabel(QStringLiteral("...."), Panel4), "Label11");
    Label12 = Named(new QLabel(QStringLiteral("...."), Panel4), "Label12");
    for (QLabel* l : {Label8, Label6, Label11, Label12}) {
        l->setFont(bold);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // No layout manages this panel's children. They are placed by hand, and only now, as the
    // places depend on the widths of the finished texts and fonts.
    PlaceLegend();
    main->addWidget(Panel4);

    // ---- the persons
    DrawGrid1 = Named(new widgets::TDrawGrid(this), "DrawGrid1");
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(0);
    // The first person is the current cell, as it is the first one shown.
    DrawGrid1->FocusCell(0, 0);
    // Without grid lines the cells lie edge to edge; the gap between two squares comes from the
    // margin each cell leaves unpainted.
    DrawGrid1->SetGridLineWidth(0);
    DrawGrid1->SetOptions(widgets::goRangeSelect);
    DrawGrid1->SetDefaultColWidth(ScreeningCellSize);
    DrawGrid1->SetDefaultRowHeight(ScreeningCellSize);
    DrawGrid1->DefaultDrawing = false;
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& r, unsigned state) {
        // Persons fill the rows from left to right: with 126 columns, row 2 and column 5 show
        // person 2 x 126 + 5 = 257. The 64-bit product cannot overflow.
        const int64_t index = int64_t(row) * ScreeningColumns + col;
        // The whole cell is cleared first, because the drawing below leaves its margin, and an
        // absent person's cell, as they were.
        p.fillRect(r, Qt::white);
        // This guards the vector access below. The population size can stand in for the vector's
        // length because SetPopulationSize sets both together. With 10000 persons in 126 columns,
        // the last row has persons in columns 0 .. 45 and stays white from column 46 on.
        const bool present = index < model_.populationSize && col < ScreeningColumns;
        DrawScreeningCell(p, r, present ? model_.persons[size_t(index)] : 0, present,
                          (state & widgets::gdSelected) != 0);
    };
    main->addWidget(DrawGrid1, 1);

    // ---- events
    connect(Edit1, &QLineEdit::editingFinished, this, &TScreeningform::Edit1Exit);
    // The box receives its keys before the window does, so Escape has to be caught by a filter on
    // the box itself.
    Edit1->installEventFilter(this);
    // The two error chances follow each change of their text, by typing or by setText, so the
    // model needs no extra step before an experiment.
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString& t) { model_.falseNegative.SetText(t.toStdString()); });
    connect(Edit3, &QLineEdit::textChanged, this, [this](const QString& t) { model_.falsePositive.SetText(t.toStdString()); });
    // One connection serves both buttons: choosing Numbers switches Percentage off, and that also
    // emits toggled.
    connect(RadioPercentage, &QRadioButton::toggled, this, [this] { schrijflabels(); });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TScreeningform::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TScreeningform::simulatie);
    connect(Button2, &QPushButton::clicked, this, &TScreeningform::Button2Click);
    connect(inforbutton, &QToolButton::clicked, this, &TScreeningform::inforbuttonClick);
    connect(BitBtn4, &QToolButton::clicked, this, &TScreeningform::BitBtn4Click);
    connect(BitBtn2, &QToolButton::clicked, this, &TScreeningform::BitBtn2Click);
    connect(helpbtn, &QToolButton::clicked, this, [] { stats::ShowHelpTopic(ScreeningHelpContext); });
    connect(okbtn, &QToolButton::clicked, this, &QWidget::close);

    // The boxes are still empty here; this fills them from the model's defaults.
    schrijflabels();
}

TScreeningform::~TScreeningform() = default;

// Sets the children of the legend panel at fixed heights. Only the row of outcomes depends on the
// text widths, each entry starting where the one before it ended.
void TScreeningform::PlaceLegend() {
    auto fit = [](QLabel* l, int x, int y) {
        // The label takes the size of its text here, so its width may be read only after this
        // call.
        l->adjustSize();
        l->move(x, y);
    };
    fit(Label7, 28, 4);
    PaintBox5->move(8, 5);
    fit(Label9, 28, 22);
    PaintBox6->move(8, 23);
    PaintBox7->move(8, 41);
    // The text wraps, so the width has to be fixed first; adjustSize can then find the height that
    // goes with it.
    Label5->setFixedWidth(260);
    fit(Label5, 28, 40);
    Label5->setFixedWidth(260);
    Label5->adjustSize();
    // The row of the four outcomes, each followed by its mark 20 pixels right of its caption, the
    // counts right-aligned under the captions.
    int x = 320;
    QLabel* captions[] = {Label14, Label15, Label16, Label17};
    QLabel* marks[] = {PaintBox1, PaintBox2, PaintBox3, PaintBox4};
    // Label8 comes before Label6 because the captions start with the negative test of the sick.
    // ShowResults fills the labels by the same pairing, so a change of order here must be made in
    // all three arrays.
    QLabel* numbers[] = {Label8, Label6, Label11, Label12};
    for (int i = 0; i < 4; ++i) {
        fit(captions[i], x, 44);
        const int right = x + captions[i]->width();
        marks[i]->move(right + 20, 45);
        numbers[i]->setGeometry(x, 66, captions[i]->width(), 20);
        // A caption 150 wide at 320 ends at 470, its mark covers 490 .. 504, and the next caption
        // starts at 520, 15 pixels further.
        x = right + 50;
    }
    fit(Label13, 320, 10);
}

// Has to run before the window is first shown and after each new population size, as the number of
// rows depends on it.
void TScreeningform::prepareform() {
    prepareeditorbuttons(editorbutton);
    SizeGrid();
}

void TScreeningform::SizeGrid() {
    // The columns come first, since the rows are worked out from them. A grid 1000 wide gets 980 /
    // 15 = 65 columns, and 10000 persons then need 153 + 1 = 154 rows.
    ScreeningColumns = ScreeningColumnsFor(DrawGrid1->width());
    DrawGrid1->SetColCount(ScreeningColumns);
    DrawGrid1->SetRowCount(ScreeningRowsFor(model_.populationSize, ScreeningColumns));
    DrawGrid1->Invalidate();
}

void TScreeningform::resizeEvent(QResizeEvent* e) {
    TshoweditForm::resizeEvent(e);
    // A new width wraps the persons differently over the rows. The model is not touched, so the
    // results and the order of the persons stay.
    SizeGrid();
}

// Writes the three chances from the model into their boxes in the chosen view. The boxes and the
// values are paired by index, so both arrays must keep the same order.
void TScreeningform::schrijflabels() {
    const bool percent = RadioPercentage->isChecked();
    QLineEdit* boxes[] = {Edit1, Edit2, Edit3};
    stats::tbreuk* values[] = {&model_.prevalence, &model_.falseNegative, &model_.falsePositive};
    for (int i = 0; i < 3; ++i) {
        values[i]->MakeText(percent);
        // The error boxes re-read what is written into them (their change handlers).
        boxes[i]->setText(Q(values[i]->displaytext));
    }
}

void TScreeningform::Edit1Exit() {
    // Leaving the box as the window wrote it reads nothing: "1 %" read back would turn the typed
    // 0.01 into the fraction 1/100.
    if (Edit1->text() == Q(model_.prevalence.displaytext)) return;
    model_.prevalence.SetText(Edit1->text().toStdString());
    // The box now shows the window's own form of the typed value, so leaving it again without a
    // change ends at the comparison above.
    schrijflabels();
}

// Only the prevalence box can take back typing this way. The error boxes pass each change on at
// once, so the model holds no earlier value for them.
bool TScreeningform::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Edit1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape gives the box back the text of the current value; nothing is hidden.
        model_.prevalence.MakeText(RadioPercentage->isChecked());
        Edit1->setText(Q(model_.prevalence.displaytext));
        // Returning true ends the key press here, so neither the box nor the window acts on Escape
        // as well.
        return true;
    }
    return TshoweditForm::eventFilter(watched, e);
}

// Puts the dots back that the labels had at the start, because counts of the former population say
// nothing about the new, undrawn one.
void TScreeningform::ClearResults() {
    for (QLabel* l : {Label6, Label8, Label11, Label12, Label13}) l->setText(QStringLiteral("...."));
    Label13->adjustSize();
}

// Each label gets the count that belongs to the caption above it in PlaceLegend: Label6 the sick
// with a positive test, Label8 the sick with a negative one.
void TScreeningform::ShowResults() {
    Label6->setText(QString::number(model_.counts[scSickPositive]));
    Label8->setText(QString::number(model_.counts[scSickNegative]));
    Label11->setText(QString::number(model_.counts[scHealthyPositive]));
    Label12->setText(QString::number(model_.counts[scHealthyNegative]));
    Label13->setText(Q(model_.ResultSentence()));
    // No layout resizes this label, so without this call a sentence longer than the dots would be
    // cut off.
    Label13->adjustSize();
}

void TScreeningform::ComboBox1Change() {
    // The sizes stand in the order of the box's items and are picked by index; the item texts,
    // with their spaces, are never read as numbers.
    static constexpr int32_t sizes[] = {1000, 10000, 100000};
    const int i = ComboBox1->currentIndex();
    // The index is -1 when nothing is chosen, which would read before the array.
    if (i < 0 || i > 2) return;
    // The model goes first, because prepareform works out the rows from its population size. The
    // grid then shows only undrawn persons until the next experiment.
    model_.SetPopulationSize(sizes[i]);
    prepareform();
    ClearResults();
}

// Draws all persons anew with the chances the model holds now. A former sort is lost, since the
// codes are written again in the order of the draws.
void TScreeningform::simulatie() {
    model_.simulatie();
    DrawGrid1->Invalidate();
    ShowResults();
}

void TScreeningform::Button2Click() {
    // Sorting moves the codes but keeps the counts, so the grid has to be painted again while the
    // labels stay right.
    model_.Sort();
    DrawGrid1->Invalidate();
}

void TScreeningform::inforbuttonClick() {
    // The set of balloons is made at the first click and kept for later ones; the form is its
    // parent and deletes it.
    if (!hints_) hints_ = new common::thintset(this);
    widgets::TBalloonHint* general = hints_->Add(QStringLiteral("shintalgemeen"), Lines(QString::fromUtf8(StudyText)));
    general->SetElliptic(true);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(15);
    general->setFont(arial);
    general->SetMaxTextWidth(520);
    general->ShowAt(QPoint(400, 600));
    hints_->ShowPointingAt(QStringLiteral("shintverdacht"),
                           Label3->text() + QStringLiteral(":") +
                               QStringLiteral("The person has the cancer, but the test is negative, the person is not suspected\n") +
                               Label4->text() + QStringLiteral(": ") +
                               QStringLiteral("The person does not have the cancer, but the test is positive. The person is suspected"),
                           Edit3);
    hints_->ShowPointingAt(QStringLiteral("shintvoorkomt"), QStringLiteral("Percentage of the popolation which has the cancer"),
                           Edit1);
    hints_->SetLeader(QStringLiteral("shintvoorkomt"));
}

// Paints the window and its children into an image of the window's size. Other windows lying over
// it do not appear, as nothing is copied from the screen.
QImage TScreeningform::ClientPicture() {
    QImage picture(size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    render(&picture);
    return picture;
}

void TScreeningform::BitBtn4Click() { stats::ShowBitmapOutput(ClientPicture(), this); }

void TScreeningform::BitBtn2Click() {
    // The hook may be empty, and then the button does nothing.
    if (stats::PictureToWordProcessor) stats::PictureToWordProcessor(ClientPicture());
}

// ------------------------------------------------------------------------------ launcher

namespace {

void startenscreening() {
    auto* window = new TScreeningform;
    // Gives the grid its columns and rows before the window shows; the resize that comes with
    // maximizing fits them to the final width.
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace

void RegisterScreeningModule() {
    // Only stores the start function under the module's code; no window is built until the module
    // is started.
    stats::RegisterModule(ScreeningModuleCode, [](int&) { startenscreening(); });
}

}  // namespace classic
