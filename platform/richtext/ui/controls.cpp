// The live widgets of embedded controls, and the word label and sound button the question
// pages use.
#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

#include "platform/richtext/ui/richtextui.h"
#include "platform/sound/sound.h"

namespace richtext::ui {

namespace {
// Marks a drag as coming from a word label. Only the presence of this format is tested; the drop
// finds the other label through the event's source, not through the data.
const char* const WordLabelMime = "application/x-richtext-wordlabel";
// The text a one-line edit shows for its stored text (the accepted answers are lines).
QString EditShown(const QString& t)
{
    // The pair is replaced first: "a\r\nb" becomes "a b", where replacing the single characters
    // first would give two spaces.
    QString s = t;
    s.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
    return s;
}

// Applies what all kinds have in common, both when a widget is made and when it is written again.
// An invalid colour leaves that part of the palette alone, and a width or height of 0 or less
// becomes 1, so the widget never vanishes.
void Style(QWidget* w, const ControlData& d)
{
    w->setFont(ControlFont(d));
    QPalette pal = w->palette();
    if (d.fontColor.isValid()) {
        pal.setColor(QPalette::Text, d.fontColor);
        pal.setColor(QPalette::WindowText, d.fontColor);
        pal.setColor(QPalette::ButtonText, d.fontColor);
    }
    if (d.color.isValid() && !d.transparent) {
        pal.setColor(QPalette::Base, d.color);
        pal.setColor(QPalette::Window, d.color);
        pal.setColor(QPalette::Button, d.color);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
    w->setEnabled(d.enabled);
    w->setFixedSize(std::max(1, d.width), std::max(1, d.height));
}
}  // namespace

// ---------------------------------------------------------------- word label
WordLabel::WordLabel(QWidget* parent) : QWidget(parent)
{
    // Without this Qt sends the label no drag or drop events.
    setAcceptDrops(true);
}

void WordLabel::setText(const QString& t)
{
    text_ = t;
    update();
}

void WordLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!transparent_)
        p.fillRect(rect(), palette().color(QPalette::Window));
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.drawText(rect().adjusted(2, 0, -2, 0), int(align_), text_);
}

void WordLabel::mousePressEvent(QMouseEvent* e)
{
    // A word is dragged at once when there is one and the label takes input.
    if (e->button() != Qt::LeftButton || text_.isEmpty() || !isEnabled()) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Nothing is changed here: exec returns when the drag is over, and by then dropEvent of the
    // target has exchanged the texts. A drag dropped elsewhere leaves the word where it was. Qt
    // disposes of the drag object, which owns the mime data.
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(WordLabelMime, QByteArray::number(reinterpret_cast<quintptr>(this)));
    drag->setMimeData(mime);
    drag->setPixmap(grab());
    drag->exec(Qt::MoveAction);
}

void WordLabel::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasFormat(WordLabelMime) && isEnabled())
        e->acceptProposedAction();
}

void WordLabel::dropEvent(QDropEvent* e)
{
    // The source is null for a drag from another program, and is this label when the word is
    // dropped where it came from; neither changes anything.
    auto* source = qobject_cast<WordLabel*>(e->source());
    if (!source || source == this)
        return;
    // The texts change places. Dropping "cat" on "dog" swaps the two; dropping it on an empty
    // label moves it and leaves the source empty, which then cannot be dragged itself.
    QString t = text_;
    setText(source->text());
    source->setText(t);
    e->acceptProposedAction();
    emit textExchanged(source, this);
}

// ---------------------------------------------------------------- sound button
SoundButton::SoundButton(QWidget* parent) : QWidget(parent)
{
    auto* b = new QPushButton(this);
    b->setObjectName("soundButton");
    // Kept as a plain QWidget. The casts in the methods below rely on button_ always being the
    // QPushButton made here.
    button_ = b;
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this] {
        // The signal goes out before Play, so a directly connected slot can still change the sound
        // that this click plays.
        emit clicked();
        Play();
    });
}

QWidget* SoundButton::Button() const { return button_; }
void SoundButton::SetText(const QString& t) { static_cast<QPushButton*>(button_)->setText(t); }
QString SoundButton::Text() const { return static_cast<QPushButton*>(button_)->text(); }

