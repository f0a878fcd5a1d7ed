// The multiple-regression window driven through its controls, and its printed output.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/print/print.h"
#include "stats/analysis/tests/numericset.h"
#include "stats/analysis/ui/multregresform.h"
#include "stats/analysis/ui/plotmultregrform.h"
#include "stats/choice/multivarform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace {

using namespace analysistest;
namespace fs = std::filesystem;

// Fits y on x1 and x2 in the regression window and checks the result in its labels and grids, in a
// printed PDF and in the residual plot. The fixture fills the choice dialog with the variables;
// Choose then picks them there and takes the window through its steps without running the dialog.
// The window's texts are compared with those of its own regression object, so the tests guard the
// display more than the arithmetic. Printed positions come from the PdfWordTops helper, which
// reads them back from the file.
std::string Cell(const QTableWidget* g, int row, int col)
{
    // A cell that was never filled has no item and reads as empty, which lets a test ask for
    // results that should be absent.
    const QTableWidgetItem* item = g->item(row, col);
    return item ? codec::FromQString(item->text()) : std::string();
}

// The top of each word of the PDF, in points.
std::vector<std::pair<QString, double>> PdfWordTops(const std::string& pdf)
{
    QProcess p;
    // This needs the pdftotext program on the path. If it cannot start, the output is empty and no
    // words come back, so the caller's search finds nothing.
    p.start("pdftotext", {"-bbox", QString::fromStdString(pdf), "-"});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<std::pair<QString, double>> words;
    // The first capture is the top of the word and the second its text, which is why they are
    // swapped when stored.
    const QRegularExpression word("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>");
    for (const QString& line : html.split('\n')) {
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch()) words.emplace_back(m.captured(2), m.captured(1).toDouble());
    }
    return words;
}

class RegressionWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = std::move(CurrentDataSet);
        CurrentDataSet = NumericSet({{"x1", {1, 2, 3, 4, 5, 6, 7, 8}},
                                     {"x2", {2, 1, 4, 3, 6, 5, 8, 9}},
                                     {"y", {3.1, 4.9, 5.2, 8.0, 8.1, 11.2, 10.9, 13.5}}});
        // The cases get their numbers before the window is made and computes on them.
        tmultregression::NumberCases(*CurrentDataSet);
        form = std::make_unique<Tmultregresform>();
        TmultivarForm& d = form->choicedialog();
        for (const tvariabele& v : *CurrentDataSet->variables) {
            // Each variable goes into both lists of the dialog, the one for the independents and
            // the one for the single dependent, with its address as the item's data.
            d.AddItem(d.SrcList, v.name, &v);
            d.AddSingleItem(v.name, &v);
        }
    }
    void TearDown() override
    {
        // The window holds pointers into the data set, so it goes before the set is replaced.
        form.reset();
        CurrentDataSet = std::move(saved_);
    }
    // y on x1 and x2, chosen through the dialog's controls.
    void Choose()
    {
        TmultivarForm& d = form->choicedialog();
        // Index 2 is y, the third variable added.
        d.findChild<QComboBox*>("ComboBox1")->setCurrentIndex(2);
        for (int i = 0; i < 2; ++i) {
            // Row 0 serves twice: once x1 has moved out of the list, x2 stands there.
            d.SrcList->setCurrentRow(0);
            d.findChild<QToolButton*>("IncludeBtn")->click();
        }
        ASSERT_TRUE(d.findChild<QPushButton*>("OKBtn")->isEnabled());
        // The order matters: the choice is taken over first, then the output is prepared and
        // computed, and only then are the controls filled from the results.
        form->TakeChoice();
        form->prepareuitvoer();
        form->maakuitvoer();
        form->prepareform();
    }

    common::trecordingsink sink;
    std::unique_ptr<tsetup> saved_;
    std::unique_ptr<Tmultregresform> form;
};

