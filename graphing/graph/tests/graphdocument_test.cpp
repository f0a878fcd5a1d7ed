// The graph document and its file: what is written reads back the same, older layouts give
// their defaults, damaged, cut and newer files leave the caller's document, and the graphs of a
// document become functions other formulas call.
#include "graphing/graph/graphdocument.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "graphing/formula/evaluate.h"
#include "graphing/formula/funtab1.h"
#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphview.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/tests/documentfile.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/testmain.h"

namespace graphdocument_test {

using namespace graphing;

std::unique_ptr<tfunctie> Formula(const std::string& text, const std::string& name, bool sliders = true)
{
    auto f = CreateFunctieFromText(text, nullptr);
    f->SetName(name);
    CompileFunctie(*f, "x", "y", false, true, false, true, "", "");
    f->slidermode = sliders;
    return f;
}

std::unique_ptr<tfunctie> Table(std::initializer_list<std::pair<extended, extended>> points)
{
    auto f = std::make_unique<tfunctie>();
    f->edittree->kind = EditTable;
    for (auto [x, y] : points) {
        teditnode* p = CreateChildNode(EditTablePoint, f->edittree.get(), "");
        p->xvalue = x;
        p->yvalue = y;
        p->xtext = GeneralNumberText(x);
        p->ytext = y == UnsetValue ? "" : GeneralNumberText(y);
    }
    std::string error;
    f->Compile(tcompileoptions{}, error);
    f->SetName("T");
    return f;
}

std::unique_ptr<tkromme> SlidingCurve(const std::string& xtext, const std::string& ytext, extended a)
{
    auto k = std::make_unique<tkromme>();
    k->xformula = Formula(xtext, "");
    k->yformula = Formula(ytext, "");
    k->tmintext = "0";
    k->tmin = 0;
    k->tmaxtext = "6";
    k->tmax = 6;
    k->colour = 0x123456;
    k->CollectParameters();
    for (auto& p : *k->parameters) {
        p.Param()->slidervalue = a;
        p.Param()->minimum = -a;
        p.Param()->maximum = 2 * a;
    }
    return k;
}

std::unique_ptr<tfunctielijst> Document()
{
    auto d = NewGraphDocument();
    d->axes->xname = "x";
    d->axes->yname = "y";
    return d;
}

std::vector<uint8_t> Bytes(const tfunctielijst& d)
{
    stream::MemoryStream s;
    d.SaveToStream(s);
    return s.Bytes();
}

// A whole file: version, one byte, then the block.
std::vector<uint8_t> FileBytes(const tfunctielijst& d, int32_t version = FileVersion)
{
    stream::MemoryStream s;
    stream::WriteInt32(s, version);
    stream::WriteByte(s, 0);
    d.SaveToStream(s);
    return s.Bytes();
}

std::unique_ptr<tfunctielijst> ReadBlock(const std::vector<uint8_t>& bytes, int32_t version = FileVersion)
{
    stream::MemoryStream s(bytes);
    auto d = std::make_unique<tfunctielijst>();
    EXPECT_TRUE(d->ReadFromStream(s, version));
    return d;
}

using tempfile = graphing::testing::tdocumentfile;

// ---------------------------------------------------------------- blocks of older versions

// A formula block as a file of that version held it (without parameters).
void WriteOldFormula(stream::Stream& s, const std::string& text, const std::string& name, extended value, int32_t version)
{
    auto f = CreateFunctieFromText(text, nullptr);
    stream::WriteInt32(s, 0);
    WriteEditNode(s, *f->edittree);
    stream::WriteInt32(s, 0);
    WriteCodeString(s, "");
    stream::WriteBool(s, false);
    stream::WriteInt32(s, 0);
    stream::WriteInt32(s, 1);
    stream::WriteExtended(s, -UnsetValue);
    if (version >= 8)
        WriteShortString(s, "");
    stream::WriteExtended(s, UnsetValue);
    if (version >= 8)
        WriteShortString(s, "");
    stream::WriteBool(s, text.empty());
    stream::WriteExtended(s, value);
    WriteShortString(s, name);
    stream::WriteByte(s, 0);
    stream::WriteByte(s, 1);
    stream::WriteBool(s, false);
    if (version >= 5)
        stream::WriteBool(s, false);
    if (version >= 9)
        stream::WriteBool(s, true);
    if (version >= 10)
        stream::WriteBool(s, true);
    if (version >= 24)
        stream::WriteBool(s, false);
    if (version >= 27)
        stream::WriteInt32(s, -1);
}

void WriteOldAxes(stream::Stream& s, int32_t version)
{
    stream::WriteBool(s, false);
    stream::WriteBool(s, false);
    const char* texts[4] = {"-2", "2*3", "-1", "pi"};
    const extended values[4] = {-2, 6, -1, 3.14L};
    for (int i = 0; i < 4; ++i) {
        if (version >= 7) {
            WriteShortString(s, texts[i]);
            stream::WriteExtended(s, values[i]);
        } else {
            WriteOldFormula(s, texts[i], "", values[i], version);
        }
    }
    WriteShortString(s, "x");
    WriteShortString(s, "y");
    stream::WriteExtended(s, 0);
    stream::WriteExtended(s, 0);
    WriteShortString(s, std::string(40, 'u'));
    WriteShortString(s, "");
    if (version >= 3) {
        stream::WriteBool(s, false);
        stream::WriteBool(s, false);
    }
    if (version >= 13)
        stream::WriteBool(s, false);
    else if (version >= 11)
        stream::WriteInt32(s, 12345);
    if (version >= 17) {
        stream::WriteInt16(s, 2);
        stream::WriteInt16(s, 0);
    }
    if (version >= 20)
        stream::WriteInt32(s, 1);
    if (version >= 24)
        for (int i = 0; i < 4; ++i)
            stream::WriteInt32(s, 0);
}

// ---------------------------------------------------------------- tests

// Two formulas (one a family), a table graph, a sliding curve and two text boxes.
std::unique_ptr<tfunctielijst> RichDocument()
{
    auto d = Document();
    d->Add(Formula("x^2", "f"));
    auto family = Formula("a*x", "g", false);
    family->familysize = 3;
    (*family->params)[0].param.step = 0.5L;
    d->Add(std::move(family));
    d->Add(Table({{0, 1}, {1, UnsetValue}, {2, 5}}));
    d->Add(SlidingCurve("a*cos(x)", "sin(x)", 2));
    d->textboxes.emplace();
    for (const char* text : {"first", "second"}) {
        auto b = std::make_unique<ttextbox>();
        b->lines = {text, "line 2"};
        b->font.name = "Courier New";
        b->font.style = canvas::fsBold;
        b->screenx = -2500;
        b->alignment = 2;
        d->textboxes->push_back(std::move(b));
    }
    d->listrect = {1, 2, 300, 400};
    d->tablestep = 0.5L;
    d->tablestart = -1;
    d->listrow = 2;
    d->animationspeed = 30;
    RegisterGraphFunctions(*d);  // the code a reader makes again

    return d;
}

TEST(GraphFile, WhatIsWrittenReadsBackTheSame)
{
    auto d = RichDocument();
    const auto bytes = Bytes(*d);
    auto back = ReadBlock(bytes);
    EXPECT_EQ(Bytes(*back), bytes);
    ASSERT_EQ(back->Count(), 4);
    EXPECT_EQ(back->Formula(1)->familysize, 3);
    EXPECT_TRUE(back->Formula(2)->IsTable());
    ASSERT_TRUE(back->Curve(3));
    EXPECT_EQ(back->Curve(3)->colour, 0x123456);
    EXPECT_EQ(back->Curve(3)->FindParameter("a")->slidervalue, 2);
    ASSERT_TRUE(back->textboxes);
    EXPECT_EQ((*back->textboxes)[1]->lines, (std::vector<std::string>{"second", "line 2"}));
    EXPECT_EQ((*back->textboxes)[1]->font, (*d->textboxes)[1]->font);
    EXPECT_EQ(back->listrect, d->listrect);
    EXPECT_EQ(back->tablestart, -1);

    // Without text boxes: a count of 0 and no list after reading.
    d->textboxes.reset();
    back = ReadBlock(Bytes(*d));
    EXPECT_FALSE(back->textboxes);
    RemoveGraphFunctions();
}

TEST(GraphFile, AxesBlock)
{
    t_assen a = *CopyAxes(*DefaultAxes());
    a.userticks = true;
    stream::MemoryStream with, without;
    a.SaveToStream(with);
    a.userticks = false;
    a.SaveToStream(without);
    EXPECT_EQ(with.Size() - without.Size(), 40);

    TextSizeDelta = 4;
    a.textsizedelta = -6;
    stream::MemoryStream s;
    a.SaveToStream(s);
    s.Seek(0);
    EXPECT_EQ(t_assen::CreateFromStream(s, FileVersion)->textsizedelta, 4);
    TextSizeDelta = 0;

    a.spare1 = 1;
    a.spare2 = 2;
    a.extraname = "t";
    a.equationname = "y";
    const auto copy = CopyAxes(a);
    EXPECT_EQ(copy->spare1, 0);
    EXPECT_EQ(copy->spare2, 0);
    EXPECT_EQ(copy->extraname, "");
    EXPECT_EQ(copy->equationname, "y");

    const auto ranges = t_assen::CreateWithRanges("", "", "a", "b");
    EXPECT_EQ(ranges->ymin, -10);
    EXPECT_EQ(ranges->ymax, 10);
    EXPECT_EQ(ranges->ymintext, "");
    EXPECT_EQ(ranges->xmintext, "-5");
    EXPECT_EQ(ranges->xmax, 5);
}

TEST(GraphFile, OlderAxesBlocks)
{
    struct Case { int32_t version; const char* xmaxtext; } cases[] = {{6, "2*3"}, {7, "2*3"}, {12, "2*3"}, {13, "2*3"}};
    for (const auto& c : cases) {
        stream::MemoryStream s;
        WriteOldAxes(s, c.version);
        stream::WriteInt32(s, 77);  // what follows the block
        s.Seek(0);
        const auto a = t_assen::CreateFromStream(s, c.version);
        EXPECT_EQ(a->xmaxtext, c.xmaxtext) << c.version;
        EXPECT_EQ(a->xmax, 6) << c.version;
        EXPECT_EQ(a->ymaxtext, "pi") << c.version;
        EXPECT_FALSE(a->userticks) << c.version;
        EXPECT_EQ(a->xunit.size(), 30u) << c.version;
        EXPECT_EQ(a->axespenwidth, 1) << c.version;
        EXPECT_EQ(a->grid, 2) << c.version;
        EXPECT_EQ(stream::ReadInt32(s), 77) << c.version;
    }
}

TEST(GraphFile, VersionOneHoldsOnlyFormulas)
{
    stream::MemoryStream s;
    WriteOldAxes(s, 1);
    stream::WriteInt32(s, 2);
    WriteOldFormula(s, "x+1", "f", 0, 1);
    WriteOldFormula(s, "2*x", "g", 0, 1);
    s.Seek(0);
    tfunctielijst d;
    ASSERT_TRUE(d.ReadFromStream(s, 1));
    ASSERT_EQ(d.Count(), 2);
    EXPECT_TRUE(d.Formula(0) && d.Formula(1));
    EXPECT_FALSE(d.Formula(1)->code.empty());
    EXPECT_EQ(d.plotmode, 0);
    EXPECT_EQ(d.density, 1);
    EXPECT_EQ(d.spareint, -1);
    EXPECT_EQ(d.tracemode, 2);
    EXPECT_EQ(d.animationspeed, 2);
    EXPECT_EQ(d.listdocked, 1);
    EXPECT_EQ(d.listshown, 1);
    EXPECT_EQ(d.graphpenwidth, 1);
    EXPECT_EQ(d.textsizestep, 0);
    EXPECT_FALSE(d.textboxes);
}

TEST(GraphFile, OlderCurveAndTextBoxBlocks)
{
    // A version-22 curve: no sliders, family size or one-colour fields.
    stream::MemoryStream s;
    WriteOldFormula(s, "cos(x)", "", 0, 22);
    WriteOldFormula(s, "sin(x)", "", 0, 22);
    WriteShortString(s, "0");
    stream::WriteExtended(s, 0);
    WriteShortString(s, "2pi");
    stream::WriteExtended(s, 6.28L);
    s.Seek(0);
    const auto k = tkromme::CreateFromStream(s, 22);
    EXPECT_TRUE(k->sliders);
    EXPECT_EQ(k->familysize, 1);
    EXPECT_FALSE(k->samecolour);
    EXPECT_EQ(k->penwidth, -1);
    EXPECT_EQ(k->tmaxtext, "2pi");
    EXPECT_EQ(s.Remaining(), 0);

    // A version-7 curve: the range ends are formula blocks.
    stream::MemoryStream s7;
    for (const char* t : {"cos(x)", "sin(x)", "-1", "3*2"})
        WriteOldFormula(s7, t, "", 6, 7);
    s7.Seek(0);
    const auto k7 = tkromme::CreateFromStream(s7, 7);
    EXPECT_EQ(k7->tmintext, "-1");
    EXPECT_EQ(k7->tmaxtext, "3*2");
    EXPECT_EQ(k7->tmax, 6);

    // A version-21 text box holds one line.
    ttextbox box;
    box.lines = {"only"};
    stream::MemoryStream b;
    WriteShortString(b, "only");
    stream::MemoryStream rest;
    box.SaveToStream(rest);
    stream::MemoryStream count;
    WriteStringList(count, box.lines);
    b.Write(rest.Data() + count.Size(), size_t(rest.Size() - count.Size()));
    b.Seek(0);
    const auto old = ttextbox::CreateFromStream(b, 21);
    EXPECT_EQ(old->lines, std::vector<std::string>{"only"});
    EXPECT_EQ(b.Remaining(), 0);
}

TEST(GraphFile, TheTableFieldsAreOptional)
{
    auto d = Document();
    d->tableshown = 1;
    d->tablestep = 0;
    d->tablestart = 3;
    auto bytes = Bytes(*d);
    EXPECT_EQ(ReadBlock(bytes)->tablestart, UnsetValue);  // a step of 0 lets the list window choose

    bytes.resize(bytes.size() - 25);  // ends after textsizestep
    const auto cut = ReadBlock(bytes);
    EXPECT_EQ(cut->tableshown, 0);
}

TEST(GraphFile, NewerDamagedAndCutFilesLeaveTheCallersDocument)
{
    common::trecordingsink sink;
    auto d = Document();
    d->Add(Formula("x^2", "f"));
    d->Add(SlidingCurve("a*x", "x", 1));
    d->textboxes.emplace();
    d->textboxes->push_back(std::make_unique<ttextbox>());
    const auto valid = FileBytes(*d);

    std::unique_ptr<tfunctielijst> slot = Document();
    slot->Add(Formula("3", "keep"));
    const tfunctielijst* kept = slot.get();
    // The graphing window's choice stays on the kept formula while nothing is loaded.
    activeFunction = tracedFunction = slot->Formula(0);

    tempfile file("newer.grf");
    file.Write(FileBytes(*d, FileVersion + 1));
    EXPECT_FALSE(LoadGraphDocument(slot, file.path));
    EXPECT_EQ(slot.get(), kept);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "This file is made with a more recent version of Curvello\rCannot load file");
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);

    // Every cut of a valid file is refused whole.
    for (size_t n = 0; n < valid.size(); ++n) {
        // A cut inside the optional table fields is still a cut and still refused; one that ends
        // right after textsizestep is a whole older file.
        if (n == valid.size() - 25) continue;
        file.Write(std::vector<uint8_t>(valid.begin(), valid.begin() + long(n)));
        sink.messages.clear();
        EXPECT_FALSE(LoadGraphDocument(slot, file.path)) << n;
        EXPECT_EQ(slot.get(), kept) << n;
        ASSERT_EQ(sink.messages.size(), 1u) << n;
        EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(file.path)) << n;
    }
    ASSERT_EQ(slot->Count(), 1);
    EXPECT_EQ(slot->Formula(0)->name, "keep");

    // A formula whose stored parameters are not those of its text is damaged.
    auto wrong = Document();
    auto f = Formula("2*x", "f");
    f->params->push_back(tparamentry{"q", tparam{}});
    wrong->Add(std::move(f));
    file.Write(FileBytes(*wrong));
    EXPECT_FALSE(LoadGraphDocument(slot, file.path));
    EXPECT_EQ(slot.get(), kept);

    // So is a family larger than any window draws (fitting it would run for hours).
    auto huge = Document();
    auto family = Formula("a*x", "f", false);
    family->familysize = 20000;
    huge->Add(std::move(family));
    file.Write(FileBytes(*huge));
    EXPECT_FALSE(LoadGraphDocument(slot, file.path));
    EXPECT_EQ(slot.get(), kept);
    EXPECT_EQ(activeFunction, slot->Formula(0));

    // A document loaded in its place leaves no pointer on the freed one.
    file.Write(valid);
    EXPECT_TRUE(LoadGraphDocument(slot, file.path));
    EXPECT_EQ(activeFunction, nullptr);
    EXPECT_EQ(tracedFunction, nullptr);
    EXPECT_EQ(slot->Count(), 2);
    EXPECT_EQ(slot->filepath, file.path);
    EXPECT_EQ(ReadVersion, FileVersion);
    RemoveGraphFunctions();
}

