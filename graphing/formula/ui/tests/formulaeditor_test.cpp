// The formula editor offscreen: layout and drawing checked on the picture, key scripts and
// mouse drags sent to the control found by its object name.
#include <functional>
#include <set>
#include <utility>

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "graphing/formula/ui/formulaeditor.h"
#include "testsupport/qtapp.h"

namespace graphing {
namespace {

using canvas::TColor;

TColor PixelAt(const QImage& im, int x, int y)
{
    return canvas::FromQColor(QColor(im.pixel(x, y)));
}

bool Dark(const QImage& im, int x, int y)
{
    const QColor c(im.pixel(x, y));
    return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}

// The bounding box of the dark pixels inside a rectangle; empty when there are none.
QRect DarkBox(const QImage& im, const QRect& area)
{
    QRect box;
    for (int y = std::max(area.top(), 0); y <= area.bottom() && y < im.height(); ++y)
        for (int x = std::max(area.left(), 0); x <= area.right() && x < im.width(); ++x)
            if (Dark(im, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

class FormulaEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.resize(600, 300);
        auto* f = new Tformule(&form);
        f->setObjectName("formule");
        f->font.Size = 14;
        f->Color = canvas::clWhite;
        f->kanchange = true;
        f->move(10, 10);
        form.show();
        ed = form.findChild<Tformule*>("formule");
        ASSERT_NE(ed, nullptr);
        ed->setFocus();
        ed->PaintBitmap();
    }

    void Keys(const char* text) { QTest::keyClicks(ed, text); }
    void Key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(ed, k, m); }
    std::string Text() { return FormulaText(*ed->EditTree()).value_or("<none>"); }
    teditnode& Root() { return *ed->EditTree(); }
    const QImage& Picture()
    {
        ed->PaintBitmap();
        return ed->Bitmap();
    }
    void Drag(QPoint from, QPoint to)
    {
        QTest::mousePress(ed, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), ed->mapToGlobal(QPointF(to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ed, &move);
        QTest::mouseRelease(ed, Qt::LeftButton, Qt::NoModifier, to);
    }

    // x with the exponent 2, selected with Shift and the arrow towards the start and deleted:
    // what is left of the power is a plain list on the base line.
    void DeleteTheExponentSelectedWith(Qt::Key towardsstart)
    {
        Keys("x");
        Key(Qt::Key_Up);
        Keys("2");
        Key(towardsstart, Qt::ShiftModifier);
        Key(towardsstart, Qt::ShiftModifier);
        ASSERT_EQ(ed->Selection().node, Root().Child(1));
        Key(Qt::Key_Delete);
        ASSERT_EQ(Root().Count(), 2);
        const teditnode& list = *Root().Child(1);
        EXPECT_EQ(list.kind, EditList);
        EXPECT_EQ(Text(), "x");
        ed->PaintBitmap();
        EXPECT_EQ(list.rect.bottom, Root().Child(0)->rect.bottom);
    }

    // The fraction 12/x typed with keys; Up puts the caret at the start of the numerator.
    void FractionWithTheCaretAtTheNumeratorStart()
    {
        Key(Qt::Key_B, Qt::ControlModifier);
        Keys("12");
        Key(Qt::Key_Down);
        Keys("x");
        Key(Qt::Key_Up);
    }

    // "2" and the fraction 1/x: a drag from the middle of the numerator to the middle of the
    // denominator selects the whole fraction, and Delete removes it.
    void DragAcrossAFraction()
    {
        Keys("2");
        Key(Qt::Key_B, Qt::ControlModifier);
        Keys("1");
        Key(Qt::Key_Down);
        Keys("x");
        ed->PaintBitmap();
        const teditnode& f = *Root().Child(1);
        ASSERT_EQ(f.kind, EditFraction);
        const teditrect& num = f.Child(0)->rect;
        const teditrect& den = f.Child(1)->rect;
        Drag(QPoint((num.left + num.right) / 2, (num.top + num.bottom) / 2),
             QPoint((den.left + den.right) / 2, (den.top + den.bottom) / 2));
        EXPECT_EQ(ed->Selection().node, &Root());
        EXPECT_EQ(ed->Selection().fromindex, 1);
        EXPECT_EQ(ed->Selection().toindex, 2);
        EXPECT_TRUE(f.selected);
        Key(Qt::Key_Delete);
        EXPECT_EQ(Text(), "2");
    }

    QWidget form;
    Tformule* ed = nullptr;
};

// ------------------------------------------------------------------------------- layout, drawing
TEST_F(FormulaEditor, EmptyFormulaIsOneFilledSquareInTheSmallestControl)
{
    const QImage& im = Picture();
    EXPECT_EQ(im.width(), 2 * ed->spacewidth + 8);
    EXPECT_EQ(im.height(), ed->LetterHeight(14) + 6);
    EXPECT_EQ(ed->width(), im.width());
    EXPECT_EQ(ed->height(), im.height());
    // Inside the frame only the square is dark, and it is 2 x hgap on each side.
    const QRect box = DarkBox(im, QRect(1, 1, im.width() - 2, im.height() - 2));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_EQ(box.width(), 2 * ed->hgap);
    EXPECT_EQ(box.height(), 2 * ed->hgap);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            EXPECT_TRUE(Dark(im, x, y));
    // Frame: left and top in the background colour, right and bottom gray.
    EXPECT_EQ(PixelAt(im, 0, 3), canvas::clWhite);
    EXPECT_EQ(PixelAt(im, im.width() - 1, 3), canvas::clGray);
    EXPECT_EQ(PixelAt(im, 3, im.height() - 1), canvas::clGray);
}

TEST_F(FormulaEditor, NestedExponentsShrinkByTwoPointsDownToEight)
{
    Keys("x");
    for (int i = 0; i < 5; ++i) {
        Key(Qt::Key_Up);
        Keys("2");
    }
    std::vector<int> sizes;
    std::vector<int> tops;
    for (teditnode* n = &Root(); n;) {
        teditnode* power = nullptr;
        for (auto& c : n->children)
            if (c->kind == EditPower)
                power = c.get();
        if (!power)
            break;
        sizes.push_back(power->fontsize);
        tops.push_back(power->Child(0)->rect.top);
        n = power;
    }
    EXPECT_EQ(sizes, (std::vector<int>{12, 10, 8, 8, 8}));
    for (size_t i = 1; i < tops.size(); ++i)
        EXPECT_LT(tops[i], tops[i - 1]);
    EXPECT_EQ(Text(), "x ^(2^(2^(2^(2^(2)))))");
    // Each deeper exponent is drawn smaller: the dark height of the digits shrinks until 8 points.
    const QImage& im = Picture();
    std::vector<int> heights;
    for (teditnode* n = &Root(); n;) {
        teditnode* power = nullptr;
        for (auto& c : n->children)
            if (c->kind == EditPower)
                power = c.get();
        if (!power)
            break;
        const teditrect& r = power->Child(0)->rect;
        heights.push_back(DarkBox(im, QRect(r.left, r.top, r.right - r.left, r.bottom - r.top)).height());
        n = power;
    }
    ASSERT_EQ(heights.size(), 5u);
    EXPECT_GT(heights[0], heights[1]);
    EXPECT_GT(heights[1], heights[2]);
    EXPECT_EQ(heights[2], heights[3]);
}

TEST_F(FormulaEditor, IndexAndLogBasesAreThreePointsSmaller)
{
    Keys("n");
    ed->ApplyFormulaCommand(25);
    Keys("1");
    ASSERT_EQ(Root().Count(), 2);
    EXPECT_EQ(Root().Child(1)->kind, EditIndex);
    EXPECT_EQ(Root().Child(1)->Child(0)->fontsize, 11);
    EXPECT_EQ(Text(), "n");
    ed->ApplyFormulaCommand(10);
    ed->ApplyFormulaCommand(11);  // log with its base after it
    Keys("2");
    Key(Qt::Key_Right);  // after the base
    Key(Qt::Key_Right);  // before "()"
    Key(Qt::Key_Right);
    Keys("8");
    EXPECT_EQ(Text(), "_NLOG  (2;  8)");
}

TEST_F(FormulaEditor, AsteriskAndMinusTakeWCells)
{
    Keys("x*2-1");
    const teditnode& t = *Root().Child(0);
    const int w = ed->MeasureText("W", 14);
    EXPECT_EQ(t.width, ed->MeasureText("x", 14) + ed->MeasureText("2", 14) + ed->MeasureText("1", 14) + 2 * w);
    const QImage& im = Picture();
    const int star = t.rect.left + ed->MeasureText("x", 14);
    const int minus = star + w + ed->MeasureText("2", 14);
    // The minus is a line from 2 pixels after its cell start to 2 before its end.
    const QRect mbox = DarkBox(im, QRect(minus, t.rect.top, w, t.rect.bottom - t.rect.top));
    EXPECT_EQ(mbox.left(), minus + 2);
    EXPECT_EQ(mbox.right(), minus + w - 3);
    EXPECT_EQ(mbox.height(), 1);
    // The asterisk sits in the middle of its cell.
    const QRect sbox = DarkBox(im, QRect(star, t.rect.top, w, t.rect.bottom - t.rect.top));
    ASSERT_FALSE(sbox.isEmpty());
    EXPECT_LE(std::abs((sbox.left() - star) - (star + w - 1 - sbox.right())), 2);
}

TEST_F(FormulaEditor, FractionInAFractionStacks)
{
    ed->ApplyFormulaCommand(1);
    ed->ApplyFormulaCommand(1);
    Keys("1");
    Key(Qt::Key_Down);
    Keys("2");
    Key(Qt::Key_Right);
    Key(Qt::Key_Down);
    Keys("3");
    ASSERT_EQ(Root().Count(), 1);
    const teditnode& outer = *Root().Child(0);
    ASSERT_EQ(outer.kind, EditFraction);
    const teditnode& inner = *outer.Child(0)->Child(0);
    ASSERT_EQ(inner.kind, EditFraction);
    EXPECT_LT(inner.rect.bottom, outer.Child(1)->rect.top);
    // The inner bar lies half a vgap above the inner denominator.
    const QImage& im = Picture();
    const int t = inner.Child(1)->rect.top - ed->vgap / 2;
    EXPECT_TRUE(Dark(im, (inner.rect.left + inner.rect.right) / 2, t));
    EXPECT_EQ(Text(), "_breuk(  ((1 ) / ( 2))   ; 3)");
}

TEST_F(FormulaEditor, FrameIsRedOnlyWhenTheOwnerSaysIncorrect)
{
    const QImage& ok = Picture();
    EXPECT_NE(PixelAt(ok, 0, 0), canvas::clRed);
    ed->Oncorrect = [](Tformule& f) { f.correct = false; };
    const QImage& bad = Picture();
    EXPECT_EQ(PixelAt(bad, 0, 0), canvas::clRed);
    EXPECT_EQ(PixelAt(bad, bad.width() - 1, bad.height() - 1), canvas::clRed);
    EXPECT_EQ(PixelAt(bad, 0, bad.height() / 2), canvas::clRed);
    ed->Oncorrect = [](Tformule& f) { f.correct = true; };
    EXPECT_NE(PixelAt(Picture(), 0, 0), canvas::clRed);
}

TEST_F(FormulaEditor, ListPictureCarriesTheFamilyLabel)
{
    Keys("x");
    ed->Functie().SetName("f");
    ed->shownamelabel = true;
    ed->DrawFormulaAt(canvas::clBlue, 2);
    canvas::tcanvas c(const_cast<QImage&>(ed->Bitmap()));
    c.Font = ed->font;
    EXPECT_EQ(ed->Bitmap().width(), Root().width + c.TextWidth("f_3: ") + 2);
    ed->shownamelabel = false;
    ed->DrawFormulaAt(canvas::clBlue, -1);
    EXPECT_EQ(ed->Bitmap().width(), Root().width + 6);
}

TEST_F(FormulaEditor, DataTableShowsCaptionsAndOneColumnPerPoint)
{
    auto f = std::make_unique<tfunctie>();
    f->edittree->kind = EditList;
    teditnode* table = CreateChildNode(EditTable, f->edittree.get(), "");
    teditnode* p1 = CreateChildNode(EditTablePoint, table, "");
    p1->xtext = "1";
    p1->ytext = "4";
    CreateChildNode(EditTablePoint, table, "");  // both texts empty: shown as "*"
    ed->tablexname = "x";
    ed->tableyname = "y";
    ed->SetFunctie(std::move(f));
    const QImage& im = Picture();
    const teditnode& t = *Root().Child(0);
    ASSERT_EQ(t.Count(), 2);
    const int caption = ed->MeasureText("x", 14) + 10;
    EXPECT_EQ(t.Child(0)->rect.left, t.rect.left + caption);
    EXPECT_EQ(t.Child(1)->width, ed->MeasureText("*", 14) + 2 * ed->hgap);
    EXPECT_EQ(t.Child(0)->height, 2 * ed->lineheight + 2 * ed->vgap);
    // The captions on the left, a line through the middle, a line before each point.
    EXPECT_FALSE(DarkBox(im, QRect(t.rect.left, t.rect.top, caption - 10, ed->lineheight)).isEmpty());
    EXPECT_TRUE(Dark(im, t.rect.left + 1, (t.rect.top + t.rect.bottom) / 2));
    EXPECT_TRUE(Dark(im, t.Child(1)->rect.left, t.Child(1)->rect.top + 1));
    EXPECT_EQ(FormulaText(Root()).value_or("<none>"), "");
}

TEST_F(FormulaEditor, PrefixIsShownBeforeACopy)
{
    auto f = CreateFunctieFromText("x+1", nullptr);
    ed->SetFunctieWithPrefix(*f, "f : ");
    EXPECT_EQ(Text(), "f :  x+1");
    EXPECT_EQ(FormulaText(*f->edittree).value_or(""), "x+1");
    EXPECT_EQ(Root().Child(0)->owner, ed);
}

TEST_F(FormulaEditor, CaretBlinksInNotXorAndDisappearsWithTheFocus)
{
    QApplication::setActiveWindow(&form);
    ed->setFocus();
    if (!ed->hasFocus())
        GTEST_SKIP() << "no focus on this platform";
    Keys("x");
    const QImage before = Picture().copy();
    QTest::qWait(650);
    ASSERT_TRUE(ed->CaretShown());
    const QImage& with = ed->Bitmap();
    EXPECT_NE(with, before);
    // A blue pen in not-xor: the caret line stands after the "x".
    const teditnode& t = *Root().Child(0);
    const int x = t.rect.left + ed->MeasureText("x", 14);
    EXPECT_NE(PixelAt(with, x, t.rect.bottom - 3), PixelAt(before, x, t.rect.bottom - 3));
    ed->clearFocus();
    EXPECT_FALSE(ed->CaretShown());
    EXPECT_EQ(ed->Bitmap(), before);
}

// ------------------------------------------------------------------------------- keys, commands
TEST_F(FormulaEditor, BackspaceAtNumeratorStartSelectsThenRemovesTheFraction)
{
    FractionWithTheCaretAtTheNumeratorStart();
    EXPECT_EQ(Text(), "_breuk(12 ; x)");
    Key(Qt::Key_Backspace);
    EXPECT_TRUE(ed->SelectionShown());
    EXPECT_TRUE(Root().Child(0)->selected);
    Keys("9");  // a character clears the selection and is typed before the fraction
    EXPECT_FALSE(ed->SelectionShown());
    EXPECT_EQ(Text(), "9  _breuk(12 ; x)");
    Key(Qt::Key_Right);  // before the fraction
    Key(Qt::Key_Right);  // at the start of the numerator
    Key(Qt::Key_Backspace);
    ASSERT_TRUE(ed->SelectionShown());
    Key(Qt::Key_Backspace);
    EXPECT_FALSE(ed->SelectionShown());
    EXPECT_EQ(Text(), "9");
    EXPECT_EQ(Root().Count(), 1);
    EXPECT_EQ(Root().Child(0)->kind, EditText);
}

TEST_F(FormulaEditor, SquareCommandLeavesTheCaretAfterThePower)
{
    Keys("x");
    ed->ApplyFormulaCommand(12);
    Keys("+1");
    EXPECT_EQ(Text(), "x ^(2) +1");
    ed->ApplyFormulaCommand(10);
    Keys("y");
    ed->ApplyFormulaCommand(13);
    ed->ApplyFormulaCommand(101);
    EXPECT_EQ(Text(), "y ^(3) +");
}

TEST_F(FormulaEditor, UndoRestoresTheTreeBeforeTheLastCharacter)
{
    Keys("ab");
    EXPECT_EQ(ed->UndoCount(), 2u);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "a");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "");
    Key(Qt::Key_Z, Qt::ControlModifier);  // nothing left to undo
    EXPECT_EQ(Text(), "");
    // A command that types text keeps two copies.
    const size_t before = ed->UndoCount();
    ed->ApplyFormulaCommand(11);
    EXPECT_EQ(ed->UndoCount(), before + 2);
}

TEST_F(FormulaEditor, CaretWalksThroughFractions)
{
    Key(Qt::Key_B, Qt::ControlModifier);
    Keys("1");
    Key(Qt::Key_Right);  // the end of a numerator leaves the fraction
    Keys("+");
    EXPECT_EQ(Text(), "_breuk(1 ; )  +");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);   // before "+", after the fraction
    Key(Qt::Key_Left);   // back into the numerator, at its end
    Key(Qt::Key_Down);
    Keys("y");
    Key(Qt::Key_Up);
    Keys("0");
    EXPECT_EQ(Text(), "_breuk(01 ; y)  +");
    // Typing before a fraction makes a text node in front of it.
    Key(Qt::Key_Home);
    Keys("2");
    EXPECT_EQ(Root().Child(0)->kind, EditText);
    EXPECT_EQ(Root().Child(0)->text, "2");
    EXPECT_EQ(Text(), "2  _breuk(01 ; y)  +");
}

