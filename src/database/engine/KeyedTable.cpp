// Loaded tables kept in a hash by a whole-number key, for joins that probe them.
#include "database/engine/KeyedTable.h"

#include "database/DatabaseError.h"
#include "database/engine/StoreCells.h"
#include "database/localsql/SqlDialect.h"

#include <bit>
#include <cmath>

namespace qdl::db {

namespace {

constexpr const char* moduleName = "qdl_keyed";

using Rows = KeyedTables::Rows;

// Spreads a key's bits so that its low bits, the ones the slot mask keeps, depend on the high ones
// too. Without it, keys that are all multiples of 1024 would start at the same slot in a table of
// 1024 slots or fewer. The arithmetic is unsigned, so overflow simply wraps. PlaceKeys and Find
// must use the same function, or stored keys would not be found.
std::uint64_t Mixed(sqlite3_int64 key) {
  auto x = static_cast<std::uint64_t>(key);
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// The rows are borrowed from the KeyedTables object, which must keep them until SQLite has
// disconnected the table.
struct KeyedTable {
  sqlite3_vtab base{};  // first: SQLite sees a pointer to it
  const Rows* rows = nullptr;
};

struct KeyedCursor {
  sqlite3_vtab_cursor base{};  // first: SQLite sees a pointer to it
  std::int64_t row = 0;
  std::int64_t end = 0;  // one past the last row the cursor gives
};

const Rows& RowsOf(sqlite3_vtab* table) {
  return *reinterpret_cast<KeyedTable*>(table)->rows;
}

KeyedCursor* CursorOf(sqlite3_vtab_cursor* cursor) {
  return reinterpret_cast<KeyedCursor*>(cursor);
}

// Looks the rows up by the virtual table's name, which SQLite passes in argv[2]; they must already
// be registered when the CREATE statement runs.
int Connect(sqlite3* db, void* aux, int argc, const char* const* argv, sqlite3_vtab** out,
            char** error) {
  const auto* module = static_cast<KeyedTables*>(aux);
  const Rows* rows = argc >= 3 ? module->Find(QString::fromUtf8(argv[2])) : nullptr;
  if (rows == nullptr) {
    *error = sqlite3_mprintf("no rows for this virtual table");
    return SQLITE_ERROR;
  }
  const int status = sqlite3_declare_vtab(db, rows->declaration.toUtf8().constData());
  if (status != SQLITE_OK)
    return status;
  auto table = std::make_unique<KeyedTable>();
  table->rows = rows;
  *out = &table.release()->base;
  return SQLITE_OK;
}

int Disconnect(sqlite3_vtab* table) {
  delete reinterpret_cast<KeyedTable*>(table);
  return SQLITE_OK;
}

// idxNum 1: the rows whose key equals argv[0]; 0: every row.
int BestIndex(sqlite3_vtab* table, sqlite3_index_info* info) {
  const Rows& rows = RowsOf(table);
  // Takes the first usable equality on the key column. A constraint is not usable when its other
  // side is not yet known in the join order SQLite is trying; SQLite may then ask again with
  // another order.
  for (int i = 0; i < info->nConstraint; ++i) {
    const auto& constraint = info->aConstraint[i];
    if (constraint.usable && constraint.iColumn == rows.keyColumn &&
        constraint.op == SQLITE_INDEX_CONSTRAINT_EQ) {
      // SQLite tests the equality again: the lookup only needs to miss nothing.
      info->aConstraintUsage[i].argvIndex = 1;
      info->aConstraintUsage[i].omit = 0;
      // Not SQLITE_INDEX_SCAN_UNIQUE: SQLite would then read one row only, and a text key
      // gives every row for SQLite to test.
      info->idxNum = 1;
      info->estimatedCost = 1;
      info->estimatedRows = 1;
      return SQLITE_OK;
    }
  }
  // The full scan costs as much as there are rows against 1 for a lookup, which steers SQLite
  // towards join orders where the key is known first.
  const double count = std::max<double>(1, static_cast<double>(rows.RowCount()));
  info->estimatedCost = count;
  info->estimatedRows = static_cast<sqlite3_int64>(count);
  return SQLITE_OK;
}

int Open(sqlite3_vtab*, sqlite3_vtab_cursor** out) {
  *out = &(new KeyedCursor)->base;
  return SQLITE_OK;
}

int Close(sqlite3_vtab_cursor* cursor) {
  delete CursorOf(cursor);
  return SQLITE_OK;
}

int Filter(sqlite3_vtab_cursor* base, int idxNum, const char*, int count, sqlite3_value** values) {
  KeyedCursor* cursor = CursorOf(base);
  const Rows& rows = RowsOf(base->pVtab);
  // The cursor starts out covering every row; the returns below that leave this range alone give a
  // full scan.
  cursor->row = 0;
  cursor->end = static_cast<std::int64_t>(rows.RowCount());
  if (idxNum != 1 || count < 1)
    return SQLITE_OK;
  std::int64_t found = -1;
  switch (sqlite3_value_type(values[0])) {
    case SQLITE_INTEGER:
      found = rows.Find(sqlite3_value_int64(values[0]));
      break;
    case SQLITE_FLOAT: {
      // Only a real that is a whole number equals a key.
      const double real = sqlite3_value_double(values[0]);
      // The upper bound is exclusive because 2^63 is a double but does not fit the integer, and
      // converting it would be undefined. So 3.0 looks up key 3, while 3.5, NaN and the infinities
      // find nothing.
      if (std::floor(real) == real && real >= -9223372036854775808.0 &&
          real < 9223372036854775808.0) {
        found = rows.Find(static_cast<sqlite3_int64>(real));
      }
      break;
    }
    // An equality with NULL is not true for any row, so found stays -1 and the scan is empty.
    case SQLITE_NULL:
      break;
    default:
      // A text or bytes may still equal a key once SQLite converts it: every row goes to
      // SQLite's own test.
      return SQLITE_OK;
  }
  // A hit on row 7 gives the range 7 to 8, exactly one row; a miss puts the row at the end, so Eof
  // is true at once.
  cursor->row = found < 0 ? cursor->end : found;
  cursor->end = found < 0 ? cursor->end : found + 1;
  return SQLITE_OK;
}

int Next(sqlite3_vtab_cursor* base) {
  ++CursorOf(base)->row;
  return SQLITE_OK;
}

int Eof(sqlite3_vtab_cursor* base) {
  const KeyedCursor* cursor = CursorOf(base);
  return cursor->row >= cursor->end ? 1 : 0;
}

// Rebuilds a stored cell from the copy. Text and bytes are a view into the shared byte buffer, cut
// out by offset and length; for NULL only the storage type is set.
int Column(sqlite3_vtab_cursor* base, sqlite3_context* context, int column) {
  const Rows& rows = RowsOf(base->pVtab);
  const KeyedTables::Cell& cell = rows.At(static_cast<size_t>(CursorOf(base)->row), column);
  StoredCell stored;
  stored.storage = cell.type;
  if (cell.type == SQLITE_INTEGER)
    stored.whole = cell.whole;
  else if (cell.type == SQLITE_FLOAT)
    stored.real = cell.real;
  else if (cell.type == SQLITE_TEXT || cell.type == SQLITE_BLOB)
    stored.bytes =
        std::string_view(rows.bytes).substr(cell.offset, static_cast<size_t>(cell.length));
  // The bytes stay put until the table is dropped, after the statement.
  ResultStoredCell(context, stored, true);
  return SQLITE_OK;
}

// Numbers the rows of the copy from 1; this is not the rowid of the source table.
int Rowid(sqlite3_vtab_cursor* base, sqlite3_int64* rowid) {
  *rowid = CursorOf(base)->row + 1;
  return SQLITE_OK;
}

// SQLite keeps a pointer to this structure, so it has static lifetime. With xUpdate left null, the
// tables are read-only to SQL, which the lookup structure relies on.
const sqlite3_module keyedModule = [] {
  sqlite3_module module{};
  module.iVersion = 1;
  module.xCreate = Connect;
  module.xConnect = Connect;
  module.xBestIndex = BestIndex;
  module.xDisconnect = Disconnect;
  module.xDestroy = Disconnect;
  module.xOpen = Open;
  module.xClose = Close;
  module.xFilter = Filter;
  module.xNext = Next;
  module.xEof = Eof;
  module.xColumn = Column;
  module.xRowid = Rowid;
  return module;
}();

// A copy past this stays a b-tree and its index: the copy would double a big table's memory.
constexpr size_t mostCopiedBytes = 256u << 20;

// Copies the rows of the source table; false when the key column is not a key or the rows are
// too many to copy.
bool CopyRows(SqliteConnection& connection, const QString& source, Rows& rows) {
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  SqliteStatement read(connection, "SELECT * FROM " + dialect.QuoteIdentifier(source));
  sqlite3_stmt* handle = read.Handle();
  // Cells are appended record by record with the columns in order. On a false return the rows are
  // only partly filled, and Create throws them away.
  while (read.Step()) {
    for (int c = 0; c < rows.columnCount; ++c) {
      KeyedTables::Cell cell;
      cell.type = sqlite3_column_type(handle, c);
      switch (cell.type) {
        case SQLITE_INTEGER:
          cell.whole = sqlite3_column_int64(handle, c);
          break;
        case SQLITE_FLOAT:
          cell.real = sqlite3_column_double(handle, c);
          break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
          // The pointer is fetched before the length, since sqlite3_column_text may convert the
          // value and so change its byte count. It holds only until the next step, hence the copy.
          // The cell keeps an offset rather than an address because the buffer can move as it
          // grows.
          const void* data = cell.type == SQLITE_TEXT ? sqlite3_column_text(handle, c)
                                                      : sqlite3_column_blob(handle, c);
          cell.length = sqlite3_column_bytes(handle, c);
          cell.offset = rows.bytes.size();
          rows.bytes.append(static_cast<const char*>(data), static_cast<size_t>(cell.length));
          break;
        }
        default:
          break;
      }
      // A NULL, real or text key ends the copy: PlaceKeys reads the integer member of every key
      // cell without looking at its type.
      if (c == rows.keyColumn && cell.type != SQLITE_INTEGER)
        return false;
      rows.cells.push_back(cell);
    }
    // Checked after each record, so the limit can be passed by one record at most. Cells count as
    // well as text, so a table of numbers alone can reach it.
    if (rows.cells.size() * sizeof(KeyedTables::Cell) + rows.bytes.size() > mostCopiedBytes)
      return false;
  }
  // Slots keep the row number plus one in 32 bits, with 0 meaning empty; the count must leave room
  // for that.
  return rows.RowCount() < UINT32_MAX;
}

// Fills the slots; false when a key comes twice.
bool PlaceKeys(Rows& rows) {
  const size_t count = rows.RowCount();
  if (count == 0)
    return true;
  // Finds the key range first, since its width decides between a plain array and a hash table.
  sqlite3_int64 lowest = rows.At(0, rows.keyColumn).whole;
  sqlite3_int64 highest = lowest;
  for (size_t row = 1; row < count; ++row) {
    lowest = std::min(lowest, rows.At(row, rows.keyColumn).whole);
    highest = std::max(highest, rows.At(row, rows.keyColumn).whole);
  }
  // Subtracting as unsigned gives the right distance even where the signed difference would
  // overflow, as between the lowest and highest 64-bit keys.
  const auto span = static_cast<std::uint64_t>(highest) - static_cast<std::uint64_t>(lowest);
  // Dense keys get an array indexed by key minus lowest. Keys 10, 12 and 15 have span 5, below 4 *
  // 3 + 64 = 76, so six slots are made and key 12 goes to slot 2. Keys 0, 500 and 1000 have span
  // 1000 and are hashed instead.
  if (span < 4 * static_cast<std::uint64_t>(count) + 64) {
    rows.direct = true;
    rows.lowest = lowest;
    rows.slots.assign(span + 1, 0);
    for (size_t row = 0; row < count; ++row) {
      std::uint32_t& slot =
          rows.slots[static_cast<std::uint64_t>(rows.At(row, rows.keyColumn).whole) -
                     static_cast<std::uint64_t>(lowest)];
      // An occupied slot means the key came before, as each slot stands for one key.
      if (slot != 0)
        return false;
      slot = static_cast<std::uint32_t>(row + 1);
    }
    return true;
  }
  // The size is a power of two, so the mask can replace a division, and at least twice the row
  // count: 3 rows get 8 slots. At least half the slots stay empty, which is what ends the probing
  // here and in Find.
  rows.hashed.assign(std::bit_ceil(count * 2), Rows::Slot{});
  const size_t mask = rows.hashed.size() - 1;
  for (size_t row = 0; row < count; ++row) {
    const sqlite3_int64 key = rows.At(row, rows.keyColumn).whole;
    size_t at = Mixed(key) & mask;
    // A slot taken by another key sends the search to the next one, wrapping at the end. Meeting
    // the same key on the way reveals a duplicate.
    while (rows.hashed[at].row != 0) {
      if (rows.hashed[at].key == key)
        return false;
      at = (at + 1) & mask;
    }
    rows.hashed[at] = {key, static_cast<std::uint32_t>(row + 1)};
  }
  return true;
}

}  // namespace

// Gives the row number of a key, or -1 when no row has it.
std::int64_t KeyedTables::Rows::Find(sqlite3_int64 key) const {
  if (direct) {
    // A key below the lowest wraps to a huge number, so one comparison rejects both sides: with
    // lowest 10, key 9 fails the test. A gap between keys holds 0, which becomes -1.
    const std::uint64_t at = static_cast<std::uint64_t>(key) - static_cast<std::uint64_t>(lowest);
    return at < slots.size() ? static_cast<std::int64_t>(slots[at]) - 1 : -1;
  }
  if (hashed.empty())
    return -1;
  const size_t mask = hashed.size() - 1;
  // Follows the same probe path as PlaceKeys. An empty slot proves the key absent, because entries
  // are not removed once placed.
  for (size_t at = Mixed(key) & mask; hashed[at].row != 0; at = (at + 1) & mask) {
    if (hashed[at].key == key)
      return static_cast<std::int64_t>(hashed[at].row) - 1;
  }
  return -1;
}

// SQLite keeps this pointer for Connect, so the object must not move while the module is
// registered.
KeyedTables::KeyedTables(SqliteConnection& connection) : connection_(connection) {
  sqlite3_create_module_v2(connection_.Handle(), moduleName, &keyedModule, this, nullptr);
}

KeyedTables::~KeyedTables() {
  // Virtual tables left behind must not call a module that is gone.
  for (const auto& entry : tables_) {
    const QByteArray drop =
        ("DROP TABLE IF EXISTS " + sql::SqliteDialect().QuoteIdentifier(entry.first).Text())
            .toUtf8();
    sqlite3_exec(connection_.Handle(), drop.constData(), nullptr, nullptr, nullptr);
  }
  sqlite3_create_module_v2(connection_.Handle(), moduleName, nullptr, nullptr, nullptr);
}

// Returns false, with no virtual table made, when the source does not suit: a key column out of
// range, a key that is not an integer or comes twice, or too many rows. SQL errors are thrown
// instead.
bool KeyedTables::Create(const QString& name, const QString& source, int keyColumn) {
  const sql::SqlDialect& dialect = sql::SqliteDialect();
  auto rows = std::make_unique<Rows>();
  rows->keyColumn = keyColumn;
  // The same columns, with the same declared types and so the same affinities.
  SqliteStatement columns(connection_,
                          sql::EscapedSql("SELECT name, type FROM pragma_table_info(?)"));
  columns.BindText(1, source);
  QString declaration = QStringLiteral("CREATE TABLE x(");
  while (columns.Step()) {
    if (rows->columnCount > 0)
      declaration += QStringLiteral(", ");
    declaration += dialect.QuoteIdentifier(columns.Text(0)).Text() + QLatin1Char(' ') +
                   columns.Text(1);  // a storage type this store wrote
    ++rows->columnCount;
  }
  rows->declaration = declaration + QLatin1Char(')');
  // The order matters: CopyRows needs a valid column number, and PlaceKeys needs every key already
  // checked to be an integer. A source without columns fails the range test before anything is
  // read.
  if (keyColumn < 0 || keyColumn >= rows->columnCount || !CopyRows(connection_, source, *rows) ||
      !PlaceKeys(*rows)) {
    return false;
  }
  // Registered before the CREATE statement, which calls Connect and needs to find the rows; the
  // catch takes them out again if it fails.
  tables_.insert_or_assign(name, std::move(rows));
  try {
    connection_.Execute("CREATE VIRTUAL TABLE " + dialect.QuoteIdentifier(name) + " USING " +
                        sql::EscapedSql::FromTrusted(QLatin1String(moduleName)));
  } catch (...) {
    tables_.erase(name);
    throw;
  }
  return true;
}

void KeyedTables::ShareWith(SqliteConnection& other, const QString& name) {
  Q_ASSERT(tables_.count(name) == 1);
  // Registering again on the same connection replaces the module with itself.
  sqlite3_create_module_v2(other.Handle(), moduleName, &keyedModule, this, nullptr);
  other.Execute("CREATE VIRTUAL TABLE " + sql::SqliteDialect().QuoteIdentifier(name) + " USING " +
                sql::EscapedSql::FromTrusted(QLatin1String(moduleName)));
}

// Does nothing for a name not created here, so it cannot drop an ordinary table. The rows are
// freed only after the statement, because the virtual table points at them.
void KeyedTables::Drop(const QString& name) {
  if (tables_.count(name) == 0)
    return;
  const QByteArray drop =
      ("DROP TABLE IF EXISTS " + sql::SqliteDialect().QuoteIdentifier(name).Text()).toUtf8();
  sqlite3_exec(connection_.Handle(), drop.constData(), nullptr, nullptr, nullptr);
  tables_.erase(name);
}

const KeyedTables::Rows* KeyedTables::Find(const QString& name) const {
  const auto found = tables_.find(name);
  return found == tables_.end() ? nullptr : found->second.get();
}

}  // namespace qdl::db
