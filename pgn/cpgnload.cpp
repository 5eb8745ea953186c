#include "pgn/cpgnload.h"

#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/cpgnmove.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "pgn/cpgnerror.h"
#include "pgn/cpgnfile.h"
#include "pgn/cpgnline.h"
#include "pgn/cpgntags.h"
#include "pgn/pgnevents.h"
#include "pgn/pgnhooks.h"
#include "pgn/pgnlexer.h"
#include "pgn/pgntext.h"
#include "pgn/pgntrace.h"
#include "pgn/pgnvariant.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace pgn {

namespace {
constexpr const char* kModule = "cpgnload";

const char* const kNoFile = "The file does not exist or is empty.";
const char* const kUnreadable = "The file cannot be read.";
const char* const kNoGame = "The text holds no PGN game.";
const char* const kTooManyLines = "PGN file format error (more than 9999 variations)";

// The whole file as bytes; false when it cannot be opened or read.
bool read_file(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    text.clear();
    text.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    bool ok = true;
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        text.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}
} // namespace

cpgnload::cpgnload() = default;

cpgnload::~cpgnload() {
    free_lines();
}

void cpgnload::Let_Game(const std::shared_ptr<chess::CGame>& game, CPGNError* error) {
    game_ = game;
    error_ = error;
}

std::string cpgnload::Get_ErrorText() const {
    return error_ ? error_->Get_ErrorText() : std::string();
}

cpgnline* cpgnload::Get_PGNLine(int32_t n) const {
    if (n < 1 || n > line_count_ || static_cast<size_t>(n) >= pgn_lines_.size()) return nullptr;
    return pgn_lines_[n].get();
}

void cpgnload::start(cpgnfile& file) {
    cancelled_ = false;
    pgn_file_ = &file;
    if (error_) error_->Clear();
}