TEST_F(FormulaEditor, UpMakesAnExponentOrStepsIntoOne)
{
    Keys("x");
    Key(Qt::Key_Up);
    Keys("3");
    Key(Qt::Key_Down);  // leaves the power
    Keys("-x");
    EXPECT_EQ(Text(), "x ^(3) -x");
    // An empty formula: command 2 gives a base slot and the caret in the exponent.
    ed->ApplyFormulaCommand(10);
    ed->ApplyFormulaCommand(2);
    ASSERT_EQ(Root().Count(), 2);
    EXPECT_EQ(Root().Child(0)->kind, EditText);
    EXPECT_EQ(Root().Child(0)->text, "");
    EXPECT_EQ(Root().Child(1)->kind, EditPower);
    Keys("n");
    EXPECT_EQ(Root().Child(1)->Child(0)->text, "n");
}

TEST_F(FormulaEditor, TemplatesWrapTheirContent)
{
    struct Case {
        int command;
        const char* after;
        const char* text;
    } cases[] = {
        {4, "x", "a  _Wortel(x)"},
        {5, "x", "a  _Abs(x)"},
        {6, "x", "a (x)"},
        {3, "x", "a ( x )^(1/(  ))"},
    };
    for (const Case& c : cases) {
        ed->ApplyFormulaCommand(10);
        Keys("a");
        ed->ApplyFormulaCommand(c.command);
        Keys(c.after);
        EXPECT_EQ(Text(), c.text) << c.command;
    }
}

