/*
 * Fetches a document whole into memory, runs a reader on the bytes and turns a refusal into a
 * message box. FetchDocument only returns its reason, while RunReaderReported shows the message
 * itself, so a caller adds none after it.
 */
#include "stats/app/documentreader.h"

#include <filesystem>
#include <system_error>

#include "common/download/download.h"
#include "common/messages/messages.h"
#include "stats/app/globals.h"

namespace stats {

tfetchfailure FetchDocument(const std::string& pathOrAddress, size_t maxbytes, stream::MemoryStream& m)
{
    m.Clear();
    // The test may rewrite backslashes as slashes in its argument, so it gets a copy; the file
    // branch below still uses the name as given.
    std::string address = pathOrAddress;
    if (common::IsWebAddress(address)) {
        if (!common::DownloadToStream(address, m))
            return tfetchfailure::download;
        if (size_t(m.Size()) > maxbytes) {
            m.Clear();
            return tfetchfailure::toolarge;
        }
        m.Seek(0);
        return tfetchfailure::none;
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(pathOrAddress, ec);
    // A failed size query decides nothing: the read below goes ahead and its own io_error gives
    // the verdict. A file of exactly maxbytes passes.
    if (!ec && size > maxbytes)
        return tfetchfailure::toolarge;
    try {
        m = stream::MemoryStream(stream::ReadWholeFile(pathOrAddress, maxbytes));
    } catch (const stream::io_error&) {
        m.Clear();
        return tfetchfailure::unreadable;
    }
    return tfetchfailure::none;
}

void ShowCannotBeRead(const std::string& name)
{
    common::ShowMessageBox(common::CannotBeReadMessage(name), "", common::mtError, common::mbOK);
}

void ShowNewerVersion() { common::ShowMessageBox(NewerVersionMessage, "", common::mtWarning, common::mbOK); }

namespace detail {

bool RunReaderReported(const std::string& name, stream::Stream& s, void (*call)(void*, stream::Stream&), void* read)
{
    try {
        call(read, s);
        return true;
    } catch (const newer_version_error&) {
        ShowNewerVersion();
    } catch (const stream::read_error&) {
        ShowCannotBeRead(name);
    } catch (const stream::io_error&) {
        ShowCannotBeRead(name);
    }
    return false;
}

}  // namespace detail

}  // namespace stats
