// A bound statement written as SQLite's SQL over the engine's tables.
#include "database/localsql/Emitter.h"

#include "database/localsql/Cast.h"

namespace qdl::db::sql {

namespace {

// Writes SQL text from a bound tree by recursion, without changing the tree. The table and field
// indexes in the tree are used directly on the emitted tables, so both lists must have the same
// order. The tables and the dialect are held by reference and must outlive the object; the
// functions at the end of the file build one for a single call.
class Emitter {
 public:
  Emitter(const std::vector<EmittedTable>& tables, const SqlDialect& dialect,
          const Substitute& substitute = {})
      : tables_(tables), dialect_(dialect), substitute_(substitute) {}

  // Tables are named by position, c1 for table 0 and c2 for table 1, and not by the names in the
  // statement. Two uses of one table therefore stay apart.
  EscapedSql Correlation(int table) const {
    return dialect_.QuoteIdentifier(QStringLiteral("c%1").arg(table + 1));
  }

  // Operators come back inside their own parentheses, so a caller can put the result next to any
  // other operator without thinking about precedence.
  EscapedSql Expr(const BoundExpr& expr) const {
    // The substitute is asked before the node is written. Its answer replaces the node together
    // with its operands; an empty answer lets the normal writing go on.
    if (substitute_) {
      if (std::optional<EscapedSql> instead = substitute_(expr))
        return *instead;
    }
    switch (expr.kind) {
      case BoundKind::Column: {
        const auto& column = Cast<BoundColumn>(expr);
        return Correlation(column.table) + "." + tables_[column.table].columns[column.field];
      }
      case BoundKind::Literal:
        return Literal(Cast<BoundLiteral>(expr).value);
      case BoundKind::Unary: {
        const auto& unary = Cast<BoundUnary>(expr);
        const EscapedSql operand = Expr(*unary.operand);
        switch (unary.op) {
          case UnaryOp::Negate:
            // The parentheses also keep a nested negation apart: it becomes "(-(-x))", where a
            // bare "--" would start an SQL comment.
            return "(-" + operand + ")";
          case UnaryOp::Plus:
            return operand;
          case UnaryOp::Not:
            return "(NOT " + operand + ")";
        }
        return operand;
      }
      case BoundKind::Binary: {
        return "(" + Chain(Cast<BoundBinary>(expr)) + ")";
      }
      case BoundKind::InList: {
        const auto& in = Cast<BoundInList>(expr);
        EscapedSql sql =
            "(" + Expr(*in.operand) + (in.negated ? EscapedSql(" NOT IN (") : EscapedSql(" IN ("));
        for (size_t i = 0; i < in.items.size(); ++i) {
          if (i > 0)
            sql += ", ";
          sql += Expr(*in.items[i]);
        }
        // Closes the list and then the parenthesis opened before the operand.
        return sql + "))";
      }
      case BoundKind::Between: {
        const auto& between = Cast<BoundBetween>(expr);
        return "(" + Expr(*between.operand) +
               (between.negated ? EscapedSql(" NOT BETWEEN ") : EscapedSql(" BETWEEN ")) +
               Expr(*between.low) + " AND " + Expr(*between.high) + ")";
      }
      case BoundKind::Like: {
        const auto& like = Cast<BoundLike>(expr);
        EscapedSql sql = "(" + Expr(*like.operand) +
                         (like.negated ? EscapedSql(" NOT LIKE ") : EscapedSql(" LIKE ")) +
                         Expr(*like.pattern);
        if (like.escape)
          sql += " ESCAPE " + Expr(*like.escape);
        return sql + ")";
      }
      case BoundKind::IsNull: {
        const auto& isNull = Cast<BoundIsNull>(expr);
        return "(" + Expr(*isNull.operand) +
               (isNull.negated ? EscapedSql(" IS NOT NULL)") : EscapedSql(" IS NULL)"));
      }
      case BoundKind::Aggregate: {
        const auto& aggregate = Cast<BoundAggregate>(expr);
        // Indexed by AggregateFunction, so the order must follow that enum: Min is 3 and gives
        // "MIN(".
        static const char* const names[] = {"COUNT(", "SUM(", "AVG(", "MIN(", "MAX("};
        EscapedSql sql = EscapedSql::FromTrusted(
            QString::fromLatin1(names[static_cast<int>(aggregate.function)]));
        // Only COUNT(*) has no operand. It returns before DISTINCT is looked at.
        if (!aggregate.operand)
          return sql + "*)";
        if (aggregate.distinct)
          sql += "DISTINCT ";
        return sql + Expr(*aggregate.operand) + ")";
      }
      case BoundKind::Case: {
        const auto& function = Cast<BoundCase>(expr);
        const char* name = function.function == CaseFunction::Upper ? dialect_.upperFunction
                                                                    : dialect_.lowerFunction;
        return EscapedSql::FromTrusted(QString::fromLatin1(name)) + "(" + Expr(*function.operand) +
               ")";
      }
      case BoundKind::Substring: {
        const auto& substring = Cast<BoundSubstring>(expr);
        EscapedSql sql = EscapedSql::FromTrusted(QString::fromLatin1(dialect_.substringFunction)) +
                         "(" + Expr(*substring.operand) + ", " + Expr(*substring.start);
        // The third argument is left out when the statement gives no length.
        if (substring.length)
          sql += ", " + Expr(*substring.length);
        return sql + ")";
      }
      case BoundKind::Trim: {
        const auto& trim = Cast<BoundTrim>(expr);
        const char* name = trim.side == TrimSide::Leading    ? dialect_.trimLeadingFunction
                           : trim.side == TrimSide::Trailing ? dialect_.trimTrailingFunction
                                                             : dialect_.trimBothFunction;
        // TRIM without a character removes blanks, and the blank is always written out as the
        // second argument.
        const EscapedSql character =
            trim.character ? Expr(*trim.character) : dialect_.QuoteString(QStringLiteral(" "));
        return EscapedSql::FromTrusted(QString::fromLatin1(name)) + "(" + Expr(*trim.operand) +
               ", " + character + ")";
      }
      case BoundKind::Extract: {
        const auto& extract = Cast<BoundExtract>(expr);
        // The templates are indexed by DatePart, from Year at 0 to Second at 5, and must keep that
        // order.
        return SqlDialect::Fill(dialect_.extractTemplates[static_cast<int>(extract.part)],
                                Expr(*extract.operand));
      }
      case BoundKind::Cast: {
        const auto& cast = Cast<BoundCast>(expr);
        const EscapedSql operand = Expr(*cast.operand);
        switch (cast.type) {
          case TypeCode::String:
          case TypeCode::Memo: {
            EscapedSql text = SqlDialect::Fill(dialect_.castText, operand);
            // The text is cut to its length after the conversion. For a length of 10 the result is
            // the substring function over the converted text with 1 and 10. A length of 0 also
            // cuts, while -1 leaves the text whole.
            if (cast.length >= 0) {
              text = EscapedSql::FromTrusted(QString::fromLatin1(dialect_.substringFunction)) +
                     "(" + text + ", 1, " + dialect_.Integer(cast.length) + ")";
            }
            return text;
          }
          case TypeCode::SmallInt:
          case TypeCode::Integer:
            return SqlDialect::Fill(dialect_.castInteger, operand);
          case TypeCode::Date:
            return SqlDialect::Fill(dialect_.castDate, operand);
          case TypeCode::Time:
            return SqlDialect::Fill(dialect_.castTime, operand);
          case TypeCode::DateTime:
            return SqlDialect::Fill(dialect_.castTimestamp, operand);
          case TypeCode::Boolean:
            return SqlDialect::Fill(dialect_.castBoolean, operand);
          case TypeCode::Blob:
            return SqlDialect::Fill(dialect_.castBlob, operand);
          // Type codes not listed above are converted as real numbers, among them Float, Currency
          // and BCD.
          default:
            return SqlDialect::Fill(dialect_.castReal, operand);
        }
      }
    }
    return "NULL";
  }

