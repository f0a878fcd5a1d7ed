// The main form of Curvello. It is never shown: it owns the run. Its timer's first tick after the
// start-up is ready hands control to the launcher (the main-menu loop, a sub-menu loop or one
// module); every menu and module window is modal and runs inside that tick, and when the
// dispatch returns the main form closes and the program ends.
#pragma once

#include <QWidget>

class QTimer;

namespace graphing {

class TmainForm : public QWidget {
    Q_OBJECT

public:
    explicit TmainForm(QWidget* parent = nullptr);
    ~TmainForm() override;

    QTimer* Timer1 = nullptr;
    void Timer1Timer();

signals:
    void finished();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    bool ended_ = false;
};

// The dispatch of the first tick on startModule.
void DispatchStartModule();

}  // namespace graphing
