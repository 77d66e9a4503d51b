// Walking the operands of bound expressions.
#include "database/localsql/BoundTreeWalk.h"

#include "database/localsql/BindContext.h"
#include "database/localsql/Cast.h"

namespace qdl::db::sql {

// Goes one level down only. A caller that needs the whole tree calls it again from its visitor, as
// HasAggregate and ExprKey do.
void ForEachOperand(const BoundExpr& expr, const std::function<void(const BoundExpr&)>& visit) {
  auto each = [&](const BoundExprPtr& child) {
    // Optional operands are empty pointers: the operand of COUNT(*), the escape of LIKE, the
    // length of SUBSTRING and the character of TRIM. They are skipped, so a visitor is not told
    // that one is missing.
    if (child)
      visit(*child);
  };
  switch (expr.kind) {
    case BoundKind::Column:
    case BoundKind::Literal:
      return;
    case BoundKind::Unary:
      each(Cast<BoundUnary>(expr).operand);
      return;
    case BoundKind::Binary:
      each(Cast<BoundBinary>(expr).left);
      each(Cast<BoundBinary>(expr).right);
      return;
    case BoundKind::InList:
      each(Cast<BoundInList>(expr).operand);
      for (const auto& item : Cast<BoundInList>(expr).items)
        each(item);
      return;
    case BoundKind::Between:
      each(Cast<BoundBetween>(expr).operand);
      each(Cast<BoundBetween>(expr).low);
      each(Cast<BoundBetween>(expr).high);
      return;
    case BoundKind::Like:
      each(Cast<BoundLike>(expr).operand);
      each(Cast<BoundLike>(expr).pattern);
      each(Cast<BoundLike>(expr).escape);
      return;
    case BoundKind::IsNull:
      each(Cast<BoundIsNull>(expr).operand);
      return;
    case BoundKind::Aggregate:
      each(Cast<BoundAggregate>(expr).operand);
      return;
    case BoundKind::Case:
      each(Cast<BoundCase>(expr).operand);
      return;
    case BoundKind::Substring:
      each(Cast<BoundSubstring>(expr).operand);
      each(Cast<BoundSubstring>(expr).start);
      each(Cast<BoundSubstring>(expr).length);
      return;
    case BoundKind::Trim:
      // The character comes first, as in TRIM(c FROM s).
      each(Cast<BoundTrim>(expr).character);
      each(Cast<BoundTrim>(expr).operand);
      return;
    case BoundKind::Extract:
      each(Cast<BoundExtract>(expr).operand);
      return;
    case BoundKind::Cast:
      each(Cast<BoundCast>(expr).operand);
      return;
  }
}

// The node itself is tested before its operands, so SUM(A) + 1 is found through the left operand
// of the addition.
bool HasAggregate(const BoundExpr& expr) {
  if (expr.kind == BoundKind::Aggregate)
    return true;
  bool found = false;
  // Once one is found the remaining operands are still visited, but the short circuit keeps the
  // search from going down into them.
  ForEachOperand(expr, [&](const BoundExpr& child) { found = found || HasAggregate(child); });
  return found;
}

// Builds a text that stands for the structure of an expression, so that two trees can be compared
// as strings. BindOrderBy uses it to match a sort expression with a GROUP BY expression or with
// the operand of an aggregate. A new field that changes the meaning of a node must be added here,
// or different expressions would match.
QString ExprKey(const BoundExpr& expr) {
  QString key = QString::number(static_cast<int>(expr.kind)) + QLatin1Char(':') +
                QString::number(ToInt(expr.type));
  switch (expr.kind) {
    case BoundKind::Column: {
      const auto& column = Cast<BoundColumn>(expr);
      // Indexes are used rather than names, so A and T.A give the same key when they mean the same
      // field. Field 2 of table 0 with type code 3 gives "0:3c0.2()".
      key += QStringLiteral("c%1.%2").arg(column.table).arg(column.field);
      break;
    }
    case BoundKind::Literal: {
      const Value& value = Cast<BoundLiteral>(expr).value;
      // The index of the alternative held keeps the whole number 1 apart from the text '1'.
      key += QStringLiteral("v%1:").arg(value.index());
      if (const auto* text = std::get_if<QString>(&value))
        key += *text;
      if (const auto* whole = std::get_if<std::int64_t>(&value))
        key += QString::number(*whole);
      // Seventeen significant digits are enough to tell any two different doubles apart.
      if (const auto* number = std::get_if<double>(&value))
        key += QString::number(*number, 'g', 17);
      if (const auto* date = std::get_if<QDate>(&value))
        key += date->toString(Qt::ISODate);
      if (const auto* time = std::get_if<QTime>(&value))
        key += time->toString(Qt::ISODateWithMs);
      if (const auto* stamp = std::get_if<Timestamp>(&value)) {
        key += stamp->date.toString(Qt::ISODate) + stamp->time.toString(Qt::ISODateWithMs);
      }
      if (const auto* flag = std::get_if<bool>(&value))
        key += *flag ? QLatin1Char('1') : QLatin1Char('0');
      break;
    }
    case BoundKind::Unary:
      key += QString::number(static_cast<int>(Cast<BoundUnary>(expr).op));
      break;
    case BoundKind::Binary:
      key += QString::number(static_cast<int>(Cast<BoundBinary>(expr).op));
      break;
    case BoundKind::InList:
      key += Cast<BoundInList>(expr).negated ? QLatin1Char('!') : QLatin1Char('=');
      break;
    case BoundKind::Between:
      key += Cast<BoundBetween>(expr).negated ? QLatin1Char('!') : QLatin1Char('=');
      break;
    case BoundKind::Like:
      key += Cast<BoundLike>(expr).negated ? QLatin1Char('!') : QLatin1Char('=');
      break;
    case BoundKind::IsNull:
      key += Cast<BoundIsNull>(expr).negated ? QLatin1Char('!') : QLatin1Char('=');
      break;
    case BoundKind::Aggregate:
      // SUM(DISTINCT A) and SUM(A) have the same operand, so the letter is what separates them.
      key += QString::number(static_cast<int>(Cast<BoundAggregate>(expr).function)) +
             (Cast<BoundAggregate>(expr).distinct ? QLatin1Char('d') : QLatin1Char('a'));
      break;
    case BoundKind::Case:
      key += QString::number(static_cast<int>(Cast<BoundCase>(expr).function));
      break;
    case BoundKind::Substring:
      // The walk skips a missing length, so its presence is noted here. TRIM does the same for its
      // character.
      key += Cast<BoundSubstring>(expr).length ? QLatin1Char('l') : QLatin1Char('-');
      break;
    case BoundKind::Trim:
      key += QString::number(static_cast<int>(Cast<BoundTrim>(expr).side)) +
             (Cast<BoundTrim>(expr).character ? QLatin1Char('c') : QLatin1Char('-'));
      break;
    case BoundKind::Extract:
      key += QString::number(static_cast<int>(Cast<BoundExtract>(expr).part));
      break;
    case BoundKind::Cast:
      // Casts of one operand to 10 and to 20 characters differ only in this number; a cast without
      // a length adds -1.
      key += QString::number(Cast<BoundCast>(expr).length);
      break;
  }
  key += QLatin1Char('(');
  // Operands are added in written order, so A + B and B + A have different keys although their
  // values are equal.
  ForEachOperand(expr, [&](const BoundExpr& child) { key += ExprKey(child) + QLatin1Char(','); });
  key += QLatin1Char(')');
  return key;
}

}  // namespace qdl::db::sql
