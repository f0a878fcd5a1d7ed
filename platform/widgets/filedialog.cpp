/*
 * Converts designed filter strings into Qt's filter texts, runs a modal QFileDialog with them, and
 * offers the same dialog behind a text field with a browse button. The dialog object's fields are
 * both the settings going in and the result coming out. The edit copies its field into that object
 * before each run and copies the chosen name back after acceptance. Since it keeps one dialog
 * object, the filter chosen last is preselected the next time.
 */
#include "platform/widgets/filedialog.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "platform/shell/shell.h"

namespace widgets {

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

std::string Utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ParseFilterText(const std::string& text)
{
    // "A|*.a|B" splits into three parts; the pair loop takes the first two and stops at i = 2,
    // since 2 + 1 is not below 3. An empty text gives one empty part and so no pair.
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> out;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) out.emplace_back(parts[i], parts[i + 1]);
    return out;
}

std::vector<std::string> QtFilterTexts(const std::vector<std::pair<std::string, std::string>>& filter)
{
    std::vector<std::string> out;
    for (const auto& [description, pattern] : filter) {
        // Qt takes the patterns from the parentheses at the end of a filter text.
        const std::string tail = "(" + pattern + ")";
        const bool carries = description.size() >= tail.size() &&
                             description.compare(description.size() - tail.size(), tail.size(), tail) == 0;
        // The pair "Text", "*.txt;*.log" comes out as "Text (*.txt *.log)", because Qt separates
        // patterns by spaces.
        std::string patterns = pattern;
        for (char& ch : patterns)
            if (ch == ';') ch = ' ';
        out.push_back(carries ? description : description + " (" + patterns + ")");
    }
    return out;
}

// A cancelled dialog, or one without a selected file, returns before FileName and FilterIndex are
// written, so both keep their old values.
bool tfiledialog::Execute(QWidget* parent)
{
    QFileDialog dialog(parent, Q(Title));
    dialog.setObjectName("FileDialog");
    // Qt's own dialog, the same on every desktop and drivable off screen.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !ConfirmOverwrite);
    dialog.setAcceptMode(Kind == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Kind == Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!DefaultExt.empty()) dialog.setDefaultSuffix(Q(DefaultExt));
    // Patterns match either case: "*.DVG" must still show the "x.dvg" a save wrote.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QStringList filters;
    for (const auto& f : QtFilters()) filters << Q(f);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // An index out of range falls to the nearest end: with three filters 0 selects the first
        // and 9 the third. The check for an empty list must stay around this, as clamp needs an
        // upper bound of at least 1.
        const int index = std::clamp(FilterIndex, 1, int(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    QString folder = Q(InitialDir);
    const QFileInfo proposed(Q(FileName));
    // InitialDir comes before the folder of FileName: with "/a" and "/b/x.dvg" the dialog opens in
    // "/a" and proposes "x.dvg".
    if (folder.isEmpty() && !FileName.empty() && proposed.isAbsolute()) folder = proposed.absolutePath();
    // Without a folder the current one, which the programs make their own folder: for an install
    // the user may not write in, the user's documents.
    if (folder.isEmpty()) folder = Q(shell::UserFilesFolder(Utf8(QDir::currentPath())));
    dialog.setDirectory(folder);
    if (!FileName.empty()) dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    std::string chosen = Utf8(dialog.selectedFiles().front());
    // The position is -1 when there are no filters, and FilterIndex then stays as it was. Of two
    // equal filter texts the first is reported.
    const int index = int(filters.indexOf(dialog.selectedNameFilter()));
    if (index >= 0) FilterIndex = index + 1;
    // A name ending in a bare point also has an empty suffix: "plan." with "DVG" becomes
    // "plan.DVG", as ChangeFileExt replaces from the point on.
    if (Kind == Save && !DefaultExt.empty() && QFileInfo(Q(chosen)).suffix().isEmpty())
        chosen = ChangeFileExt(chosen, "." + DefaultExt);
    FileName = chosen;
    return true;
}

std::string ChangeFileExt(const std::string& name, const std::string& ext)
{
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.find_last_of('.');
    // A point before the last separator belongs to a folder: "a.b/c" with ".x" becomes "a.b/c.x",
    // not "a.x".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return name.substr(0, dot) + ext;
    return name + ext;
}

tfilenameedit::tfilenameedit(QWidget* parent, tfiledialog::tkind kind) : QWidget(parent), dialog_(kind)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    edit_ = new QLineEdit(this);
    edit_->setObjectName("Edit");
    browse_ = new QToolButton(this);
    browse_->setObjectName("Browse");
    browse_->setText("...");
    row->addWidget(edit_, 1);
    row->addWidget(browse_);
    setFocusProxy(edit_);
    connect(browse_, &QToolButton::clicked, this, [this] { Browse(); });
    connect(edit_, &QLineEdit::textChanged, this, &tfilenameedit::fileNameChanged);
}

std::string tfilenameedit::FileName() const { return Utf8(edit_->text().trimmed()); }

void tfilenameedit::SetFileName(const std::string& name) { edit_->setText(Q(name)); }

bool tfilenameedit::Browse()
{
    dialog_.FileName = FileName();
    if (!dialog_.Execute(window())) return false;
    // Goes through the field's textChanged, so a chosen name that differs from the old text emits
    // fileNameChanged just as typing does.
    SetFileName(dialog_.FileName);
    return true;
}

}  // namespace widgets
