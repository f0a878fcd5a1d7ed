// The window "Mixed games" (module 5030): the current two-by-two game as a tree, the game page
// with a pointer per player that the user drags and payoffs, probabilities and names edited in
// place, the algebra page with the expected-payoff formulas, and the worked solution. Modal; it
// frees itself when it closes and leaves the current game for the next window. A ".mixed" named
// on the command line (MixedStrategiesName) is read when the window is prepared, once.
#pragma once

#include <memory>
#include <string>

#include <QDialog>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/games/mixeddraw.h"

class QSplitter;
class QToolButton;

namespace common {
class thintset;
class tpicturebox;
class ttitlepanel;
}  // namespace common

namespace richtext::ui {
class Viewer;
}

namespace widgets {
class TPictureLineEdit;
}

namespace stats {

class tbreuk;
class tgamesboom;
class tmixed;

inline constexpr int MixedStrategiesModuleCode = 5030;
inline constexpr int MixedStrategiesHelpContext = 1035;

// The ".mixed" at a path or an http(s) address; refused with the program's message and null when
// it cannot be read whole.
std::unique_ptr<tmixed> OpenMixedFile(const std::string& name);

class Tmixedform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tmixedform(QWidget* parent = nullptr);
    ~Tmixedform() override;

    // Chooses the game (the command line's document, the current game or a new default one) and
    // draws every view.
    void prepareform();
    // Shows the window modally, maximized; it frees itself when it closes.
    int ShowModal();

    void tekenen();          // the game page, then the tree
    void tekenenalgebra();
    virtual void tekenuitwerking();  // the worked solution
    virtual void Tekenboom();
    // The item of the game page at a point, and the cursor it sets.
    int isactief(int x, int y);
    void edit1afsluiten();

    tmixed& Game() const;
    const canvas::tbitmap& GamePicture() const { return gamebitmap_; }
    const canvas::tbitmap& AlgebraPicture() const { return algebrabitmap_; }
    const canvas::tbitmap& TreePicture() const { return treebitmap_; }
    // The fraction the open edit changes (null for a name or when no edit is open).
    const tbreuk* EditedFraction() const { return editing_; }

    // ---- controls (object names as named here)
    common::ttitlepanel* Panel1;
    QToolButton* SpeedButton1;  // "Equilibrium points" (down at start)
    QToolButton* SpeedButton2;  // "Equilibrium arrows"
    QToolButton* SpeedButton3;  // "Font"
    QToolButton* SpeedButton4;  // "Openen simulatie bestand"
    QToolButton* SpeedButton5;  // "Opslaan simulatie bestand"
    QToolButton* wordbutton;    // "Word"
    QToolButton* BitBtn1;       // "Uitvoer"
    QToolButton* inforbutton;   // "Info"
    QToolButton* editorbutton;
    QToolButton* infobutton;    // "Help"
    QToolButton* OKBtn;         // "Verlaten"
    QSplitter* Splitter1;
    common::tpicturebox* PaintBox3;  // the tree
    common::tpicturebox* PaintBox1;  // the game page
    common::tpicturebox* PaintBox2;  // the algebra page
    richtext::ui::Viewer* RichView1;
    widgets::TPictureLineEdit* Edit1;
    common::thintset* hints = nullptr;

protected:
    // The Info balloons.
    virtual void ShowInfo();
    // A font chosen with the font button, after the window, the edit and the pictures took it.
    virtual void FontChosen(const QFont&) {}
    bool SaveDocument() override;
    // The algebra page's title and headings.
    tmixedalgebratexts algebratexts_;

private:
    void MouseDown(int x, int y);
    void MouseMove(int x, int y);
    void MouseUp();
    void Committed(const QString& text);
    void AddRichLine(const std::string& text, int style, bool newparagraph);
    void ChooseFont();
    // The open or save dialog on the game's file name; false when cancelled.
    bool ChooseMixedFile(bool open, std::string& name);
    void OpenGame();
    void SaveGame();
    void DrawAll();

    canvas::tbitmap gamebitmap_, algebrabitmap_, treebitmap_;
    tbreuk* editing_ = nullptr;
    std::string filename_;
};

void startenmixed();

// The maker of every mixed-strategy window (the launcher and "Explain mixed strategy"), so the
// older edition's window comes instead; null restores Tabulon's.
using tmixedformcreator = std::unique_ptr<Tmixedform> (*)(QWidget* parent);
void SetMixedFormCreator(tmixedformcreator creator);

// "Explain mixed strategy" of the normal-form window: the game the two-by-two tree spells becomes
// the current game while the window shows it, and the previous one is current again afterwards.
// False (and nothing shown) when the tree has not that shape.
bool ExplainMixedStrategy(const tgamesboom& tree, QWidget* parent);
// The game current while the window shows it, modally; the previous one is current afterwards.
void ShowMixedGame(std::unique_ptr<tmixed> game, QWidget* parent);

}  // namespace stats
