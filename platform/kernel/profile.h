// Private-profile (INI) files with the Windows semantics: section and key names are
// case-blind, a missing file, section or key reads as the default, and every call opens
// the file anew (nothing is cached). Names and values are the file's bytes (UTF-8, or
// Windows-1252 for a file written on Windows); the file name is a path of the platform.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kernel {

// Reads a value into a buffer of `size` bytes: at most size-1 bytes come back, never
// part of a UTF-8 character (size 0 or less gives nothing). The value is cut at its first NUL,
// blanks around it are dropped and one pair of enclosing quotes (" or ') is stripped. A missing
// file, section or key gives the default (trailing blanks removed). Returns the length copied.
int32_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                const std::string& defaultValue, std::string& out, int32_t size,
                                const std::string& file);

// The same, returning the text read.
std::string ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& defaultValue, const std::string& file,
                              int32_t size = 200);

// The leading decimal number of the value (optional sign); a value without a number gives
// 0, a missing or empty value the default.
int32_t GetPrivateProfileInt(const std::string& section, const std::string& key,
                             int32_t defaultValue, const std::string& file);

// Writes "key=value" into the section, creating the file and the section as needed and
// replacing an earlier value. The file is rewritten through a temporary file in the same
// folder renamed over it, so a failed write leaves the old file as it was. Returns false
// when the write failed or a name or value cannot be stored (empty section or key, a CR,
// LF or NUL anywhere, "=" in the key or a key beginning with "[" or ";", "]" in the
// section), since such text would change the file's other lines.
bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file);

// The same on an INI text held in memory rather than in a file (the INI texts kept inside
// records): read as ReadProfileString reads, written as WritePrivateProfileString writes
// (a new text gets CR LF line ends).
std::string ReadProfileText(const std::string& section, const std::string& key,
                            const std::string& defaultValue, const std::string& text,
                            int32_t size = 200);
bool WriteProfileText(const std::string& section, const std::string& key, const std::string& value,
                      std::string& text);
// Removes the key from the section. Nothing to remove (no file, section or key) is success.
bool DeleteProfileKey(const std::string& section, const std::string& key, const std::string& file);

// Removes the section with all its lines. Nothing to remove is success.
bool DeleteProfileSection(const std::string& section, const std::string& file);

// The key names of the section in file order, each name once, as spelled in the file.
std::vector<std::string> ProfileSectionKeys(const std::string& section, const std::string& file);

} // namespace kernel
