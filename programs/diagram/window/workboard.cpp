// The copies of the diagram window in other programs: work boards opened on a position of
// the viewer, and the scan utility's "Board Position" dialog with its last position.
#include "programs/diagram/window/fdiagram.h"

#include "boarddisplay/cboard.h"
#include "common/globals.h"
#include "kernel/profile.h"

namespace diagram {

namespace {

constexpr const char* kStartImage = "RNBQKBNRPPPPPPPP"
                                    "                                "
                                    "pppppppprnbqkbnr";

std::string fit_image(std::string image) {
    image.resize(64, ' ');
    return image;
}

} // namespace

fDiagram& fDiagram::PopupWorkBoard(const std::string& caption, const std::string& image) {
    auto window = std::make_unique<fDiagram>(Variant::WorkBoard);
    fDiagram& board = *window;
    board.owns_itself_ = true;
    window.release();
    board.Load();
    board.SetCaption(caption);
    board.kept_image_ = fit_image(image);
    board.Board().Let_BoardImage(board.kept_image_);
    board.Show();
    return board;
}

void fDiagram::ShowDiagram() {
    Show(ui::vbModal);
}

std::string fDiagram::BoardImage() const {
    return table_ ? Board().Get_BoardImage() : std::string(64, ' ');
}

bool fDiagram::IsDefaultBoard() const {
    std::string image = BoardImage();
    return image == kStartImage || image == std::string(64, ' ');
}

// The stored image keeps its blanks: each stands for an empty square. The settings reader
// drops the apostrophes around it; the image is cut or padded to 64 squares.
std::string fDiagram::read_last_image() const {
    std::string image = kernel::ReadProfileString("Diagram", "LastImage", "", Globals::IniFile);
    if (image.size() >= 2 && image.front() == '\'' && image.back() == '\'')
        image = image.substr(1, image.size() - 2);
    return fit_image(image);
}

} // namespace diagram