TEST_F(RegressionWindow, ShowsTheFitInItsControls)
{
    Choose();
    EXPECT_EQ(codec::FromQString(form->findChild<QLabel*>("Label1")->text()), "The regression equation :");
    EXPECT_EQ(codec::FromQString(form->findChild<QLabel*>("Label2")->text()), form->regression.Equation());
    // The terms are joined with a plus and a negative coefficient keeps its own sign. Here x2 gets
    // about -0.53, so the equation contains a plus followed by a minus.
    EXPECT_NE(codec::FromQString(form->findChild<QLabel*>("Label2")->text()).find(" + -"), std::string::npos);
    EXPECT_EQ(codec::FromQString(form->findChild<QLabel*>("Label3")->text()), "Variantie analyse");
    const QTableWidget* anova = form->findChild<QTableWidget*>("DrawGrid2");
    EXPECT_EQ(Cell(anova, 0, 5), "p-value");
    EXPECT_EQ(Cell(anova, 2, 0), "Residual         ");
    EXPECT_EQ(Cell(anova, 1, 4), form->regression.geefcelvar(1, 4));
    const QTableWidget* coefficients = form->findChild<QTableWidget*>("DrawGrid1");
    // A heading, the constant and two independents make four rows.
    EXPECT_EQ(coefficients->rowCount(), 4);
    EXPECT_EQ(Cell(coefficients, 1, 0), "CONSTANT");
    EXPECT_EQ(Cell(coefficients, 3, 0), "x2");
    const QTableWidget* residuals = form->findChild<QTableWidget*>("DrawGrid5");
    // One row for each of the eight cases, under the heading.
    EXPECT_EQ(residuals->rowCount(), 9);
    EXPECT_EQ(residuals->columnCount(), 7);
    EXPECT_EQ(Cell(residuals, 0, 1), "Observed\ny");
    EXPECT_EQ(codec::FromQString(form->findChild<QLabel*>("Label8")->text()), form->regression.SkewnessText());
}

TEST_F(RegressionWindow, TooFewCasesShowNoResults)
{
    // Three cases lose y: five remain where six are needed.
    for (int i = 0; i < 3; ++i) {
        // The values must go missing before Choose, which computes from the data as it then is.
        tgegrecord h;
        h.realvalue = MissingReal;
        SetCaseValue(*CurrentDataSet, (*CurrentDataSet->variables)[2], (*CurrentDataSet->cases)[i], h);
    }
    Choose();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text, "Not enough observations");
    // Nothing of a fit may be seen: the equation and the coefficients are blank and the residuals
    // have only their heading row.
    EXPECT_EQ(form->findChild<QLabel*>("Label2")->text(), "");
    EXPECT_EQ(Cell(form->findChild<QTableWidget*>("DrawGrid1"), 1, 1), "");
    EXPECT_EQ(form->findChild<QTableWidget*>("DrawGrid5")->rowCount(), 1);
}

TEST_F(RegressionWindow, PrintsBothTablesOneHundredPrinterPixelsApart)
{
    Choose();
    // The process number in the name keeps test runs at the same time out of each other's file.
    const fs::path pdf = fs::temp_directory_path() / ("multregres_" + std::to_string(::getpid()) + ".pdf");
    print::SetPdfFileName(pdf.string());
    form->SendOutput(0);
    print::SetPdfFileName("");
    ASSERT_TRUE(fs::exists(pdf));
    // A value of -1 means the word was not found; a word that occurs more than once keeps its last
    // place.
    double total = -1, model = -1;
    for (const auto& [text, top] : PdfWordTops(pdf.string())) {
        if (text == "Total") total = top;
        if (text == "Model") model = top;
    }
    // The file goes before the checks on the positions, so a failure there does not leave it
    // behind.
    fs::remove(pdf);
    ASSERT_GE(total, 0);
    ASSERT_GE(model, 0);
    // The second table starts 100 printer pixels under the first one's bottom: its header lies
    // those pixels and the last row's height below the first one's last row.
    const double gap = 100.0 * 72 / print::Printer().resolution();
    EXPECT_GT(model - total, gap);
    EXPECT_LT(model - total, 2.5 * gap);
    EXPECT_TRUE(sink.messages.empty());
}

