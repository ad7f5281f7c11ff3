#pragma once
// Key codes and modifier bits as the key handlers receive them.

namespace zelq {

inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;
inline constexpr int kChordShift = kShiftMask | kCtrlMask;  // Shift+Ctrl, no Alt

}  // namespace zelq
