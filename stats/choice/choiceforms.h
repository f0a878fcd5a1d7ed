// The four shared choice dialogs, which the start-up makes once, and the openers' road to them:
// a request names caption, help context and which variables of the current data set qualify
// (ListVariables: a kind mask and a least number of values, and an extra test of the opener's);
// an empty list is refused with the warning "variables not suitable" without opening anything.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace stats {

class Teenvarform;
class Tveelvarform;
class Ttweevarform;
class Tselmultiform;
class tvariabele;

// The shared instances while the holder below lives; null otherwise.
extern Teenvarform* eenvarform;
extern Tveelvarform* veelvarform;
extern Ttweevarform* tweevarform;
extern Tselmultiform* selmultiform;

class tchoiceforms {
public:
    tchoiceforms();
    ~tchoiceforms();
    tchoiceforms(const tchoiceforms&) = delete;
    tchoiceforms& operator=(const tchoiceforms&) = delete;

private:
    std::unique_ptr<Teenvarform> eenvar_;
    std::unique_ptr<Tveelvarform> veelvar_;
    std::unique_ptr<Ttweevarform> tweevar_;
    std::unique_ptr<Tselmultiform> selmulti_;
};

inline constexpr const char* NotSuitableText = "variables not suitable";

struct tvariablechoice {
    std::string caption;
    int helpcontext = 0;
    int mask = 19;          // the kinds offered (integer, real, labels)
    int minimumvalues = 1;  // least number of values; 0 lists without looking at the values
    std::function<bool(const tvariabele&)> accept;  // the opener's own test, when given
    // Fewer candidates than this are refused with the warning; without the warning an empty
    // list opens the dialog empty.
    int leastcandidates = 1;
    bool warnwhennone = true;
    // One variable: a single candidate is taken without asking.
    bool takeonly = true;
    // Several variables: OK needs at least this many.
    int minimum = 0;
    // Two variables: the mode (1 .. 5) that gives caption, roles and help context; and whether
    // a remembered variable of the answer-set kind is dropped first.
    int mode = 0;
    bool noanswersets = false;
    // After OK: the one variable; the chosen list in order; the first and the second role.
    std::vector<tvariabele*> result;
};

// The candidates of the request from the current data set, in data-set order.
std::vector<std::pair<std::string, tvariabele*>> CandidateVariables(const tvariablechoice& choice);

// Each is false after Cancel, and after the warning when no variable qualifies.
bool ChooseOneVariable(tvariablechoice& choice);
bool ChooseVariables(tvariablechoice& choice);
// result: the first and the second variable.
bool ChooseTwoVariables(tvariablechoice& choice);

// The items dialog: available items on the left, chosen ones on the right; locked, nothing
// moves and the move buttons are hidden. On OK the chosen texts in their order.
struct titemchoice {
    std::string caption;
    int helpcontext = 0;
    std::vector<std::string> available;
    std::vector<std::string> chosen;
    bool locked = false;
};
bool ChooseItems(titemchoice& choice);

}  // namespace stats
