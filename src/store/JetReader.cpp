#include "store/JetReader.h"

#include <mdbtools.h>
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/ErrorReport.h"
#include "core/Files.h"

namespace zelq {
namespace {

// Error numbers and texts as the Jet engine has them for the same failures.
AppError Unreadable(const QString& why) {
  return {kErrNotADatabase, QStringLiteral("Cannot open the question file: ") + why};
}
AppError BadType(const QString& name) {
  return {kErrBadFieldType,
          QStringLiteral("Invalid field data type: column [%1] of tblMain.").arg(name)};
}
AppError NullKey() {
  return {kErrNullKey, QStringLiteral("Index or primary key cannot contain a Null value: a row of "
                                      "tblMain has no [NO].")};
}

constexpr int kSignatureSize = 0x15;
constexpr int kJet3PageSize = 2048;
constexpr int kJet4PageSize = 4096;

// Jet 3 keeps text in the code page of the system that wrote it; the library
// takes it from this variable (by default it decodes strict Shift-JIS, which
// turns "\" into "¥" and loses the NEC and IBM extensions such as "①").
class Jet3Charset {
 public:
  Jet3Charset() {
    if (qEnvironmentVariableIsSet(kName)) old_ = qgetenv(kName);
    qputenv(kName, "CP932");
  }
  ~Jet3Charset() { old_ ? qputenv(kName, *old_) : qunsetenv(kName); }
  Jet3Charset(const Jet3Charset&) = delete;
  Jet3Charset& operator=(const Jet3Charset&) = delete;

