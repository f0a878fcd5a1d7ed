// Tabulon Classic's Markov window: Tabulon's window, whose new-matrix dialog labels the names of
// the categories "Namn kategorier".
#pragma once

#include "stats/modules/markov/ui/markovdialogs.h"
#include "stats/modules/markov/ui/markovform.h"

namespace classic {

class Tmarkovform : public stats::Tmarkovform {
    Q_OBJECT

public:
    using stats::Tmarkovform::Tmarkovform;

protected:
    void PrepareNewMatrixDialog(stats::Tmarkovnieuwform& dialog) override;
};

void startenmarkov();
// Puts the Classic launcher of 6004 in place of Tabulon's.
void RegisterMarkovModule();

}  // namespace classic
