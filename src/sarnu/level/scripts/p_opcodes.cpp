/*
 * Runs the bytecode of map scripts on a small stack machine. P_InterpretScript fetches an opcode,
 * Machine::Step carries it out, and the loop goes on until a step yields or ends. Position, stack
 * and variables live in the ScriptThinker or in shared tables, not in Machine, so a script that
 * yielded picks up at the word after its last operand. Effects on the level go through the
 * ScriptWorld table or straight to sectors and lines. Stack, variable, string and code accesses
 * are checked, and a bad one stops the game with the script's number and lump name.
 */
#include "sarnu/level/scripts/p_opcodes.h"

#include <array>
#include <string>

#include "engine/system/i_system.h"
#include "engine/util/m_string.h"
#include "sarnu/data/script_things.h"
#include "sarnu/level/scripts/p_script_world.h"
#include "sarnu/level/scripts/p_scripts.h"
#include "sarnu/play/p_player.h"
#include "world/m_random.h"
#include "world/p_game.h"

namespace tw::sarnu {
namespace {

// Beyond this many opcodes in one tic a script is taken to loop for ever.
constexpr int64_t kMaxOpcodesPerCall = 10'000'000;
constexpr size_t kMaxPrintLength = 255;

enum class Position : int32_t { Upper, Middle, Lower };

// Shared by every line-special opcode: each writes only the arguments it has.
SpecialArgs special_arg_buffer{};
// One buffer for all scripts. Printing opcodes append to it, and showing the message does not
// empty it; only BeginPrint does.
std::string script_print_buffer;

// Lives for one call of P_InterpretScript and only refers to the script, so whatever must outlast
// a yield has to be stored in the ScriptThinker.
struct Machine {
  ScriptThinker& script;
  const ScriptWorld& world;

  [[noreturn]] void Fail(const char* what) {
    I_Error("T_ScriptInterpreter: script %d of %s: %s", script.number, script_lump.name.c_str(),
            what);
  }

  int32_t Immediate() {
    const std::vector<uint8_t>& code = script_lump.bytes;
    // The first test keeps the unsigned subtraction in the second from wrapping when a jump has
    // put the position beyond the lump.
    if (script.position > code.size() || code.size() - script.position < 4) {
      Fail("runs past the end of the lump");
    }
    ByteReader reader(Bytes(code).subspan(script.position, 4));
    script.position += 4;
    return reader.I32();
  }

  void Push(int32_t value) {
    if (script.stack_size >= kScriptStackSize) Fail("stack overflow");
    script.stack[script.stack_size++] = value;
  }
  int32_t Pop() {
    if (script.stack_size <= 0) Fail("stack underflow");
    return script.stack[--script.stack_size];
  }
  // Gives a reference, so unary operators can rewrite the top value in place without a pop and a
  // push.
  int32_t& Top() {
    if (script.stack_size <= 0) Fail("stack underflow");
    return script.stack[script.stack_size - 1];
  }

  // The variable number comes from the script's code, so it is checked before it becomes an index.
  // The reference lets one caller serve reads and writes alike; MapVar and WorldVar work the same
  // way.
  int32_t& ScriptVar(int32_t n) {
    if (n < 0 || n >= kScriptVarCount) Fail("bad script variable");
    return script.vars[n];
  }
  int32_t& MapVar(int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(script_map_vars.size())) Fail("bad map variable");
    return script_map_vars[n];
  }
  int32_t& WorldVar(int32_t n) {
    if (n < 0 || n >= static_cast<int32_t>(script_world_vars.size())) Fail("bad world variable");
    return script_world_vars[n];
  }

  const std::string& String(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(script_lump.strings.size())) {
      Fail("bad string index");
    }
    return script_lump.strings[index];
  }

  // The target is a byte offset into the lump, not a count of words. It is not checked here: the
  // next Immediate catches one outside the code, and a negative target turns into a huge unsigned
  // offset that fails there too.
  void Jump(int32_t target) { script.position = static_cast<uint32_t>(target); }

  int32_t Divisor(int32_t value) {
    if (value == 0) Fail("division by zero");
    return value;
  }

