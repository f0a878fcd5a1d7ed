/*
 * Shows a dialog with two pages over one tcorrelation object: a matrix grid, and an alpha analysis
 * of the same variables. Chosen variables go through SetVariables into the calculation,
 * maakuitvoer computes it and fills the grid, and the second page is worked out only when its tab
 * is clicked or when a refresh finds it in front. The matrix has to be computed first, because the
 * reliability page and the output both stop while correlation.computed is false. Output is
 * collected as lines in the shared dialog's memo, except that target 3 on the matrix page receives
 * table cells.
 */
#include "stats/analysis/ui/correlatform.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/messages/messages.h"
#include "common/widgets/cellcopy.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/choice/choiceforms.h"
#include "stats/draw/helptopic.h"
#include "stats/output/printselform.h"
#include "stats/output/tabel.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

constexpr int HelpContext = 230;
constexpr int DefaultColumnWidth = 80;
constexpr int NameRole = Qt::UserRole;
constexpr int ValueRole = Qt::UserRole + 1;

QString Q(const std::string& s) { return codec::ToQString(s); }

template <class W>
W* Named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text)
{
    auto* b = Named(new QPushButton(QString::fromLatin1(text), parent), name);
    b->setAutoDefault(false);
    return b;
}

// The item list's rows: white, the name 5 pixels in and the value at the label column.
class titemdelegate : public QStyledItemDelegate {
public:
    // Takes the column by reference: reliability changes labelcolumn after the items exist, and
    // the next paint picks up the new x without a new delegate.
    titemdelegate(const int& column, QObject* parent) : QStyledItemDelegate(parent), column_(column) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        p->save();
        p->fillRect(option.rect, Qt::white);
        p->setPen(Qt::black);
        const QRect r = option.rect;
        p->drawText(r.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data(NameRole).toString());
        p->drawText(r.adjusted(column_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data(ValueRole).toString());
        p->restore();
    }

private:
    const int& column_;
};

tvariablechoice Choice()
{
    tvariablechoice c;
    c.caption = "Correlation matrix";
    c.helpcontext = HelpContext;
    c.mask = KindInteger | KindReal | KindLabels;
    c.minimumvalues = 1;
    c.minimum = 2;
    c.takeonly = false;
    return c;
}

}  // namespace

// Builds the pages in the order of the tabs; TabSet1Click hands the tab's index straight to
// Notebook1, so tab 1 has to match page 1. The grid starts hidden, and FillGrid shows it after a
// successful computation.
Tcorrelatform::Tcorrelatform(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Tcorrelatform"));
    setWindowTitle(QStringLiteral("Correlation matrix"));
    resize(640, 440);
    auto* layout = new QVBoxLayout(this);
    TabSet1 = Named(new QTabBar(this), "TabSet1");
    TabSet1->addTab(QStringLiteral("Correlation matrix"));
    TabSet1->addTab(QStringLiteral("Cronbach's alpha"));
    layout->addWidget(TabSet1);
    Notebook1 = Named(new QStackedWidget(this), "Notebook1");
    layout->addWidget(Notebook1, 1);

    auto* page0 = new QWidget;
    auto* p0 = new QVBoxLayout(page0);
    DrawGrid1 = Named(new QTableWidget(page0), "DrawGrid1");
    DrawGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawGrid1->horizontalHeader()->hide();
    DrawGrid1->verticalHeader()->hide();
    DrawGrid1->horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    common::CopySelectedCells(*DrawGrid1);
    DrawGrid1->hide();
    p0->addWidget(DrawGrid1);
    Notebook1->addWidget(page0);

    auto* page1 = new QWidget;
    auto* p1 = new QVBoxLayout(page1);
    Label1 = Named(new QLabel(QStringLiteral("Confidence analysis"), page1), "Label1");
    Label2 = Named(new QLabel(page1), "Label2");
    Label3 = Named(new QLabel(page1), "Label3");
    Label4 = Named(new QLabel(QStringLiteral("Alpha if variable is removed"), page1), "Label4");
    ListBox1 = Named(new QListWidget(page1), "ListBox1");
    ListBox1->setItemDelegate(new titemdelegate(labelcolumn, ListBox1));
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4}) p1->addWidget(w);
    p1->addWidget(ListBox1, 1);
    Notebook1->addWidget(page1);

    Button1 = Button(this, "Button1", "Variables");
    BitBtn4 = Button(this, "BitBtn4", "Output");
    HelpBtn = Button(this, "HelpBtn", "Help");
    OKBtn = Button(this, "OKBtn", "Close");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(BitBtn4);
    buttons->addStretch(1);
    buttons->addWidget(HelpBtn);
    buttons->addWidget(OKBtn);
    layout->addLayout(buttons);
    ShowFirstPage();

    // tabBarClicked also fires for the tab already in front, so a second click there runs the
    // reliability calculation again; currentChanged would stay silent.
    connect(TabSet1, &QTabBar::tabBarClicked, this, &Tcorrelatform::TabSet1Click);
    connect(Button1, &QPushButton::clicked, this, &Tcorrelatform::Button1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tcorrelatform::BitBtn4Click);
    connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpContext); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

Tcorrelatform::~Tcorrelatform() = default;

void Tcorrelatform::SetVariables(const std::vector<tvariabele*>& chosen)
{
    correlation.variables.assign(chosen.begin(), chosen.end());
}

void Tcorrelatform::ShowFirstPage()
{
    const QSignalBlocker quiet(TabSet1);
    TabSet1->setCurrentIndex(0);
    Notebook1->setCurrentIndex(0);
}

