/*
 * Turns four kinds of model into bytes and back, and holds the current model of each kind. Loading
 * goes from a file or an address into a memory stream, then through ReadModel, which builds a
 * default model and has its ReadFromStream fill it. Saving goes the other way: SaveToStream fills
 * a memory stream that is handed over in one piece to be written. The models write no field names,
 * so the reader and writer of a class must handle the same fields in the same order and types.
 * Members that are not stored keep their constructor values after a load.
 */
#include "graphing/graph/modeldocuments.h"

#include <algorithm>
#include <filesystem>

#include "common/download/download.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/documentfile.h"
#include "graphing/graph/graphdocument.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing {

// Each pointer owns its model, so assigning a new one destroys the old, and plain pointers into
// the old model become invalid.
std::unique_ptr<tdvobject> currentFirstOrderModel;
std::unique_ptr<tsecdvobject> currentSecondOrderModel;
std::unique_ptr<tlindvobject> currentSimultaneousModel;
std::unique_ptr<txyobject> currentTwoVariableModel;

namespace {

// 16 << 20 is 16,777,216 bytes, the limit ReadModelFile passes on when it asks for a file's bytes.
constexpr size_t MaxModelFileBytes = size_t(16) << 20;

// "models/a.dvg" gives "a.dvg"; a name that ends in a separator gives an empty string.
std::string FilePart(const std::string& name) { return std::filesystem::path(name).filename().string(); }

// The formula is compiled against the axes as they stand at the call, so callers give the axes
// their names first.
std::unique_ptr<tfunctie> FormulaFor(const std::string& text, const t_assen& axes)
{
    auto f = CreateFunctieFromText(text, nullptr);
    CompileForAxes(*f, axes, false);
    return f;
}

// The version at the start of a model file; false after the newer-version warning.
bool ReadModelVersion(stream::Stream& s, int32_t& version)
{
    version = stream::ReadInt32(s);
    if (RefusedAsNewer(version))
        return false;
    // ReadVersion is shared state and changes only once the version is accepted; a refused newer
    // file leaves it as it was.
    ReadVersion = version;
    return true;
}

// A formula block, compiled for the axes when the model compiles it; stored parameters that are
// not those of the text are damage.
std::unique_ptr<tfunctie> ReadFormula(stream::Stream& s, int32_t version, const t_assen* compilefor)
{
    auto f = CreateFunctieFromStream(s, version, nullptr);
    // The count comes from the file, so it is checked before the formula is compiled. Both 0 and
    // MaxFamilySize itself are accepted.
    if (f->familysize < 0 || f->familysize > MaxFamilySize)
        throw stream::read_error("impossible family size");
    // With a null compilefor the parameter comparison is skipped too, and the caller receives a
    // formula that has not been compiled here.
    if (compilefor && !CompileMatchingParameters(*f, *compilefor))
        throw stream::read_error("stored parameters differ from the formula");
    return f;
}

// A byte, then the formula block when the byte is not 0.
std::unique_ptr<tfunctie> ReadOptionalFormula(stream::Stream& s, int32_t version, const t_assen& axes)
{
    return stream::ReadByte(s) != 0 ? ReadFormula(s, version, &axes) : nullptr;
}

// Uses the same leading byte as the optional formula: 0 means no curve and nothing more to read,
// any other value means a curve block follows. The curve gets the family size check but no
// compilation.
std::unique_ptr<tkromme> ReadOptionalCurve(stream::Stream& s, int32_t version)
{
    if (stream::ReadByte(s) == 0)
        return nullptr;
    auto k = tkromme::CreateFromStream(s, version);
    if (k->familysize < 0 || k->familysize > MaxFamilySize)
        throw stream::read_error("impossible family size");
    return k;
}

// A missing formula still costs one byte, the 0. Without it the reader would take the first byte
// of the next field for the flag.
void WriteOptionalFormula(stream::Stream& s, const tfunctie* f)
{
    stream::WriteByte(s, f ? 1 : 0);
    if (f)
        WriteFunctie(s, *f);
}

void WriteOptionalCurve(stream::Stream& s, tkromme* k)
{
    stream::WriteByte(s, k ? 1 : 0);
    if (k)
        k->SaveToStream(s);
}

// Reads a model from the stream into a new one; none after a refusal, whose message is shown
// with the source's name.
template <class T>
std::unique_ptr<T> ReadModel(stream::Stream& s, const std::string& source)
{
    // The stream is read into a private new model, so when reading stops halfway the partly filled
    // object is dropped here and no caller sees it.
    auto m = std::make_unique<T>();
    if (!ReadDocument([&] { return m->ReadFromStream(s); }, source))
        return nullptr;
    return m;
}

template <class T>
std::unique_ptr<T> ReadModelFile(const std::string& name)
{
    auto s = ReadDocumentBytes(name, MaxModelFileBytes);
    if (!s)
        return nullptr;
    auto m = ReadModel<T>(*s, name);
    // The name is not part of the stream, so it is added here, and only to a model that was read
    // completely.
    if (m)
        m->filename = FilePart(name);
    return m;
}

// The model at the address; the fallback's model when the download fails.
template <class T, class F>
std::unique_ptr<T> ReadModelURL(const std::string& address, F fallback)
{
    stream::MemoryStream s;
    // Only a failed download leads to the fallback. Bytes that arrive but are refused give a null
    // pointer, so callers must expect both outcomes.
    if (!common::DownloadToStream(address, s))
        return fallback();
    return ReadModel<T>(s, address);
}

// The whole model is serialised in memory before SaveDocumentBytes is called, so an exception
// while serialising comes before any attempt to write the file.
template <class T>
bool WriteModelFile(const T& model, const std::string& name, std::string& error)
{
    stream::MemoryStream s;
    model.SaveToStream(s);
    return SaveDocumentBytes(name, s, error);
}

}  // namespace

