// "Artificial intelligence: the computer predicts" (module 5011): the pupil types forty 0s and 1s
// to teach the window, then every digit is predicted before it is typed; the table of the
// combinations, the percentage correct and its graph follow every key. The typing section lies
// on the kit's overlay paint box, whose not-xor layer carries the blinking cursor (Timer1).
#pragma once

#include <QTimer>

#include "common/frame/showeditform.h"
#include "platform/canvas/canvas.h"
#include "stats/draw/chartaxes.h"
#include "stats/modules/experiments/typing.h"
#include "stats/modules/experiments/typingdraw.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace common {
class thintset;
class toverlaypaintbox;
class ttitlepanel;
}  // namespace common

namespace widgets {
class TDrawGrid;
}

namespace stats {

class tbitmapbox;

class Tlerenform : public common::TshoweditForm {
    Q_OBJECT

public:
    explicit Tlerenform(QWidget* parent = nullptr);
    ~Tlerenform() override;

    typing::tleren& Model() { return model_; }
    const canvas::tbitmap& GraphPicture() const { return graph_; }
    const canvas::tbitmap& TypingPicture() const { return section_; }
    const typing::tcursor& Cursor() const { return cursor_; }
    bool CursorShown() const { return cursorshown_; }
    const t_assen& axes() const { return axes_; }

    void prepareform();
    void startleren();
    void tekentikafdeling();
    void tekenpaintbox2();
    void zetstreep();

    // A key in the learning edit; true when it is taken.
    bool Edit1KeyPress(char key);
    // A key of the prediction phase; true when it was consumed.
    bool FormKeyPress(char key);
    void Timer1Timer() { zetstreep(); }
    void BitBtn4Click();
    void inforbuttonClick();
    void infobuttonClick();

    // ---- controls (design names)
    common::ttitlepanel* titel;
    QGroupBox *GroupBox1, *GroupBox2, *GroupBox3;
    QLabel *Label1, *Label2, *Label3;
    QLineEdit* Edit1;
    widgets::TDrawGrid* DrawGrid1;
    tbitmapbox* PaintBox2;
    common::toverlaypaintbox* PaintBox1;
    QToolButton *BitBtn4, *inforbutton, *editorbutton, *infobutton, *OKBtn;
    QTimer Timer1;
    common::thintset* hints;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Closing stops the blinking cursor.
    void FormClose() override;

private:
    typing::tleren model_;
    canvas::tbitmap section_{1, 1};
    canvas::tbitmap graph_{1, 1};
    t_assen axes_;
    typing::tcursor cursor_;
    bool cursorshown_ = false;
};

}  // namespace stats
