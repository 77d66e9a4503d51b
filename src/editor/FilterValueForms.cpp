// Filter values between the form a report file keeps and the form of the user's locale.
#include "editor/FilterValueForms.h"

#include "platform/SystemLocale.h"

#include <QRegularExpression>

#include <optional>

namespace qdl {

namespace {

const QRegularExpression& MachineNumber() {
  static const QRegularExpression number(QStringLiteral("^[-+]?\\d+(\\.\\d+)?$"));
  return number;
}

const QRegularExpression& IsoDate() {
  static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
  return date;
}

// The number in the locale's form: digits grouped by threes or not at all, the locale's
// decimal separator; nothing when the text is not one.
std::optional<QString> FromLocaleNumber(const QString& text) {
  const QLocale& locale = SystemLocale::Current();
  const QString point = QRegularExpression::escape(locale.decimalPoint());
  // Spaces of any width group the digits in French; the locale may name either.
  QString group = QRegularExpression::escape(locale.groupSeparator());
  if (locale.groupSeparator().trimmed().isEmpty() || locale.groupSeparator() == QChar(0x202F))
    group = QStringLiteral("[\\s\u00A0\u202F]");
  const QRegularExpression form(
      QStringLiteral("^([-+]?)(\\d{1,3}(?:%1\\d{3})+|\\d+)(?:%2(\\d+))?$").arg(group, point));
  const QRegularExpressionMatch match = form.match(text);
  if (!match.hasMatch())
    return std::nullopt;
  QString digits = match.captured(2);
  digits.remove(QRegularExpression(QStringLiteral("\\D")));
  QString stored = match.captured(1) + digits;
  if (!match.captured(3).isEmpty())
    stored += QLatin1Char('.') + match.captured(3);
  return stored;
}

bool IsKeyword(const QString& text) {
  const QString upper = text.trimmed().toUpper();
  return upper == QLatin1String("BLANK") || upper == QLatin1String("TODAY") ||
         upper == QLatin1String("SPACE");
}

}  // namespace

QString StoredFilterValue(const QString& typed, TypeClass typeClass) {
  if (typed.isEmpty() || IsKeyword(typed))
    return typed;
  const QString text = typed.trimmed();
  if (typeClass == TypeClass::Numeric) {
    const QLocale& locale = SystemLocale::Current();
    // In a locale writing a decimal comma, "1.5" is no locale number but the stored form
    // already; "1.234" is the locale's grouping of 1234.
    if (const std::optional<QString> number = FromLocaleNumber(text))
      return *number;
    if (locale.decimalPoint() != QLatin1String(".") && MachineNumber().match(text).hasMatch())
      return text;
    return typed;
  }
  if (typeClass == TypeClass::Date) {
    if (const std::optional<QDate> date = SystemLocale::ParseShortDate(text))
      return QLocale::c().toString(*date, QStringLiteral("yyyy-MM-dd"));
  }
  return typed;
}

QString ShownFilterValue(const QString& stored, TypeClass typeClass) {
  if (typeClass == TypeClass::Numeric && MachineNumber().match(stored).hasMatch()) {
    QString shown = stored;
    shown.replace(QLatin1Char('.'), SystemLocale::Current().decimalPoint());
    return shown;
  }
  if (typeClass == TypeClass::Date && IsoDate().match(stored).hasMatch()) {
    const QDate date = QDate::fromString(stored, QStringLiteral("yyyy-MM-dd"));
    if (date.isValid()) {
      QString pattern = SystemLocale::ShortDateFormat();
      static const QRegularExpression years(QStringLiteral("y+"));
      pattern.replace(years, QStringLiteral("yyyy"));
      return SystemLocale::Current().toString(date, pattern);
    }
  }
  return stored;
}

}  // namespace qdl
