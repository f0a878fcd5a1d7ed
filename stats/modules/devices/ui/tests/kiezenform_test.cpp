// Module 6019 opened the user's way and driven through its controls' object names: the set-up it
// opens with, the pages and their captions and points, the scores panel, the editors writing into
// the pair, the pictures, Open and Save with their refusals, the start-up file, the Info balloons
// and the pair kept from one opening to the next.
#include "stats/modules/devices/ui/kiezenform.h"

#include <QCheckBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "common/dialogs/messagebox.h"
#include "common/frame/hintset.h"
#include "common/frame/picturebox.h"
#include "common/messages/messages.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "stats/app/documentnames.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/modules/devices/tests/largepool.h"
#include "testsupport/heappeak.h"
#include "testsupport/qtapp.h"
#include "testsupport/threadclock.h"
#include "testsupport/ui/modal.h"

namespace fs = std::filesystem;

namespace stats {
namespace {

class GuessingGameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        profile.selbol_goedprop = 1500;
        profile.selbol_foutprop = 4500;
        CurrentProfile = &profile;
        CurrentGuessingGame.reset();
        GuessingGameName.clear();
        rtl::SetRandomizeSeedForTests(6019);
        dir = fs::temp_directory_path() / ("kiezenform_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        rtl::SetRandomizeSeedForTests(std::nullopt);
        CurrentProfile = nullptr;
        CurrentGuessingGame.reset();
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }

    void Open(const std::function<void(Tkiezenform&)>& drive) {
        SetGuessingGameClock([this] { return now; });
        bool driven = false;
        testsupport::OnNextModal([&](QWidget* m) {
            auto* w = qobject_cast<Tkiezenform*>(m);
            ASSERT_NE(w, nullptr);
            driven = true;
            drive(*w);
            // The tests edit to check the edits, not to keep them: no save question.
            w->SetDocumentChanged(false);
            w->close();
        });
        int code = GuessingGameModuleCode;
        startenmodule(code);
        EXPECT_TRUE(driven);
    }
    static int Count(const QImage& p, QRgb c) {
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) n += p.pixel(x, y) == c;
        return n;
    }
    static std::string Text(const QPlainTextEdit* m) { return m->toPlainText().toStdString(); }
    static std::string Text(const QAbstractButton* b) { return b->text().toStdString(); }
    static std::string Text(const QLabel* l) { return l->text().toStdString(); }

    // Moves the clock by 30 ms a tick until the batch has landed; the ticks taken.
    int Land(Tkiezenform& w) {
        int ticks = 0;
        while (w.Game().falling && ticks < 1000) {
            now += 30;
            w.Timer1Timer();
            ++ticks;
        }
        return ticks;
    }

    int64_t now = 500000;
    common::trecordingsink sink;
    tinstelobject profile;
    fs::path dir;
};

// A sink that looks at the window while a message is open.
class tlookingsink : public common::trecordingsink {
public:
    int ShowMessage(const std::string& text, const std::string& caption, int kind, uint16_t buttons) override {
        if (look) look();
        return trecordingsink::ShowMessage(text, caption, kind, buttons);
    }
    std::function<void()> look;
};

