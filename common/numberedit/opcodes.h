// The operation codes that the suite's formula engines share, by name and by value: the number
// field's engine (common::numberedit), Curvello's engine on top of it and the statistics formula
// engine (stats::formula) all descend from one name table. Each engine's own code namespace
// takes these in and adds the codes only it has; a code that differs between the engines (the
// power operator, the argument separator's name) stays with its engine.
#pragma once

#include <cstdint>

namespace common::opcode {

inline constexpr uint8_t Minus = 128;
inline constexpr uint8_t Plus = 129;
inline constexpr uint8_t Times = 130;
inline constexpr uint8_t Divide = 131;
inline constexpr uint8_t Abs = 137;
inline constexpr uint8_t Sin = 144;
inline constexpr uint8_t Cos = 145;
inline constexpr uint8_t Log = 150;
inline constexpr uint8_t Sqrt = 151;
inline constexpr uint8_t Negate = 158;
inline constexpr uint8_t UnaryPlus = 161;
inline constexpr uint8_t Equal = 162;
inline constexpr uint8_t E = 163;
inline constexpr uint8_t Greater = 164;
inline constexpr uint8_t Less = 165;
inline constexpr uint8_t And = 166;
inline constexpr uint8_t Or = 167;
inline constexpr uint8_t Not = 168;
inline constexpr uint8_t If = 169;
inline constexpr uint8_t LessEqual = 172;
inline constexpr uint8_t GreaterEqual = 173;
inline constexpr uint8_t NotEqual = 174;
inline constexpr uint8_t UserFunction = 175;

}  // namespace common::opcode
