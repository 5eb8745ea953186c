/*
 * Reads and writes settings by section and key, and does the path, folder and temporary file work
 * around them. Reads from the settings file, a named file or an INI text all end in shaped, so the
 * default steps in by the same rule for each; writes hand over the value's text unshaped.
 * SplitPath yields the parts that MakeFolderPath joins again, level by level.
 */
#include "common/bgenutil.h"

#include "common/globals.h"
#include "kernel/profile.h"
#include "kernel/runtime_error.h"
#include "kernel/temp_files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BGenUtil {
namespace {

constexpr int32_t kReadBuffer = 200;

// The cut at the NUL comes before the trim, so blanks in front of a NUL go too: "ab", two blanks,
// a NUL and "x" give "ab". A stored value of blanks alone counts as empty, and the default's text
// is returned untrimmed.
std::string shaped(std::string value, const IniValue& def) {
    auto nul = value.find('\0');
    if (nul != std::string::npos) value.resize(nul);
    value = Trim(value);
    return value.empty() ? def.Text() : value;
}

std::string read_key(const std::string& section, const std::string& key, const IniValue& def,
                     const std::string& file, int32_t buffer = kReadBuffer) {
    std::string value;
    kernel::GetPrivateProfileString(section, key, def.Text(), value, buffer, file);
    return shaped(std::move(value), def);
}

bool is_separator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

IniValue::IniValue(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    text_ = buf;
}

std::string Trim(const std::string& s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

std::string IniRead(const std::string& section, const std::string& key, const IniValue& def) {
    return read_key(section, key, def, Globals::IniFile);
}

std::string IniReadPath(const std::string& section, const std::string& key, const IniValue& def) {
    return read_key(section, key, def, Globals::IniFile, INT32_MAX);
}

void IniWrite(const std::string& section, const std::string& key, const IniValue& value) {
    kernel::WritePrivateProfileString(section, key, value.Text(), Globals::IniFile);
}

// Only a leading "/" makes a path absolute here; a name that begins with "\" is still joined to
// the program folder.
std::string IniFilePath(const std::string& file) {
    return !file.empty() && file[0] == '/' ? file : PathJoin(Globals::AppFolder, file);
}

std::string IniReadFile(const std::string& section, const std::string& key, const IniValue& def,
                        const std::string& file) {
    return read_key(section, key, def, IniFilePath(file));
}

void IniWriteFile(const std::string& section, const std::string& key, const IniValue& value,
                  const std::string& file) {
    kernel::WritePrivateProfileString(section, key, value.Text(), IniFilePath(file));
}

std::string IniReadText(const std::string& section, const std::string& key, const IniValue& def,
                        const std::string& text) {
    return shaped(kernel::ReadProfileText(section, key, def.Text(), text, kReadBuffer), def);
}

void IniWriteText(const std::string& section, const std::string& key, const IniValue& value,
                  std::string& text) {
    kernel::WriteProfileText(section, key, value.Text(), text);
}

std::string PathJoin(const std::string& folder, const std::string& name) {
    std::string f = Trim(folder), n = Trim(name);
    // An empty folder gets no "/", which would turn a relative name into an absolute path.
    if (!f.empty() && !is_separator(f.back())) f += '/';
    return f + n;
}

bool FileExists(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return st.st_size > 0 && ::access(path.c_str(), R_OK) == 0;
}

bool FolderExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool ValidFileName(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    // PATH_MAX counts the closing NUL, hence >= here, while NAME_MAX does not, hence > below.
    if (path.size() >= PATH_MAX) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end - start > NAME_MAX) return false;
        start = end + 1;
    }
    return true;
}

void SplitFileName(const std::string& path, std::string& folder, std::string& fileName) {
    // Working on a copy lets folder or fileName be the same string as path. The folder keeps its
    // separator: "/a/b.txt" gives "/a/" and "b.txt".
    std::string p = Trim(path);
    auto sep = p.find_last_of("/\\");
    if (sep == std::string::npos) {
        folder.clear();
        fileName = p;
    } else {
        folder = p.substr(0, sep + 1);
        fileName = p.substr(sep + 1);
    }
}

void SplitExtension(const std::string& name, std::string& base, std::string& extension) {
    std::string n = Trim(name);
    // The last dot decides: "a.tar.gz" gives "a.tar" and "gz", and ".cfg" an empty base.
    auto dot = n.rfind('.');
    if (dot == std::string::npos) {
        base = n;
        extension.clear();
    } else {
        base = n.substr(0, dot);
        extension = n.substr(dot + 1);
    }
}

// A doubled separator leaves an empty part, a single one at the end adds none: "/a//b/" gives "/",
// "a", "" and "b".
void SplitPath(const std::string& path, std::vector<std::string>& parts) {
    std::string p = Trim(path);
    parts.clear();
    std::string rest = p;
    if (!p.empty() && is_separator(p[0])) {
        parts.push_back("/");
        rest = p.substr(1);
    } else {
        parts.push_back("");
    }
    size_t start = 0;
    while (start < rest.size()) {
        size_t sep = rest.find_first_of("/\\", start);
        std::string piece = rest.substr(start, sep == std::string::npos ? sep : sep - start);
        if (sep == std::string::npos && piece.empty()) break;
        // The root is counted in the size, so the hundredth name finds 100 and passes; the next
        // finds 101 and raises.
        if (parts.size() > 100) kernel::Raise(9, "BGenUtil", "Subscript out of range");
        parts.push_back(piece);
        if (sep == std::string::npos) break;
        start = sep + 1;
    }
}

void MakeFolderPath(const std::vector<std::string>& parts) {
    if (parts.size() < 2) return;
    std::string built = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) {
        if (!built.empty() && built.back() != '/') built += '/';
        built += parts[i];
        // An empty part only leaves "/" at the end of built, and the next part then adds no second
        // one: "/", "a", "", "b" makes "/a" and "/a/b".
        if (parts[i].empty()) continue;
        ::mkdir(built.c_str(), 0777);
        // The result of mkdir is ignored because it also fails for a folder that exists; this test
        // decides instead. Levels made before an error stay.
        if (!FolderExists(built)) kernel::Raise(76, "BGenUtil", "Path not found");
    }
}

std::string TempFolder() {
    return kernel::TempFolder();
}

std::string TempFileName(const std::string& prefix) {
    return kernel::TempFileName(TempFolder(), prefix.substr(0, 3));
}

} // namespace BGenUtil
