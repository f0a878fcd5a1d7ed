// The chart editor: the main dialog with its quick switches ("3 D", "Color Each", "Marks"), the
// series list with the type gallery, and the pages for series and marks, axes (with the scale
// dialog), titles, legend, panel, walls and 3-D. Every page acts on the chart at once.
#pragma once

#include <functional>
#include <string>

#include <QDialog>
#include <QRect>
#include <QWidget>

#include "platform/chart/chart.h"
#include "platform/chart/chartcontrol.h"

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
    std::function<bool(std::string& path)> ChooseImageFile;    // true when a picture file was chosen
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

// The editor's own options and the place it was last closed at, kept between runs in an ini
// file (section "Chart editor"). Both options are on unless the file says otherwise.
struct teditorplace {
    bool RememberPosition = true;
    bool RememberSize = true;
    bool Known = false;  // a place was kept
    QRect Rect;          // frame position and size
};
// The file the editor keeps its place in: by default "charteditor.ini" in the user's settings
// folder; an empty name keeps it for this run only. Setting it reads it again.
void SetEditorSettingsFile(const std::string& path);
teditorplace& EditorPlace();

// The main editor dialog.
class TChartEditForm : public QDialog {
public:
    explicit TChartEditForm(tchart& chart, QWidget* parent = nullptr);
    tchart& Chart() const { return chart_; }
    // The launcher's remember-position option, over the stored one.
    void SetRememberPosition(bool on) { rememberPosition_ = on; }
    bool RememberPosition() const { return rememberPosition_; }
    bool RememberSize() const { return rememberSize_; }
    bool HighlightTabs = false;
    // Runs after every change a control of the editor makes to the chart.
    std::function<void()> OnChartChange;
    // Runs when the series list's order changed.
    std::function<void()> OnSeriesOrderChange;
    // The help button asks for the help of HelpContext (the program has the help, not the chart).
    int HelpContext = 320;
    std::function<void(int context)> OnHelp;
    void HelpBtnClick();
    void FormShow();
    void LBSeriesRefreshButtons();
    // The gallery's four types in order: bar, pie, line, horizontal bar.
    static tserieskind GalleryKind(int index);
    // The sub-styles of a gallery type; the first ("Normal") is the type's plain look.
    static QStringList GallerySubStyles(int index);
    // Gives the series the look of sub-style `sub` of its kind, and reads it back.
    static void ApplySubStyle(tseries& s, int sub);
    static int SubStyleOf(const tseries& s);
    // A type chosen in the gallery: another type changes the selected series' kind; a sub-style
    // above 0 then gives it that look.
    void ChartGalleryPanel1ChangeChart(int index, int subStyle = 0);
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
    QListWidget* SubGallery;  // the sub-styles of the type shown in the gallery

    // Selects the series in the list (the gallery and buttons follow).
    void SelectSeries(int index) { FillSeriesList(index); }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;

private:
    void FillSeriesList(int select);
    void MoveSeries(int by);
    // Every control of the page tells OnChartChange after its own handler has run.
    void WatchChanges(QWidget* page);
    void Changed() { if (OnChartChange) OnChartChange(); }
    void HighlightTab(int index);
    tchart& chart_;
    bool rememberPosition_ = true;
    bool rememberSize_ = true;
    bool placed_ = false;
    bool last3d_;
    int galleryShown_ = -1;
    TFormTeeSeries* seriesPage_ = nullptr;
    TFormTeeAxis* axisPage_ = nullptr;
    QWidget* pages_[8] = {};
};

// The launcher of the editor for a chart control (or a bare chart).
class TChartEditor {
public:
    explicit TChartEditor(tchartcontrol* chart = nullptr) : Chart(chart) {}
    tchartcontrol* Chart;
    QString Title;                 // the dialog's caption until it shows "Edit diagram"
    bool RememberPosition = true;
    bool HighlightTabs = false;
    int Series = -1;               // the series selected at first (-1: the first one)
    int DefaultTab = 0;            // the page shown at first
    bool AutoRepaint = true;       // the chart follows every change while the editor is open
    std::function<void(TChartEditForm&)> OnShow;  // before the dialog shows
    std::function<void()> OnClose;                // after it closed
    std::function<void()> OnSeriesOrderChange;
    std::function<void(int context)> OnHelp;      // the editor's help button
    // Shows the editor modally; afterwards the chart ignores the mouse release that follows.
    void Execute(QWidget* parent = nullptr);
    // The same for a chart without a control.
    void Execute(tchart& chart, QWidget* parent = nullptr);

private:
    void Run(tchart& chart, tchartcontrol* control, QWidget* parent);
};

// The editor for a chart, shown modally; afterwards the chart ignores the next mouse release.
void ExecuteChartEditor(tchart& chart, QWidget* parent);

}  // namespace chart
