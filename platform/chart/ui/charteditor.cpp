/*
 * Builds the modal dialog in which a user edits a live chart: its series, axes, titles, legend,
 * panel, back wall and depth. TChartEditor::Run creates a TChartEditForm, hands it settings and
 * callbacks and blocks in exec() until it closes. The controls write straight into the chart as
 * they are used, so closing undoes nothing; the scale dialog Tschalen differs in that it edits
 * copies which Apply writes back. Tabs after the first are built by SubPageChange on their first
 * visit, and WatchChanges then ties their controls to Changed. Colour, font, file and message
 * prompts go through EditorHooks, and the window place lives in one store shared by all editors
 * and kept in an ini file.
 */
#include "platform/chart/ui/charteditor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <filesystem>

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "platform/codec/codec.h"
#include "platform/ini/ini.h"
#include "platform/rtl/rtl.h"
#include "platform/shell/shell.h"

namespace chart {

namespace {

// The chart keeps its captions as std::string and the widgets use QString; Q goes towards the
// widgets and W comes back.
QString Q(const std::string& s) { return codec::ToQString(s); }
std::string W(const QString& s) { return codec::FromQString(s); }

// Hands back the pointer it was given, with its own type, so a widget can be created, named and
// stored in one expression. The object name is what findChild can look a control up by.
template <class T>
T* Named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QCheckBox* Check(const char* name, const char* caption, QWidget* parent)
{
    return Named(new QCheckBox(QString::fromLatin1(caption), parent), name);
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent)
{
    return Named(new QPushButton(QString::fromLatin1(caption), parent), name);
}

// Steps by quarter turns, but any whole angle from 0 to 360 can be typed.
QSpinBox* AngleSpin(const char* name, QWidget* parent)
{
    auto* s = Named(new QSpinBox(parent), name);
    s->setRange(0, 360);
    s->setSingleStep(90);
    return s;
}

// A caption whose underlined letter moves to the control.
QLabel* Caption(const char* text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setBuddy(buddy);
    return l;
}

// The hook works on a copy, so a cancelled choice leaves the target as it was, even if the hook
// has already written to its argument.
void PickColor(TColor& target)
{
    TColor c = target;
    if (EditorHooks().ChooseColor(c))
        target = c;
}

void PickFont(canvas::tfont& target)
{
    canvas::tfont f = target;
    if (EditorHooks().ChooseFont(f))
        target = f;
}

}  // namespace

// Returns the one set of prompts for the whole program, created on first use. The reference is
// writable, so a caller can put its own functions in place of the Qt dialogs. The initialisers
// below follow the order of the members in teditorhooks and must be kept in that order.
teditorhooks& EditorHooks()
{
    static teditorhooks hooks{
        [](TColor& colour) {
            const QColor c = QColorDialog::getColor(canvas::ToQColor(colour));
            // QColorDialog reports a cancel as an invalid colour.
            if (!c.isValid())
                return false;
            colour = canvas::FromQColor(c);
            return true;
        },
        [](canvas::tfont& font) {
            bool ok = false;
            const QFont f = QFontDialog::getFont(&ok, canvas::ToQFont(font, 96));
            if (ok) {
                font.Name = W(f.family());
                // pointSize() is -1 for a font whose size was set in pixels; the floor of 1 keeps
                // such a value out of the chart font.
                font.Size = std::max(1, f.pointSize());
                // Rebuilt from nothing, so a style switched off in the dialog is dropped as well.
                // Fields other than Name, Size and Style keep what they held.
                font.Style = (f.bold() ? canvas::fsBold : 0) | (f.italic() ? canvas::fsItalic : 0) |
                             (f.underline() ? canvas::fsUnderline : 0) | (f.strikeOut() ? canvas::fsStrikeOut : 0);
            }
            return ok;
        },
        [](const QString& message) { QMessageBox::warning(nullptr, QString(), message); },
        [](std::string& path) {
            const QString f = QFileDialog::getOpenFileName(nullptr, QString(), QString(),
                                                           QStringLiteral("Pictures (*.bmp *.png *.jpg *.jpeg)"));
            if (f.isEmpty())
                return false;
            path = f.toStdString();  // file names are UTF-8
            return true;
        },
    };
    return hooks;
}

// ------------------------------------------------------------------------------- editor place
namespace {

constexpr const char* PlaceSection = "Chart editor";

// The state behind EditorPlace. While loaded is false the next LoadPlace reads the file; place is
// then the working copy that open dialogs read and change, and it reaches the file only through
// SavePlace.
struct tplacestore {
    bool loaded = false;
    bool named = false;  // the file was chosen (else the default one is taken)
    std::string file;
    teditorplace place;
};

tplacestore& PlaceStore()
{
    static tplacestore store;
    return store;
}

// Reads the kept place once. A file that cannot be read leaves the defaults: the place of a
// dialog is not worth a message.
void LoadPlace()
{
    tplacestore& st = PlaceStore();
    if (st.loaded)
        return;
    // Set before the reading starts, so a file that fails is tried once and not again at each call
    // of EditorPlace.
    st.loaded = true;
    if (!st.named) {
        st.file = shell::SpecialFolder(shell::tfolder::AppConfig) + "/charteditor.ini";
        st.named = true;
    }
    // SetEditorSettingsFile can bring a second load, and values from the earlier file must not
    // show through where the new one has none.
    st.place = teditorplace{};
    // With no file name the place is kept in memory only; SavePlace makes the same test.
    if (st.file.empty())
        return;
    try {
        const ini::IniFile f(st.file);
        teditorplace& p = st.place;
        p.RememberPosition = f.ReadBool(PlaceSection, "RememberPosition", true);
        p.RememberSize = f.ReadBool(PlaceSection, "RememberSize", true);
        const int w = f.ReadInteger(PlaceSection, "Width", 0), h = f.ReadInteger(PlaceSection, "Height", 0);
        // A missing width or height reads as 0, so a file without a full size leaves Known false
        // and the dialog opens with its own size and position. Left and Top may be 0 or negative,
        // as on a screen to the left of the main one.
        if (w > 0 && h > 0) {
            p.Rect = QRect(f.ReadInteger(PlaceSection, "Left", 0), f.ReadInteger(PlaceSection, "Top", 0), w, h);
            p.Known = true;
        }
    } catch (const std::exception&) {
        // The error may have come halfway through, so the part already read is thrown away too.
        st.place = teditorplace{};
    }
}

// Writes the flags and the rectangle from the store to the ini file. Any exception is swallowed,
// since failing to keep a window place must not stop the dialog from closing.
void SavePlace()
{
    const tplacestore& st = PlaceStore();
    if (st.file.empty())
        return;
    try {
        std::error_code ec;
        // With the error code argument a folder that cannot be made does not throw here.
        std::filesystem::create_directories(std::filesystem::path(st.file).parent_path(), ec);
        ini::IniFile f(st.file);
        const teditorplace& p = st.place;
        f.WriteBool(PlaceSection, "RememberPosition", p.RememberPosition);
        f.WriteBool(PlaceSection, "RememberSize", p.RememberSize);
        f.WriteInteger(PlaceSection, "Left", p.Rect.left());
        f.WriteInteger(PlaceSection, "Top", p.Rect.top());
        f.WriteInteger(PlaceSection, "Width", p.Rect.width());
        f.WriteInteger(PlaceSection, "Height", p.Rect.height());
        f.UpdateFile();
    } catch (const std::exception&) {
        // Kept for this run only.
    }
}

// A kept place on a screen that is no longer there would hide the dialog: it is moved onto
// the screen nearest to it.
QPoint OnScreen(const QRect& r)
{
    // The centre of the rectangle decides which screen it belongs to. If no screen contains that
    // point, the primary screen is taken.
    QScreen* screen = QGuiApplication::screenAt(r.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all there is nothing to fit to, so the position is returned unchanged.
    if (!screen)
        return r.topLeft();
    const QRect a = screen->availableGeometry();
    // QRect::right() is left + width - 1, hence the + 1. On a screen from 0 to 1919 a dialog 600
    // wide may start at 1320 at most, so a kept left of 1500 becomes 1320. For a dialog wider than
    // the screen the upper bound would fall below the lower one, which std::clamp does not allow;
    // the inner max then pins the left edge to the screen.
    const int x = std::clamp(r.left(), a.left(), std::max(a.left(), a.right() + 1 - r.width()));
    const int y = std::clamp(r.top(), a.top(), std::max(a.top(), a.bottom() + 1 - r.height()));
    return QPoint(x, y);
}

}  // namespace

// Switches to another ini file and reads it at once, replacing the place held so far. Setting
// named keeps LoadPlace from putting the default path back, even when the path given is empty.
void SetEditorSettingsFile(const std::string& path)
{
    tplacestore& st = PlaceStore();
    st.file = path;
    st.named = true;
    st.loaded = false;
    LoadPlace();
}

// Gives the live place, loading it on the first call. Changes made through the reference are seen
// by every later editor in this run, but are written to the file only when a dialog closes with
// something to remember.
teditorplace& EditorPlace()
{
    LoadPlace();
    return PlaceStore().place;
}

// ------------------------------------------------------------------------------- scale dialog
Tschalen::Tschalen(QWidget* parent) : QDialog(parent)
{
    auto* grid = new QGridLayout(this);
    Edit1 = Named(new QLineEdit(this), "Edit1");
    Edit2 = Named(new QLineEdit(this), "Edit2");
    Edit3 = Named(new QLineEdit(this), "Edit3");
    CBAutoMax = Check("CBAutoMax", "A&uto", this);
    CBAutoMin = Check("CBAutoMin", "Aut&o", this);
    CBAutoInc = Check("CBAutoInc", "Auto", this);
    CBAutomatics = Check("CBAutomatics", "&Automatic", this);
    grid->addWidget(new QLabel(QStringLiteral("Maximum:"), this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(CBAutoMax, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Minimum:"), this), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(CBAutoMin, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Increment:"), this), 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(CBAutoInc, 2, 2);
    grid->addWidget(CBAutomatics, 3, 0, 1, 3);
    auto* ok = Button("OKBtn", "OK", this);
    auto* cancel = Button("CancelBtn", "Cancel", this);
    ok->setDefault(true);
    grid->addWidget(ok, 4, 1);
    grid->addWidget(cancel, 4, 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited is raised by typing and not by setText or clear, so Fill and the automatic ticks
    // can change the edits without EditChange taking that for input.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { EditChange(Edit1, CBAutoMax, maximum); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { EditChange(Edit2, CBAutoMin, minimum); });
    connect(Edit3, &QLineEdit::textEdited, this, [this] { EditChange(Edit3, CBAutoInc, increment); });
    // Ticking an automatic end empties its edit; the stored value stays.
    connect(CBAutoMax, &QCheckBox::clicked, this, [this](bool on) { if (on) Edit1->clear(); });
    connect(CBAutoMin, &QCheckBox::clicked, this, [this](bool on) { if (on) Edit2->clear(); });
    connect(CBAutomatics, &QCheckBox::clicked, this, [this] { CBAutomaticsClick(); });
}

// Takes over a typed value: the matching automatic tick goes off and the number goes into the
// member behind the edit. An emptied edit changes neither of them.
void Tschalen::EditChange(QLineEdit* edit, QCheckBox* box, double& value)
{
    const std::string text = W(edit->text().trimmed());
    if (text.empty())
        return;
    // Done before the text is parsed, so a half typed number already counts as a manual value.
    // After "-" the tick is off while value still holds the old number; "-3" then replaces it.
    box->setChecked(false);
    box->setEnabled(true);
    // The desktop's separator, or a point: on a desktop with a decimal comma "2.5" typed with a
    // point is 2.5 too, not the 2 its first digit gave.
    rtl::extended v = 0;
    if (rtl::TryStrToFloat(text, v) || rtl::TryStrToFloat(text, v, '.'))
        value = double(v);
}

// The overall tick locks the three single ticks on. Taking it away unlocks them but leaves them
// ticked, so each can then be released by itself.
void Tschalen::CBAutomaticsClick()
{
    const bool on = CBAutomatics->isChecked();
    for (QCheckBox* b : {CBAutoMax, CBAutoMin, CBAutoInc}) {
        b->setEnabled(!on);
        if (on)
            b->setChecked(true);
    }
    // setChecked raises no clicked signal, so the handlers that empty an edit when its box is
    // ticked do not run and the edits are cleared here.
    if (on)
        for (QLineEdit* e : {Edit1, Edit2, Edit3})
            e->clear();
}

// Loads the dialog from an axis. The members take the exact numbers while the edits show formatted
// text, so pressing OK without typing gives back the exact numbers and not the rounded ones on
// view.
void Tschalen::Fill(const taxis& axis, bool automatic)
{
    maximum = axis.Maximum;
    minimum = axis.Minimum;
    increment = axis.Increment;
    CBAutomatics->setChecked(automatic);
    CBAutoMax->setChecked(axis.AutomaticMaximum);
    CBAutoMin->setChecked(axis.AutomaticMinimum);
    // An increment of 0 stands for automatic; Apply writes it back the same way.
    CBAutoInc->setChecked(axis.Increment == 0);
    Edit1->setText(CBAutoMax->isChecked() ? QString() : Q(axis.FormatValue(maximum)));
    Edit2->setText(CBAutoMin->isChecked() ? QString() : Q(axis.FormatValue(minimum)));
    Edit3->setText(CBAutoInc->isChecked() ? QString() : Q(axis.FormatValue(increment)));
    // Brings the locks in line with the overall tick, and when that is set also ticks the single
    // boxes and empties the edits filled just above.
    CBAutomaticsClick();
}

// Writes the members back, not the texts of the edits, so input that never parsed leaves the last
// good number in force.
void Tschalen::Apply(taxis& axis) const
{
    axis.Maximum = maximum;
    axis.Minimum = minimum;
    axis.Increment = increment;
    axis.AutomaticMaximum = CBAutoMax->isChecked();
    axis.AutomaticMinimum = CBAutoMin->isChecked();
    axis.Increment = CBAutoInc->isChecked() ? 0 : increment;
}

// ------------------------------------------------------------------------------- axis page
TFormTeeAxis::TFormTeeAxis(tchart& chart, taxis& axis, QWidget* parent)
    : QWidget(parent), chart_(chart), axis_(&axis)
{
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    CBShow = Check("CBShow", "Visible", this);
    CBAxisBeh = Check("CBAxisBeh", "&Behind", this);
    top->addWidget(CBShow);
    top->addWidget(CBAxisBeh);
    v->addLayout(top);
    TabControl1 = Named(new QTabBar(this), "TabControl1");
    TabControl1->addTab(QStringLiteral("Left Axis"));
    TabControl1->addTab(QStringLiteral("Bottom Axis"));
    v->addWidget(TabControl1);

    auto* text = new QGroupBox(QStringLiteral("Text/Numbers"), this);
    auto* tl = new QHBoxLayout(text);
    CBVisible = Check("CBVisible", "&Visible", text);
    blabelsfont = Button("blabelsfont", "&Font", text);
    setitleaxis = AngleSpin("setitleaxis", text);
    tl->addWidget(CBVisible);
    tl->addWidget(blabelsfont);
    tl->addWidget(Caption("&Angle(degrees)", setitleaxis, text));
    tl->addWidget(setitleaxis);
    v->addWidget(text);

    auto* name = new QGroupBox(QStringLiteral("Name"), this);
    auto* nl = new QHBoxLayout(name);
    LMDButton2 = Button("LMDButton2", "&Font", name);
    Etitle = Named(new QLineEdit(name), "Etitle");
    udtitleangle = AngleSpin("udtitleangle", name);
    nl->addWidget(LMDButton2);
    nl->addWidget(Etitle);
    nl->addWidget(Caption("&Angle(degrees)", udtitleangle, name));
    nl->addWidget(udtitleangle);
    v->addWidget(name);

    auto* scale = Named(new QGroupBox(QStringLiteral("Schaal"), this), "GroupBoxScale");
    auto* sl = new QGridLayout(scale);
    LAxisMin = Named(new QLabel(scale), "LAxisMin");
    LAxisMax = Named(new QLabel(scale), "LAxisMax");
    CBLogarithmic = Check("CBLogarithmic", "Logarith&mic", scale);
    CBInverted = Check("CBInverted", "&Inverted", scale);
    BAxisMin = Button("BAxisMin", "Cha&nge...", scale);
    CBAutomatic = Check("CBAutomatic", "&Automatic", scale);
    sl->addWidget(new QLabel(QStringLiteral("Minimum"), scale), 0, 0);
    sl->addWidget(LAxisMin, 0, 1);
    sl->addWidget(new QLabel(QStringLiteral("Maximum"), scale), 1, 0);
    sl->addWidget(LAxisMax, 1, 1);
    sl->addWidget(CBLogarithmic, 0, 2);
    sl->addWidget(CBInverted, 1, 2);
    sl->addWidget(BAxisMin, 2, 0);
    sl->addWidget(CBAutomatic, 2, 1);
    v->addWidget(scale);
    v->addStretch();

    connect(CBShow, &QCheckBox::clicked, this, [this](bool on) { chart_.AxesVisible = on; });
    connect(CBAxisBeh, &QCheckBox::clicked, this, [this](bool on) { chart_.AxisBehind = on; });
    // Connected after both tabs were added, so adding them cannot repoint axis_. The handlers
    // below read axis_ when they run, which lets one set of controls serve both axes.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int i) {
        axis_ = i == 0 ? &chart_.LeftAxis() : &chart_.BottomAxis();
        // Keeps the angle handlers from writing while the page changes over to the other axis;
        // PageAxisChange clears it at its end.
        changing_ = true;
        PageAxisChange();
    });
    // clicked comes from the user alone, so the setChecked calls that fill the page do not write
    // back to the axis.
    connect(CBVisible, &QCheckBox::clicked, this, [this](bool on) { axis_->Visible = on; });
    connect(blabelsfont, &QPushButton::clicked, this, [this] { PickFont(axis_->LabelsFont); });
    connect(LMDButton2, &QPushButton::clicked, this, [this] { PickFont(axis_->TitleFont); });
    connect(setitleaxis, &QSpinBox::valueChanged, this, [this](int v) { if (!changing_) axis_->LabelsAngle = v; });
    connect(udtitleangle, &QSpinBox::valueChanged, this, [this](int v) { if (!changing_) axis_->TitleAngle = v; });
    connect(Etitle, &QLineEdit::textEdited, this, [this](const QString& t) { axis_->Title = W(t); });
    connect(CBLogarithmic, &QCheckBox::clicked, this, [this] { CBLogarithmicClick(); });
    connect(CBInverted, &QCheckBox::clicked, this, [this](bool on) { axis_->Inverted = on; });
    connect(CBAutomatic, &QCheckBox::clicked, this, [this] { CBAutomaticClick(); });
    connect(BAxisMin, &QPushButton::clicked, this, [this] { BAxisMinClick(); });
}

void TFormTeeAxis::FormShow()
{
    {
        // Without the blocker, choosing the tab would run the handler above, which points axis_ at
        // the left or bottom axis and could replace the axis given to the constructor.
        const QSignalBlocker block(TabControl1);
        TabControl1->setCurrentIndex(axis_->Position() == taxisposition::Bottom ? 1 : 0);
    }
    CBShow->setChecked(chart_.AxesVisible);
    CBAxisBeh->setChecked(chart_.AxisBehind);
    PageAxisChange();
}

// Shows the axis that axis_ now points at in all controls of the page. Callers must set axis_
// first.
void TFormTeeAxis::PageAxisChange()
{
    Etitle->setText(Q(axis_->Title));
    {
        // setValue limits its argument to 0 to 360. An axis angle of -90 would show as 0, and with
        // signals blocked that 0 is not written back to the axis.
        const QSignalBlocker b1(setitleaxis), b2(udtitleangle);
        setitleaxis->setValue(axis_->LabelsAngle);
        udtitleangle->setValue(axis_->TitleAngle);
    }
    CBVisible->setChecked(axis_->Visible);
    // The scale group shows the axis now on the page, so the scale dialog starts from it.
    RefreshScale();
    changing_ = false;
}

void TFormTeeAxis::RefreshScale()
{
    // Automatic ends show the values the data gives them, also before the chart was drawn.
    axis_->AdjustLimits();
    LAxisMin->setText(Q(axis_->FormatValue(axis_->Minimum)));
    LAxisMax->setText(Q(axis_->FormatValue(axis_->Maximum)));
    // While this is set CBAutomaticClick returns at once, so showing the state of the axis cannot
    // change it or start another refresh.
    refreshing_ = true;
    CBAutomatic->setChecked(axis_->Automatic());
    refreshing_ = false;
    CBLogarithmic->setChecked(axis_->Logarithmic());
    CBInverted->setChecked(axis_->Inverted);
    CBVisible->setChecked(axis_->Visible);
}

// Asks the axis for a logarithmic scale. When it refuses with axis_error, the axis and the tick
// both go back to linear and the user sees the reason; other exceptions pass through.
void TFormTeeAxis::CBLogarithmicClick()
{
    try {
        axis_->SetLogarithmic(CBLogarithmic->isChecked());
    } catch (const axis_error& e) {
        axis_->SetLogarithmic(false);
        CBLogarithmic->setChecked(false);
        EditorHooks().ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormTeeAxis::CBAutomaticClick()
{
    if (refreshing_)
        return;
    axis_->SetAutomatic(CBAutomatic->isChecked());
    if (!CBAutomatic->isChecked())
        axis_->AutomaticMaximum = axis_->AutomaticMinimum = false;
    // Changing the automatic state can move the limits, so the labels are read again from the
    // axis.
    RefreshScale();
}

// Runs the scale dialog on the current axis. The callback decides how the dialog is worked and
// whether the result counts, so it can also be driven without exec(). Returning false drops
// everything, as Tschalen has changed only its own copies.
void TFormTeeAxis::RunScaleDialog(const std::function<bool(Tschalen&)>& edit)
{
    Tschalen d(this);
    d.setWindowTitle(QStringLiteral("Schaal"));
    d.Fill(*axis_, CBAutomatic->isChecked());
    if (!edit(d))
        return;
    d.Apply(*axis_);
    {
        const QSignalBlocker block(CBAutomatic);
        CBAutomatic->setChecked(d.CBAutomatics->isChecked());
    }
    // The tick was set with signals blocked, so its handler is called by hand. It must follow
    // Apply, because it sets the automatic flags from the overall tick and has the last word on
    // them.
    CBAutomaticClick();
    RefreshScale();
}

void TFormTeeAxis::BAxisMinClick()
{
    RunScaleDialog([](Tschalen& d) { return d.exec() == QDialog::Accepted; });
}

// ------------------------------------------------------------------------------- series page
TFormTeeSeries::TFormTeeSeries(tchart& chart, QWidget* parent) : QWidget(parent), chart_(chart)
{
    auto* v = new QVBoxLayout(this);
    SeriesCombo = Named(new QComboBox(this), "SeriesCombo");
    v->addWidget(SeriesCombo);
    Tabs = Named(new QTabWidget(this), "Tabs");
    v->addWidget(Tabs);

    auto* format = new QWidget(Tabs);
    auto* fl = new QVBoxLayout(format);
    bseriescolor = Button("bseriescolor", "&Color...", format);
    cbactive = Check("cbactive", "&Visible", format);
    cbcoloreach = Check("cbcoloreach", "Color &Each", format);
    fl->addWidget(bseriescolor);
    fl->addWidget(cbactive);
    fl->addWidget(cbcoloreach);
    fl->addStretch();
    Tabs->addTab(format, QStringLiteral("Format"));

    auto* marks = new QWidget(Tabs);
    auto* ml = new QFormLayout(marks);
    cbvisible = Check("cbvisible", "&Visible", marks);
    cbstyle = Named(new QComboBox(marks), "cbstyle");
    // The row number is cast to tmarkstyle and back, so the items must stand in the order of the
    // enum values.
    for (int i = 0; i < MarkStyleCount; ++i)
        cbstyle->addItem(QString::fromLatin1(MarkStyleCaption(tmarkstyle(i))));
    sedrawevery = Named(new QSpinBox(marks), "sedrawevery");
    sedrawevery->setRange(1, 5000);
    cbtransparent = Check("cbtransparent", "&Transparent", marks);
    bmarksbackcolor = Button("bmarksbackcolor", "&Color...", marks);
    ml->addRow(cbvisible);
    ml->addRow(QStringLiteral("&Style:"), cbstyle);
    ml->addRow(QStringLiteral("Draw &every:"), sedrawevery);
    ml->addRow(cbtransparent);
    ml->addRow(bmarksbackcolor);
    Tabs->addTab(marks, QStringLiteral("Marks"));

    connect(SeriesCombo, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    // Wraps an edit so that it acts on the series chosen at the moment of the signal, and does
    // nothing when there is none or while Refresh fills the controls. The signal's arguments are
    // passed on, which is why the button handlers take a bool they do not use.
    const auto act = [this](auto f) {
        return [this, f](auto&&... args) {
            if (tseries* s = Current(); s && !filling_)
                f(*s, args...);
        };
    };
    connect(bseriescolor, &QPushButton::clicked, this, act([](tseries& s, bool) { PickColor(s.SeriesColor); }));
    connect(cbactive, &QCheckBox::clicked, this, act([](tseries& s, bool on) { s.Active = on; }));
    connect(cbcoloreach, &QCheckBox::clicked, this, act([](tseries& s, bool on) { s.ColorEachPoint = on; }));
    connect(cbvisible, &QCheckBox::clicked, this, act([](tseries& s, bool on) { s.Marks.Visible = on; }));
    connect(cbstyle, &QComboBox::currentIndexChanged, this, act([](tseries& s, int i) { s.Marks.Style = tmarkstyle(i); }));
    connect(sedrawevery, &QSpinBox::valueChanged, this, act([](tseries& s, int n) { s.Marks.DrawEvery = n; }));
    connect(cbtransparent, &QCheckBox::clicked, this, act([](tseries& s, bool on) { s.Marks.Transparent = on; }));
    connect(bmarksbackcolor, &QPushButton::clicked, this, act([this](tseries& s, bool) {
        TColor c = s.Marks.BackColor;
        if (EditorHooks().ChooseColor(c))
            s.Marks.BackColor = c;
        // A chosen background only shows on opaque marks.
        s.Marks.Transparent = false;
        cbtransparent->setChecked(false);
    }));
}

// Looked up anew at every call, so moving a series or changing its type leaves no old pointer
// behind. Gives null when nothing is chosen or when the row lies past the chart's present series
// count.
tseries* TFormTeeSeries::Current() const
{
    const int i = SeriesCombo->currentIndex();
    return i >= 0 && i < chart_.SeriesCount() ? &chart_.Series(i) : nullptr;
}

// Rebuilds the list from the chart and chooses the series at index; -1 chooses none, which
// disables the page.
void TFormTeeSeries::SetSeries(int index)
{
    filling_ = true;
    SeriesCombo->clear();
    for (int i = 0; i < chart_.SeriesCount(); ++i)
        SeriesCombo->addItem(Q(chart_.Series(i).Title.empty() ? chart_.Series(i).Name : chart_.Series(i).Title));
    filling_ = false;
    SeriesCombo->setCurrentIndex(index);
    // Adding the first item to an empty combo box already makes row 0 current. With index 0 the
    // line above then changes nothing and raises no signal, so the refresh is asked for directly.
    Refresh();
}

void TFormTeeSeries::Refresh()
{
    const tseries* s = Current();
    setEnabled(s != nullptr);
    if (!s)
        return;
    // setCurrentIndex and setValue do raise signals. Without the flag a DrawEvery of 0, lifted to
    // 1 by the spin box range, would be stored in the series just by showing it. The signals are
    // not blocked, so receivers connected by WatchChanges still hear them.
    filling_ = true;
    cbactive->setChecked(s->Active);
    cbcoloreach->setChecked(s->ColorEachPoint);
    cbvisible->setChecked(s->Marks.Visible);
    cbstyle->setCurrentIndex(int(s->Marks.Style));
    sedrawevery->setValue(s->Marks.DrawEvery);
    cbtransparent->setChecked(s->Marks.Transparent);
    filling_ = false;
}

// ------------------------------------------------------------------------------- simple pages
namespace {

// One set of controls edits both the title and the foot. The page keeps a reference to the chart,
// so the chart must outlive it.
QWidget* TitlesPage(tchart& c, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    auto* which = Named(new QComboBox(w), "TitleChoice");
    which->addItems({QStringLiteral("Title"), QStringLiteral("Foot")});
    auto* visible = Check("TitleVisible", "&Visible", w);
    auto* font = Button("TitleFont", "&Font...", w);
    auto* text = Named(new QPlainTextEdit(w), "TitleText");
    v->addWidget(which);
    v->addWidget(visible);
    v->addWidget(font);
    v->addWidget(text);
    // Evaluated at each use, so every handler works on whichever of the two is chosen at that
    // time.
    const auto current = [&c, which]() -> ttitle& { return which->currentIndex() == 0 ? c.Title : c.Foot; };
    const auto fill = [=] {
        // setPlainText raises textChanged, whose handler would store the text again. A title with
        // no lines would then come back with one empty line.
        const QSignalBlocker b(text);
        visible->setChecked(current().Visible);
        QStringList lines;
        for (const std::string& l : current().Text)
            lines << Q(l);
        text->setPlainText(lines.join(QLatin1Char('\n')));
    };
    QObject::connect(which, &QComboBox::currentIndexChanged, w, fill);
    QObject::connect(visible, &QCheckBox::clicked, w, [=](bool on) { current().Visible = on; });
    QObject::connect(font, &QPushButton::clicked, w, [=] { PickFont(current().Font); });
    QObject::connect(text, &QPlainTextEdit::textChanged, w, [=] {
        // The whole list is rebuilt at every change. "A", a line break and "B" give two entries;
        // an emptied box gives one empty entry, since splitting an empty string still yields one
        // part.
        std::vector<std::string> lines;
        for (const QString& l : text->toPlainText().split(QLatin1Char('\n')))
            lines.push_back(W(l));
        current().Text = lines;
    });
    fill();
    return w;
}

// The controls take the chart's values before any handler is connected, so filling them writes
// nothing. The page is built once and not filled again, so it does not follow changes made to the
// legend elsewhere.
QWidget* LegendPage(tchart& c, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    auto* visible = Check("LegendVisible", "&Visible", w);
    visible->setChecked(c.Legend.Visible);
    auto* style = Named(new QComboBox(w), "LegendStyle");
    // The order must match the values of tlegendstyle, to which the row number is cast.
    style->addItems({QStringLiteral("Automatic"), QStringLiteral("Series Names"), QStringLiteral("Series Values")});
    style->setCurrentIndex(int(c.Legend.Style));
    auto* frame = Check("LegendFrame", "&Frame", w);
    frame->setChecked(c.Legend.Frame);
    auto* colour = Button("LegendColor", "&Color...", w);
    auto* font = Button("LegendFont", "&Font...", w);
    for (QWidget* x : std::initializer_list<QWidget*>{visible, style, frame, colour, font})
        v->addWidget(x);
    v->addStretch();
    QObject::connect(visible, &QCheckBox::clicked, w, [&c](bool on) { c.Legend.Visible = on; });
    QObject::connect(style, &QComboBox::currentIndexChanged, w, [&c](int i) { c.Legend.Style = tlegendstyle(i); });
    QObject::connect(frame, &QCheckBox::clicked, w, [&c](bool on) { c.Legend.Frame = on; });
    QObject::connect(colour, &QPushButton::clicked, w, [&c] { PickColor(c.Legend.Color); });
    QObject::connect(font, &QPushButton::clicked, w, [&c] { PickFont(c.Legend.Font); });
    return w;
}

QWidget* PanelPage(tchart& c, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    auto* colour = Button("PanelColor", "&Color...", w);
    auto* bevel = Check("PanelBevel", "&Bevel", w);
    bevel->setChecked(c.Panel.BevelOuter);
    v->addWidget(colour);
    v->addWidget(bevel);
    // The back image: a picture file, stretched over the panel or inside the axes.
    auto* image = new QGroupBox(QStringLiteral("Back Image"), w);
    auto* il = new QHBoxLayout(image);
    auto* browse = Button("PanelImage", "B&rowse...", image);
    auto* clear = Button("PanelImageClear", "C&lear", image);
    auto* inside = Check("PanelImageInside", "&Inside", image);
    inside->setChecked(c.BackImageInside);
    clear->setEnabled(!c.BackImage.isNull());
    il->addWidget(browse);
    il->addWidget(clear);
    il->addWidget(inside);
    v->addWidget(image);
    v->addStretch();
    QObject::connect(colour, &QPushButton::clicked, w, [&c] { PickColor(c.Panel.Color); });
    QObject::connect(bevel, &QCheckBox::clicked, w, [&c](bool on) { c.Panel.BevelOuter = on; });
    QObject::connect(browse, &QPushButton::clicked, w, [&c, clear] {
        std::string path;
        if (!EditorHooks().ChooseImageFile(path))
            return;
        try {
            c.LoadBackImage(path);
        } catch (const std::exception& e) {
            // The picture before stays.
            EditorHooks().ShowMessage(QString::fromUtf8(e.what()));
        }
        // Asked of the chart, not assumed: after a failed load the button still depends on whether
        // an earlier picture is there.
        clear->setEnabled(!c.BackImage.isNull());
    });
    QObject::connect(clear, &QPushButton::clicked, w, [&c, clear] {
        // A null image stands for no picture, which is also what the isNull tests on this page
        // look for.
        c.BackImage = QImage();
        clear->setEnabled(false);
    });
    QObject::connect(inside, &QCheckBox::clicked, w, [&c](bool on) { c.BackImageInside = on; });
    return w;
}

QWidget* WallsPage(tchart& c, QWidget* parent)
{
    // All controls here act on the back wall of the chart, and as on the legend page they are
    // filled once, before their handlers are connected.
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    auto* visible = Check("WallVisible", "&Visible", w);
    visible->setChecked(c.BackWall.Visible);
    auto* transparent = Check("WallTransparent", "&Transparent", w);
    transparent->setChecked(c.BackWall.Transparent);
    auto* colour = Button("WallColor", "&Color...", w);
    v->addWidget(visible);
    v->addWidget(transparent);
    v->addWidget(colour);
    v->addStretch();
    QObject::connect(visible, &QCheckBox::clicked, w, [&c](bool on) { c.BackWall.Visible = on; });
    QObject::connect(transparent, &QCheckBox::clicked, w, [&c](bool on) { c.BackWall.Transparent = on; });
    QObject::connect(colour, &QPushButton::clicked, w, [&c, transparent] {
        PickColor(c.BackWall.Color);
        c.BackWall.Transparent = false;
        transparent->setChecked(false);
    });
    return w;
}

// A class with a Refresh, unlike the pages above, because the "3 D" box over the tabs changes the
// same View3D setting and this page has to follow it.
class t3dpage : public QWidget {
public:
    t3dpage(tchart& c, QWidget* parent) : QWidget(parent), c_(c)
    {
        auto* v = new QVBoxLayout(this);
        view = Check("View3D", "&3 Dimensions", this);
        depth = Named(new QSpinBox(this), "Chart3DPercent");
        depth->setRange(1, 100);
        v->addWidget(view);
        v->addWidget(new QLabel(QStringLiteral("3D %:"), this));
        v->addWidget(depth);
        v->addStretch();
        connect(view, &QCheckBox::clicked, this, [this](bool on) { c_.View3D = on; });
        connect(depth, &QSpinBox::valueChanged, this, [this](int p) { c_.Chart3DPercent = p; });
        Refresh();
    }
    void Refresh()
    {
        // Limiting to 1 to 100 could alter the number, and unblocked the handler would store the
        // altered one in the chart. The check box needs no blocker, as setChecked raises no
        // clicked.
        const QSignalBlocker b(depth);
        view->setChecked(c_.View3D);
        depth->setValue(c_.Chart3DPercent);
    }
    QCheckBox* view;
    QSpinBox* depth;

private:
    tchart& c_;
};

}  // namespace

// ------------------------------------------------------------------------------- main dialog
tserieskind TChartEditForm::GalleryKind(int index)
{
    // Maps a gallery button to a series type. The order must match the button captions in the
    // TChartEditForm constructor. An index outside 0 to 3 is pulled to the nearest end, so -1
    // gives Bar and 9 gives HorizBar.
    constexpr tserieskind kinds[] = {tserieskind::Bar, tserieskind::Pie, tserieskind::Line, tserieskind::HorizBar};
    return kinds[std::clamp(index, 0, 3)];
}

// The row of a look in these lists is the number that ApplySubStyle takes and SubStyleOf returns,
// so the three must change together. The default covers both bar types, the only others
// GalleryKind can give.
QStringList TChartEditForm::GallerySubStyles(int index)
{
    switch (GalleryKind(index)) {
    case tserieskind::Pie: return {QStringLiteral("Normal"), QStringLiteral("Exploded")};
    case tserieskind::Line: return {QStringLiteral("Normal"), QStringLiteral("Stairs"), QStringLiteral("Points")};
    default: return {QStringLiteral("Normal"), QStringLiteral("Flat"), QStringLiteral("No border")};
    }
}

// Sets all flags of the type on every call, so the looks exclude each other and 0 restores the
// plain one. For a bar, 1 gives Flat with a border, 2 gives no border and not Flat, and 0 gives a
// border and not Flat.
void TChartEditForm::ApplySubStyle(tseries& s, int sub)
{
    switch (s.Kind()) {
    case tserieskind::Pie: s.ExplodePercent = sub == 1 ? 15 : 0; break;
    case tserieskind::Line:
        s.Stairs = sub == 1;
        s.Pointer = sub == 2;
        break;
    case tserieskind::Bar:
    case tserieskind::HorizBar:
        s.Flat = sub == 1;
        s.Border = sub != 2;
        break;
    default: break;
    }
}

// The way back from the flags to a row. Settings made elsewhere need not match a look exactly: an
// ExplodePercent of 5 still counts as "Exploded", though ApplySubStyle writes 15, and a line with
// both Stairs and Pointer shows as "Stairs".
int TChartEditForm::SubStyleOf(const tseries& s)
{
    switch (s.Kind()) {
    case tserieskind::Pie: return s.ExplodePercent > 0 ? 1 : 0;
    case tserieskind::Line: return s.Stairs ? 1 : s.Pointer ? 2 : 0;
    case tserieskind::Bar:
    case tserieskind::HorizBar: return s.Flat ? 1 : !s.Border ? 2 : 0;
    default: return 0;
    }
}

// Builds the top row, eight tabs and the contents of the first one; the other tabs stay empty
// until SubPageChange is called for them. The form holds a reference to the chart, which must
// outlive it.
TChartEditForm::TChartEditForm(tchart& chart, QWidget* parent)
    : QDialog(parent), chart_(chart), last3d_(chart.View3D)
{
    // The form keeps its own copies, so a later change to the shared flags does not reach a dialog
    // that is already open.
    rememberPosition_ = EditorPlace().RememberPosition;
    rememberSize_ = EditorPlace().RememberSize;
    // Scales the start size with the screen: at 144 dpi the factor is 1.5 and the dialog opens at
    // 900 by 630.
    const double scale = logicalDpiX() / 96.0;
    // Wide enough for all eight tabs at once.
    resize(int(600 * scale), int(420 * scale));
    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    CheckBox1 = Check("CheckBox1", "3 D", this);
    CheckBox2 = Check("CheckBox2", "Color Each", this);
    CheckBox3 = Check("CheckBox3", "Marks", this);
    HelpBtn = Named(new QPushButton(QStringLiteral("?"), this), "HelpBtn");
    HelpBtn->setToolTip(QStringLiteral("Help"));
    OKBtn = Named(new QPushButton(QStringLiteral("X"), this), "OKBtn");
    OKBtn->setToolTip(QStringLiteral("Verlaat"));
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, CheckBox3})
        top->addWidget(w);
    top->addStretch();
    top->addWidget(HelpBtn);
    top->addWidget(OKBtn);
    v->addLayout(top);

    SubPage = Named(new QTabWidget(this), "SubPage");
    v->addWidget(SubPage);
    static const char* const captions[] = {"Edit Diagram", "Make-up Diagram", "Axis", "Titles",
                                           "Legend", "Panel", "Walls", "3D"};
    // Every page gets a layout at once but no content. An empty layout is how SubPageChange knows
    // that a page has yet to be made.
    for (int i = 0; i < 8; ++i) {
        pages_[i] = new QWidget(SubPage);
        new QVBoxLayout(pages_[i]);
        SubPage->addTab(pages_[i], QString::fromLatin1(captions[i]));
    }
    // The series list with its move buttons, and the gallery of types beside it.
    auto* first = new QHBoxLayout;
    static_cast<QVBoxLayout*>(pages_[0]->layout())->addLayout(first);
    LBSeries = Named(new QListWidget(pages_[0]), "LBSeries");
    first->addWidget(LBSeries);
    auto* moves = new QVBoxLayout;
    BMoveUp = Button("BMoveUp", "Up", pages_[0]);
    BMoveDown = Button("BMoveDown", "Down", pages_[0]);
    moves->addWidget(BMoveUp);
    moves->addWidget(BMoveDown);
    moves->addStretch();
    first->addLayout(moves);
    auto* gallery = Named(new QGroupBox(QStringLiteral("Choose type"), pages_[0]), "ChartGalleryPanel1");
    auto* g = new QGridLayout(gallery);
    static const char* const kinds[] = {"Bar", "Pie", "Line", "Horizontal Bar"};
    for (int i = 0; i < 4; ++i) {
        Gallery[i] = new QPushButton(QString::fromLatin1(kinds[i]), gallery);
        Gallery[i]->setObjectName(QStringLiteral("Gallery%1").arg(i));
        Gallery[i]->setCheckable(true);
        g->addWidget(Gallery[i], i / 2, i % 2);
        connect(Gallery[i], &QPushButton::clicked, this, [this, i] { ChartGalleryPanel1ChangeChart(i); });
    }
    SubGallery = Named(new QListWidget(gallery), "SubGallery");
    g->addWidget(SubGallery, 2, 0, 1, 2);
    // itemClicked comes from the mouse only, so setCurrentRow in LBSeriesRefreshButtons does not
    // apply a look again.
    connect(SubGallery, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = LBSeries->currentRow(), sub = SubGallery->row(item);
        if (galleryShown_ < 0 || row < 0 || row >= chart_.SeriesCount())
            return;
        // "Normal" on the type shown puts the plain look back.
        if (sub == 0) {
            ApplySubStyle(chart_.Series(row), 0);
            FillSeriesList(row);
        } else {
            ChartGalleryPanel1ChangeChart(galleryShown_, sub);
        }
        // WatchChanges does not connect list widgets, so this change has to be reported by hand.
        Changed();
    });
    first->addWidget(gallery);

    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) {
        if (on != last3d_) {
            chart_.View3D = on;
            last3d_ = on;
        }
        // The 3D page may not exist yet, and the cast is valid only for that page; findChild finds
        // a widget there once it has been made. When another tab is open nothing is needed, as
        // SubPageChange refreshes the page on each visit.
        if (SubPage->currentIndex() == 7 && pages_[7]->findChild<QWidget*>())
            static_cast<t3dpage*>(pages_[7]->layout()->itemAt(0)->widget())->Refresh();
    });
    connect(CheckBox2, &QCheckBox::clicked, this, [this](bool on) { chart_.set_eachcolor(on); });
    connect(CheckBox3, &QCheckBox::clicked, this, [this](bool on) { chart_.set_marks(on); });
    // The editor's result means nothing to the caller.
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });
    // Connected once all tabs exist, so adding them does not call SubPageChange while pages_ is
    // still being filled.
    connect(SubPage, &QTabWidget::currentChanged, this, [this](int i) { SubPageChange(i); });
    connect(LBSeries, &QListWidget::currentRowChanged, this, [this] { LBSeriesRefreshButtons(); });
    connect(BMoveUp, &QPushButton::clicked, this, [this] { MoveSeries(-1); });
    connect(BMoveDown, &QPushButton::clicked, this, [this] { MoveSeries(1); });

    CheckBox1->setChecked(chart_.View3D);
    // Ticking the boxes raises their clicks, so the switches act on every series again.
    CheckBox2->setChecked(chart_.eachcolor());
    // setChecked raises no clicked signal, so the switch is applied by this call, and likewise for
    // the marks below. Opening the editor therefore already acts on the chart, before the user
    // touches anything.
    chart_.set_eachcolor(chart_.eachcolor());
    CheckBox3->setChecked(chart_.marks());
    chart_.set_marks(chart_.marks());
    FormShow();
    // Comes last, so filling the controls above is not reported as a change by the user.
    WatchChanges(this);
}

