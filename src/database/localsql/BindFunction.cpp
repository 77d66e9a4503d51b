// Binding function calls and aggregates: argument types and result types.
#include "database/localsql/BindContext.h"

#include "database/localsql/Cast.h"

#include <QCoreApplication>

// Scalar functions: UPPER, LOWER, SUBSTRING, TRIM, EXTRACT and CAST.
namespace qdl::db::sql {

namespace {

// The comparison respects letter case, so the part must arrive in upper case; "year" would give no
// value and end in the EXTRACT error.
std::optional<DatePart> PartNamed(const QString& part) {
  if (part == QLatin1String("YEAR"))
    return DatePart::Year;
  if (part == QLatin1String("MONTH"))
    return DatePart::Month;
  if (part == QLatin1String("DAY"))
    return DatePart::Day;
  if (part == QLatin1String("HOUR"))
    return DatePart::Hour;
  if (part == QLatin1String("MINUTE"))
    return DatePart::Minute;
  if (part == QLatin1String("SECOND"))
    return DatePart::Second;
  return std::nullopt;
}

// The type code a CAST target names, with the SQL-92 names and the table formats' own.
std::optional<TypeCode> CastTarget(const QString& name) {
  // Spellings of several words match only with a single blank between them, and in upper case.
  // Several names may share one code, as NUMERIC and DECIMAL both give BCD.
  static const std::pair<const char*, TypeCode> names[] = {
      {"CHAR", TypeCode::String},        {"CHARACTER", TypeCode::String},
      {"VARCHAR", TypeCode::String},     {"CHARACTER VARYING", TypeCode::String},
      {"SMALLINT", TypeCode::SmallInt},  {"INTEGER", TypeCode::Integer},
      {"INT", TypeCode::Integer},        {"FLOAT", TypeCode::Float},
      {"DOUBLE", TypeCode::Float},       {"DOUBLE PRECISION", TypeCode::Float},
      {"REAL", TypeCode::Float},         {"NUMERIC", TypeCode::BCD},
      {"DECIMAL", TypeCode::BCD},        {"MONEY", TypeCode::Currency},
      {"DATE", TypeCode::Date},          {"TIME", TypeCode::Time},
      {"TIMESTAMP", TypeCode::DateTime}, {"BOOLEAN", TypeCode::Boolean},
      {"MEMO", TypeCode::Memo},          {"BLOB", TypeCode::Blob},
  };
  for (const auto& [text, code] : names) {
    if (name == QLatin1String(text))
      return code;
  }
  return std::nullopt;
}

// Binds the start and length of SUBSTRING. A quoted number is read first, so '3' is accepted as 3,
// and an operand of type Expression such as NULL passes without a check.
BoundExprPtr BindNumberArgument(BindContext& context, const ParsedExpr& expr) {
  BoundExprPtr bound = context.BindExpr(expr);
  bound = CoerceLiteral(context, std::move(bound), TypeCode::Integer, context.Written(expr));
  if (!IsNumeric(bound->type) && bound->type != TypeCode::Expression) {
    context.Fail(expr.begin, QCoreApplication::translate("qdl::LocalSql", "%1 must be a number")
                                 .arg(context.Written(expr)));
  }
  return bound;
}

}  // namespace

// Tries the parsed node kinds one after another, and each branch either returns or throws. The
// aggregate names are not handled here: a SUM that came in would end in the unknown function
// error, so aggregate calls have to go to BindAggregate instead.
BoundExprPtr BindFunction(BindContext& context, const ParsedExpr& expr) {
  if (const auto* function = TryCast<ParsedFunction>(expr)) {
    const bool upper = function->name == QLatin1String("UPPER");
    if (upper || function->name == QLatin1String("LOWER")) {
      // The argument count is checked before args[0] is read; a call without arguments would
      // otherwise read past the end of the list.
      if (function->args.size() != 1 || function->star || function->distinct) {
        context.Fail(
            expr.begin,
            QCoreApplication::translate("qdl::LocalSql", "%1 takes one value").arg(function->name));
      }
      BoundExprPtr operand = context.BindExpr(*function->args[0]);
      // Memo text keeps its type through the case change. For any other operand the result is
      // String, and the operand's own type is not checked.
      const TypeCode type = operand->type == TypeCode::Memo ? TypeCode::Memo : TypeCode::String;
      return std::make_unique<BoundCase>(type, upper ? CaseFunction::Upper : CaseFunction::Lower,
                                         std::move(operand));
    }
    context.Fail(expr.begin, QCoreApplication::translate(
                                 "qdl::LocalSql",
                                 "unknown function %1 (the functions are COUNT, SUM, AVG, "
                                 "MIN, MAX, UPPER, LOWER, SUBSTRING, TRIM, EXTRACT and CAST)")
                                 .arg(function->name));
  }
  if (const auto* substring = TryCast<ParsedSubstring>(expr)) {
    auto bound = std::make_unique<BoundSubstring>();
    bound->operand = context.BindExpr(*substring->operand);
    bound->start = BindNumberArgument(context, *substring->start);
    // The length is optional; without one, bound->length stays as BoundSubstring creates it.
    if (substring->length)
      bound->length = BindNumberArgument(context, *substring->length);
    return bound;
  }
  if (const auto* trim = TryCast<ParsedTrim>(expr)) {
    auto bound = std::make_unique<BoundTrim>();
    bound->side = trim->side;
    if (trim->character) {
      // Slot::Value lets TRIM(LEADING " " FROM x) work: no field is named by a blank, so
      // BindColumn returns a text literal.
      bound->character = context.BindExpr(*trim->character, Slot::Value);
      const auto* literal = TryCast<BoundLiteral>(*bound->character);
      // Only a literal text can be measured while binding, so a column or other expression passes
      // here whatever its length. Both 'ab' and the empty text are refused.
      if (literal && std::holds_alternative<QString>(literal->value) &&
          std::get<QString>(literal->value).size() != 1) {
        context.Fail(
            trim->character->begin,
            QCoreApplication::translate("qdl::LocalSql", "TRIM removes one character, not %1")
                .arg(context.Written(*trim->character)));
      }
    }
    bound->operand = context.BindExpr(*trim->operand);
    return bound;
  }
  if (const auto* extract = TryCast<ParsedExtract>(expr)) {
    // The part is settled before the operand is bound, so a wrong part name is reported ahead of
    // any error inside the operand.
    const auto part = PartNamed(extract->part);
    if (!part) {
      context.Fail(expr.begin, QCoreApplication::translate(
                                   "qdl::LocalSql",
                                   "EXTRACT takes YEAR, MONTH, DAY, HOUR, MINUTE or SECOND, "
                                   "not %1")
                                   .arg(extract->part));
    }
    BoundExprPtr operand = context.BindExpr(*extract->operand);
    const bool timePart =
        *part == DatePart::Hour || *part == DatePart::Minute || *part == DatePart::Second;
    // A timestamp has all six parts, while a plain time has only the last three and a plain date
    // only the first three. EXTRACT(HOUR FROM d) on a Date field therefore fails. The operand is
    // not coerced, so a quoted date is still a String here and is refused too.
    const bool fits =
        operand->type == TypeCode::Expression || operand->type == TypeCode::DateTime ||
        (timePart ? operand->type == TypeCode::Time : operand->type == TypeCode::Date);
    if (!fits) {
      context.Fail(
          extract->operand->begin,
          QCoreApplication::translate("qdl::LocalSql",
                                      "EXTRACT(%1 FROM ...) needs a %2, but %3 is a %4")
              .arg(extract->part,
                   timePart ? QCoreApplication::translate("qdl::LocalSql", "time or timestamp")
                            : QCoreApplication::translate("qdl::LocalSql", "date or timestamp"),
                   context.Written(*extract->operand), TypeName(operand->type)));
    }
    return std::make_unique<BoundExtract>(*part, std::move(operand));
  }
  // Every other node kind has returned or thrown by now, so what remains must be a ParsedCast. A
  // new kind sent to this function needs its branch above this line.
  const auto& cast = Cast<ParsedCast>(expr);
  const auto target = CastTarget(cast.typeName);
  if (!target) {
    context.Fail(
        cast.typeBegin,
        QCoreApplication::translate("qdl::LocalSql", "unknown type %1 in CAST").arg(cast.typeName));
  }
  BoundExprPtr operand = context.BindExpr(*cast.operand, Slot::Value);
  // A quoted text is converted during binding, so CAST('abc' AS INTEGER) fails here with its
  // position. For targets such as CHAR, MEMO or BLOB the literal is left as text.
  operand = CoerceLiteral(context, std::move(operand), *target, context.Written(*cast.operand));
  // The declared length matters for String only; other targets get -1 in its place.
  return std::make_unique<BoundCast>(*target, std::move(operand),
                                     *target == TypeCode::String ? cast.length : -1);
}

// Relies on state in the context: the current clause decides whether an aggregate may stand here,
// and the InAggregate flag catches nesting at any depth of the operand. The binder of each clause
// must therefore call SetClause before it binds its expressions.
BoundExprPtr BindAggregate(BindContext& context, const ParsedFunction& function) {
  const Clause clause = context.CurrentClause();
  if (clause == Clause::Where || clause == Clause::On || clause == Clause::GroupBy) {
    context.Fail(function.begin,
                 QCoreApplication::translate("qdl::LocalSql",
                                             "the aggregate %1 cannot stand in %2; conditions on "
                                             "aggregates belong in HAVING")
                     .arg(context.Written(function),
                          clause == Clause::Where ? QStringLiteral("WHERE")
                          : clause == Clause::On
                              ? QCoreApplication::translate("qdl::LocalSql", "a join condition")
                              : QStringLiteral("GROUP BY")));
  }
  if (context.InAggregate()) {
    context.Fail(function.begin,
                 QCoreApplication::translate("qdl::LocalSql", "aggregates cannot be nested: %1")
                     .arg(context.Written(function)));
  }
  // Count is also what an unmatched name ends up as, so the caller must pass aggregate names only,
  // in upper case.
  AggregateFunction which = AggregateFunction::Count;
  if (function.name == QLatin1String("SUM"))
    which = AggregateFunction::Sum;
  if (function.name == QLatin1String("AVG"))
    which = AggregateFunction::Avg;
  if (function.name == QLatin1String("MIN"))
    which = AggregateFunction::Min;
  if (function.name == QLatin1String("MAX"))
    which = AggregateFunction::Max;
  if (function.star) {
    if (which != AggregateFunction::Count) {
      context.Fail(function.begin,
                   QCoreApplication::translate("qdl::LocalSql", "only COUNT takes *: %1")
                       .arg(context.Written(function)));
    }
    // COUNT(*) is bound without an operand, so code that reads a BoundAggregate has to expect
    // none.
    return std::make_unique<BoundAggregate>(TypeCode::Integer, which);
  }
  if (function.args.size() != 1) {
    context.Fail(
        function.begin,
        QCoreApplication::translate("qdl::LocalSql", "%1 takes one value").arg(function.name));
  }
  // The flag was false on entry, as the nesting check above guarantees, so setting it back to
  // false restores the former state. It covers only the operand, which lets SUM(A) + SUM(B) bind
  // while SUM(A + SUM(B)) fails.
  context.SetInAggregate(true);
  BoundExprPtr operand = context.BindExpr(*function.args[0]);
  context.SetInAggregate(false);
  if ((which == AggregateFunction::Sum || which == AggregateFunction::Avg) &&
      !IsNumeric(operand->type) && operand->type != TypeCode::Expression) {
    context.Fail(
        function.args[0]->begin,
        QCoreApplication::translate("qdl::LocalSql", "%1 needs numbers, but %2 is a %3 value")
            .arg(function.name, context.Written(*function.args[0]), TypeName(operand->type)));
  }
  // SUM, MIN and MAX keep the operand's type. COUNT is Integer whatever it counts, and AVG is
  // Float even over whole numbers, since the mean of 1 and 2 is 1.5.
  TypeCode type = operand->type;
  if (which == AggregateFunction::Count)
    type = TypeCode::Integer;
  if (which == AggregateFunction::Avg)
    type = TypeCode::Float;
  auto bound = std::make_unique<BoundAggregate>(type, which);
  bound->distinct = function.distinct;
  bound->operand = std::move(operand);
  return bound;
}

}  // namespace qdl::db::sql
