/*
 * Builds the window of two binomial alternatives and keeps its entries, model, picture and
 * decision table in step. Changes of the entries and check boxes, a new size of the paint box and
 * a drag of the line lead to tekentweebin, which checks the entries, hands them to the model and
 * draws. The count k lives both in SpinEdit1 and in the model: a drag only sets the spin box,
 * whose change signal passes the value on. Each drawing leaves its geometry in picture_, which the
 * mouse handlers use to find the line and to turn pixels into counts. Drawing is held back until
 * the constructor has set built_.
 */
#include "stats/modules/tests/ui/alternativform.h"
#include "common/widgets/cellcopy.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

#include "common/frame/hintset.h"
#include "common/frame/rednotice.h"
#include "common/numberedit/ui/tnumberedit.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/tests/ui/hypotheseform1.h"

namespace stats {

namespace {

QString Q(const std::string& s) { return codec::ToQString(s); }

const char* const GeneralHint =
    "The alternative test is an introduction to hypothesis testing. A test with two (binomial) alternatives. The "
    "important concepts are shown clearly and interactively.";
const char* const LineHint = "Decision Line.";

// Makes the entry of one hypothesis with steps of 0.1. The text is set before the constructor
// connects OnChange, so filling it starts no redraw.
common::tnumberedit* Hypothesis(QWidget* parent, const char* name, const char* text) {
    auto* e = new common::tnumberedit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->Setkans(true);
    e->Settospin(true);
    e->SetIncrement(0.1L);
    e->Setautomatic(false);
    e->SetNumberEditText(text);
    return e;
}

}  // namespace

// A null model or drawing is replaced by the standard one, so the other methods use both pointers
// without a test.
Talternativform::Talternativform(QWidget* parent, std::unique_ptr<talternative> model,
                                 std::unique_ptr<talternativedrawing> drawing)
    : tbinomialpairform(parent, "alternativform", QStringLiteral("Alternative test"), AlternativeHelpContext),
      model_(model ? std::move(model) : std::make_unique<talternative>()),
      drawing_(drawing ? std::move(drawing) : std::make_unique<talternativedrawing>()) {
    QHBoxLayout* row = SettingsRow();
    QWidget* settings = row->parentWidget();

    auto* hyp = Named(new QGroupBox(QStringLiteral("Hypothesis"), settings), "GroupBox1");
    auto* g1 = new QGridLayout(hyp);
    g1->addWidget(new QLabel(QStringLiteral("p<sub>0</sub> ="), hyp), 0, 0);
    tnumberedit1 = Hypothesis(hyp, "tnumberedit1", "0.5");
    g1->addWidget(tnumberedit1, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("p<sub>1</sub> ="), hyp), 1, 0);
    tnumberedit2 = Hypothesis(hyp, "tnumberedit2", "0.6");
    g1->addWidget(tnumberedit2, 1, 1);
    row->addWidget(hyp);

    auto* par = Named(new QGroupBox(QStringLiteral("Parameters"), settings), "GroupBox2");
    auto* g2 = new QGridLayout(par);
    g2->addWidget(new QLabel(QStringLiteral("n ="), par), 0, 0);
    SpinEdit2 = Named(new QSpinBox(par), "SpinEdit2");
    SpinEdit2->setRange(1, 1000);
    g2->addWidget(SpinEdit2, 0, 1);
    g2->addWidget(Named(new QLabel(QStringLiteral("Decision line"), par), "Label3"), 1, 0);
    SpinEdit1 = Named(new QSpinBox(par), "SpinEdit1");
    SpinEdit1->setRange(INT_MIN, INT_MAX);  // no bounds: the drawing moves a k outside the range
    g2->addWidget(SpinEdit1, 1, 1);
    row->addWidget(par);

