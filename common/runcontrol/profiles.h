// The run profiles of the timed module windows, one a window: intervals, patterns, keys, hints and
// variants as each window's design gives them. A window takes its profile from here and adds its
// actions; a window not listed builds its own trunprofile from the options in runcontrol.h.
#pragma once

#include "common/runcontrol/runcontrol.h"

namespace common {

// Tabulon, sampling and regression simulations.
trunprofile MarkovRunProfile();       // Tmarkovform
trunprofile RegressionRunProfile();   // TregresptForm
trunprofile ClassicRegressionRunProfile();  // Tabulon Classic's TregresptForm: speed buttons step when stopped
trunprofile SamplingRunProfile();     // TsamplingForm
trunprofile Sampling2RunProfile();    // Tsampling2Form
// Tabulon Classic's TsamplingForm: 2000 / 100 ms, a fast step owes 1 + the tenths since the last
// (at most 11); the clock steps during a fall and a mode change leaves the fall alone.
trunprofile ClassicSamplingRunProfile();

// Tabulon, resampling, samples and random devices (speed hints by Tag).
trunprofile RandomTestRunProfile();   // TrandomTestform
trunprofile BootstrapRunProfile();    // Tbootstrapform
trunprofile SampleBeltRunProfile();   // Tsamplebelgform
trunprofile ManyPlotsRunProfile();    // Tveelplotsform
trunprofile ManyGraphsRunProfile();   // Tveelgrafform
trunprofile BallsRunProfile();        // Tballenform
trunprofile SpinnerRunProfile();      // Tspinnerform
trunprofile ChanceRunProfile();       // Ttoevalform
trunprofile DiceRunProfile();         // Tdobbelenform

// Tabulon, random experiments and games.
trunprofile CoinRunProfile();         // Tmuntenform (experiment pattern)
trunprofile RandomizedResponseRunProfile();  // Trrform (experiment pattern)
trunprofile OverbookingRunProfile();  // step pattern, 500 / 50 ms
trunprofile BankGameRunProfile();     // Tbankform
trunprofile RouletteRunProfile();     // Tshowrouletteform, step pattern, 1000 / 3 ms
trunprofile FruitRunProfile();        // Tspeelfruitform, step pattern, 2000 / 10 ms
trunprofile SquaresRunProfile();      // Tsquaresform, step pattern, 3000 / 3 ms, Normal at creation
trunprofile SnackRunProfile();        // Tshowsnackform, step pattern, 1000 / 10 ms
trunprofile RainRunProfile();         // Tregenform, step pattern, 500 / 10 ms, no keys
trunprofile SmokingRunProfile();      // Tsigaretform (experiment pattern, Continue after an experiment)

// Curvello.
trunprofile GonioRunProfile();        // Tgonioform (speed buttons SpeedButton0, 2, 3)
trunprofile CobwebRunProfile();       // Tnumeriekform
trunprofile FirstOrderRunProfile();   // Tdvform
trunprofile SecondOrderRunProfile();  // Tsecdvform
trunprofile SimultaneousRunProfile(); // Tlindvform
trunprofile TaylorRunProfile();       // Ttaylorform
// Tkoordeform, one profile a tab: the chords (300 / 5 ms, the clock left on after a run) or the
// sweep of the slope graph (100 / 5 ms).
trunprofile GradientRunProfile(bool sweep);
// Toppervlakteform: one strip a 300 ms tick, ten a 15 ms tick and one at every idle moment in
// Fast mode; Step makes the first strip at Start; leaving the window ends the run.
trunprofile AreaRunProfile();

// Tabulon, the confidence-interval simulation (module 3003).
trunprofile ConfidenceRunProfile();

// Tabulon, the Galton board (6002) and the lattice (6003).
trunprofile GaltonRunProfile();
trunprofile RoosterRunProfile();

}  // namespace common
