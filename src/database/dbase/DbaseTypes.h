#pragma once

#include "database/Field.h"
#include "database/TypeCode.h"

#include <array>
#include <optional>

namespace qdl::db {

// The dialects of the .DBF format, which give some type letters different meanings.
enum class DbaseFlavor { DBase, DBase7, FoxPro, VisualFoxPro };

// One dBase field type letter and the program type code it reads as.
struct DbaseType {
  char letter;
  TypeCode type;
  bool memo;  // a pointer into the memo file
};

// Every dBase and FoxPro field type. N and F are listed as Float: without decimals they read as
// SmallInt up to width 4 and Integer up to width 9 (DbaseTypeCode). B is a double in Visual
// FoxPro and a binary memo elsewhere; V and Q are Visual FoxPro's varchar and varbinary.
inline constexpr std::array<DbaseType, 17> DbaseTypes = {{
    {'C', TypeCode::String, false},
    {'N', TypeCode::Float, false},
    {'F', TypeCode::Float, false},
    {'D', TypeCode::Date, false},
    {'L', TypeCode::Boolean, false},
    {'M', TypeCode::Memo, true},
    {'T', TypeCode::DateTime, false},
    {'Y', TypeCode::Currency, false},
    {'I', TypeCode::Integer, false},
    {'+', TypeCode::Integer, false},
    {'O', TypeCode::Float, false},
    {'@', TypeCode::DateTime, false},
    {'B', TypeCode::Blob, true},
    {'G', TypeCode::Blob, true},
    {'P', TypeCode::Blob, true},
    {'V', TypeCode::String, false},
    {'Q', TypeCode::VarByte, false},
}};

// The type code of a field. Unknown letters read as raw bytes (Byte); B is Float in Visual
// FoxPro. Example: N width 6 decimals 0 gives Integer, N 12.2 gives Float.
TypeCode DbaseTypeCode(char letter, int length, int decimals, DbaseFlavor flavor);

// True when the letter's value lives in the memo file for this flavor.
bool IsDbaseMemoType(char letter, DbaseFlavor flavor);

// The field as the program reports it: String fields give their width, others 0.
Field MakeDbaseField(const QString& name, char letter, int length, int decimals,
                     DbaseFlavor flavor);

}  // namespace qdl::db

namespace qdl::db {

// The dBase type a field of another format is written as, from its type code and size: String
// C (1 to 254), SmallInt N 6, Integer N 11, Word N 5, Boolean L, Float and Expression N 20.6,
// Currency N 20.4, BCD N 20.2, Date D, Time C 8, DateTime C 19, Memo M, Byte, VarByte, Blob and
// Graphic B (a binary memo). Nothing when the size does not fit.
std::optional<NativeType> DbaseNativeFor(TypeCode type, int size);

}  // namespace qdl::db
