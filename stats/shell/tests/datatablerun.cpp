// The data table as the program runs it (startenmodule(1000)): shortcut keys while a cell of the
// table or the card tray is typed in, and the sample window closed each way, after which the
// table and its data set are back; the save prompt when the run ends with the table.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "platform/shell/shell.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/choice/choiceforms.h"
#include "stats/math/variableops.h"
#include "stats/shell/datatable/ppnform.h"
#include "stats/shell/datatable/steekproefform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/gridkeys.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using widgets::TDrawGrid;

namespace {

class DataTableRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        shelltest::ResetShellGlobals();
        RegisterLaunchers();
        CurrentDataSet = shelltest::RealDataSet(6, [](int i) { return i * 1.5L; });
    }
    void TearDown() override { shelltest::ResetShellGlobals(); }
    // Runs the data table as the program does; act works on it while it is shown.
    void RunTable(std::function<void(Tppnform&)> act)
    {
        bool acted = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* table = qobject_cast<Tppnform*>(m);
            ASSERT_NE(table, nullptr) << m->metaObject()->className();
            act(*table);
            acted = true;
        });
        int code = 1000;
        startenmodule(code);
        EXPECT_TRUE(acted);
    }

    // Acts on the second data table, the sample's, once it is the modal window.
    static void WhenSampleShown(Tppnform& table, std::function<void(Tppnform&)> act)
    {
        auto* poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, tries, &table, act] {
            auto* sample = qobject_cast<Tppnform*>(QApplication::activeModalWidget());
            const bool shown = sample && sample != &table;
            if (!shown && ++*tries < 500) return;
            poll->stop();
            poll->deleteLater();
            if (shown) act(*sample);
        });
        poll->start(10);
    }

    common::trecordingsink sink;
    shell::trecordingopener opener;  // F1 and Help open nothing for real
    tchoiceforms choices;
    TresourcesForm resources;
};

TEST_F(DataTableRun, ShortcutKeysWhileACellIsTypedInLeaveTheTableAndCardTrayWorking)
{
    RunTable([&](Tppnform& w) {
        auto* grid = w.findChild<TDrawGrid*>(QStringLiteral("DrawGrid1"));
        ASSERT_NE(grid, nullptr);
        grid->setFocus();
        EXPECT_TRUE(testsupport::SendShortcutKeysToOpenEditor(*grid, [grid] {
            grid->FocusCell(1, 1);
            QTest::keyClick(grid, Qt::Key_7);
        }));
        w.ToggleView();
        auto* cards = w.findChild<TDrawGrid*>(QStringLiteral("DrawGrid2"));
        ASSERT_NE(cards, nullptr);
        cards->setFocus();
        EXPECT_TRUE(testsupport::SendShortcutKeysToOpenEditor(*cards, [cards] {
            cards->FocusCell(1, 0);
            cards->ShowEditor();
        }));
        EXPECT_TRUE(w.isVisible());
        CurrentDataSet->changed = false;
        w.close();
    });
}

// Help > Website opens the profile's web address; without one it is greyed, not silently idle.
TEST_F(DataTableRun, TheWebsiteEntryIsOfferedOnlyWithAWebAddress)
{
    const struct {
        const char* www;
        bool offered;
    } cases[] = {{"", false}, {"www.example.org", false}, {"https://example.org/tabulon", true}};
    const std::string kept = CurrentProfile->www;
    for (const auto& c : cases) {
        CurrentProfile->www = c.www;
        shell::trecordingopener opened;
        RunTable([&](Tppnform& w) {
            auto* web = w.findChild<QAction*>(QStringLiteral("Website1"));
            ASSERT_NE(web, nullptr);
            EXPECT_EQ(web->isEnabled(), c.offered) << c.www;
            if (web->isEnabled()) web->trigger();
            w.close();
        });
        ASSERT_EQ(opened.Opened().size(), c.offered ? 1u : 0u) << c.www;
        if (c.offered) {
            EXPECT_EQ(opened.Opened()[0].toString().toStdString(), c.www);
        }
    }
    CurrentProfile->www = kept;
}

