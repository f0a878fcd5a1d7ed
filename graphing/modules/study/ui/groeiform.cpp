/*
 * Turns a starting amount and a growth factor into an exponential formula and keeps its text,
 * percentage and graph in step. A change in either number field ends in maakformule, which
 * compiles the formula, stores it as the first item of document and has tekenf draw it. While one
 * of the fields does not hold a correct number no formula is built, and the picture is drawn
 * without a curve.
 */
#include "graphing/modules/study/ui/groeiform.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/frame/titlepanel.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/asdialogs.h"
#include "graphing/graph/ui/printbmpform.h"
#include "graphing/modules/study/studystate.h"
#include "graphing/modules/study/ui/studybox.h"
#include "platform/codec/codec.h"

namespace graphing {

namespace {

QString GroeiQ(const std::string& s) { return codec::ToQString(s); }

}  // namespace

Tgroeiform::Tgroeiform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("groeiform"));
    setWindowTitle(QStringLiteral("Exponential functions"));
    resize(1000, 700);
    auto* outer = new QVBoxLayout(this);
    auto* title = new common::ttitlepanel(this, QStringLiteral("Exponential functions"));
    ClipboardButton = title->AddButton("ClipboardButton", QStringLiteral("Clipboard"), QStringLiteral("Clipboard"));
    PrinterButton = title->AddButton("PrinterButton", QStringLiteral("Printer"), QStringLiteral("Printer"));
    OnlyPositiveButton =
        title->AddButton("OnlyPositiveButton", QStringLiteral("Only positive"), QStringLiteral("Only positive"));
    GrowthFactorButton =
        title->AddButton("GrowthFactorButton", QStringLiteral("Growth factor"), QStringLiteral("Growth factor"));
    OnlyPositiveButton->setCheckable(true);
    GrowthFactorButton->setCheckable(true);
    AxesButton = title->AddButton("AxesButton", QStringLiteral("Axes"), QStringLiteral("Axes"));
    AddStudyTail(title, editorbutton, HelpButton, MainMenuButton);
    outer->addWidget(title);

    QVBoxLayout* side = AddStudyBody(this, outer, PaintBox1);
    // Each SwitchedGroup call sets l to the layout of the group it makes, so a group's widgets
    // must be added before the next call.
    QVBoxLayout* l;
    FormulaGroup = SwitchedGroup(this, "Formula", QStringLiteral("Formula"), FormulaOn, FormulaOff, l);
    FormulaDisplay = new Tformule(FormulaGroup);
    FormulaDisplay->setObjectName(QStringLiteral("FormulaDisplay"));
    l->addWidget(FormulaDisplay);
    side->addWidget(FormulaGroup);
    NumbersGroup = SwitchedGroup(this, "Numbers", QString(), NumbersOn, NumbersOff, l);
    auto* grid = new QGridLayout;
    StartLabel = new QLabel(QStringLiteral("Starting at"), NumbersGroup);
    FactorLabel = new QLabel(QStringLiteral("Growth factor"), NumbersGroup);
    getalEdit1 = new tnumberedit(NumbersGroup);
    getalEdit1->setObjectName(QStringLiteral("getalEdit1"));
    getalEdit2 = new tnumberedit(NumbersGroup);
    getalEdit2->setObjectName(QStringLiteral("getalEdit2"));
    getalEdit1->Settospin(true);
    getalEdit2->Settospin(true);
    // The window sees the keys of both fields before the fields do, which lets eventFilter refuse
    // some of them.
    getalEdit1->installEventFilter(this);
    getalEdit2->installEventFilter(this);
    grid->addWidget(StartLabel, 0, 0);
    grid->addWidget(getalEdit1, 0, 1);
    grid->addWidget(FactorLabel, 1, 0);
    grid->addWidget(getalEdit2, 1, 1);
    l->addLayout(grid);
    side->addWidget(NumbersGroup);
    PercentGroup = SwitchedGroup(this, "Percent", QStringLiteral("Increase in %"), PercentOn, PercentOff, l);
    Shape1 = new QLabel(PercentGroup);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setMinimumSize(120, 30);
    // The label must fill its own background, otherwise the colour that zetshape puts in its
    // palette would not show.
    Shape1->setAutoFillBackground(true);
    l->addWidget(Shape1);
    side->addWidget(PercentGroup);
    side->addStretch();

    document = NewGraphDocument();
    // The document works on its own copy, so fitting its axes leaves the shared growth axes as
    // they were.
    document->axes = CopyAxes(TheGrowthAxes());
    picture.SetSize(200, 200);

    PaintBox1->resized = [this] { tekenf(); };
    connect(getalEdit1, &tnumberedit::OnChange, this, [this] { getalEdit1Change(); });
    connect(getalEdit2, &tnumberedit::OnChange, this, [this] { getalEdit2Change(); });
    connect(OnlyPositiveButton, &QToolButton::toggled, this, [this] { tekenf(); });
    connect(GrowthFactorButton, &QToolButton::toggled, this, [this] { tekenf(); });
    for (QRadioButton* b : {FormulaOn, FormulaOff, NumbersOn, NumbersOff, PercentOn, PercentOff})
        connect(b, &QRadioButton::toggled, this, [this] { ShowParts(); });
    connect(ClipboardButton, &QToolButton::clicked, this, [this] { CopyPictureToClipboard(picture.Image()); });
    connect(PrinterButton, &QToolButton::clicked, this, [this] { PrintOrCopyBitmap(picture.Image(), this); });
    connect(AxesButton, &QToolButton::clicked, this, [this] { AxesClick(); });
    connect(HelpButton, &QToolButton::clicked, this, [] { ShowHelpTopic(GrowthHelpContext); });
    connect(MainMenuButton, &QToolButton::clicked, this, [this] { accept(); });
}

