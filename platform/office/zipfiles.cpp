#include "platform/office/zipfiles.h"

#include "platform/office/office.h"

namespace office {

std::vector<uint8_t> WriteZip(const std::vector<tzipentry>& entries)
{
    try {
        return zipper::WriteZip(entries);
    } catch (const zipper::zip_error& e) {
        throw office_error(e.what());
    }
}

}  // namespace office
