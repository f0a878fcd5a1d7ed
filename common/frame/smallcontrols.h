// Two controls that rich-text pages (assignment texts, question pages, survey pages) hold: the
// choice list TMyComboBox, whose chosen entry survives loading although the entries are loaded
// after it, and the sound button TWavButton, which carries a WAV file (stored with the page as
// its "Music" property) and plays it when clicked. RegisterSmallControls() makes the pages' live
// controls of these classes; RegisterQuestionControls() registers every control class a question
// page may hold, so that such pages can be read.
#pragma once

#include <QComboBox>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/richtext/ui/richtextui.h"

namespace common {

class TMyComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex)
public:
    explicit TMyComboBox(QWidget* parent = nullptr);

    // While loading, the index given goes into storeditemindex and is read from there; after
    // loading, the list's own current entry.
    int ItemIndex() const;
    void SetItemIndex(int index);

    // Loading a stored control: BeginLoading, the index and the entries in any order, then
    // Loaded, which applies a stored index other than -1 to the list.
    void BeginLoading() { loading_ = true; }
    void Loaded();
    bool Loading() const { return loading_; }

    int32_t storeditemindex = -1;

private:
    bool loading_ = false;
};

class TWavButton : public richtext::ui::SoundButton {
    Q_OBJECT
public:
    explicit TWavButton(QWidget* parent = nullptr);

    // The last load as it went: "<Loaded: name>" or "<Failed: name>"; never stored with the page.
    QString FileName() const { return filename_; }
    // An empty text clears the name and the sound; a text that begins with "<" (a reported
    // result) is ignored; any other is the path of a sound file, read whole into the sound. When
    // the file cannot be opened the sound is unchanged; when reading breaks off it holds what
    // was read.
    void SetFileName(const QString& path);

private:
    QString filename_;
};

// The control classes of this section with their kinds, and their live widgets in every view.
void RegisterSmallControls();
// Every control class a question page may hold (edit box, choice list, word label, picture
// button, sound button, radio button, check box), with the above.
void RegisterQuestionControls();

}  // namespace common
