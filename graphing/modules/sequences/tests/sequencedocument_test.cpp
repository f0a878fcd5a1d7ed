// The ".disc" document: written and read back, older versions, the refusal of newer, cut and
// damaged files (the caller's model stays as it was), addresses, and files whose lines would
// index past the value tables.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/messages/messages.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/funtab1.h"
#include "graphing/graph/graphpicture.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/tests/documentfile.h"
#include "graphing/modules/sequences/sequencemodel.h"
#include "testsupport/httpserver.h"
#include "testsupport/pupildesktop.h"

namespace {

using namespace graphing;
using tfile = graphing::testing::tdocumentfile;

std::string Text(const tfunctie* f) { return f && f->edittree ? FormulaText(*f->edittree).value_or("") : ""; }

class SequenceDocument : public ::testing::Test {
protected:
    void TearDown() override { ForgetSequences(); }
    // The value tables and the sequence names the compiled lines made, as a new run has none.
    static void ForgetSequences()
    {
        ValueTables().clear();
        for (int code = 64; code < 100; ++code)
            for (int i = NameTable().Count() - 1; i >= 0; --i)
                if (NameTable().Entry(i).code == code)
                    NameTable().Delete(i);
    }
    common::trecordingsink sink;
};

std::unique_ptr<trecurobject> Model(std::initializer_list<const char*> lines, int32_t nmin)
{
    auto m = trecurobject::Create();
    for (const char* l : lines)
        m->Add(CreateFunctieFromText(l, nullptr));
    m->nmin = nmin;
    m->CompileLines();
    return m;
}

std::vector<uint8_t> Bytes(trecurobject& m)
{
    stream::MemoryStream s;
    m.SaveToStream(s);
    return s.Bytes();
}

std::unique_ptr<trecurobject> Read(const std::vector<uint8_t>& bytes)
{
    stream::MemoryStream s(bytes);
    return trecurobject::CreateFromBytes(s, "x.disc");
}

TEST_F(SequenceDocument, RoundTripKeepsWhatTheUserMade)
{
    auto m = Model({"u(n)=0.5*u(n-1)+v(n-1)", "v(n)=v(n-1)+1", "", "u(0)=2", "v(0)=0", "// two sequences"}, 0);
    m->displayRecords[0]->colour = 0x123456;
    m->displayRecords[0]->marker = 5;
    m->displayRecords[1]->shown = false;
    m->displayRecords[1]->connect = false;
    m->slidingMode = false;
    m->graphCount = 4;
    m->useT = false;
    m->connectPhasePoints = false;
    m->extraFunction = CreateFunctieFromText("x/2", nullptr);  // the window compiles it
    std::string error;
    tfile file("round.disc");
    ASSERT_TRUE(m->SaveToFile(file.path, error)) << error;
    EXPECT_EQ(m->filename, std::filesystem::path(file.path).filename().string());

    // The presence bytes of the function and the curve stand right after the graph part and Nmin.
    stream::MemoryStream graph;
    m->tfunctielijst::SaveToStream(graph);
    const auto bytes = Bytes(*m);
    const size_t presence = 4 + graph.Bytes().size() + 4;
    EXPECT_EQ(bytes[presence], 1);
    stream::MemoryStream function;
    WriteFunctie(function, *m->extraFunction);
    EXPECT_EQ(bytes[presence + 1 + function.Bytes().size()], 0);

    auto r = trecurobject::CreateFromFile(file.path);
    ASSERT_TRUE(r);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(r->filepath, file.path);
    ASSERT_EQ(r->Count(), 6);
    EXPECT_EQ(Text(r->Formula(0)), "u(n)=0.5*u(n-1)+v(n-1)");
    EXPECT_EQ(Text(r->Formula(5)), "// two sequences");
    EXPECT_EQ(r->nmin, 0);
    ASSERT_EQ(r->displayRecords.size(), 2u);
    EXPECT_EQ(r->displayRecords[0]->colour, 0x123456);
    EXPECT_EQ(r->displayRecords[0]->marker, 5);
    EXPECT_FALSE(r->displayRecords[1]->shown);
    EXPECT_FALSE(r->displayRecords[1]->connect);
    EXPECT_EQ(r->displayRecords[1]->lineIndex, 1);
    EXPECT_FALSE(r->slidingMode);
    EXPECT_EQ(r->graphCount, 4);
    EXPECT_FALSE(r->connectPhasePoints);
    ASSERT_TRUE(r->extraFunction);
    EXPECT_EQ(Text(r->extraFunction.get()), "x/2");
    EXPECT_FALSE(r->extraCurve);
    // Read, compiled and computed.
    EXPECT_EQ(r->termEnd, 100);
    EXPECT_EQ(ValueTables()[1]->values[3], 3);
    // The model's own fields come back byte for byte (the graph part fills in its table step).
    stream::MemoryStream graphagain;
    r->tfunctielijst::SaveToStream(graphagain);
    const auto again = Bytes(*r);
    EXPECT_EQ(std::vector<uint8_t>(again.begin() + long(4 + graphagain.Bytes().size()), again.end()),
              std::vector<uint8_t>(bytes.begin() + long(4 + graph.Bytes().size()), bytes.end()));

    // A sequence new to the lines takes the next colour; stored ones keep theirs.
    r->Add(CreateFunctieFromText("w(n)=1", nullptr));
    r->CompileLines({}, r->displayRecords);
    ASSERT_EQ(r->displayRecords.size(), 3u);
    EXPECT_EQ(r->displayRecords[0]->colour, 0x123456);
    EXPECT_EQ(r->displayRecords[2]->colour, int32_t(GraphColourTable[2]));
    EXPECT_EQ(r->displayRecords[2]->marker, 2);
}

TEST_F(SequenceDocument, ParametersAndLongNames)
{
    auto m = trecurobject::Create();
    m->parametersOn = true;
    m->Add(CreateFunctieFromText("u(n)=a*u(n-1)", nullptr));
    m->Add(CreateFunctieFromText("u(0)=1", nullptr));
    tparamlist values{{"a", tparam{}}};
    values[0].param.slidervalue = 3;
    values[0].param.maximum = 9;
    m->CompileLines(values, {});
    m->displayRecords[0]->name = std::string(300, 'z');
    const auto bytes = Bytes(*m);
    auto r = Read(bytes);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->parameters.size(), 1u);
    EXPECT_EQ(r->parameters[0].name, "a");
    EXPECT_EQ(r->parameters[0].param.maximum, 9);
    EXPECT_TRUE(r->hasSliders);
    EXPECT_EQ(ValueTables()[0]->values[2], 9);  // the slider value 3 twice
    // A stored name is cut to 255 characters.
    stream::MemoryStream one;
    textrafun z;
    z.name = std::string(300, 'z');
    z.WriteToStream(one);
    stream::MemoryStream back(one.Bytes());
    EXPECT_EQ(textrafun::CreateFromStream(back)->name, std::string(255, 'z'));
}

