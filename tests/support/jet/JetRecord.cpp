// Column layout and the row format: column count, fixed-length area,
// variable-length values, their offset table and the null mask.

#include <stdexcept>

#include "support/jet/JetParts.h"

namespace zelq::jet::detail {
namespace {

int FixedSize(Stored type) {
  switch (type) {
    case Stored::Integer:
      return 2;
    case Stored::Long:
      return 4;
    case Stored::DateTime:
      return 8;
    default:
      return 0;
  }
}

// One bit a column, set where the value is not Null.
QByteArray NullMask(const std::vector<StoredValue>& values) {
  QByteArray mask((static_cast<qsizetype>(values.size()) + 7) / 8, '\0');
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i]) mask[static_cast<qsizetype>(i / 8)] |= static_cast<char>(1 << (i % 8));
  }
  return mask;
}

// Jet 4: two-byte offsets, the end of the data first, the first column's
// offset last, then the number of variable columns.
void AppendOffsets4(QByteArray& row, const std::vector<int>& offsets) {
  for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) AppendU16(row, *it);
  AppendU16(row, static_cast<std::uint32_t>(offsets.size() - 1));
}

// Jet 3 keeps only the low byte of each offset. The jump table names, for
// each 256-byte boundary the row's length passes, the first entry at or past
// it; the boundaries past the end of the data get a placeholder 0xFF. The
// reader counts the jumps from the row's total length, which includes the
// jump table itself.
void AppendOffsets3(QByteArray& row, const std::vector<int>& offsets, int maskSize) {
  const int entries = static_cast<int>(offsets.size());
  const int end = offsets.back();
  const int withoutJumps = end + entries + 1 + maskSize;
  int jumps = 0;
  while ((withoutJumps + jumps - 1) / 256 != jumps) jumps = (withoutJumps + jumps - 1) / 256;
  const int real = end / 256;
  if (real < jumps - 1) throw std::runtime_error("a row's offset table is too long for Jet 3");
  for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) row += static_cast<char>(*it & 0xFF);
  std::vector<char> table(static_cast<size_t>(jumps), static_cast<char>(0xFF));
  for (int j = 0; j < real; ++j) {
    int first = 0;
    while (offsets[static_cast<size_t>(first)] < 256 * (j + 1)) ++first;
    table[static_cast<size_t>(j)] = static_cast<char>(first);
  }
  for (auto it = table.rbegin(); it != table.rend(); ++it) row += *it;
  row += static_cast<char>(entries - 1);
}

}  // namespace

bool IsLongValue(Stored type) { return type == Stored::Memo || type == Stored::Ole; }

std::vector<ColumnDef> LayOutColumns(const Format& format,
                                     const std::vector<std::pair<QString, Stored>>& columns,
                                     bool compressText) {
  std::vector<ColumnDef> defs;
  int fixedOffset = 0;
  int variables = 0;
  for (const auto& [name, type] : columns) {
    ColumnDef def{name, type};
    def.number = static_cast<int>(defs.size());
    def.fixed = FixedSize(type) > 0;
    def.size = def.fixed                ? FixedSize(type)
               : type == Stored::Text   ? (format.Jet3() ? 255 : 510)
               : type == Stored::Binary ? 255
                                        : 0;
    def.compressed =
        !format.Jet3() && compressText && (type == Stored::Text || type == Stored::Memo);
    def.varIndex = def.fixed ? variables : variables++;
    if (def.fixed) {
      def.fixedOffset = fixedOffset;
      fixedOffset += def.size;
    }
    defs.push_back(def);
  }
  if (defs.empty() || defs.size() > 255) throw std::runtime_error("a table has 1 to 255 columns");
  return defs;
}

QByteArray EncodeRow(const Format& format, const std::vector<ColumnDef>& columns,
                     const std::vector<StoredValue>& values) {
  QByteArray row;
  if (format.Jet3()) {
    row += static_cast<char>(columns.size());
  } else {
    AppendU16(row, static_cast<std::uint32_t>(columns.size()));
  }
  const qsizetype fixedStart = row.size();
  std::vector<int> offsets;
  for (const ColumnDef& column : columns) {
    if (column.fixed) row.append(column.size, '\0');
  }
  for (const ColumnDef& column : columns) {
    const StoredValue& value = values.at(static_cast<size_t>(column.number));
    if (column.fixed) {
      if (value) row.replace(fixedStart + column.fixedOffset, column.size, *value);
    } else {
      offsets.push_back(static_cast<int>(row.size()));
      if (value) row += *value;
    }
  }
  const QByteArray mask = NullMask(values);
  if (!offsets.empty()) {
    offsets.push_back(static_cast<int>(row.size()));
    if (format.Jet3()) {
      AppendOffsets3(row, offsets, static_cast<int>(mask.size()));
    } else {
      AppendOffsets4(row, offsets);
    }
  }
  return row + mask;
}

}  // namespace zelq::jet::detail