void Tcorrelatform::maakuitvoer()
{
    // The data set is tested first because the call dereferences it. On failure the grid is
    // emptied as well as hidden, so no figures of an earlier choice stay behind.
    if (!CurrentDataSet || !correlation.maakuitvoer(*CurrentDataSet)) {
        DrawGrid1->hide();
        DrawGrid1->setRowCount(0);
        DrawGrid1->setColumnCount(0);
        return;
    }
    FillGrid();
}

void Tcorrelatform::FillGrid()
{
    // One row and one column more than there are variables: with 3 variables the grid is 4 by 4,
    // and the variables' own cells start at index 1.
    const int n = correlation.p() + 1;
    DrawGrid1->horizontalHeader()->setDefaultSectionSize(DefaultColumnWidth);
    DrawGrid1->setRowCount(n);
    DrawGrid1->setColumnCount(n);
    const QFontMetrics metrics(DrawGrid1->font());
    for (int col = 0; col < n; ++col) {
        // Measured text widens the column from a floor of 70; with the 10 added below, short texts
        // give 80, the default width, and a text of 95 pixels gives 105.
        int width = 70;
        for (int row = 0; row < n; ++row) {
            const QString text = Q(correlation.geefcel(col, row));
            width = std::max(width, metrics.horizontalAdvance(text));
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment((col == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop);
            item->setForeground(Qt::black);
            if (col == row && col > 0) item->setBackground(Qt::yellow);
            DrawGrid1->setItem(row, col, item);
        }
        DrawGrid1->setColumnWidth(col, width + 10);
    }
    DrawGrid1->show();
}

// Fills the second page from the matrix already computed. The list is cleared before the checks,
// so a call that cannot go on leaves no old items in it; a failed calculation gives a warning and
// returns to the first page.
void Tcorrelatform::reliability()
{
    ListBox1->clear();
    if (!CurrentDataSet || !correlation.computed) return;
    if (!correlation.reliability(*CurrentDataSet)) {
        common::ShowMessageBox("The calculations could not be done", "", common::mtWarning, common::mbOK);
        ShowFirstPage();
        return;
    }
    Label2->setText(Q(correlation.AlphaLine()));
    Label3->setText(Q(correlation.StandardizedLine()));
    const QFontMetrics metrics(ListBox1->font());
    int widest = 0;
    for (int i = 1; i <= correlation.p(); ++i) {
        const std::string& name = correlation.variables[size_t(i) - 1]->name;
        const std::string value = correlation.RemovedAlphaText(i);
        auto* item = new QListWidgetItem(Q(rtl::Format("%15s  ", {name}) + value));
        item->setData(NameRole, Q(name));
        item->setData(ValueRole, Q(value));
        ListBox1->addItem(item);
        widest = std::max(widest, metrics.horizontalAdvance(Q(name)));
    }
    // Names are drawn from x = 5, so a widest name of 60 pixels ends at 65 and the values start at
    // 80, a gap of 15. The list does not know that this number changed, hence the explicit
    // repaint.
    labelcolumn = widest + 20;
    ListBox1->viewport()->update();
}

// The matrix comes first, as reliability depends on its computed flag. With the first page in
// front the second is left alone, because the click on its tab will calculate it.
void Tcorrelatform::refreshcalculations()
{
    maakuitvoer();
    if (Notebook1->currentIndex() == 1) reliability();
}

void Tcorrelatform::TabSet1Click(int index)
{
    if (index < 0) return;
    {
        const QSignalBlocker quiet(TabSet1);
        TabSet1->setCurrentIndex(index);
    }
    Notebook1->setCurrentIndex(index);
    // Runs after the page switch: when the calculation fails, reliability goes back to the first
    // page, and a later switch would undo that.
    if (index == 1) reliability();
}

void Tcorrelatform::Button1Click()
{
    tvariablechoice choice = Choice();
    if (!ChooseVariables(choice)) return;
    SetVariables(choice.result);
    ShowFirstPage();
    maakuitvoer();
}

// The reliability page has its own flag beside computed, since the matrix can succeed where
// reliability fails. True also tells the caller that printselform is not null.
bool Tcorrelatform::FillMemo()
{
    if (!printselform || !correlation.computed) return false;
    const bool first = Notebook1->currentIndex() == 0;
    if (!first && !correlation.reliable) return false;
    tlinememo& memo = *printselform->Memo1;
    memo.Clear();
    for (const std::string& line : first ? correlation.MatrixLines() : correlation.ReliabilityLines()) memo.Add(line);
    return true;
}

void Tcorrelatform::BitBtn4Click()
{
    if (!FillMemo()) return;
    if (printselform->exec() != QDialog::Accepted) return;
    SendOutput(printselform->ItemIndex());
}

void Tcorrelatform::SendOutput(int target)
{
    if (!FillMemo()) return;
    // Target 3 gets the matrix as table cells, headings included; the second page goes out as
    // lines whatever the target.
    if (target == 3 && Notebook1->currentIndex() == 0) {
        const int n = correlation.p() + 1;
        ttabel t(uint32_t(n), n);
        for (int row = 0; row < n; ++row)
            for (int col = 0; col < n; ++col) t.cells[size_t(row)][size_t(col)].text = correlation.geefcel(col, row);
        woordForm().SendTableToWord(t);
        return;
    }
    printselform->doit(true);
}

void OpenCorrelationMatrix(QWidget* owner, const std::vector<tvariabele*>& chosen)
{
    Tcorrelatform w(owner);
    w.setWindowTitle(QStringLiteral("Correlation matrix"));
    w.SetVariables(chosen);
    w.maakuitvoer();
    w.exec();
}

}  // namespace stats