// The sample window closed by its Close button, by File > Close and by its close box: each time
// the table is shown again on its own data set, with the variable computed before the draw; the
// run goes on until the table closes, which asks to save the changed data set first.
TEST_F(DataTableRun, ClosingTheSampleWindowEveryWayReturnsToTheTable)
{
    StartCodeCopy = 1000;  // started on the data table: the run ends with it
    InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create("computed", KindInteger), -2);
    CurrentDataSet->changed = true;
    const std::function<void(Tppnform&)> closes[] = {
        [](Tppnform& s) { s.findChild<QToolButton*>(QStringLiteral("CloseButton1"))->click(); },
        [](Tppnform& s) { s.Hoofdmenu2->trigger(); },
        [](Tppnform& s) { s.close(); },
    };
    int returned = 0;
    Tppnform* running = nullptr;
    // One way per turn of the table's own loop: a table whose run the sample ended would never
    // get to the next.
    std::function<void(size_t)> round = [&](size_t way) {
        Tppnform& table = *running;
        if (way == std::size(closes)) {
            // The run would end: the changed data set is offered for saving; Cancel keeps it.
            sink.answers = {common::mrCancel};
            table.close();
            EXPECT_TRUE(table.isVisible());
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_NE(sink.messages[0].text.find("has changed"), std::string::npos) << sink.messages[0].text;
            sink.answers = {common::mrNo};
            table.close();
            return;
        }
        bool sampled = false;
        testsupport::OnNextModal(
            [&](QWidget* d) {
                auto* form = qobject_cast<Tsteekproefform*>(d);
                ASSERT_NE(form, nullptr) << d->metaObject()->className();
                form->SpinEdit1->setValue(3);
                WhenSampleShown(table, [&](Tppnform& sample) {
                    EXPECT_FALSE(table.isVisible());
                    EXPECT_EQ(CurrentDataSet->cases->Count(), 3);
                    sampled = true;
                    closes[way](sample);
                });
                form->OKBtn->click();
            },
            &table);
        table.findChild<QAction*>(QStringLiteral("Drawonesample1"))->trigger();
        EXPECT_TRUE(sampled);
        EXPECT_TRUE(table.isVisible());
        ASSERT_EQ(CurrentDataSet->variables->Count(), 2);
        EXPECT_EQ((*CurrentDataSet->variables)[1].name, "computed");
        EXPECT_EQ(CurrentDataSet->cases->Count(), 6);
        EXPECT_TRUE(sink.messages.empty()) << sink.messages.front().text;
        ++returned;
        QTimer::singleShot(50, &table, [&round, way] { round(way + 1); });
    };
    RunTable([&](Tppnform& table) {
        running = &table;
        round(0);
    });
    EXPECT_EQ(returned, 3);
    EXPECT_EQ(sink.messages.size(), 2u);
    ASSERT_TRUE(CurrentDataSet);
    EXPECT_EQ(CurrentDataSet->variables->Count(), 2);
}

// The sample is a data set of its own without a file: its window names the file the sample was
// drawn from; a data set not saved yet has no file name, and the sample's own title stands.
TEST_F(DataTableRun, TheSampleWindowNamesTheFileItWasDrawnFrom)
{
    const struct {
        const char* file;
        const char* caption;
    } cases[] = {{"class.tbn", "Data analysis : Sample : 4 records from file class.tbn"},
                 {"", "Data analysis : Sample : 4 records from file File : <New>"}};
    for (const auto& c : cases) {
        CurrentDataSet->name = c.file;
        std::string caption;
        RunTable([&](Tppnform& table) {
            testsupport::OnNextModal(
                [&](QWidget* d) {
                    auto* form = qobject_cast<Tsteekproefform*>(d);
                    ASSERT_NE(form, nullptr) << d->metaObject()->className();
                    form->SpinEdit1->setValue(4);
                    WhenSampleShown(table, [&](Tppnform& sample) {
                        caption = sample.windowTitle().toStdString();
                        sample.Hoofdmenu2->trigger();
                    });
                    form->OKBtn->click();
                },
                &table);
            table.findChild<QAction*>(QStringLiteral("Drawonesample1"))->trigger();
            EXPECT_EQ(CurrentDataSet->name, c.file) << "the data set keeps its own name";
            table.close();
        });
        EXPECT_EQ(caption, c.caption);
    }
}

}  // namespace
