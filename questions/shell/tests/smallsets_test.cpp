// Small question sets written by hand that ask for large work: pages of the small rich texts (a
// picture declared 100000 pixels a side, the largest font height, ten thousand nested groups, a
// word of a million letters, the widest table cell, the largest spacing), a question declaring a
// thousand million answers, and questions declaring the largest 32-bit count of sub-questions or
// of extra words. Quizwright's editor and its player each open the set as the program starts
// them and draw it: a set whose counts its bytes cannot hold is refused with the program's
// message for a damaged file and the default set stands, a page nested too deeply is refused
// with the rich-text reader's message; every page is laid out in a few pages.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTemporaryDir>

#include "common/messages/messages.h"
#include "platform/richtext/ui/richtextui.h"
#include "questions/model/questionset.h"
#include "questions/shell/quizwrightstart.h"
#include "questions/ui/quizwrightside.h"
#include "testsupport/qtapp.h"
#include "testsupport/smalldocuments.h"

namespace {

// The marker the page's heading holds, to find its counts in the file: the word count stands
// just before the heading, the sub-question and answer counts just after it.
constexpr char Heading[] = "HEADING";

struct tsmallset {
    std::string name;
    std::string page;                              // the page's rich text
    std::function<void(std::string&, size_t)> patch;  // given the file and the heading's place
    bool refused = false;
    std::string pageMessage = {};  // said of a page the rich-text reader refuses
};

void Put32(std::string& file, size_t at, int32_t v) { std::memcpy(file.data() + at, &v, 4); }

std::string SetFile(const tsmallset& s, const std::string& path)
{
    auto set = questions::tles::CreateNew();
    set->root->children.clear();
    auto page = questions::tquestion::Create();
    page->title = "Vraag";
    page->name = Heading;
    page->text = common::tRVF(s.page.data(), s.page.size());
    set->root->children.push_back(std::move(page));
    questions::WriteLesson(*set, path);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string file = bytes.str();
    if (s.patch) {
        const size_t at = file.find(Heading);
        s.patch(file, at);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << file;
    }
    return file;
}

TEST(SmallSets, EachOpensInTheEditorAndThePlayerOrIsRefusedAsDamaged)
{
    questions::StartQuizwrightSide();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<tsmallset> sets;
    for (const auto& t : testsupport::SmallRichTexts()) sets.push_back({t.name, t.rtf, {}});
    for (tsmallset& s : sets)
        if (s.name == "ten thousand nested groups") s.pageMessage = "The RTF document is nested too deeply.";
    const std::string page = "{\\rtf1 Vraag}";
    const size_t after = sizeof(Heading) - 1;
    sets.push_back({"a thousand million answers declared", page, [&](std::string& f, size_t at) { Put32(f, at + after + 4, 1000000000); }});
    sets.push_back({"the largest count of sub-questions", page,
                    [&](std::string& f, size_t at) { Put32(f, at + after, INT32_MAX); }, true});
    sets.push_back({"the largest count of extra words", page, [](std::string& f, size_t at) { Put32(f, at - 8, INT32_MAX); }, true});
    for (bool player : {false, true}) {
        for (size_t i = 0; i < sets.size(); ++i) {
            const tsmallset& s = sets[i];
            const std::string what = std::string(player ? "player: " : "editor: ") + s.name;
            const std::string path = dir.filePath(QString("set%1.les").arg(i)).toStdString();
            SetFile(s, path);
            common::trecordingsink sink;
            const auto start = questions::ReadQuizwrightArguments(player ? std::vector<std::string>{"PLAY", path}
                                                                         : std::vector<std::string>{path});
            std::unique_ptr<questions::tles> current = questions::StartLesson(start.setArguments, dir.path().toStdString());
            std::unique_ptr<QWidget> window = questions::ShowStartWindow(start, current);
            QApplication::processEvents();
            EXPECT_FALSE(window->grab().toImage().isNull()) << what;
            if (s.refused) {
                ASSERT_EQ(sink.messages.size(), 1u) << what;
                EXPECT_EQ(sink.messages[0].text, questions::UnreadableLessonText(path)) << what;
                EXPECT_NE(current->filename, path) << what;  // the default set, nothing of the file
            } else {
                std::vector<std::string> said;
                for (const auto& m : sink.messages) said.push_back(m.text);
                EXPECT_EQ(said, s.pageMessage.empty() ? std::vector<std::string>{} : std::vector<std::string>{s.pageMessage})
                    << what;
                EXPECT_EQ(current->filename, path) << what;
            }
            for (richtext::ui::TextView* view : window->findChildren<richtext::ui::TextView*>())
                EXPECT_LT(view->document()->documentLayout()->documentSize().height(), 20000) << what;
            window->close();
        }
    }
}

}  // namespace