    auto* view = Named(new QGroupBox(QStringLiteral("View"), settings), "GroupBox3");
    auto* g3 = new QGridLayout(view);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Decision line"), view), "CheckBox1");
    CheckBox2 = Named(new QCheckBox(QStringLiteral("Errors"), view), "CheckBox2");
    CheckBox3 = Named(new QCheckBox(QStringLiteral("Decision region"), view), "CheckBox3");
    CheckBox4 = Named(new QCheckBox(QStringLiteral("Decision table"), view), "CheckBox4");
    // Fills the grid by columns: CheckBox1 and CheckBox2 come under each other in the first
    // column, CheckBox3 and CheckBox4 in the second.
    int i = 0;
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        c->setChecked(true);
        g3->addWidget(c, i % 2, i / 2);
        ++i;
    }
    row->addWidget(view);

    auto* table = Named(new QGroupBox(QStringLiteral("Decision table"), settings), "GroupBox4");
    auto* g4 = new QVBoxLayout(table);
    DrawGrid1 = Named(new widgets::TDrawGrid(table), "DrawGrid1");
    DrawGrid1->SetColCount(3);
    DrawGrid1->SetRowCount(3);
    DrawGrid1->SetFixedCols(0);
    DrawGrid1->SetFixedRows(0);
    const int widths[3] = {88, 122, 111}, heights[3] = {27, 37, 38};
    for (int c = 0; c < 3; ++c) DrawGrid1->SetColWidth(c, widths[c]);
    for (int r = 0; r < 3; ++r) DrawGrid1->SetRowHeight(r, heights[r]);
    // The sums of the column widths and row heights with 8 pixels to spare, 329 by 110. The scroll
    // bars are off, so a change of a width or height must be made here too or cells are cut off.
    DrawGrid1->setFixedSize(88 + 122 + 111 + 8, 27 + 37 + 38 + 8);
    DrawGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DrawGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g4->addWidget(DrawGrid1);
    row->addWidget(table);
    row->addStretch(1);

    PaintBox1 = new ttestpaintbox(this, "PaintBox1");
    Outer()->addWidget(PaintBox1, 1);
    // A child of the paint box, so the notice lies over the picture instead of taking room in the
    // layout.
    faltbutton = Named(new common::trednotice(PaintBox1), "faltbutton");
    faltbutton->hide();

    hints->Add(QStringLiteral("shintalgemeen"), QString::fromLatin1(GeneralHint));
    hints->Add(QStringLiteral("shintslepen"), QString::fromLatin1(LineHint));
    // Closing the line's hint closes the general one too.
    hints->SetLeader(QStringLiteral("shintslepen"));

    model_->maakallegrenzen();

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    // The hypotheses share the handler of k: the redraw it starts reads p0 and p1 from the edits
    // again.
    connect(tnumberedit1, &common::tnumberedit::OnChange, this, [this] { SpinEdit1Change(); });
    connect(tnumberedit2, &common::tnumberedit::OnChange, this, [this] { SpinEdit1Change(); });
    tnumberedit1->installEventFilter(this);
    // clicked is sent for the user's clicks and not for setChecked, so CheckBox1Click can clear
    // the other boxes without being called again.
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        connect(c, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    DrawGrid1->OnDrawCell = [this](QPainter& painter, int col, int row, const QRect& rect, unsigned) {
        if (!CheckBox4->isChecked() || model_->range.top == 0) {
            painter.fillRect(rect, Qt::white);  // empty cells, no selection either
            return;
        }
        // The cell is drawn on a bitmap of its own, because DrawTableCell gets a rectangle that
        // starts at 0, 0; the image is then put at the cell's place in the grid.
        canvas::tbitmap cell;
        cell.SetSize(rect.width(), rect.height());
        cell.Canvas().Brush.Color = canvas::clWhite;
        cell.Canvas().FillRect(canvas::Rect(0, 0, rect.width(), rect.height()));
        drawing_->DrawTableCell(*model_, cell.Canvas(), col, row, canvas::Rect(0, 0, rect.width(), rect.height()));
        painter.drawImage(rect.topLeft(), cell.Image());
    };
    // The cells are drawn as pictures: Ctrl+C copies their texts, the whole table while it shows.
    common::CopyWholeGrid(*DrawGrid1, [this](int col, int row) {
        // The same condition as in OnDrawCell, so that a table that is not shown gives empty
        // texts.
        return CheckBox4->isChecked() && model_->range.top != 0 ? drawing_->TableCellText(*model_, col, row) : std::string();
    });
    PaintBox1->OnResize = [this] { tekentweebin(); };
    PaintBox1->OnMousePress = [this](QMouseEvent* e) { PaintBox1MouseDown(e); };
    PaintBox1->OnMouseMove = [this](QMouseEvent* e) { PaintBox1MouseMove(e); };
    PaintBox1->OnMouseRelease = [this](QMouseEvent* e) { PaintBox1MouseUp(e); };
    // From here on tekentweebin draws. n is set before k, so that 58 is judged against 100 trials
    // and not against the spin box's starting value of 1.
    built_ = true;
    SpinEdit2->setValue(100);
    SpinEdit1->setValue(58);
}

Talternativform::~Talternativform() = default;

bool Talternativform::eventFilter(QObject* watched, QEvent* event) {
    // A click in the first hypothesis redraws, as a change of it does.
    if (watched == tnumberedit1 && event->type() == QEvent::MouseButtonRelease) SpinEdit1Change();
    // The mouse release is not used up here; the base class decides whether it goes on to the
    // edit.
    return TshoweditForm::eventFilter(watched, event);
}

talternativeview Talternativform::View() const {
    talternativeview v;
    v.line = CheckBox1->isChecked();
    v.errors = CheckBox2->isChecked();
    v.region = CheckBox3->isChecked();
    v.table = CheckBox4->isChecked();
    return v;
}

// Accepts only 0 < p < 1, both ends excluded. p is written even when the answer is false, so the
// caller must read into a local and not into the model.
bool Talternativform::ReadHypothesis(common::tnumberedit* edit, extended& p) const {
    p = edit->value();
    return edit->correct() && p > 0 && p < 1;
}

