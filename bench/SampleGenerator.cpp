// qdl-sample-gen OUTDIR [--orders N] [--customers N]: writes the sample tables the program's
// reports and examples use, the same bytes on every run for the same options.
//   CUSTOMER.DB  (Paradox)  customers, keyed by CustNo
//   ORDERS.DBF   (dBase)    orders of the customers, by OrderNo
//   ITEMS.TXT    (text)     the order lines: OrderNo, ItemNo, PartNo
//   PARTS.TXT    (text)     the parts the items name, by PartNo
//   EMPLOYEE.DB  (Paradox)  the employees that took the orders, by EmpNo
// Between them the tables use every field type their formats have.
#include "database/DatabaseError.h"
#include "database/TableFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <exception>

namespace {

using namespace qdl::db;

// A small deterministic generator (xorshift64*), so the samples do not depend on the library.
class Random {
 public:
  // The seed must not be 0: shifts and exclusive-ors keep a zero state at zero, and every number
  // would be 0.
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // The three shift steps advance the state; the multiplication changes only the number returned,
  // not the state the next call starts from.
  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 2685821657736338717ULL;
  }
  // Gives 0 to limit - 1; limit must be positive, as 0 would divide by zero. Each call uses up one
  // number of the sequence, so adding or removing a draw in a writer changes all the values drawn
  // after it.
  int Below(int limit) { return static_cast<int>(Next() % static_cast<std::uint64_t>(limit)); }
  // Below(100) gives 0 to 99, so Chance(85) is true for the 85 values 0 to 84; 0 is never true and
  // 100 always.
  bool Chance(int percent) { return Below(100) < percent; }
  // The size comes from the array type, so a list below can grow without a count to adjust, but
  // its picks then change. The reference points into the array passed in; a pick from a braced
  // list has to be copied within the same statement.
  template <typename T, std::size_t N>
  const T& Pick(const T (&items)[N]) {
    return items[Below(static_cast<int>(N))];
  }

 private:
  std::uint64_t state_;
};

// Describes a column in the type codes of its own format; the same letter can mean different types
// in Paradox and dBase. The name is read as Latin-1, so it should stay plain ASCII.
Field Native(TableKind kind, const char* name, const char* type, int length, int decimals = 0) {
  Field field;
  field.name = QLatin1String(name);
  field.native = NativeType{kind, QLatin1String(type), length, decimals};
  return field;
}

// City, state, zip and area code are kept together so that a single pick gives an address and a
// phone number that agree.
struct Place {
  const char* city;
  const char* state;
  const char* zip;
  const char* area;
};

// Places are picked evenly, so a state's share of the customers follows its number of rows: 4 of
// the 20 are in CA, about 20 percent.
const Place Places[] = {
    {"San Francisco", "CA", "94105", "415"}, {"Los Angeles", "CA", "90012", "213"},
    {"Sacramento", "CA", "95814", "916"},    {"San Diego", "CA", "92101", "619"},
    {"New York", "NY", "10001", "212"},      {"Buffalo", "NY", "14202", "716"},
    {"Albany", "NY", "12207", "518"},        {"Austin", "TX", "78701", "512"},
    {"Houston", "TX", "77002", "713"},       {"Dallas", "TX", "75201", "214"},
    {"Miami", "FL", "33130", "305"},         {"Orlando", "FL", "32801", "407"},
    {"Seattle", "WA", "98101", "206"},       {"Chicago", "IL", "60601", "312"},
    {"Boston", "MA", "02108", "617"},        {"Portland", "OR", "97204", "503"},
    {"Phoenix", "AZ", "85004", "602"},       {"Denver", "CO", "80202", "303"},
    {"Honolulu", "HI", "96813", "808"},      {"Atlanta", "GA", "30303", "404"},
};
// First and last names contain letters outside ASCII and must be read with fromUtf8; the other
// lists are plain ASCII and are read as Latin-1.
const char* const FirstNames[] = {"Anna",   "Ben",   "Carla",   "David", "Elena", "Frank", "Grace",
                                  "Hector", "Ines",  "José",    "Karin", "Luis",  "Mona",  "Nils",
                                  "Olga",   "Pedro", "Queenie", "Rita",  "Sam",   "Zoë"};
