/*
 * Shows one of six dice graphs, picked by radio button, as a picture in a small tool window. The
 * setters, the radio buttons and a resize all end in tekengrafiek, which redraws from the stored
 * mean, standard deviation and count into bitmap_ and hands the image to PaintBox1. The window
 * deletes itself on closing, and an accepted close first runs OnClosed so that the owner can drop
 * its pointer.
 */
#include "stats/modules/distributions/ui/grafdobbelform.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/canvas/canvas.h"

namespace stats {

TgrafdobbelForm::TgrafdobbelForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("grafdobbelform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Graphs mean, standard deviation , variance"));
    resize(612, 480);
    auto* v = new QVBoxLayout(this);
    RadioGroup1 = new QGroupBox(QStringLiteral("Graphs"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* g = new QGridLayout(RadioGroup1);
    for (int i = 0; i < 6; ++i) {
        items[i] = new QRadioButton(QString::fromLatin1(DiceGraphItems[i]), RadioGroup1);
        items[i]->setObjectName(QStringLiteral("RadioGroup1_%1").arg(i));
        g->addWidget(items[i], i % 3, i / 3);
        connect(items[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) tekengrafiek();
        });
    }
    // This already fires toggled while PaintBox1 is still null; tekengrafiek then returns false
    // without drawing.
    items[0]->setChecked(true);
    v->addWidget(RadioGroup1);
    PaintBox1 = new common::tpicturebox(this, "PaintBox1");
    v->addWidget(PaintBox1, 1);
    PaintBox1->OnResize = [this] { tekengrafiek(); };
}

TgrafdobbelForm::~TgrafdobbelForm() = default;

void TgrafdobbelForm::SetValues(extended mu, extended sigma, int n) {
    mu_ = mu;
    sigma_ = sigma;
    n_ = n;
    tekengrafiek();
}

void TgrafdobbelForm::SetCount(int n) {
    n_ = n;
    tekengrafiek();
}

void TgrafdobbelForm::SetMoments(extended mu, extended sigma) {
    mu_ = mu;
    sigma_ = sigma;
    tekengrafiek();
}

int TgrafdobbelForm::Chosen() const {
    for (int i = 0; i < 6; ++i)
        if (items[i]->isChecked()) return i;
    return 0;
}

bool TgrafdobbelForm::tekengrafiek() {
    if (!PaintBox1) return false;  // still being built
    bitmap_.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    graph_ = stats::tekengrafiek(bitmap_, axes_, Chosen(), mu_, sigma_, n_);
    PaintBox1->SetPicture(bitmap_.Image());
    return graph_.drawn;
}

void TgrafdobbelForm::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // The exchange empties OnClosed before the call, so a repeated close event finds nothing left
    // to run. An ignored close leaves it in place.
    if (e->isAccepted() && OnClosed) std::exchange(OnClosed, nullptr)();
}

}  // namespace stats
