#include "textui/ts_input.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "platform/keys.h"
#include "textui/ts_utf8.h"

namespace tw {
namespace {

constexpr int kLastMouseButton = 15;

struct KeyMapping {
  SDLKey symbol;
  KeyCode code;
};

// clang-format off
constexpr KeyMapping kSpecialKeys[] = {
    {SDLK_BACKSPACE, kKeyBackspace}, {SDLK_TAB, kKeyTab},              {SDLK_RETURN, kKeyEnter},
    {SDLK_PAUSE, kKeyPause},         {SDLK_ESCAPE, kKeyEscape},        {SDLK_DELETE, kKeyDelete},
    {SDLK_UP, kKeyUp},               {SDLK_DOWN, kKeyDown},            {SDLK_RIGHT, kKeyRight},
    {SDLK_LEFT, kKeyLeft},           {SDLK_INSERT, kKeyInsert},        {SDLK_HOME, kKeyHome},
    {SDLK_END, kKeyEnd},             {SDLK_PAGEUP, kKeyPageUp},        {SDLK_PAGEDOWN, kKeyPageDown},
    {SDLK_F1, kKeyF1},               {SDLK_F2, kKeyF2},                {SDLK_F3, kKeyF3},
    {SDLK_F4, kKeyF4},               {SDLK_F5, kKeyF5},                {SDLK_F6, kKeyF6},
    {SDLK_F7, kKeyF7},               {SDLK_F8, kKeyF8},                {SDLK_F9, kKeyF9},
    {SDLK_F10, kKeyF10},             {SDLK_F11, kKeyF11},              {SDLK_F12, kKeyF12},
    {SDLK_CAPSLOCK, kKeyCapsLock},   {SDLK_SCROLLOCK, kKeyScrollLock}, {SDLK_PRINT, kKeyPrintScreen},
    {SDLK_LSHIFT, kKeyShift},        {SDLK_RSHIFT, kKeyShift},
    {SDLK_LCTRL, kKeyControl},       {SDLK_RCTRL, kKeyControl},
    {SDLK_LALT, kKeyAlt},            {SDLK_RALT, kKeyAlt},
    {SDLK_LMETA, kKeyAlt},           {SDLK_RMETA, kKeyAlt},
};

// What the keypad means while a key binding is being read.
constexpr KeyMapping kKeypadKeys[] = {
    {SDLK_KP7, kKeyHome},  {SDLK_KP8, kKeyUp},         {SDLK_KP9, kKeyPageUp},
    {SDLK_KP4, kKeyLeft},  {SDLK_KP5, '5'},            {SDLK_KP6, kKeyRight},
    {SDLK_KP1, kKeyEnd},   {SDLK_KP2, kKeyDown},       {SDLK_KP3, kKeyPageDown},
    {SDLK_KP0, kKeyNone},  {SDLK_KP_PERIOD, kKeyNone}, {SDLK_KP_ENTER, kKeyEnter},
    {SDLK_KP_DIVIDE, '/'}, {SDLK_KP_MULTIPLY, '*'},    {SDLK_KP_MINUS, '-'},
    {SDLK_KP_PLUS, '+'},   {SDLK_KP_EQUALS, '='},
};

constexpr std::pair<KeyCode, const char*> kKeyNames[] = {
    {kKeyTab, "TAB"},     {kKeyEnter, "ENTER"},       {kKeyEscape, "ESC"},        {' ', "SPACE"},
    {'-', "MINUS"},       {'=', "EQUALS"},            {kKeyBackspace, "BKSP"},    {kKeyControl, "CTRL"},
    {kKeyLeft, "LEFT"},   {kKeyUp, "UP"},             {kKeyRight, "RIGHT"},       {kKeyDown, "DOWN"},
    {kKeyShift, "SHIFT"}, {kKeyAlt, "ALT"},           {kKeyCapsLock, "CAPS"},     {kKeyHome, "HOME"},
    {kKeyEnd, "END"},     {kKeyPageUp, "PGUP"},       {kKeyPageDown, "PGDN"},     {kKeyInsert, "INS"},
    {kKeyDelete, "DEL"},  {kKeyScrollLock, "SCRLCK"}, {kKeyPrintScreen, "PRTSC"}, {kKeyPause, "PAUSE"},
    {kKeyF11, "F11"},     {kKeyF12, "F12"},
};
// clang-format on

struct {
  bool unicode = true;
  std::array<int, 3> held{};  // by TS_Modifier
  TS_EventHook hook;
  TS_Point pointer;
  TS_Point reported_pointer;
} input;

std::optional<KeyCode> Lookup(std::span<const KeyMapping> table, SDLKey symbol) {
  for (const KeyMapping& mapping : table) {
    if (mapping.symbol == symbol) return mapping.code;
  }
  return std::nullopt;
}

int& HeldCount(TS_Modifier modifier) { return input.held[static_cast<size_t>(modifier)]; }

void CountModifier(SDLKey symbol, int change) {
  const KeyCode key = Lookup(kSpecialKeys, symbol).value_or(kKeyNone);
  if (key != kKeyShift && key != kKeyControl && key != kKeyAlt) return;
  int& count = HeldCount(key == kKeyShift     ? TS_Modifier::Shift
                         : key == kKeyControl ? TS_Modifier::Control
                                              : TS_Modifier::Alt);
  // A key held since before the window opened is released without having been pressed.
  if (count + change >= 0) count += change;
}

int TranslateKey(const SDL_keysym& key) {
  if (const auto code = Lookup(kSpecialKeys, key.sym)) return *code;
  if (input.unicode) return key.unicode < 128 ? key.unicode : key.unicode + kTextUnicodeOffset;
  if (const auto code = Lookup(kKeypadKeys, key.sym)) return *code;
  const int symbol = key.sym;
  return symbol >= 'A' && symbol <= 'Z' ? symbol - 'A' + 'a' : symbol;
}

int TranslateButton(int button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return kTextMouseLeft;
    case SDL_BUTTON_RIGHT:
      return kTextMouseRight;
    case SDL_BUTTON_MIDDLE:
      return kTextMouseMiddle;
    default:
      return button >= SDL_BUTTON_WHEELUP && button <= kLastMouseButton
                 ? kTextWheelUp + button - SDL_BUTTON_WHEELUP
                 : kTextNoEvent;
  }
}

int TranslateEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      CountModifier(event.key.keysym.sym, +1);
      return TranslateKey(event.key.keysym);
    case SDL_KEYUP:
      CountModifier(event.key.keysym.sym, -1);
      return kTextNoEvent;
    case SDL_MOUSEMOTION:
      if (input.pointer == input.reported_pointer) return kTextNoEvent;
      input.reported_pointer = input.pointer;
      return kTextRedraw;
    case SDL_MOUSEBUTTONDOWN:
      return TranslateButton(event.button.button);
    case SDL_QUIT:
      return kKeyEscape;
    default:
      return kTextNoEvent;
  }
}

