/*
 * Builds the window for the power of the binomial test and keeps its fields, model and pictures in
 * step. A change in a field goes to a setter of the model, and ShowResults then shows the region,
 * the pictures and the power, or blanks them and gives the reason while a probability is refused.
 * A drag in the lower picture takes the same road: DragTo writes the new p1 into its field, and
 * the field's change signal does the rest. The last drawn pictures are kept, because their line
 * position and scale decide what a press or a drag means.
 */
#include "stats/modules/tests/ui/betaform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/numbertext.h"
#include "stats/app/settings.h"
#include "stats/modules/tests/ui/hypotheseform1.h"

namespace stats {

namespace {

QString BetaQ(const std::string& s) { return codec::ToQString(s); }
std::string BetaS(const QString& s) { return codec::FromQString(s); }

const char* const BetaGeneralHint =
    "Power curve\r\nThe power of a test is the probability that the null hypothesis is rejected. This probability "
    "depends on the value of the alternative parameter. It is the part of the distribution above the critical "
    "region.";
const char* const CurveHint =
    "The power curve is the graph of the power as a function of the alternative parameter value.";

// Why a typed probability is not used: the reader's own words for a text that is no number, else
// the range the window asks for.
std::string PowerProbabilityRefusal(const std::string& text) {
    // A text that reads as a number, such as 1.5, gets the range message, since only its size can
    // be the trouble. A text that TextToReal rejects gets the words from error, and if there are
    // none it falls back on the range message, so the notice has a text in each case.
    extended v = 0;
    std::string error;
    if (!TextToReal(text, v, error) && !error.empty()) return error;
    return "Choose probability between 0 and 1";
}

}  // namespace

// test_ is a reference into model_, so model_ must be set first. Members are initialised in the
// order of their declaration, and the class declares model_ before test_. A null model or drawing
// is replaced by the plain one, so the other methods use both without a check.
Tbetaform::Tbetaform(QWidget* parent, std::unique_ptr<tpowertest> model, std::unique_ptr<tpowerdrawing> drawing)
    : tbinomialpairform(parent, "betaform", QStringLiteral("Power of the binomial test"), PowerHelpContext),
      model_(model ? std::move(model) : std::make_unique<tpowertest>()),
      test_(*model_),
      drawing_(drawing ? std::move(drawing) : std::make_unique<tpowerdrawing>()) {
    QHBoxLayout* row = SettingsRow();
    QWidget* settings = row->parentWidget();

    auto* nul = Named(new QGroupBox(QStringLiteral("Null hypothesis"), settings), "GroupBox1");
    auto* g1 = new QGridLayout(nul);
    g1->addWidget(Named(new QLabel(QStringLiteral("p<sub>0</sub> ="), nul), "Label6"), 0, 0);
    Edit1 = Named(new QLineEdit(QStringLiteral("0.5"), nul), "Edit1");
    g1->addWidget(Edit1, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("Significance level (alpha)"), nul), 1, 0);
    ComboBox2 = Named(new QComboBox(nul), "ComboBox2");
    ComboBox2->setEditable(true);
    for (extended a : {0.1L, 0.05L, 0.025L, 0.01L, 0.005L, 0.001L, 0.0005L}) ComboBox2->addItem(BetaQ(rtl::FloatToStr(a)));
    ComboBox2->setCurrentIndex(1);
    g1->addWidget(ComboBox2, 1, 1);
    row->addWidget(nul);

    auto* test = Named(new QGroupBox(QStringLiteral("Test"), settings), "GroupBox2");
    auto* g2 = new QGridLayout(test);
    RadioButton1 = Named(new QRadioButton(QStringLiteral("Left side"), test), "RadioButton1");
    RadioButton2 = Named(new QRadioButton(QStringLiteral("Right side"), test), "RadioButton2");
    RadioButton3 = Named(new QRadioButton(QStringLiteral("Both sides"), test), "RadioButton3");
    RadioButton3->setChecked(true);
    g2->addWidget(RadioButton1, 0, 0);
    g2->addWidget(RadioButton2, 1, 0);
    g2->addWidget(RadioButton3, 2, 0);
    g2->addWidget(new QLabel(QStringLiteral("Count"), test), 0, 1);
    LMDSpinEdit1 = Named(new QSpinBox(test), "LMDSpinEdit1");
    // The range has to come before the value: a new QSpinBox runs from 0 to 99 and would cut the
    // starting value 100 down to 99.
    LMDSpinEdit1->setRange(0, 1000);
    LMDSpinEdit1->setValue(100);
    g2->addWidget(LMDSpinEdit1, 0, 2);
    g2->addWidget(Named(new QLabel(QStringLiteral("Critical region"), test), "Label4"), 1, 1);
    Label5 = Named(new QLabel(test), "Label5");
    Label5->setMinimumWidth(140);
    g2->addWidget(Label5, 1, 2);
    row->addWidget(test);

