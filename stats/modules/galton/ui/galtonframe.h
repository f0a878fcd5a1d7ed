// What the Galton board window (module 6002) and the lattice window (module 6003) share: the
// title panel with its tool bar, the run bar centred below it, the settings column, the picture
// in its scroll box with the red notice over it, the hints, and the redraw of the model's picture
// behind the kit's guard. Each window adds its settings and its run.
#pragma once

#include <memory>
#include <string>

#include "common/frame/redrawguard.h"
#include "common/frame/showeditform.h"
#include "common/runcontrol/runcontrol.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/galton/galton.h"

class QToolButton;
class QVBoxLayout;
class QWidget;

namespace common {
class SimulationRunBar;
class thintset;
class trednotice;
class ttitlepanel;
struct trunbuttons;
}  // namespace common

namespace widgets {
class TScrolledPicture;
}

namespace stats {

// The object name the window design gives a control.
template <class T>
T* Named(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The text of a probability edit as a number in 0 .. 1; false for other text, which the windows
// ignore.
bool ReadProbability(const QString& text, extended& value);

// What an edition may word differently in both windows' pictures.
struct tgaltondesign {
    std::string secondaxistitle = "Number of successes";  // the frequency chart's second axis
};

// The clock of the run bar of the Galton and lattice windows made from now on (the steady clock
// when empty); tests set their own before the launcher opens a window.
void SetGaltonClock(common::tmsclock clock);

class tgaltonframe : public common::TshoweditForm {
    Q_OBJECT

public:
    tgaltonframe(QWidget* parent, const QString& title, bool lattice, const tgaltondesign& design);
    ~tgaltonframe() override;

    // The assignment button, then the first picture.
    void prepareform();

    tgalton& Model() const { return *model_; }
    // The picture as last drawn.
    const canvas::tbitmap& Picture() const { return picture_; }
    common::SimulationRunBar& RunBar() const { return *run_; }
    // Redraws the model's picture; asked during a redraw it runs once more afterwards. An invalid
    // model shows its message on the red notice instead.
    void tekengalton();
    int RedrawCount() const { return redraws_; }

    // ---- controls (object names as named here)
    common::ttitlepanel* titel;
    QToolButton* BitBtn4;      // "Output"
    QToolButton* inforbutton;  // "Info"
    QToolButton* editorbutton;
    QToolButton* infobutton;   // "Help"
    QToolButton* OKBtn;        // "Close"
    QWidget* ToolBar2;         // the run bar
    QToolButton* Startbutton;
    QToolButton* onderbrbutton;
    QToolButton* doorgaanbutton;
    QToolButton* SpeedButton0;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* Stopbutton;
    widgets::TScrolledPicture* ScrollBox3;
    common::trednotice* faltbutton;
    common::thintset* hints;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The run bar over the window's actions; `changed` is the window's, after the bar's own sync.
    void MakeRunBar(common::trunprofile profile, common::trunactions actions);
    // Start is offered only for a model that can run.
    void UpdateStart();
    // "Output": the window's picture (the lattice window hands on the model's bitmap instead).
    virtual void BitBtn4Click();

    QVBoxLayout* side;  // the settings column
    int helpcontext_ = 0;

private:
    canvas::tbitmap picture_;
    std::unique_ptr<tgalton> model_;
    common::tredrawguard guard_;
    int redraws_ = 0;

protected:
    // Last, so that it goes first: no tick or key reaches a half-destroyed window.
    std::unique_ptr<common::SimulationRunBar> run_;
};

// The launcher's work: the window prepared, maximized and shown modally; it frees itself.
template <class W, class... A>
void StartGaltonWindow(A&&... args)
{
    auto* window = new W(nullptr, std::forward<A>(args)...);
    window->prepareform();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

}  // namespace stats
