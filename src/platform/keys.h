// The key codes that the games, the text screen and the settings share. A printable key is its
// lower-case character.
#pragma once

namespace tw {

using KeyCode = int;

// Zero, so that a code can be tested as a condition, as KeyCodeOfSymbol does.
inline constexpr KeyCode kKeyNone = 0;
inline constexpr KeyCode kKeyTab = 9;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEscape = 27;
// Tab, Enter and Escape have their ASCII values, but Backspace has that of ASCII's delete
// character; the Delete key has 211.
inline constexpr KeyCode kKeyBackspace = 127;
// From here on the codes lie above ASCII, so they cannot clash with a printable key.
inline constexpr KeyCode kKeyControl = 157;
inline constexpr KeyCode kKeyLeft = 172;
inline constexpr KeyCode kKeyUp = 173;
inline constexpr KeyCode kKeyRight = 174;
inline constexpr KeyCode kKeyDown = 175;
inline constexpr KeyCode kKeyShift = 182;
inline constexpr KeyCode kKeyAlt = 184;
inline constexpr KeyCode kKeyCapsLock = 186;
// F1 to F10 must stay consecutive, because NamedKeyCode adds an offset to kKeyF1: F10 is 187 + 9 =
// 196.
inline constexpr KeyCode kKeyF1 = 187;
inline constexpr KeyCode kKeyF2 = 188;
inline constexpr KeyCode kKeyF3 = 189;
inline constexpr KeyCode kKeyF4 = 190;
inline constexpr KeyCode kKeyF5 = 191;
inline constexpr KeyCode kKeyF6 = 192;
inline constexpr KeyCode kKeyF7 = 193;
inline constexpr KeyCode kKeyF8 = 194;
inline constexpr KeyCode kKeyF9 = 195;
inline constexpr KeyCode kKeyF10 = 196;
inline constexpr KeyCode kKeyNumLock = 197;
inline constexpr KeyCode kKeyScrollLock = 198;
inline constexpr KeyCode kKeyHome = 199;
inline constexpr KeyCode kKeyPageUp = 201;
inline constexpr KeyCode kKeyEnd = 207;
inline constexpr KeyCode kKeyPageDown = 209;
inline constexpr KeyCode kKeyInsert = 210;
inline constexpr KeyCode kKeyDelete = 211;
// 197 belongs to Num Lock, so F11 and F12 cannot continue the run and are mapped one by one.
inline constexpr KeyCode kKeyF11 = 215;
inline constexpr KeyCode kKeyF12 = 216;
inline constexpr KeyCode kKeyPrintScreen = 217;
inline constexpr KeyCode kKeyPause = 255;

// One more than the highest code, 255, so an array of this size has a place for each code above.
inline constexpr int kKeyCodeCount = 256;

}  // namespace tw
