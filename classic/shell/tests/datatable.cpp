// The Classic data table opened the user's way (module code 1000 under the Classic edition): its
// texts and menus, the profile's settings at every activation, the card tray's layout, borders,
// record panel and search, long texts edited in place, the bare text export, and the entries
// that open the Classic variables dialog, the divide-file dialog and the about box.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QStackedWidget>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>

#include "classic/shell/datatable/ppnform.h"
#include "classic/shell/tests/classictest.h"
#include "classic/shell/variables/ontwerpform.h"
#include "common/dialogs/aboutbox.h"
#include "common/frame/onscreen.h"
#include "platform/shell/shell.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/globals.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/choice/splitsenform.h"
#include "stats/data/grouping.h"
#include "stats/math/variableops.h"
#include "stats/output/outputforms.h"
#include "stats/output/tabel.h"
#include "stats/shell/datatable/steekproefform.h"
#include "stats/shell/resourcesform.h"
#include "stats/shell/settings/aboutbox.h"
#include "testsupport/qtapp.h"
#include "testsupport/ui/fitscreen.h"
#include "testsupport/ui/largefont.h"
#include "testsupport/ui/modal.h"
#include "testsupport/ui/screen.h"

using namespace stats;
using testsupport::OnNextModal;
using widgets::TDrawGrid;

namespace {

namespace fs = std::filesystem;

class ClassicDataTable : public classictest::ClassicTest {
protected:
    void SetUp() override {
        classictest::ClassicTest::SetUp();
        RegisterLaunchers();
        CurrentDataSet = NewDataSet();
        for (auto [name, kind] : {std::pair{"a", KindInteger}, std::pair{"g", KindLabels}, std::pair{"note", KindMemo}})
            InsertVariable(*CurrentDataSet, nullptr, tvariabele::Create(name, kind), -2);
        auto yes = tlabelrec::Create();
        yes->value = 1;
        yes->text = "yes";
        Var(1).labels().Add(std::move(yes));
        auto no = tlabelrec::Create();
        no->value = 2;
        no->text = "no";
        Var(1).labels().Add(std::move(no));
        for (int i = 0; i < 5; ++i) {
            tpersoon& c = AddCase(*CurrentDataSet);
            tgegrecord h;
            h.intvalue = 10 + i;
            SetCaseValue(*CurrentDataSet, Var(0), c, h);
            h.intvalue = i < 2 ? 1 : i < 4 ? 2 : MissingInteger;
            SetCaseValue(*CurrentDataSet, Var(1), c, h);
        }
    }
    tvariabele& Var(int i) { return (*CurrentDataSet->variables)[i]; }

    // Opens the data table by its code and acts on it while it is shown; then it is closed.
    void Run(const std::function<void(classic::Tppnform&)>& act) {
        bool ran = false;
        OnNextModal([&](QWidget* m) {
            auto* table = qobject_cast<classic::Tppnform*>(m);
            ASSERT_NE(table, nullptr) << m->metaObject()->className();
            table->resize(1000, 900);
            QApplication::processEvents();
            act(*table);
            ran = true;
            table->close();
        });
        int code = 1000;
        startenmodule(code);
        EXPECT_TRUE(ran);
    }
    // The file Options > Export > ASCII of the table writes.
    std::string ExportedAscii() {
        const std::string path = (fs::temp_directory_path() / ("classic_export_" + std::to_string(::getpid()) + ".txt")).string();
        toutputforms outputs;
        Run([&](classic::Tppnform& t) {
            testsupport::ChooseFileOnNextModal(path);
            t.findChild<QAction*>(QStringLiteral("ASCII1"))->trigger();
        });
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        fs::remove(path);
        return text;
    }
    static TDrawGrid* Cards(classic::Tppnform& t) { return t.findChild<TDrawGrid*>(QStringLiteral("DrawGrid2")); }
    static void ToCardTray(classic::Tppnform& t) {
        t.findChild<QAction*>(QStringLiteral("Formulier1"))->trigger();
        QApplication::processEvents();
    }

