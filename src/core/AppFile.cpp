#include "core/AppFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "core/Cp932.h"
#include "core/ErrorReport.h"
#include "core/Files.h"
#include "core/Numeric.h"

namespace zelq {
namespace {

const QString kReadSource = QStringLiteral("MainMod.ReadAppFile");
const QString kWriteSource = QStringLiteral("MainMod.WriteAppFile");

constexpr int kLineCount = 21;
constexpr int kFlagLine = 2;
constexpr int kScoreLine = 7;
constexpr int kLabelLine = 8;
constexpr int kFirstMarkLine = 9;
constexpr auto kLineEnd = QLatin1StringView("\r\n");

template <class T, std::size_t N>
QString JoinNumbers(const std::array<T, N>& values) {
  QStringList parts;
  for (const T value : values) parts << QString::number(static_cast<int16_t>(value));
  return parts.join(u',');
}

QString JoinTexts(const std::array<QString, kResultSlots>& texts) {
  return QStringList(texts.begin(), texts.end()).join(u',');
}

// The first `maxLines` lines without their ends; CR LF, a lone LF and a lone
// CR each end a line, and text after the last end is a line too.
std::vector<QByteArray> SplitLines(const QByteArray& bytes, int maxLines) {
  std::vector<QByteArray> lines;
  qsizetype start = 0;
  while (start < bytes.size() && static_cast<int>(lines.size()) < maxLines) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    lines.push_back(bytes.mid(start, end - start));
    const bool crlf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
    start = end + (crlf ? 2 : 1);
  }
  return lines;
}

qsizetype FieldCount(int line) {
  if (line == kFlagLine) return kGenreCount;
  return line < kScoreLine ? 1 : kResultSlots;
}

// Takes `text` when it is exactly one of the digits 0..highest.
template <class T>
void TakeChoice(T& field, const QString& text, int highest) {
  const int digit = text.size() == 1 ? text[0].unicode() - u'0' : -1;
  if (digit >= 0 && digit <= highest) field = static_cast<T>(digit);
}

// A score is a plain decimal number: an optional sign, ASCII digits and an
// optional decimal part ("7", "-3", "+2.", ".5"). Blanks, exponents, digit
// groups and other scripts' digits are not numbers here.
bool IsScoreNumber(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
  return pattern.match(text).hasMatch();
}

void TakeScores(AppState& s, const QStringList& fields, Ui& ui) {
  for (int slot = 0; slot < kResultSlots; ++slot) {
    const QString& text = fields[slot];
    if (!IsScoreNumber(text)) continue;
    // Too many digits read as infinity, which ToInt16 reports as overflow.
    Step(ui, kReadSource, [&] { s.JikeiScore[slot] = ToInt16(text.toDouble()); });
  }
}

void TakeTexts(std::array<QString, kResultSlots>& target, const QStringList& fields) {
  std::copy(fields.begin(), fields.end(), target.begin());
}

// Line 1 genre or examination mode, 2 the genre flags, 3 leave out correct
// answers, 4 PT/OT/common, 5 examination, 6 figures, 7 scores, 8 score
// labels, 9.. the marks of one genre each.
void ApplyLine(AppState& s, int line, const QStringList& fields, Ui& ui) {
  switch (line) {
    case 1:
      TakeChoice(s.JanruMode, fields[0], 1);
      break;
    case kFlagLine:
      for (int g = 0; g < kGenreCount; ++g) TakeChoice(s.JSyuFlag[g], fields[g], 1);
      break;
    case 3:
      TakeChoice(s.MSyuMode, fields[0], 1);
      break;
    case 4:
      TakeChoice(s.NenjiSyu, fields[0], 2);
      break;
    case 5:
      TakeChoice(s.NenjiIdx, fields[0], 6);
      break;
    case 6:
      TakeChoice(s.ZuhanMode, fields[0], 1);
      break;
    case kScoreLine:
      TakeScores(s, fields, ui);
      break;
    case kLabelLine:
      TakeTexts(s.JikeiLabel, fields);
      break;
    default:
      TakeTexts(s.JanruMark[line - kFirstMarkLine], fields);
      break;
  }
}

// A real settings file is under 4 KB; one that is much larger is damaged,
// and what lies beyond this bound is never read.
constexpr qsizetype kMaxReadBytes = 64 * 1024;

// Reads the start of the file at `path` into `bytes`, at least up to the end
// of its last line that the reader uses and at most kMaxReadBytes. Returns
// false when there is no file; a failure throws the system's error and leaves
// what was read in `bytes`.
bool ReadHead(const QString& path, QByteArray& bytes) {
  // Every line end takes one or two bytes, so this many CR and LF bytes
  // complete all the lines that are used.
  const auto allLinesRead = [](const QByteArray& head) {
    return std::count_if(head.begin(), head.end(), [](char c) { return c == '\r' || c == '\n'; }) >=
           2 * kLineCount;
  };
  return ReadFileHead(path, kMaxReadBytes, bytes, allLinesRead);
}

// Lines read before a failure or the size bound are used; one cut short by
// it is not.
void DropUnfinishedLine(QByteArray& bytes) {
  const qsizetype lastEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
  bytes.truncate(lastEnd + 1);
}

// The file the settings go to: the one a symbolic link "zelq.txt" points to,
// so that the link stays and its target is replaced atomically.
QString WriteTarget(const QString& appFile) {
  const QFileInfo info(appFile);
  if (!info.isSymLink()) return appFile;
  return info.absoluteDir().absoluteFilePath(info.symLinkTarget());
}

}  // namespace

QByteArray AppFileBytes(const AppState& s) {
  QStringList lines{QString::number(FileNumber(s.JanruMode)),
                    JoinNumbers(s.JSyuFlag),
                    QString::number(FileNumber(s.MSyuMode)),
                    QString::number(FileNumber(s.NenjiSyu)),
                    QString::number(s.NenjiIdx),
                    QString::number(FileNumber(s.ZuhanMode)),
                    JoinNumbers(s.JikeiScore),
                    JoinTexts(s.JikeiLabel)};
  for (const auto& marks : s.JanruMark) lines << JoinTexts(marks);
  return ToCp932(lines.join(kLineEnd) + kLineEnd + kLineEnd);
}

void ApplyAppFileBytes(AppState& s, const QByteArray& bytes, Ui& ui) {
  const std::vector<QByteArray> lines = SplitLines(bytes, kLineCount);
  for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
    const QString text = FromCp932(lines[index]);
    const QStringList fields = text.isEmpty() ? QStringList() : text.split(u',');
    const int line = index + 1;
    if (fields.size() == FieldCount(line)) ApplyLine(s, line, fields, ui);
  }
}

void ReadAppFile(AppState& s, Ui& ui) {
  QByteArray bytes;
  bool found = true;
  const bool whole = Step(ui, kReadSource, [&] { found = ReadHead(s.AppFile, bytes); });
  if (!whole || bytes.size() >= kMaxReadBytes) DropUnfinishedLine(bytes);
  if (found) ApplyAppFileBytes(s, bytes, ui);
}

void WriteAppFile(const AppState& s, Ui& ui) {
  Step(ui, kWriteSource, [&] { ReplaceFileBytes(WriteTarget(s.AppFile), AppFileBytes(s)); });
}

}  // namespace zelq
