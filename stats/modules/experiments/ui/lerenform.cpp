/*
 * Builds and runs a window that learns a player's habits from a typed row of 0s and 1s and then
 * predicts each next digit. Key presses come in through eventFilter, installed on the whole
 * application, which sends them to Edit1KeyPress while the player fills the edit and to
 * FormKeyPress once model_.predicting is set. Both hand the digits to model_, the state that the
 * graph, the typing section and the table are drawn from, so each change to it has to be followed
 * by a redraw. Timer1 runs from the end of the learning phase until the predictions finish or the
 * window closes.
 */
#include "stats/modules/experiments/ui/lerenform.h"
#include "common/widgets/cellcopy.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/frame/hintset.h"
#include "common/frame/onscreen.h"
#include "common/frame/overlaypaintbox.h"
#include "common/frame/titlepanel.h"
#include "common/frame/windowpicture.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/draw/helptopic.h"
#include "stats/modules/experiments/ui/bitmapbox.h"
#include "stats/modules/experiments/ui/experimentframe.h"
#include "stats/output/pictureoutput.h"

namespace stats {

using namespace typing;

namespace {

QString LerenQ(const std::string& s) { return codec::ToQString(s); }

}  // namespace

Tlerenform::Tlerenform(QWidget* parent) : common::TshoweditForm(parent) {
    setObjectName(QStringLiteral("lerenform"));
    setWindowTitle(QStringLiteral("Simulations"));
    resize(1180, 760);
    setWindowState(windowState() | Qt::WindowMaximized);

    auto* outer = new QVBoxLayout(this);
    titel = new common::ttitlepanel(this, QStringLiteral("Artificial intelligence: the computer predicts"));
    BitBtn4 = titel->AddButton("BitBtn4", QStringLiteral("Output"), QStringLiteral("Output"));
    inforbutton = titel->AddButton("inforbutton", QStringLiteral("Info"), QStringLiteral("Info"));
    editorbutton = makeeditorbutton(titel->ToolBar1);
    titel->AddWidget(editorbutton);
    infobutton = titel->AddButton("infobutton", QStringLiteral("Help"), QStringLiteral("Help"));
    OKBtn = titel->AddButton("OKBtn", QStringLiteral("Close"), QStringLiteral("Close"));
    outer->addWidget(titel);

    auto* top = new QHBoxLayout;
    outer->addLayout(top, 1);
    // The settings and the table of figures scroll where a low screen leaves them short.
    QVBoxLayout* left = common::AddColumnThatScrollsWhenShort(*top, this);
    // GroupBox1 goes into the scrolling column, as GroupBox2 does below; the graph stands beside
    // that column and the typing section spans the full width under both.
    GroupBox1 = Named(new QGroupBox(QStringLiteral("Settings"), this), "GroupBox1");
    auto* g1 = new QVBoxLayout(GroupBox1);
    Label1 = Named(new QLabel(QStringLiteral("First type in 0 or 1 forty times\r\nLearn your habits"), GroupBox1), "Label1");
    Edit1 = Named(new QLineEdit(GroupBox1), "Edit1");
    // Edit1KeyPress compares the length with the same constant, so the edit is full exactly when
    // learning can start.
    Edit1->setMaxLength(LearningDigits);
    Edit1->setMinimumWidth(360);
    g1->addWidget(Label1);
    g1->addWidget(Edit1);
    left->addWidget(GroupBox1);

    GroupBox2 = Named(new QGroupBox(QStringLiteral("Statistics"), this), "GroupBox2");
    auto* g2 = new QGridLayout(GroupBox2);
    Label2 = Named(new QLabel(QStringLiteral("Percent good"), GroupBox2), "Label2");
    Label3 = Named(new QLabel(QStringLiteral("....."), GroupBox2), "Label3");
    g2->addWidget(Label2, 0, 0);
    g2->addWidget(Label3, 0, 1);
    DrawGrid1 = Named(new widgets::TDrawGrid(GroupBox2), "DrawGrid1");
    common::CopyGridAsDrawn(*DrawGrid1);
    DrawGrid1->SetColCount(4);
    DrawGrid1->SetRowCount(9);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(1);
    DrawGrid1->SetDefaultRowHeight(22);
    DrawGrid1->SetRowHeight(0, 44);
    for (int c = 0; c < 4; ++c) DrawGrid1->SetColWidth(c, c == 3 ? 110 : 80);
    // The size is the sum of the columns and rows plus 12 spare pixels each way: 3 * 80 + 110 + 12
    // = 362 wide and 44 + 8 * 22 + 12 = 232 high. With both scroll bars off, a column or row added
    // without enlarging this would be cut off.
    DrawGrid1->setFixedSize(80 * 3 + 110 + 12, 44 + 22 * 8 + 12);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setFocusPolicy(Qt::NoFocus);
    common::CopyFromWindow(*DrawGrid1, *this);
    // A table of figures, not a choice: no cell shows as selected.
    DrawGrid1->DefaultDrawing = false;
    // Runs at each repaint and reads Combinations afresh, so new figures need only an Invalidate
    // of the grid. The header row is twice as high as the others because its titles take two
    // lines.
    DrawGrid1->OnDrawCell = [this](QPainter& p, int col, int row, const QRect& rect, unsigned) {
        p.fillRect(rect, row == 0 ? DrawGrid1->palette().button() : QBrush(Qt::white));
        p.setPen(DrawGrid1->palette().text().color());
        if (row == 0) {
            static const char* const first[4] = {"combi-", "Count", "Count", "Probability of"};
            static const char* const second[4] = {"nation", "", "x x x 1", "x x x 1"};
            p.drawText(QRect(rect.left(), rect.top() + 2, rect.width(), 20), Qt::AlignHCenter | Qt::AlignVCenter,
                       QString::fromLatin1(first[col & 3]));
            p.drawText(QRect(rect.left(), rect.top() + 22, rect.width(), 20), Qt::AlignHCenter | Qt::AlignVCenter,
                       QString::fromLatin1(second[col & 3]));
            return;
        }
        // Row 0 is the header, so row 1 shows entry 0 and row 8 entry 7; the clamp keeps other row
        // numbers inside the eight entries.
        const tcombination& c = Combinations[size_t(std::clamp(row - 1, 0, 7))];
        QString text;
        switch (col) {
        case 0: text = QString::fromLatin1(c.name); break;
        case 1: text = QString::number(c.count); break;
        case 2: text = QString::number(c.ones); break;
        default: text = LerenQ(rtl::Format("%.4f", {c.probability})); break;
        }
        p.drawText(rect.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    };
    g2->addWidget(DrawGrid1, 1, 0, 1, 2);
    left->addWidget(GroupBox2);
    left->addStretch(1);

    PaintBox2 = new tbitmapbox(this, "PaintBox2", graph_);
    PaintBox2->setMinimumSize(300, 250);
    // The graph is a picture made to the size of its box, so a new size means drawing it again,
    // not just repainting.
    PaintBox2->OnResize = [this] { tekenpaintbox2(); };
    top->addWidget(PaintBox2, 1);

    GroupBox3 = Named(new QGroupBox(QStringLiteral("Typing section"), this), "GroupBox3");
    // A disabled box takes neither focus nor mouse clicks. The digits of the prediction phase do
    // not need it, as eventFilter picks them up from any widget of the window.
    GroupBox3->setEnabled(false);
    auto* g3 = new QVBoxLayout(GroupBox3);
    PaintBox1 = Named(new common::toverlaypaintbox(GroupBox3), "PaintBox1");
    PaintBox1->setMinimumHeight(220);
    g3->addWidget(PaintBox1);
    outer->addWidget(GroupBox3, 1);

    hints = new common::thintset(this);
    // Only the interval is set here; the timer starts in Edit1KeyPress, when learning is over.
    Timer1.setInterval(300);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(inforbutton, &QToolButton::clicked, this, [this] { inforbuttonClick(); });
    connect(infobutton, &QToolButton::clicked, this, [this] { infobuttonClick(); });
    connect(OKBtn, &QToolButton::clicked, this, &QDialog::close);

    // During the learning phase digits count only when they are sent to Edit1, so it has the focus
    // from the start.
    Edit1->setFocus();
    // The window previews its keys: the digits of the prediction phase count wherever the focus is.
    qApp->installEventFilter(this);
}

// The filter goes first, so that no event sent while the child widgets are being destroyed reaches
// this half-destroyed object.
Tlerenform::~Tlerenform() {
    qApp->removeEventFilter(this);
    Timer1.stop();
}

void Tlerenform::FormClose() {
    Timer1.stop();
    TshoweditForm::FormClose();
}

// The typed count is cleared before the graph is drawn, because the drawing reads the model.
void Tlerenform::prepareform() {
    prepareeditorbuttons(editorbutton);
    model_.typed = 0;
    tekenpaintbox2();
}

// Hands the learned digits to the model first, then redraws the section and the table from the
// result.
void Tlerenform::startleren() {
    model_.startleren(codec::FromQString(Edit1->text()));
    tekentikafdeling();
    DrawGrid1->Invalidate();
}

void Tlerenform::tekentikafdeling() {
    // A box without any size yet still gives a picture of at least 1 by 1.
    section_.SetSize(std::max(1, PaintBox1->width()), std::max(1, PaintBox1->height()));
    // The typing:: prefix is needed: the bare name would find this method itself. The function
    // draws the section and returns where the cursor belongs.
    cursor_ = typing::tekentikafdeling(section_, model_);
    // The old cursor mark belongs to the previous picture, so it is cleared before the new one
    // goes in. Setting cursorshown_ to false makes the call to zetstreep turn it to true, so the
    // flag starts as shown after each redraw.
    PaintBox1->ClearMarks();
    PaintBox1->DrawPicture(0, 0, section_.Image());
    cursorshown_ = false;
    if (model_.predicting) zetstreep();
}

void Tlerenform::zetstreep() {
    cursorshown_ = !cursorshown_;
    // The mark's drawing function holds its own copy of the position and does not depend on later
    // changes to cursor_.
    const tcursor at = cursor_;
    PaintBox1->DrawMark([at](canvas::tcanvas& c) { DrawCursor(c, at); });
}

void Tlerenform::tekenpaintbox2() {
    // The picture is fitted to the box before drawing, since the graph is laid out on the
    // picture's size.
    FitPicture(graph_, *PaintBox2);
    typing::tekenpaintbox2(graph_, model_, axes_);
    PaintBox2->update();
}

// Takes one key of the learning phase and returns true only when a digit was added.
bool Tlerenform::Edit1KeyPress(char key) {
    if (!Edit1->isEnabled()) return false;
    // The full edit is tested before the key, so the press after the last digit starts the
    // learning, whichever key it is, and is not added itself. With a length of 40, press 40 fills
    // the edit and press 41 starts.
    if (Edit1->text().size() >= LearningDigits) {
        // Disabled before anything else happens, so that the test at the top turns away further
        // keys and learning starts once.
        Edit1->setEnabled(false);
        startleren();
        common::ShowMessageBox("The program knows enough to start", "", common::mtInformation, common::mbOK);
        Timer1.start();
        return false;
    }
    if (key != '0' && key != '1') return false;
    Edit1->insert(QString(QLatin1Char(key)));
    return true;
}

// Returns true when the key belonged to the prediction phase, even if the model did not take it;
// in that case nothing has changed and nothing is redrawn.
bool Tlerenform::FormKeyPress(char key) {
    if (!model_.predicting || (key != '0' && key != '1')) return false;
    if (!model_.Key(key)) return true;
    Label3->setText(LerenQ(model_.PercentText()));
    tekenpaintbox2();
    tekentikafdeling();
    DrawGrid1->Invalidate();
    // Tested after the redraw, so the last prediction is on screen behind the message. The timer
    // stops before the message opens, and the window closes once it is answered.
    if (model_.Finished()) {
        Timer1.stop();
        common::ShowMessageBox("The computer has finished the predictions", "", common::mtInformation, common::mbOK);
        close();
    }
    return true;
}

void Tlerenform::BitBtn4Click() { ShowBitmapOutput(common::WindowPicture(this, titel->ToolBar1), this); }

void Tlerenform::inforbuttonClick() {
    hints->ShowPointingAt(QStringLiteral("shintedit"),
                          QStringLiteral("First type a 0 or a 1 forty times so that the computer can learn your behavior."), Edit1);
    hints->ShowPointingAt(QStringLiteral("shinttik"),
                          QStringLiteral("In the typing part  you see\r\n- your own typing\r\n- correct predictions in green\r\n"
                                         "- wrong predictions in red."),
                          GroupBox3);
    hints->ShowAt(QStringLiteral("shintalgemeen"),
                  QStringLiteral("This program claims that it can predict your typing behavior.\r\nType a random sequence of 0s "
                                 "and 1s and see how often the computer predicts your choice correctly."),
                  QPoint(400, 10));
    hints->ShowPointingAt(QStringLiteral("shinttabel"),
                          QStringLiteral("This table shows how often special combinations of 0 and 1 appear in your typing. "
                                         "This is the basis of the computer's predictions."),
                          DrawGrid1);
    // The leader is picked by the name given to the table's hint above, so the two strings must
    // stay the same.
    hints->SetLeader(QStringLiteral("shinttabel"));
}

void Tlerenform::infobuttonClick() { ShowHelpTopic(TypingHelpContext); }

bool Tlerenform::eventFilter(QObject* watched, QEvent* e) {
    // The widget already has its new size when this event arrives, so the section can be drawn to
    // it here; the event then continues on its way.
    if (watched == PaintBox1 && e->type() == QEvent::Resize) tekentikafdeling();
    // The filter sees the events of every window, so keys typed in a message box or another form
    // are left alone. Qt also passes a key through its window object, which is no widget; skipping
    // that keeps a digit from counting twice and makes the cast valid.
    if (e->type() == QEvent::KeyPress && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        // Keys without text, such as Shift, and characters outside ASCII become a null character,
        // which matches neither digit.
        const char key = t.size() == 1 && t[0].unicode() < 128 ? char(t[0].unicode()) : '\0';
        if (model_.predicting) {
            if (key == '0' || key == '1') {
                FormKeyPress(key);
                // Reporting the digit as handled stops it here, so the focused widget never
                // receives it as well.
                return true;
            }
            // The predictions go on: a stray key presses no focused button (Output, Close).
            if (StrayButtonKey(watched, e)) return true;
        } else if (watched == Edit1) {
            // Only 0 and 1 go into the edit, one at a time; Backspace and pasting included, nothing else.
            const bool moves = k->key() == Qt::Key_Left || k->key() == Qt::Key_Right || k->key() == Qt::Key_Home ||
                               k->key() == Qt::Key_End || k->key() == Qt::Key_Tab;
            if (!moves) {
                Edit1KeyPress(key);
                return true;
            }
        }
    }
    return TshoweditForm::eventFilter(watched, e);
}

}  // namespace stats

// Ties the module code to a starter that opens this window; the starter ignores its int argument.
STATS_REGISTER_MODULE(stats::typing::TypingModuleCode, [](int&) { stats::StartExperimentWindow<stats::Tlerenform>(); })
