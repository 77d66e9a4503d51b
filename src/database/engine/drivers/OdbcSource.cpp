// Read-only ODBC connection strings; options for several statements a call are refused.
#include "database/engine/drivers/OdbcSource.h"

#include "database/DatabaseError.h"

#include <QCoreApplication>
#include <QUrl>

#include <odbcinst.h>

#include <vector>

namespace qdl::db {

namespace {

// Prepares what an ODBC alias needs before it connects: its connection string and the facts of its
// server. Both public functions parse the alias's connection text, or a DSN entry made from its
// data source name, and turn to odbc.ini and odbcinst.ini for the driver and its library.
// ReadOnlyConnectionText first refuses the flag for several statements, then rewrites the text for
// SQLite and PostgreSQL drivers. OdbcDriverBehavior uses the same name matching to choose the
// facts. Nothing here opens a connection.
struct Attribute {
  QString key;
  QString value;
};

// "DSN=shop;Driver={MariaDB Unicode};OPTION=3": a value in braces may hold ";".
std::vector<Attribute> ParseConnectionText(const QString& text) {
  std::vector<Attribute> attributes;
  qsizetype i = 0;
  while (i < text.size()) {
    const qsizetype equals = text.indexOf(QLatin1Char('='), i);
    // A rest without "=" holds no attribute and is dropped.
    if (equals < 0)
      break;
    Attribute attribute{text.mid(i, equals - i).trimmed(), QString()};
    qsizetype end = equals + 1;
    if (end < text.size() && text[end] == QLatin1Char('{')) {
      const qsizetype close = text.indexOf(QLatin1Char('}'), end);
      // A brace that is never closed takes the rest of the text as its value.
      attribute.value = text.mid(end + 1, close < 0 ? -1 : close - end - 1);
      end = close < 0 ? text.size() : close + 1;
      // Whatever stands between the closing brace and the next ";" is skipped.
      end = text.indexOf(QLatin1Char(';'), end);
    } else {
      end = text.indexOf(QLatin1Char(';'), equals + 1);
      // In "DSN=shop;OPTION=3" the "=" is at 3 and the ";" at 8, so the value is the 4 characters
      // from 4, and the next key starts at 9.
      attribute.value = text.mid(equals + 1, end < 0 ? -1 : end - equals - 1).trimmed();
    }
    if (!attribute.key.isEmpty())
      attributes.push_back(attribute);
    i = end < 0 ? text.size() : end + 1;
  }
  return attributes;
}

// The first of several equal keys counts. An empty result means either a missing key or an empty
// value.
QString Find(const std::vector<Attribute>& attributes, const char* key) {
  for (const Attribute& attribute : attributes) {
    if (attribute.key.compare(QLatin1String(key), Qt::CaseInsensitive) == 0)
      return attribute.value;
  }
  return {};
}

// One entry of an odbc.ini or odbcinst.ini section.
QString Profile(const QString& section, const char* key, const char* file) {
  std::vector<char> buffer(1024);
  // The empty default makes a missing entry come back with length 0, thus as an empty string.
  const int length = SQLGetPrivateProfileString(
      section.toUtf8().constData(), key, "", buffer.data(), static_cast<int>(buffer.size()), file);
  return length > 0 ? QString::fromUtf8(buffer.data(), length) : QString();
}

// Parsing took the braces off; they must return where a ";" in the value would otherwise end it
// early.
QString Braced(const QString& value) {
  return value.contains(QLatin1Char(';')) || value.contains(QLatin1Char('{'))
             ? QLatin1Char('{') + value + QLatin1Char('}')
             : value;
}

// The SQLite file as a read-only URI.
QString ReadOnlyUri(const QString& database) {
  // A mode already in the URI is replaced and other parameters stay:
  // "file:/srv/a.db?mode=rwc&cache=shared" becomes "file:/srv/a.db?cache=shared&mode=ro".
  if (database.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
    const qsizetype question = database.indexOf(QLatin1Char('?'));
    QStringList parameters;
    if (question >= 0) {
      for (const QString& parameter :
           database.mid(question + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        if (!parameter.startsWith(QLatin1String("mode="), Qt::CaseInsensitive))
          parameters << parameter;
      }
    }
    parameters << QStringLiteral("mode=ro");
    return database.left(question < 0 ? database.size() : question) + QLatin1Char('?') +
           parameters.join(QLatin1Char('&'));
  }
  // Encoding keeps a "?" or "#" of the file name from being read as part of the URI's syntax:
  // /srv/a?b.db becomes file:/srv/a%3Fb.db?mode=ro. Slashes stay as they are.
  return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(database, "/")) +
         QStringLiteral("?mode=ro");
}

}  // namespace

QString ReadOnlyConnectionText(const AliasConfig& alias) {
  std::vector<Attribute> attributes =
      ParseConnectionText(alias.connectionString.isEmpty() ? QStringLiteral("DSN=") + alias.dsn
                                                           : alias.connectionString);
  const QString dsn = Find(attributes, "DSN");
  // The connection text goes before the data source; odbc.ini is asked only when the text gives no
  // value and names a DSN.
  const auto entry = [&](const char* key) {
    const QString given = Find(attributes, key);
    return given.isEmpty() && !dsn.isEmpty() ? Profile(dsn, key, "odbc.ini") : given;
  };
  for (const char* key : {"OPTION", "OPTIONS"}) {
    const QString value = entry(key);
    bool ok = false;
    const qint64 flags = value.toLongLong(&ok);
    // The flag is 67108864, so an option of 67108867 (the flag plus 3) is refused and 3 passes. A
    // missing entry is no number and passes too.
    if (ok && (flags & MultiStatementsFlag) != 0) {
      throw DatabaseError(
          QCoreApplication::translate(
              "qdl::Engine",
              "The ODBC data source of alias %1 lets one call run several statements "
              "(%2=%3 holds the flag %4, multi statements): a report's text could "
              "then run a statement that writes. Clear that flag in the data source "
              "definition or the connection string")
              .arg(alias.name, QLatin1String(key), value)
              .arg(MultiStatementsFlag));
    }
  }
  const QString driver = entry("Driver");
  // The driver entry may be any name chosen in odbcinst.ini, so the library's file name is matched
  // as well: "Shop" with libsqlite3odbc.so still counts as SQLite.
  const QString library = Profile(driver, "Driver", "odbcinst.ini");
  const auto is = [&](const char* name) {
    return driver.contains(QLatin1String(name), Qt::CaseInsensitive) ||
           library.contains(QLatin1String(name), Qt::CaseInsensitive);
  };
  // The attributes given, without those set here.
  const auto rest = [&](std::initializer_list<const char*> replaced) {
    QStringList parts;
    for (const Attribute& attribute : attributes) {
      bool keep = true;
      for (const char* key : replaced)
        keep = keep && attribute.key.compare(QLatin1String(key), Qt::CaseInsensitive) != 0;
      if (keep)
        parts << attribute.key + QLatin1Char('=') + Braced(attribute.value);
    }
    return parts;
  };
  if (is("sqlite")) {
    const QString database = entry("Database");
    // Both are set anew below; left in, they would stand in the string twice.
    QStringList parts = rest({"Database", "NoCreat"});
    if (!database.isEmpty())
      parts << QStringLiteral("Database=") + Braced(ReadOnlyUri(database));
    parts << QStringLiteral("NoCreat=1");
    return parts.join(QLatin1Char(';'));
  }
  if (is("psqlodbc") || is("postgres")) {
    // Read-only from the connect on; the source's own settings follow.
    const QString own = entry("ConnSettings");
    QStringList parts = rest({"ConnSettings"});
    // The braces keep the ";" inside the value: own settings of "SET search_path TO shop" give
    // {SET default_transaction_read_only = on;SET search_path TO shop}.
    parts << QStringLiteral("ConnSettings={SET default_transaction_read_only = on%1}")
                 .arg(own.isEmpty() ? QString() : QStringLiteral(";") + own);
    return parts.join(QLatin1Char(';'));
  }
  // Any other driver gets the alias's own text unchanged, once the option check above has passed.
  return alias.connectionString.isEmpty() ? QStringLiteral("DSN=") + alias.dsn
                                          : alias.connectionString;
}

const ServerBehavior& OdbcDriverBehavior(const AliasConfig& alias) {
  const std::vector<Attribute> attributes =
      ParseConnectionText(alias.connectionString.isEmpty() ? QStringLiteral("DSN=") + alias.dsn
                                                           : alias.connectionString);
  QString driver = Find(attributes, "Driver");
  const QString dsn = Find(attributes, "DSN");
  // The same precedence as for connecting: a Driver in the text hides the one of the data source.
  if (driver.isEmpty() && !dsn.isEmpty())
    driver = Profile(dsn, "Driver", "odbc.ini");
  const QString library = driver.isEmpty() ? QString() : Profile(driver, "Driver", "odbcinst.ini");
  const auto is = [&](const char* name) {
    return driver.contains(QLatin1String(name), Qt::CaseInsensitive) ||
           library.contains(QLatin1String(name), Qt::CaseInsensitive);
  };
  // The first match decides, and a name that matches nothing, or no driver at all, ends at the
  // generic facts.
  if (is("psqlodbc") || is("postgres"))
    return PostgresBehavior();
  if (is("mariadb") || is("maodbc") || is("mysql"))
    return MariaDbBehavior();
  if (is("sqlite"))
    return SqliteBehavior();
  return GenericBehavior();
}

}  // namespace qdl::db