TEST_F(FormulaEditor, DeleteRemovesCharactersAndEmptySlots)
{
    Keys("abc");
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text(), "bc");
    ed->ApplyFormulaCommand(10);
    Keys("x");
    Key(Qt::Key_Up);  // empty exponent
    Key(Qt::Key_Delete);
    EXPECT_EQ(Root().Count(), 1);
    EXPECT_EQ(Text(), "x");
}

TEST_F(FormulaEditor, DeleteKeepsTheSlotsOfARoot)
{
    ed->ApplyFormulaCommand(3);  // caret in the empty radicand list
    Key(Qt::Key_Delete);
    const teditnode& root = *Root().Child(0);
    ASSERT_EQ(root.kind, EditNthRoot);
    EXPECT_EQ(root.Count(), 2);
    Keys("8");
    EXPECT_EQ(Text(), "( 8 )^(1/(  ))");
}

TEST_F(FormulaEditor, KeysAreSwallowedWhenTheFormulaMayNotChange)
{
    ed->kanchange = false;
    Keys("abc");
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(ed->UndoCount(), 0u);
}

// ------------------------------------------------------------------------------- selection
TEST_F(FormulaEditor, ShiftLeftClimbsOutOfATextAndOverSiblings)
{
    Keys("x");
    Key(Qt::Key_S, Qt::ControlModifier);
    Keys("a");
    Key(Qt::Key_Left);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    const teditnode* sqrt = Root().Child(1);
    ASSERT_EQ(sqrt->kind, EditSquareRoot);
    EXPECT_EQ(ed->Selection().node, sqrt);
    EXPECT_TRUE(sqrt->selected);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(ed->Selection().node, &Root());
    EXPECT_EQ(ed->Selection().fromindex, 1);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(ed->Selection().fromindex, 0);
    EXPECT_EQ(ed->Selection().toindex, 2);
    EXPECT_TRUE(Root().Child(0)->selected);
    Key(Qt::Key_Delete);
    EXPECT_FALSE(ed->SelectionShown());
    EXPECT_EQ(Text(), "");
}

