#include "common/assignment/assignment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "common/messages/messages.h"
#include "testsupport/httpserver.h"

namespace {

namespace fs = std::filesystem;
using common::trtf;

std::vector<uint8_t> Written(const common::trtf& t) {
    stream::MemoryStream m;
    t.WriteToStream(m);
    return m.Bytes();
}

std::string Body(const common::trtf& t) { return std::string(t.Bytes().begin(), t.Bytes().end()); }

TEST(TextRecord, RoundTripKeepsBodyAndReservedBlocks) {
    common::trtf t;
    const std::string body = "{\\rtf1 Opdracht\\par}";
    t.Write(body.data(), body.size());  // the position is at the end: writing takes the whole text
    for (size_t i = 0; i < 16; ++i) t.reserved1[i] = uint8_t(0x10 + i);
    for (size_t i = 0; i < 8; ++i) t.reserved2[i] = uint8_t(0xA0 + i);
    for (size_t i = 0; i < 16; ++i) t.reserved3[i] = uint8_t(0xF0 - i);
    t.flag = true;

    auto bytes = Written(t);
    ASSERT_EQ(bytes.size(), 4 + common::trtf::ReservedSize + body.size());
    EXPECT_EQ(bytes[0], body.size());
    EXPECT_EQ(bytes[1] | bytes[2] | bytes[3], 0);
    EXPECT_EQ(bytes[4], 0x10);   // block 1 right after the length
    EXPECT_EQ(bytes[20], 0xA0);  // block 2
    EXPECT_EQ(bytes[28], 0xF0);  // block 3
    EXPECT_EQ(std::string(bytes.begin() + 44, bytes.end()), body);

    // Embedded: the field after the record is read right after it.
    bytes.push_back(0x5A);
    stream::MemoryStream m(bytes);
    auto back = common::trtf::CreateFromStream(m);
    EXPECT_EQ(stream::ReadByte(m), 0x5A);
    EXPECT_EQ(Body(*back), body);
    EXPECT_EQ(back->Position(), 0);
    EXPECT_EQ(back->reserved1, t.reserved1);
    EXPECT_EQ(back->reserved2, t.reserved2);
    EXPECT_EQ(back->reserved3, t.reserved3);
    EXPECT_FALSE(back->flag);
    EXPECT_EQ(Written(*back), std::vector<uint8_t>(bytes.begin(), bytes.end() - 1));
}

TEST(TextRecord, EmptyTextIsALengthOfZeroAndFortyBytes) {
    const auto t = common::trtf::Create();
    EXPECT_EQ(t->Size(), 0);
    EXPECT_FALSE(t->flag);
    EXPECT_EQ(Written(*t), std::vector<uint8_t>(44, 0));
}

TEST(TextRecord, LengthOfZeroOrLessGivesAnEmptyTextAndConsumesTheHeader) {
    for (int32_t length : {0, -1, -2147483647 - 1}) {
        stream::MemoryStream m;
        stream::WriteInt32(m, length);
        for (int i = 0; i < 40; ++i) stream::WriteByte(m, uint8_t(i + 1));
        stream::WriteInt32(m, 77);  // the embedding document's next field
        m.Seek(0);
        auto t = common::trtf::CreateFromStream(m);
        EXPECT_EQ(t->Size(), 0) << length;
        EXPECT_EQ(t->reserved1[0], 1) << length;
        EXPECT_EQ(t->reserved3[15], 40) << length;
        EXPECT_EQ(stream::ReadInt32(m), 77) << length;
    }
}

TEST(TextRecord, ShortRecordIsRefused) {
    struct Case { int32_t length; size_t after; } cases[] = {
        {0, 39},          // header cut short
        {5, 40 + 4},      // body cut short
        {2147483647, 40}, // a length beyond the bytes left, refused before anything is allocated
    };
    for (const auto& c : cases) {
        stream::MemoryStream m;
        stream::WriteInt32(m, c.length);
        for (size_t i = 0; i < c.after; ++i) stream::WriteByte(m, 0);
        m.Seek(0);
        EXPECT_THROW(common::trtf::CreateFromStream(m), stream::read_error) << c.length;
    }
}

TEST(Assignment, StartsWithTheInitialValues) {
    const auto a = common::topdracht::Create();
    EXPECT_EQ(a->Text1, nullptr);
    EXPECT_EQ(a->Text2, nullptr);
    EXPECT_EQ(a->Lesson, nullptr);
    EXPECT_EQ(a->WindowRect, rtl::TRect{});
    EXPECT_EQ(a->ScrollPos, 0);
    EXPECT_FALSE(a->Shown);
    EXPECT_EQ(a->PageIndex, -1);
    EXPECT_EQ(a->QuestionIndex, 0);
    EXPECT_EQ(common::CurrentAssignment, nullptr);  // none until the command line names a document
}

TEST(TextFromAddress, TakesTheDownloadAsItIsOrNothing) {
    const fs::path root = fs::temp_directory_path() / ("assignment_test_" + std::to_string(getpid()));
    fs::create_directories(root);
    const std::string doc("RVF\x00\x01 not a record", 18);
    std::ofstream(root / "task.rvf", std::ios::binary) << doc;
    {
        testsupport::HttpServer server(root.string());
        auto t = common::trtf::CreateFromUrl(server.Url("/files/task.rvf"));
        EXPECT_EQ(Body(*t), doc);
        EXPECT_EQ(t->Position(), 0);
        EXPECT_FALSE(t->flag);
        for (const char* path : {"/files/missing.rvf", "/status/500", "/truncated"}) {
            auto none = common::trtf::CreateFromUrl(server.Url(path));
            EXPECT_EQ(none->Size(), 0) << path;
        }
    }
    fs::remove_all(root);
}

// A minimal question set: version 11, a root with one child, fonts, layout values.
std::vector<uint8_t> TinyLesson() {
    stream::MemoryStream s;
    auto text = [&](const std::string& t) {
        stream::WriteInt32(s, int32_t(t.size()));
        s.WriteBuffer(t.data(), t.size());
    };
    auto question = [&](const std::string& name, int32_t children) {
        stream::WriteByte(s, 0);
        text("page");
        text("");
        stream::WriteInt32(s, 0);
        stream::WriteBool(s, true);
        stream::WriteInt32(s, 0);
        text(name);
        stream::WriteInt32(s, children);
        stream::WriteInt32(s, 0);
    };
    stream::WriteInt32(s, 11);
    question("root", 1);
    question("Q1", 0);
    for (int f = 0; f < 2; ++f) {
        text("Arial");
        for (int i = 0; i < 4; ++i) stream::WriteInt32(s, 0);
    }
    for (int i = 0; i < 13; ++i) stream::WriteInt32(s, 0);
    stream::WriteByte(s, 0);
    for (int i = 0; i < 6; ++i) stream::WriteInt32(s, 20);
    stream::WriteByte(s, 1);
    return s.Bytes();
}

TEST(CommandLineDocuments, TextsAndQuestionSetFillTheAssignment) {
    const fs::path root = fs::temp_directory_path() / ("assignment_docs_" + std::to_string(getpid()));
    fs::create_directories(root);
    auto file = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
        return (root / name).string();
    };
    const std::string a = file("a.rvf", "first"), b = file("b.RTF", "{\\rtf1 second}"), c = file("c.rvf", "third");
    const auto lesbytes = TinyLesson();
    const std::string les = file("set.LES", std::string(lesbytes.begin(), lesbytes.end()));
    const std::string other = file("notes.txt", "x");

