// Tabulon Classic's mixed-strategy window: Tabulon's window without the tree picture (the payoff
// picture fills the left pane), the worked calculation as plain lines in the text box Memo1, the
// shorter formula headings without a title, and its own Info balloons.
#pragma once

#include <string>
#include <vector>

#include "stats/modules/games/ui/mixedform.h"

class QPlainTextEdit;

namespace classic {

// The eleven lines of the worked calculation (the last two only with both mixed strategies).
std::vector<std::string> ClassicWorkedSolutionLines(const stats::tmixed& game);

class Tmixedform : public stats::Tmixedform {
    Q_OBJECT

public:
    explicit Tmixedform(QWidget* parent = nullptr);

    void tekenuitwerking() override;
    void Tekenboom() override {}

    QPlainTextEdit* Memo1;

protected:
    void ShowInfo() override;
    void FontChosen(const QFont& font) override;
};

// The Classic window for the launcher of 5030 and for "Explain mixed strategy".
void RegisterMixedModule();

}  // namespace classic
