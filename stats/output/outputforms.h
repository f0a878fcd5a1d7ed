// The shared output windows the start-up of the statistics program makes once and every result
// window uses: the output-target choice and the printing window. While the holder lives they are
// the shared instances, and pictures sent to the word processor go into its document.
#pragma once

#include <memory>

namespace stats {

class Tprintselform;
class TAbortForm;

class toutputforms {
public:
    toutputforms();
    ~toutputforms();
    toutputforms(const toutputforms&) = delete;
    toutputforms& operator=(const toutputforms&) = delete;

private:
    std::unique_ptr<Tprintselform> printsel_;
    std::unique_ptr<TAbortForm> abort_;
};

}  // namespace stats
