/*
 * Works out where a book's update zip lies, on the web or beside the book, fetches it and unpacks
 * it. The zip takes the book's file name with its extension replaced, so the names come from
 * ReplaceExtension in both cases. Download and unpacking are separate steps joined only by the
 * file on disk, and UnpackUpdate turns the outcome into a text to show.
 */
#include "lessonbook/author/bookupdate.h"


#include "platform/net/net.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "platform/zip/zip.h"

namespace lessonbook {

namespace {

// The name with the extension (after the last point of its last part) replaced.
std::string ReplaceExtension(const std::string& name, const std::string& ext)
{
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.find_last_of('.');
    // A point before the last slash belongs to a folder: "a.b/book" becomes "a.b/book.zip", not
    // "a.zip".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ext;
    return name.substr(0, dot) + ext;
}

// Only the text is converted, so the word must be passed in upper case.
bool ContainsNoCase(const std::string& text, const std::string& upperWord)
{
    return rtl::UpperCase(text).find(upperWord) != std::string::npos;
}

}  // namespace

std::string UpdateZipName(const std::string& bookFileName)
{
    const size_t slash = bookFileName.find_last_of("/\\");
    return ReplaceExtension(slash == std::string::npos ? bookFileName : bookFileName.substr(slash + 1), ".zip");
}

std::string LocalUpdateZip(const std::string& fullFileName) { return ReplaceExtension(fullFileName, ".zip"); }

// The whole result is lower-cased, file name included: an address ending in "\Books" and a book
// "C:\My\Algebra.x" end as "/books/algebra.zip".
std::string UpdateAddressFor(const std::string& updateAddress, const std::string& bookFileName)
{
    std::string a = updateAddress;
    for (char& c : a)
        if (c == '\\') c = '/';
    // Runs after the backslashes are turned, so a scheme typed with them is still recognised and
    // not prefixed twice.
    if (!ContainsNoCase(a, "HTTP://") && !ContainsNoCase(a, "HTTPS://")) a = "https://" + a;
    if (!a.empty() && a.back() != '/') a += '/';
    a += UpdateZipName(bookFileName);
    return rtl::LowerCase(a);
}

bool IsUrlValid(const std::string& url) { return net::AddressExists(url); }

bool GetInetFile(const std::string& url, const std::string& fileName)
{
    const net::Result r = net::Download(url);
    // Any status but 200 counts as failure, so a server's error page is never saved as the zip and
    // an existing file stays untouched.
    if (!r.ok || r.status != 200) return false;
    stream::SaveFileAtomic(fileName, r.body.data(), r.body.size());
    return true;
}

tunpacked UnpackUpdate(const std::string& archive, const std::string& folder)
{
    tunpacked out;
    const zipper::textract r = zipper::Extract(archive, folder);
    out.readOnly = r.readOnly;
    switch (r.status) {
        case zipper::textract::Done:
            out.ok = true;
            // Skipped read-only files still count as success, so the message can be filled while
            // ok is true and should be shown then too.
            if (!r.readOnly.empty()) {
                out.message = "These read-only files were not replaced:";
                for (const std::string& f : r.readOnly) out.message += "\r" + f;
            }
            break;
        case zipper::textract::NotAnArchive:
            out.message = "The update is not a readable zip file.";
            break;
        case zipper::textract::Refused:
            switch (r.reason) {
                case zipper::textract::TooManyEntries:
                    out.message = "The update is refused: it holds too many files.";
                    break;
                case zipper::textract::TooLarge:
                    out.message = "The update is refused: it would unpack to too many bytes.";
                    break;
                case zipper::textract::NamesTooDeep:
                    out.message = "The update is refused: its folder names are too deep or too long.";
                    break;
                // Each reason without its own case lands here and is reported as files outside the
                // folder, with the refused names; a new reason needs a case above.
                default:
                    out.message = "The update is refused: it holds files outside the folder of the folianto.";
                    for (const std::string& f : r.refused) out.message += "\r" + f;
            }
            break;
        case zipper::textract::WriteFailed:
            out.message = "The update could not be written. " + r.error;
            break;
    }
    return out;
}

}  // namespace lessonbook
