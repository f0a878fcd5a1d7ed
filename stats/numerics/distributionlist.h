// The list of distributions that the distributions window draws, with the window's axis
// settings, and its ".dst" file: the six axis reals, an int32 count n and n distribution records
// of 51 bytes, little-endian, without a version word. (Only the name is shared with the graph
// document of the graphing program.)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/numerics/distribution.h"

namespace stats {

class tfunctielijst {
public:
    // The defaults of a new list: ticks and the top of the vertical axis left to the window
    // (the missing value), the horizontal axis from -3 to 3, the vertical one from 0.
    static std::unique_ptr<tfunctielijst> CreateDefault();

    // Reads a list at the stream's position. A stream that ends inside the settings or a record,
    // a count that is negative or beyond the bytes left, a real that is not a number or a damaged
    // record throw stream::read_error, and no list is made.
    static std::unique_ptr<tfunctielijst> ReadFromStream(stream::Stream& s);
    // Reads a whole ".dst" file: as ReadFromStream, and bytes after the last record are a file of
    // another kind (the list has no version word to tell it by), refused as damaged.
    static std::unique_ptr<tfunctielijst> ReadDocument(stream::Stream& s);
    void WriteToStream(stream::Stream& s) const;

    // The list of a file (UTF-8 path) or of an http or https address (the start of the text,
    // in any case). A download that fails gives CreateDefault; a file that cannot be opened gives
    // an empty list with all six settings 0, on which the window falls back to its own axes. A
    // damaged or truncated list is refused with "cannot be read" and the name, and the result is
    // null.
    static std::unique_ptr<tfunctielijst> LoadFromFileOrUrl(const std::string& pathOrAddress);
    // Writes the list through a temporary file and a rename; stream::io_error when the file
    // cannot be written, and the old file is then as it was.
    void SaveToFile(const std::string& path) const;

    bool operator==(const tfunctielijst&) const = default;

    std::vector<tverdeling> distributions;  // in file order
    extended xtickdistance = 0;  // missing: chosen by the window
    extended firstxtick = 0;     // missing: the axis start
    extended xfrom = 0;
    extended xto = 0;
    extended yfrom = 0;          // no dialog sets it
    extended yto = 0;            // missing: 1.1 times the largest density on the horizontal range
};

}  // namespace stats
