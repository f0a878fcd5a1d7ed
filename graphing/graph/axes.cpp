/*
 * Creates, copies, loads and stores the coordinate system of a picture. New axes start from
 * DefaultAxes, which takes names, units and pen width from the current profile, and
 * CreateWithRanges then puts typed ranges over them. Loading follows the file version field by
 * field, while saving writes one layout, the one the reader expects from version 24 on. The order
 * of the stream calls is the file format, so both sides must change together.
 */
#include "graphing/graph/axes.h"

#include "graphing/formula/functie.h"
#include "graphing/graph/numbertext.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"

namespace graphing {

// The whole formula block has to be read even though only its text and value are kept, because the
// next range end follows it in the stream. Without an edit tree or a linear text, the text is
// empty and the value still counts.
void ReadOldRangeEnd(stream::Stream& s, int32_t version, std::string& text, extended& value)
{
    const auto f = CreateFunctieFromStream(s, version, nullptr);
    text = f->edittree ? FormulaText(*f->edittree).value_or("") : "";
    value = f->value;
}

namespace {

void ReadRangeEnd(stream::Stream& s, std::string& text, extended& value)
{
    text = ReadShortString(s);
    value = stream::ReadExtended(s);
}

void WriteRangeEnd(stream::Stream& s, const std::string& text, extended value)
{
    WriteShortString(s, text);
    stream::WriteExtended(s, value);
}

}  // namespace

// Without a current profile the names and units stay as they were.
void TakeProfileAxisNames(t_assen& axes)
{
    if (!currentProfile)
        return;
    axes.xname = currentProfile->xaxis;
    axes.yname = currentProfile->yaxis;
    axes.xunit = currentProfile->eenheidx.substr(0, MaxUnitLength);
    axes.yunit = currentProfile->eenheidy.substr(0, MaxUnitLength);
}

std::unique_ptr<t_assen> DefaultAxes()
{
    auto a = std::make_unique<t_assen>();
    a->xmintext = "0";
    a->xmaxtext = "5";
    // UnsetValue marks a step the user has not given; the tick layout then works one out.
    a->xstep = UnsetValue;
    a->ystep = UnsetValue;
    TakeProfileAxisNames(*a);
    if (currentProfile)
        a->axespenwidth = int16_t(currentProfile->dikteassen);
    return a;
}

// v is used only after a successful conversion, so the shared variable carries nothing over from
// one end to the next. With "abc" for both minimums, ymintext stays "abc" with ymin at -10, while
// xmintext becomes "-5" with xmin at -5.
std::unique_ptr<t_assen> t_assen::CreateWithRanges(const std::string& ymintext, const std::string& ymaxtext,
                                                   const std::string& xmintext, const std::string& xmaxtext)
{
    auto a = DefaultAxes();
    std::string error;
    extended v = 0;
    a->ymintext = ymintext;
    a->ymin = TextToNumber(ymintext, v, error) ? v : -10;
    a->ymaxtext = ymaxtext;
    a->ymax = TextToNumber(ymaxtext, v, error) ? v : 10;
    if (TextToNumber(xmintext, v, error)) {
        a->xmintext = xmintext;
        a->xmin = v;
    } else {
        a->xmintext = "-5";
        a->xmin = -5;
    }
    if (TextToNumber(xmaxtext, v, error)) {
        a->xmaxtext = xmaxtext;
        a->xmax = v;
    } else {
        a->xmaxtext = "5";
        a->xmax = 5;
    }
    // The names DefaultAxes took from the profile are dropped again; its units and pen width stay.
    a->xname.clear();
    a->yname.clear();
    a->equationname.clear();
    a->extraname.clear();
    a->xlog = a->ylog = a->scrollbars = a->square = a->userticks = false;
    a->xstep = a->ystep = UnsetValue;
    a->grid = 2;
    return a;
}

// Copies field by field, so a new field of t_assen has to be added here or the copy gets its
// default. gridallowed is not taken over either and starts as true.
std::unique_ptr<t_assen> CopyAxes(const t_assen& source)
{
    auto a = std::make_unique<t_assen>();
    a->xlog = source.xlog;
    a->ylog = source.ylog;
    a->scrollbars = source.scrollbars;
    a->square = source.square;
    a->xmintext = source.xmintext;
    a->xmaxtext = source.xmaxtext;
    a->ymintext = source.ymintext;
    a->ymaxtext = source.ymaxtext;
    a->xmin = source.xmin;
    a->xmax = source.xmax;
    a->ymin = source.ymin;
    a->ymax = source.ymax;
    a->xname = source.xname;
    a->yname = source.yname;
    a->equationname = source.equationname;
    a->xunit = source.xunit;
    a->yunit = source.yunit;
    a->xstep = source.xstep;
    a->ystep = source.ystep;
    a->xorigin = source.xorigin;
    a->yorigin = source.yorigin;
    a->userticks = source.userticks;
    a->axespenwidth = source.axespenwidth;
    a->xpimarks = source.xpimarks;
    a->ypimarks = source.ypimarks;
    a->xpilabels = source.xpilabels;
    a->ypilabels = source.ypilabels;
    a->grid = source.grid;
    return a;
}

void CopyAxisNames(t_assen& target, const t_assen& source)
{
    target.xname = source.xname;
    target.yname = source.yname;
    target.xunit = source.xunit;
    target.yunit = source.yunit;
}

// Fields that a version does not have keep the defaults of a new record, for example grid 2 before
// version 20. The block does not hold its own version, so the caller has to pass the right one; a
// wrong one shifts each later read.
std::unique_ptr<t_assen> t_assen::CreateFromStream(stream::Stream& s, int32_t version)
{
    auto a = std::make_unique<t_assen>();
    a->xlog = stream::ReadBool(s);
    a->ylog = stream::ReadBool(s);
    if (version >= 7) {
        ReadRangeEnd(s, a->xmintext, a->xmin);
        ReadRangeEnd(s, a->xmaxtext, a->xmax);
        ReadRangeEnd(s, a->ymintext, a->ymin);
        ReadRangeEnd(s, a->ymaxtext, a->ymax);
    } else {
        ReadOldRangeEnd(s, version, a->xmintext, a->xmin);
        ReadOldRangeEnd(s, version, a->xmaxtext, a->xmax);
        ReadOldRangeEnd(s, version, a->ymintext, a->ymin);
        ReadOldRangeEnd(s, version, a->ymaxtext, a->ymax);
    }
    a->xname = ReadShortString(s);
    a->yname = ReadShortString(s);
    a->spare1 = stream::ReadExtended(s);
    a->spare2 = stream::ReadExtended(s);
    // Longer units from a file are cut to the same 30 characters as units from a profile.
    a->xunit = ReadShortString(s).substr(0, MaxUnitLength);
    a->yunit = ReadShortString(s).substr(0, MaxUnitLength);
    if (version >= 3) {
        a->scrollbars = stream::ReadBool(s);
        a->square = stream::ReadBool(s);
    }
    if (version >= 13) {
        a->userticks = stream::ReadBool(s);
        // The four numbers are in the stream only when the flag is set, so reading them without it
        // would eat into the fields that follow.
        if (a->userticks) {
            a->xstep = stream::ReadExtended(s);
            a->ystep = stream::ReadExtended(s);
            a->xorigin = stream::ReadExtended(s);
            a->yorigin = stream::ReadExtended(s);
        }
    } else if (version >= 11) {
        stream::ReadInt32(s);  // held here once, no longer used
    }
    // The member's own default is 0; files before version 17 have no pen width and get 1.
    a->axespenwidth = 1;
    if (version >= 17) {
        a->axespenwidth = int16_t(StoredPenWidth(stream::ReadInt16(s)));
        a->textsizedelta = stream::ReadInt16(s);
    }
    if (version >= 20)
        a->grid = stream::ReadInt32(s);
    if (version >= 24) {
        a->xpimarks = stream::ReadInt32(s);
        a->ypimarks = stream::ReadInt32(s);
        a->xpilabels = stream::ReadInt32(s);
        a->ypilabels = stream::ReadInt32(s);
    }
    return a;
}

// Has to be read back as version 24 or later. Old range ends are not written again as formula
// blocks: each end becomes its text followed by its value.
void t_assen::SaveToStream(stream::Stream& s)
{
    textsizedelta = int16_t(TextSizeDelta);
    stream::WriteBool(s, xlog);
    stream::WriteBool(s, ylog);
    WriteRangeEnd(s, xmintext, xmin);
    WriteRangeEnd(s, xmaxtext, xmax);
    WriteRangeEnd(s, ymintext, ymin);
    WriteRangeEnd(s, ymaxtext, ymax);
    WriteShortString(s, xname);
    WriteShortString(s, yname);
    stream::WriteExtended(s, spare1);
    stream::WriteExtended(s, spare2);
    WriteShortString(s, xunit);
    WriteShortString(s, yunit);
    stream::WriteBool(s, scrollbars);
    stream::WriteBool(s, square);
    stream::WriteBool(s, userticks);
    // Steps and origins held while userticks is off are not stored; after loading they are 0.
    if (userticks) {
        stream::WriteExtended(s, xstep);
        stream::WriteExtended(s, ystep);
        stream::WriteExtended(s, xorigin);
        stream::WriteExtended(s, yorigin);
    }
    stream::WriteInt16(s, axespenwidth);
    stream::WriteInt16(s, textsizedelta);
    stream::WriteInt32(s, grid);
    stream::WriteInt32(s, xpimarks);
    stream::WriteInt32(s, ypimarks);
    stream::WriteInt32(s, xpilabels);
    stream::WriteInt32(s, ypilabels);
}

}  // namespace graphing
