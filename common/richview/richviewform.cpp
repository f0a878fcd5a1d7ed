#include "common/richview/richviewform.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QShowEvent>
#include <QTextBlock>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/stream/stream.h"

namespace common {

using richtext::ui::Editor;

namespace {

// The reader's menu captions; what it does not name keeps the English caption.
const tactiontext DutchCaptions[] = {
    {"New", "Nieuw"}, {"Open", "Openen..."}, {"Save", "Opslaan"}, {"SaveAs", "Opslaan Als..."},
    {"PrintPreview", "Afdrukvoorbeeld"}, {"Print", "Afdrukken..."}, {"Undo", "Ongedaan maken"}, {"Redo", "Opnieuw"},
    {"Cut", "Knip"}, {"Copy", "Kopieer"}, {"Paste", "Plakken"}, {"PasteSpecial", "Plakken speciaal..."},
    {"Find", "Zoeken..."}, {"FindNext", "Volgende zoeken"}, {"Replace", "Vervangen..."},
    {"InsertPageBreak", "Pagina-einde invoegen"}, {"RemovePageBreak", "Pagina-einde verwijderen"},
    {"SelectAll", "Alles selecteren"}, {"Paragraph", "Paragraaf..."},
    {"ParaBorders", "Paragraaf randen en achtergrond..."}, {"AlignLeft", "Links uitlijnen"},
    {"AlignCenter", "Centreren"}, {"AlignRight", "Rechts uitlijnen"}, {"Justify", "Uitvullen"},
    {"BulletsNumbering", "Opsommingstekens en nummering..."}, {"Bullets", "Opsommingstekens"},
    {"Numbering", "Nummering"}, {"WordWrap", "Terugloop"}, {"DecreaseIndent", "Inspringing verkleinen"},
    {"IncreaseIndent", "Inspringing vergroten"}, {"SingleSpacing", "Enkele regelafstand"},
    {"Spacing15", "Regelafstand 1,5"}, {"DoubleSpacing", "Dubbele regelafstand"},
    {"ParaBackColor", "Achtergrondkleur paragraaf..."}, {"Font", "Lettertype..."}, {"FontEx", "Lettertype..."},
    {"Bold", "Vet"}, {"Italic", "Cursief"}, {"Underline", "Onderstreept"}, {"StrikeOut", "Doorgehaald"},
    {"AllCaps", "Hoofdletters"}, {"Overline", "Bovenstreept"}, {"ShrinkFont", "Kleiner"}, {"GrowFont", "Groter"},
    {"ShrinkFontOnePoint", "Een punt kleiner"}, {"GrowFontOnePoint", "Een punt groter"},
    {"TextColor", "Tekstkleur..."}, {"TextBackColor", "Achtergrondkleur tekst..."}, {"Background", "Achtergrond..."},
    {"BackColor", "Achtergrondkleur..."}, {"FillColor", "Vulkleur..."}, {"ObjectProperties", "Objecteigenschappen..."},
    {"InsertFile", "Bestand..."}, {"InsertPicture", "Plaatje..."}, {"InsertHLine", "Horizontale lijn"},
    {"InsertHyperlink", "Hyperlink..."}, {"InsertSymbol", "Symbool..."}, {"InsertTable", "Tabel invoegen..."},
    {"InsertColumnLeft", "Kolom links invoegen"}, {"InsertColumnRight", "Kolom rechts invoegen"},
    {"InsertRowAbove", "Rij boven invoegen"}, {"InsertRowBelow", "Rij onder invoegen"},
    {"DeleteRows", "Rijen verwijderen"}, {"DeleteColumns", "Kolommen verwijderen"}, {"DeleteTable", "Tabel verwijderen"},
    {"SelectTable", "Tabel"}, {"SelectColumns", "Kolommen"}, {"SelectRows", "Rijen"}, {"CellAlignTop", "Boven"},
    {"CellAlignMiddle", "Midden"}, {"CellAlignBottom", "Onder"}, {"CellAlignDefault", "Standaard"},
    {"BorderLeft", "Links"}, {"BorderTop", "Boven"}, {"BorderRight", "Rechts"}, {"BorderBottom", "Onder"},
    {"BorderAll", "Alle"}, {"BorderNone", "Geen"}, {"SplitCells", "Cellen splitsen..."},
    {"MergeCells", "Cellen samenvoegen"}, {"ShowGridLines", "Rasterlijnen tonen"},
    {"TableProperties", "Tabel Bewerken..."}, {"QuickPrint", "Afdrukken"},
};
const tactiontext DutchHints[] = {
    {"New", "Nieuw|Opent een nieuw blanco document"}, {"Open", "Openen|Opent een document"},
    {"Save", "Opslaan|Slaat het document op"}, {"PrintPreview", "Afdrukvoorbeeld|Toont het document zoals het wordt afgedrukt"},
    {"QuickPrint", "Afdrukken|Drukt het document af"}, {"Find", "Zoeken|Zoekt tekst in het document"},
    {"Cut", "Knip|Knipt de selectie naar het klembord"}, {"Copy", "Kopieer|Kopieert de selectie naar het klembord"},
    {"Paste", "Plakken|Plakt de inhoud van het klembord"}, {"Undo", "Ongedaan maken|Maakt de laatste handeling ongedaan"},
    {"Redo", "Opnieuw|Doet de ongedaan gemaakte handeling opnieuw"},
    {"InsertPicture", "Plaatje|Voegt een plaatje in"}, {"Background", "Achtergrond|Kiest de achtergrond van het document"},
    {"BorderLeft", "Linkerrand|Toont of verbergt de linkerrand van de cellen"},
    {"BorderTop", "Bovenrand|Toont of verbergt de bovenrand van de cellen"},
    {"BorderRight", "Rechterrand|Toont of verbergt de rechterrand van de cellen"},
    {"BorderBottom", "Onderrand|Toont of verbergt de onderrand van de cellen"},
    {"BorderAll", "Alle randen|Toont of verbergt alle randen van de cellen"},
    {"BorderNone", "Geen randen|Verbergt alle randen van de cellen"},
    {"ParaBackColor", "Achtergrondkleur paragraaf|Kiest de achtergrondkleur van de paragrafen"},
    {"AlignLeft", "Links uitlijnen|Lijnt de tekst links uit"}, {"AlignCenter", "Centreren|Centreert de tekst"},
    {"AlignRight", "Rechts uitlijnen|Lijnt de tekst rechts uit"}, {"Justify", "Uitvullen|Lijnt de tekst links en rechts uit"},
    {"Bullets", "Opsommingstekens|Zet opsommingstekens aan of uit"}, {"Numbering", "Nummering|Zet nummering aan of uit"},
    {"IncreaseIndent", "Inspringing vergroten|Vergroot de inspringing van de paragrafen"},
    {"DecreaseIndent", "Inspringing verkleinen|Verkleint de inspringing van de paragrafen"},
    {"InsertTable", "Tabel invoegen|Voegt een nieuwe tabel in"},
    {"InsertColumnLeft", "Kolom links|Voegt links een kolom in"}, {"InsertColumnRight", "Kolom rechts|Voegt rechts een kolom in"},
    {"InsertRowAbove", "Rij boven|Voegt boven een rij in"}, {"InsertRowBelow", "Rij onder|Voegt onder een rij in"},
    {"DeleteRows", "Rijen verwijderen|Verwijdert de rijen van de geselecteerde cellen"},
    {"DeleteColumns", "Kolommen verwijderen|Verwijdert de kolommen van de geselecteerde cellen"},
    {"DeleteTable", "Tabel verwijderen|Verwijdert de tabel"}, {"MergeCells", "Samenvoegen|Voegt de geselecteerde cellen samen"},
    {"SplitCells", "Splitsen|Splitst de geselecteerde cellen"}, {"Bold", "Vet|Maakt de geselecteerde tekst vet"},
    {"Italic", "Cursief|Maakt de geselecteerde tekst cursief"}, {"Underline", "Onderstreept|Onderstreept de geselecteerde tekst"},
    {"StrikeOut", "Doorgehaald|Haalt de geselecteerde tekst door"}, {"Overline", "Bovenstreept|Zet een lijn boven de tekst"},
    {"GrowFontOnePoint", "Een punt groter|Maakt de tekst een punt groter"},
    {"ShrinkFontOnePoint", "Een punt kleiner|Maakt de tekst een punt kleiner"},
    {"TextColor", "Tekstkleur|Kiest de kleur van de tekst"},
    {"TextBackColor", "Achtergrondkleur tekst|Kiest de achtergrondkleur van de tekst"},
    {"InsertHyperlink", "Hyperlink|Voegt een hyperlink in"},
};

QStringList ProgramArguments()
{
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty())
        args.removeFirst();
    return args;
}

QString NameOnly(const QString& path) { return QFileInfo(path).fileName(); }

}  // namespace

