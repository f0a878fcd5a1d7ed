/*
 * Hands the entries in order to the suite's zip layer and turns its zip_error into office_error,
 * so callers need to catch only that type.
 */
#include "platform/office/zipfiles.h"

#include "platform/office/office.h"

namespace office {

std::vector<uint8_t> WriteZip(const std::vector<tzipentry>& entries)
{
    try {
        std::vector<zipper::tzipentry> plain;
        plain.reserve(entries.size());
        for (const tzipentry& e : entries) plain.push_back({e.name, e.data, e.stored});
        return zipper::WriteZip(plain);
    } catch (const zipper::zip_error& e) {
        throw office_error(e.what());
    }
}

}  // namespace office
