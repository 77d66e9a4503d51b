// A statement of the program's dialect written for a server: names spelled as it spells them.
#include "database/engine/ServerStatement.h"

#include "database/DatabaseError.h"
#include "database/localsql/Lexer.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace qdl::db {

namespace {

using sql::Token;
using sql::TokenKind;

// Replaces the characters [begin, end) of the statement as it came in. The positions are those the
// lexer gave, so they hold only while the text before them is unchanged.
struct Edit {
  int begin;
  int end;
  QString text;
};

// A quote inside the name is doubled, as SQL asks: a"b becomes "a""b".
QString Quoted(const QString& name) {
  QString inner = name;
  inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + inner + QLatin1Char('"');
}

// Words that are never names here: those of the program's statements and common SQL.
bool IsSqlWord(const Token& token) {
  static const QSet<QString> words = {
      QStringLiteral("select"), QStringLiteral("distinct"),  QStringLiteral("all"),
      QStringLiteral("from"),   QStringLiteral("where"),     QStringLiteral("group"),
      QStringLiteral("order"),  QStringLiteral("by"),        QStringLiteral("having"),
      QStringLiteral("and"),    QStringLiteral("or"),        QStringLiteral("not"),
      QStringLiteral("is"),     QStringLiteral("null"),      QStringLiteral("in"),
      QStringLiteral("like"),   QStringLiteral("ilike"),     QStringLiteral("between"),
      QStringLiteral("escape"), QStringLiteral("as"),        QStringLiteral("asc"),
      QStringLiteral("desc"),   QStringLiteral("on"),        QStringLiteral("join"),
      QStringLiteral("inner"),  QStringLiteral("left"),      QStringLiteral("right"),
      QStringLiteral("full"),   QStringLiteral("outer"),     QStringLiteral("cross"),
      QStringLiteral("case"),   QStringLiteral("when"),      QStringLiteral("then"),
      QStringLiteral("else"),   QStringLiteral("end"),       QStringLiteral("true"),
      QStringLiteral("false"),  QStringLiteral("unknown"),   QStringLiteral("union"),
      QStringLiteral("except"), QStringLiteral("intersect"), QStringLiteral("limit"),
      QStringLiteral("offset"), QStringLiteral("with"),      QStringLiteral("values"),
      QStringLiteral("using"),  QStringLiteral("natural"),   QStringLiteral("nulls"),
      QStringLiteral("first"),  QStringLiteral("last"),      QStringLiteral("cast"),
      QStringLiteral("some"),   QStringLiteral("any"),       QStringLiteral("exists")};
  return token.kind == TokenKind::Name && words.contains(token.text.toLower());
}

// The last token of an expression, after which a bare name is a column alias.
bool EndsExpression(const Token& token) {
  switch (token.kind) {
    case TokenKind::Name:
      // In "a AND b" the b follows a word of SQL, so it is an operand and not an alias.
      return !IsSqlWord(token);
    case TokenKind::QuotedName:
    case TokenKind::String:
    case TokenKind::Integer:
    case TokenKind::Decimal:
      return true;
    case TokenKind::Symbol:
      return token.text == QLatin1String(")") || token.text == QLatin1String("*");
    default:
      return false;
  }
}

// Both lists hold positions in the token vector, not in the text.
struct ColumnAliasTokens {
  std::vector<size_t> bare;
  std::vector<size_t> quoted;  // kept exactly as written, never respelled as a table's name
};

// The column aliases of every select list: the last token of an item when it follows AS or the
// end of an expression.
ColumnAliasTokens ColumnAliases(const std::vector<Token>& tokens) {
  ColumnAliasTokens aliases;
  // One entry per open parenthesis: whether a select list is open at that depth.
  std::vector<bool> selectAt = {false};
  // One start serves all depths. A nested SELECT overwrites it, but its value still lies before
  // the end of the outer item, and closeItem uses it only to see that the item has two tokens or
  // more.
  size_t itemStart = 0;
  // The end is the index of the token that closes the item, so the item's last token is at end -
  // 1. In "SELECT a b FROM t" the item starts at 1 and FROM is 3: b is the last token, a the one
  // before it, and b is an alias. A lone "a" is too short to have one.
  const auto closeItem = [&](size_t end) {
    if (!selectAt.back() || end < itemStart + 2)
      return;
    const Token& last = tokens[end - 1];
    const Token& before = tokens[end - 2];
    if (!before.IsKeyword("AS") && !EndsExpression(before))
      return;
    if (last.kind == TokenKind::QuotedName)
      aliases.quoted.push_back(end - 1);
    else if (last.kind == TokenKind::Name && !IsSqlWord(last))
      aliases.bare.push_back(end - 1);
  };
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    // A select list without FROM, as in "SELECT 1 x", is closed by the end of the text.
    if (token.kind == TokenKind::End) {
      closeItem(i);
      break;
    }
    if (token.IsSymbol("(")) {
      // Each parenthesis starts with no select list open, so the comma in "coalesce(a, b) c" does
      // not split the item around it.
      selectAt.push_back(false);
    } else if (token.IsSymbol(")")) {
      closeItem(i);
      // The outermost entry stays even when a closing parenthesis has no partner, as back() needs
      // an element.
      if (selectAt.size() > 1)
        selectAt.pop_back();
    } else if (token.IsKeyword("SELECT")) {
      selectAt.back() = true;
      itemStart = i + 1;
      while (itemStart < tokens.size() &&
             (tokens[itemStart].IsKeyword("DISTINCT") || tokens[itemStart].IsKeyword("ALL")))
        ++itemStart;
    } else if (selectAt.back() && token.IsSymbol(",")) {
      closeItem(i);
      itemStart = i + 1;
    } else if (selectAt.back() && (token.IsKeyword("FROM") || token.IsSymbol(";"))) {
      closeItem(i);
      // The commas after FROM separate tables, not items. A further SELECT, as after UNION, opens
      // the list again.
      selectAt.back() = false;
    }
  }
  return aliases;
}

