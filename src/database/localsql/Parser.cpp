// Parsing one SELECT statement into its syntax tree.
#include "database/localsql/Parser.h"

#include "database/DatabaseError.h"
#include "database/localsql/Lexer.h"
#include "database/localsql/SqlKeywords.h"

#include <QCoreApplication>

namespace qdl::db::sql {

namespace {

// Nesting deeper than this is refused rather than risking the stack.
constexpr int maxDepth = 200;
// Levels of the expression tree, operator chains included: the binder, the emitter and the tree's
// destruction recurse once per level, and SQLite itself refuses trees deeper than 1000.
constexpr int maxLevels = 500;

// A recursive descent parser with one method per level of binding: OR, AND, NOT, predicates,
// additive, multiplicative and unary operators, then primaries. Each method reads its operands
// through the next tighter one, and parentheses, function arguments and list items start again at
// Expression. The methods share position_, which only Take moves, and forward only. The first
// fault throws, so there is no recovery, and one object parses one statement.
class Parser {
 public:
  // The whole text is split before parsing starts, so an unclosed quote near the end is reported
  // ahead of a syntax error near the beginning.
  explicit Parser(const QString& text) : text_(text), tokens_(Tokenize(text)) {}

  // Reads the clauses in their one permitted order. An optional clause is recognized by its first
  // keyword; a clause out of place is left unread and fails at the check for the end.
  ParsedSelect Statement() {
    ParsedSelect select;
    Expect("SELECT");
    if (AcceptKeyword("DISTINCT")) {
      select.distinct = true;
    } else {
      // ALL is the default, so it is taken and leaves no trace in the tree.
      AcceptKeyword("ALL");
    }
    do {
      select.items.push_back(SelectItem());
    } while (AcceptSymbol(","));
    Expect("FROM");
    FromList(select);
    if (AcceptKeyword("WHERE"))
      select.where = Expression();
    if (AcceptKeyword("GROUP")) {
      Expect("BY");
      do {
        select.groupBy.push_back(Expression());
      } while (AcceptSymbol(","));
    }
    // HAVING is read whether or not a GROUP BY came before it.
    if (AcceptKeyword("HAVING"))
      select.having = Expression();
    if (AcceptKeyword("ORDER")) {
      Expect("BY");
      do {
        ParsedOrderItem item;
        // A select-list position such as ORDER BY 2 arrives here as an ordinary integer literal;
        // the parser gives it no special meaning.
        item.expr = Expression();
        if (AcceptKeyword("DESC")) {
          item.descending = true;
        } else {
          AcceptKeyword("ASC");
        }
        select.orderBy.push_back(std::move(item));
      } while (AcceptSymbol(","));
    }
    // One closing semicolon is allowed. A second one, or another statement after it, fails the
    // check that follows.
    AcceptSymbol(";");
    if (Peek().kind != TokenKind::End)
      Fail(QCoreApplication::translate("qdl::LocalSql", "the end of the statement"));
    return select;
  }

 private:
  // Looking ahead past the last token gives the End token, so callers may ask for Peek(2) without
  // checking how much is left.
  const Token& Peek(int ahead = 0) const {
    const size_t index = std::min(position_ + ahead, tokens_.size() - 1);
    return tokens_[index];
  }
  // Stays on the End token once it is reached, so position_ remains a valid index. The reference
  // returned outlives later calls because tokens_ does not change after construction; ColumnOrStar
  // and FunctionCall depend on that.
  const Token& Take() {
    const Token& token = tokens_[position_];
    if (position_ + 1 < tokens_.size())
      ++position_;
    return token;
  }
  // The end of the token taken last, not the start of the next, so the range of a node leaves out
  // blanks and comments that follow it.
  int LastEnd() const { return position_ > 0 ? tokens_[position_ - 1].end : 0; }

  // Reports the token not yet taken, so a caller has to fail before it takes the token it objects
  // to.
  [[noreturn]] void Fail(const QString& expected) const {
    const Token& token = Peek();
    throw SqlErrorAt(text_, token.begin,
                     QCoreApplication::translate("qdl::LocalSql", "expected %1, found %2")
                         .arg(expected, DescribeToken(token)));
  }

