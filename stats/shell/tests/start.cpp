// The program itself, started as the lesson books start it: the process ends with exit code 0
// when its dispatch returns, and leaves nothing behind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <filesystem>

#include "common/dialogs/messagebox.h"
#include "platform/richtext/richtext.h"
#include "stats/shell/settings/aboutbox.h"
#include "common/frame/questionpage.h"
#include "stats/shell/programstart.h"
#include "stats/shell/tests/bookstart.h"
#include "stats/shell/tests/shelltestdata.h"
#include "platform/net/net.h"
#include "stats/app/globals.h"
#include "stats/app/settings.h"
#include "stats/app/startup.h"
#include "testsupport/childprogram.h"
#include "testsupport/httpserver.h"
#include "testsupport/ui/modal.h"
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

// A lesson book installed with its files in its own folder starts the program with an argument
// file there whose lines name them relatively: they are found beside the argument file, so no
// message about a missing data set stops the lesson.
TEST_F(Start, AnArgumentFileFindsTheBooksDataSetBesideIt) {
    const auto r = shelltest::StartFromBookFolder(TABULON_EXE, dir, "les.vmtbn");
    ASSERT_TRUE(r.finished) << "the program waits, most likely with a message that the data set is missing";
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Sanitizer"), std::string::npos) << r.errors;
}

// A settings file named by a web address, as a lesson book names a class's settings: the start
// waits behind the download dialog, whose Cancel goes on with the default settings as an address
// that cannot be opened does; a quick answer shows no dialog.
class WebSettingsStart : public ::testing::Test {
protected:
    void TearDown() override {
        net::SetWaiter(nullptr);
        std::filesystem::current_path(saved_);
        QCoreApplication::setApplicationName(name_);
        QApplication::setQuitOnLastWindowClosed(true);
    }
    static QProgressDialog* VisibleDialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "downloadProgress" && w->isVisible()) return qobject_cast<QProgressDialog*>(w);
        return nullptr;
    }
    std::string Start(const std::vector<std::string>& arguments) {
        return stats::StartUpWithWindows(dir / "tabulon", arguments);
    }

    tfolder dir{"websettings"};
    std::filesystem::path saved_ = std::filesystem::current_path();
    QString name_ = QCoreApplication::applicationName();
    int ticks = 0;
    bool dialogSeen = false;
    QTimer watch;

    void Watch() {
        QObject::connect(&watch, &QTimer::timeout, [this] {
            ++ticks;
            if (VisibleDialog()) dialogSeen = true;
        });
        watch.start(20);
    }
};

TEST_F(WebSettingsStart, AnAddressThatNeverAnswersWaitsBehindTheDialogAndCancelGoesOn) {
    testsupport::SilentServer silent;
    const std::string address = silent.Url("/class.ini");
    QString label;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* d = qobject_cast<QProgressDialog*>(m);
        ASSERT_NE(d, nullptr);
        label = d->labelText();
        QPushButton* cancel = d->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    Watch();
    EXPECT_EQ(Start({address, "4000"}), "");
    EXPECT_EQ(label.toStdString(), "Downloading " + address + "...");
    EXPECT_GE(ticks, 10) << "the event loop stood still during the download";
    EXPECT_EQ(stats::SettingsFileName, dir / "tabulon.ini");
    EXPECT_EQ(stats::StartCode, 4000);
    ASSERT_NE(stats::CurrentProfile, nullptr);
    EXPECT_EQ(stats::CurrentProfile->set_naam, "<Name>");
    EXPECT_TRUE(stats::StartupComplete);
    EXPECT_EQ(VisibleDialog(), nullptr);
}

TEST_F(WebSettingsStart, AQuickAnswerShowsNoDialog) {
    shelltest::WriteFile(dir / "class.ini", "[ALGEMEEN]\r\naantal=1\r\n[Tabulon_0]\r\nset_naam=From the web\r\n");
    testsupport::HttpServer server(dir.str());
    const std::string address = server.Url("/files/class.ini");
    Watch();
    EXPECT_EQ(Start({address}), "");
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(stats::SettingsFileName, address);
    ASSERT_NE(stats::CurrentProfile, nullptr);
    EXPECT_EQ(stats::CurrentProfile->set_naam, "From the web");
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