    auto* alt = Named(new QGroupBox(QStringLiteral("Alternative parameter-value "), settings), "GroupBox3");
    auto* g3 = new QGridLayout(alt);
    g3->addWidget(Named(new QLabel(QStringLiteral("p<sub>1</sub> ="), alt), "Label3"), 0, 0);
    Edit2 = Named(new QLineEdit(QStringLiteral("0.6"), alt), "Edit2");
    g3->addWidget(Edit2, 0, 1);
    Label10 = Named(new QLabel(alt), "Label10");
    Label10->setMinimumWidth(120);
    g3->addWidget(Label10, 1, 0, 1, 2);
    row->addWidget(alt);
    row->addStretch(1);

    auto* splitter = Named(new QSplitter(Qt::Vertical, this), "Splitter1");
    PaintBox1 = new ttestpaintbox(splitter, "PaintBox1");
    PaintBox1->setMinimumSize(300, 120);
    PaintBox2 = new ttestpaintbox(splitter, "PaintBox2");
    PaintBox2->setMinimumSize(300, 120);
    splitter->addWidget(PaintBox1);
    splitter->addWidget(PaintBox2);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 400});
    Outer()->addWidget(splitter, 1);
    faltbutton = Named(new common::trednotice(PaintBox1), "faltbutton");
    faltbutton->hide();

    hints->Add(QStringLiteral("shintalgemeen"), QString::fromLatin1(BetaGeneralHint));
    hints->Add(QStringLiteral("shintgrafiek"), QString::fromLatin1(CurveHint));
    // Closing the curve's hint closes the general one too.
    hints->SetLeader(QStringLiteral("shintgrafiek"));

    // No field is read into the model here. The region comes from the values the model starts
    // with, so the starting texts and choices above have to agree with those. The signals are
    // connected afterwards, so filling the fields has sent nothing to the model.
    test_.maakallegrenzen();
    Label5->setText(BetaQ(test_.regiontext));

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(ComboBox2, &QComboBox::currentTextChanged, this, [this] { ComboBox2Change(); });
    connect(LMDSpinEdit1, &QSpinBox::valueChanged, this, [this] { LMDSpinEdit1Change(); });
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            // toggled comes both from the button that goes off and from the one that goes on; the
            // test makes one change of side count once.
            if (on) RadioButton1Click();
        });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    PaintBox1->OnResize = [this] { tekentweebin(); };
    PaintBox2->OnResize = [this] { tekentweebin(); };
    PaintBox2->OnMousePress = [this](QMouseEvent* e) { PaintBox2MouseDown(e); };
    PaintBox2->OnMouseMove = [this](QMouseEvent* e) { PaintBox2MouseMove(e); };
    PaintBox2->OnMouseRelease = [this](QMouseEvent* e) { PaintBox2MouseUp(e); };
    built_ = true;
}

Tbetaform::~Tbetaform() = default;

void Tbetaform::maakallegrenzen() {
    test_.maakallegrenzen();
    Label5->setText(BetaQ(test_.regiontext));
}

void Tbetaform::tekentweebin() {
    if (!built_) return;
    // A resize comes straight here without passing ShowResults, so a refused value may still stand
    // in a field. The blank pictures are then made again at the new size.
    if (Refused()) {
        ClearPictures();
        return;
    }
    guard_.Run([this] {
        upper_.SetSize(std::max(PaintBox1->width(), 50), std::max(PaintBox1->height(), 50));
        lower_.SetSize(std::max(PaintBox2->width(), 50), std::max(PaintBox2->height(), 50));
        const tpowerpictures drawn = drawing_->Draw(test_, upper_, lower_, ActiveProfile().invbeta);
        // When nothing was drawn, pictures_ keeps the former drawing, just as the boxes do. The
        // line that can be pressed then still matches the line on the screen.
        if (!drawn.drawn) return;
        pictures_ = drawn;
        PaintBox1->SetPicture(upper_.Image());
        PaintBox2->SetPicture(lower_.Image());
        Label10->setText(BetaQ(test_.PowerLabel()));
    });
}