int32_t cpgnload::LoadFromFile(const std::string& path, cpgnfile& file) {
    return common::Guarded(
        PGNTracer(), kModule, "LoadFromFile", int32_t{chess::lrNotPGNFile},
        [&](int32_t& result) {
            result = chess::lrSuccess;
            start(file);
            struct stat st;
            if (::stat(path.c_str(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_size == 0)) {
                result = chess::lrFileNotFound;
                if (error_) error_->Let_ErrorText(kNoFile);
            }
            std::string text;
            if (result == chess::lrSuccess) {
                file_name_ = path;
                // A folder, a file without read permission or a failed read is no game.
                if (!read_file(path, text)) {
                    result = chess::lrNotPGNFile;
                    if (error_) error_->Let_ErrorText(kUnreadable);
                } else if (text.empty()) {
                    result = chess::lrNotPGNFile;
                    if (error_) error_->Let_ErrorText(kNoGame);
                }
            }
            // The text read is the load's own: it is prepared in place, not copied.
            if (result == chess::lrSuccess) result = load_from_buffer(text, &text);
            pgn_file_ = nullptr;
        },
        path);
}

int32_t cpgnload::LoadFromText(const std::string& text, cpgnfile& file) {
    return common::Guarded(PGNTracer(), kModule, "LoadFromText", int32_t{chess::lrNotPGNFile},
                           [&](int32_t& result) {
                               start(file);
                               file_name_.clear();
                               result = load_from_buffer(text, nullptr);
                               pgn_file_ = nullptr;
                           });
}

int32_t cpgnload::load_from_buffer(std::string_view text, std::string* own) {
    int32_t result = chess::lrNotPGNFile;
    try {
        const std::string refused = pgntext::unread_encoding(text);
        if (!refused.empty()) {
            // Nothing is read from it: the game stays empty.
            if (error_) error_->Let_ErrorText(refused);
            end_loading();
            return result;
        }
        encoding_ = kernel::EncodingOf(text);
        line_ends_lf_ = text.find('\n') != std::string_view::npos &&
                        text.find("\r\n") == std::string_view::npos;
        line_count_ = 0;
        free_lines();
        // The game shows what was loaded once the reader has returned (CGame::load).
        result = complete_the_load(own ? pgntext::trimmed_pgn_buffer(std::move(*own))
                                       : pgntext::trimmed_pgn_buffer(text));
        if (!cancelled_ && game_ && game_->Get_GameLines() < 1) {
            if (result == chess::lrSuccess && error_ && error_->Get_Description().empty())
                error_->Let_ErrorText(kNoGame);
            result = chess::lrNotPGNFile;
        }
    } catch (...) {
        end_loading();
        free_lines();
        throw;
    }
    end_loading();
    free_lines();
    return result;
}

// The load's loading state ends with it, unless the game that handed the load on ends it
// once it has shown what was read.
void cpgnload::end_loading() {
    if (!game_) return;
    hooks::ProgressLoadEnded(game_->Progress());
    if (!game_shows_) game_->Let_PGNLoading(false);
}

int32_t cpgnload::complete_the_load(std::string text) {
    int32_t result = chess::lrSuccess;
    tags_ = pgn_file_ ? &pgn_file_->Tags() : nullptr;
    // The caller cleared the game (CGame::load).
    if (!game_shows_) game_->Let_PGNLoading(true);
    if (tags_) tags_->Reset();
    if (error_) error_->Let_Error(false);
    result = cancelled_ ? static_cast<int32_t>(chess::lrLoadCancelled)
                        : create_pgnlines(std::move(text));
    for (int32_t pass = 1; pass <= 3; ++pass) {
        if (result == chess::lrSuccess && !cancelled_) result = do_pass(pass);
        if (pass == 1 && result == chess::lrSuccess && !cancelled_) make_records();
        // The tags are stored once pass 2 has run: a game of another variant goes no further.
        if (pass == 2 && result == chess::lrSuccess && !cancelled_ && refuse_variant())
            return chess::lrNotPGNFile;
    }
    // A game cut at a move shows the variations it built as a whole game does.
    if (viewer_ && (result == chess::lrSuccess || result == chess::lrMoveError) && !cancelled_)
        do_pass_4();
    if (cancelled_) result = chess::lrLoadCancelled;
    return result;
}

bool cpgnload::refuse_variant() {
    const std::string* value = tags_ ? tags_->StoredValue("VARIANT") : nullptr;
    if (!value) return false;
    std::string refused = pgntext::unread_variant(*value);
    if (refused.empty()) return false;
    // Nothing is read from it: the game stays empty.
    game_->ClearGame();
    if (error_) {
        error_->Clear();
        error_->Let_ErrorText(refused);
    }
    return true;
}

int32_t cpgnload::create_pgnlines(std::string text) {
    int32_t fileType = pgn_file_ ? pgn_file_->Get_FileType() : 0;
    pgntext::drop_escape_lines(text);
    damaged_tags_ = pgntext::mend_damaged_tag_pairs(text);
    int32_t result = pgntext::prepare_pgn_buffer(text, fileType, viewer_);
    if (pgn_file_) pgn_file_->Let_FileType(fileType);
    if (result != chess::lrSuccess && error_) error_->Let_ErrorText(kNoGame);
    std::vector<pgntext::LineText> buffers;
    if (result == chess::lrSuccess) result = create_line_buffers(std::move(text), buffers);
    if (result == chess::lrSuccess) load_pgnlines(buffers);
    return result;
}

namespace {
// Whether a line of the shapes is long enough for storage of its own.
bool has_long_line(const pgntext::LineShapes& shapes) {
    return std::any_of(
        shapes.lines.begin(), shapes.lines.end(),
        [](const pgntext::LineShape& line) { return line.room >= pgntext::kOwnedLine; });
}
} // namespace

int32_t cpgnload::create_line_buffers(std::string text, std::vector<pgntext::LineText>& buffers) {
    if (cancelled_) return chess::lrLoadCancelled;
    // Untraced, the lines are cut in place from the game's text, unless one is long (a long
    // comment in it takes storage of its own).
    lines_shaped_ = false;
    bool whole = true;
    if (!PGNTracer().Tracing()) {
        whole = pgntext::ShapeVariations(text, shapes_);
        lines_shaped_ = whole && !has_long_line(shapes_);
        if (lines_shaped_) {
            source_ = std::move(text);
            line_count_ = static_cast<int32_t>(shapes_.lines.size());
            return chess::lrSuccess;
        }
        shapes_ = {};
    }
    if (whole) {
        std::vector<std::string> sources;
        sources.push_back(std::move(text));
        whole = pgntext::FlattenVariations(std::move(sources), line_block_, buffers);
    }
    if (!whole) {
        buffers.clear();
        std::string().swap(line_block_);
        line_count_ = 0;
        if (error_) {
            error_->Let_ErrorText(kTooManyLines);
            error_->Let_Error(true);
        }
        return chess::lrNotPGNFile;
    }
    line_count_ = static_cast<int32_t>(buffers.size());
    return chess::lrSuccess;
}

void cpgnload::load_pgnlines(std::vector<pgntext::LineText>& buffers) {
    pgn_lines_.clear();
    pgn_lines_.resize(static_cast<size_t>(line_count_) + 1);
    for (int32_t n = 1; n <= line_count_; ++n) {
        pgn_lines_[n] = std::make_unique<cpgnline>();
        pgn_lines_[n]->Initialize(n, game_, this);
        if (lines_shaped_)
            pgn_lines_[n]->Let_LineParts(source_, shapes_, static_cast<size_t>(n - 1));
        else
            pgn_lines_[n]->Let_LineBuffer(std::move(buffers[n - 1]));
    }
}

int32_t cpgnload::do_pass(int32_t pass) {
    if (line_count_ == 0) return chess::lrNotPGNFile;
    int32_t answer = chess::lrSuccess;
    for (int32_t n = 1; n <= line_count_; ++n) {
        cpgnline* line = pgn_lines_[n].get();
        active_line_ = line;
        answer = pass == 1 ? line->DoPass1() : pass == 2 ? line->DoPass2() : line->DoPass3();
        // A damaged tag pair fails the load once the tags are cut.
        if (pass == 1 && n == 1 && damaged_tags_ && error_ && !error_->Get_Error()) {
            error_->Let_ErrorText(kOpenTag);
            error_->Let_Error(true);
        }
        if (pass == 3) active_line_ = nullptr;
        // A line built asks nothing more of its pieces (its variations come after it). No
        // later line looks back at it, so only the viewer's pass 4 needs it again; untraced,
        // it goes at once rather than with the load (its end lets go of all it holds).
        if (pass == 3 && answer == chess::lrSuccess && !cancelled_) release_built(n);
        DoEvents();
        if (pass == 3 && cancelled_) answer = chess::lrLoadCancelled;
        if (answer != chess::lrSuccess) {
            int32_t next = n;
            if (pass == 3 && answer == chess::lrMoveError) answer = build_after_cut(n, next);
            // After a cancel, from the line that ran when it came.
            // The lines not built leave their boards as they stood before the load.
            for (int32_t later = next; pass == 3 && later <= line_count_; ++later)
                if (pgn_lines_[later]) pgn_lines_[later]->UndoFirstMoveFind();
            break;
        }
    }
    return answer;
}

// A line cut at a move it cannot play keeps what it read before it: the variations it
// linked before that move, and theirs, are built still, each as far as it reads. A variation
// whose first move its parent could not play opens at no move, and is not read. The lines not
// read keep their boards as they stood before the load; the error record names the first cut,
// as the load ends with it.
int32_t cpgnload::build_after_cut(int32_t cut, int32_t& next) {
    next = cut;
    if (!error_) return chess::lrMoveError;
    const CPGNError first = *error_;
    std::vector<int32_t> refused;
    const auto note_failure = [&](int32_t failed) {
        if (pgn_lines_[failed]) pgn_lines_[failed]->UndoFirstMoveFind();
        // A reference whose first move failed names the variation, not its own line.
        if (error_->Get_GameLineIndex() > failed) refused.push_back(error_->Get_GameLineIndex());
    };
    note_failure(cut);
    for (next = cut + 1; next <= line_count_; ++next) {
        cpgnline* line = pgn_lines_[next].get();
        if (!line) continue;
        if (!line->Get_Linked() ||
            std::find(refused.begin(), refused.end(), next) != refused.end()) {
            line->UndoFirstMoveFind();
            continue;
        }
        error_->Clear();
        active_line_ = line;
        const int32_t built = line->DoPass3();
        active_line_ = nullptr;
        if (cancelled_) break;
        if (built == chess::lrSuccess)
            release_built(next);
        else
            note_failure(next);
        DoEvents();
        if (cancelled_) break;
    }
    *error_ = first;
    return cancelled_ ? chess::lrLoadCancelled : chess::lrMoveError;
}

void cpgnload::release_built(int32_t n) {
    if (!viewer_ && !PGNTracer().Tracing())
        pgn_lines_[n].reset();
    else
        pgn_lines_[n]->ReleasePieces();
}

void cpgnload::make_records() {
    size_t count = 0;
    for (int32_t n = 1; n <= line_count_; ++n)
        count += pgn_lines_[n]->RecordCount();
    records_.Make(count);
}

void cpgnload::do_pass_4() {
    for (int32_t n = 1; n <= line_count_; ++n)
        pgn_lines_[n]->DoPass4();
}

void cpgnload::CancelLoad() {
    common::Guarded(PGNTracer(), kModule, "CancelLoad", [&] {
        cancelled_ = true;
        if (active_line_) active_line_->CancelLoad();
    });
}

std::shared_ptr<chess::CBoard> cpgnload::ScratchBoard() {
    if (!scratch_board_) {
        own_scratch_board_ = !pgn_file_;
        scratch_board_ = pgn_file_ ? pgn_file_->ScratchBoard() : std::make_shared<chess::CBoard>();
        scratch_board_->Let_FastLoad(game_ ? game_->Get_FastLoad() : false);
    }
    return scratch_board_;
}

std::shared_ptr<chess::cpgnmove> cpgnload::MoveParser() {
    if (!move_parser_) move_parser_ = std::make_shared<chess::cpgnmove>();
    return move_parser_;
}

void cpgnload::free_lines() {
    active_line_ = nullptr;
    records_.Release();
    for (auto& line : pgn_lines_)
        if (line) line->FreeObjects();
    pgn_lines_.clear();
    // No line points into the block or the game's text any more.
    std::string().swap(line_block_);
    std::string().swap(source_);
    shapes_ = {};
    lines_shaped_ = false;
    if (scratch_board_ && own_scratch_board_) scratch_board_->FreeObjects();
    scratch_board_.reset();
    move_parser_.reset();
}

} // namespace pgn
