#include "profile.h"

#include "file_replace.h"
#include "textcode.h"

#include "vbruntime.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kernel {
namespace {

// One settings file in memory: its lines without their ends, as they stand.
struct IniFile {
    std::string bom;
    std::vector<std::string> lines;
    std::string eol = "\r\n";
    bool exists = false;
};

enum class Kind { Blank, Comment, Section, Key };

struct Line {
    Kind kind = Kind::Blank;
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed
};

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string trim(std::string_view s) {
    size_t a = 0, b = s.size();
    while (a < b && is_blank(s[a]))
        ++a;
    while (b > a && is_blank(s[b - 1]))
        --b;
    return std::string(s.substr(a, b - a));
}

Line classify(const std::string& text) {
    Line line;
    std::string t = trim(text);
    if (t.empty()) return line;
    if (t[0] == ';') {
        line.kind = Kind::Comment;
    } else if (t[0] == '[') {
        line.kind = Kind::Section;
        size_t close = t.find(']');
        line.name = trim(std::string_view(t).substr(
            1, close == std::string::npos ? std::string::npos : close - 1));
    } else {
        line.kind = Kind::Key;
        size_t eq = t.find('=');
        line.name = trim(std::string_view(t).substr(0, eq));
        if (eq != std::string::npos) line.value = trim(std::string_view(t).substr(eq + 1));
    }
    return line;
}

// Splits an INI text into its lines.
void parse(std::string data, IniFile& ini) {
    ini.exists = true;
    if (data.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        ini.bom = data.substr(0, 3);
        data.erase(0, 3);
    }
    size_t lf = data.find('\n');
    if (lf != std::string::npos && (lf == 0 || data[lf - 1] != '\r'))
        ini.eol = std::string(1, '\n');
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        size_t stop = end;
        if (stop > start && data[stop - 1] == '\r') --stop;
        ini.lines.push_back(data.substr(start, stop - start));
        start = end + 1;
    }
}

std::string text_of(const IniFile& ini) {
    std::string data = ini.bom;
    for (const std::string& l : ini.lines)
        data += l + ini.eol;
    return data;
}

// A settings file is a few kilobytes; one far beyond this is no settings file.
constexpr off_t kMostIniBytes = 4 * 1024 * 1024;

// Reads the file; false on a read error other than a missing file, and for what is no
// regular file of a settings file's size (a FIFO would block, a device would never end):
// its keys then read as their defaults and nothing is written over it.
bool load(const std::string& path, IniFile& ini) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMostIniBytes) {
        ::close(fd);
        return false;
    }
    std::string data;
    char buf[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        data.append(buf, size_t(n));
        // A file that grows while it is read is held to the same size.
        if (off_t(data.size()) > kMostIniBytes) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (!ok) return false;
    parse(std::move(data), ini);
    return true;
}

// The index of the first header of the section, or npos.
size_t find_section(const IniFile& ini, const std::string& section, size_t from = 0) {
    for (size_t i = from; i < ini.lines.size(); ++i) {
        Line l = classify(ini.lines[i]);
        if (l.kind == Kind::Section && vb::EqualsText(l.name, section)) return i;
    }
    return std::string::npos;
}

// One past the last line of the section whose header is at index header.
size_t section_end(const IniFile& ini, size_t header) {
    size_t i = header + 1;
    while (i < ini.lines.size() && classify(ini.lines[i]).kind != Kind::Section)
        ++i;
    return i;
}

size_t find_key(const IniFile& ini, size_t header, const std::string& key) {
    size_t end = section_end(ini, header);
    for (size_t i = header + 1; i < end; ++i) {
        Line l = classify(ini.lines[i]);
        if (l.kind == Kind::Key && vb::EqualsText(l.name, key)) return i;
    }
    return std::string::npos;
}

std::mutex g_write_mutex;

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes through a temporary file in the same folder renamed over the target (a link is
// followed), synced before and after the rename.
bool save(const std::string& file, const IniFile& ini) {
    return ReplaceFileContents(file, text_of(ini));
}

// Runs a read-modify-write of the file under a lock of its folder, so that two programs
// that write keys of one file at the same time lose neither change.
template <typename Change> bool update(const std::string& file, Change change) {
    std::lock_guard<std::mutex> guard(g_write_mutex);
    int dirfd = ::open(folder_of(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd < 0) return false;
    while (flock(dirfd, LOCK_EX) != 0 && errno == EINTR) {
    }
    IniFile ini;
    bool ok = load(file, ini);
    if (ok) {
        bool changed = false;
        ok = change(ini, changed);
        if (ok && changed) ok = save(file, ini);
    }
    flock(dirfd, LOCK_UN);
    ::close(dirfd);
    return ok;
}

bool storable(const std::string& s) {
    return s.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

std::string strip_quotes(std::string v) {
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0])
        v = v.substr(1, v.size() - 2);
    return v;
}

// The value of the key in the lines, or false when there is none.
bool lookup_in(const IniFile& ini, const std::string& section, const std::string& key,
               std::string& value) {
    std::string s = trim(section), k = trim(key);
    if (s.empty() || k.empty()) return false;
    size_t header = find_section(ini, s);
    if (header == std::string::npos) return false;
    size_t at = find_key(ini, header, k);
    if (at == std::string::npos) return false;
    value = strip_quotes(classify(ini.lines[at]).value);
    return true;
}

bool lookup(const std::string& section, const std::string& key, const std::string& file,
            std::string& value) {
    IniFile ini;
    return load(file, ini) && ini.exists && lookup_in(ini, section, key, value);
}

// The value as GetPrivateProfileString gives it, from a lookup's outcome.
std::string shaped_value(bool found, std::string value, const std::string& defaultValue,
                         int32_t size) {
    if (!found) {
        value = defaultValue;
        while (!value.empty() && value.back() == ' ')
            value.pop_back();
    }
    size_t nul = value.find('\0');
    if (nul != std::string::npos) value.erase(nul);
    size_t room = size > 0 ? static_cast<size_t>(size - 1) : 0;
    // A UTF-8 character that does not fit whole is left out.
    if (value.size() > room) value.erase(CharBoundary(value, room));
    return value;
}

// Whether the names and the value can stand in a line of their own.
bool writable(const std::string& s, const std::string& k, const std::string& value) {
    if (s.empty() || k.empty() || !storable(s) || !storable(k) || !storable(value)) return false;
    return s.find(']') == std::string::npos && k.find('=') == std::string::npos && k[0] != '[' &&
           k[0] != ';';
}

void put_key(IniFile& ini, const std::string& s, const std::string& k, const std::string& value) {
    std::string text = k + "=" + value;
    size_t header = find_section(ini, s);
    if (header == std::string::npos) {
        ini.lines.push_back("[" + s + "]");
        ini.lines.push_back(text);
        return;
    }
    size_t at = find_key(ini, header, k);
    if (at != std::string::npos) {
        ini.lines[at] = text;
        return;
    }
    size_t end = section_end(ini, header);
    while (end > header + 1 && classify(ini.lines[end - 1]).kind == Kind::Blank)
        --end;
    ini.lines.insert(ini.lines.begin() + static_cast<std::ptrdiff_t>(end), text);
}

} // namespace