  // Each argument is cut to its low byte; the special keeps its whole number.
  void LineSpecial(int32_t special, std::span<const int32_t> args) {
    // Slots past the given arguments keep what an earlier special left in the shared buffer. An
    // argument of 300 arrives as 44.
    for (size_t i = 0; i < args.size(); ++i) special_arg_buffer[i] = static_cast<uint8_t>(args[i]);
    world.run_line_special(Special{special}, special_arg_buffer, script.cause());
  }
  void PoppedSpecial(int count) {
    const int32_t special = Immediate();
    std::array<int32_t, 5> args{};
    // The last argument was pushed last and so comes off first, which is why the slots are filled
    // from the end. The special's number is not on the stack but follows the opcode in the code.
    for (int i = count - 1; i >= 0; --i) args[i] = Pop();
    LineSpecial(special, std::span(args).first(count));
  }
  void DirectSpecial(int count) {
    const int32_t special = Immediate();
    std::array<int32_t, 5> args{};
    for (int i = 0; i < count; ++i) args[i] = Immediate();
    LineSpecial(special, std::span(args).first(count));
  }

  void Random(int32_t low, int32_t high) {
    // Worked out unsigned so that extreme bounds wrap instead of overflowing. With low 3 and high
    // 7 the range is 5, and a draw of 13 gives 3 + 13 % 5 = 6. High one below low makes the range
    // 0, which must be refused before the remainder is taken.
    const int32_t range =
        static_cast<int32_t>(static_cast<uint32_t>(high) - static_cast<uint32_t>(low) + 1);
    if (range == 0) Fail("empty random range");
    const int32_t r = P_GameRandom();
    Push(low + r % range);
  }

  void CountThings(int32_t type, int32_t tid) {
    // Both 0: a compiled script expects nothing.
    if (type + tid == 0) return;
    if (!P_ScriptThingType(type)) Fail("bad thing type");
    Push(P_CountThings(type, tid));
  }

  // Records on the script's info entry what it waits for, then yields. The operand has already
  // been consumed, so the script resumes at the following opcode.
  OpResult Wait(ScriptState state, int32_t value) {
    script.info->state = state;
    script.info->wait_value = value;
    return OpResult::Yield;
  }

  void SetFlats(int32_t tag, int32_t flat_string, bool floor) {
    // Looked up once before the loop, so an unknown name is fatal even when no sector carries the
    // tag.
    const int16_t flat = world.flat_number(String(flat_string));
    for (Sector& sector : level.sectors) {
      if (sector.tag != tag) continue;
      (floor ? sector.floor_flat : sector.ceiling_flat) = flat;
    }
  }

  void SetLineTexture() {
    // Operands come off in the reverse of their pushing order: texture, position, side, line ID.
    // All four are popped before the side is tested, so a bad side leaves the stack balanced.
    const std::string& name = String(Pop());
    const int32_t position = Pop();
    const int32_t side = Pop();
    const int32_t id = Pop();
    if (side != 0 && side != 1) return;
    bool looked_up = false;
    int16_t texture = 0;
    world.for_each_line_with_id(id, [&](Line& line) {
      Side* target = side == 0 ? line.front_side : line.back_side;
      if (!target) return;
      // The name is resolved at the first side that really exists and then reused. Unlike in
      // SetFlats, an unknown texture name therefore does no harm when no line matches.
      if (!looked_up) {
        texture = world.texture_number(name);
        looked_up = true;
      }
      switch (Position{position}) {
        case Position::Middle:
          target->middle_texture = texture;
          break;
        case Position::Lower:
          target->lower_texture = texture;
          break;
        // Any position other than middle or lower, not just 0, changes the upper texture.
        default:
          target->upper_texture = texture;
          break;
      }
    });
  }

  void SetLineBlocking() {
    // The flag lies above the line ID on the stack, so it must be popped in a statement of its own
    // before the ID is.
    const bool blocking = Pop() != 0;
    world.for_each_line_with_id(Pop(),
                                [&](Line& line) { line.flags.Set(LineFlag::Blocks, blocking); });
  }

  void SetLineSpecial() {
    SpecialArgs args{};
    // Arguments come off last to first, then the special, then the line ID. Each argument and the
    // special are cut to their low byte, and all five arguments are replaced, so none of the
    // line's old ones remain.
    for (int i = 4; i >= 0; --i) args[i] = static_cast<uint8_t>(Pop());
    const uint8_t special = static_cast<uint8_t>(Pop());
    world.for_each_line_with_id(Pop(), [&](Line& line) {
      line.special = special;
      line.args = args;
    });
  }

  void Print(std::string_view text) {
    // Cannot wrap, because this is the only place that appends and it never lets the buffer pass
    // 255. With 250 characters held, the room is 5 and a text of 8 loses its last 3.
    const size_t room = kMaxPrintLength - script_print_buffer.size();
    script_print_buffer.append(text.substr(0, room));
  }

