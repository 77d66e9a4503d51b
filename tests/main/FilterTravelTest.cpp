// A report travels between locales: number and date filters typed in the field editor in the
// user's form (a German decimal comma, a French date), saved there and run in another locale,
// select the same rows as anywhere else; the editor shows them back in the user's form.
#include "database/engine/EngineAccess.h"
#include "definition/GridLayout.h"
#include "definition/ReportSession.h"
#include "editor/QdlEdit.h"
#include "files/ReportFile.h"
#include "files/ReportFlows.h"
#include "platform/SystemLocale.h"
#include "reportsql/RegenerateSql.h"
#include "support/FormDriver.h"
#include "support/SampleEngine.h"
#include "support/ScriptedPrompter.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace qdl {

namespace {

// The orders with their amounts and sale dates, unfiltered.
const QByteArray OrdersReport =
    "[QUENDEL]\r\nFileVersion=1.0\r\nQdlVersion=1.00.08\r\n[SETTINGS]\r\nColumnCount=30\r\n"
    "[TABLES]\r\n:DEMO:ORDERS.DBF~ORDERS\r\n[FILTERS]\r\n"
    "Order~ORDERS~ORDERNO~Show~1-9~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~3~8~ ~ ~ ~ ~ ~Right~None~\r\n"
    "Amount~ORDERS~AMOUNT~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~6~14~ ~ ~ ~ ~ ~Right~None~\r\n"
    "Sale Date~ORDERS~SALEDATE~Show~None~ ~ ~ ~ ~ ~ ~:DEMO:ORDERS.DBF~9~10~ ~ ~ ~ ~ ~Right~None~"
    "\r\n[LINKS]\r\n";

struct Typed {
  QLocale locale;
  const char* amount;  // Is Greater Than 1234.5
  const char* date;    // Is Less Than 31 December 1999
};

const Typed Forms[] = {
    {QLocale(QLocale::German, QLocale::Germany), "1234,5", "31.12.1999"},
    {QLocale(QLocale::French, QLocale::France), "1234,5", "31/12/1999"},
    {QLocale(QLocale::English, QLocale::UnitedStates), "1234.5", "12/31/1999"},
};

}  // namespace

class FilterTravelTest : public QObject {
  Q_OBJECT

  struct Report : test::FormDriver {
    test::TempDir dir;
    std::unique_ptr<db::EngineAccess> engine = test::SampleEngine(dir);
    test::ScriptedPrompter prompter;
    ReportSession session{*engine, prompter};
    std::unique_ptr<TfrmQdlEdit> editor;

    bool Open(const QString& path) {
      InitDefinition(session.Definition());
      ClearDefinition(session);
      return OpenReportFile(session, path);
    }
    // Types one filter into the field editor for a column, as a user does, and confirms it.
    void TypeFilter(int column, int op, const QString& value) {
      session.FieldGrid().SetCurrent(column, FieldRow::FilterSummary(1));
      if (!editor)
        editor = std::make_unique<TfrmQdlEdit>(session);
      Drive(*editor);
      editor->show();
      QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
      Find<QComboBox>("cmbCommands")->setCurrentIndex(op);
      Type("txtValue1", value);
      Click("cmdOk");
      QVERIFY(!editor->isVisible());
    }
    // What the editor shows in value box 1 of filter 1 of a column.
    QString Shown(int column) {
      session.FieldGrid().SetCurrent(column, FieldRow::FilterSummary(1));
      editor->show();
      [&] { QVERIFY(QTest::qWaitForWindowExposed(editor.get())); }();
      const QString text = Edit("txtValue1")->text();
      Click("cmdCancel");
      return text;
    }
    // The order numbers the report's query selects.
    QStringList Rows() {
      RegenerateSql(session, true);
      QStringList rows;
      if (!engine->QueryIsOpen())
        return {QStringLiteral("query failed: ") + prompter.Messages().join(u'|')};
      const int count = engine->RecordCount();
      engine->FirstRecord();
      for (int i = 0; i < count; ++i) {
        rows << engine->ColumnText(0);
        engine->NextRecord();
      }
      return rows;
    }
  };

 private Q_SLOTS:
  void filtersTypedInOneLocaleSelectTheSameRowsInAnother() {
    QStringList expected;
    for (const Typed& typed : Forms) {
      for (const Typed& running : Forms) {
        const std::string trace =
            typed.locale.name().toStdString() + " -> " + running.locale.name().toStdString();
        SystemLocale::Set(typed.locale);
        Report report;
        const QString base = report.dir.Write(QStringLiteral("ORDERS.QDL"), OrdersReport);
        QVERIFY2(report.Open(base), trace.c_str());
        report.TypeFilter(2, 2, QString::fromUtf8(typed.amount));  // Is Greater Than
        report.TypeFilter(3, 4, QString::fromUtf8(typed.date));    // Is Less Than
        QVERIFY2(report.prompter.Messages().isEmpty(),
                 qPrintable(report.prompter.Messages().join(u'|')));
        // Shown back in the typing locale's own form.
        QCOMPARE(report.Shown(2), QStringLiteral("%1").arg(QString::fromUtf8(typed.amount)));
        QCOMPARE(report.Shown(3), QString::fromUtf8(typed.date));
        const QString saved = report.dir.File(QStringLiteral("SAVED.QDL"));
        report.session.Settings().Set(SettingIndex::ReportFile, saved);
        QVERIFY2(SaveReport(report.session, false), trace.c_str());

        SystemLocale::Set(running.locale);
        QVERIFY2(report.Open(saved), trace.c_str());
        const QStringList rows = report.Rows();
        QVERIFY2(!rows.isEmpty(), trace.c_str());
        if (expected.isEmpty())
          expected = rows;
        QVERIFY2(rows == expected, qPrintable(QString::fromStdString(trace) + QLatin1Char(' ') +
                                              rows.join(u',').left(200)));
        // The running locale's editor shows the filter in its own form.
        QCOMPARE(report.Shown(3), QString::fromUtf8(running.date));
      }
    }
    // Sanity: the filters select some orders, not all (300) and not none.
    QVERIFY(expected.size() > 5 && expected.size() < 300);
    SystemLocale::Set(SystemLocale::FromEnvironment());
  }
};

}  // namespace qdl

QTEST_MAIN(qdl::FilterTravelTest)
#include "FilterTravelTest.moc"
