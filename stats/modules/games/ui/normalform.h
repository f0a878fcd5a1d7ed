// The window "NormalForm": the payoff table of the current game tree, one row per strategy (or
// strategy pair) of the row players and one column per strategy (pair) of the column players,
// best responses underlined and pure equilibria on aqua, equal or dominated strategies hidden or
// grey, a chosen cell's strategies marked bold on the tree, the table to the printer, a file, the
// clipboard or the word processor, and the 2 x 2 game explained in the mixed-strategies window.
// Not modal: it tells the game-tree window when it closes and when the bold marks changed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tgamesboom;
class tlosop;
class ttabel;

class TNormalForm : public QDialog {
    Q_OBJECT

public:
    explicit TNormalForm(QWidget* parent = nullptr);
    ~TNormalForm() override;

    // Computes the normal form of the current tree and chooses the axes; false (with the
    // message) when the tree has fewer than two or more than four players.
    bool prepareform();

    // Display mode: 0 "Show all", 1 "Hide equals", 2 "Dominated gray", 3 "Hide dominated".
    int Mode() const;
    void SetMode(int mode);
    void RadioGroup1Click();
    void Autofit();
    void SelectCell(int col, int row);
    void ExplainMixed();
    // The table as shown, for every output target.
    std::unique_ptr<ttabel> MakeTable() const;
    void Output(int target);
    // The hidden search for mixed equilibria.
    void SearchMixed();
    void StopMixed();
    void StepMixed(int delta);
    int MixedCount() const { return int(solutions_.size()); }

    // Header text parts (text, player) of a grid row or column.
    std::vector<std::pair<std::string, int>> geefnaamrij(int row) const;
    std::vector<std::pair<std::string, int>> geefnaamkolom(int col) const;
    // Each player's strategy number in a cell (index = player).
    std::vector<int> geefnumbers(int col, int row) const;
    int givenummer(int col, int row) const;
    bool Dominated(int col, int row) const;
    int RowA() const { return a_; }
    int RowB() const { return b_; }
    int ColC() const { return c_; }
    int ColD() const { return d_; }

    widgets::TDrawGrid* DrawGrid1;
    QGroupBox* RadioGroup1;
    QRadioButton* Items[4];
    QCheckBox* CheckBox1;  // "Underline"
    QToolButton* BitBtn3;  // "Autofit"
    QToolButton* wordbutton;
    QToolButton* BitBtn1;  // "Uitvoer"
    QPushButton* Button1;  // "Explain mixed strategy"
    QGroupBox* GroupBox3;  // "Mixed Strategies", hidden
    QPushButton* BitBtn7;
    QPushButton* BitBtn10;
    QPushButton* BitBtn9;
    QPushButton* BitBtn8;
    QLabel* Label1;

signals:
    void Closed();       // message 1024
    void MarksChanged(); // message 1025

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    tgamesboom& Tree() const;
    int Count(int player) const;
    int Strategy(int player, int position) const;
    std::string Name(int player, int position) const;
    // The positions of an axis split into its players' positions.
    void Split(int q, int first, int second, int& p1, int& p2) const;
    // The header parts of position q of an axis of one or two players.
    std::vector<std::pair<std::string, int>> AxisName(int q, int first, int second) const;
    int Header() const { return mixedheader_; }
    void Apply();
    void DrawCell(QPainter& p, int col, int row, const QRect& r);
    int SlotWidth(const std::string& text) const;
    int PayoffWidth(int col, int row) const;

    int a_ = 1, b_ = -1, c_ = 2, d_ = -1;
    int rows_[3] = {1, 1, 1}, cols_[3] = {1, 1, 1};
    std::vector<std::unique_ptr<tlosop>> solutions_;
    int shown_ = 0;
    int mixedheader_ = 0;
    bool closed_ = false;
};

}  // namespace stats