// Connects the input controls below a page to Changed. Qt calls slots in the order they were
// connected, so a page's own handlers must be connected first; the chart then holds the new value
// when Changed runs. UniqueConnection allows calling this again over the same widgets without
// doubled reports, and it works only with a member function, not with a lambda.
void TChartEditForm::WatchChanges(QWidget* page)
{
    for (QAbstractButton* b : page->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::clicked, this, &TChartEditForm::Changed, Qt::UniqueConnection);
    for (QSpinBox* b : page->findChildren<QSpinBox*>())
        connect(b, &QSpinBox::valueChanged, this, &TChartEditForm::Changed, Qt::UniqueConnection);
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, &TChartEditForm::Changed, Qt::UniqueConnection);
    for (QComboBox* b : page->findChildren<QComboBox*>())
        connect(b, &QComboBox::currentIndexChanged, this, &TChartEditForm::Changed, Qt::UniqueConnection);
    for (QPlainTextEdit* e : page->findChildren<QPlainTextEdit*>())
        connect(e, &QPlainTextEdit::textChanged, this, &TChartEditForm::Changed, Qt::UniqueConnection);
    // Turning a page of the editor is not a change to the chart, so its own tab bar is left out.
    // Tab bars inside the pages do count.
    for (QTabBar* t : page->findChildren<QTabBar*>())
        if (t != SubPage->tabBar())
            connect(t, &QTabBar::currentChanged, this, &TChartEditForm::Changed, Qt::UniqueConnection);
}

