// The option window opened by its module code and driven through its controls.
#include "stats/modules/decisions/ui/optieform.h"

#include <QCheckBox>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/frame/rednotice.h"
#include "common/help/help.h"
#include "platform/widgets/scrolledpicture.h"
#include "stats/app/moduleregistry.h"
#include "stats/output/printbmpform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace stats {
namespace {

// Opens the option window, changes its fields, buttons and spin boxes as a user would, and
// compares the model behind them with values worked out by hand. Edits reach the model at once
// through the change signals, so no confirming key is needed. Whether a lattice was drawn is
// judged by counting dark pixels, and an input that cannot be valued by the notice shown. Each
// test has its own window, which TearDown deletes.
struct OptionWindow : ::testing::Test {
    Toptieform* w = nullptr;
    void TearDown() override { delete w; }
    void Open()
    {
        w = new Toptieform;
        w->resize(1100, 760);
        w->prepareform();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->Redraw();
    }
    // Takes in coloured lines as well as black text: qGray weighs green most, so pure red gives 87
    // and white 255.
    int Dark() const
    {
        const QImage& img = w->Picture().Image();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 160;
        return n;
    }
};

TEST_F(OptionWindow, OpensFromTheLauncherWithTheDefaults)
{
    ASSERT_TRUE(HasModule(OptionModuleCode));
    QStringList edits;
    bool recombinant = false, call = false, stockonly = false;
    int layers = 0, dark = 0;
    QString caption;
    testsupport::OnNextModal([&](QWidget* m) {
        auto* f = qobject_cast<Toptieform*>(m);
        ASSERT_NE(f, nullptr);
        caption = f->windowTitle();
        // The stock price in Edit5 is read before the exercise price in Edit4, so the list does
        // not follow the numbers of the fields.
        for (QLineEdit* e : {f->Edit1, f->Edit2, f->Edit3, f->Edit5, f->Edit4}) edits << e->text();
        recombinant = f->Recombinant->isChecked();
        call = f->CallOption->isChecked();
        layers = f->LMDSpinEdit1->value();
        stockonly = f->CheckBox1->isChecked() && !f->CheckBox2->isChecked() && !f->CheckBox3->isChecked() &&
                    !f->CheckBox4->isChecked() && !f->CheckBox5->isChecked();
        const QImage& img = f->Picture().Image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 160;
        f->OKBtn->click();
    });
    int code = OptionModuleCode;
    startenmodule(code);
    EXPECT_EQ(caption, "Call and put option");
    ASSERT_EQ(edits.size(), 5);
    // The decimal sign may be a point or a comma, depending on the locale.
    EXPECT_TRUE(edits[0] == "0.2" || edits[0] == "0,2");
    EXPECT_TRUE(edits[1] == "-0.1" || edits[1] == "-0,1");
    EXPECT_EQ(edits[2], "0");
    EXPECT_EQ(edits[3], "100");
    EXPECT_EQ(edits[4], "100");
    EXPECT_TRUE(recombinant);
    EXPECT_TRUE(call);
    EXPECT_EQ(layers, 3);
    EXPECT_TRUE(stockonly);
    EXPECT_GT(dark, 100);
}

TEST_F(OptionWindow, EditsAndControlsChangeTheModel)
{
    Open();
    toption& o = w->Model();
    // With rates 0.2 and -0.1 and no interest, the chance of a rise is 0.1 / 0.3 = 1/3. The call
    // pays 72.8 at 172.8 and 29.6 at 129.6, so its price is 72.8 / 27 + 29.6 * 6 / 27 = 9.274, or
    // 1252 / 135.
    EXPECT_NEAR(double(o.Price()), 1252.0 / 135, 1e-12);
    // A comma is accepted as decimal sign, whatever the locale writes itself.
    w->Edit3->setText("0,04");
    EXPECT_NEAR(double(o.interest), 0.04, 1e-15);
    w->Edit3->setText("abc");  // ignored without a message
    EXPECT_NEAR(double(o.interest), 0.04, 1e-15);
    w->Edit3->setText("0");
    w->PutOption->click();
    EXPECT_FALSE(o.isCall);
    // Three recombinant layers have 1 + 2 + 3 + 4 = 10 nodes, so node 9 is the last one, after
    // three falls: 100 * 0.9^3 = 72.9, and the put pays 100 - 72.9 = 27.1.
    EXPECT_NEAR(double(o.nodes[9].option), 27.10, 1e-12);

    // The portfolio widens the text column.
    const int narrow = o.textWidth;
    w->CheckBox5->click();
    EXPECT_EQ(o.textWidth, w->Picture().Canvas().TextWidth("WWWWWWW"));
    EXPECT_GT(o.textWidth, narrow);

    // Too large a lattice shows the notice; recombinant draws again.
    w->FullTree->click();
    // A full tree doubles with each layer, giving 2^14 = 16 384 end nodes here, where the
    // recombinant lattice has 15.
    w->LMDSpinEdit1->setValue(14);
    EXPECT_TRUE(w->faltbutton->isVisible());
    EXPECT_EQ(w->faltbutton->Message(), "Too many branches");
    w->Recombinant->click();
    EXPECT_FALSE(w->faltbutton->isVisible());
    EXPECT_GT(Dark(), 100);

    // Equal rates cannot be valued.
    w->Edit2->setText("0,2");
    EXPECT_TRUE(w->faltbutton->isVisible());
    EXPECT_EQ(w->faltbutton->Message(), "Good stock and bad stock must differ");
    w->Edit2->setText("-0.1");
    EXPECT_FALSE(w->faltbutton->isVisible());
    EXPECT_EQ(w->LMDSpinEdit1->minimum(), 0);
}

TEST_F(OptionWindow, CoxRossAndRubensteinSetsTheRates)
{
    Open();
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<Tcoxform*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Cox, Ross and Rubenstein");
        EXPECT_EQ(d->LMDSpinEdit2->minimum(), 1);
        d->OKBtn->click();
    });
    w->Button1->click();
    toption& o = w->Model();
    EXPECT_EQ(w->LMDSpinEdit1->value(), 100);
    // Ten subintervals in each of ten periods make 100 layers.
    EXPECT_EQ(o.layers, 100);
    // Per subinterval the drift is 0.01 and the spread 0.03 / sqrt(10) = 0.0094868. The good rate
    // is exp(0.0194868) - 1, the bad one exp(0.0005132) - 1, and the interest 1.04^(1/10) - 1.
    EXPECT_NEAR(double(o.upRate), 0.0196779, 1e-7);
    EXPECT_NEAR(double(o.downRate), 0.0005133, 1e-7);
    EXPECT_NEAR(double(o.interest), 0.0039298, 1e-7);
    EXPECT_NEAR(double(o.upRate), std::exp(0.01 + 0.03 / std::sqrt(10.0)) - 1, 1e-15);
    EXPECT_GT(w->ScrollBox1->PictureSize().width(), w->ScrollBox1->ViewSize().width());
    // Each rate of 15 digits stands whole in its field, from its first digit.
    QApplication::processEvents();
    for (QLineEdit* e : {w->Edit1, w->Edit2, w->Edit3}) {
        EXPECT_GE(e->text().size(), 15) << e->text().toStdString();
        // setText leaves the cursor at the end, which would scroll a long number out of view at
        // its start.
        EXPECT_EQ(e->cursorPosition(), 0);
        EXPECT_GE(e->width(), e->fontMetrics().horizontalAdvance(e->text()) + 8) << e->objectName().toStdString();
    }

    // The dialog keeps its entries; a bad one changes nothing.
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<Tcoxform*>(m);
        ASSERT_NE(d, nullptr);
        d->Edit7->setText("x");
        d->OKBtn->click();
    });
    // Set to 3 first, so that rates applied in spite of the bad entry would show up as another
    // number of layers.
    w->LMDSpinEdit1->setValue(3);
    w->Button1->click();
    EXPECT_EQ(o.layers, 3);
}

