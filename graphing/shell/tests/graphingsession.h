// The program's state that the shell's window tests run in, as Curvello sets it up for a class:
// every item of the menus on, a profile that keeps files (so that closing asks about unsaved
// work), the shell's starters registered and an empty graph document. The items come back when
// the session ends.
#pragma once

#include <bitset>

#include "graphing/graph/calculusdocument.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/tests/graphwindowfixture.h"
#include "graphing/shell/launcher.h"
#include "graphing/shell/start/startup.h"

namespace graphing::testing {

class tgraphingsession {
public:
    tgraphingsession()
    {
        saveditems_ = itemSet;
        for (size_t i = 1; i <= 23; ++i) itemSet.set(i);
        profile_.left_to_right = true;
        profile_.bewaren_bestanden = true;
        currentProfile = &profile_;
        RegisterStarters();
        // The active formula of the last session's document goes with it, and so do the documents
        // an earlier test's modules kept (a module uses its own again when it starts, without its
        // definition dialog).
        activeFunction = nullptr;
        ResetModuleDocuments();
        currentGraphDocument = Document();
    }
    ~tgraphingsession()
    {
        currentProfile = nullptr;
        itemSet = saveditems_;
    }
    tgraphingsession(const tgraphingsession&) = delete;
    tgraphingsession& operator=(const tgraphingsession&) = delete;

private:
    tinstelobject profile_;
    std::bitset<256> saveditems_;
};

}  // namespace graphing::testing
