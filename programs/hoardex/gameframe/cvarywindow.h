// The program's list of open variation windows, keyed by the form whose viewer asked and
// the variation's line index in that viewer's game. A second request for a key brings its
// window up; windows cascade by their slot number.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quillview {
class quillview;
}

namespace gameframe {

class fVaryWindow;

// A form whose viewer control (named kPgn) asks for variation windows.
class ivarysource {
public:
    virtual ~ivarysource() = default;
    virtual quillview::quillview& VarySourceControl() = 0;
};

class cvarywindow {
public:
    cvarywindow();
    ~cvarywindow();
    cvarywindow(const cvarywindow&) = delete;
    cvarywindow& operator=(const cvarywindow&) = delete;

    // component: the program's word for the crash box ("HOARDEX", "GAMELENS").
    void Initialize(const std::string& component = "HOARDEX");
    float Get_TitleHeight() const { return title_height_; }
    const std::string& Component() const { return component_; }
    void VariationSelected(ivarysource& source, int32_t index, int32_t level,
                           const std::string& text);
    int32_t AddVaryWindow(int32_t index, const std::string& caption, ivarysource& source,
                          int32_t level);
    int32_t VaryWindowIndex(const ivarysource& source, int32_t index) const;
    void VaryWindowClosing(const fVaryWindow& window);
    void CloseAll();
    int32_t Get_VaryCount() const { return int32_t(entries_.size()) - 1; }
    // The window of a slot; nullptr when the slot is free.
    fVaryWindow* Window(int32_t slot) const;
    std::string Get_Module() const { return "cvarywindow"; }

private:
    struct Entry {
        Entry();
        Entry(Entry&&) noexcept;
        Entry& operator=(Entry&&) noexcept;
        ~Entry();
        ivarysource* Source = nullptr;
        int32_t VariationIndex = 0;
        std::unique_ptr<fVaryWindow> Form;
    };
    float title_height_ = 0;
    std::string component_ = "HOARDEX";
    std::vector<Entry> entries_;
};

// The program's one list.
cvarywindow& VaryWindows();

} // namespace gameframe
