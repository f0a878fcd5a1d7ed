// Tabulon Classic's Cournot duopoly window: Tabulon's window opening at productions 10 and 10,
// with the Classic total-cost labels, axis titles and derivation texts (a blank after each
// coefficient), single-spaced wrapping derivation lines, warning and signs in the chart font's
// size, no hover cursor, and the drawing left to the first paint.
#pragma once

#include "platform/richtext/richtext.h"
#include "stats/modules/experiments/ui/cournotform.h"

namespace classic {

stats::tcournotdesign ClassicCournotDesign();
// Tabulon's text styles with two paragraph styles, "Paragraph Style" (single spacing, no tab
// stops) and "Centered".
richtext::StyleSheet ClassicCournotStyles();

class TcournotForm : public stats::TcournotForm {
    Q_OBJECT

public:
    explicit TcournotForm(QWidget* parent = nullptr);
};

void startencournot();
// Puts the Classic launcher of 5031 in place of Tabulon's.
void RegisterCournotModule();

}  // namespace classic
