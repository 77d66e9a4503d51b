// The tokens of the program's SQL dialect.
#include "database/localsql/Lexer.h"

#include "database/DatabaseError.h"

#include <QCoreApplication>

namespace qdl::db::sql {

namespace {

// Letters are Unicode letters, so a name may start with an umlaut. Tokenize also uses this test to
// refuse a letter that directly follows a number.
bool IsNameStart(QChar c) {
  return c.isLetter() || c == QLatin1Char('_');
}
// Digits, $ and # continue a name but cannot start one: A#1 is one name, while #1 is refused at
// the #.
bool IsNamePart(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
         c == QLatin1Char('#');
}

[[noreturn]] void Fail(const QString& text, int offset, const QString& what) {
  throw SqlErrorAt(text, offset, what);
}

// Reads a quoted token starting at the opening quote; returns the offset after the closing one.
int ReadQuoted(const QString& text, int start, QChar quote, QString& value) {
  int i = start + 1;
  while (i < text.size()) {
    if (text.at(i) == quote) {
      // The pair must be tested before the single quote is taken as the end. In 'O''Brien' the
      // quote at offset 2 has another at 3, so one ' is appended and reading goes on at 4; the
      // quote at 9 stands alone and 10 is returned.
      if (i + 1 < text.size() && text.at(i + 1) == quote) {
        value.append(quote);
        i += 2;
        continue;
      }
      return i + 1;
    }
    value.append(text.at(i));
    ++i;
  }
  // The error points at the opening quote, because the text ran out and its end would not show
  // which quote was left open.
  Fail(text, start,
       quote == QLatin1Char('\'')
           ? QCoreApplication::translate("qdl::LocalSql", "the text starting here has no closing '")
           : QCoreApplication::translate("qdl::LocalSql",
                                         "the name starting here has no closing \""));
}

}  // namespace

// Words a token for the "found ..." half of the parser's errors. The End token has no text of its
// own, so it is described in words.
QString DescribeToken(const Token& token) {
  switch (token.kind) {
    case TokenKind::End:
      return QCoreApplication::translate("qdl::LocalSql", "the end of the statement");
    case TokenKind::String:
      return QStringLiteral("'%1'").arg(token.text);
    case TokenKind::QuotedName:
      return QStringLiteral("\"%1\"").arg(token.text);
    default:
      return QStringLiteral("'%1'").arg(token.text);
  }
}

DatabaseError SqlErrorAt(const QString& text, int offset, const QString& what) {
  Q_ASSERT(offset >= 0 && offset <= text.size());
  StatementPlace place{offset, 1, 1};
  for (int i = 0; i < offset && i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('\n')) {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  // One arg call fills all four markers in a single pass, so a %1 inside quoted statement text is
  // not replaced by accident.
  return DatabaseError(QCoreApplication::translate(
                           "qdl::LocalSql", "SQL error at position %1 (line %2, column %3): %4")
                           .arg(QString::number(offset + 1), QString::number(place.line),
                                QString::number(place.column), what),
                       place);
}

std::vector<Token> Tokenize(const QString& text) {
  std::vector<Token> tokens;
  int i = 0;
  const int size = static_cast<int>(text.size());
  while (true) {
    while (i < size && text.at(i).isSpace())
      ++i;
    // Must come before the symbols, or -- would be read as two minus signs. The line break is left
    // for the blank-skipping loop, and starting over also handles several comments in a row.
    if (i + 1 < size && text.at(i) == QLatin1Char('-') && text.at(i + 1) == QLatin1Char('-')) {
      while (i < size && text.at(i) != QLatin1Char('\n'))
        ++i;
      continue;
    }
    Token token;
    token.begin = i;
    // The End token is added even for an empty text, so the parser has at least one token to look
    // at.
    if (i >= size) {
      token.kind = TokenKind::End;
      token.end = i;
      tokens.push_back(token);
      return tokens;
    }
    const QChar c = text.at(i);
    if (IsNameStart(c)) {
      int j = i + 1;
      while (j < size && IsNamePart(text.at(j)))
        ++j;
      token.kind = TokenKind::Name;
      token.text = text.mid(i, j - i);
      i = j;
    } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < size && text.at(i + 1).isDigit())) {
      int j = i;
      bool decimal = false;
      while (j < size && text.at(j).isDigit())
        ++j;
      if (j < size && text.at(j) == QLatin1Char('.')) {
        decimal = true;
        ++j;
        while (j < size && text.at(j).isDigit())
          ++j;
      }
      if (j < size && (text.at(j) == QLatin1Char('e') || text.at(j) == QLatin1Char('E'))) {
        int k = j + 1;
        if (k < size && (text.at(k) == QLatin1Char('+') || text.at(k) == QLatin1Char('-')))
          ++k;
        // The exponent counts only if a digit follows: 2E-3 is one Decimal, while 1e stops before
        // the e and is refused below.
        if (k < size && text.at(k).isDigit()) {
          decimal = true;
          j = k;
          while (j < size && text.at(j).isDigit())
            ++j;
        }
      }
      // Without this, 12abc would become the number 12 and a name, which the parser would read as
      // an alias. The message shows the number with the first wrong character: '12a'.
      if (j < size && IsNameStart(text.at(j))) {
        Fail(text, i,
             QCoreApplication::translate("qdl::LocalSql", "'%1' is not a number")
                 .arg(text.mid(i, j - i + 1)));
      }
      token.kind = decimal ? TokenKind::Decimal : TokenKind::Integer;
      token.text = text.mid(i, j - i);
      i = j;
    } else if (c == QLatin1Char('\'')) {
      token.kind = TokenKind::String;
      i = ReadQuoted(text, i, c, token.text);
    } else if (c == QLatin1Char('"')) {
      token.kind = TokenKind::QuotedName;
      i = ReadQuoted(text, i, c, token.text);
    } else {
      static const char* const twoCharacter[] = {"||", "<>", "!=", "<=", ">="};
      token.kind = TokenKind::Symbol;
      // Pairs are tried before single characters, so <= does not fall apart into < and =. A lone |
      // or ! matches neither list and is refused.
      for (const char* symbol : twoCharacter) {
        if (text.mid(i, 2) == QLatin1String(symbol))
          token.text = QLatin1String(symbol);
      }
      if (token.text.isEmpty()) {
        if (!QStringLiteral(",.()*+-/=<>;").contains(c)) {
          Fail(text, i,
               QCoreApplication::translate("qdl::LocalSql",
                                           "the character '%1' is not part of the SQL language")
                   .arg(c));
        }
        token.text = QString(c);
      }
      i += static_cast<int>(token.text.size());
    }
    token.end = i;
    tokens.push_back(token);
  }
}

}  // namespace qdl::db::sql
