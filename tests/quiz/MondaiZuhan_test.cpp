// The quiz screen's figures as the drill decides them: which slots show a
// thumbnail, what a click on it opens and where, and when the enlarged
// figure closes.

#include <filesystem>

#include "QuizProgram.h"
#include "platform/FigureImage.h"
#include "platform/QStringPrinter.h"
#include "support/IsoImage.h"

namespace zelq::test {
namespace {

struct FigureCase {
  const char* jpg;     // the question's [JPG]; nullptr = Null
  const char* shown;   // the file the thumbnail shows, in the figure folder; nullptr = none
  const char* opened;  // the file a click opens; nullptr = none
};

// Files in the program folder: Zuhan/fig.jpg, Zuhan/bad.jpg (no picture as
// the check sees it), Zuhan/sub/fig.jpg, outside.jpg beside Zuhan/ and the
// link Zuhan/out.jpg to it; or an image of that folder, the figure image. A
// file without a picture leaves the thumbnail as it was and still opens.
const FigureCase kFigures[] = {
    {"fig.jpg", "fig.jpg", "fig.jpg"},
    {"bad.jpg", "fig.jpg", "bad.jpg"},
    {nullptr, nullptr, nullptr},
    {"", nullptr, nullptr},
    {"missing.jpg", nullptr, nullptr},
    {"bad.jpg", nullptr, "bad.jpg"},
    {"../outside.jpg", nullptr, nullptr},
    {"..\\outside.jpg", nullptr, nullptr},
    {"sub/fig.jpg", "sub/fig.jpg", "sub/fig.jpg"},
    {"sub\\fig.jpg", "sub/fig.jpg", "sub/fig.jpg"},
    {"sub/../fig.jpg", "fig.jpg", "fig.jpg"},
    {"sub/../../outside.jpg", nullptr, nullptr},
    {"/outside.jpg", nullptr, nullptr},
    {"out.jpg", nullptr, nullptr},
    {"..", nullptr, nullptr},
};

enum class Where { Folder, Image };

struct FigureProgram : QuizProgram {
  explicit FigureProgram(Where where = Where::Folder) : QuizProgram(Rows(), Mode::Review) {
    QDir(pf.dir.path()).mkpath(QStringLiteral("Zuhan/sub"));
    for (const char* file : {"Zuhan/fig.jpg", "Zuhan/bad.jpg", "Zuhan/sub/fig.jpg", "outside.jpg"})
      pf.Write(QLatin1String(file), "jpeg");
    // A symbolic link (not a Windows shortcut, which is a file of its own);
    // where the system refuses to make one, "out.jpg" is simply missing.
    std::error_code refused;
    std::filesystem::create_symlink(pf.Path(QStringLiteral("outside.jpg")).toStdU16String(),
                                    pf.Path(QStringLiteral("Zuhan/out.jpg")).toStdU16String(),
                                    refused);
    s.ZuhanMode = FigureMode::WithFigures;
    s.ZuhanPath = pf.Path(QStringLiteral("Zuhan/"));
    m.SetPictureCheck([](const QString& path) { return !path.endsWith(QLatin1String("bad.jpg")); });
    if (where == Where::Image) PutIntoImage();
  }
  // The program folder made into the figure image, read in place.
  void PutIntoImage() {
    const QString image = images.filePath(kFigureImageName);
    EXPECT_EQ(MakeIsoImage(pf.dir.path(), image), QString());
    s.ZuhanImage = image;
    s.ZuhanPath = image + QStringLiteral("/Zuhan/");
  }
  static std::vector<QuestionRow> Rows() {
    std::vector<QuestionRow> rows;
    for (const FigureCase& c : kFigures) {
      rows.push_back(Question(static_cast<int>(rows.size()) + 1, "K1", "35"));
      if (c.jpg) rows.back().jpg = QString::fromUtf8(c.jpg);
    }
    return rows;
  }
  QString Figure(const char* name = "fig.jpg") const { return s.ZuhanPath + QLatin1String(name); }
  void Next() {
    Answer(1);
    m.cmdHantei_Click(kAt);
  }
  QTemporaryDir images;
};

void ExpectTheFolderRules(FigureProgram& p) {
  p.m.frmShow();
  for (const FigureCase& c : kFigures) {
    SCOPED_TRACE(c.jpg ? c.jpg : "Null");
    EXPECT_EQ(p.m.View().imgMondai, c.shown ? p.Figure(c.shown) : QString());
    const std::optional<FigureWindow> opened = p.m.imgMondai_Click(kAt);
    ASSERT_EQ(opened.has_value(), c.opened != nullptr);
    EXPECT_EQ(p.m.View().zuhanOpen, c.opened != nullptr);
    if (opened) {
      EXPECT_EQ(opened->path, p.Figure(c.opened));
      EXPECT_DOUBLE_EQ(opened->at.left, 1234.5 + 4680);
      EXPECT_DOUBLE_EQ(opened->at.top, 677.5 + 4200);
    }
    p.Next();
  }
  // A missing figure is no error; a file that holds no picture is, here for
  // the thumbnail (the enlarged figure reports its own).
  const QString report =
      QStringLiteral("国家試験問題 Error - frmMondai.ZuhanSet|481 : Invalid picture");
  EXPECT_EQ(p.ui.Lines(), QStringList({report, report}));
}

TEST(FigureTest, AFileInsideTheFolderOpensAndTheThumbnailShowsOnlyAPicture) {
  FigureProgram p;
  ExpectTheFolderRules(p);
}

// The same rules inside the figure image: outside.jpg is in the image but
// outside its figure folder, and out.jpg is a link there.
TEST(FigureTest, TheFigureImageKeepsTheFolderRules) {
  if (!CanMakeIsoImages()) GTEST_SKIP() << "no genisoimage";
  FigureProgram p(Where::Image);
  ExpectTheFolderRules(p);
}

TEST(FigureTest, FiguresOffShowNothingAndClicksDoNothing) {
  FigureProgram p;
  p.s.ZuhanMode = FigureMode::WithoutFigures;
  p.m.frmShow();
  for (size_t i = 0; i < std::size(kFigures); ++i, p.Next()) {
    EXPECT_EQ(p.m.View().imgMondai, QString()) << i;
    EXPECT_EQ(p.m.imgMondai_Click(kAt), std::nullopt) << i;
    EXPECT_FALSE(p.m.View().zuhanOpen) << i;
  }
}

// The enlarged figure lives until the next question, a review or the end.
TEST(FigureTest, NextQuestionReviewAndLeavingCloseTheEnlargedFigure) {
  FigureProgram p;
  p.m.frmShow();
  const int first = p.m.ViewIdx;
  const auto open = [&p] { return p.m.imgMondai_Click(kAt).has_value() && p.m.View().zuhanOpen; };
  ASSERT_TRUE(open());
  p.Answer(1);
  EXPECT_TRUE(p.m.View().zuhanOpen) << "judging leaves it open";
  p.m.cmdHantei_Click(kAt);
  EXPECT_FALSE(p.m.View().zuhanOpen) << "the next question closes it";

  // Once the second question is judged, reviewing the first slot brings its
  // figure back; a click opens it.
  p.Answer(1);
  p.m.cmdResult_Click(first);
  EXPECT_EQ(p.m.View().imgMondai, p.Figure());
  ASSERT_TRUE(open());
  p.m.cmdResult_Click(kSlots - 1);  // no mark yet: nothing happens
  EXPECT_TRUE(p.m.View().zuhanOpen);
  p.m.cmdResult_Click(first);
  EXPECT_FALSE(p.m.View().zuhanOpen) << "a review closes it";

  ASSERT_TRUE(open());
  p.m.Form_Unload(kAt);
  EXPECT_FALSE(p.m.View().zuhanOpen) << "leaving closes it";
}

}  // namespace
}  // namespace zelq::test
