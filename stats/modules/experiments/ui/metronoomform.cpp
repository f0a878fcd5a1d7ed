/*
 * Turns presses of the space bar into timed taps and keeps the metronome's tone, pendulum and
 * tempo controls in step with model_. The event filter passes a space press to FormKeyPress, which
 * starts a game if none is running, reads the stopwatch and lets model_.Press judge the tap; when
 * that reports the end, stopsimuleren gives the controls back. Timer1 marks the ticks and Timer2
 * moves the pendulum between them, both measuring time with TickCount. Everything is drawn into
 * picture_, which PaintBox1 shows, and model_.showmetronome decides whether that is the metronome
 * or the view of the taps.
 */
#include "stats/modules/experiments/ui/metronoomform.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <chrono>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/titlepanel.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/sound/music.h"
#include "platform/sound/tone.h"
#include "platform/widgets/filedialog.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/currentdataset.h"
#include "stats/data/variable.h"
#include "stats/draw/backgroundpicture.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/metronomedraw.h"
#include "stats/modules/experiments/ui/anareactform.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentframe.h"
#include "stats/modules/experiments/ui/radiolist.h"
#include "stats/output/pictureoutput.h"

namespace stats {

// Read by the constructor only, so a change affects windows opened afterwards.
int MetronomeInitialChoice = 0;

using namespace metronome;

namespace {

std::string MetronoomS(const QString& s) { return codec::FromQString(s); }

// The steady clock does not jump when the system time is set, so the time since the last tick
// cannot turn negative.
int64_t SteadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// One tone serves both the ticks of Timer1Timer and the accepted taps of FormKeyPress.
constexpr int ToneHz = 300, ToneMs = 200;
// Index of "Off" in LMDRadioGroup2; it must keep matching the order of the texts given to that
// list.
constexpr int Off = 2;

}  // namespace

Tmetronoomform::Tmetronoomform(QWidget* parent)
    : common::TshoweditForm(parent), music_(std::make_unique<sound::tmusicplayer>()) {
    // Set before the timers start and before lasttick is taken below, since both depend on a
    // callable clock.
    TickCount = SteadyMs;
    setObjectName(QStringLiteral("metronoomform"));
    setWindowTitle(QStringLiteral("Metronome"));
    resize(1180, 760);
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* outer = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Metronome"));
    volgend = titel->AddButton("volgend", QStringLiteral("Next game"), QStringLiteral("Next game"));
    Stopbutton = titel->AddButton("Stopbutton", QStringLiteral("Stop"), QStringLiteral("Stop"));
    SpeedButton1 = titel->AddButton("SpeedButton1", QStringLiteral("Delete"), QStringLiteral("Delete results so far"));
    BitBtn7 = titel->AddButton("BitBtn7", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    BitBtn8 = titel->AddButton("BitBtn8", QStringLiteral("Close"), QStringLiteral("Close"));
    // These wait for a game: startsimuleren enables Stop, stopsimuleren the other two, Delete only
    // when there are taps.
    for (QToolButton* b : {volgend, Stopbutton, SpeedButton1}) b->setEnabled(false);
    outer->addWidget(titel);

    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    // The settings scroll where a low screen leaves them short.
    QVBoxLayout* left = common::AddColumnThatScrollsWhenShort(*body, this);

    LMDGroupBox1 = Named(new QGroupBox(QStringLiteral("Game"), this), "LMDGroupBox1");
    auto* gg = new QGridLayout(LMDGroupBox1);
    Label3 = Named(new QLabel(QStringLiteral("Player"), LMDGroupBox1), "Label3");
    ComboBox1 = Named(new QComboBox(LMDGroupBox1), "ComboBox1");
    ComboBox1->setEditable(true);
    // The box adds nothing by itself when Return is pressed; startsimuleren adds the player when a
    // game begins.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(140);
    Label4 = Named(new QLabel(QStringLiteral("Number of ticks"), LMDGroupBox1), "Label4");
    SpinEdit1 = Named(new QSpinBox(LMDGroupBox1), "SpinEdit1");
    SpinEdit1->setRange(1, 10000);
    SpinEdit1->setValue(100);
    gg->addWidget(Label3, 0, 0);
    gg->addWidget(ComboBox1, 0, 1);
    gg->addWidget(Label4, 1, 0);
    gg->addWidget(SpinEdit1, 1, 1);
    left->addWidget(LMDGroupBox1);

    QStringList tempi;
    for (const char* t : TempoTexts) tempi << QString::fromLatin1(t);
    // The position in this list is the index into NominalTempi, except for OwnSpeed, so the texts
    // and the tempi must keep the same order.
    LMDRadioGroup1 = new tradiolist(this, "LMDRadioGroup1", QStringLiteral("Tempo"), tempi, 1);
    left->addWidget(LMDRadioGroup1);
    LMDRadioGroup2 = new tradiolist(this, "LMDRadioGroup2", QStringLiteral("Metronome"),
                                    {QStringLiteral("On with sound "), QStringLiteral("On without sound"), QStringLiteral("Off")},
                                    MetronomeInitialChoice);
    left->addWidget(LMDRadioGroup2);

    LMDGroupBox2 = Named(new QGroupBox(QStringLiteral("Music"), this), "LMDGroupBox2");
    auto* gm = new QVBoxLayout(LMDGroupBox2);
    MediaPlayer2 = Named(new QWidget(LMDGroupBox2), "MediaPlayer2");
    auto* bar = new QHBoxLayout(MediaPlayer2);
    bar->setContentsMargins(0, 0, 0, 0);
    auto media = [&](const char* name, const QString& hint, QStyle::StandardPixmap icon) {
        auto* b = Named(new QToolButton(MediaPlayer2), name);
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(hint);
        // Without focus a click on a player button leaves the keyboard where it was.
        b->setFocusPolicy(Qt::NoFocus);
        bar->addWidget(b);
        return b;
    };
    PlayButton = media("MediaPlayer2Play", QStringLiteral("Play"), QStyle::SP_MediaPlay);
    PauseButton = media("MediaPlayer2Pause", QStringLiteral("Pause"), QStyle::SP_MediaPause);
    StopMusicButton = media("MediaPlayer2Stop", QStringLiteral("Stop"), QStyle::SP_MediaStop);
    BackButton = media("MediaPlayer2Back", QStringLiteral("Back"), QStyle::SP_MediaSkipBackward);
    bar->addStretch(1);
    // There is nothing to play until OpenMusicFile succeeds, which enables the bar.
    MediaPlayer2->setEnabled(false);
    Button2 = Named(new QPushButton(QStringLiteral("Open file"), LMDGroupBox2), "Button2");
    gm->addWidget(MediaPlayer2);
    gm->addWidget(Button2);
    left->addWidget(LMDGroupBox2);

    LMDGroupBox3 = Named(new QGroupBox(QStringLiteral("Data"), this), "LMDGroupBox3");
    auto* gd = new QVBoxLayout(LMDGroupBox3);
    BitBtn1 = Named(new QPushButton(QStringLiteral("Data analysis"), LMDGroupBox3), "BitBtn1");
    BitBtn2 = Named(new QPushButton(QStringLiteral("Analyze results"), LMDGroupBox3), "BitBtn2");
    Button3 = Named(new QPushButton(QStringLiteral("Delete results so far"), LMDGroupBox3), "Button3");
    for (QPushButton* b : {BitBtn1, BitBtn2, Button3}) {
        b->setEnabled(false);
        // In a dialog an auto-default button is pressed by Return typed in another field;
        // switching this off keeps Return in the edits from opening a table.
        b->setAutoDefault(false);
        gd->addWidget(b);
    }
    Button2->setAutoDefault(false);
    // Without a profile the button is shown; with one, the profile decides.
    BitBtn2->setVisible(!CurrentProfile || CurrentProfile->selbol_metronoom_caption);
    left->addWidget(LMDGroupBox3);
    left->addStretch(1);

    PaintBox1 = new tbitmapbox(this, "PaintBox1", picture_);
    PaintBox1->setMinimumSize(300, 300);
    // A new size needs a whole new picture, as the metronome, the pendulum and the place of Edit1
    // all follow from it.
    PaintBox1->OnResize = [this] { tekenpaint(); };
    PaintBox1->OnMouseDown = [this](QMouseEvent* e) {
        if (e->button() == Qt::LeftButton) PaintBox1MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
    };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { PaintBox1MouseMove(e->position().toPoint().y()); };
    PaintBox1->OnMouseUp = [this](QMouseEvent*) { PaintBox1MouseUp(); };
    body->addWidget(PaintBox1, 1);
    // A child of the paint box, so that tekenpaint can place it with coordinates of the picture.
    Edit1 = Named(new QLineEdit(QStringLiteral("52"), PaintBox1), "Edit1");
    Edit1->setFixedSize(60, 28);
    Edit1->setEnabled(false);

    hints = new common::thintset(this);

    // Qt's default coarse timer may be off by 5 percent, which is 50 ms on a beat of 1000 ms and
    // would be heard as an uneven tick.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(model_.interval);
    Timer2.setInterval(51);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    Timer1.start();
    Timer2.start();

    LMDRadioGroup1->OnClick = [this] { LMDRadioGroup1Change(); };
    LMDRadioGroup2->OnClick = [this] { LMDRadioGroup2Change(); };
    // textEdited comes from typing only. The setText calls for a listed tempo or a dragged weight
    // therefore do not come back through Edit1Change.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { Edit1Change(); });
    connect(volgend, &QToolButton::clicked, this, [this] { volgendClick(); });
    connect(Stopbutton, &QToolButton::clicked, this, [this] { StopbuttonClick(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { Button3Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(PlayButton, &QToolButton::clicked, this, [this] { MediaPlayer2Click(0); });
    connect(PauseButton, &QToolButton::clicked, this, [this] { MediaPlayer2Click(1); });
    connect(StopMusicButton, &QToolButton::clicked, this, [this] { MediaPlayer2Click(2); });
    connect(BackButton, &QToolButton::clicked, this, [this] { MediaPlayer2Click(3); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn7, &QToolButton::clicked, this, [this] { BitBtn7Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(BitBtn8, &QToolButton::clicked, this, &QDialog::close);

    // The timers are already started but fire only from the event loop, so the first pendulum
    // drawing finds a valid starting time here.
    model_.lasttick = TickCount();
    // The window previews its keys: the space bar taps wherever the focus is.
    qApp->installEventFilter(this);
}

// The filter sits on the application, so it comes off before the members are destroyed; otherwise
// an event for any other object could still reach eventFilter.
Tmetronoomform::~Tmetronoomform() {
    qApp->removeEventFilter(this);
    Timer1.stop();
    Timer2.stop();
}

void Tmetronoomform::FormClose() {
    Timer1.stop();
    Timer2.stop();
    TshoweditForm::FormClose();
}

void Tmetronoomform::prepareform() { prepareeditorbuttons(editorbutton); }

// Both 0 (with sound) and 1 (without) count as on.
bool Tmetronoomform::MetronomeOn() const { return LMDRadioGroup2->ItemIndex() != Off; }

void Tmetronoomform::SetDataButtons(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn2, BitBtn1, Button3, SpeedButton1}) w->setEnabled(on);
}

// Builds the whole picture anew at the current size of the paint box. The white fill removes the
// former view, after which either the metronome with its pendulum or the taps are drawn.
void Tmetronoomform::tekenpaint() {
    FitPicture(picture_, *PaintBox1);
    canvas::tcanvas& c = picture_.Canvas();
    c.Font.Name = "Arial";
    c.Brush.Style = canvas::bsSolid;
    c.Brush.Color = canvas::clWhite;
    c.FillRect(canvas::Rect(0, 0, c.Width(), c.Height()));
    if (model_.showmetronome) {
        // The returned rectangle is where the tempo edit belongs, worked out from the size Edit1
        // has.
        const canvas::TRect e = tekenmetronoom(picture_, background_, BackgroundPicture(), {width(), height()},
                                               {Edit1->width(), Edit1->height()});
        Edit1->move(e.Left, e.Top);
        // The pendulum goes on top of the metronome just drawn, so it has to come second.
        tekenslinger();
    } else {
        DrawTapView(picture_, axis_, model_, LMDRadioGroup2->ItemIndex() == Off);
        // The tap view has no pendulum to move. stopsimuleren starts Timer2 before it calls this
        // method, so the timer goes on after a game only if the metronome is shown.
        Timer2.stop();
    }
    PaintBox1->update();
}

// Draws just the pendulum, from the milliseconds since the last tick. This is the cheap step
// between two full drawings and does nothing while the taps are shown.
void Tmetronoomform::tekenslinger() {
    if (!model_.showmetronome) return;
    // The namespace must be written out: the bare name would find this method instead of the
    // drawing function.
    metronome::tekenslinger(picture_, background_, model_, MetronomeOn(), TickCount() - model_.lasttick);
    PaintBox1->update();
}

// One tick of the metronome. With "Off" the timer may go on firing, but the side and the time of
// the last tick stay as they are.
void Tmetronoomform::Timer1Timer() {
    if (!MetronomeOn()) return;
    if (LMDRadioGroup2->ItemIndex() == 0) sound::Beep(ToneHz, ToneMs);
    model_.pendulumside = !model_.pendulumside;
    // Taken after the tone, so that time spent in Beep does not count as part of the swing, and
    // before the drawing, which then starts the new swing near 0 ms.
    model_.lasttick = TickCount();
    tekenpaint();
}

// Comes about 20 times a second (1000 / 51), hence the pendulum alone and not tekenpaint.
void Tmetronoomform::Timer2Timer() {
    if (MetronomeOn()) tekenslinger();
}

// A listed tempo goes to the model, the timer and the edit at once. "Own speed" only opens the
// edit and keeps the present tempo until the user types or drags another.
void Tmetronoomform::LMDRadioGroup1Change() {
    const int i = LMDRadioGroup1->ItemIndex();
    if (i == OwnSpeed) {
        Edit1->setEnabled(true);
        return;
    }
    // No item chosen; a negative index must not reach NominalTempi.
    if (i < 0) return;
    model_.SetTempo(NominalTempi[size_t(i)]);
    Timer1.setInterval(model_.interval);
    // Starting again counts a full interval from now, so the new tempo begins with a whole beat.
    Timer1.start();
    Edit1->setText(QString::number(model_.tempo));
    Edit1->setEnabled(false);
    tekenpaint();
}

// Follows the typing key by key. A text that TypedTempo refuses leaves the interval and the
// picture alone, and the text itself is never rewritten, so the user can finish the number.
void Tmetronoomform::Edit1Change() {
    if (LMDRadioGroup1->ItemIndex() != OwnSpeed) return;
    if (!model_.TypedTempo(MetronoomS(Edit1->text()))) return;
    Timer1.setInterval(model_.interval);
    tekenpaint();
}

// Dragging the weight needs three things together: the metronome set to "Off", "Own speed" chosen
// and the metronome in view. The position and tempo at the press are kept as the base for the
// whole drag.
void Tmetronoomform::PaintBox1MouseDown(int x, int y) {
    if (LMDRadioGroup2->ItemIndex() != Off || LMDRadioGroup1->ItemIndex() != OwnSpeed || !model_.showmetronome) return;
    if (!model_.InWeight(x, y)) return;
    dragging_ = true;
    dragy_ = y;
    dragtempo_ = model_.tempo;
}

void Tmetronoomform::PaintBox1MouseMove(int y) {
    if (!dragging_) return;
    const metronome::tunits u = metronome::tunits::Of(picture_.Width(), picture_.Height());
    // Computed from the start of the drag and not from the previous move, so rounding does not add
    // up and returning to the start gives the starting tempo again.
    model_.tempo = tmetronoom::DraggedTempo(dragtempo_, dragy_, y, u.H, u.q);
    Edit1->setText(QString::number(model_.tempo));
    tekenpaint();
}

void Tmetronoomform::PaintBox1MouseUp() { dragging_ = false; }

// Clearing finished makes the space bar work again, because FormKeyPress ignores it after a game
// has ended.
void Tmetronoomform::LMDRadioGroup2Change() {
    model_.finished = false;
    model_.promptpending = true;
    volgend->setEnabled(false);
    // Leaves the tap view of the last game for the metronome. Only gametaps is emptied here;
    // alltaps, which the data buttons depend on, is not touched.
    if (model_.afterfirstgame) {
        model_.gametaps.clear();
        model_.showmetronome = true;
        Edit1->show();
    }
    tekenpaint();
}

// Called by FormKeyPress on the first press. Player, tempo and number of ticks are locked for the
// whole game, and the ticking stops so that the player has to keep the beat alone.
void Tmetronoomform::startsimuleren() {
    model_.StartGame();
    for (QWidget* w : std::initializer_list<QWidget*>{LMDRadioGroup1, SpinEdit1, ComboBox1, LMDRadioGroup2, Button3,
                                                     SpeedButton1, BitBtn2, BitBtn1, Edit1})
        w->setEnabled(false);
    Stopbutton->setEnabled(true);
    Timer1.stop();
    Timer2.stop();
    // The choice stands at 0 during the game and at "Off" after it; tekenpaint passes that
    // difference on to DrawTapView.
    LMDRadioGroup2->SetItemIndex(0);
    // The player joins the list the box offers.
    const QString player = ComboBox1->currentText();
    // The comparison minds capitals, so "Anna" and "anna" are two players. An empty name is played
    // with but not listed.
    if (!player.isEmpty() && ComboBox1->findText(player, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        ComboBox1->addItem(player);
        ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    }
    // The watch must run before this method returns, since FormKeyPress reads it straight
    // afterwards for the first press.
    stopwatch_.StopWatchStart();
    Edit1->hide();
    tekenpaint();
}

// Reached from the Stop button as well as from the last tap. The model ends the game first, so the
// buttons and the picture below show the finished state.
void Tmetronoomform::stopsimuleren() {
    model_.EndGame();
    Stopbutton->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{volgend, SpinEdit1, ComboBox1, LMDRadioGroup1, LMDRadioGroup2})
        w->setEnabled(true);
    // A game stopped without any tap on record leaves nothing to analyze or delete.
    SetDataButtons(!model_.alltaps.empty());
    Timer2.start();
    Timer1.start();
    LMDRadioGroup2->SetItemIndex(Off);
    stopwatch_.StopWatchStop();
    // startsimuleren disabled the edit whatever the tempo choice was; it opens again only for "Own
    // speed".
    Edit1->setEnabled(LMDRadioGroup1->ItemIndex() == OwnSpeed);
    tekenpaint();
}

// Handles the space bar alone. After a game it does nothing until the next game or another
// metronome choice clears the finished state.
void Tmetronoomform::FormKeyPress(char key) {
    if (key != ' ' || model_.finished) return;
    if (!model_.playing) startsimuleren();
    // Read before the tone and the drawing, so that neither delays the time of the tap.
    const extended now = stopwatch_.StopWatchElapsed();
    bool over = false;
    // When Press refuses the tap there is no tone and no drawing; over is looked at only for an
    // accepted one.
    if (model_.Press(now, LMDRadioGroup1->ItemIndex(), MetronoomS(ComboBox1->currentText()), SpinEdit1->value(), over)) {
        sound::Beep(ToneHz, ToneMs);
        tekenpaint();
        if (over) stopsimuleren();
    }
}

// The two delete buttons keep their state here, so earlier results can still be removed before the
// next game; this is why SetDataButtons is not used.
void Tmetronoomform::volgendClick() {
    model_.NextGame();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn2, BitBtn1, volgend}) w->setEnabled(false);
    tekenpaint();
}

void Tmetronoomform::Button2Click() {
    // Only a mouse click opens the dialog: the space bar on the button is a tap.
    if (!openbymouse) return;
    widgets::tfiledialog d(widgets::tfiledialog::Open, "wav");
    d.SetFilterText("*.wav ;*.mp3;*.mid|*.wav;*.mid;*.mp3");
    // Each verdwijneditor needs its showeditor, also after Cancel. The answer is kept in chosen so
    // that the editor is back before OpenMusicFile may show a message.
    verdwijneditor();
    const bool chosen = d.Execute(this);
    showeditor();
    if (chosen) OpenMusicFile(d.FileName);
}

bool Tmetronoomform::OpenMusicFile(const std::string& path) {
    if (!music_->Open(path)) {
        common::ShowMessageBox(common::CannotBeReadMessage(path), "", common::mtError, common::mbOK);
        return false;
    }
    MediaPlayer2->setEnabled(true);
    return true;
}

// Only Play and Stop change model_.music; during a pause or after going back it keeps its value.
void Tmetronoomform::MediaPlayer2Click(int button) {
    switch (button) {
    case 0:
        music_->Play();
        model_.music = true;
        break;
    case 1: music_->Pause(); break;
    case 2:
        music_->Stop();
        model_.music = false;
        break;
    case 3: music_->Back(); break;
    }
}

// Shared by Button3 and SpeedButton1, which are both switched off here together with the analysis
// buttons, as no results remain.
void Tmetronoomform::Button3Click() {
    model_.DeleteResults();
    for (QWidget* w : std::initializer_list<QWidget*>{Button3, SpeedButton1, BitBtn2, BitBtn1}) w->setEnabled(false);
    tekenpaint();
}

// Shows the taps as a data table. Timer1 rests meanwhile so that no tick sounds behind it, and an
// error becomes a message, so the editor and the ticking return either way.
void Tmetronoomform::BitBtn1Click() {
    Timer1.stop();
    dataset_ = model_.vertaalexperiment();
    verdwijneditor();
    try {
        // CurrentDataSet is used below only while this object lives, which ends with the try
        // block.
        tcurrentdataset current(dataset_);
        for (tvariabele& v : *CurrentDataSet->variables) v.summaryvalid = false;
        ShowDataTable("");
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
    }
    showeditor();
    Timer1.start();
}

// Follows the same order as BitBtn1Click, but opens the analysis menu on a freshly built data set.
void Tmetronoomform::BitBtn2Click() {
    Timer1.stop();
    dataset_ = model_.vertaalexperiment();
    verdwijneditor();
    try {
        OpenExperimentAnalysis(this, dataset_, tanalysisopening{2, 1, 3, "Analysis data", "Tempo"});
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtWarning, common::mbOK);
    }
    showeditor();
    Timer1.start();
}

void Tmetronoomform::BitBtn7Click() { ShowBitmapOutput(picture_, this); }

void Tmetronoomform::inforbuttonClick() {
    hints->ShowPointingAt(QStringLiteral("shintanalyse"),
                          QStringLiteral("You can analyze the results.\r\nIf there is more than one player, you can compare them."),
                          BitBtn2);
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("Experiment for measuring reaction times. The results for different people can be compared."),
                  QPoint(150, 220));
    hints->ShowPointingAt(QStringLiteral("shintspeler"),
                          QStringLiteral("Fill in the name of the new player.\r\nThat name appears if you analyze the results."),
                          ComboBox1);
    hints->SetLeader(QStringLiteral("shintspeler"));
}

void Tmetronoomform::infobuttonClick() { ShowHelpTopic(MetronomeHelpContext); }

// Sees the events of the whole application before their receivers do, so it must pick out its own.
// Without it a focused button would take the space bar as a click and the tap would be lost.
bool Tmetronoomform::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Button2) {
        // Noted before Button2 handles the event, so Button2Click knows whether the mouse or a key
        // pressed it.
        if (e->type() == QEvent::MouseButtonPress) openbymouse = true;
        if (e->type() == QEvent::KeyPress) openbymouse = false;
    }
    // The receiver may be any QObject, so it is checked to be a widget before the cast; the window
    // test leaves other windows their keys.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        // A key held down repeats itself, and those repeats are not taps.
        if (k->key() == Qt::Key_Space && !k->isAutoRepeat()) {
            if (!model_.finished) {
                FormKeyPress(' ');
                // Consumed, so the control with the focus does not act on the same press.
                return true;
            }
            if (watched == inforbutton) return true;  // the space bar never presses Info
        }
    }
    return TshoweditForm::eventFilter(watched, e);
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::metronome::MetronomeModuleCode, [](int&) { stats::StartExperimentWindow<stats::Tmetronoomform>(); })