// A document a pupil made on a Dutch desktop, a halving typed with a comma, opens on an English one
// with the same terms, and one made there with a point opens on the Dutch desktop.
TEST_F(SequenceDocument, ADocumentFromOneDesktopGivesTheSameTermsOnTheOther)
{
    struct Case {
        const char* saved;
        const char* line;
        const char* opened;
    };
    const Case cases[] = {
        {"nl_NL.UTF-8", "u(n)=0,5*u(n-1)", "C"},
        {"C", "u(n)=0.5*u(n-1)", "nl_NL.UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        tfile file("desktop.disc");
        {
            testsupport::PupilDesktop saving(c.saved, TakeDesktopDecimalSeparator, startDecimalSeparator);
            if (!saving.Active()) GTEST_SKIP() << saving.Missing();
            auto m = Model({c.line, "u(0)=3"}, 0);
            std::string error;
            ASSERT_TRUE(m->SaveToFile(file.path, error)) << error;
        }
        ForgetSequences();
        testsupport::PupilDesktop opening(c.opened, TakeDesktopDecimalSeparator, startDecimalSeparator);
        if (!opening.Active()) GTEST_SKIP() << opening.Missing();
        auto r = trecurobject::CreateFromFile(file.path);
        ASSERT_TRUE(r);
        EXPECT_TRUE(sink.messages.empty());
        EXPECT_EQ(Text(r->Formula(0)), c.line);
        ASSERT_FALSE(ValueTables().empty());
        EXPECT_EQ(ValueTables()[0]->values[1], 1.5L);
        EXPECT_EQ(ValueTables()[0]->values[3], 0.375L);
    }
}

// A v30 document rewritten as an older version: the formula blocks before 27 have no pen width,
// before 26 the model has no variable flag, before 29 no phase flag.
std::vector<uint8_t> AsVersion(trecurobject& m, int32_t version)
{
    const auto full = Bytes(m);
    stream::MemoryStream prefix;
    m.axes->SaveToStream(prefix);
    stream::WriteInt32(prefix, m.Count());
    std::vector<uint8_t> out(4, 0);
    out[0] = uint8_t(version);
    out.insert(out.end(), prefix.Bytes().begin(), prefix.Bytes().end());
    size_t at = 4 + prefix.Bytes().size();
    for (int i = 0; i < m.Count(); ++i) {
        stream::MemoryStream f;
        WriteFunctie(f, *m.Formula(i));
        const size_t n = f.Bytes().size();
        out.push_back(1);
        out.insert(out.end(), full.begin() + long(at) + 1, full.begin() + long(at + 1 + n - (version < 27 ? 4 : 0)));
        at += 1 + n;
    }
    const size_t drop = version < 26 ? 2 : version < 29 ? 1 : 0;
    out.insert(out.end(), full.begin() + long(at), full.end() - long(drop));
    return out;
}

TEST_F(SequenceDocument, OlderAndNewerVersions)
{
    auto m = trecurobject::CreateDefault();
    m->CompileLines();
    m->connectPhasePoints = false;
    m->useT = true;
    auto v25 = Read(AsVersion(*m, 25));
    ASSERT_TRUE(v25);
    EXPECT_FALSE(v25->useT);
    EXPECT_TRUE(v25->connectPhasePoints);
    EXPECT_EQ(v25->termEnd, 100);
    EXPECT_NEAR(double(ValueTables()[0]->values[2]), 5.2, 1e-15);

    auto v28 = Read(AsVersion(*m, 28));
    ASSERT_TRUE(v28);
    EXPECT_TRUE(v28->useT);
    EXPECT_TRUE(v28->connectPhasePoints);
    EXPECT_EQ(v28->axes->xname, "t");
    EXPECT_TRUE(sink.messages.empty());

    auto newer = Bytes(*m);
    newer[0] = uint8_t(FileVersion + 1);
    EXPECT_FALSE(Read(newer));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, NewerFileMessage);
}

