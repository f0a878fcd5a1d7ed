// The second-order definition dialog (and, once opened the launcher's way, the window of module
// 2010), driven through their controls and checked on the model and the messages.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "common/messages/messages.h"
#include "graphing/formula/editnode.h"
#include "graphing/formula/ui/formulaeditor.h"
#include "graphing/formula/ui/twegetal.h"
#include "graphing/graph/compiling.h"
#include "graphing/graph/modeldocuments.h"
#include "graphing/graph/programvalues.h"
#include "graphing/graph/settingsprofile.h"
#include "graphing/graph/ui/formulakeys.h"
#include "graphing/modules/diffeq/secondorder.h"
#include "graphing/modules/diffeq/ui/defsecdvform.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

namespace graphing {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<tsecdvobject> DefinedSecondOrder(const std::string& text) {
    auto m = tsecdvobject::Create();
    m->axes->yname.clear();
    m->slope = CreateFunctieFromText(text, nullptr);
    CompileForAxes(*m->slope, *m->axes, false);
    m->axes->yname = "y";
    m->defined = true;
    return m;
}

std::string Text(Tformule& f) { return FormulaText(*f.EditTree()).value_or(""); }

class SecondOrderWindows : public ::testing::Test {
protected:
    std::unique_ptr<tinstelobject> profile_ = tinstelobject::CreateDefaults();
    fs::path dir_ = fs::temp_directory_path() / ("2de-" + std::to_string(::getpid()));
    void SetUp() override {
        currentProfile = profile_.get();
        secondOrderFileName.clear();
        fs::create_directories(dir_);
        dataFolder = dir_.string();
    }
    void TearDown() override {
        currentSecondOrderModel.reset();
        secondOrderFileName.clear();
        currentProfile = nullptr;
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Answers the next file dialog with the name.
    static void ChooseFile(const std::string& path) {
        testsupport::OnNextModal([path](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            // "*.2de" matches ".2DE" too.
            EXPECT_FALSE(d->filter().testFlag(QDir::CaseSensitive));
            EXPECT_EQ(d->nameFilters(), QStringList{"*.2de (*.2de)"});
            d->selectFile(QString::fromStdString(path));
            static_cast<QDialog*>(d)->accept();
        });
    }
};

TEST_F(SecondOrderWindows, DialogChecksItsInput) {
    currentSecondOrderModel = tsecdvobject::Create();
    common::trecordingsink sink;
    Tdefsecdvform d;
    EXPECT_EQ(d.windowTitle(), SecondOrderTitle);
    struct tcase {
        const char* formula;
        const char *xmin, *xmax, *ymin, *ymax;
        const char* message;  // none: accepted
    } cases[] = {
        {"", "-5", "5", "-4", "4", NotCorrectFormulaMessage},
        {"x*q", "-5", "5", "-4", "4", NotCorrectFormulaMessage},
        {"-y", "2", "2", "-4", "4", "Choose larger domain or range"},
        {"-y", "3", "2", "-4", "4", DomainOrderMessage},
        {"-y", "-5", "5", "3", "2", RangeOrderMessage},
        {"-y", "-5", "5", "2", "2.00000000001", RangeOrderMessage},
        {"-y", "-5", "5", "", "5", nullptr},
        {"-y", "a", "5", "-4", "4", "Starting point of the horizontal axis is incorrect"},
        {"-y", "-5", "5", "b", "4", "Minimum vertical axis not correct"},
        {"x-y'+y", "-5", "5", "-4", "4", nullptr},
    };
    for (const tcase& c : cases) {
        sink.messages.clear();
        currentSecondOrderModel->defined = true;
        d.Formule1->SetFunctie(CreateFunctieFromText(c.formula, nullptr));
        d.xminedit->SetNumberEditText(c.xmin);
        d.xmaxedit->SetNumberEditText(c.xmax);
        d.yminedit->SetNumberEditText(c.ymin);
        d.ymaxedit->SetNumberEditText(c.ymax);
        const bool ok = d.sluiten();
        EXPECT_EQ(ok, c.message == nullptr) << c.formula << " " << c.xmin << ".." << c.xmax;
        // Every check marks the model not defined; only an accepting close defines it.
        EXPECT_FALSE(currentSecondOrderModel->defined);
        if (c.message) {
            ASSERT_EQ(sink.messages.size(), 1u) << c.formula;
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(sink.messages[0].caption, "Warning");
            EXPECT_EQ(d.xminedit->Text(), c.xmin);  // what was typed stays
        }
    }
    // The last case was taken: f(1, 2, 3) = 1 - 3 + 2.
    secondorder::tstate s{1, 2, 3};
    extended v = 0;
    ASSERT_TRUE(secondorder::AccelerationAt(*currentSecondOrderModel->slope, s, v));
    EXPECT_EQ(double(v), 0);
    d.accept();
    EXPECT_TRUE(currentSecondOrderModel->defined);
}

TEST_F(SecondOrderWindows, PresetReachesTheModelsValuesAtOnceButNotItsTexts) {
    currentSecondOrderModel = tsecdvobject::Create();
    const t_assen& a = *currentSecondOrderModel->axes;
    const std::string xmin = a.xmintext, ymax = a.ymaxtext;
    Tdefsecdvform d;
    d.PresetButtons[4]->click();
    EXPECT_EQ(d.yminedit->Text(), "-1.5");
    d.reject();
    EXPECT_EQ(double(a.xmin), -0.5);
    EXPECT_EQ(double(a.xmax), 7);
    EXPECT_EQ(double(a.ymin), -1.5);
    EXPECT_EQ(double(a.ymax), 1.5);
    EXPECT_EQ(a.xmintext, xmin);
    EXPECT_EQ(a.ymaxtext, ymax);
    Tdefsecdvform e;
    e.PresetButtons[0]->click();
    EXPECT_EQ(e.xminedit->Text(), "-0.5");
    EXPECT_EQ(e.xmaxedit->Text(), "5");
}

TEST_F(SecondOrderWindows, DialogKeysAndTemplatePaste) {
    currentSecondOrderModel = tsecdvobject::Create();
    Tdefsecdvform d;
    auto key = [&](const char* name) {
        auto* b = d.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };
    key("clearbutton");
    key("key7");
    key("maalbutton");
    key("xbutton");
    key("plusbutton");
    key("yaccentbutton");
    key("minbutton");
    key("ybutton");
    EXPECT_EQ(Text(*d.Formule1), "7*x+y'-y");
    EXPECT_EQ(d.PasteButton->text(), "Paste");
    EXPECT_EQ(d.PasteButton->toolTip(), "Plakken");
    EXPECT_EQ(d.FunctionBox->itemText(0), "Functions");
    EXPECT_FALSE(d.PasteButton->isEnabled());
    key("clearbutton");
    d.FunctionBox->setCurrentIndex(d.FunctionBox->findText("bin( ; )"));
    ASSERT_TRUE(d.PasteButton->isEnabled());
    d.PasteButton->click();
    EXPECT_EQ(Text(*d.Formule1), "bin ( ; )");
}

TEST_F(SecondOrderWindows, DialogFileCommands) {
    currentSecondOrderModel = DefinedSecondOrder("-y");
    const std::string file = (dir_ / "d.2de").string();
    common::trecordingsink sink;
    Tdefsecdvform d;
    EXPECT_EQ(Text(*d.Formule1), "-y");
    // Save As writes the checked model under the chosen name.
    ChooseFile(file);
    d.OpslaanAls1->trigger();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(secondOrderFileName, file);
    EXPECT_EQ(d.windowTitle(), QString::fromStdString(std::string(SecondOrderTitle) + " | " + file));
    // A write that fails warns with the name and keeps the name.
    ChooseFile((dir_ / "none" / "e.2de").string());
    d.OpslaanAls1->trigger();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].text.find("e.2de"), std::string::npos);
    EXPECT_EQ(secondOrderFileName, file);
    sink.messages.clear();
    // New: the default model, filled in.
    d.Nieuw1->trigger();
    EXPECT_FALSE(currentSecondOrderModel->defined);
    EXPECT_EQ(d.windowTitle(), SecondOrderTitle);
    // A damaged file: model and name stay.
    const std::string bad = (dir_ / "bad.2DE").string();
    std::ofstream(bad) << "not a model";
    tsecdvobject* before = currentSecondOrderModel.get();
    ChooseFile(bad);
    d.Openen1->trigger();
    EXPECT_EQ(currentSecondOrderModel.get(), before);
    EXPECT_EQ(secondOrderFileName, file);
    // Open: the file's model comes back.
    ChooseFile(file);
    d.Openen1->trigger();
    EXPECT_EQ(Text(*d.Formule1), "-y");
    EXPECT_EQ(secondOrderFileName, file);
}

}  // namespace
}  // namespace graphing
