/*
 * Draws the Lorenz curve of one variable in a window and sends the same picture to the output or
 * to Word. maakuitvoer collects the figures into data_, and tekenlorentz turns data_, the axes and
 * the title into chart_, which the paint box copies to the screen. A change therefore takes two
 * steps in order: collect again if the variable or the division changed, then ask the paint box to
 * update. The dialogs for choosing and dividing run between verdwijneditor and showeditor, also
 * when they are cancelled.
 */
#include "stats/analysis/ui/lorentzform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/splitsenform.h"
#include "stats/data/dataset.h"
#include "stats/draw/helptopic.h"
#include "stats/math/entryrules.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"
#include "platform/canvas/screenpainter.h"

namespace stats {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const char* text, const char* hint = nullptr)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint) b->setToolTip(QString::fromLatin1(hint));
    return b;
}

QAction* Item(QMenu* menu, const char* name, const char* text, bool checkable = false)
{
    QAction* a = menu->addAction(QString::fromLatin1(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkable);
    return a;
}

// Every paint draws the picture and copies it when drawing succeeded.
class tlorenzpaintbox : public QWidget {
public:
    tlorenzpaintbox(TLorentzform* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Drawing happens in the form, not here, because the two output buttons use the same
        // chart_; with no panels no picture is copied.
        if (!form_->tekenlorentz()) return;
        QPainter p(this);
        canvas::ShowPicturesEvenly(p);
        p.drawImage(0, 0, form_->ChartBitmap().Image());
    }

private:
    TLorentzform* form_;
};

}  // namespace

