// Code pages of dBase language driver ids and the names a configuration may use.
#include "database/codepage/CodePageNames.h"

#include <QHash>
#include <QRegularExpression>

namespace qdl::db {

// Maps the two ways a table can state its character set, a numeric driver id or a driver name, to
// a code page number. The id lookup is a plain switch; the name lookup trims and lowercases its
// input, then tries a fixed table and a few patterns until one answers. Neither checks that the
// page can be decoded: DbaseCodePage hands the number to CodePage::ForNumber and goes on to its
// next source when that yields nothing. Both return nothing rather than a default, so the choice
// of a fallback stays with the caller.
std::optional<int> CodePageOfLanguageDriverId(int id) {
  switch (id) {
    case 0x01:
    case 0x09:
    case 0x0B:
    case 0x0D:
    case 0x0F:
    case 0x11:
    case 0x15:
    case 0x18:
    case 0x19:
    case 0x1B:
      return 437;
    case 0x02:
    case 0x0A:
    case 0x0E:
    case 0x10:
    case 0x12:
    case 0x14:
    case 0x16:
    case 0x1A:
    case 0x1D:
    case 0x25:
    case 0x37:
      return 850;
    case 0x03:
    case 0x57:
    case 0x58:
    case 0x59:
      return 1252;
    case 0x04:
      return 10000;
    case 0x08:
    case 0x17:
    case 0x66:
      return 865;
    case 0x13:
    case 0x7B:
      return 932;
    case 0x1C:
      return 863;
    case 0x1F:
    case 0x22:
    case 0x23:
    case 0x40:
    case 0x64:
      return 852;
    case 0x24:
      return 860;
    case 0x26:
    case 0x65:
      return 866;
    case 0x4D:
    case 0x7A:
      return 936;
    case 0x4E:
    case 0x79:
      return 949;
    case 0x4F:
    case 0x78:
      return 950;
    case 0x50:
    case 0x7C:
      return 874;
    case 0x67:
      return 861;
    // Page 895 here and page 620 below are the two served by HandMadeSingleByteTable, not by the
    // generated tables.
    case 0x68:
      return 895;
    case 0x69:
      return 620;
    case 0x6A:
      return 737;
    case 0x6B:
      return 857;
    case 0x7D:
      return 1255;
    case 0x7E:
      return 1256;
    case 0x96:
      return 10007;
    case 0x97:
      return 10029;
    case 0x98:
      return 10006;
    case 0xC8:
      return 1250;
    case 0xC9:
      return 1251;
    case 0xCA:
      return 1254;
    case 0xCB:
      return 1253;
    // An id of 0x00 lands here too, which lets DbaseCodePage move on to the driver name.
    default:
      return std::nullopt;
  }
}

namespace {

// Paradox and engine language driver names that do not carry their page in the name.
const QHash<QString, int>& NamedDrivers() {
  // Keys must be lowercase, because CodePageOfName lowercases its input before the lookup. The
  // table is built on the first call and shared afterwards.
  static const QHash<QString, int> names = {
      {QStringLiteral("ascii"), 437},      {QStringLiteral("intl"), 437},
      {QStringLiteral("swedfin"), 437},    {QStringLiteral("spanish"), 437},
      {QStringLiteral("intl850"), 850},    {QStringLiteral("spansh850"), 850},
      {QStringLiteral("swedfin850"), 850}, {QStringLiteral("nordan"), 865},
      {QStringLiteral("nordan40"), 865},   {QStringLiteral("czech"), 852},
      {QStringLiteral("cskamen"), 895},    {QStringLiteral("polish"), 852},
      {QStringLiteral("hun852dc"), 852},   {QStringLiteral("slovene"), 852},
      {QStringLiteral("turk"), 857},       {QStringLiteral("greek"), 737},
      {QStringLiteral("iceland"), 861},    {QStringLiteral("hebrew"), 862},
      {QStringLiteral("cyrr"), 866},       {QStringLiteral("china"), 936},
      {QStringLiteral("taiwan"), 950},     {QStringLiteral("japan"), 932},
      {QStringLiteral("korea"), 949},      {QStringLiteral("thai"), 874},
      {QStringLiteral("blrom800"), 1051},  {QStringLiteral("ansiintl"), 1252},
      {QStringLiteral("ansii850"), 1252},  {QStringLiteral("ansinor4"), 1252},
      {QStringLiteral("ansispan"), 1252},  {QStringLiteral("ansiswfn"), 1252},
      {QStringLiteral("ansi"), 1252},      {QStringLiteral("oem"), 437},
      {QStringLiteral("latin1"), 28591},   {QStringLiteral("latin2"), 28592},
      {QStringLiteral("koi8-r"), 20866},   {QStringLiteral("utf8"), 65001},
      {QStringLiteral("utf-8"), 65001},    {QStringLiteral("mazovia"), 620},
      {QStringLiteral("kamenicky"), 895},  {QStringLiteral("macintosh"), 10000},
  };
  return names;
}

}  // namespace

std::optional<int> CodePageOfName(const QString& name) {
  const QString key = name.trimmed().toLower();
  if (key.isEmpty())
    return std::nullopt;
  // Both calls return the same static hash, so the two iterators may be compared.
  if (auto found = NamedDrivers().constFind(key); found != NamedDrivers().constEnd()) {
    return found.value();
  }
  // dBase driver names: DB437US0, DB850DE0, DB866RU0; Windows ones: DBWINUS0, DBWINWE0.
  static const QRegularExpression dbName(QStringLiteral("^db(\\d{3})[a-z]{2}\\d$"));
  // The three digits are the page itself: DB866RU0 arrives as db866ru0 and gives 866.
  if (auto match = dbName.match(key); match.hasMatch())
    return match.captured(1).toInt();
  // DBWINUS0 has no digits after db, so the pattern above misses it and the prefix decides.
  if (key.startsWith(QLatin1String("dbwin")) || key.startsWith(QLatin1String("ansi")))
    return 1252;
  // Plain page names.
  static const QRegularExpression numbered(
      QStringLiteral("^(?:cp|ibm|windows-|win|ansi |oem |ms)?\\s*(\\d{3,5})$"));
  // The number is returned as written, known page or not: cp1251 gives 1251. At most five digits
  // match, so toInt cannot overflow.
  if (auto match = numbered.match(key); match.hasMatch())
    return match.captured(1).toInt();
  static const QRegularExpression iso(QStringLiteral("^iso[-_ ]?8859[-_ ]?(\\d{1,2})$"));
  // The parts of ISO 8859 count up from 28590: ISO-8859-1 gives 28591, the page the table lists
  // for latin1, and part 15 gives 28605.
  if (auto match = iso.match(key); match.hasMatch())
    return 28590 + match.captured(1).toInt();
  if (key == QLatin1String("88591"))
    return 28591;
  return std::nullopt;
}

}  // namespace qdl::db
