/*
 * Builds the window around one model of county figures and paints two grids from it. The
 * constructor only makes and connects the controls; prepareform gives the model its first
 * contents, so it has to run before the window is shown. The grids get their texts from the model
 * cell by cell while they paint. A change of the model therefore shows only after Invalidate,
 * which each handler here calls for the grids it affects.
 */
#include "stats/modules/experiments/ui/countiesform.h"
#include "common/widgets/cellcopy.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"
#include "platform/widgets/realspinbox.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/experiments/ui/experimentframe.h"
#include "stats/output/pictureoutput.h"

namespace stats {

namespace {

QString CountiesQ(const std::string& s) { return codec::ToQString(s); }

}  // namespace

Tcountiesform::Tcountiesform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("countiesform"));
    setWindowTitle(QStringLiteral("The law of small numbers"));
    resize(1180, 760);
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* outer = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("The law of small numbers"));
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    closebutton = titel->AddButton("closebutton", QStringLiteral("Close"), QStringLiteral("Close"));
    outer->addWidget(titel);
    hints = new common::thintset(this);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    DrawGrid1 = Named(new widgets::TDrawGrid(this), "DrawGrid1");
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->SetColCount(5);
    // Row 0 is the header, so the counties take rows 1 to CountyCount and a grid row goes to the
    // model without conversion.
    DrawGrid1->SetRowCount(CountyCount + 1);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetDefaultRowHeight(20);
    const int widths[5] = {150, 230, 100, 100, 100};
    for (int c = 0; c < 5; ++c) DrawGrid1->SetColWidth(c, widths[c]);
    DrawGrid1->SetOption(widgets::goRowSelect, true);
    DrawGrid1->DefaultDrawing = false;
    // Its five columns whole; on a narrow screen it gives way to the summary beside it down to its
    // state, county and population columns, and scrolls sideways.
    common::NarrowWhenShort(*DrawGrid1, 720, 500);
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawCountyCell(p, col, row, rect);
    };
    DrawGrid1->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { DrawGrid1MouseDown(x, y); };
    body->addWidget(DrawGrid1, 1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* settings = new QGridLayout;
    Label1 = Named(new QLabel(QStringLiteral("Percentage kidney cancer in model"), this), "Label1");
    SpinEdit1 = Named(new widgets::TRealSpinBox(this), "SpinEdit1");
    // The decimals are set before the value because QDoubleSpinBox rounds a value to its decimals:
    // with two of them 0.014 would become 0.01.
    SpinEdit1->setDecimals(4);
    SpinEdit1->setSingleStep(0.01);
    SpinEdit1->setRange(0, 100);
    SpinEdit1->setValue(0.014);
    settings->addWidget(Label1, 0, 0);
    settings->addWidget(SpinEdit1, 0, 1);
    right->addLayout(settings);
    auto* take = new QHBoxLayout;
    take->setSpacing(10);
    Label2 = Named(new QLabel(QStringLiteral("Take"), this), "Label2");
    SpinEdit2 = Named(new QSpinBox(this), "SpinEdit2");
    // The middle group keeps at least one county, and neither extreme is empty.
    SpinEdit2->setRange(1, MaxCountyGroup);
    SpinEdit2->setValue(100);
    Label3 = Named(new QLabel(QStringLiteral("counties with lowest/highest percentage kidney cancer"), this), "Label3");
    take->addWidget(Label2);
    take->addWidget(SpinEdit2);
    take->addWidget(Label3);
    take->addStretch();
    right->addLayout(take);
    Button2 = Named(new QPushButton(QStringLiteral("Simulate"), this), "Button2");
    right->addWidget(Button2, 0, Qt::AlignLeft);
    DrawGrid2 = Named(new widgets::TDrawGrid(this), "DrawGrid2");
    common::CopyGridAsDrawn(*DrawGrid2);
    DrawGrid2->SetColCount(3);
    DrawGrid2->SetRowCount(4);
    DrawGrid2->SetFixedRows(1);
    DrawGrid2->SetFixedCols(1);
    DrawGrid2->SetDefaultRowHeight(56);
    DrawGrid2->SetColWidth(0, 170);
    DrawGrid2->SetColWidth(1, 170);
    DrawGrid2->SetColWidth(2, 150);
    DrawGrid2->DefaultDrawing = false;
    // Four rows of 56 pixels with a line of 1 pixel each make 228, and 6 more give 234; a change
    // of the row height or the row count has to be carried over here.
    DrawGrid2->setFixedHeight(4 * 57 + 6);
    // Its scroll bars are off: the three columns and the two lines between them stay whole however
    // narrow the window.
    DrawGrid2->setMinimumWidth(170 + 170 + 150 + 2 + 2 * DrawGrid2->frameWidth());
    DrawGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid2->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        DrawSummaryCell(p, col, row, rect);
    };
    right->addWidget(DrawGrid2);
    right->addStretch();

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(BitBtn4, &QToolButton::clicked, this,
            [this] { ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this); });
    connect(inforbutton, &QToolButton::clicked, this, [this] {
        hints->ShowAt(QStringLiteral("shintalgemeen"),
                      QStringLiteral("The law of small numbers is \"Small samples more often provide a striking result "
                                     "then large samples\"\r\nThe model is : Every person in the 3,143 counties has the "
                                     "same probability of kidney cancer."),
                      QPoint(200, 400));
    });
    connect(closebutton, &QToolButton::clicked, this, [this] { close(); });
}