TEST_F(FormulaEditor, ShiftRightShrinksALeftwardSelection)
{
    Keys("abc");
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(ed->Selection().fromindex, 1);
    EXPECT_EQ(ed->Selection().toindex, 3);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(ed->Selection().fromindex, 2);
    EXPECT_TRUE(ed->SelectionShown());
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(ed->SelectionShown());  // empty range
    Key(Qt::Key_Right, Qt::ShiftModifier);  // nothing to descend into: the selection ends
    EXPECT_EQ(ed->Selection().node, nullptr);
    Keys("d");
    EXPECT_EQ(Text(), "abcd");
}

TEST_F(FormulaEditor, DeletingASelectionInAPowerLeavesAList)
{
    DeleteTheExponentSelectedWith(Qt::Key_Left);
}

TEST_F(FormulaEditor, DragAcrossThePlusSelectsOnlyThePlus)
{
    Keys("x+1");
    ed->PaintBitmap();
    const teditnode& t = *Root().Child(0);
    const int wx = ed->MeasureText("x", 14), wp = ed->MeasureText("+", 14);
    const int centre = t.rect.left + wx + wp / 2;
    const int y = (t.rect.top + t.rect.bottom) / 2;
    Drag(QPoint(centre - 2, y), QPoint(centre + 2, y + 1));
    ASSERT_EQ(ed->Selection().node, &t);
    EXPECT_EQ(ed->Selection().fromindex, 1);
    EXPECT_EQ(ed->Selection().toindex, 2);
    EXPECT_EQ(ed->Selection().direction, 1);
    EXPECT_TRUE(ed->SelectionShown());
    // The selected "+" is drawn white on black.
    const QImage& im = Picture();
    EXPECT_EQ(PixelAt(im, t.rect.left + wx, t.rect.top + 1), canvas::clBlack);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Text(), "x1");
}

TEST_F(FormulaEditor, SmallDragOnlyPlacesTheCaret)
{
    Keys("abc");
    ed->PaintBitmap();
    const teditnode& t = *Root().Child(0);
    const int y = (t.rect.top + t.rect.bottom) / 2;
    Drag(QPoint(t.rect.left + 1, y), QPoint(t.rect.left + 4, y + 3));
    EXPECT_FALSE(ed->SelectionShown());
    EXPECT_EQ(ed->Selection().node, nullptr);
    Keys("z");
    EXPECT_EQ(Text(), "zabc");
}

TEST_F(FormulaEditor, DragFromNumeratorToDenominatorSelectsTheFraction)
{
    DragAcrossAFraction();
}

