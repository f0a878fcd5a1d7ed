// The coordinate system of one picture: the ranges (as values and as the texts typed), the names
// of the variables formulas on it may use, units, logarithmic scales, the user's ticks, pi marks,
// grid kind and the axes pen width, with the axes block every graph and module document stores.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"

namespace graphing {

using rtl::extended;

// One tick mark of an axis, filled by the tick layout.
struct tstreep {
    extended value = 0;
    std::string label;  // at most 15 characters
    extended position = 0;
    int32_t pixel = 0;
    int32_t labelrow = 0;
    int32_t labelfirst = 0, labellast = 0, labelwidth = 0;
    bool visible = true;
};
using tticklist = std::vector<tstreep>;

inline constexpr size_t MaxUnitLength = 30;

class t_assen {
public:
    std::string xname, yname, equationname, extraname;
    extended spare1 = 0, spare2 = 0;
    std::string xunit, yunit;
    extended xstep = 0, ystep = 0, xorigin = 0, yorigin = 0;
    bool xlog = false, ylog = false;
    bool scrollbars = false, square = false;
    extended xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::string xmintext, xmaxtext, ymintext, ymaxtext;
    bool gridallowed = true;  // run-time
    bool userticks = false;
    int16_t axespenwidth = 0;
    int16_t textsizedelta = 0;
    int32_t xpimarks = 0, ypimarks = 0, xpilabels = 0, ypilabels = 0;
    tticklist xticks, yticks, xpiticks, ypiticks;  // run-time
    int32_t grid = 2;

    // DefaultAxes, then each end from its text: a y text that is no number keeps its text with
    // -10 / 10 as value; an x text that is no number becomes "-5" / "5".
    static std::unique_ptr<t_assen> CreateWithRanges(const std::string& ymintext, const std::string& ymaxtext,
                                                     const std::string& xmintext, const std::string& xmaxtext);
    // Reads an axes block of the file version (read errors reach the caller).
    static std::unique_ptr<t_assen> CreateFromStream(stream::Stream& s, int32_t version);
    // Takes the program-wide TextSizeDelta into textsizedelta, then writes the current layout.
    void SaveToStream(stream::Stream& s);
};

// A range end of an older file: a formula block whose linear text and stored value give it.
void ReadOldRangeEnd(stream::Stream& s, int32_t version, std::string& text, extended& value);

// A new record with the start values; names, units and pen width from the profile in force.
std::unique_ptr<t_assen> DefaultAxes();
// Everything but extraname, spare1, spare2 and textsizedelta; fresh tick lists.
std::unique_ptr<t_assen> CopyAxes(const t_assen& source);
void CopyAxisNames(t_assen& target, const t_assen& source);
// The axis names and units of the profile in force (units cut to 30 characters).
void TakeProfileAxisNames(t_assen& axes);

}  // namespace graphing
