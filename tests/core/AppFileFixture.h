#pragma once
// The settings file tests' fixture: a temporary folder with "zelq.txt" in
// it, the first-run file's lines, and the state's values by name.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <string>
#include <vector>

#include "core/AppFile.h"
#include "support/RecordingUi.h"

namespace zelq {

using Values = std::map<std::string, std::string>;

inline const char* const kReadTitle = "国家試験問題 Error - MainMod.ReadAppFile";
inline const char* const kWriteTitle = "国家試験問題 Error - MainMod.WriteAppFile";

// Code page 932 bytes of the marks.
inline const QByteArray kNoneBytes = "\x81\x7C";   // －
inline const QByteArray kRightBytes = "\x81\x9B";  // ○
inline const QByteArray kWrongBytes = "\x81\x7E";  // ×

// `field` twenty times, joined by commas.
inline QByteArray Row(const QByteArray& field) {
  return (field + ',').repeated(kResultSlots - 1) + field;
}

// The first-run file, one entry per line, without line ends.
inline QList<QByteArray> FirstRunLines() {
  QList<QByteArray> lines{"0", "0,0,0,0,0,0,0,0,1,0,0,0,0", "1", "2", "6", "0", Row("0"), Row("")};
  for (int g = 0; g < kGenreCount; ++g) lines << Row(kNoneBytes);
  return lines;
}

inline QByteArray Joined(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
  QByteArray out;
  for (const QByteArray& line : lines) out += line + end;
  return out;
}

// The first-run file with some of its lines (numbered from 1) replaced and
// `tail` after line 21 in place of the extra line end.
inline QByteArray FirstRunWith(const std::map<int, QByteArray>& replaced,
                               const QByteArray& tail = "\r\n") {
  QList<QByteArray> lines = FirstRunLines();
  for (const auto& [number, text] : replaced) lines[number - 1] = text;
  return Joined(lines) + tail;
}

// Every option and result of the state by name, as UTF-8 text.
inline Values ValuesOf(const AppState& s) {
  Values v;
  auto put = [&](const std::string& key, const QString& value) { v[key] = value.toStdString(); };
  // Appended, not "[" + std::to_string(i): GCC 12 at -O3 takes the literal
  // prepended to a temporary string for an overlapping copy (-Wrestrict).
  auto index = [](int i) { return std::string("[").append(std::to_string(i)).append("]"); };
  put("JanruMode", QString::number(FileNumber(s.JanruMode)));
  put("MSyuMode", QString::number(FileNumber(s.MSyuMode)));
  put("NenjiSyu", QString::number(FileNumber(s.NenjiSyu)));
  put("NenjiIdx", QString::number(s.NenjiIdx));
  put("ZuhanMode", QString::number(FileNumber(s.ZuhanMode)));
  for (int g = 0; g < kGenreCount; ++g)
    put("JSyuFlag" + index(g), QString::number(FileNumber(s.JSyuFlag[g])));
  for (int i = 0; i < kResultSlots; ++i) {
    put("JikeiScore" + index(i), QString::number(s.JikeiScore[i]));
    put("JikeiLabel" + index(i), s.JikeiLabel[i]);
    for (int g = 0; g < kGenreCount; ++g) put("JanruMark" + index(g) + index(i), s.JanruMark[g][i]);
  }
  return v;
}

// The values that differ from the defaults.
inline Values ChangedValues(const AppState& s) {
  AppState defaults;
  defaults.SetDefaults();
  const Values base = ValuesOf(defaults);
  Values changed;
  for (const auto& [key, value] : ValuesOf(s)) {
    if (base.at(key) != value) changed[key] = value;
  }
  return changed;
}

// name[i] = value for each of `indexes`.
inline Values Each(const std::string& name, const std::vector<int>& indexes,
                   const std::string& value) {
  Values v;
  for (const int i : indexes) v[name + "[" + std::to_string(i) + "]"] = value;
  return v;
}

inline const std::vector<int> kAllSlots = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                           10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
inline const std::vector<int> kFlagsOffByDefault = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};

inline Values Merged(Values a, const Values& b) {
  a.insert(b.begin(), b.end());
  return a;
}

inline QStringList EntriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

class AppFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    s.SetDefaults();
    s.AppFile = dir.filePath("zelq.txt");
  }

  void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }

  QStringList Entries() const { return EntriesOf(dir.path()); }

  QTemporaryDir dir;
  AppState s;
  test::RecordingUi ui;
};

}  // namespace zelq
