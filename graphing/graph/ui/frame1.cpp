/*
 * Puts a slider model on screen as one row: an aqua panel with name and value, the painted scale,
 * and an aqua panel with reset, run and speed. Mouse events travel from the paint box through the
 * frame into model_, and the model's picture comes back through DrawPicture into a buffer that
 * paintEvent copies to the screen. Value texts go from the model into Edit1, whose textChanged
 * signal stores them in the model again and raises Edit1Change. During a run Timer1 calls RunTick,
 * which steps the model and redraws. Timer1, SpeedButton1, runclock_ and the model's running state
 * describe the same run, so they have to be changed together.
 */
#include "graphing/graph/ui/frame1.h"

#include <algorithm>

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "platform/codec/codec.h"
#include "platform/widgets/drawnicon.h"
#include "platform/canvas/screenpainter.h"

namespace graphing {

namespace {

QColor Aqua() { return QColor(0, 255, 255); }

// The scale's cursors, drawn here: a hand that grabs the scale, and arrows that stretch its left
// or right end.
QCursor ScaleCursor(tslidercursor kind)
{
    // These two use the platform's own shapes; the other three are painted below.
    if (kind == scHand) return QCursor(Qt::PointingHandCursor);
    if (kind == scDefault) return QCursor(Qt::ArrowCursor);
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    QPainterPath path;
    if (kind == scGrab) {
        // Both ways: the scale slides under the mouse.
        path.moveTo(2, 16);
        path.lineTo(10, 9);
        path.lineTo(10, 13);
        path.lineTo(22, 13);
        path.lineTo(22, 9);
        path.lineTo(30, 16);
        path.lineTo(22, 23);
        path.lineTo(22, 19);
        path.lineTo(10, 19);
        path.lineTo(10, 23);
        path.closeSubpath();
    } else {
        // The right arrow mirrors the left one about x = 16: tip 4 becomes 28, back 14 becomes 18,
        // end 28 becomes 4, and the bar moves from 30 to 2.
        const bool left = kind == scLeft;
        const qreal tip = left ? 4 : 28, back = left ? 14 : 18, end = left ? 28 : 4;
        path.moveTo(tip, 16);
        path.lineTo(back, 8);
        path.lineTo(back, 13);
        path.lineTo(end, 13);
        path.lineTo(end, 19);
        path.lineTo(back, 19);
        path.lineTo(back, 24);
        path.closeSubpath();
        // The bar the arrow pushes against marks the end that stays.
        p.drawLine(QPointF(left ? 30 : 2, 8), QPointF(left ? 30 : 2, 24));
    }
    p.drawPath(path);
    p.end();
    // The hot spot is the centre of the 32 x 32 picture, on the axis of each arrow.
    return QCursor(pm, 16, 16);
}

const QCursor& RegisteredCursor(tslidercursor kind)
{
    // Built at the first call, because a QPixmap needs a running QGuiApplication. The kind's
    // integer value is the index, so the order here has to follow the values of tslidercursor, and
    // a further kind needs its own entry.
    static const QCursor cursors[5] = {ScaleCursor(scDefault), ScaleCursor(scHand), ScaleCursor(scGrab),
                                       ScaleCursor(scLeft), ScaleCursor(scRight)};
    return cursors[int(kind)];
}

QIcon Glyph(const QString& text, QColor colour)
{
    return widgets::DrawnIcon(QSize(18, 18), [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(colour);
        p.drawText(QRect(0, 0, 18, 18), Qt::AlignCenter, text);
    });
}

QFrame* AquaPanel(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    // Without this a child widget does not fill its background, and the palette colour set below
    // would not show.
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, Aqua());
    f->setPalette(pal);
    return f;
}

}  // namespace

// ------------------------------------------------------------------------------- the scale

