// The metronome tapping game (module 5020): a pupil presses the space bar in time with a
// metronome (or music) and on after it has stopped; every press after the first of a game is a
// tap whose tempo is 60000 / the milliseconds since the press before. The taps of every game are
// kept with the player and the metronome's tempo, numbered per player and tempo, and become a
// data set for the statistics program. Plain C++: the window hands in the stopwatch's times.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "stats/data/dataset.h"

namespace stats::metronome {

using rtl::extended;

inline constexpr int MetronomeModuleCode = 5020;
inline constexpr int MetronomeHelpContext = 1130;
inline constexpr int LeastTempo = 40, MostTempo = 208;
inline constexpr int OwnSpeed = 7;   // the tempo list's item of a tempo of one's own
inline constexpr int MusicCode = 8;  // the tempo code of a tap made while music plays

// The value of each tempo code in the data set: the list's tempi, 0 for own speed, 290 for music.
inline constexpr std::array<int32_t, 9> NominalTempi = {40, 52, 76, 96, 120, 180, 208, 0, 290};
// The tempo list's items, and the label of each tempo code.
extern const std::array<const char*, 8> TempoTexts;
std::string TempoCodeText(int code);

// The metronome's timer: round(60000 / tempo) milliseconds, halves to even.
int32_t TickInterval(int32_t tempo);

// One tap.
struct tscore {
    extended tempo = 0;      // beats per minute tapped
    int32_t target = 0;      // the metronome's tempo at the tap
    int32_t number = 0;      // among the taps of this player at this target
    int32_t counter = 0;     // in the first tap of a player and target: its taps so far
    int32_t tempocode = 0;   // the tempo list's item, MusicCode during music
    std::string player;
};

class tmetronoom {
public:
    int32_t tempo = 52;
    int32_t interval = TickInterval(52);  // Timer1's, changed by the list and the edit, not a drag
    std::vector<std::unique_ptr<tscore>> alltaps;
    std::vector<tscore*> gametaps;  // of the current or last game
    std::vector<tscore*> pairs;     // the first tap of every player and target
    tscore* gamepair = nullptr;
    bool playing = false, finished = false, music = false, musicgame = false;
    bool showmetronome = true, afterfirstgame = false;
    bool promptpending = false, firstprompt = true;
    bool pendulumside = false;
    int64_t lasttick = 0;  // steady clock, milliseconds, of the last tick
    extended previouspress = -1, currentpress = 0;
    // The weight's four corners (unturned) as last drawn, for the drag test.
    std::array<canvas::TPoint, 4> weight{};

    // A tempo from the list (not own speed) or typed: the tempo and the timer's interval.
    void SetTempo(int32_t t);
    // An own tempo typed in the edit: taken when it is an integer of 40 .. 208.
    bool TypedTempo(const std::string& text);

    void StartGame();
    // The press at `ms` on the game's stopwatch: the first press of a game records nothing; a
    // later one records a tap (true). gameover becomes true when the game has `taps` taps.
    bool Press(extended ms, int32_t tempoindex, const std::string& player, int32_t taps, bool& gameover);
    void EndGame();
    void NextGame();
    void DeleteResults();

    // Strictly inside the weight's box (unturned), as a press that starts a drag must be.
    bool InWeight(int x, int y) const;
    // The tempo while the weight is dragged from (y at press) to y in a picture of the height,
    // with the picture unit q: the whole scale is 210 beats per minute, held to 40 .. 208.
    static int32_t DraggedTempo(int32_t tempoatpress, int yatpress, int y, int height, int q);

    // "Number", "Tempo", "bpm", "Player": one case per tap.
    std::unique_ptr<tsetup> vertaalexperiment() const;
};

}  // namespace stats::metronome