// ---------------------------------------------------------------- first order

tdvobject::tdvobject()
    : axes(t_assen::CreateWithRanges("-4", "4", "-5", "5")), slope(std::make_unique<tfunctie>()),
      randomfield(ActiveProfile().random_dv)
{
    // The slope is a default-built formula at this point and defined is still false; a load, a
    // copy or the download fallback supplies the real one.
    axes->xname = "t";
    axes->equationname = "y";
}

// Makes an independent model: axes, formulas and curve are duplicated, not shared. The members are
// listed by hand, so a new member needs a line here as well, or the copy silently keeps the
// constructor's value.
std::unique_ptr<tdvobject> tdvobject::CreateCopy(const tdvobject& source)
{
    auto m = std::make_unique<tdvobject>();
    m->axes = CopyAxes(*source.axes);
    m->slope = CopyFunctie(*source.slope);
    // The copy helpers take references, so the null test must come first; an absent comparison
    // stays absent in the copy.
    m->comparefunction = source.comparefunction ? CopyFunctie(*source.comparefunction) : nullptr;
    m->comparecurve = source.comparecurve ? tkromme::CreateCopy(*source.comparecurve) : nullptr;
    m->defined = source.defined;
    m->step = source.step;
    m->method = source.method;
    m->bestfit = source.bestfit;
    m->spareflag = source.spareflag;
    m->randomfield = source.randomfield;
    m->filename = source.filename;
    m->startx = source.startx;
    m->starty = source.starty;
    m->lineplot = source.lineplot;
    m->nostart = source.nostart;
    m->directionfield = source.directionfield;
    m->reversed = source.reversed;
    return m;
}

bool tdvobject::ReadFromStream(stream::Stream& s)
{
    int32_t version = 0;
    if (!ReadModelVersion(s, version))
        return false;
    axes = t_assen::CreateFromStream(s, version);
    // This must come before the formulas are read, because ReadFormula compiles them against these
    // axes straight away.
    axes->equationname = "y";
    slope = ReadFormula(s, version, axes.get());
    comparefunction = ReadOptionalFormula(s, version, *axes);
    comparecurve = ReadOptionalCurve(s, version);
    step = stream::ReadExtended(s);
    method = stream::ReadInt32(s);
    bestfit = stream::ReadInt32(s);
    // A version 28 file has no byte here, so nothing may be read for it and the active profile
    // decides instead.
    randomfield = version >= 29 ? stream::ReadBool(s) : ActiveProfile().random_dv;
    // A version 29 file has the randomfield byte but none of these six fields. It takes the other
    // branch, which assigns the same values as the member initialisers.
    if (version >= 30) {
        startx = stream::ReadExtended(s);
        starty = stream::ReadExtended(s);
        lineplot = stream::ReadBool(s);
        nostart = stream::ReadBool(s);
        directionfield = stream::ReadBool(s);
        reversed = stream::ReadBool(s);
    } else {
        startx = starty = UnsetValue;
        lineplot = nostart = true;
        directionfield = reversed = false;
    }
    // Set last, since a cut or damaged file throws before this point.
    defined = true;
    return true;
}