// Opening a file of many formulas takes time in proportion to their number: each is a user
// function other formulas could call, and all share the sliders of their one parameter.
TEST(GraphFile, ManyFormulasOpenInTimeInProportionToTheirNumber)
{
    auto seconds = [](int n) {
        auto d = Document();
        for (int i = 0; i < n; ++i)
            d->Add(Formula("a*x^2+" + std::to_string(i % 97) + "*x", "f" + std::to_string(i)));
        tempfile file("many.grf");
        file.Write(FileBytes(*d));
        d.reset();
        // Processor time, best of three: the other tests running beside this one on a loaded
        // machine stretch the wall clock, not the work.
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            std::unique_ptr<tfunctielijst> slot = Document();
            const std::clock_t start = std::clock();
            EXPECT_TRUE(LoadGraphDocument(slot, file.path));
            slot.reset();  // leaving the name table is part of the work
            best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
        }
        return best;
    };
    // Ten times the formulas: about ten times the time, a hundred times if each looked at all
    // the others. The bound lies between, clear of both: memory traffic of the processes beside
    // this one slows the larger document's cache misses more than the smaller one's.
    const double few = seconds(3000), many = seconds(30000);
    EXPECT_LT(many, 30 * few) << few << " s for 3 000, " << many << " s for 30 000";
}