  void EndPrint() {
    MapObject* activator = script.live_activator();
    // A script with no live activator, or one set off by something other than a player, shows its
    // message to the console player.
    Player& player = activator && activator->player ? *activator->player : ConsolePlayer();
    world.show_message(player, script_print_buffer);
  }

  void EndPrintBold() {
    for (int i = 0; i < kMaxPlayerSlots; ++i) {
      if (game.player_in_game[i]) world.show_yellow_message(players[i], script_print_buffer);
    }
  }

  // Null for a script that was not started from a line; a sector sound then plays everywhere.
  const Sector* LineSector() const { return script.line ? script.line->front_sector : nullptr; }

  OpResult Step(Op op);
};

// Wraps like the rest: the one quotient that overflows is its own dividend.
int32_t Quotient(int32_t a, int32_t b) { return b == -1 ? static_cast<int32_t>(0u - a) : a / b; }
// The remainder by -1 is always 0, and answering so directly avoids the undefined division of the
// lowest number by -1.
int32_t Remainder(int32_t a, int32_t b) { return b == -1 ? 0 : a % b; }
int32_t Wrapped(uint32_t value) { return static_cast<int32_t>(value); }
// Signed overflow is undefined in C++, so sums, differences and products are formed unsigned and
// converted back. 2147483647 + 1 gives -2147483648.
int32_t Sum(int32_t a, int32_t b) { return Wrapped(uint32_t(a) + uint32_t(b)); }
int32_t Difference(int32_t a, int32_t b) { return Wrapped(uint32_t(a) - uint32_t(b)); }
int32_t Product(int32_t a, int32_t b) { return Wrapped(uint32_t(a) * uint32_t(b)); }

