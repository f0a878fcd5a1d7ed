// The duopoly window's derivation of the Nash equilibrium as rich text: the window's own style
// sheet (six Arial text styles, subscripts lowered and superscripts raised, one paragraph style
// with 120 % line spacing and its first tab stop at 150 pixels) and the document written from
// the model's derivation lines, each line one paragraph with its markup as text styles.
#pragma once

#include "platform/richtext/richtext.h"
#include "stats/modules/experiments/cournot.h"

namespace stats {

richtext::StyleSheet CournotDerivationStyles();
// Empties the document and writes the 22 lines (the document keeps its style sheet).
void bewerkenuitwerking(richtext::Document& doc, const tcournot& m, const tcournotderivationtexts& texts = {});

}  // namespace stats
