/*
 * Turns SDL events into the single int codes that the text interface reads, and keeps the
 * pointer's cell and the number of modifier keys held. For each event TS_GetChar first updates the
 * pointer, then offers the event to the hook, and translates it only if the hook declines.
 * TS_Sleep waits without taking events off the queue, so the next TS_GetChar still finds them.
 */
#include "textui/ts_input.h"

#include <SDL.h>

#include <array>
#include <utility>

#include "platform/sdl_keys.h"
#include "textui/ts_utf8.h"

namespace tw {
namespace {

constexpr int kLastMouseButton = 15;

// clang-format off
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
  // Counts rather than flags: when two keys of one modifier are down, releasing one leaves 1 and
  // the modifier still held.
  std::array<int, 3> held{};  // by TS_Modifier
  TS_EventHook hook;
  TS_Point pointer;
  TS_Point reported_pointer;
} input;

int& HeldCount(TS_Modifier modifier) { return input.held[static_cast<size_t>(modifier)]; }

void CountModifier(SDLKey symbol, int change) {
  const KeyCode key = NamedKeyCode(symbol);
  if (key != kKeyShift && key != kKeyControl && key != kKeyAlt) return;
  int& count = HeldCount(key == kKeyShift     ? TS_Modifier::Shift
                         : key == kKeyControl ? TS_Modifier::Control
                                              : TS_Modifier::Alt);
  // A key held since before the window opened is released without having been pressed.
  if (count + change >= 0) count += change;
}

int TranslateKey(const SDL_keysym& key) {
  if (!input.unicode || NamedKeyCode(key.sym) != kKeyNone) return KeyCodeOfSymbol(key.sym);
  // Named keys were dealt with above, so this is typed text: 'A' stays 65, while 'é' becomes 233 +
  // kTextUnicodeOffset.
  return key.unicode < 128 ? key.unicode : key.unicode + kTextUnicodeOffset;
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
      // The wheel buttons and those after them map to consecutive codes: SDL_BUTTON_WHEELUP gives
      // kTextWheelUp, the next button gives kTextWheelUp + 1, and so on up to button 15.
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
      // Motion inside one cell is dropped, which spares a redraw. The reported cell is kept apart
      // from the pointer because a click also moves the pointer, without counting as reported
      // motion.
      if (input.pointer == input.reported_pointer) return kTextNoEvent;
      input.reported_pointer = input.pointer;
      return kTextRedraw;
    case SDL_MOUSEBUTTONDOWN:
      return TranslateButton(event.button.button);
    case SDL_QUIT:
      // Closing the program's window thus reaches the top window as an Escape key.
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
    // An event taken by the hook is never translated, so it changes no modifier count, though the
    // pointer has already followed it.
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
    // The extra millisecond lands the wake-up just past the change. Were the period 200, a start
    // at 1050 would give 200 + 1 - 50 = 151 and end at 1201. A timeout of 0 is replaced too, so
    // blinking goes on without input.
    const int until_blink = kBlinkPeriodMs + 1 - static_cast<int>(start % kBlinkPeriodMs);
    if (timeout_ms == 0 || until_blink < timeout_ms) timeout_ms = until_blink;
  }
  if (timeout_ms == 0) {
    // With a null pointer SDL waits for an event but leaves it queued, and so does the poll below.
    SDL_WaitEvent(nullptr);
    return;
  }
  // The unsigned subtraction stays right when the tick counter wraps around.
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

// Clears the modifier counts and both pointer cells; the hook and the unicode setting are kept.
void TS_ResetInput() {
  input.held = {};
  input.pointer = input.reported_pointer = {};
}

}  // namespace tw