void Talternativform::tekentweebin() {
    if (!built_) return;
    guard_.Run([this] {
        talternative& m = *model_;
        extended p0 = 0, p1 = 0;
        const int n = SpinEdit2->value();
        // n = 1 can be entered, as the spin box starts at 1, but is refused here. On a refusal p0,
        // p1 and the last picture stay as they were, under the notice.
        if (n < 2 || !ReadHypothesis(tnumberedit1, p0) || !ReadHypothesis(tnumberedit2, p1)) {
            faltbutton->ShowMessage(Q(m.FailedText()));
            return;
        }
        // n, p0 and p1 must be in the model before maakallegrenzen, which takes no arguments and
        // works on the model's own fields.
        m.n = n;
        m.p0 = p0;
        m.p1 = p1;
        if (m.maakallegrenzen()) {
            // The model may have moved k, and the spin box has to show it. Without the blocker
            // setValue would call SpinEdit1Change, and that would enter tekentweebin again from
            // inside itself.
            const QSignalBlocker block(SpinEdit1);
            SpinEdit1->setValue(m.k);
        }
        faltbutton->hide();
        // At least 50 by 50 pixels, so that a paint box that is still tiny or has no size gives a
        // usable bitmap.
        bitmap_.SetSize(std::max(PaintBox1->width(), 50), std::max(PaintBox1->height(), 50));
        picture_ = drawing_->Draw(m, View(), bitmap_);
        PaintBox1->SetPicture(bitmap_.Image());
        // The cells are drawn from the same model, so the table is out of date after each new
        // picture.
        DrawGrid1->Invalidate();
    });
}

void Talternativform::SpinEdit1Change() {
    if (SpinEdit1->value() <= 0) return;  // ignored: the line stays
    model_->k = SpinEdit1->value();
    tekentweebin();
}

void Talternativform::SpinEdit2Change() {
    // n reaches the model before tekentweebin checks it, unlike p0 and p1, which are stored only
    // after the check.
    model_->n = SpinEdit2->value();
    tekentweebin();
}

// Each of the four boxes calls this. While the line is off, a tick in another box is therefore
// taken back at once, and switching the line on again does not bring the others back.
void Talternativform::CheckBox1Click() {
    // Without the line there are no regions, errors or table to show.
    if (!CheckBox1->isChecked())
        for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4}) c->setChecked(false);
    tekentweebin();
}

// ------------------------------------------------------------------------------- dragging k
void Talternativform::PaintBox1MouseDown(QMouseEvent* e) {
    // A drag can start only on a line that is visible in a finished picture; otherwise linepixel
    // has no meaning.
    if (PressesLine(e, picture_.linepixel, picture_.drawn && CheckBox1->isChecked())) dragging_ = true;
}

void Talternativform::PaintBox1MouseMove(QMouseEvent* e) {
    const int x = int(e->position().x());
    if (dragging_) {
        const int64_t v = rtl::Round(picture_.ValueAt(x));
        // Several pixels can round to the same count; leaving here saves a redraw for each of
        // them.
        if (v == SpinEdit1->value()) return;
        // Outside the plotted range, left edge excluded and right edge included, the line waits at
        // its last count. Within it setValue redraws, so the next move already uses the new
        // picture_.
        if (x > picture_.left && x <= picture_.right) SpinEdit1->setValue(int(v));
        return;
    }
    ShowLineCursor(PaintBox1, x, picture_.linepixel, picture_.drawn && CheckBox1->isChecked());
}

void Talternativform::PaintBox1MouseUp(QMouseEvent* e) {
    if (!dragging_) return;
    dragging_ = false;
    // The release has no test on the edges, unlike the move. SpinEdit1Change passes over a count
    // of 0 or less, and one that is too high is left to maakallegrenzen.
    const int64_t v = rtl::Round(picture_.ValueAt(int(e->position().x())));
    if (v != SpinEdit1->value()) SpinEdit1->setValue(int(v));
}

// ------------------------------------------------------------------------------- tool bar
void Talternativform::inforbuttonClick() {
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(GeneralHint), QPoint(100, 200));
    // linepixel counts from the left of the paint box, while the hint is placed in the coordinates
    // of the window.
    const int x = PaintBox1->mapTo(this, QPoint(picture_.linepixel, 0)).x();
    hints->ShowAt(QStringLiteral("shintslepen"), QString::fromLatin1(LineHint), QPoint(x, height() / 2));
}

void startenalternatief() {
    auto* window = new Talternativform;
    window->prepareform();
    window->ShowModal();
}

}  // namespace stats

// The handler leaves its int argument alone: the window takes nothing from it and reports nothing
// through it.
STATS_REGISTER_MODULE(stats::AlternativeModuleCode, [](int&) { stats::startenalternatief(); })