TEST(GraphFile, SaveReportsAFailedWriteAndKeepsTheOldFile)
{
    auto d = Document();
    d->Add(Formula("x", "f"));
    d->tablestep = 1;  // a step of 0 would read back with tablestart UnsetValue
    tempfile file("save.grf");
    std::string error;
    RegisterGraphFunctions(*d);
    ASSERT_TRUE(d->SaveToFile(file.path, error));
    EXPECT_EQ(d->filename, std::filesystem::path(file.path).filename().string());
    auto back = tfunctielijst::CreateFromFile(file.path);
    ASSERT_TRUE(back);
    EXPECT_EQ(Bytes(*back), Bytes(*d));

    const std::string folder = std::filesystem::temp_directory_path().string();
    EXPECT_FALSE(d->SaveToFile(folder, error));  // a folder cannot be written over
    EXPECT_FALSE(error.empty());
}

TEST(GraphFile, ACurveIsCompiledWhenItIsRead)
{
    auto d = Document();
    auto curve = std::make_unique<tkromme>();
    for (auto* part : {&curve->xformula, &curve->yformula}) {
        *part = CreateFunctieFromText(part == &curve->xformula ? "2*cos(t)" : "t^2", nullptr);
        tcompileoptions o;
        o.horizontal = "t";
        std::string error;
        ASSERT_TRUE((*part)->Compile(o, error)) << error;
    }
    curve->tmintext = "0";
    curve->tmaxtext = "6";
    curve->tmax = 6;
    d->Add(std::move(curve));
    tempfile file("curve.grf");
    file.Write(FileBytes(*d));
    std::unique_ptr<tfunctielijst> slot = Document();
    ASSERT_TRUE(LoadGraphDocument(slot, file.path));
    tkromme* k = slot->Curve(0);
    ASSERT_TRUE(k && k->xformula && k->yformula);
    bool okx = false, oky = false;
    EXPECT_EQ(EvaluateFunctie(*k->xformula, okx, 0), 2);
    EXPECT_EQ(EvaluateFunctie(*k->yformula, oky, 3), 9);
    EXPECT_TRUE(okx && oky);
    RemoveGraphFunctions();
}