TSliderPaintBox::TSliderPaintBox(TFrame1* owner, QWidget* parent) : QWidget(parent), owner_(owner)
{
    setObjectName(QStringLiteral("PaintBox1"));
    // Moves without a pressed button arrive too, which the cursor needs to change while the mouse
    // only hovers.
    setMouseTracking(true);
    // Qt then does not erase the widget before a paint, which avoids flicker but leaves it to
    // paintEvent to cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSliderPaintBox::DrawPicture(int x, int y, const QImage& picture)
{
    // The buffer follows the widget's size; a new one replaces it after a resize and the old
    // content is dropped. The lower limit of 1 keeps a collapsed widget from asking for an empty
    // image.
    if (screen_.size() != size()) screen_ = canvas::NewCanvasImage(std::max(width(), 1), std::max(height(), 1));
    {
        QPainter p(&screen_);
        p.drawImage(x, y, picture);
    }
    // During a paint event the buffer is copied out right afterwards. An update() there would
    // request the next paint from within this one, without end.
    if (!inpaint_) update();
}

void TSliderPaintBox::paintEvent(QPaintEvent*)
{
    // The frame draws into screen_ first, through DrawPicture, and the finished buffer is shown
    // after that. The buffer can still be null when nothing has been drawn yet.
    inpaint_ = true;
    owner_->PaintBox1Paint();
    inpaint_ = false;
    QPainter p(this);
    canvas::ShowPicturesEvenly(p);
    if (!screen_.isNull()) p.drawImage(0, 0, screen_);
}

void TSliderPaintBox::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const QPoint at = e->position().toPoint();
    owner_->PaintBox1MouseDown(at.x(), at.y());
}

void TSliderPaintBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    // For a move, button() reports no button at all; the held ones are in buttons().
    owner_->PaintBox1MouseMove(at.x(), at.y(), (e->buttons() & Qt::LeftButton) != 0);
}

void TSliderPaintBox::mouseReleaseEvent(QMouseEvent*) { owner_->PaintBox1MouseUp(); }

// ------------------------------------------------------------------------------- the frame

TFrame1::TFrame1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    setFont(f);
    resize(666, 40);
    setFixedHeight(40);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    outer->addWidget(Panel1);
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);

    Panel2 = AquaPanel(Panel1, "Panel2");
    Panel2->setFixedWidth(204);
    auto* left = new QHBoxLayout(Panel2);
    left->setContentsMargins(4, 2, 4, 2);
    left->setSpacing(4);
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setMinimumWidth(60);
    left->addWidget(Label1, 1);
    ComboBox1 = new QComboBox(Panel2);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(60);
    // A hidden widget takes no room in the layout, so Label1 has the place to itself until an
    // owner shows the drop-down.
    ComboBox1->hide();
    left->addWidget(ComboBox1, 1);
    Label2 = new QLabel(QStringLiteral("="), Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont big = f;
    big.setPixelSize(20);
    big.setBold(true);
    Label2->setFont(big);
    left->addWidget(Label2);
    Edit1 = new QLineEdit(Panel2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFixedWidth(80);
    left->addWidget(Edit1);
    row->addWidget(Panel2);

    PaintBox1 = new TSliderPaintBox(this, Panel1);
    // The side panels have fixed widths, so the scale takes the rest: 666 - 204 - 128 = 334 pixels
    // at the starting width, less frame and margins.
    row->addWidget(PaintBox1, 1);

    Panel3 = AquaPanel(Panel1, "Panel3");
    Panel3->setFixedWidth(128);
    auto* right = new QHBoxLayout(Panel3);
    right->setContentsMargins(2, 2, 2, 2);
    right->setSpacing(2);
    SpeedButton2 = new QToolButton(Panel3);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setToolTip(QStringLiteral("Origineel"));
    SpeedButton2->setIcon(Glyph(QString(QChar(0x21BA)), QColor(0, 0, 128)));
    SpeedButton2->setAutoRaise(true);
    right->addWidget(SpeedButton2);
    SpeedButton1 = new QToolButton(Panel3);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("Automaat"));
    SpeedButton1->setIcon(Glyph(QString(QChar(0x21C4)), QColor(0, 128, 0)));
    SpeedButton1->setCheckable(true);
    SpeedButton1->setAutoRaise(true);
    right->addWidget(SpeedButton1);
    TrackBar1 = new QSlider(Qt::Horizontal, Panel3);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setToolTip(QStringLiteral("Snelheid"));
    TrackBar1->setRange(0, 7);
    TrackBar1->setPageStep(1);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    right->addWidget(TrackBar1, 1);
    row->addWidget(Panel3);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);

    // Every text the frame writes goes into the edit box, whose change event tells the owner.
    model_.edittextchanged = [this](const std::string& text) {
        Edit1->setText(QString::fromStdString(codec::ToUtf8(text)));
    };
    // QLineEdit signals only a text that differs, so writing the same text again does not reach
    // the owner. The handler merely assigns the model's field, so the text does not bounce back
    // into the edit.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_.edittext = codec::FromUtf8(text.toStdString());
        emit Edit1Change(this);
    });
    // clicked comes from the user's press and not from setChecked, so StopRun can release the
    // button without running SpeedButton1Click.
    connect(SpeedButton1, &QToolButton::clicked, this, &TFrame1::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFrame1::SpeedButton2Click);
    // The default coarse timer may be off by about 5 percent; a run needs even steps.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TFrame1::RunTick);
    connect(TrackBar1, &QSlider::valueChanged, this, &TFrame1::TrackBar1Change);

    Edit1->setText(QString::fromStdString(codec::ToUtf8(model_.edittext)));
    SpeedButton1->setChecked(false);
    TrackBar1->setValue(3);
    // Brings the model's speed level and the timer in line with the bar, replacing the 50 ms set
    // above.
    TrackBar1Change();
}