TEST_F(FormulaEditor, ClickPlacesTheCaretAtTheNearestBoundary)
{
    Keys("abcd");
    ed->PaintBitmap();
    const teditnode& t = *Root().Child(0);
    const int y = (t.rect.top + t.rect.bottom) / 2;
    const int x = t.rect.left + ed->MeasureText("ab", 14) + 1;
    QTest::mouseClick(ed, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    Keys("-");
    EXPECT_EQ(Text(), "ab-cd");
}

// A picture of a typical formula, kept for looking at: the square root of (x^2+1)/(2x).
TEST_F(FormulaEditor, StackedFormulaPicture)
{
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_B, Qt::ControlModifier);
    Keys("x");
    ed->ApplyFormulaCommand(12);
    Keys("+1");
    Key(Qt::Key_Down);
    Keys("2x");
    EXPECT_EQ(Text(), "_Wortel( (( x ^(2) +1  ) / ( 2x)) )");
    const QImage& im = Picture();
    EXPECT_GT(im.height(), 3 * ed->LetterHeight(14) / 2);
    EXPECT_TRUE(im.save("formulaeditor_picture.png"));
    // What the window system shows of the control is that picture.
    const QImage shown = ed->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), im.size());
    EXPECT_TRUE(shown.save("formulaeditor_control.png"));
}

// ------------------------------------------------------------------------------- right to left
// The editor of the fixture reads right to left; a left-to-right twin on the same form takes the
// same scripts, so that every picture and rectangle can be compared with its mirror image.
class RightToLeftEditor : public FormulaEditor {
protected:
    void SetUp() override
    {
        form.setLayoutDirection(Qt::RightToLeft);
        FormulaEditor::SetUp();
        twin = new Tformule(&form);
        twin->font.Size = 14;
        twin->Color = canvas::clWhite;
        twin->kanchange = true;
        twin->setLayoutDirection(Qt::LeftToRight);
        twin->move(10, 150);
        twin->show();
        ASSERT_TRUE(ed->RightToLeft());
        ASSERT_FALSE(twin->RightToLeft());
    }

    // Runs a script on both editors.
    void Both(const std::function<void(Tformule&)>& script)
    {
        script(*ed);
        script(*twin);
        ed->PaintBitmap();
        twin->PaintBitmap();
    }

    // Every rectangle of the right-to-left tree is the mirror of the twin's in a bitmap of the
    // same width.
    static void ExpectMirrored(const teditnode& r, const teditnode& l, int w)
    {
        EXPECT_EQ(r.rect.left, w - l.rect.right);
        EXPECT_EQ(r.rect.right, w - l.rect.left);
        EXPECT_EQ(r.rect.top, l.rect.top);
        EXPECT_EQ(r.rect.bottom, l.rect.bottom);
        EXPECT_EQ(r.fontsize, l.fontsize);
        ASSERT_EQ(r.Count(), l.Count());
        for (int i = 0; i < r.Count(); ++i)
            ExpectMirrored(*r.Child(i), *l.Child(i), w);
    }

    // The pixels inside the frame that differ from the twin's picture mirrored.
    int MirrorDifferences()
    {
        const QImage& a = ed->Bitmap();
        const QImage& b = twin->Bitmap();
        EXPECT_EQ(a.size(), b.size());
        if (a.size() != b.size())
            return -1;
        int differ = 0;
        for (int y = 1; y < a.height() - 1; ++y)
            for (int x = 1; x < a.width() - 1; ++x)
                if (a.pixel(x, y) != b.pixel(a.width() - 1 - x, y))
                    ++differ;
        return differ;
    }

    static QImage Crop(const QImage& im, const teditrect& r)
    {
        return im.copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }

    // The pixels the blinking caret changes, once it is shown.
    std::set<std::pair<int, int>> CaretPixels(Tformule& f)
    {
        std::set<std::pair<int, int>> out;
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        f.setFocus();
        if (!f.hasFocus())
            return out;
        f.PaintBitmap();
        const QImage before = f.Bitmap().copy();
        for (int i = 0; i < 20 && !f.CaretShown(); ++i)
            QTest::qWait(100);
        const QImage& with = f.Bitmap();
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (with.pixel(x, y) != before.pixel(x, y))
                    out.insert({x, y});
        f.clearFocus();
        return out;
    }

    static void StackedFormula(Tformule& f)
    {
        f.ApplyFormulaCommand(4);
        f.ApplyFormulaCommand(1);
        QTest::keyClicks(&f, "x");
        f.ApplyFormulaCommand(12);
        QTest::keyClicks(&f, "+1");
        QTest::keyClick(&f, Qt::Key_Down);
        QTest::keyClicks(&f, "2x");
    }

    Tformule* twin = nullptr;
};

TEST_F(RightToLeftEditor, LayoutIsTheMirrorImageAndTheControlKeepsItsRightEdge)
{
    ed->move(400, 10);
    const int right = ed->x() + ed->width();
    Both(StackedFormula);
    EXPECT_EQ(Text(), FormulaText(*twin->EditTree()).value_or(""));
    ASSERT_EQ(ed->Bitmap().size(), twin->Bitmap().size());
    ExpectMirrored(Root(), *twin->EditTree(), ed->Bitmap().width());
    // The formula grew to the left.
    EXPECT_EQ(ed->x() + ed->width(), right);
    EXPECT_LT(ed->x(), 400);
    EXPECT_EQ(twin->x(), 10);  // left to right the left edge stays
    // The root sign stands on the right, with its hook below the start of the radicand.
    const teditnode& sqrt = *Root().Child(0);
    ASSERT_EQ(sqrt.kind, EditSquareRoot);
    EXPECT_GT(sqrt.rect.right - sqrt.Child(0)->rect.right, sqrt.Child(0)->rect.left - sqrt.rect.left);
    // Nested exponents shrink as they do left to right, and stand to the left of their base.
    Both([](Tformule& f) {
        f.ApplyFormulaCommand(10);
        QTest::keyClicks(&f, "x");
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(&f, Qt::Key_Up);
            QTest::keyClicks(&f, "2");
        }
    });
    ExpectMirrored(Root(), *twin->EditTree(), ed->Bitmap().width());
    const teditnode& power = *Root().Child(1);
    EXPECT_EQ(power.fontsize, 12);
    EXPECT_EQ(power.Child(1)->fontsize, 10);
    EXPECT_LE(power.rect.right, Root().Child(0)->rect.left);
}

