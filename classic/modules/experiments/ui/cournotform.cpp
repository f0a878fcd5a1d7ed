/*
 * Turns Tabulon's Cournot window into the Classic one through a design record alone: the form's
 * constructor hands ClassicCournotDesign to the base class, and that record names
 * ClassicCournotStyles for the derivation's text styles. The launcher registered for the module
 * code prepares the window and runs it modally.
 */
#include "classic/modules/experiments/ui/cournotform.h"

#include <QTextBlockFormat>

#include "stats/app/moduleregistry.h"
#include "stats/modules/experiments/ui/cournotderivation.h"

namespace classic {

stats::tcournotdesign ClassicCournotDesign() {
    stats::tcournotdesign d;
    d.costlabel1 = "TC1 = %d x ";
    d.costlabel2 = "TC2 = %d y ";
    d.startx = d.starty = 10;
    d.hovercursor = false;
    d.drawonprepare = false;
    d.styles = ClassicCournotStyles;
    d.wraplines = true;
    d.draw.priceaxis = "Price = p";
    d.draw.quantityaxis = "Supply=q=x+y";
    d.draw.xis = "x : ";
    d.draw.enlarge = 0;
    stats::tcournotderivationtexts& t = d.derivation;
    // The placeholders must keep their kind and order. The %s before a bracket is the slope, left
    // empty when it is 1: "p = 15 - (x + y)".
    t.price = "With this production the price is p = %d - %s(x + y)";
    t.profit1 = "The profit of firm %d is (%d - %s(x + y)) * x- %d x";
    // B2 is the superscript two in Latin-1, one byte; the blank after it ends the hex escape.
    t.expanded1 = "Equals to %d x - %sx\xB2 - %sxy - %d x";
    t.collected1 = "Equals to -%sx\xB2 - %sxy + %d x";
    t.profit2 = "The profit of firm %d is (%d - %s(x+y)) * y - %d y";
    t.expanded2 = "Equals to %d y - %sy\xB2 - %sxy - %d y";
    t.collected2 = "Equals to -%sy\xB2 - %sxy + %d y";
    t.derivative1 = "Differentiation of profit of firm %d with respect to %s is %sx - %sy + %d ";
    t.derivative2 = "Differentiation of profit of firm %d with respect to %s is %sy - %sx + %d ";
    // Follows a written coefficient, as in "3/5 (x + y)".
    t.coefficientgap = " ";
    return d;
}

richtext::StyleSheet ClassicCournotStyles() {
    richtext::StyleSheet s = stats::CournotDerivationStyles();
    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::AlignLeft);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Replaces the inherited paragraph styles; the other styles stay.
    s.para = {{QStringLiteral("Paragraph Style"), paragraph}, {QStringLiteral("Centered"), centred}};
    return s;
}

TcournotForm::TcournotForm(QWidget* parent) : stats::TcournotForm(parent, ClassicCournotDesign()) {}

void startencournot() {
    auto* window = new TcournotForm;
    window->prepareform();
    window->exec();
}

void RegisterCournotModule() {
    stats::RegisterModule(stats::CournotModuleCode, [](int&) { startencournot(); });
}

}  // namespace classic
