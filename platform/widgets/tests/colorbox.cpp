// The colour edit: "Auto" only where the owner allows it, the colour dialog's choice taken and a
// cancelled dialog changing nothing, and colorChanged only for a real change.
#include "platform/widgets/colorbox.h"

#include <QAction>
#include <QColorDialog>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "testsupport/qtapp.h"
#include "testsupport/ui/modal.h"

using namespace widgets;

namespace {

// The box is driven through SetColor, its menu and its dialog, and the result is read from
// Color(), the button's text and signal spies. An invalid QColor stands for "Auto"; the
// constructor's third argument decides whether that state and its menu entry exist. A dialog
// blocks the call that opens it, so its OnNextModal handler is set beforehand.
QStringList Entries(const tcolorbox& box)
{
    QStringList names;
    for (QAction* a : box.menu()->actions()) names << a->text();
    return names;
}

TEST(ColorBox, AutoIsAnOptionOfTheOwner)
{
    tcolorbox withauto("a", nullptr);
    EXPECT_FALSE(withauto.Color().isValid());
    EXPECT_EQ(withauto.text(), "Auto");
    EXPECT_EQ(Entries(withauto), (QStringList{"Auto", "Other..."}));
    withauto.SetColor(Qt::red);
    // The first entry is "Auto". Red was set just before, so the trigger has a real colour to
    // clear.
    withauto.menu()->actions().front()->trigger();
    EXPECT_FALSE(withauto.Color().isValid());

    tcolorbox plain("b", nullptr, false);
    EXPECT_EQ(plain.Color(), QColor(Qt::black));
    EXPECT_EQ(Entries(plain), QStringList{"Other..."});
    // No colourless state without "Auto".
    plain.SetColor(QColor());
    EXPECT_EQ(plain.Color(), QColor(Qt::black));
}

TEST(ColorBox, SignalsRealChangesAndTakesTheDialogsChoice)
{
    tcolorbox box("c", nullptr, false);
    QSignalSpy changed(&box, &tcolorbox::colorChanged);
    box.SetColor(Qt::blue);
    box.SetColor(Qt::blue);
    // The box starts black, so the first blue is a change and the second is not.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(box.text(), "#0000FF");

    QSignalSpy opening(&box, &tcolorbox::dialogOpening), closed(&box, &tcolorbox::dialogClosed);
    testsupport::OnNextModal([](QWidget* m) {
        auto* d = qobject_cast<QColorDialog*>(m);
        ASSERT_NE(d, nullptr);
        d->setCurrentColor(Qt::green);
        d->accept();
    });
    box.click();
    EXPECT_EQ(box.Color(), QColor(Qt::green));
    // One signal for blue and one for the dialog's green.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(opening.count(), 1);
    EXPECT_EQ(closed.count(), 1);

    testsupport::OnNextModal([](QWidget* m) { qobject_cast<QDialog*>(m)->reject(); });
    box.ChooseOther();
    EXPECT_EQ(box.Color(), QColor(Qt::green));
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace
