// The hypothesis-test window (modules 3001, 3002, 3005 and 3006): four pages in a notebook without
// tabs, one test each: the binomial test of a proportion, the z-test and the t-test of a mean and
// the Poisson test of a mean count. The caller chooses the page before showing the window; the
// window offers no way to change it. Each page reads its fields into its model
// (stats/modules/tests/hypothesistests.h), draws the graph from it (hypothesisdraw.h) and shows
// the p-value and the decision; the observed-value marker can be dragged along the graph.
//
// Callers may fill a page's fields before showing the window (the memory game fills page 2
// through Edit6, Edit7, Edit8 and LMDSpinEdit3); they are read like typed ones at once.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "common/frame/picturebox.h"
#include "common/frame/redrawguard.h"
#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/modules/tests/hypothesisdraw.h"
#include "stats/modules/tests/hypothesistests.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;

namespace common {
class thintset;
class trednotice;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TBalloonHint;
}

namespace stats {

inline constexpr int BinomialTestModuleCode = 3001;
inline constexpr int ZTestModuleCode = 3002;
inline constexpr int TTestModuleCode = 3005;
inline constexpr int PoissonTestModuleCode = 3006;
// The help contexts of pages 0 to 3.
inline constexpr int HypothesisHelpContexts[4] = {160, 1900, 1630, 1320};

// A group of radio buttons with one chosen item, as the pages' "Test" and "Draw" groups.
class ttestradiogroup : public QWidget {
public:
    ttestradiogroup(QWidget* parent, const char* name, const QString& caption, const QStringList& items);
    int ItemIndex() const;
    void SetItemIndex(int i);
    QRadioButton* Item(int i) const;
    // Called when the user or the program chooses another item.
    std::function<void()> OnChange;

private:
    QGroupBox* box_;
    QButtonGroup* group_;
};

// A page's graph (the kit's picture box).
using ttestpaintbox = common::tpicturebox;

// A small box that writes a marked-up text (Greek letters, bars, root signs) with DrawSymbolText.
class tsymboltextbox : public QWidget {
public:
    tsymboltextbox(QWidget* parent, const char* name, int y = 0, bool rightaligned = false);
    void SetText(const std::string& text);
    const std::string& Text() const { return text_; }
    // The size the window design gives the box; a longer text (a mean of many digits) widens it
    // so that the text stands whole.
    void SetLeastSize(int width, int height);
    // The width the text takes when written.
    int TextWidth() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Fit();
    std::string text_;
    int y_;
    bool right_;
    QSize least_{0, 20};
};

class Thypotheseform1 : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Thypotheseform1(QWidget* parent = nullptr);
    ~Thypotheseform1() override;

    void prepareform();
    // Chooses the page (0 binomial, 1 z, 2 t, 3 Poisson) before the window is shown.
    void SetPage(int page);
    int Page() const;

    // The redraws of the pages; a redraw asked while one of the same page runs runs once more
    // after it. frompaint: asked by the graph's own painting or resizing.
    void bintoets(bool frompaint = false);
    void tekennormaal(bool frompaint = false);
    void tekenttoets(bool frompaint = false);
    void tekenpoissontoets(bool frompaint = false);
    void Redraw(int page, bool frompaint = false);

    // The relation of the null hypothesis into a page's (hidden) sign label.
    void teken(int side, QLabel* label);

    // The models as last evaluated, and what the last drawing of each page kept.
    const tbinomialtest& BinomialModel() const { return *Models().binomial; }
    const tztest& ZModel() const { return *Models().z; }
    const tttest& TModel() const { return *Models().t; }
    const tpoissontest& PoissonModel() const { return *Models().poisson; }
    const ttestpicture& Picture(int page) const { return pictures_[size_t(page)]; }
    int lijnx() const { return pictures_[size_t(Page())].lijnx; }
    // How often each page has been drawn, and the deepest nesting of redraws seen (1: none nested).
    int RedrawCount(int page) const { return redraws_[size_t(page)]; }
    int MaxRedrawDepth() const { return maxdepth_; }
    int HelpContext() const { return helpcontext_; }

    // The window's client area without its tool bar, as Output hands it on.
    QImage OutputPicture();
    // Turns a pixel column of the current page's graph into the page's sample value, as a drag
    // does while it moves and where it is dropped (page 0 refuses a count outside 0..n).
    void DragTo(int x);

    // Formulate (Button0 .. Button3): the page's conclusion as lines, and the conclusion window
    // (Trtfform, modal) on them.
    void Button0Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // The lines of a page's conclusion from its fields as they stand; none when a field of the
    // page is no number (the notice then says which).
    std::vector<std::string> ConclusionLines(int page);
    void sendtortf(std::vector<std::string> lines);

