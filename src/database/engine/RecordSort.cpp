// Sorting record places by their keys in memory, spilling sorted runs past a budget.
#include "database/engine/RecordSort.h"

#include "database/DatabaseError.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <thread>

#include <QCoreApplication>

namespace qdl::db {

namespace {

// Rows below which one core sorts faster than several start up.
constexpr std::size_t rowsForThreads = std::size_t{1} << 17;
// The unit of file traffic both ways: SpillBatch writes once this much has gathered, and a cursor
// asks for at least this much at a time, so a merge buffers about 1 MiB for each run.
constexpr std::size_t readChunk = std::size_t{1} << 20;

// Appends the value's bytes as they lie in memory, with no padding or type mark, so
// RunCursor::Next must read the same types in the same order as SpillBatch puts them.
template <typename T>
void Put(std::string& out, T value) {
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  out.append(raw, sizeof(T));
}

// Reads one sorted run back a row at a time.
class RunCursor {
 public:
  // The file is only referred to and must outlive the cursor's reads. texts_ owns the bytes that
  // the text and blob cells of cells_ point into.
  RunCursor(QFile& file, std::size_t keys) : file_(file), cells_(keys), texts_(keys) {}

  // The next row into row; false at the run's end.
  bool Next(HeldKeys& row) {
    std::int64_t place = 0;
    // A run carries no row count: finding no further place is what ends it.
    if (!Get(place))
      return false;
    for (size_t k = 0; k < cells_.size(); ++k) {
      StoredCell& cell = cells_[k];
      std::uint8_t storage = 0;
      Get(storage);
      // The cells are reused from row to row, so the number or bytes of the row before must go
      // first.
      cell = StoredCell{};
      cell.storage = storage;
      if (storage == SQLITE_INTEGER) {
        Get(cell.whole);
      } else if (storage == SQLITE_FLOAT) {
        Get(cell.real);
      } else if (storage != SQLITE_NULL) {
        std::uint32_t length = 0;
        Get(length);
        Fill(length);
        // Copied out, as the next refill moves the buffer.
        texts_[k].assign(buffer_.data() + at_, length);
        cell.bytes = texts_[k];
        at_ += length;
      }
    }
    row.Assign(place, cells_);
    return true;
  }

 private:
  // Makes count unread bytes available at at_, dropping those already read; false when the file
  // has too few left. It may move the buffer, so pointers into it do not survive a call.
  bool Fill(std::size_t count) {
    if (buffer_.size() - at_ >= count)
      return true;
    buffer_.erase(0, at_);
    at_ = 0;
    // A text longer than a chunk is asked for whole, so that it lies in one piece.
    const std::size_t want = std::max(count, readChunk);
    const std::size_t had = buffer_.size();
    buffer_.resize(had + want);
    const qint64 got = file_.read(buffer_.data() + had, static_cast<qint64>(want));
    buffer_.resize(had + static_cast<std::size_t>(std::max<qint64>(got, 0)));
    return buffer_.size() >= count;
  }
  template <typename T>
  bool Get(T& value) {
    if (!Fill(sizeof(T)))
      return false;
    // Copied rather than cast, as a value may start at any address in the buffer.
    std::memcpy(&value, buffer_.data() + at_, sizeof(T));
    at_ += sizeof(T);
    return true;
  }

