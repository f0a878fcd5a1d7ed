/*
 * Runs the window in which respondents fill in a survey, or in web mode the one that creates its
 * website and imports the answers, plus a small dialog that merges in another survey's data. The
 * handlers work on the global CurrentSurvey, and most of them finish by calling PREPAREFORM, which
 * sets the controls from the mode, that survey and underWay_. Tree nodes point at the survey's
 * questions, and current_ is the node whose page is on screen. A respondent's answers go from the
 * page's controls into case_ through StorePage, and DoneClick adds case_ to the data set. The
 * order of calls is mode, start, startvragen, PREPAREFORM.
 */
#include "stats/survey/ui/toonenqueteform.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/widgets/treetitles.h"
#include "common/frame/answercells.h"
#include "common/frame/editorform.h"
#include "common/messages/messages.h"
#include "platform/codec/codec.h"
#include "platform/richtext/native.h"
#include "platform/richtext/ui/richtextui.h"
#include "platform/stream/stream.h"
#include "platform/widgets/filedialog.h"
#include "stats/app/moduleregistry.h"
#include "stats/app/settings.h"
#include "stats/data/datasetcommands.h"
#include "stats/data/datasetfile.h"
#include "stats/draw/helptopic.h"
#include "stats/output/dialogform.h"
#include "stats/output/woordform.h"
#include "stats/survey/answers.h"
#include "stats/survey/survey.h"
#include "stats/survey/tags.h"
#include "stats/survey/translation.h"
#include "stats/survey/ui/enqwebfileform.h"
#include "stats/survey/ui/surveylook.h"
#include "stats/survey/ui/webversion.h"

