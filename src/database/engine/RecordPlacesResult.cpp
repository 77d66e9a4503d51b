// The rows of a statement over one table file as the places of its records, read when asked.
#include "database/engine/RecordPlacesResult.h"

#include "database/DatabaseError.h"
#include "database/engine/ColumnValue.h"
#include "database/engine/LocalStore.h"

#include <algorithm>

#include <QCoreApplication>

namespace qdl::db {

RecordPlacesResult::RecordPlacesResult(std::vector<ResultColumn> columns, std::vector<int> fields,
                                       RecordOrder order, QString hostPath, TableIdentity identity,
                                       std::function<std::unique_ptr<TableReader>()> opener)
    : columns_(std::move(columns)),
      fields_(std::move(fields)),
      order_(std::move(order)),
      hostPath_(std::move(hostPath)),
      identity_(std::move(identity)),
      opener_(std::move(opener)),
      reader_(opener_()) {
  const FieldList& tableFields = reader_->Fields();
  for (const int field : fields_)
    affinities_.push_back(AffinityOf(tableFields.at(static_cast<size_t>(field)).type));
  order_.SetBeforeRead([this] { CheckUnchanged(); });
}

void RecordPlacesResult::CheckUnchanged() const {
  if (IdentityAgain(identity_, hostPath_) != identity_) {
    throw TableError(QCoreApplication::translate("qdl::Engine",
                                                 "%1 changed after the statement ran; run it again")
                         .arg(hostPath_));
  }
}

void RecordPlacesResult::MoveTo(int row) const {
  // Looked at before every record, not now and then: a page read right after a rewrite must
  // not mix the two states. A few stat calls cost far less than the record's read.
  CheckUnchanged();
  std::int64_t place = -1;
  bool found = false;
  try {
    place = order_.Place(row);
    found = reader_->Seek(place);
  } catch (const TableError&) {
    CheckUnchanged();  // a file cut short under the reader fails as changed
    throw;
  }
  if (!found) {
    CheckUnchanged();
    throw TableError(QCoreApplication::translate("qdl::Engine", "%1: record %2 is gone")
                         .arg(hostPath_)
                         .arg(place + 1));
  }
  current_ = row;
}

Value RecordPlacesResult::Get(int row, int column) const {
  if (current_ != row)
    MoveTo(row);
  const size_t c = static_cast<size_t>(column);
  try {
    return ReadStoredCell(StoreCellOf(reader_->Get(fields_.at(c)), affinities_[c], buffer_),
                          columns_[c].type);
  } catch (const TableError&) {
    CheckUnchanged();
    throw;
  }
}

std::optional<double> RecordPlacesResult::ColumnTotal(int column) const {
  if (column < 0 || column >= static_cast<int>(columns_.size()))
    return std::nullopt;
  if (const auto found = totals_.find(column); found != totals_.end())
    return found->second;
  CheckUnchanged();
  const std::unique_ptr<TableReader> reader = opener_();
  // Every live record is a row unless a condition left some out.
  const bool everyRecord = order_.Count() == reader->RecordCountHint().value_or(-1);
  const size_t c = static_cast<size_t>(column);
  double total = 0;
  std::string buffer;
  while (reader->Next()) {
    if (!everyRecord && !order_.IsRow(reader->RecordPlace().value_or(-1)))
      continue;
    const Value value = reader->Get(fields_[c]);
    // A number adds up the same before and after the store's conversions.
    if (std::holds_alternative<double>(value) || std::holds_alternative<std::int64_t>(value) ||
        std::holds_alternative<bool>(value)) {
      total += ValueNumber(value);
    } else {
      total +=
          ValueNumber(ReadStoredCell(StoreCellOf(value, affinities_[c], buffer), columns_[c].type));
    }
  }
  CheckUnchanged();  // a total over a file written meanwhile is of neither state
  totals_[column] = total;
  return total;
}

}  // namespace qdl::db
