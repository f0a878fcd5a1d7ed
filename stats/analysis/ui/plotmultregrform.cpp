/*
 * Draws the residuals of a multiple regression against one of its variables. Prepare has to run
 * before the window is shown: it takes over the cases, fixes the vertical range and fills
 * ComboBox2. After that tekenresidu draws the whole picture into a bitmap for each paint event and
 * once more for Output, reading the selected variable each time. The cases are kept as pointers
 * and their residuals are read from them at drawing time, so they must stay alive and unchanged
 * while the window is open.
 */
#include "stats/analysis/ui/plotmultregrform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/codec/codec.h"
#include "stats/analysis/multregression.h"
#include "stats/draw/drawing.h"
#include "stats/math/matrices.h"
#include "stats/numerics/axisscale.h"
#include "stats/output/pictureoutput.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

// Draws afresh on each paint event, so a resize or another variable needs no more than an update()
// call.
class tresidualpaintbox : public QWidget {
public:
    tresidualpaintbox(Tplotmultregrform* form, QWidget* parent) : QWidget(parent), form_(form)
    {
        setMinimumSize(200, 150);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        form_->tekenresidu();
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, form_->bitmap_.Image());
    }

private:
    Tplotmultregrform* form_;
};

Tplotmultregrform::Tplotmultregrform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tplotmultregrform"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    PaintBox1 = new tresidualpaintbox(this, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    layout->addWidget(PaintBox1, 1);
    auto* row = new QHBoxLayout;
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    BitBtn4 = new QPushButton(QStringLiteral("Output"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    OKBtn = new QPushButton(QStringLiteral("Close"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    for (QPushButton* b : {BitBtn4, OKBtn}) b->setAutoDefault(false);
    row->addWidget(ComboBox2);
    row->addStretch(1);
    row->addWidget(BitBtn4);
    row->addWidget(OKBtn);
    layout->addLayout(row);
    axes.canvas = &bitmap_.Canvas();
    axes.horizontalaxis.horizontal = true;
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { PaintBox1->update(); });
    // Drawn again before it is handed over, so the output matches the current choice even if a
    // repaint is still pending.
    connect(BitBtn4, &QPushButton::clicked, this, [this] {
        tekenresidu();
        ShowBitmapOutput(bitmap_, this);
    });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

Tplotmultregrform::~Tplotmultregrform() = default;

void Tplotmultregrform::Prepare(const tmultregression& regression)
{
    cases_.assign(regression.residualcases.begin(), regression.residualcases.end());
    // The extremes start at the wrong ends, so the first case replaces both.
    smallest = MissingReal;
    largest = -MissingReal;
    for (const tpersoon* c : cases_) {
        smallest = std::min(smallest, c->extra2());
        largest = std::max(largest, c->extra2());
    }
    // The range is symmetric around 0 with a tenth to spare: residuals from -3 to 2 give 3.3, so
    // the axis runs from -3.3 to 3.3.
    extended m = cases_.empty() ? 0 : 1.1L * std::max(std::fabs(smallest), std::fabs(largest));
    // Residuals at the level of rounding noise beside the observed values are those of an exact
    // fit: the plot then runs from -1 to 1, as it does for residuals of exactly 0.
    extended scale = 0;
    for (const tpersoon* c : cases_) scale = std::max(scale, std::fabs(c->workvalue()));
    // With observed values up to 1000 the limit is 1e-9. The negated comparison also catches a
    // NaN, and without cases 0 > 0 fails, so m becomes 1 there too.
    if (!(m > 1e-12L * scale) || !std::isfinite(double(m))) m = 1;
    verticalmin = -m;
    verticalmax = m;
    verticaltitle = "Residual " + (regression.dependent ? regression.dependent->name : std::string());
    // This list and the entries of ComboBox2 must keep the same order, because Selected uses the
    // box's index in the list.
    variables_.clear();
    if (regression.dependent) variables_.push_back(regression.dependent);
    for (const tvariabele* v : regression.independents) variables_.push_back(v);
    // Clearing and filling the box would otherwise emit an index change for the half-filled list.
    const QSignalBlocker quiet(ComboBox2);
    ComboBox2->clear();
    for (const tvariabele* v : variables_) ComboBox2->addItem(codec::ToQString(v->name));
    ComboBox2->setCurrentIndex(variables_.empty() ? -1 : 0);
}

const tvariabele* Tplotmultregrform::Selected() const
{
    const int i = ComboBox2->currentIndex();
    return i >= 0 && i < int(variables_.size()) ? variables_[size_t(i)] : nullptr;
}

void Tplotmultregrform::tekenresidu()
{
    // At least 50 pixels each way, so a collapsed widget still gives a usable bitmap.
    const int width = std::max(PaintBox1->width(), 50), height = std::max(PaintBox1->height(), 50);
    bitmap_.SetSize(width, height);
    canvas::tcanvas& c = bitmap_.Canvas();
    c.Font = ChartFont();
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.Pen.Color = canvas::clBlack;
    c.FillRect(canvas::TRect{0, 0, width, height});
    const tvariabele* v = Selected();
    // Without a variable or data set the picture stays plain white.
    if (!v || !CurrentDataSet) return;
    // The regression names its variables read-only; they are the data set's own, whose summary
    // may be brought up to date.
    UpdateVariableSummary(*CurrentDataSet, const_cast<tvariabele&>(*v));
    // Real variables keep their extremes in other fields than the remaining kinds, whose integers
    // are converted here.
    extended lo = v->kind == KindReal ? v->minreal : extended(v->minint);
    extended hi = v->kind == KindReal ? v->maxreal : extended(v->maxint);
    if (!(hi > lo)) {
        // All values equal (or none): that value with one on either side.
        const extended centre = std::isfinite(double(lo)) && std::fabs(lo) < MissingReal ? lo : 0;
        lo = centre - 1;
        hi = centre + 1;
    }
    const extended spread = hi - lo;
    // A tenth of the spread is added on both sides: values from 10 to 60 give an axis from 5 to
    // 65.
    horizontalmin = lo - 0.1L * spread;
    horizontalmax = hi + 0.1L * spread;

    const int h = c.TextHeight("h"), w = c.TextWidth("h");
    t_as& ha = axes.horizontalaxis;
    t_as& va = axes.verticalaxis;
    ha.horizontal = true;
    va.horizontal = false;
    ha.fixedticks = false;
    va.fixedticks = false;
    ha.minimum = horizontalmin;
    ha.maximum = horizontalmax;
    // The vertical range has to be set before MeasureAxisText below, which measures the room for
    // this axis.
    va.minimum = verticalmin;
    va.maximum = verticalmax;
    ha.tickcount = va.tickcount = 5;
    // Margins are counted in character sizes, so they grow with the chart font.
    const int bottom = height - 3 * h, top = h;
    va.y1 = top;
    va.y2 = bottom;
    // The labels' room, and beside it room for the turned title, which the axis writes left of
    // its labels.
    const int left = MeasureAxisText(va, c) + c.GetTextMetrics().tmHeight + 12;
    const int right = width - 3 * w;
    va.x1 = va.x2 = left;
    ha.x1 = left;
    ha.x2 = right;
    ha.y1 = ha.y2 = bottom;
    axes.canvas = &c;
    axes.DrawAxes(true);
    // The clear brush stays set to the end, so texts do not erase what is under them and the case
    // circles are drawn as outlines.
    c.Brush.Style = canvas::bsClear;
    DrawAxisText(va, c, true, true, verticaltitle);
    DrawAxisText(ha, c, true, true, v->name);

    // Maps horizontalmin to the left edge and horizontalmax to the right one. The divisor cannot
    // be 0, since equal values were widened above.
    auto px = [&](extended x) {
        return ClampToPixel(left + (x - horizontalmin) * (right - left) / (horizontalmax - horizontalmin));
    };
    // Pixels count downwards, so the value is subtracted from the bottom; residual 0 falls
    // halfway, as the range is symmetric.
    auto py = [&](extended r) { return ClampToPixel(bottom - (r - verticalmin) * (bottom - top) / (verticalmax - verticalmin)); };
    c.Pen.Color = canvas::clBlack;
    c.MoveTo(left, py(0));
    c.LineTo(right, py(0));
    for (const tpersoon* cs : cases_) {
        extended x = 0;
        // A case for which no value of this variable is obtained gets no circle.
        if (!GetCaseValue(*CurrentDataSet, *v, *cs, x)) continue;
        const int X = px(x), Y = py(cs->extra2());
        c.Ellipse(X - 5, Y - 5, X + 5, Y + 5);
    }
}

}  // namespace stats
