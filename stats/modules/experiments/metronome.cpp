/*
 * Turns the times of key presses into taps with a tempo, and the taps of all games into a data
 * set. A game runs from StartGame through Press to EndGame; Press reports that the wanted number
 * of taps is reached and leaves ending the game to its caller. alltaps owns the taps and keeps
 * them from game to game, while gametaps, pairs and gamepair point into it. SetTempo changes the
 * tempo and the timer's interval together.
 */
#include "stats/modules/experiments/metronome.h"

#include <algorithm>

#include "stats/data/variable.h"

namespace stats::metronome {

const std::array<const char*, 8> TempoTexts = {"Largo (40 bpm)",   "Lento (52 bpm)",   "Andante (76 bpm)",
                                               "Moderato (96 bpm)", "Allegro (120 bpm)", "Presto (180 bpm)",
                                               "Prestissimo (208 bpm)", "Own speed"};

std::string TempoCodeText(int code) {
    if (code >= 0 && code < int(TempoTexts.size())) return TempoTexts[size_t(code)];
    return "Music";
}

// A tempo below 1 counts as 1, which rules out a division by 0. 52 beats per minute give 60000 /
// 52 = 1153.8, so 1154 ms.
int32_t TickInterval(int32_t tempo) { return int32_t(rtl::Round(extended(60000) / std::max(tempo, 1))); }

void tmetronoom::SetTempo(int32_t t) {
    tempo = t;
    interval = TickInterval(t);
}

bool tmetronoom::TypedTempo(const std::string& text) {
    int32_t v = 0;
    if (!rtl::TryStrToInt(text, v) || v < LeastTempo || v > MostTempo) return false;
    SetTempo(v);
    return true;
}

// Earlier games stay in alltaps; what is reset belongs to a single game. With gamepair null, the
// first tap looks up its player and target again.
void tmetronoom::StartGame() {
    playing = true;
    promptpending = false;
    musicgame = music;
    gametaps.clear();
    previouspress = -1;
    showmetronome = false;
    gamepair = nullptr;
}

bool tmetronoom::Press(extended ms, int32_t tempoindex, const std::string& player, int32_t taps, bool& gameover) {
    gameover = false;
    currentpress = ms;
    bool tapped = false;
    // -1 marks the first press of a game; the first press itself may come at 0 ms.
    if (previouspress >= 0) {
        auto tap = std::make_unique<tscore>();
        // Two presses within one tick of the stopwatch would divide by zero: such a tap counts
        // at the watch's resolution.
        const extended gap = std::max<extended>(currentpress - previouspress, extended(1) / 1000);
        // Presses at 0 and 500 ms make a tap of 60000 / 500 = 120 beats per minute.
        tap->tempo = 60000 / gap;
        tap->tempocode = music ? MusicCode : tempoindex;
        tap->target = tempo;
        tap->player = player;
        tscore* t = tap.get();
        alltaps.push_back(std::move(tap));
        gametaps.push_back(t);
        gameover = int32_t(gametaps.size()) >= taps;
        // The pair is looked up once a game, at its first tap. The first tap ever made by a player
        // at a target stands for the pair, and its counter runs on over later games: after 15 taps
        // in one game, the next game of that player at that target starts at number 16.
        if (!gamepair) {
            for (tscore* p : pairs)
                if (p->player == t->player && p->target == t->target) {
                    gamepair = p;
                    break;
                }
            if (!gamepair) {
                gamepair = t;
                pairs.push_back(t);
                t->counter = 0;
            }
        }
        t->number = ++gamepair->counter;
        tapped = true;
    }
    previouspress = currentpress;
    return tapped;
}

void tmetronoom::EndGame() {
    finished = true;
    playing = false;
    afterfirstgame = true;
}

void tmetronoom::NextGame() {
    finished = false;
    promptpending = true;
}

// The three lists of plain pointers are emptied together with alltaps, since its taps are
// destroyed here and a pointer left behind would dangle.
void tmetronoom::DeleteResults() {
    gametaps.clear();
    pairs.clear();
    gamepair = nullptr;
    alltaps.clear();
}

// The box is as wide as the weight's top edge, so points beside its narrower lower edge count too.
// Before the first drawing all corners are 0 and no point is inside.
bool tmetronoom::InWeight(int x, int y) const {
    // weight[0] is the top right, weight[1] the top left, weight[2..3] the lower corners.
    return x > weight[1].X && x < weight[0].X && y > weight[0].Y && y < weight[2].Y;
}

// Uses the scale by which tekenslinger places the weight, so that the weight follows the pointer.
// With height 600 and q 50 the scale is 400 pixels: a drag of 40 pixels down adds 40 * 210 / 400 =
// 21, and 52 becomes 73.
int32_t tmetronoom::DraggedTempo(int32_t tempoatpress, int yatpress, int y, int height, int q) {
    const int scale = std::max(1, height - 4 * q);
    const int64_t t = tempoatpress + rtl::Round(extended(y - yatpress) * 210 / scale);
    return int32_t(std::clamp<int64_t>(t, LeastTempo, MostTempo));
}

std::unique_ptr<tsetup> tmetronoom::vertaalexperiment() const {
    auto ds = NewDataSet();
    tvariabele& number = ds->variables->Add(tvariabele::Create("Number", KindInteger));
    tvariabele& tempovar = ds->variables->Add(tvariabele::Create("Tempo", KindLabels));
    auto bpmvar = tvariabele::Create("bpm", KindInteger);
    bpmvar->decimals = 0;
    bpmvar->description = "Beats per minute";
    tvariabele& bpm = ds->variables->Add(std::move(bpmvar));
    tvariabele& playervar = ds->variables->Add(tvariabele::Create("Player", KindLabels));
    LayoutCaseRecord(*ds->variables);
    ResetBlankCase(*ds);
    std::array<bool, 9> used{};
    tlabellist& players = playervar.labels();
    for (const auto& tap : alltaps) {
        tpersoon& c = AddCase(*ds);
        tgegrecord v;
        v.intvalue = tap->number;
        SetCaseValue(*ds, number, c, v);
        const int code = std::clamp(tap->tempocode, 0, MusicCode);
        used[size_t(code)] = true;
        v.intvalue = NominalTempi[size_t(code)];
        SetCaseValue(*ds, tempovar, c, v);
        // The shortest gap Press allows, 0.001 ms, gives 60000000, which still fits 32 bits.
        v.intvalue = int32_t(rtl::Round(tap->tempo));
        SetCaseValue(*ds, bpm, c, v);
        // Exact match; when texts repeat the last label counts.
        int32_t value = MissingInteger;
        for (const tlabelrec& l : players)
            if (l.text == tap->player) value = l.value;
        // MissingInteger still standing means that the player has no label yet. New players get 1,
        // 2, 3 and so on in the order of their first taps.
        if (value == MissingInteger) {
            auto label = tlabelrec::Create();
            label->value = value = players.Count() + 1;
            label->text = tap->player;
            players.Add(std::move(label));
        }
        v.intvalue = value;
        SetCaseValue(*ds, playervar, c, v);
    }
    // Tempo labels are made after the taps have been read, so that codes no tap used get none, and
    // they stand in code order whatever the order of the taps.
    for (int code = 0; code <= MusicCode; ++code) {
        if (!used[size_t(code)]) continue;
        auto label = tlabelrec::Create();
        label->value = NominalTempi[size_t(code)];
        label->text = TempoCodeText(code);
        tempovar.labels().Add(std::move(label));
    }
    ds->changed = false;
    return ds;
}

}  // namespace stats::metronome