int32_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                const std::string& defaultValue, std::string& out, int32_t size,
                                const std::string& file) {
    std::string value;
    bool found = lookup(section, key, file, value);
    out = shaped_value(found, std::move(value), defaultValue, size);
    return static_cast<int32_t>(out.size());
}

std::string ReadProfileString(const std::string& section, const std::string& key,
                              const std::string& defaultValue, const std::string& file,
                              int32_t size) {
    std::string out;
    GetPrivateProfileString(section, key, defaultValue, out, size, file);
    return out;
}

int32_t GetPrivateProfileInt(const std::string& section, const std::string& key,
                             int32_t defaultValue, const std::string& file) {
    std::string value;
    if (!lookup(section, key, file, value)) return defaultValue;
    value = trim(value);
    if (value.empty()) return defaultValue;
    size_t i = 0;
    bool negative = false;
    if (value[i] == '-' || value[i] == '+') negative = value[i++] == '-';
    uint32_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        n = n * 10u + static_cast<uint32_t>(value[i] - '0'); // wraps like the original
    return static_cast<int32_t>(negative ? 0u - n : n);
}

bool WritePrivateProfileString(const std::string& section, const std::string& key,
                               const std::string& value, const std::string& file) {
    std::string s = trim(section), k = trim(key);
    if (!writable(s, k, value)) return false;
    return update(file, [&](IniFile& ini, bool& changed) {
        // A key that already holds the value leaves the file as it is.
        std::string before = text_of(ini);
        put_key(ini, s, k, value);
        changed = !ini.exists || text_of(ini) != before;
        return true;
    });
}

std::string ReadProfileText(const std::string& section, const std::string& key,
                            const std::string& defaultValue, const std::string& text,
                            int32_t size) {
    IniFile ini;
    parse(text, ini);
    std::string value;
    bool found = lookup_in(ini, section, key, value);
    return shaped_value(found, std::move(value), defaultValue, size);
}

bool WriteProfileText(const std::string& section, const std::string& key, const std::string& value,
                      std::string& text) {
    std::string s = trim(section), k = trim(key);
    if (!writable(s, k, value)) return false;
    IniFile ini;
    parse(text, ini);
    put_key(ini, s, k, value);
    text = text_of(ini);
    return true;
}

bool DeleteProfileKey(const std::string& section, const std::string& key, const std::string& file) {
    std::string s = trim(section), k = trim(key);
    return update(file, [&](IniFile& ini, bool& changed) {
        size_t header = find_section(ini, s);
        while (header != std::string::npos) {
            size_t at;
            while ((at = find_key(ini, header, k)) != std::string::npos) {
                ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(at));
                changed = true;
            }
            header = find_section(ini, s, header + 1);
        }
        return true;
    });
}

bool DeleteProfileSection(const std::string& section, const std::string& file) {
    std::string s = trim(section);
    return update(file, [&](IniFile& ini, bool& changed) {
        size_t header;
        while ((header = find_section(ini, s)) != std::string::npos) {
            size_t end = section_end(ini, header);
            ini.lines.erase(ini.lines.begin() + static_cast<std::ptrdiff_t>(header),
                            ini.lines.begin() + static_cast<std::ptrdiff_t>(end));
            changed = true;
        }
        return true;
    });
}

std::vector<std::string> ProfileSectionKeys(const std::string& section, const std::string& file) {
    std::vector<std::string> keys;
    IniFile ini;
    if (!load(file, ini)) return keys;
    std::string s = trim(section);
    size_t header = find_section(ini, s);
    if (header == std::string::npos) return keys;
    size_t end = section_end(ini, header);
    for (size_t i = header + 1; i < end; ++i) {
        Line l = classify(ini.lines[i]);
        if (l.kind != Kind::Key || l.name.empty()) continue;
        bool seen = false;
        for (const std::string& k : keys)
            seen = seen || vb::EqualsText(k, l.name);
        if (!seen) keys.push_back(l.name);
    }
    return keys;
}

} // namespace kernel
