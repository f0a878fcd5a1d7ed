/*
 * Runs a word memory experiment, keeps its scores, and turns them into a data set. StartExperiment
 * records the settings, appends a zero score for each player or for the single person, and draws
 * the words; Enter later overwrites that newest score. ClassKind chooses between two separate
 * stores, classexps with players and individual with individualresults. In both, the score lists
 * run parallel to the list of experiments, and the methods that add players or experiments keep
 * the lengths equal because display, editing and export index them together. The name list
 * functions at the end are independent of that state.
 */
#include "stats/modules/experiments/memory.h"

#include <algorithm>

#include "stats/data/variable.h"

namespace stats::memory {

namespace {

// Strips spaces and control characters from both ends. The cast to uint8_t keeps bytes from 128
// up, such as accented letters, from counting as negative and being stripped where char is signed.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && uint8_t(s[a]) <= ' ') ++a;
    while (b > a && uint8_t(s[b - 1]) <= ' ') --b;
    return s.substr(a, b - a);
}

std::string TimeText(extended t) { return rtl::Format("%.2f", {t}); }

}  // namespace

// Scales by 1000 and rounds to a whole number, so 0.75 gives 750.
int32_t ShowInterval(extended showtime) { return int32_t(rtl::Round(showtime * 1000)); }

std::vector<int32_t> DrawWordPositions(int32_t n) {
    // The clamp also guarantees an end: asking for more different positions than WordCount would
    // keep the loop below drawing forever.
    n = std::clamp(n, 0, WordCount);
    std::vector<int32_t> w;
    w.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        int32_t k;
        // Draws again until the position is new, so no word appears twice; the result keeps the
        // order of drawing.
        do k = rtl::Random(WordCount);
        while (std::find(w.begin(), w.end(), k) != w.end());
        w.push_back(k);
    }
    return w;
}

void tgeheugen::StartExperiment(int32_t n, extended showtime) {
    entering = false;
    tplay play{showtime, n};
    if (ClassKind()) {
        classexps.push_back(play);
        // Every player gets an entry for the new experiment at once, so that good.back() belongs
        // to it and can be edited even if nobody has scored yet.
        for (tresultaat& p : players) {
            p.good.push_back(0);
            p.fals.push_back(0);
        }
    } else {
        individual.push_back(play);
        individualresults.good.push_back(0);
        individualresults.fals.push_back(0);
    }
    words = DrawWordPositions(n);
    shown = 0;
}

// At least one column beside the first is kept, so a class without experiments still shows its
// Good heading.
int tgeheugen::ResultColumns() const { return ClassKind() ? std::max<int>(int(classexps.size()) + 1, 2) : 5; }

int tgeheugen::ResultRows() const {
    return ClassKind() ? int(players.size()) + 1 : std::max<int>(int(individual.size()) + 1, 2);
}

std::string tgeheugen::ResultText(int col, int row) const {
    if (!ClassKind()) {
        static const char* const headers[5] = {"No.", "Good", "False", "Number of words", "Time"};
        if (row == 0) return col >= 0 && col < 5 ? headers[col] : "";
        if (row > int(individual.size())) return "";
        const size_t e = size_t(row - 1);
        switch (col) {
        case 0: return std::to_string(row);
        case 1: return std::to_string(individualresults.good[e]);
        case 2: return std::to_string(individualresults.fals[e]);
        case 3: return std::to_string(individual[e].words);
        case 4: return TimeText(individual[e].showtime);
        }
        return "";
    }
    const int count = int(classexps.size());
    if (row == 0) {
        if (col == 0) return kind == WithClass ? "Name" : "No.";
        // The newest experiment comes first: with three experiments column 1 is headed Good 3 and
        // column 3 Good 1.
        return count == 0 ? "Good" : "Good " + std::to_string(count - col + 1);
    }
    if (row > int(players.size())) return "";
    const tresultaat& p = players[size_t(row - 1)];
    if (col == 0) return kind == WithClass ? p.name : std::to_string(row);
    // Before the first experiment the players have no scores to index, so a placeholder is shown.
    if (count == 0) return "..";
    const int e = count - col;  // column 1 is the newest experiment
    if (e < 0 || e >= int(p.good.size())) return "";
    return std::to_string(p.good[size_t(e)]);
}

