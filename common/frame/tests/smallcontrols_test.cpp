// The choice list and the sound button of rich-text pages: the entry chosen before loading, the
// "Music" property, loading a sound file, and the click.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/richtext/native.h"
#include "platform/richtext/richtext.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"
#include "common/frame/smallcontrols.h"
#include "testsupport/qtapp.h"

using namespace common;
using richtext::ControlData;
using richtext::ControlKind;

namespace {

// The fields not set here keep their ControlData defaults, so a test sets only what it checks,
// such as items, text or sound.
ControlData Stored(const char* className, ControlKind kind)
{
    ControlData d;
    d.className = className;
    d.kind = kind;
    return d;
}

// A page holding one control, written and read back as the program stores pages.
std::unique_ptr<richtext::Document> RoundTrip(const ControlData& d)
{
    // Registration has to come before ReadNative, which throws for a control whose class is not
    // registered.
    common::RegisterQuestionControls();
    richtext::Document doc;
    richtext::AppendParagraph(doc, "Page");
    // A new cursor stands at the start of the document; without the move to the end the control
    // would land before "Page".
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    richtext::InsertControl(c, d);
    return richtext::ReadNative(richtext::WriteNative(doc));
}

// Gives the document position of the first control, which ControlAt takes as its argument, or -1
// when the page holds none.
int ControlPosition(const richtext::Document& doc)
{
    for (const richtext::Item& i : richtext::Items(doc))
        if (i.kind == richtext::ItemKind::Control)
            return i.position;
    return -1;
}

// A short WAV image: 8 kHz mono, 16-bit silence.
std::vector<uint8_t> Wav(int frames)
{
    // The numbers are little-endian: 0x40, 0x1F is 0x1F40 = 8000 samples a second, and 0x80, 0x3E
    // is 0x3E80 = 16000 bytes a second, at 2 bytes a frame.
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                              1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a'};
    // One mono 16-bit frame takes 2 bytes. For 400 frames n is 800 = 0x320, written low byte first
    // as 0x20, 0x03, 0, 0.
    uint32_t n = uint32_t(frames * 2);
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(n >> (8 * i)));
    // The header with its data length is 44 bytes, so Wav(80) gives 44 + 160 = 204 bytes.
    b.resize(b.size() + n, 0);
    return b;
}

}  // namespace

TEST(TMyComboBox, TheIndexGivenWhileLoadingWaitsForTheEntries)
{
    common::TMyComboBox never;
    EXPECT_EQ(never.ItemIndex(), -1);
    never.addItems({"a", "b"});
    // Outside loading, adding entries leaves the stored index alone.
    EXPECT_EQ(never.storeditemindex, -1);

    common::TMyComboBox c;
    c.BeginLoading();
    c.SetItemIndex(2);  // the index comes before the entries in a stored page
    EXPECT_EQ(c.storeditemindex, 2);
    EXPECT_EQ(c.ItemIndex(), 2);
    // QComboBox selects entry 0 by itself when entries arrive in an empty list, so the next check
    // proves that ItemIndex answers from the stored index while loading.
    c.addItems({"x", "y", "z"});
    EXPECT_EQ(c.ItemIndex(), 2);  // still the stored one while loading
    // Loaded ends the loading state and hands the stored index to the widget, which now has the
    // entries to select from.
    c.Loaded();
    EXPECT_FALSE(c.Loading());
    EXPECT_EQ(c.currentIndex(), 2);
    EXPECT_EQ(c.ItemIndex(), 2);
    c.SetItemIndex(0);  // after loading it selects at once
    EXPECT_EQ(c.currentText(), "x");
    EXPECT_EQ(c.property("ItemIndex").toInt(), 0);

    common::TMyComboBox none;  // stored without a choice: none, not the first entry
    none.BeginLoading();
    none.SetItemIndex(-1);
    none.addItems({"x", "y"});
    // The entries added above would leave entry 0 selected, so Loaded has to apply a stored -1 as
    // well.
    none.Loaded();
    EXPECT_EQ(none.ItemIndex(), -1);
}

TEST(TMyComboBox, AStoredPageShowsTheChosenEntry)
{
    ControlData d = Stored("TMyComboBox", ControlKind::ComboBox);
    d.items = QStringList{"first", "second", "third"};
    d.itemIndex = 2;
    richtext::ui::TextView view;
    view.SetDocument(RoundTrip(d));
    auto widgets = view.ControlWidgets();
    ASSERT_EQ(widgets.size(), 1u);
    auto* combo = qobject_cast<common::TMyComboBox*>(widgets[0].second);
    ASSERT_NE(combo, nullptr);  // the program's own widget for its class
    EXPECT_EQ(combo->currentText(), "third");
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->setCurrentIndex(0);
    // Choosing an entry changes the widget; SyncControls carries the choice into the document,
    // where ControlAt finds it at the position paired with the widget.
    view.SyncControls();
    EXPECT_EQ(richtext::ControlAt(*view.Doc(), widgets[0].first).itemIndex, 0);
}

