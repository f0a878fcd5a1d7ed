/*
 * Builds the Classic Bayes window by letting Tabulon's constructor make its controls first and
 * then rearranging them in code. ClassicBayesDesign holds what that constructor takes as settings;
 * AdoptClassicForm does the rest afterwards, moving widgets between layouts, renaming and rewiring
 * them. PREPAREFORM has to run before the window is shown, as startenbayes does, because it fills
 * the shared category list when there is none. ShowSeparator and ShowCostGroups set visibility
 * again after events that can change it.
 */
#include "classic/modules/bayes/ui/bayesform.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "common/frame/onscreen.h"
#include "common/frame/picturebox.h"
#include "common/frame/titlepanel.h"
#include "stats/app/moduleregistry.h"
#include "stats/modules/bayes/bayesmodel.h"

namespace classic {

namespace {

// Handed to the base constructor, so what is set here needs no later change in AdoptClassicForm.
// The six headers stand in column order, 0 to 5.
stats::tbayesdesign ClassicBayesDesign() {
    stats::tbayesdesign d;
    d.pages[stats::BayesDecisionPage] = QStringLiteral("Decide under uncertanty");
    d.headers = {QStringLiteral("No."),        QStringLiteral("Categorie"), QStringLiteral("PRIOR"),
                 QStringLiteral("LIKELIHOOD"), QStringLiteral("PRODUCT"),   QStringLiteral("POSTERIOR")};
    d.assignment = false;
    d.toolbarfiles = false;
    d.twosidedwhenshown = true;
    d.classical.indent = 0;
    d.classical.boundary = canvas::clRed;
    return d;
}

QPlainTextEdit* Memo(QWidget* parent, const char* name, const QString& text) {
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(true);
    QPalette p = m->palette();
    // QColor ignores the alpha bits of a QRgb, so 0xFFFFC6 gives an opaque red 255, green 255,
    // blue 198.
    p.setColor(QPalette::Base, QColor(MemoColour));
    m->setPalette(p);
    m->clear();
    m->appendPlainText(text);
    return m;
}

// Puts w above what the page's layout held, across the page.
void AboveThePage(QWidget* sheet, QWidget* w) {
    // A page without a box layout is left as it is, and w then stays outside any layout.
    auto* page = qobject_cast<QBoxLayout*>(sheet->layout());
    if (!page) return;
    auto* body = new QHBoxLayout;
    // Taking from the front until takeAt returns null keeps the items in their old order and
    // leaves the page's layout empty for the new arrangement.
    while (QLayoutItem* item = page->takeAt(0)) {
        if (QLayout* inner = item->layout()) {
            // addLayout accepts only a layout without a parent. A nested layout is its own item,
            // so it moves whole and must not be deleted.
            inner->setParent(nullptr);
            body->addLayout(inner);
        } else if (QWidget* child = item->widget()) {
            body->addWidget(child, 1);
            // addWidget makes a new item for the child, so the old wrapper has no owner left.
            delete item;
        } else {
            // Spacers have neither widget nor layout; body takes over the item itself.
            body->addItem(item);
        }
    }
    // Changed only once the old items are in body, which keeps them side by side while w goes
    // above.
    page->setDirection(QBoxLayout::TopToBottom);
    page->addWidget(w);
    page->addLayout(body, 1);
}

}  // namespace

// Renames the second default only if there is one; the other defaults stay as Create makes them.
std::unique_ptr<stats::tbayescatlist> ClassicCategories() {
    auto list = stats::tbayescatlist::Create();
    if (list->categorieen.size() > 1) list->categorieen[1].text = "Not disease";
    return list;
}

Tbayesform::Tbayesform(QWidget* parent) : stats::Tbayesform(parent, ClassicBayesDesign()) { AdoptClassicForm(); }

void Tbayesform::AdoptClassicForm() {
    // One "Separator" box in the title panel serves the "Proportion" and the "Discrete" page; the
    // discrete page's drawing and mouse follow its own box, which now follows this one.
    CheckBox6->setText(QStringLiteral("Separator"));
    Panel2->AddWidget(CheckBox6);
    // toggled fires only on a change, so the starting state is copied by hand before the
    // connection takes over.
    CheckBox4->setChecked(CheckBox6->isChecked());
    CheckBox4->hide();
    connect(CheckBox6, &QCheckBox::toggled, this, [this](bool on) { CheckBox4->setChecked(on); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ShowSeparator(); });
    // currentChanged does not fire for the page that is already open.
    ShowSeparator();

    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        const int v = c->findText(QStringLiteral("V-shape"));
        // Renamed in place, so the item keeps its index and a selection by index still means the
        // same shape.
        if (v >= 0) c->setItemText(v, QStringLiteral("V form"));
    }
    LMDCheckGroup1->setTitle(QStringLiteral("View"));
    GroupBox16->setTitle(QStringLiteral("Beeld"));
    GroupBox13->setTitle(QStringLiteral("Klassieke aanpak"));
    BitBtn2->setText(QStringLiteral("&Invoegen voor"));
    BitBtn1->setText(QStringLiteral("&Invoegen achter"));
    BitBtn3->setText(QStringLiteral("&Verwijderen"));
    BitBtn3->setToolTip(QStringLiteral("Verwijderen variabele         Ctrl Del"));