const char* const LastNames[] = {"Adams",    "Baker",  "Chen",   "Diaz",   "Evans",
                                 "Fischer",  "García", "Hughes", "Ito",    "Jones",
                                 "Kowalski", "Lopez",  "Müller", "Nguyen", "O'Brien",
                                 "Patel",    "Quinn",  "Rossi",  "Smith",  "Weber"};
const char* const CompanyWords[] = {"Dive",   "Surf",  "Ocean",  "Reef",   "Scuba",
                                    "Marine", "Coral", "Harbor", "Island", "Tide"};
const char* const CompanyKinds[] = {"Shoppe", "Supply", "Outfitters", "Center",
                                    "Club",   "Co.",    "Adventures", "Sports"};
const char* const Streets[] = {"Main St", "Ocean Ave", "Harbor Blvd", "Palm Dr",
                               "Bay Rd",  "Elm St",    "Pier 39",     "Market St"};
// The entries of this list and the next two must fit fields of 7 characters in ORDERS.DBF;
// "Freight", "Prepaid" and "Account" fill them exactly.
const char* const ShipVia[] = {"UPS", "FedEx", "DHL", "USPS", "Emery", "Freight"};
const char* const Terms[] = {"Net 30", "Net 60", "COD", "Prepaid", "FOB"};
const char* const Payments[] = {"Credit", "Check", "Cash", "Wire", "Account"};
// 20 words and 8 kinds make 160 descriptions, drawn independently for the 120 parts, so
// descriptions can repeat and only PartNo identifies a part.
const char* const PartWords[] = {"Regulator", "Fins",  "Mask",   "Snorkel", "Wetsuit",
                                 "Tank",      "Gauge", "Light",  "Knife",   "Camera",
                                 "Compass",   "Hood",  "Gloves", "Boots",   "Weights",
                                 "Valve",     "Hose",  "Strap",  "Bag",     "Computer"};
const char* const PartKinds[] = {"Standard", "Pro",   "Deluxe",     "Compact",
                                 "Travel",   "Kid's", "Heavy Duty", "Titanium"};

// A tiny valid BMP (2 x 2 pixels) in a given colour, as a sample graphic.
QByteArray Bitmap(unsigned char red, unsigned char green, unsigned char blue) {
  QByteArray bmp;
  // Writes the least significant byte first, as BMP requires, whatever the byte order of the
  // machine: 70 becomes 46 00 00 00 in hex.
  const auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      bmp.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto put16 = [&](std::uint16_t v) {
    bmp.append(static_cast<char>(v & 0xFF));
    bmp.append(static_cast<char>(v >> 8));
  };
  bmp.append("BM");
  // The total size: 14 bytes of file header, 40 of info header and 16 of pixels. The pixel offset
  // two lines on is the 54 bytes of both headers. All these numbers must be adjusted together if
  // the image size changes.
  put32(70);
  put32(0);
  put32(54);
  put32(40);
  put32(2);
  put32(2);
  put16(1);
  put16(24);
  put32(0);
  put32(16);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  // Each pixel is stored as blue, green, red. BMP stores rows from the bottom up, which makes no
  // difference here as all pixels are alike.
  for (int row = 0; row < 2; ++row) {
    for (int pixel = 0; pixel < 2; ++pixel) {
      bmp.append(static_cast<char>(blue));
      bmp.append(static_cast<char>(green));
      bmp.append(static_cast<char>(red));
    }
    // Rows must be a multiple of four bytes long: 2 pixels of 3 bytes make 6, and 2 more make 8.
    // Two rows give the 16 bytes announced in the header.
    bmp.append(2, '\0');
  }
  return bmp;
}