void TChartEditForm::HighlightTab(int index)
{
    if (!HighlightTabs)
        return;
    // An invalid QColor gives a tab its normal text colour again, so only the tab at index stands
    // out.
    QTabBar* bar = SubPage->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        bar->setTabTextColor(i, i == index ? palette().color(QPalette::Highlight) : QColor());
}

void TChartEditForm::showEvent(QShowEvent* e)
{
    setWindowTitle(QStringLiteral("Edit diagram"));
    HighlightTab(SubPage->currentIndex());
    // The kept place is applied at the first showing only; hiding and showing again leaves the
    // window where the user put it. Spontaneous events come from the window system, for instance
    // when a minimised window is restored.
    if (!placed_ && !e->spontaneous()) {
        placed_ = true;
        const teditorplace& p = EditorPlace();
        // The size goes first, because OnScreen below needs the final size() to fit the whole
        // dialog on the screen.
        if (p.Known && rememberSize_)
            resize(p.Rect.size());
        if (p.Known && rememberPosition_)
            move(OnScreen(QRect(p.Rect.topLeft(), size())));
    }
    QDialog::showEvent(e);
}

// accept, reject and closing the window all end here, so this is the one point where the place is
// saved. With neither position nor size to remember, the store and the file stay untouched.
void TChartEditForm::done(int result)
{
    if (rememberPosition_ || rememberSize_) {
        teditorplace& p = EditorPlace();
        // pos() and size() are the counterparts of the move() and resize() used in showEvent, so a
        // place saved and restored does not drift by the width of the window frame.
        const QRect now(pos(), size());
        // What is not remembered keeps what was kept before.
        const QPoint at = rememberPosition_ || !p.Known ? now.topLeft() : p.Rect.topLeft();
        const QSize extent = rememberSize_ || !p.Known ? now.size() : p.Rect.size();
        p.Rect = QRect(at, extent);
        p.Known = true;
        SavePlace();
    }
    QDialog::done(result);
}