TEST_F(SequenceDocument, CutAndDamagedFilesLeaveTheModelAsItWas)
{
    auto m = Model({"u(n)=u(n-1)+1", "u(0)=1"}, 0);
    m->extraFunction = CreateFunctieFromText("x", nullptr);
    const auto valid = Bytes(*m);
    currentSequenceModel = trecurobject::CreateDefault();
    trecurobject* kept = currentSequenceModel.get();
    tfile file("cut.disc");
    for (size_t n = 0; n < valid.size(); ++n) {
        file.Write(std::vector<uint8_t>(valid.begin(), valid.begin() + long(n)));
        sink.messages.clear();
        auto r = trecurobject::CreateFromFile(file.path);
        EXPECT_FALSE(r) << n;
        ASSERT_EQ(sink.messages.size(), 1u) << n;
        EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(file.path));
    }
    // A count beyond the bytes left, an impossible Nmin.
    auto damaged = valid;
    const size_t count = valid.size() - 4 - 1 - 4 - 1 - 1 - 1;  // the display record count, one record of "u"
    damaged[count - 14 - 2] = 0xff;
    EXPECT_FALSE(Read(damaged));
    stream::MemoryStream graph;
    m->tfunctielijst::SaveToStream(graph);
    damaged = valid;
    damaged[4 + graph.Bytes().size() + 3] = 0x80;
    EXPECT_FALSE(Read(damaged));
    EXPECT_EQ(currentSequenceModel.get(), kept);
    EXPECT_EQ(kept->Count(), 2);
    currentSequenceModel.reset();
}

// The names an earlier compile left in the table change nothing of how a file reads: a line
// without "=" that uses a sequence name reads and reads back after any model.
TEST_F(SequenceDocument, ReadsTheSameWhateverWasCompiledBefore)
{
    auto m = trecurobject::Create();
    m->Add(CreateFunctieFromText("u(n)*0.3", nullptr));
    m->Add(CreateFunctieFromText("u(n)=1", nullptr));
    auto r = Read(Bytes(*m));
    ASSERT_TRUE(r);
    Model({"u(n)=2"}, 0);
    auto again = Read(Bytes(*r));
    ASSERT_TRUE(again);
    Model({"w(n)=2"}, 0);
    EXPECT_TRUE(Read(Bytes(*again)));
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(SequenceDocument, StoreBoundsHoldForEveryFile)
{
    std::vector<std::string> lines{"u(150)=3", "u(n)=u(n-1)+1"};
    for (int i = 0; i < 40; ++i) {
        const std::string name = i < 20 ? std::string("q") + char('a' + i) : std::string("qz") + char('a' + i - 20);
        lines.push_back(name + "(n)=u(n)");
    }
    auto m = trecurobject::Create();
    for (const auto& l : lines)
        m->Add(CreateFunctieFromText(l, nullptr));
    m->nmin = 150;
    auto r = Read(Bytes(*m));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->displayRecords.size(), size_t(MaxSequences));
    EXPECT_EQ(r->termEnd, 151);  // the start phase reached beyond the reader's 100
    EXPECT_FALSE(r->lineRecords.back()->valid);
    r->ExtendTerms(300);
    EXPECT_EQ(r->termEnd, 300);
    EXPECT_EQ(ValueTables()[0]->values[299], 152);
    EXPECT_EQ(ValueTables()[35]->values[299], 152);
}

TEST_F(SequenceDocument, Addresses)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("discweb-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    auto m = trecurobject::CreateDefault();
    std::string error;
    ASSERT_TRUE(m->SaveToFile((root / "d.disc").string(), error));
    {
        testsupport::HttpServer server(root.string());
        auto web = trecurobject::CreateFromURL(server.Url("/files/d.disc"));
        ASSERT_TRUE(web);
        EXPECT_TRUE(web->filename.empty());
        EXPECT_EQ(web->termEnd, 100);
        EXPECT_TRUE(sink.messages.empty());
        const std::string missing = server.Url("/status/404");
        EXPECT_FALSE(trecurobject::CreateFromURL(missing));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + missing + " cannot be read");
    }
    std::filesystem::remove_all(root);
}

}  // namespace