// The random dates of customers, orders, parts and hirings are offsets from this day, never from
// the clock, so the output does not depend on when the program runs.
const QDate BaseDate(1995, 1, 2);
// Both counts are shared between writers: orders name employees 1 to 30 and items name parts 5000
// to 5119, the same numbers WriteEmployees and WriteParts give out. Changing the numbering in one
// place only would leave references without a row.
const int Employees = 30;
const int Parts = 120;

// A fixed modification time is handed to every writer in place of the current one, since the files
// must come out alike on every run.
WriterOptions Options() {
  WriterOptions options;
  options.modified = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
  return options;
}

// Customers are numbered from 1000 to 1000 + count - 1, the range from which WriteOrders draws
// CUSTNO. Row values are matched to the fields by position, so a new field needs its value at the
// same place, and the row indexes used further down must move with it.
void WriteCustomers(const QString& dir, int count) {
  const TableKind k = TableKind::Paradox;
  auto writer = CreateTableWriter(
      k, QDir(dir).filePath(QStringLiteral("CUSTOMER.DB")),
      {Native(k, "CustNo", "I", 4), Native(k, "Name", "A", 30), Native(k, "Company", "A", 40),
       Native(k, "Street", "A", 40), Native(k, "City", "A", 25), Native(k, "State", "A", 2),
       Native(k, "Zip", "A", 10), Native(k, "Phone", "A", 15), Native(k, "FirstContact", "D", 4),
       Native(k, "LastContact", "@", 8), Native(k, "CreditLimit", "$", 8),
       Native(k, "Discount", "N", 8), Native(k, "Balance", "#", 17, 2), Native(k, "Rating", "S", 2),
       Native(k, "Active", "L", 1), Native(k, "Notes", "M", 20), Native(k, "Logo", "G", 10)},
      Options());
  // Each writer has its own generator with a fixed seed, so a change to one table leaves the draws
  // of the others alone. The rows do not depend on count either: the first 50 customers are the
  // same when 200 are written.
  Random random(1221);
  for (int i = 0; i < count; ++i) {
    const Place& place = random.Pick(Places);
    const QString name = QStringLiteral("%1 %2").arg(QString::fromUtf8(random.Pick(FirstNames)),
                                                     QString::fromUtf8(random.Pick(LastNames)));
    // At most 2999 days after BaseDate, that is up to 2003-03-20. The last contact adds 0 to 899
    // days to this date, so it is never on an earlier day.
    const QDate first = BaseDate.addDays(random.Below(3000));
    // Money is drawn in whole cents and then divided: Balance runs from -2000.00 to 17999.99, so
    // some customers are in credit or debit either way. Notes and Logo start out empty and are
    // filled in below for some rows.
    std::vector<Value> row = {
        std::int64_t{1000 + i},
        name,
        QStringLiteral("%1 %2 %3")
            .arg(QLatin1String(random.Pick(CompanyWords)), QLatin1String(random.Pick(CompanyWords)),
                 QLatin1String(random.Pick(CompanyKinds))),
        QStringLiteral("%1 %2")
            .arg(100 + random.Below(9000))
            .arg(QLatin1String(random.Pick(Streets))),
        QLatin1String(place.city),
        QLatin1String(place.state),
        QLatin1String(place.zip),
        QStringLiteral("%1-555-%2")
            .arg(QLatin1String(place.area))
            .arg(random.Below(10000), 4, 10, QLatin1Char('0')),
        first,
        Timestamp{first.addDays(random.Below(900)),
                  QTime(8 + random.Below(10), random.Below(60), random.Below(60))},
        static_cast<double>(1000 * (1 + random.Below(50))),
        random.Below(20) / 100.0,
        (random.Below(2000000) - 200000) / 100.0,
        std::int64_t{1 + random.Below(5)},
        random.Chance(85),
        Value{},
        Value{},
    };
    // Index 15 is Notes; the other customers, about 40 percent, keep an empty memo.
    if (random.Chance(60)) {
      row[15] = QStringLiteral("Customer since %1. Prefers %2 shipping.\r\nContact: %3.")
                    .arg(first.toString(QStringLiteral("MMMM yyyy")),
                         QLatin1String(random.Pick(ShipVia)), name);
    }
    // Index 16 is Logo. Every seventh customer gets one, starting with the first: 8 of the default
    // 50.
    if (i % 7 == 0)
      row[16] = Bitmap(static_cast<unsigned char>(random.Below(256)),
                       static_cast<unsigned char>(random.Below(256)), 200);
    if (random.Chance(5))
      row[9] = Value{};  // never called back
    writer->Append(row);
  }
  // Reached only when every row was appended; an exception in the loop leaves the function before
  // the commit.
  writer->Commit();
}