void SoundButton::SetGlyph(const std::vector<uint8_t>& picture)
{
    // Empty or unreadable bytes give a null image, which clears the icon instead of keeping the
    // previous one.
    QImage img = picture.empty() ? QImage() : QImage::fromData(picture.data(), int(picture.size()));
    static_cast<QPushButton*>(button_)->setIcon(img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img)));
}

void SoundButton::Play()
{
    // Play can also be called from code, where the disabled button gives no protection, so
    // playing_ keeps a second player from starting. In both cases the call returns without
    // finished being emitted.
    if (sound_.empty() || playing_)
        return;
    // The button stays disabled until the sound has ended, or could not be played at all.
    playing_ = true;
    button_->setEnabled(false);
    auto* player = new sound::tsoundplayer(this);
    // Connected before Play is called, so that an end reported during that call is not missed. The
    // player is released with deleteLater because this runs inside its own signal.
    connect(player, &sound::tsoundplayer::finished, this, [this, player] {
        playing_ = false;
        button_->setEnabled(true);
        player->deleteLater();
        emit finished();
    });
    player->Play(sound_);
}

// ---------------------------------------------------------------- factory
namespace {
std::map<QString, ControlWidgetMaker>& WidgetMakers()
{
    // Created on first use, so a maker can be registered even while other static objects are still
    // being set up.
    static std::map<QString, ControlWidgetMaker> m;
    return m;
}
}  // namespace

void RegisterControlWidget(const QString& className, ControlWidgetMaker make)
{
    // A later maker for the same class name replaces the earlier one; an empty maker removes the
    // entry, and the class goes back to the widget of its kind.
    if (make)
        WidgetMakers()[className] = std::move(make);
    else
        WidgetMakers().erase(className);
}

// A maker registered for the class name goes first. If there is none, or it returns null, the kind
// decides which widget is made. Either way Style runs last, so font, colours, size and enabled
// state also apply to registered widgets.
QWidget* MakeControlWidget(const ControlData& d, QWidget* parent)
{
    QWidget* w = nullptr;
    auto maker = WidgetMakers().find(d.className);
    if (maker != WidgetMakers().end())
        w = maker->second(d, parent);
    if (w) {
        Style(w, d);
        return w;
    }
    switch (d.kind) {
    case ControlKind::Edit: {
        auto* e = new QLineEdit(EditShown(d.text), parent);
        // Keeps the text with its line breaks, which the one-line edit cannot show.
        // ReadControlWidget needs it to tell an untouched edit from a changed one.
        e->setProperty("rtStored", d.text);
        w = e;
        break;
    }
    case ControlKind::Memo: {
        auto* m = new QPlainTextEdit(parent);
        QString t = d.text;
        t.replace("\r\n", "\n");
        m->setPlainText(t);
        w = m;
        break;
    }
    case ControlKind::ComboBox: {
        auto* c = new QComboBox(parent);
        c->addItems(d.items);
        // An index outside the items selects nothing: with three items 2 is accepted, while 3
        // becomes -1.
        c->setCurrentIndex(d.itemIndex >= 0 && d.itemIndex < d.items.size() ? d.itemIndex : -1);
        w = c;
        break;
    }
    case ControlKind::Label: {
        auto* l = new WordLabel(parent);
        l->setText(d.text);
        l->setTransparent(d.transparent);
        l->setAlignment(Qt::AlignVCenter | (d.textAlign == 1 ? Qt::AlignHCenter : d.textAlign == 2 ? Qt::AlignRight : Qt::AlignLeft));
        w = l;
        break;
    }
    case ControlKind::Button: {
        auto* b = new QPushButton(d.text, parent);
        if (!d.glyph.empty()) {
            QImage img = QImage::fromData(d.glyph.data(), int(d.glyph.size()));
            if (!img.isNull())
                b->setIcon(QPixmap::fromImage(img));
        }
        w = b;
        break;
    }
    case ControlKind::SoundButton: {
        auto* s = new SoundButton(parent);
        s->SetText(d.text);
        s->SetSound(d.sound);
        s->SetGlyph(d.glyph);
        w = s;
        break;
    }
    case ControlKind::RadioButton: {
        auto* r = new QRadioButton(d.text, parent);
        // By default Qt lets only one radio button under the same parent be checked. The controls
        // share a parent, so checking one would clear the others without this.
        r->setAutoExclusive(false);
        r->setChecked(d.checked);
        w = r;
        break;
    }
    case ControlKind::CheckBox: {
        auto* c = new QCheckBox(d.text, parent);
        c->setChecked(d.checked);
        w = c;
        break;
    }
    case ControlKind::TrackBar: {
        auto* s = new QSlider(Qt::Horizontal, parent);
        // A maximum below the minimum is raised to it: 5 and 3 give the range 5 to 5. The range
        // has to be set before the value, which Qt clamps to it.
        s->setRange(d.minimum, std::max(d.minimum, d.maximum));
        s->setValue(d.position);
        w = s;
        break;
    }
    case ControlKind::SpinEdit: {
        auto* s = new QSpinBox(parent);
        // The stored limits can only widen this range, never narrow it. It comes before setValue,
        // since a new QSpinBox holds just 0 to 99 and would cut a larger position.
        s->setRange(std::min(d.minimum, -1000000), std::max(d.maximum, 1000000));
        s->setValue(d.position);
        w = s;
        break;
    }
    case ControlKind::Panel: {
        auto* f = new QLabel(d.text, parent);
        f->setFrameShape(QFrame::Panel);
        f->setAlignment(Qt::AlignCenter);
        w = f;
        break;
    }
    }
    Style(w, d);
    return w;
}