  // A binary operation without its outer parentheses. A left operand with the same operator
  // needs none either, as every operator groups from the left: "a + b + c" rather than
  // "((a + b) + c)", because SQLite's parser refuses about a hundred nested parentheses.
  EscapedSql Chain(const BoundBinary& binary) const {
    // Only the left side is unfolded. (a - b) - c becomes "a - b - c", but a - (b - c) keeps its
    // parentheses, since dropping them would change the result. With a different operator on the
    // left, as in (a + b) - c, Expr puts the parentheses back.
    const EscapedSql left =
        binary.left->kind == BoundKind::Binary && Cast<BoundBinary>(*binary.left).op == binary.op
            ? Chain(Cast<BoundBinary>(*binary.left))
            : Expr(*binary.left);
    return left + " " + Operator(binary.op) + " " + Expr(*binary.right);
  }

  // Concatenation and inequality are spelled as the dialect has them; the other operators are
  // fixed text.
  EscapedSql Operator(BinaryOp op) const {
    switch (op) {
      case BinaryOp::Add:
        return "+";
      case BinaryOp::Subtract:
        return "-";
      case BinaryOp::Multiply:
        return "*";
      case BinaryOp::Divide:
        return "/";
      case BinaryOp::Concat:
        return EscapedSql::FromTrusted(QString::fromLatin1(dialect_.concat));
      case BinaryOp::Eq:
        return "=";
      case BinaryOp::Ne:
        return EscapedSql::FromTrusted(QString::fromLatin1(dialect_.notEqual));
      case BinaryOp::Lt:
        return "<";
      case BinaryOp::Le:
        return "<=";
      case BinaryOp::Gt:
        return ">";
      case BinaryOp::Ge:
        return ">=";
      case BinaryOp::And:
        return "AND";
      case BinaryOp::Or:
        return "OR";
    }
    return "=";
  }