namespace stats {

using common::ShowMessageBox;

namespace {

// Model texts such as question titles pass through this pair on their way to and from Qt. File
// names must not: they are UTF-8 and go through QString::fromStdString, otherwise any letter
// outside ASCII would show wrongly.
QString ToonenqueteQ(const std::string& cp1252) { return richtext::FromModel(cp1252); }
std::string ToonenqueteM(const QString& s) { return richtext::ToModel(s); }
// File-system paths are UTF-8; model texts Windows-1252.
std::string PathText(const std::string& path) { return codec::FromUtf8(path); }
// Keeps what follows the last slash or backslash: "/tmp/Pets.poll" gives "Pets.poll". A path
// without a separator comes back whole, and one ending in a separator gives an empty text.
std::string BareName(const std::string& path)
{
    const size_t p = path.find_last_of("/\\");
    return p == std::string::npos ? path : path.substr(p + 1);
}

// Holds the address of the node's tquestion as a void pointer. The node does not own it, so it
// must not outlive the survey it was filled from.
constexpr int ToonenqueteItemRole = Qt::UserRole + 1;
// Holds the icon number from NodeIcon beside the drawn icon, so that a node's state can be read
// without comparing pictures.
constexpr int IconRole = Qt::UserRole + 2;

// The four tree icons: complete, incomplete, required (or shown and not stored), optional.
QIcon TreeIcon(int index)
{
    // Each icon is drawn at its first use and then kept for the rest of the run. The index must be
    // 0 to 3, the values NodeIcon returns.
    static QIcon icons[4];
    if (icons[index].isNull()) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colours[4] = {QColor(0, 160, 0), QColor(200, 0, 0), QColor(230, 140, 0), QColor(150, 150, 150)};
        p.setPen(QPen(colours[index].darker(130), 1));
        p.setBrush(colours[index]);
        p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
        p.setPen(QPen(Qt::white, 2));
        if (index == 0) {
            p.drawLine(QPointF(5, 8), QPointF(7, 11));
            p.drawLine(QPointF(7, 11), QPointF(11, 5));
        } else if (index == 1) {
            p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
            p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        } else if (index == 2) {
            p.drawLine(QPointF(8, 4.5), QPointF(8, 9));
            p.drawPoint(QPointF(8, 11.5));
        }
        // Painting has to end before the pixmap is handed to the icon, because a pixmap should not
        // be copied while a painter is still active on it.
        p.end();
        icons[index] = QIcon(pm);
    }
    return icons[index];
}

QPushButton* ToonenqueteButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

// There is one set of hooks for the whole program, returned by reference so that a caller can
// replace or clear the function. The web button's handler and PREPAREFORM both look whether
// createWebVersion is set.
tsurveywebhooks& SurveyWebHooks()
{
    static tsurveywebhooks hooks{&CreateWebVersion};
    return hooks;
}

// ---------------------------------------------------------------- creation
Ttoonenqueteform::Ttoonenqueteform(QWidget* parent) : TshoweditForm(parent)
{
    setObjectName(QStringLiteral("toonenqueteform"));
    common::RegisterAnswerCells();
    RegisterSurveyControlClasses();
    BuildControls();
    resize(900, 640);
}

Ttoonenqueteform::~Ttoonenqueteform() = default;

// The order in which the pages are added counts: the start page gets index 0 and the fill-in page
// index 1, the numbers PREPAREFORM passes to setCurrentIndex. Signals are connected last, when the
// controls they refer to exist.
void Ttoonenqueteform::BuildControls()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    File1 = MainMenu1->addMenu(QStringLiteral("File"));
    File1->setObjectName(QStringLiteral("File1"));
    auto action = [&](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    Open1 = action(File1, "Open1", QStringLiteral("Open"));
    Opslaan1 = action(File1, "Opslaan1", QStringLiteral("Opslaan"));
    Opslaanals1 = action(File1, "Opslaanals1", QStringLiteral("Opslaan als"));
    File1->addSeparator();
    Close1 = action(File1, "Close1", QStringLiteral("Close"));
    Help1 = MainMenu1->addAction(QStringLiteral("Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    outer->setMenuBar(MainMenu1);
    connect(Open1, &QAction::triggered, this, &Ttoonenqueteform::OpenClick);
    connect(Opslaan1, &QAction::triggered, this, &Ttoonenqueteform::SaveClick);
    connect(Opslaanals1, &QAction::triggered, this, [this] { SaveAsClick(); });
    connect(Close1, &QAction::triggered, this, [this] { close(); });
    connect(Help1, &QAction::triggered, this, [] { ShowHelpTopic(507); });

    Pages1 = new QStackedWidget(this);
    Pages1->setObjectName(QStringLiteral("Pages1"));
    outer->addWidget(Pages1);

    // ---- the start page: the centre panel and the data group beside it
    auto* startpage = new QWidget(Pages1);
    startpage->setObjectName(QStringLiteral("StartPage"));
    auto* startrow = new QHBoxLayout(startpage);
    CenterPanel = new QWidget(startpage);
    CenterPanel->setObjectName(QStringLiteral("CenterPanel"));
    auto* centre = new QVBoxLayout(CenterPanel);
    centre->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    EditorButton = new QPushButton(CenterPanel);
    EditorButton->setObjectName(QStringLiteral("EditorButton"));
    EditorButton->setText(QStringLiteral("Assignment"));
    TitleLabel = new QLabel(CenterPanel);
    TitleLabel->setObjectName(QStringLiteral("TitleLabel"));
    QFont tf = TitleLabel->font();
    tf.setPointSize(20);
    tf.setBold(true);
    TitleLabel->setFont(tf);
    FileNameLabel = new QLabel(CenterPanel);
    FileNameLabel->setObjectName(QStringLiteral("FileNameLabel"));
    CountLabel = new QLabel(CenterPanel);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    PersonButton = ToonenqueteButton(CenterPanel, "PersonButton", QStringLiteral("Complete by next person"));
    SelectButton = ToonenqueteButton(CenterPanel, "SelectButton", QStringLiteral("Select an existing survey"));
    WebButton = ToonenqueteButton(CenterPanel, "WebButton", QStringLiteral("Create webversion"));
    CloseButton = ToonenqueteButton(CenterPanel, "CloseButton", QStringLiteral("Close"));
    for (QWidget* w : std::initializer_list<QWidget*>{EditorButton, TitleLabel, FileNameLabel, CountLabel, PersonButton,
                                                      SelectButton, WebButton, CloseButton}) {
        centre->addWidget(w, 0, Qt::AlignHCenter);
        centre->addSpacing(6);
    }
    for (QPushButton* b : {PersonButton, SelectButton, WebButton, CloseButton})
        b->setMinimumSize(220, 44);
    startrow->addWidget(CenterPanel, 1);

    DataGroup = new QGroupBox(QStringLiteral("Data"), startpage);
    DataGroup->setObjectName(QStringLiteral("DataGroup"));
    auto* data = new QVBoxLayout(DataGroup);
    SaveButton = ToonenqueteButton(DataGroup, "SaveButton", QStringLiteral("Save"));
    ViewDataButton = ToonenqueteButton(DataGroup, "ViewDataButton", QStringLiteral("View data"));
    ExcelButton = ToonenqueteButton(DataGroup, "ExcelButton", QStringLiteral("Save data in Excel"));
    TabulonButton = ToonenqueteButton(DataGroup, "TabulonButton", QStringLiteral("Save data for Tabulon"));
    TxtButton = ToonenqueteButton(DataGroup, "TxtButton", QStringLiteral("Save data\r\nas TXT-file"));
    MergeButton = ToonenqueteButton(DataGroup, "MergeButton", QStringLiteral("Merge"));
    DeleteButton = ToonenqueteButton(DataGroup, "DeleteButton", QStringLiteral("Delete data"));
    for (QPushButton* b : {SaveButton, ViewDataButton, ExcelButton, TabulonButton, TxtButton, MergeButton, DeleteButton}) {
        b->setMinimumSize(160, 40);
        data->addWidget(b);
    }
    data->addStretch(1);
    startrow->addWidget(DataGroup, 0);
    Pages1->addWidget(startpage);

    // ---- the fill-in page: the tree box, the page, the bottom bar
    auto* fillpage = new QWidget(Pages1);
    fillpage->setObjectName(QStringLiteral("FillPage"));
    auto* fill = new QVBoxLayout(fillpage);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->setSpacing(0);
    auto* work = new QHBoxLayout();
    TreeBox = new QWidget(fillpage);
    TreeBox->setObjectName(QStringLiteral("TreeBox"));
    TreeBox->setAutoFillBackground(true);
    auto* treelayout = new QVBoxLayout(TreeBox);
    treelayout->setContentsMargins(2, 2, 2, 2);
    TreeView1 = new QTreeWidget(TreeBox);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    widgets::ShowTreeTitlesWhole(*TreeView1);
    treelayout->addWidget(TreeView1);
    work->addWidget(TreeBox, 0);
    PageFrame = new QGroupBox(fillpage);
    PageFrame->setObjectName(QStringLiteral("PageFrame"));
    auto* pagelayout = new QVBoxLayout(PageFrame);
    PageView1 = new richtext::ui::Viewer(PageFrame);
    PageView1->setObjectName(QStringLiteral("PageView1"));
    pagelayout->addWidget(PageView1);
    work->addWidget(PageFrame, 1);
    fill->addLayout(work, 1);
    BottomBar = new QWidget(fillpage);
    BottomBar->setObjectName(QStringLiteral("BottomBar"));
    BottomBar->setAutoFillBackground(true);
    BottomBar->setMinimumHeight(52);
    auto* bottom = new QHBoxLayout(BottomBar);
    CancelButton = ToonenqueteButton(BottomBar, "CancelButton", QStringLiteral("Cancel"));
    PreviousButton = ToonenqueteButton(BottomBar, "PreviousButton", QStringLiteral("Previous"));
    NextButton = ToonenqueteButton(BottomBar, "NextButton", QStringLiteral("Next"));
    BottomRight = new QWidget(BottomBar);
    BottomRight->setObjectName(QStringLiteral("BottomRight"));
    BottomRight->setAutoFillBackground(true);
    auto* right = new QHBoxLayout(BottomRight);
    right->setContentsMargins(0, 0, 0, 0);
    DoneButton = ToonenqueteButton(BottomRight, "DoneButton", QStringLiteral("Done"));
    right->addWidget(DoneButton);
    for (QPushButton* b : {CancelButton, PreviousButton, NextButton, DoneButton})
        b->setMinimumSize(100, 34);
    bottom->addWidget(CancelButton);
    bottom->addStretch(1);
    bottom->addWidget(PreviousButton);
    bottom->addWidget(NextButton);
    bottom->addStretch(1);
    bottom->addWidget(BottomRight);
    fill->addWidget(BottomBar);
    Pages1->addWidget(fillpage);

    connect(PersonButton, &QPushButton::clicked, this, &Ttoonenqueteform::PersonButtonClick);
    connect(SelectButton, &QPushButton::clicked, this, &Ttoonenqueteform::OpenClick);
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
    connect(WebButton, &QPushButton::clicked, this, [this] {
        // The hook works on the current survey, so the tree and the page are built again from it
        // before the buttons are refreshed. Without a hook only the refresh remains.
        if (SurveyWebHooks().createWebVersion) {
            SurveyWebHooks().createWebVersion(this);
            startvragen();
        }
        PREPAREFORM();
    });
    connect(NextButton, &QPushButton::clicked, this, &Ttoonenqueteform::NextClick);
    connect(PreviousButton, &QPushButton::clicked, this, &Ttoonenqueteform::PreviousClick);
    connect(DoneButton, &QPushButton::clicked, this, &Ttoonenqueteform::DoneClick);
    connect(CancelButton, &QPushButton::clicked, this, &Ttoonenqueteform::CancelClick);
    connect(SaveButton, &QPushButton::clicked, this, &Ttoonenqueteform::SaveClick);
    connect(ViewDataButton, &QPushButton::clicked, this, &Ttoonenqueteform::ViewDataClick);
    connect(ExcelButton, &QPushButton::clicked, this, &Ttoonenqueteform::ExcelClick);
    connect(TabulonButton, &QPushButton::clicked, this, &Ttoonenqueteform::TabulonClick);
    connect(TxtButton, &QPushButton::clicked, this, &Ttoonenqueteform::TxtClick);
    connect(MergeButton, &QPushButton::clicked, this, &Ttoonenqueteform::MergeClick);
    connect(DeleteButton, &QPushButton::clicked, this, &Ttoonenqueteform::DeleteClick);
    // Handles a node chosen by the user. StorePage finds its question through current_, so it has
    // to run before current_ moves; the other way round the old page's answers would be stored
    // under the new question. Code that selects a node itself sets busy_ to keep this handler out.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node, QTreeWidgetItem*) {
        if (busy_ || !node || node == current_)
            return;
        StorePage();
        current_ = node;
        ShowPage();
    });
    connect(PageView1, &richtext::ui::TextView::linkActivated, this, &Ttoonenqueteform::OpenLink);
    // Controls that the view creates after ShowPage has run still need the key filter. The
    // arguments are ignored and all controls are gone through again, which does no harm to those
    // already done.
    connect(PageView1, &richtext::ui::TextView::controlCreated, this, [this](int, QWidget*) { InstallKeyFilters(); });
}

// Needs mode to be set already, and is to be called once per window: in web mode each call inserts
// another 100 pixels above CountLabel.
void Ttoonenqueteform::start()
{
    prepareeditorbuttons(EditorButton);
    // In web mode the count and the import button stand 100 pixels lower, under the web button.
    if (mode == WebMode)
        if (auto* l = qobject_cast<QVBoxLayout*>(CenterPanel->layout()))
            l->insertSpacing(l->indexOf(CountLabel), 100);
}

// ---------------------------------------------------------------- the tree
tquestion* Ttoonenqueteform::ItemOf(QTreeWidgetItem* node) const
{
    // A null node gives a null question, so callers can test the result alone. The pointer stays
    // good only while the survey lives from which the tree was filled.
    return node ? static_cast<tquestion*>(node->data(0, ToonenqueteItemRole).value<void*>()) : nullptr;
}

tquestion* Ttoonenqueteform::CurrentItem() const { return ItemOf(current_); }

// The order of the tests decides. A page not yet seen gives 2 if it is required and 3 if not,
// whatever its other flags say. A page seen and stored gives 0 or 1 by its completeness. A page
// seen but not yet stored gives 2, even when it is optional.
int Ttoonenqueteform::NodeIcon(const tquestion& item)
{
    if (item.notShown)
        return item.required || item.requiredChoice ? 2 : 3;
    if (item.stored)
        return item.complete ? 0 : 1;
    return 2;
}

// Adds the children of the item, depth first, so that the tree has the order of the design. The
// item itself gets no node: FillTree passes the root with a null parent, and the root's children
// become the top-level nodes.
void Ttoonenqueteform::AddNodes(tquestion& item, QTreeWidgetItem* parent)
{
    for (auto& c : item.children) {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView1);
        node->setText(0, ToonenqueteQ(c->title));
        node->setData(0, ToonenqueteItemRole, QVariant::fromValue(static_cast<void*>(c.get())));
        AddNodes(*c, node);
    }
}

