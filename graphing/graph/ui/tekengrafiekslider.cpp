// The graphing window's slider panel: the frames filled from the document's sliding parameters,
// their changes applied to the formulas and curves, and the redraw that follows.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "graphing/formula/evaluate.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/ui/flijst.h"
#include "graphing/graph/ui/frame1.h"
#include "graphing/graph/ui/tekengrafiek.h"
#include "graphing/graph/ui/tracekrommeform.h"
#include "platform/codec/codec.h"
#include "platform/widgets/drawgrid.h"

namespace graphing {

namespace {

// The inverse of the conversion in vulschuiven: labels show UTF-8 text, while the names in the
// document use the program's own encoding. Without it a name with special characters would not
// match its parameter.
std::string LabelName(const TFrame1* f) { return codec::FromUtf8(f->Label1->text().toStdString()); }


}  // namespace

// The layout stacks the frames in the order they are made: Framekromme on top, then Frame3, Frame2
// and Frame4. vulschuiven fills them so that the names read in alphabetical order from top to
// bottom. They start hidden and belong to the panel, which deletes them.
void Ttekengrafiekform::CreateSliderFrames(QWidget* panel)
{
    auto* stack = new QVBoxLayout(panel);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    auto make = [&](const char* name) {
        auto* f = new TFrame1(panel);
        f->setObjectName(QString::fromLatin1(name));
        stack->addWidget(f);
        f->hide();
        connect(f, &TFrame1::Edit1Change, this, &Ttekengrafiekform::frame1Edit1Change);
        return f;
    };
    Framekromme = make("Framekromme");
    // frame1Edit1Change applies parameters only for a frame with Tag 0. Any other value keeps the
    // movement of t away from the formulas.
    Framekromme->Tag = 5;
    Framekromme->Label1->setText(QStringLiteral("t"));
    Frame3 = make("Frame3");
    Frame2 = make("Frame2");
    Frame4 = make("Frame4");
    for (TFrame1* f : {Frame4, Frame2, Frame3}) {
        f->SpeedButton2->setToolTip(QStringLiteral("Original"));
        f->SpeedButton1->setToolTip(QStringLiteral("Automatic"));
        f->TrackBar1->setToolTip(QStringLiteral("Speed"));
    }
    connect(Frame4->ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int) { frame1ComboBox1Change(); });
}

void Ttekengrafiekform::vulschuiven()
{
    tfunctielijst* d = document();
    // Read before the list is cleared, so that the parameter chosen by the user can be found again
    // after refilling.
    const QString remembered = Frame4->ComboBox1->currentText();
    {
        // Clearing would otherwise raise currentIndexChanged and run frame1ComboBox1Change halfway
        // through the rebuilding.
        QSignalBlocker block(Frame4->ComboBox1);
        Frame4->ComboBox1->clear();
    }
    // The entries hold pointers to parameters inside the document. They are dropped even when
    // there is no document, and this method must run again whenever graphs or their parameters are
    // replaced.
    sliderparameters_.clear();
    if (!d) return;

    std::set<std::string> collected;
    auto add = [&](const std::string& name, tparam* p) {
        // The first graph with a name supplies the value and range of its slider: with "a" in two
        // formulas there is one slider, starting at the value of the first. A null parameter does
        // not claim the name, so a later graph can still supply it.
        if (p && collected.insert(name).second) sliderparameters_.emplace_back(name, p);
    };
    for (tgraphitem& item : d->items) {
        if (tfunctie* f = item.formula.get()) {
            if (f->slidermode && f->params && !f->params->empty()) {
                f->familysize = 1;
                for (tparamentry& e : *f->params) add(e.name, &e.param);
            }
        } else if (tkromme* k = item.curve.get()) {
            if (k->sliders && k->parameters && !k->parameters->empty()) {
                k->familysize = 1;
                for (const tcurveparam& cp : *k->parameters) add(cp.name, cp.Param());
            }
        }
    }
    // The sorting ignores case but the set above does not, so "a" and "A" both get an entry; being
    // stable, the sort leaves them in document order.
    std::stable_sort(sliderparameters_.begin(), sliderparameters_.end(), [](const auto& a, const auto& b) {
        return rtl::CompareText(a.first, b.first) < 0;
    });
    {
        QSignalBlocker block(Frame4->ComboBox1);
        for (const auto& [name, p] : sliderparameters_)
            Frame4->ComboBox1->addItem(QString::fromStdString(codec::ToUtf8(name)));
    }
    for (TFrame1* f : {Frame4, Frame2, Frame3}) f->StopRun();

    const size_t n = sliderparameters_.size();
    // One parameter uses Frame4, two add Frame2 and three add Frame3. From four on, Frame4 serves
    // alone, with its combo box to choose the parameter.
    Frame4->setVisible(n >= 1);
    Frame2->setVisible(n >= 2 && n <= 3);
    Frame3->setVisible(n == 3);
    Frame4->Label1->setVisible(n <= 3);
    Frame4->ComboBox1->setVisible(n >= 4);

    // Every frame gets its name before any gets its value: applying one frame's value must not
    // hand another frame's old value to the parameter that frame is about to show.
    const bool guard = applyingsliders_;
    applyingsliders_ = true;
    auto show = [this](TFrame1* f, size_t index) {
        f->Label1->setText(QString::fromStdString(codec::ToUtf8(sliderparameters_[index].first)));
    };
    if (n >= 1 && n <= 3) {
        // The last name goes to Frame4: for a, b and c, Frame3 shows a, Frame2 shows b and Frame4
        // shows c.
        show(Frame4, n - 1);
        if (n >= 2) show(Frame2, n - 2);
        if (n == 3) show(Frame3, 0);
        auto value = [this](TFrame1* f, size_t index) {
            const tparam& p = *sliderparameters_[index].second;
            f->SetParameter(true, p.slidervalue, p.maximum, p.minimum);
        };
        value(Frame4, n - 1);
        if (n >= 2) value(Frame2, n - 2);
        if (n == 3) value(Frame3, 0);
    } else if (n >= 4) {
        int index = Frame4->ComboBox1->findText(remembered);
        if (index < 0) index = 0;
        {
            // The signal is blocked and the handler called directly, so it runs exactly once.
            // Setting an index that is already current would raise no signal at all.
            QSignalBlocker block(Frame4->ComboBox1);
            Frame4->ComboBox1->setCurrentIndex(index);
        }
        frame1ComboBox1Change();
    }
    applyingsliders_ = guard;
}

