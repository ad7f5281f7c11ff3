// Lays out a whole file: the header (page 0), the usage maps (from page 1,
// whose first row is the file's map of free pages), the system catalog
// MSysObjects (its definition is always on page 2), then each table.

#include "support/jet/JetWriter.h"

#include <QFile>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/jet/JetParts.h"

namespace zelq::jet {
namespace {

using detail::Cell;
using detail::Stored;

// MSysObjects: object types, the containers tables hang under, and the flag
// that marks system objects.
constexpr qint64 kObjectTable = 1;
constexpr qint64 kObjectContainer = 3;
// Only the root, the three containers below it and the tables under kTablesContainer are written,
// so every catalog row's parent is one of these two values.
constexpr qint64 kRootContainer = 0x0F000000;
constexpr qint64 kTablesContainer = 0x0F000001;
constexpr qint64 kDatabasesContainer = 0x0F000002;
constexpr qint64 kRelationshipsContainer = 0x0F000003;
constexpr qint64 kSystemObject = std::numeric_limits<qint32>::min();  // 0x80000000
// Also MSysObjects' own Id, since every table's catalog row takes its definition page as Id and
// the catalog's definition must sit on this page.
constexpr int kCatalogPage = 2;

// The catalog's 17 columns in the order CatalogRow's indices assume: 0 is Id, 1 ParentId, 2 Name,
// 3 Type, 4 and 5 the dates, 7 Flags. Moving a column here means renumbering CatalogRow.
std::vector<detail::ColumnDef> CatalogColumns(const detail::Format& format, bool compress) {
  return detail::LayOutColumns(format,
                               {{"Id", Stored::Long},
                                {"ParentId", Stored::Long},
                                {"Name", Stored::Text},
                                {"Type", Stored::Integer},
                                {"DateCreate", Stored::DateTime},
                                {"DateUpdate", Stored::DateTime},
                                {"Owner", Stored::Binary},
                                {"Flags", Stored::Long},
                                {"Database", Stored::Memo},
                                {"Connect", Stored::Memo},
                                {"ForeignName", Stored::Text},
                                {"RmtInfoShort", Stored::Binary},
                                {"RmtInfoLong", Stored::Ole},
                                {"Lv", Stored::Ole},
                                {"LvProp", Stored::Ole},
                                {"LvModule", Stored::Ole},
                                {"LvExtra", Stored::Ole}},
                               compress);
}

// An object's row; the columns not named here stay Null.
std::vector<Cell> CatalogRow(qint64 id, qint64 parent, const QString& name, qint64 type,
                             qint64 flags) {
  // The size has to match the 17 columns of CatalogColumns; cells 6 and 8 to 16 are left as
  // constructed.
  std::vector<Cell> row(17);
  row[0] = id;
  row[1] = parent;
  row[2] = name;
  row[3] = type;
  // Both dates take the fixed kCreationDate, not the current time, so two writes of the same
  // tables give equal bytes; the read-back test compares two such writes.
  row[4] = detail::kCreationDate;
  row[5] = detail::kCreationDate;
  row[7] = flags;
  return row;
}

// Every enumerator has a case, so the throw is reached only for a value cast from outside the
// enum.
Stored StoredType(Type type) {
  switch (type) {
    case Type::Integer:
      return Stored::Integer;
    case Type::Long:
      return Stored::Long;
    case Type::Text:
      return Stored::Text;
    case Type::Memo:
      return Stored::Memo;
  }
  throw std::logic_error("unknown column type");
}

// Only the QVariant's type is checked, not its range. An Integer or Long column takes only the
// whole-number types listed, so a QString "1" or a double throws. A Text or Memo column takes only
// a QString. An invalid QVariant is Null in any column.
Cell ToCell(const QVariant& value, Type type, const QString& column) {
  if (!value.isValid()) return std::monostate{};
  const int id = value.typeId();
  const bool whole = id == QMetaType::Int || id == QMetaType::UInt || id == QMetaType::LongLong ||
                     id == QMetaType::Short || id == QMetaType::UShort;
  if ((type == Type::Integer || type == Type::Long) && whole) return value.toLongLong();
  if ((type == Type::Text || type == Type::Memo) && id == QMetaType::QString) {
    return value.toString();
  }
  throw std::runtime_error("column \"" + column.toStdString() + "\": value of type " +
                           value.typeName() + " does not fit");
}

// Names of 1 to 64 characters, no two alike but for case.
void CheckNames(const std::vector<QString>& names, const char* what) {
  // Names are kept case-folded, so "tblMain" and "TBLMAIN" collide: the first one is kept and the
  // second throws.
  std::set<QString> seen;
  for (const QString& name : names) {
    if (name.isEmpty() || name.size() > 64) {
      throw std::runtime_error(std::string(what) + " name \"" + name.toStdString() +
                               "\" not of 1 to 64 characters");
    }
    if (!seen.insert(name.toCaseFolded()).second) {
      throw std::runtime_error(std::string(what) + " \"" + name.toStdString() + "\" twice");
    }
  }
}

// Writes the table's rows; returns its definition page.
int WriteTable(detail::PageFile& file, const detail::Format& format, detail::RowStore& maps,
               const Table& table, bool compress) {
  // The pairs go to the layout, and the bare names go to the duplicate check, which runs before
  // anything is written for the table.
  std::vector<std::pair<QString, Stored>> columns;
  std::vector<QString> names;
  for (const Column& column : table.columns) {
    columns.emplace_back(column.name, StoredType(column.type));
    names.push_back(column.name);
  }
  CheckNames(names, "column");
  // The final false marks a user table; WriteJetFile passes true only for the catalog.
  detail::TableWriter writer(file, format, maps, detail::LayOutColumns(format, columns, compress),
                             false);
  for (const std::vector<QVariant>& row : table.rows) {
    // Each row needs exactly one value per column. A shorter or longer row throws, and the message
    // gives its count.
    if (row.size() != table.columns.size()) {
      throw std::runtime_error("table \"" + table.name.toStdString() + "\": a row has " +
                               std::to_string(row.size()) + " values");
    }
    std::vector<Cell> cells;
    for (size_t i = 0; i < row.size(); ++i) {
      cells.push_back(ToCell(row[i], table.columns[i].type, table.columns[i].name));
    }
    writer.AddRow(cells);
  }
  // All rows are added before Finish. The page returned here becomes the table's Id in its catalog
  // row.
  writer.Finish();
  return writer.DefinitionPage();
}

}  // namespace

// Pages are taken in a fixed order. Page 0 is reserved for the header, then the usage-map rows'
// page, then the catalog's definition, which must land on page 2. The check below throws if that
// order ever changes.
QByteArray WriteJetFile(const Options& options, const std::vector<Table>& tables) {
  const detail::Format format = detail::Format::For(options.version);
  const bool compress = options.compressText;
  std::vector<QString> names{QStringLiteral("MSysObjects")};
  for (const Table& table : tables) names.push_back(table.name);
  // MSysObjects is listed so that no user table can take its name, in any case.
  CheckNames(names, "table");

  detail::PageFile file(format.pageSize);
  // Reserves page 0; its header is written only at the end, once every other page exists.
  file.Allocate();
  detail::RowStore maps(file, format, detail::OwnerTag(0));
  // This must be the first row added, because the file's free-page map is the first row of page 1.
  maps.Add(detail::UsageMap(file, format, {}));  // no free pages
  detail::TableWriter catalog(file, format, maps, CatalogColumns(format, compress), true);
  if (catalog.DefinitionPage() != kCatalogPage) throw std::logic_error("catalog not on page 2");

  const auto system = [](const char* name, qint64 id, qint64 parent, qint64 type) {
    return CatalogRow(id, parent, QString::fromLatin1(name), type, kSystemObject);
  };
  // The three containers and the catalog's own row come before any user table, each flagged as a
  // system object.
  catalog.AddRow(system("Tables", kTablesContainer, kRootContainer, kObjectContainer));
  catalog.AddRow(system("Databases", kDatabasesContainer, kRootContainer, kObjectContainer));
  catalog.AddRow(
      system("Relationships", kRelationshipsContainer, kRootContainer, kObjectContainer));
  catalog.AddRow(system("MSysObjects", kCatalogPage, kTablesContainer, kObjectTable));
  for (const Table& table : tables) {
    // A table's pages are written before its catalog row, because the row's Id is the definition
    // page WriteTable returns.
    const int page = WriteTable(file, format, maps, table, compress);
    catalog.AddRow(CatalogRow(page, kTablesContainer, table.name, kObjectTable, 0));
  }
  catalog.Finish();
  // The header carries the password, encoded as the format requires.
  file[0] = detail::HeaderPage(format, options.password);
  return file.Bytes();
}

// The bytes are built before the file is opened, so a value that cannot be stored throws and
// leaves any existing file untouched. False means the open, the write of every byte or the flush
// failed.
bool WriteJetFile(const QString& path, const Options& options, const std::vector<Table>& tables) {
  const QByteArray bytes = WriteJetFile(options, tables);
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace zelq::jet
