// The main window of Tabulon. It is never shown: it owns the run. Its timer ticks until the
// start-up is done; the first tick then reads the command line, makes a profile current and
// dispatches on the start code (the tile menu, one group's menu, or one module window). Every
// menu and module window is modal and runs inside that tick; when the dispatch returns, the main
// window closes and the program ends.
#pragma once

#include <QWidget>

class QTimer;

namespace stats {

class TmainForm : public QWidget {
    Q_OBJECT

public:
    explicit TmainForm(QWidget* parent = nullptr);
    ~TmainForm() override;

    QTimer* Timer1 = nullptr;

    // The start-up dispatch; does nothing until the start-up is done (the timer ticks again).
    void Timer1Timer();
    // Whether the first tick has run its dispatch.
    bool dispatched() const { return dispatched_; }

signals:
    // The main window has closed: the application ends.
    void finished();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    // Ends the run once: ChosenCode -1 and finished.
    void EndRun();
    bool dispatched_ = false;
    bool ended_ = false;
};

// The dispatch on the start code itself, as the first tick runs it after the command line.
void DispatchStartCode();

}  // namespace stats