// Defined here because the header only declares tfunctielijst, and deleting the document needs the
// full type.
Tgroeiform::~Tgroeiform() = default;

bool Tgroeiform::Valid() const { return getalEdit1->correct() && getalEdit2->correct(); }

// Hides only the contents of a group. Its radio buttons stay in sight, so the pupil can switch the
// part on again.
void Tgroeiform::ShowParts() {
    FormulaDisplay->setVisible(FormulaOn->isChecked());
    getalEdit1->setVisible(NumbersOn->isChecked());
    getalEdit2->setVisible(NumbersOn->isChecked());
    Shape1->setVisible(PercentOn->isChecked());
}

void Tgroeiform::prepareform() {
    prepareeditorbuttons(editorbutton);
    const tinstelobject& profile = ActiveProfile();
    PrinterButton->setVisible(profile.printen);
    ShowMainMenuButton(MainMenuButton);
    getalEdit1->SetValueDirect(profile.set_constant_groei);
    getalEdit2->SetValueDirect(profile.set_toename_groei);
    getalEdit1->CheckNumberEditText();
    getalEdit2->CheckNumberEditText();
    getalEdit1->SetIncrement(1);
    // The L suffix gives the step in extended precision; where that is wider than double, a plain
    // 0.1 would bring the double's rounding error into the number.
    getalEdit2->SetIncrement(0.1L);
    // Both fields are filled by now, so this one call builds the percentage as well as the
    // formula; getalEdit1Change would leave the percentage out.
    getalEdit2Change();
    ShowParts();
}

void Tgroeiform::zetshape() {
    if (!Valid()) {
        // No factor, no percentage: the box is emptied rather than keep the last one.
        QPalette pal = Shape1->palette();
        pal.setColor(QPalette::Window, Qt::white);
        Shape1->setPalette(pal);
        Shape1->setText(QString());
        return;
    }
    // A negative growth factor is set to 0 before the colour and caption are worked out from it.
    if (getalEdit2->value() < 0) {
        getalEdit2->SetValueDirect(0);
        getalEdit2->Setvalue(0);
    }
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // takes no argument. The same goes for tekenf further down.
    const tgroeishape s = graphing::zetshape(getalEdit2->value());
    QPalette pal = Shape1->palette();
    const canvas::TColor c = canvas::ColorToRGB(s.colour);
    pal.setColor(QPalette::Window, QColor(canvas::GetRValue(c), canvas::GetGValue(c), canvas::GetBValue(c)));
    Shape1->setPalette(pal);
    PercentGroup->setTitle(GroeiQ(s.caption));
}

void Tgroeiform::getalEdit1Change() {
    // eventFilter refuses the minus key, but a negative amount that gets in without that key is
    // set to 0 here.
    if (getalEdit1->correct() && getalEdit1->value() < 0) {
        getalEdit1->SetValueDirect(0);
        getalEdit1->Setvalue(0);
    }
    maakformule();
}

