// What the sampling family's windows build their controls from: named tool buttons and charts,
// bitmaps fitted to their boxes, and the Output, Open and Save buttons of a set-up file.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QStackedWidget>
#include <QString>
#include <algorithm>
#include <functional>
#include <string>

#include "common/frame/picturebox.h"
#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/filedialog.h"
#include "stats/modules/sampling/samplingexperiment.h"

class QToolButton;
class QWidget;

namespace stats::samplingui {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint);
// A chart box that follows the mouse without a button pressed.
common::tpicturebox* Chart(QWidget* parent, const char* name);
// The bitmap takes the box's size, at least 200 by minheight.
void Fit(canvas::tbitmap& b, QWidget* box, int minheight = 80);

// Output sends the window's picture out; Open and Save ask for a set-up file with the filter
// ("*.SAMPLE|*.SAMPLE") and hand its name on (true when it was read or written), the assignment
// text out of the way meanwhile. The window's edits mark its set-up (`setup`) changed; Open
// first asks the module windows' question while it is: Yes saves through the save dialog and opens
// only when that saved, No opens, Cancel keeps everything. A Save or an Open that worked clears
// the mark. The set-up outlives the window, so the mark stays with the set-up; closing the window
// asks the same question (Cancel keeps the window, No closes and keeps the edit in the set-up),
// as the program's end would drop it.
void WireFileButtons(common::TshoweditForm* form, QToolButton* output, QToolButton* open, QToolButton* save,
                     widgets::tfiledialog& opendialog, widgets::tfiledialog& savedialog, const char* filter,
                     std::function<tdistsampling&()> setup, std::function<bool(const std::string&)> onopen,
                     std::function<bool(const std::string&)> onsave);

// A change the window makes to its set-up itself (bars forced on for a large run) through a
// control whose edits count as the user's: the set-up's changed mark stays as it was.
template <class Change>
void WithoutChangedMark(tdistsampling& s, Change&& change) {
    const bool was = s.changed.on;
    change();
    s.changed.on = was;
}

// The set-up fields that the one-population windows (Tabulon's and the Classic one) show alike in
// controls of the same names: statistic, tests and their parameters, proportion green, bar
// charts, marks, sliders, page and zoom. The population, the sample size and the spread mark
// are each window's own.
template <class Form>
void ShowSharedSetup(Form& w, const tdistsampling& s) {
    w.ComboBox2->setCurrentIndex(std::clamp(s.statistic, 0, 6));
    w.ComboBox3->setCurrentIndex(std::clamp(s.test, 0, 2));
    w.ComboBox4->setCurrentIndex(0);
    w.ComboBox5->setCurrentIndex(std::clamp(s.proportionstatistic, 0, 1));
    w.TrackBar1->setValue(int(rtl::Round(s.proportion1 * 100)));
    w.RVSpinEdit2->setValue(double(s.ztestsd));
    w.RVSpinEdit3->setValue(double(s.ztestmean));
    w.RVSpinEdit4->setValue(double(s.ttestmean));
    w.RVSpinEdit6->setValue(double(s.chisquarevalue));
    w.RVSpinEdit1->setValue(double(s.binomialproportion));
    w.Histogramsample->setChecked(s.samplehistogram);
    w.histogram->setChecked(s.distributionhistogram);
    w.CheckBox1->setVisible(s.distributionhistogram);
    w.CheckBox2->setChecked(s.marksatpopulation);
    w.CheckBox3->setChecked(s.marksatsample);
    w.CheckBox4->setChecked(s.marksatdistribution);
    w.gemiddelde->setChecked(s.meanmark);
    w.mediaan->setChecked(s.medianmark);
    w.CheckBox1->setChecked(s.normalapproximation);
    w.CheckBox5->setChecked(s.intervalshifting);
    w.CheckBox6->setChecked(s.testintervalshifting);
    w.Notebook2->setCurrentIndex(s.testpageshown ? 1 : 0);
    w.LMDCheckBox1->setChecked(!s.zoomoff);
}

}  // namespace stats::samplingui