  QFile& file_;
  std::vector<StoredCell> cells_;
  std::vector<std::string> texts_;
  std::string buffer_;
  std::size_t at_ = 0;
};

}  // namespace

// The columns are sized from directions_, not from the parameter, which has been moved from by
// then; this needs directions_ declared before them.
RecordSort::RecordSort(std::vector<SortDirection> directions, std::size_t memoryBudget)
    : directions_(std::move(directions)),
      memoryBudget_(memoryBudget),
      storage_(directions_.size()),
      slots_(directions_.size()) {}

// Takes one cell for each sort direction, in the same order. Each key adds an entry to storage_
// and slots_ even when NULL, so one row number fits all the columns.
void RecordSort::Add(std::int64_t place, std::span<const StoredCell> keys) {
  places_.push_back(place);
  for (size_t k = 0; k < directions_.size(); ++k) {
    const StoredCell& cell = keys[k];
    storage_[k].push_back(static_cast<std::uint8_t>(cell.storage));
    std::int64_t slot = 0;
    if (cell.storage == SQLITE_INTEGER) {
      slot = cell.whole;
    } else if (cell.storage == SQLITE_FLOAT) {
      // The bits are kept, not the rounded number, so Cell gives back exactly the same double.
      slot = std::bit_cast<std::int64_t>(cell.real);
    } else if (cell.storage != SQLITE_NULL) {
      // With 10 bytes in bytes_, the text "abc" gets slot 10 and leaves bytes_ 17 long: four for
      // the length, three for the text.
      slot = static_cast<std::int64_t>(bytes_.size());
      Put(bytes_, static_cast<std::uint32_t>(cell.bytes.size()));
      bytes_.append(cell.bytes);
    }
    slots_[k].push_back(slot);
  }
  // A row costs its place, its order entry, and a storage class and a slot a key.
  const std::size_t used =
      places_.size() * (sizeof(std::int64_t) + sizeof(std::uint32_t) + directions_.size() * 9) +
      bytes_.size();
  // Tested after the row is in, so a batch may pass the budget by one row. A row with two number
  // keys counts 8 + 4 + 2 * 9 = 30 bytes.
  if (used > memoryBudget_)
    SpillBatch();
}

// Rebuilds a key from its columns. The bytes of a text or blob are a view into bytes_, good only
// until the next Add or SpillBatch.
StoredCell RecordSort::Cell(std::size_t row, std::size_t key) const {
  StoredCell cell;
  cell.storage = storage_[key][row];
  const std::int64_t slot = slots_[key][row];
  if (cell.storage == SQLITE_INTEGER) {
    cell.whole = slot;
  } else if (cell.storage == SQLITE_FLOAT) {
    cell.real = std::bit_cast<double>(slot);
  } else if (cell.storage != SQLITE_NULL) {
    std::uint32_t length = 0;
    std::memcpy(&length, bytes_.data() + slot, sizeof(length));
    cell.bytes = std::string_view(bytes_.data() + slot + sizeof(length), length);
  }
  return cell;
}

// The first key that differs decides. Equal keys fall back to the place, ascending even under
// descending keys, so the result does not depend on how rows were split among threads or runs.
bool RecordSort::Before(std::uint32_t a, std::uint32_t b) const {
  for (size_t k = 0; k < directions_.size(); ++k) {
    const int order = CompareStored(Cell(a, k), Cell(b, k));
    if (order != 0)
      return directions_[k].descending ? order > 0 : order < 0;
  }
  return places_[a] < places_[b];
}

// Sorts row numbers and leaves the columns where they are, so the threads only read the batch and
// each writes its own stretch of order.
std::vector<std::uint32_t> RecordSort::SortedBatch() const {
  std::vector<std::uint32_t> order(places_.size());
  std::iota(order.begin(), order.end(), 0u);
  const auto before = [this](std::uint32_t a, std::uint32_t b) { return Before(a, b); };
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  // 300000 rows give 300000 / 131072 = 2 parts, given two cores; below 262144 rows the quotient is
  // under 2 and one thread sorts all.
  const std::size_t parts = std::min<std::size_t>({cores, 8, order.size() / rowsForThreads});
  if (parts < 2) {
    std::sort(order.begin(), order.end(), before);
    return order;
  }
  // Sorted parts, then merged two by two.
  std::vector<std::size_t> bounds;
  for (std::size_t p = 0; p <= parts; ++p)
    bounds.push_back(order.size() * p / parts);
  {
    // Leaving this block joins the threads; the merging below must not start before every part is
    // sorted.
    std::vector<std::jthread> workers;
    for (std::size_t p = 0; p < parts; ++p) {
      workers.emplace_back([&, p] {
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(bounds[p]),
                  order.begin() + static_cast<std::ptrdiff_t>(bounds[p + 1]), before);
      });
    }
  }
  // With three parts, the first round merges parts 0 and 1 and leaves 2 alone; the second merges
  // that pair with part 2, where min keeps the bound 4 at 3.
  for (std::size_t width = 1; width < parts; width *= 2) {
    for (std::size_t p = 0; p + width < parts; p += 2 * width) {
      const auto at = [&](std::size_t bound) {
        return order.begin() + static_cast<std::ptrdiff_t>(bounds[std::min(bound, parts)]);
      };
      std::inplace_merge(at(p), at(p + width), at(p + 2 * width), before);
    }
  }
  return order;
}

