// The program folder as the build lays it out: every picture the screens show,
// at the size its picture box expects, and every help page the help buttons
// open, well formed and linking only to files that are there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/PictureDifference.h"
#include "widgets/RawPicture.h"
#include "widgets/ScreenPicture.h"

namespace {

// Both folders come from compile-time macros, so every check reads whatever the build laid out.
const QString kProgramDir = QStringLiteral(ZELQ_PROGRAM_DIR);
const QString kHelpSourceDir = QStringLiteral(ZELQ_HELP_SOURCE_DIR);

std::string S(const QString& s) { return s.toStdString(); }

// Returns an empty array when the file cannot be opened, so callers cannot tell an unreadable file
// from an empty one.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the picture by its content, whatever its file name says.
void ExpectPicture(const QString& path, const QByteArray& format, QSize size) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  EXPECT_EQ(reader.format(), format) << S(path);
  const QImage image = reader.read();
  // ASSERT_FALSE returns from this helper only, so a caller's loop goes on to the next file after
  // a picture that does not decode.
  ASSERT_FALSE(image.isNull()) << S(path) << ": " << S(reader.errorString());
  EXPECT_EQ(image.width(), size.width()) << S(path);
  EXPECT_EQ(image.height(), size.height()) << S(path);
}

TEST(Pictures, JudgementMarksFillTheirBox) {
  // imgHantei is 1545 x 1545 twips: 103 pixels a side.
  for (const char* name : {"e.jpg", "e3.jpg", "f3.jpg"})
    ExpectPicture(kProgramDir + "/jpg/" + name, "jpeg", {103, 103});
}

TEST(Pictures, EveryJudgementBannerIsThere) {
  // Seven groups of four variants make 28 banners, g1-1.jpg to g7-4.jpg, each 610 x 110.
  for (int group = 1; group <= 7; ++group)
    for (int variant = 1; variant <= 4; ++variant)
      ExpectPicture(kProgramDir + QStringLiteral("/jpg/g%1-%2.jpg").arg(group).arg(variant), "jpeg",
                    {610, 110});
}

TEST(Pictures, CompiledInPicturesHaveTheirSizes) {
  // The start screen's pictures are raw pixels, stored uncompressed.
  for (const auto& [path, size] :
       {std::pair{QStringLiteral(":/pictures/title.raw"), QSize(550, 520)},
        std::pair{QStringLiteral(":/pictures/board.raw"), QSize(160, 150)}}) {
    const QResource resource(path);
    // The raw pictures must be stored in the resource without compression, and their pixel size is
    // read through RawPicture.
    EXPECT_EQ(resource.compressionAlgorithm(), QResource::NoCompression) << S(path);
    EXPECT_EQ(zelq::RawPicture(resource.uncompressedData()).size(), size) << S(path);
  }
  // The two chart backgrounds are 730 x 500, the size the chart windows give Image1.
  ExpectPicture(QStringLiteral(":/pictures/janruch.png"), "png", {730, 500});
  ExpectPicture(QStringLiteral(":/pictures/jikeich.png"), "png", {730, 500});
}

// Raw resources are read through RawPicture and everything else through QImage's own loaders.
// QImage::copy makes a deep copy, so the result keeps its pixels after the temporary RawPicture is
// gone.
QImage ReadPicture(const QString& path) {
  if (path.endsWith(QLatin1String(".raw")))
    return zelq::RawPicture(QResource(path).uncompressedData()).copy();
  return QImage(path);
}

// Every picture is drawn at twice its size as well ("name@2x.ext"), for
// scaled screens: exactly twice as large and, brought down, the same picture.
TEST(Pictures, EachHasItsDoubleDrawnTheSame) {
  QStringList files = {
      QStringLiteral(":/pictures/title.raw"), QStringLiteral(":/pictures/board.raw"),
      QStringLiteral(":/pictures/janruch.png"), QStringLiteral(":/pictures/jikeich.png")};
  // Names containing '@' are the doubled pictures themselves and are left out of the list.
  for (const QString& name : QDir(kProgramDir + "/jpg").entryList({"*.jpg"}, QDir::Files))
    if (!name.contains(u'@')) files << kProgramDir + "/jpg/" + name;
  // 4 compiled-in pictures, 3 judgement marks and 28 banners make 35, so a stray or missing JPEG
  // changes the count.
  EXPECT_EQ(files.size(), 4 + 3 + 28);
  for (const QString& file : files) {
    // Each picture's doubled file is named by DoublePictureFile. Once brought down, its difference
    // from the single picture must stay below 6.0.
    const QString doubled = zelq::DoublePictureFile(file);
    const QImage single = ReadPicture(file);
    const QImage twice = ReadPicture(doubled);
    ASSERT_FALSE(single.isNull()) << S(file);
    ASSERT_FALSE(twice.isNull()) << S(doubled);
    EXPECT_EQ(twice.size(), single.size() * 2) << S(doubled);
    EXPECT_LT(zelq::test::DifferenceBroughtDown(single, twice), 6.0) << S(doubled);
  }
}

