// Tabulon Classic's dancing windows. They work on the current data set only, with the variables
// their caller gives: no file of their own, no "Show file", no Info and no hints.
//
// Tveelgrafform, "Dancing samples": Tabulon's window with one option column at the right, the
// population picture on silver over the sample picture, every tally by the equal-width classes,
// a colour per group (entry i + 2 of the chart colours), outlined bars and white dots.
// Tveelplotsform, "Dancing scatterplots": Tabulon's window without the equation of each sample.
#pragma once

#include <memory>

#include "classic/modules/resampling/ui/dancingdraw.h"
#include "stats/modules/resampling/ui/dancingform.h"
#include "stats/modules/resampling/ui/veelgrafform.h"

class QLabel;

namespace stats {
class tindeling;
class tvariabele;
}  // namespace stats

namespace classic {

class Tveelgrafform : public stats::Tveelgrafform {
    Q_OBJECT

public:
    explicit Tveelgrafform(QWidget* parent = nullptr, common::tmsclock clock = {});
    ~Tveelgrafform() override;

    // The caller has set the grouping, the variable and run maakuitvoer; the colour is not used
    // (callers pass white, 16777215).
    void prepareform(int colour);
    void Button1Click() override;       // "Variable"
    void SpeedButton1Click() override;  // "Classes"
    void tekenverdeling() override;
    void tekensample() override;
    void Timer2Timer() override;
    // Where the falling dot stands at tick k of its ten.
    int FallingDotY(int k, int place) const { return ClassicFallingY(k, scale_.a, place); }

    const tclassicscale& Scale() const { return classicscale_; }
    int Ticks() const { return fall_.progress; }

    QWidget *Panel1, *Panel3, *Panel4, *Panel9;
    QLabel* Label4;

protected:
    void FormClose() override;

private:
    tclassicscale classicscale_;
    // Every case's selection mark from the kept copy.
    void PutBackSelection();
};

class Tveelplotsform : public stats::Tveelplotsform {
    Q_OBJECT

public:
    explicit Tveelplotsform(QWidget* parent = nullptr, common::tmsclock clock = {});
    ~Tveelplotsform() override;

    // The caller has set the horizontal (x) and the vertical (y) variable.
    void prepareform();
    void soortscherm() override;
    void tekensample() override;
    void volgendestap() override;

protected:
    void FormClose() override;
};

// What a caller of the dancing-samples window does: a grouping copy of the variable's with 30
// classes (a third of the values, at least 2, for at most 30 values) when it has no equal-width
// division yet, the summary brought up to date, maakuitvoer and prepareform(16777215). The window
// is returned ready to be shown.
Tveelgrafform* PrepareDancingSamples(QWidget* owner, stats::tvariabele& variable);
Tveelplotsform* PrepareDancingScatterplots(QWidget* owner, stats::tvariabele& x, stats::tvariabele& y);
// Both shown modally; each frees itself when closed.
void startenveelgraf(QWidget* owner, stats::tvariabele& variable);
void startenveelplots(QWidget* owner, stats::tvariabele& x, stats::tvariabele& y);

}  // namespace classic
