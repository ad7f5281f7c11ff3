/*
 * Provides the Windows drive lookups and the platform services object. The drive type and volume
 * label queries go into a DriveQueries, which cdVolumeChk passes to FindDriveByLabel. Help pages
 * go to a HelpOpener built on the Ui.
 */
#include "platform/WindowsApiMod.h"

#include <windows.h>

#include "platform/HelpOpener.h"

namespace zelq {
namespace {

// This reuses QString's own UTF-16 buffer, so the pointer lasts only while `text` lives unchanged;
// each caller uses it within one call.
LPCWSTR Wide(const QString& text) { return reinterpret_cast<LPCWSTR>(text.utf16()); }

unsigned DriveType(const QString& root) { return ::GetDriveTypeW(Wide(root)); }

std::optional<QString> VolumeLabel(const QString& root) {
  // An empty drive answers with an error instead of asking for a disc.
  const UINT oldMode = ::SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  wchar_t name[MAX_PATH + 1] = {};
  // The zero-filled buffer holds MAX_PATH + 1 wide characters, and that same size is passed, so
  // the label read back always ends in a terminator.
  const BOOL ok = ::GetVolumeInformationW(Wide(root), name, MAX_PATH + 1, nullptr, nullptr, nullptr,
                                          nullptr, 0);
  ::SetErrorMode(oldMode);
  // A failed query, such as a drive with no disc, gives no label at all rather than an empty one.
  if (!ok) return std::nullopt;
  return QString::fromWCharArray(name);
}

}  // namespace

DriveQueries SystemDriveQueries() { return {DriveType, VolumeLabel}; }

std::unique_ptr<ApiMod> MakeSystemApiMod(Ui& ui) { return std::make_unique<WindowsApiMod>(ui); }

WindowsApiMod::WindowsApiMod(Ui& ui, DriveQueries drives) : drives_(std::move(drives)), help_(ui) {}

QString WindowsApiMod::cdVolumeChk(const QString& wanted) {
  return FindDriveByLabel(drives_, wanted);
}

void WindowsApiMod::Helpfile(const QString& path) { help_.Open(path); }

}  // namespace zelq