// "Residual plot": the residuals against the dependent and each independent, the line at 0 and
// the range from the residuals; a perfect fit runs from -1 to 1.
TEST_F(RegressionWindow, ResidualPlotFromItsButton)
{
    Choose();
    ASSERT_TRUE(form->regression.computed);
    bool shown = false;
    // The handler is set before the click further down, because that click returns only after the
    // plot is closed.
    testsupport::OnNextModal([&](QWidget* w) {
        auto* plot = qobject_cast<Tplotmultregrform*>(w);
        ASSERT_NE(plot, nullptr);
        shown = true;
        EXPECT_EQ(codec::FromQString(plot->windowTitle()), "Residual plot");
        ASSERT_EQ(plot->ComboBox2->count(), 3);
        EXPECT_EQ(codec::FromQString(plot->ComboBox2->itemText(0)), "y");
        EXPECT_EQ(plot->verticaltitle, "Residual y");
        extended m = 0;
        // extra2 holds the residual of a case. The largest one, whatever its sign, plus a tenth
        // sets the vertical range, which is the same above and below 0.
        for (const tpersoon* c : form->regression.residualcases) m = std::max(m, std::fabs(c->extra2()));
        EXPECT_NEAR(double(plot->verticalmax), double(1.1L * m), 1e-12);
        EXPECT_EQ(plot->verticalmin, -plot->verticalmax);
        plot->resize(500, 400);
        plot->tekenresidu();
        // Observed y runs 3.1 .. 13.5: the horizontal range adds a tenth on either side.
        EXPECT_NEAR(double(plot->horizontalmin), 3.1 - 1.04, 1e-9);
        EXPECT_NEAR(double(plot->horizontalmax), 13.5 + 1.04, 1e-9);
        // The copy has pixels of its own, so drawing again cannot change the picture it is
        // compared with.
        const QImage before = plot->ChartBitmap().Image().copy();
        plot->ComboBox2->setCurrentIndex(1);  // x1
        plot->tekenresidu();
        // x1 runs from 1 to 8, and a tenth of that range is 0.7.
        EXPECT_NEAR(double(plot->horizontalmin), 1 - 0.7, 1e-9);
        EXPECT_NE(plot->ChartBitmap().Image(), before);
        if (const char* dir = std::getenv("RESIDUAL_SHOT_DIR")) plot->grab().save(QString::fromUtf8(dir) + "/residuals.png");
        plot->OKBtn->click();
    });
    form->findChild<QPushButton*>("Button2")->click();
    EXPECT_TRUE(shown);

    // An exact fit leaves every residual 0: the plot runs from -1 to 1.
    tmultregression exact;
    std::vector<double> x1{1, 2, 3, 4, 5, 6, 7}, x2{3, 1, 4, 1, 5, 9, 2}, y;
    // The first case gives 2 + 3*1 - 3 = 2. With residuals of 0, a range taken from the largest
    // one would have no height.
    for (size_t i = 0; i < x1.size(); ++i) y.push_back(2 + 3 * x1[i] - x2[i]);
    auto plane = NumericSet({{"x1", x1}, {"x2", x2}, {"y", y}});
    exact.dependent = Var(*plane, "y");
    exact.independents = {Var(*plane, "x1"), Var(*plane, "x2")};
    // The swap exchanges the owners and not the sets themselves, so the variable pointers taken
    // above stay valid.
    std::swap(CurrentDataSet, plane);
    exact.Run(*CurrentDataSet);
    Tplotmultregrform flat;
    flat.Prepare(exact);
    EXPECT_EQ(flat.verticalmin, -1);
    EXPECT_EQ(flat.verticalmax, 1);
    // The fixture's set goes back in place before plane ends, for TearDown and the window still
    // rely on it.
    std::swap(CurrentDataSet, plane);
}

}  // namespace
