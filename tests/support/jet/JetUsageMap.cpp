// Usage maps: the rows that list which pages an owner holds (a table's
// data pages, the ones among them with free space, a column's long-value
// pages). A map that fits keeps its bitmap in the row; a larger one lists
// pages of its own that hold the bitmap, each covering a fixed stretch of
// the file.

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "support/jet/JetParts.h"

namespace zelq::jet::detail {
namespace {

constexpr char kInlineMap = 0x00;
constexpr char kReferenceMap = 0x01;
constexpr char kPageUsageBitmap = 0x05;
// A bitmap page: type, a constant 1 and two unused bytes, then the bitmap.
constexpr int kBitmapStart = 4;

void SetBit(QByteArray& bytes, int start, int bit) {
  const int at = start + bit / 8;
  bytes[at] = static_cast<char>(bytes[at] | (1 << (bit % 8)));
}

// Type 0, the first page covered, then one bit a page from there on; none
// when the pages spread further than the row's bitmap reaches.
std::optional<QByteArray> InlineMap(const Format& format, const std::vector<int>& pages) {
  QByteArray map(UsageMapSize(format), '\0');
  map[0] = kInlineMap;
  const int first = pages.empty() ? 0 : *std::min_element(pages.begin(), pages.end()) / 8 * 8;
  PutU32(map, 1, static_cast<std::uint32_t>(first));
  for (int page : pages) {
    if (page - first >= format.mapBytes * 8) return std::nullopt;
    SetBit(map, 5, page - first);
  }
  return map;
}

// Type 1, then one page number a stretch of (page size - 4) * 8 pages: the
// n-th names the bitmap page for the pages from n times that on, or is 0
// where the stretch holds none of them.
QByteArray ReferenceMap(PageFile& file, const Format& format, const std::vector<int>& pages) {
  QByteArray map(UsageMapSize(format), '\0');
  map[0] = kReferenceMap;
  const int perBitmap = (format.pageSize - kBitmapStart) * 8;
  const int stretches = (UsageMapSize(format) - 1) / 4;
  std::vector<int> bitmaps(static_cast<size_t>(stretches), 0);
  for (int page : pages) {
    const int stretch = page / perBitmap;
    if (stretch >= stretches) throw std::runtime_error("the file outgrows what a usage map covers");
    int& bitmap = bitmaps[static_cast<size_t>(stretch)];
    if (bitmap == 0) {
      bitmap = file.Allocate();
      file[bitmap][0] = kPageUsageBitmap;
      file[bitmap][1] = 0x01;
      PutU32(map, 1 + 4 * stretch, static_cast<std::uint32_t>(bitmap));
    }
    SetBit(file[bitmap], kBitmapStart, page % perBitmap);
  }
  return map;
}

}  // namespace

int UsageMapSize(const Format& format) { return 5 + format.mapBytes; }

QByteArray UsageMap(PageFile& file, const Format& format, const std::vector<int>& pages) {
  if (std::optional<QByteArray> map = InlineMap(format, pages)) return *map;
  return ReferenceMap(file, format, pages);
}

}  // namespace zelq::jet::detail