void TChartEditForm::HelpBtnClick()
{
    // Without a handler the help button does nothing.
    if (OnHelp)
        OnHelp(HelpContext);
}

void TChartEditForm::FormShow()
{
    setWindowTitle(QStringLiteral("Edit diagram"));
    FillSeriesList(chart_.SeriesCount() > 0 ? 0 : -1);
    LBSeries->setFocus();
}

// Rebuilds the list from the chart and selects the given row, with -1 for none. It is the common
// last step after a move, a type change or a return to the plain look, so list, move buttons and
// gallery agree with the chart again.
void TChartEditForm::FillSeriesList(int select)
{
    // clear and setCurrentRow would each run the row handler, the first on a list being rebuilt.
    // Blocked, the buttons are refreshed once, by the call at the end.
    const QSignalBlocker b(LBSeries);
    LBSeries->clear();
    for (int i = 0; i < chart_.SeriesCount(); ++i) {
        const tseries& s = chart_.Series(i);
        LBSeries->addItem(Q(s.Title.empty() ? s.Name : s.Title));
    }
    LBSeries->setCurrentRow(select);
    LBSeriesRefreshButtons();
}

// Sets the move buttons, the ticked type and the list of looks from the selected row. With three
// series, row 0 can only go down, row 2 only up and row 1 both ways; with no row everything is
// off.
void TChartEditForm::LBSeriesRefreshButtons()
{
    const int row = LBSeries->currentRow(), n = chart_.SeriesCount();
    const bool one = n > 0 && row >= 0 && row < n;
    BMoveDown->setEnabled(one && row < n - 1);
    BMoveUp->setEnabled(one && row > 0);
    // Stays -1 when no series is selected or when its type has no button in the gallery. The list
    // of looks is then empty, and the click handler relies on this value to do nothing.
    galleryShown_ = -1;
    for (int i = 0; i < 4; ++i) {
        const bool is = one && GalleryKind(i) == chart_.Series(row).Kind();
        Gallery[i]->setChecked(is);
        if (is)
            galleryShown_ = i;
    }
    const QSignalBlocker b(SubGallery);
    SubGallery->clear();
    if (galleryShown_ >= 0) {
        SubGallery->addItems(GallerySubStyles(galleryShown_));
        SubGallery->setCurrentRow(SubStyleOf(chart_.Series(row)));
    }
}

