// Tabulon Classic's Bayes window (module 6015): Tabulon's window without an assignment text, one
// "Separator" box in the title panel for the "Proportion" and "Discrete" pages, the categories'
// file buttons on their own page, the problem texts in yellow memos, the cost groups always shown,
// the Classic texts and the classical panel's own drawing.
#pragma once

#include "classic/modules/bayes/ui/bayesmodule.h"
#include "stats/modules/bayes/ui/bayesform.h"

class QPlainTextEdit;

namespace classic {

// The light yellow of the problem memos.
inline constexpr QRgb MemoColour = 0xFFFFC6;

class Tbayesform : public stats::Tbayesform {
    Q_OBJECT
public:
    explicit Tbayesform(QWidget* parent = nullptr);

    void PREPAREFORM();
    // The save of the "Categories" page.
    void SpeedButton12Click();

    QToolButton* SpeedButton12;
    QPlainTextEdit *Memo1, *Memo2;

private:
    void AdoptClassicForm();
    void ShowSeparator();
    void ShowCostGroups();
};

// The Classic default categories: "Disease" and "Not disease".
std::unique_ptr<stats::tbayescatlist> ClassicCategories();

void startenbayes();

}  // namespace classic
