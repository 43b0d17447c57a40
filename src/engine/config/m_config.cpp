#undef NDEBUG  // A wrong binding is caught in every build.

#include "engine/config/m_config.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/config/m_vocabulary.h"
#include "engine/system/i_system.h"
#include "engine/system/m_argv.h"
#include "engine/util/m_file.h"
#include "engine/util/m_string.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tw {

std::string config_directory;

namespace {

struct ConfigVariable {
  const char* name;
  ConfigType type;

  // Once bound, the one that suits the type is set.
  int* integer = nullptr;
  float* real = nullptr;
  std::string* text = nullptr;

  // For a key: the scan code in the file. Several give the same key, and some give none.
  int untranslated = 0;

  bool bound() const { return integer || real || text; }
};

struct ConfigCollection {
  explicit ConfigCollection(std::span<const ConfigName> vocabulary) {
    for (const ConfigName& entry : vocabulary) variables.push_back({entry.name, entry.type});
  }

  // The match is exact and minds capitals: key_invleft and key_invLeft are two settings.
  ConfigVariable* Find(std::string_view name) {
    for (ConfigVariable& variable : variables) {
      if (variable.name == name) return &variable;
    }
    return nullptr;
  }

  std::vector<ConfigVariable> variables;
  std::string file_name;
  std::string path;
};

struct {
  ConfigCollection main{M_MainVocabulary()};
  ConfigCollection extra{M_ExtraVocabulary()};
} config;

ConfigVariable& Variable(std::string_view name) {
  ConfigVariable* variable = config.main.Find(name);
  if (!variable) variable = config.extra.Find(name);
  // I_Error must not return here, because a null pointer would be dereferenced next.
  if (!variable) I_Error("Unknown configuration variable: '%s'", std::string(name).c_str());
  return *variable;
}

std::optional<int> ParseInteger(const std::string& text) {
  const bool hexadecimal = text.starts_with("0x");
  const char* digits = text.c_str() + (hexadecimal ? 2 : 0);
  char* end;
  // Base 0 lets the digits choose: "010" is octal and gives 8, "-0x10" gives -16. Whatever follows
  // the number is ignored, so "12 px" gives 12.
  const auto value = std::strtoll(digits, &end, hexadecimal ? 16 : 0);
  if (end == digits) return std::nullopt;
  // Going through long long lets a hexadecimal value with the top bit set come back: "0xffffffff"
  // becomes -1, which ValueText writes as 0xffffffff again.
  return static_cast<int>(value);
}

// Read as a double and then narrowed, as the published executables read it, so that a file gives
// the very same float that it always gave.
std::optional<float> ParseFloat(const std::string& text) {
  char* end;
  const auto value = static_cast<float>(std::strtod(text.c_str(), &end));
  if (end == text.c_str() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A text that is no number leaves a number as it was.
void Store(ConfigVariable& variable, const std::string& text) {
  // The pointers are dereferenced without a check, so callers test bound() first.
  switch (variable.type) {
    case DEFAULT_INT:
    case DEFAULT_INT_HEX:
      *variable.integer = ParseInteger(text).value_or(*variable.integer);
      break;
    case DEFAULT_FLOAT:
      *variable.real = ParseFloat(text).value_or(*variable.real);
      break;
    case DEFAULT_STRING:
      *variable.text = text;
      break;
    case DEFAULT_KEY:
      if (const std::optional<int> scan_code = ParseInteger(text)) {
        variable.untranslated = *scan_code;
        *variable.integer = M_KeyForScanCode(*scan_code);
      }
      break;
  }
}

// A key that has not changed keeps the scan code it was read with.
int ScanCodeToWrite(const ConfigVariable& variable) {
  const KeyCode key = *variable.integer;
  // Several codes can share a key: 74 in the file gives '-' and is written as 74 again, where a
  // search by key would give 12. Zero stands for no code to keep. Shift is left out, so a 42 from
  // the file is written as 54.
  const bool as_read = variable.untranslated != 0 && key == M_KeyForScanCode(variable.untranslated);
  return as_read && key != kKeyShift ? variable.untranslated : M_ScanCodeForKey(key);
}

std::string ValueText(const ConfigVariable& variable) {
  switch (variable.type) {
    case DEFAULT_INT_HEX:
      return M_Format("0x%x", *variable.integer);
    case DEFAULT_FLOAT:
      return M_Format("%f", *variable.real);
    case DEFAULT_STRING:
      // Quotes inside the text are not escaped; Unquoted strips just the outer pair, so they
      // survive a save and a load.
      return M_Format("\"%s\"", variable.text->c_str());
    case DEFAULT_KEY:
      return std::to_string(ScanCodeToWrite(variable));
    case DEFAULT_INT:
      break;
  }
  return std::to_string(*variable.integer);
}

// Skips white space, line ends included, and then takes characters until one ends the field.
std::string_view TakeField(std::string_view& text, bool (*ends_field)(int)) {
  const auto start = std::find_if_not(text.begin(), text.end(), M_IsSpace);
  const auto end = std::find_if(start, text.end(), ends_field);
  // The character that ended the field stays in the text, and the next call skips it as white
  // space.
  text = {end, text.end()};
  return {start, end};
}

// Drops the unprintable tail first: the carriage return of a line that ends in "\r\n" would
// otherwise hide the closing quote. A lone quote is kept as it is.
std::string Unquoted(std::string_view value) {
  while (!value.empty() && !M_IsPrintable(value.back())) value.remove_suffix(1);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

// A name alone on its line takes the next line as its value, as in the published executables.
void Load(ConfigCollection& collection) {
  const auto contents = platform::ReadFile(collection.path);
  // Without a file the variables keep their defaults.
  if (!contents) return;
  for (std::string_view text = AsText(*contents); !text.empty();) {
    const std::string_view name = TakeField(text, M_IsSpace);
    const std::string_view value = TakeField(text, [](int c) { return c == '\n'; });
    ConfigVariable* variable = collection.Find(name);
    // Names from a file are looked up with Find, so an unknown one is skipped here, where Variable
    // would end the program.
    if (variable && variable->bound() && !value.empty()) Store(*variable, Unquoted(value));
  }
}

bool Save(const ConfigCollection& collection, std::string_view path) {
  std::string text;
  for (const ConfigVariable& variable : collection.variables) {
    // The file is written anew from the vocabulary, so lines for settings that are not bound
    // disappear from it.
    if (variable.bound()) {
      text += M_Format("%-29s %s\n", variable.name, ValueText(variable).c_str());
    }
  }
  // The file that was read is the one to replace, however its name is spelt.
  if (M_WriteWholeFile(platform::ResolvePath(path), AsBytes(text))) return true;
  // Taken at once, before another library call can change errno.
  const char* reason = std::strerror(errno);
  std::fprintf(stderr, "Warning: unable to save the configuration in %s: %s\n",
               std::string(path).c_str(), reason);
  return false;
}

}  // namespace

void M_SetConfigDirectory(std::string_view folder) {
  config_directory = platform::NativePath(folder);
  // Must come before the slash is added: an empty name would turn into "/", the root folder.
  if (config_directory.empty()) return;
  if (!config_directory.ends_with('/')) config_directory += '/';
  std::printf("Using %s for configuration and saves\n", config_directory.c_str());
  M_MakeDirectory(config_directory);
}

std::string M_SaveGameDirectory(std::string_view name) {
  if (config_directory.empty()) return "";
  std::string folder = config_directory + "savegames/";
  M_MakeDirectory(folder);
  M_MakeDirectory(folder.append(name).append("/"));
  return folder;
}

void M_BindInt(std::string_view name, int& location) {
  ConfigVariable* variable = &Variable(name);
  assert(variable->type == DEFAULT_INT || variable->type == DEFAULT_INT_HEX ||
         variable->type == DEFAULT_KEY);
  variable->integer = &location;
}

void M_BindFloat(std::string_view name, float& location) {
  ConfigVariable* variable = &Variable(name);
  assert(variable->type == DEFAULT_FLOAT);
  variable->real = &location;
}

void M_BindString(std::string_view name, std::string& location) {
  ConfigVariable* variable = &Variable(name);
  assert(variable->type == DEFAULT_STRING);
  variable->text = &location;
}

void M_StoreConfigFileNames(std::string_view main_name, std::string_view extra_name) {
  config.main.file_name = main_name;
  config.extra.file_name = extra_name;
}

void M_LoadDefaults() {
  // The folder is joined here, not when the names are stored, so M_SetConfigDirectory has to come
  // first. A path from the command line replaces the whole result.
  config.main.path = config_directory + config.main.file_name;
  if (const char* path = M_ArgValue("-config")) {
    config.main.path = path;
    std::printf("\tdefault file: %s\n", path);
  }
  std::printf("saving config in %s\n", config.main.path.c_str());

  config.extra.path = config_directory + config.extra.file_name;
  if (const char* path = M_ArgValue("-extraconfig")) {
    config.extra.path = path;
    std::printf("        extra configuration file: %s\n", path);
  }

  Load(config.main);
  Load(config.extra);
}

bool M_WriteDefaults() { return M_WriteDefaultsTo(config.main.path, config.extra.path); }

bool M_WriteDefaultsTo(std::string_view main_path, std::string_view extra_path) {
  // Both are saved before the results are combined, so that a failure of the first does not skip
  // the second.
  const bool main_saved = Save(config.main, main_path);
  const bool extra_saved = Save(config.extra, extra_path);
  return main_saved && extra_saved;
}

bool M_SetConfigValue(std::string_view name, std::string_view text) {
  ConfigVariable& variable = Variable(name);
  if (variable.bound()) Store(variable, std::string(text));
  // True means bound, not understood: a number setting given "abc" keeps its value and still
  // returns true.
  return variable.bound();
}

int M_GetIntVariable(std::string_view name) {
  const ConfigVariable& variable = Variable(name);
  // Keys share the integer pointer, so the type has to be asked too.
  return variable.integer && variable.type != DEFAULT_KEY ? *variable.integer : 0;
}

float M_GetFloatVariable(std::string_view name) {
  const ConfigVariable& variable = Variable(name);
  return variable.real ? *variable.real : 0;
}

const char* M_GetStringVariable(std::string_view name) {
  const ConfigVariable& variable = Variable(name);
  return variable.text ? variable.text->c_str() : nullptr;
}

}  // namespace tw
