// The question page of the assignment window: plays the question set of the current assignment.
// A navigator of the questions, the question text with its answer controls (edit boxes, choice
// lists, word labels dragged into slots, sound and picture buttons, answer cells of tables),
// "Check" (which reads "Again", or the program's word, on a checked question) and the score bar
// with the set's totals. The words and the warning are those of the program's table
// (common/assignment/programtable.h).
// The answers, working texts and totals live in the question set, so they survive this page.
//
// A question text is prepared before it is shown: its controls are walked in document order,
// the answers are collected from a fresh text (the controls are then emptied) or matched in
// order to the answers of a question seen before, and a fresh text with word labels gets its
// shuffled word pool below a line. The text as the learner leaves it is written back into the
// question's working text whenever the question is closed.
#pragma once

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTextTable;
class QToolButton;

namespace canvas {
class tcanvas;
}
namespace richtext {
struct ControlData;
class Document;
namespace ui {
class TextView;
class WordLabel;
}  // namespace ui
}  // namespace richtext

namespace common {
class tles;
class tquestion;
class tpagecontrols;
}  // namespace common

namespace common {

// Makes the control classes that assignment texts, question pages and survey pages hold known
// to the rich-text reader. Every program's start calls it before a document is read.
void RegisterPageControlClasses();

// The navigator's row height: the box height divided by the question count + 1, at most 20
// pixels; 0 when the box is too low for its rows.
int NavigatorRowHeight(int boxHeight, int questionCount);
// The question under height y of the navigator, or -1 for none (below the last row, or a row
// height of 0, where no row can be hit).
int NavigatorIndexAt(int y, int rowHeight, int questionCount);
// Draws the navigator: silver, and a circle per question, lime for the current one and grey for
// the others. Returns the row height used.
int DrawQuestionNavigator(canvas::tcanvas& c, int width, int height, int questionCount, int current);

// Shuffles the word pool in place, every order equally likely (Fisher-Yates over the process's
// random generator).
void ShuffleWordPool(std::vector<std::string>& words);

class tquestionpage : public QWidget {
    Q_OBJECT
public:
    explicit tquestionpage(QWidget* parent = nullptr);
    ~tquestionpage() override;

    // The set to play; not owned (it outlives the page, or is taken away first with null);
    // null = none. The navigator shows only for more than one
    // question; the score labels show the set's totals. Nothing is shown until showQuestion.
    void setQuestionSet(common::tles* set);
    common::tles* questionSet() const { return set_; }
    // Shows question index of the flat question list (the page's toonshow); an index outside
    // the list shows the nearest question. A set that cannot be played shows an empty page.
    void showQuestion(int index);
    int questionIndex() const;
    // Collects the answers of the shown question, as on leaving it.
    void closeQuestion();

    // The question shown, or none; its title is the assignment window's caption.
    common::tquestion* currentQuestion() const { return current_; }
    QString questionTitle() const;

    // The page's handlers, by the names the window design gives them.
    void toonshow();
    void afsluitenvraag();
    void LMDShapeButton2Click();
    void PaintBox1MouseDown(int y);
    void SpeedButton3Click();
    void SpeedButton4Click();
    void oncontrolclick(int position);
    bool ondragover(richtext::ui::WordLabel* target) const;
    void ondragdrop(richtext::ui::WordLabel* target, richtext::ui::WordLabel* source);

    int rowHeight() const { return rowheight_; }
    richtext::ui::TextView* editor() const { return opdracht1_; }

signals:
    // A question was shown; the window refreshes its caption.
    void questionShown();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class tnavigator;

    common::tles* set_ = nullptr;
    int index_ = 0;
    common::tquestion* current_ = nullptr;
    bool loading_ = false;
    int rowheight_ = 0;
    std::unique_ptr<tpagecontrols> controls_;  // the answer controls of the shown text

    QWidget* Panel3_;
    tnavigator* PaintBox1_;
    QToolButton* SpeedButton3_;
    QToolButton* SpeedButton4_;
    richtext::ui::TextView* opdracht1_;
    QWidget* Shape1_;
    QWidget* Shape2_;
    QLabel* LMDSimpleLabel1_;
    QLabel* LMDSimpleLabel2_;
    QPushButton* LMDShapeButton2_;

    void BindControls();
    void ReleaseControls();
    void WriteBack();
    void ShowTotals();
    void ClearEditor();
    void SetQuestionIndex(int index);
    int QuestionCount() const;
    friend class tnavigator;
};

}  // namespace common