TEST(TWavButton, MusicIsALengthAndTheBytesWrittenOnlyForASound)
{
    stream::MemoryStream none;
    richtext::WriteMusic(none, {});
    EXPECT_EQ(none.Size(), 0);

    stream::MemoryStream s;
    richtext::WriteMusic(s, {1, 2, 3});
    // The length is four bytes, low byte first, and the sound follows directly. An empty sound
    // writes not even a zero length.
    EXPECT_EQ(s.Bytes(), (std::vector<uint8_t>{3, 0, 0, 0, 1, 2, 3}));
    s.Seek(0);
    EXPECT_EQ(richtext::ReadMusic(s), (std::vector<uint8_t>{1, 2, 3}));

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool refused;
        // Bytes read from the stream, compared only where the read succeeds. The 4 covers the
        // length alone, so the trailing 9 stays for whatever is read next.
        int64_t consumed;
    } cases[] = {
        {"zero length", {0, 0, 0, 0, 9}, false, 4},
        {"negative length", {0xFF, 0xFF, 0xFF, 0xFF, 9}, false, 4},
        {"length past the end", {5, 0, 0, 0, 1, 2}, true, 0},
        {"huge length", {0xFF, 0xFF, 0xFF, 0x7F, 1}, true, 0},
        {"length cut off", {1, 0}, true, 0},
    };
    // The length is signed: four 0xFF bytes are -1 and read as no sound, while 0x7FFFFFFF is the
    // largest positive value and is refused because the stream ends first.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stream::MemoryStream m(c.bytes);
        if (c.refused) {
            EXPECT_THROW(richtext::ReadMusic(m), stream::read_error);
        } else {
            EXPECT_TRUE(richtext::ReadMusic(m).empty());
            EXPECT_EQ(m.Position(), c.consumed);
        }
    }
}

TEST(TWavButton, APageKeepsItsSoundAndMakesTheProgramsButton)
{
    ControlData d = Stored("TWavButton", ControlKind::SoundButton);
    d.text = "Listen";
    d.sound = Wav(80);
    std::unique_ptr<richtext::Document> back = RoundTrip(d);
    EXPECT_EQ(richtext::ControlAt(*back, ControlPosition(*back)).sound, d.sound);

    ControlData silent = Stored("TWavButton", ControlKind::SoundButton);
    std::unique_ptr<richtext::Document> quiet = RoundTrip(silent);
    EXPECT_TRUE(richtext::ControlAt(*quiet, ControlPosition(*quiet)).sound.empty());

    richtext::ui::TextView view;
    // The view takes over the document and back is null from here on, so the checks below compare
    // with d.
    view.SetDocument(std::move(back));
    auto* button = qobject_cast<common::TWavButton*>(view.ControlWidgets().at(0).second);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Text(), "Listen");
    EXPECT_EQ(button->Sound(), d.sound);
    EXPECT_TRUE(button->FileName().isEmpty());  // never stored
}

TEST(TWavButton, FileNameLoadsTheSoundOrReportsTheFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bell.wav");
    std::vector<uint8_t> wav = Wav(40);
    {
        // The inner block closes the file, which flushes it, before SetFileName reads it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(wav.data()), qint64(wav.size()));
    }
    common::TWavButton b;
    b.SetFileName(path);
    // FileName does not return the path that was set but a report with the bare file name.
    EXPECT_EQ(b.FileName(), "<Loaded: bell.wav>");
    EXPECT_EQ(b.Sound(), wav);

    b.SetFileName("<Failed: other.wav>");  // a reported result changes nothing
    EXPECT_EQ(b.FileName(), "<Loaded: bell.wav>");
    EXPECT_EQ(b.Sound(), wav);

    // After a failure the name and the sound no longer belong together: the report names
    // missing.wav while the bytes are still those of bell.wav.
    b.SetFileName(dir.filePath("missing.wav"));  // cannot be opened: the sound stays
    EXPECT_EQ(b.FileName(), "<Failed: missing.wav>");
    EXPECT_EQ(b.Sound(), wav);

    b.SetFileName(dir.path());  // a folder is no sound file
    // Only the start is compared because the temporary folder's name differs from run to run.
    EXPECT_TRUE(b.FileName().startsWith("<Failed: "));

    // An empty name clears the sound too, unlike a name that fails to load.
    b.SetFileName("");
    EXPECT_TRUE(b.FileName().isEmpty());
    EXPECT_TRUE(b.Sound().empty());
}

