// Tveelgrafform, "Dancing samples" (module 5051): one variable of the dancing population in
// classes, per group (at most three) its bars and box above, and below sample after sample of n
// cases of every group as bars, box and a dot plot whose dots fall into place one by one on
// Timer2; with "Show memory" earlier samples stay in grey.
#pragma once

#include <memory>
#include <string>

#include "stats/modules/resampling/dancingsamplesdraw.h"
#include "stats/modules/resampling/ui/dancingform.h"

class QSplitter;

namespace stats {

class Tveelgrafform : public tdancingform {
    Q_OBJECT

public:
    explicit Tveelgrafform(QWidget* parent = nullptr, common::tmsclock clock = {});
    ~Tveelgrafform() override;
    using tdancingform::Control;

    void prepareform();
    void maakuitvoer();
    virtual void Button1Click();       // "Variable"
    virtual void SpeedButton1Click();  // "Classes"
    void Button5Click();       // "Divide"
    void BitBtn9Click();       // "Open file and select variable"
    void BitBtn4Click();       // "Output"
    void BitBtn2Click();       // "Word"
    void SampleBoxClick();     // the sample panel's three boxes
    void CheckBox1Click();     // "Show memory"
    void inforbuttonClick() override;
    void maakschoon();
    virtual void tekenverdeling();
    virtual void tekensample();
    void volgendestap();
    virtual void Timer2Timer();
    // The variable chosen, its grouping, the population computed and both panels drawn.
    void ChooseVariable(tvariabele* variable);

    tdancingsamples& Model() { return model_; }
    const tdancingsamplesview& View() const { return view_; }
    const tdotfall& Fall() const { return fall_; }
    const QImage& PopulationPicture() const;
    const QImage& SamplePicture() const;

    // Texts another edition may change.
    std::string caption = "Dancing samples ";
    std::string nodatamessage = "Open file and select variable";
    std::string novariablemessage = "Choose variable to begin";
    std::string dialogcaption = "Draw many samples";
    std::string generalhint =
        "The purpose of this module is to demonstrate the influence of the sample size on the sample results. It "
        "makes sense to use a large file.\n"
        "You can enlarge the upper or lower part of the screen by dragging the yellow dividing line.\n"
        "The bottom half shows the samples drawn. The samples are displayed as a boxplot, histogram or dotplot.\n"
        "If memory is switched on the results of the last drawings will be shown in gray. It is obvious that small "
        "samples shows more variatione than big samples do.";

    QPushButton *Button1, *Button5, *SpeedButton1;
    QGroupBox *GroupBox1, *GroupBox2;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    QLabel* Label2;
    QWidget *Panel5, *Panel11;
    QSplitter* Splitter1;
    common::toverlaypaintbox *PaintBox1, *PaintBox2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The state and pictures an edition's variant of the window draws on its own way.
    tdancingsamples model_;
    tdancingsamplesview view_;
    tdancingscale scale_;
    tdotfall fall_;
    int64_t fallmark_ = 0;
    canvas::tbitmap population_, sample_;
    void SetButtons();
    void SetBoxes();

private:
    common::thintset* hints_ = nullptr;
    void ShowFallingDots();
};

}  // namespace stats
