// The field type letters of each .DBF dialect and the program's type codes they read as.
#include "database/dbase/DbaseTypes.h"

namespace qdl::db {

namespace {
// Compares letters exactly, so a lower-case letter finds nothing. The pointer leads into the
// constant table and stays valid; null means the letter is not listed, and callers must test for
// it.
const DbaseType* Find(char letter) {
  for (const DbaseType& type : DbaseTypes) {
    if (type.letter == letter)
      return &type;
  }
  return nullptr;
}
}  // namespace

TypeCode DbaseTypeCode(char letter, int length, int decimals, DbaseFlavor flavor) {
  if (letter == 'N' || letter == 'F') {
    if (decimals > 0)
      return TypeCode::Float;
    // Four characters hold at most 9999, which fits 16 bits, and nine hold at most 999999999,
    // which fits 32. Ten digits can pass 2147483647, so wider fields read as Float.
    if (length <= 4)
      return TypeCode::SmallInt;
    if (length <= 9)
      return TypeCode::Integer;
    return TypeCode::Float;
  }
  // Must come before the table lookup, which lists B as a Blob.
  if (letter == 'B' && flavor == DbaseFlavor::VisualFoxPro)
    return TypeCode::Float;
  const DbaseType* type = Find(letter);
  return type != nullptr ? type->type : TypeCode::Byte;
}

bool IsDbaseMemoType(char letter, DbaseFlavor flavor) {
  if (letter == 'B' && flavor == DbaseFlavor::VisualFoxPro)
    return false;
  const DbaseType* type = Find(letter);
  return type != nullptr && type->memo;
}

Field MakeDbaseField(const QString& name, char letter, int length, int decimals,
                     DbaseFlavor flavor) {
  Field field;
  field.name = name;
  field.type = DbaseTypeCode(letter, length, decimals, flavor);
  // Byte keeps its width as well as String, since a field with an unknown letter is a run of raw
  // bytes. For other types the width remains in native.length.
  field.size = (field.type == TypeCode::String || field.type == TypeCode::Byte) ? length : 0;
  field.native.kind = TableKind::DBase;
  field.native.type = QString(QLatin1Char(letter));
  field.native.length = length;
  field.native.decimals = decimals;
  return field;
}

}  // namespace qdl::db

namespace qdl::db {

std::optional<NativeType> DbaseNativeFor(TypeCode type, int size) {
  const auto native = [](char letter, int length, int decimals = 0) {
    return NativeType{TableKind::DBase, QString(QLatin1Char(letter)), length, decimals};
  };
  switch (type) {
    case TypeCode::String:
      if (size < 1 || size > 254)
        return std::nullopt;
      return native('C', size);
    case TypeCode::SmallInt:
      // The whole-number widths fit the longest value, sign included: -32768 takes 6 characters,
      // -2147483648 takes 11 and 65535 takes 5. Read back by DbaseTypeCode, N 6 becomes Integer
      // and N 11 Float.
      return native('N', 6);
    case TypeCode::Integer:
      return native('N', 11);
    case TypeCode::Word:
      return native('N', 5);
    case TypeCode::Boolean:
      return native('L', 1);
    case TypeCode::Expression:
    case TypeCode::Float:
      // Of the 20 characters, the point and six decimals take 7, which leaves 13 for the sign and
      // whole digits.
      return native('N', 20, 6);
    case TypeCode::Currency:
      return native('N', 20, 4);
    case TypeCode::BCD:
      return native('N', 20, 2);
    case TypeCode::Date:
      return native('D', 8);
    case TypeCode::Time:
      return native('C', 8);
    case TypeCode::DateTime:
      return native('C', 19);
    case TypeCode::Memo:
      return native('M', 10);
    case TypeCode::Byte:
    case TypeCode::VarByte:
    case TypeCode::Blob:
    case TypeCode::Graphic:
      return native('B', 10);
  }
  return std::nullopt;
}

}  // namespace qdl::db
