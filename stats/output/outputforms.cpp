/*
 * Builds the three shared windows, publishes them through the global pointers and routes pictures
 * into the word-processor document.
 */
#include "stats/output/outputforms.h"

#include "stats/output/abortform.h"
#include "stats/output/printbmpform.h"
#include "stats/output/printppnform.h"
#include "stats/output/printselform.h"
#include "stats/output/woordform.h"

namespace stats {

toutputforms::toutputforms()
    : printppn_(std::make_unique<Tprintppnform>()), printsel_(std::make_unique<Tprintselform>()), abort_(std::make_unique<TAbortForm>())
{
    printppnform = printppn_.get();
    printselform = printsel_.get();
    AbortForm = abort_.get();
    PictureToWordProcessor = [](const QImage& picture) { woordForm().plaatjenaarword(picture); };
}

toutputforms::~toutputforms()
{
    // The pointers are cleared before the members free the windows, so a null test elsewhere finds
    // no dangling one.
    printppnform = nullptr;
    printselform = nullptr;
    AbortForm = nullptr;
}

}  // namespace stats
