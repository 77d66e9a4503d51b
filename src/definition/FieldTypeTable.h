#pragma once

#include <QString>

#include <array>

namespace qdl {

// Type classes: two fields can be linked only when their classes are equal.
enum class TypeClass : int {
  LargeObject = 0,  // cannot be filtered
  Text = 1,
  Numeric = 2,  // code 0, the type of custom expressions, counts as numeric
  Date = 3,     // date and date-time
  Time = 4,
  ByteString = 6,
  Memo = 8,
  Logical = 9,
};

// One row of the field type table, indexed by the field type code 0 to 16.
struct FieldTypeInfo {
  const char* name;  // shown, translated, in the field editor's type list
  int defaultWidth;  // used when a field reports size 0
  TypeClass typeClass;
  const char* quote;  // put around literal values of this type in filters and SQL
  char alignment;     // initial alignment of a dropped field: 'L', 'R' or 'C'

  QString Name() const { return QString::fromLatin1(name); }
  QString Quote() const { return QString::fromLatin1(quote); }
};

inline constexpr std::array<FieldTypeInfo, 17> FieldTypes{{
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Expression"), 10, TypeClass::Numeric, "", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "String"), 0, TypeClass::Text, "'", 'L'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "SmallInt"), 10, TypeClass::Numeric, "", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Integer"), 10, TypeClass::Numeric, "", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Word"), 10, TypeClass::Numeric, "", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Boolean"), 5, TypeClass::Logical, "'", 'L'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Float"), 10, TypeClass::Numeric, "", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Currency"), 10, TypeClass::Numeric, "", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "BCD"), 8, TypeClass::Numeric, "", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Date"), 8, TypeClass::Date, "'", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Time"), 8, TypeClass::Time, "'", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "DateTime"), 10, TypeClass::Date, "'", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Byte"), 3, TypeClass::ByteString, "", 'R'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "VarByte"), 10, TypeClass::ByteString, "", 'C'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Blob"), 10, TypeClass::LargeObject, "", 'C'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Memo"), 50, TypeClass::Memo, "'", 'L'},
    {QT_TRANSLATE_NOOP("qdl::FieldTypes", "Graphic"), 10, TypeClass::LargeObject, "", 'C'},
}};

// The row of a type code; codes outside 0 to 16 (only from an edited report file) read as the
// Expression row, like a blank TYPE cell.
inline const FieldTypeInfo& FieldTypeFor(int code) {
  return (code >= 0 && code < static_cast<int>(FieldTypes.size()))
             ? FieldTypes[static_cast<size_t>(code)]
             : FieldTypes[0];
}

// The type code held in a TYPE cell: blank counts as 0. Throws ConversionError for a text that
// is not a whole number.
int TypeCodeOfCell(const QString& cell);

// How a reserved field name is matched.
enum class ReservedMatch { Contains, Equals };

struct ReservedName {
  const char* text;
  ReservedMatch match;
};

// Names that need double quotes in SQL, tried in this order.
inline constexpr std::array<ReservedName, 7> ReservedFieldNames{{
    {" ", ReservedMatch::Contains},
    {"Date", ReservedMatch::Equals},
    {"Time", ReservedMatch::Equals},
    {"DateTime", ReservedMatch::Equals},
    {"Order", ReservedMatch::Equals},
    {"Update", ReservedMatch::Equals},
    {"Password", ReservedMatch::Equals},
}};

}  // namespace qdl