TEST(GraphFunctions, GraphsCallEachOtherByName)
{
    auto d = Document();
    d->Add(Formula("x^2", "f"));
    d->Add(Formula("2*[f](x-1)", "g"));
    auto family = Formula("a*x", "h", false);
    family->familysize = 2;
    d->Add(std::move(family));
    tempfile file("calls.grf");
    file.Write(FileBytes(*d));
    std::unique_ptr<tfunctielijst> slot = Document();
    ASSERT_TRUE(LoadGraphDocument(slot, file.path));
    tfunctie& g = *slot->Formula(1);
    EXPECT_FALSE(g.code.empty());
    EXPECT_TRUE(slot->Formula(0)->inuse);
    EXPECT_FALSE(g.inuse);
    bool ok = true;
    EXPECT_EQ(EvaluateFunctie(g, ok, 3), 8);
    EXPECT_TRUE(ok);

    RegisterGraphFunctions(*slot);  // the old entries are freed; g is compiled afresh
    ok = true;
    EXPECT_EQ(EvaluateFunctie(g, ok, 4), 18);
    EXPECT_TRUE(ok);

    // A family is no function.
    auto caller = Formula("[h](x)", "k");
    EXPECT_FALSE(CompileForAxes(*caller, *slot->axes, false));

    // A copy elsewhere compiled against f loses its code when the entry is freed.
    auto elsewhere = Formula("[f](x)+1", "m");
    ASSERT_TRUE(CompileForAxes(*elsewhere, *slot->axes, false));
    RemoveGraphFunction("f");
    EXPECT_TRUE(elsewhere->code.empty());
    ok = true;
    EvaluateFunctie(*elsewhere, ok, 1);
    EXPECT_FALSE(ok);
    slot.reset();  // the document's entries leave with it
    auto again = Formula("[g](x)", "n");
    EXPECT_FALSE(CompileForAxes(*again, *Document()->axes, false));
}