  // Moves on only when the keyword matches. On false nothing has changed, so callers can try one
  // word after another.
  bool AcceptKeyword(const char* keyword) {
    if (!Peek().IsKeyword(keyword))
      return false;
    Take();
    return true;
  }
  bool AcceptSymbol(const char* symbol) {
    if (!Peek().IsSymbol(symbol))
      return false;
    Take();
    return true;
  }
  void Expect(const char* keyword) {
    if (!AcceptKeyword(keyword))
      Fail(QString::fromLatin1(keyword));
  }
  void ExpectSymbol(const char* symbol) {
    if (!AcceptSymbol(symbol))
      Fail(QStringLiteral("'%1'").arg(QLatin1String(symbol)));
  }

  // Only unquoted names can be reserved: a word on the list still works as a table, field or alias
  // when written in double quotes.
  static bool IsReserved(const Token& token) {
    if (token.kind != TokenKind::Name)
      return false;
    // Words that end an expression or a list, so they never stand as an alias without AS.
    return IsKeyword(KeywordDialect::Local, token.text);
  }
  // A name that may stand as an alias or correlation name without AS.
  bool PeekAliasName() const {
    const Token& token = Peek();
    return token.kind == TokenKind::QuotedName ||
           (token.kind == TokenKind::Name && !IsReserved(token));
  }
  // The strict form, for use after AS, where a name must follow. A reserved word is refused here
  // too unless it is quoted.
  QString AliasName() {
    if (!PeekAliasName())
      Fail(QCoreApplication::translate("qdl::LocalSql", "a name"));
    return Take().text;
  }

  ParsedSelectItem SelectItem() {
    ParsedSelectItem item;
    item.begin = Peek().begin;
    // A bare * is accepted only here and in FunctionCall; Primary has no case for it. T.* takes
    // the other branch and is recognized in ColumnOrStar.
    if (Peek().IsSymbol("*")) {
      auto star = std::make_unique<ParsedStar>();
      star->begin = Take().begin;
      star->end = LastEnd();
      item.expr = std::move(star);
    } else {
      item.expr = Expression();
    }
    // Set before the alias is read, so the range covers the expression alone. It can be wider than
    // the expression's own range: for (a+b) x the item spans (a+b), the node only a+b.
    item.end = LastEnd();
    if (AcceptKeyword("AS")) {
      item.alias = AliasName();
    } else if (PeekAliasName()) {
      // T."Alias": the table in front of a quoted alias only says which table it belongs to.
      if (Peek().kind == TokenKind::Name && Peek(1).IsSymbol(".") &&
          Peek(2).kind == TokenKind::QuotedName) {
        // Drops the table name and the dot without checking them: in T.Name T."Customer" the alias
        // is Customer. Without the look two tokens ahead, T would become the alias and the dot an
        // error.
        Take();
        Take();
      }
      item.alias = Take().text;
    }
    return item;
  }

  ParsedTableRef TableRef() {
    ParsedTableRef table;
    const Token& token = Peek();
    table.begin = token.begin;
    if (token.kind == TokenKind::QuotedName) {
      table.quoted = true;
    } else if (token.kind != TokenKind::Name || IsReserved(token)) {
      Fail(QCoreApplication::translate("qdl::LocalSql", "a table name"));
    }
    // The text comes without its quotes, so the quoted flag is what still tells a path or file
    // name from a bare name.
    table.name = Take().text;
    if (AcceptKeyword("AS")) {
      table.correlation = AliasName();
    } else if (PeekAliasName()) {
      table.correlation = Take().text;
    }
    return table;
  }

  // Builds a flat list in written order; each join type and condition is stored with the table on
  // its right. The loop ends at the first token that is neither a comma nor a join word and leaves
  // it for Statement.
  void FromList(ParsedSelect& select) {
    ParsedFromItem first;
    first.table = TableRef();
    select.from.push_back(std::move(first));
    while (true) {
      ParsedFromItem item;
      if (AcceptSymbol(",")) {
        item.join = JoinType::Comma;
        item.table = TableRef();
        select.from.push_back(std::move(item));
        continue;
      }
      // JOIN alone is only looked at, not taken, because the Expect below takes it for all three
      // kinds of join.
      if (AcceptKeyword("INNER") || Peek().IsKeyword("JOIN")) {
        item.join = JoinType::Inner;
      } else if (AcceptKeyword("LEFT")) {
        item.join = JoinType::Left;
        AcceptKeyword("OUTER");
      } else if (AcceptKeyword("RIGHT")) {
        item.join = JoinType::Right;
        AcceptKeyword("OUTER");
      } else {
        return;
      }
      Expect("JOIN");
      item.table = TableRef();
      Expect("ON");
      item.on = Expression();
      select.from.push_back(std::move(item));
    }
  }

