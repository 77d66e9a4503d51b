#pragma once

#include "database/DatabaseError.h"
#include "database/localsql/Token.h"

#include <QString>

#include <vector>

namespace qdl::db::sql {

// Splits a statement into tokens, ending with one End token. Quotes are doubled to stand for
// themselves ('O''Brien'). Comments (-- to the end of the line) are skipped.
// Example: "SELECT a.b FROM t" gives Name SELECT, Name a, Symbol ., Name b, Name FROM, Name t, End.
// Throws DatabaseError for an unclosed quote or a character no token starts with, naming the
// position (counted from 1).
std::vector<Token> Tokenize(const QString& text);

// The error of a fault at an offset into a statement, with its place kept beside the message:
// "SQL error at position 12 (line 2, column 3): what". The offset is at most the text's length
// (the end of the statement).
DatabaseError SqlErrorAt(const QString& text, int offset, const QString& what);

}  // namespace qdl::db::sql
