// Asking the values of a report's parameters and reading a column's values for their pick list.
#include "reportsql/ParameterQuestions.h"

#include "database/DatabaseAccess.h"
#include "definition/ReportParameters.h"
#include "definition/ReportSession.h"
#include "reportsql/SqlBuilders.h"

#include <QFileInfo>

#include <algorithm>

namespace qdl {

namespace {

// Turns the parameters found in a report's field grid into one request for the user interface, and
// stores the answers in the session only when one comes back for each parameter. A text question
// with a table carries a callback, so its column's values are read from the database when that
// callback runs and not before. This read closes the session's open query, so a result on display
// may be gone even after a cancelled dialog. The limit below caps such a pick list at 1000 rows.
constexpr int MaxPickValues = 1000;

// The date class is tested first, so a date type stays a date whatever its quote is; after that an
// empty quote means a number.
ParameterKind KindOf(const ReportParameter& parameter) {
  const FieldTypeInfo& type = FieldTypeFor(parameter.typeCode);
  if (type.typeClass == TypeClass::Date)
    return ParameterKind::Date;
  if (type.Quote().isEmpty())
    return ParameterKind::Number;
  return ParameterKind::Text;
}

}  // namespace

bool AskReportParameters(ReportSession& session, bool always) {
  const std::vector<ReportParameter> parameters = CollectParameters(session.FieldGrid());
  if (parameters.empty())
    return true;
  const ParameterValues& values = session.Parameters();
  // A stored value that fails the check for its type counts as missing, so the dialog then appears
  // even with always false.
  const bool allGiven = std::all_of(parameters.begin(), parameters.end(), [&](const auto& p) {
    const auto found = values.find(p.label);
    return found != values.end() && !ParameterValueProblem(p.label, found->second, p.typeCode);
  });
  if (allGiven && !always)
    return true;

  ParameterRequest request;
  const QString file = session.Setting(SettingIndex::ReportFile);
  request.reportName = QFileInfo(file).fileName();
  for (const ReportParameter& parameter : parameters) {
    ParameterQuestion question;
    question.label = parameter.label;
    question.heading = parameter.heading;
    question.kind = KindOf(parameter);
    const auto found = values.find(parameter.label);
    if (found != values.end())
      question.value = found->second;
    question.problem = [label = parameter.label, typeCode = parameter.typeCode](const QString& v) {
      return ParameterValueProblem(label, v, typeCode);
    };
    if (question.kind == ParameterKind::Text && !parameter.table.isEmpty()) {
      // The session is held by reference, so the request must not be used after the session is
      // gone; table and field are copies.
      question.distinctValues = [&session, table = parameter.table, field = parameter.field] {
        return DistinctColumnValues(session, table, field);
      };
    }
    request.questions.push_back(std::move(question));
  }
  const std::optional<std::vector<QString>> answers = session.Ui().AskParameters(request);
  // Answers are matched to parameters by position, so a differing count is handled like a cancel
  // and nothing is stored.
  if (!answers || answers->size() != parameters.size())
    return false;
  // Starting from a copy of the old values keeps the entries whose labels are not among the
  // parameters asked now.
  ParameterValues given = values;
  for (size_t i = 0; i < parameters.size(); ++i)
    given[parameters[i].label] = (*answers)[i];
  session.GiveParameters(std::move(given));
  return true;
}

QStringList DistinctColumnValues(ReportSession& session, const QString& table,
                                 const QString& field) {
  DetermineLocalTables(session);
  QString queryDatabase;
  const std::optional<QStringList> statement =
      ColumnValuesStatement(session, table, field, queryDatabase);
  if (!statement)
    return {};
  db::DatabaseAccess& database = session.Database();
  database.CloseQuery();
  database.SetQueryDatabase(queryDatabase);
  database.SetQueryText(*statement);
  database.OpenQuery();
  // Closes the query on every way out from here, including an exception thrown while a record is
  // read.
  struct CloseAfter {
    db::DatabaseAccess& database;
    ~CloseAfter() { database.CloseQuery(); }
  } close{database};
  QStringList found;
  for (database.FirstRecord(); !database.AtEnd() && found.size() < MaxPickValues;
       database.NextRecord()) {
    found.append(database.ColumnText(0));
  }
  return found;
}

}  // namespace qdl