// customers must be the count given to WriteCustomers, or orders could name customers that do not
// exist. Orders are numbered from 1001, which WriteItems repeats.
void WriteOrders(const QString& dir, int count, int customers) {
  const TableKind k = TableKind::DBase;
  auto writer = CreateTableWriter(
      k, QDir(dir).filePath(QStringLiteral("ORDERS.DBF")),
      {Native(k, "ORDERNO", "N", 8), Native(k, "CUSTNO", "N", 8), Native(k, "SALEDATE", "D", 8),
       Native(k, "SHIPDATE", "D", 8), Native(k, "EMPNO", "N", 5), Native(k, "SHIPVIA", "C", 7),
       Native(k, "TERMS", "C", 7), Native(k, "PAYMENT", "C", 7), Native(k, "AMOUNT", "N", 12, 2),
       Native(k, "TAXRATE", "F", 6, 2), Native(k, "FREIGHT", "N", 10, 2),
       Native(k, "TOTAL", "N", 12, 2), Native(k, "PAID", "L", 1), Native(k, "NOTES", "M", 10),
       Native(k, "RECEIPT", "B", 10)},
      Options());
  Random random(1003);
  for (int i = 0; i < count; ++i) {
    const QDate sale = BaseDate.addDays(random.Below(3650));
    // Drawn in cents, from 5.00 to 20004.99.
    const double amount = (500 + random.Below(2000000)) / 100.0;
    const double tax = random.Pick({0.0, 4.0, 6.25, 7.5, 8.25});
    const double freight = random.Below(20000) / 100.0;
    // Tax applies to the amount but not to the freight, and the sum is rounded to cents: 10.10 at
    // 6.25 percent plus 1.00 freight is 11.73125, stored as 11.73.
    const double total = std::round((amount * (1 + tax / 100) + freight) * 100) / 100;
    // About one order in ten has no ship date; the others ship 1 to 14 days after the sale. CUSTNO
    // and EMPNO stay within the numbers the other two writers give out.
    std::vector<Value> row = {
        std::int64_t{1001 + i},
        std::int64_t{1000 + random.Below(customers)},
        sale,
        random.Chance(90) ? Value{sale.addDays(1 + random.Below(14))} : Value{},
        std::int64_t{1 + random.Below(Employees)},
        QLatin1String(random.Pick(ShipVia)),
        QLatin1String(random.Pick(Terms)),
        QLatin1String(random.Pick(Payments)),
        amount,
        tax,
        freight,
        total,
        random.Chance(80),
        Value{},
        Value{},
    };
    // Indexes 13 and 14 are NOTES and RECEIPT. With one receipt in about 500 orders, the default
    // 300 orders may well have none, so a test of that field needs a larger --orders.
    if (random.Below(40) == 0)
      row[13] = QStringLiteral("Rush order, call the customer before shipping.");
    if (random.Below(500) == 0)
      row[14] = QByteArray("RCPT") + QByteArray::number(1001 + i);
    writer->Append(row);
  }
  writer->Commit();
}

