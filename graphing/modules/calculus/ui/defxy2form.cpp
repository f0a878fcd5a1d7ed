/*
 * Runs the dialog in which a function of x and y, its axis ranges, counts and viewing angles are
 * edited against the shared currentTwoVariableModel. vullenform copies the model into the
 * controls; sluiten checks the controls and copies them back, and OK and both save commands go
 * through it. The two angle spins are the exception: they write to the model at once, because
 * tekenvb draws the orientation preview from the model's angles. New and Open put another model in
 * place once the document guard agrees, and then refill the controls.
 */
#include "graphing/modules/calculus/ui/defxy2form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <cmath>
#include <functional>

#include "common/messages/messages.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/helptopics.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/graph/filecaption.h"
#include "graphing/modules/calculus/xydraw.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/filedialog.h"
#include "platform/canvas/screenpainter.h"

namespace graphing {

namespace {

// Creates the model on first use, so callers can work with a reference without testing for null.
// Fetch it afresh after Nieuw1Click or Open1Click: a reference taken earlier does not refer to the
// model they install.
txyobject& Defxy2Model()
{
    if (!currentTwoVariableModel)
        currentTwoVariableModel = txyobject::Create();
    return *currentTwoVariableModel;
}

void WarnOK(const std::string& text) { ShowMessageKind(text, common::mtWarning, common::mbOK); }

// The preview paint box: shows the dialog's picture at every repaint.
class tpreviewbox : public QWidget {
public:
    tpreviewbox(QWidget* parent, std::function<void()> paint) : QWidget(parent), paint_(std::move(paint)) {}
    // Not owned. It points at the form's previewbitmap image, and while it is null the box paints
    // nothing of its own.
    const QImage* picture = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The callback redraws the bitmap at the box's current size before it is shown, so the
        // picture can be drawn unscaled at 0,0.
        paint_();
        if (picture) {
            QPainter p(this);
            canvas::ShowPicturesEvenly(p);
            p.drawImage(0, 0, *picture);
        }
    }

private:
    std::function<void()> paint_;
};

QLabel* Defxy2Caption(QWidget* parent, const char* name, const char* text, int x, int y, int w)
{
    // The text is read as UTF-8 because the angle labels pass multi-byte characters; the object
    // names are plain ASCII, for which Latin-1 is enough.
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, 24);
    return l;
}

tnumberedit* Defxy2RangeEdit(QWidget* parent, const char* name, int x, int y)
{
    auto* e = new tnumberedit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(x, y, 80, 24);
    return e;
}

QSpinBox* Defxy2Spin(QWidget* parent, const char* name, int low, int high, int x, int y)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    // Without this the spin box would keep Qt's default range of 0 to 99, and an angle of -90
    // would be clamped to 0.
    s->setRange(low, high);
    s->setGeometry(x, y, 64, 24);
    return s;
}

// Returns true when the field is wrong, after warning and moving the focus to it. That sense lets
// sluiten chain the calls with ||, which stops at the first wrong field, so the user gets one
// message at a time.
bool Defxy2Incorrect(tnumberedit* e, const char* message)
{
    if (e->correct())
        return false;
    WarnOK(message);
    e->setFocus();
    return true;
}

// An empty editor counts as incorrect and is rejected before the compiler is called. Otherwise the
// formula must compile with x and y as its variables. The live check in the editor, vullenform and
// sluiten share this test, so they agree on what is acceptable.
bool FormulaCorrect(Tformule& e)
{
    return !e.IsEmpty() && CompileFunctie(e.Functie(), "x", "y", false, false, false, true, "", "");
}

}  // namespace