TEST(TWavButton, AClickPlaysTheSoundWithTheButtonDisabledUntilItEnds)
{
    common::TWavButton silent;
    QSignalSpy silentClicks(&silent, &common::TWavButton::clicked);
    QSignalSpy silentDone(&silent, &common::TWavButton::finished);
    // The clickable push button is a separate object reached through Button(), while clicked and
    // finished are signals of the TWavButton.
    auto* push = qobject_cast<QPushButton*>(silent.Button());
    ASSERT_NE(push, nullptr);
    push->click();
    EXPECT_EQ(silentClicks.count(), 1);  // the normal click notification
    EXPECT_TRUE(push->isEnabled());      // nothing to play
    EXPECT_FALSE(silent.Playing());
    // Lets queued events run first, so that a late finished signal would be counted.
    QApplication::processEvents();
    EXPECT_EQ(silentDone.count(), 0);

    common::TWavButton loud;
    // 400 frames at 8000 a second last 50 ms, far below the 5000 ms limit of the wait.
    loud.SetSound(Wav(400));
    QSignalSpy clicks(&loud, &common::TWavButton::clicked);
    // QSignalSpy::wait sees only signals that arrive during the wait, so the check below also
    // accepts a finished already counted.
    QSignalSpy done(&loud, &common::TWavButton::finished);
    auto* button = qobject_cast<QPushButton*>(loud.Button());
    button->click();
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(loud.Playing());
    EXPECT_FALSE(button->isEnabled());  // cannot be clicked again while it plays
    // QPushButton::click does nothing on a disabled button, so the count stays at 1.
    button->click();
    EXPECT_EQ(clicks.count(), 1);
    // Played to its end, or refused quietly without a sound device: enabled again either way.
    EXPECT_TRUE(done.wait(5000) || done.count() == 1);
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(loud.Playing());

    common::TWavButton broken;  // bytes that are no sound
    broken.SetSound({1, 2, 3});
    auto* b = qobject_cast<QPushButton*>(broken.Button());
    QSignalSpy brokenDone(&broken, &common::TWavButton::finished);
    b->click();
    // Unplayable bytes must still lead to finished, or the button would stay disabled.
    EXPECT_TRUE(brokenDone.wait(5000) || brokenDone.count() == 1);
    EXPECT_TRUE(b->isEnabled());
}

TEST(SmallControls, AQuestionPageWithEveryControlClassLoads)
{
    // Starts from an empty registry, so classes registered by earlier tests cannot hide one that
    // RegisterQuestionControls lacks.
    richtext::UnregisterAllControlClasses();
    common::RegisterQuestionControls();
    struct Kind {
        const char* name;
        ControlKind kind;
    } kinds[] = {{"TEdit", ControlKind::Edit},           {"TMyComboBox", ControlKind::ComboBox},
                 {"TLMDSimpleLabel", ControlKind::Label}, {"TBitBtn", ControlKind::Button},
                 {"TWavButton", ControlKind::SoundButton}, {"TLMDRadioButton", ControlKind::RadioButton},
                 {"TLMDCheckBox", ControlKind::CheckBox}};
    richtext::Document doc;
    richtext::AppendParagraph(doc, "All");
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    for (const Kind& k : kinds)
        richtext::InsertControl(c, Stored(k.name, k.kind));
    std::vector<uint8_t> bytes = richtext::WriteNative(doc);
    std::unique_ptr<richtext::Document> back = richtext::ReadNative(bytes);
    int n = 0;
    for (const richtext::Item& i : richtext::Items(*back))
        n += i.kind == richtext::ItemKind::Control;
    EXPECT_EQ(n, 7);
    // A class no page of the question sets holds is refused with its name.
    richtext::UnregisterAllControlClasses();
    try {
        richtext::ReadNative(bytes);
        ADD_FAILURE() << "read without the classes";
    } catch (const stream::read_error& e) {
        // TEdit is the first control on the page and therefore the first class the reader fails to
        // find.
        EXPECT_NE(std::string(e.what()).find("TEdit"), std::string::npos);
    }
    // The registry is shared by the whole process, so the classes are put back for tests that run
    // later.
    common::RegisterQuestionControls();
}
