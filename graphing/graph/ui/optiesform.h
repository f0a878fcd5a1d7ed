// The small option dialogs of one formula: the restricted domain (Toptiekortform, from the
// formula dialog), drawing mode, number of points and domain (Toptiefunform, from the
// differential-equation windows), and the question for a number the program could not compute
// (Tgetalform, from the chords module).
#pragma once

#include <QDialog>
#include <memory>

#include "graphing/graph/axes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace graphing {

class tfunctie;
class tnumberedit;

class Toptiekortform : public QDialog {
    Q_OBJECT

public:
    explicit Toptiekortform(QWidget* parent = nullptr);
    ~Toptiekortform() override;

    tfunctie* formula = nullptr;      // the opener's copy
    std::unique_ptr<t_assen> axes;    // a copy of the document's axes

    void FormActivate();
    bool FormCloseQuery();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    tnumberedit* from_ = nullptr;
    tnumberedit* to_ = nullptr;
    QCheckBox* integers_ = nullptr;
};

class Toptiefunform : public QDialog {
    Q_OBJECT

public:
    explicit Toptiefunform(QWidget* parent = nullptr);
    ~Toptiefunform() override;

    tfunctie* formula = nullptr;

    void FormActivate();
    void OKbtnClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QRadioButton* modes_[4] = {};
    QRadioButton* density_[3] = {};
};

class Tgetalform : public QDialog {
    Q_OBJECT

public:
    explicit Tgetalform(QWidget* parent = nullptr);
    ~Tgetalform() override;

    extended number = 0;

    // The opener's texts: the problem and the label before the field.
    QLabel* Label1() const { return label1_; }
    QLabel* Label3() const { return label3_; }
    void FormActivate();
    void Edit1Change();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLineEdit* edit_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace graphing