  // Guards the recursion depth of nested expressions.
  struct DepthGuard {
    // Counts toward both limits, since a nested expression deepens the recursion here and the tree
    // as well. The outermost Expression is depth 1, so 199 parentheses around a name pass and the
    // 200th is refused.
    explicit DepthGuard(Parser& p) : parser(p) {
      if (++parser.depth_ > maxDepth)
        parser.Fail(
            QCoreApplication::translate("qdl::LocalSql", "a less deeply nested expression"));
      parser.AddLevel();
    }
    // Gives the depth back when the nested expression is done, so expressions side by side, as in
    // (a)+(b), do not add up.
    ~DepthGuard() {
      --parser.depth_;
      --parser.levels_;
    }
    // A copy would lower the shared counters a second time.
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    Parser& parser;
  };

  // Counts the levels a left-leaning chain of binary operators adds while its right operands are
  // parsed, so "1+1+...+1" is refused before it grows deeper than the later steps can walk.
  struct ChainGuard {
    explicit ChainGuard(Parser& p) : parser(p) {}
    ~ChainGuard() { parser.levels_ -= count; }
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;
    // The level is counted here only after AddLevel succeeds. When it throws it has already taken
    // its level back, and the destructor must not subtract it again.
    void Grow() {
      parser.AddLevel();
      ++count;
    }
    Parser& parser;
    int count = 0;
  };

  // The enclosing Expression holds one level itself, so a plain chain such as 1+1+...+1 may have
  // 499 operators; the 500th would make level 501 and fails.
  void AddLevel() {
    if (++levels_ > maxLevels) {
      --levels_;
      Fail(QCoreApplication::translate("qdl::LocalSql",
                                       "a shorter chain of operators (at most %1 levels)")
               .arg(maxLevels));
    }
  }

  template <typename Node>
  std::unique_ptr<Node> Start(int begin) {
    auto node = std::make_unique<Node>();
    node->begin = begin;
    return node;
  }
  // Call this only after the last token of the node, such as a closing parenthesis, has been
  // taken, because the end offset comes from that token.
  ParsedExprPtr Finish(ParsedExprPtr node) {
    node->end = LastEnd();
    return node;
  }

  ParsedExprPtr Expression() {
    DepthGuard guard(*this);
    return OrExpression();
  }

  // The range starts where the left operand starts, so its begin is read before the pointer is
  // moved into the node.
  ParsedExprPtr MakeBinary(BinaryOp op, ParsedExprPtr left, ParsedExprPtr right) {
    auto node = Start<ParsedBinary>(left->begin);
    node->op = op;
    node->left = std::move(left);
    node->right = std::move(right);
    return Finish(std::move(node));
  }

  // Each turn wraps what was read so far as the left operand: a OR b OR c becomes (a OR b) OR c.
  // Operands come from AndExpression, so a OR b AND c becomes a OR (b AND c).
  ParsedExprPtr OrExpression() {
    ParsedExprPtr left = AndExpression();
    ChainGuard chain(*this);
    while (AcceptKeyword("OR")) {
      chain.Grow();
      left = MakeBinary(BinaryOp::Or, std::move(left), AndExpression());
    }
    return left;
  }

  ParsedExprPtr AndExpression() {
    ParsedExprPtr left = NotExpression();
    ChainGuard chain(*this);
    while (AcceptKeyword("AND")) {
      chain.Grow();
      left = MakeBinary(BinaryOp::And, std::move(left), NotExpression());
    }
    return left;
  }

  // The operand goes down to Predicate, so NOT a = 1 AND b = 2 negates only a = 1. Repeated NOTs
  // recurse without passing through Expression, hence a guard of its own.
  ParsedExprPtr NotExpression() {
    if (Peek().IsKeyword("NOT")) {
      DepthGuard guard(*this);
      auto node = Start<ParsedUnary>(Take().begin);
      node->op = UnaryOp::Not;
      node->operand = NotExpression();
      return Finish(std::move(node));
    }
    return Predicate();
  }

  // Only classifies the token; the caller takes it. That lets Predicate test the token after a NOT
  // before deciding whether the NOT belongs to it.
  static std::optional<BinaryOp> ComparisonOp(const Token& token) {
    if (token.IsSymbol("="))
      return BinaryOp::Eq;
    if (token.IsSymbol("<>") || token.IsSymbol("!="))
      return BinaryOp::Ne;
    if (token.IsSymbol("<"))
      return BinaryOp::Lt;
    if (token.IsSymbol("<="))
      return BinaryOp::Le;
    if (token.IsSymbol(">"))
      return BinaryOp::Gt;
    if (token.IsSymbol(">="))
      return BinaryOp::Ge;
    return std::nullopt;
  }

