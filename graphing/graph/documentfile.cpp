/*
 * Turns stream exceptions into return values for the code that opens and saves documents. Failed
 * reads are reported to the user here, while a failed save only hands its error text back to the
 * caller.
 */
#include "graphing/graph/documentfile.h"

#include "common/messages/messages.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/messages.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

std::optional<stream::MemoryStream> ReadDocumentBytes(const std::string& name, size_t maxbytes)
{
    try {
        return stream::MemoryStream(stream::ReadWholeFile(name, maxbytes));
    } catch (const stream::io_error&) {
    }
    ShowMessageKind(common::CannotBeReadMessage(name), common::mtError, common::mbOK);
    return std::nullopt;
}

bool RefusedAsNewer(int32_t version)
{
    // Must precede the comparison: a foreign file's word may also exceed FileVersion and would
    // then get the newer-file warning.
    stream::RequireVersionWord(version, FileVersion);
    if (version <= FileVersion)
        return false;
    ShowMessageKind(NewerFileMessage, common::mtWarning, common::mbOK);
    return true;
}

bool ReadDocument(const std::function<bool()>& read, const std::string& source)
{
    try {
        // A false from read passes straight through, so a refusal already reported brings no
        // second message. Exceptions other than read_error go on to the caller.
        return read();
    } catch (const stream::read_error&) {
    }
    ShowMessageKind(common::CannotBeReadMessage(source), common::mtError, common::mbOK);
    return false;
}

bool SaveDocumentBytes(const std::string& name, const stream::MemoryStream& s, std::string& error)
{
    try {
        stream::SaveFileAtomic(name, s.Data(), s.Bytes().size());
    } catch (const stream::io_error& e) {
        error = common::ErrorText(e);
        return false;
    }
    return true;
}

}  // namespace graphing