void Ttekengrafiekform::frame1ComboBox1Change()
{
    const int i = Frame4->ComboBox1->currentIndex();
    if (i < 0 || size_t(i) >= sliderparameters_.size()) return;
    // The label is hidden when the combo box is in use, but it still needs the name:
    // ScrollBar2Change reads it to know which parameter gets the value. It is set before the
    // value, so that a change raised by SetParameter goes to the new parameter and not to the
    // previous one.
    Frame4->Label1->setText(QString::fromStdString(codec::ToUtf8(sliderparameters_[size_t(i)].first)));
    schuifaanpassen(*sliderparameters_[size_t(i)].second);
}

void Ttekengrafiekform::schuifaanpassen(const tparam& parameter)
{
    Frame4->SetParameter(true, parameter.slidervalue, parameter.maximum, parameter.minimum);
}

void Ttekengrafiekform::frame1Edit1Change(TFrame1* frame)
{
    if (!frame) return;
    bool curvepoint = false;
    extended cx = UnsetValue, cy = UnsetValue;
    // TakeEditValue stands first so that it runs in every case, even when no curve is traced.
    if (frame->TakeEditValue() && !Framekromme->isHidden() && lastActiveCurve) {
        extended t = 0;
        std::string error;
        if (TextToNumber(codec::FromUtf8(Framekromme->Edit1->text().toStdString()), t, error)) {
            bool okx = false, oky = false;
            cx = EvaluateFunctie(*lastActiveCurve->xformula, okx, t);
            cy = EvaluateFunctie(*lastActiveCurve->yformula, oky, t);
            if (!okx || !oky) cy = UnsetValue;
            curvepoint = true;
        }
    }
    // While the sliders are being filled or applied, a frame still takes its own new value above,
    // but nothing is passed on to the graphs.
    if (applyingsliders_) return;
    if (frame->Tag == 0) ScrollBar2Change();
    if (curvepoint && !Framekromme->isHidden()) {
        showpuntentracekromme(cx, cy);
        if (tracekrommeform) tracekrommeform->docalculations(Framekromme->Value());
    }
}

void Ttekengrafiekform::ScrollBar2Change()
{
    if (!slidersallowed_) return;
    tfunctielijst* d = document();
    if (!d) return;
    // Blocks changes that arrive during the drawing from starting a second pass inside this one;
    // they are picked up by the comparison at the end.
    applyingsliders_ = true;
    const extended before = Frame4->Value();

    std::vector<const TFrame1*> frames{Frame4};
    // isHidden looks at the frame's own state. isVisible would also be false when just the panel
    // around it is hidden.
    if (!Frame2->isHidden()) frames.push_back(Frame2);
    if (!Frame3->isHidden()) frames.push_back(Frame3);
    std::vector<std::pair<std::string, extended>> values;
    // Names and values are read once, before anything is changed, so every graph gets the same set
    // even if a slider moves on meanwhile.
    for (const TFrame1* f : frames) values.emplace_back(LabelName(f), f->Value());

    for (tgraphitem& item : d->items) {
        if (tfunctie* f = item.formula.get()) {
            if (f->params && !f->params->empty() && f->slidermode)
                for (const auto& [name, v] : values) ApplySliderValue(*f, name, v);
        } else if (tkromme* k = item.curve.get()) {
            if (k->parameters && !k->parameters->empty() && k->sliders)
                for (const auto& [name, v] : values) {
                    ApplySliderValue(*k->xformula, name, v);
                    ApplySliderValue(*k->yformula, name, v);
                }
        }
    }
    // The parameters are all in place before the picture and the tables are computed, so both show
    // the same values.
    tekenfuncties();
    preparetabellen();

    applyingsliders_ = false;
    // A change that came in while the graphs were drawn is applied now.
    if (Frame4->Value() != before) ScrollBar2Change();
}

// The open tables follow the sliders: the list's value table, and the value tables without a
// new layout.
void Ttekengrafiekform::preparetabellen()
{
    if (Tlijstform* l = lijstform(); l && !l->Panel3->isHidden() && (activeFunction || activeCurve)) {
        l->preparetabel();
        l->DrawGrid2->Invalidate();
    }
    RefreshTables(false);
}


}  // namespace graphing
