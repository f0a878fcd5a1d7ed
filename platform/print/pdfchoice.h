// How a print without a printer finds its PDF file: with a choice installed (the programs
// install one), the user is asked for the file, the next free "<program> print <n>.pdf" of the
// documents folder proposed, and told afterwards where it was written; a cancelled choice
// prints nothing. Without one (tests, tools) that proposed file is written and opened.
#pragma once

#include <functional>
#include <string>

namespace print {

struct tpdfchoice {
    // The file chosen for the proposed one; empty when the user cancelled.
    std::function<std::string(const std::string& proposed)> choose;
    // Told the file once it is written.
    std::function<void(const std::string& written)> told;
};

void SetPdfChoice(tpdfchoice choice);
const tpdfchoice& PdfChoice();
// The next free "<program> print <n>.pdf" of the documents folder.
std::string ProposedPdfName();

}  // namespace print
