/*
 * Parses the readable question source into QuestionRow values, one per "@NO" record. Parser::Run
 * walks the text line by line and hands each line to Directive or TextLine. Each directive first
 * closes the field still open, and CloseField stores that field's gathered lines into the last row
 * through Store. A malformed line throws SourceError from deep inside, and ParseQuestionSource
 * turns it into a "<line>: <reason>" message and an empty result.
 */
#include "dbbuild/QuestionSource.h"

#include <map>
#include <set>

namespace zelq {
namespace {

enum class Kind { Text, Number, Mark };

struct ColumnSpec {
  QString name;
  Kind kind;
};

// The columns a record may set, after its "@NO".
const std::vector<ColumnSpec>& Columns() {
  // Built once: seven named columns, then 履歴1..履歴10 at indices 7 to 16, then 正解 at 17. Store and
  // kFirstHistory rely on this order.
  static const std::vector<ColumnSpec> columns = [] {
    std::vector<ColumnSpec> c = {
        {QStringLiteral("ジャンル"), Kind::Text}, {QStringLiteral("回"), Kind::Text},
        {QStringLiteral("問題"), Kind::Text},     {QStringLiteral("JPG"), Kind::Text},
        {QStringLiteral("解説"), Kind::Text},     {QStringLiteral("解答"), Kind::Number},
        {QStringLiteral("解答2"), Kind::Number}};
    for (int i = 1; i <= 10; ++i) c.push_back({QStringLiteral("履歴%1").arg(i), Kind::Text});
    c.push_back({QStringLiteral("正解"), Kind::Mark});
    return c;
  }();
  return columns;
}

constexpr int kFirstHistory = 7;  // index of 履歴1 in Columns()

// A linear search on the exact name. It returns -1 when the name is no column, which Directive
// reports. NO is not in the list, because Directive handles it before calling this.
int ColumnIndex(const QString& name) {
  const auto& columns = Columns();
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

struct SourceError {
  int line;
  QString reason;
};

// One "@<column>" with its lines, not yet stored.
struct OpenField {
  int column = -1;
  int line = 0;
  QStringList lines;
};

// The lines are taken by value, so trimming leaves the open field untouched. Only trailing empty
// lines go: {"a","","b",""} gives "a\n\nb", and blank lines alone give null.
std::optional<QString> Joined(QStringList lines) {
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty()) return std::nullopt;
  return lines.join(QLatin1Char('\n'));
}

int WholeNumber(const QString& text, const QString& what, int line) {
  bool ok = false;
  // Surrounding spaces are allowed (" 29 " gives 29). Any other text, or empty text, fails toInt
  // and throws with the field's line.
  const int value = text.trimmed().toInt(&ok);
  if (!ok)
    throw SourceError{line, QStringLiteral("%1 is not a whole number: \"%2\"").arg(what, text)};
  return value;
}

void Store(QuestionRow& row, const OpenField& field) {
  const ColumnSpec& column = Columns()[field.column];
  const std::optional<QString> value = Joined(field.lines);
  if (column.kind == Kind::Number) {
    // Only 解答 and 解答2 are number columns, so any number column other than 解答 writes kaito2.
    auto& target = field.column == ColumnIndex(QStringLiteral("解答")) ? row.kaito : row.kaito2;
    target =
        value ? std::optional<int>(WholeNumber(*value, column.name, field.line)) : std::nullopt;
    return;
  }
  if (column.kind == Kind::Mark) {
    // An empty 正解 falls back to OFF. The check is exact, so "on" or "ON " with a trailing blank is
    // an error.
    row.seikai = value.value_or(QStringLiteral("OFF"));
    if (row.seikai != QLatin1String("ON") && row.seikai != QLatin1String("OFF")) {
      throw SourceError{field.line,
                        QStringLiteral("正解 must be ON or OFF: \"%1\"").arg(row.seikai)};
    }
    return;
  }
  // Text columns 0 to 4 index this array in the order of Columns(). Histories start at
  // kFirstHistory, so 履歴3 (index 9) lands in rireki[2].
  std::optional<QString>* const texts[] = {&row.genre, &row.kai, &row.mondai, &row.jpg,
                                           &row.kaisetsu};
  if (field.column < kFirstHistory) {
    *texts[field.column] = value;
  } else {
    row.rireki[field.column - kFirstHistory] = value;
  }
}

// Only a space or a tab ends the column name. Any other character, a full-width space included,
// stays part of it.
qsizetype FirstBlank(const QString& line) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')) return i;
  }
  return -1;
}

