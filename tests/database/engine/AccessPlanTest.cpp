// Every case of fixtures/plans.txt: a statement bound over the sources it declares, planned for
// its intent, must give the plan written under it.
#include "database/DatabaseError.h"
#include "database/engine/AccessPlan.h"
#include "database/localsql/Binder.h"
#include "database/localsql/Parser.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace qdl::test {
namespace {

using db::ReadIntent;

// Reads a text table of cases, builds one test from each, and compares the planner's answer with
// the plan written in the case. ReadCases turns the fixture into PlanCase values, with ReadSource
// taking the lines that declare tables. For each case the statement is parsed and bound through
// DeclaredResolver, which hands out the declared tables and notes their facts. PlanAccess then
// plans from both, and Described writes the plan in the words of the fixture for a comparison of
// texts. No table is opened, since a DeclaredSource holds just facts and fields.
struct DeclaredSource {
  db::SourceFacts facts;
  db::FieldList fields;
};

// A case that cannot be read is still kept, with fault set, so that it fails under its own name
// instead of vanishing.
struct PlanCase {
  QString name;
  std::map<QString, DeclaredSource> sources;
  ReadIntent intent = ReadIntent::Pages;
  int connections = 0;  // 0: not given, the planner's own default
  QStringList statement;
  QStringList expected;
  QString fault;  // a line of the case the reader could not take
};

// Found by GoogleTest through the argument's namespace; failures then show the case by name
// instead of as raw bytes.
void PrintTo(const PlanCase& test, std::ostream* out) {
  *out << test.name.toStdString();
}

// Serves both ways: the word of an intent line is looked up here, and Described walks the map to
// name the intents that run a result again.
const std::map<QString, ReadIntent>& Intents() {
  static const std::map<QString, ReadIntent> intents = {
      {QStringLiteral("pages"), ReadIntent::Pages},
      {QStringLiteral("every-record"), ReadIntent::EveryRecord},
      {QStringLiteral("in-turn"), ReadIntent::InTurn},
      {QStringLiteral("in-passes"), ReadIntent::InPasses}};
  return intents;
}

// "-- source ORDERS file 40000 seekable: OrderNo:int Amount:float" into its source.
bool ReadSource(const QString& line, PlanCase& test) {
  const qsizetype colon = line.indexOf(QLatin1Char(':'));
  if (colon < 0)
    return false;
  const QStringList head = line.left(colon).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (head.size() < 2)
    return false;
  DeclaredSource source;
  const QString& kind = head[1];
  if (kind == QLatin1String("file")) {
    source.facts.kind = db::SourceKind::TableFile;
    source.facts.file = QStringLiteral("/data/") + head[0];
    source.facts.bytes = head.value(2).toLongLong();
    source.facts.canSeek = head.contains(QStringLiteral("seekable"));
  } else if (kind == QLatin1String("sqlite")) {
    source.facts.kind = db::SourceKind::SqliteTable;
  } else if (kind == QLatin1String("server")) {
    source.facts.kind = db::SourceKind::ServerTable;
  } else {
    return false;
  }
  static const std::map<QString, db::TypeCode> types = {
      {QStringLiteral("int"), db::TypeCode::Integer},
      {QStringLiteral("small"), db::TypeCode::SmallInt},
      {QStringLiteral("text"), db::TypeCode::String},
      {QStringLiteral("float"), db::TypeCode::Float},
      {QStringLiteral("fixed"), db::TypeCode::Float},
      {QStringLiteral("date"), db::TypeCode::Date}};
  for (const QString& field : line.mid(colon + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList parts = field.split(QLatin1Char(':'));
    const auto type = types.find(parts.value(1));
    if (parts.size() != 2 || type == types.end())
      return false;
    // Text fields get a length of 20 and the rest 0. A fixed field is a Float like float, told
    // apart only by the native type set below.
    source.fields.push_back(
        {parts[0], type->second, type->second == db::TypeCode::String ? 20 : 0, {}});
    // A number of two digits after the point, as dBase holds it.
    if (parts[1] == QLatin1String("fixed"))
      source.fields.back().native = {db::TableKind::DBase, QStringLiteral("N"), 12, 2};
  }
  // Kept under the name as written, while DeclaredResolver looks names up in capitals, so a source
  // must be declared in capitals to be found.
  test.sources[head[0]] = std::move(source);
  return true;
}

std::vector<PlanCase> ReadCases() {
  QFile file(QStringLiteral(QDL_FIXTURE_DIR "/plans.txt"));
  // Gives no cases, which would run no tests; IsThere below turns that into a failure.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  std::vector<PlanCase> cases;
  bool inPlan = false;
  // The order of the branches matters: a header starts a new case even inside a plan, and blank
  // lines and # lines are dropped wherever they stand, so neither a statement nor a plan can
  // contain them. What is left goes to the plan after "-- plan" and to the statement before it.
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
    if (line.startsWith(QLatin1String("== "))) {
      cases.push_back({});
      cases.back().name = line.mid(3);
      inPlan = false;
    } else if (cases.empty() || line.startsWith(QLatin1Char('#')) || line.isEmpty()) {
      continue;
    } else if (line.startsWith(QLatin1String("-- source "))) {
      if (!ReadSource(line.mid(10), cases.back()))
        cases.back().fault = line;
    } else if (line.startsWith(QLatin1String("-- intent "))) {
      const auto intent = Intents().find(line.mid(10).trimmed());
      if (intent == Intents().end())
        cases.back().fault = line;
      else
        cases.back().intent = intent->second;
    } else if (line.startsWith(QLatin1String("-- connections "))) {
      bool ok = false;
      cases.back().connections = line.mid(15).trimmed().toInt(&ok);
      // 0 is refused because PlanCase uses it for no number given.
      if (!ok || cases.back().connections < 1)
        cases.back().fault = line;
    } else if (line == QLatin1String("-- plan")) {
      inPlan = true;
    } else if (inPlan) {
      cases.back().expected << line;
    } else {
      cases.back().statement << line;
    }
  }
  return cases;
}

// Hands out the declared sources, a new number for each table of the FROM, as the engine does.
class DeclaredResolver : public db::sql::TableResolver {
 public:
  explicit DeclaredResolver(const std::map<QString, DeclaredSource>& sources) : sources_(sources) {}
  db::sql::ResolvedTable Resolve(const db::sql::ParsedTableRef& table) override {
    const auto found = sources_.find(table.name.toUpper());
    if (found == sources_.end())
      throw db::DatabaseError(QStringLiteral("no source %1 in the case").arg(table.name));
    db::sql::ResolvedTable resolved;
    resolved.location = resolved.name = found->first;
    resolved.fields = found->second.fields;
    // The number is the place the facts are about to take in facts_, so it must be read before
    // push_back. ORDERS joined with itself gets 0 and 1, with two copies of the same facts.
    resolved.source = static_cast<int>(facts_.size());
    facts_.push_back(found->second.facts);
    return resolved;
  }
  const std::vector<db::SourceFacts>& Facts() const { return facts_; }

