// The drill book "notequiz.fil": a game-library file holding a book head and numbered
// chapters of titled PGN games. The book only reads the file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace library {
class covb1cgl;
}

namespace notequiz {

class cgndchapter;

class cgndbook {
public:
    cgndbook();
    ~cgndbook();
    cgndbook(const cgndbook&) = delete;
    cgndbook& operator=(const cgndbook&) = delete;

    const std::string& Title() const { return title_; }
    const std::string& CGLFileName() const { return file_; }
    int32_t Chapters() const { return count_; }
    // Error 9 for a number outside 1 to Chapters().
    cgndchapter& Chapters(int32_t index) const;
    const std::string& Copyright() const { return copyright_; }
    std::string Module() const { return "cgndbook"; }
    // Reads the head and every chapter; the file is closed again before it returns.
    void LoadBook(const std::string& path);
    // As LoadBook, but an error is raised to the caller instead of the error report.
    void LoadBookUnreported(const std::string& path);
    // As LoadBook, also reads the copyright, and keeps the file open until CloseBook.
    void OpenBook(const std::string& path);
    void CloseBook();
    // Whether the file is kept open (after OpenBook).
    bool IsOpen() const { return open_ != nullptr; }

    // The number at the start of a text, blanks in front skipped; 0 without one.
    static int32_t ReadNumber(const std::string& text);

private:
    void read_head(library::covb1cgl& library);
    void load_chapters(library::covb1cgl& library);

    std::string file_, title_, copyright_;
    int32_t count_ = 0;
    std::vector<std::unique_ptr<cgndchapter>> chapters_;
    std::unique_ptr<library::covb1cgl> open_;
};

// Blanks (character 32 only) removed from both ends.
std::string TrimBlanks(const std::string& text);

} // namespace notequiz