TEST_F(GuessingGameWindow, OpensOnThePoolPageWithTheDice) {
    EXPECT_TRUE(HasModule(GuessingGameModuleCode));
    {
        Tkiezenform w;
        EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    }
    Open([&](Tkiezenform& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "What distribution is it?");
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        EXPECT_EQ(w.PageControl1->tabText(0).toStdString(), " Number pool  ");
        EXPECT_EQ(w.PageControl1->tabText(1).toStdString(), " Proportions  ");
        EXPECT_EQ(w.PageControl1->tabText(2).toStdString(), "  Normal distribution  ");
        EXPECT_EQ(Text(w.Memo1), "Fair dice\n1 2 3 4 5 6");
        EXPECT_EQ(Text(w.Memo2).substr(0, 16), "False dice\n1 1 1");
        EXPECT_TRUE(w.RadioButton1->isChecked());
        EXPECT_TRUE(w.RadioButton1->isVisible());
        EXPECT_FALSE(w.Panel12->isVisible());
        EXPECT_FALSE(w.Label8->isVisible());
        EXPECT_TRUE(w.Label6->isVisible());
        EXPECT_FALSE(w.SpeedButton2->isEnabled());
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        EXPECT_FALSE(w.BitBtn3->isEnabled());
        EXPECT_EQ(Text(w.BitBtn2), "Pool 1");
        EXPECT_EQ(Text(w.BitBtn3), "Pool 2");
        EXPECT_EQ(w.BitBtn2->property("Tag").toInt(), 1);
        EXPECT_FALSE(w.GroupBox1->isVisible());  // "selbol_gokodds" is off
        EXPECT_FALSE(w.Panel5->isVisible());
        EXPECT_FALSE(w.Label44->isVisible());
        EXPECT_EQ(Text(w.Label111), std::to_string(profile.selbol_goedbak));
        EXPECT_EQ(Text(w.Label116), std::to_string(profile.selbol_foutbak));
        // The pools are drawn: six balls in the orange box, sixteen in the blue one.
        EXPECT_EQ(w.Pictures().balls.places1.size(), 6u);
        EXPECT_EQ(w.Pictures().balls.places2.size(), 16u);
        EXPECT_GT(Count(w.PaintBox6->Picture(), qRgb(255, 128, 0)), 100);
        EXPECT_GT(Count(w.PaintBox7->Picture(), qRgb(0, 0, 255)), 100);
        EXPECT_EQ(w.PaintBox6->Picture().size(), w.PaintBox6->size());
        // The lights are silver while no game is on.
        EXPECT_EQ(w.PaintBox5->Picture().pixel(20, 20), qRgb(192, 192, 192));
        EXPECT_EQ(w.PaintBox5->Picture().pixel(20, 60), qRgb(192, 192, 192));
    });
}

TEST_F(GuessingGameWindow, PagesChangeCaptionsPointsAndPictures) {
    profile.selbol_gokodds = true;
    Open([&](Tkiezenform& w) {
        EXPECT_TRUE(w.GroupBox1->isVisible());
        EXPECT_EQ(Text(w.Label19), "1");
        w.PageControl1->setCurrentIndex(1);
        EXPECT_EQ(Text(w.BitBtn2), "Distribution 1");
        EXPECT_EQ(Text(w.BitBtn3), "Distribution 2");
        EXPECT_EQ(Text(w.Label111), "1500");
        EXPECT_EQ(Text(w.Label116), "4500");
        EXPECT_EQ(Text(w.Label12), "Proportion Black");
        EXPECT_EQ(Text(w.Label13), "Proportion White");
        EXPECT_EQ(Text(w.Label14), "0.50");
        EXPECT_EQ(Text(w.Label27), "0.40");
        EXPECT_EQ(w.TrackBar2->value(), 60);
        EXPECT_TRUE(w.RadioButton2->isVisible());
        EXPECT_GT(Count(w.PaintBox2->Picture(), qRgb(0, 0, 0)), 300);  // the Black balls
        // The track bar writes the pair and its labels.
        w.TrackBar1->setValue(25);
        EXPECT_EQ(w.Pair().prop1, 0.25L);
        EXPECT_EQ(Text(w.Label14), "0.25");
        EXPECT_EQ(Text(w.Label15), "0.75");
        w.RadioButton2->click();
        EXPECT_TRUE(w.Bars());
        EXPECT_GT(Count(w.PaintBox1->Picture(), qRgb(255, 128, 0)), 50);
        EXPECT_EQ(Count(w.PaintBox1->Picture(), qRgb(0, 0, 0)) < 2000, true);
        w.PageControl1->setCurrentIndex(2);
        EXPECT_FALSE(w.RadioButton1->isVisible());
        EXPECT_EQ(Text(w.BitBtn2), "Distribution 1");
        EXPECT_EQ(Text(w.Label111), std::to_string(profile.selbol_goednorm));
        EXPECT_EQ(w.Pictures().axes.horizontalaxis.minimum, 5);
        EXPECT_EQ(w.Pictures().axes.horizontalaxis.maximum, 40);
        EXPECT_GT(Count(w.PaintBox4->Picture(), qRgb(0, 0, 255)), 50);
        w.PageControl1->setCurrentIndex(0);
        EXPECT_EQ(Text(w.BitBtn2), "Pool 1");
        // The bar view of the pools.
        EXPECT_GT(Count(w.PaintBox7->Picture(), qRgb(0, 0, 255)), 20);
        w.RadioButton1->click();
        EXPECT_EQ(w.Pictures().balls.places2.size(), 16u);
    });
}