  // The type actually held decides the form, so the order of the tests does not matter. A value
  // holding none of these types is written as NULL.
  EscapedSql Literal(const Value& value) const {
    if (const auto* flag = std::get_if<bool>(&value))
      return dialect_.Boolean(*flag);
    if (const auto* whole = std::get_if<std::int64_t>(&value))
      return dialect_.Integer(*whole);
    if (const auto* number = std::get_if<double>(&value))
      return dialect_.Number(*number);
    if (const auto* text = std::get_if<QString>(&value))
      return dialect_.QuoteString(*text);
    if (const auto* date = std::get_if<QDate>(&value))
      return dialect_.Date(*date);
    if (const auto* time = std::get_if<QTime>(&value))
      return dialect_.Time(*time);
    if (const auto* stamp = std::get_if<Timestamp>(&value))
      return dialect_.Timestamp(stamp->date, stamp->time);
    if (const auto* bytes = std::get_if<QByteArray>(&value))
      return dialect_.Bytes(*bytes);
    return "NULL";
  }

  // The ORDER BY's keys as expressions: a select-list position stands for that item.
  const BoundExpr& OrderKey(const BoundSelect& select, const BoundOrderItem& item) const {
    // An item has either an expression or a position counted from 1, so position 2 reads items[1].
    // With neither, the index is out of range and at() throws.
    return item.expr ? *item.expr : *select.items.at(static_cast<size_t>(item.position - 1)).expr;
  }

  // Selects the sort keys in ORDER BY order, followed by the row's rowid as the last column. ORDER
  // BY 2 on a list of A and B selects B and the rowid. The rows come unsorted and the directions
  // are not included. Only table 0 is read and joins and grouping are left out, so the statement
  // must be a plain one over a single table.
  EscapedSql SortKeys(const BoundSelect& select) const {
    EscapedSql sql("SELECT ");
    for (const BoundOrderItem& item : select.orderBy)
      sql += Expr(OrderKey(select, item)) + ", ";
    sql += Correlation(0) + ".rowid FROM " + tables_.at(0).source + " AS " + Correlation(0);
    if (select.where)
      sql += " WHERE " + Expr(*select.where);
    return sql;
  }