// Rebuilding deletes the nodes, so current_ is set to null or it would point at a deleted one.
// busy_ stays on meanwhile, so that no selection change stores or shows a page halfway. The caller
// has to choose a new current node afterwards, as startvragen does.
void Ttoonenqueteform::FillTree()
{
    busy_ = true;
    TreeView1->clear();
    current_ = nullptr;
    if (CurrentSurvey) {
        CurrentSurvey->rootItem->ResetFillState();
        AddNodes(*CurrentSurvey->rootItem, nullptr);
        TreeView1->expandAll();
    }
    busy_ = false;
    UpdateIcons();
}

// Goes through the whole tree again after a page is shown or stored, since both change the flags
// that NodeIcon reads. The walk is a std::function because it has to call itself.
void Ttoonenqueteform::UpdateIcons()
{
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* n) {
        if (tquestion* q = ItemOf(n)) {
            const int icon = NodeIcon(*q);
            n->setIcon(0, TreeIcon(icon));
            n->setData(0, IconRole, icon);
        }
        for (int i = 0; i < n->childCount(); ++i)
            walk(n->child(i));
    };
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i)
        walk(TreeView1->topLevelItem(i));
}

void Ttoonenqueteform::Colour()
{
    if (!CurrentSurvey)
        return;
    const QColor frame = FromColourRef(CurrentSurvey->frameColour);
    for (QWidget* w : std::initializer_list<QWidget*>{BottomBar, BottomRight, TreeBox, NextButton, PreviousButton, DoneButton}) {
        QPalette pal = w->palette();
        // The panels paint their background with the Window role and the buttons with the Button
        // role; setting both lets one loop serve the two kinds.
        pal.setColor(QPalette::Window, frame);
        pal.setColor(QPalette::Button, frame);
        w->setPalette(pal);
    }
}