 private:
  // A reference, so the case has to outlive the resolver.
  const std::map<QString, DeclaredSource>& sources_;
  std::vector<db::SourceFacts> facts_;
};

// Puts a blank before each name, so the result can follow a word directly and is empty when
// nothing is chosen.
QString FieldNames(const db::FieldList& fields, const std::vector<bool>& chosen) {
  QString names;
  for (size_t i = 0; i < chosen.size() && i < fields.size(); ++i) {
    if (chosen[i])
      names += QLatin1Char(' ') + fields[i].name;
  }
  return names;
}

// The plan in the lines of the table.
QStringList Described(const db::AccessPlan& plan, const db::sql::BoundSelect& select,
                      ReadIntent intent, bool connectionsGiven) {
  static const std::map<db::TableAccess, QString> accesses = {
      {db::TableAccess::Loaded, QStringLiteral("loaded")},
      {db::TableAccess::KeyedCopy, QStringLiteral("keyed copy")},
      {db::TableAccess::ScannedInPlace, QStringLiteral("scanned in place")},
      {db::TableAccess::Attached, QStringLiteral("attached")},
      {db::TableAccess::LoadedForStatement, QStringLiteral("loaded for the statement")}};
  // A table read in place gives a line such as "O: scanned in place fields OrderNo Amount"; parts
  // with nothing to name are left out. The map lookups throw for an access that has no wording
  // here, so a new one needs its entry above.
  QStringList lines;
  for (size_t t = 0; t < plan.tables.size(); ++t) {
    const db::TablePlan& table = plan.tables[t];
    const db::FieldList& fields = select.tables.at(t).resolved.fields;
    QString line =
        select.tables.at(t).correlation + QStringLiteral(": ") + accesses.at(table.access);
    if (const QString names = FieldNames(fields, table.fields); !names.isEmpty())
      line += QStringLiteral(" fields") + names;
    if (const QString names = FieldNames(fields, table.indexed); !names.isEmpty())
      line += QStringLiteral(" indexed") + names;
    // A negative keyField means that the plan names no key for the table.
    if (table.keyField >= 0)
      line += QStringLiteral(" key ") + fields.at(static_cast<size_t>(table.keyField)).name;
    lines << line;
  }
  static const std::map<db::ResultAccess, QString> results = {
      {db::ResultAccess::RecordPlaces, QStringLiteral("record places")},
      {db::ResultAccess::Streamed, QStringLiteral("streamed")},
      {db::ResultAccess::Stored, QStringLiteral("stored")}};
  lines << QStringLiteral("result: ") + results.at(plan.result) +
               (plan.tiesInFileOrder ? QStringLiteral(", ties in file order") : QString());
  QStringList again;
  for (const auto& [word, next] : Intents()) {
    if (db::RunsAgainFor(plan.result, next))
      again << word;
  }
  // Read as it was planned for, a result is never run again.
  EXPECT_FALSE(db::RunsAgainFor(plan.result, intent));
  std::sort(again.begin(), again.end());
  lines << QStringLiteral("again: ") +
               (again.isEmpty() ? QStringLiteral("none") : again.join(QLatin1Char(' ')));
  // Written when the case names a number of connections or the plan uses several, so cases not
  // about grouping need no such line. With 4 given and 1 planned it says "grouped on one
  // connection".
  if (connectionsGiven || plan.groupConnections > 1) {
    lines << (plan.groupConnections > 1
                  ? QStringLiteral("grouped on %1 connections").arg(plan.groupConnections)
                  : QStringLiteral("grouped on one connection"));
  }
  return lines;
}

class AccessPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(AccessPlans, PlanAsWritten) {
  const PlanCase& test = GetParam();
  ASSERT_TRUE(test.fault.isEmpty()) << "unreadable line: " << test.fault.toStdString();
  ASSERT_FALSE(test.expected.isEmpty()) << "the case has no plan";
  const QString text = test.statement.join(QLatin1Char('\n'));
  DeclaredResolver resolver(test.sources);
  db::sql::BoundSelect select;
  try {
    select = db::sql::Bind(db::sql::ParseSelect(text), text, resolver);
  } catch (const db::DatabaseError& error) {
    FAIL() << error.Message().toStdString();
  }
  db::Parallelism parallel;
  if (test.connections > 0)
    parallel.connections = test.connections;
  // Facts is full only after Bind has resolved the tables, so planning has to follow it.
  const db::AccessPlan plan = db::PlanAccess(select, resolver.Facts(), test.intent, parallel);
  ASSERT_EQ(plan.tables.size(), select.tables.size());
  EXPECT_EQ(Described(plan, select, test.intent, test.connections > 0)
                .join(QLatin1Char('\n'))
                .toStdString(),
            test.expected.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Table, AccessPlans, ::testing::ValuesIn(ReadCases()),
                         [](const ::testing::TestParamInfo<PlanCase>& param) {
                           QString name = param.param.name;
                           // Test names take letters, digits and underscores, and must differ. The
                           // index in front keeps two alike apart, so case 3 named "a-b" becomes
                           // 3_a_b.
                           for (QChar& c : name) {
                             if (!c.isLetterOrNumber())
                               c = QLatin1Char('_');
                           }
                           return QStringLiteral("%1_%2").arg(param.index).arg(name).toStdString();
                         });

// A missing fixture would leave the suite above with no cases at all.
TEST(AccessPlansTable, IsThere) {
  ASSERT_TRUE(QFileInfo(QStringLiteral(QDL_FIXTURE_DIR "/plans.txt")).isReadable())
      << "the fixture " QDL_FIXTURE_DIR "/plans.txt is missing";
  // A readable file with no "== " line gives no cases either.
  EXPECT_FALSE(ReadCases().empty());
}

}  // namespace
}  // namespace qdl::test