void Tgroeiform::getalEdit2Change() {
    // zetshape may put 0 in the field whose change is being handled. Should that raise OnChange
    // again, guard_ keeps the nested call out of this block.
    if (!guard_) {
        guard_ = true;
        zetshape();
        if (Valid()) {
            // The decimals follow from the text as typed, because the value alone cannot tell 1.5
            // from 1.50. A factor of 1.05 stands for an increase of 5 %.
            const int d = PercentDecimals(getalEdit2->Text(), getalEdit2->IsPlainNumber());
            Shape1->setText(GroeiQ(PercentText(getalEdit2->value(), d)));
        }
        guard_ = false;
    }
    maakformule();
}

void Tgroeiform::maakformule() {
    // With a field that cannot be read, the last good formula stays in the document and on the
    // display; tekenf merely leaves out the curve.
    if (!Valid()) {
        tekenf();
        return;
    }
    const t_assen& a = *document->axes;
    auto f = GrowthFormula(getalEdit1->Text(), getalEdit2->Text(), a.xname, a.yname);
    // The display gets a copy, since f itself moves into the document below.
    FormulaDisplay->SetFunctie(CopyFunctie(*f));
    FormulaDisplay->RelayoutFormula();
    CompileForAxes(*f, a, false);
    const bool wasempty = document->Count() == 0;
    // After the move f is empty; this plain pointer still reaches the formula, which the document
    // then owns.
    tfunctie* formula = f.get();
    if (wasempty) document->Add(std::move(f));
    else document->items[0].formula = std::move(f);
    // Only the first formula fits the axes. Later ones are drawn on the same axes, so a changed
    // number shows as a changed curve and not as a new scale.
    if (wasempty) document->FitAxes(true, formula, 1);
    tekenf();
}

void Tgroeiform::tekenf() {
    // A paint box without a real size gets no picture; its resized callback draws again later.
    if (PaintBox1->width() < 2 || PaintBox1->height() < 2) return;
    picture.SetSize(PaintBox1->width(), PaintBox1->height());
    tgroeidrawing d;
    d.onlypositive = OnlyPositiveButton->isChecked();
    d.staircase = GrowthFactorButton->isChecked();
    d.curve = Valid();
    // A field that does not hold a correct number is not asked for its value; 1 fills the place.
    d.g = d.curve ? getalEdit2->value() : 1;
    d.graphwidth = ActiveProfile().diktegrafiek;
    d.font.Name = codec::FromQString(PaintBox1->font().family());
    d.font.Size = std::max(PaintBox1->font().pointSize(), 8);
    graphing::tekenf(picture, *document, d);
    PaintBox1->screen.Assign(picture.Image());
    PaintBox1->update();
}

void Tgroeiform::AxesClick() {
    auto result = AskStudyAxes(*this, *document->axes, false);
    if (!result) return;
    // The copy has to be made before the next line moves result away. A cancelled dialog has
    // already returned above, with all axes unchanged.
    document->axes = CopyAxes(*result);
    GrowthAxes = std::move(result);
    // The formula carries the names of the axes and is compiled for them, so it is built anew
    // before the fit. The fit may change the axes after maakformule has drawn, hence the second
    // drawing.
    maakformule();
    document->FitAxes(false, nullptr, 1);
    tekenf();
}

bool Tgroeiform::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == getalEdit1 || watched == getalEdit2)) {
        const QString t = static_cast<QKeyEvent*>(event)->text();
        const auto* edit = static_cast<tnumberedit*>(watched);
        // A starting amount is never negative; a number beyond 1E11 takes no more digits. Only a
        // text that reads as a number counts: an empty or half-typed one ("1/") has no value
        // and must take the digits that complete it.
        if (watched == getalEdit1 && t == QStringLiteral("-")) return true;
        extended typed = 0;
        // 250000000000 reads as 2.5E11 and takes no further digit, while 99999999999 is still
        // below the limit and takes one more.
        if (t.size() == 1 && t[0].isDigit() && rtl::TryStrToFloat(rtl::Trim(edit->Text()), typed) &&
            std::fabs(typed) > 1e11L)
            return true;
    }
    return TshoweditForm::eventFilter(watched, event);
}

void Tgroeiform::changeEvent(QEvent* e) {
    TshoweditForm::changeEvent(e);
    // Coming back to the window (from the assignment text, say) builds the formula again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) maakformule();
}

void startgroei() {
    auto* window = new Tgroeiform;
    // Fills the fields and builds the first formula before the window appears.
    window->prepareform();
    window->ShowModal();
}

}  // namespace graphing
