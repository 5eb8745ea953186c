// Fonts: a font object is shared by reference; every control that holds it follows its
// changes. Windows face names resolve to metric-compatible Linux faces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

namespace ui {

class Control;

class Font : public std::enable_shared_from_this<Font> {
public:
    Font();
    Font(const std::string& name, float size, bool bold = false);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // A new object with the same attributes.
    std::shared_ptr<Font> Clone() const;

    // The face as the system reports it: a face that does not exist leaves the default
    // face's name, so a caller can tell that the face is missing.
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name);
    float Size() const { return size_; }
    void SetSize(float points);
    bool Bold() const { return bold_; }
    void SetBold(bool v);
    bool Italic() const { return italic_; }
    void SetItalic(bool v);
    bool Underline() const { return underline_; }
    void SetUnderline(bool v);
    bool Strikethrough() const { return strike_; }
    void SetStrikethrough(bool v);

    // Controls holding this font (maintained by Control).
    void Attach(Control* c) { users_.insert(c); }
    void Detach(Control* c) { users_.erase(c); }

private:
    void changed();

    std::string name_;
    float size_ = 8.25f;
    bool bold_ = false, italic_ = false, underline_ = false, strike_ = false;
    std::unordered_set<Control*> users_;
};

using FontRef = std::shared_ptr<Font>;

// A new font object with the default face ("MS Sans Serif" 8.25).
FontRef NewFont();
FontRef NewFont(const std::string& name, float size, bool bold = false);

// The default face's name.
const std::string& DefaultFontName();

// Whether a face is installed (case and outer blanks ignored; the Windows faces with a
// metric-compatible substitute count as installed).
bool FontExists(const std::string& name);

// The installed face's own spelling of a name, or "" when it does not exist.
std::string InstalledFontName(const std::string& name);

// The Linux face a name is drawn with ("Courier New" -> "Liberation Mono" ...).
std::string ResolvedFace(const std::string& name);

// Registers the faces of a font file for this process; returns how many it added
// (0 when the file is missing or not a font).
int32_t AddFontFile(const std::string& path);

} // namespace ui
