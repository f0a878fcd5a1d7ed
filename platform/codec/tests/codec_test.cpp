// Windows-1252 <-> UTF-8 and QString.
#include <gtest/gtest.h>

#include <iconv.h>

#include <QString>
#include <string>

#include "platform/codec/codec.h"

using namespace codec;

namespace {

std::string AllBytes() {
    std::string s;
    for (int c = 0; c < 256; ++c) s.push_back(char(c));
    return s;
}

// The C library's own CP1252 table as an independent reference; empty when it has no mapping.
std::string IconvToUtf8(unsigned char b) {
    iconv_t cd = iconv_open("UTF-8", "CP1252");
    if (cd == iconv_t(-1)) return "no iconv";
    char in[1] = {char(b)};
    char out[8];
    char* ip = in;
    char* op = out;
    size_t il = 1, ol = sizeof out;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    return r == size_t(-1) ? std::string() : std::string(out, size_t(op - out));
}

}  // namespace

TEST(Codec, EveryByteAgreesWithTheCLibrary) {
    for (int c = 0; c < 256; ++c) {
        std::string ref = IconvToUtf8(static_cast<unsigned char>(c));
        ASSERT_NE(ref, "no iconv");
        if (ref.empty()) {
            // The five unassigned bytes stand for the C1 control of the same number.
            EXPECT_TRUE(c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) << c;
            EXPECT_EQ(CharToUnicode(static_cast<unsigned char>(c)), char32_t(c));
        } else {
            EXPECT_EQ(ToUtf8(std::string(1, char(c))), ref) << c;
        }
    }
}

TEST(Codec, EveryByteRoundTrips) {
    const std::string all = AllBytes();
    EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
    EXPECT_EQ(FromQString(ToQString(all)), all);
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(UnicodeToChar(CharToUnicode(static_cast<unsigned char>(c))), c) << c;
}

TEST(Codec, Examples) {
    EXPECT_EQ(ToUtf8("caf\xe9"), "caf\xc3\xa9");
    EXPECT_EQ(ToUtf8("\x80"), "\xe2\x82\xac");
    EXPECT_EQ(ToUtf8("\x93quoted\x94"), "\xe2\x80\x9cquoted\xe2\x80\x9d");
    EXPECT_EQ(ToUtf8(""), "");
    EXPECT_EQ(FromUtf8("caf\xc3\xa9 \xe2\x82\xac \xc5\xa0"), "caf\xe9 \x80 \x8a");
    EXPECT_EQ(CharToUnicode(0x9F), U'\u0178');
    EXPECT_EQ(UnicodeToChar(U'\u20AC'), 0x80);
    EXPECT_EQ(UnicodeToChar(0x81), 0x81);
    EXPECT_EQ(UnicodeToChar(0x80), -1);  // a C1 control that 1252 replaced by the euro sign
    EXPECT_EQ(UnicodeToChar(U'\u0100'), -1);
    EXPECT_EQ(UnicodeToChar(0x1F600), -1);
}

TEST(Codec, UnmappableAndMalformedBecomeQuestionMarks) {
    const struct {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"\xe6\x97\xa5\xe6\x9c\xac", "??"},            // two CJK characters
        {"a\xf0\x9f\x98\x80z", "a?z"},                 // a character outside the basic plane
        {"\xef\xbf\xbd", "?"},                         // the replacement character itself
        {"\xc2\x80", "?"},                             // U+0080 has no byte in 1252
        {"\xc2\x81", "\x81"},                          // U+0081 keeps its byte
        {"\xc3", "?"},                                 // cut short at the end
        {"\xc3(", "?("},                               // a lead byte without its continuation
        {"\xe2\x82", "?"},                             // a cut euro sign is one broken beginning
        {"\xe2\x82" "A", "?A"},
        {"\x80\xbf", "??"},                            // stray continuation bytes
        {"\xc0\xaf", "??"},                            // overlong slash
        {"\xe0\x80\xaf", "???"},                       // overlong, three bytes
        {"\xed\xa0\x80", "???"},                       // an encoded surrogate
        {"\xf4\x90\x80\x80", "????"},                  // past U+10FFFF
        {"\xf8\x88\x80\x80\x80", "?????"},             // five-byte forms do not exist
        {"\xff\xfe", "??"},
        {"\xef\xbb\xbfx", "?x"},                       // a byte-order mark is a character too
    };
    for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.cp1252) << c.utf8;
}

// A path or name is kept as Windows-1252 text only when every character comes back.
TEST(Codec, HoldsUtf8TellsWhetherTheTextComesBack) {
    const struct {
        const char* utf8;
        bool held;
    } cases[] = {
        {"", true},
        {"/home/pupil/Mijn lessen/Opdracht \xc3\xa9\xc3\xa9n (kopie)/Zo\xc3\xab's enqu\xc3\xaate 2.tbn", true},
        {"\xe2\x82\xac \xc5\xa0 \xc5\xbd \xc5\xb8", true},        // euro, and letters of the 0x80-0x9F row
        {"\xc2\x81", true},                                       // an unassigned byte keeps its control
        {"\xc3\x9cnal-\xc5\x9e" "ahin.qst", false},                  // S with cedilla
        {"\xc5\x81\xc3\xb3" "d\xc5\xba", false},                    // Polish
        {"\xce\xb1", false},                                      // Greek
        {"\xd9\x85", false},                                      // Arabic
        {"?", true},                                              // a real question mark is kept
        {"a\xc3", false},                                        // malformed
    };
    for (const auto& c : cases) EXPECT_EQ(HoldsUtf8(c.utf8), c.held) << c.utf8;
}

// Text of either kind is told apart: the system's UTF-8 (any character) from Windows-1252 text
// with a letter above 127, which never forms a UTF-8 sequence in a name.
TEST(Codec, IsUtf8TellsTheSystemsTextFromWindows1252) {
    const struct {
        const char* text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"/home/Zo\xc3\xab Bakker/Mijn boeken", true},
        {"\xc5\x81\xc3\xb3" "d\xc5\xba \xce\xb1 \xf0\x9f\x98\x80", true},  // no Windows-1252 letter needed
        {"/home/Zo\xeb Bakker/Mijn boeken", false},                    // the same folder in Windows-1252
        {"caf\xe9 \x80", false},
        {"\xc0\xaf", false},          // overlong "/"
        {"\xed\xa0\x80", false},      // a surrogate
        {"\xf4\x90\x80\x80", false},  // past U+10FFFF
        {"a\xc3", false},             // cut short
        {"\x80", false},              // a lone continuation byte
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.text), c.utf8) << c.text;
}

TEST(Codec, QStrings) {
    EXPECT_EQ(ToQString("caf\xe9 \x80"), QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac"));
    EXPECT_EQ(FromQString(QString::fromUtf8("\xc3\x89t\xc3\xa9 \xe2\x80\x94 \xc5\x93")), "\xc9t\xe9 \x97 \x9c");
    EXPECT_EQ(FromQString(QString::fromUtf8("a\xf0\x9f\x98\x80z")), "a?z");
    QString lone;
    lone.append(QChar(char16_t(0xD800)));
    lone.append(QChar('x'));
    lone.append(QChar(char16_t(0xDC00)));
    EXPECT_EQ(FromQString(lone), "?x?");
    EXPECT_EQ(FromQString(QString()), "");
    EXPECT_TRUE(ToQString("").isEmpty());
    // Embedded zero bytes are characters like any other.
    EXPECT_EQ(FromQString(ToQString(std::string("a\0b", 3))), std::string("a\0b", 3));
}
