#pragma once

namespace qdl::db {

// The program's field type codes, 0 to 16, as the field type table numbers them. Every field
// of every table format and every result column is reported in these codes.
enum class TypeCode : int {
  Expression = 0,  // no determined type
  String = 1,
  SmallInt = 2,
  Integer = 3,
  Word = 4,
  Boolean = 5,
  Float = 6,
  Currency = 7,
  BCD = 8,
  Date = 9,
  Time = 10,
  DateTime = 11,
  Byte = 12,
  VarByte = 13,
  Blob = 14,
  Memo = 15,
  Graphic = 16,
};

inline constexpr int TypeCodeCount = 17;

inline constexpr int ToInt(TypeCode code) {
  return static_cast<int>(code);
}

// The types whose values are numbers: they align right, sum and compare as numbers.
inline constexpr bool IsNumeric(TypeCode type) {
  switch (type) {
    case TypeCode::SmallInt:
    case TypeCode::Integer:
    case TypeCode::Word:
    case TypeCode::Float:
    case TypeCode::Currency:
    case TypeCode::BCD:
      return true;
    default:
      return false;
  }
}

// The types whose values are whole numbers.
inline constexpr bool IsWholeNumber(TypeCode type) {
  return type == TypeCode::SmallInt || type == TypeCode::Integer || type == TypeCode::Word;
}

}  // namespace qdl::db
