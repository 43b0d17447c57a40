// Tables that tie the field names of a patch file to the members of a record:
//
//   constexpr DehField<State> kFrameFields[] = {
//       DehMember<&State::tics>("Duration"),
//       DehMember<&State::next>("Next frame").Below(kStateCount),
//       {"Codep frame"},  // Named by the format, but not supported.
//   };
//   DEH_MapSetInteger(stream, kFrameFields, states[row], name, value);
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/patch/deh_stream.h"
#include "engine/util/m_string.h"
#include "engine/util/sha1.h"

namespace tw {

// A field that is no plain member is written out by hand, with lambdas for its operations.
template <typename Record>
struct DehField {
  const char* name;
  uint32_t (*get)(const Record& record) = nullptr;
  void (*set)(Record& record, int32_t value) = nullptr;
  void (*set_text)(Record& record, std::string_view text) = nullptr;
  uint32_t limit = 0;  // When not 0, values outside 0 to limit - 1 are refused with a warning.
  bool (*accepts)(int32_t value) = nullptr;  // Likewise, for a range with gaps.
};

template <typename Record>
using DehMapping = std::span<const DehField<std::type_identity_t<Record>>>;

// The field for a member of the record or of its base: an integer, an enumeration, a Flags or an
// array of characters.
template <auto kMember>
class DehMember {
 public:
  constexpr explicit DehMember(const char* name) : name_(name) {}

  // For a member that indexes a table of `count` rows.
  constexpr DehMember Below(uint32_t count) const {
    DehMember limited = *this;
    limited.limit_ = count;
    return limited;
  }

  template <typename Record>
  constexpr operator DehField<Record>() const {
    if constexpr (requires(Record & record) { std::span<char>(record.*kMember); }) {
      return {.name = name_, .set_text = [](Record& record, std::string_view text) {
                M_CopyString(record.*kMember, text);
              }};
    } else {
      return {.name = name_,
              .get = [](const Record& record) { return Load(NumberIn(record.*kMember)); },
              .set = [](Record& record, int32_t value) { Store(NumberIn(record.*kMember), value); },
              .limit = limit_};
    }
  }

 private:
  static constexpr auto& NumberIn(auto& member) {
    if constexpr (requires { member.bits; }) {
      return member.bits;
    } else {
      return member;
    }
  }

  // Narrow members count as unsigned.
  template <typename Number>
  static uint32_t Load(Number number) {
    static_assert(sizeof(Number) <= sizeof(uint32_t));
    return static_cast<std::make_unsigned_t<Number>>(number);
  }

  template <typename Number>
  static void Store(Number& number, int32_t value) {
    number = static_cast<Number>(value);
  }

  const char* name_;
  uint32_t limit_ = 0;
};

// A member that indexes a table of `kRows` rows, such as the states or the sounds. A game names the
// tables once:
//
//   template <auto kMember>
//   using StateMember = DehRowMember<kMember, kNumStates>;
template <auto kMember, uint32_t kRows>
class DehRowMember : public DehMember<kMember> {
 public:
  constexpr explicit DehRowMember(const char* name)
      : DehMember<kMember>(DehMember<kMember>(name).Below(kRows)) {}
};

// The supported field of that name; otherwise null, after a warning.
template <typename Record>
const DehField<Record>* DEH_FindField(DehStream& stream, DehMapping<Record> mapping,
                                      const std::string& name) {
  for (const DehField<Record>& field : mapping) {
    if (!M_EqualsNoCase(field.name, name)) continue;
    if (field.set || field.set_text) return &field;
    DEH_ReportWarning(stream, "Field '%s' is unsupported", name.c_str());
    return nullptr;
  }
  DEH_ReportWarning(stream, "Field named '%s' not found", name.c_str());
  return nullptr;
}

template <typename Record>
bool DEH_MapSetInteger(DehStream& stream, DehMapping<Record> mapping, Record& record,
                       const std::string& name, int32_t value) {
  const DehField<Record>* field = DEH_FindField<Record>(stream, mapping, name);
  if (!field) return false;
  if (!field->set) {
    DEH_ReportError(stream, "Tried to set '%s' as integer (BUG)", name.c_str());
    return false;
  }
  if ((field->limit != 0 && static_cast<uint32_t>(value) >= field->limit) ||
      (field->accepts && !field->accepts(value))) {
    DEH_ReportWarning(stream, "Invalid value for '%s': %i", name.c_str(), value);
    return false;
  }
  field->set(record, value);
  return true;
}

template <typename Record>
bool DEH_MapSetString(DehStream& stream, DehMapping<Record> mapping, Record& record,
                      const std::string& name, std::string_view text) {
  const DehField<Record>* field = DEH_FindField<Record>(stream, mapping, name);
  if (!field) return false;
  if (!field->set_text) {
    DEH_ReportError(stream, "Tried to set '%s' as string (BUG)", name.c_str());
    return false;
  }
  field->set_text(record, text);
  return true;
}

// Feeds the record's integer fields in table order.
template <typename Record>
void DEH_MapDigest(Sha1Context& context, DehMapping<Record> mapping, const Record& record) {
  for (const DehField<Record>& field : mapping) {
    if (field.get) SHA1_FeedInt32(context, field.get(record));
  }
}

}  // namespace tw