Trichviewform::Trichviewform(trichvieweditor variant, QWidget* parent)
    : Trichviewform(variant, ProgramArguments(), parent)
{
}

Trichviewform::Trichviewform(trichvieweditor variant, QStringList arguments, QWidget* parent)
    : trichviewbase(parent), variant_(variant), arguments_(std::move(arguments))
{
    setObjectName("richviewform");
    resize(820, 600);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->setMenuBar(MainMenu);
    editor->SetLinksNeedCtrl(true);
    richtext::ui::EditorActions* acts = editor->Actions();

    // The window's own file commands in place of the editor's.
    auto own = [&](const char* name, auto slot) {
        QAction* a = acts->Get(name);
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    mitNew = own("New", [this] { New(); });
    mitOpen = own("Open", [this] { open(); });
    mitSave = own("Save", [this] { save(); });
    mitSaveAs = own("SaveAs", [this] { saveas(); });
    mitNew->setShortcut(QKeySequence("Ctrl+N"));
    mitOpen->setShortcut(QKeySequence("Ctrl+O"));
    mitSave->setShortcut(QKeySequence("Ctrl+S"));
    mitExport = acts->Get("Export");
    mitExit = new QAction(this);
    mitExit->setObjectName("mitExit");
    connect(mitExit, &QAction::triggered, this, &Trichviewform::mitExitClick);
    mitSelectCell = answeractions->TableSelectCell;

    QMenu* file = AddMenu("mnuFile", {"New", "Open", "Save", "SaveAs", "Export", "-", "PrintPreview", "Print", "-"});
    file->addAction(mitExit);
    AddMenu("mnuEdit", {"Undo", "Redo", "-", "Cut", "Copy", "Paste", "PasteSpecial", "-", "Find", "FindNext", "Replace",
                        "-", "InsertPageBreak", "RemovePageBreak", "-", "SelectAll"});
    AddMenu("mnuParagraph", {"Paragraph", "ParaBorders", "-", "AlignLeft", "AlignCenter", "AlignRight", "Justify", "-",
                             "BulletsNumbering", "Bullets", "Numbering", "-", "WordWrap", "-", "DecreaseIndent",
                             "IncreaseIndent", "-", "SingleSpacing", "Spacing15", "DoubleSpacing", "-", "ParaBackColor"});
    QMenu* font = AddMenu("mnuFont", {"Font", "FontEx", "-"});
    auto sub = [&](QMenu* in, const char* name, const QStringList& items) {
        QMenu* m = acts->MakeMenu(QString(), items, in);
        m->setObjectName(name);
        in->addMenu(m);
        return m;
    };
    sub(font, "mnuStyle", {"Bold", "Italic", "Underline", "StrikeOut", "AllCaps", "Overline"});
    sub(font, "mnuSize", {"ShrinkFont", "GrowFont", "ShrinkFontOnePoint", "GrowFontOnePoint"});
    font->addSeparator();
    font->addAction(acts->Get("TextColor"));
    font->addAction(acts->Get("TextBackColor"));
    AddMenu("mnuFormat", {"Background", "BackColor", "FillColor", "-", "ObjectProperties"});
    AddMenu("mnuInsert", {"InsertFile", "InsertPicture", "InsertHLine", "InsertHyperlink", "InsertSymbol"});
    QMenu* table = AddMenu("mnuTable", {"InsertTable", "-", "InsertColumnLeft", "InsertColumnRight", "InsertRowAbove",
                                        "InsertRowBelow", "-", "DeleteRows", "DeleteColumns", "DeleteTable", "-"});
    QMenu* select = sub(table, "mnuTableSelect", {"SelectTable", "SelectColumns", "SelectRows"});
    select->addAction(mitSelectCell);
    sub(table, "mnuTableAlign", {"CellAlignTop", "CellAlignMiddle", "CellAlignBottom", "CellAlignDefault"});
    sub(table, "mnuTableBorders", {"BorderLeft", "BorderTop", "BorderRight", "BorderBottom", "BorderAll", "BorderNone"});
    table->addSeparator();
    for (const char* name : {"SplitCells", "MergeCells", "-", "ShowGridLines", "-", "TableProperties"}) {
        if (QString(name) == "-")
            table->addSeparator();
        else
            table->addAction(acts->Get(name));
    }

    ToolBar1 = AddToolBar("ToolBar1", {"New", "Open", "Save", "-", "PrintPreview", "QuickPrint", "Find", "-", "Cut", "Copy",
                                       "Paste", "-", "Undo", "Redo", "-", "InsertPicture", "Background", "-", "BorderLeft",
                                       "BorderTop", "BorderRight", "BorderBottom", "BorderAll", "BorderNone"});
    ToolBar2 = AddToolBar("ToolBar2", {"ParaBackColor", "-", "AlignLeft", "AlignCenter", "AlignRight", "Justify", "-",
                                       "Bullets", "Numbering", "-", "IncreaseIndent", "DecreaseIndent", "-", "InsertTable",
                                       "InsertColumnLeft", "InsertColumnRight", "InsertRowAbove", "InsertRowBelow",
                                       "DeleteRows", "DeleteColumns", "DeleteTable", "MergeCells", "SplitCells"});
    ToolBar3 = AddToolBar("ToolBar3", {"Bold", "Italic", "Underline", "StrikeOut", "Overline", "-", "GrowFontOnePoint",
                                       "ShrinkFontOnePoint", "-", "TextColor", "TextBackColor", "-", "InsertHyperlink"});
    // The four alignments are one group of toggle buttons.
    auto* aligns = new QActionGroup(this);
    aligns->setExclusive(true);
    for (const char* name : {"AlignLeft", "AlignCenter", "AlignRight", "Justify"}) {
        acts->Get(name)->setCheckable(true);
        aligns->addAction(acts->Get(name));
    }
    AddFontBoxes(ToolBar3, true);
    for (QToolBar* bar : {ToolBar1, ToolBar2, ToolBar3})
        outer->addWidget(bar);
    outer->addWidget(RVRuler1);
    outer->addWidget(editor, 1);

    // The editor's own file commands report the document's file; its print jobs carry the name.
    connect(editor, &Editor::fileNameChanged, this, [this](const QString& name) { DocumentFileChanged(name, name.isEmpty()); });
    FormCreate();
}

void Trichviewform::FormCreate()
{
    FileName.clear();
    OpenDialog1.SetFilterText("RichView Format Files (*.rvf)|*.rvf");
    SaveDialog1.SetFilterText(variant_ == trichvieweditor::Folianto
                                  ? "RichView Format Files (*.rvf)|*.rvf|Richview Format(*.rtf)|*.rtf"
                                  : "RichView Format Files (*.rvf)|*.rvf");
    HookColorActions();
    // Printing keeps 20 mm on every side; the ruler shows the same margins.
    editor->Printer()->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    RVRuler1->SetMargins(20, 20);
    SetCaptions();
    ClearDocument();
    editorCurTextStyleChanged();
    mitExport->setVisible(variant_ != trichvieweditor::Folianto);
    editor->document()->setModified(false);
    firstactivation_ = true;
    UpdateCaption();
}

void Trichviewform::ClearDocument()
{
    editor->Clear();
    // The window's style sheet: "Normal" and two more text styles, all Arial, in fuchsia and blue.
    richtext::StyleSheet sheet = richtext::StyleSheet::Default();
    sheet.text.resize(3);
    sheet.text[0].name = "Normal";
    sheet.text[1].format.setForeground(QColor(255, 0, 255));
    sheet.text[2].format.setForeground(QColor(0, 0, 255));
    for (richtext::TextStyle& t : sheet.text)
        t.format.setFontWeight(QFont::Normal);
    editor->Doc()->SetStyles(sheet);
    editor->document()->setModified(false);
}

void Trichviewform::SetCaptions()
{
    SetActionTexts(EnglishActionCaptions());
    actTableProperties->setText("Table Properties...");
    mitExit->setText("Exit");
    mitSelectCell->setText("Select C&ell");
    const bool dutch = variant_ == trichvieweditor::Folianto;
    if (dutch) {
        SetActionTexts(DutchCaptions);
        mitExit->setText("Afsluiten");
        mitSelectCell->setText("Cel");
    }
    // The plain and the full font command side by side, marked once.
    AppendOnce("Font", " (Standard)");
    AppendOnce("FontEx", " (Advanced)");
    const char* english[] = {"File", "Edit", "Paragraph", "Font", "Format", "Insert", "Table"};
    const char* dutchmenus[] = {"Bestand", "Wijzig", "Paragraaf", "Lettertype", "Beeld", "Invoegen", "Tabel"};
    const QList<QAction*> top = MainMenu->actions();
    for (int i = 0; i < 7 && i < top.size(); ++i)
        top[i]->setText(dutch ? dutchmenus[i] : english[i]);
    struct tsub {
        const char* name;
        const char* english;
        const char* dutch;
    };
    for (const tsub& s : {tsub{"mnuStyle", "Style", "Stijl"}, tsub{"mnuSize", "Size", "Grootte"},
                          tsub{"mnuTableSelect", "Select", "Selecteer"},
                          tsub{"mnuTableAlign", "Align Cell Contents", "Celinhoud uitlijnen"},
                          tsub{"mnuTableBorders", "Cell Borders", "Celranden"}})
        if (QMenu* m = findChild<QMenu*>(s.name))
            m->setTitle(dutch ? s.dutch : s.english);
    SetActionHints(EnglishActionHints());
    if (dutch)
        SetActionHints(DutchHints);
}

void Trichviewform::UpdateCaption()
{
    setWindowTitle("RVF editor  " + (FileName.isEmpty() ? QStringLiteral("untitled") : NameOnly(FileName)));
}

void Trichviewform::DocumentFileChanged(const QString& fileName, bool isNew)
{
    const QString name = NameOnly(fileName);
    setWindowTitle(name + (isNew ? " (*)" : "") + " - RVF texteditor");
    editor->Printer()->setDocName(name);
}

void Trichviewform::showEvent(QShowEvent* e)
{
    trichviewbase::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

void Trichviewform::FormActivate()
{
    if (!firstactivation_)
        return;
    firstactivation_ = false;
    if (arguments_.isEmpty())
        return;
    // A document named first on the command line. File names are told apart by case here, so
    // the file is read under the name given; the caption shows it in lower case.
    const QString path = arguments_.front();
    const QFileInfo info(path);
    if (!info.isFile() || info.suffix().toLower() != "rvf")
        return;
    try {
        editor->LoadNative(stream::ReadWholeFile(path.toStdString(), richtext::MaxDocumentFileBytes));
    } catch (const std::exception&) {
        return;
    }
    FileName = path;
    editor->document()->setModified(false);
    setWindowTitle("RVF editor  " + info.fileName().toLower());
}

bool Trichviewform::saveifneeded()
{
    if (!editor->document()->isModified())
        return true;
    switch (ShowMessageBox("Save file now?", "File was modified", mtConfirmation, mbYesNoCancel)) {
    case mrYes: return save();
    case mrNo: return true;
    default: return false;
    }
}

void Trichviewform::New()
{
    if (!saveifneeded())
        return;
    FileName.clear();
    UpdateCaption();
    ClearDocument();
}

void Trichviewform::open()
{
    if (!saveifneeded())
        return;
    OpenDialog1.FileName = FileName.toStdString();
    if (!OpenDialog1.Execute(this))
        return;
    const QString path = QString::fromStdString(OpenDialog1.FileName);
    // Read whole into a new document first: a file that cannot be read changes nothing.
    try {
        editor->LoadNative(stream::ReadWholeFile(path.toStdString(), richtext::MaxDocumentFileBytes));
    } catch (const std::exception&) {
        ShowMessageBox(CannotBeReadMessage(path.toStdString()), "", mtError, mbOK);
        return;
    }
    FileName = path;
    editor->document()->setModified(false);
    // The tool bars show the text and the paragraph at the caret.
    editorCurTextStyleChanged();
    const Qt::Alignment a = editor->textCursor().blockFormat().alignment();
    const char* align = a & Qt::AlignHCenter ? "AlignCenter" : a & Qt::AlignRight ? "AlignRight"
                      : a & Qt::AlignJustify ? "Justify" : "AlignLeft";
    editor->Actions()->Get(align)->setChecked(true);
    UpdateCaption();
}

bool Trichviewform::WriteFile(const QString& path, bool rtf)
{
    try {
        editor->SyncControls();
        if (rtf) {
            const std::string text = editor->SaveRtf();
            stream::SaveFileAtomic(path.toStdString(), text.data(), text.size());
        } else {
            const std::vector<uint8_t> bytes = editor->SaveNative();
            stream::SaveFileAtomic(path.toStdString(), bytes.data(), bytes.size());
        }
    } catch (const std::exception& e) {
        ShowMessageBox("The file " + codec::FromUtf8(path.toStdString()) + " cannot be saved.\n" + codec::FromUtf8(e.what()),
                       "", mtError, mbOK);
        return false;
    }
    return true;
}

bool Trichviewform::save()
{
    if (FileName.isEmpty())
        return saveas();
    const bool rtf = variant_ == trichvieweditor::Folianto && SaveDialog1.FilterIndex == 2;
    if (!WriteFile(FileName, rtf))
        return false;
    editor->document()->setModified(false);
    editor->Printer()->setDocName(NameOnly(FileName));
    return true;
}

bool Trichviewform::saveas()
{
    SaveDialog1.FileName = FileName.toStdString();
    if (!SaveDialog1.Execute(this))
        return false;
    const QString keep = FileName;
    FileName = QString::fromStdString(SaveDialog1.FileName);
    const bool ok = save();
    if (ok)
        UpdateCaption();
    else
        FileName = keep;
    return ok;
}

void Trichviewform::mitExitClick() { close(); }

void Trichviewform::closeEvent(QCloseEvent* e)
{
    if (editor->document()->isModified()) {
        const std::string name = FileName.isEmpty() ? "untitled" : codec::FromUtf8(NameOnly(FileName).toStdString());
        switch (ShowMessageBox("Save changes to " + name + "?", "Confirm", mtConfirmation, mbYesNoCancel)) {
        case mrYes:
            if (!save()) {
                e->ignore();
                return;
            }
            break;
        case mrNo: break;
        default: e->ignore(); return;
        }
    }
    // Closing ends a modal showing as Cancel would, and hides the window otherwise.
    QDialog::reject();
    e->accept();
}

void Trichviewform::reject() { close(); }

}  // namespace common