// The program's own documents (the calculus document, the current graph document) live until
// exit; freeing them then takes their graphs out of the name table and of the formulas that call
// them, which must still be there. The child runs the program's exit handlers: a use after free
// there ends it with the sanitizer's error instead of 0.
TEST(GraphFunctions, TheProgramsDocumentsAreFreedCleanlyAtExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            moduleGraphDocument = Document();
            moduleGraphDocument->Add(Formula("x^2", "f"));
            moduleGraphDocument->Add(Formula("2*[f](x-1)", "g"));
            RegisterGraphFunctions(*moduleGraphDocument);
            static std::unique_ptr<tfunctie> caller;
            caller = Formula("[g](x)+1", "k");
            CompileForAxes(*caller, *moduleGraphDocument->axes, false);
            bool ok = true;
            const bool called = EvaluateFunctie(*caller, ok, 3) == 9 && ok;
            testsupport::ExitProgram(called ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(GraphFunctions, OfTwoGraphsCallingEachOtherTheSecondHasNoCode)
{
    auto d = Document();
    d->Add(Formula("[g](x)+1", "f"));
    d->Add(Formula("[f](x)*2", "g"));
    RegisterGraphFunctions(*d);
    EXPECT_FALSE(d->Formula(0)->code.empty());
    EXPECT_TRUE(d->Formula(1)->code.empty());
    bool ok = true;
    EvaluateFunctie(*d->Formula(0), ok, 1);
    EXPECT_FALSE(ok);
    RemoveGraphFunctions();
}

TEST(GraphFunctions, SlidersOfTheSameNameTakeTheFirstCurvesSettings)
{
    auto d = Document();
    d->Add(SlidingCurve("a*cos(x)", "a*sin(x)", 2));
    d->Add(SlidingCurve("a+x", "x", 3));
    auto back = ReadBlock(Bytes(*d));
    const tparam* second = back->Curve(1)->FindParameter("a");
    EXPECT_EQ(second->slidervalue, 2);
    EXPECT_EQ(second->minimum, -2);
    EXPECT_EQ(second->maximum, 4);
}

TEST(GraphCompiling, CompileForAxesKeepsTheParameters)
{
    auto f = Formula("a*x+b", "f");
    (*f->params)[0].param.slidervalue = 7;
    t_assen axes;
    axes.xname = "x";
    ASSERT_TRUE(CompileForAxes(*f, axes, false));
    EXPECT_EQ((*f->params)[0].param.slidervalue, 7);
    CompileFunctie(*f, "x", "y", false, true, false, true, "", "");
    EXPECT_EQ((*f->params)[0].param.slidervalue, 1);

    auto c = CreateFunctieFromText("2*3+1", nullptr);
    extended v = 0;
    EXPECT_TRUE(EvaluateConstantFunctie(*c, v));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(c->value, 7);
}

TEST(GraphFitting, FitAxes)
{
    struct Case { const char* text; extended xmin, xmax, ymin, ymax; } cases[] = {
        {"x", 0, 10, -1, 11.1L}, {"3", 0, 10, 2, 4}, {nullptr, -5, 5, -5, 5},
    };
    for (const auto& c : cases) {
        auto d = Document();
        if (c.text)
            d->Add(Formula(c.text, "f"));
        RegisterGraphFunctions(*d);
        d->axes->xmin = c.xmin;
        d->axes->xmax = c.xmax;
        d->axes->xmintext = "a";
        d->axes->xmaxtext = "b";
        d->FitAxes();
        EXPECT_NEAR(double(d->axes->ymin), double(c.ymin), 1e-12) << (c.text ? c.text : "empty");
        EXPECT_NEAR(double(d->axes->ymax), double(c.ymax), 1e-12) << (c.text ? c.text : "empty");
    }
    auto d = Document();
    d->Add(Formula("x", "f"));
    RegisterGraphFunctions(*d);
    d->axes->xmintext.clear();
    d->axes->xmaxtext = "3";
    d->axes->xmax = 3;
    d->axes->ymintext = "100";
    d->axes->ymin = 100;
    d->FitAxes();
    EXPECT_EQ(d->axes->xmin, -2);
    EXPECT_EQ(d->axes->ymax, 101);
    RemoveGraphFunctions();
}

TEST(GraphFitting, NewFunctionNameAndClampToScreen)
{
    auto d = Document();
    d->Add(Formula("x", "f"));
    d->Add(Formula("x", "g"));
    EXPECT_EQ(d->NewFunctionName(), "H");
    d->Add(Formula("x", "z"));
    const std::string cedillas(2, char(199));
    EXPECT_EQ(d->NewFunctionName(), cedillas);
    d->Add(Formula("x", cedillas));
    EXPECT_EQ(d->NewFunctionName(), "AB");

    EXPECT_EQ(ClampToScreen(2.5L), 2);
    EXPECT_EQ(ClampToScreen(3.5L), 4);
    EXPECT_EQ(ClampToScreen(1e9L), 16000);
    EXPECT_EQ(ClampToScreen(-1e9L), -16000);
}

TEST(GraphFile, FuzzSeeds)
{
    auto calls = Document();
    calls->Add(Formula("x^2", "f"));
    calls->Add(Formula("2*[f](x-1)", "g"));
    RegisterGraphFunctions(*calls);
    const auto callbytes = FileBytes(*calls);
    stream::MemoryStream old;
    stream::WriteInt32(old, 1);
    stream::WriteByte(old, 0);
    WriteOldAxes(old, 1);
    stream::WriteInt32(old, 1);
    WriteOldFormula(old, "x+1", "f", 0, 1);
    auto slow = Document();
    slow->Add(Formula("area(bl(x)+bl(x);0;1;0.0000001)+a*x", "f", false));
    slow->Formula(0)->familysize = 300;
    auto huge = Document();
    huge->Add(Formula("a*x", "f", false));
    huge->Formula(0)->familysize = MaxFamilySize + 1;
    fuzzseeds::WriteOrCheck("graphing_graphfile", {
        {"seed-current", FileBytes(*RichDocument())},
        {"seed-calls", callbytes},
        {"seed-version1", old.Bytes()},
        {"seed-slow-family", FileBytes(*slow)},
        {"seed-huge-family", FileBytes(*huge)},
    });
    RemoveGraphFunctions();
}

}  // namespace graphdocument_test