// The name as the server reads it unquoted: only ASCII letters change case.
QString Folded(const QString& name, NameFolding folding) {
  QString folded = name;
  for (QChar& c : folded) {
    // In ASCII a capital and its small letter are 32 apart. With None neither test holds and the
    // name stays as it is.
    if (folding == NameFolding::Lower && c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
      c = QChar(c.unicode() + 32);
    if (folding == NameFolding::Upper && c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      c = QChar(c.unicode() - 32);
  }
  return folded;
}

}  // namespace

// Gathers all changes as edits against the original text and applies them together at the end. An
// alias is never also a candidate for respelling, so no two edits cover the same token.
QString ServerStatementText(const QString& text, const ServerNames& names, NameFolding folding) {
  std::vector<Token> tokens;
  try {
    tokens = sql::Tokenize(text);
  } catch (const DatabaseError&) {
    return text;
  }
  std::vector<Edit> edits;
  for (size_t i = 1; i < tokens.size(); ++i) {
    // The edit runs from the start of NOT to the end of "=", so whatever stands between the two
    // goes with them.
    if (tokens[i].IsSymbol("=") && tokens[i - 1].IsKeyword("NOT"))
      edits.push_back({tokens[i - 1].begin, tokens[i].end, QStringLiteral("<>")});
  }
  const ColumnAliasTokens aliases = ColumnAliases(tokens);
  for (size_t index : aliases.bare) {
    if (folding == NameFolding::None)
      break;
    edits.push_back({tokens[index].begin, tokens[index].end, Quoted(tokens[index].text)});
  }

  if (names) {
    // Names that are neither aliases nor words of SQL nor function names.
    std::vector<size_t> candidates;
    // Each name once, however often the statement uses it, so that the server is asked one time
    // for all of them.
    QStringList lower;
    for (size_t i = 0; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      const bool name = token.kind == TokenKind::QuotedName ||
                        (token.kind == TokenKind::Name && !IsSqlWord(token));
      const auto isAlias = [i](const std::vector<size_t>& list) {
        return std::find(list.begin(), list.end(), i) != list.end();
      };
      if (!name || isAlias(aliases.bare) || isAlias(aliases.quoted))
        continue;
      // In "Sum(x)" the word Sum is left alone, even if some column is called sum.
      if (i + 1 < tokens.size() && tokens[i + 1].IsSymbol("("))
        continue;
      candidates.push_back(i);
      if (!lower.contains(token.text.toLower()))
        lower << token.text.toLower();
    }
    // Without candidates the server is not asked at all.
    if (!candidates.empty()) {
      QHash<QString, QStringList> spellings;
      QSet<QString> exact;
      for (const QString& spelling : names(lower)) {
        spellings[spelling.toLower()] << spelling;
        exact.insert(spelling);
      }
      for (size_t index : candidates) {
        const Token& token = tokens[index];
        // What the server would look up if the token stayed as written. With Lower, an unquoted
        // Orders is read as orders, and if the server has just that name nothing needs to change.
        const QString asRead =
            token.kind == TokenKind::QuotedName ? token.text : Folded(token.text, folding);
        if (exact.contains(asRead))
          continue;
        QStringList matches = spellings.value(token.text.toLower());
        // The same spelling may come back more than once, which must not look like a choice
        // between two.
        matches.removeDuplicates();
        // With both "Orders" and "ORDERS" on the server the statement does not say which is meant,
        // so the name goes as written.
        if (matches.size() == 1)
          edits.push_back({token.begin, token.end, Quoted(matches.first())});
      }
    }
  }
  // From the last edit to the first: a replacement that changes the length moves only the text
  // behind it, so the positions still to be used stay right.
  std::sort(edits.begin(), edits.end(),
            [](const Edit& a, const Edit& b) { return a.begin > b.begin; });
  QString result = text;
  for (const Edit& edit : edits)
    result.replace(edit.begin, edit.end - edit.begin, edit.text);
  return result;
}

QString WithoutFinalOrderBy(const QString& statement) {
  std::vector<Token> tokens;
  try {
    tokens = sql::Tokenize(statement);
  } catch (const DatabaseError&) {
    return statement;
  }
  int depth = 0;
  // Where the last ORDER outside parentheses begins in the text, or -1. One in a subquery or in
  // OVER (...) is at a greater depth and does not count.
  int orderAt = -1;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (token.IsSymbol("(")) {
      ++depth;
    } else if (token.IsSymbol(")")) {
      --depth;
    } else if (depth == 0 && token.IsKeyword("ORDER") && i + 1 < tokens.size() &&
               tokens[i + 1].IsKeyword("BY")) {
      orderAt = token.begin;
    } else if (depth == 0 && orderAt >= 0 &&
               (token.IsKeyword("LIMIT") || token.IsKeyword("OFFSET") || token.IsKeyword("FETCH") ||
                token.IsKeyword("FOR") || token.IsSymbol(";"))) {
      // A semicolon after the ORDER BY also leaves the statement as it is; BareStatement takes one
      // off.
      return statement;
    }
  }
  // Without an ORDER BY the text comes back untrimmed: WithReversedOrder compares it with what it
  // passed in to learn whether an order was removed.
  return orderAt < 0 ? statement : statement.left(orderAt).trimmed();
}

