#pragma once

#include "definition/GridLayout.h"
#include "definition/SessionFixture.h"
#include "platform/SystemLocale.h"

namespace qdl::test {

// A session holding the report's tables as the outline does, and helpers that fill field
// columns and links the way the editing operations leave them.
struct SqlFixture : SessionFixture {
  SqlFixture() {
    SystemLocale::Set(QLocale(QLocale::English, QLocale::UnitedStates));
    database.AddAlias(QStringLiteral("SALES"), {QStringLiteral("DRIVER=SQLITE"),
                                                QStringLiteral("DATABASE=/srv/sales.sqlite")});
    database.AddAlias(QStringLiteral("STOCK"),
                      {QStringLiteral("DRIVER=POSTGRES"), QStringLiteral("HOST=db")});
    database.AddAlias(QStringLiteral("DEMO"), {QStringLiteral("PATH=C:\\SAMPLES")});
  }

  // Adds a table item with its location.
  void Table(const QString& alias, const QString& location) {
    session.Tables().AddTable(alias, location);
  }
  void LocalTables() {
    Table(QStringLiteral("CUSTOMER"), QStringLiteral("C:\\DATA\\CUSTOMER.DB"));
    Table(QStringLiteral("ORDERS"), QStringLiteral("C:\\DATA\\ORDERS.DB"));
  }
  void ServerTables() {
    Table(QStringLiteral("CUSTOMER"), QStringLiteral(":SALES:CUSTOMER"));
    Table(QStringLiteral("ORDERS"), QStringLiteral(":SALES:ORDERS"));
  }

  // Fills field column c: table alias (empty for an expression), field, heading, show, sort, type.
  void Column(int c, const QString& table, const QString& field, const QString& heading,
              const QString& show = QStringLiteral("Show"),
              const QString& sort = QStringLiteral("None"), int type = 1) {
    StringGrid& grid = Fields();
    grid.SetCell(c, FieldRow::Header, heading);
    grid.SetCell(c, FieldRow::Table, table);
    grid.SetCell(c, FieldRow::Field, field);
    grid.SetCell(c, FieldRow::Show, show);
    grid.SetCell(c, FieldRow::Sort, sort);
    grid.SetCell(c, FieldRow::Type, QString::number(type));
  }
  void Filter(int c, int filter, const QString& record) {
    Fields().SetCell(c, FieldRow::FilterRecord(filter), record);
  }
  void Link(int row, const QString& left, const QString& right,
            const QString& word = QStringLiteral("Equals")) {
    Links().SetCell(LinkColumn::LeftField, row, left);
    Links().SetCell(LinkColumn::Word, row, word);
    Links().SetCell(LinkColumn::RightField, row, right);
  }
  void SetLocal(bool local) {
    session.Settings().Set(SettingIndex::LocalTables,
                           local ? QStringLiteral("Y") : QStringLiteral("N"));
  }
  const QStringList& Lines() { return session.SqlLines(); }
};

}  // namespace qdl::test
