// Independent programs as peers: tables written by python3-dbf and LibreOffice read back
// exactly here, and tables written here read back exactly in python3-dbfread and LibreOffice.
// A peer test is skipped only when its program is not installed.
#include "TableTestSupport.h"

#include "database/DatabaseError.h"
#include "database/TableFiles.h"
#include "database/ValueText.h"
#include "database/engine/EngineAccess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

#include <sqlite3.h>

namespace qdl::test {
namespace {

using db::TableKind;
using db::Value;

const char* const Python = "/usr/bin/python3";

// Runs a Python script; its standard output, or nothing when Python or the module is missing.
std::optional<QByteArray> RunPython(const QString& script, const QString& module,
                                    const QStringList& arguments = {}) {
  if (!QFileInfo::exists(QLatin1String(Python)))
    return std::nullopt;
  QProcess check;
  check.start(QLatin1String(Python), {QStringLiteral("-c"), QStringLiteral("import ") + module});
  check.waitForFinished(60000);
  if (check.exitCode() != 0)
    return std::nullopt;
  QProcess process;
  process.start(QLatin1String(Python), QStringList{QStringLiteral("-c"), script} + arguments);
  process.waitForFinished(120000);
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

QString Soffice() {
  for (const char* path : {"/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice"}) {
    if (QFileInfo::exists(QLatin1String(path)))
      return QLatin1String(path);
  }
  return QString();
}

// Converts files with LibreOffice in one run with a private profile.
void Convert(const QString& soffice, const QString& profile, const QStringList& filterArguments,
             const QStringList& files, const QString& outDir) {
  QProcess process;
  QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("-env:UserInstallation=file://") + profile};
  arguments += filterArguments;
  arguments += {QStringLiteral("--outdir"), outDir};
  arguments += files;
  // The expected CSV is in LibreOffice's English form; the tests also run under other locales.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  process.setProcessEnvironment(environment);
  process.start(soffice, arguments);
  ASSERT_TRUE(process.waitForFinished(180000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

TEST(PeerTest, TablesWrittenByPythonDbfReadBack) {
  TempDir dir;
  const QString script = QStringLiteral(R"(
import sys, datetime, dbf
for kind, name in (('db3', 'PEOPLE3'), ('fp', 'PEOPLEFP')):
    table = dbf.Table(sys.argv[1] + '/' + name + '.dbf',
                      'name C(20); qty N(5,0); price N(9,2); born D; ok L; notes M', dbf_type=kind, codepage='cp1252')
    table.open(dbf.READ_WRITE)
    table.append(('Zoë', 5, 1.25, datetime.date(2001, 2, 3), True, 'first memo\r\nsecond line'))
    table.append(('Bob', -42, -0.5, datetime.date(1999, 12, 31), False, 'x' * 3000))
    table.append(('', 0, 0, None, None, ''))
    table.close()
)");
  if (!RunPython(script, QStringLiteral("dbf"), {dir.Path()}))
    GTEST_SKIP() << "python3-dbf is not installed";
  for (const QString& name : {QStringLiteral("PEOPLE3.dbf"), QStringLiteral("PEOPLEFP.dbf")}) {
    SCOPED_TRACE(name.toStdString());
    const TableText table = ReadTableText(dir.File(name));
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0],
              (QStringList{"Zoë", "5", "1.25", "2001-02-03", "TRUE", "first memo\r\nsecond line"}));
    EXPECT_EQ(table.rows[1], (QStringList{"Bob", "-42", "-0.5", "1999-12-31", "FALSE",
                                          QString(3000, QLatin1Char('x'))}));
    EXPECT_EQ(table.rows[2].at(0), QString());
    EXPECT_EQ(table.rows[2].at(3), QString());
    EXPECT_EQ(table.rows[2].at(5), QString());
    EXPECT_TRUE(table.warnings.isEmpty()) << table.warnings.join(QLatin1Char('\n')).toStdString();
  }
}

// The table this engine writes for the readers of other programs.
const std::vector<std::vector<Value>>& OurRows() {
  static const std::vector<std::vector<Value>> rows = {
      {QStringLiteral("Zoë Café"), std::int64_t{1221}, 1234.56, QDate(2024, 2, 29), true,
       QStringLiteral("memo one\r\nline two")},
      {QStringLiteral("Bob"), std::int64_t{-7}, -0.5, QDate(1901, 1, 1), false,
       QString(2000, QLatin1Char('m'))},
      {Value{}, Value{}, Value{}, Value{}, Value{}, Value{}},
  };
  return rows;
}

db::FieldList OurFields() {
  const TableKind k = TableKind::DBase;
  return {NativeField(k, "NAME", "C", 20),      NativeField(k, "CUSTNO", "N", 6),
          NativeField(k, "AMOUNT", "N", 12, 2), NativeField(k, "SALEDATE", "D", 8),
          NativeField(k, "PAID", "L", 1),       NativeField(k, "NOTES", "M", 10)};
}

// A result of customers from three alphabets, exported through the engine into a directory.
class MixedAlphabets : public ::testing::Test {
 protected:
  void SetUp() override {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File(QStringLiteral("c.sqlite")).toUtf8().constData(), &handle),
              SQLITE_OK);
    const char* sql =
        "CREATE TABLE customer (id INTEGER, name VARCHAR(30), city VARCHAR(30), notes TEXT);"
        "INSERT INTO customer VALUES (1, 'Stanisław Wójcik', 'Warszawa', 'Płatność ✓'),"
        " (2, 'João Fernandes', 'São José dos Campos', NULL),"
        " (3, 'Иван Петров', 'Москва', 'Заметка'), (4, 'Plain', 'Paris', 'none');";
    ASSERT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(handle);
    ASSERT_TRUE(QDir().mkpath(dir.File(QStringLiteral("out"))));
    const QString config = dir.Write(QStringLiteral("engine.ini"),
                                     QStringLiteral("[Alias SHOP]\nDriver=SQLITE\nDatabase=%1\n")
                                         .arg(dir.File(QStringLiteral("c.sqlite")))
                                         .toUtf8());
    engine = db::EngineAccess::FromConfigFile(config);
  }
  void Export(db::ExportKind kind, const QString& name) {
    engine->CloseQuery();
    engine->SetQueryDatabase(QStringLiteral("SHOP"));
    engine->SetQueryText(
        {QStringLiteral("SELECT id, name, city, notes FROM customer ORDER BY id")});
    engine->OpenQuery();
    engine->CopyQueryToTable(kind, dir.File(QStringLiteral("out")), name);
  }
  TempDir dir;
  std::unique_ptr<db::EngineAccess> engine;
};

// dBase takes them in UTF-8 with a .cpg file saying so, as GDAL and QGIS write it; dbfread reads
// them back in the encoding the .cpg names, and so does this program.
TEST_F(MixedAlphabets, ADbaseExportIsWrittenInUtf8WithACpgFile) {
  Export(db::ExportKind::DBase, QStringLiteral("CUSTOMER.DBF"));
  QFile cpg(dir.File(QStringLiteral("out/CUSTOMER.CPG")));
  ASSERT_TRUE(cpg.open(QIODevice::ReadOnly)) << "no CUSTOMER.CPG beside the table";
  EXPECT_EQ(cpg.readAll(), "UTF-8");
  const std::vector<QStringList> expected = {
      {"1", "Stanisław Wójcik", "Warszawa", "Płatność ✓"},
      {"2", "João Fernandes", "São José dos Campos", "<null>"},
      {"3", "Иван Петров", "Москва", "Заметка"},
      {"4", "Plain", "Paris", "none"}};

  const QString script = QStringLiteral(R"(
import sys, json, dbfread
encoding = open(sys.argv[2], encoding='ascii').read().strip()
for record in dbfread.DBF(sys.argv[1], encoding=encoding):
    print(json.dumps(['<null>' if v is None else str(v) for v in record.values()]))
)");
  const auto output = RunPython(script, QStringLiteral("dbfread"),
                                {dir.File(QStringLiteral("out/CUSTOMER.DBF")), cpg.fileName()});
  if (output) {
    std::vector<QStringList> rows;
    for (const QByteArray& line : output->trimmed().split('\n')) {
      QStringList values;
      for (const QJsonValue& value : QJsonDocument::fromJson(line).array())
        values.append(value.toString());
      rows.push_back(values);
    }
    EXPECT_EQ(rows, expected) << "as python3-dbfread reads it";
  }

  auto reader = db::OpenTableReader(dir.File(QStringLiteral("out/CUSTOMER.DBF")));
  EXPECT_EQ(reader->CodePageName(), QStringLiteral("utf-8"));
  std::vector<QStringList> ours;
  while (reader->Next()) {
    QStringList values;
    for (int field = 0; field < 4; ++field) {
      const Value value = reader->Get(field);
      values << (db::IsNull(value) ? QStringLiteral("<null>") : db::FormatValue(value));
    }
    ours.push_back(values);
  }
  EXPECT_EQ(ours, expected) << "as this program reads it";
  if (!output)
    GTEST_SKIP() << "python3-dbfread is not installed";
}

// Paradox and text tables have one single-byte page: the export refuses, naming the field, and
// leaves no table.
TEST_F(MixedAlphabets, ParadoxAndTextExportsRefuseThem) {
  for (const auto& [kind, name] : {std::pair{db::ExportKind::Paradox, "CUSTOMER.DB"},
                                   std::pair{db::ExportKind::Text, "CUSTOMER.TXT"}}) {
    SCOPED_TRACE(name);
    QString message;
    try {
      Export(kind, QString::fromLatin1(name));
    } catch (const db::DatabaseError& error) {
      message = error.Message();
    }
    EXPECT_TRUE(message.contains(QStringLiteral("field name: 'Stanisław Wójcik'")) &&
                message.contains(QLatin1String("cannot be written in code page")))
        << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("out/") + QLatin1String(name))));
  }
}

