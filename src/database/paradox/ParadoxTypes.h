#pragma once

#include "database/Field.h"
#include "database/TypeCode.h"

#include <QChar>

#include <array>
#include <optional>

namespace qdl::db {

// How one Paradox field type is stored and which program type code it reads as.
struct ParadoxType {
  unsigned char code;  // the type byte of the header's field array
  char letter;         // the letter Paradox shows: A, N, $, ...
  TypeCode type;
  int minSize;  // bytes the field takes in a record (BCD: 17 whatever the size byte)
  int maxSize;
  bool blob;  // leader and a pointer into the .MB file
};

// Every Paradox field type, 3.0 to 7.0. The alpha and bytes sizes are the field's width, memo and
// blob sizes include the 10-byte pointer after the leader.
inline constexpr std::array<ParadoxType, 17> ParadoxTypes = {{
    {0x01, 'A', TypeCode::String, 1, 255, false},
    {0x02, 'D', TypeCode::Date, 4, 4, false},
    {0x03, 'S', TypeCode::SmallInt, 2, 2, false},
    {0x04, 'I', TypeCode::Integer, 4, 4, false},
    {0x05, '$', TypeCode::Currency, 8, 8, false},
    {0x06, 'N', TypeCode::Float, 8, 8, false},
    {0x09, 'L', TypeCode::Boolean, 1, 1, false},
    {0x0C, 'M', TypeCode::Memo, 11, 250, true},
    {0x0D, 'B', TypeCode::Blob, 10, 250, true},
    {0x0E, 'F', TypeCode::Memo, 10, 250, true},
    {0x0F, 'O', TypeCode::Blob, 10, 250, true},
    {0x10, 'G', TypeCode::Graphic, 10, 250, true},
    {0x14, 'T', TypeCode::Time, 4, 4, false},
    {0x15, '@', TypeCode::DateTime, 8, 8, false},
    {0x16, '+', TypeCode::Integer, 4, 4, false},
    {0x17, '#', TypeCode::BCD, 17, 17, false},
    {0x18, 'Y', TypeCode::Byte, 1, 255, false},
}};

inline constexpr unsigned char ParadoxBcdCode = 0x17;
inline constexpr int ParadoxBcdBytes = 17;

// The type of a header type byte, or nullptr for an unknown one.
const ParadoxType* FindParadoxType(int code);
// The type of a letter ("A", "N", "$", ...), or nullptr.
const ParadoxType* FindParadoxTypeByLetter(QChar letter);

// The field as the program reports it: String and Bytes fields give their width as size,
// every other type 0; the native type keeps the letter, the size byte and the BCD decimals.
Field MakeParadoxField(const QString& name, const ParadoxType& type, int sizeByte);

}  // namespace qdl::db

namespace qdl::db {

// The Paradox type a field of another format is written as, from its type code and size:
// String A (size 1 to 255), SmallInt S, Integer and Word I, Boolean L, Float and Expression N,
// Currency $, BCD # (2 decimals), Date D, Time T, DateTime @, Byte Y, VarByte and Blob B,
// Memo M (10 characters in the record), Graphic G. Nothing when the size does not fit.
std::optional<NativeType> ParadoxNativeFor(TypeCode type, int size);

}  // namespace qdl::db
