#include "lessonbook/author/locationsdialog.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/widgets/filedialog.h"

namespace lessonbook {

namespace fs = std::filesystem;

namespace {

struct trow {
    const char* label;
    tlocation location;
    const char* filter;
};
// Top to bottom, with the browse filters ("description|pattern"). The descriptions are the names
// the books have always shown; the patterns are the program files as they are named here, with no
// extension, beside the older names a copied locations file may still hold.
constexpr trow RowTable[] = {
    {"Curvello Studio", locKQ, "KQ.exe|curvello;KQ.exe;CU.exe"},
    {"Tabulon", locTABULON, "tabulon.exe|tabulon;tabulon-classic;tabulon.exe|Tabulon Classic|tabulon-classic"},
    {"Ideamesh", locIDEAMESH, "Ideamesh.exe|ideamesh;Ideamesh.exe"},
    {"Atlasvue", locKAART, "Atlasvue.exe|atlasvue;Atlasvue.exe"},
    {"Quizplay", locVRAGEN, "Quizplay.exe|quizwright;Quizplay.exe"},
    {"Quizwright", locMAKEFOLIANTO, "Quizwright.exe|quizwright;Quizwright.exe"},
    {"Scribwell", locRVF, "scribwell.exe.exe|scribwell;scribwell.exe"},
    {"ZelvoSurvey", locPOLL, "zelvosurvey|zelvosurvey*"},  // the reader's only
};

// The rows "Fill automatic" searches and the names it tries, in order.
struct tsearchrow {
    int row;
    std::vector<std::string> names;
};
const std::vector<tsearchrow>& SearchedRows(bool reader)
{
    // The suite's own programs by the names they have here first, then by their older names.
    static const std::vector<tsearchrow> author = {
        {0, {"curvello", "KQ.EXE", "CU.EXE"}}, {1, {"tabulon", "TABULON.EXE"}}, {2, {"Ideamesh.exe"}},
        {3, {"Atlasvue"}}, {4, {"quizwright", "Quizplay"}},
    };
    static const std::vector<tsearchrow> folianto = {
        {0, {"curvello", "CURVELLO.EXE", "CU.EXE"}}, {1, {"tabulon", "TABULON.EXE"}}, {2, {"COGNIVA.exe"}},
        {3, {"Mapwend"}}, {4, {"quizwright", "Quizrun.exe"}},
    };
    return reader ? folianto : author;
}

}  // namespace

TForm3::TForm3(QWidget* parent, bool reader) : QDialog(parent), reader_(reader)
{
    setObjectName(QStringLiteral("Form3"));
    auto* outer = new QVBoxLayout(this);
    Label8 = new QLabel(reader ? QStringLiteral("Geef de plek aan waar de programma's staan")
                               : QStringLiteral("Enter the map where the program is placed"),
                        this);
    Label8->setObjectName(QStringLiteral("Label8"));
    outer->addWidget(Label8);
    auto* grid = new QGridLayout;
    const int rows = reader ? RowCount + 1 : RowCount;
    for (int r = 0; r < rows; ++r) {
        Labels.push_back(new QLabel(QString::fromUtf8(RowTable[r].label), this));
        Labels[size_t(r)]->setObjectName(QStringLiteral("Label%1").arg(r + 1));
        auto* edit = new widgets::tfilenameedit(this);
        edit->setObjectName(QStringLiteral("FilenameEdit%1").arg(r + 1));
        // No default extension: the programs here have none, and the browse dialog would
        // otherwise look for "tabulon.EXE" when "tabulon" is typed.
        edit->SetFilter(RowTable[r].filter);
        edit->setMinimumWidth(420);
        Edits.push_back(edit);
        grid->addWidget(Labels[size_t(r)], r, 0);
        grid->addWidget(edit, r, 1);
    }
    outer->addLayout(grid);
    auto box = [this, outer](const char* caption, const char* name) {
        auto* c = new QCheckBox(QString::fromUtf8(caption), this);
        c->setObjectName(QString::fromUtf8(name));
        outer->addWidget(c);
        return c;
    };
    CheckBox1 = box(reader ? "Menu Leerpad tonen" : "Show menu folianto", "CheckBox1");
    CheckBox2 = box("Associaties Windows", "CheckBox2");
    CheckBox3 = box("Verwijder Associaties Windows", "CheckBox3");
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* caption, const char* name) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QString::fromUtf8(name));
        buttons->addWidget(b);
        return b;
    };
    Button2 = button(reader ? "Automatisch vullen" : "Fill automatic", "Button2");
    buttons->addStretch();
    CancelBtn = button(reader ? "Annuleren" : "Cancel", "CancelBtn");
    OKBtn = button("OK", "OKBtn");
    OKBtn->setDefault(true);
    outer->addLayout(buttons);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