    // ---- controls (object names as named here)
    common::ttitlepanel* titelpanel;
    QLabel* titellabel;
    QWidget* ToolBar1;
    QToolButton* editorbutton;
    QToolButton* BitBtn4;   // Output
    QToolButton* inforbutton;
    QToolButton* HelpBtn;
    QToolButton* BitBtn1;   // Close
    common::trednotice* faltbutton;
    QStackedWidget* Notebook1;
    common::thintset* hints;

    // page 0: binomial test
    ttestpaintbox* PaintBox0;
    QLineEdit* Edit1;
    QComboBox* ComboBox2;
    ttestradiogroup* RadioGroup2;
    ttestradiogroup* RadioGroup10;
    QSpinBox* LMDSpinEdit1;
    QSpinBox* LMDSpinEdit2;
    QComboBox* ComboBox5;
    QLineEdit* Edit9;
    QCheckBox* CheckBox1;
    QLabel* Label34;
    QLabel* Label36;
    QLabel* Label25;
    QLabel* Label4;
    QLabel* Label21;
    QPushButton* Button0;
    QLabel* Label40;

    // page 1: z-test
    ttestpaintbox* PaintBox1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QComboBox* ComboBox7;
    ttestradiogroup* RadioGroup1;
    ttestradiogroup* RadioGroup11;
    QSpinBox* LMDSpinEdit4;
    QLineEdit* Edit4;
    QLabel* Label12;
    QLabel* Label28;
    tsymboltextbox* PaintBox5;
    QPushButton* Button1;
    QLabel* Label37;
    tsymboltextbox* PaintBox6;

    // page 2: t-test
    ttestpaintbox* PaintBox2;
    QLineEdit* Edit6;
    QComboBox* ComboBox3;
    ttestradiogroup* RadioGroup3;
    ttestradiogroup* radiogroup12;
    QSpinBox* LMDSpinEdit3;
    QLineEdit* Edit8;
    QLineEdit* Edit7;
    QCheckBox* CheckBox2;
    QLabel* Label24;
    QLabel* Label5;
    QLabel* Label33;
    QLabel* Label11;
    tsymboltextbox* PaintBox4;
    QPushButton* Button2;
    QLabel* Label42;
    tsymboltextbox* PaintBox7;

    // page 3: Poisson test
    ttestpaintbox* PaintBox3;
    QLineEdit* Edit5;
    QComboBox* ComboBox4;
    ttestradiogroup* RadioGroup4;
    ttestradiogroup* RadioGroup13;
    QSpinBox* LMDSpinEdit5;
    QLineEdit* Edit10;
    QCheckBox* CheckBox4;
    QLabel* Label38;
    QLabel* Label39;
    QLabel* Label29;
    QLabel* Label23;
    QLabel* Label41;
    QPushButton* Button3;
    QLabel* Label43;

    void FormShow() override;

protected:
    // The page models; an edition with other texts makes its own.
    virtual std::unique_ptr<tbinomialtest> MakeBinomialTest() const;
    virtual std::unique_ptr<tztest> MakeZTest() const;
    virtual std::unique_ptr<tttest> MakeTTest() const;
    virtual std::unique_ptr<tpoissontest> MakePoissonTest() const;
    // The title of a page.
    virtual QString PageTitle(int page) const;
    // The background and text colours of a page's significance label for its verdict.
    virtual void VerdictColours(int page, bool rejected, QColor& background, QColor& text) const;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Made by the factories above at the first use, when the window's own overrides apply.
    struct tmodels {
        std::unique_ptr<tbinomialtest> binomial;
        std::unique_ptr<tztest> z;
        std::unique_ptr<tttest> t;
        std::unique_ptr<tpoissontest> poisson;
    };
    mutable tmodels models_;
    const tmodels& Models() const;
    canvas::tbitmap plaatje;
    std::array<ttestpicture, 4> pictures_{};
    // bezigbin, bezignormaal, bezigpagina (pages 2 and 3)
    common::tredrawguard bezigbin, bezignormaal, bezigpagina;
    std::array<int, 4> redraws_{};
    int depth_ = 0, maxdepth_ = 0;
    int helpcontext_ = 0;
    bool built_ = false;
    bool shown_ = false;
    bool dragging_ = false;

    void BuildPage0(QWidget* page);
    void BuildPage1(QWidget* page);
    void BuildPage2(QWidget* page);
    void BuildPage3(QWidget* page);
    void DrawPage(int page, bool frompaint);
    void ShowDecision(int page, const thypothesispage& t, QLabel* significance, QLabel* decision,
                      QPushButton* formulate, bool decisionalways);
    void ShowNotice(const thypothesispage& t);
    ttestpaintbox* PaintBox(int page) const;
    void WireDrag(ttestpaintbox* box);
    void StartDragAt(int x);
    void InfoClick();
    void HelpClick();
    void OutputClick();
};

void startenhypothese(int page);
// Opens the window owned by `owner` on its t-test page with the figures filled in.
struct tmeantest;
void startenhypothesemean(QWidget* owner, const tmeantest& test);

}  // namespace stats
