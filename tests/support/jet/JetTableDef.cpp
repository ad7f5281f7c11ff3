// The database header (page 0) and table definition pages.

#include <array>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "support/jet/JetParts.h"

namespace zelq::jet::detail {
namespace {

constexpr char kPageTableDef = 0x02;
constexpr char kUserTable = 0x4E;
constexpr char kSystemTable = 0x53;
constexpr char kFixedColumn = 0x01;
constexpr char kNullable = 0x02;
constexpr char kCompressedUnicode = 0x01;

// The header from 0x18 on is obfuscated with RC4 under a key every file shares.
constexpr int kObfuscatedStart = 0x18;
constexpr std::array<std::uint8_t, 4> kHeaderKey = {0xC7, 0xDA, 0x39, 0x6B};

// Standard RC4: the key schedule permutes s from the four-byte key, then each data byte is XORed
// with the next keystream byte, so running it again restores the bytes.
void Rc4(const std::array<std::uint8_t, 4>& key, char* data, int size) {
  std::array<std::uint8_t, 256> s{};
  for (int i = 0; i < 256; ++i) s[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
  size_t j = 0;
  for (size_t i = 0; i < 256; ++i) {
    j = (j + s[i] + key[i % key.size()]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  size_t a = 0;
  size_t b = 0;
  for (int n = 0; n < size; ++n) {
    a = (a + 1) & 0xFF;
    b = (b + s[a]) & 0xFF;
    std::swap(s[a], s[b]);
    data[n] = static_cast<char>(data[n] ^ s[(s[a] + s[b]) & 0xFF]);
  }
}

// Jet 4 masks the password with the whole days of the creation date, the
// four bytes of that number repeated.
QByteArray MaskedPassword(const Format& format, const QString& password) {
  QByteArray bytes = EncodePassword(format, password);
  if (format.Jet3()) return bytes;
  QByteArray mask(4, '\0');
  // floor(38078.5) = 38078 = 0x94BE, so the mask is BE 94 00 00 and only the first two bytes of
  // each group of four change.
  PutU32(mask, 0, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(kCreationDate))));
  for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ mask[i % 4]);
  return bytes;
}

void AppendColumn(QByteArray& out, const Format& format, const ColumnDef& column) {
  // Every column is marked nullable, and fixed-length columns also carry the fixed flag.
  const char flags = column.fixed ? (kFixedColumn | kNullable) : kNullable;
  out += static_cast<char>(column.type);
  // A Jet 3 entry takes 18 bytes and a Jet 4 entry takes 25.
  if (!format.Jet3()) AppendU32(out, 0);
  AppendU16(out, static_cast<std::uint32_t>(column.number));
  AppendU16(out, static_cast<std::uint32_t>(column.varIndex));
  AppendU16(out, static_cast<std::uint32_t>(column.number));
  if (format.Jet3()) {
    AppendU16(out, 0);
    AppendU16(out, kSortOrder);
    AppendU16(out, kCodePage);
    out += flags;
  } else {
    AppendU16(out, kSortOrder);
    AppendU16(out, 0);
    out += flags;
    out += column.compressed ? kCompressedUnicode : '\0';
    AppendU32(out, 0);
  }
  AppendU16(out, static_cast<std::uint32_t>(column.fixed ? column.fixedOffset : 0));
  AppendU16(out, static_cast<std::uint32_t>(column.size));
}

// Everything up to the column entries: page type, length (filled in
// later), row count, kind of table, column counts, no indexes, usage maps.
QByteArray TableDefHead(const Format& format, const TableDefInput& table) {
  QByteArray out;
  out += kPageTableDef;
  out += '\x01';
  // Jet 4 leaves bytes 2 and 3 zero here, and TableDefPage puts the page's free space there.
  out += format.Jet3() ? QByteArray("VC") : QByteArray(2, '\0');
  AppendU32(out, 0);  // no continuation page
  // The length sits at byte 8 in both versions, where TableDefPage writes it once the page is
  // complete.
  AppendU32(out, 0);  // definition length
  if (!format.Jet3()) AppendU32(out, 0);
  AppendU32(out, table.rowCount);
  AppendU32(out, 0);  // next autonumber
  if (!format.Jet3()) {
    out += '\x01';
    out.append(15, '\0');
  }
  int variables = 0;
  for (const ColumnDef& column : table.columns) variables += column.fixed ? 0 : 1;
  out += table.system ? kSystemTable : kUserTable;
  AppendU16(out, static_cast<std::uint32_t>(table.columns.size()));
  AppendU16(out, static_cast<std::uint32_t>(variables));
  AppendU16(out, static_cast<std::uint32_t>(table.columns.size()));
  AppendU32(out, 0);
  AppendU32(out, 0);
  // These are the addresses of the rows reserved for the table's usage maps.
  AppendU32(out, table.usedPages);
  AppendU32(out, table.freePages);
  return out;
}

}  // namespace

QByteArray TableDefPage(const Format& format, const TableDefInput& table) {
  QByteArray out = TableDefHead(format, table);
  for (const ColumnDef& column : table.columns) AppendColumn(out, format, column);
  for (const ColumnDef& column : table.columns) out += EncodeName(format, column.name);
  // For each memo or OLE column: its number and the addresses of its used and free page maps, 10
  // bytes each.
  for (const LongValueMaps& maps : table.longValueMaps) {
    AppendU16(out, static_cast<std::uint32_t>(maps.column));
    AppendU32(out, maps.used);
    AppendU32(out, maps.free);
  }
  // The closing 0xFFFF is appended before the length is taken, so it counts in the length.
  AppendU16(out, 0xFFFF);
  const int length = static_cast<int>(out.size());
  if (length > format.pageSize)
    throw std::runtime_error("a table definition needs more than a page");
  PutU32(out, 8, static_cast<std::uint32_t>(length));
  // Jet 4 writes the space left after the definition, minus 8, into bytes 2 and 3.
  if (!format.Jet3()) PutU16(out, 2, static_cast<std::uint32_t>(format.pageSize - length - 8));
  // Zero padding makes the result exactly one page.
  out.append(format.pageSize - length, '\0');
  return out;
}

QByteArray HeaderPage(const Format& format, const QString& password) {
  QByteArray page(format.pageSize, '\0');
  page[1] = 0x01;
  // The 15-byte signature is placed at 0x04 without a terminating zero.
  page.replace(0x04, 15, "Standard Jet DB");
  page[0x14] = format.Jet3() ? 0x00 : 0x01;
  PutU16(page, 0x3C, kCodePage);
  // The database key at 0x3E stays 0: the other pages are not encrypted.
  page.replace(0x42, format.Jet3() ? 20 : 40, MaskedPassword(format, password));
  if (format.Jet3()) {
    PutU16(page, 0x3A, kSortOrder);
  } else {
    PutU16(page, 0x6E, kSortOrder);
    // The creation date's eight bytes go low half first at 0x72 and high half at 0x76.
    const auto date = std::bit_cast<std::uint64_t>(kCreationDate);
    PutU32(page, 0x72, static_cast<std::uint32_t>(date));
    PutU32(page, 0x76, static_cast<std::uint32_t>(date >> 32));
  }
  // RC4 runs last because it covers 0x18 up to 0x96 in Jet 3 or 0x98 in Jet 4, which includes the
  // code page, password, sort order and date written above.
  Rc4(kHeaderKey, page.data() + kObfuscatedStart, format.Jet3() ? 126 : 128);
  return page;
}

}  // namespace zelq::jet::detail
