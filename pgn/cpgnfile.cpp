/*
 * Runs the loads and saves of one game's PGN text and keeps what the last of them left behind.
 * Both load entry points meet in one routine, which claims the game's work slot, drives a fresh
 * loader and then records the outcome. A save claims the same slot, so neither can start in the
 * middle of the other. The file stamp links the two: a load or a save to a file takes it, and the
 * next save compares it with the disk before writing.
 */
#include "pgn/cpgnfile.h"

#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/igamecontrol.h"
#include "chess/igametables.h"
#include "common/scopedvalue.h"
#include "pgn/cpgnload.h"
#include "pgn/cpgnsave.h"
#include "pgn/pgntrace.h"

#include <cerrno>

namespace pgn {

namespace {
constexpr const char* kModule = "cpgnfile";
constexpr const char* kCancelled = "The load was cancelled.";
} // namespace

cpgnfile::cpgnfile() = default;
cpgnfile::~cpgnfile() {
    if (scratch_board_) scratch_board_->FreeObjects();
}

std::shared_ptr<chess::CBoard> cpgnfile::ScratchBoard() {
    if (!scratch_board_) scratch_board_ = std::make_shared<chess::CBoard>();
    return scratch_board_;
}

// The slot belongs to the game when there is one, so whatever else works through that game's slot
// is held off too.
chess::PGNWork& cpgnfile::work() {
    return game_ ? game_->Get_PGNWork() : own_work_;
}

// One of path and text is set and the other null; a path wins.
int32_t cpgnfile::load(const std::string* path, const std::string* text) {
    // The shared pointer keeps the game alive until the load returns, even if a callback during a
    // yield lets go of it.
    std::shared_ptr<chess::CGame> game = game_ ? game_->shared_from_this() : nullptr;
    if (!game) return chess::lrNotPGNFile;
    chess::PGNWork::Scope reading = work().Read();
    if (!reading) return chess::lrLoadCancelled;
    cpgnload loader;
    loader.Let_Game(game, error_.get());
    // The game that handed the load on shows what was read and ends its loading state.
    loader.Let_GameShows(reading.Joined());
    loader.Let_AllowRetry(allow_retry_);
    loader.Let_Viewer(Get_Viewer());
    // The loader is a local, so the pointer to it must be put back on every way out, or CancelLoad
    // would reach a dead object.
    common::ScopedValue<cpgnload*> running(running_loader_, &loader);
    // Taken before the read, so that a change while it runs is noticed too.
    kernel::ReadFile read;
    if (path) read.Take(*path);
    int32_t result = path ? loader.LoadFromFile(*path, *this) : loader.LoadFromText(*text, *this);
    if (result == chess::lrSuccess) {
        file_name_ = path ? *path : std::string();
        read_ = read;
        encoding_ = loader.Get_Encoding();
        line_ends_lf_ = loader.Get_LineEndsLF();
        error_text_.clear();
    } else {
        // The encoding and line ends are left as they were, so after a failed load they still
        // describe the last successful one.
        file_name_.clear();
        read_.Forget();
        // The record describes the last move tried, which a cancel does not make wrong.
        error_text_ =
            result == chess::lrLoadCancelled ? std::string(kCancelled) : loader.Get_ErrorText();
    }
    return result;
}

bool cpgnfile::Get_Viewer() {
    chess::igamecontrol* control = game_ ? game_->Get_quillpad() : nullptr;
    return viewer_ || (control && control->Get_IsViewer());
}

int32_t cpgnfile::LoadFromFile(const std::string& path) {
    return common::Guarded(
        PGNTracer(), kModule, "LoadFromFile", int32_t{chess::lrNotPGNFile},
        [&] { return load(&path, nullptr); }, path);
}

int32_t cpgnfile::LoadFile(const std::string& text) {
    return common::Guarded(PGNTracer(), kModule, "LoadFile", int32_t{chess::lrNotPGNFile},
                           [&] { return load(nullptr, &text); });
}

void cpgnfile::CancelLoad() {
    common::Guarded(PGNTracer(), kModule, "CancelLoad", [&] {
        // This only passes the request on; the slot stays taken until the running load itself
        // returns.
        if (running_loader_) running_loader_->CancelLoad();
    });
}

int32_t cpgnfile::SaveFile(const std::string& path, int32_t row, int32_t col, int32_t format) {
    return common::Guarded(
        PGNTracer(), kModule, "SaveFile", int32_t{1},
        [&](int32_t& result) {
            chess::PGNWork::Scope saving = work().Begin(chess::PGNWork::Kind::Save);
            if (!saving) return;
            // A file changed on disk since its stamp was taken is not overwritten: the answer
            // stays 1 and errno tells the caller why. AcceptDiskChange renews the stamp.
            if (read_.ChangedBy(path)) {
                errno = ESTALE;
                return;
            }
            cpgnsave writer;
            writer.Let_Game(game_);
            result = writer.SavePGNFile(path, *this, format, row, col);
            if (result == 0) {
                file_name_ = path;
                // Without a new stamp, the next save would take this write for a change by someone
                // else.
                read_.Take(path);
                if (game_) game_->Let_Changed(false);
            }
        },
        path, row, col, format);
}

int32_t cpgnfile::GetSaveBuffer(std::string& text, int32_t row, int32_t col, int32_t format) {
    return common::Guarded(
        PGNTracer(), kModule, "GetSaveBuffer", int32_t{1},
        [&](int32_t& result) {
            chess::PGNWork::Scope saving = work().Begin(chess::PGNWork::Kind::Save);
            if (!saving) return;
            cpgnsave writer;
            writer.Let_Game(game_);
            // The file name, the stamp and the game's changed flag stay untouched, since nothing
            // reached a file.
            text = writer.GetSaveBuffer(*this, format, row, col);
            result = 0;
        },
        row, col, format);
}

void RegisterPGN() {
    chess::pgnservices s = chess::PGNServices();
    s.NewPGNFile = [] { return std::make_shared<cpgnfile>(); };
    chess::RegisterPGNServices(std::move(s));
}

} // namespace pgn
