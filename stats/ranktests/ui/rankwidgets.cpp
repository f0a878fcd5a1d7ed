/*
 * Builds the labels, buttons and white boxes of the rank windows, giving each control an object
 * name for findChild and a Qt parent that deletes it.
 */
#include "stats/ranktests/ui/rankwidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace stats::ranks {

QLabel* NewLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so without this the Enter key could click one of
    // them.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* WhiteBox(QWidget* parent, const char* name, const char* title, QLabel*& label, const char* labelname)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    // The palette's Window colour is painted only when the widget fills its own background.
    box->setAutoFillBackground(true);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, Qt::white);
    box->setPalette(p);
    label = NewLabel(box, labelname);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(label);
    return box;
}

}  // namespace stats::ranks