// Only the newest experiment is open for entry: column 1 for a class, the last row for one person.
// The tests for empty lists also protect the back() calls in EditText and Enter.
bool tgeheugen::CanEdit(int col, int row) const {
    if (!entering || row < 1) return false;
    if (ClassKind()) return col == 1 && !classexps.empty() && row <= int(players.size());
    return !individual.empty() && row == int(individual.size()) && col >= 1 && col < 5;
}

std::string tgeheugen::EditText(int col, int row) const {
    if (!CanEdit(col, row)) return "";
    if (ClassKind()) return std::to_string(players[size_t(row - 1)].good.back());
    return std::to_string(col == 1 ? individualresults.good.back() : individualresults.fals.back());
}

// Returns false and leaves the old score in place if the cell is closed or the text is not a whole
// number from 0 to maxwords. With maxwords 20, " 12 " is stored as 12 and "21" is refused.
bool tgeheugen::Enter(int col, int row, const std::string& text, int32_t maxwords) {
    if (!CanEdit(col, row)) return false;
    int32_t v = 0;
    // A negative count is as meaningless in a class as alone: both refuse it.
    if (!rtl::TryStrToInt(Trim(text), v) || v < 0 || v > maxwords) return false;
    if (ClassKind()) {
        players[size_t(row - 1)].good.back() = v;
    } else if (col == 1) {
        individualresults.good.back() = v;
    } else {
        individualresults.fals.back() = v;
    }
    return true;
}

// Lists the class experiments oldest first, the reverse of the columns in ResultText.
std::string tgeheugen::ExperimentText(int col, int row) const {
    static const char* const headers[3] = {"No.", "Number of words", "Time"};
    if (row == 0) return col >= 0 && col < 3 ? headers[col] : "";
    if (row > int(classexps.size())) return "";
    const tplay& e = classexps[size_t(row - 1)];
    switch (col) {
    case 0: return std::to_string(row);
    case 1: return std::to_string(e.words);
    case 2: return TimeText(e.showtime);
    }
    return "";
}

// Blank lines are dropped and do not count as players. With an unchanged number of names the
// scores stay with their positions, so correcting a spelling loses nothing. With a different
// number all players are replaced: going from three names to four after two experiments gives four
// players with two zeros each.
int tgeheugen::SetNames(const std::vector<std::string>& lines) {
    std::vector<std::string> names;
    for (const std::string& l : lines) {
        std::string t = Trim(l);
        if (!t.empty()) names.push_back(std::move(t));
    }
    if (names.size() != players.size()) {
        players.assign(names.size(), tresultaat{});
        for (tresultaat& p : players) {
            p.good.assign(classexps.size(), 0);
            p.fals.assign(classexps.size(), 0);
        }
    }
    for (size_t i = 0; i < names.size(); ++i) players[i].name = names[i];
    return int(names.size());
}

void tgeheugen::SetGroupSize(int32_t n) {
    // The size is remembered for other kinds too, but players are added or removed only for
    // Anonymous. A negative size counts as 0.
    groupsize = std::max(n, 0);
    if (kind != Anonymous) return;
    while (int(players.size()) > groupsize) players.pop_back();
    while (int(players.size()) < groupsize) {
        tresultaat p;
        // A player who joins late gets a zero for each experiment already held, which keeps the
        // score lists as long as classexps.
        p.good.assign(classexps.size(), 0);
        p.fals.assign(classexps.size(), 0);
        players.push_back(std::move(p));
    }
}

void tgeheugen::ResetGames() {
    classexps.clear();
    individual.clear();
    individualresults.good.clear();
    individualresults.fals.clear();
    for (tresultaat& p : players) {
        p.good.clear();
        p.fals.clear();
    }
    // Anonymous players are rebuilt from the remembered group size, while other kinds keep their
    // players and names. classexps is already empty here, so the new players start without scores.
    if (kind == Anonymous) {
        players.clear();
        SetGroupSize(groupsize);
    }
}

std::vector<int32_t> tgeheugen::TestValues() const {
    if (!ClassKind()) return individualresults.good;
    std::vector<int32_t> v;
    // Player after player, each from oldest to newest experiment: two players with three
    // experiments give six values.
    for (const tresultaat& p : players) v.insert(v.end(), p.good.begin(), p.good.end());
    return v;
}