TEST_F(RightToLeftEditor, RootsBarsAndSlotsAreDrawnMirrored)
{
    // The empty formula: one square, in the smallest control.
    Both([](Tformule&) {});
    EXPECT_EQ(ed->Bitmap().size(), twin->Bitmap().size());
    EXPECT_EQ(MirrorDifferences(), 0);
    auto structures = [](Tformule& f) {
        f.ApplyFormulaCommand(4);   // square root
        f.ApplyFormulaCommand(1);   // holding a fraction with two empty slots
        QTest::keyClick(&f, Qt::Key_End);
        f.ApplyFormulaCommand(3);   // an n-th root after it
    };
    Both(structures);
    EXPECT_EQ(MirrorDifferences(), 0);
    // Selected: the n-th root white on black, its slots in the background colour.
    Both([](Tformule& f) {
        QTest::keyClick(&f, Qt::Key_Backspace);
        ASSERT_TRUE(f.SelectionShown());
    });
    EXPECT_TRUE(Root().Child(1)->selected);
    EXPECT_EQ(MirrorDifferences(), 0);
    // Partly selected: a square root whose range shrank to nothing, red behind its sign.
    Both([](Tformule& f) {
        f.ApplyFormulaCommand(10);
        f.ApplyFormulaCommand(4);
        f.ExtendLeft();   // climbs to the whole root
        f.ExtendRight();  // and back to an empty range in it
    });
    const teditnode& sqrt = *Root().Child(0);
    ASSERT_TRUE(sqrt.partsel);
    EXPECT_EQ(PixelAt(ed->Bitmap(), sqrt.rect.right - 2, sqrt.rect.bottom - 2), canvas::clRed);
    EXPECT_EQ(MirrorDifferences(), 0);
    // The frame keeps its light from the top left.
    const QImage& im = ed->Bitmap();
    EXPECT_EQ(PixelAt(im, 0, 3), canvas::clWhite);
    EXPECT_EQ(PixelAt(im, im.width() - 1, 3), canvas::clGray);
}

TEST_F(RightToLeftEditor, TextRunsFromTheRightWithWCellsAndMirroredBrackets)
{
    Keys("x*2-1");
    const QImage& im = Picture();
    const teditnode& t = *Root().Child(0);
    const int wx = ed->MeasureText("x", 14), w2 = ed->MeasureText("2", 14), w = ed->MeasureText("W", 14);
    EXPECT_EQ(t.width, wx + w2 + ed->MeasureText("1", 14) + 2 * w);
    const int h = t.rect.bottom - t.rect.top;
    // From the right: "x", the asterisk in the middle of its "W" cell, "2", the minus as a line
    // in its cell, "1".
    const int star = t.rect.right - wx - w;
    const int minus = star - w2 - w;
    EXPECT_FALSE(DarkBox(im, QRect(star + w, t.rect.top, wx, h)).isEmpty());
    const QRect sbox = DarkBox(im, QRect(star, t.rect.top, w, h));
    ASSERT_FALSE(sbox.isEmpty());
    EXPECT_LE(std::abs((sbox.left() - star) - (star + w - 1 - sbox.right())), 2);
    EXPECT_FALSE(DarkBox(im, QRect(minus + w, t.rect.top, w2, h)).isEmpty());
    const QRect mbox = DarkBox(im, QRect(minus, t.rect.top, w, h));
    EXPECT_EQ(mbox.left(), minus + 2);
    EXPECT_EQ(mbox.right(), minus + w - 3);
    EXPECT_EQ(mbox.height(), 1);
    EXPECT_FALSE(DarkBox(im, QRect(t.rect.left, t.rect.top, minus - t.rect.left, h)).isEmpty());

    // Words keep their letters in order; brackets are drawn as their mirror images, so that a
    // right-to-left text looks as the twin's text with the other bracket.
    struct Case {
        const char* rtl;
        const char* ltr;
    } cases[] = {{"sin", "sin"}, {"(", ")"}, {")", "("}, {"[", "]"}, {"]", "["}};
    for (const Case& c : cases) {
        ed->ApplyFormulaCommand(10);
        twin->ApplyFormulaCommand(10);
        QTest::keyClicks(ed, c.rtl);
        QTest::keyClicks(twin, c.ltr);
        ed->PaintBitmap();
        twin->PaintBitmap();
        const teditnode& r = *Root().Child(0);
        const teditnode& l = *twin->EditTree()->Child(0);
        ASSERT_EQ(r.width, l.width) << c.rtl;
        EXPECT_EQ(Crop(ed->Bitmap(), r.rect), Crop(twin->Bitmap(), l.rect)) << c.rtl;
    }
    // A bracket pair around a formula looks the same both ways.
    Both([](Tformule& f) {
        f.ApplyFormulaCommand(10);
        f.ApplyFormulaCommand(6);
        QTest::keyClicks(&f, "a");
    });
    const teditnode& rb = *Root().Child(0);
    ASSERT_EQ(rb.kind, EditBrackets);
    EXPECT_EQ(Crop(ed->Bitmap(), rb.rect), Crop(twin->Bitmap(), twin->EditTree()->Child(0)->rect));
}