// Writes the batch as one sorted run, each row as its place and then, for each key, a storage byte
// and its value, and leaves the batch empty.
void RecordSort::SpillBatch() {
  auto run = std::make_unique<QTemporaryFile>();
  if (!run->open())
    throw TableError(
        QCoreApplication::translate("qdl::Engine", "cannot write a temporary file for the sort: %1")
            .arg(run->errorString()));
  std::string out;
  const auto flush = [&] {
    if (run->write(out.data(), static_cast<qint64>(out.size())) !=
        static_cast<qint64>(out.size())) {
      throw TableError(QCoreApplication::translate("qdl::Engine",
                                                   "cannot write a temporary file for the sort: %1")
                           .arg(run->errorString()));
    }
    out.clear();
  };
  for (const std::uint32_t row : SortedBatch()) {
    Put(out, places_[row]);
    for (size_t k = 0; k < directions_.size(); ++k) {
      const StoredCell cell = Cell(row, k);
      Put(out, static_cast<std::uint8_t>(cell.storage));
      if (cell.storage == SQLITE_INTEGER) {
        Put(out, cell.whole);
      } else if (cell.storage == SQLITE_FLOAT) {
        Put(out, cell.real);
      } else if (cell.storage != SQLITE_NULL) {
        Put(out, static_cast<std::uint32_t>(cell.bytes.size()));
        out.append(cell.bytes);
      }
    }
    if (out.size() >= readChunk)
      flush();
  }
  flush();
  // MergeRuns reads each run from its current position, so it is left at the start.
  run->seek(0);
  // Counted before places_ is emptied below.
  spilled_ += static_cast<std::int64_t>(places_.size());
  runs_.push_back(std::move(run));
  places_ = {};
  for (size_t k = 0; k < directions_.size(); ++k) {
    storage_[k] = {};
    slots_[k] = {};
  }
  bytes_ = {};
}

std::vector<std::int64_t> RecordSort::Finish() {
  if (runs_.empty()) {
    std::vector<std::int64_t> sorted;
    sorted.reserve(places_.size());
    for (const std::uint32_t row : SortedBatch())
      sorted.push_back(places_[row]);
    return sorted;
  }
  // Once a run exists, the remaining rows become a run too, so the merge has files alone to deal
  // with.
  if (!places_.empty())
    SpillBatch();
  return MergeRuns();
}

// Holds one row of each run in heads; the heap orders the run numbers by those rows.
std::vector<std::int64_t> RecordSort::MergeRuns() {
  std::vector<RunCursor> cursors;
  cursors.reserve(runs_.size());
  std::vector<HeldKeys> heads(runs_.size());
  std::vector<std::size_t> heap;
  for (std::size_t r = 0; r < runs_.size(); ++r) {
    cursors.emplace_back(*runs_[r], directions_.size());
    if (cursors.back().Next(heads[r]))
      heap.push_back(r);
  }
  // The run whose head comes first on top.
  const auto later = [&](std::size_t a, std::size_t b) {
    // Must agree with Before, ties by place included, as the runs were sorted by it. The arguments
    // are swapped because the standard heap keeps its greatest element on top.
    return SortsBefore(heads[b].cells, heads[b].place, heads[a].cells, heads[a].place, directions_);
  };
  std::make_heap(heap.begin(), heap.end(), later);
  std::vector<std::int64_t> sorted;
  sorted.reserve(static_cast<std::size_t>(spilled_));
  while (!heap.empty()) {
    // Moves the run to the back, outside the heap, before its head is replaced; changing a head
    // still inside would break the heap's order.
    std::pop_heap(heap.begin(), heap.end(), later);
    const std::size_t r = heap.back();
    sorted.push_back(heads[r].place);
    if (cursors[r].Next(heads[r]))
      std::push_heap(heap.begin(), heap.end(), later);
    else
      heap.pop_back();
  }
  // Destroying the temporary files also removes them from disk.
  runs_.clear();
  return sorted;
}

}  // namespace qdl::db
