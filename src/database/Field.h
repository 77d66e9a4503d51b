#pragma once

#include "database/TypeCode.h"

#include <QString>

#include <vector>

namespace qdl::db {

// The table format a field comes from, kept with the field so a copy loses nothing.
enum class TableKind { Paradox, DBase, Text, Sqlite, Postgres };

// A field as its own format describes it: "A" width 30 for Paradox alpha, "N" 10.2 for dBase,
// "CHAR" 20 for a text table.
struct NativeType {
  TableKind kind = TableKind::Paradox;
  QString type;      // the format's own type name or letter
  int length = 0;    // the format's width or size byte
  int decimals = 0;  // decimals where the format has them
};

// One field of a table: name, program type code and size (characters for text fields, 0 where
// the type has none), with the native type it was read from.
struct Field {
  QString name;
  TypeCode type = TypeCode::String;
  int size = 0;
  NativeType native;
};

using FieldList = std::vector<Field>;

}  // namespace qdl::db