Tdefxy2form::Tdefxy2form(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("defxy2form"));
    setFixedSize(640, 520);

    const tcalculusfilemenu menu = MakeCalculusFileMenu(this, 640);
    Nieuw1 = menu.Nieuw1;
    documentguard = new tdefinitionguard(this);
    Open1 = menu.Open1;
    Bewaar1 = menu.Bewaar1;
    Bewaarals1 = menu.Bewaarals1;
    Hoofdmenu1 = menu.Hoofdmenu1;
    connect(Nieuw1, &QAction::triggered, this, [this] { Nieuw1Click(); });
    connect(Open1, &QAction::triggered, this, [this] { Open1Click(); });
    connect(Bewaar1, &QAction::triggered, this, [this] { Bewaar1Click(); });
    connect(Bewaarals1, &QAction::triggered, this, [this] { Bewaarals1Click(); });

    // The key pad: keys with a text type it, the others apply the editor's command.
    auto* pad = new QWidget(this);
    pad->setObjectName(QStringLiteral("Panel10"));
    pad->setGeometry(8, 30, 624, 70);
    // The callback captures the form and looks up formule1 when it is called, because the editor
    // is created further down. Capturing the pointer itself here would store an unset value.
    Keypad = new tformulakeypad(pad, [this] { return formule1; }, 36, 30, 3);
    Keypad->move(0, 0);
    static const tformulakey keys[] = {
        {"SpeedButton11", "0", "0", 0, nullptr}, {"SpeedButton12", "1", "1", 0, nullptr},
        {"SpeedButton13", "2", "2", 0, nullptr}, {"SpeedButton14", "3", "3", 0, nullptr},
        {"SpeedButton15", "4", "4", 0, nullptr}, {"SpeedButton16", "5", "5", 0, nullptr},
        {"SpeedButton17", "6", "6", 0, nullptr}, {"SpeedButton18", "7", "7", 0, nullptr},
        {"SpeedButton19", "8", "8", 0, nullptr}, {"SpeedButton20", "9", "9", 0, nullptr},
        {"SpeedButton21", ".", ".", 0, nullptr}, {"SpeedButton22", "e", "e", 0, nullptr},
        {"SpeedButton23", "x", "x", 0, nullptr}, {"SpeedButton2", "y", "y", 0, nullptr},
        {"SpeedButton24", "\xCF\x80", nullptr, 8, nullptr}, {"SpeedButton6", "C", nullptr, 10, "Clear"},
        {"SpeedButton25", "sin", "sin", 0, nullptr}, {"SpeedButton26", "cos", "cos", 0, nullptr},
        {"SpeedButton27", "tan", "tan", 0, nullptr}, {"SpeedButton28", "ln", "ln", 0, nullptr},
        {"SpeedButton29", "log", "log", 0, nullptr}, {"SpeedButton30", "a/b", nullptr, 1, nullptr},
        {"SpeedButton31", "x\xCA\xB8", nullptr, 2, nullptr}, {"SpeedButton32", "\xE2\x88\x9A", nullptr, 4, nullptr},
        {"SpeedButton33", "|x|", nullptr, 5, nullptr}, {"SpeedButton34", "( )", nullptr, 6, nullptr},
        {"SpeedButton35", "x\xC2\xB2", nullptr, 12, nullptr}, {"SpeedButton36", "x\xC2\xB3", nullptr, 13, nullptr},
        {"SpeedButton37", "+", nullptr, 101, nullptr}, {"SpeedButton38", "\xE2\x88\x92", nullptr, 102, nullptr},
        {"SpeedButton39", "\xC3\x97", nullptr, 103, nullptr}, {"SpeedButton40", "/", nullptr, 106, nullptr},
    };
    Keypad->AddRows(keys, 16);

    // The white formula panel.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 104, 624, 100);
    // A child widget does not paint its own background by default, so without this the white
    // palette colour set below would not show.
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(pal);
    Label6 = new QLabel(QStringLiteral("f(x,y)="), Panel1);
    Label6->setObjectName(QStringLiteral("Label6"));
    QFont lf(QStringLiteral("Arial"));
    lf.setPixelSize(16);
    lf.setBold(true);
    Label6->setFont(lf);
    Label6->setGeometry(8, 35, 70, 30);
    formule1 = new Tformule(Panel1);
    formule1->setObjectName(QStringLiteral("formule1"));
    formule1->Color = canvas::clWhite;
    formule1->font.Name = "Arial";
    formule1->font.Size = 13;  // 17 pixels
    formule1->kanchange = true;
    formule1->move(84, 20);
    // Stores the verdict in the editor's own correct flag; sluiten does not rely on that flag but
    // runs the test again.
    formule1->Oncorrect = [](Tformule& e) { e.correct = FormulaCorrect(e); };
    // Keeps the editor vertically centred as the formula grows or shrinks. In the panel of height
    // 100, an editor 40 high goes to y = (100 - 40) / 2 = 30. One 120 high would give -10, which
    // max turns into 0 so that its top stays visible.
    formule1->onchangemeasures = [this](Tformule& e) {
        e.move(84, std::max(0, (Panel1->height() - e.height()) / 2));
    };

    // The three rows of ranges and counts.
    struct trow {
        const char *label, *lname, *from, *to, *countlabel, *clname, *spin;
    };
    // The row order matters: row r fills edits[2r] and edits[2r + 1], and these are handed to the
    // numberedit members by position below. Row 1, for y, fills edits[2] and edits[3], which
    // become numberedit3 and numberedit4.
    static const trow rows[3] = {
        {"x-axis from", "Label1", "numberedit1", "numberedit2", "Number of steps", "Label4", "spinx"},
        {"y-axis from", "Label2", "numberedit3", "numberedit4", "Number of steps", "Label5", "spiny"},
        {"z-axis from", "Label3", "numberedit5", "numberedit6", "Number of lcontour lines", "Label7", "spinz"},
    };
    tnumberedit* edits[6];
    QSpinBox* spins[3];
    for (int r = 0; r < 3; ++r) {
        // Rows are 32 pixels apart, giving y = 214, 246 and 278.
        const int y = 214 + 32 * r;
        Defxy2Caption(this, rows[r].lname, rows[r].label, 8, y, 80);
        edits[2 * r] = Defxy2RangeEdit(this, rows[r].from, 90, y);
        // Produces the names Label12, Label13 and Label14. The temporary string lives until the
        // call ends, which is long enough because Defxy2Caption copies the name into a QString.
        Defxy2Caption(this, ("Label" + std::to_string(12 + r)).c_str(), "To", 178, y, 24);
        edits[2 * r + 1] = Defxy2RangeEdit(this, rows[r].to, 204, y);
        Defxy2Caption(this, rows[r].clname, rows[r].countlabel, 300, y, 160);
        spins[r] = Defxy2Spin(this, rows[r].spin, MinXyCount, MaxXyCount, 462, y);
    }
    numberedit1 = edits[0], numberedit2 = edits[1], numberedit3 = edits[2];
    numberedit4 = edits[3], numberedit5 = edits[4], numberedit6 = edits[5];
    spinx = spins[0], spiny = spins[1], spinz = spins[2];

    // The preview and the angles.
    auto* preview = new tpreviewbox(this, [this] { tekenvb(); });
    preview->setObjectName(QStringLiteral("PaintBox1"));
    preview->setGeometry(8, 314, 205, 193);
    preview->picture = &previewbitmap.Image();
    // tekenvb and the angle handlers below use PaintBox1, so it must be set before vullenform
    // first changes the spins.
    PaintBox1 = preview;
    Defxy2Caption(this, "Label8", "Angle", 224, 330, 44);
    QLabel* phi = Defxy2Caption(this, "Label9", "\xCF\x86", 270, 330, 16);
    phi->setToolTip(QStringLiteral("phi"));
    spinphi = Defxy2Spin(this, "spinphi", -360, 360, 290, 330);
    spinphi->setToolTip(QStringLiteral("Angle with x-axis"));
    QLabel* angle2 = Defxy2Caption(this, "Label10", "Angle", 224, 370, 44);
    angle2->setToolTip(QStringLiteral("Hoek met de z-as"));
    QLabel* teta = Defxy2Caption(this, "Label11", "\xCE\xB8", 270, 370, 16);
    teta->setToolTip(QStringLiteral("teta"));
    spinteta = Defxy2Spin(this, "spinteta", -360, 360, 290, 370);
    spinteta->setToolTip(QStringLiteral("Angle with positive z-axis"));
    // The angle goes into the model before the redraw, since tekenvb reads it from there and not
    // from the spin. The change therefore takes effect without waiting for OK.
    connect(spinphi, &QSpinBox::valueChanged, this, [this](int v) {
        Defxy2Model().phi = v;
        tekenvb();
        PaintBox1->update();
    });
    connect(spinteta, &QSpinBox::valueChanged, this, [this](int v) {
        Defxy2Model().theta = v;
        tekenvb();
        PaintBox1->update();
    });

    auto push = [this](const char* name, const char* text, int y) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(536, y, 96, 32);
        return b;
    };
    HelpBtn = push("HelpBtn", "Help", 394);
    CancelBtn = push("CancelBtn", "Cancel", 432);
    OKBtn = push("OKBtn", "OK", 470);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(TwoVariablesHelpContext); });

    // Comes last because it touches the editor, the number fields, the spins and the preview,
    // which must all exist by now.
    vullenform();
}

