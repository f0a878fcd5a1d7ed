// Tgeldformulesform: the formula table of the financial-mathematics window's period page, a
// companion window on top of it (caption "Formulas"). One row per term of the window's model
// with its name, periods a year, end value and two-dimensional formula; every term row takes the
// height of the tallest formula. Its Closed signal tells the window it is gone.
#pragma once

#include <string>

#include "common/frame/companionwindow.h"

class QPainter;

namespace widgets {
class TDrawGrid;
}

namespace graphing {

class Tformule;
class Tgeldform;

class Tgeldformulesform : public common::tcompanionwindow {
    Q_OBJECT
public:
    explicit Tgeldformulesform(Tgeldform* owner);

    // Stores the texts, recomputes every term and sizes the columns, the rows and the window.
    void prepareform(const std::string& rente, const std::string& kapitaal);
    // The same from the stored texts, without storing or repainting.
    void doeberekening();

    widgets::TDrawGrid* DrawGrid1;
    Tformule* formule3;  // hidden: lays out and draws the formulas
    std::string rentetekst, kapitaaltekst;
    bool herberekenen = false;
    Tgeldform* hoofdvenster;
    int formulehoogte = 0;  // the greatest formula height of the last preparation

private:
    void DrawGrid1DrawCell(QPainter& p, int col, int row, const QRect& rect);
    void Bereken();
};

}  // namespace graphing
