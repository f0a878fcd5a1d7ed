/*
 * Builds the whole about box in one constructor, from top to bottom: icon and names, the stacked
 * pages, the optional group, then the closing button. The texts are read only during construction,
 * so later changes to the struct do not reach the box. Parts whose text is empty are still created
 * but hidden, which keeps every public pointer valid. The widgets belong to the dialog through
 * their parents and go with it.
 */
#include "common/dialogs/aboutbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace common {

TAboutBox::TAboutBox(const taboutboxtexts& texts, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(texts.caption);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(64, 64);
    // An icon may supply a pixmap smaller than the 64 pixels asked for; scaling stretches it to
    // fill the label.
    ProgramIcon->setScaledContents(true);
    QIcon icon = QApplication::windowIcon();
    // Without an application icon the label would stay blank, so the style's computer icon stands
    // in.
    if (icon.isNull()) icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    ProgramIcon->setPixmap(icon.pixmap(64, 64));
    top->addWidget(ProgramIcon, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    ProductName = new QLabel(texts.productName, this);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    // A copy of the label's font is enlarged, so the other labels keep theirs; 10 points become
    // 18.
    QFont big = ProductName->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    ProductName->setFont(big);
    Version = new QLabel(texts.version, this);
    Version->setObjectName(QStringLiteral("Version"));
    names->addWidget(ProductName);
    names->addWidget(Version);
    Copyright = new QLabel(texts.maker, this);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    // A hidden label takes no room in the layout, so an empty text leaves no gap.
    Copyright->setVisible(!texts.maker.isEmpty());
    names->addWidget(Copyright);
    names->addStretch();
    top->addLayout(names, 1);
    layout->addLayout(top);

    // Two pages; the second, with the credits and the notice, is the one shown.
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    auto* first = new QWidget(Notebook1);
    first->setObjectName(QStringLiteral("Page1"));
    auto* second = new QWidget(Notebook1);
    second->setObjectName(QStringLiteral("Page2"));
    auto* page = new QVBoxLayout(second);
    page->setContentsMargins(0, 0, 0, 0);
    Version2 = new QLabel(texts.version2.isEmpty() ? texts.version : texts.version2, second);
    Version2->setObjectName(QStringLiteral("Version2"));
    Credits = new QLabel(texts.credits, second);
    Credits->setObjectName(QStringLiteral("Credits"));
    Credits->setWordWrap(true);
    Notice = new QLabel(texts.notice, second);
    Notice->setObjectName(QStringLiteral("Notice"));
    Notice->setWordWrap(true);
    Notice->setVisible(!texts.notice.isEmpty());
    page->addWidget(Version2);
    page->addWidget(Credits);
    page->addWidget(Notice);
    page->addStretch();
    Notebook1->addWidget(first);
    Notebook1->addWidget(second);
    // Index 1 is the second page added. A stack shows its first page by default, so this must
    // follow both addWidget calls.
    Notebook1->setCurrentIndex(1);
    layout->addWidget(Notebook1);

    GroupBox1 = new QGroupBox(texts.groupTitle, this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* group = new QVBoxLayout(GroupBox1);
    Label7 = new QLabel(texts.groupText, GroupBox1);
    Label7->setObjectName(QStringLiteral("Label7"));
    group->addWidget(Label7);
    layout->addWidget(GroupBox1);
    // Hiding the group hides Label7 inside it as well: groupText appears only when there is a
    // title.
    GroupBox1->setVisible(!texts.groupTitle.isEmpty());

    OKButton = new QPushButton(texts.closeCaption, this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    setFixedWidth(420);
    // The layout holds the dialog at its size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    OKButton->setFocus();
}

}  // namespace common