Tdefxy2form::~Tdefxy2form() = default;

// Loads the whole dialog from the current model. Call it after the model has been replaced,
// otherwise the controls and the caption keep showing the previous one.
void Tdefxy2form::vullenform()
{
    txyobject& m = Defxy2Model();
    filling_ = true;
    previewbitmap.SetSize(PaintBox1->width(), PaintBox1->height());
    numberedit1->SetNumberEditText(m.xmintext);
    numberedit2->SetNumberEditText(m.xmaxtext);
    numberedit3->SetNumberEditText(m.ymintext);
    numberedit4->SetNumberEditText(m.ymaxtext);
    numberedit5->SetNumberEditText(m.zmintext);
    numberedit6->SetNumberEditText(m.zmaxtext);
    // The editor receives a copy, so typing does not alter the model's formula; sluiten makes a
    // copy in the other direction.
    formule1->SetFunctie(CopyFunctie(*m.formula));
    formule1->correct = FormulaCorrect(*formule1);
    // The spins hold whole degrees from -360 to 360, so 29.6 is shown as 30 and 400 as 360. A spin
    // signals only a real change: if it already stands at 30 and the model holds 30.4, its handler
    // does not run. That is why the angles are also written back explicitly below.
    spinphi->setValue(int(rtl::Round(m.phi)));
    spinteta->setValue(int(rtl::Round(m.theta)));
    // The model's angles become the whole degrees the spins show.
    m.phi = spinphi->value();
    m.theta = spinteta->value();
    spinx->setValue(m.spinx);
    spiny->setValue(m.spiny);
    spinz->setValue(m.spinz);
    filling_ = false;
    tekenvb();
    PaintBox1->update();
    geefcaption();
}

