// Adding and removing report tables and the aliases they get.
#include "definition/TableOperations.h"

#include "database/DatabaseAccess.h"
#include "database/DatabaseError.h"
#include "definition/FieldColumns.h"
#include "definition/FieldTypeTable.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "definition/TableLinks.h"
#include "platform/Conversion.h"
#include "platform/DosPath.h"
#include "platform/Text.h"

#include <QCoreApplication>

#include <set>

namespace qdl {

namespace {

// Gives CUSTOMER for both "CUSTOMER.DBF" and "OWNER.CUSTOMER": the first loses its extension, the
// second everything up to the first dot.
QString BaseAlias(const QString& tableName) {
  for (const char* extension : {".DBF", ".DB", ".TXT"}) {
    const qsizetype at = tableName.indexOf(QLatin1String(extension), 0, Qt::CaseSensitive);
    if (at >= 0)
      return tableName.left(at);
  }
  const qsizetype dot = tableName.indexOf(QLatin1Char('.'));
  return dot < 0 ? tableName : tableName.mid(dot + 1);
}

std::set<QString> AliasesInUse(const TablesOutline& outline) {
  std::set<QString> aliases;
  for (int item : outline.TableItems())
    aliases.insert(outline.Text(item));
  return aliases;
}

// The directory with its trailing backslash, or the alias in colons.
QString TableLocation(const QString& database) {
  if (IsDrivePath(database))
    return database.endsWith(QLatin1Char('\\')) ? database : database + QLatin1Char('\\');
  return QLatin1Char(':') + database + QLatin1Char(':');
}

}  // namespace

QString DeriveTableAlias(const TablesOutline& outline, const QString& tableName,
                         const QString& alias) {
  const std::set<QString> inUse = AliasesInUse(outline);
  if (!alias.isEmpty() && inUse.count(alias) == 0)
    return alias;
  const QString base = alias.isEmpty() ? BaseAlias(tableName) : alias;

  int n = 0;
  // Looks for the next number among the aliases containing the base. With CUSTOMER and CUSTOMER_1
  // present, the first sets n to 1, the second has k equal to n and raises it to 2, so the result
  // is CUSTOMER_2.
  for (int item : outline.TableItems()) {
    const QString& text = outline.Text(item);
    if (!text.contains(base, Qt::CaseSensitive))
      continue;
    const QString rest = text.mid(base.size());
    const qsizetype underscore = rest.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
      const int k = StrToInt(rest.mid(underscore + 1));
      if (k == n)
        n = k + 1;
      // A higher number found is taken over as it stands; after CUSTOMER and CUSTOMER_5, n is 5,
      // and the loop at the end moves it on to 6.
      if (n < k)
        n = k;
    } else {
      n = 1;
    }
  }
  if (n == 0)
    return base;
  // Reports refer to tables by alias, so a number already taken moves on to a free one.
  while (inUse.count(base + QLatin1Char('_') + QString::number(n)) > 0)
    ++n;
  return base + QLatin1Char('_') + QString::number(n);
}

bool AddTable(ReportSession& session, const QString& database, const QString& tableName,
              const QString& alias) {
  // The location and alias are stored in 255-character texts and written into the SQL: cut, they
  // would name another table, so they are refused whole.
  const QString stored = TableLocation(database) + tableName;
  const bool locationTooLong = stored.size() > MaxTextLength;
  if (locationTooLong || alias.size() > MaxTextLength) {
    const QString& text = locationTooLong ? stored : alias;
    session.Ui().ShowError(
        QCoreApplication::translate("qdl::TableOperations",
                                    "The table %1 %2 is %3 characters long; a report holds at "
                                    "most %4. Move the table to a shorter path or give it a "
                                    "shorter name.")
            .arg(locationTooLong ? QCoreApplication::translate("qdl::TableOperations", "location")
                                 : QCoreApplication::translate("qdl::TableOperations", "alias"),
                 text)
            .arg(text.size())
            .arg(MaxTextLength));
    ClearDefinition(session);
    return false;
  }
  std::vector<db::FieldDefinition> fields;
  try {
    fields = session.Database().OpenFieldDefinitions(database, tableName);
  } catch (const db::DatabaseError& error) {
    session.Ui().ShowError(error.Message());
    ClearDefinition(session);
    return false;
  }
  for (const db::FieldDefinition& field : fields) {
    if (field.name.size() > MaxTextLength) {
      session.Ui().ShowError(
          QCoreApplication::translate("qdl::TableOperations",
                                      "The table %1 cannot be added: its field %2... has a name "
                                      "of %3 characters, and a report holds at most %4.")
              .arg(stored, field.name.left(40))
              .arg(field.name.size())
              .arg(MaxTextLength));
      ClearDefinition(session);
      return false;
    }
  }
  const QString tableAlias = DeriveTableAlias(session.Tables(), tableName, alias);

  TablesOutline& outline = session.Tables();
  outline.AddTable(tableAlias, stored);
  session.Settings().MarkChanged();
  for (const db::FieldDefinition& field : fields) {
    const int size = field.size == 0 ? FieldTypeFor(field.typeCode).defaultWidth : field.size;
    outline.AddField(field.name, QStringLiteral("%1:%2").arg(field.typeCode).arg(size));
  }
  return true;
}

void DropTable(ReportSession& session) {
  TablesOutline& outline = session.Tables();
  if (outline.IsEmpty()) {
    session.Ui().ShowMessage(
        QCoreApplication::translate("qdl::TableOperations", "ERROR: There are no tables to drop."));
    return;
  }
  const int table = outline.TableItemOf(outline.Selected());
  const QString alias = outline.Text(table);
  if (!session.Ui().AskYesNo(QCoreApplication::translate("qdl::TableOperations",
                                                         "Remove the %1 table from your report?")
                                 .arg(alias))) {
    return;
  }
  outline.RemoveTable(table);

  StringGrid& fields = session.FieldGrid();
  for (int column = fields.ColumnCount() - 1; column >= 1; --column) {
    if (fields.Cell(column, FieldRow::Table) == alias) {
      fields.SetCurrentColumn(column);
      DeleteColumn(session, false);
    }
  }
  StringGrid& links = session.LinkGrid();
  for (int row = MaxLinks; row >= 1; --row) {
    const QString left = TextBefore(links.Cell(LinkColumn::LeftField, row), QLatin1Char('.'));
    const QString right = TextBefore(links.Cell(LinkColumn::RightField, row), QLatin1Char('.'));
    if (left == alias || right == alias) {
      links.SetCurrentRow(row);
      DeleteLink(session, false);
    }
  }
}

// An item number out of range leaves the selection alone and starts no drag.
bool OutlineMousePress(ReportSession& session, int item) {
  TablesOutline& outline = session.Tables();
  if (outline.IsEmpty() || item < 1 || item > outline.ItemCount())
    return false;
  outline.Select(item);
  return outline.Level(item) == 2;
}

}  // namespace qdl
