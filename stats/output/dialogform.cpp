#include "stats/output/dialogform.h"

#include <algorithm>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "platform/print/print.h"

namespace stats {

namespace {

QString Q(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string Utf8(const QString& s)
{
    const QByteArray b = s.toUtf8();
    return std::string(b.constData(), size_t(b.size()));
}

}  // namespace

void tfiledialog::SetFilterText(const std::string& text)
{
    Filter.clear();
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    for (size_t i = 0; i + 1 < parts.size(); i += 2) Filter.emplace_back(parts[i], parts[i + 1]);
}

std::vector<std::string> tfiledialog::QtFilters() const
{
    std::vector<std::string> out;
    for (const auto& [description, pattern] : Filter) {
        // Qt takes the patterns from the parentheses at the end of a filter text; a description
        // that already ends in its own pattern is shown as it is.
        const std::string tail = "(" + pattern + ")";
        const bool carries = description.size() >= tail.size() &&
                             description.compare(description.size() - tail.size(), tail.size(), tail) == 0;
        std::string patterns = pattern;
        for (char& ch : patterns)
            if (ch == ';') ch = ' ';
        out.push_back(carries ? description : description + " (" + patterns + ")");
    }
    return out;
}

bool tfiledialog::Execute(QWidget* parent)
{
    QFileDialog dialog(parent, Q(Title));
    dialog.setObjectName("FileDialog");
    // Qt's own dialog, the same on every desktop and drivable off screen.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(Kind == Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Kind == Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!DefaultExt.empty()) dialog.setDefaultSuffix(Q(DefaultExt));
    QStringList filters;
    for (const auto& f : QtFilters()) filters << Q(f);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = std::clamp(FilterIndex, 1, int(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    QString folder = Q(InitialDir);
    const QFileInfo proposed(Q(FileName));
    if (folder.isEmpty() && !FileName.empty() && proposed.isAbsolute()) folder = proposed.absolutePath();
    dialog.setDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
    if (!FileName.empty()) dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    std::string chosen = Utf8(dialog.selectedFiles().front());
    const int index = int(filters.indexOf(dialog.selectedNameFilter()));
    if (index >= 0) FilterIndex = index + 1;
    if (Kind == Save && !DefaultExt.empty() && QFileInfo(Q(chosen)).suffix().isEmpty())
        chosen = ChangeFileExt(chosen, "." + DefaultExt);
    FileName = chosen;
    return true;
}

bool tprintersetupdialog::Execute(QWidget* parent)
{
    return print::ShowPrinterSetupDialog(parent);
}

Tdialogform::Tdialogform()
{
    // The picture dialog keeps the filter it was designed with.
    SaveDialog1.SetFilterText("BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg");
    FormCreate();
}

void Tdialogform::FormCreate()
{
    tbnOpenDialog.SetFilterText("Files Tabulon (*.tbn)|*.tbn");
    tbnSaveDialog.SetFilterText("Files Tabulon (*.tbn)|*.tbn");
    txtOpenDialog.SetFilterText("Text file (*.TXT)|*.TXT|All files (*.*)|*.*");
    txtSaveDialog.SetFilterText("Text file (*.TXT)|*.TXT|All files (*.*)|*.*");
}

Tdialogform& DialogForm()
{
    static Tdialogform form;
    return form;
}

std::string ChangeFileExt(const std::string& name, const std::string& ext)
{
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return name.substr(0, dot) + ext;
    return name + ext;
}

}  // namespace stats
