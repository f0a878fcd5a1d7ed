#include "classic/modules/sampling/ui/sampling2form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "classic/modules/sampling/twopopulationpictures.h"
#include "classic/modules/sampling/ui/launcher.h"
#include "common/frame/onscreen.h"
#include "common/runcontrol/profiles.h"
#include "common/runcontrol/ui/runbar.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/sampling/ui/samplingwindowkit.h"

namespace classic {

using stats::samplingui::Fit;

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

common::tmsclock& NextClock() {
    static common::tmsclock clock;
    return clock;
}

// Pages of the population and sample notebooks.
constexpr int DefaultPage = 0, StatisticsPage = 1;

// The label of a box whose text is `text` (the form's unnamed captions).
QLabel* Caption(QWidget* box, const QString& text) {
    for (QLabel* l : box->findChildren<QLabel*>())
        if (l->text() == text && l->objectName().isEmpty()) return l;
    return nullptr;
}

}  // namespace

void SetSampling2Clock(common::tmsclock clock) { NextClock() = std::move(clock); }

Tsampling2Form::Tsampling2Form(QWidget* parent)
    : stats::Tsampling2Form(parent, tvariant{common::ClassicSamplingRunProfile(),
                                             std::exchange(NextClock(), common::tmsclock()), true}) {
    Run().classickinds = true;
    SetReady(false);
    setWindowTitle(QStringLiteral("Sampling distribution"));
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->clear();
        for (const char* k : stats::ClassicPopulationKinds) ComboBox1->addItem(QString::fromLatin1(k));
    }
    {
        const QSignalBlocker block(ComboBox2);
        ComboBox2->removeItem(3);  // no Levene
    }
    // The population notebooks keep the proportions page and the statistics page.
    for (QStackedWidget* book : {Notebook1, Notebook2}) {
        QWidget* normal = book->widget(0);
        book->removeWidget(normal);
        normal->hide();
    }
    // The sample notebook: the proportions first, then the figures of the samples.
    QWidget* figures = Notebook3->widget(0);
    Notebook3->removeWidget(figures);
    Notebook3->addWidget(figures);
    TestValues[3]->hide();
    TestValues[4]->hide();
    for (const QString& t : {QStringLiteral("Levene"), QStringLiteral("s1\u00B2/s2\u00B2")})
        if (QLabel* l = Caption(figures, t)) l->hide();

    Button3->setText(QStringLiteral("1000 X"));
    Button1->setText(QStringLiteral("Maak verdelingen gelijk"));
    Label44->setText(QStringLiteral("Number sample"));
    Label42 = LabelSampleNumber;
    Label42->setObjectName(QStringLiteral("Label42"));
    Label14 = LabelNull;
    Label14->setObjectName(QStringLiteral("Label14"));
    Memo3 = LabelMouse;
    Memo3->setObjectName(QStringLiteral("Memo3"));
    GroupStatistics->setObjectName(QStringLiteral("LMDGroupBox7"));
    CheckBox2->setStyleSheet(QStringLiteral("color: red"));
    CheckBox4->setText(QStringLiteral("In Distribution of samples"));
    CheckBox6->setText(QStringLiteral("Separator"));
    Label75 = Caption(findChild<QGroupBox*>(QStringLiteral("LMDGroupBox1")), QStringLiteral("Size"));
    Label7 = Caption(findChild<QGroupBox*>(QStringLiteral("LMDGroupBox8")), QStringLiteral("Size"));
    Label75->setObjectName(QStringLiteral("Label75"));
    Label75->setText(QStringLiteral("Omvang steekproef"));
    Label7->setObjectName(QStringLiteral("Label7"));
    Notebook1->setCurrentIndex(StatisticsPage);
    Notebook2->setCurrentIndex(StatisticsPage);
    Notebook3->setCurrentIndex(StatisticsPage);
    // The pictures follow the sample panel's width, so its resize redraws them.
    PaintBox2->OnResize = [this] {
        tekenverdeling();
        tekenverdeling2();
        tekensample();
        drawsamples();
    };

    common::LowerWhenShort(*this, [this] {
        lowered_ = true;
        FormResize();
    });

    hold_.setSingleShot(true);
    hold_.setInterval(1000);
    connect(&hold_, &QTimer::timeout, this, [this] {
        common::SimulationRunControl& c = RunControl();
        if (c.running() && c.speedmode() == common::ModeNormal) c.SetTimer1(true);
    });
}

Tsampling2Form::~Tsampling2Form() { hold_.stop(); }

const QTimer& Tsampling2Form::Timer1() const { return RunBar().Timer1(); }
const QTimer& Tsampling2Form::Timer2() const { return RunBar().Timer2(); }

int Tsampling2Form::SampleWidth() const { return std::max(1, PaintBox2->width()); }