// An alpha or n that cannot be used is ignored: the values before stay. A p0 or p1 that cannot be
// used is refused on the notice, and the region, the pictures and the power go blank until it is
// mended, so that nothing on screen belongs to a value other than the one typed.
void Tbetaform::Edit1Change() {
    // Each probability has its own flag, and a field changes just its own. If p0 is mended while
    // p1 is still refused, the notice stays up and now gives the reason for p1; if both are
    // refused, p0 goes first.
    refused_[0] = !test_.SetP0Text(BetaS(Edit1->text()));
    ShowResults();
}

void Tbetaform::ComboBox2Change() {
    if (!test_.SetAlphaText(BetaS(ComboBox2->currentText()))) return;
    ShowResults();
}

void Tbetaform::LMDSpinEdit1Change() {
    if (!test_.SetN(BetaS(LMDSpinEdit1->cleanText()), LMDSpinEdit1->value())) return;
    ShowResults();
}

void Tbetaform::RadioButton1Click() {
    test_.SetSide(RadioButton1->isChecked() ? LeftSide : RadioButton2->isChecked() ? RightSide : BothSides);
    ShowResults();
}

void Tbetaform::Edit2Change() {
    refused_[1] = !test_.SetP1Text(BetaS(Edit2->text()));
    if (refused_[1]) test_.recompute = true;  // a refused drop must not keep the next typed p1 from rescaling
    ShowResults();
}

void Tbetaform::ShowResults() {
    if (!Refused()) {
        faltbutton->hide();
        Label5->setText(BetaQ(test_.regiontext));
        tekentweebin();
        return;
    }
    const QLineEdit* edit = refused_[0] ? Edit1 : Edit2;
    faltbutton->ShowMessage(BetaQ(PowerProbabilityRefusal(BetaS(edit->text()))));
    Label5->clear();
    Label10->clear();
    ClearPictures();
}

void Tbetaform::ClearPictures() {
    dragging_ = false;
    pictures_ = tpowerpictures();  // no line to press or drag
    for (ttestpaintbox* box : {PaintBox1, PaintBox2}) {
        // A QImage without width or height is a null image and cannot be filled, hence at least 1
        // by 1 pixel.
        QImage blank(std::max(box->width(), 1), std::max(box->height(), 1), QImage::Format_RGB32);
        blank.fill(Qt::white);
        box->SetPicture(blank);
    }
}

// ------------------------------------------------------------------------------- dragging p1
void Tbetaform::PaintBox2MouseDown(QMouseEvent* e) {
    if (PressesLine(e, pictures_.lower.linepixel, pictures_.drawn)) dragging_ = true;
}

void Tbetaform::PaintBox2MouseMove(QMouseEvent* e) {
    const int x = int(e->position().x());
    if (dragging_) {
        DragTo(x, true);
        return;
    }
    ShowLineCursor(PaintBox2, x, pictures_.lower.linepixel, pictures_.drawn);
}

// The release passes false for ranged. A drop beside the plot is thus accepted as long as its
// value lies strictly between 0 and 1, whereas a move to the same place is ignored.
void Tbetaform::PaintBox2MouseUp(QMouseEvent* e) {
    if (!dragging_) return;
    dragging_ = false;
    DragTo(int(e->position().x()), false);
}

// While dragging the range, scale and region stay; only p1 and the pictures change.
void Tbetaform::DragTo(int x, bool ranged) {
    // lo refers into pictures_, which the redraw set off by setText replaces, so nothing may read
    // it after that call.
    const tbarpicture& lo = pictures_.lower;
    if (ranged && !(x > lo.left && x < lo.right)) return;
    // A drop beyond the parameter's own range is no p1: the line stays where it was.
    const extended p = lo.ValueAt(x);
    if (!(p > 0 && p < 1)) return;
    const std::string text = rtl::Format("%.5f", {p});
    // QLineEdit sends no change signal when it gets the text it already has. Without this return
    // recompute would be cleared with no Edit2Change to follow, and the flag would still be down
    // when the next p1 is typed. Five decimals also set the step of the drag: 0.612341 and
    // 0.612343 both give 0.61234.
    if (BetaS(Edit2->text()) == text) return;
    // The flag must be down before setText, because that call runs Edit2Change, and with it the
    // model's setter and the redraw, before it returns.
    test_.recompute = false;
    Edit2->setText(BetaQ(text));
}

// ------------------------------------------------------------------------------- tool bar
void Tbetaform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(BetaGeneralHint), QPoint(100, 200));
    hints->ShowPointingAt(QStringLiteral("shintgrafiek"), QString::fromLatin1(CurveHint), PaintBox2);
}

void startenbeta() {
    auto* window = new Tbetaform;
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

STATS_REGISTER_MODULE(stats::PowerModuleCode, [](int&) { stats::startenbeta(); })