  // Operands are read by Additive, so none contains an unparenthesized comparison. The loop lets
  // predicates follow each other from left to right: a = b IS NULL tests the result of a = b.
  ParsedExprPtr Predicate() {
    ParsedExprPtr left = Additive();
    ChainGuard chain(*this);
    while (true) {
      if (const auto op = ComparisonOp(Peek())) {
        chain.Grow();
        Take();
        left = MakeBinary(*op, std::move(left), Additive());
        continue;
      }
      if (Peek().IsKeyword("IS")) {
        chain.Grow();
        Take();
        auto node = Start<ParsedIsNull>(left->begin);
        node->negated = AcceptKeyword("NOT");
        Expect("NULL");
        node->operand = std::move(left);
        left = Finish(std::move(node));
        continue;
      }
      bool negated = false;
      if (Peek().IsKeyword("NOT")) {
        const Token& next = Peek(1);
        if (const auto op = ComparisonOp(next); op == BinaryOp::Eq) {
          // "a NOT = b" as the program writes it for "is not equal to".
          chain.Grow();
          Take();
          Take();
          left = MakeBinary(BinaryOp::Ne, std::move(left), Additive());
          continue;
        }
        if (!next.IsKeyword("IN") && !next.IsKeyword("BETWEEN") && !next.IsKeyword("LIKE")) {
          // The NOT has not been taken, so the caller stops at it and the error names NOT itself.
          return left;
        }
        Take();
        negated = true;
      }
      if (Peek().IsKeyword("IN") || Peek().IsKeyword("BETWEEN") || Peek().IsKeyword("LIKE"))
        chain.Grow();
      if (AcceptKeyword("IN")) {
        auto node = Start<ParsedInList>(left->begin);
        node->negated = negated;
        node->operand = std::move(left);
        ExpectSymbol("(");
        do {
          // At least one item is required: IN () fails in Primary, which expects an expression.
          // The items are full expressions, ended by the comma or parenthesis.
          node->items.push_back(Expression());
        } while (AcceptSymbol(","));
        ExpectSymbol(")");
        left = Finish(std::move(node));
      } else if (AcceptKeyword("BETWEEN")) {
        auto node = Start<ParsedBetween>(left->begin);
        node->negated = negated;
        node->operand = std::move(left);
        // The bounds must not be read by Expression, which would swallow the AND between them. In
        // x BETWEEN 1 AND 5 AND y = 2 the first AND is taken here, and the second is left for
        // AndExpression.
        node->low = Additive();
        Expect("AND");
        node->high = Additive();
        left = Finish(std::move(node));
      } else if (AcceptKeyword("LIKE")) {
        auto node = Start<ParsedLike>(left->begin);
        node->negated = negated;
        node->operand = std::move(left);
        node->pattern = Additive();
        if (AcceptKeyword("ESCAPE"))
          node->escape = Additive();
        left = Finish(std::move(node));
      } else {
        return left;
      }
    }
  }

  // || binds exactly as + and - do, from left to right: a || b + c is (a || b) + c, and 10 - 3 - 2
  // is (10 - 3) - 2.
  ParsedExprPtr Additive() {
    ParsedExprPtr left = Multiplicative();
    ChainGuard chain(*this);
    while (true) {
      BinaryOp op;
      if (Peek().IsSymbol("+")) {
        op = BinaryOp::Add;
      } else if (Peek().IsSymbol("-")) {
        op = BinaryOp::Subtract;
      } else if (Peek().IsSymbol("||")) {
        op = BinaryOp::Concat;
      } else {
        return left;
      }
      Take();
      chain.Grow();
      left = MakeBinary(op, std::move(left), Multiplicative());
    }
  }

  // A * met here is a multiplication, because a left operand has just been read. Grouping is from
  // the left: 8 / 4 / 2 is (8 / 4) / 2.
  ParsedExprPtr Multiplicative() {
    ParsedExprPtr left = Unary();
    ChainGuard chain(*this);
    while (Peek().IsSymbol("*") || Peek().IsSymbol("/")) {
      chain.Grow();
      const BinaryOp op = Take().text == QLatin1String("*") ? BinaryOp::Multiply : BinaryOp::Divide;
      left = MakeBinary(op, std::move(left), Unary());
    }
    return left;
  }

