// The spreadsheet import dialog driven offscreen: a csv file read through the spreadsheet
// reader, the kind grid, the kind list over a kind cell, the value list per kind and its order.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "common/messages/messages.h"
#include "stats/data/dataset.h"
#include "stats/shell/importforms/importforms.h"
#include "testsupport/qtapp.h"

using namespace stats;
namespace fs = std::filesystem;

namespace {

// Returns the texts from top to bottom, so a comparison checks the order of the values as well as
// which ones are there.
QStringList Values(const Texcelform& f) {
    QStringList list;
    for (int i = 0; i < f.ValueList->count(); ++i) list << f.ValueList->item(i)->text();
    return list;
}

TEST(ExcelForm, ReadsAnalysesAndBuildsTheDataSet) {
    common::trecordingsink sink;
    // The process number in the name keeps test processes that run at the same time from writing
    // or removing each other's file.
    const fs::path file = fs::temp_directory_path() / ("sheet" + std::to_string(getpid()) + ".csv");
    { std::ofstream(file) << "n;g;r\n1;yes;1\n2;no;2\n3;yes;3.5\n"; }
    Texcelform f;
    // The form must be shown: Qt reports a child such as the kind list as visible only while its
    // window is visible too.
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Import Excel file"));
    EXPECT_FALSE(f.OKBtn->isEnabled());
    f.FileEdit->setText(QString::fromStdString((fs::temp_directory_path() / "none.csv").string()));
    EXPECT_FALSE(f.OKBtn->isEnabled());
    // Setting the path is enough to have the file read; no button is pressed before OK becomes
    // enabled.
    f.FileEdit->setText(QString::fromStdString(file.string()));
    ASSERT_TRUE(f.OKBtn->isEnabled());
    // One header row plus a row for each of the columns n, g and r, so the variable with index i
    // stands in row i + 1.
    ASSERT_EQ(f.KindGrid->rowCount(), 4);
    EXPECT_EQ(f.KindGrid->item(0, 0)->text(), QStringLiteral("Name"));
    EXPECT_EQ(f.KindGrid->item(0, 1)->text(), QStringLiteral("Type"));
    EXPECT_EQ(f.KindGrid->item(1, 1)->text(), QStringLiteral("Integer"));
    EXPECT_EQ(f.KindGrid->item(2, 1)->text(), QStringLiteral("Label"));
    // A single 3.5 among whole numbers makes the column r a Number, while n with 1, 2 and 3 stays
    // Integer.
    EXPECT_EQ(f.KindGrid->item(3, 1)->text(), QStringLiteral("Number"));
    // Before a cell is chosen the value list already shows the first column, n.
    EXPECT_EQ(Values(f), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f.ValueLabel->text(), QStringLiteral("All scores"));
    EXPECT_FALSE(f.UpButton->isEnabled());

    // The labels column: its kind cell shows the kind list; "yes" moved up numbers it first.
    f.KindGrid->setCurrentCell(2, 1);
    EXPECT_TRUE(f.KindList->isVisible());
    EXPECT_EQ(f.KindList->currentText(), QStringLiteral("Labels"));
    EXPECT_EQ(f.ValueLabel->text(), QStringLiteral("All possible scores"));
    // The list starts with "no" although "yes" comes first in the file, so the move below really
    // changes the order.
    EXPECT_EQ(Values(f), (QStringList{"no", "yes"}));
    f.ValueList->setCurrentRow(1);
    f.UpButton->click();
    EXPECT_EQ(Values(f), (QStringList{"yes", "no"}));
    // The number column made text through the kind list.
    f.KindGrid->setCurrentCell(3, 1);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the signal is emitted by hand after it.
    f.KindList->setCurrentIndex(2);
    emit f.KindList->activated(2);
    EXPECT_EQ(f.KindGrid->item(3, 1)->text(), QStringLiteral("Text"));
    // Leaving the type column for the name column has to hide the kind list again.
    f.KindGrid->setCurrentCell(3, 0);
    EXPECT_FALSE(f.KindList->isVisible());

    f.OKBtn->click();
    auto ds = f.TakeDataSet();
    // Fatal on purpose: the lines below dereference the data set, and the counts guard the
    // indexing in the same way.
    ASSERT_NE(ds, nullptr);
    ASSERT_EQ(ds->variables->Count(), 3);
    ASSERT_EQ(ds->cases->Count(), 3);
    const tvarlist& v = *ds->variables;
    EXPECT_EQ(v[1].labels()[0].text, "yes");
    // Cases count from 0, so this is the line "2;no;2". With "yes" moved up, "no" is the second
    // label and gets the value 2.
    EXPECT_EQ(CaseInteger(v[1], (*ds->cases)[1]), 2);
    EXPECT_EQ(v[2].kind, KindText);
    // As a text variable r keeps the characters of the file, found in the case at the variable's
    // offset.
    EXPECT_EQ(*(*ds->cases)[2].Text(v[2].offset), "3.5");
    fs::remove(file);
}

TEST(ExcelForm, AFileThatCannotBeReadKeepsOKDisabled) {
    common::trecordingsink sink;
    // The content starts with the signature of a zip archive, the container of an xlsx file, but
    // no archive follows it.
    const fs::path file = fs::temp_directory_path() / ("broken" + std::to_string(getpid()) + ".xlsx");
    { std::ofstream(file) << "PK\x03\x04 not a workbook"; }
    Texcelform f;
    f.FileEdit->setText(QString::fromStdString(file.string()));
    EXPECT_FALSE(f.OKBtn->isEnabled());
    // One failed read gives exactly one message. The count is fatal because the next line reads
    // the first element.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, common::mtError);
    fs::remove(file);
}

}  // namespace

namespace {

// Every dialog draws its controls: the grabbed image holds more than the background colour.
// With SCREENSHOT_DIR set the images are kept there.
TEST(ImportForms, DialogsDrawTheirControls) {
    const fs::path file = fs::temp_directory_path() / ("shot" + std::to_string(getpid()) + ".csv");
    { std::ofstream(file) << "name;answer;score\nAnn;yes;1\nBob;no;2\nCor;yes;3.5\n"; }
    auto ds = NewDataSet();
    for (int i = 0; i < 20; ++i) AddCase(*ds);
    Tuitlegform info;
    info.AddDefaultLines();
    Tasciiform ascii;
    Texcelform excel;
    excel.FileEdit->setText(QString::fromStdString(file.string()));
    // Choosing the type cell of "answer" brings up the kind list, so the picture includes it.
    excel.KindGrid->setCurrentCell(2, 1);
    Taddrecordsform add(*ds);
    const std::pair<QWidget*, const char*> dialogs[] = {
        {&info, "infoaboutfile"}, {&ascii, "importascii"}, {&excel, "importexcel"}, {&add, "addrecords"}};
    const char* dir = std::getenv("SCREENSHOT_DIR");
    for (auto [w, name] : dialogs) {
        w->show();
        // Lets pending layout and paint events run before the window is grabbed.
        QApplication::processEvents();
        const QImage image = w->grab().toImage();
        // The pixel just inside the corner stands for the background, as no control is expected
        // there.
        const QRgb background = image.pixel(1, 1);
        // Counts samples that differ from the background, taking every third pixel both ways,
        // which is one in nine.
        int other = 0;
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3) other += image.pixel(x, y) != background;
        EXPECT_GT(other, 100) << name;
        if (dir) image.save(QString::fromUtf8(dir) + "/" + name + ".png");
    }
    fs::remove(file);
}

}  // namespace