void Tdefxy2form::geefcaption()
{
    const std::string& title = Defxy2Model().filename;
    setWindowTitle(CaptionWithFile(TwoVariablesCaption, title));
}

// Redraws the preview bitmap from the model's angles. It does not repaint the box itself, so
// callers follow it with PaintBox1->update().
void Tdefxy2form::tekenvb()
{
    const int w = PaintBox1->width(), h = PaintBox1->height();
    previewbitmap.SetSize(w, h);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The fallback proportion, used when there is no screen or its height is reported as 0, which
    // would otherwise be a division by zero.
    extended ratio = 4.0L / 3;
    // The cast makes this a floating-point division: a 1920 by 1080 screen gives about 1.78, where
    // integer division would give 1.
    if (screen && screen->size().height() > 0)
        ratio = extended(screen->size().width()) / screen->size().height();
    const txyobject& m = Defxy2Model();
    // The dialog's own window colour is passed as the background, so the picture matches the form
    // around it.
    DrawOrientationPreview(previewbitmap.Canvas(), w, h, m.phi, m.theta, ratio,
                           canvas::FromQColor(palette().color(QPalette::Window)));
}

// Runs its checks before the first assignment, so a refusal leaves the model as it was. Returns
// true once the model has been written. The formula is tested first, then the number fields in the
// order in which they are chained.
bool Tdefxy2form::sluiten()
{
    if (!FormulaCorrect(*formule1)) {
        WarnOK("Not a correct formula");
        formule1->setFocus();
        return false;
    }
    if (Defxy2Incorrect(numberedit1, "Starting point of the horizontal axis is incorrect") ||
        Defxy2Incorrect(numberedit2, "End point of the horizontal axis is incorrect") ||
        Defxy2Incorrect(numberedit3, "Minimum vertical axis not correct") ||
        Defxy2Incorrect(numberedit4, "End point of the vertical axis is incorrect"))
        return false;
    // Refuses an x-axis without length: from 2 to 2 the difference is 0, while from -5 to 5 it is
    // 10. The tolerance also catches ends that differ only by rounding.
    if (std::fabs(numberedit2->value() - numberedit1->value()) < 1e-10) {
        WarnOK("Choose larger domain or range");
        return false;
    }
    txyobject& m = Defxy2Model();
    // Each bound is stored twice: the text as typed, which vullenform puts back into the field,
    // and its numeric value.
    m.xmintext = numberedit1->Text();
    m.xmin = numberedit1->value();
    m.xmaxtext = numberedit2->Text();
    m.xmax = numberedit2->value();
    m.ymintext = numberedit3->Text();
    m.ymin = numberedit3->value();
    m.ymaxtext = numberedit4->Text();
    m.ymax = numberedit4->value();
    m.zmintext = numberedit5->Text();
    m.zmin = numberedit5->value();
    m.zmaxtext = numberedit6->Text();
    m.zmax = numberedit6->value();
    m.phi = spinphi->value();
    m.theta = spinteta->value();
    m.spinx = spinx->value();
    m.spiny = spiny->value();
    m.spinz = spinz->value();
    // The copy is compiled against the model's axes before it replaces the old formula, and the
    // editor keeps its own. This dereferences m.axes, so the model must have axes by now.
    auto f = CopyFunctie(formule1->Functie());
    CompileForAxes(*f, *m.axes, false);
    m.formula = std::move(f);
    return true;
}