  // With recordPlaces the select list is replaced by the rowid of the first table, while the other
  // clauses stay as they are. The result then tells which records the statement gives, and in what
  // order.
  EscapedSql Select(const BoundSelect& select, bool recordPlaces = false,
                    bool fileOrderTies = false) const {
    EscapedSql sql = select.distinct ? EscapedSql("SELECT DISTINCT ") : EscapedSql("SELECT ");
    if (recordPlaces)
      sql += Correlation(0) + ".rowid";
    for (size_t i = 0; i < select.items.size() && !recordPlaces; ++i) {
      if (i > 0)
        sql += ", ";
      sql += Expr(*select.items[i].expr);
    }
    sql += " FROM ";
    for (size_t t = 0; t < select.tables.size(); ++t) {
      const BoundTable& table = select.tables[t];
      // The join type describes how a table is tied to those before it, so the first table's is
      // not used.
      if (t > 0) {
        switch (table.join) {
          case JoinType::Comma:
            sql += ", ";
            break;
          case JoinType::Inner:
            sql += " INNER JOIN ";
            break;
          case JoinType::Left:
            sql += " LEFT JOIN ";
            break;
          case JoinType::Right:
            sql += " RIGHT JOIN ";
            break;
        }
      }
      sql += tables_[t].source + " AS " + Correlation(static_cast<int>(t));
      if (table.on)
        sql += " ON " + Expr(*table.on);
    }
    if (select.where)
      sql += " WHERE " + Expr(*select.where);
    for (size_t i = 0; i < select.groupBy.size(); ++i) {
      sql += i == 0 ? EscapedSql(" GROUP BY ") : EscapedSql(", ");
      sql += Expr(*select.groupBy[i]);
    }
    if (select.having)
      sql += " HAVING " + Expr(*select.having);
    for (size_t i = 0; i < select.orderBy.size(); ++i) {
      const BoundOrderItem& item = select.orderBy[i];
      sql += i == 0 ? EscapedSql(" ORDER BY ") : EscapedSql(", ");
      // When only the rowid is selected, a position such as 2 no longer points at a column of the
      // result. The item's expression is written instead.
      if (!item.expr && recordPlaces)
        sql += Expr(*select.items.at(static_cast<size_t>(item.position - 1)).expr);
      else
        sql += item.expr ? Expr(*item.expr) : dialect_.Integer(item.position);
      sql += item.descending ? EscapedSql(" DESC") : EscapedSql(" ASC");
    }
    // Rows that are equal in all sort keys then follow their rowid. The text starts with a comma,
    // so it needs an ORDER BY list to continue. With several tables no tie order is added.
    if (fileOrderTies && !select.orderBy.empty() && select.tables.size() == 1)
      sql += ", " + Correlation(0) + ".rowid ASC";
    return sql;
  }

 private:
  const std::vector<EmittedTable>& tables_;
  const SqlDialect& dialect_;
  // Kept as a copy, unlike the two references, because the constructor's default argument is a
  // temporary.
  const Substitute substitute_;
};

}  // namespace

EscapedSql EmitSelect(const BoundSelect& select, const std::vector<EmittedTable>& tables,
                      const SqlDialect& dialect, bool fileOrderTies, const Substitute& substitute) {
  return Emitter(tables, dialect, substitute).Select(select, false, fileOrderTies);
}

EscapedSql EmitRecordPlaces(const BoundSelect& select, const std::vector<EmittedTable>& tables,
                            const SqlDialect& dialect, bool fileOrderTies) {
  return Emitter(tables, dialect).Select(select, true, fileOrderTies);
}

EscapedSql EmitSortKeys(const BoundSelect& select, const std::vector<EmittedTable>& tables,
                        const SqlDialect& dialect) {
  return Emitter(tables, dialect).SortKeys(select);
}

// The result names columns through c1, c2 and so on, so the statement it is put into must give its
// tables the same names.
EscapedSql EmitExpression(const BoundExpr& expr, const std::vector<EmittedTable>& tables,
                          const SqlDialect& dialect, const Substitute& substitute) {
  return Emitter(tables, dialect, substitute).Expr(expr);
}

}  // namespace qdl::db::sql
