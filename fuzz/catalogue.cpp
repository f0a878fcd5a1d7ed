// The reader's catalogue files fed with any bytes: a file is refused whole or read whole. Every
// row read has a parent before it (or none), its path names it last, and the address of every row
// of every kind starts with the setting it is built on.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "lessonbook/model/book.h"
#include "lessonbook/model/catalogues.h"

namespace {

void Check(bool ok)
{
    if (!ok) std::abort();
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<lessonbook::talgebra> rows;
    try {
        rows = lessonbook::ParseCatalogueText(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::runtime_error&) {
        return 0;
    }
    lessonbook::treaderaddresses a;
    a.math4allStartAddress = "https://s.test/";
    a.math4allBasicAddress = "https://b.test/";
    a.math4allOtherAddress = "https://o.test/";
    a.algebraTrainerAddress = "https://t.test/?audience=";
    a.mathunitedViewAddress = "https://v.test/?comp=";
    a.mathunitedOverviewAddress = "https://w.test/";
    lessonbook::tcatalogues c;
    c.algebra = lessonbook::tcatalogue(rows, 3);
    c.math4all = lessonbook::tcatalogue(rows, 4);
    c.mathunited = lessonbook::tcatalogue(rows, 3);
    for (const lessonbook::tcatalogue* cat : {&c.algebra, &c.math4all}) {
        for (int32_t r = 0; r < int32_t(rows.size()); ++r) {
            Check(cat->Parent(r) < r);
            Check(cat->Depth(r) < cat->DeepestLevel());
            const std::string path = cat->PathText(r);
            Check(path.size() >= rows[size_t(r)].caption.size() + 1 &&
                  path.compare(path.size() - rows[size_t(r)].caption.size(), std::string::npos, rows[size_t(r)].caption) == 0);
        }
    }
    lessonbook::tstarter item;
    for (int32_t r = -1; r <= int32_t(rows.size()); ++r) {
        item.math4allTopic = item.algebrakitExercise = item.mathunitedTopic() = r;
        item.kind = lessonbook::kindMath4All;
        const std::string m = lessonbook::OutsideAddress(item, c, a);
        Check(StartsWith(m, "https://s.test/") || StartsWith(m, "https://b.test/") || StartsWith(m, "https://o.test/"));
        item.kind = lessonbook::kindAlgebrakit;
        Check(StartsWith(lessonbook::OutsideAddress(item, c, a), a.algebraTrainerAddress));
        item.kind = lessonbook::kindMathunited;
        const std::string u = lessonbook::OutsideAddress(item, c, a);
        Check(u == a.mathunitedOverviewAddress || StartsWith(u, a.mathunitedViewAddress));
    }
    return 0;
}