// Both accept and reject end here. When OK finds invalid input, returning without calling
// QDialog::done keeps the dialog open, with the focus on a field if the failing check set it.
// Other results skip validation, so the formula and number fields are not written.
void Tdefxy2form::done(int r)
{
    if (r == QDialog::Accepted) {
        const bool ok = sluiten();
        Defxy2Model().defined = ok;
        if (!ok)
            return;
    }
    QDialog::done(r);
}

// Sets the focus each time the dialog is shown, so a form that is used again also starts in the
// formula editor.
void Tdefxy2form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    formule1->kanchange = true;
    formule1->setFocus();
}

// Replaces the model at once, without waiting for OK. The new model gets its formula before it
// becomes current, because vullenform dereferences that formula.
void Tdefxy2form::Nieuw1Click()
{
    if (!documentguard->MayReplace())
        return;
    auto m = txyobject::Create();
    m->formula = CreateFunctieFromText("", nullptr);
    currentTwoVariableModel = std::move(m);
    vullenform();
}

void Tdefxy2form::Open1Click()
{
    // Asked before the file dialog opens, so a user who wants to keep the current document is not
    // made to choose a file first.
    if (!documentguard->MayReplace())
        return;
    widgets::tfiledialog d(widgets::tfiledialog::Open, XyFileExtension);
    d.SetFilterText(XyFileFilter);
    d.InitialDir = dataFolder;
    d.FileName = Defxy2Model().filepath;
    d.Title = "Open";
    if (!d.Execute(this))
        return;
    // Read first: a file that cannot be read is reported and leaves the model as it was.
    auto m = txyobject::CreateFromFile(d.FileName);
    if (!m)
        return;
    currentTwoVariableModel = std::move(m);
    vullenform();
}

bool Tdefxy2form::SaveUnder(const std::string& name)
{
    std::string error;
    // SaveToFile fills error when it fails, and that text is appended to the warning.
    if (Defxy2Model().SaveToFile(name, error))
        return true;
    WarnOK("The file " + codec::FromUtf8(name) + " could not be saved\r" + error);
    return false;
}

// Writes the controls into the model first, so the file holds what the dialog shows. A model
// without a path goes on to Bewaarals1Click, which validates again and asks for a name.
bool Tdefxy2form::Bewaar1Click()
{
    if (!sluiten())
        return false;
    if (Defxy2Model().filepath.empty())
        return Bewaarals1Click();
    const bool saved = SaveUnder(Defxy2Model().filepath);
    geefcaption();
    return saved;
}

bool Tdefxy2form::Bewaarals1Click()
{
    if (!sluiten())
        return false;
    widgets::tfiledialog d(widgets::tfiledialog::Save, XyFileExtension);
    d.SetFilterText(XyFileFilter);
    d.InitialDir = dataFolder;
    d.FileName = Defxy2Model().filepath;
    d.Title = "Save As";
    // Cancelling the file dialog skips SaveUnder and gives false. The fields were already written
    // into the model by then and stay there.
    const bool saved = d.Execute(this) && SaveUnder(d.FileName);
    // Refreshed after the attempt, because the caption is built from the model's filename.
    geefcaption();
    return saved;
}

}  // namespace graphing