bool Tsampling2Form::event(QEvent* e) {
    const bool r = stats::Tsampling2Form::event(e);
    if (e->type() == QEvent::WindowActivate) FormActivate();
    return r;
}

void Tsampling2Form::resizeEvent(QResizeEvent* e) {
    stats::Tsampling2Form::resizeEvent(e);
    FormResize();
}

// A quarter of the height less 30 for each population and for the sample; the statistic's
// distribution takes the rest. Pinned so, the pictures keep the window from being any lower: in a
// window kept inside a screen too low for it they may be lower, down to the rule's least.
void Tsampling2Form::FormResize() {
    constexpr int least = 80 - 12;
    const int h = std::max(80, (height() - 30) / 4) - 12;
    for (common::tpicturebox* box : {PaintBox1, PaintBox6, PaintBox2}) {
        if (!lowered_) {
            box->setFixedHeight(h);
            continue;
        }
        box->setMinimumHeight(least);
        box->setMaximumHeight(h);
    }
}

// ------------------------------------------------------------------------------ set-up

void Tsampling2Form::prepareform() {
    stats::Tsampling2Form::prepareform();
    // The shape is applied when the window is first activated.
}

void Tsampling2Form::setform() {
    stats::Tsampling2Form::setform();
    SetReady(false);
    // The Classic list has three tests; a later one reads as the first.
    stats::tdistsampling& s = Setup();
    if (s.statistic < 0 || s.statistic > 2) s.statistic = 0;
    ComboBox2->setCurrentIndex(s.statistic);
    SetReady(true);
}

bool Tsampling2Form::OpenSetupFile(const std::string& name) {
    if (!stats::Tsampling2Form::OpenSetupFile(name)) return false;
    ComboBox1Change();
    return true;
}

void Tsampling2Form::FormActivate() {
    // A run keeps its stock, statistics and timers; the reset waits for an idle activation.
    if (!Ready() || RunControl().running()) return;
    ComboBox1Change();
}

void Tsampling2Form::ShowKindPages() {
    const bool props = Run().proportions();
    for (QStackedWidget* book : {Notebook1, Notebook2, Notebook3})
        book->setCurrentIndex(props ? DefaultPage : StatisticsPage);
    TrackBar1->setVisible(props);
    TrackBar2->setVisible(props);
    Memo3->setVisible(!props);
    zettitel();
    ComboBox3->setVisible(props);
    ComboBox2->setVisible(!props);
    for (QWidget* w : std::initializer_list<QWidget*>{UpDownLeft, UpDownRight, Label74}) w->setVisible(!props);
    Label42->hide();
    Label44->hide();
}

void Tsampling2Form::ComboBox1Change() {
    hold_.stop();
    if (Run().proportions()) {
        const bool was = Ready();
        SetReady(false);
        TrackBar1->setValue(int(rtl::Round(Setup().proportion1 * 100)));
        SetReady(was);
    }
    stats::Tsampling2Form::ComboBox1Change();
}

void Tsampling2Form::zettitel() {
    // Always the test of the list of numeric tests, the proportions' too.
    const std::string test = codec::FromQString(ComboBox2->currentText());
    GroupStatistics->setTitle(Q(rtl::Format("Stats %s", {rtl::LowerCase(test)})));
}

// Population 1 only; every shape can be drawn (a built-in one becomes the own distribution).
void Tsampling2Form::PopulationMouse(int population, int x, int y, int kind) {
    if (population != 1) return;
    if (kind != 1) {
        stats::Tsampling2Form::PopulationMouse(1, x, y, kind);
        return;
    }
    // Drawing a proportion changes nothing that shows: the two outcomes keep their sum.
    if (Run().proportions()) return;
    const stats::tchartframe& f = Frame(PicturePopulation1);
    const int start = f.axisstart + f.w / 2;
    if (x <= start || x >= f.axisstart + 80 * f.w) return;
    stats::Tsampling2Form::PopulationMouse(1, x - start + f.axisstart, y, kind);
}

// ------------------------------------------------------------------------------ run

void Tsampling2Form::StartRun() {
    hold_.stop();
    stats::Tsampling2Form::StartRun();
    // The proportions can still be moved during a run.
    TrackBar1->setEnabled(true);
    TrackBar2->setEnabled(true);
    View().sample1landed = false;
}

void Tsampling2Form::StopRun() {
    hold_.stop();
    stats::Tsampling2Form::StopRun();
}

// volgendestap's own part: the control has queued what is owed; a fall under way stops there.
void Tsampling2Form::Step() {
    common::SimulationRunControl& c = RunControl();
    c.SetTimer2(false);
    hold_.stop();
    toonuitvoer();
}

