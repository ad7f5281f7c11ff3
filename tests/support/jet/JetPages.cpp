// Pages and data-page rows.

#include <stdexcept>
#include <string>
#include <utility>

#include "support/jet/JetParts.h"

namespace zelq::jet::detail {
namespace {

constexpr int kPageData = 0x01;
constexpr std::uint32_t kOffsetMask = 0x1FFF;
// A row address keeps the row's index in one byte.
constexpr int kMaxRowsPerPage = 255;

}  // namespace

Format Format::For(Version version) {
  // The fields in order are page size, the offset of the row count on a data page, and the bitmap
  // bytes of a usage map.
  if (version == Version::Jet3) return Format{version, 2048, 8, 128};
  return Format{version, 4096, 12, 64};
}

void PutU16(QByteArray& bytes, int at, std::uint32_t value) {
  // Little-endian, low byte first, so 0x1234 is stored as 34 12.
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

void PutU32(QByteArray& bytes, int at, std::uint32_t value) {
  PutU16(bytes, at, value & 0xFFFF);
  PutU16(bytes, at + 2, value >> 16);
}

std::uint32_t GetU16(const QByteArray& bytes, int at) {
  return static_cast<std::uint8_t>(bytes[at]) |
         (static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 1])) << 8);
}

void AppendU16(QByteArray& bytes, std::uint32_t value) {
  bytes.append(2, '\0');
  PutU16(bytes, static_cast<int>(bytes.size()) - 2, value);
}

void AppendU32(QByteArray& bytes, std::uint32_t value) {
  bytes.append(4, '\0');
  PutU32(bytes, static_cast<int>(bytes.size()) - 4, value);
}

int PageFile::Allocate() {
  // A page's number is its index here, so Bytes() puts page n at n * pageSize.
  pages_.emplace_back(pageSize_, '\0');
  return static_cast<int>(pages_.size()) - 1;
}

QByteArray PageFile::Bytes() const {
  QByteArray all;
  all.reserve(static_cast<qsizetype>(pages_.size()) * pageSize_);
  for (const QByteArray& page : pages_) all += page;
  return all;
}

QByteArray OwnerTag(std::uint32_t tableDefPage) {
  QByteArray tag(4, '\0');
  // The definition page number as four little-endian bytes; Add copies them into bytes 4 to 7 of
  // each new data page.
  PutU32(tag, 0, tableDefPage);
  return tag;
}

RowStore::RowStore(PageFile& file, const Format& format, QByteArray owner)
    : file_(file), format_(format), owner_(std::move(owner)) {}

// Free space is kept in the page header: the gap between the offset table
// and the lowest row.
bool RowStore::Fits(const QByteArray& page, int size) const {
  const int rows = static_cast<int>(GetU16(page, format_.rowCountOffset));
  // A row needs its own bytes plus a two-byte offset entry; the 255-row cap keeps the index within
  // the address's low byte.
  return rows < kMaxRowsPerPage && static_cast<int>(GetU16(page, 2)) >= size + 2;
}

PageRow RowStore::Add(const QByteArray& row) {
  const int size = static_cast<int>(row.size());
  // An empty row, or one larger than a lone row on a fresh page can hold, throws before any page
  // is touched.
  if (size == 0 || size > format_.MaxRowSize()) {
    throw std::runtime_error("a row of " + std::to_string(size) + " bytes does not fit a page");
  }
  if (pages_.empty() || !Fits(file_[pages_.back()], size)) {
    const int number = file_.Allocate();
    QByteArray& fresh = file_[number];
    fresh[0] = static_cast<char>(kPageData);
    fresh[1] = 0x01;
    fresh.replace(4, 4, owner_);
    // A fresh page's free space is everything after the row count: 4096 - 12 - 2 = 4082 in Jet 4,
    // which is MaxRowSize plus one offset entry.
    PutU16(fresh, 2, static_cast<std::uint32_t>(format_.pageSize - format_.rowCountOffset - 2));
    pages_.push_back(number);
  }
  QByteArray& page = file_[pages_.back()];
  const int rco = format_.rowCountOffset;
  const int count = static_cast<int>(GetU16(page, rco));
  // Rows grow downwards, so the newest row, whose entry is at rco + 2 * count, has the lowest
  // start, and the new row goes just below it; only the low 13 bits hold the offset.
  const int top =
      count == 0 ? format_.pageSize : static_cast<int>(GetU16(page, rco + 2 * count) & kOffsetMask);
  const int start = top - size;
  page.replace(start, size, row);
  PutU16(page, rco + 2 + 2 * count, static_cast<std::uint32_t>(start));
  PutU16(page, rco, static_cast<std::uint32_t>(count + 1));
  // The free space shrinks by the row and its new offset entry, so a 4080-byte row on a fresh Jet
  // 4 page leaves 0.
  PutU16(page, 2, static_cast<std::uint32_t>(start - (rco + 2 + 2 * (count + 1))));
  // For example, the third row on page 5 gets the address 0x502.
  return (static_cast<PageRow>(pages_.back()) << 8) | static_cast<PageRow>(count);
}

void RowStore::Overwrite(PageRow at, int offset, const QByteArray& bytes) {
  QByteArray& page = file_[static_cast<int>(at >> 8)];
  const int row = static_cast<int>(at & 0xFF);
  const int rco = format_.rowCountOffset;
  const int start = static_cast<int>(GetU16(page, rco + 2 + 2 * row) & kOffsetMask);
  // Row 0 ends at the page end, and any later row ends where the row added before it starts.
  const int end =
      row == 0 ? format_.pageSize : static_cast<int>(GetU16(page, rco + 2 * row) & kOffsetMask);
  if (offset < 0 || start + offset + bytes.size() > end) {
    throw std::logic_error("overwrite past the end of a row");
  }
  page.replace(start + offset, bytes.size(), bytes);
}

std::vector<int> RowStore::PagesWithRoom() const {
  std::vector<int> withRoom;
  for (int page : pages_) {
    if (GetU16(file_[page], 2) > 0) withRoom.push_back(page);
  }
  return withRoom;
}

}  // namespace zelq::jet::detail
