/*
 * Tests FindDriveByLabel through a DriveQueries pair of fakes built from each case: the first maps
 * a root such as "E:\" to the type stored for its letter, the second records every root it is
 * asked about and returns that letter's label. The table test checks the letter found, and that
 * only CD-ROM roots of three characters ending in ":\" were asked for a label. The second test
 * shows that the wanted label is used as given, while the drive's label is upper-cased.
 */
#include "platform/DriveLetters.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "QStringPrinter.h"

namespace zelq {
namespace {

// GetDriveTypeW's numbers for the other kinds of drive.
constexpr unsigned kNoDrive = 1;
constexpr unsigned kRemovable = 2;
constexpr unsigned kFixed = 3;
constexpr unsigned kRemote = 4;

// One fake drive: the type the first query reports, and the label the second query returns for it.
struct Drive {
  unsigned type;
  std::optional<QString> label;  // nothing: no disc, the query fails
};

struct DriveCase {
  const char* name;
  std::map<char, Drive> drives;
  QString expected;
};

// A label counts when, upper-cased and cut to the wanted label's nine characters, it equals it:
// "zelq_exam" and "ZELQ_EXAM_2" match, while "ZELQ_EXA" and "ZELQ" are too short.
const std::vector<DriveCase> kCases = {
    {"disc in E:", {{'E', {kDriveCdRom, "ZELQ_EXAM"}}}, "E:"},
    {"lower-case label", {{'E', {kDriveCdRom, "zelq_exam"}}}, "E:"},
    {"longer label", {{'E', {kDriveCdRom, "ZELQ_EXAM_2"}}}, "E:"},
    {"label one short", {{'E', {kDriveCdRom, "ZELQ_EXA"}}}, ""},
    {"label a prefix", {{'E', {kDriveCdRom, "ZELQ"}}}, ""},
    {"earlier letter wins",
     {{'F', {kDriveCdRom, "ZELQ_EXAM"}}, {'D', {kDriveCdRom, "zelq_exam"}}},
     "D:"},
    {"empty drive skipped",
     {{'D', {kDriveCdRom, std::nullopt}}, {'G', {kDriveCdRom, "ZELQ_EXAM"}}},
     "G:"},
    {"fixed, network and removable drives are not discs",
     {{'C', {kFixed, "ZELQ_EXAM"}},
      {'N', {kRemote, "ZELQ_EXAM"}},
      {'A', {kRemovable, "ZELQ_EXAM"}}},
     ""},
    {"no drives", {}, ""},
};

TEST(DriveLetters, FindsTheFirstCdRomDriveWhoseCutUpperCasedLabelMatches) {
  for (const DriveCase& c : kCases) {
    std::vector<QString> asked;
    const DriveQueries queries{[&](const QString& root) {
                                 // root[0] is the drive letter; a letter the case does not list
                                 // reports kNoDrive.
                                 const auto it = c.drives.find(root[0].toLatin1());
                                 return it == c.drives.end() ? kNoDrive : it->second.type;
                               },
                               [&](const QString& root) {
                                 asked.push_back(root);
                                 // at() throws for a letter the case does not list, so asking a
                                 // label of an absent drive fails the case.
                                 return c.drives.at(root[0].toLatin1()).label;
                               }};
    EXPECT_EQ(FindDriveByLabel(queries, QStringLiteral("ZELQ_EXAM")), c.expected) << c.name;
    // Only CD-ROM drives are asked for a label: no floppy prompt, no sleeping disk woken.
    for (const QString& root : asked) {
      EXPECT_EQ(c.drives.at(root[0].toLatin1()).type, kDriveCdRom) << c.name;
      EXPECT_EQ(root.size(), 3) << c.name;  // "E:\"
      EXPECT_TRUE(root.endsWith(u":\\")) << c.name;
    }
  }
}

// Every letter reports a CD-ROM holding "zelq_exam", so the first letter asked, A:, is returned
// when it matches; wanting "zelq_exam" finds nothing, because "ZELQ_EXAM" is compared with
// "zelq_exam".
TEST(DriveLetters, TheWantedLabelIsComparedAsGiven) {
  const DriveQueries queries{[](const QString&) { return kDriveCdRom; },
                             [](const QString&) { return std::optional<QString>("zelq_exam"); }};
  EXPECT_EQ(FindDriveByLabel(queries, QStringLiteral("zelq_exam")), "");
  EXPECT_EQ(FindDriveByLabel(queries, QStringLiteral("ZELQ_EXAM")), "A:");
}

}  // namespace
}  // namespace zelq
