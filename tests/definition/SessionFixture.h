#pragma once

#include "definition/ReportSession.h"
#include "support/FakeDatabase.h"
#include "support/ScriptedPrompter.h"

#include <QPoint>

#include <stdexcept>

namespace qdl::test {

// A session over a fake engine and a scripted prompter, initialised and cleared as the main
// window does at start.
struct SessionFixture {
  SessionFixture() {
    InitDefinition(session.Definition());
    ClearDefinition(session);
  }
  FakeDatabase database;
  ScriptedPrompter prompter;
  ReportSession session{database, prompter};

  StringGrid& Fields() { return session.FieldGrid(); }
  StringGrid& Links() { return session.LinkGrid(); }

  // Declares the sample tables CUSTOMER.DB and ORDERS.DB in C:\DATA and the alias SALES.
  void DeclareSampleTables() {
    const std::vector<db::FieldDefinition> customer = {
        {QStringLiteral("CustNo"), 3, 0},       {QStringLiteral("Name"), 1, 30},
        {QStringLiteral("Company"), 1, 40},     {QStringLiteral("State"), 1, 2},
        {QStringLiteral("FirstContact"), 9, 0}, {QStringLiteral("Notes"), 15, 0},
        {QStringLiteral("Logo"), 14, 0}};
    const std::vector<db::FieldDefinition> orders = {
        {QStringLiteral("OrderNo"), 3, 0},  {QStringLiteral("CustNo"), 3, 0},
        {QStringLiteral("SaleDate"), 9, 0}, {QStringLiteral("ShipTime"), 10, 0},
        {QStringLiteral("Stamp"), 11, 0},   {QStringLiteral("Amount"), 7, 0}};
    database.AddTable(QStringLiteral("C:\\DATA"), QStringLiteral("CUSTOMER.DB"), customer);
    database.AddTable(QStringLiteral("C:\\DATA"), QStringLiteral("ORDERS.DB"), orders);
    database.AddTable(QStringLiteral("C:\\DATA\\"), QStringLiteral("CUSTOMER.DB"), customer);
    database.AddTable(QStringLiteral("C:\\DATA\\"), QStringLiteral("ORDERS.DB"), orders);
    database.AddTable(QStringLiteral("SALES"), QStringLiteral("CUSTOMER"), customer);
    database.AddTable(QStringLiteral("SALES"), QStringLiteral("ORDERS"), orders);
    database.AddAlias(QStringLiteral("SALES"), {QStringLiteral("DRIVER=SQLITE"),
                                                QStringLiteral("DATABASE=/srv/sales.sqlite")});
  }

  // The outline item number of a field of a table alias.
  int FieldItem(const QString& alias, const QString& field) {
    const TablesOutline& outline = session.Tables();
    for (int n = 1; n <= outline.ItemCount(); ++n) {
      if (outline.Level(n) == 2 && outline.FullPath(n) == alias + QLatin1Char(':') + field)
        return n;
    }
    throw std::logic_error("no such field item");
  }

  // A point inside a cell of the field grid, in grid coordinates (no scrolling).
  static QPoint FieldCellPoint(int column, int row) {
    return QPoint(60 + (column - 1) * 90 + 5, row * 18 + 5);
  }
  // A point inside a cell of the link grid.
  static QPoint LinkCellPoint(int column, int row) {
    const int left[] = {0, 22, 182, 232};
    return QPoint(left[column] + 5, row * 18 + 5);
  }
};

}  // namespace qdl::test