tlocation TForm3::RowLocation(int row) { return RowTable[row].location; }

void TForm3::FillFrom(const tguide& guide)
{
    for (int r = 0; r < Rows(); ++r) Edits[size_t(r)]->SetFileName(codec::ToUtf8(guide.stored[size_t(RowTable[r].location)]));
    CheckBox1->setChecked(guide.menuleerpad);
    if (programFolder.empty()) programFolder = guide.programFolder;
}

void TForm3::StoreInto(tguide& guide) const
{
    for (int r = 0; r < Rows(); ++r)
        guide.stored[size_t(RowTable[r].location)] = codec::FromUtf8(Edits[size_t(r)]->Edit()->text().toStdString());
    guide.menuleerpad = CheckBox1->isChecked();
}

bool TForm3::NamesExistingFile(int row) const
{
    const std::string text = Edits[size_t(row)]->FileName();
    if (text.empty()) return false;
    // A suite name ("TABULON.EXE") is our program beside the lesson-book program, as it starts.
    const std::string ours = text.find_first_of("/\\:") == std::string::npos ? SuiteProgramName(text) : "";
    fs::path p(ours.empty() ? text : ours);
    if (p.is_relative() && !programFolder.empty()) p = fs::path(programFolder) / p;
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string TForm3::Search(const std::string& name)
{
    // The walk runs beside the window's event loop only so that the cancel button can stop it;
    // the window itself stays blocked behind the modal progress box meanwhile.
    std::atomic<bool> cancel{false}, done{false};
    tsearchlimits limits = searchLimits;
    limits.cancel = &cancel;
    std::string found;
    const std::vector<std::string> roots = searchRoots.empty() ? SearchRoots(programFolder) : searchRoots;
    std::thread worker([&] {
        found = locate ? locate(name, roots, limits) : LocateProgram({name}, ProgramReferenceDate, roots, limits);
        done = true;
    });
    QProgressDialog progress(QStringLiteral("Searching %1 ...").arg(QString::fromStdString(name)), QStringLiteral("Cancel"), 0, 0, this);
    progress.setObjectName(QStringLiteral("SearchProgress"));
    progress.setMinimumDuration(400);
    progress.setValue(0);  // starts the clock of the delayed showing
    progress.setWindowModality(Qt::WindowModal);
    QEventLoop loop;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done || progress.wasCanceled()) loop.quit();
    });
    poll.start(10);
    if (!done) loop.exec();
    if (progress.wasCanceled()) cancel = true;
    worker.join();
    searchCanceled_ = progress.wasCanceled();
    return found;
}

void TForm3::Button2Click()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    searchCanceled_ = false;
    for (const tsearchrow& s : SearchedRows(reader_)) {
        if (NamesExistingFile(s.row)) continue;
        for (const std::string& name : s.names) {
            const std::string found = Search(name);
            if (searchCanceled_) break;
            if (!found.empty()) {
                Edits[size_t(s.row)]->SetFileName(found);
                break;
            }
        }
        if (searchCanceled_) break;
    }
    QApplication::restoreOverrideCursor();
}

}  // namespace lessonbook
