// Downloads asked for on the windows' thread: the windows keep repainting, a slow download shows a
// dialog with Cancel, a quick one shows nothing, and a second download never runs into the first.
#include "platform/net/ui/downloaddialog.h"

#include <gtest/gtest.h>

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/net/net.h"
#include "testsupport/httpserver.h"
#include "testsupport/qtapp.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Finds the dialog by the object name that WhileWindowsWait gives it, since the test has no
// pointer to it. A hidden dialog does not count: Cancel hides it before the wait is over. Null
// when none is visible.
QProgressDialog* VisibleDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "downloadProgress" && w->isVisible()) return qobject_cast<QProgressDialog*>(w);
    return nullptr;
}

// What the event loop did while the windows waited: a timer's ticks and whether the dialog showed.
struct Watch {
    // Ticks arrive only while an event loop runs on this thread, so their count shows that the
    // windows stayed alive. Timer events are not user input, so they also pass during the quiet
    // time.
    QTimer timer;
    int ticks = 0;
    bool dialogSeen = false;
    QString dialogText;
    Watch() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            ++ticks;
            if (QProgressDialog* d = VisibleDialog()) {
                dialogSeen = true;
                // Copied now, because the dialog is destroyed before the download returns to the
                // test.
                dialogText = d->labelText();
            }
        });
        // At 20 ms a wait of one second gives at most about 50 ticks. The tests ask for far fewer,
        // which leaves room for a busy machine.
        timer.start(20);
    }
};

class WaitingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        net::InstallDownloadDialog();
        root_ = fs::temp_directory_path() / ("waiting_test_" + std::to_string(getpid()));
        fs::create_directories(root_);
        std::ofstream(root_ / "hello.txt", std::ios::binary) << "Hello, world\r\n";
        http_ = std::make_unique<testsupport::HttpServer>(root_.string());
    }
    static void TearDownTestSuite() {
        // Null brings back the default, in which a download runs where it is asked for.
        net::SetWaiter(nullptr);
        http_.reset();
        fs::remove_all(root_);
    }
    // The dialog is a local of the wait, so none may be visible once a download has returned.
    void TearDown() override { EXPECT_EQ(VisibleDialog(), nullptr) << "the dialog outlived its download"; }

    static fs::path root_;
    static std::unique_ptr<testsupport::HttpServer> http_;
};
fs::path WaitingTest::root_;
std::unique_ptr<testsupport::HttpServer> WaitingTest::http_;

std::string BodyText(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

TEST_F(WaitingTest, CancelEndsADownloadThatGetsNoAnswer) {
    testsupport::SilentServer silent;
    Watch watch;
    Clock::time_point clicked;
    QTimer cancel;
    cancel.setSingleShot(true);
    // The click has to come from a timer, because Download does not return to this code until it
    // ends; the timer fires inside the wait's own event loop. One second lies well past the 500 ms
    // of quiet time, so the dialog must be up. A failed ASSERT leaves only this lambda: without a
    // click the download then runs on until it ends by itself.
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        QProgressDialog* d = VisibleDialog();
        ASSERT_NE(d, nullptr) << "no dialog after a second";
        EXPECT_TRUE(d->isModal());
        QPushButton* button = d->findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "Cancel");
        clicked = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
    });
    cancel.start(1000);
    net::Result r = net::Download(silent.Url("/class.tbn"));
    // Measured after Download returned, so it includes the join of the worker thread: the transfer
    // itself must have ended, not just the dialog.
    const auto afterClick = Clock::now() - clicked;
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, net::CancelledMessage);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.body.empty());
    EXPECT_LT(afterClick, std::chrono::milliseconds(500));
    EXPECT_GE(watch.ticks, 10) << "the event loop stood still during the download";
    EXPECT_EQ(watch.dialogText, QString::fromStdString("Downloading " + silent.Url("/class.tbn") + "..."));
    // A check of an address is a download too and is cancelled the same way.
    cancel.start(1000);
    EXPECT_FALSE(net::AddressExists(silent.Url("/class.tbn")));
}

TEST_F(WaitingTest, SlowDownloadShowsTheDialogQuickOneDoesNot) {
    {
        // Has a scope of its own, so that the dialog seen here cannot count in the second watch,
        // which must see none.
        Watch watch;
        net::Result r = net::Download(http_->Url("/slow/1.5"));
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(BodyText(r.body), "late");
        EXPECT_TRUE(watch.dialogSeen);
        EXPECT_GE(watch.ticks, 20);
    }
    Watch watch;
    // Each of the six requests starts a quiet time of its own, so their sum may pass 500 ms
    // without a dialog.
    for (int i = 0; i < 3; ++i) {
        net::Result r = net::Download(http_->Url("/files/hello.txt"));
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(BodyText(r.body), "Hello, world\r\n");
        EXPECT_TRUE(net::AddressExists(http_->Url("/files/hello.txt")));
    }
    EXPECT_FALSE(watch.dialogSeen);
}

TEST_F(WaitingTest, SecondDownloadFromATimerIsRefusedAndTheFirstStaysWhole) {
    net::Result second;
    // Starts as true, so that the false expected below can only come from the call.
    bool secondExists = true;
    // Fires at 200 ms, while the first download is still in its quiet time. The lambda runs on the
    // windows' thread inside the first wait's loop, which is the nested case that must be refused.
    // The locals it refers to outlive it, since the first download takes about a second.
    QTimer::singleShot(200, [&] {
        second = net::Download(http_->Url("/files/hello.txt"));
        secondExists = net::AddressExists(http_->Url("/files/hello.txt"));
    });
    net::Result first = net::Download(http_->Url("/slow/1"));
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_EQ(BodyText(first.body), "late");
    EXPECT_FALSE(second.ok);
    EXPECT_EQ(second.error, net::BusyMessage);
    EXPECT_FALSE(secondExists);
    // Once the first has ended, downloads run again.
    EXPECT_TRUE(net::Download(http_->Url("/files/hello.txt")).ok);
}

TEST_F(WaitingTest, OtherThreadsDownloadWithoutTheDialog) {
    Watch watch;
    net::Result r;
    std::thread t([&] { r = net::Download(http_->Url("/slow/1")); });
    // The windows' thread is not waiting for this one: it stays free, and no dialog is shown.
    QTest::qWait(1300);
    t.join();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(BodyText(r.body), "late");
    EXPECT_FALSE(watch.dialogSeen);
}

}  // namespace