    common::CurrentAssignment.reset();
    EXPECT_FALSE(common::AddAssignmentDocument(other, "/program/"));
    EXPECT_EQ(common::CurrentAssignment, nullptr);  // no assignment for a document of another kind

    ASSERT_TRUE(common::AddAssignmentDocument(a, "/program/"));
    ASSERT_NE(common::CurrentAssignment, nullptr);
    EXPECT_EQ(Body(*common::CurrentAssignment->Text1), "first");
    EXPECT_EQ(common::CurrentAssignment->Text1->Position(), 0);
    EXPECT_TRUE(common::Text1IsRvf);
    EXPECT_EQ(common::CurrentAssignment->Text2, nullptr);

    ASSERT_TRUE(common::AddAssignmentDocument(b, "/program/"));
    EXPECT_EQ(Body(*common::CurrentAssignment->Text2), "{\\rtf1 second}");
    EXPECT_FALSE(common::Text2IsRvf);
    // A third text replaces the second.
    ASSERT_TRUE(common::AddAssignmentDocument(c, "/program/"));
    EXPECT_EQ(Body(*common::CurrentAssignment->Text1), "first");
    EXPECT_EQ(Body(*common::CurrentAssignment->Text2), "third");
    EXPECT_TRUE(common::Text2IsRvf);

