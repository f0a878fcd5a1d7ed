// The combinatorics window of modules 6010 (opens on the Group page) and 6011 (the Sequences
// page): sequences of length k out of n objects as a counting tree with its list, groups of k as
// the tree of ordered selections with the list of all groups, and the tables of n!, variations and
// combinations. The counts and texts come from combinatorics.h, the trees from
// combinatoricstree.h; the window places the labels, animates the trees step by step and keeps
// the grids.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "common/frame/showeditform.h"
#include "stats/modules/experiments/combinatorics.h"
#include "stats/modules/experiments/combinatoricstree.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolButton;
class QGroupBox;
class QFrame;
class QEvent;

namespace common {
class thintset;
class trednotice;
class ttitlepanel;
}  // namespace common

namespace stats {

enum { SequencesPage = 0, GroupPage = 1, TablesPage = 2 };

class Tslimform : public common::TshoweditForm {
public:
    Tslimform();
    ~Tslimform() override;

    void prepareform();
    void TabControl1Change();
    void SelectPage(int page);  // the tab, then TabControl1Change
    int Page() const;

    // The Sequences page.
    void CountSequences();
    void tekenboom(bool record);
    // The Group page, with the row selected in the list of groups.
    void tekengroep(int selectedGroup);
    // The Tables page.
    void berekenvariaties();
    void berekencombinaties();
    void maaklabels(int p, int k);

    // Step control of the page shown.
    void startsimuleren();
    void stop();
    void Step(bool forward);
    void BackToBeginning();
    void ShowEverything();
    bool Running() const { return running; }
    int32_t SequenceSteps() const { return sequenceSteps; }
    int32_t GroupSteps() const { return groupSteps; }

    const tsequencecount& Sequences() const { return sequences; }
    const tgroupmodel& Groups() const { return groups; }
    const QImage& SequenceTree() const { return sequencePicture; }
    const QImage& GroupTree() const { return groupPicture; }
    const std::vector<std::vector<int32_t>>& Recorded() const { return recorded; }

    // Controls by their names.
    QTabBar* TabControl1;
    QStackedWidget* Notebook2;
    QLabel* Panel16;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QCheckBox* CheckBox1;
    QLabel* Label34;
    QSpinBox *LMDSpinEdit1, *LMDSpinEdit2, *LMDSpinEdit3, *LMDSpinEdit4, *LMDSpinEdit5;
    QLabel *Label1, *Label2, *Label5, *Label6;
    QGroupBox *LMDGroupBox1, *LMDGroupBox2;
    QLabel *Label3, *Label4, *Label20, *Label24, *Label12;
    QLabel *Label7, *Label8, *Label9, *Label10, *Label11, *Label16, *Label25, *Label26, *Label27, *Label28,
        *Label29, *Label44, *Label45, *Label47;
    QFrame *GroupBar1, *GroupBar2;
    QToolButton *BitBtn7, *LMDButton2, *BitBtn9, *LMDButton1, *fastBtn8, *BitBtn10;
    QToolButton *Bitbtn1, *LMDButton3, *LMDButton4, *LMDButton5, *LMDButton6, *BitBtn2;
    QScrollArea *ScrollBox1, *ScrollBox2;
    QLabel *PaintBox1, *PaintBox2;
    QTableWidget *DrawGrid1, *DrawGrid2, *DrawGrid3, *DrawGrid4, *DrawGrid5, *DrawGrid6, *DrawGrid7;
    QTabWidget* PageControl2;
    QLabel *Label13, *Label15, *Label17, *Label18, *Label19, *Label21, *Label22, *Label23, *Label30, *Label31,
        *Label32, *Label40, *Label41, *Label46, *Label48, *Label49, *Label50, *Label51, *Label52, *Label53, *Label54,
        *Label55, *Label56, *teller, *noemer, *boven, *onder, *Label14, *Label35, *Label36, *Label37, *Label38,
        *Label39;
    QFrame* TableBar;
    common::trednotice* Panel11;
    QToolButton *BitBtn4, *inforbutton, *editorbutton, *infobutton, *OKBtn;
    QTimer* Timer1;
    QWidget* Panel2;
    common::thintset* hints;

protected:
    // The trees are laid out for their scroll boxes: a box whose new size changes a tree's
    // columns or rows lays that tree out again.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Timer1Timer();
    void Redraw();  // the tree of the page shown
    void StepButton(QToolButton* b);
    void RepeatButton(QToolButton* b, std::function<void()> click);
    void SequenceInputChanged();
    void GroupInputChanged(bool objects);
    void RadioButton3Click();
    void LMDSpinEdit5Change();
    void RemakeTableLabels();
    void maakbreed();
    void inforbuttonClick();
    void BitBtn4Click();
    void SetStepButtons();
    ttreeshape SequenceShape() const;
    ttreeshape GroupShape() const;
    void Show(QLabel* box, QImage& picture, const ttreeshape& s, bool scroll, QScrollArea* area);
    void PlaceGroupLabels();
    void PlaceSequenceLabels();
    bool Characters() const;

    bool prepared = false;
    bool running = false;
    bool forward = true;
    bool combining = false;
    int32_t sequenceSteps = 0, groupSteps = 0;
    int32_t selectedGroup = 0;
    int32_t sequenceLeaves = 0, groupLeaves = 0;  // leaves drawn by the last animated drawing
    int32_t seqN = 3, seqK = 3, groupN = 4, groupK = 3;
    tsequencecount sequences;
    tgroupmodel groups;
    std::vector<std::vector<int32_t>> recorded;
    std::vector<std::string> variationTexts, combinationTexts;
    int32_t variationWidth = 0, combinationWidth = 0;
    int32_t tableN = 3;
    QImage sequencePicture, groupPicture;
    ttreemetrics sequenceMetrics, groupMetrics;  // of the trees drawn last
};

// The launcher's window for module 6011 (page Sequences) or 6010 (page Group), shown modally.
void startenslimtellen(int code);

}  // namespace stats