// Writes the current layout under FileVersion, without the version tests of the reader. A new
// field therefore needs a higher FileVersion and a matching test in ReadFromStream. The members
// defined, spareflag and filename are not stored.
void tdvobject::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, FileVersion);
    axes->SaveToStream(s);
    WriteFunctie(s, *slope);
    WriteOptionalFormula(s, comparefunction.get());
    WriteOptionalCurve(s, comparecurve.get());
    stream::WriteExtended(s, step);
    stream::WriteInt32(s, method);
    stream::WriteInt32(s, bestfit);
    stream::WriteBool(s, randomfield);
    stream::WriteExtended(s, startx);
    stream::WriteExtended(s, starty);
    stream::WriteBool(s, lineplot);
    stream::WriteBool(s, nostart);
    stream::WriteBool(s, directionfield);
    stream::WriteBool(s, reversed);
}

std::unique_ptr<tdvobject> tdvobject::CreateFromFile(const std::string& name) { return ReadModelFile<tdvobject>(name); }

std::unique_ptr<tdvobject> tdvobject::CreateFromURL(const std::string& address)
{
    return ReadModelURL<tdvobject>(address, [] {
        auto m = Create();
        // A new model's slope is only default-built, so the fallback has to supply a formula; it
        // is compiled with t and y already named on the axes.
        m->slope = FormulaFor("ty", *m->axes);
        m->defined = true;
        return m;
    });
}

bool tdvobject::SaveToFile(const std::string& name, std::string& error) const
{
    return WriteModelFile(*this, name, error);
}

// ---------------------------------------------------------------- second order

tsecdvobject::tsecdvobject() : axes(t_assen::CreateWithRanges("-4", "4", "-5", "5"))
{
    axes->xname = "x";
    axes->equationname = "y";
    axes->extraname = "y'";
    // Takes the first character of each name: "y" and "x" give the text "y'x". It comes after the
    // three names because the formula is compiled for them at once.
    slope = FormulaFor(axes->equationname.substr(0, 1) + "'" + axes->xname.substr(0, 1), *axes);
}

bool tsecdvobject::ReadFromStream(stream::Stream& s)
{
    int32_t version = 0;
    if (!ReadModelVersion(s, version))
        return false;
    axes = t_assen::CreateFromStream(s, version);
    axes->equationname = "y";
    axes->extraname = "y'";
    slope = ReadFormula(s, version, axes.get());
    step = stream::ReadExtended(s);
    direction = stream::ReadBool(s);
    method = stream::ReadInt32(s);
    option = stream::ReadInt32(s);
    start0 = stream::ReadExtended(s);
    start1 = stream::ReadExtended(s);
    start2 = stream::ReadExtended(s);
    // Each starting value and the step are stored twice, as a number above and as text here;
    // neither is worked out from the other on loading.
    start0text = ReadShortString(s);
    start1text = ReadShortString(s);
    start2text = ReadShortString(s);
    steptext = ReadShortString(s);
    // The comparison blocks close this layout, whereas the first-order model has them directly
    // after the slope.
    comparefunction = ReadOptionalFormula(s, version, *axes);
    comparecurve = ReadOptionalCurve(s, version);
    defined = true;
    return true;
}

void tsecdvobject::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, FileVersion);
    axes->SaveToStream(s);
    WriteFunctie(s, *slope);
    stream::WriteExtended(s, step);
    stream::WriteBool(s, direction);
    stream::WriteInt32(s, method);
    stream::WriteInt32(s, option);
    stream::WriteExtended(s, start0);
    stream::WriteExtended(s, start1);
    stream::WriteExtended(s, start2);
    WriteShortString(s, start0text);
    WriteShortString(s, start1text);
    WriteShortString(s, start2text);
    WriteShortString(s, steptext);
    WriteOptionalFormula(s, comparefunction.get());
    WriteOptionalCurve(s, comparecurve.get());
}

std::unique_ptr<tsecdvobject> tsecdvobject::CreateFromFile(const std::string& name)
{
    return ReadModelFile<tsecdvobject>(name);
}

std::unique_ptr<tsecdvobject> tsecdvobject::CreateFromURL(const std::string& address)
{
    // The fallback is the plain new model, so defined is false after a failed download, unlike in
    // the first-order model.
    return ReadModelURL<tsecdvobject>(address, [] { return Create(); });
}

bool tsecdvobject::SaveToFile(const std::string& name, std::string& error)
{
    if (!WriteModelFile(*this, name, error))
        return false;
    // Reached only after a successful write; a failed save keeps the previous name.
    filename = FilePart(name);
    return true;
}

// ---------------------------------------------------------------- simultaneous

