// The document the calculus modules share (diagram of change, gradient, area, cobweb methods,
// Taylor polynomials): a graph document with its own axes and at most one formula, made from the
// current graph document when a calculus module starts and used again by the next one until it
// is reset. The graphing window's active formula is kept here too, since the calculus document
// prefers it.
#pragma once

#include <functional>
#include <memory>

namespace graphing {

class tfunctie;
class tfunctielijst;

// The formula the graphing window or the list window has chosen (not owned); none when none.
extern tfunctie* activeFunction;

// The calculus document; none until a calculus module first needs it.
extern std::unique_ptr<tfunctielijst> moduleGraphDocument;
// The calculus formula: the calculus document's first item (not owned); none while it has none.
extern tfunctie* calculusFunction;
// A further formula of the calculus modules (the area module's primitive).
extern std::unique_ptr<tfunctie> calculusSecondFunction;
// The pupil's derivative formula of the gradient module; none while not given.
extern std::unique_ptr<tfunctie> calculusDerivative;
// The graph document the calculus document was made from (not owned); none before.
extern tfunctielijst* calculusSourceDocument;

// Frees the calculus document, its formula, the derivative and the second formula, and unsets
// the change value.
void ResetCalculusState();
// The formulas derived from the calculus formula (derivative and primitive) are freed: a window
// that replaces the calculus formula calls it.
void FreeDerivedFormulas();

// The graph document of the graphing window (the program's current one; not owned), from which
// the launcher's calculus modules make their document. The shell sets it; none in a program
// without one.
extern std::unique_ptr<tfunctielijst>* graphDocumentSlot;

// How windows below the calculus modules start one of them (the graphing window's "Diagram of
// Change", "Gradient" and "Area"): module n, reset, on the source document. The calculus
// modules' family sets it when it loads; empty while no such family is linked.
using tcalculusstarter = std::function<void(int n, bool reset, tfunctielijst* source)>;
tcalculusstarter& CalculusModuleStarter();

// Whether the formula can be the calculus formula of module n: no parameters, or, for the
// diagram of change (1004) and the cobweb methods (2003), slider parameters only.
bool QualifiesForCalculus(const tfunctie& formula, int n);

// Makes the calculus document for module n from source (the current graph document, may be
// null). A calculus formula with sliders resets the state for every module except 1004 and 2003;
// reset resets it always. A document that already has axes with a horizontal name is used
// again. Otherwise its axes are copied from source (when those have a horizontal name) or made
// from the profile in force, and its formula is a copy of activeFunction when that qualifies,
// else of source's first qualifying formula.
void maakcalculusdocument(bool reset, int n, tfunctielijst* source);

}  // namespace graphing