// What one help page holds, and what is wrong with it.
struct Page {
  // Filled in by ReadPage; an empty problems list means the page passed.
  QStringList problems;
  QStringList links;  // every href and src, as written
  QSet<QString> ids;
  QString charset;
  QString title;
  QString heading;  // the text of the first <h1>, without its tags
};

// Void elements have no end tag, so ReadPage never pushes them onto its stack of open elements.
bool IsVoid(const QString& name) {
  static const QSet<QString> kVoid{"area",  "base", "br",   "col",    "embed", "hr", "img",
                                   "input", "link", "meta", "source", "track", "wbr"};
  return kVoid.contains(name);
}

// A strict reading of the pages' own style: one <html> root, every element
// closed in order except the void ones, attribute values in double quotes,
// & only in entity references.
Page ReadPage(const QString& text) {
  // \G ties each match to the offset passed to match(), so attributes must follow the name and
  // each other with only blanks between. A value may be left out, but one holding a quote or <
  // does not match.
  static const QRegularExpression kAttribute(
      QStringLiteral(R"re(\G\s+([A-Za-z][-A-Za-z0-9_:.]*)(?:\s*=\s*"([^"<]*)")?)re"));
  static const QRegularExpression kName(QStringLiteral(R"(\G[A-Za-z][A-Za-z0-9]*)"));
  // Anchored at the start and tried on the next 12 characters only, so a reference must end with
  // its ';' within them.
  static const QRegularExpression kEntity(
      QStringLiteral("^&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);"));
  Page page;
  // The names of the elements still open, innermost last.
  QStringList open;
  // Counts the start tags met while no element is open.
  int roots = 0;
  // Offsets just past <title> and past the first <h1>, or -1 until they are seen.
  qsizetype titleStart = -1;
  qsizetype headingStart = -1;
  qsizetype i = 0;
  // A single pass over the text: plain text is skipped one character at a time, and each < starts
  // either a comment or a tag.
  while (i < text.size()) {
    if (text[i] == u'&') {
      if (!kEntity.match(text.mid(i, 12)).hasMatch())
        page.problems << QStringLiteral("a bare & at %1").arg(i);
      ++i;
      continue;
    }
    if (text[i] != u'<') {
      ++i;
      continue;
    }
    // A comment is skipped whole, so tags and & inside it are never checked. Without a closing
    // -->, reading stops.
    if (text.mid(i, 4) == QStringLiteral("<!--")) {
      const qsizetype end = text.indexOf(QStringLiteral("-->"), i + 4);
      if (end < 0) {
        page.problems << QStringLiteral("a comment never ends");
        break;
      }
      i = end + 3;
      continue;
    }
    // The end of the tag, past > inside quoted values.
    qsizetype end = i + 1;
    bool quoted = false;
    while (end < text.size() && (quoted || text[end] != u'>')) {
      if (text[end] == u'"') quoted = !quoted;
      // An unquoted < means the tag was left open. In "<p>x</p </body>", the scan from "</p "
      // stops at the < of </body>, and the check below reports it.
      if (!quoted && text[end] == u'<') break;
      ++end;
    }
    if (end >= text.size() || text[end] != u'>') {
      page.problems << QStringLiteral("a tag at %1 never ends").arg(i);
      // The loop stops here, so later tags on the page are not checked.
      break;
    }
    const QString tag = text.mid(i + 1, end - i - 1);
    const qsizetype tagStart = i;
    i = end + 1;
    if (tag.startsWith(u'!')) {
      // Only a <!DOCTYPE html> at offset 0 is accepted, in any case. Any other <!...> tag, or a
      // doctype further on, is a problem.
      if (tag.compare(QStringLiteral("!DOCTYPE html"), Qt::CaseInsensitive) != 0 || tagStart != 0)
        page.problems
            << QStringLiteral("<%1> where only <!DOCTYPE html> may begin the page").arg(tag);
      continue;
    }
    if (tag.startsWith(u'/')) {
      const QString name = tag.mid(1).trimmed().toLower();
      // A mismatched end tag is reported and dropped without popping. In "<p><b>x</p></b>", </p>
      // is reported, </b> pops b, and p is reported again at the end as never closed.
      if (open.isEmpty() || open.last() != name) {
        page.problems << QStringLiteral("</%1> closes <%2>")
                             .arg(name, open.isEmpty() ? QString() : open.last());
        continue;
      }
      open.removeLast();
      // The title is the text between the two tags, trimmed; a later </title> overwrites it.
      if (name == u"title" && titleStart >= 0)
        page.title = text.mid(titleStart, tagStart - titleStart).trimmed();
      // Only the first <h1> is kept, with its inner tags removed, so "The <b>page</b>" becomes
      // "The page".
      if (name == u"h1" && headingStart >= 0 && page.heading.isEmpty()) {
        static const QRegularExpression kTag(QStringLiteral("<[^>]*>"));
        page.heading = text.mid(headingStart, tagStart - headingStart).remove(kTag).simplified();
      }
      continue;
    }
    const QRegularExpressionMatch nameMatch = kName.match(tag);
    if (!nameMatch.hasMatch()) {
      page.problems << QStringLiteral("<%1> is not a tag").arg(tag);
      continue;
    }
    const QString name = nameMatch.captured().toLower();
    qsizetype at = nameMatch.capturedEnd();
    // Each attribute match starts where the previous one ended. href and src values go into links
    // as written, id values into ids, and charset is taken only from <meta>.
    for (QRegularExpressionMatch a = kAttribute.match(tag, at); a.hasMatch();
         a = kAttribute.match(tag, at)) {
      at = a.capturedEnd();
      const QString attribute = a.captured(1).toLower();
      if (attribute == u"href" || attribute == u"src") page.links << a.captured(2);
      if (attribute == u"id") page.ids << a.captured(2);
      if (attribute == u"charset" && name == u"meta") page.charset = a.captured(2);
    }
    // Whatever the attribute pattern could not read is left over. A lone / marks a self-closed
    // tag; anything else, such as an unquoted value, is a problem.
    QString rest = tag.mid(at).trimmed();
    const bool selfClosed = rest == u"/";
    if (selfClosed) rest.clear();
    if (!rest.isEmpty())
      page.problems << QStringLiteral("<%1>: cannot read \"%2\"").arg(name, rest);
    // Every start tag met while nothing is open counts as a root. So "<html>…</html><p></p>"
    // reports both a second root and a root that is not <html>.
    if (open.isEmpty() && ++roots > 1)
      page.problems << QStringLiteral("<%1> after the root element").arg(name);
    if (open.isEmpty() && name != u"html")
      page.problems << QStringLiteral("the root is <%1>").arg(name);
    // Void and self-closed elements are never pushed, so <br/> and <img> need no end tag.
    if (IsVoid(name) || selfClosed) continue;
    open << name;
    // Both offsets point just past the start tag, because i has already moved past its >.
    if (name == u"title") titleStart = i;
    if (name == u"h1" && headingStart < 0) headingStart = i;
  }
  // Each element still open at the end of the text is reported once.
  for (const QString& name : open)
    page.problems << QStringLiteral("<%1> is never closed").arg(name);
  // A text with no start tag at all, an empty one for instance, has no root.
  if (roots == 0) page.problems << QStringLiteral("no <html> element");
  return page;
}

TEST(HelpPageReader, FindsWhatIsWrong) {
  const QString good = QStringLiteral(
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title> T </title></head>"
      "<body id=\"top\"><h1>The <b>page</b></h1><p>a &amp; b<br/><a href=\"x.htm#top\">x</a><img "
      "src=\"y.jpg\"></p><h1>Second</h1></body></html>");
  // The sample page has a second <h1>, which shows that only the first one becomes the heading.
  const Page page = ReadPage(good);
  EXPECT_TRUE(page.problems.isEmpty()) << S(page.problems.join(u'\n'));
  EXPECT_EQ(page.links, QStringList({"x.htm#top", "y.jpg"}));
  EXPECT_EQ(page.ids, QSet<QString>{"top"});
  EXPECT_EQ(page.charset, u"utf-8");
  EXPECT_EQ(page.title, u"T");
  EXPECT_EQ(page.heading, u"The page");

  // Each of these pages must give at least one problem; the comment beside it names the fault it
  // carries.
  for (const char* bad : {"<html><body><p><b>x</p></b></body></html>",   // crossed
                          "<html><body><ul><li>x</ul></body></html>",    // unclosed item
                          "<html><body><p>x</body></html>",              // unclosed paragraph
                          "<html><body></body></html><p></p>",           // two roots
                          "<html><body><p class=x>x</p></body></html>",  // unquoted value
                          "<html><body>a & b</body></html>",             // bare ampersand
                          "<html><body><p>x</p></body>",                 // html never closed
                          "<html><body><p>x</p </body></html>"})         // tag without its end
    EXPECT_FALSE(ReadPage(QString::fromUtf8(bad)).problems.isEmpty()) << bad;
}

QString HelpDir() { return kProgramDir + QStringLiteral("/Html"); }

QStringList HelpPages() {
  // Sorted by name, so failures come out in the same order on every run.
  return QDir(HelpDir()).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
}

// Decodes strictly: a page that is not UTF-8 is a problem of its own.
Page ReadPageFile(const QString& path) {
  const QByteArray bytes = ReadAll(path);
  // A stateless decoder keeps nothing between calls, so hasError below speaks for this file alone.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(bytes);
  Page page = ReadPage(text);
  // The page is read even when decoding failed, so its other problems are reported too.
  if (utf8.hasError()) page.problems << QStringLiteral("not UTF-8");
  // An empty or unreadable file also fails ReadPage, with no <html> element.
  if (bytes.isEmpty()) page.problems << QStringLiteral("empty or unreadable");
  return page;
}

TEST(HelpPages, EveryPageTheProgramOpensIsThere) {
  // The start screen, the quiz screen, the options and the two charts.
  for (const char* name : {"index.htm", "menu2.htm", "menu4.htm", "menu31.htm", "menu32.htm"})
    EXPECT_TRUE(QFileInfo(HelpDir() + u'/' + QString::fromUtf8(name)).isFile()) << name;
}

TEST(HelpPages, ProgramFolderHoldsEveryWrittenPage) {
  const QStringList written = QDir(kHelpSourceDir).entryList(QDir::Files, QDir::Name);
  // Without this check, an empty source folder would let the loop pass with nothing compared.
  ASSERT_FALSE(written.isEmpty());
  // Files must match byte for byte. A file missing from the program folder reads as empty and
  // fails.
  for (const QString& name : written)
    EXPECT_EQ(ReadAll(HelpDir() + u'/' + name), ReadAll(kHelpSourceDir + u'/' + name)) << S(name);
}

TEST(HelpPages, AreWellFormedUtf8WithATitle) {
  ASSERT_FALSE(HelpPages().isEmpty());
  for (const QString& name : HelpPages()) {
    const Page page = ReadPageFile(HelpDir() + u'/' + name);
    EXPECT_TRUE(page.problems.isEmpty()) << S(name) << ":\n" << S(page.problems.join(u'\n'));
    EXPECT_EQ(page.charset.toLower(), u"utf-8") << S(name);
    EXPECT_FALSE(page.title.isEmpty()) << S(name);
  }
}

// A page's title is its heading and then the name of the help, the start
// page's heading; the start page's title is that name alone, said once.
TEST(HelpPages, TitlesNameTheirPageOnce) {
  // The name of the help is the start page's first heading.
  const QString help = ReadPageFile(HelpDir() + QStringLiteral("/index.htm")).heading;
  ASSERT_FALSE(help.isEmpty());
  const QString separator = QStringLiteral(" - ");
  for (const QString& name : HelpPages()) {
    const Page page = ReadPageFile(HelpDir() + u'/' + name);
    // A page with heading H must be titled "H - " followed by the name of the help. The split
    // gives two parts, H first and the name last, with no part repeated. index.htm's title is a
    // single part, both its heading and the name.
    const QStringList parts = page.title.split(separator);
    EXPECT_EQ(QSet<QString>(parts.begin(), parts.end()).size(), parts.size())
        << S(name) << ": " << S(page.title);
    EXPECT_EQ(parts.first(), page.heading) << S(name) << ": " << S(page.title);
    EXPECT_EQ(parts.last(), help) << S(name) << ": " << S(page.title);
    EXPECT_EQ(parts.size(), name == u"index.htm" ? 1 : 2) << S(name) << ": " << S(page.title);
  }
}

// The page's text with its tags taken out and its blanks run together.
QString PageText(const QString& name) {
  // Tags are removed before searching, so a phrase split by markup, such as "サンプル<b>問題</b>です",
  // still matches, while text inside attributes does not.
  static const QRegularExpression kTag(QStringLiteral("<[^>]*>"));
  return QString::fromUtf8(ReadAll(HelpDir() + u'/' + name)).remove(kTag).simplified();
}

// What students ask about most, each on the page whose help button they
// press where the question comes up.
TEST(HelpPages, AnswerWhatStudentsAsk) {
  const struct {
    const char* page;
    const char* phrase;
    const char* why;
  } kFacts[] = {
      {"index.htm", "サンプル問題です", "the bundled questions are a sample"},
      {"index.htm", "国家試験の問題用紙から採ったものではありません", "not from the papers"},
      {"index.htm", "S3_ZELQ.mdb", "the name of one's own question file"},
      {"index.htm", "S3_ZELQ.jet.mdb", "where the converted file's original stays"},
      {"index.htm", "ZELQ_EXAM", "the label of the figure volume"},
      {"index.htm", "Zuhan", "the folder of the figures"},
      {"index.htm", "ZELQ_EXAM.iso", "the figure image installed with the program"},
      {"index.htm", "マウントや設定は要りません", "figures need no mounting"},
      {"index.htm", "図なしで出題", "drilling without the volume"},
      {"index.htm", "~/.local/share/zelq/", "where the answers live on Linux"},
      {"index.htm", "最初からやり直す", "how to start afresh"},
      {"menu4.htm", "図なしで出題", "the option's caption"},
      {"menu4.htm", "ZELQ_EXAM", "the volume the other option needs"},
      {"menu2.htm", "自分が選んだ答えだけ", "only one's own choice is marked"},
      {"menu2.htm", "解説文の先頭の数字", "the right answer leads the explanation"},
      {"menu2.htm", "Ctrl＋Shift＋K", "the explanation chord"},
      {"menu2.htm", "Ctrl＋Shift＋R", "the review chord"},
      {"menu2.htm", "Esc キーで閉じます", "closing the enlarged figure"},
  };
  // Each phrase is looked for in its page's text. A failure names the page, the phrase and the
  // question it answers.
  for (const auto& fact : kFacts) {
    EXPECT_TRUE(PageText(QString::fromUtf8(fact.page)).contains(QString::fromUtf8(fact.phrase)))
        << fact.page << " does not say \"" << fact.phrase << "\" (" << fact.why << ")";
  }
}

// The pages are for students: nothing of the sources or the build.
TEST(HelpPages, SpeakToStudentsOnly) {
  ASSERT_FALSE(HelpPages().isEmpty());
  for (const QString& name : HelpPages()) {
    const QString text = PageText(name);
    for (const char* developerWord : {"scripts/", "build/", "cmake", "udisksctl", "ctest"}) {
      // Case is ignored, so "CMake" and "CTest" are caught as well.
      EXPECT_FALSE(text.contains(QString::fromUtf8(developerWord), Qt::CaseInsensitive))
          << S(name) << " names " << developerWord;
    }
  }
}

TEST(HelpPages, LinkOnlyToFilesInTheProgramFolder) {
  // Canonical paths resolve .. and symbolic links, so a link that leaves the program folder fails
  // the prefix check.
  const QString root = QDir(kProgramDir).canonicalPath() + u'/';
  for (const QString& name : HelpPages()) {
    const QString path = HelpDir() + u'/' + name;
    const Page page = ReadPageFile(path);
    for (const QString& link : page.links) {
      const QUrl url(link);
      // The help opens without a network: no other site, no absolute path.
      EXPECT_TRUE(url.isRelative() && !url.path().startsWith(u'/')) << S(name) << ": " << S(link);
      // A link that is not relative has already failed above, and it is not followed.
      if (!url.isRelative()) continue;
      // A fragment-only link such as "#top" has an empty path and points at the page itself. Any
      // other path is taken from the page's own folder.
      const QString target =
          url.path().isEmpty() ? path : QFileInfo(path).dir().filePath(url.path());
      const QString canonical = QFileInfo(target).canonicalFilePath();
      // canonicalFilePath is empty for a file that does not exist, so a missing target fails both
      // halves of this check.
      EXPECT_TRUE(QFileInfo(target).isFile() && canonical.startsWith(root))
          << S(name) << ": " << S(link);
      // The fragment must be an id on the target page. A page linking to its own #top is read
      // again to check this.
      if (url.hasFragment() && QFileInfo(target).isFile()) {
        EXPECT_TRUE(ReadPageFile(target).ids.contains(url.fragment()))
            << S(name) << ": " << S(link);
      }
    }
  }
}

// Counts brace depth one character at a time. A } without its { drops the depth below zero, and an
// unclosed rule leaves it above zero at the end.
TEST(HelpPages, StyleSheetBracesBalance) {
  const QString css = QString::fromUtf8(ReadAll(HelpDir() + QStringLiteral("/help.css")));
  ASSERT_FALSE(css.isEmpty());
  int depth = 0;
  for (const QChar c : css) {
    if (c == u'{') ++depth;
    if (c == u'}') --depth;
    ASSERT_GE(depth, 0);
    ASSERT_LE(depth, 1);  // no nesting in a plain style sheet
  }
  EXPECT_EQ(depth, 0);
}

}  // namespace