TEST_F(GuessingGameWindow, ScoresPanelAndTheEditors) {
    Open([&](Tkiezenform& w) {
        w.CheckBox2->click();
        EXPECT_TRUE(w.Panel12->isVisible());
        EXPECT_TRUE(w.Label8->isVisible());
        EXPECT_EQ(Text(w.Label8), "0");
        w.CheckBox2->click();
        EXPECT_FALSE(w.Panel12->isVisible());
        EXPECT_FALSE(w.Label8->isVisible());

        // Normal parameters: an SD of 0 (or 0.001) keeps the one before.
        w.PageControl1->setCurrentIndex(2);
        w.RVSpinEdit1->setValue(30);
        w.RVSpinEdit2->setValue(2);
        EXPECT_EQ(w.Pair().mean1, 30);
        EXPECT_EQ(w.Pair().sd1, 2);
        w.RVSpinEdit2->setValue(0);
        EXPECT_EQ(w.Pair().sd1, 2);
        w.RVSpinEdit4->setValue(0.001);
        EXPECT_EQ(w.Pair().sd2, 5);
        EXPECT_EQ(w.Pictures().axes.horizontalaxis.maximum, 40);  // 25 + 3 x 5

        // The memos write the pools and the balls follow; a list that does not read keeps them.
        w.PageControl1->setCurrentIndex(0);
        w.Memo1->setPlainText("Two\n7 8");
        EXPECT_EQ(w.Pair().lines1, (std::vector<std::string>{"Two", "7 8"}));
        EXPECT_EQ(w.Pictures().balls.places1.size(), 2u);
        const QImage before = w.PaintBox6->Picture();
        w.Memo1->setPlainText("7 . 8");
        EXPECT_EQ(w.Pair().lines1, (std::vector<std::string>{"7 . 8"}));
        EXPECT_EQ(w.PaintBox6->Picture(), before);
        EXPECT_TRUE(sink.messages.empty());
        w.Memo1->setPlainText("1 2 3");

        // A new size places the balls anew.
        const auto kept = w.Pictures().balls.places2;
        w.resize(w.width() - 200, w.height() - 100);
        QApplication::processEvents();
        bool moved = false;
        for (size_t i = 0; i < kept.size(); ++i)
            moved = moved || kept[i].x != w.Pictures().balls.places2[i].x || kept[i].y != w.Pictures().balls.places2[i].y;
        EXPECT_TRUE(moved);
    });
    // The pair outlives the window: opened again, it shows the set-up as left.
    Open([&](Tkiezenform& w) {
        EXPECT_EQ(Text(w.Memo1), "1 2 3");
        EXPECT_EQ(w.RVSpinEdit1->value(), 30);
        EXPECT_EQ(w.RVSpinEdit2->value(), 2);
        EXPECT_EQ(w.Pictures().balls.places1.size(), 3u);
    });
}