// Moves the selected series by the given number of places and lets the selection follow it, so
// repeated clicks carry the same series along. A move past either end is ignored, and the callback
// runs once chart and list are both in the new order.
void TChartEditForm::MoveSeries(int by)
{
    const int row = LBSeries->currentRow();
    if (row < 0 || row + by < 0 || row + by >= chart_.SeriesCount())
        return;
    chart_.MoveSeries(row, row + by);
    FillSeriesList(row + by);
    if (OnSeriesOrderChange)
        OnSeriesOrderChange();
}

void TChartEditForm::ChartGalleryPanel1ChangeChart(int index, int subStyle)
{
    const int row = LBSeries->currentRow();
    if (row < 0 || row >= chart_.SeriesCount()) {
        // The click has already ticked the button, and with no series to change it must not stay
        // ticked.
        Gallery[index]->setChecked(false);
        return;
    }
    // A series that already has the chosen type is not converted again.
    if (chart_.Series(row).Kind() != GalleryKind(index))
        chart_.ChangeSeriesType(row, GalleryKind(index));
    // 0 leaves the look alone; the plain look is set by the handler of SubGallery. The series is
    // fetched from the chart again here, after the possible change of type.
    if (subStyle > 0)
        ApplySubStyle(chart_.Series(row), subStyle);
    // A click toggles a checkable button, so clicking the current type would leave it unticked.
    // The refresh inside this call ticks the button of the real type and unticks the rest.
    FillSeriesList(row);
}