    TresourcesForm resources;
    common::trecordingsink sink;
};

TEST_F(ClassicDataTable, TextsAndMenusOfTheClassicTable) {
    Run([](classic::Tppnform& t) {
        QAction* view = t.findChild<QAction*>(QStringLiteral("Formulier1"));
        EXPECT_EQ(view->text(), "Records");
        EXPECT_EQ(t.findChild<QToolButton*>(QStringLiteral("TowardsTableButton"))->toolTip(), "Towards statistics");
        for (const char* name : {"Opties1", "optiesplot"})
            EXPECT_EQ(t.findChild<QAction*>(QString::fromLatin1(name))->text(), "&Options") << name;
        EXPECT_EQ(t.findChild<QAction*>(QStringLiteral("ANOVAtwofactors1")), nullptr);
        ASSERT_NE(t.findChild<QAction*>(QStringLiteral("ANOVAonefactor1")), nullptr);
        for (const char* name : {"Dancingsamples1", "Dancingscatterplots1", "N18"}) {
            QAction* a = t.findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(a, nullptr) << name;
            EXPECT_FALSE(a->isVisible()) << name;
        }
        ToCardTray(t);
        EXPECT_EQ(view->text(), "Data table");
        EXPECT_EQ(t.RecordText(), "Record 1");
        EXPECT_TRUE(t.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->isVisible());
        t.findChild<QToolButton*>(QStringLiteral("NextButton"))->click();
        EXPECT_EQ(t.RecordText(), "Record 2");
        ToCardTray(t);
        EXPECT_EQ(view->text(), "Records");
    });
}

// On a projector's large desktop font the rows grow with the font: the row numbers and values,
// drawn 4 pixels below a row's top, stand whole above the next row's line.
TEST_F(ClassicDataTable, TheRowsHoldTheirTextsInALargeFont) {
    testsupport::LargerApplicationFont large;
    Run([](classic::Tppnform& t) {
        TDrawGrid* grid = t.findChild<TDrawGrid*>(QStringLiteral("DrawGrid1"));
        ASSERT_NE(grid, nullptr);
        ASSERT_GE(grid->font().pointSize(), 14);
        const QFontMetrics fm(grid->font());
        for (int row : {0, 1, 5, 14}) EXPECT_GE(grid->RowHeight(row), 4 + fm.height()) << row;
    });
}

TEST_F(ClassicDataTable, AMenuItemTheProfileHidesIsHiddenAgainWhenTheWindowIsActivated) {
    CurrentProfile->selbol_histogram = false;
    Run([](classic::Tppnform& t) {
        QAction* bars = t.findChild<QAction*>(QStringLiteral("Barchart1"));
        ASSERT_NE(bars, nullptr);
        EXPECT_FALSE(bars->isVisible());
        // A child window showed it meanwhile; closing the child activates the table again.
        bars->setVisible(true);
        OnNextModal([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
        QDialog child(&t);
        child.exec();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&t, &activate);
        EXPECT_FALSE(bars->isVisible());
    });
}

TEST_F(ClassicDataTable, ThreeShownVariablesInATallWindowGiveOnePairAtTheDesignedWidth) {
    Run([&](classic::Tppnform& t) {
        ToCardTray(t);
        TDrawGrid* cards = Cards(t);
        EXPECT_EQ(t.cardColumns(), 1);
        EXPECT_EQ(cards->ColCount(), 2);
        EXPECT_EQ(cards->RowCount(), 3);
        // The grid fills its page as designed; Tabulon's narrows a single pair.
        EXPECT_EQ(cards->x(), 0);
        EXPECT_EQ(cards->width(), cards->parentWidget()->width());
        // Borders: no line along the top of row 0, none at the left of the first pair's labels
        // (the current cell, with its focus frame, is the last one).
        ASSERT_TRUE(cards->FocusCell(1, 2));
        cards->repaint();
        const QImage image = cards->viewport()->grab().toImage();
        const QRect label = cards->CellRect(0, 0);
        const QRect value = cards->CellRect(1, 0);
        EXPECT_NE(image.pixelColor(label.center().x(), label.top()), QColor(Qt::black));
        EXPECT_NE(image.pixelColor(value.center().x(), value.top()), QColor(Qt::black));
        EXPECT_NE(image.pixelColor(label.left(), label.center().y()), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(label.right(), label.center().y()), QColor(Qt::black));
        EXPECT_EQ(image.pixelColor(label.center().x(), label.bottom()), QColor(Qt::black));
    });
}

TEST_F(ClassicDataTable, TheSearchListsTheFirstShownVariableAndMovesWithoutEditing) {
    Run([&](classic::Tppnform& t) {
        ToCardTray(t);
        TDrawGrid* cards = Cards(t);
        ASSERT_TRUE(cards->FocusCell(1, 1));  // the card cell of g
        t.findChild<QToolButton*>(QStringLiteral("SearchButton"))->click();
        QApplication::processEvents();
        auto* list = t.findChild<QListView*>(QStringLiteral("ListBox2"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->model()->rowCount(), 5);
        EXPECT_EQ(list->model()->index(0, 0).data().toString().toStdString(), "   1   10");
        EXPECT_EQ(list->model()->index(3, 0).data().toString().toStdString(), "   4   13");
        list->setCurrentIndex(list->model()->index(3, 0));
        emit list->doubleClicked(list->currentIndex());
        QApplication::processEvents();
        EXPECT_EQ(t.cardIndex(), 3);
        EXPECT_EQ(t.RecordText(), "Record 4");
        EXPECT_FALSE(cards->EditorMode());
    });
}

TEST_F(ClassicDataTable, LongTextsAreEditedInPlaceWithoutTheMemoButton) {
    Run([&](classic::Tppnform& t) {
        TDrawGrid* grid = t.findChild<TDrawGrid*>(QStringLiteral("DrawGrid1"));
        grid->setFocus();
        ASSERT_TRUE(grid->FocusCell(3, 2));
        QApplication::processEvents();
        EXPECT_FALSE(t.findChild<QToolButton*>(QStringLiteral("MemoButton"))->isVisible());
        QTest::keyClicks(grid, "long");
        QApplication::processEvents();
        bool nottext = false, asnumber = false;
        EXPECT_EQ(CaseValueText(CurrentDataSet.get(), &Var(2), &(*CurrentDataSet->cases)[1], nottext, asnumber), "long");
    });
}

TEST_F(ClassicDataTable, TheAsciiExportWritesTheDisplayTextsBare) {
    const std::string text = ExportedAscii();
    EXPECT_EQ(text.substr(0, text.find("\r\n", text.find("\r\n") + 2) + 2), "a\tg\t\"note\"\r\n10\tyes\t\r\n");
    EXPECT_NE(text.find("14\t*\t\r\n"), std::string::npos);
}

// A text that holds line breaks (as the memo editor writes them) and a tab keeps its case on one
// line and in one field: 5 cases give 5 data lines of 3 fields.
TEST_F(ClassicDataTable, TheAsciiExportKeepsEachCaseOnOneLine) {
    const char* const notes[] = {"two\r\nlines", "cr\ronly", "lf\nonly", "a\ttab", "end\r\n"};
    for (int i = 0; i < 5; ++i) {
        tgegrecord h;
        h.textvalue = std::string(notes[i]);
        SetCaseValue(*CurrentDataSet, Var(2), (*CurrentDataSet->cases)[i], h);
    }
    EXPECT_EQ(ExportedAscii(),
              "a\tg\t\"note\"\r\n10\tyes\ttwo lines\r\n11\tyes\tcr only\r\n12\tno\tlf only\r\n"
              "13\tno\ta tab\r\n14\t*\tend \r\n");
}

// A data set not saved yet has no file name: the title falls back on the sample's own.
TEST_F(ClassicDataTable, DrawOneSampleNamesTheSourceFile) {
    const struct {
        const char* file;
        const char* title;
    } cases[] = {{"pupils.tbn", "Data analysis : Sample : 3 records from file pupils.tbn"},
                 {"", "Data analysis : Sample : 3 records from file File : <New>"}};
    for (const auto& c : cases) {
        CurrentDataSet->name = c.file;
        std::string title;
        Run([&](classic::Tppnform& t) {
            OnNextModal([&](QWidget* d) {
                auto* dialog = qobject_cast<Tsteekproefform*>(d);
                ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
                dialog->SpinEdit1->setValue(3);
                OnNextModal(
                    [&](QWidget* m) {
                        auto* sample = qobject_cast<classic::Tppnform*>(m);
                        ASSERT_NE(sample, nullptr) << m->metaObject()->className();
                        title = sample->windowTitle().toStdString();
                        sample->Hoofdmenu2->trigger();
                    },
                    dialog);
                dialog->OKBtn->click();
            });
            t.findChild<QAction*>(QStringLiteral("Drawonesample1"))->trigger();
        });
        EXPECT_EQ(title, c.title);
    }
}

TEST_F(ClassicDataTable, TheVariablesEntryOpensTheClassicDialog) {
    Run([&](classic::Tppnform& t) {
        bool seen = false;
        OnNextModal([&](QWidget* d) {
            auto* dialog = qobject_cast<classic::TontwerpForm*>(d);
            ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
            seen = true;
            EXPECT_EQ(dialog->UpBtn, nullptr);
            dialog->CancelBtn->click();
        });
        t.findChild<QAction*>(QStringLiteral("Variables1"))->trigger();
        EXPECT_TRUE(seen);
    });
}

TEST_F(ClassicDataTable, TheDivideEntryStoresOnlyTheCasesClasses) {
    Run([&](classic::Tppnform& t) {
        OnNextModal([&](QWidget* d) {
            auto* dialog = qobject_cast<Tsplitsenform*>(d);
            ASSERT_NE(dialog, nullptr) << d->metaObject()->className();
            const int g = dialog->ComboBox1->findText(QStringLiteral("g"));
            ASSERT_GE(g, 0);
            dialog->ComboBox1->setCurrentIndex(g);
            emit dialog->ComboBox1->activated(g);
            dialog->OKBtn->click();
        });
        t.findChild<QAction*>(QStringLiteral("Divide1"))->trigger();
    });
    tsetup& ds = *CurrentDataSet;
    ASSERT_TRUE(ds.grouped);
    EXPECT_TRUE(ds.firststats.empty());
    EXPECT_TRUE(ds.firstclassesvalid);
    EXPECT_EQ(ds.groupcount, ds.firstclasscount);
    EXPECT_EQ((*ds.cases)[0].groupindex(), (*ds.cases)[0].firstclass());
    EXPECT_EQ((*ds.cases)[4].groupindex(), MissingInteger);
}

TEST_F(ClassicDataTable, TheInfoEntryShowsTheClassicAboutBox) {
    Run([&](classic::Tppnform& t) {
        bool seen = false;
        OnNextModal([&](QWidget* d) {
            auto* box = qobject_cast<common::TAboutBox*>(d);
            ASSERT_NE(box, nullptr) << d->metaObject()->className();
            seen = true;
            EXPECT_EQ(box->Notebook1->currentIndex(), 1);
            EXPECT_EQ(box->Version->text(), "Version 5.4");
            EXPECT_EQ(box->Version2->text(), "Version 5.4 H");
            EXPECT_EQ(box->ProductName->text(), "Tabulon");
            EXPECT_EQ(box->OKButton->text(), "Close");
            EXPECT_EQ(box->GroupBox1->title(), "Preferred system");
            EXPECT_EQ(box->Label7->text(), stats::TabulonAboutTexts().groupText);
            box->OKButton->click();
        });
        t.findChild<QAction*>(QStringLiteral("Info1"))->trigger();
        EXPECT_TRUE(seen);
    });
}

// "Website" opens the profile's address; a profile without one (the Classic settings window shows
// the field, so the teacher may clear it) greys the entry when the Help menu opens.
TEST_F(ClassicDataTable, TheWebsiteEntryIsGreyedWithoutAnAddress) {
    const struct {
        const char* www;
        bool enabled;
    } cases[] = {{"", false}, {"www.example.org", false}, {"https://example.org/classic", true}};
    for (const auto& c : cases) {
        CurrentProfile->www = c.www;
        Run([&](classic::Tppnform& t) {
            QAction* website = t.findChild<QAction*>(QStringLiteral("Website1"));
            ASSERT_NE(website, nullptr);
            auto* help = qobject_cast<QMenu*>(website->parent());
            ASSERT_NE(help, nullptr);
            help->popup(QPoint(0, 0));
            QApplication::processEvents();
            EXPECT_EQ(website->isEnabled(), c.enabled) << c.www;
            help->hide();
            shell::trecordingopener opener;
            if (website->isEnabled()) website->trigger();
            ASSERT_EQ(opener.Opened().size(), c.enabled ? 1u : 0u) << c.www;
            if (c.enabled) {
                EXPECT_EQ(opener.Opened()[0].toString(), QString::fromLatin1(c.www));
            }
        });
    }
}

}  // namespace

namespace {

// The data plot's chart asks for its variables in the dialog that names Curvello.
TEST_F(ClassicDataTable, TheDataPlotsVariableDialogNamesCurvello) {
    PlotDataSet = std::move(CurrentDataSet);
    CurrentDataSet = NewDataSet();
    bool seen = false;
    OnNextModal([&](QWidget* m) {
        auto* plot = qobject_cast<classic::Tppnform*>(m);
        ASSERT_NE(plot, nullptr) << m->metaObject()->className();
        EXPECT_TRUE(plot->plotMode);
        OnNextModal([&](QWidget* d) {
            seen = true;
            EXPECT_EQ(d->windowTitle(), "Select variables for Curvello");
            static_cast<QDialog*>(d)->reject();
        });
        plot->findChild<QAction*>(QStringLiteral("Barchart2"))->trigger();
        plot->close();
    });
    int code = 7000;
    startenmodule(code);
    EXPECT_TRUE(seen);
}

// The Classic table pastes as Tabulon's does: a copied column fills the cases from the current
// cell on, and a case is made for the line past the last.
TEST_F(ClassicDataTable, APastedColumnFillsTheCasesFromTheCurrentCell) {
    Run([](classic::Tppnform& t) {
        TDrawGrid* grid = t.findChild<TDrawGrid*>(QStringLiteral("DrawGrid1"));
        ASSERT_TRUE(grid->FocusCell(1, 4));
        grid->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("20\r\n21\r\n22\r\n"));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    });
    ASSERT_EQ(CurrentDataSet->cases->Count(), 6);
    const int32_t a[] = {10, 11, 12, 20, 21, 22};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(CaseInteger(Var(0), (*CurrentDataSet->cases)[c]), a[c]) << c;
    EXPECT_TRUE(sink.messages.empty());
}

// Ctrl+C on selected cells puts them on the clipboard as they show, labels as their texts, a
// line per case; the copy pastes back into the table as the same values.
TEST_F(ClassicDataTable, CtrlCCopiesTheSelectedCellsAndTheyPasteBack) {
    QString copied;
    Run([&](classic::Tppnform& t) {
        TDrawGrid* grid = t.findChild<TDrawGrid*>(QStringLiteral("DrawGrid1"));
        grid->setFocus();
        grid->SetSelection({1, 3, 2, 5});
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        ASSERT_TRUE(grid->FocusCell(1, 6));
        QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    });
    EXPECT_EQ(copied, QStringLiteral("12\tno\r\n13\tno\r\n14\t*\r\n"));
    ASSERT_EQ(CurrentDataSet->cases->Count(), 8);
    for (int c = 5; c < 8; ++c) {
        EXPECT_EQ(CaseInteger(Var(0), (*CurrentDataSet->cases)[c]), 7 + c) << c;
        EXPECT_EQ(CaseInteger(Var(1), (*CurrentDataSet->cases)[c]), c < 7 ? 2 : MissingInteger) << c;
    }
}

// The Classic copies an output table to the clipboard as Tabulon does (the payoff table of the
// normal-form games window is the one that goes there).
TEST_F(ClassicDataTable, AnOutputTableGoesToTheClipboardAsTabulonsDoes) {
    ttabel t(2, 2);
    t.title = "Payoffs";
    t.cells[0][0].text = "A";
    t.cells[0][1].text = "B";
    t.cells[1][0].text = "1";
    t.cells[1][1].text = "2";
    QGuiApplication::clipboard()->clear();
    CopyTableToClipboard(t);
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.contains(QStringLiteral("Payoffs"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("A\tB"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("1\t2"))) << text.toStdString();
}


// The table and the data plot opened by their codes on a screen of `width` x `height`, each
// checked while it is shown.
class ClassicDataTableOnScreen : public ClassicDataTable {
protected:
    static void TearDownTestSuite() { testsupport::UseStartScreen(); }
    void SetUp() override {
        ClassicDataTable::SetUp();
        common::KeepWindowsInsideScreen();
    }
    void OpenEach(const std::function<void(classic::Tppnform&)>& checks) {
        for (int code : {1000, 7000}) {
            SCOPED_TRACE(code);
            bool ran = false;
            OnNextModal([&](QWidget* m) {
                auto* table = qobject_cast<classic::Tppnform*>(m);
                ASSERT_NE(table, nullptr) << m->metaObject()->className();
                QApplication::processEvents();
                ran = true;
                EXPECT_EQ(table->plotMode, code == 7000);
                checks(*table);
                table->close();
            });
            startenmodule(code);
            EXPECT_TRUE(ran);
        }
    }
    // The description line at the end of the shown tool bar.
    static QLabel* DescriptionLine(classic::Tppnform& t) {
        return t.findChild<QLabel*>(t.plotMode ? QStringLiteral("Label1") : QStringLiteral("Label2"));
    }
};

class ClassicDataTableOnLargeScreen : public ClassicDataTableOnScreen {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1280, 1024); }
};

// Where the window fits, the description line keeps its 200 pixels after the buttons.
TEST_F(ClassicDataTableOnLargeScreen, TheDescriptionLineKeepsItsWidth) {
    OpenEach([](classic::Tppnform& t) {
        QLabel* line = DescriptionLine(t);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->minimumWidth(), 200);
        EXPECT_GE(line->width(), 200);
    });
}

// On the 1024 x 768 screen classrooms project at, the table and the data plot open whole inside
// it, frame and all, with their tool bars' buttons and their grids in view.
class ClassicDataTableOnSmallScreen : public ClassicDataTableOnScreen {
protected:
    static void SetUpTestSuite() { testsupport::UseScreenOfSize(1024, 768); }
};

TEST_F(ClassicDataTableOnSmallScreen, TheTableAndTheDataPlotOpenWholeInsideTheScreen) {
    OpenEach([](classic::Tppnform& t) {
        EXPECT_EQ(testsupport::LeastSizeOffScreen(t), "");
        EXPECT_TRUE(t.screen()->availableGeometry().contains(t.frameGeometry()));
        EXPECT_EQ(testsupport::ControlsOutside(t, t), "");
        QLabel* line = DescriptionLine(t);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(t.rect().contains(QRect(line->mapTo(&t, QPoint(0, 0)), line->size())));
    });
}

}  // namespace