TEST_F(RightToLeftEditor, CaretStandsAtTheMirroredPlace)
{
    struct Case {
        const char* name;
        std::function<void(Tformule&)> script;
    } cases[] = {
        {"in a text", [](Tformule& f) {
             QTest::keyClicks(&f, "x+1");
             QTest::keyClick(&f, Qt::Key_Home);
             QTest::keyClick(&f, f.RightToLeft() ? Qt::Key_Left : Qt::Key_Right);
         }},
        {"after a structure", [](Tformule& f) {
             f.ApplyFormulaCommand(4);
             QTest::keyClicks(&f, "a");
             QTest::keyClick(&f, Qt::Key_End);
         }},
        {"at the start of the formula", [](Tformule& f) {
             QTest::keyClicks(&f, "ab");
             QTest::keyClick(&f, Qt::Key_Home);
         }},
    };
    for (const Case& c : cases) {
        Both([&](Tformule& f) {
            f.ApplyFormulaCommand(10);
            c.script(f);
        });
        const auto rtl = CaretPixels(*ed);
        const auto ltr = CaretPixels(*twin);
        if (rtl.empty() && ltr.empty())
            GTEST_SKIP() << "no focus on this platform";
        ASSERT_FALSE(rtl.empty()) << c.name;
        const int w = ed->Bitmap().width();
        std::set<std::pair<int, int>> mirrored;
        for (auto [x, y] : ltr)
            mirrored.insert({w - 1 - x, y});
        EXPECT_EQ(rtl, mirrored) << c.name;
    }
    // Inside a word the letters keep their order, and so does the caret: between "a" and "b".
    ed->ApplyFormulaCommand(10);
    Keys("ab");
    Key(Qt::Key_Right);
    const teditnode& t = *Root().Child(0);
    EXPECT_EQ(t.caretindex, 1);
    const auto pixels = CaretPixels(*ed);
    const int x = t.rect.left + ed->MeasureText("a", 14) - 1;
    EXPECT_TRUE(pixels.count({x, t.rect.bottom - 3}));
}

TEST_F(RightToLeftEditor, LeftAndRightAreSwapped)
{
    Keys("abc");
    Key(Qt::Key_Home);
    Key(Qt::Key_Left);    // forward
    Keys("-");
    EXPECT_EQ(Text(), "a-bc");
    Key(Qt::Key_Right);   // back
    Keys("+");
    EXPECT_EQ(Text(), "a+-bc");
    // With Shift the selection grows the way the arrow points: towards the end.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(ed->Selection().fromindex, 2);
    EXPECT_EQ(ed->Selection().toindex, 3);
    EXPECT_EQ(ed->Selection().direction, 1);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Text(), "a+bc");
    // Right at the very start stays there; Left at the end leaves a fraction's numerator.
    Key(Qt::Key_Home);
    Key(Qt::Key_Right);
    Keys("0");
    EXPECT_EQ(Text(), "0a+bc");
    ed->ApplyFormulaCommand(10);
    Key(Qt::Key_B, Qt::ControlModifier);
    Keys("1");
    Key(Qt::Key_Left);
    Keys("+");
    EXPECT_EQ(Text(), "_breuk(1 ; )  +");
}

// The key scripts hold as they do left to right; Shift+Right extends towards the start.
TEST_F(RightToLeftEditor, KeyScriptsHold)
{
    FractionWithTheCaretAtTheNumeratorStart();
    Key(Qt::Key_Backspace);
    ASSERT_TRUE(ed->SelectionShown());
    EXPECT_TRUE(Root().Child(0)->selected);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Text(), "");

    Keys("x");
    ed->ApplyFormulaCommand(12);
    Keys("+1");
    EXPECT_EQ(Text(), "x ^(2) +1");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "x ^(2) +");

    ed->ApplyFormulaCommand(10);
    DeleteTheExponentSelectedWith(Qt::Key_Right);

    ed->Oncorrect = [](Tformule& f) { f.correct = false; };
    const QImage& bad = Picture();
    EXPECT_EQ(PixelAt(bad, 0, 0), canvas::clRed);
    EXPECT_EQ(PixelAt(bad, bad.width() - 1, bad.height() / 2), canvas::clRed);
}

TEST_F(RightToLeftEditor, MouseFindsWhatIsDrawnThere)
{
    Keys("x+1");
    ed->PaintBitmap();
    const teditnode& t = *Root().Child(0);
    const int wx = ed->MeasureText("x", 14), wp = ed->MeasureText("+", 14);
    const int y = (t.rect.top + t.rect.bottom) / 2;
    // A click just left of the "x" (it stands on the right) puts the caret after it.
    QTest::mouseClick(ed, Qt::LeftButton, Qt::NoModifier, QPoint(t.rect.right - wx - 1, y));
    Keys("*");
    EXPECT_EQ(Text(), "x*+1");
    // Dragging leftwards across the centre of "+" selects it, towards the end of the formula.
    ed->ApplyFormulaCommand(26);
    ed->PaintBitmap();
    const teditnode& t2 = *Root().Child(0);
    ASSERT_EQ(t2.text, "x+1");
    const int centre = t2.rect.right - wx - wp / 2 - 1;
    Drag(QPoint(centre + 2, y), QPoint(centre - 2, y + 1));
    ASSERT_EQ(ed->Selection().node, Root().Child(0));
    EXPECT_EQ(ed->Selection().fromindex, 1);
    EXPECT_EQ(ed->Selection().toindex, 2);
    EXPECT_EQ(ed->Selection().direction, 1);
    // Drawn white on black where the "+" is.
    const QImage& im = Picture();
    EXPECT_EQ(PixelAt(im, t2.rect.right - wx - 1, t2.rect.top + 1), canvas::clBlack);
    EXPECT_NE(PixelAt(im, t2.rect.right - wx + 1, t2.rect.top + 1), canvas::clBlack);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Text(), "x1");

    // In a word the letters keep their order: a click between "b" and "c" of "abcd".
    ed->ApplyFormulaCommand(10);
    Keys("abcd");
    ed->PaintBitmap();
    const teditnode& w = *Root().Child(0);
    QTest::mouseClick(ed, Qt::LeftButton, Qt::NoModifier,
                      QPoint(w.rect.left + ed->MeasureText("ab", 14), (w.rect.top + w.rect.bottom) / 2));
    Keys("-");
    EXPECT_EQ(Text(), "ab-cd");
    // A selection inside the word is drawn over its own letters: "bc" of "abcd".
    ed->ApplyFormulaCommand(10);
    Keys("abcd");
    ed->PaintBitmap();
    const int left = Root().Child(0)->rect.left;
    const int a = ed->MeasureText("a", 14), abc = ed->MeasureText("abc", 14);
    Drag(QPoint(left + a + 1, y), QPoint(left + abc - 1, y));
    EXPECT_EQ(ed->Selection().fromindex, 1);
    EXPECT_EQ(ed->Selection().toindex, 3);
    const QImage& sel = Picture();
    const teditnode& n = *Root().Child(0);
    EXPECT_EQ(PixelAt(sel, left + a + 1, n.rect.top + 1), canvas::clBlack);
    EXPECT_EQ(PixelAt(sel, left + abc - 2, n.rect.top + 1), canvas::clBlack);
    EXPECT_NE(PixelAt(sel, left + 1, n.rect.top + 1), canvas::clBlack);
}

