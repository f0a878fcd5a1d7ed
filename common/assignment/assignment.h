// An assignment: up to two rich texts that explain the task and, optionally, a question set to
// work through beside the module. The assignment window shows them; the texts are kept as the
// bytes of their documents (RTF or our native format), the window layer parses them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/stream/stream.h"
#include "platform/rtl/rtl.h"
#include "common/assignment/lesson.h"

namespace common {

// One rich text: the stream's bytes are the document. Other documents embed a text as a record:
//   int32 length, 16 + 8 + 16 reserved bytes (kept as read), then length bytes of body
//   (none when length <= 0).
class trtf : public stream::MemoryStream {
public:
    static constexpr int ReservedSize = 40;  // the three reserved blocks after the length
    // The largest text file read whole (a document with its pictures).
    static constexpr size_t MaxFileBytes = size_t(256) << 20;

    trtf() = default;  // empty: no bytes, reserved blocks zero, flag false
    static std::unique_ptr<trtf> Create() { return std::make_unique<trtf>(); }
    // Reads one record; the body becomes the text, positioned at its start. A short record or a
    // length beyond the bytes left throws stream::read_error.
    static std::unique_ptr<trtf> CreateFromStream(stream::Stream& s);
    // The downloaded document as it is, positioned at the start; an empty text when the download
    // fails.
    static std::unique_ptr<trtf> CreateFromUrl(const std::string& address);
    // Writes one record of the whole text (whatever its position).
    void WriteToStream(stream::Stream& s) const;

    std::array<uint8_t, 16> reserved1{};
    std::array<uint8_t, 8> reserved2{};
    std::array<uint8_t, 16> reserved3{};
    bool flag = false;  // never stored
};

class topdracht {
public:
    static std::unique_ptr<topdracht> Create() { return std::make_unique<topdracht>(); }

    std::unique_ptr<trtf> Text1;   // page 0 of the assignment window
    std::unique_ptr<trtf> Text2;   // page 1
    std::unique_ptr<tles> Lesson;  // page 2
    rtl::TRect WindowRect;              // screen pixels
    int32_t ScrollPos = 0;         // vertical scroll position of text 1, pixels
    bool Shown = false;            // the assignment window is wanted
    int32_t PageIndex = -1;        // -1 not chosen yet, 0 text 1, 1 text 2, 2 questions
    int32_t QuestionIndex = 0;     // in the question set's flat list
};

// The assignment of this run; none when the command line named no assignment document. It owns
// its texts and question set and lives until the program ends.
extern std::unique_ptr<topdracht> CurrentAssignment;
// Whether Text1 and Text2 hold our native format (else RTF).
extern bool Text1IsRvf;
extern bool Text2IsRvf;
// True at program start; the first showing of an assignment window clears it (and may fit the
// window's height to a short text 1). Where the program's table says so, every text loaded by
// AddAssignmentDocument sets it again.
extern bool FirstEditorShow;
// Whether the command line gave the window's height (the H letter): the first showing then keeps
// it rather than fitting the window to a short text. Set by each reading of the command line.
extern bool AssignmentHeightGiven;

// Loads one document the command line names into CurrentAssignment, creating it when absent: an
// assignment text (".rvf" or ".rtf", compared in lower case; the first becomes Text1, any later
// one Text2) or a question set (".les"), each a local file (UTF-8 path) or an http(s) address. A
// local text is taken as its raw bytes (stream::io_error when it cannot be read). A question set
// that is refused (a newer version, damaged, a failed download) leaves the assignment without one. False, and
// nothing changed, for any other entry.
// A text loaded sets FirstEditorShow again when the program's table refits on each text.
bool AddAssignmentDocument(const std::string& entry, const std::string& programFolder);

}  // namespace common