    ASSERT_TRUE(common::AddAssignmentDocument(les, "/program/"));
    ASSERT_NE(common::CurrentAssignment->Lesson, nullptr);
    ASSERT_EQ(common::CurrentAssignment->Lesson->questions.size(), 1u);
    EXPECT_EQ(common::CurrentAssignment->Lesson->questions[0]->name, "Q1");

    // A text from an address; and a local file that cannot be read makes no assignment.
    {
        testsupport::HttpServer server(root.string());
        ASSERT_TRUE(common::AddAssignmentDocument(server.Url("/files/a.rvf"), "/program/"));
        EXPECT_EQ(Body(*common::CurrentAssignment->Text2), "first");
    }
    common::CurrentAssignment.reset();
    EXPECT_THROW(common::AddAssignmentDocument((root / "absent.rtf").string(), "/program/"), stream::io_error);
    EXPECT_EQ(common::CurrentAssignment, nullptr);

    common::Text1IsRvf = common::Text2IsRvf = false;
    fs::remove_all(root);
}

// A set that is refused keeps nothing: the assignment holds no lesson afterwards, also where a
// readable one was loaded before.
TEST(CommandLineDocuments, ARefusedQuestionSetLeavesNoLesson) {
    const fs::path root = fs::temp_directory_path() / ("assignment_refused_" + std::to_string(getpid()));
    fs::create_directories(root);
    auto file = [&](const std::string& name, std::vector<uint8_t> bytes) {
        std::ofstream(root / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return (root / name).string();
    };
    const auto good = TinyLesson();
    auto newer = good;
    newer[0] = 12;
    const std::vector<uint8_t> cut(good.begin(), good.begin() + long(good.size() / 2));
    struct tcase {
        const char* name;
        std::vector<uint8_t> bytes;
        int kind;
    } cases[] = {{"newer.les", newer, common::mtWarning}, {"cut.les", cut, common::mtError}};
    testsupport::HttpServer server(root.string());
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = file(c.name, c.bytes);
        common::CurrentAssignment.reset();
        ASSERT_TRUE(common::AddAssignmentDocument(file("good.les", good), "/program/"));
        ASSERT_NE(common::CurrentAssignment->Lesson, nullptr);
        common::trecordingsink sink;
        ASSERT_TRUE(common::AddAssignmentDocument(path, "/program/"));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].kind, c.kind);
        EXPECT_EQ(common::CurrentAssignment->Lesson, nullptr);
        // The same from an address.
        common::CurrentAssignment->Lesson = common::tles::CreateFromFile(file("good.les", good));
        ASSERT_TRUE(common::AddAssignmentDocument(server.Url(std::string("/files/") + c.name), "/program/"));
        EXPECT_EQ(common::CurrentAssignment->Lesson, nullptr);
    }
    // A download that fails reads nothing and gives no lesson either.
    ASSERT_TRUE(common::AddAssignmentDocument(server.Url("/files/missing.les"), "/program/"));
    EXPECT_EQ(common::CurrentAssignment->Lesson, nullptr);
    common::CurrentAssignment.reset();
    fs::remove_all(root);
}

}  // namespace
