/*
 * Builds a modeless tree window of variables and their value labels, and opens it on request.
 * OpenFormulaOverview checks the caller's QPointer, drops the null entries of the button list and
 * passes the rest to Fill, which dereferences each pointer without a test. The tree holds copies
 * of the texts, so it does not follow later changes to the variables.
 */
#include "stats/shell/filters/toonallform.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "stats/data/variable.h"

namespace stats {

TtoonallForm::TtoonallForm(QWidget* opener) : QDialog(opener, Qt::Window) {
    setObjectName(QStringLiteral("toonallForm"));
    setWindowTitle(QStringLiteral("View labels and variables"));
    // Closing deletes the object, so it must be made with new, and whoever keeps it does so
    // through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    layout->addWidget(TreeView1);
    resize(360, 420);
}

void TtoonallForm::Fill(const std::vector<const tvariabele*>& variables) {
    TreeView1->clear();
    for (const tvariabele* v : variables) {
        auto* node = new QTreeWidgetItem(TreeView1);
        node->setText(0, codec::ToQString(v->name + "     " + VariableDescription(*v)));
        // A variable that hides its labels stays a single line, even when it has labels.
        if (!v->showlabels) continue;
        for (const tlabelrec& l : v->labels()) {
            auto* child = new QTreeWidgetItem(node);
            child->setText(0, codec::ToQString(rtl::IntToStr(l.value) + " " + l.text));
        }
    }
}

void OpenFormulaOverview(QWidget* opener, QPointer<TtoonallForm>& overview,
                         const std::vector<const tvariabele*>& buttonlist) {
    if (overview) return;
    overview = new TtoonallForm(opener);
    std::vector<const tvariabele*> variables;
    for (const tvariabele* v : buttonlist)
        if (v) variables.push_back(v);
    overview->Fill(variables);
    overview->show();
}

}  // namespace stats
