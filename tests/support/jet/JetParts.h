#pragma once
// The pieces the Jet file writer is made of. Only the writer's own sources
// include this header.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "support/jet/JetWriter.h"

namespace zelq::jet::detail {

// What differs between the two versions' page layouts.
struct Format {
  Version version;
  int pageSize;        // 2048 / 4096
  int rowCountOffset;  // data pages: the row count, followed by the row offset table
  int mapBytes;        // bitmap bytes of a usage map

  static Format For(Version version);
  bool Jet3() const { return version == Version::Jet3; }
  // The largest row a data page can hold: one row alone on the page.
  int MaxRowSize() const { return pageSize - rowCountOffset - 2 - 2; }
};

// The database's language: Japanese sort order and code page 932.
constexpr int kSortOrder = 0x0411;
constexpr int kCodePage = 932;
// Every file claims the same creation time (2004-04-01 12:00) so that the
// same input always gives the same bytes.
constexpr double kCreationDate = 38078.5;

// A row's address: its page number shifted left by 8, or'ed with its index.
using PageRow = std::uint32_t;

void PutU16(QByteArray& bytes, int at, std::uint32_t value);
void PutU32(QByteArray& bytes, int at, std::uint32_t value);
std::uint32_t GetU16(const QByteArray& bytes, int at);
void AppendU16(QByteArray& bytes, std::uint32_t value);
void AppendU32(QByteArray& bytes, std::uint32_t value);

// The file's pages, all of one size, zero-filled when allocated.
class PageFile {
 public:
  explicit PageFile(int pageSize) : pageSize_(pageSize) {}
  int Allocate();
  QByteArray& operator[](int page) { return pages_.at(static_cast<size_t>(page)); }
  QByteArray Bytes() const;

 private:
  int pageSize_;
  std::vector<QByteArray> pages_;
};

// Rows on data pages that belong to one owner: a table (the owner field
// holds its definition page), a column's long values ("LVAL") or the usage
// maps (0). Rows fill each page from its end towards the offset table.
class RowStore {
 public:
  RowStore(PageFile& file, const Format& format, QByteArray owner);
  PageRow Add(const QByteArray& row);
  // Replaces bytes of a stored row, from `offset` into the row.
  void Overwrite(PageRow at, int offset, const QByteArray& bytes);
  const std::vector<int>& Pages() const { return pages_; }
  std::vector<int> PagesWithRoom() const;

 private:
  bool Fits(const QByteArray& page, int size) const;
  PageFile& file_;
  Format format_;
  QByteArray owner_;
  std::vector<int> pages_;
};

QByteArray OwnerTag(std::uint32_t tableDefPage);

// A usage map row listing `pages`: inline while they lie close together,
// otherwise a list of bitmap pages, which it adds to `file`. Either form
// fits the same row size.
QByteArray UsageMap(PageFile& file, const Format& format, const std::vector<int>& pages);
int UsageMapSize(const Format& format);

// Column types as the table definition stores them.
enum class Stored : std::uint8_t {
  Integer = 0x03,
  Long = 0x04,
  DateTime = 0x08,
  Binary = 0x09,
  Text = 0x0A,
  Ole = 0x0B,
  Memo = 0x0C,
};

struct ColumnDef {
  QString name;
  Stored type;
  int number = 0;           // position in the table, from 0
  bool fixed = false;       // fixed-length: stored in the row's fixed area
  int size = 0;             // bytes; a text column's limit; 0 for memo and OLE
  int fixedOffset = 0;      // fixed columns: where in the fixed area
  int varIndex = 0;         // variable columns: entry in the offset table;
                            // fixed ones: how many variable columns come before
  bool compressed = false;  // Jet 4 texts: may be stored compressed
};

bool IsLongValue(Stored type);
// Numbers the columns and places them in the row.
std::vector<ColumnDef> LayOutColumns(const Format& format,
                                     const std::vector<std::pair<QString, Stored>>& columns,
                                     bool compressText);

// A row of stored values (std::nullopt = Null) in the row format.
using StoredValue = std::optional<QByteArray>;
QByteArray EncodeRow(const Format& format, const std::vector<ColumnDef>& columns,
                     const std::vector<StoredValue>& values);

// Texts as the version stores them; throws where they cannot be stored.
QByteArray EncodeText(const Format& format, const QString& text, bool compress);
QByteArray EncodeName(const Format& format, const QString& name);
QByteArray EncodePassword(const Format& format, const QString& password);

struct LongValueMaps {
  int column;
  PageRow used;
  PageRow free;
};

struct TableDefInput {
  bool system = false;
  std::uint32_t rowCount = 0;
  std::vector<ColumnDef> columns;
  PageRow usedPages = 0;
  PageRow freePages = 0;
  std::vector<LongValueMaps> longValueMaps;
};

QByteArray TableDefPage(const Format& format, const TableDefInput& table);
QByteArray HeaderPage(const Format& format, const QString& password);

// A value on its way into a row: Null, a whole number, a date or a text.
using Cell = std::variant<std::monostate, qint64, double, QString>;

// A column's long values: their pages and usage maps.
struct LongValues {
  int column;
  RowStore rows;
  PageRow used;
  PageRow free;
};

// Writes one table: definition page, rows on data pages, long values on
// pages of their own, and the usage maps that list those pages. The
// definition page and the usage map rows are reserved on construction.
class TableWriter {
 public:
  TableWriter(PageFile& file, const Format& format, RowStore& maps, std::vector<ColumnDef> columns,
              bool system);
  int DefinitionPage() const { return definitionPage_; }
  void AddRow(const std::vector<Cell>& cells);
  // Fills in the usage maps and the definition page.
  void Finish();

 private:
  StoredValue Store(const ColumnDef& column, const Cell& cell);
  QByteArray Text(const ColumnDef& column, const Cell& cell) const;
  QByteArray LongValue(const ColumnDef& column, const QByteArray& data);
  LongValues& LongValuesOf(const ColumnDef& column);

  PageFile& file_;
  Format format_;
  RowStore& maps_;
  std::vector<ColumnDef> columns_;
  bool system_;
  int definitionPage_;
  RowStore data_;
  PageRow usedMap_ = 0;
  PageRow freeMap_ = 0;
  std::vector<LongValues> longValues_;
  std::uint32_t rowCount_ = 0;
};

}  // namespace zelq::jet::detail
