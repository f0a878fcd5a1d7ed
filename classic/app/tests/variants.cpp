// The Classic edition's variants of the shared routines that reach below the edition.
#include <gtest/gtest.h>

#include "classic/app/edition.h"
#include "common/download/download.h"
#include "stats/app/tests/editionswitch.h"

namespace {

// The download helpers below the edition take its web test with it.
TEST(ClassicVariants, TheWebTestGoesDownToTheDownloadHelpers) {
    {
        editiontest::teditionswitch classic(classic::ClassicEdition());
        EXPECT_TRUE(common::WebHttpOnly);
        EXPECT_FALSE(common::WebAddressExists("http:\\\\example.org\\x.tbn"));
    }
    EXPECT_FALSE(common::WebHttpOnly);
}

}  // namespace
