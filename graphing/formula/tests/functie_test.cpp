// The edit tree and its linear text, and the formula object with its stored block.
#include <gtest/gtest.h>

#include <cmath>

#include "graphing/formula/evaluate.h"

namespace graphing {
namespace {

// A root list with the given children, built by small helpers.
std::unique_ptr<teditnode> Node(uint8_t kind, std::vector<std::unique_ptr<teditnode>> children = {},
                                const std::string& text = "")
{
    // Children are moved in one by one in the given order, which is the order the tests later
    // index with Child(0), Child(1) and so on.
    auto n = std::make_unique<teditnode>();
    n->kind = kind;
    n->text = text;
    for (auto& c : children)
        n->Add(std::move(c));
    return n;
}
std::unique_ptr<teditnode> Text(const std::string& t) { return Node(EditText, {}, t); }

// A braced list cannot be used for the children, because the elements of an initializer_list are
// const and a unique_ptr cannot be moved out of them. The arguments come in by value and the fold
// over the comma operator pushes them from left to right, so the order of the call is the order in
// the vector.
template <typename... C>
std::vector<std::unique_ptr<teditnode>> Kids(C... c)
{
    std::vector<std::unique_ptr<teditnode>> v;
    (v.push_back(std::move(c)), ...);
    return v;
}

TEST(FormulaText, LinearTextOfTheEditTree)
{
    struct Case {
        std::unique_ptr<teditnode> root;
        std::string text;
    };
    // The texts are compared exactly, so the number of blanks counts. The node before a fraction
    // decides its form: directly after the number "2" it becomes _breuk, a mixed number, while
    // after "x+" it becomes an ordinary division in brackets. A log base is drawn together with
    // its neighbours: "log", the base 2 and "(8)" become one call with the base first, whether the
    // base node stands before or after the word.
    Case cases[] = {
        {Node(EditList, Kids(Text("x"), Node(EditPower, Kids(Text("2"))))), "x ^(2)"},
        {Node(EditList, Kids(Node(EditSquareRoot, Kids(Text("x"))))), "_Wortel(x)"},
        {Node(EditList, Kids(Node(EditFraction, Kids(Text("1"), Text("x"))))), "_breuk(1 ; x)"},
        {Node(EditList, Kids(Text("2"), Node(EditFraction, Kids(Text("1"), Text("x"))))), "2  _breuk(1 ; x)"},
        {Node(EditList, Kids(Text("x+"), Node(EditFraction, Kids(Text("1"), Text("2"))))), "x+  ((1 ) / ( 2))"},
        {Node(EditList, Kids(Text("3*log"), Node(EditLogBaseAfter, Kids(Text("2"))), Text("(8)"))), "3*_NLOG  (2;  8)"},
        {Node(EditList, Kids(Text("log"), Node(EditLogBaseAfter, Kids(Text("2"))), Text("(8)"))), "_NLOG  (2;  8)"},
        {Node(EditList, Kids(Node(EditLogBaseBefore, Kids(Text("2"))), Text("log(8)"))), "_NLOG(2;     8)"},
        {Node(EditList, Kids(Node(EditNthRoot, Kids(Text("3"), Text("x"))))), "(x)^(1/(3))"},
        {Node(EditList, Kids(Text("x"), Node(EditIndex, Kids(Text("1"))))), "x"},
        {Node(EditList, Kids(Node(EditBrackets, Kids(Text("x+1"))), Node(EditPower, Kids(Text("2"))))), "(x+1) ^(2)"},
        // and the edges
        {Node(EditList, Kids(Text(""))), ""},
        {Node(EditList, Kids(Text("2 "), Node(EditFraction, Kids(Text("3"), Text("4"))))), "2   _breuk(3 ; 4)"},
        {Node(EditList, Kids(Node(EditNthRoot, Kids(Text("3"))))), ""},
        {Node(EditList, Kids(Node(EditAbsolute, Kids(Text("x"))))), "_Abs(x)"},
        {Node(EditList, Kids(Node(EditTable))), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormulaText(*c.root).value_or("(none)"), c.text);
    // A table as the root gives no text at all, unlike the table inside a list above, which gives
    // an empty one.
    EXPECT_FALSE(FormulaText(*Node(EditTable)).has_value());

    // The texts the editor makes are read by the parser: log base 2 of 8 is 3.
    auto f = CreateFunctieFromText("", nullptr);
    // Only the tree is replaced, so a right answer shows that Compile takes its text from the tree
    // and not from the empty text the formula was created with.
    f->edittree = Node(EditList, Kids(Text("log"), Node(EditLogBaseAfter, Kids(Text("2"))), Text("(8)")));
    std::string error;
    ASSERT_TRUE(f->Compile(tcompileoptions{}, error)) << error;
    bool ok;
    EXPECT_NEAR(double(EvaluateFunctie(*f, ok, 0)), 3, 1e-15);
    // 2 followed by the fraction 3/4 must be read as the sum 2 + 3/4 = 2.75; read as a product it
    // would give 1.5.
    f->edittree = Node(EditList, Kids(Text("2"), Node(EditFraction, Kids(Text("3"), Text("4")))));
    ASSERT_TRUE(f->Compile(tcompileoptions{}, error));
    EXPECT_EQ(EvaluateFunctie(*f, ok, 0), 2.75L);
}

TEST(EditTree, ShapeRules)
{
    // A list whose only child is another list. Normalise has to lift the inner children to the
    // root and join the neighbouring texts "a" and "b", which leaves two children: "ab" and the
    // fraction.
    auto root = Node(EditList, Kids(Node(EditList, Kids(Text("a"), Text("b"), Node(EditFraction, Kids(Text("1"), Text("2")))))));
    root->Child(0)->current = root->Child(0)->Child(1);
    // The caret stands after the "b", at index 1 of its own text. Once "a" is put in front, the
    // same place is 1 + 1 = 2 in "ab", and the current child must follow to the merged node.
    root->Child(0)->Child(1)->caretindex = 1;
    bool changed = false;
    root->Normalise(changed);
    EXPECT_TRUE(changed);
    ASSERT_EQ(root->Count(), 2);
    EXPECT_EQ(root->Child(0)->text, "ab");
    EXPECT_EQ(root->current, root->Child(0));
    EXPECT_EQ(root->Child(0)->caretindex, 2);
    EXPECT_EQ(root->Child(1)->parent, root.get());
    EXPECT_EQ(root->Child(1)->Count(), 2);  // the two slots of a fraction are never merged
    // Cleared by the caller, so a true afterwards could come only from the second pass. A tree
    // already in its normal shape must be left alone.
    changed = false;
    root->Normalise(changed);
    EXPECT_FALSE(changed);

    // Both slots of the fraction start as lists without children. Filling gives such a list one
    // text node, so there is a node for the caret to stand in.
    auto empty = Node(EditList, Kids(Node(EditFraction, Kids(Node(EditList), Node(EditList)))));
    empty->FillEmptyLists();
    EXPECT_EQ(empty->Child(0)->Child(0)->Count(), 1);
    EXPECT_EQ(empty->Child(0)->Child(0)->Child(0)->kind, EditText);

    // Brackets with two children of their own get a single list in between that takes both over.
    // The current child was the "x", which is no longer a direct child, so current must move to
    // the new list and the parent pointers of the moved nodes must change with it.
    auto brackets = Node(EditList, Kids(Node(EditBrackets, Kids(Text("x"), Node(EditPower, Kids(Text("2")))))));
    brackets->Child(0)->current = brackets->Child(0)->Child(0);
    brackets->WrapMultiple();
    teditnode* b = brackets->Child(0);
    ASSERT_EQ(b->Count(), 1);
    EXPECT_EQ(b->Child(0)->kind, EditList);
    EXPECT_EQ(b->current, b->Child(0));
    EXPECT_EQ(b->Child(0)->Count(), 2);
    EXPECT_EQ(b->Child(0)->Child(1)->parent, b->Child(0));

    EXPECT_EQ(b->Child(0)->IndexInParent(), 0);
    // The root has no parent, and -1 tells that apart from index 0, the first child.
    EXPECT_EQ(brackets->IndexInParent(), -1);
    brackets->SelectAll();
    EXPECT_TRUE(b->selected);
    // ClearMarks takes away the selection but keeps the path to the caret; ResetCaretAndSelection
    // drops that path as well.
    brackets->ClearMarks();
    EXPECT_FALSE(b->selected);
    EXPECT_EQ(b->current, b->Child(0));
    brackets->ResetCaretAndSelection();
    EXPECT_EQ(b->current, nullptr);
}

TEST(EditTree, CopiesAndSubstitution)
{
    auto root = Node(EditList, Kids(Text("exp(x)")));
    // The match ignores case and looks at single letters, not at names, so the x inside "exp" is
    // replaced too. "exp(x)" falls apart into "eu", index n, "p(u", index n and ")": five nodes,
    // held by a new list in the place of the single text node.
    auto sub = teditnode::CreateSubstituted(*root, "X", "u", "n", "", "", "");
    const teditnode& l = *sub->Child(0);
    ASSERT_EQ(l.kind, EditList);
    ASSERT_EQ(l.Count(), 5);
    EXPECT_EQ(l.Child(0)->text, "eu");
    EXPECT_EQ(l.Child(1)->kind, EditIndex);
    EXPECT_EQ(l.Child(1)->Child(0)->text, "n");
    EXPECT_EQ(l.Child(2)->text, "p(u");
    EXPECT_EQ(l.Child(4)->text, ")");

    // Y is tried before X.
    auto both = teditnode::CreateSubstituted(*Node(EditList, Kids(Text("y=x"))), "x", "u", "n", "y", "u", "n+1");
    EXPECT_EQ(both->Child(0)->Child(0)->text, "u");
    EXPECT_EQ(both->Child(0)->Child(1)->Child(0)->text, "n+1");
    EXPECT_EQ(both->Child(0)->Child(2)->text, "=u");

    // Copied after the substitution, so this also shows that CreateSubstituted left its source
    // tree as it was.
    auto copy = teditnode::CreateCopy(*root);
    EXPECT_EQ(copy->Child(0)->text, "exp(x)");
    EXPECT_EQ(copy->Child(0)->parent, copy.get());
}

std::vector<uint8_t> Written(const tfunctie& f)
{
    // The stored block serves as the measure of equality in the tests below: two formulas count as
    // equal when their bytes are equal.
    stream::MemoryStream m;
    WriteFunctie(m, f);
    return m.Bytes();
}

std::unique_ptr<tfunctie> ReadBack(const std::vector<uint8_t>& bytes, int32_t version = CurrentFunctieVersion)
{
    // The reader must stop exactly at the end of the block. A block carries no total length, so a
    // reader that takes too few or too many bytes would put whatever follows it in a stream out of
    // step.
    stream::MemoryStream m(bytes);
    auto f = CreateFunctieFromStream(m, version);
    EXPECT_EQ(m.Remaining(), 0);
    return f;
}

TEST(FunctieBlock, EmptyFormulaRoundTrip)
{
    tfunctie f;
    const std::vector<uint8_t> bytes = Written(f);
    // Only the start of the block is read field by field, to pin the layout; the fields after the
    // code length are covered by the byte comparison of the round trip.
    stream::MemoryStream m(bytes);
    EXPECT_EQ(stream::ReadInt32(m), AutomaticColour);
    EXPECT_EQ(stream::ReadByte(m), EditText);  // an edit tree of one node
    EXPECT_EQ(stream::ReadInt32(m), 0);
    EXPECT_EQ(stream::ReadInt32(m), 0);  // its text
    EXPECT_EQ(stream::ReadInt32(m), 0);  // constant count
    EXPECT_EQ(stream::ReadInt32(m), 0);  // code length
    auto g = ReadBack(bytes);
    EXPECT_EQ(Written(*g), bytes);
    EXPECT_EQ(g->penwidth, -1);
    EXPECT_TRUE(g->visible);
    EXPECT_TRUE(g->params && g->params->empty());
}

std::unique_ptr<tfunctie> SampleFormula()
{
    auto f = CreateFunctieFromText("a*sin(b x)+x^2", nullptr);
    std::string error;
    EXPECT_TRUE(f->Compile(tcompileoptions{}, error));
    f->usercolour = 0x00FF00;
    // The parameters set below are reached with at(), which throws when they do not exist, so the
    // compile that finds a and b has to succeed first.
    f->params->at(0).param = tparam{2, 3, 0.5L, -1, 9};
    f->params->at(1).param.maximum = 7;
    f->familysize = 4;
    f->domainfrom = -2;
    f->domainfromtext = "-2";
    f->name = "f";
    f->drawmode = 1;
    f->penwidth = 3;
    f->integerdomain = true;
    f->visible = false;
    return f;
}

TEST(FunctieBlock, WrittenAndReadBackIsEqual)
{
    auto f = SampleFormula();
    const std::vector<uint8_t> bytes = Written(*f);
    auto g = ReadBack(bytes);
    EXPECT_EQ(Written(*g), bytes);
    // The trace value is run-time only: neither written nor compared.
    f->params->at(0).param.tracevalue = 42;
    EXPECT_EQ(Written(*f), bytes);
    EXPECT_TRUE(g->compiledok);
    EXPECT_EQ(g->code, f->code);
    EXPECT_EQ(*g->params, *f->params);
    EXPECT_EQ(g->constcount, f->constcount);
    // The constants count from 1 here: slot 1 holds a and slot 2 holds b. With a = 2, b = 1 and x
    // = 1 the formula is 2*sin(1) + 1, about 2.683.
    g->constants[1] = 2;
    g->constants[2] = 1;
    bool ok;
    g->integerdomain = false;
    EXPECT_NEAR(double(EvaluateFunctie(*g, ok, 1)), 2 * std::sin(1.0) + 1, 1e-15);

    auto c = CopyFunctie(*f);
    EXPECT_EQ(Written(*c), bytes);
    // The caret is not part of the block, so equal bytes say nothing about it and the copy is
    // checked for it separately.
    EXPECT_EQ(c->edittree->current, c->edittree->Child(0));
    EXPECT_FALSE(c->edittree->Child(0)->caretatstart);
}

TEST(FunctieBlock, StoredCodeIsNeverRun)
{
    auto f = SampleFormula();
    f->code = std::string(1, char(204));  // a damaged code that the text does not give
    // Spoiled together with the code: reading must fill both again from the text of the tree. A
    // fresh sample formula gives the code to compare with.
    f->constants[1] = 12345;
    auto g = ReadBack(Written(*f));
    auto h = SampleFormula();
    EXPECT_EQ(g->code, h->code);
    EXPECT_NE(g->constants[1], 12345);

    // A block with code whose text does not compile is refused.
    auto bad = SampleFormula();
    // Only the text is broken; the code of the earlier compile stays. Code in a block claims that
    // the text once compiled, so a text that does not is taken as damage.
    bad->edittree->Child(0)->text = "sin(";
    stream::MemoryStream m(Written(*bad));
    EXPECT_THROW(CreateFunctieFromStream(m, CurrentFunctieVersion), stream::read_error);
    // The same block saved without code (the user's unfinished formula) is kept.
    bad->code.clear();
    bad->constcount = 0;
    auto kept = ReadBack(Written(*bad));
    EXPECT_EQ(kept->edittree->Child(0)->text, "sin(");
    EXPECT_TRUE(kept->code.empty());
    EXPECT_EQ(kept->params->size(), 2u);  // the stored parameter values stay

    // Deferred: the document compiles once it knows all its graphs.
    stream::MemoryStream d(Written(*SampleFormula()));
    // The null third argument puts off the compile. Although the block holds code, none of it is
    // taken over, and the constant count stays 0 until the caller compiles.
    auto later = CreateFunctieFromStream(d, CurrentFunctieVersion, nullptr);
    EXPECT_TRUE(later->code.empty());
    EXPECT_EQ(later->constcount, 0);
}

TEST(FunctieBlock, DamagedBlocksAreRefused)
{
    const std::vector<uint8_t> good = Written(*SampleFormula());
    // Cuts the block at 0, 7, 14 and so on, always short of its full size, so each try lacks at
    // least one byte. A partly filled formula must never be returned; the reader has to throw.
    for (size_t cut = 0; cut < good.size(); cut += 7) {
        stream::MemoryStream m(std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(cut)));
        EXPECT_THROW(CreateFunctieFromStream(m, CurrentFunctieVersion), stream::read_error) << cut;
    }
    // Overwrites four bytes with a count, lowest byte first as the stream stores it: 301 becomes
    // 2D 01 00 00. The good block itself is copied and stays whole for the next case.
    auto withlength = [&](size_t at, int32_t n) {
        std::vector<uint8_t> b = good;
        for (int i = 0; i < 4; ++i)
            b[at + size_t(i)] = uint8_t(uint32_t(n) >> (8 * i));
        stream::MemoryStream m(b);
        return m;
    };
    // The first text of the tree is at offset 4 + 1 + 4 (colour, kind, count) + node header.
    stream::MemoryStream longtext = withlength(4 + 5 + 5, 301);
    EXPECT_THROW(CreateFunctieFromStream(longtext, CurrentFunctieVersion), stream::read_error);
    // Offset 5 is the child count of the root, after four bytes of colour and one of kind. The
    // count of over a thousand million must end in a read_error and not in an attempt to reserve
    // room for that many nodes.
    stream::MemoryStream manychildren = withlength(5, 1 << 30);
    EXPECT_THROW(CreateFunctieFromStream(manychildren, CurrentFunctieVersion), stream::read_error);
    // The bytes are good here; the version number alone is the reason to refuse.
    stream::MemoryStream newer(good);
    EXPECT_THROW(CreateFunctieFromStream(newer, CurrentFunctieVersion + 1), stream::read_error);

    // Each level takes five bytes: the kind and a child count of 1, lowest byte first. A reader
    // that calls itself for each level needs a bound on the depth, or 100000 levels could exhaust
    // the stack before the data ends.
    std::vector<uint8_t> deep;  // a tree nested past any edited formula
    for (int i = 0; i < 100000; ++i) {
        deep.push_back(EditList);
        for (int k = 0; k < 4; ++k)
            deep.push_back(k == 0 ? 1 : 0);
    }
    std::vector<uint8_t> d = {0xFF, 0xFF, 0xFF, 0x7F};
    d.insert(d.end(), deep.begin(), deep.end());
    stream::MemoryStream dm(d);
    EXPECT_THROW(CreateFunctieFromStream(dm, CurrentFunctieVersion), stream::read_error);
}

// A block in the layout of an older file version.
std::vector<uint8_t> OldBlock(int32_t version, extended from, extended to, std::vector<extended> constants,
                              const std::string& text, int32_t colour = 0x123456)
{
    // The fields carry no tags, so their order and the version tests below must match the reader
    // exactly; one field too many or too few shifts all that follow.
    stream::MemoryStream m;
    stream::WriteInt32(m, colour);
    auto tree = Node(EditList, Kids(Text(text)));
    WriteEditNode(m, *tree);
    stream::WriteInt32(m, int32_t(constants.size()));
    for (extended c : constants)
        stream::WriteExtended(m, c);
    WriteCodeString(m, "");
    stream::WriteBool(m, false);
    stream::WriteInt32(m, 1);
    WriteShortString(m, "a");
    for (extended v : {1.5L, 0.5L, -3.0L, 3.0L})
        stream::WriteExtended(m, v);
    // The slider value was added in version 6. It differs from the start value 1.5, so a test can
    // see which of the two was used.
    if (version > 5)
        stream::WriteExtended(m, 2);
    stream::WriteInt32(m, 1);
    stream::WriteExtended(m, from);
    // From version 8 each domain bound is followed by the text it was typed as; for older blocks
    // the reader has to make that text from the number.
    if (version >= 8)
        WriteShortString(m, "");
    stream::WriteExtended(m, to);
    if (version >= 8)
        WriteShortString(m, "");
    stream::WriteBool(m, false);
    stream::WriteExtended(m, 0);
    WriteShortString(m, "a name longer than twenty");
    stream::WriteByte(m, 0);
    stream::WriteByte(m, 1);
    stream::WriteBool(m, true);
    if (version >= 5)
        stream::WriteBool(m, true);
    if (version >= 9)
        stream::WriteBool(m, false);
    if (version >= 10)
        stream::WriteBool(m, false);
    if (version >= 24)
        stream::WriteBool(m, true);
    if (version >= 27)
        stream::WriteInt32(m, 2);
    return m.Bytes();
}

TEST(FunctieBlock, OlderVersions)
{
    // The same stored colour is ignored up to version 25 and kept from version 26 on.
    EXPECT_EQ(ReadBack(OldBlock(25, -1e100L, 1e100L, {}, "a x"), 25)->usercolour, AutomaticColour);
    EXPECT_EQ(ReadBack(OldBlock(26, -1e100L, 1e100L, {}, "a x"), 26)->usercolour, 0x123456);

    // An upper bound of 3 gives the text "3", while -1e100 stands for no bound and gives an empty
    // text.
    auto v7 = ReadBack(OldBlock(7, -1e100L, 3, {}, "a x"), 7);
    EXPECT_EQ(v7->domainfromtext, "");
    EXPECT_EQ(v7->domaintotext, "3");
    // Here 1e37 is the old mark for no bound; it must become 1e100, or the domain would seem to
    // have a real limit.
    auto v7old = ReadBack(OldBlock(7, -1e37L, 1e37L, {}, "a x"), 7);
    EXPECT_EQ(v7old->domainfrom, -1e100L);
    EXPECT_EQ(v7old->domainto, 1e100L);
    EXPECT_EQ(v7old->domaintotext, "");
    // The name is cut to its first 20 characters.
    EXPECT_EQ(v7old->name, "a name longer than t");

    // Fields that version 4 did not have yet must come out with fixed defaults and not with
    // whatever bytes come next.
    auto v4 = ReadBack(OldBlock(4, -1e100L, 1e100L, {}, "a x"), 4);
    EXPECT_FALSE(v4->tablepointsonly);
    EXPECT_TRUE(v4->visible);
    EXPECT_TRUE(v4->tablemarkpoints);
    EXPECT_FALSE(v4->integerdomain);
    EXPECT_EQ(v4->penwidth, -1);
    EXPECT_EQ(v4->params->at(0).param.slidervalue, 1.5L);  // version 5 and lower: the start value
    EXPECT_EQ(v4->params->at(0).param.maximum, 3);

    auto v30 = ReadBack(OldBlock(30, -1e100L, 1e100L, {}, "a x"), 30);
    EXPECT_EQ(v30->params->at(0).param.slidervalue, 2);
    EXPECT_EQ(v30->penwidth, 2);

    // Version 3: a data table ended by the old marker 1e37 ends with 1e100.
    stream::MemoryStream m;
    stream::WriteInt32(m, 0);
    auto table = Node(EditList, Kids(Node(EditTable, Kids(Node(EditTablePoint), Node(EditTablePoint)))));
    table->Child(0)->Child(1)->xvalue = 1;
    table->Child(0)->Child(1)->yvalue = 5;
    // The tree is written byte by byte, because points of this version hold only x and y, without
    // the texts of later versions. The points are (0, 1e100), which has no value, and (1, 5).
    stream::WriteByte(m, EditList);
    stream::WriteInt32(m, 1);
    stream::WriteByte(m, EditTable);
    stream::WriteInt32(m, 2);
    for (int i = 0; i < 2; ++i) {
        stream::WriteByte(m, EditTablePoint);
        stream::WriteInt32(m, 0);
        stream::WriteExtended(m, extended(i));
        stream::WriteExtended(m, i == 0 ? 1e100L : 5);
    }
    // The table as constants: x and y of each point in turn, then the end marker. Counting from 1,
    // the marker is constants[5], which must read back as 1e100.
    const std::vector<extended> constants = {0, 1e100L, 1, 5, 1e37L};
    stream::WriteInt32(m, 5);
    for (extended c : constants)
        stream::WriteExtended(m, c);
    WriteCodeString(m, std::string{char(100), char(204)});
    stream::WriteBool(m, false);
    stream::WriteInt32(m, 0);
    stream::WriteInt32(m, 1);
    stream::WriteExtended(m, -1e100L);
    stream::WriteExtended(m, 1e100L);
    stream::WriteBool(m, false);
    stream::WriteExtended(m, 0);
    WriteShortString(m, "t");
    // These three single bytes close a block of this version; the flags added from version 5 on
    // are absent.
    for (int i = 0; i < 3; ++i)
        stream::WriteByte(m, 0);
    auto v3 = ReadBack(m.Bytes(), 3);
    ASSERT_EQ(v3->constcount, 5);
    EXPECT_EQ(v3->constants[5], 1e100L);
    EXPECT_EQ(v3->edittree->Child(0)->Child(0)->ytext, "");   // before version 15: derived
    EXPECT_EQ(v3->edittree->Child(0)->Child(1)->xtext, "1");
    bool ok;
    // x = 1 meets the second point, so the value is its y.
    EXPECT_EQ(EvaluateFunctie(*v3, ok, 1), 5);
    // Written now and read back, the point without a value keeps its empty text.
    auto again = ReadBack(Written(*v3));
    EXPECT_EQ(again->edittree->Child(0)->Child(0)->ytext, "");
    EXPECT_EQ(again->edittree->Child(0)->Child(0)->xtext, "0");
    EXPECT_EQ(Written(*again), Written(*v3));
}

TEST(FunctieObject, QueriesAndParameterExchange)
{
    // Blanks around a number do not matter for its value, and a text of blanks alone counts as
    // empty.
    auto f = CreateFunctieFromText(" 2.5 ", nullptr);
    EXPECT_EQ(f->value, 2.5L);
    EXPECT_TRUE(f->slidermode);
    EXPECT_EQ(f->pointsmode, 1);
    EXPECT_FALSE(f->IsEmpty());
    EXPECT_TRUE(CreateFunctieFromText("   ", nullptr)->IsEmpty());

    auto g = CreateFunctieFromText("x", nullptr);
    std::string error;
    g->Compile(tcompileoptions{}, error);
    g->slidermode = false;
    g->familysize = 5;
    // A family of 5 needs something to vary: without a parameter there is one curve. With the
    // parameter a the same settings give 5, and slider mode brings it back to 1, since a slider
    // shows one value at a time.
    EXPECT_EQ(g->CurveCount(), 1);  // no parameters
    auto p = CreateFunctieFromText("a x", nullptr);
    p->Compile(tcompileoptions{}, error);
    p->slidermode = false;
    p->familysize = 5;
    EXPECT_EQ(p->CurveCount(), 5);
    EXPECT_FALSE(p->HasSliders());
    // The name is matched without regard to case, so "A" finds a; what stops the change here is
    // the family mode, not the name. The same name does take effect once slider mode is on.
    p->SetSliderValues(tparam{0, 0, 0, -9, 9}, "A");
    EXPECT_EQ(p->params->at(0).param.maximum, 5);  // nothing in family mode
    p->slidermode = true;
    EXPECT_EQ(p->CurveCount(), 1);
    p->SetSliderValues(tparam{0, 7, 0, -9, 9}, "A");
    EXPECT_EQ(p->params->at(0).param.maximum, 9);
    EXPECT_EQ(p->params->at(0).param.slidervalue, 7);
    EXPECT_EQ(p->params->at(0).param.startvalue, 1);  // start value and step are never copied
    // Values are matched by parameter name. The slider value 3 is taken over, but the step of 2 is
    // not.
    tparamlist other = {{"a", tparam{4, 3, 2, -1, 1}}};
    p->TakeParameterValues(other);
    EXPECT_EQ(p->params->at(0).param.slidervalue, 3);
    EXPECT_EQ(p->params->at(0).param.step, 1);

    // A plain product is within the allowed set, a condition is not, and neither is a formula
    // without any code.
    EXPECT_TRUE(p->CodeInAllowedSet());
    auto q = CreateFunctieFromText("if(x>0;1;2)", nullptr);
    q->Compile(tcompileoptions{}, error);
    EXPECT_FALSE(q->CodeInAllowedSet());
    EXPECT_FALSE(tfunctie().CodeInAllowedSet());

    auto t = std::make_unique<tfunctie>();
    EXPECT_FALSE(t->IsTable());
    // The kind of the root node alone makes a formula a table.
    t->edittree->kind = EditTable;
    EXPECT_TRUE(t->IsTable());
}

TEST(StreamPrimitives, ShortTextsAndCode)
{
    stream::MemoryStream m;
    const std::string long255(255, 'q');
    WriteShortString(m, long255);
    // Longer than a short text can hold: 300 characters are cut to 255 on writing.
    WriteShortString(m, std::string(300, 'r'));
    WriteShortString(m, "");
    // The second byte is above 127, so it must survive as a raw byte whatever the sign of char.
    WriteCodeString(m, "\x64\xcc");
    WriteCodeString(m, "");
    WriteStringList(m, {"a", "", "bc"});
    m.Seek(0);
    // The stored length is one more than the 255 characters, so the reader must allow for 256 and
    // still give back 255.
    EXPECT_EQ(stream::ReadInt32(m), 256);
    m.Seek(0);
    EXPECT_EQ(ReadShortString(m), long255);  // comes back whole
    EXPECT_EQ(ReadShortString(m), std::string(255, 'r'));
    EXPECT_EQ(ReadShortString(m), "");
    EXPECT_EQ(ReadCodeString(m), "\x64\xcc");
    EXPECT_EQ(ReadCodeString(m), "");
    EXPECT_EQ(ReadStringList(m), (std::vector<std::string>{"a", "", "bc"}));
    EXPECT_EQ(m.Remaining(), 0);
}

}  // namespace
}  // namespace graphing
