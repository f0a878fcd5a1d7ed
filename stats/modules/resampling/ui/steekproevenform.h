// The two many-samples windows, one window part with three pages of controls: the sample
// variables, sample size, number of samples and statistics of the many-samples run (its OK starts
// the run, manysamples.h), one variable for the dancing samples, and two for the dancing
// scatterplots. Both work on CurrentDataSet.
//
// - Tsteekproevenform, "Draw many samples": opened by the data table's hidden entry on the data
//   table's data set (the cases its filter leaves out are set aside meanwhile); its pages are
//   tabs; its dancing pages open the dancing windows through SetDancingWindows.
// - Tsteekproeven2form, module 5053 "Many samples from file": the launcher makes
//   ManySamplesDataSet current for it and keeps what it ends with there; "Open file" reads
//   another data set, "Show file" shows a copy in the data table. Its pages have no tabs; the
//   dancing windows use it as their file-and-variable chooser: they set `page` (1 one variable,
//   2 two variables), hide `okbtn`, run it modally and read DancingVariable() or
//   HorizontalVariable() and VerticalVariable() when it closes with OK.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/frame/showeditform.h"
#include "stats/data/variablehandle.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QToolButton;

namespace common {
class thintset;
class ttitlepanel;
}  // namespace common

namespace stats {

class tindeling;
class tvariabele;

inline constexpr int ManySamplesModuleCode = 5053;
inline constexpr int ManySamplesHelpContext = 1040;
// The variable lists offer numeric variables with at least this many values.
inline constexpr int ManySamplesLeastValues = 10;

// What the data-set window's dancing pages open. Each returns when its window has closed;
// until a window is set its OK button stays disabled.
struct tdancingwindows {
    // The variable and a copy of its grouping, bound to it, with the class count set.
    std::function<void(QWidget* owner, tvariabele& variable, std::unique_ptr<tindeling> grouping)> samples;
    // The horizontal and the vertical variable.
    std::function<void(QWidget* owner, tvariabele& horizontal, tvariabele& vertical)> scatterplots;
};
void SetDancingWindows(tdancingwindows windows);
const tdancingwindows& DancingWindows();

class tmanysamplesform : public common::TshoweditForm {
    Q_OBJECT

public:
    ~tmanysamplesform() override;

    // Texts, the check marks from SampleStatisticChoice, the spin edits beside their labels.
    void FormCreate();
    // Sets the window up for CurrentDataSet (see the header's comment and the file window's
    // state without a data set).
    void prepareform();
    // The run with the window's choices (enabled only while variables are chosen).
    void OKBtnClick();
    void inforbuttonClick();
    void infobuttonClick();
    void BitBtn6Click() { close(); }

    // The list moves: selected items to the end of the other list; all, in order.
    void SpeedButton1Click();  // ">"
    void ExcludeBtnClick();    // "<"
    void IncAllBtnClick();     // ">>"
    void ExAllBtnClick();      // "<<"
    // The list-button rule.
    void SetButtons();

    // Dancing samples: a click on a variable of ListBox1 (null: outside the items); OK.
    void ListBox1Click(tvariabele* variable);
    virtual void BitBtn1Click() = 0;
    // Dancing scatterplots: a double-click on ListBox2's variable; the two role buttons; OK.
    void ListBox2DblClick(tvariabele* variable);
    void IncludeBtnClick();    // the selected variable horizontal
    void SpeedButton2Click();  // the selected variable vertical
    virtual void BitBtn2Click() = 0;

    tvariabele* DancingVariable() const;
    tvariabele* HorizontalVariable() const;
    tvariabele* VerticalVariable() const;
    // The page shown (0 statistics, 1 dancing samples, 2 dancing scatterplots).
    int CurrentPage() const;
    int BeepCount() const { return beeps_; }
    // The check marks as the run takes them.
    std::array<bool, 12> CheckedStatistics() const;

    common::ttitlepanel* titel = nullptr;
    QLabel* Label1 = nullptr;  // "Size population  " + N
    QToolButton* inforbutton = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* BitBtn6 = nullptr;
    QToolButton* editorbutton = nullptr;