TEST_F(GuessingGameWindow, OpenAndSave) {
    Open([&](Tkiezenform& w) {
        EXPECT_FALSE(w.DocumentChanged());
        w.TrackBar2->setValue(35);
        EXPECT_TRUE(w.DocumentChanged());
        w.Memo2->setPlainText("4 4 5");
        ASSERT_TRUE(w.SaveFile(Path("mine.gok")));
        EXPECT_FALSE(w.DocumentChanged());
        auto saved = tgok::LoadFromFile(Path("mine.gok"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->lines2, (std::vector<std::string>{"4 4 5"}));
        EXPECT_EQ(saved->prop2, 0.35L);

        // A newer file: the warning, and the pair stays as it was.
        stream::MemoryStream m;
        saved->WriteToStream(m);
        std::vector<uint8_t> newer = m.Bytes();
        newer[0] = 2;
        std::ofstream(Path("new.gok"), std::ios::binary).write(reinterpret_cast<const char*>(newer.data()), long(newer.size()));
        tgok* before = &w.Pair();
        w.Memo2->setPlainText("9");
        EXPECT_TRUE(w.DocumentChanged());
        EXPECT_FALSE(w.OpenFile(Path("new.gok")));
        EXPECT_TRUE(w.DocumentChanged());  // the edited pair stays, changed
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "File is made with a more recent version of tabulon");
        EXPECT_EQ(&w.Pair(), before);
        EXPECT_EQ(Text(w.Memo2), "9");
        sink.messages.clear();
        EXPECT_FALSE(w.OpenFile(Path("none.gok")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + Path("none.gok") + " cannot be read");
        // A good file replaces the pair and fills the editors.
        EXPECT_TRUE(w.OpenFile(Path("mine.gok")));
        EXPECT_FALSE(w.DocumentChanged());
        EXPECT_EQ(Text(w.Memo2), "4 4 5");
        EXPECT_EQ(w.TrackBar2->value(), 35);
        EXPECT_EQ(w.Pair().filename, Path("mine.gok"));
        EXPECT_EQ(w.Pictures().balls.places2.size(), 3u);

        // A save that fails says so and keeps the old file.
        sink.messages.clear();
        fs::permissions(Path("mine.gok"), fs::perms::owner_read);
        w.Memo2->setPlainText("1");
        EXPECT_FALSE(w.SaveFile(Path("mine.gok")));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "Saving failed ");
        EXPECT_TRUE(w.DocumentChanged());
        fs::permissions(Path("mine.gok"), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(tgok::LoadFromFile(Path("mine.gok"))->lines2, (std::vector<std::string>{"4 4 5"}));
    });
}

// The pair is the window's document: Open asks before an edited one goes (Cancel keeps it and
// opens no file dialog, No goes on to the dialog), and so does Close.
TEST_F(GuessingGameWindow, AnEditedPairIsNotDroppedWithoutTheQuestion) {
    Open([&](Tkiezenform& w) {
        EXPECT_FALSE(w.DocumentChanged());
        w.Memo1->setPlainText("2 4 6");
        EXPECT_TRUE(w.DocumentChanged());
        int dialogs = 0;
        testsupport::OnNextModal([&](QWidget* m) {
            ++dialogs;
            static_cast<QDialog*>(m)->reject();
        }, &w);
        for (QToolButton* b : {w.SpeedButton5, w.OKBtn}) {  // Open, Close
            sink.answers = {common::mrCancel};
            b->click();
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(Text(w.Memo1), "2 4 6") << b->objectName().toStdString();
            EXPECT_EQ(w.Pair().lines1, (std::vector<std::string>{"2 4 6"}));
        }
        EXPECT_EQ(dialogs, 0);
        sink.answers = {common::mrNo};
        w.SpeedButton5->click();
        EXPECT_EQ(dialogs, 1);
        ASSERT_EQ(sink.messages.size(), 3u);
        for (const auto& m : sink.messages) EXPECT_EQ(m.text, "Save changes?");
        EXPECT_TRUE(w.DocumentChanged());
    });
}

TEST_F(GuessingGameWindow, StartUpFile) {
    {
        tgok g;
        g.lines1 = {"5 5 6"};
        g.mean2 = 99;
        g.SaveToFile(Path("start.gok"));
    }
    GuessingGameName = Path("start.gok");
    Open([&](Tkiezenform& w) {
        EXPECT_EQ(Text(w.Memo1), "5 5 6");
        EXPECT_EQ(w.RVSpinEdit3->value(), 99);
    });
    EXPECT_TRUE(GuessingGameName.empty());
    // A start-up file that cannot be read: its message, then the defaults.
    CurrentGuessingGame.reset();
    std::ofstream(Path("bad.gok"), std::ios::binary) << "\x01\x00";
    GuessingGameName = Path("bad.gok");
    Open([&](Tkiezenform& w) {
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "The file " + Path("bad.gok") + " cannot be read");
        EXPECT_EQ(Text(w.Memo1), "Fair dice\n1 2 3 4 5 6");
    });
}

