// The number-edit engine: the small expression engine behind the number field. A number field
// takes a plain number or a short formula (2p, 1/3, sqrt 2); the engine cuts the text into
// tokens (scanner.h) with the names of a table (functable.h), parses it into an expression
// graph (parser.h, dag.h) and computes its value. It never throws to its caller: an ok flag and
// the value 1e100 tell of a text that does not parse or cannot be computed. The rules of the
// field itself that need no window are in editrules.h; the control is common/numberedit/ui.
//
// This engine is separate from the data-set formula engine of stats/formula, although several of
// its classes have the same names; the namespace keeps them apart.
//
// Extension points (the graphing program builds its formula engine on these, without copies):
//
// - Name tables. TNameTable is made from any array of TMyfundesc rows, so a program keeps a table
//   of its own (with its own order of rows) beside NameTable(), the statistics programs' table.
//   At run time Invoegen adds entries (a user function, code 175, is stored as "[name]" and
//   carries its routine and data in TFunDesc), Toevoegendomein / verwijderdomein register and
//   remove variables as domains 100..103, FindFunctie / VerwijderFunctie look up and remove user
//   functions, and sequences are plain entries with codes 64..99. Compare, KeyOf, Find and
//   Invoegen are virtual.
// - Scanner. TScanner::NextToken is virtual and works over any TNameTable; a known name's token
//   carries its entry (TToken::desc). TParser::CreateScanner chooses the scanner of a parse.
// - Parser. TParser takes the name table to use. Parse(text, dag) runs the grammar on a work
//   buffer and leaves the graph in the caller's TDag, so a wrapper can register variables before
//   it, then fold and compile the graph after it. Every grammar level (ParseSum ... ParseNegation,
//   ParseKnownName) is virtual, and the parse state (scanner_, dag_, token_, the error) is
//   protected for derived parsers. maxlength sets the refused length.
// - Graph. TNode's fields are public and TDag::NewLeaf / NewOperatorNode append nodes that the
//   graph owns, so passes may rewrite nodes in place and add new ones. A function node keeps its
//   table entry in TNode::desc (user-function references for compiled code).
// - Evaluation. TDagEvaluator::Operation is virtual: a derived evaluator computes more codes and
//   hands the rest to the base. EvaluateExpressionText(text, ok, table) evaluates over any table.
// - Number field. CheckNumberText takes the formula evaluation as a function, and FormatEditNumber
//   and the stepping rules are plain functions; the control (ui/tnumberedit.h) has a virtual
//   EvaluateFormula and keeps its state protected, so the graphing program's number edit derives
//   from it and evaluates with its own engine.
#pragma once

#include "common/numberedit/dag.h"
#include "common/numberedit/editrules.h"
#include "common/numberedit/functable.h"
#include "common/numberedit/parser.h"
#include "common/numberedit/scanner.h"
#include "common/numberedit/tools.h"