class Parser {
 public:
  std::vector<QuestionRow> Run(const QString& text);

 private:
  void Directive(const QString& line, int number);
  void TextLine(const QString& line, int number);
  void CloseField();

  std::vector<QuestionRow> rows_;
  std::map<int, int> lineOfNo_;  // NO -> line of its "@NO"
  std::set<int> setColumns_;     // columns the current record has set
  std::optional<OpenField> field_;
};

std::vector<QuestionRow> Parser::Run(const QString& text) {
  QStringList lines = text.split(QLatin1Char('\n'));
  // A leading byte-order mark would stop the first line from starting with "@", so it would be
  // taken as text before any record and dropped.
  if (!lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF))) lines.first().remove(0, 1);
  for (int i = 0; i < lines.size(); ++i) {
    QString line = lines[i];
    // The text is split on \n only, so a \r\n ending leaves one \r to remove.
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    // The escape is tested before the "@" test, so "@@x" reaches the field as "@x" and "@#x" as
    // "#x". A plain "#" line is a comment and never reaches TextLine.
    const bool escaped =
        line.startsWith(QLatin1String("@@")) || line.startsWith(QLatin1String("@#"));
    if (escaped) {
      TextLine(line.mid(1), i + 1);
    } else if (line.startsWith(QLatin1Char('@'))) {
      Directive(line, i + 1);
    } else if (!line.startsWith(QLatin1Char('#'))) {
      TextLine(line, i + 1);
    }
  }
  // Without this, the last field of the last record would never be stored.
  CloseField();
  return std::move(rows_);
}

void Parser::Directive(const QString& line, int number) {
  CloseField();
  const qsizetype blank = FirstBlank(line);
  // For "@回 29" the blank is at 2, giving name "回" and rest "29". With no blank the whole line
  // after "@" is the name and rest is empty, so "@NO" alone fails in WholeNumber.
  const QString name = line.mid(1, blank < 0 ? -1 : blank - 1);
  const QString rest = blank < 0 ? QString() : line.mid(blank + 1);
  if (name == QLatin1String("NO")) {
    QuestionRow row;
    row.no = WholeNumber(rest, QStringLiteral("NO"), number);
    row.line = number;
    // A duplicate is reported with the line of its first "@NO". Numbers are checked only within
    // this one text.
    const auto [it, fresh] = lineOfNo_.emplace(row.no, number);
    if (!fresh) {
      throw SourceError{
          number, QStringLiteral("duplicate NO %1 (first at line %2)").arg(row.no).arg(it->second)};
    }
    rows_.push_back(row);
    // Each record starts with no columns set, so a column used in one record may appear again in
    // the next.
    setColumns_.clear();
    return;
  }
  if (rows_.empty())
    throw SourceError{number, QStringLiteral("field \"@%1\" before the first \"@NO\"").arg(name)};
  const int column = ColumnIndex(name);
  if (column < 0) throw SourceError{number, QStringLiteral("unknown column \"%1\"").arg(name)};
  if (!setColumns_.insert(column).second) {
    throw SourceError{
        number,
        QStringLiteral("column \"%1\" given twice in NO %2").arg(name).arg(rows_.back().no)};
  }
  // The text after the name becomes the value's first line. With none, the field starts empty, so
  // a bare "@解説" followed by another "@" line stores null.
  field_ = OpenField{column, number, rest.isEmpty() ? QStringList() : QStringList{rest}};
}

// Once records have started, no field is open only between an "@NO" line and its first column.
// There a blank line is allowed and any other text throws.
void Parser::TextLine(const QString& line, int number) {
  if (field_) {
    field_->lines << line;
  } else if (!rows_.empty() && !line.trimmed().isEmpty()) {
    throw SourceError{number, QStringLiteral("text outside a column: \"%1\"").arg(line)};
  }
  // Before the first record every line is a comment.
}

void Parser::CloseField() {
  // rows_ is not empty here, because Directive opens a field only after a record exists.
  if (field_) Store(rows_.back(), *field_);
  field_.reset();
}

}  // namespace

std::optional<std::vector<QuestionRow>> ParseQuestionSource(const QString& text, QString* error) {
  try {
    return Parser().Run(text);
  } catch (const SourceError& e) {
    if (error) *error = QStringLiteral("%1: %2").arg(e.line).arg(e.reason);
    return std::nullopt;
  }
}

}  // namespace zelq
