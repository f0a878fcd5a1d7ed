#include "common/settings/ui/settingswindow.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "common/widgets/spinrange.h"
#include "platform/codec/codec.h"
#include "platform/widgets/filedialog.h"

namespace common {

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A spin field that refuses a whole number typed outside its range with a message when it is left
// or confirmed, where a plain spin box drops the digit that passes the range or puts its previous
// value back without a word: the teacher sees why the number did not take.
class trangespin : public QSpinBox {
public:
    explicit trangespin(QWidget* parent) : QSpinBox(parent)
    {
        // It tells its range as the field is left, not at the key the program-wide rule watches.
        setProperty(TellsItsOwnRange, true);
        // The value a refused number gives way to: the one the field had before it was typed in,
        // not what the first digits of the refused number made of it.
        connect(lineEdit(), &QLineEdit::textEdited, this, [this] { typing_ = true; });
        connect(this, &QSpinBox::valueChanged, this, [this](int v) {
            if (!typing_) kept_ = v;
        });
        connect(this, &QSpinBox::editingFinished, this, [this] {
            if (refusing_) return;
            typing_ = false;
            kept_ = value();
        });
    }
    bool Refusing() const { return refusing_; }

protected:
    QValidator::State validate(QString& text, int& pos) const override
    {
        const QValidator::State state = QSpinBox::validate(text, pos);
        if (state != QValidator::Invalid) return state;
        // A sign and up to ten digits may stand while they are typed.
        static const QRegularExpression whole(QStringLiteral("^\\s*-?\\d{0,10}\\s*$"));
        return whole.match(text).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
    }
    // Runs when the field is left or confirmed with a text that is no value of its range; the
    // spin box then shows its previous value again.
    void fixup(QString& text) const override
    {
        bool whole = false;
        const long long typed = text.trimmed().toLongLong(&whole);
        if (whole && (typed < minimum() || typed > maximum()) && !refusing_) {
            refusing_ = true;
            auto* self = const_cast<trangespin*>(this);
            QTimer::singleShot(0, self, [self, typed] { self->Refuse(typed); });
        }
        QSpinBox::fixup(text);
    }

private:
    void Refuse(long long typed)
    {
        ShowMessageBox(SpinRangeMessage(std::to_string(typed), std::to_string(minimum()), std::to_string(maximum()), true),
                       "", mtWarning, mbOKOnly);
        refusing_ = false;
        typing_ = false;
        setValue(kept_);
        setFocus();
        selectAll();
    }
    mutable bool refusing_ = false;
    int kept_ = 0;
    bool typing_ = false;
};

std::string Utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

bool FileDialog(widgets::tfiledialog::tkind kind, QWidget* parent, const std::string& filter, const std::string& ext,
                std::string& name)
{
    widgets::tfiledialog dialog(kind, ext);
    dialog.SetFilterText(filter);
    dialog.FileName = name;
    if (!dialog.Execute(parent)) return false;
    name = dialog.FileName;
    return true;
}

// A picture that picks its radio button when clicked.
class tpicturechoice : public QLabel {
public:
    tpicturechoice(QRadioButton* radio, QWidget* parent) : QLabel(parent), radio_(radio) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) radio_->setChecked(true);
        QLabel::mousePressEvent(e);
    }

private:
    QRadioButton* radio_;
};

}  // namespace

void UseStandardFileDialogs(tsettingsfiledialogs& d)
{
    d.OpenFile = [](QWidget* parent, const std::string& filter, const std::string& ext, std::string& name) {
        return FileDialog(widgets::tfiledialog::Open, parent, filter, ext, name);
    };
    d.SaveFile = [](QWidget* parent, const std::string& filter, const std::string& ext, std::string& name) {
        return FileDialog(widgets::tfiledialog::Save, parent, filter, ext, name);
    };
    d.ChooseFolder = [](QWidget* parent, std::string& folder) {
        QFileDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("FolderDialog"));
        // Qt's own chooser offers a new folder, after asking for its name.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        if (!folder.empty()) dialog.setDirectory(QString::fromUtf8(folder.c_str()));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        folder = Utf8(dialog.selectedFiles().front());
        return true;
    };
}

