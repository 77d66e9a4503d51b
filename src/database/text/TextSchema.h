#pragma once

#include "database/text/TextTypes.h"

#include <QByteArray>
#include <QChar>
#include <QString>

#include <vector>

namespace qdl::db {

// One "FieldN = Name,Type,Width,Decimals,Offset" line of a schema.
struct TextFieldLayout {
  QString name;
  const TextType* type = nullptr;
  int width = 0;
  int decimals = 0;
  int offset = 0;  // 0-based start column of FIXED files
};

// A text table schema (.SCH): INI-like, keys without letter case.
struct TextSchema {
  QString tableName;
  bool varying = false;                // FILETYPE = VARYING; else FIXED
  QString charset;                     // CHARSET, a language driver name
  QChar delimiter = QLatin1Char('"');  // around CHAR values of VARYING files
  QChar separator = QLatin1Char(',');  // between values of VARYING files
  std::vector<TextFieldLayout> fields;
};

// Reads a schema; its bytes are taken as Latin-1, so a caller can re-encode the names to bytes
// and decode them in the table's page once CHARSET is known. Throws TableError naming the file and
// the line for an unknown key value, a field line that is not
// "Name,Type,Width[,Decimals[,Offset]]", an unknown type, a gap in the field numbers or a FIXED
// field that overlaps the one before.
TextSchema ParseTextSchema(const QByteArray& bytes, const QString& fileName);

// The schema text with CR LF lines, numbers zero-padded to two digits as the classic engine
// writes them: "Field1 = CustNo,LONGINT,11,00,00". The caller encodes it in the table's page.
QString FormatTextSchema(const TextSchema& schema);

}  // namespace qdl::db
