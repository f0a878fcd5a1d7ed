/*
 * Adapts the base mixed-strategy window by hiding PaintBox3 and the rich-text view and adding the
 * plain text box Memo1 to the view's layout. Drawing the worked solution turns the current game
 * into lines of text and refills Memo1 with them. Info creates one hint set on first use and then
 * places three balloons, two of which point at the formula picture and at Memo1.
 * RegisterMixedModule must run before the window is launched, because the launcher builds whatever
 * the installed creator returns.
 */
#include "classic/modules/games/ui/mixedform.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/games/mixed.h"

namespace classic {

namespace {

// The hint texts are read with fromLatin1, so a character stored as several bytes would show as
// several wrong ones.
const char* const HintGeneral =
    "A mixed strategy is an assignment of a probability to each pure strategy. \r\n"
    "The probabilities are indicated with arrows.\r\n"
    "The + , - and = next to the arrows indicate the rising or falling of the expected payoff.\r\n"
    "x is the probability of up; (1-x) is the probability of down.\r\n"
    "y is the probability of left and (1-y) is the probability of right.";
const char* const HintFormulas =
    "The expected payoffs are calculated.\r\nThese resulting formulas are used in the calculation of the "
    "equilibrium point.";
const char* const HintSolutions =
    "Calculation of the mixed strategy of player 2, which for each strategy of player 2 has the same payoff for "
    "player 1. Also for the strategy x=0 and x=1.\r\n"
    "Likewise the calculation of the mixed strategy of player 1, which for each strategy of player 1 has the same "
    "payoff for player 2. Also for the strategy y=0 and y=1.";

}  // namespace

// The unknowns cross over: making player 1's two payoffs equal fixes y, the mix of player 2, and
// player 2's payoffs fix x. Nine lines come out in every case, and two more when both mixes are
// valid.
std::vector<std::string> ClassicWorkedSolutionLines(const stats::tmixed& game) {
    const auto [l1, r1] = game.IndifferenceSides(0);
    const auto [l2, r2] = game.IndifferenceSides(1);
    // A mix can be absent or present but not valid. Both are tested here, so displaytext is read
    // below only through a pointer known to be set.
    const bool yvalid = game.ystar && game.ystar->valid, xvalid = game.xstar && game.xstar->valid;
    std::vector<std::string> lines = {
        "With the first player Payoff1(x=0) = " + l1,
        "With the first player Payoff1(x=1) = " + r1,
        "These are equal if " + l1 + " = " + r1,
        yvalid ? "This means y = " + game.ystar->displaytext : "No solution",
        "",
        "With the second player Payoff2(y=0) = " + l2,
        "With the second player Payoff2(y=1) = " + r2,
        "These are equal if " + l2 + " = " + r2,
        xvalid ? "This means x = " + game.xstar->displaytext : "no solution",
    };
    if (xvalid && yvalid) {
        lines.push_back("The equilibrium point is (" + game.xstar->displaytext + " ; " + game.ystar->displaytext + ")");
        lines.push_back("The expected value is ( " + game.equilibriumtexts[0] + " ; " + game.equilibriumtexts[1] +
                        " )");
    }
    return lines;
}

Tmixedform::Tmixedform(QWidget* parent) : stats::Tmixedform(parent) {
    algebratexts_ = {"", "Expected payoff first player", "Expected payoff second player"};
    // The payoff picture fills the left pane.
    PaintBox3->hide();
    // The plain text box takes the rich-text view's place below the formula picture.
    RichView1->hide();
    // The base constructor has already built RichView1 and its parent, which this relies on. The
    // text "Memo1" stays until the first tekenuitwerking clears it.
    Memo1 = new QPlainTextEdit(QStringLiteral("Memo1"), RichView1->parentWidget());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Without wrapping, a long equation stays on one row and is reached with the horizontal scroll
    // bar.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The cast is unchecked: the parent's layout must remain a QVBoxLayout. A hidden view takes no
    // room in it, and stretch 1 gives Memo1 the spare height.
    static_cast<QVBoxLayout*>(RichView1->parentWidget()->layout())->addWidget(Memo1, 1);
}

void Tmixedform::tekenuitwerking() {
    // Appending adds to what is there, so without this a redraw would put a second solution below
    // the first.
    Memo1->clear();
    for (const std::string& line : ClassicWorkedSolutionLines(Game()))
        Memo1->appendPlainText(codec::ToQString(line));
}

void Tmixedform::FontChosen(const QFont& font) { Memo1->setFont(font); }

void Tmixedform::ShowInfo() {
    // Later clicks on Info reuse the same set.
    if (!hints) hints = new common::thintset(this);
    widgets::TBalloonHint* general = hints->Add(QStringLiteral("shintalgemeen"), QString::fromLatin1(HintGeneral));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    f.setBold(true);
    general->setFont(f);
    general->SetElliptic(true);
    widgets::TBalloonHint* formulas = hints->Add(QStringLiteral("shintformules"), QString::fromLatin1(HintFormulas));
    formulas->SetMaxTextWidth(150);
    formulas->SetBelowLeft(true);
    hints->Add(QStringLiteral("shintoplossen"), QString::fromLatin1(HintSolutions));
    // The names here must match those given to Add above, as they are how the set finds each
    // balloon.
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(HintGeneral), QPoint(50, 50));
    hints->ShowPointingAt(QStringLiteral("shintformules"), QString::fromLatin1(HintFormulas), PaintBox2);
    hints->ShowPointingAt(QStringLiteral("shintoplossen"), QString::fromLatin1(HintSolutions), Memo1);
    // Closing the solutions balloon closes the other two; closing the formulas balloon only itself.
    hints->SetLeader(QStringLiteral("shintoplossen"));
}

void RegisterMixedModule() {
    // The creator hands over a unique_ptr, so whoever calls it owns the window, also when a parent
    // is given.
    stats::SetMixedFormCreator([](QWidget* parent) -> std::unique_ptr<stats::Tmixedform> {
        return std::make_unique<Tmixedform>(parent);
    });
    // Tabulon's launcher makes the window through the creator.
    stats::RegisterModule(stats::MixedStrategiesModuleCode, [](int&) { stats::startenmixed(); });
}

}  // namespace classic
