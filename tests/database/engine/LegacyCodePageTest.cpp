// Tables that do not say their code page, read in the page their alias or directory names, and
// FoxPro datetimes in the one CSV form of times.
#include "database/DatabaseError.h"
#include "database/TableDump.h"
#include "database/engine/EngineAccess.h"
#include "database/engine/EngineConfig.h"
#include "support/TempDir.h"

#include <QBuffer>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdint>

namespace qdl::test {
namespace {

void PutLe(QByteArray& bytes, int at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i)
    bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A dBase III table of one character field NAME (20 bytes) holding these raw values, with this
// language driver byte (0: none stated).
QByteArray DbaseTable(int languageDriver, const std::vector<QByteArray>& values) {
  constexpr int Width = 20;
  QByteArray bytes(32 + 32 + 1, '\0');
  bytes[0] = 0x03;
  bytes[1] = 126;
  bytes[2] = 12;
  bytes[3] = 22;
  PutLe(bytes, 4, static_cast<std::uint32_t>(values.size()), 4);
  PutLe(bytes, 8, 32 + 32 + 1, 2);
  PutLe(bytes, 10, 1 + Width, 2);
  bytes[29] = static_cast<char>(languageDriver);
  bytes.replace(32, 4, "NAME");
  bytes[32 + 11] = 'C';
  bytes[32 + 16] = Width;
  bytes[64] = 0x0D;
  for (const QByteArray& value : values)
    bytes += ' ' + value.leftJustified(Width, ' ', true);
  bytes += '\x1A';
  return bytes;
}

// A Visual FoxPro table of one datetime field T: Julian day and milliseconds per record.
QByteArray FoxProTable(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& values) {
  const int headerSize = 32 + 32 + 1 + 263;
  QByteArray bytes(headerSize, '\0');
  bytes[0] = 0x30;
  bytes[1] = 126;
  bytes[2] = 12;
  bytes[3] = 22;
  PutLe(bytes, 4, static_cast<std::uint32_t>(values.size()), 4);
  PutLe(bytes, 8, static_cast<std::uint32_t>(headerSize), 2);
  PutLe(bytes, 10, 1 + 8, 2);
  bytes[29] = 0x03;
  bytes[32] = 'T';
  bytes[32 + 11] = 'T';
  PutLe(bytes, 32 + 12, 1, 4);
  bytes[32 + 16] = 8;
  bytes[64] = 0x0D;
  for (const auto& [day, ms] : values) {
    QByteArray record(9, ' ');
    PutLe(record, 1, day, 4);
    PutLe(record, 5, ms, 4);
    bytes += record;
  }
  bytes += '\x1A';
  return bytes;
}

// "Москва" and "Київ" in cp866 and cp1251.
const QByteArray Moscow866("\x8C\xAE\xE1\xAA\xA2\xA0");
const QByteArray Moscow1251("\xCC\xEE\xF1\xEA\xE2\xE0");
const QByteArray Kyiv866("\x8A\xA8\xF5\xA2");

class LegacyCodePageTest : public ::testing::Test {
 protected:
  // The CSV of a table through an engine with this configuration text (%1: the directory).
  QString Dump(const QString& configText, const QString& table, bool schema = false,
               QString* codePage = nullptr) {
    const QString file =
        dir.Write(QStringLiteral("engine.ini"), configText.arg(tables.path()).toUtf8());
    auto engine = db::EngineAccess::FromConfigFile(file);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    db::DumpOptions options;
    options.schemaOnly = schema;
    options.codePageOf = [&engine](const QString& hostPath) {
      return engine->UnmarkedCodePage(hostPath);
    };
    options.codePageName = codePage;
    db::DumpTable(engine->Drives(), tables.filePath(table), out, options);
    return QString::fromUtf8(out.data());
  }
  // The rows of a query through the alias RU.
  QString Query(const QString& configText, const QString& sql) {
    const QString file =
        dir.Write(QStringLiteral("engine.ini"), configText.arg(tables.path()).toUtf8());
    auto engine = db::EngineAccess::FromConfigFile(file);
    engine->SetQueryDatabase(QStringLiteral("RU"));
    engine->SetQueryText({sql});
    engine->OpenQuery();
    QStringList rows;
    for (engine->FirstRecord(); !engine->AtEnd(); engine->NextRecord())
      rows << engine->ColumnText(0);
    return rows.join(u'|');
  }
  void SetUp() override { ASSERT_TRUE(QDir().mkpath(tables.path())); }