// Follows the events rather than SDL's latest state, so that a queued click lands where it was
// made.
void TrackPointer(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    input.pointer = TS_CellAtPixel(event.motion.x, event.motion.y);
  } else if (event.type == SDL_MOUSEBUTTONDOWN) {
    input.pointer = TS_CellAtPixel(event.button.x, event.button.y);
  }
}

}  // namespace

int TS_GetChar() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    TrackPointer(event);
    const TS_EventHook hook = input.hook;  // A copy: the hook may replace itself.
    if (hook && hook(event)) continue;
    const int code = TranslateEvent(event);
    if (code != kTextNoEvent) return code;
  }
  return kTextNoEvent;
}

TS_Point TS_GetMousePosition() { return input.pointer; }

bool TS_ModifierHeld(TS_Modifier modifier) { return HeldCount(modifier) > 0; }

void TS_SetUnicodeInput(bool enabled) { input.unicode = enabled; }

void TS_SetEventHook(TS_EventHook hook) { input.hook = std::move(hook); }

void TS_Sleep(int timeout_ms) {
  const Uint32 start = SDL_GetTicks();
  if (TS_ScreenBlinks()) {
    const int until_blink = kBlinkPeriodMs + 1 - static_cast<int>(start % kBlinkPeriodMs);
    if (timeout_ms == 0 || until_blink < timeout_ms) timeout_ms = until_blink;
  }
  if (timeout_ms == 0) {
    SDL_WaitEvent(nullptr);
    return;
  }
  while (static_cast<int>(SDL_GetTicks() - start) < timeout_ms && !SDL_PollEvent(nullptr)) {
    SDL_Delay(1);
  }
}

std::string TS_GetKeyDescription(int key) {
  for (const auto& [code, name] : kKeyNames) {
    if (code == key) return name;
  }
  if (key >= kKeyF1 && key <= kKeyF10) return TS_Format("F%i", key - kKeyF1 + 1);
  if (key >= 'a' && key <= 'z') return TS_Format("%c", key - 'a' + 'A');
  if (key >= ' ' && key <= '~') return TS_Format("%c", key);
  return TS_Format("??%i", key);
}

void TS_ResetInput() {
  input.held = {};
  input.pointer = input.reported_pointer = {};
}

}  // namespace tw
