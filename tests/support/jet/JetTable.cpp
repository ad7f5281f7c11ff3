// One table's pages: its definition, its rows and its long values.

#include <bit>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "support/jet/JetParts.h"

namespace zelq::jet::detail {
namespace {

// Long values this short stay in the row.
constexpr int kInlineLongValue = 64;
// Memo values longer than this are stored uncompressed.
constexpr int kMaxCompressedMemo = 1024;
// These flags sit in the top bits of a long-value field's length word; lengths up to kMaxLongValue
// stay below them.
constexpr std::uint32_t kInlineFlag = 0x80000000;
constexpr std::uint32_t kSinglePageFlag = 0x40000000;
constexpr int kMaxLongValue = (1 << 24) - 1;
constexpr int kMaxTextLength = 255;

std::runtime_error WrongValue(const ColumnDef& column, const char* why) {
  return std::runtime_error("column \"" + column.name.toStdString() + "\": " + why);
}

// Little-endian, keeping the low `size` bytes, so -1 as a two-byte Integer becomes FF FF.
QByteArray Fixed(std::uint64_t value, int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

QByteArray Whole(const ColumnDef& column, const Cell& cell) {
  const qint64* value = std::get_if<qint64>(&cell);
  if (!value) throw WrongValue(column, "expects a whole number");
  const qint64 limit = column.type == Stored::Integer ? std::numeric_limits<qint16>::max()
                                                      : std::numeric_limits<qint32>::max();
  // Integer takes -32768 to 32767, and Long takes -2147483648 to 2147483647.
  if (*value > limit || *value < -limit - 1) throw WrongValue(column, "number out of range");
  return Fixed(static_cast<std::uint64_t>(*value), column.size);
}

QByteArray Date(const ColumnDef& column, const Cell& cell) {
  const double* date = std::get_if<double>(&cell);
  if (!date) throw WrongValue(column, "expects a date");
  return Fixed(std::bit_cast<std::uint64_t>(*date), 8);
}

}  // namespace

// definitionPage_ is declared before data_, so the page is allocated before data_ takes its number
// as its owner tag; swapping those members would read it before it is set.
TableWriter::TableWriter(PageFile& file, const Format& format, RowStore& maps,
                         std::vector<ColumnDef> columns, bool system)
    : file_(file),
      format_(format),
      maps_(maps),
      columns_(std::move(columns)),
      system_(system),
      definitionPage_(file.Allocate()),
      data_(file, format, OwnerTag(static_cast<std::uint32_t>(definitionPage_))) {
  // Blank map rows are reserved now so that their addresses are known; Finish overwrites them in
  // place, and Overwrite throws if a map outgrows its row.
  const QByteArray unset(UsageMapSize(format), '\0');
  usedMap_ = maps_.Add(unset);
  freeMap_ = maps_.Add(unset);
  for (const ColumnDef& column : columns_) {
    if (!IsLongValue(column.type)) continue;
    const PageRow used = maps_.Add(unset);
    const PageRow free = maps_.Add(unset);
    // Each memo or OLE column gets its own long-value pages and a pair of used and free maps, in
    // column order.
    longValues_.push_back({column.number, RowStore(file, format, "LVAL"), used, free});
  }
}

void TableWriter::AddRow(const std::vector<Cell>& cells) {
  if (cells.size() != columns_.size())
    throw std::runtime_error("a row has the wrong number of values");
  std::vector<StoredValue> values;
  for (const ColumnDef& column : columns_) {
    // Cells are indexed by column number, which LayOutColumns makes equal to the position.
    values.push_back(Store(column, cells[static_cast<size_t>(column.number)]));
  }
  // Store has already put any long values on their pages; the row itself is added and counted only
  // once every value has been encoded.
  data_.Add(EncodeRow(format_, columns_, values));
  ++rowCount_;
}

// Call this after the last AddRow, because the maps list the pages as they are now; UsageMap may
// also add bitmap pages of its own.
void TableWriter::Finish() {
  maps_.Overwrite(usedMap_, 0, UsageMap(file_, format_, data_.Pages()));
  maps_.Overwrite(freeMap_, 0, UsageMap(file_, format_, data_.PagesWithRoom()));
  TableDefInput definition{system_, rowCount_, columns_, usedMap_, freeMap_, {}};
  for (const LongValues& values : longValues_) {
    maps_.Overwrite(values.used, 0, UsageMap(file_, format_, values.rows.Pages()));
    maps_.Overwrite(values.free, 0, UsageMap(file_, format_, values.rows.PagesWithRoom()));
    definition.longValueMaps.push_back({values.column, values.used, values.free});
  }
  // TableDefPage returns a whole page, which replaces the zero page allocated in the constructor.
  file_[definitionPage_] = TableDefPage(format_, definition);
}

StoredValue TableWriter::Store(const ColumnDef& column, const Cell& cell) {
  // Null is accepted for every type, including Binary and OLE.
  if (std::holds_alternative<std::monostate>(cell)) return std::nullopt;
  switch (column.type) {
    case Stored::Integer:
    case Stored::Long:
      return Whole(column, cell);
    case Stored::DateTime:
      return Date(column, cell);
    case Stored::Text:
      return Text(column, cell);
    case Stored::Memo: {
      const QString* text = std::get_if<QString>(&cell);
      if (!text) throw WrongValue(column, "expects a text");
      // Only memos of at most 1024 characters may be compressed.
      const bool compress = column.compressed && text->size() <= kMaxCompressedMemo;
      return LongValue(column, EncodeText(format_, *text, compress));
    }
    default:
      throw WrongValue(column, "only Null is written here");
  }
}

// Jet 3 counts a text column's size in bytes of code page 932.
QByteArray TableWriter::Text(const ColumnDef& column, const Cell& cell) const {
  const QString* text = std::get_if<QString>(&cell);
  if (!text) throw WrongValue(column, "expects a text");
  // The 255-character limit is checked first; in Jet 3 a shorter text can still exceed the
  // column's byte size once encoded.
  if (text->size() > kMaxTextLength) throw WrongValue(column, "text longer than 255 characters");
  QByteArray bytes = EncodeText(format_, *text, column.compressed);
  if (bytes.size() > column.size) throw WrongValue(column, "text longer than the column holds");
  return bytes;
}

// The 12-byte long-value field: the length, how the value is kept (inline
// right after the field, as one row on a long-value page, or as a chain of
// rows that each start with the address of the next) and where.
QByteArray TableWriter::LongValue(const ColumnDef& column, const QByteArray& data) {
  if (data.size() > kMaxLongValue) throw WrongValue(column, "memo too long");
  const auto size = static_cast<std::uint32_t>(data.size());
  QByteArray field(12, '\0');
  // Up to 64 bytes, the field holds the flag and the length, and the data follows right after its
  // 12 bytes in the row.
  if (data.size() <= kInlineLongValue) {
    PutU32(field, 0, size | kInlineFlag);
    return field + data;
  }
  RowStore& rows = LongValuesOf(column).rows;
  // A value that fits one data-page row gets the single-page flag and that row's address at bytes
  // 4 to 7.
  if (data.size() <= format_.MaxRowSize()) {
    PutU32(field, 0, size | kSinglePageFlag);
    PutU32(field, 4, rows.Add(data));
    return field;
  }
  // Each chained row begins with a 4-byte next address, so in Jet 4 each carries 4080 - 4 = 4076
  // bytes, and 10000 bytes make rows of 4076, 4076 and 1848.
  const int chunk = format_.MaxRowSize() - 4;
  std::vector<PageRow> parts;
  for (qsizetype at = 0; at < data.size(); at += chunk) {
    parts.push_back(rows.Add(QByteArray(4, '\0') + data.mid(at, chunk)));
  }
  // Addresses are known only once the rows are added, so each next address is patched afterwards;
  // the last row keeps 0.
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    QByteArray next(4, '\0');
    PutU32(next, 0, parts[i + 1]);
    rows.Overwrite(parts[i], 0, next);
  }
  // A chain has no flag in the length word.
  PutU32(field, 0, size);
  PutU32(field, 4, parts.front());
  return field;
}

LongValues& TableWriter::LongValuesOf(const ColumnDef& column) {
  for (LongValues& values : longValues_) {
    if (values.column == column.number) return values;
  }
  // This is reached for a column that has no long-value pages, which is any column that is neither
  // memo nor OLE.
  throw std::logic_error("no long-value pages for column " + column.name.toStdString());
}

}  // namespace zelq::jet::detail