  TempDir dir;
  QDir tables{dir.File(QStringLiteral("tables"))};
};

TEST_F(LegacyCodePageTest, AnUnmarkedDbaseTableReadsInItsAliasCodePage) {
  dir.Write(QStringLiteral("tables/CITIES.DBF"), DbaseTable(0, {Moscow866, Kyiv866}));
  const QString alias = QStringLiteral("[Alias RU]\nDriver=STANDARD\nPath=%1\nCodePage=866\n");
  QString page;
  EXPECT_EQ(Dump(alias, QStringLiteral("CITIES.DBF"), false, &page),
            QStringLiteral("NAME\r\nМосква\r\nКиїв\r\n"));
  EXPECT_EQ(page, QStringLiteral("cp866"));
  EXPECT_EQ(Query(alias, QStringLiteral("SELECT NAME FROM CITIES ORDER BY NAME DESC")),
            QStringLiteral("Москва|Київ"));
  // The same table in a directory named by a section of its own, and with no page named.
  const QString directory = QStringLiteral("[Directory %1]\ncodepage = DB866RU0\n");
  EXPECT_EQ(Dump(directory, QStringLiteral("CITIES.DBF"), true, &page),
            QStringLiteral("NAME,1,20,C(20)\r\n"));
  EXPECT_EQ(page, QStringLiteral("cp866"));
  const QString plain = QStringLiteral("[Alias RU]\nDriver=STANDARD\nPath=%1\n");
  EXPECT_FALSE(Dump(plain, QStringLiteral("CITIES.DBF"), false, &page).contains(u"Москва"));
  EXPECT_EQ(page, QStringLiteral("cp437 or utf-8"));
}

// New tables in a directory whose alias names a page are written in that page and marked, so
// they read the same anywhere; a page no table can be written in leaves Windows-1252.
TEST_F(LegacyCodePageTest, AnExportIsWrittenInTheCodePageOfItsDirectory) {
  dir.Write(QStringLiteral("tables/CITIES.DBF"), DbaseTable(0, {Moscow866, Kyiv866}));
  const QString plain = QStringLiteral("[Alias RU]\nDriver=STANDARD\nPath=%1\n");
  // Runs a statement through alias RU of that page and exports its result into RU's directory.
  const auto exportInto = [&](const char* codePage, const QString& sql, db::ExportKind kind,
                              const QString& name) {
    const QString file =
        dir.Write(QStringLiteral("engine.ini"), (plain + QStringLiteral("CodePage=%2\n"))
                                                    .arg(tables.path(), QLatin1String(codePage))
                                                    .toUtf8());
    auto engine = db::EngineAccess::FromConfigFile(file);
    engine->SetQueryDatabase(QStringLiteral("RU"));
    engine->SetQueryText({sql});
    engine->OpenQuery();
    engine->CopyQueryToTable(kind, tables.path(), name);
  };
  struct Case {
    db::ExportKind kind;
    const char* table;
  };
  for (const Case c :
       {Case{db::ExportKind::DBase, "OUT.DBF"}, Case{db::ExportKind::Paradox, "OUT.DB"},
        Case{db::ExportKind::Text, "OUT.TXT"}}) {
    SCOPED_TRACE(c.table);
    exportInto("866", QStringLiteral("SELECT NAME FROM CITIES ORDER BY NAME DESC"), c.kind,
               QStringLiteral("OUT"));
    QString page;
    EXPECT_EQ(Dump(plain, QString::fromLatin1(c.table), false, &page),
              QStringLiteral("NAME\r\nМосква\r\nКиїв\r\n"));
    EXPECT_EQ(page, QStringLiteral("cp866"));
  }
  // UTF-8 is no page of a dBase table: the export keeps Windows-1252.
  exportInto("utf-8", QStringLiteral("SELECT 'Zurich' AS NAME FROM CITIES"), db::ExportKind::DBase,
             QStringLiteral("LATIN"));
  QString page;
  EXPECT_TRUE(Dump(plain, QStringLiteral("LATIN.DBF"), false, &page).contains(u"Zurich"));
  EXPECT_EQ(page, QStringLiteral("cp1252"));
}

TEST_F(LegacyCodePageTest, AMarkedTableKeepsItsMark) {
  dir.Write(QStringLiteral("tables/CITIES.DBF"), DbaseTable(0xC9, {Moscow1251}));  // cp1251
  QString page;
  EXPECT_EQ(Dump(QStringLiteral("[Alias RU]\nDriver=STANDARD\nPath=%1\nCodePage=866\n"),
                 QStringLiteral("CITIES.DBF"), false, &page),
            QStringLiteral("NAME\r\nМосква\r\n"));
  EXPECT_EQ(page, QStringLiteral("cp1251"));
}

TEST_F(LegacyCodePageTest, AnUnmarkedTextTableReadsInItsAliasCodePage) {
  dir.Write(QStringLiteral("tables/CITIES.SCH"),
            "[CITIES]\r\nFILETYPE = VARYING\r\nDELIMITER = \"\r\nSEPARATOR = ,\r\n"
            "FIELD1 = NAME,CHAR,20,00,00\r\n");
  dir.Write(QStringLiteral("tables/CITIES.TXT"), "\"" + Moscow1251 + "\"\r\n");
  QString page;
  EXPECT_EQ(Dump(QStringLiteral("[Alias RU]\nDriver=STANDARD\nPath=%1\nCodePage=cp1251\n"),
                 QStringLiteral("CITIES.TXT"), false, &page),
            QStringLiteral("NAME\r\nМосква\r\n"));
  EXPECT_EQ(page, QStringLiteral("cp1251"));
}

TEST(LegacyCodePageConfig, CodePagesAreCheckedWhereTheyAreNamed) {
  const auto config =
      db::ParseEngineConfig(QStringLiteral("[Alias A]\nDriver=STANDARD\nPath=/a\nCodePage=cp1251\n"
                                           "[Alias B]\nDriver=STANDARD\nPath=/b\n"
                                           "[Directory D:\\RU]\nCodePage=866\n"),
                            QStringLiteral("engine.ini"));
  ASSERT_EQ(config.aliases.size(), 2u);
  EXPECT_EQ(config.aliases[0].codePage, 1251);
  EXPECT_EQ(config.aliases[1].codePage, std::nullopt);
  ASSERT_EQ(config.directories.size(), 1u);
  EXPECT_EQ(config.directories[0].path, QStringLiteral("D:\\RU"));
  EXPECT_EQ(config.directories[0].codePage, 866);

  const std::pair<const char*, const char*> errors[] = {
      {"[Alias A]\nDriver=STANDARD\nPath=/a\nCodePage=klingon\n",
       "engine.ini, line 4: CodePage must be a code page such as 866, cp1251 or utf-8, not "
       "klingon"},
      {"[Directory /x]\n[Alias A]\nDriver=STANDARD\nPath=/a\n",
       "engine.ini, line 1: [Directory /x] needs the key CodePage"},
      {"[Directory /x]\nPath=/y\n",
       "engine.ini, line 2: unknown key Path in [Directory /x]; it takes CodePage only"},
  };
  for (const auto& [text, message] : errors) {
    SCOPED_TRACE(text);
    try {
      db::ParseEngineConfig(QString::fromUtf8(text), QStringLiteral("engine.ini"));
      ADD_FAILURE() << "no error";
    } catch (const db::DatabaseError& error) {
      EXPECT_EQ(error.Message(), QString::fromUtf8(message));
    }
  }
}

// FoxPro keeps datetimes to the second; its stored milliseconds carry rounding.
TEST(FoxProDateTime, ReadsToTheNearestSecond) {
  TempDir dir;
  constexpr std::uint32_t Day = 2449678;  // 1994-11-21
  const QString path =
      dir.Write(QStringLiteral("T.DBF"),
                FoxProTable({{Day, 48938999}, {Day, 48938000}, {Day, 48938499}, {Day, 86399600}}));
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  db::DumpTable(DriveMap(), path, out, false);
  EXPECT_EQ(QString::fromUtf8(out.data()),
            QStringLiteral("T\r\n1994-11-21 13:35:39\r\n1994-11-21 13:35:38\r\n"
                           "1994-11-21 13:35:38\r\n1994-11-22 00:00:00\r\n"));
}

}  // namespace
}  // namespace qdl::test
