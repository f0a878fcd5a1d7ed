// The edition's values for the length of a test, and both editions' model variants, so that a
// routine's cases run under each from one table.
#pragma once

#include <string>

#include "stats/app/edition.h"

namespace editiontest {

// Sets the edition and puts the one before it back at the end of the scope.
class teditionswitch {
public:
    explicit teditionswitch(const stats::tedition& edition) : saved_(stats::Edition()) { stats::SetEdition(edition); }
    ~teditionswitch() { stats::SetEdition(saved_); }
    teditionswitch(const teditionswitch&) = delete;
    teditionswitch& operator=(const teditionswitch&) = delete;

private:
    stats::tedition saved_;
};

// Tabulon's values with the older edition's model, formula, drawing and curve variants and its
// help folder, as Tabulon Classic has them.
inline stats::tedition OlderModelEdition() {
    stats::tedition e;
    e.helpfolder = "htmlenganders";
    stats::UseOlderModel(e);
    return e;
}

// The two editions a case table runs under, by name.
struct tnamededition {
    const char* name;
    stats::tedition edition;
};
inline const tnamededition& Tabulon() {
    static const tnamededition e{"Tabulon", stats::tedition()};
    return e;
}
inline const tnamededition& Older() {
    static const tnamededition e{"Classic", OlderModelEdition()};
    return e;
}

}  // namespace editiontest