// orders must be the count given to WriteOrders, so that each line belongs to an order and each
// order has lines.
void WriteItems(const QString& dir, int orders) {
  const TableKind k = TableKind::Text;
  auto writer =
      CreateTableWriter(k, QDir(dir).filePath(QStringLiteral("ITEMS.TXT")),
                        {Native(k, "OrderNo", "LONGINT", 11), Native(k, "ItemNo", "NUMBER", 6),
                         Native(k, "PartNo", "LONGINT", 11), Native(k, "Qty", "NUMBER", 6),
                         Native(k, "Discount", "FLOAT", 8, 2), Native(k, "Price", "MONEY", 12, 2)},
                        Options());
  Random random(5000);
  for (int order = 0; order < orders; ++order) {
    // 1 to 5 lines, numbered from 1 within each order, so a line is identified by OrderNo and
    // ItemNo together. Parts are drawn independently, and one order can name the same part twice.
    const int lines = 1 + random.Below(5);
    for (int item = 1; item <= lines; ++item) {
      // The price, 1.00 to 500.99, is drawn on its own: it does not match the part's ListPrice,
      // and the lines do not add up to the order's AMOUNT.
      writer->Append({std::int64_t{1001 + order}, std::int64_t{item},
                      std::int64_t{5000 + random.Below(Parts)}, std::int64_t{1 + random.Below(20)},
                      random.Below(4) * 5.0, (100 + random.Below(50000)) / 100.0});
    }
  }
  writer->Commit();
}

void WriteParts(const QString& dir) {
  const TableKind k = TableKind::Text;
  auto writer = CreateTableWriter(
      k, QDir(dir).filePath(QStringLiteral("PARTS.TXT")),
      {Native(k, "PartNo", "LONGINT", 11), Native(k, "Description", "CHAR", 30),
       Native(k, "VendorNo", "LONGINT", 11), Native(k, "Cost", "MONEY", 12, 2),
       Native(k, "ListPrice", "MONEY", 12, 2), Native(k, "OnHand", "NUMBER", 6),
       Native(k, "OnOrder", "NUMBER", 6), Native(k, "Discontinued", "BOOL", 1),
       Native(k, "Added", "DATE", 10), Native(k, "RestockTime", "TIME", 8),
       Native(k, "LastCount", "TIMESTAMP", 19), Native(k, "Weight", "FLOAT", 10, 3)},
      Options());
  Random random(7000);
  for (int i = 0; i < Parts; ++i) {
    const double cost = (200 + random.Below(40000)) / 100.0;
    // ListPrice is 1.8 times the cost, rounded to cents: a cost of 12.34 gives 2221.2, rounded to
    // 2221 and stored as 22.21. OnOrder is empty for about 70 percent of the parts. VendorNo
    // refers to none of the tables written here.
    writer->Append({std::int64_t{5000 + i},
                    QStringLiteral("%1 %2").arg(QLatin1String(random.Pick(PartKinds)),
                                                QLatin1String(random.Pick(PartWords))),
                    std::int64_t{2000 + random.Below(15)}, cost, std::round(cost * 180) / 100,
                    std::int64_t{random.Below(500)},
                    random.Chance(30) ? Value{std::int64_t{random.Below(100)}} : Value{},
                    random.Chance(10), BaseDate.addDays(random.Below(2000)),
                    QTime(6 + random.Below(12), 15 * random.Below(4)),
                    Timestamp{QDate(2023, 12, 1).addDays(random.Below(30)),
                              QTime(random.Below(24), random.Below(60), random.Below(60))},
                    (50 + random.Below(20000)) / 1000.0});
  }
  writer->Commit();
}

