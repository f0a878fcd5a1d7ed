// The normal probability plot (TNormaalform), opened modeless from the bar chart window's
// "Prob.plot" and docked into the normal-plot composite window, and the series view
// (Treeksform), docked there as well. Both are plain windows that draw with t_assen
// (stats/charts/normalplot.h).
#pragma once

#include <functional>
#include <memory>

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "stats/charts/normalplot.h"

class QCheckBox;
class QPushButton;
class QScrollBar;

namespace stats {

class Tshowhistform;

class tnormalpaintbox : public QWidget {
    Q_OBJECT
public:
    tnormalpaintbox(QWidget* parent, std::function<void()> onpaint);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<void()> onpaint_;
};

class TNormaalform : public QDialog {
    Q_OBJECT
public:
    explicit TNormaalform(QWidget* parent = nullptr);
    ~TNormaalform() override;

    // Set by the opener: what is plotted (a copy, see tnormalplotdata) and who opened it.
    tnormalplotdata plot;
    QPointer<Tshowhistform> opener;
    QWidget* dockPanel = nullptr;
    t_assen plotAxes;

    // The plot into a picture of the paint box's size (also what Print hands on).
    QImage Picture();
    void tekenen(canvas::tcanvas& c, int w, int h);
    void BitBtn4Click();  // "Print": the picture output window
    void HelpBtnClick();
    // Docked: CheckBox2 replaces the bottom panel.
    void Dock(QWidget* panel);

    QWidget* PaintBox1;
    QWidget* Panel1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QPushButton* HelpBtn;
    QPushButton* BitBtn4;
    QPushButton* OKBtn;

    static constexpr int HelpContext = 1120;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class Treeksform : public QDialog {
    Q_OBJECT
public:
    explicit Treeksform(QWidget* parent = nullptr);
    ~Treeksform() override;

    tvariabele* seriesVariable = nullptr;  // the data set's (not owned)
    extended seriesMean = 0;               // the mean line (of the opener's description)
    QWidget* dockPanel = nullptr;
    std::unique_ptr<t_assen> seriesAxes;
    canvas::tbitmap seriesBitmap{1, 1};

    void prepareform();
    // The view as the paint box shows it (the scroll bar is set first).
    QImage Picture();

    QWidget* PaintBox1;
    QScrollBar* ScrollBar1;

protected:
    void closeEvent(QCloseEvent* e) override;
};

}  // namespace stats
