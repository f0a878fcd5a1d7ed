// The category table: Bayes' rule with exact fractions, its editing, and the ".bayes" file read
// back, refused when cut or newer, never half kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/streamrecords.h"
#include "platform/rtl/rtl.h"
#include "platform/stream/stream.h"
#include "stats/app/globals.h"
#include "stats/modules/bayes/bayesmodel.h"

namespace stats {
namespace {

// Gives each category the likelihood 0.5 and leaves its name alone. It ends with Calculate, so
// sums and validity can be read at once.
void SetPriors(tbayescatlist& l, const std::vector<std::string>& priors) {
    l.categorieen.resize(priors.size());
    for (size_t i = 0; i < priors.size(); ++i) {
        l.categorieen[i].object.prior.SetText(priors[i]);
        l.categorieen[i].object.likelihood.SetText("0.5");
    }
    l.Calculate();
}

std::vector<uint8_t> Bytes(const tbayescatlist& l) {
    stream::MemoryStream m;
    l.SaveToStream(m);
    return m.Bytes();
}

// Calculate isn't called here: Create has to hand back a table that is already worked out.
TEST(BayesCategories, DefaultTableGivesTheScreeningPosteriors) {
    auto l = tbayescatlist::Create();
    ASSERT_EQ(l->Count(), 2);
    EXPECT_TRUE(l->geldig);
    const tbayescat& d = l->categorieen[0].object;
    const tbayescat& n = l->categorieen[1].object;
    EXPECT_EQ(l->categorieen[0].text, "Disease");
    EXPECT_EQ(l->categorieen[1].text, "No disease");
    EXPECT_EQ(d.prior.displaytext, "0.01");
    EXPECT_EQ(d.likelihood.displaytext, "0.9");
    EXPECT_EQ(n.prior.displaytext, "0.99");
    EXPECT_EQ(n.likelihood.displaytext, "0.09");
    // 0.01 x 0.9 = 0.009 and 0.99 x 0.09 = 0.0891 add up to 0.0981, the divisor of both
    // posteriors.
    EXPECT_NEAR(double(d.product.value), 0.009, 1e-12);
    EXPECT_NEAR(double(n.product.value), 0.0891, 1e-12);
    EXPECT_NEAR(double(l->productsom.value), 0.0981, 1e-12);
    EXPECT_NEAR(double(d.posterior.value), 0.009 / 0.0981, 1e-12);
    EXPECT_EQ(d.product.displaytext, "0.009");
    // The cells show three decimals while the values keep their precision: 0.0891 appears as
    // 0.089, and 0.009 / 0.0981 = 0.0917 as 0.092.
    EXPECT_EQ(n.product.displaytext, "0.089");
    EXPECT_EQ(l->productsom.displaytext, "0.098");
    EXPECT_EQ(d.posterior.displaytext, "0.092");
    EXPECT_EQ(n.posterior.displaytext, "0.908");
}

TEST(BayesCategories, PriorsMustAddUpToOne) {
    // Fractions, percentages and decimals may be mixed, and a comma counts as a decimal sign: 0.5
    // + 0,99 shows 1.49. Three thirds must give exactly 1, not a rounded sum just below it.
    struct tcase {
        std::vector<std::string> priors;
        bool valid;
        const char* sum;
    } cases[] = {
        {{"0.5", "0.25", "1/4"}, true, "1"},
        {{"1/3", "1/3", "1/3"}, true, "1"},
        {{"50%", "1/2"}, true, "1"},
        {{"0.3", "0.3"}, false, "0.6"},
        {{"0.5", "0,99"}, false, "1.49"},
    };
    for (const tcase& c : cases) {
        tbayescatlist l;
        SetPriors(l, c.priors);
        EXPECT_EQ(l.geldig, c.valid) << c.sum;
        EXPECT_EQ(l.priorsom.displaytext, c.sum);
    }
    // A typed fraction stays a fraction, in its cell and in its product; posteriors are decimals.
    tbayescatlist l;
    SetPriors(l, {"0.5", "0.25", "1/4"});
    EXPECT_EQ(l.categorieen[2].object.prior.displaytext, "1/4");
    l.categorieen[2].object.likelihood.SetText("1/3");
    l.Calculate();
    // 1/4 x 1/3, kept as a fraction because both factors were typed or held exactly.
    EXPECT_EQ(l.categorieen[2].object.product.displaytext, "1/12");
    EXPECT_FALSE(l.categorieen[2].object.posterior.exact);
    // Invalid priors leave the products and posteriors as they were.
    const tbreuk product = l.categorieen[0].object.product;
    // The priors now add up to 0.3 + 0.25 + 0.25 = 0.8. The product must stay at the earlier 0.5 x
    // 0.5 = 0.25 and not become 0.15.
    l.categorieen[0].object.prior.SetText("0.3");
    l.Calculate();
    EXPECT_FALSE(l.geldig);
    EXPECT_EQ(l.categorieen[0].object.product.value, product.value);
}

TEST(BayesCategories, InsertAndDelete) {
    auto l = tbayescatlist::Create();
    l->InsertCategory(false, 1);  // after the last: appended
    l->Calculate();
    ASSERT_EQ(l->Count(), 3);
    EXPECT_EQ(l->categorieen[2].text, "");
    EXPECT_FALSE(l->categorieen[2].object.prior.valid);
    EXPECT_TRUE(l->geldig);  // the empty prior counts 0
    // True inserts before the given index, so "Disease" moves from 0 to 1 and the table has four
    // rows, the outer two empty.
    l->InsertCategory(true, 0);
    EXPECT_EQ(l->categorieen[1].text, "Disease");
    // Indices shift after each deletion: the first call removes the front empty row, the second
    // the empty row now at 2, the third "Disease". Only "No disease" is left.
    EXPECT_TRUE(l->DeleteCategory(0));
    EXPECT_TRUE(l->DeleteCategory(2));
    EXPECT_TRUE(l->DeleteCategory(0));
    ASSERT_EQ(l->Count(), 1);
    // The last category can't be deleted; the refusal is reported by false and the table stays as
    // it is.
    EXPECT_FALSE(l->DeleteCategory(0));
    EXPECT_EQ(l->Count(), 1);
}

TEST(BayesCategoryFile, WrittenAndReadBack) {
    auto l = tbayescatlist::Create();
    l->InsertCategory(false, 1);
    l->categorieen[2].text = std::string(300, 'x');
    // The priors now add up to 4/3, so the round trip also covers a table whose priors are not
    // valid.
    l->categorieen[2].object.prior.SetText("1/3");
    l->categorieen[2].object.prior.reserved[0] = 7;  // bytes of an older writer come back as read
    l->categorieen[0].text = "";
    l->Calculate();
    stream::MemoryStream m(Bytes(*l));
    // The stream begins with the version at byte 0 and the category count at byte 4; the first
    // name's length follows at byte 8. The damage test below patches these same offsets.
    EXPECT_EQ(stream::ReadInt32(m), 2);
    m.Seek(8);
    EXPECT_EQ(stream::ReadInt32(m), 0);  // the empty name is the count 0
    m.Seek(0);
    auto back = tbayescatlist::LoadFromStream(m);
    ASSERT_EQ(back->Count(), 3);
    EXPECT_EQ(back->categorieen[0].text, "");
    EXPECT_EQ(back->categorieen[1].text, "No disease");
    // Of the 300 characters 255 come back, the longest name this test expects from the file.
    EXPECT_EQ(back->categorieen[2].text, std::string(255, 'x'));
    for (int i = 0; i < 3; ++i) {
        const tbayescat& a = l->categorieen[size_t(i)].object;
        const tbayescat& b = back->categorieen[size_t(i)].object;
        // Both the typed text and the value are compared, so 1/3 has to return as the same
        // fraction and not merely as a close decimal.
        EXPECT_EQ(a.prior.inputtext, b.prior.inputtext);
        EXPECT_EQ(a.prior.value, b.prior.value);
        EXPECT_EQ(a.likelihood.inputtext, b.likelihood.inputtext);
        EXPECT_EQ(a.likelihood.value, b.likelihood.value);
        EXPECT_EQ(a.prior.exact, b.prior.exact);
    }
    EXPECT_EQ(back->categorieen[2].object.prior.reserved[0], 7);
    EXPECT_EQ(back->priorsom.displaytext, l->priorsom.displaytext);
}

TEST(BayesCategoryFile, RefusesCutDamagedAndNewerFiles) {
    const std::vector<uint8_t> whole = Bytes(*tbayescatlist::Create());
    // Tries each proper prefix, from the empty stream to one byte short, so a cut within any field
    // has to raise read_error.
    for (size_t n = 0; n < whole.size(); ++n) {
        stream::MemoryStream m(whole.data(), n);
        EXPECT_THROW(tbayescatlist::LoadFromStream(m), stream::read_error) << n;
    }
    // Overwrites four bytes of a copy, lowest byte first, as the stream stores its integers:
    // 100000 becomes A0 86 01 00. The whole file itself stays intact for the next case.
    auto patched = [&](size_t at, int32_t v) {
        std::vector<uint8_t> b = whole;
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
        return stream::MemoryStream(std::move(b));
    };
    // Version 3 is one above the version written, and has its own exception type, apart from that
    // for damaged data.
    stream::MemoryStream newer = patched(0, 3);
    EXPECT_THROW(tbayescatlist::LoadFromStream(newer), newer_version_error);
    // A negative count, one category more than the two present, and a count far beyond what the
    // stream could hold.
    for (int32_t count : {-1, 3, 1 << 30}) {
        stream::MemoryStream m = patched(4, count);
        EXPECT_THROW(tbayescatlist::LoadFromStream(m), stream::read_error) << count;
    }
    // Replaces the length of the first name by one far larger than the bytes that follow.
    stream::MemoryStream longname = patched(8, 100000);
    EXPECT_THROW(tbayescatlist::LoadFromStream(longname), stream::read_error);
}

TEST(BayesDistribution, OwnShapesAreDrawnInTheirRanges) {
    // A fixed seed makes the random shapes the same in each run.
    rtl::SetRandSeed(5);
    auto d = tbayesdist::Create();
    // The table can be read one place outside 0 to 79 on either side, where the shape is 0.
    EXPECT_EQ(d->eigenprior[-1], 0);
    EXPECT_EQ(d->eigenprior[80], 0);
    for (int k = 0; k <= 79; ++k) {
        EXPECT_GE(d->eigenprior[k], 10);
        EXPECT_LE(d->eigenprior[k], 24);
    }
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) {
        EXPECT_GE(d->eigenlikelihood[k], 5);
        EXPECT_LE(d->eigenlikelihood[k], 24);
        EXPECT_EQ(d->prior[k], 0);
    }
    // The maximum is small but not zero, although the prior itself is still 0 in each class.
    EXPECT_EQ(d->priormax, 0.0001L);
    EXPECT_EQ(d->eigenpriormax, 40);
    EXPECT_EQ(d->eigenlikmax, 40);
}

}  // namespace
}  // namespace stats