  // The sign binds tighter than * and stays a node of its own: -5 is Negate over the integer 5.
  // Two signs need a blank between them, as in - -5, since the lexer reads -- as a comment.
  ParsedExprPtr Unary() {
    if (Peek().IsSymbol("-") || Peek().IsSymbol("+")) {
      DepthGuard guard(*this);
      auto node = Start<ParsedUnary>(Peek().begin);
      node->op = Take().text == QLatin1String("-") ? UnaryOp::Negate : UnaryOp::Plus;
      node->operand = Unary();
      return Finish(std::move(node));
    }
    return Primary();
  }

  ParsedExprPtr Primary() {
    const Token& token = Peek();
    switch (token.kind) {
      case TokenKind::String:
      case TokenKind::Integer:
      case TokenKind::Decimal: {
        auto node = Start<ParsedLiteral>(token.begin);
        node->type = token.kind == TokenKind::String    ? ParsedLiteral::Type::String
                     : token.kind == TokenKind::Integer ? ParsedLiteral::Type::Integer
                                                        : ParsedLiteral::Type::Decimal;
        node->text = Take().text;
        return Finish(std::move(node));
      }
      case TokenKind::QuotedName:
        return ColumnOrStar();
      case TokenKind::Symbol:
        if (token.IsSymbol("(")) {
          Take();
          // Parentheses leave no node behind. They show only in the shape of the tree, and the
          // inner expression keeps its own range.
          ParsedExprPtr inner = Expression();
          ExpectSymbol(")");
          return inner;
        }
        break;
      case TokenKind::Name:
        // Tested ahead of the reserved words, so that NULL counts as a literal. Its text stays
        // empty.
        if (token.IsKeyword("NULL")) {
          auto node = Start<ParsedLiteral>(Take().begin);
          node->type = ParsedLiteral::Type::Null;
          return Finish(std::move(node));
        }
        if (IsReserved(token))
          break;
        // Only an unquoted name can call a function; a quoted name has already gone to
        // ColumnOrStar. Blanks before the parenthesis make no difference, since the tokens do not
        // record them.
        if (Peek(1).IsSymbol("("))
          return FunctionCall();
        return ColumnOrStar();
      case TokenKind::End:
        break;
    }
    Fail(QCoreApplication::translate("qdl::LocalSql", "an expression"));
  }

  // Takes one qualifier at most: in a.b.c the second dot is left for the caller, which fails on
  // it. The quoted flag describes the field name, not the qualifier.
  ParsedExprPtr ColumnOrStar() {
    const Token& first = Take();
    if (AcceptSymbol(".")) {
      if (Peek().IsSymbol("*")) {
        Take();
        auto star = Start<ParsedStar>(first.begin);
        star->qualifier = first.text;
        return Finish(std::move(star));
      }
      const Token& second = Peek();
      if (second.kind != TokenKind::QuotedName &&
          (second.kind != TokenKind::Name || IsReserved(second))) {
        Fail(QCoreApplication::translate("qdl::LocalSql", "a field name after '.'"));
      }
      auto column = Start<ParsedColumn>(first.begin);
      column->qualifier = first.text;
      column->quoted = second.kind == TokenKind::QuotedName;
      column->name = Take().text;
      return Finish(std::move(column));
    }
    auto column = Start<ParsedColumn>(first.begin);
    column->quoted = first.kind == TokenKind::QuotedName;
    column->name = first.text;
    return Finish(std::move(column));
  }

