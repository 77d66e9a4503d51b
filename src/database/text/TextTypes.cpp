// The field types of text table schemas and the type codes they read as.
#include "database/text/TextTypes.h"

namespace qdl::db {

// Translates between schema type names and type codes. A name is looked up trimmed, and the
// pointer returned leads into a constant table, so it stays valid for the whole run. A field of
// another format gets its native type by type code, under a name this lookup finds again.
const TextType* FindTextType(const QString& name) {
  const QString key = name.trimmed();
  for (const TextType& type : TextTypes) {
    if (key.compare(QLatin1String(type.name), Qt::CaseInsensitive) == 0)
      return &type;
  }
  return nullptr;
}

Field MakeTextField(const QString& name, const TextType& type, int width, int decimals) {
  Field field;
  field.name = name;
  field.type = type.type;
  field.size = type.type == TypeCode::String ? width : 0;
  field.native.kind = TableKind::Text;
  field.native.type = QString::fromLatin1(type.name);
  field.native.length = width;
  field.native.decimals = decimals;
  return field;
}

}  // namespace qdl::db

namespace qdl::db {

std::optional<NativeType> TextNativeFor(TypeCode type, int size) {
  const auto native = [](const char* name, int width, int decimals = 0) {
    return NativeType{TableKind::Text, QString::fromLatin1(name), width, decimals};
  };
  switch (type) {
    case TypeCode::String:
    case TypeCode::Memo:
      // A CHAR width runs from 1 to 65535, so a String or Memo of size 0 gets no native type.
      if (size < 1 || size > 65535)
        return std::nullopt;
      return native("CHAR", size);
    case TypeCode::SmallInt:
      return native("NUMBER", 6);
    case TypeCode::Integer:
    case TypeCode::Word:
      return native("LONGINT", 11);
    case TypeCode::Boolean:
      return native("BOOL", 1);
    case TypeCode::Expression:
    case TypeCode::Float:
      return native("FLOAT", 20, 6);
    case TypeCode::Currency:
      return native("MONEY", 20, 2);
    case TypeCode::BCD:
      // Stored under the name FLOAT, a BCD field is looked up as Float afterwards, just as a Word
      // field becomes an Integer through LONGINT.
      return native("FLOAT", 20, 2);
    case TypeCode::Date:
      return native("DATE", 10);
    case TypeCode::Time:
      return native("TIME", 8);
    case TypeCode::DateTime:
      return native("TIMESTAMP", 19);
    default:
      return std::nullopt;
  }
}

}  // namespace qdl::db
