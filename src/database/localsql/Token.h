#pragma once

#include <QString>

namespace qdl::db::sql {

enum class TokenKind {
  Name,        // bare word: keyword or name, told apart by the parser
  QuotedName,  // "..." : a name, a table path, or a text where no name can stand
  String,      // '...'
  Integer,
  Decimal,
  Symbol,  // punctuation and operators: , . ( ) * + - / || = <> != < <= > >= ;
  End,
};

// One token with the offset of its first character and the offset just past its last one.
struct Token {
  TokenKind kind = TokenKind::End;
  QString text;  // names and literals without their quotes; symbols as written
  int begin = 0;
  int end = 0;

  bool IsSymbol(const char* symbol) const {
    return kind == TokenKind::Symbol && text == QLatin1String(symbol);
  }
  // Keywords match bare names without letter case.
  bool IsKeyword(const char* keyword) const {
    return kind == TokenKind::Name &&
           text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
  }
};

// How a token is named in an error message: 'FORM', the end of the statement.
QString DescribeToken(const Token& token);

}  // namespace qdl::db::sql
