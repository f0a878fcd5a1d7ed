// The four module model documents: new models, copies, files written and read back, older
// first-order files, the fallbacks of a failed download, and newer, damaged and cut files, which
// are refused whole.
#include "graphing/graph/modeldocuments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/documentfile.h"
#include "testsupport/fuzzseeds.h"
#include "testsupport/httpserver.h"

namespace modeldocuments_test {

using namespace graphing;

// A missing formula, a missing edit tree and a tree without text all give an empty string, so an
// empty result does not tell them apart.
std::string Text(const tfunctie* f) { return f && f->edittree ? FormulaText(*f->edittree).value_or("") : ""; }

// A formula as the model's window leaves it: parameters from its text, compiled for the axes.
std::unique_ptr<tfunctie> Formula(const std::string& text, const t_assen& axes)
{
    // The names of the variables come from the axes, so these must have their final names before
    // the call. On a first-order model "t*y" is compiled for t and y. The text is parsed first,
    // then compiled, then fitted to the axes.
    auto f = CreateFunctieFromText(text, nullptr);
    CompileFunctie(*f, axes.xname, axes.equationname, false, true, false, true, axes.yname, axes.extraname);
    CompileForAxes(*f, axes, false);
    return f;
}

// The saved form serves as the measure of equality: comparing the bytes of two models also covers
// stored fields that a test does not name. Fields that are not stored escape it.
template <class T>
std::vector<uint8_t> Bytes(const T& model)
{
    stream::MemoryStream s;
    model.SaveToStream(s);
    return s.Bytes();
}

// A read that returns false marks the test as failed but the model is still returned, so the
// caller's checks go on.
template <class T>
std::unique_ptr<T> Read(const std::vector<uint8_t>& bytes)
{
    stream::MemoryStream s(bytes);
    auto m = std::make_unique<T>();
    EXPECT_TRUE(m->ReadFromStream(s));
    return m;
}

using tmodelfile = graphing::testing::tdocumentfile;

// A profile in force for one test.
struct tprofilescope {
    // The global pointer refers to the member, so it must be cleared before the profile goes. The
    // destructor sets it to null and not to an earlier profile, so these scopes cannot be nested.
    tinstelobject profile;
    tprofilescope() { currentProfile = &profile; }
    ~tprofilescope() { currentProfile = nullptr; }
};

// Many values differ from those of a new model, such as method 2 for 1, a start point for none and
// a direction field for none. A field that is lost in writing or reading then shows up as its
// default.
std::unique_ptr<tdvobject> FirstOrderWithCurve()
{
    auto m = tdvobject::Create();
    m->slope = Formula("t*y", *m->axes);
    m->comparefunction = Formula("exp(t^2/2)", *m->axes);
    m->comparecurve = std::make_unique<tkromme>();
    m->comparecurve->xformula = CreateFunctieFromText("cos(t)", nullptr);  // curves are compiled when drawn
    m->comparecurve->yformula = CreateFunctieFromText("sin(t)", nullptr);
    m->comparecurve->tmintext = "0";
    m->comparecurve->tmin = 0;
    m->comparecurve->tmaxtext = "2pi";
    // The number is not the value of the text "2pi", about 6.283. A reader that worked out the
    // limit from the text would therefore be noticed. 6.25 also has an exact binary form, so it
    // can be compared with equality.
    m->comparecurve->tmax = 6.25L;
    m->step = 0.05L;
    m->method = 2;
    m->bestfit = 0;
    m->randomfield = true;
    m->startx = 1;
    m->starty = -2;
    m->nostart = false;
    m->directionfield = true;
    return m;
}

// The profile names the axes p and q, yet the models keep their own names; only the random field
// setting is taken from it. A new model is not yet marked as defined, while one read from a file
// is.
TEST(ModelDocuments, NewModels)
{
    tprofilescope scope;
    scope.profile.random_dv = true;
    scope.profile.xaxis = "p";
    scope.profile.yaxis = "q";

    const auto dv = tdvobject::Create();
    EXPECT_EQ(dv->axes->xname, "t");
    EXPECT_EQ(dv->axes->equationname, "y");
    EXPECT_EQ(dv->axes->ymin, -4);
    EXPECT_EQ(dv->axes->xmax, 5);
    EXPECT_TRUE(dv->randomfield);  // from the profile
    EXPECT_EQ(dv->method, 1);
    EXPECT_EQ(dv->startx, UnsetValue);
    EXPECT_TRUE(dv->nostart && dv->lineplot && !dv->defined);
    EXPECT_FALSE(dv->comparefunction || dv->comparecurve);

    const auto sec = tsecdvobject::Create();
    EXPECT_EQ(Text(sec->slope.get()), "y'x");
    EXPECT_EQ(sec->axes->extraname, "y'");
    EXPECT_EQ(sec->method, 2);
    EXPECT_EQ(sec->start2, 1);
    EXPECT_EQ(sec->steptext, "0.1");

    const auto lin = tlindvobject::Create();
    EXPECT_EQ(Text(lin->formula1.get()), "y");
    EXPECT_EQ(Text(lin->formula2.get()), "-x");
    EXPECT_EQ(lin->axes->xmintext, "-2");
    EXPECT_EQ(lin->axes->ymax, 2);
    EXPECT_EQ(lin->tto, 7);
    EXPECT_EQ(lin->start1text, "1");

    const auto xy = txyobject::Create();
    EXPECT_EQ(xy->axes->xname, "x");
    EXPECT_EQ(xy->axes->equationname, "y");
    EXPECT_EQ(xy->axes->yname, "z");
    EXPECT_EQ(xy->xmintext, "-2");
    EXPECT_EQ(xy->thetatext, "60");
    EXPECT_EQ(xy->spare50, 50);
    EXPECT_FALSE(xy->formula->code.empty());  // x^2 + y^2, built as the editor builds it
    bool ok = true;
    // The formula gives 9 for x = 3, so y counts as 0 in this call.
    EXPECT_EQ(FunctieValue(*xy->formula, 3, ok), 9);
}

// Each kind is written to a file, read back and compared, first by the fields that matter and then
// by all its saved bytes. The kinds differ in what a save does to the name: first-order leaves it,
// second-order takes the file's name and the xy model keeps the full path.
TEST(ModelDocuments, FilesReadBackTheSame)
{
    common::trecordingsink sink;
    const auto dv = FirstOrderWithCurve();
    tmodelfile dvfile("a.dvg");
    std::string error;
    dv->filename = "kept";
    ASSERT_TRUE(dv->SaveToFile(dvfile.path, error)) << error;
    EXPECT_EQ(dv->filename, "kept");  // the first-order writer leaves it
    const auto dvback = tdvobject::CreateFromFile(dvfile.path);
    ASSERT_TRUE(dvback);
    EXPECT_EQ(dvback->filename, std::filesystem::path(dvfile.path).filename().string());
    EXPECT_TRUE(dvback->defined);
    EXPECT_EQ(Text(dvback->slope.get()), "t*y");
    EXPECT_FALSE(dvback->slope->code.empty());  // compiled for t and y after reading
    EXPECT_EQ(Text(dvback->comparefunction.get()), "exp(t^2/2)");
    ASSERT_TRUE(dvback->comparecurve);
    EXPECT_EQ(Text(dvback->comparecurve->xformula.get()), "cos(t)");
    EXPECT_EQ(Text(dvback->comparecurve->yformula.get()), "sin(t)");
    EXPECT_EQ(dvback->comparecurve->tmaxtext, "2pi");
    EXPECT_EQ(dvback->comparecurve->tmax, 6.25L);
    EXPECT_EQ(dvback->startx, 1);
    EXPECT_EQ(dvback->starty, -2);
    EXPECT_FALSE(dvback->nostart);
    EXPECT_TRUE(dvback->directionfield);
    // The two models have different file names at this point, so equal bytes also show that the
    // name is not stored in the file.
    EXPECT_EQ(Bytes(*dvback), Bytes(*dv));

    auto sec = tsecdvobject::Create();
    // Three different start values make fields that were swapped in writing or reading visible.
    sec->start0 = 0;
    sec->start1 = 2;
    sec->start2 = 5;
    sec->start1text = "2";
    sec->start2text = "5";
    sec->comparefunction = Formula("sin(x)", *sec->axes);
    tmodelfile secfile("b.2de");
    ASSERT_TRUE(sec->SaveToFile(secfile.path, error));
    EXPECT_EQ(sec->filename, std::filesystem::path(secfile.path).filename().string());
    const auto secback = tsecdvobject::CreateFromFile(secfile.path);
    ASSERT_TRUE(secback);
    EXPECT_EQ(secback->start0, 0);
    EXPECT_EQ(secback->start1, 2);
    EXPECT_EQ(secback->start2, 5);
    EXPECT_EQ(secback->start2text, "5");
    EXPECT_EQ(secback->axes->extraname, "y'");
    EXPECT_EQ(Text(secback->comparefunction.get()), "sin(x)");
    EXPECT_FALSE(secback->comparecurve);
    EXPECT_EQ(Bytes(*secback), Bytes(*sec));

    auto lin = tlindvobject::Create();
    // The number and its text are separate fields, and the test sets both so that they agree.
    lin->tto = 12;
    lin->ttotext = "12";
    lin->formula2 = Formula("-x+y", *lin->axes);
    tmodelfile linfile("c.sde");
    ASSERT_TRUE(lin->SaveToFile(linfile.path, error));
    const auto linback = tlindvobject::CreateFromFile(linfile.path);
    ASSERT_TRUE(linback);
    EXPECT_EQ(linback->tto, 12);
    EXPECT_EQ(Text(linback->formula2.get()), "-x+y");
    EXPECT_FALSE(linback->formula2->code.empty());
    EXPECT_EQ(Bytes(*linback), Bytes(*lin));

    tmodelfile xyfile("d.xy");
    {
        tprofilescope scope;  // the names do not follow the profile
        scope.profile.xaxis = "p";
        scope.profile.yaxis = "q";
        auto xy = txyobject::Create();
        xy->pointxtext = "1";
        xy->pointx = 1;
        xy->showaxes = true;
        ASSERT_TRUE(xy->SaveToFile(xyfile.path, error));
        EXPECT_EQ(xy->filepath, xyfile.path);
        const auto xyback = txyobject::CreateFromFile(xyfile.path);
        ASSERT_TRUE(xyback);
        EXPECT_EQ(xyback->axes->xname, "x");
        EXPECT_EQ(xyback->axes->equationname, "y");
        EXPECT_EQ(xyback->axes->yname, "z");
        EXPECT_EQ(xyback->filepath, xyfile.path);
        EXPECT_TRUE(xyback->formula->code.empty());  // its window compiles it
        EXPECT_EQ(Text(xyback->formula.get()), Text(xy->formula.get()));
        // The formula just read has no code yet. It is compiled as the original's was before the
        // bytes are compared, so that both models are in the same state.
        CompileForAxes(*xyback->formula, *xyback->axes, false);
        EXPECT_EQ(Bytes(*xyback), Bytes(*xy));
    }
    // Successful saves and reads of all four kinds show the user nothing.
    EXPECT_TRUE(sink.messages.empty());
}

TEST(ModelDocuments, OlderFirstOrderFiles)
{
    tprofilescope scope;
    scope.profile.random_dv = true;
    auto dv = FirstOrderWithCurve();
    // The model says false and the profile true, so the result tells where the setting came from.
    dv->randomfield = false;
    const auto current = Bytes(*dv);
    struct tcase {
        int32_t version;
        size_t dropped;  // the rows the version lacks, from the end
        bool randomfield;
    } cases[] = {{28, 25, true}, {29, 24, false}};
    for (const tcase& c : cases) {
        std::vector<uint8_t> bytes(current.begin(), current.end() - long(c.dropped));
        // The version number starts the file and is small enough for its first byte, so changing
        // that byte is sufficient.
        bytes[0] = uint8_t(c.version);
        const auto m = Read<tdvobject>(bytes);
        EXPECT_EQ(m->randomfield, c.randomfield) << c.version;
        // The model was saved with start point (1, -2) and a direction field, but these lie in the
        // part cut off, so the defaults must come back. The method lies before the cut and keeps
        // its 2.
        EXPECT_EQ(m->startx, UnsetValue) << c.version;
        EXPECT_EQ(m->starty, UnsetValue) << c.version;
        EXPECT_TRUE(m->nostart && m->lineplot && !m->directionfield && !m->reversed) << c.version;
        EXPECT_EQ(m->method, 2) << c.version;
        EXPECT_TRUE(m->defined);
        // The version last read stays in a global, and each read must set it anew.
        EXPECT_EQ(ReadVersion, c.version);
    }
}

// The originals lose their formulas and curve after copying. A copy that shared them would lose
// them too or refer to freed objects.
TEST(ModelDocuments, CopiesAreDeep)
{
    auto dv = FirstOrderWithCurve();
    // These two flags and the name are set to values a new model does not have, so that a copy
    // that left them out would be noticed.
    dv->spareflag = true;
    dv->defined = true;
    dv->filename = "x.dvg";
    const auto copy = tdvobject::CreateCopy(*dv);
    dv->slope.reset();
    dv->comparecurve.reset();
    EXPECT_EQ(Text(copy->slope.get()), "t*y");
    ASSERT_TRUE(copy->comparecurve);
    EXPECT_EQ(copy->comparecurve->tmaxtext, "2pi");
    EXPECT_TRUE(copy->spareflag && copy->defined);
    EXPECT_EQ(copy->filename, "x.dvg");
    EXPECT_EQ(copy->starty, -2);

    auto xy = txyobject::Create();
    xy->zmax = 20;
    xy->zmaxtext = "20";
    xy->filename = "s.xy";
    // The bytes are taken while the original still has its formula, because it is reset before the
    // comparison.
    const auto xybytes = Bytes(*xy);
    const auto xycopy = txyobject::CreateCopy(*xy);
    xy->formula.reset();
    EXPECT_EQ(Bytes(*xycopy), xybytes);
    EXPECT_EQ(xycopy->zmaxtext, "20");
    EXPECT_EQ(xycopy->filename, "s.xy");
    EXPECT_EQ(xycopy->axes->yname, "z");
}

// Each kind's file refused when newer, and at every cut, through the file route; the caller's
// model stays as it was because no model is returned.
template <class T>
void ExpectRefusals(const std::string& extension)
{
    common::trecordingsink sink;
    const auto valid = Bytes(*T::Create());
    tmodelfile file("refused" + extension);
    auto newer = valid;
    // The cast keeps one byte only, so this works while the next version number is below 256. A
    // newer file is reported with a warning of its own, not as a damaged one.
    newer[0] = uint8_t(FileVersion + 1);
    file.Write(newer);
    EXPECT_FALSE(T::CreateFromFile(file.path)) << extension;
    ASSERT_EQ(sink.messages.size(), 1u) << extension;
    EXPECT_EQ(sink.messages[0].text, NewerFileMessage);
    EXPECT_EQ(sink.messages[0].kind, common::mtWarning);
    // The lengths run from 0, an empty file, to one byte short of the whole; the full length is
    // left out because it is valid. A field added to the end of a format is covered without
    // changes here.
    for (size_t n = 0; n < valid.size(); ++n) {
        file.Write(std::vector<uint8_t>(valid.begin(), valid.begin() + long(n)));
        // The sink is emptied for each length, so the check for exactly one message applies to
        // that file alone.
        sink.messages.clear();
        EXPECT_FALSE(T::CreateFromFile(file.path)) << extension << " " << n;
        ASSERT_EQ(sink.messages.size(), 1u) << extension << " " << n;
        EXPECT_EQ(sink.messages[0].text, common::CannotBeReadMessage(file.path));
        EXPECT_EQ(sink.messages[0].kind, common::mtError);
    }
    sink.messages.clear();
    // A file that does not exist is treated like a damaged one: no model and one message.
    EXPECT_FALSE(T::CreateFromFile(file.path + ".missing")) << extension;
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST(ModelDocuments, NewerDamagedAndCutFilesAreRefused)
{
    ExpectRefusals<tdvobject>(".dvg");
    ExpectRefusals<tsecdvobject>(".2de");
    ExpectRefusals<tlindvobject>(".sde");
    ExpectRefusals<txyobject>(".xy");

    // A stored parameter list that is not the one the text compiles to is damage.
    auto dv = tdvobject::Create();
    // The text has the single parameter a, while the list written to the stream holds a and q. The
    // stream reader reports this by throwing read_error, so a caller that reads from a stream
    // directly must be ready for the exception.
    dv->slope = Formula("a*t", *dv->axes);
    dv->slope->params->push_back(tparamentry{"q", tparam{}});
    stream::MemoryStream s(Bytes(*dv));
    tdvobject m;
    EXPECT_THROW(m.ReadFromStream(s), stream::read_error);
}

TEST(ModelDocuments, AddressesAndTheirFallbacks)
{
    common::trecordingsink sink;
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("modelweb-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::string error;
    auto sec = tsecdvobject::Create();
    // The start value 3 differs from the default 0, which tells the downloaded model from the
    // fallback further down.
    sec->start1 = 3;
    ASSERT_TRUE(sec->SaveToFile((root / "m.2de").string(), error));
    {
        testsupport::HttpServer server(root.string());
        const auto web = tsecdvobject::CreateFromURL(server.Url("/files/m.2de"));
        ASSERT_TRUE(web);
        EXPECT_EQ(web->start1, 3);
        EXPECT_TRUE(web->defined);

        const std::string missing = server.Url("/status/404");
        // A failed download still returns a model that can be used, without a message. The
        // first-order fallback has its own formula, is compiled and counts as defined, but has no
        // file name. The linear and xy fallbacks are not defined.
        const auto dv = tdvobject::CreateFromURL(missing);
        ASSERT_TRUE(dv);
        EXPECT_EQ(Text(dv->slope.get()), "ty");
        EXPECT_FALSE(dv->slope->code.empty());
        EXPECT_TRUE(dv->defined);
        EXPECT_TRUE(dv->filename.empty());
        const auto lin = tlindvobject::CreateFromURL(missing);
        ASSERT_TRUE(lin);
        EXPECT_EQ(Text(lin->formula1.get()), "y");
        EXPECT_EQ(Text(lin->formula2.get()), "-x");
        EXPECT_FALSE(lin->defined);
        const auto xy = txyobject::CreateFromURL(missing);
        ASSERT_TRUE(xy);
        EXPECT_FALSE(xy->defined);
        const auto secfallback = tsecdvobject::CreateFromURL(missing);
        ASSERT_TRUE(secfallback);
        EXPECT_EQ(secfallback->start1, 0);
    }
    EXPECT_TRUE(sink.messages.empty());

    // A write that fails is reported and leaves the old file as it was.
    const std::string target = (root / "m.2de").string();
    const auto old = stream::ReadWholeFile(target, size_t(1) << 20);
    // Without write permission the save must fail. The old bytes are read beforehand so that they
    // can be compared afterwards.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    sec->start1 = 9;
    sec->filename = "before";
    EXPECT_FALSE(sec->SaveToFile(target, error));
    EXPECT_FALSE(error.empty());
    // A successful save gives the model the file's name, so a failed one must leave the earlier
    // name in place.
    EXPECT_EQ(sec->filename, "before");
    std::filesystem::permissions(target, std::filesystem::perms::owner_all);
    EXPECT_EQ(stream::ReadWholeFile(target, size_t(1) << 20), old);
    std::filesystem::remove_all(root);
}

TEST(ModelDocuments, FuzzSeeds)
{
    // Each seed is one byte for the kind of model, 0 to 3, followed by the model's saved bytes. A
    // change in a model's stored layout or defaults therefore changes its seed as well.
    auto withKind = [](uint8_t kind, std::vector<uint8_t> bytes) {
        bytes.insert(bytes.begin(), kind);
        return bytes;
    };
    auto lin = tlindvobject::Create();
    // The parameter a gives this seed a formula with a parameter list, which the default formulas
    // y and -x do not have.
    lin->formula1 = Formula("a*y", *lin->axes);
    fuzzseeds::WriteOrCheck("graphing_modeldocument", {
        {"seed-dvg", withKind(0, Bytes(*FirstOrderWithCurve()))},
        {"seed-2de", withKind(1, Bytes(*tsecdvobject::Create()))},
        {"seed-sde", withKind(2, Bytes(*lin))},
        {"seed-xy", withKind(3, Bytes(*txyobject::Create()))},
    });
}

}  // namespace modeldocuments_test