// Copies back into d what the user can change and leaves its other fields as they were, so d
// should already hold the control's record. A widget of a type not listed gives only its enabled
// state.
void ReadControlWidget(const QWidget* w, ControlData& d)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        QString stored = e->property("rtStored").toString();
        // If "answer one answer two" is still what the stored two lines would show, the stored
        // text with its line break is returned. After an edit the visible text replaces it, on one
        // line.
        d.text = e->text() == EditShown(stored) ? stored : e->text();
    } else if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) {
        // The reverse of the replacement made when the memo is filled: Qt works with "\n", the
        // record holds "\r\n".
        d.text = m->toPlainText().replace("\n", "\r\n");
    } else if (auto* c = qobject_cast<const QComboBox*>(w)) {
        d.itemIndex = c->currentIndex();
    } else if (auto* l = qobject_cast<const WordLabel*>(w)) {
        d.text = l->text();
    } else if (auto* s = qobject_cast<const SoundButton*>(w)) {
        d.text = s->Text();
    } else if (auto* r = qobject_cast<const QRadioButton*>(w)) {
        d.checked = r->isChecked();
    } else if (auto* cb = qobject_cast<const QCheckBox*>(w)) {
        d.checked = cb->isChecked();
    } else if (auto* sl = qobject_cast<const QSlider*>(w)) {
        d.position = sl->value();
    } else if (auto* sp = qobject_cast<const QSpinBox*>(w)) {
        d.position = sp->value();
    } else if (auto* b = qobject_cast<const QPushButton*>(w)) {
        d.text = b->text();
    }
    // For a sound button d.enabled stays as it was passed in.
    if (!qobject_cast<const SoundButton*>(w))
        d.enabled = w->isEnabled();
}

// Puts the values of d into an existing widget. Items of a combo box and ranges of a slider or
// spin box are left as they were set when it was made.
void WriteControlWidget(QWidget* w, const ControlData& d)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Set before the text, because setText emits textChanged, and a slot that reads the widget
        // then must compare with the new stored text.
        e->setProperty("rtStored", d.text);
        e->setText(EditShown(d.text));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        QString t = d.text;
        m->setPlainText(t.replace("\r\n", "\n"));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setCurrentIndex(d.itemIndex);
    } else if (auto* l = qobject_cast<WordLabel*>(w)) {
        l->setText(d.text);
    } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
        r->setChecked(d.checked);
    } else if (auto* cb = qobject_cast<QCheckBox*>(w)) {
        cb->setChecked(d.checked);
    } else if (auto* sl = qobject_cast<QSlider*>(w)) {
        sl->setValue(d.position);
    } else if (auto* sp = qobject_cast<QSpinBox*>(w)) {
        sp->setValue(d.position);
    }
    Style(w, d);
}

}  // namespace richtext::ui