TEST_F(OptionWindow, HelpAndScrolling)
{
    Open();
    std::vector<int32_t> topics;
    common::SetLocalHelp([&](int32_t c) {
        topics.push_back(c);
        return true;
    });
    w->infobutton->click();
    // The handler refers to the local list topics, so it is removed before the test ends.
    common::SetLocalHelp({});
    EXPECT_EQ(topics, std::vector<int32_t>{240});
    // The recombinant lattice grows with the square of the layers, 199 * 200 / 2 = 19 900 nodes
    // here, so this many still fit without a notice.
    w->LMDSpinEdit1->setValue(198);
    EXPECT_FALSE(w->faltbutton->isVisible());
    // PictureSize is the size of the whole lattice, while Picture() holds the part in view.
    const QSize whole = w->ScrollBox1->PictureSize();
    EXPECT_GT(whole.height(), 2000);
    EXPECT_GT(Dark(), 100);
    // The output window shows the visible part of the lattice.
    QSize shown;
    testsupport::OnNextModal([&](QWidget* m) {
        // The size stays empty if a different dialog opens, so the check after the click fails
        // then.
        if (auto* f = qobject_cast<Tprintbmpform*>(m)) shown = f->Preview().size();
        if (auto* d = qobject_cast<QDialog*>(m)) d->reject();
    });
    w->BitBtn4->click();
    EXPECT_FALSE(shown.isEmpty());
}

}  // namespace
}  // namespace stats
