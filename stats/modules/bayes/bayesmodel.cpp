/*
 * Holds the category table and the discrete model of the Bayes window, and computes posteriors
 * from priors and likelihoods. Only names, priors and likelihoods go to a stream; loading reads
 * them back and runs Calculate to derive the rest. InsertCategory and DeleteCategory change the
 * lines alone, so sums and posteriors stay as they were until Calculate runs again. Both documents
 * live in function-local slots that own them, while the accessors hand out plain pointers.
 */
#include "stats/modules/bayes/bayesmodel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/records/streamrecords.h"
#include "stats/app/documentversion.h"
#include "stats/app/globals.h"

namespace stats {

namespace {

std::unique_ptr<tbayescatlist>& CategoriesSlot() {
    static std::unique_ptr<tbayescatlist> list;
    return list;
}

std::unique_ptr<tbayesdist>& DistributionSlot() {
    static std::unique_ptr<tbayesdist> model;
    return model;
}

tbayesline Line(const char* name, const char* prior, const char* likelihood) {
    tbayesline l;
    l.text = name;
    l.object.prior.SetText(prior);
    l.object.likelihood.SetText(likelihood);
    return l;
}

// Reduce goes first so that the text is made from the reduced fraction.
void Rebuild(tbreuk& f) {
    f.Reduce();
    f.MakeText(false);
}

}  // namespace

// ------------------------------------------------------------------------------ categories
tbayescat tbayescat::CreateFromStream(stream::Stream& s) {
    tbayescat c;
    c.prior = tbreuk::CreateFromStream(s);
    c.likelihood = tbreuk::CreateFromStream(s);
    return c;
}

// The order, prior then likelihood, must match CreateFromStream, since the records carry no tags.
void tbayescat::SaveToStream(stream::Stream& s) const {
    prior.SaveToStream(s);
    likelihood.SaveToStream(s);
}

std::unique_ptr<tbayescatlist> tbayescatlist::Create() {
    auto list = std::make_unique<tbayescatlist>();
    // The fraction reader takes a comma for the decimal point as well.
    list->categorieen.push_back(Line("Disease", "0.01", "0.90"));
    list->categorieen.push_back(Line("No disease", "0,99", "0.09"));
    list->Calculate();
    return list;
}

std::unique_ptr<tbayescatlist> tbayescatlist::LoadFromStream(stream::Stream& s) {
    const int32_t version = stream::ReadInt32(s);
    CheckDocumentVersion(version, BayesFileVersion);
    const int32_t count = stream::ReadInt32(s);
    // Checked before reserve, so a corrupt count cannot ask for a huge allocation. The product is
    // taken in 64 bits because a large int32 count times 60 would overflow; a count of 3 needs at
    // least 180 bytes left.
    if (count < 0 || int64_t(count) * MinCategoryRecordBytes > s.Remaining())
        throw stream::read_error("category count beyond the file");
    auto list = std::make_unique<tbayescatlist>();
    list->categorieen.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        tbayesline l;
        l.text = common::ReadStreamString(s);
        l.object = tbayescat::CreateFromStream(s);
        list->categorieen.push_back(std::move(l));
    }
    list->Calculate();
    return list;
}

std::unique_ptr<tbayescatlist> tbayescatlist::CreateFromFile(const std::string& path) {
    stream::MemoryStream m;
    m.LoadFromFile(path, LargestBayesFile);
    return LoadFromStream(m);
}

void tbayescatlist::SaveToStream(stream::Stream& s) const {
    stream::WriteInt32(s, BayesFileVersion);
    stream::WriteInt32(s, int32_t(categorieen.size()));
    for (const tbayesline& l : categorieen) {
        common::WriteStreamString(s, l.text);
        l.object.SaveToStream(s);
    }
}

void tbayescatlist::SaveToFile(const std::string& path) const {
    stream::MemoryStream m;
    SaveToStream(m);
    m.SaveToFile(path);
}

void tbayescatlist::InsertCategory(bool before, int position) {
    // Out-of-range positions are pulled to the nearest line: with 3 lines, position 9 becomes 2,
    // so "after" inserts at 3 (the end) and "before" at 2. An empty table gives 0 either way.
    position = std::clamp(position, 0, std::max(0, Count() - 1));
    const int at = before || categorieen.empty() ? position : position + 1;
    categorieen.insert(categorieen.begin() + at, tbayesline{});
}

bool tbayescatlist::DeleteCategory(int position) {
    if (Count() <= 1 || position < 0 || position >= Count()) return false;
    categorieen.erase(categorieen.begin() + position);
    return true;
}

void tbayescatlist::Calculate() {
    // The sums start inexact and stay so: they and the posteriors show as decimals.
    priorsom = tbreuk();
    priorsom.Clear();
    for (const tbayesline& l : categorieen) priorsom.Add(l.object.prior);
    // A tolerance, because the sum is inexact. When it fails, products, posteriors and productsom
    // keep their earlier values, so geldig must be consulted before they are used.
    geldig = std::fabs(priorsom.value - 1) < 1e-5L;
    if (geldig) {
        productsom = tbreuk();
        productsom.Clear();
        for (tbayesline& l : categorieen) {
            tbayescat& c = l.object;
            c.product = tbreuk::CreateCopy(c.prior);
            c.product.Multiply(c.likelihood);
            productsom.Add(c.product);
        }
        // A second pass, since every posterior needs the complete productsom. For the starting
        // table the products are 0.009 and 0.0891, their sum 0.0981, and the posterior of
        // "Disease" about 0.0917.
        for (tbayesline& l : categorieen) {
            tbayescat& c = l.object;
            c.posterior = tbreuk::CreateCopy(c.product);
            c.posterior.Divide(productsom);
        }
    }
    // Runs for an invalid table too, so that priorsom's text follows the current priors.
    for (tbayesline& l : categorieen) {
        Rebuild(l.object.prior);
        Rebuild(l.object.likelihood);
        Rebuild(l.object.product);
        Rebuild(l.object.posterior);
    }
    Rebuild(priorsom);
    Rebuild(productsom);
}

// ------------------------------------------------------------------------------ discrete model
std::unique_ptr<tbayesdist> tbayesdist::Create() {
    auto d = std::make_unique<tbayesdist>();
    // Classes outside 0 to 79 keep the zero they were initialised with.
    for (int k = 0; k <= 79; ++k) d->eigenprior[k] = 10 + rtl::Random(15);
    for (int k = BayesFirstClass; k <= BayesLastClass; ++k) d->eigenlikelihood[k] = 5 + rtl::Random(20);
    return d;
}

// ------------------------------------------------------------------------------ globals
tbayescatlist* BayesCategories() { return CategoriesSlot().get(); }
// Replacing the list destroys the previous one, so pointers obtained earlier from BayesCategories
// become invalid.
void SetBayesCategories(std::unique_ptr<tbayescatlist> list) { CategoriesSlot() = std::move(list); }
tbayesdist* BayesDistribution() { return DistributionSlot().get(); }
void SetBayesDistribution(std::unique_ptr<tbayesdist> model) { DistributionSlot() = std::move(model); }

void ResetBayesModels() {
    CategoriesSlot().reset();
    DistributionSlot().reset();
}

}  // namespace stats