TEST_F(GuessingGameWindow, InfoAndRulesBalloons) {
    Open([&](Tkiezenform& w) {
        w.inforbutton->click();
        ASSERT_NE(w.Hints(), nullptr);
        auto text = [&](const char* name) { return w.Hints()->Hint(name)->Text().toStdString(); };
        EXPECT_EQ(text("shintalgemeen"),
                  "A sample is drawn from one of the two distributions.\n"
                  "Your task is to determine from which distribution the sample has been drawn.");
        EXPECT_EQ(text("shintbak"), "Here you can alter the parameters of the distribution.");
        EXPECT_EQ(text("shintconclusie").substr(0, 58), "When the game is started, these two buttons are activated.");
        EXPECT_EQ(w.Hints()->Hint("shintinfo"), nullptr);  // the hidden panel has no balloon
        w.Button6->click();
        EXPECT_EQ(text("shintalgemeen").rfind("Every time a distribution is chosen randomly. There is a 50% probability of "
                                              "Pool 1 and a 50% probability of Pool 2.\nYour task",
                                              0),
                  0u);
        w.PageControl1->setCurrentIndex(1);
        w.Button6->click();
        EXPECT_NE(text("shintalgemeen").find("50% probability of distribution 2."), std::string::npos);
        EXPECT_NE(text("shintalgemeen").find("The clear button in the upper right hand corner"), std::string::npos);
    });
}

TEST_F(GuessingGameWindow, PlayingThePoolGame) {
    profile.selbol_goedbak = 2000;
    profile.selbol_foutbak = 10000;
    Open([&](Tkiezenform& w) {
        w.CheckBox2->click();
        w.BitBtn4->click();  // "1 X"
        ASSERT_TRUE(w.Playing());
        EXPECT_TRUE(w.Label42->isVisible());
        EXPECT_TRUE(w.BitBtn2->isEnabled());
        EXPECT_FALSE(w.TrackBar1->isEnabled());
        EXPECT_TRUE(w.Memo1->isReadOnly());
        EXPECT_EQ(Text(w.Label8), "-1");
        EXPECT_EQ(Text(w.Label42), "0");
        EXPECT_TRUE(w.Timer1.isActive());
        EXPECT_EQ(w.Timer1.interval(), 30);
        // The dot falls within 2 s: 15 frames, the first 5 at the top.
        now += 600;
        w.Timer1Timer();
        EXPECT_EQ(w.Game().FallingY(), w.Game().top);
        now += 1400;
        w.Timer1Timer();
        EXPECT_FALSE(w.Timer1.isActive());
        EXPECT_EQ(Text(w.Label42), "1");
        // The odds: the drawn number's relative frequency in pool 1 over that in pool 2.
        const int drawn = int(w.Game().draws[0].value);
        const double odds = (1.0 / 6) / (w.Pair().freq2[size_t(drawn)] / 16.0);
        EXPECT_NEAR(w.Label19->text().toDouble(), odds, 1e-4);

        // A page change during the game is refused with the warning.
        w.PageControl1->setCurrentIndex(2);
        EXPECT_EQ(w.PageControl1->currentIndex(), 0);
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_EQ(sink.messages[0].text, "You are in the middle of a game.\nFirst draw a conclusion.");

        // "1000 X" lasts 4 s; Play during a falling batch of 100 with "10 X" restarts it.
        w.RadioButton5->click();
        w.BitBtn4->click();
        now += 3900;
        w.Timer1Timer();
        EXPECT_TRUE(w.Game().falling);
        now += 100;
        w.Timer1Timer();
        EXPECT_EQ(Text(w.Label42), "1001");
        EXPECT_TRUE(w.SampleView().bars);
        w.RadioButton4->click();
        w.BitBtn4->click();
        now += 1000;
        w.Timer1Timer();
        w.RadioButton6->click();
        w.BitBtn4->click();
        EXPECT_GE(Land(w), 60);
        EXPECT_EQ(Text(w.Label42), "1111");
        EXPECT_EQ(Text(w.Label8), "-1111");

        // The answer: the light shows the verdict while "Right" or "Wrong" is open, silver after.
        tlookingsink looking;
        const bool one = w.Game().chosen1;
        QRgb during = 0;
        looking.look = [&] { during = w.PaintBox5->Picture().pixel(20, one ? 20 : 60); };
        (one ? w.BitBtn2 : w.BitBtn3)->click();
        ASSERT_EQ(looking.messages.size(), 1u);
        EXPECT_EQ(looking.messages[0].text, "Right");
        EXPECT_EQ(during, qRgb(0, 255, 0));
        EXPECT_EQ(w.PaintBox5->Picture().pixel(20, one ? 20 : 60), qRgb(192, 192, 192));
        EXPECT_FALSE(w.Playing());
        EXPECT_EQ(w.Score(), 2000 - 1111);
        EXPECT_EQ(Text(w.Label6), "1");
        EXPECT_EQ(Text(w.Label7), "1");
        EXPECT_EQ(Text(w.Label19), "1");
        EXPECT_TRUE(w.SpeedButton2->isEnabled());
        EXPECT_FALSE(w.BitBtn2->isEnabled());
        EXPECT_TRUE(w.TrackBar1->isEnabled());
        EXPECT_FALSE(w.Memo1->isReadOnly());
        EXPECT_FALSE(w.Label42->isVisible());

        // A wrong answer while a batch still falls ends the game at once.
        w.RadioButton3->click();
        w.BitBtn4->click();
        ASSERT_TRUE(w.Game().falling);
        QRgb wrong = 0;
        const bool first = w.Game().chosen1;
        looking.look = [&] { wrong = w.PaintBox5->Picture().pixel(20, first ? 60 : 20); };
        (first ? w.BitBtn3 : w.BitBtn2)->click();
        EXPECT_EQ(looking.messages.back().text, "Wrong");
        EXPECT_EQ(wrong, qRgb(255, 0, 0));
        EXPECT_FALSE(w.Timer1.isActive());
        EXPECT_FALSE(w.Playing());
        EXPECT_EQ(w.Score(), 2000 - 1111 - 10000 - 1);
        w.SpeedButton2->click();
        EXPECT_EQ(w.Score(), 0);
        EXPECT_EQ(Text(w.Label8), "0");
    });
}