TEST(PeerTest, DbfreadReadsOurDbaseTables) {
  TempDir dir;
  WriteTable(TableKind::DBase, dir.File(QStringLiteral("OURS.DBF")), OurFields(), OurRows());
  const QString script = QStringLiteral(R"(
import sys, json, dbfread
table = dbfread.DBF(sys.argv[1])
print(table.encoding)
for record in table:
    print(json.dumps(['<null>' if v is None else str(v) for v in record.values()]))
)");
  const auto output =
      RunPython(script, QStringLiteral("dbfread"), {dir.File(QStringLiteral("OURS.DBF"))});
  if (!output)
    GTEST_SKIP() << "python3-dbfread is not installed";
  QList<QByteArray> lines = output->trimmed().split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "cp1252");
  const auto row = [&](int i) {
    QStringList values;
    for (const QJsonValue& value : QJsonDocument::fromJson(lines[i + 1]).array())
      values.append(value.toString());
    return values;
  };
  EXPECT_EQ(row(0), (QStringList{"Zoë Café", "1221", "1234.56", "2024-02-29", "True",
                                 "memo one\r\nline two"}));
  EXPECT_EQ(row(1), (QStringList{"Bob", "-7", "-0.5", "1901-01-01", "False",
                                 QString(2000, QLatin1Char('m'))}));
  // dBase has no NULL text: a blank character field reads as an empty text there.
  EXPECT_EQ(row(2), (QStringList{"", "<null>", "<null>", "<null>", "<null>", "<null>"}));
}

