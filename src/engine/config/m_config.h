// The two configuration files. Each has a fixed vocabulary, of which a program reads and writes
// only the settings that it has bound to variables. A name in neither vocabulary is fatal.
#pragma once

#include <string>
#include <string_view>

namespace tw {

// Empty, or a folder with its trailing '/'. Set by M_SetConfigDirectory.
extern std::string config_directory;

// Creates the folder. Empty stands for the current one.
void M_SetConfigDirectory(std::string_view folder);

// Creates the folder for the saved games of one base data file and gives it with its trailing
// '/'; empty when there is no configuration folder.
std::string M_SaveGameDirectory(std::string_view name);

// A variable's default is what it holds before M_LoadDefaults.
void M_BindInt(std::string_view name, int& variable);
void M_BindFloat(std::string_view name, float& variable);
void M_BindString(std::string_view name, std::string& variable);

// Binds a variable to the setting of the same name.
#define M_BIND(variable) ::tw::M_Bind(#variable, variable)
#define M_BIND_MEMBER(settings, member) ::tw::M_Bind(#member, (settings).member)
inline void M_Bind(std::string_view name, int& variable) { M_BindInt(name, variable); }
inline void M_Bind(std::string_view name, float& variable) { M_BindFloat(name, variable); }
inline void M_Bind(std::string_view name, std::string& variable) { M_BindString(name, variable); }

void M_StoreConfigFileNames(std::string_view main_name, std::string_view extra_name);

// Reads the files that "-config" and "-extraconfig" name, or those of the stored names.
void M_LoadDefaults();

// A file that cannot be written gets a warning on standard error; false when either could not be.
bool M_WriteDefaults();
bool M_WriteDefaultsTo(std::string_view main_path, std::string_view extra_path);

// Stores the text as if it had been read from the file; false when the setting is not bound.
bool M_SetConfigValue(std::string_view name, std::string_view text);

// Zero or null for a setting that is not bound or has another type. Keys are not integers.
int M_GetIntVariable(std::string_view name);
float M_GetFloatVariable(std::string_view name);
const char* M_GetStringVariable(std::string_view name);

}  // namespace tw
