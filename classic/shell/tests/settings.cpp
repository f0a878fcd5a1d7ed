// The Classic settings window, opened as the teacher opens it (Ctrl+P or "Profiles" on the main
// menu): its pages, the binding of every control to its key, the keys it keeps, and the settings
// file written by Save and read by Open.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <random>
#include <variant>

#include "classic/shell/settings/settingstables.h"
#include "classic/shell/tests/classictest.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "stats/app/settings.h"
#include "stats/shell/settings/settingsform1.h"
#include "stats/shell/tilemenu/menuform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace stats;
using K = tsettingkind;
using testsupport::OnNextModal;

namespace {

// Captions come back in page order and as Qt stores them, mnemonic sign included, which is why a
// test below expects "&Options" and not "Options".
QStringList Tabs(const QTabWidget* tabs)
{
    QStringList l;
    for (int i = 0; i < tabs->count(); ++i) l << tabs->tabText(i);
    return l;
}

// The key's field is a variant of pointers to members; visiting it picks the alternative it holds,
// so a and b are compared in that member's own type.
bool SameValue(const tinstelobject& a, const tinstelobject& b, const ProfileKey& k)
{
    return std::visit([&](auto field) { return a.*field == b.*field; }, k.field);
}

// A profile of random values that every control can show: spin values within their fields,
// a secret proportion of -1 or thousandths, margins with an exact decimal text.
tinstelobject RandomProfile(unsigned seed)
{
    // The engine is seeded with the argument alone, so a failing seed named in a trace gives the
    // same profile again.
    std::mt19937 random(seed);
    tinstelobject p;
    for (const ProfileKey& k : ProfileKeys()) {
        std::visit(
            [&](auto field) {
                using T = std::remove_reference_t<decltype(p.*field)>;
                // T has to lose its reference: decltype of p.*field is a reference type, which
                // would match none of these tests and send even a bool to the last branch. That
                // branch makes quarters from 0 to 99.75, exact in binary and with at most two
                // decimals, so writing one as text and reading it back loses nothing.
                if constexpr (std::is_same_v<T, bool>) p.*field = random() % 2;
                else if constexpr (std::is_same_v<T, int32_t>) p.*field = int32_t(random() % 0xFFFFFF);
                else if constexpr (std::is_same_v<T, std::string>) p.*field = "t" + std::to_string(random() % 1000);
                else p.*field = extended(random() % 400) / 4;
            },
            k.field);
    }
    // This second pass must follow the first, since it narrows integers already filled there. It
    // relies on each spin or secret row naming a known key of type int32_t; std::get throws on
    // another type.
    for (const tsettingcontrol& row : SettingsControls()) {
        if (!row.key || (row.kind != K::Spin && row.kind != K::Secret)) continue;
        auto& i = std::get<int32_t tinstelobject::*>(FindProfileKey(row.key)->field);
        // Both ends of the range can occur: with min 1 and max 10 the remainder is taken by 10,
        // giving 0 to 9, and so a value from 1 to 10. Wide ranges are cut to the first 100001
        // values, which also keeps the + 1 from overflowing.
        if (row.kind == K::Spin) p.*(i) = row.min + int32_t(random() % unsigned(std::min(row.max - row.min, 100000) + 1));
        // The values 0 and 1000 are left out because typing 0 or 1 is stored as -1, so they would
        // not come back from the control.
        if (row.kind == K::Secret) p.*(i) = random() % 3 == 0 ? -1 : int32_t(1 + random() % 999);
    }
    return p;
}

// Gives each test its own folder and settings file name, and a way to reach the window through the
// real menu shortcut.
class ClassicSettings : public classictest::ClassicTest {
protected:
    void SetUp() override
    {
        ClassicTest::SetUp();
        // A fatal failure here keeps the test body from running, so no test works with a path in a
        // folder that could not be made.
        ASSERT_TRUE(dir.isValid());
        SettingsFileName = (dir.path() + "/classic.ini").toStdString();
        SettingsSaveName.clear();
    }
    void TearDown() override
    {
        // Both names are globals that outlive the fixture, while the folder goes with it; left
        // set, they would point the next test at a removed folder.
        SettingsFileName.clear();
        SettingsSaveName.clear();
        ClassicTest::TearDown();
    }
    // Ctrl+P on the main menu; check runs on the settings window, which is then cancelled.
    void OpenFromMenu(const std::function<void(Tsettingsform1&)>& check)
    {
        bool opened = false;
        // The handler has to be in place before the key press, because the modal window runs
        // inside keyClick, which returns once that window is closed.
        OnNextModal([&](QWidget* w) {
            auto* form = qobject_cast<Tsettingsform1*>(w);
            ASSERT_NE(form, nullptr);
            opened = true;
            check(*form);
            form->reject();
        });
        Tmenuform menu;
        // The menu lives on the stack, so Qt must not delete it when it closes.
        menu.setAttribute(Qt::WA_DeleteOnClose, false);
        menu.resize(1024, 768);
        menu.level = MainLevel;
        menu.prepareform();
        menu.show();
        QTest::keyClick(&menu, Qt::Key_P, Qt::ControlModifier);
        // Without this, a shortcut that opens nothing would let the checks be skipped and the test
        // pass.
        EXPECT_TRUE(opened);
    }
    QTemporaryDir dir;
};

TEST_F(ClassicSettings, CtrlPOpensTheClassicPagesOnGeneral)
{
    OpenFromMenu([&](Tsettingsform1& form) {
        EXPECT_EQ(Tabs(form.PageControl1), (QStringList{"General", "Data analysis", "Distributions", "Simulations",
                                                         "Probability", "Testing hypotheses", "Trees"}));
        EXPECT_EQ(form.PageControl1->currentIndex(), 0);
        auto* analysis = form.findChild<QTabWidget*>("Pages Data analysis");
        auto* simulations = form.findChild<QTabWidget*>("Pages Simulations");
        ASSERT_TRUE(analysis && simulations);
        EXPECT_EQ(Tabs(analysis), (QStringList{"General", "Graph", "Table", "Statistics", "&Options"}));
        EXPECT_EQ(Tabs(simulations), (QStringList{"Menu", "Sampling", "Divers", "Random numbers"}));
        // The inner page controls start on a later page than their first, unlike the outer one.
        EXPECT_EQ(analysis->tabText(analysis->currentIndex()), "Statistics");
        EXPECT_EQ(simulations->tabText(simulations->currentIndex()), "Random numbers");
        EXPECT_TRUE(static_cast<QPlainTextEdit*>(form.Control("Memo1"))->toPlainText().isEmpty());
        // The caption shows the file name without its folder, though SettingsFileName holds the
        // full path.
        EXPECT_EQ(form.windowTitle(), QString("Settings  classic.ini"));
        // The hidden groups are there, out of sight; the edition's own captions.
        for (const char* hidden : {"CheckRandom100", "SpinRightPool", "Check1000", "CheckTests", "Economic0",
                                   "MoreStatistics0", "RadioBars"})
            EXPECT_FALSE(form.Control(hidden)->isVisibleTo(&form)) << hidden;
        EXPECT_EQ(static_cast<QCheckBox*>(form.Control("Applied2"))->text(), "Smoking");
        EXPECT_EQ(static_cast<QCheckBox*>(form.Control("MainMenu1"))->text(), "Distributions");
        EXPECT_EQ(static_cast<QCheckBox*>(form.Control("CheckHideColoursButton"))->text(), "Show  Hide colors");
        // findChild gives nullptr when there is no such child, so this asks that the box is
        // absent, not merely hidden.
        EXPECT_EQ(form.findChild<QCheckBox*>("Turbo"), nullptr);
    });
}

// Fills the controls with vulobjects, blanks the profile and reads them back with haalobjects, so
// a value can return only by way of its control. Two check boxes with mixed-up keys go unnoticed
// when their random values agree, about one time in eight over three seeds.
TEST_F(ClassicSettings, EveryRowFillsAndStoresItsOwnKey)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        const tinstelobject original = RandomProfile(seed);
        *CurrentProfile = original;
        OpenFromMenu([&](Tsettingsform1& form) {
            tinstelobject& p = *form.EditedProfile();
            // The window edits the current profile in place, so the assignments to p below change
            // what CurrentProfile points to.
            ASSERT_EQ(&p, CurrentProfile);
            form.vulobjects();
            // Stored into a new profile: every key a row names has its value back, hidden rows too.
            p = tinstelobject();
            form.haalobjects();
            for (const tsettingcontrol& row : SettingsControls()) {
                if (!row.key) continue;
                EXPECT_TRUE(SameValue(p, original, *FindProfileKey(row.key))) << row.name << " " << row.key;
            }
            // Stored over the profile it was filled from: the profile stays the same, the keys
            // no control shows included.
            p = original;
            form.haalobjects();
            EXPECT_TRUE(p == original);
        });
    }
}

