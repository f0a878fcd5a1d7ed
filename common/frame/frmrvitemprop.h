// The item-properties dialog of a table in the statistics program's editors, with the page on
// which a table gets its question data (name, explanation, required flag), and the table actions
// that make answer cells of the selected cells, take away or restore all borders, and name a
// table.
//
// Question data live in the table's hint: a two-character flag ("1_" required, "2_" not), the
// name, the separator "%1%1" and the explanation. The survey reads them back from there.
#pragma once

#include <QAction>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QToolButton>

#include <utility>
#include <vector>

#include "platform/richtext/ui/richtextui.h"
#include "common/frame/answercells.h"
#include "platform/widgets/colorbox.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QPushButton;
class QComboBox;
class QMenu;
class QToolButton;

namespace common {

struct ttablename {
    QString name;         // Edit2
    QString explanation;  // Edit1
    bool required = false;  // CheckBox1
};
// The question data of a table hint, and the hint they make.
ttablename SplitTableHint(const QString& hint);
QString JoinTableHint(const ttablename& n);

// The colour boxes of the dialog are the suite's colour edit, with its "Auto" entry.
using widgets::tcolorbox;

// The item-properties dialog. It opens on a picture (pages "Image" and "Layout"), a horizontal
// line (page "Line") or a table (pages "Table", "Rows", "Cells" and the question page "Name");
// the pages of the other kinds are there but not shown. OK writes the shown pages into the
// item as one undoable change; Cancel changes nothing. The program's table decides whether the
// texts are Dutch and whether the question page is there at all (without it the tag stays).
class TfrmRVItemProp : public QDialog {
    Q_OBJECT
public:
    enum titemkind { ikPicture, ikLine, ikTable };
    // On a table. The Rows and Cells pages act on the given cells (row and column of each cell's
    // top left), on the first cell when none are given.
    TfrmRVItemProp(QTextTable* table, std::vector<std::pair<int, int>> cells = {}, QWidget* parent = nullptr);
    // On the picture at a document position, or on the horizontal line whose paragraph holds it.
    TfrmRVItemProp(QTextDocument* doc, int position, QWidget* parent = nullptr);
    // Writes the pages into the item. Rows and cells take only the settings that were changed, so
    // cells of a selection keep what they differ in.
    void Apply();
    titemkind Kind() const { return kind_; }
    // The captions of the pages shown.
    QStringList ShownPages() const;

    QTabWidget* PageControl;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    // "Image"
    QWidget* tsImage;
    QLabel* lblPreview;
    QLabel* imgPreview;
    QGroupBox* gbTransp;
    QCheckBox* cbTransp;
    QLabel* lblTrColor;
    tcolorbox* cmbTrColor;
    QPushButton* btnChangeTrColor;
    // "Layout"
    QWidget* tsLayout;
    QGroupBox* gbVAlign;
    QLabel* lblAlignTo;
    QComboBox* cmbAlignTo;
    QLabel* lblShift;
    QSpinBox* seShift;
    QComboBox* cmbShiftType;
    QGroupBox* gbSize;
    QLabel* lblImgWidth;
    QSpinBox* seImgWidth;
    QLabel* lblImgHeight;
    QSpinBox* seImgHeight;
    // "Line"
    QWidget* tsBreak;
    QGroupBox* gbBreak;
    QLabel* lblBreakColor;
    tcolorbox* cmbBreakColor;
    QLabel* lblBreakWidth;
    QSpinBox* seBreakWidth;
    // "Table"
    QWidget* tsTable;
    QGroupBox* gbTable;
    QSpinBox* seTableWidth;
    QComboBox* cmbWidthType;
    tcolorbox* cmbTableColor;
    QDoubleSpinBox* seCellPadding;
    QDoubleSpinBox* seCellSpacing;
    QPushButton* btnTableBorder;
    QPushButton* btnCellBorder;
    QPushButton* btnMore;
    QToolButton* btnTablePicture;  // "Picture...": the picture behind the table; its menu takes it away
    QGroupBox* gbPrint;
    QCheckBox* cbKeepTogether;
    QSpinBox* seHeadingRows;
    QLabel* lblHeadingRowsNote;
    // "Rows"
    QWidget* tsRows;
    QGroupBox* gbRowVAlign;
    QComboBox* cmbRowVAlign;
    QSpinBox* seRowHeight;
    // "Cells"
    QWidget* tsCells;
    QGroupBox* gbCellSettings;
    QSpinBox* seCellBestWidth;
    QComboBox* cmbCellBWType;
    QSpinBox* seCellBestHeight;
    QComboBox* cmbCellVAlign;
    tcolorbox* cmbCellColor;
    QGroupBox* gbCellBorder;
    QLabel* lblVisibleSides;
    QToolButton* btnTop;
    QToolButton* btnLeft;
    QToolButton* btnBottom;
    QToolButton* btnRight;
    tcolorbox* cmbCellBorderColor;       // "Shadow color:"
    tcolorbox* cmbCellBorderLightColor;  // "Light color"
    QToolButton* btnCellPicture;         // "Picture...": the picture behind the cells
    // "Name"
    QWidget* Name;
    QGroupBox* GroupBox2;
    QLabel* Label3;
    QLineEdit* Edit2;
    QLabel* Label12;
    QLineEdit* Edit1;
    QCheckBox* CheckBox1;