Tcountiesform::~Tcountiesform() = default;

// Puts the window in its starting state: 0.014 per cent, the county table sorted ascending by
// state. The group size is taken from its spin box, so it is the one setting that a second call
// leaves as the user had it.
void Tcountiesform::prepareform() {
    prepareeditorbuttons(editorbutton);
    SpinEdit1->setValue(0.014);
    // Written as a long double literal instead of being read back from the spin box, whose double
    // is a slightly different number where extended is the wider type.
    model_.percentage = 0.014L;
    model_.n = SpinEdit2->value();
    model_.vul();
    // The sort order is set before bepaalmat, so what that call works out is already based on it.
    model_.sortcolumn = ColState;
    model_.descending = false;
    model_.bepaalmat();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

// Percentage and group size are read here and nowhere else after the start, so turning a spin box
// has no effect until the button is pressed. Unlike prepareform, this leaves sortcolumn and
// descending alone.
void Tcountiesform::Button2Click() {
    model_.percentage = rtl::extended(SpinEdit1->value());
    model_.n = SpinEdit2->value();
    model_.vul();
    model_.bepaalmat();
    DrawGrid1->Invalidate();
    DrawGrid2->Invalidate();
}

void Tcountiesform::DrawGrid1MouseDown(int x, int y) {
    // Both start at -1, so a point for which MouseToCell reports no cell is ignored.
    int col = -1, row = -1;
    DrawGrid1->MouseToCell(x, y, col, row);
    if (col < 0 || row < 0) return;
    // Only the column is passed on: a click on a county's row sorts by that column just as a click
    // on the header does.
    model_.Click(col);
    DrawGrid1->Invalidate();
}

void Tcountiesform::DrawCountyCell(QPainter& p, int col, int row, const QRect& rect) {
    // The last argument marks the grid's current row; the test on row > 0 keeps the header from
    // being marked.
    PrepareResultCell(p, *DrawGrid1, rect, row, row > 0 && row == DrawGrid1->Row());
    // The same call serves header and counties. The alignment below then depends on the column:
    // columns up to ColCounty hold words and start 10 pixels from the left edge, the later ones
    // end 10 pixels from the right edge so that their figures line up.
    const QString t = CountiesQ(model_.CellText(col, row));
    if (row == 0)
        p.drawText(rect.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t);
    else if (col <= ColCounty)
        p.drawText(rect.adjusted(10, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, t);
    else
        p.drawText(rect.adjusted(0, 2, -10, 0), Qt::AlignRight | Qt::AlignTop, t);
}

void Tcountiesform::DrawSummaryCell(QPainter& p, int col, int row, const QRect& rect) {
    // Row 0 is passed for the whole first column too, so the captions at the side are prepared
    // like those at the top. Cell (0, 2) is sent as row 0, cell (1, 2) as row 2.
    PrepareResultCell(p, *DrawGrid2, rect, row == 0 || col == 0 ? 0 : row, false);
    // drawText starts a new line at a line feed, so the carriage returns in the model's texts are
    // replaced before drawing.
    const QString t = CountiesQ(model_.SummaryText(col, row)).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The grid wraps nothing itself: the captions are broken into lines here.
    if (row == 0 || col == 0)
        p.drawText(rect.adjusted(10, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t);
    else if (col == 1)
        p.drawText(rect, Qt::AlignCenter, t);
    else
        p.drawText(rect.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, t);
}

void startencounties() {
    auto* window = new Tcountiesform;
    // The model is filled before the modal loop starts, so the first paint of the grids already
    // finds its figures.
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

// Ties the module code to the launcher; the lambda leaves its int argument unused.
STATS_REGISTER_MODULE(stats::CountiesModuleCode, [](int&) { stats::startencounties(); })
