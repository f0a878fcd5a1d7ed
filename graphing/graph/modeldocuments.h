// The models of the four module windows that store their own document: the first-order
// differential equation (".dvg"), the second-order equation (".2de"), the system of two
// first-order equations (".sde") and the function of two variables (".xy"); their new models,
// copies and files. Each file starts with the 32-bit version and has no byte after it.
//
// Every reader reads into a new model: a missing, damaged or cut file is refused after "The file
// ... cannot be read", a newer one after the newer-version warning, and none is returned, so the
// window keeps the model it had. The formulas come back compiled for the model's axes, except
// the ".xy" formula, which its window compiles. The axes block holds the horizontal and vertical
// names only; the names a model fixes beside them are set again after reading.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "graphing/formula/functie.h"
#include "graphing/graph/axes.h"
#include "graphing/graph/curve.h"
#include "graphing/graph/programvalues.h"

namespace graphing {

// y' = f(t, y).
class tdvobject {
public:
    tdvobject();  // the new model
    std::unique_ptr<t_assen> axes;
    std::unique_ptr<tfunctie> slope;
    std::unique_ptr<tfunctie> comparefunction;  // none, or a function drawn for comparison
    std::unique_ptr<tkromme> comparecurve;      // none, or a curve drawn for comparison
    bool defined = false;
    extended step = 0.1L;
    int32_t method = 1;   // 0 Euler, 1 Euler with predictor, 2 Runge-Kutta
    int32_t bestfit = 1;  // 0 "Best X", 1 "Best X or Y"
    bool spareflag = false;  // run-time
    bool randomfield = false;
    std::string filename;
    extended startx = UnsetValue, starty = UnsetValue;
    bool lineplot = true;
    bool nostart = true;
    bool directionfield = false;
    bool reversed = false;

    static std::unique_ptr<tdvobject> Create() { return std::make_unique<tdvobject>(); }
    static std::unique_ptr<tdvobject> CreateCopy(const tdvobject& source);
    static std::unique_ptr<tdvobject> CreateFromFile(const std::string& name);
    // A failed download gives the new model with the right-hand side "ty" and defined on.
    static std::unique_ptr<tdvobject> CreateFromURL(const std::string& address);
    // Reads a file's bytes from its version on; false after the newer-version warning, a damaged
    // or cut file throws stream::read_error.
    bool ReadFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
    // Leaves filename as it was; false with the error text when the file could not be written.
    bool SaveToFile(const std::string& name, std::string& error) const;
};

// y'' = f(x, y, y').
class tsecdvobject {
public:
    tsecdvobject();
    std::unique_ptr<t_assen> axes;
    std::unique_ptr<tfunctie> slope;
    bool defined = false;
    bool direction = true;
    extended step = 0.1L;
    int32_t method = 2;
    int32_t option = 1;
    extended start0 = 0, start1 = 0, start2 = 1;
    std::string start0text = "0", start1text = "0", start2text = "1";
    std::string steptext = "0.1";
    std::unique_ptr<tfunctie> comparefunction;
    std::unique_ptr<tkromme> comparecurve;
    std::string filename;

    static std::unique_ptr<tsecdvobject> Create() { return std::make_unique<tsecdvobject>(); }
    static std::unique_ptr<tsecdvobject> CreateFromFile(const std::string& name);
    // A failed download gives the new model.
    static std::unique_ptr<tsecdvobject> CreateFromURL(const std::string& address);
    bool ReadFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
    // Keeps the file-name part in filename.
    bool SaveToFile(const std::string& name, std::string& error);
};

// x' = f(t, x, y), y' = g(t, x, y).
class tlindvobject {
public:
    tlindvobject();
    std::unique_ptr<t_assen> axes;
    std::unique_ptr<tfunctie> formula1, formula2;
    bool defined = false;
    bool direction = true;
    extended step = 0.1L;
    extended tfrom = 0, tto = 7;
    extended start0 = 0, start1 = 1, start2 = 0;
    std::string tfromtext = "0", ttotext = "7";
    std::string start0text = "0", start1text = "1", start2text = "0";
    std::string steptext = "0.1";
    int32_t method = 2;
    std::string filename;

    static std::unique_ptr<tlindvobject> Create() { return std::make_unique<tlindvobject>(); }
    static std::unique_ptr<tlindvobject> CreateFromFile(const std::string& name);
    // A failed download gives the new model: x' = y, y' = -x.
    static std::unique_ptr<tlindvobject> CreateFromURL(const std::string& address);
    bool ReadFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
    bool SaveToFile(const std::string& name, std::string& error);
};

// z = f(x, y).
// The counts of a function of two variables: steps along x and y and contour lines, as its
// definition dialog lets them be chosen.
inline constexpr int32_t MinXyCount = 2, MaxXyCount = 200;

class txyobject {
public:
    txyobject();
    std::string filepath;
    extended xmin = -2, xmax = 2, ymin = -2, ymax = 2, zmin = 0, zmax = 8;
    extended phi = 30, theta = 60;  // viewing angles in degrees; phi with the x axis
    std::string xmintext, xmaxtext, ymintext, ymaxtext, zmintext, zmaxtext, phitext, thetatext;
    extended pointx = UnsetValue, pointy = UnsetValue;  // used only when its text is not empty
    std::string pointxtext, pointytext;
    std::unique_ptr<tfunctie> formula;
    std::unique_ptr<t_assen> axes;  // names x, y (equationname) and z (yname)
    int32_t spinx = 10, spiny = 20, spinz = 8;
    int32_t spare50 = 50;
    bool xconstant = true, yconstant = true;
    bool showaxes = false;
    bool filled = true;
    bool defined = false;
    std::string filename;

    static std::unique_ptr<txyobject> Create() { return std::make_unique<txyobject>(); }
    static std::unique_ptr<txyobject> CreateCopy(const txyobject& source);
    // Also keeps the full name in filepath.
    static std::unique_ptr<txyobject> CreateFromFile(const std::string& name);
    static std::unique_ptr<txyobject> CreateFromURL(const std::string& address);
    bool ReadFromStream(stream::Stream& s);
    void SaveToStream(stream::Stream& s) const;
    // Keeps the file-name part in filename and the full name in filepath.
    bool SaveToFile(const std::string& name, std::string& error);
};

// The current document of each kind (none until a module or the start parameters make one).
extern std::unique_ptr<tdvobject> currentFirstOrderModel;
extern std::unique_ptr<tsecdvobject> currentSecondOrderModel;
extern std::unique_ptr<tlindvobject> currentSimultaneousModel;
extern std::unique_ptr<txyobject> currentTwoVariableModel;

}  // namespace graphing