  // The upper-cased name picks the syntax, so letter case does not matter. Four names have a
  // grammar of their own; any other becomes a ParsedFunction, and whether such a function exists
  // is not checked here.
  ParsedExprPtr FunctionCall() {
    const Token& nameToken = Take();
    const QString name = nameToken.text.toUpper();
    const int begin = nameToken.begin;
    ExpectSymbol("(");
    if (name == QLatin1String("SUBSTRING")) {
      auto node = Start<ParsedSubstring>(begin);
      node->operand = Expression();
      // Both spellings give the same tree: SUBSTRING(Name FROM 2 FOR 3) and SUBSTRING(Name, 2, 3).
      // The length stays null when it is not written.
      if (AcceptKeyword("FROM")) {
        node->start = Expression();
        if (AcceptKeyword("FOR"))
          node->length = Expression();
      } else {
        ExpectSymbol(",");
        node->start = Expression();
        if (AcceptSymbol(","))
          node->length = Expression();
      }
      ExpectSymbol(")");
      return Finish(std::move(node));
    }
    if (name == QLatin1String("TRIM")) {
      auto node = Start<ParsedTrim>(begin);
      bool sideGiven = true;
      if (AcceptKeyword("LEADING")) {
        node->side = TrimSide::Leading;
      } else if (AcceptKeyword("TRAILING")) {
        node->side = TrimSide::Trailing;
      } else if (AcceptKeyword("BOTH")) {
        node->side = TrimSide::Both;
      } else {
        sideGiven = false;
      }
      // A side directly followed by FROM, as in TRIM(BOTH FROM x), leaves the character null.
      if (sideGiven && AcceptKeyword("FROM")) {
        node->operand = Expression();
      } else {
        // Whether this is the character or the text to trim is known only once the next token is
        // seen: FROM makes it the character, as in TRIM('0' FROM x). With a side given FROM is
        // required, so TRIM(LEADING x) fails.
        ParsedExprPtr first = Expression();
        if (AcceptKeyword("FROM")) {
          node->character = std::move(first);
          node->operand = Expression();
        } else if (sideGiven) {
          Fail(QStringLiteral("FROM"));
        } else {
          node->operand = std::move(first);
        }
      }
      ExpectSymbol(")");
      return Finish(std::move(node));
    }
    if (name == QLatin1String("EXTRACT")) {
      auto node = Start<ParsedExtract>(begin);
      // Only the kind of token is checked here; an unknown part name goes into the tree as
      // written, in upper case.
      if (Peek().kind != TokenKind::Name)
        Fail(QCoreApplication::translate("qdl::LocalSql",
                                         "YEAR, MONTH, DAY, HOUR, MINUTE or SECOND"));
      node->part = Take().text.toUpper();
      Expect("FROM");
      node->operand = Expression();
      ExpectSymbol(")");
      return Finish(std::move(node));
    }
    if (name == QLatin1String("CAST")) {
      auto node = Start<ParsedCast>(begin);
      node->operand = Expression();
      Expect("AS");
      node->typeBegin = Peek().begin;
      if (Peek().kind != TokenKind::Name)
        Fail(QCoreApplication::translate("qdl::LocalSql", "a type name"));
      node->typeName = Take().text.toUpper();
      // Collects type names of several words up to a parenthesis or a reserved word.
      while (Peek().kind == TokenKind::Name && !IsReserved(Peek())) {
        node->typeName += QLatin1Char(' ') + Take().text.toUpper();
      }
      if (AcceptSymbol("(")) {
        if (Peek().kind != TokenKind::Integer)
          Fail(QCoreApplication::translate("qdl::LocalSql", "a length"));
        // Length and scale keep their -1 when not written, which tells CHAR from CHAR(0).
        node->length = Take().text.toInt();
        if (AcceptSymbol(",")) {
          if (Peek().kind != TokenKind::Integer)
            Fail(QCoreApplication::translate("qdl::LocalSql", "a number of decimals"));
          node->scale = Take().text.toInt();
        }
        ExpectSymbol(")");
      }
      ExpectSymbol(")");
      return Finish(std::move(node));
    }
    auto node = Start<ParsedFunction>(begin);
    node->name = name;
    if (Peek().IsSymbol("*")) {
      Take();
      node->star = true;
    } else if (!Peek().IsSymbol(")")) {
      // DISTINCT is accepted once, before the first argument, and holds for the whole call. Empty
      // parentheses skip this branch and leave args empty.
      if (AcceptKeyword("DISTINCT")) {
        node->distinct = true;
      } else {
        AcceptKeyword("ALL");
      }
      do {
        node->args.push_back(Expression());
      } while (AcceptSymbol(","));
    }
    ExpectSymbol(")");
    return Finish(std::move(node));
  }

  // Kept for Fail, which counts lines in it. It is a reference, so the caller's string must
  // outlive the parser.
  const QString& text_;
  std::vector<Token> tokens_;
  size_t position_ = 0;
  int depth_ = 0;
  // Nesting depth plus the operators of the chains still open, so it is at least depth_ while an
  // expression is being parsed.
  int levels_ = 0;
};

}  // namespace

// The parser lives only for this call; the tree holds its own strings and offsets and no pointers
// to tokens. Faults from splitting and from parsing both arrive as DatabaseError.
ParsedSelect ParseSelect(const QString& text) {
  return Parser(text).Statement();
}

}  // namespace qdl::db::sql