// Both directions in two LibreOffice runs: a CSV it turns into a .DBF, and our .DBF it turns
// into a CSV.
TEST(PeerTest, LibreOfficeBothWays) {
  const QString soffice = Soffice();
  if (soffice.isEmpty())
    GTEST_SKIP() << "LibreOffice is not installed";
  TempDir dir;
  const QString profile = dir.File(QStringLiteral("profile"));
  dir.Write(QStringLiteral("peer.csv"),
            "NAME,QTY,PRICE,BORN,OK\nAnn,5,1.25,2001-02-03,TRUE\nCafé,-3,0.5,1999-12-31,FALSE\n");
  QDir(dir.Path()).mkdir(QStringLiteral("out"));
  const QString out = dir.File(QStringLiteral("out"));
  Convert(soffice, profile,
          {QStringLiteral("--infilter=CSV:44,34,76,1"), QStringLiteral("--convert-to"),
           QStringLiteral("dbf")},
          {dir.File(QStringLiteral("peer.csv"))}, out);
  WriteTable(TableKind::DBase, dir.File(QStringLiteral("ours.dbf")), OurFields(), OurRows());
  // LibreOffice takes a dBase table's character set from its import options, not the header.
  Convert(soffice, profile,
          {QStringLiteral("--infilter=dBase:ANSI"), QStringLiteral("--convert-to"),
           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false")},
          {dir.File(QStringLiteral("ours.dbf"))}, out);

  const TableText peer = ReadTableText(QDir(out).filePath(QStringLiteral("peer.dbf")));
  ASSERT_EQ(peer.rows.size(), 2u);
  EXPECT_EQ(peer.rows[0], (QStringList{"Ann", "5", "1.25", "2001-02-03", "TRUE"}));
  EXPECT_EQ(peer.rows[1], (QStringList{"Café", "-3", "0.5", "1999-12-31", "FALSE"}));

  QFile csv(QDir(out).filePath(QStringLiteral("ours.csv")));
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(csv.readAll());
  const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 4) << text.toStdString();
  // LibreOffice shows the field types in its header line and dates in its own format; it has
  // no blank logical value and shows one as FALSE.
  EXPECT_EQ(lines[0], QStringLiteral("\"NAME,C,20\",\"CUSTNO,N,6,0\",\"AMOUNT,N,12,2\",\"SALEDATE,"
                                     "D\",\"PAID,L\",\"NOTES,M\""));
  // Its CSV export writes the memo's CR LF as a bare LF.
  EXPECT_EQ(lines[1], QStringLiteral("Zoë Café,1221,1234.56,02/29/2024,TRUE,\"memo one"));
  EXPECT_EQ(lines[2], QStringLiteral("line two\""));
  EXPECT_EQ(lines[3],
            QStringLiteral("Bob,-7,-0.5,01/01/1901,FALSE,") + QString(2000, QLatin1Char('m')));
  EXPECT_EQ(lines[4], QStringLiteral(",,,,FALSE,"));
}

}  // namespace
}  // namespace qdl::test
