// General utilities every program carries: settings files read and written key by key,
// paths, folders and files, temporary files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace BGenUtil {

// A simple value as it goes into a settings file: text as it is, numbers in decimal,
// Booleans as the words True and False.
class IniValue {
public:
    IniValue(const std::string& s) : text_(s) {}
    IniValue(const char* s) : text_(s) {}
    IniValue(bool b) : text_(b ? "True" : "False") {}
    IniValue(int16_t n) : text_(std::to_string(n)) {}
    IniValue(int32_t n) : text_(std::to_string(n)) {}
    IniValue(int64_t n) : text_(std::to_string(n)) {}
    IniValue(double d);
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// Reads a key of the program's settings file: at most 199 characters, cut at a NUL and
// trimmed; an empty result gives the default's text.
std::string IniRead(const std::string& section, const std::string& key, const IniValue& def);
// The same for a key that holds a path: read whole, however long.
std::string IniReadPath(const std::string& section, const std::string& key, const IniValue& def);
void IniWrite(const std::string& section, const std::string& key, const IniValue& value);
// The same on another file: an absolute path is used as it is, any other name is taken
// inside the program folder.
std::string IniReadFile(const std::string& section, const std::string& key, const IniValue& def,
                        const std::string& file);
void IniWriteFile(const std::string& section, const std::string& key, const IniValue& value,
                  const std::string& file);
// The same on an INI text held in memory (the INI texts kept inside records).
std::string IniReadText(const std::string& section, const std::string& key, const IniValue& def,
                        const std::string& text);
void IniWriteText(const std::string& section, const std::string& key, const IniValue& value,
                  std::string& text);
// The path IniReadFile and IniWriteFile use for a file name.
std::string IniFilePath(const std::string& file);

// Trims both and puts "/" between them unless the folder already ends in "/" or "\".
std::string PathJoin(const std::string& folder, const std::string& name);
// True for a readable file of at least one byte.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// False only when the path cannot name a file at all (empty, a NUL, a name too long).
bool ValidFileName(const std::string& path);
void SplitFileName(const std::string& path, std::string& folder, std::string& fileName);
void SplitExtension(const std::string& name, std::string& base, std::string& extension);
// Element 0 is the root ("/" for an absolute path, "" for a relative one), then the
// folder names from the outermost inwards. More than 100 folder names raise error 9.
void SplitPath(const std::string& path, std::vector<std::string>& parts);
// Creates the folders of SplitPath's parts that are missing; an existing one is fine.
// A level that can be neither created nor entered raises error 76.
void MakeFolderPath(const std::vector<std::string>& parts);
// The system's temporary folder, with its trailing "/".
std::string TempFolder();
// A new, empty file in TempFolder whose name begins with the first three characters of
// the prefix.
std::string TempFileName(const std::string& prefix);

// Trims blanks (code 32 only) at both ends.
std::string Trim(const std::string& s);

} // namespace BGenUtil