TEST_F(ClassicSettings, KeysTheWindowDoesNotShowSurviveAStore)
{
    CurrentProfile->selbol_markovsim = false;
    CurrentProfile->selbol_goedbak = 17;
    CurrentProfile->selbol_foutprop = 23;
    for (bool* on : {&CurrentProfile->selbol_poisson_toets, &CurrentProfile->selbol_sampling1000,
                     &CurrentProfile->selbol_samplingtesten, &CurrentProfile->selbol_sim_anova,
                     &CurrentProfile->selbol_sampling2})
        *on = true;
    // Copied once all keys are set and before the window opens, so filling the controls on opening
    // is covered as well as storing them.
    const tinstelobject before = *CurrentProfile;
    OpenFromMenu([&](Tsettingsform1& form) { form.haalobjects(); });
    EXPECT_TRUE(*CurrentProfile == before);
    EXPECT_TRUE(CurrentProfile->selbol_poisson_toets);
    EXPECT_TRUE(CurrentProfile->selbol_sampling1000);
    EXPECT_EQ(CurrentProfile->selbol_goedbak, 17);
}

TEST_F(ClassicSettings, SecretProportionAndMarginOfError)
{
    OpenFromMenu([&](Tsettingsform1& form) {
        auto* secret = static_cast<common::tnumberedit*>(form.Control("EditSecretProportion"));
        // A proportion is stored in thousandths, so 0.25 becomes 250. The text "1" comes right
        // after it and must overwrite that 250 with -1, not leave it standing.
        const std::pair<const char*, int32_t> cases[] = {{"0.25", 250}, {"1", -1}, {"", -1}, {"0", -1}, {"abc", -1}};
        for (const auto& [typed, stored] : cases) {
            SCOPED_TRACE(typed);
            secret->setText(QString::fromLatin1(typed));
            form.haalobjects();
            EXPECT_EQ(CurrentProfile->geheime_kans, stored);
        }
        CurrentProfile->geheime_kans = 250;
        form.vulobjects();
        EXPECT_EQ(secret->text(), "0.25");
        auto* margin = static_cast<common::tnumberedit*>(form.Control("EditMargin"));
        margin->setText("2,5");
        form.haalobjects();
        EXPECT_EQ(CurrentProfile->selbol_steekproef_foutenmarge, 2.5L);
        // Unreadable text keeps the previous margin, unlike the secret proportion, which falls
        // back to -1.
        margin->setText("abc");
        form.haalobjects();
        EXPECT_EQ(CurrentProfile->selbol_steekproef_foutenmarge, 2.5L);
    });
}