 private:
  static constexpr char kName[] = "MDB_JET3_CHARSET";
  std::optional<QByteArray> old_;
};

struct CloseMdb {
  void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct FreeTable {
  void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using MdbPtr = std::unique_ptr<MdbHandle, CloseMdb>;
using TablePtr = std::unique_ptr<MdbTableDef, FreeTable>;

void RequireWholePages(const QString& path, JetKind kind) {
  const qint64 size = QFileInfo(path).size();
  const int page = kind == JetKind::Jet3 ? kJet3PageSize : kJet4PageSize;
  if (size < 3 * page || size % page != 0) {
    throw Unreadable(QStringLiteral("the file is cut off."));
  }
}

MdbPtr OpenJet(const QString& path) {
  const Jet3Charset charset;
  MdbPtr mdb(mdb_open(LibraryPath(path).constData(), MDB_NOFLAGS));
  if (!mdb) throw Unreadable(QStringLiteral("it is damaged or not a Jet database."));
  return mdb;
}

// The library walks a table's pages through its usage map and trusts it: an
// empty map or one of an unknown kind crashes it.
bool HasUsableMap(const MdbTableDef* table) {
  return table && table->usage_map && table->map_sz >= 1 &&
         (table->usage_map[0] == 0 || table->usage_map[0] == 1);
}

TablePtr ReadTable(MdbCatalogEntry* entry, const QString& what) {
  TablePtr table(mdb_read_table(entry));
  if (!HasUsableMap(table.get()) || !mdb_read_columns(table.get())) {
    throw Unreadable(what + QStringLiteral(" is damaged."));
  }
  return table;
}

MdbColumn* ColumnAt(MdbTableDef* table, unsigned int i) {
  return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
}

MdbColumn* ColumnNamed(MdbTableDef* table, const QString& name) {
  for (unsigned int i = 0; i < table->num_cols; ++i) {
    MdbColumn* column = ColumnAt(table, i);
    if (QString::fromUtf8(column->name).compare(name, Qt::CaseInsensitive) == 0) return column;
  }
  return nullptr;
}

bool IsUsed(const std::array<MdbColumn*, kQuestionColumnCount>& columns, MdbColumn* column) {
  return std::find(columns.begin(), columns.end(), column) != columns.end();
}

// The columns in the order of QuestionColumnNames(). The answer history goes
// by its names; a table that names it otherwise has it at positions 8 to 17,
// the places the program has always read it from.
std::array<MdbColumn*, kQuestionColumnCount> QuestionColumns(MdbTableDef* table) {
  const auto& names = QuestionColumnNames();
  std::array<MdbColumn*, kQuestionColumnCount> columns{};
  for (int i = 0; i < kQuestionColumnCount; ++i) columns[i] = ColumnNamed(table, names[i]);
  for (int i = kHistoryColumnFirst; i < kSeikaiColumn; ++i) {
    const unsigned position = static_cast<unsigned>(i);
    if (columns[i] || position >= table->num_cols) continue;
    MdbColumn* byPosition = ColumnAt(table, position);
    if (!IsUsed(columns, byPosition)) columns[i] = byPosition;
  }
  for (int i = 0; i < kQuestionColumnCount; ++i) {
    if (!columns[i]) throw NoQuestionColumn(names[i]);
  }
  return columns;
}

QString DecodeText(MdbHandle* mdb, const char* bytes, size_t size) {
  // Each source byte gives at most three bytes of UTF-8.
  QByteArray utf8(static_cast<qsizetype>(3 * size + 1), Qt::Uninitialized);
  const int length = mdb_unicode2ascii(mdb, bytes, size, utf8.data(), utf8.size());
  return QString::fromUtf8(utf8.constData(), length);
}

// The number of pages of the open file.
qint64 PageCount(MdbHandle* mdb) {
  struct stat st {};
  if (fstat(fileno(mdb->f->stream), &st) != 0) return 0;
  return st.st_size / mdb->fmt->pg_size;
}

// Appends one stored piece of a long value; false when it is not on a page.
// A piece of a chain starts with the place of the next piece and must carry
// data, or a damaged chain could loop forever.
bool AppendPiece(MdbHandle* mdb, qint32 pageRow, QByteArray& out, qint32* next = nullptr) {
  void* page = nullptr;
  int start = 0;
  size_t length = 0;
  if (mdb_find_pg_row(mdb, pageRow, &page, &start, &length) != 0) return false;
  const size_t skip = next ? 4 : 0;
  if ((next && length <= skip) || start + length > size_t(mdb->fmt->pg_size)) return false;
  char* bytes = static_cast<char*>(page) + start;
  if (next) *next = static_cast<qint32>(mdb_get_int32(bytes, 0));
  out.append(bytes + skip, static_cast<qsizetype>(length - skip));
  return true;
}

// A memo's bytes, read whole: held in the row, on a page of its own, or on a
// chain of pages. The library's own reader cuts memos at its bind size.
QByteArray MemoBytes(MdbHandle* mdb, const MdbColumn* column) {
  const AppError damaged = Unreadable(QStringLiteral("a memo is damaged."));
  if (column->cur_value_len < MDB_MEMO_OVERHEAD) throw damaged;
  unsigned char* head = mdb->pg_buf + column->cur_value_start;
  const quint32 header = static_cast<quint32>(mdb_get_int32(head, 0));
  const quint32 length = header & 0x3fffffffu;
  const auto pageRow = static_cast<qint32>(mdb_get_int32(head, 4));
  // No memo is longer than the file, and a chain has no more pieces than
  // the file has pages: a damaged length or a looping chain ends here.
  const qint64 fileSize = qint64(mdb->fmt->pg_size) * PageCount(mdb);
  if (qint64(length) > fileSize) throw damaged;
  QByteArray bytes;
  if (header & 0x80000000u) {
    bytes.append(reinterpret_cast<const char*>(head) + MDB_MEMO_OVERHEAD,
                 column->cur_value_len - MDB_MEMO_OVERHEAD);
  } else if (header & 0x40000000u) {
    if (!AppendPiece(mdb, pageRow, bytes)) throw damaged;
  } else {
    qint64 pieces = PageCount(mdb);
    for (qint32 next = pageRow; next != 0 && quint32(bytes.size()) < length; --pieces) {
      if (pieces == 0 || !AppendPiece(mdb, next, bytes, &next)) throw damaged;
    }
  }
  if (quint32(bytes.size()) != length) throw damaged;
  return bytes;
}

QVariant FixedValue(MdbHandle* mdb, const MdbColumn* column) {
  unsigned char* at = mdb->pg_buf + column->cur_value_start;
  switch (column->col_type) {
    case MDB_BYTE:
      return qlonglong(mdb_get_byte(at, 0));
    case MDB_INT:
      return qlonglong(mdb_get_int16(at, 0));
    case MDB_LONGINT:
      return qlonglong(mdb_get_int32(at, 0));
    case MDB_FLOAT:
      return double(mdb_get_single(at, 0));
    case MDB_DOUBLE:
      return mdb_get_double(at, 0);
    default: {
      // Currency, decimal and date values as the library writes them.
      char* text = mdb_col_to_string(mdb, mdb->pg_buf, column->cur_value_start, column->col_type,
                                     column->cur_value_len);
      const QString value = QString::fromUtf8(text);
      g_free(text);
      return value;
    }
  }
}

QVariant ValueOf(MdbHandle* mdb, const MdbColumn* column) {
  if (column->cur_value_len <= 0) return {};  // Null (or an empty text)
  if (column->cur_value_start < 0 ||
      column->cur_value_start + column->cur_value_len > mdb->fmt->pg_size) {
    throw Unreadable(QStringLiteral("a row is damaged."));
  }
  if (column->col_type == MDB_MEMO) {
    const QByteArray bytes = MemoBytes(mdb, column);
    return DecodeText(mdb, bytes.constData(), size_t(bytes.size()));
  }
  if (column->col_type == MDB_TEXT) {
    return DecodeText(mdb, reinterpret_cast<const char*>(mdb->pg_buf) + column->cur_value_start,
                      size_t(column->cur_value_len));
  }
  return FixedValue(mdb, column);
}

std::unique_ptr<MdbCatalogEntry> Entry(MdbHandle* mdb, const char* name, unsigned long page) {
  auto entry = std::make_unique<MdbCatalogEntry>();
  entry->mdb = mdb;
  std::snprintf(entry->object_name, sizeof entry->object_name, "%s", name);
  entry->object_type = MDB_TABLE;
  entry->table_pg = page;
  return entry;
}

MdbColumn* RequireColumn(MdbTableDef* table, const char* name) {
  MdbColumn* column = ColumnNamed(table, QString::fromLatin1(name));
  if (!column) throw Unreadable(QStringLiteral("its list of tables is damaged."));
  return column;
}

// The page of tblMain's definition, from the list of tables (MSysObjects,
// defined on page 2). It is read here with the bounds checks of the question
// rows: the library's own reader of that list trusts every offset in it.
unsigned long QuestionTablePage(MdbHandle* mdb) {
  const auto catalog = Entry(mdb, "MSysObjects", 2);
  const TablePtr objects = ReadTable(catalog.get(), QStringLiteral("its list of tables"));
  MdbColumn* id = RequireColumn(objects.get(), "Id");
  MdbColumn* name = RequireColumn(objects.get(), "Name");
  MdbColumn* type = RequireColumn(objects.get(), "Type");
  mdb_rewind_table(objects.get());
  while (mdb_fetch_row(objects.get())) {
    if ((ValueOf(mdb, type).toInt() & 0x7F) != MDB_TABLE) continue;
    if (ValueOf(mdb, name).toString().compare(u"tblMain", Qt::CaseInsensitive) != 0) continue;
    return static_cast<unsigned long>(ValueOf(mdb, id).toLongLong() & 0x00FFFFFF);
  }
  throw NoQuestionTable();
}

// tblMain's definition, with the catalog entry it points back to.
struct QuestionTableDef {
  std::unique_ptr<MdbCatalogEntry> entry;
  TablePtr table;
};

QuestionTableDef OpenQuestionTable(MdbHandle* mdb) {
  QuestionTableDef def;
  def.entry = Entry(mdb, "tblMain", QuestionTablePage(mdb));
  def.table = ReadTable(def.entry.get(), QStringLiteral("the table tblMain"));
  return def;
}

void RequireUsableTypes(const std::array<MdbColumn*, kQuestionColumnCount>& columns) {
  for (const MdbColumn* column : columns) {
    switch (column->col_type) {
      case MDB_BOOL:
      case MDB_BINARY:
      case MDB_OLE:
      case MDB_REPID:
      case MDB_COMPLEX:
        throw BadType(QString::fromUtf8(column->name));
      default:
        break;
    }
  }
}

// [NO] is the key of every set: it must be a whole number.
QVariant KeyOf(const QVariant& no) {
  if (no.isNull()) throw NullKey();
  bool whole = false;
  const double value = no.toDouble(&whole);
  if (!whole || value != static_cast<double>(static_cast<qlonglong>(value))) {
    throw AppError{kErrNullKey,
                   QStringLiteral("A row of tblMain has the question number '%1', which "
                                  "is not a whole number.")
                       .arg(no.toString())};
  }
  return static_cast<qlonglong>(value);
}

}  // namespace

JetKind JetKindOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return JetKind::NotJet;
  const QByteArray head = file.read(kSignatureSize);
  if (head.size() < kSignatureSize || !head.startsWith(QByteArray("\x00\x01\x00\x00", 4))) {
    return JetKind::NotJet;
  }
  const QByteArray name = head.mid(4, 15);
  if (name == "Standard ACE DB") return JetKind::Ace;
  if (name != "Standard Jet DB") return JetKind::NotJet;
  switch (head[0x14]) {
    case 0:
      return JetKind::Jet3;
    case 1:
      return JetKind::Jet4;
    default:
      return JetKind::Ace;
  }
}

std::vector<QuestionValues> ReadJetQuestions(const QString& path, const RowProgress& progress) {
  const JetKind kind = JetKindOf(path);
  if (kind == JetKind::NotJet) throw Unreadable(QStringLiteral("it is not a Jet database."));
  RequireWholePages(path, kind);
  const MdbPtr mdb = OpenJet(path);
  const QuestionTableDef def = OpenQuestionTable(mdb.get());
  MdbTableDef* table = def.table.get();
  const auto columns = QuestionColumns(table);
  RequireUsableTypes(columns);
  const int total = static_cast<int>(std::min<unsigned>(table->num_rows, INT_MAX));
  std::vector<QuestionValues> rows;  // not reserved: a damaged count could be huge
  mdb_rewind_table(table);
  while (mdb_fetch_row(table)) {
    QuestionValues values;
    for (int i = 0; i < kQuestionColumnCount; ++i) values[i] = ValueOf(mdb.get(), columns[i]);
    values[kNoColumn] = KeyOf(values[kNoColumn]);
    rows.push_back(std::move(values));
    if (progress && rows.size() % 100 == 0) progress(static_cast<int>(rows.size()), total);
  }
  // The library stops quietly at a page it cannot read; the row count kept
  // in the table's definition tells.
  if (rows.size() != table->num_rows)
    throw Unreadable(QStringLiteral("the table tblMain is damaged."));
  return rows;
}

}  // namespace zelq