// Makes a page on its first visit and brings it up to date where it can fall behind the chart.
// Page 0 is built by the constructor and counts as made.
void TChartEditForm::SubPageChange(int index)
{
    QWidget* host = pages_[index];
    QLayout* lay = host->layout();
    const bool made = index == 0 || lay->count() > 0;
    switch (index) {
    case 1:
        if (!made) {
            seriesPage_ = new TFormTeeSeries(chart_, host);
            lay->addWidget(seriesPage_);
        }
        // Runs on every visit, because the order, the types or the selected row may have changed
        // on the first tab since the last one.
        seriesPage_->SetSeries(LBSeries->currentRow());
        break;
    case 2:
        if (!made) {
            axisPage_ = new TFormTeeAxis(chart_, chart_.LeftAxis(), host);
            lay->addWidget(axisPage_);
            axisPage_->FormShow();
        }
        break;
    case 3: if (!made) lay->addWidget(TitlesPage(chart_, host)); break;
    case 4: if (!made) lay->addWidget(LegendPage(chart_, host)); break;
    case 5: if (!made) lay->addWidget(PanelPage(chart_, host)); break;
    case 6: if (!made) lay->addWidget(WallsPage(chart_, host)); break;
    case 7:
        if (!made)
            lay->addWidget(new t3dpage(chart_, host));
        // Also on every visit: the "3 D" box may have been used while another tab was open. The
        // cast relies on the t3dpage being the first item of this layout.
        static_cast<t3dpage*>(lay->itemAt(0)->widget())->Refresh();
        break;
    default: break;
    }
    if (!made) {
        // A page made while the dialog is open shows at once, not at the next turn of the loop.
        if (QLayoutItem* item = lay->itemAt(0); item && item->widget())
            item->widget()->show();
        // Comes after the page has been built and filled, so its own handlers are connected before
        // Changed.
        WatchChanges(host);
    }
    HighlightTab(index);
}

