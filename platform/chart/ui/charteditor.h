// The chart editor: the main dialog with its quick switches ("3 D", "Color Each", "Marks"), the
// series list with the type gallery, and the pages for series and marks, axes (with the scale
// dialog), titles, legend, panel, walls and 3-D. Every page acts on the chart at once.
#pragma once

#include <functional>

#include <QDialog>
#include <QWidget>

#include "platform/chart/chart.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTabWidget;

namespace chart {

// What the editor asks the user outside its own controls; tests replace them.
struct teditorhooks {
    std::function<bool(TColor& colour)> ChooseColor;          // true when a colour was chosen
    std::function<bool(canvas::tfont& font)> ChooseFont;      // true when a font was chosen
    std::function<void(const QString& message)> ShowMessage;  // an error the user is told
};
teditorhooks& EditorHooks();

// The scale dialog of an axis: maximum, minimum and increment, each with its automatic box.
class Tschalen : public QDialog {
public:
    explicit Tschalen(QWidget* parent = nullptr);
    // Takes the axis's values; `automatic` is the axis page's "&Automatic".
    void Fill(const taxis& axis, bool automatic);
    // Puts the dialog's values on the axis (the order matters: limits, then automatic ends).
    void Apply(taxis& axis) const;

    double maximum = 0, minimum = 0, increment = 0;
    QLineEdit* Edit1;  // maximum
    QLineEdit* Edit2;  // minimum
    QLineEdit* Edit3;  // increment
    QCheckBox* CBAutoMax;
    QCheckBox* CBAutoMin;
    QCheckBox* CBAutoInc;
    QCheckBox* CBAutomatics;

private:
    void EditChange(QLineEdit* edit, QCheckBox* box, double& value);
    void CBAutomaticsClick();
};

// The axis page for the chart's left and bottom axes.
class TFormTeeAxis : public QWidget {
public:
    TFormTeeAxis(tchart& chart, taxis& axis, QWidget* parent = nullptr);
    taxis& Axis() const { return *axis_; }
    void FormShow();
    void PageAxisChange();
    void RefreshScale();
    void BAxisMinClick();
    // The scale dialog's work without showing it: fill, let `edit` change it, apply on true.
    void RunScaleDialog(const std::function<bool(Tschalen&)>& edit);

    QCheckBox* CBShow;
    QCheckBox* CBAxisBeh;
    QTabBar* TabControl1;
    QCheckBox* CBVisible;
    QPushButton* blabelsfont;
    QSpinBox* setitleaxis;
    QPushButton* LMDButton2;
    QLineEdit* Etitle;
    QSpinBox* udtitleangle;
    QLabel* LAxisMin;
    QLabel* LAxisMax;
    QCheckBox* CBLogarithmic;
    QCheckBox* CBInverted;
    QPushButton* BAxisMin;
    QCheckBox* CBAutomatic;

private:
    void CBAutomaticClick();
    void CBLogarithmicClick();
    tchart& chart_;
    taxis* axis_;
    bool changing_ = true;
    bool refreshing_ = false;
};

// The series page: a series chooser, the series' format and its marks.
class TFormTeeSeries : public QWidget {
public:
    TFormTeeSeries(tchart& chart, QWidget* parent = nullptr);
    void SetSeries(int index);
    void Refresh();

    QComboBox* SeriesCombo;
    QTabWidget* Tabs;
    QPushButton* bseriescolor;
    QCheckBox* cbactive;
    QCheckBox* cbcoloreach;
    QCheckBox* cbvisible;
    QComboBox* cbstyle;
    QSpinBox* sedrawevery;
    QCheckBox* cbtransparent;
    QPushButton* bmarksbackcolor;

private:
    tseries* Current() const;
    tchart& chart_;
    bool filling_ = false;
};

// The main editor dialog.
class TChartEditForm : public QDialog {
public:
    explicit TChartEditForm(tchart& chart, QWidget* parent = nullptr);
    tchart& Chart() const { return chart_; }
    void FormShow();
    void LBSeriesRefreshButtons();
    // The gallery's four types in order: bar, pie, line, horizontal bar.
    static tserieskind GalleryKind(int index);
    void ChartGalleryPanel1ChangeChart(int index);
    void SubPageChange(int index);
    TFormTeeAxis* AxisPage() const { return axisPage_; }
    TFormTeeSeries* SeriesPage() const { return seriesPage_; }

    QCheckBox* CheckBox1;  // "3 D"
    QCheckBox* CheckBox2;  // "Color Each"
    QCheckBox* CheckBox3;  // "Marks"
    QPushButton* HelpBtn;
    QPushButton* OKBtn;
    QTabWidget* SubPage;
    QListWidget* LBSeries;
    QPushButton* BMoveUp;
    QPushButton* BMoveDown;
    QPushButton* Gallery[4];

private:
    void FillSeriesList(int select);
    void MoveSeries(int by);
    tchart& chart_;
    bool last3d_;
    int galleryShown_ = -1;
    TFormTeeSeries* seriesPage_ = nullptr;
    TFormTeeAxis* axisPage_ = nullptr;
    QWidget* pages_[8] = {};
};

// The editor for a chart, shown modally; afterwards the chart ignores the next mouse release.
void ExecuteChartEditor(tchart& chart, QWidget* parent);

}  // namespace chart
