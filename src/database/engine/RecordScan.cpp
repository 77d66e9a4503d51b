// The rows of a plain statement over one table file, read from the file in file order.
#include "database/engine/RecordScan.h"

#include <QCoreApplication>

namespace qdl::db {

RecordScan::RecordScan(const std::vector<ResultColumn>& columns, std::vector<int> fields,
                       QString hostPath, TableIdentity identity,
                       const std::function<std::unique_ptr<TableReader>()>& opener)
    : fields_(std::move(fields)), hostPath_(std::move(hostPath)), identity_(std::move(identity)) {
  CheckUnchanged();
  reader_ = opener();
  const FieldList& tableFields = reader_->Fields();
  for (std::size_t c = 0; c < columns.size(); ++c) {
    types_.push_back(columns[c].type);
    affinities_.push_back(AffinityOf(tableFields.at(static_cast<std::size_t>(fields_.at(c))).type));
  }
}

void RecordScan::CheckUnchanged() const {
  if (IdentityAgain(identity_, hostPath_) != identity_) {
    throw TableChangedError(QCoreApplication::translate(
                                "qdl::Engine", "%1 changed after the statement ran; run it again")
                                .arg(hostPath_));
  }
}

bool RecordScan::Next() {
  try {
    if (reader_->Next())
      return true;
  } catch (const TableError&) {
    CheckUnchanged();  // a file cut short under the reader fails as changed
    throw;
  }
  // Looked at once the records are read rather than before each: the pass only measures, and
  // the rows it measured are thrown away with it when the file moved.
  CheckUnchanged();
  return false;
}

Value RecordScan::Get(int column) {
  const auto c = static_cast<std::size_t>(column);
  try {
    return ReadStoredCell(StoreCellOf(reader_->Get(fields_.at(c)), affinities_[c], buffer_),
                          types_[c]);
  } catch (const TableError&) {
    CheckUnchanged();
    throw;
  }
}

}  // namespace qdl::db