// Fills the tree from the survey and shows its first page. It does nothing while the survey has no
// data set, so for a new design PREPAREFORM calls it again once the set is made.
void Ttoonenqueteform::startvragen()
{
    if (!CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    TreeView1->setFont(SurveyFont(CurrentSurvey->treeFont));
    FillTree();
    // A stored width below 10 pixels is raised to 10, so a survey with width 0 still gets a tree
    // box of 10. Wider values are taken as they are.
    TreeBox->setFixedWidth(std::max(10, CurrentSurvey->treeWidth));
    Colour();
    if (QTreeWidgetItem* first = TreeView1->topLevelItem(0)) {
        // The selection is made with the handler muted, so that the page is shown once, by the
        // call below, and current_ is set by hand.
        busy_ = true;
        TreeView1->setCurrentItem(first);
        busy_ = false;
        current_ = first;
        ShowPage();
    }
}

// ---------------------------------------------------------------- PREPAREFORM
void Ttoonenqueteform::PREPAREFORM()
{
    // Sets the window from its state, so a handler only changes the state and calls this. There
    // are four cases: no survey, a survey without a data set (made here, after which the method
    // starts over), a respondent under way, and the start page. The first three return early; what
    // they all need is set before them.
    tenquete* e = CurrentSurvey.get();
    const QString name = e ? QString::fromStdString(e->fileName) : QString();
    if (mode == WebMode) {
        setWindowTitle(e ? QStringLiteral("Survey on the web  ") + name : QStringLiteral("Survey on the web"));
        PersonButton->setText(QStringLiteral("Import web-based\r\ndata"));
    } else {
        setWindowTitle(e ? QStringLiteral("Complete the survey  ") + name : QStringLiteral("Complete a survey"));
        PersonButton->setText(QStringLiteral("Complete by next person"));
    }
    WebButton->setVisible(mode == WebMode);
    WebButton->setEnabled(e && SurveyWebHooks().createWebVersion);
    DataGroup->setEnabled(e != nullptr);
    MergeButton->setVisible(mode != WebMode);
    SaveButton->setVisible(mode != TryMode);
    Opslaan1->setVisible(mode != TryMode);
    if (!e) {
        Pages1->setCurrentIndex(0);
        TitleLabel->setText(mode == WebMode ? QStringLiteral("Survey on the web") : QStringLiteral("Complete a survey"));
        CountLabel->clear();
        CountLabel->hide();
        PersonButton->setEnabled(false);
        ViewDataButton->setEnabled(false);
        FileNameLabel->hide();
        SelectButton->show();
        for (QPushButton* b : {ExcelButton, TabulonButton, TxtButton, SaveButton, MergeButton, DeleteButton})
            b->setEnabled(false);
        File1->setEnabled(mode != TryMode);
        Opslaan1->setEnabled(false);
        Opslaanals1->setEnabled(false);
        return;
    }
    if (!e->dataSet) {
        // A design from which no data set can be made is reported and dropped. The second call
        // then finds no survey and shows the empty start page. The pointer e is dead after the
        // reset, hence the return directly after that call.
        try {
            maakenquete(*e);
        } catch (const survey_error& x) {
            ShowMessageBox(x.what(), "", common::mtWarning, common::mbOK);
            CurrentSurvey.reset();
            PREPAREFORM();
            return;
        }
        // The earlier startvragen returned at once for lack of a data set, so the tree is filled
        // now. The survey is marked as changed before the repeated call, because that call sets
        // the Save button from the mark.
        startvragen();
        e->changed = true;
        PREPAREFORM();
        return;
    }
    Opslaan1->setEnabled(true);
    Opslaanals1->setEnabled(true);
    if (underWay_) {
        Pages1->setCurrentIndex(1);
        // Counts nodes at all levels. With a single page there is nowhere to go, so the tree and
        // the Next and Previous buttons are hidden; from two pages on they show.
        int nodes = 0;
        for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
            ++nodes;
        TreeBox->setVisible(nodes > 1);
        NextButton->setVisible(nodes > 1);
        PreviousButton->setVisible(nodes > 1);
        File1->setEnabled(mode != TryMode);
        return;
    }
    Pages1->setCurrentIndex(0);
    // A try-out shares the designer's survey: opening or saving another one from here would pull
    // it from under the designer's tree, so the File menu stays off for the whole try-out.
    File1->setEnabled(mode != TryMode);
    TitleLabel->setText(mode == WebMode ? QStringLiteral("Survey on the web") : QStringLiteral("Complete the survey"));
    PersonButton->setEnabled(true);
    FileNameLabel->setText(QString::fromStdString(BareName(e->fileName)));
    FileNameLabel->show();
    SelectButton->hide();
    const int cases = e->dataSet->cases->Count();
    // Viewing and exporting need at least one finished respondent. Merge and Delete below stay
    // available with none.
    for (QPushButton* b : {ViewDataButton, TabulonButton, TxtButton, ExcelButton})
        b->setEnabled(cases > 0);
    MergeButton->setEnabled(true);
    DeleteButton->setEnabled(true);
    SaveButton->setEnabled(e->changed);
    CountLabel->setText(ToonenqueteQ(RespondentCountText(cases)));
    CountLabel->show();
}

// ---------------------------------------------------------------- a respondent
void Ttoonenqueteform::PersonButtonClick()
{
    // In web mode the same button imports answers, and the window is refreshed only if the import
    // dialog reports success. In the other modes it starts a new respondent.
    if (!CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    if (mode == WebMode) {
        if (RunWebImportDialog(this))
            PREPAREFORM();
        return;
    }
    underWay_ = true;
    // Pages count as seen from the moment startvragen shows them, and the previous respondent's
    // marks are still there. Both flags are therefore put back for every question before a new
    // respondent starts.
    CurrentSurvey->rootItem->ForEach([](tquestion& q) {
        q.notShown = true;
        q.stored = false;
    });
    // The new case stays in case_, outside the list, until DoneClick adds it. Cancelling can thus
    // simply drop it, and the count of respondents does not move before then.
    case_ = CurrentSurvey->dataSet->cases->NewItem();
    PREPAREFORM();
    // The handler must stay out here: it would first call StorePage, and with underWay_ and case_
    // now set that would write what the view still shows from before into the new case. With an
    // empty tree the node is null and ShowPage returns without doing anything.
    busy_ = true;
    QTreeWidgetItem* first = TreeView1->topLevelItem(0);
    TreeView1->setCurrentItem(first);
    busy_ = false;
    current_ = first;
    ShowPage();
}

// Shows the page of current_ with the answers already held in case_. It also runs without a
// respondent, from startvragen, and then passes a null case. It stores nothing of the page it
// replaces; that is up to the caller.
void Ttoonenqueteform::ShowPage()
{
    tquestion* q = CurrentItem();
    if (!q || !CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    PageFrame->setTitle(ToonenqueteQ(q->name));
    std::unique_ptr<richtext::Document> doc;
    try {
        // A page whose bytes cannot be read becomes an empty document, so the respondent can still
        // move on to the other pages.
        doc = richtext::ReadAny(q->page.Bytes());
    } catch (const std::exception&) {
        doc = std::make_unique<richtext::Document>();
    }
    q->notShown = false;
    // The answers are put into the document before the view gets it, because the move below hands
    // over ownership and leaves doc null.
    LoadPageAnswers(*doc, *CurrentSurvey->dataSet, case_.get(), q->firstVariable);
    doc->SetBackground(FromColourRef(q->pageColour));
    PageView1->SetDocument(std::move(doc));
    QPalette pal = PageView1->viewport()->palette();
    pal.setColor(QPalette::Base, FromColourRef(q->pageColour));
    PageView1->viewport()->setPalette(pal);
    PageView1->setPalette(pal);
    // A new document brings its own control widgets, which do not have the filter yet. The icons
    // follow because the page has just been marked as seen.
    InstallKeyFilters();
    UpdateIcons();
}

// Writes the visible page into case_ and marks its question as stored. It does nothing unless a
// respondent is under way, so the page that startvragen loads behind the start page never counts
// as answered. Callers such as SaveClick can therefore call it at any time.
void Ttoonenqueteform::StorePage()
{
    tquestion* q = CurrentItem();
    if (!underWay_ || !q || !case_ || !CurrentSurvey || !CurrentSurvey->dataSet || !PageView1->Doc())
        return;
    // The typed values live in the widgets until this call brings them into the document, which is
    // what StorePageAnswers reads. The variable index is the one ShowPage loaded with, so that a
    // control goes back to the variable it came from.
    PageView1->SyncControls();
    q->stored = true;
    q->complete = StorePageAnswers(*PageView1->Doc(), *CurrentSurvey->dataSet, *case_, q->firstVariable);
    UpdateIcons();
}

// Does not store the page being left, so NextClick and PreviousClick do that first. A null node,
// which they pass at either end of the survey, leaves the window on the same page.
void Ttoonenqueteform::GoTo(QTreeWidgetItem* node)
{
    if (!node || node == current_)
        return;
    busy_ = true;
    TreeView1->setCurrentItem(node);
    busy_ = false;
    current_ = node;
    ShowPage();
}

void Ttoonenqueteform::NextClick()
{
    if (!current_)
        return;
    StorePage();
    QTreeWidgetItem* n = current_;
    QTreeWidgetItem* next = nullptr;
    // Goes through the tree in reading order: first child, else next sibling, else the next
    // sibling of the nearest ancestor that has one. With A holding A1 and A2, followed by B, the
    // path is A, A1, A2, B. From A2 the loop climbs to A and finds B; from B it finds nothing and
    // next stays null.
    if (n->childCount() > 0) {
        next = n->child(0);
    } else {
        for (QTreeWidgetItem* a = n; a && !next; a = a->parent()) {
            QTreeWidgetItem* parent = a->parent();
            const int index = parent ? parent->indexOfChild(a) : TreeView1->indexOfTopLevelItem(a);
            const int count = parent ? parent->childCount() : TreeView1->topLevelItemCount();
            if (index + 1 < count)
                next = parent ? parent->child(index + 1) : TreeView1->topLevelItem(index + 1);
        }
    }
    GoTo(next);
}

void Ttoonenqueteform::PreviousClick()
{
    if (!current_)
        return;
    StorePage();
    QTreeWidgetItem* n = current_;
    QTreeWidgetItem* parent = n->parent();
    const int index = parent ? parent->indexOfChild(n) : TreeView1->indexOfTopLevelItem(n);
    QTreeWidgetItem* prev = nullptr;
    // The exact reverse of NextClick. From B the previous sibling is A, and the loop goes down
    // through last children to A2. A first child such as A1 goes back to its parent A, and for the
    // very first page the parent is null, so nothing moves.
    if (index > 0) {
        prev = parent ? parent->child(index - 1) : TreeView1->topLevelItem(index - 1);
        while (prev->childCount() > 0)
            prev = prev->child(prev->childCount() - 1);
    } else {
        prev = parent;
    }
    GoTo(prev);
}

void Ttoonenqueteform::DoneClick()
{
    if (!underWay_ || !CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    // The page on screen has not been stored yet, so this comes before the check on required
    // items; otherwise answers typed last would count as missing.
    StorePage();
    tsetup& ds = *CurrentSurvey->dataSet;
    // When the survey records the date, variable 0 is the one that receives it. This happens
    // before the check, so after a refused Done the next attempt simply writes the date again.
    if (CurrentSurvey->dateVariable && ds.variables->Count() > 0 && case_) {
        tgegrecord h;
        h.textvalue = rtl::DateToStr(rtl::Date());
        SetCaseValue(ds, (*ds.variables)[0], *case_, h);
    }
    // A refusal leaves case_ and underWay_ as they are, so the respondent can fill in the rest and
    // press Done again.
    if (!AllRequiredFilled(*CurrentSurvey->rootItem)) {
        ShowMessageBox("Not all required items are filled", "", common::mtWarning, common::mbOK);
        return;
    }
    // Only here does the respondent enter the data set. The move empties case_, and EndRespondent
    // then clears underWay_ so that PREPAREFORM returns to the start page.
    ds.cases->Add(std::move(case_));
    CurrentSurvey->changed = true;
    EndRespondent();
    PREPAREFORM();
}

void Ttoonenqueteform::CancelClick()
{
    // In a try-out there is no start page to go back to, so cancelling closes the window. In the
    // other modes the unfinished case is dropped without a question and the start page returns.
    if (mode == TryMode) {
        case_.reset();
        underWay_ = false;
        close();
        return;
    }
    EndRespondent();
    PREPAREFORM();
}

void Ttoonenqueteform::EndRespondent()
{
    underWay_ = false;
    case_.reset();
}

// ---------------------------------------------------------------- keys and links
void Ttoonenqueteform::InstallKeyFilters()
{
    // A control is either a line edit itself or a widget that contains one; controls without a
    // line edit are left alone.
    for (const auto& [pos, w] : PageView1->ControlWidgets()) {
        if (!w)
            continue;
        if (QLineEdit* edit = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : w->findChild<QLineEdit*>()) {
            const richtext::ControlData d = richtext::ControlAt(*PageView1->Doc(), pos);
            // The limits for typing travel with the edit as properties, and eventFilter recognises
            // its edits by the first of them. The second is 0 for every class but TenqEdit.
            edit->setProperty("surveyFieldType", TagFieldType(ToonenqueteM(richtext::ItemTag(*PageView1->Doc(), pos))));
            edit->setProperty("surveyTipe", d.className == "TenqEdit" ? SurveyControlProperty(d, PropTipe).toInt() : 0);
            // However often this method runs for the same edit, one filter remains, so ShowPage
            // and the controlCreated signal may both call it.
            edit->removeEventFilter(this);
            edit->installEventFilter(this);
        }
    }
}

bool Ttoonenqueteform::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && watched->property("surveyFieldType").isValid()) {
        auto* k = static_cast<QKeyEvent*>(e);
        QChar ch;
        // These keys are given fixed characters, so that the checks below see the same value
        // whatever text the event carries. Other keys count by the first character of their text,
        // and a key without text gives a null character.
        switch (k->key()) {
        case Qt::Key_Backspace: ch = QChar(8); break;
        case Qt::Key_Return:
        case Qt::Key_Enter: ch = QChar('\r'); break;
        case Qt::Key_Escape: ch = QChar(27); break;
        default: ch = k->text().isEmpty() ? QChar() : k->text().at(0); break;
        }
        // Moves, deletes and shortcuts carry no character and pass.
        if (!ch.isNull() && (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            // A character has to be accepted by both the field type from the tag and the type of
            // the edit.
            const bool pass = SurveyKeyPasses(watched->property("surveyFieldType").toInt(), ch) &&
                              TenqEditAccepts(watched->property("surveyTipe").toInt(), ch);
            if (!pass) {
                QApplication::beep();
                // Returning true ends the event here, so a refused character never reaches the
                // edit.
                return true;
            }
        }
    }
    return TshoweditForm::eventFilter(watched, e);
}

void Ttoonenqueteform::OpenLink(const QString& target)
{
    // A second activation within a second is ignored, so a double click opens the link once. After
    // one at 0 ms, one at 400 ms is dropped and one at 1000 ms is opened. Dropped clicks do not
    // restart the second.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - lastLink_ < 1000)
        return;
    lastLink_ = now;
    // A page may carry any link; as in every other window only web pages and mail addresses
    // leave the program, so that a survey cannot start a local program or script.
    common::OpenAssignmentLink(target);
}

// ---------------------------------------------------------------- saving and opening
bool Ttoonenqueteform::RunFileDialog(widgets::tfiledialog& dialog)
{
    // The two editor calls belong together. The result is kept until after showeditor, so that
    // call is made when the user cancels as well.
    verdwijneditor();
    const bool ok = dialog.Execute(this);
    showeditor();
    return ok;
}

void Ttoonenqueteform::SaveClick()
{
    if (!CurrentSurvey)
        return;
    // This brings the page into case_, not into the data set. A respondent who has not pressed
    // Done is therefore not in the number of persons reported below.
    StorePage();
    tenquete& e = *CurrentSurvey;
    if (e.fileName.empty()) {
        SaveAsClick();
    } else {
        // The user's current tree width is saved with the survey, limited to MaxSurveyTreeWidth.
        e.treeWidth = std::min(TreeBox->width(), MaxSurveyTreeWidth);
        try {
            e.bewaren(e.fileName);
        } catch (const std::exception& x) {
            ShowMessageBox(x.what(), "", common::mtError, common::mbOK);
            return;
        }
        // The message is model text, so the UTF-8 path has to be converted before it is joined to
        // it.
        const std::string name = PathText(e.fileName);
        const int cases = e.dataSet ? e.dataSet->cases->Count() : 0;
        if (cases > 0)
            ShowMessageBox("Survey " + name + " is saved.\r" + std::to_string(cases) + " persons has filled the survey", "",
                           common::mtInformation, common::mbOK);
        else
            ShowMessageBox("Survey " + name + " is saved", "", common::mtInformation, common::mbOK);
    }
    // The mark is read again because SaveAsClick can be cancelled or fail; the survey then still
    // counts as changed and the button stays on.
    SaveButton->setEnabled(CurrentSurvey && CurrentSurvey->changed);
}

// Returns true only when the file was written. After a cancelled dialog or a failed save, the
// window title and the file name label keep their old text.
bool Ttoonenqueteform::SaveAsClick()
{
    if (!CurrentSurvey)
        return false;
    StorePage();
    widgets::tfiledialog dialog(widgets::tfiledialog::Save, "poll");
    dialog.SetFilterText("*.poll|*.poll");
    dialog.FileName = CurrentSurvey->fileName;
    if (!RunFileDialog(dialog))
        return false;
    try {
        CurrentSurvey->bewaren(dialog.FileName);
    } catch (const std::exception& x) {
        ShowMessageBox(x.what(), "", common::mtError, common::mbOK);
        return false;
    }
    const QString name = QString::fromStdString(dialog.FileName);
    setWindowTitle(QStringLiteral("Complete a survey and analyze survey  ") + name);
    FileNameLabel->setText(QString::fromStdString(BareName(dialog.FileName)));
    SaveButton->setEnabled(CurrentSurvey->changed);
    return true;
}

// Returns true when the caller may go on. An unchanged survey, and any try-out, passes without a
// question.
bool Ttoonenqueteform::AskToSave()
{
    if (!CurrentSurvey || !CurrentSurvey->dataSet || mode == TryMode)
        return true;
    if (!CurrentSurvey->changed)
        return true;
    const int r = ShowMessageBox("Surveys has been made\rSave results? ", "", common::mtWarning, common::mbYesNoCancel);
    if (r == common::mrYes) {
        SaveClick();
        // Choosing Yes is not enough: if the save fails or its file dialog is cancelled, the
        // survey is still marked as changed and the answer is false, so nothing is closed or
        // replaced. Of the other answers only No lets the caller go on.
        return !CurrentSurvey->changed;
    }
    return r == common::mrNo;
}

void Ttoonenqueteform::OpenClick()
{
    widgets::tfiledialog dialog(widgets::tfiledialog::Open, "poll");
    dialog.SetFilterText("*.poll|*.poll");
    if (!RunFileDialog(dialog))
        return;
    // The new survey is read before anything is asked or cleared. If it cannot be opened, or the
    // user cancels the save question, the current survey and its respondent remain as they were.
    std::unique_ptr<tenquete> read = OpenSurvey(dialog.FileName);
    if (!read)
        return;
    if (!AskToSave())
        return;
    // The old survey is taken down before it is replaced: first the unfinished case, then the
    // nodes, whose pointers lead into it, then its page. If the new survey has no data set yet,
    // startvragen returns at once and PREPAREFORM makes the set and fills the tree.
    EndRespondent();
    busy_ = true;
    TreeView1->clear();
    current_ = nullptr;
    busy_ = false;
    PageView1->SetDocument(std::make_unique<richtext::Document>());
    CurrentSurvey = std::move(read);
    startvragen();
    PREPAREFORM();
}

// ---------------------------------------------------------------- data tools
void Ttoonenqueteform::ViewDataClick()
{
    if (!CurrentSurvey || !CurrentSurvey->dataSet || !SurveyDataViewer())
        return;
    // The viewer works on the real data set, so a copy is made through a memory stream first, to
    // fall back on if the edits are refused.
    stream::MemoryStream copy;
    WriteDataSetStream(*CurrentSurvey->dataSet, copy);
    copy.Seek(0);
    std::unique_ptr<tsetup> saved = LoadDataSetStream(copy);
    // The viewer is reached through the global CurrentDataSet, so the survey's set is lent to it
    // and the set that was there is put back afterwards. While the viewer is open,
    // CurrentSurvey->dataSet is null, and code running meanwhile must allow for that.
    std::unique_ptr<tsetup> previous = std::move(CurrentDataSet);
    const bool changed = CurrentSurvey->changed;
    CurrentDataSet = std::move(CurrentSurvey->dataSet);
    verdwijneditor();
    SurveyDataViewer()();
    showeditor();
    std::unique_ptr<tsetup> edited = std::move(CurrentDataSet);
    CurrentDataSet = std::move(previous);
    // The edits are kept only if the number of variables and the kind of each one are unchanged,
    // since the pages find their variables by index. Changed values pass; an added variable, say 9
    // instead of 8, is refused, and so is a set that is gone altogether.
    bool same = edited && edited->variables->Count() == saved->variables->Count();
    for (int i = 0; same && i < saved->variables->Count(); ++i)
        same = (*edited->variables)[i].kind == (*saved->variables)[i].kind;
    if (same) {
        CurrentSurvey->dataSet = std::move(edited);
    } else {
        ShowMessageBox("Setup of the survey has changed\r\nThe changes will be refused.", "", common::mtWarning,
                       common::mbOK);
        ResetBlankCase(*saved);
        CurrentSurvey->dataSet = std::move(saved);
    }
    CurrentSurvey->changed = changed;
    PREPAREFORM();
}

void Ttoonenqueteform::ExcelClick()
{
    // Excel is started only when there is a data set to send, and the sheet is filled only if that
    // start succeeds.
    if (CurrentSurvey && CurrentSurvey->dataSet && woordForm().startexcel())
        woordForm().vulsheet(*CurrentSurvey->dataSet);
}

void Ttoonenqueteform::TabulonClick()
{
    if (!CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    tsetup& ds = *CurrentSurvey->dataSet;
    tfiledialog& dialog = DialogForm().tbnSaveDialog;
    dialog.SetFilterText("Tabulon-bestanden(*.tbn)|*.tbn");
    // Offers the file the set was last saved to, or else its name, which is model text and has to
    // become UTF-8 for the dialog.
    dialog.FileName = ds.path.empty() ? codec::ToUtf8(ds.name) : ds.path;
    dialog.InitialDir = ActiveProfile().set_plekbestanden;
    if (!RunFileDialog(dialog))
        return;
    try {
        SaveDataSetAs(ds, dialog.FileName);
        // The path is remembered only after the save has succeeded, so a failed attempt does not
        // change what is offered next time.
        ds.path = dialog.FileName;
    } catch (const std::exception& x) {
        ShowMessageBox(x.what(), "", common::mtError, common::mbOK);
    }
}

void Ttoonenqueteform::TxtClick()
{
    if (!CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    const tsetup& ds = *CurrentSurvey->dataSet;
    tfiledialog& dialog = DialogForm().txtSaveDialog;
    // This dialog is shared through DialogForm, so its title and extension are kept here and put
    // back before the result is looked at. Cancelling thus restores them too.
    const std::string title = dialog.Title;
    const std::string ext = dialog.DefaultExt;
    dialog.FileName = TextExportName(ds);
    dialog.DefaultExt = "txt";
    dialog.Title = "File store as ASCII";
    const bool ok = RunFileDialog(dialog);
    dialog.Title = title;
    dialog.DefaultExt = ext;
    if (!ok)
        return;
    const std::string bytes = SurveyTextBytes(ds);
    try {
        stream::SaveFileAtomic(dialog.FileName, bytes.data(), bytes.size());
    } catch (const std::exception& x) {
        ShowMessageBox(x.what(), "", common::mtError, common::mbOK);
        return;
    }
    ShowMessageBox("The file is written to disk, separated by tabs", "", common::mtInformation, common::mbOK);
}

void Ttoonenqueteform::MergeClick()
{
    if (!CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    Tenqkoppelform dialog(this);
    execdialog(dialog);
    // The merge adds to CurrentSurvey directly, so the count and the buttons are refreshed
    // whatever way the dialog was closed.
    PREPAREFORM();
}

void Ttoonenqueteform::DeleteClick()
{
    if (!CurrentSurvey || !CurrentSurvey->dataSet)
        return;
    if (ShowMessageBox("All Data of the survey will be deleted. Proceed ?", "", common::mtWarning,
                       common::mbYesNoCancel) != common::mrYes)
        return;
    tsetup& ds = *CurrentSurvey->dataSet;
    // The marks are set only if there was something to delete; clearing an empty set does not lead
    // to a save question on closing. Only the cases go, while the variables and the design remain.
    if (ds.cases->Count() > 0) {
        ds.cases->Clear();
        ds.changed = true;
        CurrentSurvey->changed = true;
    }
    PREPAREFORM();
}

// ---------------------------------------------------------------- closing
void Ttoonenqueteform::done(int r)
{
    // Returning without calling the base class keeps the window open, which is how Cancel or a
    // failed save stops the closing. A window that is not visible is closed without the question.
    if (isVisible() && !AskToSave())
        return;
    TshoweditForm::done(r);
}

void Ttoonenqueteform::FormClose()
{
    // The unfinished case goes before the data set it was made from.
    case_.reset();
    underWay_ = false;
    // The data set of a try-out is thrown away, so the answers given in it do not stay in the
    // designer's survey and the next window makes a new set from the design. The tree width the
    // user left is kept.
    if (mode == TryMode && CurrentSurvey) {
        CurrentSurvey->dataSet.reset();
        CurrentSurvey->treeWidth = TreeBox->width();
    }
    TshoweditForm::FormClose();
}

// ---------------------------------------------------------------- the merge dialog
Tenqkoppelform::Tenqkoppelform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("enqkoppelform"));
    setWindowTitle(QStringLiteral("Merge data surveys"));
    auto* layout = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Data from surveys of similar design can be linked. The completed surveys are included."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);
    FileEdit = new widgets::tfilenameedit(this, widgets::tfiledialog::Open);
    FileEdit->setObjectName(QStringLiteral("FileEdit"));
    FileEdit->SetFilter("*.poll|*.poll");
    FileEdit->SetDefaultExt("poll");
    layout->addWidget(FileEdit);
    auto* buttons = new QHBoxLayout();
    OKButton = ToonenqueteButton(this, "OKButton", QStringLiteral("OK"));
    CancelButton = ToonenqueteButton(this, "CancelButton", QStringLiteral("Cancel"));
    HelpButton = ToonenqueteButton(this, "HelpButton", QStringLiteral("Help"));
    HelpButton->setEnabled(false);  // the dialog has no help topic of its own
    // OK stays off until FileChanged has read a survey that fits the current one.
    OKButton->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    buttons->addWidget(HelpButton);
    layout->addLayout(buttons);
    connect(FileEdit, &widgets::tfilenameedit::fileNameChanged, this,
            [this](const QString& name) { FileChanged(name.trimmed().toStdString()); });
    connect(OKButton, &QPushButton::clicked, this, &Tenqkoppelform::OKClick);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    resize(460, 150);
}

Tenqkoppelform::~Tenqkoppelform() = default;

// The survey read earlier is dropped first, so other_ never belongs to a name that is no longer in
// the box. An empty name or an unreadable file leaves it null, which turns OK off without a
// message.
void Tenqkoppelform::FileChanged(const std::string& path)
{
    other_.reset();
    if (!path.empty()) {
        try {
            other_ = tenquete::CreateFromFile(path);
        } catch (const std::exception&) {
            other_.reset();
        }
    }
    OKButton->setEnabled(other_ && CurrentSurvey && SurveysFit(*CurrentSurvey, *other_));
}

void Tenqkoppelform::OKClick()
{
    // Adds the data of the chosen survey to the current one; the chosen survey is only held in
    // memory and is released directly afterwards.
    if (other_ && CurrentSurvey)
        MergeSurveyData(*CurrentSurvey, *other_);
    other_.reset();
    accept();
}

// ---------------------------------------------------------------- the launchers
namespace {
// The mode is set before start, which reads it for the layout. PREPAREFORM comes last because it
// chooses the page and makes a missing data set. The window is created on the heap and is not
// deleted here.
void OpenFillingIn(int mode)
{
    TakeCommandLineSurvey();
    auto* w = new Ttoonenqueteform();
    w->mode = mode;
    w->start();
    w->startvragen();
    w->PREPAREFORM();
    w->ShowModal();
}
}  // namespace

}  // namespace stats

// Both modules open the same window and differ only in the mode. The parameter of the module call
// is not used.
STATS_REGISTER_MODULE(stats::CompleteSurveyModuleCode, [](int&) { stats::OpenFillingIn(stats::Ttoonenqueteform::CompleteMode); })
STATS_REGISTER_MODULE(stats::WebSurveyModuleCode, [](int&) { stats::OpenFillingIn(stats::Ttoonenqueteform::WebMode); })