// Works in stages: simple opcodes and specials first, then two ranges decoded by arithmetic on the
// opcode number, then the rest. The ranges rely on the order of the Op enumerators, so inserting
// or moving one there changes what is run. Because the enumerators hide methods of the same name
// inside this body, such methods are called through this.
OpResult Machine::Step(Op op) {
  using enum Op;
  switch (op) {
    case Nothing:
      return OpResult::Next;
    case End:
      return OpResult::End;
    case Suspend:
      script.info->state = ScriptState::Suspended;
      return OpResult::Yield;
    case Push:
      this->Push(Immediate());
      return OpResult::Next;

    case Special1:
    case Special2:
    case Special3:
    case Special4:
    case Special5:
      // The distance from the first of the group gives the argument count: Special3 is 6 and
      // Special1 is 4, so 6 - 4 + 1 = 3.
      PoppedSpecial(static_cast<int>(op) - static_cast<int>(Special1) + 1);
      return OpResult::Next;
    case Special1Direct:
    case Special2Direct:
    case Special3Direct:
    case Special4Direct:
    case Special5Direct:
      DirectSpecial(static_cast<int>(op) - static_cast<int>(Special1Direct) + 1);
      return OpResult::Next;

    default:
      break;
  }

  // The binary operators: b is the top value, a the one below it.
  if (op >= Add && op <= GreaterOrEqual) {
    const int32_t b = Pop();
    const int32_t a = Pop();
    switch (op) {
      case Add:
        this->Push(Sum(a, b));
        break;
      case Subtract:
        this->Push(Difference(a, b));
        break;
      case Multiply:
        this->Push(Product(a, b));
        break;
      case Divide:
        this->Push(Quotient(a, Divisor(b)));
        break;
      case Modulo:
        this->Push(Remainder(a, Divisor(b)));
        break;
      case Equal:
        this->Push(a == b);
        break;
      case NotEqual:
        this->Push(a != b);
        break;
      case Less:
        this->Push(a < b);
        break;
      case Greater:
        this->Push(a > b);
        break;
      case LessOrEqual:
        this->Push(a <= b);
        break;
      default:
        this->Push(a >= b);
        break;
    }
    return OpResult::Next;
  }

  // Variable operations come in threes: script, map and world.
  if (op >= SetScriptVar && op <= DecrementWorldVar) {
    // Every operation has three neighbouring opcodes, so the quotient picks the operation and the
    // remainder the scope. AddWorldVar is 33: 33 - 25 = 8, group 2 adds and scope 2 is the world.
    const int group = (static_cast<int>(op) - static_cast<int>(SetScriptVar)) / 3;
    const int scope = (static_cast<int>(op) - static_cast<int>(SetScriptVar)) % 3;
    const int32_t n = Immediate();
    int32_t& var = scope == 0 ? ScriptVar(n) : scope == 1 ? MapVar(n) : WorldVar(n);
    switch (group) {
      case 0:
        var = Pop();
        break;
      case 1:
        this->Push(var);
        break;
      case 2:
        var = Sum(var, Pop());
        break;
      case 3:
        var = Difference(var, Pop());
        break;
      case 4:
        var = Product(var, Pop());
        break;
      case 5:
        var = Quotient(var, Divisor(Pop()));
        break;
      case 6:
        var = Remainder(var, Divisor(Pop()));
        break;
      case 7:
        var = Sum(var, 1);
        break;
      default:
        var = Difference(var, 1);
        break;
    }
    return OpResult::Next;
  }

  switch (op) {
    case Jump:
      this->Jump(Immediate());
      return OpResult::Next;
    case JumpIf: {
      // The target is read whether or not the jump is taken; otherwise the next fetch would take
      // it for an opcode.
      const int32_t target = Immediate();
      if (Pop() != 0) this->Jump(target);
      return OpResult::Next;
    }
    case JumpUnless: {
      const int32_t target = Immediate();
      if (Pop() == 0) this->Jump(target);
      return OpResult::Next;
    }
    case Drop:
      Pop();
      return OpResult::Next;
    case Delay:
      script.delay = Pop();
      return OpResult::Yield;
    case DelayDirect:
      script.delay = Immediate();
      return OpResult::Yield;
    case Random: {
      // High was pushed last and comes off first, while the direct form below reads low first, in
      // code order.
      const int32_t high = Pop();
      const int32_t low = Pop();
      this->Random(low, high);
      return OpResult::Next;
    }
    case RandomDirect: {
      const int32_t low = Immediate();
      const int32_t high = Immediate();
      this->Random(low, high);
      return OpResult::Next;
    }
    case CountThings: {
      const int32_t tid = Pop();
      const int32_t type = Pop();
      this->CountThings(type, tid);
      return OpResult::Next;
    }
    case CountThingsDirect: {
      const int32_t type = Immediate();
      const int32_t tid = Immediate();
      this->CountThings(type, tid);
      return OpResult::Next;
    }
    case WaitForTag:
      return Wait(ScriptState::WaitingForTag, Pop());
    case WaitForTagDirect:
      return Wait(ScriptState::WaitingForTag, Immediate());
    case WaitForPolyobj:
      return Wait(ScriptState::WaitingForPolyobj, Pop());
    case WaitForPolyobjDirect:
      return Wait(ScriptState::WaitingForPolyobj, Immediate());
    case WaitForScript:
      return Wait(ScriptState::WaitingForScript, Pop());
    case WaitForScriptDirect:
      return Wait(ScriptState::WaitingForScript, Immediate());
    case SetFloorFlat:
    case SetCeilingFlat: {
      const int32_t flat = Pop();
      const int32_t tag = Pop();
      SetFlats(tag, flat, op == SetFloorFlat);
      return OpResult::Next;
    }
    case SetFloorFlatDirect:
    case SetCeilingFlatDirect: {
      const int32_t tag = Immediate();
      const int32_t flat = Immediate();
      SetFlats(tag, flat, op == SetFloorFlatDirect);
      return OpResult::Next;
    }
    case Restart:
      // Goes on within the same call, so a script that restarts without ever waiting still runs
      // into the opcode limit.
      script.position = script.info->start;
      return OpResult::Next;
    case And:
    case Or:
    case BitAnd:
    case BitOr:
    case BitXor:
    case ShiftLeft:
    case ShiftRight: {
      const int32_t b = Pop();
      const int32_t a = Pop();
      switch (op) {
        case And:
          // Both operands were popped already, so nothing is short-circuited; the result is 0 or
          // 1, unlike that of the bitwise forms.
          this->Push(a != 0 && b != 0);
          break;
        case Or:
          this->Push(a != 0 || b != 0);
          break;
        case BitAnd:
          this->Push(a & b);
          break;
        case BitOr:
          this->Push(a | b);
          break;
        case BitXor:
          this->Push(a ^ b);
          break;
        case ShiftLeft:
          // Only the low five bits of the count are used, since a shift by 32 or more is
          // undefined: a count of 33 shifts by 1.
          this->Push(Wrapped(uint32_t(a) << (b & 31)));
          break;
        default:
          this->Push(a >> (b & 31));
          break;
      }
      return OpResult::Next;
    }
    case Not:
      Top() = Top() == 0;
      return OpResult::Next;
    case Negate:
      Top() = Difference(0, Top());
      return OpResult::Next;
    case LineSide:
      this->Push(script.side == tw::LineSide::Back);
      return OpResult::Next;
    case ClearLineSpecial:
      if (script.line) script.line->special = 0;
      return OpResult::Next;
    case Case: {
      const int32_t value = Immediate();
      const int32_t target = Immediate();
      // The tested value leaves the stack only on a match. Otherwise it stays for the next Case in
      // the chain, and the script has to drop it when none matches.
      if (Top() == value) {
        Pop();
        this->Jump(target);
      }
      return OpResult::Next;
    }
    case BeginPrint:
      script_print_buffer.clear();
      return OpResult::Next;
    case EndPrint:
      this->EndPrint();
      return OpResult::Next;
    case EndPrintBold:
      this->EndPrintBold();
      return OpResult::Next;
    case PrintString:
      Print(String(Pop()));
      return OpResult::Next;
    case PrintNumber:
      Print(M_Format("%d", Pop()));
      return OpResult::Next;
    case PrintCharacter: {
      // The buffer is zero-terminated text, to which a zero adds nothing.
      const char character = static_cast<char>(Pop() & 255);
      if (character != '\0') Print(std::string_view(&character, 1));
      return OpResult::Next;
    }
    case PlayerCount: {
      int32_t count = 0;
      for (const bool in_game : game.player_in_game) count += in_game;
      this->Push(count);
      return OpResult::Next;
    }
    case GameType:
      // 0 is a game without the network, 1 a cooperative netgame and 2 a network deathmatch. The
      // netgame flag is tested first, so deathmatch without it still reports 0.
      this->Push(!game.netgame ? 0 : game.deathmatch ? 2 : 1);
      return OpResult::Next;
    case Skill:
      this->Push(static_cast<int32_t>(game.skill));
      return OpResult::Next;
    case LevelTime:
      this->Push(level.time);
      return OpResult::Next;
    case SectorSound:
    case AmbientSound: {
      const int32_t volume = Pop();
      const std::string& sound = String(Pop());
      // Both sounds share this path; the ambient one passes no origin and is heard everywhere.
      world.sector_sound(op == SectorSound ? LineSector() : nullptr, sound, volume);
      return OpResult::Next;
    }
    case SoundSequence:
      world.start_sequence(LineSector(), String(Pop()));
      return OpResult::Next;
    case SetLineTexture:
      this->SetLineTexture();
      return OpResult::Next;
    case SetLineBlocking:
      this->SetLineBlocking();
      return OpResult::Next;
    case SetLineSpecial:
      this->SetLineSpecial();
      return OpResult::Next;
    case ThingSound: {
      const int32_t volume = Pop();
      const std::string& sound = String(Pop());
      world.for_each_thing_with_tid(
          Pop(), [&](MapObject& thing) { world.thing_sound(thing, sound, volume); });
      return OpResult::Next;
    }
    default:
      Fail("bad opcode");
  }
}

}  // namespace