    QListWidget* SrcList = nullptr;
    QListWidget* dstList = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* IncAllBtn = nullptr;
    QToolButton* ExcludeBtn = nullptr;
    QToolButton* ExAllBtn = nullptr;
    QSpinBox* LMDSpinEdit1 = nullptr;  // sample size
    QSpinBox* LMDSpinEdit2 = nullptr;  // number of samples
    QGroupBox* LMDCheckGroup1 = nullptr;
    std::array<QCheckBox*, 12> statistics{};
    QPushButton* okbtn = nullptr;  // "OKBtn" in the data-set window, "okbtn" in the file window

    QListWidget* ListBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QLabel* Label8 = nullptr;  // description of the clicked variable (data-set window)

    QListWidget* ListBox2 = nullptr;
    QToolButton* IncludeBtn = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* Label11 = nullptr;  // the horizontal variable's name
    QLabel* Label13 = nullptr;  // and description
    QLabel* Label15 = nullptr;  // the vertical variable's name
    QLabel* Label16 = nullptr;  // and description
    QLabel* Label10 = nullptr;  // description of the clicked variable (data-set window)

protected:
    // fileWindow: the pages without tabs and the file controls of module 5053.
    tmanysamplesform(QWidget* parent, bool fileWindow);

    // The pages in the order the page numbers count them.
    QWidget* PageWidget(int page) const { return pages_[size_t(page)]; }
    virtual void ShowFirstPage() = 0;
    // Whether the page's OK can act: the data-set window needs the dancing window to be there.
    virtual bool CanOpenDancingSamples() const { return true; }
    virtual bool CanOpenDancingScatterplots() const { return true; }
    // The variable labels of the scatterplot page from the chosen pair; OK by the rule.
    void RefreshPairLabels();
    bool eventFilter(QObject* watched, QEvent* event) override;

    const bool fileWindow_;
    std::array<QWidget*, 3> pages_{};
    // The least count of valid values a listed variable has: the statistics and dancing-samples
    // lists, and the scatterplot page's list.
    int leastvalues_ = ManySamplesLeastValues;
    int leastpairvalues_ = ManySamplesLeastValues;
    // The Info balloon's text of the statistics page (empty: the window's own).
    QString statisticshint_;

private:
    void FillLists();
    void MoveSelected(QListWidget* from, QListWidget* to);
    void MoveAll(QListWidget* from, QListWidget* to);
    void Beep();

    tvariablehandle dancing_;
    tvariablehandle horizontal_;
    tvariablehandle vertical_;
    uint64_t listedDataSet_ = 0;  // the serial of the data set the chosen list was filled from
    int beeps_ = 0;
    common::thintset* hints_ = nullptr;
};

// "Draw many samples", on the data table's data set.
class Tsteekproevenform : public tmanysamplesform {
    Q_OBJECT

public:
    explicit Tsteekproevenform(QWidget* parent = nullptr);

    void BitBtn1Click() override;
    void BitBtn2Click() override;

    QTabWidget* PageControl1 = nullptr;

protected:
    void ShowFirstPage() override;
    bool CanOpenDancingSamples() const override;
    bool CanOpenDancingScatterplots() const override;
};

// "Many samples from file" (module 5053), also the dancing windows' chooser.
class Tsteekproeven2form : public tmanysamplesform {
    Q_OBJECT

public:
    explicit Tsteekproeven2form(QWidget* parent = nullptr);

    void BitBtn1Click() override { accept(); }
    void BitBtn2Click() override;
    // "Open file" / "Open other file" with the dialog; OpenFile reads the chosen file into a new
    // data set and, when it reads, makes it the window's (false: the message was shown and
    // everything stays as it was).
    void BitBtn3Click();
    bool OpenFile(const std::string& pathOrAddress);
    // "Show file": a copy of the data set in the data table; what is changed there is dropped.
    void Button1Click();

    int page = 0;  // the page prepareform shows
    QStackedWidget* Notebook1 = nullptr;
    QPushButton* Button1 = nullptr;  // "Show file"
    QPushButton* BitBtn3 = nullptr;  // "Open file" / "Open other file"
    QLabel* Label17 = nullptr;       // the data set's title

protected:
    void ShowFirstPage() override;
};

// Module 5053 as the launcher opens it: the data set read at start becomes ManySamplesDataSet
// when there is none yet; ManySamplesDataSet is current while the window is open and keeps the
// window's data set afterwards; the data set before is current again.
void startenveelsteekproeven();

}  // namespace stats
