#pragma once

#include "database/Field.h"
#include "database/TypeCode.h"

#include <QString>

#include <array>
#include <optional>

namespace qdl::db {

// One field type of a text table schema and the program type code it reads as.
struct TextType {
  const char* name;  // as the schema spells it, matched without letter case
  TypeCode type;
};

inline constexpr std::array<TextType, 9> TextTypes = {{
    {"CHAR", TypeCode::String},
    {"FLOAT", TypeCode::Float},
    {"NUMBER", TypeCode::SmallInt},
    {"LONGINT", TypeCode::Integer},
    {"BOOL", TypeCode::Boolean},
    {"DATE", TypeCode::Date},
    {"TIME", TypeCode::Time},
    {"TIMESTAMP", TypeCode::DateTime},
    {"MONEY", TypeCode::Currency},
}};

// The type of a schema type name ("char", "LongInt"), or nullptr.
const TextType* FindTextType(const QString& name);

// The field as the program reports it: CHAR fields give their width, others 0.
Field MakeTextField(const QString& name, const TextType& type, int width, int decimals);

}  // namespace qdl::db

namespace qdl::db {

// The schema type and width a field of another format is written as: String CHAR of its size,
// SmallInt NUMBER 6, Integer and Word LONGINT 11, Boolean BOOL 1, Float and Expression FLOAT
// 20.6, Currency MONEY 20.2, BCD FLOAT 20.2, Date DATE 10, Time TIME 8, DateTime TIMESTAMP 19,
// Memo CHAR of its size. Nothing for binary types, which a text table cannot hold.
std::optional<NativeType> TextNativeFor(TypeCode type, int size);

}  // namespace qdl::db
