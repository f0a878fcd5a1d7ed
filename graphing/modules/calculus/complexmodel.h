// The complex-functions module's model: w = f(z) with the ranges of the domain plane (x, y) and
// the co-domain plane (u, v), the grid counts and the branch cut, its ".cmp" document, and the
// evaluator that runs the formula's compiled code in complex arithmetic.
//
// The ".cmp" file: the int32 version, the domain axes block, the co-domain axes block, the
// formula block, polarCircles, polarRays (int32), spareText (text), spareValue (10-byte real),
// pointsPerLine (int32), cutText (text), cutAngle (10-byte real), horizontalLines and
// verticalLines (int32); nothing after. Every reader reads into a new model and returns none
// after its message: a newer file ("This file is made with a more recent version of
// Curvello..."), a missing, damaged or cut one ("The file ... cannot be read"), a failed
// download. The formula is compiled again from its text for the variable z; stored code is
// never run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace graphing {

inline constexpr int ComplexModuleCode = 2012;
inline constexpr int ComplexHelpContext = 1200;
// The code the name "i" compiles to while the module runs.
inline constexpr uint8_t ImaginaryUnitCode = 160;
inline constexpr const char* ComplexFileFilter = "ComplexFun(*.cmp)|*.cmp";
inline constexpr const char* ComplexFileExtension = "cmp";

// A complex number of 80-bit reals.
struct tcomplex {
    extended re = 0, im = 0;
    bool operator==(const tcomplex&) const = default;
};

class tcomplexobject {
public:
    tcomplexobject();  // the defaults, with an empty formula
    ~tcomplexobject();
    tcomplexobject(const tcomplexobject&) = delete;
    tcomplexobject& operator=(const tcomplexobject&) = delete;

    std::string filePath;  // full path or web address; empty for a new model
    std::unique_ptr<t_assen> domainAxes;
    std::unique_ptr<t_assen> rangeAxes;
    std::unique_ptr<tfunctie> formula;  // compiled for the single variable z
    int32_t polarCircles = 5;
    int32_t polarRays = 6;
    std::string spareText = "2";  // carried and stored only
    extended spareValue = 2;
    int32_t pointsPerLine = 50;  // sample steps of a drawn segment or circle, before the slider's factor
    std::string cutText = "0";
    extended cutAngle = 0;       // the branch cut in radians
    extended cutEnd = 0;         // always cutAngle + 2 pi
    int32_t horizontalLines = 9;
    int32_t verticalLines = 9;
    std::string fileName;  // the file-name part of filePath; empty for a web address

    static std::unique_ptr<tcomplexobject> Create();
    // Create with f(z) = z^2, built as the editor builds it.
    static std::unique_ptr<tcomplexobject> CreateDefault();
    static std::unique_ptr<tcomplexobject> CreateCopy(const tcomplexobject& source);
    static std::unique_ptr<tcomplexobject> CreateFromFile(const std::string& path);
    static std::unique_ptr<tcomplexobject> CreateFromURL(const std::string& address);

    // False after the newer-version warning; damaged or cut bytes throw stream::read_error.
    bool ReadFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s);
    // Sets filePath and fileName on success; false with the error text (the old file is kept).
    bool SaveToFile(const std::string& path, std::string& error);
    // A new model, or one that came from a web address: saving asks for a name.
    bool NeedsSaveName() const;

    void SetCut(extended angle);
};

// The current model of the run (none until the module or the start parameters make one).
extern std::unique_ptr<tcomplexobject> currentComplexModel;

// Keeps "i" registered as the imaginary unit (code 160) in the formula name table for its
// lifetime; a registration that was there before it stays after it.
class tcomplexunit {
public:
    tcomplexunit();
    ~tcomplexunit();
    tcomplexunit(const tcomplexunit&) = delete;
    tcomplexunit& operator=(const tcomplexunit&) = delete;
    static bool Registered();

private:
    bool added_ = false;
};

// A default axes record named for compiling f(z): first axis "z", no other variable.
std::unique_ptr<t_assen> ComplexCompileAxes();
// Compiles the formula for z (code and constants); true when it compiled to code.
bool CompileComplexFormula(tfunctie& f);

// The value of the model's formula at z; false where it is undefined (never throws).
bool EvaluateComplex(const tcomplexobject& model, tcomplex z, tcomplex& w);

// The pieces of the evaluator, for its tests. An undefined value returns false.
bool ComplexExp(tcomplex z, tcomplex& w);
bool ComplexExpI(tcomplex z, tcomplex& w);
// r and the argument in [cut, cut + 2 pi).
void ComplexToPolar(tcomplex z, extended cut, extended& r, extended& theta);
tcomplex PolarToComplex(extended r, extended theta);
bool ComplexPower(tcomplex a, tcomplex b, tcomplex& w);
bool ComplexIntPower(tcomplex a, extended p, extended q, extended cut, tcomplex& w);

}  // namespace graphing