    // The tool bar: the design hints; its save button and the assignment button have no action.
    SpeedButton4->setToolTip(QStringLiteral("Bewaren resultaat experiment"));
    BitBtn4->setToolTip(QStringLiteral("Uitvoer naar printer, bestand of klembord"));
    infobutton->setToolTip(QStringLiteral("Help"));
    okbtn->setToolTip(QStringLiteral("Sluiten"));
    inforbutton->setToolTip(QString());
    // Cuts only the connections to this window. SpeedButton4Click itself stays callable, and
    // SpeedButton12Click relies on it.
    disconnect(SpeedButton4, nullptr, this, nullptr);
    SpeedButton4->setEnabled(false);
    disconnect(editorbutton, nullptr, nullptr, nullptr);
    editorbutton->setCheckable(false);

    // The "Categories" page's own panel: open, save, the clear button that stays disabled, then
    // insert and delete.
    if (auto* panel = qobject_cast<QBoxLayout*>(BitBtn2->parentWidget()->layout()->itemAt(0)->layout())) {
        SpeedButton12 = new QToolButton(TabSheet6);
        SpeedButton12->setObjectName(QStringLiteral("SpeedButton12"));
        SpeedButton12->setText(QStringLiteral("Save"));
        SpeedButton12->setToolTip(QStringLiteral("Bewaren"));
        openButton11->setToolTip(QStringLiteral("Openen"));
        int at = 0;
        // Inserted at 0, 1 and 2, ahead of the insert and delete buttons already in the panel.
        // setParent hides a widget, hence the show() after it.
        for (QToolButton* b : {openButton11, SpeedButton12, SpeedButton13}) {
            b->setParent(TabSheet6);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            panel->insertWidget(at++, b);
            b->show();
        }
    }
    openButton11->setEnabled(true);
    disconnect(SpeedButton13, nullptr, this, nullptr);
    SpeedButton13->setEnabled(false);
    connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(); });

    // The problem texts in memos, in place of the "Info problem" balloons.
    Button1->hide();
    Button2->hide();
    Memo1 = Memo(TabSheet1, "Memo1",
                 QStringLiteral("A paint factory produces liter cans of paint.\r\nThe a priori distribution is a "
                                "exponential. On the x-axis is the deficit. The factory made a number of observations. "
                                "These observations are normally distributed. The closure of the factory costs a "
                                "great deal of money.\r\nHowever, a shortage of paint in the cans also costs money. "
                                "The greater the deficit the higher the costs (quadratic)."));
    Memo1->setFixedHeight(81);
    AboveThePage(TabSheet1, Memo1);
    Memo2 = Memo(TabSheet4, "Memo2", QStringLiteral("Same factory, but now with the costs for too much paint added."));
    Memo2->setFixedSize(207, 89);
    auto* strip = new QWidget(TabSheet4);
    strip->setObjectName(QStringLiteral("Panel10"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    // The strip holds the prior and data groups, the memo at its right.
    if (auto* page = TabSheet4->layout(); page && page->itemAt(0) && page->itemAt(0)->layout())
        for (QGroupBox* g : {GroupBox11, GroupBox10}) {
            // This has to come before AboveThePage: afterwards the page's first item is the strip,
            // a widget, and the groups' old layout would no longer be found there.
            page->itemAt(0)->layout()->removeWidget(g);
            g->setParent(strip);
            row->addWidget(g, 0, Qt::AlignTop);
        }
    row->addStretch(1);
    row->addWidget(Memo2, 0, Qt::AlignTop);
    AboveThePage(TabSheet4, strip);
    // Under the strip the classical approach's picture is lowered where a low screen needs it.
    common::LowerWhenShort(*PaintBox7, [this] { PaintBox7->setMinimumHeight(200); });

    // The cost groups are always shown: the "Show costs" boxes redraw and leave them.
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { ShowCostGroups(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { ShowCostGroups(); });
    ShowCostGroups();
}

// Needed after each page change, since the title panel stays in view on all pages; on the decision
// page, for example, the box is hidden.
void Tbayesform::ShowSeparator() {
    const int page = Page();
    CheckBox6->setVisible(page == stats::BayesProportionPage || page == stats::BayesDiscretePage);
}

// Lists only the groups and Label25. Other labels, such as Label15, still follow their "Show
// costs" box.
void Tbayesform::ShowCostGroups() {
    for (QWidget* w : {static_cast<QWidget*>(GroupBox9), static_cast<QWidget*>(Label25),
                       static_cast<QWidget*>(GroupBox7), static_cast<QWidget*>(GroupBox12),
                       static_cast<QWidget*>(GroupBox13)})
        w->setVisible(true);
}

void Tbayesform::PREPAREFORM() {
    // Set before the base prepares the form, so that it finds the Classic names. A list that is
    // already there is kept, with the user's changes.
    if (!stats::BayesCategories()) stats::SetBayesCategories(ClassicCategories());
    stats::Tbayesform::PREPAREFORM();
    // Repeated so that the box fits whichever page the base preparation left open.
    ShowSeparator();
}

// The save that Tabulon binds to its tool bar: the dialog, the write, the open dialog's name.
void Tbayesform::SpeedButton12Click() { SpeedButton4Click(); }

void startenbayes() {
    auto* window = new Tbayesform;
    window->PREPAREFORM();
    // Or-ing the flag in keeps the other window states.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->ShowModal();
}

void RegisterBayesModule() {
    // The window is made anew at each launch, not at registration; the launcher leaves its int&
    // argument untouched.
    stats::RegisterModule(stats::BayesModuleCode, [](int&) { startenbayes(); });
}

}  // namespace classic