void WriteEmployees(const QString& dir) {
  const TableKind k = TableKind::Paradox;
  auto writer = CreateTableWriter(
      k, QDir(dir).filePath(QStringLiteral("EMPLOYEE.DB")),
      {Native(k, "EmpNo", "+", 4), Native(k, "FirstName", "A", 15), Native(k, "LastName", "A", 20),
       Native(k, "HireDate", "D", 4), Native(k, "Salary", "$", 8), Native(k, "Extension", "S", 2),
       Native(k, "ShiftStart", "T", 4), Native(k, "Badge", "Y", 4), Native(k, "Photo", "B", 10),
       Native(k, "Resume", "F", 20), Native(k, "Contract", "O", 10)},
      Options());
  Random random(9000);
  for (int i = 0; i < Employees; ++i) {
    // The badge differs per employee only in its low bits. The loop stores it with the most
    // significant byte first, so employee 2 (i = 1) gets the bytes B0 00 00 01.
    const std::uint32_t badge = 0xB0000000u + static_cast<std::uint32_t>(i);
    QByteArray badgeBytes(4, '\0');
    for (int b = 0; b < 4; ++b)
      badgeBytes[b] = static_cast<char>((badge >> (24 - 8 * b)) & 0xFF);
    // Kept in a variable because the resume text repeats it; a second pick would give another
    // name.
    const QString first = QString::fromUtf8(random.Pick(FirstNames));
    // Hire dates go back from BaseDate, so nobody is hired after the first possible sale. Photo,
    // Resume and Contract are filled for every third, second and fifth employee and empty
    // otherwise. The photo's blue value reaches 29 * 8 = 232; beyond 32 employees it would wrap
    // around in its byte.
    writer->Append(
        {std::int64_t{1 + i}, first, QString::fromUtf8(random.Pick(LastNames)),
         BaseDate.addDays(-random.Below(4000)),
         static_cast<double>(25000 + 500 * random.Below(100)), std::int64_t{100 + i},
         QTime(7 + random.Below(4), 30 * random.Below(2)), badgeBytes,
         i % 3 == 0 ? Value{Bitmap(40, 40, static_cast<unsigned char>(i * 8))} : Value{},
         i % 2 == 0
             ? Value{QStringLiteral("{\\rtf1\\ansi {\\b %1} joined the sales team.}").arg(first)}
             : Value{},
         i % 5 == 0 ? Value{QByteArray("contract-") + QByteArray::number(i + 1)} : Value{}});
  }
  writer->Commit();
}

// Returns the number after the first occurrence of option, or fallback when the option is absent.
// A bad value ends the program with status 2; main calls this before it creates the directory, so
// nothing has been written by then.
int Count(const QStringList& arguments, const QString& option, int fallback) {
  const qsizetype at = arguments.indexOf(option);
  if (at < 0)
    return fallback;
  bool ok = false;
  // When the option is the last argument there is no value to convert, ok stays false and the same
  // message appears as for text or a number below 1.
  const int value = at + 1 < arguments.size() ? arguments.at(at + 1).toInt(&ok) : 0;
  if (!ok || value < 1) {
    std::fprintf(stderr, "%s needs a positive count\n", option.toLocal8Bit().constData());
    std::exit(2);
  }
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments().mid(1);
  // OUTDIR has to come first: with an option in front the usage is printed.
  if (arguments.isEmpty() || arguments.first().startsWith(QLatin1Char('-'))) {
    std::fprintf(stderr, "usage: qdl-sample-gen OUTDIR [--orders N] [--customers N]\n");
    return 2;
  }
  const QString& dir = arguments.first();
  const int orders = Count(arguments, QStringLiteral("--orders"), 300);
  const int customers = Count(arguments, QStringLiteral("--customers"), 50);
  // Creates missing parent directories too and succeeds when the directory already exists.
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "cannot create %s\n", dir.toLocal8Bit().constData());
    return 1;
  }
  try {
    // The order of these calls does not affect the data, as no generator is shared; what must
    // agree is the counts passed to them.
    WriteCustomers(dir, customers);
    WriteOrders(dir, orders, customers);
    WriteItems(dir, orders);
    WriteParts(dir);
    WriteEmployees(dir);
  } catch (const std::exception& error) {
    // A failure stops at the table being written; those committed before it are not removed.
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