OpResult P_InterpretScript(ScriptThinker& script) {
  // The count starts at zero in every call, so a script may run for the whole level as long as it
  // yields now and then.
  Machine machine{script, ScriptWorldHooks()};
  for (int64_t count = 0; count < kMaxOpcodesPerCall; ++count) {
    const int32_t op = machine.Immediate();
    // Checked before the cast, so Step receives only numbers within the instruction set.
    if (op < 0 || op >= kNumOpcodes) machine.Fail("bad opcode");
    const OpResult result = machine.Step(Op{op});
    if (result != OpResult::Next) return result;
  }
  machine.Fail("runs for ever without waiting");
}

const Thing* P_ScriptThingType(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(kScriptThingTypes.size())) return nullptr;
  return &kScriptThingTypes[index];
}

int32_t P_CountThings(int32_t type, int32_t tid) {
  const Thing* const wanted = P_ScriptThingType(type);
  if (!wanted) return 0;
  int32_t count = 0;
  const auto counts = [&](const MapObject& thing) {
    // Only monsters are tested for health; other objects of the type count whatever their health
    // is.
    return thing.type == *wanted && !(thing.is_monster() && thing.health <= 0);
  };
  if (tid != 0) {
    ScriptWorldHooks().for_each_thing_with_tid(tid, [&](MapObject& thing) {
      // With a thing ID, type 0 lets everything that carries it count, dead monsters included,
      // because the health test is skipped.
      if (type == 0 || counts(thing)) ++count;
    });
    return count;
  }
  for (const MapObject& thing : Thinkers<MapObject>()) {
    if (counts(thing)) ++count;
  }
  return count;
}

}  // namespace tw::sarnu