// The two boxes get opposite values, so a key shared or swapped between them shows up after
// loading.
TEST_F(ClassicSettings, DiceAndSmokingKeepTheirOwnValuesThroughSaveAndOpen)
{
    CurrentProfile->selbol_poisson_toets = true;
    OpenFromMenu([&](Tsettingsform1& form) {
        auto* dice = static_cast<QCheckBox*>(form.Control("Simulations1"));
        auto* smoking = static_cast<QCheckBox*>(form.Control("Applied2"));
        for (bool diceon : {true, false}) {
            SCOPED_TRACE(diceon);
            dice->setChecked(diceon);
            smoking->setChecked(!diceon);
            ASSERT_TRUE(form.SaveClick());
            // Both boxes are flipped after saving, so the values checked below must come from the
            // file. With diceon true, dice is saved on, turned off here, and has to be on again
            // after OpenClick.
            dice->setChecked(!diceon);
            smoking->setChecked(diceon);
            const std::string saved = SettingsSaveName;
            // Stands in for the file dialog and answers with the name just saved. It holds saved
            // by reference, so OpenClick has to run within the same pass of the loop.
            form.dialogs.OpenFile = [&](QWidget*, const std::string&, const std::string&, std::string& name) {
                name = saved;
                return true;
            };
            form.OpenClick();
            EXPECT_EQ(dice->isChecked(), diceon);
            EXPECT_EQ(smoking->isChecked(), !diceon);
            EXPECT_TRUE(form.EditedProfile()->selbol_poisson_toets);
        }
    });
}

}  // namespace