TEST_F(GuessingGameWindow, PlayNeedsSomethingToDrawFrom) {
    Open([&](Tkiezenform& w) {
        w.Memo2->setPlainText("No numbers");
        w.BitBtn4->click();
        EXPECT_FALSE(w.Playing());
        EXPECT_FALSE(w.Timer1.isActive());
        w.Memo2->setPlainText("3 4");
        // The proportions and the normal pages play too; their pictures follow the page.
        w.PageControl1->setCurrentIndex(1);
        w.RadioButton4->click();
        w.BitBtn4->click();
        ASSERT_TRUE(w.Playing());
        Land(w);
        EXPECT_EQ(Text(w.Label42), "100");
        EXPECT_TRUE(w.SampleView().bars);
        EXPECT_EQ(Text(w.BitBtn2), "Distribution 1");
        // Open during a game ends it first.
        w.SaveFile(Path("g.gok"));
        EXPECT_TRUE(w.OpenFile(Path("g.gok")));
        EXPECT_FALSE(w.Playing());
        w.PageControl1->setCurrentIndex(2);
        EXPECT_EQ(w.PageControl1->currentIndex(), 2);
        w.Pair().sd2 = 0;  // as a file may hold it
        w.BitBtn4->click();
        EXPECT_FALSE(w.Playing());
        w.Pair().sd2 = 5;
        w.RadioButton5->click();
        w.BitBtn4->click();
        Land(w);
        EXPECT_TRUE(w.SampleView().bars);
        EXPECT_EQ(w.SampleView().classes.size(), 81u);
    });
}

