/*
 * Builds the "Info" dialog in its constructor; after that the one thing that happens is the button
 * closing it.
 */
#include "graphing/shell/menu/aboutbox.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "graphing/shell/menu/menuform.h"

namespace graphing {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    // The icon, the pages and the button have fixed coordinates, so the size is fixed as well.
    setFixedSize(468, 505);
    ProgramIcon = new QLabel(this);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(16, 16, 64, 64);
    ProgramIcon->setScaledContents(true);
    const QIcon icon = QApplication::windowIcon();
    // Without an application icon the menu's logo picture is used; scaled contents make either one
    // fill the 64 by 64 label.
    ProgramIcon->setPixmap(icon.isNull() ? QPixmap::fromImage(CurvelloMenuPicture("LOGO")) : icon.pixmap(64, 64));

    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(96, 16, 356, 420);
    // Page 0 stays empty and the text is on page 1, so the index has to be set below: a stacked
    // widget shows its first page by default. It also takes ownership of both pages.
    Notebook1->addWidget(new QWidget);
    auto* page = new QWidget;
    Notebook1->addWidget(page);
    Notebook1->setCurrentIndex(1);
    auto* layout = new QVBoxLayout(page);
    ProductName = new QLabel(QStringLiteral("Curvello Studio"), page);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    QFont bold = ProductName->font();
    bold.setBold(true);
    // Relative to the default font, so the title stays six points larger than that font whatever
    // its size is.
    bold.setPointSize(bold.pointSize() + 6);
    ProductName->setFont(bold);
    Version = new QLabel(QStringLiteral("Version 4"), page);
    Version->setObjectName(QStringLiteral("Version"));
    Copyright = new QLabel(QStringLiteral("Curvello Studio is made by the Curvello team for teachers and pupils of "
                                          "secondary-school mathematics. It may be used freely in schools."),
                           page);
    Copyright->setObjectName(QStringLiteral("Copyright"));
    Copyright->setWordWrap(true);
    Comments = new QLabel(QStringLiteral("Credits: the teachers who tried every module in their lessons and sent us "
                                         "their assignments, and the Qt and Debian projects."),
                          page);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setWordWrap(true);
    auto* group = new QGroupBox(QStringLiteral("Preferred system"), page);
    group->setObjectName(QStringLiteral("GroupBox1"));
    auto* gl = new QVBoxLayout(group);
    SystemText = new QLabel(QStringLiteral("- Linux desktop with Qt 6\n- Screen resolution 1024 *768"), group);
    SystemText->setObjectName(QStringLiteral("SystemText"));
    gl->addWidget(SystemText);
    // The order here is the order from top to bottom. The casts give the list one element type,
    // which the loop over a braced list needs.
    for (QWidget* w : {static_cast<QWidget*>(ProductName), static_cast<QWidget*>(Version), static_cast<QWidget*>(Copyright),
                       static_cast<QWidget*>(Comments), static_cast<QWidget*>(group)})
        layout->addWidget(w);
    // Takes up the spare height, so the texts stay together at the top.
    layout->addStretch();

    OKButton = new QPushButton(QStringLiteral("Close"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(194, 456, 80, 30);
    // accept ends the modal exec that the callers run.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace graphing