// ------------------------------------------------------------------------------- launcher
void TChartEditor::Execute(QWidget* parent)
{
    // With no chart control set, nothing opens.
    if (Chart)
        Run(Chart->Chart(), Chart, parent);
}

void TChartEditor::Execute(tchart& chart, QWidget* parent)
{
    Run(chart, nullptr, parent);
}

// Shows the editor and returns when it is closed. control may be null when only a chart is given;
// then nothing is repainted from here.
void TChartEditor::Run(tchart& chart, tchartcontrol* control, QWidget* parent)
{
    TChartEditForm form(chart, parent);
    form.SetRememberPosition(RememberPosition);
    form.setWindowTitle(Title);
    form.HighlightTabs = HighlightTabs;
    // An index outside the chart's series leaves the first row selected, as FormShow chose it.
    // This has to come before the tab is set, since opening the series page takes over the row
    // selected in the list.
    if (Series >= 0 && Series < chart.SeriesCount())
        form.SelectSeries(Series);
    // Any number leads to an existing tab: -1 opens the first, 99 the last.
    form.SubPage->setCurrentIndex(std::clamp(DefaultTab, 0, form.SubPage->count() - 1));
    form.OnSeriesOrderChange = OnSeriesOrderChange;
    form.OnHelp = OnHelp;
    // Set after the start tab is opened, so building that page does not repaint the control.
    if (control && AutoRepaint)
        form.OnChartChange = [control] { control->Repaint(); };
    if (OnShow)
        OnShow(form);
    // The control's own setting is read before it is switched off below, so that it can be put
    // back after the dialog whatever it was.
    const bool repainting = control && control->AutoRepaint();
    if (control && !AutoRepaint)
        control->SetAutoRepaint(false);
    form.exec();
    if (control) {
        control->SetAutoRepaint(repainting);
        // Repaints once at the end, so changes made while automatic repainting was off become
        // visible.
        control->Repaint();
    }
    if (OnClose)
        OnClose();
    chart.CancelMouse = true;
}

void ExecuteChartEditor(tchart& chart, QWidget* parent)
{
    // A temporary editor with default settings is enough: exec() blocks, so it lives until the
    // dialog has closed.
    TChartEditor().Execute(chart, parent);
}

}  // namespace chart
