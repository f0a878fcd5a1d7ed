// The teacher's editor of finding-the-formula lists: the list editor manages the categories of
// one list file (insert, rename, delete, reorder, open, save, print the names) and the category
// window the formulas of one category (change, insert, delete, print), each formula edited in
// the game's definition dialog. The editor works on its own list (EditorList), kept between its
// openings; a list reaches the game only through a file.
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "graphing/graph/formulalist.h"

class QLabel;
class QListWidget;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace widgets {
class TDrawGrid;
}

namespace graphing {

class Tformule;

// Copies of a category's entries.
std::vector<std::unique_ptr<tzoekfunctie>> CopyEntries(const std::vector<std::unique_ptr<tzoekfunctie>>& entries);

class Tmaakzoekselform : public QDialog {
    Q_OBJECT
public:
    // The entries are the window's own copies; the caption is the category's name.
    Tmaakzoekselform(const QString& caption, std::vector<std::unique_ptr<tzoekfunctie>> entries, QWidget* parent = nullptr);
    ~Tmaakzoekselform() override;

    std::vector<std::unique_ptr<tzoekfunctie>> entries;
    bool changed = false;

    void maakdrawgrid();
    // Edit formula (also a double click), Insert, Delete and Print.
    void EditClick();
    void BitBtn4Click();
    void Button2Click();
    void BitBtn5Click();
    // The formula of row r with its "(r+1):" prefix, as the grid and the printer draw it.
    QImage RowPicture(int row, bool selected);

    widgets::TDrawGrid* DrawGrid1;
    QPushButton *Button1, *Button2, *BitBtn4, *BitBtn5, *BitBtn3, *BitBtn6, *OKBtn;
    Tformule* Formule1;  // the invisible display that draws the formulas

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The display holds row r's formula with its "(r+1):" prefix.
    void ShowRow(int row);
    bool shown_ = false;
};

class Tmaakzoekform : public QDialog {
    Q_OBJECT
public:
    explicit Tmaakzoekform(QWidget* parent = nullptr);
    ~Tmaakzoekform() override;

    struct tcategory {
        std::string name;
        std::vector<std::unique_ptr<tzoekfunctie>> entries;
    };
    // The box: its categories in order, each with copies of its entries.
    std::vector<tcategory> box;
    bool changed = false;

    void zetitems();
    void listboxleegmaken();
    std::unique_ptr<tzoeklijst> zetlistboxom() const;
    void BitBtn2Click();  // Insert
    void Button1Click();  // Edit name
    void BitBtn3Click();  // Delete
    void Button2Click();  // Edit category
    void SpeedButton1Click();  // up
    void SpeedButton2Click();  // down
    void Nieuw1Click();
    void Openen1Click();
    void Bewaren1Click();
    void BewarenAls1Click();
    void BitBtn5Click();  // Print
    void OKbtnClick();
    void BitBtn1Click();  // Cancel
    // The lines the Print button prints.
    std::vector<std::string> PrintLines() const;
    int Selected() const;

    QLabel *Label1, *FileLabel;
    QListWidget* ListBox1;
    QPushButton *BitBtn2, *BitBtn3, *Button2, *Button1, *BitBtn5, *BitBtn1, *OKbtn;
    QToolButton *SpeedButton1, *SpeedButton2;
    QToolButton *NewButton, *OpenButton, *SaveButton, *BitBtn7, *CloseButton;
    QMenuBar* MainMenu1;
    QAction *Nieuw1, *Openen1, *Bewaren1, *BewarenAls1, *Hoofdmenu1;

    void done(int r) override;
    void reject() override;
    // "File changed. Save ?" while the list changed since it was opened or saved; false when the
    // list is to stay (Cancel, or Yes and the save did not happen).
    bool AskSaveChanges();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FillBox(int select);
    bool SaveTo(const std::string& name);
    bool shown_ = false;
};

// The teacher window's "Finding the formula": the list editor, modal, released afterwards.
void ShowFormulaListEditor(QWidget* parent = nullptr);

}  // namespace graphing
