// The shared output windows the start-up of the statistics program makes once and every result
// window uses: the data table's output dialog, the output-target choice and the printing window.
// While the holder lives they are the shared instances, and pictures sent to the word processor
// go into its document.
#pragma once

#include <memory>

namespace stats {

class Tprintppnform;
class Tprintselform;
class TAbortForm;

class toutputforms {
public:
    toutputforms();
    ~toutputforms();
    toutputforms(const toutputforms&) = delete;
    toutputforms& operator=(const toutputforms&) = delete;

private:
    std::unique_ptr<Tprintppnform> printppn_;  // made first, as the start-up orders them
    std::unique_ptr<Tprintselform> printsel_;
    std::unique_ptr<TAbortForm> abort_;
};

}  // namespace stats