// The verdict of an answer comes in the programs' message box, which shows what it is: its
// caption stands whole in the title bar beside the frame's buttons.
TEST_F(GuessingGameWindow, TheVerdictBoxIsWideEnoughForItsCaption) {
    Open([&](Tkiezenform& w) {
        w.BitBtn4->click();
        ASSERT_TRUE(w.Playing());
        Land(w);
        common::tdialogsink dialogs;
        common::tmessagesink* before = common::SetMessageSink(&dialogs);
        QString title, text;
        int width = 0;
        QFont font;
        testsupport::OnNextModal(
            [&](QWidget* m) {
                title = m->windowTitle();
                width = m->width();
                font = m->font();
                if (auto* message = m->findChild<QLabel*>(QStringLiteral("Message"))) text = message->text();
                if (auto* ok = m->findChild<QPushButton*>(QStringLiteral("OK"))) ok->click();
            },
            &w);
        w.BitBtn2->click();
        common::SetMessageSink(before);
        EXPECT_FALSE(w.Playing());
        EXPECT_TRUE(text == "Right" || text == "Wrong") << text.toStdString();
        EXPECT_EQ(title, "Information");
        font.setBold(true);
        const QFontMetrics fm(font);
        EXPECT_GE(width, fm.horizontalAdvance(title) + 3 * fm.height());
    });
}

// A start-up file of 90 000 numbers, every one another: the window comes up at once and within
// ten times the file in memory (64 MB at the least); the box shows an even selection of the
// pool's balls, and the bar chart a bar over every pixel of the axis. Both once drew a ball or a
// bar a number and stacked every ball, which took minutes.
TEST_F(GuessingGameWindow, APoolOfNinetyThousandNumbersOpensAndDrawsAtOnce) {
    LargeDistinctPools().SaveToFile(Path("large.gok"));
    const auto size = static_cast<long long>(fs::file_size(Path("large.gok")));
    ASSERT_GT(size, 500000);
    GuessingGameName = Path("large.gok");
    const testsupport::theappeak peak;
    testsupport::tthreadclock cpu;
    Open([&](Tkiezenform& w) {
        EXPECT_LT(cpu.Seconds(), testsupport::AllowedSeconds(1.0));
        ASSERT_EQ(w.Pair().count1, 45000);
        const tgokballs& balls = w.Pictures().balls;
        ASSERT_EQ(balls.places1.size(), 45000u);
        const int shown = int(std::count_if(balls.places1.begin(), balls.places1.end(),
                                            [](const tposition& p) { return p.placed; }));
        EXPECT_GE(shown, 500);
        EXPECT_LE(shown, 5000);
        const QImage pool = w.PaintBox6->Picture();
        ASSERT_EQ(pool.size(), w.PaintBox6->size());
        const int pw = pool.width(), ph = pool.height();
        for (const tposition& p : balls.places1) {
            if (!p.placed) continue;
            ASSERT_GT(p.x - balls.radius, pw / 20);
            ASSERT_LT(p.x + balls.radius, 19 * pw / 20);
            ASSERT_GT(p.y - balls.radius, ph / 10);
            ASSERT_LT(p.y + balls.radius, 9 * ph / 10);
        }
        // The orange box, full of black-ringed balls from its bottom to its top.
        EXPECT_GT(Count(pool, qRgb(255, 128, 0)), 100);
        for (int y : {ph / 10 + 10, ph / 2, 9 * ph / 10 - 10}) {
            int black = 0;
            for (int x = pw / 20 + 5; x < 19 * pw / 20 - 5; ++x) black += pool.pixel(x, y) == qRgb(0, 0, 0);
            EXPECT_GT(black, 0) << "row " << y;
        }

        testsupport::tthreadclock bars;
        w.RadioButton2->click();
        EXPECT_LT(bars.Seconds(), testsupport::AllowedSeconds(1.0));
        const QImage chart = w.PaintBox6->Picture();
        const tgokscale& scale = w.Pictures().scale;
        const int first = scale.Pixel(w.Pair().valuemin), last = scale.Pixel(w.Pair().valuemax);
        const int from = std::min(first, last), to = std::max(first, last);
        ASSERT_LT(from + 10, to);
        for (int x = from; x <= to; ++x) {
            bool orange = false;
            for (int y = 0; y < chart.height() && !orange; ++y) orange = chart.pixel(x, y) == qRgb(255, 128, 0);
            ASSERT_TRUE(orange) << "no bar at x " << x;
        }
    });
    if (testsupport::theappeak::Available()) {
        EXPECT_LT(peak.Peak(), std::max(10 * size, 64LL << 20));
    }
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(GuessingGameName.empty());
}

}  // namespace
}  // namespace stats
