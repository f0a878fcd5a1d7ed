/*
 * Holds the current assignment and fills it from files or web addresses, and reads and writes the
 * text documents stored in it. AddAssignmentDocument chooses by extension: a lesson set becomes
 * the Lesson, a text goes to Text1 or Text2. The assignment and the flags beside it are globals,
 * and the two IsRvf flags must change together with the text they describe.
 */
#include "common/assignment/assignment.h"

#include "platform/rtl/rtl.h"
#include "common/assignment/programtable.h"
#include "common/download/download.h"

namespace common {

std::unique_ptr<topdracht> CurrentAssignment;
bool Text1IsRvf = false;
bool Text2IsRvf = false;
bool FirstEditorShow = true;
bool AssignmentHeightGiven = false;

// Reads the length, three reserved blocks and then the bytes, the order in which WriteToStream
// writes them. The reserved blocks are kept so that they can be written back unchanged. A length
// of 0 or less gives an empty document.
std::unique_ptr<trtf> trtf::CreateFromStream(stream::Stream& s) {
    auto t = std::make_unique<trtf>();
    const int32_t length = stream::ReadInt32(s);
    s.ReadBuffer(t->reserved1.data(), t->reserved1.size());
    s.ReadBuffer(t->reserved2.data(), t->reserved2.size());
    s.ReadBuffer(t->reserved3.data(), t->reserved3.size());
    if (length > 0) {
        s.Require(length);
        t->SetSize(length);
        s.ReadBuffer(t->Bytes().data(), size_t(length));
        t->Seek(0);
    }
    return t;
}

std::unique_ptr<trtf> trtf::CreateFromUrl(const std::string& address) {
    auto t = std::make_unique<trtf>();
    // A failed download leaves the stream empty and at position 0.
    common::DownloadToStream(address, *t);
    t->Seek(0);
    return t;
}

void trtf::WriteToStream(stream::Stream& s) const {
    stream::WriteInt32(s, int32_t(Size()));
    s.WriteBuffer(reserved1.data(), reserved1.size());
    s.WriteBuffer(reserved2.data(), reserved2.size());
    s.WriteBuffer(reserved3.data(), reserved3.size());
    if (Size() > 0) s.WriteBuffer(Data(), size_t(Size()));
}

bool AddAssignmentDocument(const std::string& entry, const std::string& programFolder) {
    const std::string lower = rtl::LowerCase(entry);
    auto ends = [&](const char* ext) { return lower.ends_with(ext); };
    const bool rvf = ends(".rvf");
    if (!rvf && !ends(".rtf") && !ends(".les")) return false;
    std::string address = entry;
    const bool web = IsWebAddress(address);
    // Loaded before the assignment is made, so a file that cannot be read leaves none behind.
    if (ends(".les")) {
        auto lesson = web ? tles::CreateFromUrl(address, programFolder) : tles::CreateFromFile(entry);
        if (!CurrentAssignment) CurrentAssignment = topdracht::Create();
        // A set that was refused (newer, damaged, not downloaded) is no lesson: nothing of it stays.
        if (!lesson->root) lesson.reset();
        // A refused set still replaces the earlier lesson, by null, and the function still returns
        // true: the result tells that the extension was recognised, not that a lesson was loaded.
        CurrentAssignment->Lesson = std::move(lesson);
        return true;
    }
    std::unique_ptr<trtf> text;
    if (web) {
        text = trtf::CreateFromUrl(address);
    } else {
        text = trtf::Create();
        text->LoadFromFile(entry, trtf::MaxFileBytes);
    }
    if (!CurrentAssignment) CurrentAssignment = topdracht::Create();
    topdracht& a = *CurrentAssignment;
    // The first text fills Text1 and the second Text2; a third replaces Text2.
    if (!a.Text1) {
        a.Text1 = std::move(text);
        Text1IsRvf = rvf;
    } else {
        a.Text2 = std::move(text);
        Text2IsRvf = rvf;
    }
    if (AssignmentProgram().refitoneachtext) FirstEditorShow = true;
    return true;
}

}  // namespace common
