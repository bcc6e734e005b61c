// Private profile (INI) files: the settings the program keeps between runs.
//
// A profile is a plain text file of bracketed sections ("[QUENDAL]") and "key=value"
// lines. Section and key names compare without regard to case; values are trimmed of
// surrounding blanks. Lines that are neither (comments, blank lines) are kept as they
// are when the file is rewritten.
//
// A file name without a '/' lives in the user's configuration directory
// (ProfileDirectory()); a name with one is used as given.
#pragma once

#include <string>

// The directory of profiles named without a path: $XDG_CONFIG_HOME/quendal when that
// variable holds an absolute path, else $HOME/.config/quendal. Not created here.
std::string ProfileDirectory();

// The number at the start of the key's value (an optional sign, then decimal digits;
// leading blanks skipped), 0 when the value does not start with one. `defaultValue`
// when the file, the section or the key is missing.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName);

// Copies the key's value, or `defaultValue` when the key is missing, into `out`, cut
// to `size` - 1 characters and terminated. Answers the number of characters copied.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                            char* out, int size, const char* fileName);

// Sets the key's value, keeping every other section, key and line in its place; a new
// key goes at the end of its section, a new section at the end of the file. A null
// `value` removes the key, a null `key` the whole section. The file is written in full
// to a temporary file beside it and renamed into place, creating the directory first.
// Answers 1 on success, 0 when the file could not be written (it is then unchanged).
int WritePrivateProfileString(const char* section, const char* key, const char* value,
                              const char* fileName);
