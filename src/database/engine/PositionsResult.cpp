#include "database/engine/PositionsResult.h"

#include "database/DatabaseError.h"
#include "database/engine/ColumnValue.h"
#include "database/engine/LocalStore.h"

#include <algorithm>

namespace qdl::db {

PositionsResult::PositionsResult(std::vector<ResultColumn> columns, std::vector<int> fields,
                                 std::vector<std::int64_t> positions, QString hostPath,
                                 TableIdentity identity,
                                 std::function<std::unique_ptr<TableReader>()> opener)
    : columns_(std::move(columns)),
      fields_(std::move(fields)),
      positions_(std::move(positions)),
      hostPath_(std::move(hostPath)),
      identity_(std::move(identity)),
      opener_(std::move(opener)),
      reader_(opener_()) {
  const FieldList& tableFields = reader_->Fields();
  for (const int field : fields_)
    affinities_.push_back(AffinityOf(tableFields.at(static_cast<size_t>(field)).type));
}

void PositionsResult::CheckUnchanged() const {
  if (IdentityAgain(identity_, hostPath_) != identity_) {
    throw TableError(
        QStringLiteral("%1 changed after the statement ran; run it again").arg(hostPath_));
  }
}

void PositionsResult::MoveTo(int row) const {
  // Looked at before every record, not now and then: a page read right after a rewrite must
  // not mix the two states. A few stat calls cost far less than the record's read.
  CheckUnchanged();
  bool found = false;
  try {
    found = reader_->Seek(positions_.at(static_cast<size_t>(row)));
  } catch (const TableError&) {
    CheckUnchanged();  // a file cut short under the reader fails as changed
    throw;
  }
  if (!found) {
    CheckUnchanged();
    throw TableError(QStringLiteral("%1: record %2 is gone")
                         .arg(hostPath_)
                         .arg(positions_[static_cast<size_t>(row)] + 1));
  }
  current_ = row;
}

Value PositionsResult::Get(int row, int column) const {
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

std::optional<double> PositionsResult::ColumnTotal(int column) const {
  if (column < 0 || column >= static_cast<int>(columns_.size()))
    return std::nullopt;
  if (const auto found = totals_.find(column); found != totals_.end())
    return found->second;
  CheckUnchanged();
  const std::unique_ptr<TableReader> reader = opener_();
  // Every live record is a row unless a condition left some out.
  const bool everyRecord =
      static_cast<std::int64_t>(positions_.size()) == reader->RecordCountHint().value_or(-1);
  std::vector<bool> wanted;
  if (!everyRecord) {
    for (const std::int64_t position : positions_) {
      if (position >= static_cast<std::int64_t>(wanted.size()))
        wanted.resize(static_cast<size_t>(position) + 1, false);
      wanted[static_cast<size_t>(position)] = true;
    }
  }
  const size_t c = static_cast<size_t>(column);
  double total = 0;
  std::string buffer;
  while (reader->Next()) {
    if (!everyRecord) {
      const std::int64_t position = reader->Position().value_or(-1);
      if (position < 0 || position >= static_cast<std::int64_t>(wanted.size()) ||
          !wanted[static_cast<size_t>(position)]) {
        continue;
      }
    }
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
