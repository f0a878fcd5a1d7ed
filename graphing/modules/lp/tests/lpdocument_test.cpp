// The ".lp" file: what a save and a read give back, the direction byte and files without it, the
// limits of a string block, and the files and addresses that are refused.
#include "graphing/modules/lp/lpdocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/functie.h"
#include "graphing/graph/graphdocument.h"
#include "platform/stream/stream.h"

namespace graphing::lp {
namespace {

namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    return text;
}

class LpDocument : public ::testing::Test {
protected:
    fs::path dir_ = fs::temp_directory_path() / ("curvello-lp-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir_); }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    static std::string Bytes(const t_lp& m)
    {
        stream::MemoryStream s;
        m.SaveToStream(s);
        return std::string(s.Bytes().begin(), s.Bytes().end());
    }
};

TEST_F(LpDocument, TheBuiltInExampleComesBackWhole)
{
    common::trecordingsink sink;
    auto example = BuiltInLpExample();
    ASSERT_EQ(example->commentary.size(), 2u);
    EXPECT_EQ(example->commentary[0].size(), 351u);
    EXPECT_EQ(example->commentary[1].size(), 289u);
    std::string error;
    ASSERT_TRUE(example->SaveToFile(File("rice.lp"), error)) << error;
    EXPECT_EQ(example->fileName, "rice.lp");
    EXPECT_FALSE(example->NeedsSaveName());

    const auto back = t_lp::CreateFromFile(File("rice.lp"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(back->objective, example->objective);
    EXPECT_EQ(back->conditions, example->conditions);
    EXPECT_TRUE(back->minimise);
    EXPECT_EQ(back->path, File("rice.lp"));
    EXPECT_EQ(back->fileName, "rice.lp");
    // Stored line by line, as the explanation window stores it: nothing is cut.
    EXPECT_EQ(back->commentary.size(), 6u);
    EXPECT_EQ(Joined(back->commentary), Joined(example->commentary));

    // The layout: the tag block, the objective block, then the lists and the direction byte.
    const std::string bytes = Bytes(*example);
    EXPECT_EQ(bytes.substr(0, 14), std::string("\x0a\0\0\0\x09LP for KQ", 14));
    EXPECT_EQ(bytes.back(), '\x01');
}

TEST_F(LpDocument, DirectionEmptyTextsAndLongLines)
{
    auto m = t_lp::Create();
    m->minimise = false;
    m->conditions = {std::string(300, 'x'), ""};
    m->commentary = {std::string(600, 'c')};  // one line longer than a block: split at 255
    const std::string bytes = Bytes(*m);
    // Tag block, then the empty objective as the int32 0, then the conditions.
    EXPECT_EQ(bytes.substr(14, 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.back(), '\0');  // Maximum

    stream::MemoryStream s(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    t_lp back;
    ASSERT_TRUE(back.ReadFromStream(s));
    EXPECT_FALSE(back.minimise);
    EXPECT_EQ(back.objective, "");
    ASSERT_EQ(back.conditions.size(), 2u);
    EXPECT_EQ(back.conditions[0], std::string(255, 'x'));
    EXPECT_EQ(back.conditions[1], "");
    EXPECT_EQ(back.commentary, (std::vector<std::string>{std::string(255, 'c'), std::string(255, 'c'),
                                                          std::string(90, 'c')}));

    // A file written without the direction byte opens as Maximum.
    common::trecordingsink sink;
    auto example = BuiltInLpExample();
    std::string old = Bytes(*example);
    old.pop_back();
    Write("old.lp", old);
    const auto opened = t_lp::CreateFromFile(File("old.lp"));
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->minimise);
    EXPECT_EQ(opened->conditions, example->conditions);
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(LpDocument, RefusedFilesLeaveNoModel)
{
    common::trecordingsink sink;
    const std::string good = Bytes(*BuiltInLpExample());
    // A graph document opened as ".lp".
    auto graph = NewGraphDocument();
    std::string error;
    ASSERT_TRUE(graph->SaveToFile(File("graph.lp"), error)) << error;
    struct tcase {
        std::string name, bytes, message;
    };
    const std::vector<tcase> cases = {
        {"graph.lp", "", NotLpFileMessage},
        {"tag.lp", std::string("\x0a\0\0\0\x09LP for kq", 14), NotLpFileMessage},
        {"short.lp", "LP", NotLpFileMessage},
        {"cut.lp", good.substr(0, good.size() / 2), "The file " + File("cut.lp") + " cannot be read"},
        {"direction.lp", good.substr(0, good.size() - 1) + "\x07", "The file " + File("direction.lp") + " cannot be read"},
        {"long.lp", std::string("\x0a\0\0\0\x09LP for KQ", 14) + std::string("\xff\x0f\0\0", 4) + std::string(4095, 'a'),
         "The file " + File("long.lp") + " cannot be read"},
        {"missing.lp", "", "The file " + File("missing.lp") + " cannot be read"},
    };
    for (const tcase& c : cases) {
        if (c.name != "graph.lp" && c.name != "missing.lp")
            Write(c.name, c.bytes);
        sink.messages.clear();
        EXPECT_FALSE(t_lp::CreateFromFile(File(c.name))) << c.name;
        ASSERT_EQ(sink.messages.size(), 1u) << c.name;
        EXPECT_EQ(sink.messages[0].text, c.message) << c.name;
    }
    EXPECT_EQ(sink.messages[0].caption, "Error");
}

TEST_F(LpDocument, AddressesAndSaving)
{
    common::trecordingsink sink;
    // A download that fails makes no model and says so.
    EXPECT_FALSE(t_lp::CreateFromURL("http://127.0.0.1:9/x.lp"));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "The file http://127.0.0.1:9/x.lp cannot be read");

    // A model from an address is saved under a name the user gives, never under the address.
    auto m = BuiltInLpExample();
    m->path = "https://host/x.lp";
    EXPECT_TRUE(m->NeedsSaveName());
    EXPECT_TRUE(t_lp::Create()->NeedsSaveName());

    // A failed save keeps the old file and the model's path.
    m->path = File("kept.lp");
    std::string error;
    ASSERT_TRUE(m->SaveToFile(File("kept.lp"), error));
    EXPECT_FALSE(m->SaveToFile(File("no-such-folder/x.lp"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(m->path, File("kept.lp"));
    EXPECT_TRUE(t_lp::CreateFromFile(File("kept.lp")));
}

}  // namespace
}  // namespace graphing::lp