tlindvobject::tlindvobject() : axes(t_assen::CreateWithRanges("-2", "2", "-2", "2"))
{
    axes->xname = "x";
    axes->yname = "y";
    axes->equationname = "y";
    axes->extraname = "t";
    // For x' = y, y' = -x the sum x*x + y*y is constant, since 2x*y + 2y*(-x) = 0. Solutions are
    // circles round the origin, and one turn takes about 6.28, which fits the default range of t
    // from 0 to 7.
    formula1 = FormulaFor("y", *axes);
    formula2 = FormulaFor("-x", *axes);
}

bool tlindvobject::ReadFromStream(stream::Stream& s)
{
    int32_t version = 0;
    if (!ReadModelVersion(s, version))
        return false;
    axes = t_assen::CreateFromStream(s, version);
    axes->equationname = "y";
    axes->extraname = "t";
    // Nothing in the stream tells the two formulas apart; their order alone decides which is
    // formula1.
    formula1 = ReadFormula(s, version, axes.get());
    formula2 = ReadFormula(s, version, axes.get());
    step = stream::ReadExtended(s);
    direction = stream::ReadBool(s);
    method = stream::ReadInt32(s);
    start0 = stream::ReadExtended(s);
    start1 = stream::ReadExtended(s);
    start2 = stream::ReadExtended(s);
    tfrom = stream::ReadExtended(s);
    tto = stream::ReadExtended(s);
    start0text = ReadShortString(s);
    start1text = ReadShortString(s);
    start2text = ReadShortString(s);
    tfromtext = ReadShortString(s);
    ttotext = ReadShortString(s);
    steptext = ReadShortString(s);
    defined = true;
    return true;
}

void tlindvobject::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, FileVersion);
    axes->SaveToStream(s);
    WriteFunctie(s, *formula1);
    WriteFunctie(s, *formula2);
    stream::WriteExtended(s, step);
    stream::WriteBool(s, direction);
    stream::WriteInt32(s, method);
    // The order of this list is the file layout and must match the reader, with tfrom and tto
    // after the starting values although the class declares them earlier.
    for (extended v : {start0, start1, start2, tfrom, tto})
        stream::WriteExtended(s, v);
    for (const std::string* t : {&start0text, &start1text, &start2text, &tfromtext, &ttotext, &steptext})
        WriteShortString(s, *t);
}

std::unique_ptr<tlindvobject> tlindvobject::CreateFromFile(const std::string& name)
{
    return ReadModelFile<tlindvobject>(name);
}

std::unique_ptr<tlindvobject> tlindvobject::CreateFromURL(const std::string& address)
{
    return ReadModelURL<tlindvobject>(address, [] { return Create(); });
}

bool tlindvobject::SaveToFile(const std::string& name, std::string& error)
{
    if (!WriteModelFile(*this, name, error))
        return false;
    filename = FilePart(name);
    return true;
}

// ---------------------------------------------------------------- two variables

namespace {

// The axes of the two-variable model, whatever the profile names.
std::unique_ptr<t_assen> TwoVariableAxes()
{
    auto a = DefaultAxes();
    a->xname = "x";
    a->equationname = "y";
    a->yname = "z";
    return a;
}

// x^2 + y^2 as the editor builds it: each square a power node after its base.
std::unique_ptr<tfunctie> SumOfSquares()
{
    auto f = CreateFunctieFromText("x", nullptr);
    teditnode* root = f->edittree.get();
    // The inner call returns the new power node, which becomes the parent of the "2". The root
    // thus receives, in order, x, a power, " + y" and a power. The root pointer is only borrowed;
    // the formula owns the tree.
    CreateChildNode(EditText, CreateChildNode(EditPower, root, ""), "2");
    CreateChildNode(EditText, root, " + y");
    CreateChildNode(EditText, CreateChildNode(EditPower, root, ""), "2");
    f->empty = false;
    return f;
}

}  // namespace

txyobject::txyobject() : formula(SumOfSquares()), axes(TwoVariableAxes())
{
    // Texts and values are paired by index, so both lists need the same order and eight entries.
    // For example, xmin = -2 gives xmintext "-2".
    std::string* texts[] = {&xmintext, &xmaxtext, &ymintext, &ymaxtext, &zmintext, &zmaxtext, &phitext, &thetatext};
    const extended values[] = {xmin, xmax, ymin, ymax, zmin, zmax, phi, theta};
    for (size_t i = 0; i < 8; ++i)
        *texts[i] = rtl::FloatToStr(values[i]);
    CompileForAxes(*formula, *axes, false);
}