// ------------------------------------------------------------------ the frame

tsettingswindow::tsettingswindow(const char* objectName, QWidget* parent) : QDialog(parent)
{
    setObjectName(U(objectName));
    layout_ = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout_->addWidget(PageControl1, 1);
    // The settings windows open maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
}

tsettingswindow::~tsettingswindow() = default;

QWidget* tsettingswindow::Control(const std::string& name) const
{
    auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : it->second;
}

void tsettingswindow::AddMenus(const char* barName, std::span<const tmenuitem, 6> items, bool withNew)
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName(U(barName));
    layout_->setMenuBar(bar);
    auto add = [this](QMenu* menu, const tmenuitem& item, auto command) {
        QAction* a = menu->addAction(U(item.caption));
        a->setObjectName(U(item.name));
        connect(a, &QAction::triggered, this, command);
        return a;
    };
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    add(file, items[0], [this] { NewClick(); })->setEnabled(withNew);
    add(file, items[1], [this] { OpenClick(); });
    add(file, items[2], [this] { SaveClick(); });
    add(file, items[3], [this] { SaveAsClick(); });
    file->addSeparator();
    add(file, items[4], [this] { MainMenuClick(); });
    add(bar->addMenu(QStringLiteral("Password")), items[5], [this] { PasswordClick(); });
}

tsettingswindow::tcolumns tsettingswindow::AddPage(QTabWidget* tabs, const std::string& name, const QString& title)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(("Page " + name).c_str()));
    auto* row = new QHBoxLayout(page);
    tcolumns columns;
    for (int i = 0; i < 3; ++i) {
        auto* c = new QVBoxLayout;
        row->addLayout(c, 1);
        columns.push_back(c);
    }
    scroll->setWidget(page);
    tabs->addTab(scroll, title);
    pages_.push_back(columns);
    return columns;
}

void tsettingswindow::AddGroup(const tcolumns& columns, int column, const char* name, const char* title, bool hidden)
{
    QWidget* box = *title ? static_cast<QWidget*>(new QGroupBox(U(title))) : new QWidget;
    box->setObjectName(U(name));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    if (!*title) grid->setContentsMargins(0, 0, 0, 0);
    columns.at(size_t(column))->addWidget(box);
    if (hidden) box->hide();
    groups_[name] = {box, grid};
}

// ------------------------------------------------------------------ controls

QCheckBox* tsettingswindow::NewCheck(const char* caption, QWidget* parent)
{
    auto* c = new QCheckBox(U(caption), parent);
    connect(c, &QCheckBox::toggled, this, &tsettingswindow::Changed);
    return c;
}

QRadioButton* tsettingswindow::NewRadio(const char* caption, QWidget* parent)
{
    auto* r = new QRadioButton(U(caption), parent);
    connect(r, &QRadioButton::toggled, this, &tsettingswindow::Changed);
    return r;
}

QSpinBox* tsettingswindow::NewSpin(int min, int max, QWidget* parent)
{
    auto* s = new trangespin(parent);
    s->setRange(min, max);
    connect(s, &QSpinBox::valueChanged, this, &tsettingswindow::Changed);
    return s;
}

QLineEdit* tsettingswindow::NewLine(int minimumWidth, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    if (minimumWidth > 0) e->setMinimumWidth(minimumWidth);
    connect(e, &QLineEdit::textChanged, this, &tsettingswindow::Changed);
    return e;
}

QPlainTextEdit* tsettingswindow::NewMemo(const char* text, QWidget* parent)
{
    auto* m = new QPlainTextEdit(U(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), parent);
    m->setReadOnly(true);
    m->setFixedHeight(7 * m->fontMetrics().lineSpacing() + 12);
    return m;
}

void tsettingswindow::JoinRadioGroup(const std::string& id, QRadioButton* radio, QWidget* parent)
{
    QButtonGroup*& group = radios_[id];
    if (!group) group = new QButtonGroup(parent);
    group->addButton(radio);
}

