/*
 * Shows the current assignment in a tool window: up to two texts and a question page, stacked in a
 * notebook above a strip of tabs. A show by the program runs FormShow, which fills the window from
 * CurrentAssignment. Tab changes, scrolling, resizing, hiding and closing then write page, place
 * and scroll position back into that assignment, from which the next show takes its page.
 * tooncaption sets the title and also stores the place. filling_ silences the tab handler while
 * the code itself changes tabs; playing_ tells that a question set has been handed to the question
 * page.
 */
#include "common/frame/editorform.h"

#include <cmath>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QShowEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/shell/shell.h"
#include "platform/stream/stream.h"
#include "common/assignment/assignment.h"
#include "common/assignment/programtable.h"
#include "common/frame/questionpage.h"
#include "common/messages/messages.h"

namespace common {

bool ShowWindowPosition = false;

bool OpenAssignmentLink(const QString& target)
{
    // A text can carry any link; only web pages and mail addresses leave the program, so that a
    // text cannot start a local program or script.
    // A link that opens nothing says so, with its target, instead of leaving the click unanswered.
    const QString trimmed = target.trimmed();
    // An empty target is the one refusal without a message, as there is nothing to name.
    if (trimmed.isEmpty()) return false;
    // Returns false after its message, so each refusal below is a single return.
    auto say = [&](const std::string& text) {
        ShowMessageBox(text + "\r" + codec::FromQString(trimmed), "", mtWarning, mbOK);
        return false;
    };
    const QUrl url(trimmed, QUrl::StrictMode);
    // A target that strict parsing rejects gets an empty scheme and is refused by the same test as
    // a foreign one.
    const QString scheme = url.isValid() ? url.scheme().toLower() : QString();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
        return say(MessageTexts().linkrefused);
    if (!shell::OpenUrl(trimmed.toStdString())) return say(MessageTexts().linknotopened);
    return true;
}

namespace {

// Pages of the notebook.
constexpr int TextPage1 = 0;
constexpr int TextPage2 = 1;
constexpr int QuestionsPage = 2;

bool HasQuestions(const common::topdracht& a) { return a.Lesson && a.Lesson->Playable(); }

// Reads one assignment text into a viewer; a text that cannot be read leaves the page empty.
void LoadText(richtext::ui::Viewer& view, common::trtf& text, bool native)
{
    view.Clear();
    text.Seek(0);
    try {
        if (native)
            view.LoadNative(text.Bytes());
        else
            view.LoadRtf(std::string(text.Bytes().begin(), text.Bytes().end()));
    } catch (const stream::read_error&) {
        // Reading may fail half way, so what was already loaded is removed again.
        view.Clear();
    }
}

}  // namespace

Teditorform::Teditorform(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("editorform");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName("Notebook1");
    richedit1_ = new richtext::ui::Viewer(notebook_);
    richedit1_->setObjectName("Richedit1");
    richedit2_ = new richtext::ui::Viewer(notebook_);
    richedit2_->setObjectName("Richedit2");
    page2_ = new QWidget(notebook_);
    page2_->setObjectName("page2");
    auto* page2layout = new QVBoxLayout(page2_);
    page2layout->setContentsMargins(0, 0, 0, 0);
    questionpage_ = new tquestionpage(page2_);
    page2layout->addWidget(questionpage_);
    connect(questionpage_, &tquestionpage::questionShown, this, &Teditorform::tooncaption);
    // The order of adding gives the pages their numbers and must match TextPage1, TextPage2 and
    // QuestionsPage.
    notebook_->addWidget(richedit1_);
    notebook_->addWidget(richedit2_);
    notebook_->addWidget(page2_);
    layout->addWidget(notebook_, 1);

    tabset_ = new QTabBar(this);
    tabset_->setObjectName("TabSet1");
    tabset_->setShape(QTabBar::RoundedSouth);
    tabset_->setDrawBase(false);
    tabset_->setExpanding(false);
    layout->addWidget(tabset_);

    timer_ = new QTimer(this);
    timer_->setObjectName("Timer1");
    timer_->setInterval(1000);

    connect(tabset_, &QTabBar::currentChanged, this, [this](int index) {
        if (!filling_ && index >= 0) TabSet1Change(index);
    });
    connect(timer_, &QTimer::timeout, this, &Teditorform::Timer1Timer);
    connect(richedit1_, &richtext::ui::TextView::scrolled, this, [this](int) { Richedit1VScrolled(); });
    connect(richedit1_, &richtext::ui::TextView::linkActivated, this, &Teditorform::Richedit1Jump);

    // Comes last because it may start the timer, which has to exist by then.
    FormCreate();
}

Teditorform::~Teditorform()
{
    // The views go with this window; what they do on the way out is not the user's.
    richedit1_->disconnect(this);
    tabset_->disconnect(this);
    questionpage_->disconnect(this);
}

void Teditorform::FormCreate()
{
    setWindowTitle(QStringLiteral("Task"));
    // The flag is read here once for the timer: set after the window is built, it still changes
    // the caption at the next update, but no timer follows the window.
    if (ShowWindowPosition) timer_->start();
}

void Teditorform::FormShow()
{
    if (!common::CurrentAssignment) return;
    common::topdracht& a = *common::CurrentAssignment;
    const bool text1 = a.Text1 != nullptr;
    const bool text2 = a.Text2 != nullptr;
    const bool questions = HasQuestions(a);

    // The strip shows only when there is a choice, that is, a first text together with a second
    // one or questions.
    const bool strip = text1 && (questions || text2);
    tabset_->setVisible(strip);
    // QTabBar makes the first added tab current and signals it at once, before its page number is
    // stored. Unsilenced, the handler would read the missing number as 0 and overwrite the
    // remembered page.
    filling_ = true;
    // The tabs are built once; a later show finds them in place and only selects one.
    if (tabset_->count() == 0) {
        auto add = [this](const std::string& caption, int page) {
            tabset_->setTabData(tabset_->addTab(richtext::FromModel(caption)), page);
        };
        const std::string& lessontab = common::AssignmentProgram().lessontab;
        if (strip) {
            add(text2 ? "Text 1" : "Text", TextPage1);
            if (text2) add("Text 2", TextPage2);
            if (questions) add(lessontab, QuestionsPage);
        } else {
            if (text1) add("Text", TextPage1);
            if (questions) add(lessontab, QuestionsPage);
        }
    }
    // -1 stands for no page chosen yet; the first text is preferred.
    if (a.PageIndex == -1) a.PageIndex = text1 ? TextPage1 : QuestionsPage;
    filling_ = false;
    if (tabset_->count() > 0) {
        // The questions tab is the last one, so its position depends on the number of tabs: with
        // one text it is tab 1, with two it is tab 2. The next line holds the result within the
        // strip.
        int tab = a.PageIndex == TextPage1 ? 0 : a.PageIndex == TextPage2 ? 1 : tabset_->count() - 1;
        tab = std::min(tab, tabset_->count() - 1);
        filling_ = true;
        tabset_->setCurrentIndex(tab);
        filling_ = false;
        // Called directly, because the handler was silenced and the bar gives no signal when the
        // index stays the same.
        TabSet1Change(tab);
    }
    // Needed when there is no tab at all; the clamp keeps a stored number within the three pages.
    notebook_->setCurrentIndex(std::clamp(a.PageIndex, 0, QuestionsPage));

    if (text1) LoadText(*richedit1_, *a.Text1, common::Text1IsRvf);
    if (text2) LoadText(*richedit2_, *a.Text2, common::Text2IsRvf);
    formatpage(TextPage1);
    if (questions) {
        questionpage_->setQuestionSet(a.Lesson.get());
        questionpage_->showQuestion(a.QuestionIndex);
        playing_ = true;
    }

    a.Shown = true;
    tooncaption();
}

void Teditorform::TabSet1Change(int newTab)
{
    if (newTab < 0 || newTab >= tabset_->count()) return;
    // Tab positions and page numbers differ when a text is absent, so the page comes from the
    // tab's data and not from its position.
    const int page = tabset_->tabData(newTab).toInt();
    notebook_->setCurrentIndex(page);
    if (common::CurrentAssignment) common::CurrentAssignment->PageIndex = page;
    formatpage(page);
    tooncaption();
}

void Teditorform::formatpage(int page)
{
    // Only the text pages have a view to repaint; the questions page gives null.
    richtext::ui::TextView* view = page == TextPage1 ? richedit1_ : page == TextPage2 ? richedit2_ : nullptr;
    if (view) view->viewport()->update();
}

// Pairs the position of the frame with the size inside it, the same pair that move and resize take
// in SetPlace, so a stored place can be set again without drifting.
QRect Teditorform::Place() const { return QRect(pos(), size()); }

void Teditorform::SetPlace(const QRect& r)
{
    move(r.topLeft());
    // An empty size moves the window and leaves its size alone.
    if (r.width() > 0 && r.height() > 0) resize(r.size());
}

void Teditorform::storeplace()
{
    if (!common::CurrentAssignment) return;
    const QRect g = Place();
    // Right and bottom are left plus width and top plus height: left 100 and width 400 store 500,
    // where QRect::right() would give 499.
    common::CurrentAssignment->WindowRect = rtl::TRect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    common::CurrentAssignment->ScrollPos = richedit1_->ScrollPosition();
}

long long WindowPercent(long long pixels, int of)
{
    // The nearest whole percent: the command line's L, T, W and H became pixels by rounding, so
    // the nearest percent reads back the number the item gave (truncating lost one).
    return std::llround(double(pixels) * 100.0 / std::max(1, of));
}

void Teditorform::tooncaption()
{
    // Each caption update records the place too, so a move, which has no handler here, is stored
    // at the next one.
    storeplace();
    QString caption = QStringLiteral("Task");
    // The question's title appears only while its page is in front and a question is current;
    // otherwise the caption stays "Task".
    if (playing_ && notebook_->currentIndex() == QuestionsPage && questionpage_->currentQuestion())
        caption = questionpage_->questionTitle();
    if (ShowWindowPosition) {
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        // Without any screen a size of 1 by 1 stands in, so the percentages can still be computed.
        const QRect sg = s ? s->geometry() : QRect(0, 0, 1, 1);
        const int sw = std::max(1, sg.width()), sh = std::max(1, sg.height());
        const QRect g = Place();
        auto pc = [](long long v, int of) { return QString::number(WindowPercent(v, of)); };
        caption += " L" + pc(g.left(), sw) + " T" + pc(g.top(), sh) + " W" + pc(g.width(), sw) +
                   " H" + pc(g.height(), sh);
    }
    setWindowTitle(caption);
}

void Teditorform::Timer1Timer()
{
    if (ShowWindowPosition) tooncaption();
}

void Teditorform::FormCloseQuery() { storeplace(); }

void Teditorform::FormHide() { storeplace(); }

void Teditorform::FormResize() { tooncaption(); }

void Teditorform::Richedit1VScrolled()
{
    // Only the user's scrolling counts: loading a text or tearing the window down moves the bar too.
    if (common::CurrentAssignment && isVisible()) common::CurrentAssignment->ScrollPos = richedit1_->ScrollPosition();
}

void Teditorform::Richedit1Jump(const QString& target) { OpenAssignmentLink(target); }

void Teditorform::FormClose()
{
    // The question page is closed only if it was given a set.
    if (playing_) questionpage_->closeQuestion();
    // The button that belongs to the window is optional; when there is one it must not stay
    // pressed.
    if (editorbutton_) editorbutton_->setChecked(false);
    if (common::CurrentAssignment) common::CurrentAssignment->Shown = false;
}

void Teditorform::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A show by the window system, such as restoring after minimising, must not load the texts
    // again and reset the view.
    if (!e->spontaneous()) FormShow();
}

void Teditorform::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    FormHide();
}

void Teditorform::closeEvent(QCloseEvent* e)
{
    // The place is stored while the window is still open, before the question is closed and the
    // assignment is marked as not shown.
    FormCloseQuery();
    FormClose();
    e->accept();
}

void Teditorform::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Sizes given before the window shows are not the user's and do not reach the assignment from
    // here.
    if (isVisible()) FormResize();
}

}  // namespace common