void Tsampling2Form::toonuitvoer() {
    common::SimulationRunControl& c = RunControl();
    const int k = c.TakeOwed();
    if (k <= 0) return;
    const bool fast = c.speedmode() == common::ModeFast;
    hold_.stop();
    stats::tsampling2run& m = Run();
    m.TakePairs(k, fast, c.stockbatch);
    Label42->setText(QString::number(m.showncount));
    tekenlabelssample(true);
    if (fast) {
        SetPhase(0);
        View().sample1landed = true;
        c.SetTimer2(false);
        tekensample();
    } else {
        SetPhase(1);
        View().sample1landed = false;
        // While the dots of a pair fall the clock waits; the statistic's landing starts it again.
        if (!View().barchart) c.SetTimer1(false);
        c.fall.Prepare(m.n1, common::tfallpacer::PerInterval);
        tekensample();
        c.StartFall();
    }
    drawsamples();
    tekenlabels(true);
    tekenchikwadraat();
}

void Tsampling2Form::Timer2Timer() {
    common::SimulationRunControl& c = RunControl();
    if (c.speedmode() == common::ModeFast) return;
    stats::tsampling2run& m = Run();
    stats::tsamplepair* p = m.Current();
    if (!p || FallPhase() == 0) {
        c.SetTimer2(false);
        return;
    }
    if (FallPhase() == 1 || FallPhase() == 2) {
        auto& values = FallPhase() == 1 ? p->values1 : p->values2;
        const bool done = c.fall.Tick(c.now());
        for (int i = 0; i < int(values.size()); ++i) values[size_t(i)].landed = i < c.fall.landed() ? 1 : 0;
        if (!done) {
            tekensample();
            const int i = c.fall.falling();
            if (!View().barchart && i >= 0 && i < int(values.size())) {
                DrawClassicFallingValue(Bitmap(PictureSample).Canvas(), Frame(PictureSample), m, FallPhase(),
                                        values[size_t(i)], c.fall.fallcounter);
                PaintBox2->SetPicture(Bitmap(PictureSample).Image());
            }
            return;
        }
        for (stats::tposition& v : values) v.landed = 1;
        if (FallPhase() == 1) {
            // Sample 2's values fall next, one after the other.
            SetPhase(2);
            c.fall.Prepare(m.n2, common::tfallpacer::PerInterval);
            tekensample();
            c.StartFall();
            return;
        }
        View().sample1landed = true;
        tekensample();
        SetPhase(3);
        statcounter_ = 0;
        c.SetTimer2(true, 100);
        return;
    }
    ++statcounter_;
    if (statcounter_ >= 10) {
        c.SetTimer2(false);
        SetPhase(0);
        m.MarkCurrentShown();
        drawsamples();
        // A normal run whose clock waited for the landing goes on after a second's look.
        if (c.running() && c.speedmode() == common::ModeNormal && !c.timer1().enabled) hold_.start();
        return;
    }
    drawsamples();
    if (Known(p->value)) {
        const stats::tchartframe& f = Frame(PictureStatistic);
        canvas::tbitmap& b = Bitmap(PictureStatistic);
        stats::DrawFallingPairStatistic(b.Canvas(), f, f.X(p->value), statcounter_, canvas::clBlue);
        PaintBox3->SetPicture(b.Image());
    }
}

// ------------------------------------------------------------------------------ pictures

void Tsampling2Form::tekenverdeling() {
    canvas::tbitmap& b = Bitmap(PicturePopulation1);
    Fit(b, PaintBox1);
    Frame(PicturePopulation1) = DrawClassicPopulation(Run(), 1, b, View(), SampleWidth());
    PaintBox1->SetPicture(b.Image());
}

void Tsampling2Form::tekenverdeling2() {
    canvas::tbitmap& b = Bitmap(PicturePopulation2);
    Fit(b, PaintBox6);
    DrawClassicPopulation(Run(), 2, b, View(), SampleWidth());
    PaintBox6->SetPicture(b.Image());
}

void Tsampling2Form::tekensample() {
    canvas::tbitmap& b = Bitmap(PictureSample);
    Fit(b, PaintBox2);
    Frame(PictureSample) = DrawClassicPairSample(Run(), b, View(), SampleWidth());
    PaintBox2->SetPicture(b.Image());
}

void Tsampling2Form::drawsamples() {
    canvas::tbitmap& b = Bitmap(PictureStatistic);
    Fit(b, PaintBox3);
    Frame(PictureStatistic) = DrawClassicStatisticChart(Run(), b, View(), Separators(), SampleWidth());
    PaintBox3->SetPicture(b.Image());
}

// ------------------------------------------------------------------------------ launcher

void RegisterSampling2Module() {
    stats::RegisterModule(Sampling2ModuleCode, [](int&) { StartMaximised<Tsampling2Form>(); });
}

}  // namespace classic