// Makes one case per player per experiment, so three players and two experiments give six cases.
// The variables depend on the kind: Name exists only for WithClass, and False only outside the
// class kinds. The caller owns the returned set.
std::unique_ptr<tsetup> tgeheugen::vertaalexperiment() const {
    auto ds = NewDataSet();
    tvariabele* name = nullptr;
    if (kind == WithClass) {
        name = &ds->variables->Add(tvariabele::Create("Name", KindLabels));
        for (size_t i = 0; i < players.size(); ++i) {
            auto label = tlabelrec::Create();
            // The label value is the player's index, the same number the cases store under Name,
            // so each case finds its player's text.
            label->value = int32_t(i);
            label->text = players[i].name;
            name->labels().Add(std::move(label));
        }
    }
    tvariabele& good = ds->variables->Add(tvariabele::Create("Good", KindInteger));
    tvariabele* fals = ClassKind() ? nullptr : &ds->variables->Add(tvariabele::Create("False", KindInteger));
    tvariabele& words = ds->variables->Add(tvariabele::Create("Number of words", KindInteger));
    auto timevar = tvariabele::Create("Time", KindReal);
    timevar->decimals = 2;
    tvariabele& time = ds->variables->Add(std::move(timevar));
    tvariabele& number = ds->variables->Add(tvariabele::Create("No exp.", KindInteger));
    // The record is laid out once the last variable has been added and before the first case is
    // made; a new variable belongs above this line.
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    auto add = [&](const tresultaat& r, int32_t player, const std::vector<tplay>& exps, bool withfalse) {
        for (size_t e = 0; e < exps.size() && e < r.good.size(); ++e) {
            tpersoon& c = AddCase(*ds);
            tgegrecord v;
            if (name) {
                v.intvalue = player;
                SetCaseValue(*ds, *name, c, v);
            }
            v.intvalue = r.good[e];
            SetCaseValue(*ds, good, c, v);
            if (withfalse && fals) {
                v.intvalue = r.fals[e];
                SetCaseValue(*ds, *fals, c, v);
            }
            v.intvalue = exps[e].words;
            SetCaseValue(*ds, words, c, v);
            v.realvalue = exps[e].showtime;
            SetCaseValue(*ds, time, c, v);
            // Experiments are numbered from 1 in the data, as in the tables.
            v.intvalue = int32_t(e + 1);
            SetCaseValue(*ds, number, c, v);
        }
    };
    if (ClassKind()) {
        for (size_t p = 0; p < players.size(); ++p) add(players[p], int32_t(p), classexps, false);
    } else {
        add(individualresults, 0, individual, true);
    }
    // Cleared after the last case is filled, so the new set is handed over as unchanged.
    ds->changed = false;
    return ds;
}

// Ends every line with CR LF, the last one too, so ReadNameList returns the same lines provided
// none contains a line break itself.
void SaveNameList(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    stream::SaveFileAtomic(path, text.data(), text.size());
}

std::unique_ptr<std::vector<std::string>> ReadNameList(stream::Stream& s) {
    const int64_t size = s.Size() - s.Position();
    // The size is checked before the buffer is allocated, so an oversized stream fails without
    // claiming the memory.
    if (size < 0 || uint64_t(size) > MaxNameListBytes) throw stream::read_error("name list too large");
    std::string bytes(size_t(size), '\0');
    if (size > 0 && s.Read(bytes.data(), bytes.size()) != bytes.size()) throw stream::read_error("name list cut off");
    if (bytes.find('\0') != std::string::npos) throw stream::read_error("no text");
    auto lines = std::make_unique<std::vector<std::string>>();
    std::string line;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        if (ch == '\r' || ch == '\n') {
            lines->push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is cleared before the next line
            // is collected.
            line.clear();
            // CR LF counts as one break, while a lone CR or LF also ends a line.
            if (ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += ch;
        }
    }
    // Text after the last break is still a line, but a final break adds no empty one: "A", CR LF,
    // CR LF, "B" gives "A", "" and "B".
    if (!line.empty()) lines->push_back(std::move(line));
    return lines;
}

}  // namespace stats::memory