bool ChoosesItsRows(const QString& statement) {
  std::vector<Token> tokens;
  try {
    tokens = sql::Tokenize(statement);
  } catch (const DatabaseError&) {
    return true;
  }
  // Only words at depth 0 count, so the FOR in "substring(a FROM 1 FOR 2)" chooses no rows.
  int depth = 0;
  for (const Token& token : tokens) {
    if (token.IsSymbol("(")) {
      ++depth;
    } else if (token.IsSymbol(")")) {
      --depth;
    } else if (depth == 0 && (token.IsKeyword("LIMIT") || token.IsKeyword("OFFSET") ||
                              token.IsKeyword("FETCH") || token.IsKeyword("FOR"))) {
      return true;
    }
  }
  return false;
}

std::optional<QString> WithReversedOrder(const QString& statement) {
  const QString unordered = WithoutFinalOrderBy(statement);
  if (unordered == statement)
    return std::nullopt;
  std::vector<Token> tokens;
  try {
    tokens = sql::Tokenize(statement);
  } catch (const DatabaseError&) {
    return std::nullopt;
  }
  // The keys: the tokens after the last ORDER BY outside parentheses, cut at its commas.
  int depth = 0;
  // The last ORDER BY wins, as in WithoutFinalOrderBy, so the keys read here are those cut off
  // there.
  std::size_t keysFrom = 0;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    if (tokens[i].IsSymbol("("))
      ++depth;
    else if (tokens[i].IsSymbol(")"))
      --depth;
    else if (depth == 0 && tokens[i].IsKeyword("ORDER") && tokens[i + 1].IsKeyword("BY"))
      keysFrom = i + 2;
  }
  std::vector<std::pair<std::size_t, std::size_t>> keys;  // [first, last) tokens of each key
  std::size_t first = keysFrom;
  depth = 0;
  for (std::size_t i = keysFrom; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (token.IsSymbol("(")) {
      ++depth;
    } else if (token.IsSymbol(")")) {
      --depth;
    } else if (depth == 0 && (token.IsSymbol(",") || token.kind == TokenKind::End)) {
      // A key without tokens, as in "ORDER BY a,,b", cannot be reversed. Past this test each key
      // has at least one token, which the code below relies on.
      if (i == first)
        return std::nullopt;
      keys.emplace_back(first, i);
      first = i + 1;
    }
    if (token.kind == TokenKind::End)
      break;
  }
  QStringList reversed;
  for (auto [begin, end] : keys) {
    QString nulls;
    // NULLS comes off before the direction, as it stands behind it. "b DESC NULLS LAST" has four
    // tokens: two go here, DESC goes next, and b is left to be written as "b ASC NULLS FIRST".
    if (end - begin >= 3 && tokens[end - 2].IsKeyword("NULLS")) {
      if (tokens[end - 1].IsKeyword("FIRST"))
        nulls = QStringLiteral(" NULLS LAST");
      else if (tokens[end - 1].IsKeyword("LAST"))
        nulls = QStringLiteral(" NULLS FIRST");
      else
        return std::nullopt;
      end -= 2;
    }
    // A key without a direction is ascending, so its reverse is DESC.
    QString direction = QStringLiteral(" DESC");
    if (end - begin >= 2 &&
        (tokens[end - 1].IsKeyword("ASC") || tokens[end - 1].IsKeyword("DESC"))) {
      if (tokens[end - 1].IsKeyword("DESC"))
        direction = QStringLiteral(" ASC");
      --end;
    }
    for (std::size_t i = begin; i < end; ++i) {
      if (tokens[i].IsKeyword("USING"))
        return std::nullopt;
    }
    const int from = tokens[begin].begin;
    // The key is copied from the statement's text, so its expression stays exactly as written.
    reversed << statement.mid(from, tokens[end - 1].end - from) + direction + nulls;
  }
  // The line break matters: the text before it may end in a "--" comment, which would otherwise
  // swallow the new ORDER BY.
  return unordered + QStringLiteral("\nORDER BY ") + reversed.join(QStringLiteral(", "));
}

QString BareStatement(const QString& text) {
  // Up to its last token: a comment at its end would swallow what is put after the statement.
  try {
    const std::vector<Token> tokens = sql::Tokenize(text);
    auto last = tokens.rbegin();
    // Walks back over the end token and any semicolons; a text with nothing else gives an empty
    // string.
    while (last != tokens.rend() && (last->kind == TokenKind::End || last->IsSymbol(";")))
      ++last;
    return last == tokens.rend() ? QString() : text.left(last->end);
  } catch (const DatabaseError&) {
    // As the server reads it.
  }
  // For a text the lexer refuses, only blanks and semicolons can be taken off, in turn: "a ; ;"
  // gives "a". A comment at its end stays.
  QString bare = text.trimmed();
  while (bare.endsWith(QLatin1Char(';')))
    bare = bare.chopped(1).trimmed();
  return bare;
}

}  // namespace qdl::db