    // The table's look as the border and "More..." dialogs leave it (applied on OK).
    richtext::TableLook look;
    // The dialogs behind "Table Border...", "Cell Borders..." and "More..."; true on OK.
    bool EditTableBorder();
    bool EditCellBorder();
    bool EditMore();
    // Takes a picture file as the picture behind the table or the cells (applied on OK); a file
    // that is not a readable picture is refused with a message. An empty path takes it away.
    bool LoadBackPicture(bool forCells, const QString& path);
    QString TablePicture() const { return tablepicture_; }
    QString CellPicture() const { return cellpicture_; }

private:
    titemkind kind_ = ikTable;
    QTextDocument* doc_ = nullptr;
    int position_ = -1;
    QTextTable* table_ = nullptr;
    std::vector<std::pair<int, int>> cells_;
    QImage picture_;
    struct tstart {
        int rowvalign, rowheight, width, widthtype, height, valign, sides;
        QColor color, shadow, light;
        QString picture;
    } start_{};
    QString tablepicture_, cellpicture_;
    QToolButton* PictureButton(const char* objectName, QWidget* parent, bool forCells);
    void ShowPicture(QToolButton* b, const QString& name);

    void Build();
    void DutchTexts();  // the reader's texts (the program's table says when)
    void ReadPicture();
    void ReadLine();
    void ReadTable();
    void ShowPages();
    void UpdatePreview();
    QColor AutoTransparentColor() const;
    bool BorderDialog(const char* name, double& width, QColor& color, richtext::BorderStyle& style);
    void ApplyPicture();
    void ApplyLine();
    void ApplyTable();
};

// Shows the dialog for the item at the editor's caret: the selected picture, the horizontal
// line, or the table (its rows and cells: the selected ones, or the caret's). False when the
// caret is at none of them.
bool ShowItemProperties(richtext::ui::Editor* editor);

// Shows the dialog for the table at the editor's caret; on OK the table takes it.
void ShowTableProperties(richtext::ui::Editor* editor);

// The table actions of an editor (category "RVE Table"). Each works on the table at the caret;
// the cell actions change the selected cells, or the edited cell when none is selected, as one
// undoable change.
class tanswercellactions : public QObject {
    Q_OBJECT
public:
    explicit tanswercellactions(richtext::ui::Editor* editor);

    QAction* TableCellRadio;     // "Multiple Choice question"
    QAction* TableCellCheck;     // "Yes-no question"
    QAction* TableCellDefault;   // "Normal celL"
    QAction* TableCellMultimc;   // "Ranked choices", never enabled
    QAction* TableCellChecked;   // no caption, does nothing
    QAction* TableNoGrids;       // "Geen randen tabel en geen randen cellen"
    QAction* TableHintTable;     // "Name in tabulon"
    QAction* TableSelectCell;    // "Select C&ell"
    QAction* TableNameLabel;     // "Name label": the select-cell command of the context menu
    // "Table &Properties...": the table-properties dialog; only in a program whose table asks
    // for it (else null).
    QAction* TableProperties = nullptr;

    // Makes the selected cells answer cells of a kind, then normalises the radio cells. A change
    // that would put more than 60 check boxes in the table is refused with a message.
    bool SetKind(trvcelloptions kind);
    void ToggleAllBorders();
    void AskTableName();
    // Selects the cell holding the caret; in a program whose table gives the name box a title,
    // then asks for the cell's name (its hint): OK stores it, Cancel keeps it.
    void SelectAndNameCell();
    void UpdateStates();
    // The commands of an editor (made on first use).
    static tanswercellactions* Of(richtext::ui::Editor* editor);

private:
    richtext::ui::Editor* ed_;
    QAction* Make(const char* objectName, const QString& caption);
};

// The context menu's additions of a program whose table asks for them: with the caret in a
// table, after a separator, the kind commands and "Name label", then a separator and the
// layer's table commands.
void AddAnswerCellPopup(richtext::ui::Editor& editor, QMenu& menu);

// The table's border width becomes 1 when it is 0 or less, else 0, and every cell's four sides
// are shown or hidden with it.
void ToggleTableBorders(QTextTable* t);

}  // namespace common
