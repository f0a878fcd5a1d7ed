// The reader of web answers fed with any bytes, in both layouts: the first byte chooses the
// answer to the question about another survey's block (Yes, No or Cancel). Every block kept is
// one case, no more cases than blocks, check cells set only the options their variable has, and
// an open answer's line breaks are CR LF.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/messages/messages.h"
#include "stats/data/dataset.h"
#include "stats/survey/survey.h"
#include "stats/survey/webanswers.h"

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

class tanswersink : public common::tmessagesink {
public:
    int answer = common::mrYes;
    int asked = 0;
    int ShowMessage(const std::string&, const std::string&, int, uint16_t) override
    {
        ++asked;
        return answer;
    }
    bool AskText(const std::string&, const std::string&, std::string&) override { return false; }
};

std::unique_ptr<stats::tenquete> Survey()
{
    using namespace stats;
    auto e = std::make_unique<tenquete>();
    e->surveyId = "{ID}";
    e->dataSet = NewDataSet();
    tvarlist& vars = *e->dataSet->variables;
    for (int16_t kind : {KindText, KindInteger, KindReal, KindText, KindMemo, KindLabels, KindAnswerSet})
        vars.Add(tvariabele::Create("v", kind));
    for (int k = 0; k < 25; ++k)
        vars[6].options().Add(tmultipunt::Create());
    vars.Add(tvariabele::CreateYesNo());
    LayoutCaseRecord(vars);
    ResetBlankCase(*e->dataSet);
    return e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    tanswersink sink;
    common::tmessagesink* previous = common::SetMessageSink(&sink);
    const int answers[] = {common::mrYes, common::mrNo, common::mrCancel};
    sink.answer = answers[data[0] % 3];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // One survey for every run (making a data set is the dearest part of a small input).
    static std::unique_ptr<stats::tenquete> e = Survey();
    e->dataSet->cases->Clear();
    const stats::twebanswerlines file = stats::SplitWebAnswers(bytes);
    int opens = 0;
    for (const std::string& line : file.lines) {
        Check(line.find('\n') == std::string::npos);
        opens += line == "(";
    }
    const stats::twebreadcount count = stats::ReadWebAnswers(*e, file);
    const stats::tsetup& ds = *e->dataSet;
    Check(count.added == ds.cases->Count());
    Check(count.added <= opens);
    Check(!count.stopped || sink.answer == common::mrCancel);
    Check(sink.answer != common::mrCancel || sink.asked <= 1);
    uint64_t members = 0;
    for (int k = 1; k <= 25; ++k)
        members |= uint64_t(1) << (k <= 21 ? k + 9 : k + 10);
    for (const stats::tpersoon& c : *ds.cases) {
        stats::tgegrecord h;
        stats::LoadCaseValue(&ds, (*ds.variables)[6], &c, h);
        Check((h.answers & ~members) == 0);
        stats::LoadCaseValue(&ds, (*ds.variables)[4], &c, h);
        const std::string memo = h.textvalue.value_or("");
        for (size_t i = 0; i < memo.size(); ++i) {  // line breaks of an open answer are CR LF
            if (memo[i] == '\r')
                Check(i + 1 < memo.size() && memo[i + 1] == '\n');
            if (memo[i] == '\n')
                Check(i > 0 && memo[i - 1] == '\r');
        }
    }
    common::SetMessageSink(previous);
    return 0;
}