TEST_F(RightToLeftEditor, DragFromNumeratorToDenominatorSelectsTheFraction)
{
    DragAcrossAFraction();
}

TEST_F(RightToLeftEditor, ChangingTheDirectionLaysOutAgain)
{
    Both(StackedFormula);
    const int w = ed->Bitmap().width();
    // The twin turned right to left is laid out at once as the editor is.
    twin->setLayoutDirection(Qt::RightToLeft);
    EXPECT_TRUE(twin->RightToLeft());
    EXPECT_EQ(twin->Bitmap(), ed->Bitmap());
    twin->setLayoutDirection(Qt::LeftToRight);
    ExpectMirrored(Root(), *twin->EditTree(), w);
}

TEST_F(RightToLeftEditor, ListPicturesAndTablesAreMirrored)
{
    auto structures = [](Tformule& f) {
        f.ApplyFormulaCommand(4);
        f.ApplyFormulaCommand(1);
    };
    Both(structures);
    // Without a label the picture is the twin's mirrored.
    ed->DrawFormulaAt(canvas::clBlue, -1);
    twin->DrawFormulaAt(canvas::clBlue, -1);
    EXPECT_EQ(MirrorDifferences(), 0);
    // With a label it stands on the right, on white, and the formula ends before it.
    for (Tformule* f : {ed, twin}) {
        f->Functie().SetName("f");
        f->shownamelabel = true;
        f->DrawFormulaAt(canvas::clBlue, 2);
    }
    const QImage& im = ed->Bitmap();
    canvas::tcanvas c(const_cast<QImage&>(im));
    c.Font = ed->font;
    const int lw = c.TextWidth("f_3: ") + 2;
    ASSERT_EQ(im.width(), Root().width + lw);
    const QImage& lim = twin->Bitmap();
    // The label area is white but for the label, which ends 2 pixels before the right edge.
    QRect label;
    for (int y = 0; y < im.height(); ++y)
        for (int x = im.width() - lw; x < im.width(); ++x)
            if (PixelAt(im, x, y) != canvas::clWhite)
                label |= QRect(x, y, 1, 1);
    ASSERT_FALSE(label.isEmpty());
    EXPECT_LE(label.right(), im.width() - 3);
    EXPECT_GE(label.right(), im.width() - 5);
    // The formula is the twin's mirrored.
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width() - lw; ++x)
            ASSERT_EQ(im.pixel(x, y), lim.pixel(im.width() - 1 - x, y)) << x << "," << y;

    // A data table: the captions at the right edge, aligned to it, a line before each point
    // on its right.
    auto f = std::make_unique<tfunctie>();
    f->edittree->kind = EditList;
    teditnode* table = CreateChildNode(EditTable, f->edittree.get(), "");
    for (const char* x : {"1", "2"}) {
        teditnode* p = CreateChildNode(EditTablePoint, table, "");
        p->xtext = x;
        p->ytext = "4";
    }
    ed->shownamelabel = false;
    ed->tablexname = "xx";
    ed->tableyname = "y";
    ed->SetFunctie(std::move(f));
    const QImage& tim = Picture();
    tim.save("formulaeditor_table_rtl.png");
    const teditnode& t = *Root().Child(0);
    const int wxx = ed->MeasureText("xx", 14), wy = ed->MeasureText("y", 14);
    const QRect top = DarkBox(tim, QRect(t.rect.right - wxx - 10, t.rect.top, wxx + 10, ed->lineheight));
    const QRect bottom = DarkBox(tim, QRect(t.rect.right - wxx - 10, t.rect.bottom - ed->lineheight, wxx + 10,
                                            ed->lineheight));
    ASSERT_FALSE(top.isEmpty());
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_GE(top.right(), t.rect.right - 2);
    EXPECT_GE(bottom.right(), t.rect.right - 2);
    EXPECT_GE(bottom.left(), t.rect.right - wy - 1);
    for (const auto& p : t.children)
        EXPECT_TRUE(Dark(tim, p->rect.right - 1, p->rect.top + 1));
    EXPECT_GT(t.Child(0)->rect.left, t.Child(1)->rect.left);  // the first point on the right
}

// The square root of (x^2+1)/(2x) both ways, kept for looking at.
TEST_F(RightToLeftEditor, StackedFormulaPictures)
{
    Both(StackedFormula);
    const QImage rtl = ed->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage ltr = twin->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(rtl.size(), ed->Bitmap().size());
    EXPECT_TRUE(rtl.save("formulaeditor_control_rtl.png"));
    EXPECT_TRUE(ltr.save("formulaeditor_control_ltr.png"));
}

// Pi stands on the base line of the letters around it at their size, not raised like an exponent.
TEST_F(FormulaEditor, PiStandsOnTheBaseLineAtTheLettersSize)
{
    ed->TypeIntoFormula("n\x1en");
    ASSERT_EQ(Root().Count(), 1);
    const teditnode& t = *Root().Child(0);
    const QImage& im = Picture();
    const int n = ed->MeasureText("n", 14);
    const int w = ed->MeasureText("W", 14);
    const int top = t.rect.top, height = t.rect.bottom - t.rect.top;
    const QRect letter = DarkBox(im, QRect(t.rect.left, top, n, height));
    const QRect pi = DarkBox(im, QRect(t.rect.left + n, top, w, height));
    ASSERT_FALSE(letter.isEmpty());
    ASSERT_FALSE(pi.isEmpty());
    EXPECT_EQ(pi.bottom(), letter.bottom());
    EXPECT_GE(pi.height(), letter.height());
}

}  // namespace
}  // namespace graphing
