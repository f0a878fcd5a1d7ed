// The documents of the game-tree window: a set of trees as one binary ".games" file, and one tree
// as the ".efg" text of the extensive-form game format ("EFG 2 R").
//
// ".games" (little-endian; strings are short-string records, fractions tbreuk records):
//   int32 version (3 when written); int32 tree count (version 3 on; before it one tree)
//   tree:   int32 node count, int32 player count, players (string name, int32 colour), the root
//           node, byte reserved flag, extended zoom, comment record, string title,
//           string name (version 3 on)
//   node:   int32 number, x, y, dx, dy; strings branch name, node name, set name; fraction
//           probability; int32 range top, range bottom; int32 x 4 label rectangle, x 4 node
//           rectangle; int32 reserved, player (-1 none); int32 link count, links (node numbers);
//           int32 payoff count, fractions; extended outcome value; from version 2 a byte mixed
//           and, when it is 1, int32 count and that many fractions; int32 child count, children.
// Reading refuses, with stream::read_error, a file whose counts do not fit the bytes left, whose
// nodes are not numbered 0 .. count - 1 once each, whose links name no node, or whose nesting
// is deeper than MaxGameTreeDepth, or that has more than MaxGamePlayers real players; and with
// newer_version_error a version above 3. Nothing of a refused file is kept.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/stream/stream.h"
#include "stats/modules/games/gametree.h"

namespace stats {

inline constexpr int32_t GamesFileVersion = 3;
inline constexpr size_t MaxGamesFileBytes = size_t(64) << 20;
// Deeper trees are refused: every walk over a tree recurses once a level.
inline constexpr int32_t MaxGameTreeDepth = 2000;
// Trees with more real players are refused by both readers: every player holds lists of its own
// and a row of the player list, and a file names one in a few bytes.
inline constexpr int32_t MaxGamePlayers = 1000;

void SaveGameTree(tgamesboom& t, stream::Stream& s);
// version: the file's version, which says which fields a tree record has.
std::unique_ptr<tgamesboom> ReadGameTree(stream::Stream& s, int32_t version);

void SaveGamesSet(tgamesarray& set, stream::Stream& s);
// setname names the single tree of an older file (its file name before the first ".").
std::unique_ptr<tgamesarray> ReadGamesSet(stream::Stream& s, const std::string& setname);
// Writes the file atomically; stream::io_error when it cannot be written.
void SaveGamesFile(tgamesarray& set, const std::string& path);
// A path, or an http or https address (a failed download gives the example set). Throws
// stream::read_error or stream::io_error for a file that cannot be read, newer_version_error for
// a newer one.
std::unique_ptr<tgamesarray> ReadGamesFile(const std::string& nameOrAddress);

// The most an ".efg" import makes before it refuses the file (stream::read_error): nodes, payoff
// entries (a payoff per player at every end node) and information-set links (every member of a
// set links every other one).
inline constexpr size_t MaxEfgNodes = 20000;
inline constexpr size_t MaxEfgPayoffs = 200000;
inline constexpr size_t MaxEfgLinks = 1000000;

// ".efg": the lines of one tree, and a tree from such lines (tolerant: what it cannot read it
// leaves out, but a tree beyond the limits above is refused). The window names the imported tree
// and links its information sets.
std::vector<std::string> ExportEfg(tgamesboom& t);
std::unique_ptr<tgamesboom> CreateFromEfg(const std::vector<std::string>& lines);
// The nodes with children that share their .efg information-set number and player form one
// information set.
void LinkEfgInfosets(tgamestak& root);
// A whole import from a file: read (capped), built, named after the file, sets linked.
std::unique_ptr<tgamesboom> ReadEfgFile(const std::string& path);
void SaveEfgFile(tgamesboom& t, const std::string& path);

}  // namespace stats