TFrame1::~TFrame1() = default;

void TFrame1::SetParameter(bool store, extended value, extended maximum, extended minimum)
{
    model_.SetParameter(store, value, maximum, minimum);
    teken();
}

void TFrame1::teken()
{
    // A scale without area is skipped; the paint event it gets once it has a size draws it.
    if (PaintBox1->width() > 0 && PaintBox1->height() > 0) model_.teken(*PaintBox1);
}

void TFrame1::PaintBox1Paint() { teken(); }

void TFrame1::PaintBox1MouseDown(int x, int y)
{
    // The run ends before the model sees the press; otherwise the next tick would move the value
    // while the user drags.
    if (Timer1->isActive() || SpeedButton1->isChecked()) StopRun();
    model_.MouseDown(x, y);
}

void TFrame1::PaintBox1MouseMove(int x, int y, bool leftbutton)
{
    // Hovering only changes the cursor. During a drag the model's picture is shown directly,
    // without a full teken, and the cursor stays as it is until the release.
    model_.MouseMove(x, y, leftbutton);
    if (!leftbutton) ShowCursor();
    else if (model_.thumbdrag || model_.scaledrag) PaintBox1->DrawPicture(0, 0, model_.picture.Image());
}

void TFrame1::PaintBox1MouseUp()
{
    // The model goes first, since the cursor is taken from its state after the drag.
    model_.MouseUp();
    ShowCursor();
}

void TFrame1::ShowCursor() { PaintBox1->setCursor(RegisteredCursor(model_.cursor)); }

void TFrame1::SpeedButton1Click()
{
    // Qt has already toggled the button when clicked arrives, so this is the new state.
    const bool on = SpeedButton1->isChecked();
    model_.SetRunning(on);
    // With no valid clock the first tick of a run makes exactly one step.
    runclock_.invalidate();
    if (on) Timer1->start();
    else Timer1->stop();
    teken();
}

void TFrame1::SpeedButton2Click()
{
    // Timer and run button are left alone here.
    model_.Reset();
    teken();
}

void TFrame1::Timer1Timer()
{
    // One step whatever the clock says; the timer's own signal goes to RunTick.
    model_.Timer1Timer();
    teken();
}

void TFrame1::RunTick()
{
    // The run keeps its pace across the range when drawing the graphs takes longer than the
    // interval: a late tick makes the steps it owes at once, and the graphs are drawn once.
    int steps = 1;
    // Elapsed time is rounded to whole intervals: at 50 ms, 130 ms gives (130 + 25) / 50 = 3
    // steps. The upper limit keeps a long stall from jumping more than a quarter of the range: 25
    // steps when stepsperrange is 100. The inner max keeps that limit at 1 or more, as clamp needs
    // an upper bound not below the lower.
    if (runclock_.isValid() && model_.interval > 0)
        steps = int(std::clamp<qint64>((runclock_.elapsed() + model_.interval / 2) / model_.interval, 1,
                                       std::max(model_.stepsperrange / 4, 1)));
    // Restarted before stepping and drawing, so the time they take counts towards the next tick.
    runclock_.start();
    model_.Timer1Timer(steps);
    teken();
}

void TFrame1::TrackBar1Change()
{
    model_.SetSpeedLevel(TrackBar1->value());
    zettimer();
}

// Qt applies a new interval to a running timer too, so the speed bar works during a run.
void TFrame1::zettimer() { Timer1->setInterval(model_.interval); }

void TFrame1::StopRun()
{
    // This does not trigger SpeedButton1Click, so the timer, clock and model are switched off here
    // one by one.
    SpeedButton1->setChecked(false);
    Timer1->stop();
    runclock_.invalidate();
    model_.SetRunning(false);
}

bool TFrame1::TakeEditValue()
{
    // The scale is redrawn only for an accepted text.
    if (!model_.TakeEditText(codec::FromUtf8(Edit1->text().toStdString()))) return false;
    teken();
    return true;
}

}  // namespace graphing