std::unique_ptr<txyobject> txyobject::CreateCopy(const txyobject& source)
{
    auto m = std::make_unique<txyobject>();
    m->filepath = source.filepath;
    m->xmin = source.xmin;
    m->xmax = source.xmax;
    m->ymin = source.ymin;
    m->ymax = source.ymax;
    m->zmin = source.zmin;
    m->zmax = source.zmax;
    m->phi = source.phi;
    m->theta = source.theta;
    // The texts are copied, not rebuilt from the numbers, so they keep the form they had in the
    // source.
    m->xmintext = source.xmintext;
    m->xmaxtext = source.xmaxtext;
    m->ymintext = source.ymintext;
    m->ymaxtext = source.ymaxtext;
    m->zmintext = source.zmintext;
    m->zmaxtext = source.zmaxtext;
    m->phitext = source.phitext;
    m->thetatext = source.thetatext;
    m->pointx = source.pointx;
    m->pointy = source.pointy;
    m->pointxtext = source.pointxtext;
    m->pointytext = source.pointytext;
    m->formula = CopyFunctie(*source.formula);
    m->axes = CopyAxes(*source.axes);
    m->spinx = source.spinx;
    m->spiny = source.spiny;
    m->spinz = source.spinz;
    m->spare50 = source.spare50;
    m->xconstant = source.xconstant;
    m->yconstant = source.yconstant;
    m->showaxes = source.showaxes;
    m->filled = source.filled;
    m->defined = source.defined;
    m->filename = source.filename;
    return m;
}

bool txyobject::ReadFromStream(stream::Stream& s)
{
    int32_t version = 0;
    if (!ReadModelVersion(s, version))
        return false;
    for (extended* v : {&xmin, &xmax, &ymin, &ymax, &zmin, &zmax, &phi, &theta})
        *v = stream::ReadExtended(s);
    for (std::string* t : {&xmintext, &xmaxtext, &ymintext, &ymaxtext, &zmintext, &zmaxtext, &phitext, &thetatext})
        *t = ReadShortString(s);
    formula = ReadFormula(s, version, nullptr);  // its window compiles it
    // The window draws and fills a grid of spinx by spiny steps and spinz contour lines: a count
    // its dialog could not have made would cost it minutes and gigabytes, so it is taken back to
    // the dialog's range.
    for (int32_t* count : {&spinx, &spiny, &spinz})
        *count = std::clamp(stream::ReadInt32(s), MinXyCount, MaxXyCount);
    // By now a stored count of 0 has become 2 and one of 5000 has become 200. This value is kept
    // as stored and written back on saving.
    spare50 = stream::ReadInt32(s);
    pointx = stream::ReadExtended(s);
    pointy = stream::ReadExtended(s);
    pointxtext = ReadShortString(s);
    pointytext = ReadShortString(s);
    xconstant = stream::ReadBool(s);
    yconstant = stream::ReadBool(s);
    showaxes = stream::ReadBool(s);
    filled = stream::ReadBool(s);
    // This model's file has no axes block, so the fixed names are rebuilt on each load.
    axes = TwoVariableAxes();
    defined = true;
    return true;
}

void txyobject::SaveToStream(stream::Stream& s) const
{
    stream::WriteInt32(s, FileVersion);
    for (extended v : {xmin, xmax, ymin, ymax, zmin, zmax, phi, theta})
        stream::WriteExtended(s, v);
    for (const std::string* t : {&xmintext, &xmaxtext, &ymintext, &ymaxtext, &zmintext, &zmaxtext, &phitext, &thetatext})
        WriteShortString(s, *t);
    WriteFunctie(s, *formula);
    stream::WriteInt32(s, spinx);
    stream::WriteInt32(s, spiny);
    stream::WriteInt32(s, spinz);
    stream::WriteInt32(s, spare50);
    stream::WriteExtended(s, pointx);
    stream::WriteExtended(s, pointy);
    WriteShortString(s, pointxtext);
    WriteShortString(s, pointytext);
    stream::WriteBool(s, xconstant);
    stream::WriteBool(s, yconstant);
    stream::WriteBool(s, showaxes);
    stream::WriteBool(s, filled);
}

std::unique_ptr<txyobject> txyobject::CreateFromFile(const std::string& name)
{
    auto m = ReadModelFile<txyobject>(name);
    // ReadModelFile knows only the filename member that the four models share, so the full name is
    // added here. A model read from an address keeps both names empty.
    if (m)
        m->filepath = name;
    return m;
}

std::unique_ptr<txyobject> txyobject::CreateFromURL(const std::string& address)
{
    return ReadModelURL<txyobject>(address, [] { return Create(); });
}

bool txyobject::SaveToFile(const std::string& name, std::string& error)
{
    if (!WriteModelFile(*this, name, error))
        return false;
    // Both names change together and only after the write succeeded, so they keep describing the
    // last file read or saved.
    filename = FilePart(name);
    filepath = name;
    return true;
}

}  // namespace graphing
