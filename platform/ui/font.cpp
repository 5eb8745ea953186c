/*
 * Keeps two names apart for a font: the one a program sees, which may be a Windows face, and the
 * installed face it is drawn with. Lookups ignore case and outer blanks and use a table of
 * installed families that is built on first use. A Font stores the visible name, and ToQFont
 * resolves it to the real face when a Qt font is needed. Each setter stores its value and then
 * tells the attached controls through changed.
 */
#include "ui/font.h"

#include "kernel/runtime_error.h"
#include "ui/app.h"
#include "ui/control.h"
#include "ui/ui_private.h"

#include <QFontDatabase>
#include <QHash>

#include <algorithm>
#include <cctype>
#include <vector>

namespace ui {

namespace {

// One substitution: the face a program asks for and the one that stands in for it.
struct Alias {
    const char* windows;
    const char* linux;
};
// Metric-compatible substitutes for the Windows faces.
const Alias kAliases[] = {
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Microsoft Sans Serif", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Tahoma", "DejaVu Sans"},
    {"Verdana", "DejaVu Sans"},
    {"System", "Liberation Sans"},
};

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    // A string of blanks only has no first character to keep and gives an empty result.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Installed families by lower-case name; rebuilt after a font file is added.
QHash<QString, QString>* g_families = nullptr;

const QHash<QString, QString>& families() {
    if (!g_families) {
        // The font database needs the application object, so this must come before the query.
        StartApp();
        g_families = new QHash<QString, QString>;
        for (const QString& f : QFontDatabase::families())
            g_families->insert(f.toLower(), f);
    }
    return *g_families;
}

bool installed(const std::string& name, QString* spelling = nullptr) {
    auto it = families().find(QString::fromStdString(lower(name)));
    if (it == families().end()) return false;
    // Written only on success; a failed lookup leaves the caller's string alone.
    if (spelling) *spelling = *it;
    return true;
}

const Alias* aliasOf(const std::string& name) {
    std::string l = lower(name);
    for (const Alias& a : kAliases)
        if (lower(a.windows) == l) return &a;
    return nullptr;
}

} // namespace

const std::string& DefaultFontName() {
    static const std::string name = "MS Sans Serif";
    return name;
}

std::string InstalledFontName(const std::string& raw) {
    std::string name = trim(raw);
    if (name.empty()) return {};
    QString spelling;
    // A face that is really installed wins over the table. Otherwise a substitute counts only if
    // it is installed itself, and the Windows name is returned: "courier new" gives "Courier New"
    // when Liberation Mono is present.
    if (installed(name, &spelling)) return detail::FromQt(spelling);
    if (const Alias* a = aliasOf(name))
        if (installed(a->linux)) return a->windows;
    return {};
}

bool FontExists(const std::string& name) {
    return !InstalledFontName(name).empty();
}

// Gives the face to draw with, where InstalledFontName gives the one to report: without Tahoma
// installed, "Tahoma" becomes "DejaVu Sans". The substitute is not checked for being installed,
// and an unknown name gets the general fallback.
std::string ResolvedFace(const std::string& raw) {
    std::string name = trim(raw);
    if (installed(name)) return name;
    if (const Alias* a = aliasOf(name)) return a->linux;
    return "Liberation Sans";
}

int32_t AddFontFile(const std::string& path) {
    StartApp();
    int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    // Qt gives a negative id when it cannot load the file; the table is then still valid and is
    // kept.
    if (id < 0) return 0;
    delete g_families;
    g_families = nullptr;
    return int32_t(QFontDatabase::applicationFontFamilies(id).size());
}

Font::Font() : name_(DefaultFontName()) {}

Font::Font(const std::string& name, float size, bool bold)
    : name_(DefaultFontName()), size_(size), bold_(bold) {
    // An unknown face keeps the default name set above. No control can be attached yet, so nobody
    // is told.
    std::string n = InstalledFontName(name);
    if (!n.empty()) name_ = n;
}

Font::~Font() = default;

// The attached controls are not carried over: they stay with the original, and changing the copy
// does not affect them.
std::shared_ptr<Font> Font::Clone() const {
    auto f = std::make_shared<Font>();
    f->name_ = name_;
    f->size_ = size_;
    f->bold_ = bold_;
    f->italic_ = italic_;
    f->underline_ = underline_;
    f->strike_ = strike_;
    return f;
}

void Font::SetName(const std::string& name) {
    std::string n = InstalledFontName(name);
    // A face the system lacks gives the default face, as Windows does.
    name_ = n.empty() ? DefaultFontName() : n;
    changed();
}

void Font::SetSize(float points) {
    // Refused before size_ changes, so the old size stays and no control is told.
    if (points <= 0) kernel::Raise(errInvalidProperty, "Font", "Invalid property value");
    size_ = points;
    changed();
}

void Font::SetBold(bool v) {
    bold_ = v;
    changed();
}
void Font::SetItalic(bool v) {
    italic_ = v;
    changed();
}
void Font::SetUnderline(bool v) {
    underline_ = v;
    changed();
}
void Font::SetStrikethrough(bool v) {
    strike_ = v;
    changed();
}

void Font::changed() {
    // Works on a copy because FontChanged may attach or detach controls, which would upset a loop
    // over the set itself. The count test then skips a control that an earlier call detached,
    // whose pointer may no longer be valid.
    std::vector<Control*> users(users_.begin(), users_.end());
    for (Control* c : users)
        if (users_.count(c)) c->FontChanged();
}

FontRef NewFont() {
    return std::make_shared<Font>();
}
FontRef NewFont(const std::string& name, float size, bool bold) {
    return std::make_shared<Font>(name, size, bold);
}

namespace detail {

QFont ToQFont(const Font& font) {
    QFont f(ToQt(ResolvedFace(font.Name())));
    // The floating-point setter keeps fractional sizes such as the default 8.25.
    f.setPointSizeF(font.Size());
    f.setBold(font.Bold());
    f.setItalic(font.Italic());
    f.setUnderline(font.Underline());
    f.setStrikeOut(font.Strikethrough());
    return f;
}

} // namespace detail
} // namespace ui