QLabel* tsettingswindow::AddPicture(QGridLayout* grid, int line, QRadioButton* radio, const char* name,
                                    const QPixmap& picture, QWidget* parent)
{
    auto* label = new tpicturechoice(radio, parent);
    label->setObjectName(QString::fromUtf8((std::string("Picture") + name).c_str()));
    label->setPixmap(picture);
    grid->addWidget(label, line, 1, Qt::AlignLeft);
    return label;
}

QWidget* tsettingswindow::FieldBeside(QWidget* control, QWidget* beside, QWidget* parent)
{
    auto* field = new QWidget(parent);
    auto* h = new QHBoxLayout(field);
    h->setContentsMargins(0, 0, 0, 0);
    control->setParent(field);
    h->addWidget(control, 1);
    beside->setParent(field);
    h->addWidget(beside);
    return field;
}

QPushButton* tsettingswindow::NewBrowseButton(const char* name, std::function<void()> command, QWidget* parent)
{
    auto* browse = new QPushButton(QStringLiteral("Browse"), parent);
    browse->setObjectName(QString::fromUtf8((std::string("Browse") + name).c_str()));
    connect(browse, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    return browse;
}

void tsettingswindow::AddCaptioned(QGridLayout* grid, int line, const char* caption, const char* name,
                                   QWidget* control, QWidget* field)
{
    auto* label = new QLabel(U(caption), field->parentWidget());
    label->setObjectName(QString::fromUtf8((std::string("Label") + name).c_str()));
    label->setBuddy(control);
    grid->addWidget(label, line, 0);
    grid->addWidget(field, line, 1);
}

void tsettingswindow::BrowseInto(QLineEdit* field, bool folder, const tsettingsfiledialogs& dialogs,
                                 const std::string& filter, const std::string& ext)
{
    std::string name = Utf8(field->text());
    if (folder) {
        if (!dialogs.ChooseFolder(this, name)) return;
    } else {
        if (!dialogs.OpenFile(this, filter, ext, name)) return;
        changed = true;
    }
    field->setText(QString::fromUtf8(name.c_str()));
}

void tsettingswindow::FinishWindow(tbuttonorder order)
{
    for (const tcolumns& columns : pages_)
        for (QVBoxLayout* c : columns) c->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    HelpBtn = new QPushButton(QStringLiteral("Help"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    if (order == tbuttonorder::HelpCancelOK) {
        buttons->addWidget(HelpBtn);
        buttons->addWidget(CancelBtn);
    } else {
        buttons->addWidget(CancelBtn);
        buttons->addWidget(HelpBtn);
    }
    buttons->addWidget(OKBtn);
    layout_->addLayout(buttons);
    connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // A number refused as its field was left is told before the window may close.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        const auto spins = findChildren<trangespin*>();
        if (std::none_of(spins.begin(), spins.end(), [](const trangespin* s) { return s->Refusing(); })) OKClick();
    });
    PageControl1->setCurrentIndex(0);
}

void tsettingswindow::MainMenuClick() { done(QDialog::Accepted); }

bool tsettingswindow::SaveUnderNewName(std::string& fileName, std::string proposed,
                                       const tsettingsfiledialogs& dialogs, const std::function<bool()>& save)
{
    std::string name = std::move(proposed);
    if (!dialogs.SaveFile(this, "ini file(*.ini)|*.ini", "ini", name) || name.empty()) return false;
    const std::string before = fileName;
    fileName = name;
    if (!save()) {
        fileName = before;
        return false;
    }
    toonnaam();
    return true;
}

void tsettingswindow::ShowFileName(const std::string& fileName)
{
    setWindowTitle(codec::ToQString("Settings  " + FileNameFromPath(fileName)));
}

bool tsettingswindow::MayCloseAfter(int answer)
{
    switch (answer) {
    case mrYes: return SaveClick();
    case mrNo: return true;
    default: return false;
    }
}

void tsettingswindow::Changed()
{
    if (!filling_) changed = true;
}

void tsettingswindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Shown();
    // Activation happens once a run of the window: the dialogs it opens hand the focus back, and
    // a second activation then would lose what they changed.
    if (!activated_) Activate();
}

}  // namespace common
