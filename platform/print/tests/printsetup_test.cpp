/*
 * Changes the process-wide printer through the set-up functions and reads the result back, both as
 * settings and as the page size in pixels. Tests share that printer, so the fixture restores paper
 * and margins after each one. The dialog test closes the window from a hook, as no user is there
 * to answer it.
 */
#include "platform/print/printsetup.h"

#include <cmath>

#include <memory>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/print/print.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

class PrintSetupTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Paper first, because SetMargins checks against the paper in force.
        print::SetPaper(print::tpaper::A4);
        print::SetMargins({10, 10, 10, 10});
    }
};

TEST_F(PrintSetupTest, UnknownPrinterIsRefusedAndNothingChanges)
{
    const std::string before = print::SelectedPrinterName();
    EXPECT_FALSE(print::SelectPrinter("no printer of this name"));
    EXPECT_FALSE(print::SelectPrinter(""));
    EXPECT_EQ(print::SelectedPrinterName(), before);
    // Does nothing on a machine without printers.
    for (const std::string& name : print::PrinterNames()) {
        EXPECT_TRUE(print::SelectPrinter(name));
        EXPECT_EQ(print::SelectedPrinterName(), name);
    }
    // Leaves the shared printer on PDF output for the tests that follow.
    print::SelectPdfOutput();
    EXPECT_EQ(print::SelectedPrinterName(), "");
}

TEST_F(PrintSetupTest, PaperAndMarginsSizeThePrintableArea)
{
    struct tcase {
        print::tpaper paper;
        double widthmm;
    };
    const tcase cases[] = {{print::tpaper::A4, 210}, {print::tpaper::A5, 148}, {print::tpaper::Letter, 215.9},
                           {print::tpaper::Legal, 215.9}};
    for (const tcase& c : cases) {
        print::SetPaper(c.paper);
        EXPECT_EQ(print::Paper(), c.paper);
        ASSERT_TRUE(print::SetMargins({20, 15, 10, 15}));
        const print::tmargins m = print::Margins();
        EXPECT_NEAR(m.left, 20, 0.01);
        EXPECT_NEAR(m.right, 10, 0.01);
        // 30 is the left plus the right margin: A4 at 600 dpi gives (210 - 30) / 25.4 * 600, about
        // 4252 pixels, with half a percent allowed for rounding.
        const double expected = (c.widthmm - 30) / 25.4 * print::DpiX();
        EXPECT_NEAR(print::PageWidth(), expected, expected * 0.005) << int(c.paper);
    }
}

TEST_F(PrintSetupTest, ImpossibleMarginsAreRefused)
{
    print::SetMargins({10, 10, 10, 10});
    EXPECT_FALSE(print::SetMargins({-1, 0, 0, 0}));
    // 150 + 150 = 300 mm is wider than A4 either way up.
    EXPECT_FALSE(print::SetMargins({150, 10, 150, 10}));
    // Both refusals must leave the earlier margins in force.
    EXPECT_NEAR(print::Margins().left, 10, 0.01);
}

TEST_F(PrintSetupTest, TheSetUpDialogConfirmsWithOk)
{
    QString caption, confirm;
    testsupport::OnNextModal([&](QWidget* w) {
        caption = w->windowTitle();
        // Without a button box or an OK button, confirm stays empty and the check below fails
        // instead of a null pointer being followed.
        if (auto* buttons = w->findChild<QDialogButtonBox*>())
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) confirm = ok->text();
        w->close();
    });
    EXPECT_FALSE(print::ShowPrinterSetupDialog(nullptr));
    EXPECT_EQ(caption, "Printer setup");
    EXPECT_EQ(confirm, "OK");
}

}  // namespace
