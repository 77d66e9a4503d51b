// How each Paradox field type is stored and which type code it reads as.
#include "database/paradox/ParadoxTypes.h"

namespace qdl::db {

const ParadoxType* FindParadoxType(int code) {
  // The result points into the constant table, so callers may keep it and must not delete it.
  for (const ParadoxType& type : ParadoxTypes) {
    if (type.code == code)
      return &type;
  }
  return nullptr;
}

const ParadoxType* FindParadoxTypeByLetter(QChar letter) {
  for (const ParadoxType& type : ParadoxTypes) {
    // Letters match in either case, so 'a' finds the alpha type.
    if (QLatin1Char(type.letter) == letter.toUpper())
      return &type;
  }
  return nullptr;
}

Field MakeParadoxField(const QString& name, const ParadoxType& type, int sizeByte) {
  Field field;
  field.name = name;
  field.type = type.type;
  // An alpha field of 20 gets size 20 and native length 20, an N field size 0 and native length 8.
  // BCD with size byte 2 gets native length 17 and 2 decimals.
  const bool sized = type.type == TypeCode::String || type.type == TypeCode::Byte;
  field.size = sized ? sizeByte : 0;
  field.native.kind = TableKind::Paradox;
  field.native.type = QString(QLatin1Char(type.letter));
  if (type.code == ParadoxBcdCode) {
    field.native.length = ParadoxBcdBytes;
    field.native.decimals = sizeByte;
  } else {
    field.native.length = sizeByte;
  }
  return field;
}

}  // namespace qdl::db

namespace qdl::db {

std::optional<NativeType> ParadoxNativeFor(TypeCode type, int size) {
  const auto native = [](char letter, int length, int decimals = 0) {
    return NativeType{TableKind::Paradox, QString(QLatin1Char(letter)), length, decimals};
  };
  switch (type) {
    case TypeCode::String:
      if (size < 1 || size > 255)
        return std::nullopt;
      return native('A', size);
    case TypeCode::SmallInt:
      return native('S', 2);
    case TypeCode::Integer:
    case TypeCode::Word:
      return native('I', 4);
    case TypeCode::Boolean:
      return native('L', 1);
    case TypeCode::Expression:
    case TypeCode::Float:
      return native('N', 8);
    case TypeCode::Currency:
      return native('$', 8);
    case TypeCode::BCD:
      return native('#', ParadoxBcdBytes, 2);
    case TypeCode::Date:
      return native('D', 4);
    case TypeCode::Time:
      return native('T', 4);
    case TypeCode::DateTime:
      return native('@', 8);
    case TypeCode::Byte:
      if (size < 1 || size > 255)
        return std::nullopt;
      return native('Y', size);
    case TypeCode::VarByte:
    case TypeCode::Blob:
      // 10 bytes are just the pointer, so a blob with content goes to the .MB file; the 20 of a
      // memo leave 10 for its first bytes.
      return native('B', 10);
    case TypeCode::Memo:
      return native('M', 20);
    case TypeCode::Graphic:
      return native('G', 10);
  }
  return std::nullopt;
}

}  // namespace qdl::db
