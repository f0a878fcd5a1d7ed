// The small windows of the analysis-of-variance simulation: the set-up dialogs of the one- and
// two-factor experiments, which replace CurrentAnova or CurrentTwoAnova when their entries pass
// the checks, and the window that draws the formulas of the sums of squares with their values.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "stats/modules/tests/anovadraw.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

namespace stats {

inline constexpr int AnovaSetupHelpContext = 0;

// What both set-up dialogs share: the entries of the counts, µ and σ, the buttons, and the close
// that checks before it replaces the experiment.
class tanovasetupbase : public QDialog {
    Q_OBJECT
public:
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QDoubleSpinBox* RVSpinEdit1;
    QDoubleSpinBox* RVSpinEdit2;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Checks the entries: the first failing check shows its message ("Warning") and keeps the
    // dialog open; when all pass the experiment is replaced (new random numbers, shifts 0).
    bool FormCloseQuery();
    void accept() override;

protected:
    explicit tanovasetupbase(QWidget* parent);
    // The form of the dialog: count rows (caption, spin edit) above µ and σ and the buttons.
    void Build(const std::vector<std::pair<QString, QSpinBox*>>& counts);
    virtual std::string Check() const = 0;
    virtual void Replace() = 0;
};

class Tanovasetupform : public tanovasetupbase {
    Q_OBJECT
public:
    explicit Tanovasetupform(QWidget* parent = nullptr);
    // The entries from CurrentAnova.
    void prepareform();
    void HelpBtnClick();

protected:
    std::string Check() const override;
    void Replace() override;
};

class Tanovasetup2form : public tanovasetupbase {
    Q_OBJECT
public:
    explicit Tanovasetup2form(QWidget* parent = nullptr);
    // The entries from CurrentTwoAnova.
    void prepareform();

    QSpinBox* SpinEdit3;  // rows

protected:
    std::string Check() const override;
    void Replace() override;
};

// The set-up dialog of a page (0 one factor, 1 two factors) of an edition's dialog classes, filled
// from the experiment.
template <class One, class Two>
std::unique_ptr<tanovasetupbase> MakeAnovaSetup(QWidget* parent, int page) {
    if (page == 0) {
        auto d = std::make_unique<One>(parent);
        d->prepareform();
        return d;
    }
    auto d = std::make_unique<Two>(parent);
    d->prepareform();
    return d;
}

class Tanovaformulesform : public QDialog {
    Q_OBJECT
public:
    explicit Tanovaformulesform(QWidget* parent = nullptr);
    // Kind 1 or 2 with its counts and the value texts; the names come from the settings profile.
    void SetFormulas(int kind, int n, int columns, int rows, const std::vector<std::string>& values);
    const tanovaformulas& Formulas() const { return formulas_; }
    // The paint box as drawn now.
    QImage Picture() const;

    QScrollArea* ScrollBox1;
    QWidget* PaintBox1;

private:
    tanovaformulas formulas_;
};

}  // namespace stats
