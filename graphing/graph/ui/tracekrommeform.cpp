#include "graphing/graph/ui/tracekrommeform.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "graphing/graph/curve.h"
#include "graphing/graph/numberformat.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "platform/rtl/rtl.h"

namespace graphing {

namespace {

constexpr int ThumbSteps = 1000;

// Timer interval and run steps across the range by speed level.
constexpr int RunInterval[8] = {200, 100, 50, 50, 40, 20, 15, 10};
constexpr int RunSteps[8] = {200, 200, 200, 100, 80, 80, 60, 40};

QString Fixed(extended v, int decimals, bool leadingblank)
{
    return QString::fromStdString((leadingblank ? " " : "") + rtl::FloatToStrFixed(v, decimals));
}

}  // namespace

// ------------------------------------------------------------------------------- the t slider

TCurveSliderFrame::TCurveSliderFrame(QWidget* parent) : tcurveframe(parent)
{
    setObjectName(QStringLiteral("Framekromme"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 255, 255));
    setPalette(pal);
    setFixedHeight(40);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    Label1 = new QLabel(QStringLiteral("t"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setMinimumWidth(60);
    auto* equals = new QLabel(QStringLiteral("="), this);
    QFont big = equals->font();
    big.setPixelSize(20);
    equals->setFont(big);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(100);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(0, ThumbSteps);
    SpeedButton2 = new QToolButton(this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setText(QStringLiteral("O"));
    SpeedButton2->setToolTip(QStringLiteral("Original"));
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QString(QChar(0x25B6)));
    SpeedButton1->setToolTip(QStringLiteral("Automatic"));
    SpeedButton1->setCheckable(true);
    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(0, 7);
    TrackBar1->setFixedWidth(70);
    TrackBar1->setToolTip(QStringLiteral("Speed"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    row->addWidget(Label1);
    row->addWidget(equals);
    row->addWidget(Edit1);
    row->addWidget(ScrollBar1, 1);
    row->addWidget(SpeedButton2);
    row->addWidget(SpeedButton1);
    row->addWidget(TrackBar1);

    connect(Edit1, &QLineEdit::textChanged, this, [this] {
        TakeText();
        emit changed();
    });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int pos) {
        if (placing_ || maximum_ == minimum_) return;
        SetText(Fixed(minimum_ + extended(pos) / ThumbSteps * (maximum_ - minimum_), decimals_, false));
    });
    connect(SpeedButton2, &QToolButton::clicked, this, &TCurveSliderFrame::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TCurveSliderFrame::SpeedButton1Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &TCurveSliderFrame::TrackBar1Change);
    connect(Timer1, &QTimer::timeout, this, &TCurveSliderFrame::Timer1Timer);
    TrackBar1->setValue(3);
    TrackBar1Change(3);
    SetParameter(true, 5, 10, 0);
}

QString TCurveSliderFrame::Text() const { return Edit1->text(); }

void TCurveSliderFrame::SetText(const QString& text)
{
    // The change event reads it back, so the value is what the text shows.
    if (Edit1->text() == text) TakeText();
    else Edit1->setText(text);
}

bool TCurveSliderFrame::TakeText()
{
    extended v = 0;
    std::string error;
    if (!TextToNumber(Edit1->text().toStdString(), v, error) || v < minimum_ || v > maximum_) return false;
    value_ = v;
    PlaceThumb();
    return true;
}

void TCurveSliderFrame::PlaceThumb()
{
    placing_ = true;
    // An empty range has no width to place the thumb on: it stands in the middle.
    const int pos = maximum_ == minimum_ ? ThumbSteps / 2
                                         : int(rtl::Round((value_ - minimum_) / (maximum_ - minimum_) * ThumbSteps));
    ScrollBar1->setValue(std::clamp(pos, 0, ThumbSteps));
    placing_ = false;
}

void TCurveSliderFrame::SetParameter(bool store, extended value, extended maximum, extended minimum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    decimals_ = DecimalsForStep(maximum - minimum);
    SetText(Fixed(value, decimals_, true));
    // Read back from the text, so rounded to the decimals, then kept within the range.
    extended shown = value, read = 0;
    std::string error;
    if (TextToNumber(Edit1->text().toStdString(), read, error)) shown = read;
    value_ = std::min(std::max(shown, minimum_), maximum_);
    PlaceThumb();
    if (store) {
        originalmin_ = minimum_;
        originalmax_ = maximum_;
        originalvalue_ = value_;
    }
}

void TCurveSliderFrame::SpeedButton2Click() { SetParameter(false, originalvalue_, originalmax_, originalmin_); }

void TCurveSliderFrame::SpeedButton1Click()
{
    if (SpeedButton1->isChecked()) Timer1->start();
    else Timer1->stop();
}

void TCurveSliderFrame::StopRun()
{
    SpeedButton1->setChecked(false);
    Timer1->stop();
}

void TCurveSliderFrame::TrackBar1Change(int level)
{
    level = std::clamp(level, 0, 7);
    Timer1->setInterval(RunInterval[level]);
    stepsperrange = RunSteps[level];
}

void TCurveSliderFrame::Timer1Timer()
{
    // An empty range keeps its value.
    if (maximum_ == minimum_) return;
    extended v = value_ + direction_ * (maximum_ - minimum_) / stepsperrange;
    if (v > maximum_) {
        direction_ = -direction_;
        v = maximum_;
    } else if (v < minimum_) {
        direction_ = -direction_;
        v = minimum_;
    }
    SetText(Fixed(v, decimals_, true));
}

// ------------------------------------------------------------------------------- the table

namespace {

constexpr int RowHeight = 24;
constexpr int NameColumnWidth = 60;
const char* const RowNames[6] = {"t", "x(t)", "y(t)", "dx/dt", "dy/dt", "dy/dx"};

class tcurvegrid : public QWidget {
public:
    tcurvegrid(Ttracekrommeform* owner) : QWidget(owner), owner_(owner)
    {
        setObjectName(QStringLiteral("DrawGrid1"));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 2; ++col) {
                const QRect cell = col == 0 ? QRect(0, row * RowHeight, NameColumnWidth, RowHeight)
                                            : QRect(NameColumnWidth, row * RowHeight, width() - NameColumnWidth, RowHeight);
                // The first column and the first row are fixed cells.
                p.fillRect(cell.adjusted(0, 0, -1, -1), col == 0 || row == 0 ? QColor(240, 240, 240) : Qt::white);
                p.setPen(QColor(160, 160, 160));
                p.drawRect(cell.adjusted(0, 0, -1, -1));
                p.setPen(Qt::black);
                p.drawText(cell.adjusted(10, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, owner_->CellText(col, row));
            }
    }

private:
    Ttracekrommeform* owner_;
};

}  // namespace

Ttracekrommeform::Ttracekrommeform(tkromme* const* curve, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), curve_(curve)
{
    setObjectName(QStringLiteral("tracekrommeform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("par.curve"));
    resize(145, 192);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    DrawGrid1 = new tcurvegrid(this);
    l->addWidget(DrawGrid1);
    values.t = 0;
    values.x = values.y = values.dxdt = values.dydt = values.dydx = UnsetValue;
}

void Ttracekrommeform::docalculations(extended t)
{
    if (curve_ && *curve_) values = CurvePointAt(**curve_, t);
    else {
        values = tcurvepoint{};
        values.t = t;
        values.x = values.y = values.dxdt = values.dydt = values.dydx = UnsetValue;
    }
    DrawGrid1->update();
}

QString Ttracekrommeform::CellText(int column, int row) const
{
    if (row < 0 || row > 5) return {};
    if (column == 0) return QString::fromLatin1(RowNames[row]);
    const extended v[6] = {values.t, values.x, values.y, values.dxdt, values.dydt, values.dydx};
    return QString::fromStdString(CurveTableText(v[row]));
}

void Ttracekrommeform::closeEvent(QCloseEvent* e)
{
    if (onclose) onclose();
    onclose = nullptr;
    QWidget::closeEvent(e);
}

}  // namespace graphing