TLorentzform::TLorentzform(QWidget* parent) : common::TshoweditForm(parent)
{
    setObjectName("Lorentzform");
    setWindowTitle("Lorenz curve");
    resize(800, 600);
    setWindowState(windowState() | Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    Lorenzcurve1 = bar->addMenu("Lorenz curve");
    Lorenzcurve1->setObjectName("Lorenzcurve1");
    Variable1 = Item(Lorenzcurve1, "Variable1", "Variable...");
    Title1 = Item(Lorenzcurve1, "Title1", "Title...");
    Divide1 = Item(Lorenzcurve1, "Divide1", "Divide");
    Buttons1 = Item(Lorenzcurve1, "Buttons1", "Buttons", true);
    // Matches the visible Panel1 at the start. The menu repeats the panel's Variables, Title,
    // Divide and Close, which keeps them in reach while the panel is hidden.
    Buttons1->setChecked(true);
    Lorenzcurve1->addSeparator();
    Close1 = Item(Lorenzcurve1, "Close1", "Close");

    auto* body = new QHBoxLayout;
    layout->addLayout(body, 1);
    PaintBox1 = new tlorenzpaintbox(this, this);
    PaintBox1->setObjectName("PaintBox1");
    body->addWidget(PaintBox1, 1);
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    body->addWidget(Panel1);
    auto* side = new QVBoxLayout(Panel1);
    Button1 = Button(Panel1, "Button1", "Variables");
    Button4 = Button(Panel1, "Button4", "Title");
    Button2 = Button(Panel1, "Button2", "Divide");
    for (QPushButton* b : {Button1, Button4, Button2}) side->addWidget(b);
    side->addStretch(1);
    editorbutton = makeeditorbutton(Panel1);
    BitBtn4 = Button(Panel1, "BitBtn4", "Output", "Output");
    BitBtn2 = Button(Panel1, "BitBtn2", "Word", "Word");
    helpbtn = Button(Panel1, "helpbtn", "Help", "Help");
    okbtn = Button(Panel1, "okbtn", "Close", "Close");
    side->addWidget(editorbutton);
    for (QPushButton* b : {BitBtn4, BitBtn2, helpbtn, okbtn}) side->addWidget(b);

    for (t_as* a : {&axes_.horizontalaxis, &axes_.verticalaxis}) {
        a->minimum = 0;
        a->maximum = 100;
    }
    connect(Button1, &QPushButton::clicked, this, &TLorentzform::Button1Click);
    connect(Variable1, &QAction::triggered, this, &TLorentzform::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TLorentzform::Button4Click);
    connect(Title1, &QAction::triggered, this, &TLorentzform::Button4Click);
    connect(Button2, &QPushButton::clicked, this, &TLorentzform::Button2Click);
    connect(Divide1, &QAction::triggered, this, &TLorentzform::Button2Click);
    // Qt flips the check mark before it sends triggered, so prepareform already reads the new
    // state.
    connect(Buttons1, &QAction::triggered, this, [this] { prepareform(); });
    connect(BitBtn4, &QPushButton::clicked, this, &TLorentzform::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TLorentzform::BitBtn2Click);
    connect(helpbtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(okbtn, &QPushButton::clicked, this, &QDialog::close);
    connect(Close1, &QAction::triggered, this, &QDialog::close);
}

TLorentzform::~TLorentzform() = default;

void TLorentzform::SetVariable(const tvariabele* v)
{
    variable_ = CurrentDataSet ? tvariablehandle(*CurrentDataSet, v) : tvariablehandle();
}

const tvariabele* TLorentzform::Variable() const { return variable_.Find(CurrentDataSet.get()); }

void TLorentzform::prepform() { prepareeditorbuttons(editorbutton); }

void TLorentzform::SetCaption()
{
    setWindowTitle(QString::fromStdString(CaptionWithDataSetUtf8("Lorenz curve | ", CurrentDataSet.get())));
}

// Collects without painting, so an open window needs an update afterwards. A missing variable or
// data set replaces data_ by a default one, so that the figures of an earlier variable are not
// drawn again.
void TLorentzform::maakuitvoer()
{
    const tvariabele* v = Variable();
    if (!v || !CurrentDataSet) {
        data_ = tlorenzdata();
        return;
    }
    data_ = CollectLorenz(*CurrentDataSet, *v);
}

void TLorentzform::prepareform()
{
    Panel1->setVisible(Buttons1->isChecked());
    // One variable is listed, so dividing is always offered.
    Button2->setVisible(true);
}

// False means that there is nothing to draw, and the paint event and both output buttons then
// stop. True leaves a fresh picture in chart_.
bool TLorentzform::tekenlorentz()
{
    if (data_.panels.empty()) return false;
    prepareform();
    // The picture follows the paint box but is at least 50 by 50 pixels: a box of 30 by 400 gives
    // 50 by 400.
    chart_.SetSize(std::max(PaintBox1->width(), 50), std::max(PaintBox1->height(), 50));
    titleheight_ = DrawLorenz(chart_, axes_, data_, title);
    return true;
}

void TLorentzform::refreshcalculations()
{
    maakuitvoer();
    prepareform();
    PaintBox1->update();
}

void TLorentzform::Button1Click()
{
    tvariablechoice c;
    c.caption = "Lorenz curve";
    c.helpcontext = HelpContext;
    c.mask = 19;
    c.minimumvalues = 2;
    c.accept = LorenzListed;
    c.takeonly = false;
    verdwijneditor();
    // Only an accepted, non-empty choice is taken up; otherwise variable and curve stay as they
    // are, and showeditor runs all the same.
    if (ChooseOneVariable(c) && !c.result.empty()) {
        SetVariable(c.result.front());
        maakuitvoer();
        PaintBox1->update();
    }
    showeditor();
}

void TLorentzform::Button4Click()
{
    std::string text = title;
    // Edits a copy, so a cancelled question leaves the title alone. The collected figures do not
    // depend on it, and a repaint is enough.
    if (!common::AskText("Title for Lorenz curve", "Title", text)) return;
    title = text;
    PaintBox1->update();
}

void TLorentzform::Button2Click()
{
    verdwijneditor();
    if (DivideDataSet(this)) {
        // The figures were collected under the old division, so they are collected again; the
        // caption is then rebuilt from the data set.
        refreshcalculations();
        SetCaption();
    }
    showeditor();
}

// Draws again first, so the output has the current size and title rather than the last painted
// ones.
void TLorentzform::BitBtn4Click()
{
    if (tekenlorentz()) ShowBitmapOutput(chart_, this);
}

void TLorentzform::BitBtn2Click()
{
    if (tekenlorentz()) woordForm().plaatjenaarword(chart_.Image());
}

// Sets the variable before maakuitvoer, which reads it; data_ is filled by the time ShowModal
// brings up the window.
void OpenLorenzCurve(QWidget* owner, const tvariabele* variable)
{
    auto* w = new TLorentzform(owner);
    w->prepform();
    w->SetVariable(variable);
    w->SetCaption();
    w->title.clear();
    w->maakuitvoer();
    w->ShowModal();
}

}  // namespace stats
