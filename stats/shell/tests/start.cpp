// The program itself, started as the lesson books start it: the process ends with exit code 0
// when its dispatch returns, and leaves nothing behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWindow>

#include "common/dialogs/messagebox.h"
#include "platform/richtext/richtext.h"
#include "stats/shell/settings/aboutbox.h"
#include "common/frame/questionpage.h"
#include "stats/shell/programstart.h"
#include "stats/shell/tests/shelltestdata.h"
#include "testsupport/childprogram.h"
#include "testsupport/ui/programicon.h"

using shelltest::tfolder;

namespace {

class Start : public ::testing::Test {
protected:
    tfolder dir{"start"};
};

TEST_F(Start, RunsThatOpenNothingEndAtOnceWithExitCodeZero) {
    shelltest::WriteFile(dir / "x.rvf", "{\\rtf1 text}");
    shelltest::WriteFile(dir / "run.VMTBN", "4711\nNOSHOW\n" + (dir / "x.rvf") + "\n");
    shelltest::WriteDataSet(dir / "x.tbn");
    const QStringList cases[] = {
        {"4711"},
        {"-5"},
        {"5999", "NOSHOW", "x.rvf"},    // a code without a window: nothing opens
        {"4711", "x.tbn", "W50", "H40"},
        {"run.VMTBN"},                  // the argument file's lines replace the arguments
    };
    for (const QStringList& args : cases) {
        const auto r = testsupport::RunChildProgram(TABULON_EXE, args, QString::fromStdString(dir.str()));
        const std::string shown = args.join(' ').toStdString();
        ASSERT_TRUE(r.finished) << shown;
        EXPECT_EQ(r.status, QProcess::NormalExit) << shown;
        EXPECT_EQ(r.exitCode, 0) << shown << "\n" << r.errors;
        EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << shown << "\n" << r.errors;
    }
    // A book's item naming a data set that is gone: the program does not end silently, it waits
    // with the message that names the file.
    const auto r = testsupport::RunChildProgram(TABULON_EXE, {"4711", "gone.tbn", "W50", "H40"},
                                                QString::fromStdString(dir.str()), 3000);
    EXPECT_TRUE(r.cameup);
    EXPECT_TRUE(r.finished);
}

// The window system appends an application's display name to every caption it shows ("Info —
// Tabulon"). The program names itself but sets no display name of its own, so each window shows
// exactly its caption, and a box without one still reads "Tabulon".
TEST(ProgramStart, WindowsShowTheirOwnCaptionsWithoutTheProgramsName) {
    const QString before = QCoreApplication::applicationName();
    stats::SetUpApplication();
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Tabulon"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Tabulon"));
    // The display name is only the name's echo: nothing of its own for the window system to append.
    QCoreApplication::setApplicationName(QStringLiteral("renamed"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("renamed"));
    stats::SetUpApplication();
    struct Case {
        int kind;
        const char* caption;
    };
    for (Case c : {Case{common::mtInformation, "Information"}, Case{common::mtWarning, "Warning"},
                   Case{common::mtCustom, "Tabulon"}}) {
        auto box = common::CreateMessageBox("text", common::MessageCaption(c.kind, ""), c.kind, common::mbOK, 0, -1, -1, 1.0);
        box->show();
        EXPECT_EQ(box->windowHandle()->title().toStdString(), c.caption);
    }
    stats::TAboutBox about;
    about.show();
    EXPECT_EQ(about.windowHandle()->title(), QStringLiteral("Info"));
    QCoreApplication::setApplicationName(before);
    QApplication::setQuitOnLastWindowClosed(true);
}

TEST(ProgramStart, PagesMayHoldTheControlsOfQuestionAndSurveyPages) {
    using richtext::ControlKind;
    common::RegisterPageControlClasses();
    const std::pair<const char*, ControlKind> classes[] = {
        {"TLMDRadioButton", ControlKind::RadioButton}, {"TEdit", ControlKind::Edit},
        {"TLMDSimpleLabel", ControlKind::Label},       {"TMyComboBox", ControlKind::ComboBox},
        {"TLMDCheckBox", ControlKind::CheckBox},       {"TBitBtn", ControlKind::Button},
        {"TWavButton", ControlKind::SoundButton},      {"TPanel", ControlKind::Panel},
    };
    for (const auto& [name, kind] : classes) {
        ControlKind found{};
        ASSERT_TRUE(richtext::ControlClassKind(QString::fromLatin1(name), found)) << name;
        EXPECT_EQ(found, kind) << name;
    }
    ControlKind found{};
    EXPECT_FALSE(richtext::ControlClassKind(QStringLiteral("TShellExecute"), found));
}

// Title bars, the task bar and the window switcher show Tabulon's own icon on every window.
TEST(ProgramStart, WindowsCarryTheProgramsOwnIcon) {
    testsupport::tapplicationkeeper keeper;
    stats::SetUpApplication();
    EXPECT_EQ(testsupport::ProgramIconFault("tabulon"), "");
}

}  // namespace
