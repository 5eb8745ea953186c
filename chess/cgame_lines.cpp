// The game's registry of lines: keys, lookups, the current line, creating, selecting and
// deleting lines, starting afresh and the moves made on the board.
#include "chess/cboard.h"
#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/igamecontrol.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "chess/spareblocks.h"
#include "common/cdebug.h"
#include "common/sametext.h"
#include "common/scopedvalue.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"

#include <algorithm>

namespace chess {

namespace {
bool chess_model_traces() {
    return common::TracerRef(BStatic::Tracer).get().Tracing();
}
constexpr const char* kModule = "CGame";
const std::string kCrLf = "\r\n";

bool all_digits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The castling rights an arbitrary position can hold: king and rook on their start squares.
std::string possible_rights(const std::string& image) {
    std::string s;
    if (image[4] == 'K' && image[7] == 'R') s += 'K';
    if (image[4] == 'K' && image[0] == 'R') s += 'Q';
    if (image[60] == 'k' && image[63] == 'r') s += 'k';
    if (image[60] == 'k' && image[56] == 'r') s += 'q';
    return s.empty() ? "-" : s;
}
} // namespace

std::string LineKey(int32_t n) {
    if (n < 1 || n > kMaxLineNumber) return {};
    std::string s(4, '0');
    for (size_t at = 4; n > 0; n /= 10)
        s[--at] = static_cast<char>('0' + n % 10);
    return s;
}

int32_t CGame::traced_game_lines() {
    return common::Guarded(Tracer(), kModule, "Get_GameLines", int32_t{0},
                           [&] { return static_cast<int32_t>(lines_.size()) - 1; });
}

std::string CGame::Get_UniqueKey() {
    return common::Guarded(Tracer(), kModule, "Get_UniqueKey", std::string(), [&] {
        // The viewer counts on without looking at the keys in use.
        if (key_counter_ == 0 && !viewer_) {
            for (int32_t i = 1; i <= Get_GameLines(); ++i) {
                const std::string key = lines_[i]->Get_GamelineKey();
                if (key != "MAIN" && all_digits(key))
                    key_counter_ = std::max(key_counter_, std::stoi(key));
            }
        }
        if (key_counter_ >= kMaxLineNumber)
            kernel::Raise(6, kModule,
                          "No more variations: the game has used all line keys up to 9999");
        ++key_counter_;
        return LineKey(key_counter_);
    });
}

namespace {
// Lines a key is looked for among without an index.
constexpr size_t kScannedLines = 8;
// Look-ups made by looking through the lines before more lines are indexed: an index costs
// as much as some dozens of looks through them, and a game often asks once or twice only
// (the main line after a load, the current line after a delete).
constexpr int32_t kScansBeforeIndex = 16;
} // namespace

// The index of the line of that key while every key is in place, 0 for none.
int32_t CGame::key_in_place(const std::string& key) const {
    if (key.size() != 4) return 0;
    if (common::SameKey(key, "MAIN")) return lines_.size() > 1 ? 1 : 0;
    // Four digits, each read at once: a character that is no digit reads as more than 9.
    const unsigned char* k = reinterpret_cast<const unsigned char*>(key.data());
    const unsigned d0 = k[0] - 48u, d1 = k[1] - 48u, d2 = k[2] - 48u, d3 = k[3] - 48u;
    if (d0 > 9 || d1 > 9 || d2 > 9 || d3 > 9) return 0;
    const size_t n = size_t(d0 * 1000 + d1 * 100 + d2 * 10 + d3);
    return n >= 2 && n < lines_.size() ? int32_t(n) : 0;
}

// The index of the line of that key, 0 for none; the keys read in place unless traced.
int32_t CGame::find_line(const std::string& key) {
    if (Tracer().Tracing()) {
        for (int32_t i = 1; i <= Get_GameLines(); ++i)
            if (lines_[i]->Get_GamelineKey() == key) return i;
        return 0;
    }
    if (keys_in_place_) return key_in_place(key);
    if (!key_index_.Made()) {
        // A few lines, or the first few look-ups, are looked through; then the lines are
        // indexed once.
        if (lines_.size() <= kScannedLines + 1 || ++unindexed_finds_ <= kScansBeforeIndex) {
            for (size_t i = 1; i < lines_.size(); ++i)
                if (common::SameKey(lines_[i]->GamelineKey(), key)) return static_cast<int32_t>(i);
            return 0;
        }
        unindexed_finds_ = 0;
        key_index_.StartMaking();
        for (size_t i = lines_.size() - 1; i >= 1; --i)
            key_index_.Put(lines_[i]->GamelineKey(), static_cast<int32_t>(i));
    }
    return key_index_.Find(key);
}

bool CGame::HoldsLine(cgameline& line) const {
    const int32_t i = line.Get_Index();
    return i >= 1 && size_t(i) < lines_.size() && lines_[size_t(i)].get() == &line;
}

std::shared_ptr<cgameline> CGame::GamelineKeyToLine(const std::string& key) {
    return common::Guarded(
        Tracer(), kModule, "GamelineKeyToLine", std::shared_ptr<cgameline>(),
        [&]() -> std::shared_ptr<cgameline> {
            const int32_t i = find_line(key);
            return i ? lines_[i] : nullptr;
        },
        key);
}

std::shared_ptr<igameline> CGame::GamelineKeyToObject(const std::string& key) {
    return common::Guarded(
        Tracer(), kModule, "GamelineKeyToObject", std::shared_ptr<igameline>(),
        [&]() -> std::shared_ptr<igameline> { return GamelineKeyToLine(key); }, key);
}

cgameline* CGame::LineOfKey(const std::string& key) {
    if (Tracer().Tracing()) return GamelineKeyToLine(key).get();
    const int32_t i = find_line(key);
    return i ? lines_[size_t(i)].get() : nullptr;
}

int32_t CGame::GamelineKeyToIndex(const std::string& key) {
    return common::Guarded(
        Tracer(), kModule, "GamelineKeyToIndex", int32_t{0},
        [&]() -> int32_t { return find_line(key); }, key);
}

std::shared_ptr<cgameline> CGame::Get_GameLine(int32_t lIndex) {
    return common::Guarded(
        Tracer(), kModule, "Get_GameLine", std::shared_ptr<cgameline>(),
        [&]() -> std::shared_ptr<cgameline> {
            if (lIndex < 1 || lIndex > Get_GameLines()) return nullptr;
            return lines_[lIndex];
        },
        lIndex);
}

std::string CGame::Get_GamelineKey(int32_t lIndex) {
    return common::Guarded(
        Tracer(), kModule, "Get_GamelineKey", std::string(),
        [&]() -> std::string {
            std::shared_ptr<cgameline> line = Get_GameLine(lIndex);
            return line ? line->Get_GamelineKey() : std::string();
        },
        lIndex);
}

std::shared_ptr<cgameline> CGame::Get_CurrentGameLine() {
    return common::Guarded(Tracer(), kModule, "Get_CurrentGameLine", std::shared_ptr<cgameline>(),
                           [&] { return current_game_line_; });
}

int32_t CGame::Get_CurrentLineIndex() {
    return common::Guarded(Tracer(), kModule, "Get_CurrentLineIndex", int32_t{0}, [&]() -> int32_t {
        if (!current_game_line_) return 0;
        return viewer_ ? current_game_line_->Get_Index()
                       : GamelineKeyToIndex(current_game_line_->Get_GamelineKey());
    });
}

void CGame::SelectGameLine(int32_t lIndex) {
    common::Guarded(
        Tracer(), kModule, "SelectGameLine",
        [&] {
            igametblboard* board = tbl_ ? tbl_->Get_GameTblBoard() : nullptr;
            if (board) board->Let_BoardVisible(false);
            SelectGameLineByIndex(lIndex, false);
            if (board) board->Let_BoardVisible(true);
        },
        lIndex);
}

void CGame::SelectGameLineByIndex(int32_t lIndex, bool keepCell) {
    common::Guarded(
        Tracer(), kModule, "SelectGameLineByIndex",
        [&] {
            if (current_game_line_ && current_game_line_->Get_MoveList())
                current_game_line_->Get_MoveList()->SaveTopRow();
            std::shared_ptr<cgameline> line = Get_GameLine(lIndex);
            if (!line) return;
            current_game_line_ = line;
            current_key_ = line->Get_GamelineKey();
            // The viewer's reader makes lines current without showing them.
            if (!(viewer_ && pgn_loading_)) line->ShowGameLine(keepCell);
        },
        lIndex, keepCell);
}

bool CGame::MakeCurrentUnshown(cgameline& line) {
    // Untraced, in the editor, the line at its own index: what selecting it does before its
    // list shows it, which the caller's list does itself.
    const int32_t at = line.Get_Index();
    if (viewer_ || Tracer().Tracing() || at < 1 || at > Get_GameLines() ||
        lines_[size_t(at)].get() != &line)
        return false;
    if (imovelist* left = current_game_line_ ? current_game_line_->Records() : nullptr)
        left->SaveTopRow();
    current_game_line_ = lines_[size_t(at)];
    current_key_ = line.GamelineKey();
    return true;
}

void CGame::SelectGameLineByObject(const std::shared_ptr<cgameline>& line, bool keepCell) {
    common::Guarded(
        Tracer(), kModule, "SelectGameLineByObject",
        [&] {
            // A line's own index is where it stands unless lines before it went since.
            const int32_t at = line ? line->Get_Index() : 0;
            if (at >= 1 && at <= Get_GameLines() && lines_[size_t(at)] == line) {
                SelectGameLineByIndex(at, keepCell);
                return;
            }
            for (int32_t i = 1; i <= Get_GameLines(); ++i)
                if (lines_[i] == line) {
                    SelectGameLineByIndex(i, keepCell);
                    return;
                }
        },
        keepCell);
}

void CGame::SelectGameLineByKey(const std::string& key) {
    common::Guarded(
        Tracer(), kModule, "SelectGameLineByKey",
        [&] {
            if (std::shared_ptr<cgameline> line = GamelineKeyToLine(key))
                SelectGameLineByObject(line, false);
        },
        key);
}

std::shared_ptr<cgameline> CGame::CreateGameLine(const std::string& key) {
    return common::Guarded(
        Tracer(), kModule, "CreateGameLine", std::shared_ptr<cgameline>(),
        [&] {
            const std::string_view k = movetext::TrimView(key);
            // Keys past "9999" (LineKey gives none) would repeat the keys of other lines.
            if (k.empty() || (k.size() > 4 && all_digits(k)))
                kernel::Raise(6, kModule, "Too many game lines: no line key after 9999");
            return add_line(key, [&](cgameline& line) {
                if (!line.TakeGamelineKey(k)) line.Let_GamelineKey(key);
            });
        },
        key);
}

std::shared_ptr<cgameline> CGame::CreateNumberedLine(int32_t n) {
    const auto key = [n] { return n == 1 ? std::string("MAIN") : LineKey(n); };
    if (Tracer().Tracing() || n < 1 || n > kMaxLineNumber) return CreateGameLine(key());
    return common::Guarded(Tracer(), kModule, "CreateGameLine", std::shared_ptr<cgameline>(), [&] {
        const bool inPlace = keys_in_place_ && lines_.size() == size_t(n);
        return add_line({}, [&](cgameline& line) {
            if (!line.TakeNumber(n)) line.Let_GamelineKey(key());
            keys_in_place_ = inPlace;
        });
    });
}

template <class Key>
std::shared_ptr<cgameline> CGame::add_line(const std::string& current, Key&& key) {
    std::shared_ptr<cgameline> line = new_line();
    lines_.push_back(line);
    line->Let_Index(Get_GameLines());
    keys_in_place_ = false;
    key(*line);
    if (Get_GameLines() == 1) {
        current_game_line_ = line;
        current_key_ = current.empty() ? line->GamelineKey() : current;
    }
    // The last line: an index made already keeps a key's first line.
    if (key_index_.Made()) key_index_.Add(line->GamelineKey(), Get_GameLines());
    line->Initialize(shared_from_this());
    if (viewer_) renumber();
    return line;
}

namespace {
// Spare boards and lines a game keeps at most: enough for the lines of a long annotated game.
constexpr size_t kSpareBoards = 1024;
constexpr size_t kSpareLines = 1024;

} // namespace

// A load makes and drops hundreds of lines: a clear keeps them, with their boards and
// executors, for the lines of the next game. A traced game makes each line anew.
std::shared_ptr<cgameline> CGame::new_line() {
    if (spare_lines_.empty() || Tracer().Tracing() || chess_model_traces())
        // New lines are made in spare blocks.
        return std::allocate_shared<cgameline>(SpareAllocator<cgameline>());
    std::shared_ptr<cgameline> line = std::move(spare_lines_.back());
    spare_lines_.pop_back();
    line->Renew();
    return line;
}

void CGame::release_line(std::shared_ptr<cgameline>& line) {
    if (!line) return;
    if (line.use_count() == 1 && spare_lines_.size() < kSpareLines && !Tracer().Tracing() &&
        line->Park()) {
        spare_lines_.push_back(std::move(line));
        return;
    }
    line->FreeObjects();
}

// A traced game makes and frees every board, so that its trace shows each step.
std::shared_ptr<CBoard> CGame::TakeBoard(igameline* line, bool* recycled) {
    if (recycled) *recycled = false;
    while (!spare_boards_.empty() && !Tracer().Tracing()) {
        std::shared_ptr<CBoard> board = std::move(spare_boards_.back());
        spare_boards_.pop_back();
        if (board->Recycle(line)) {
            if (recycled) *recycled = true;
            return board;
        }
    }
    auto board = std::make_shared<CBoard>(&Tracer());
    board->Setup(line);
    return board;
}

void CGame::KeepBoard(std::shared_ptr<CBoard> board) {
    if (!board) return;
    if (spare_boards_.size() < kSpareBoards && !Tracer().Tracing() &&
        &board->Tracer() == &Tracer() && board.use_count() == 1 && board->HasSquares()) {
        spare_boards_.push_back(std::move(board));
        return;
    }
    board->FreeObjects();
}

void CGame::DeleteGameLine(const std::shared_ptr<cgameline>& line) {
    delete_line(line, false);
}

void CGame::delete_line(const std::shared_ptr<cgameline>& line, bool cleared) {
    common::Guarded(Tracer(), kModule, "DeleteGameLine", [&] {
        if (!line || dropping_lines_) return;
        // Keeps the line alive while its sublines go.
        std::shared_ptr<cgameline> keep = line;
        if (std::shared_ptr<imovelist> list = keep->Get_MoveList()) {
            if (cleared)
                list->ClearMovelistAgain();
            else
                list->ClearMovelist();
        }
        if (keep->Get_RawMoveList()) keep->Get_RawMoveList()->ClearMovelist();
        size_t at = 0;
        for (size_t p = 1; p < lines_.size() && !at; ++p)
            if (lines_[p] == keep) at = p;
        if (viewer_ && !at) return;
        const std::shared_ptr<cgameline> current = current_game_line_;
        const std::string currentKey = current ? current->Get_GamelineKey() : std::string();
        keep->FreeObjects();
        if (at) {
            lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
            key_index_.Clear();
            keys_in_place_ = false;
        }
        if (viewer_) {
            current_game_line_.reset();
            current_key_.clear();
            for (size_t p = 1; p < lines_.size(); ++p)
                if (lines_[p] == current) {
                    current_game_line_ = current;
                    current_key_ = currentKey;
                }
            renumber();
        } else if (!currentKey.empty()) {
            current_key_ = currentKey;
            current_game_line_ = GamelineKeyToLine(currentKey);
        }
    });
}

void CGame::renumber() {
    for (size_t p = 1; p < lines_.size(); ++p)
        lines_[p]->Let_Index(static_cast<int32_t>(p));
}

void CGame::hide_grid() {
    if (!tbl_) return;
    if (itblgrid* g = tbl_->Get_TblGrid()) {
        g->Let_MoveGridVisible(false);
        g->Let_DividerVisible(false);
    }
}

void CGame::ClearGame() {
    common::Guarded(Tracer(), kModule, "ClearGame", [&] {
        if (std::shared_ptr<cgameline> main = Get_GameLine(1)) {
            std::shared_ptr<CBoard> board = main->Get_Board();
            // Where no one hears the list's selection of its home cell, a board that selection
            // paints whole is not cleared first: nothing would show it cleared.
            const bool unheard =
                board && tbl_ && !viewer_ && !Tracer().Tracing() && !Get_MoveSelectedHeard();
            // Without tables nothing shows the board. It is cleared once its line has let go
            // of it, unless it went to the spare boards, which come back empty.
            const bool unseen = board && !tbl_ && !Tracer().Tracing();
            const uint64_t paints = board ? board->WholePaints() : 0;
            // Before a load that shows its main line, the home selection's labels are kept
            // owed: that line paints them all again.
            const bool kept = unheard && load_follows_ && main->Get_MoveList() != nullptr;
            const uint64_t sets = board ? board->ArraySets() : 0;
            if (board) {
                // Squares show a highlight only on the tables of a displayed game.
                if (tbl_ && viewer_)
                    board->HighlightMoveSquares("", "");
                else if (tbl_)
                    board->ResetHighlight();
                if (!unheard && !unseen) board->ClearBoard();
            }
            const bool listed = main->Get_MoveList() != nullptr;
            // Unheard, from the main line, the variations that clear deletes go with the
            // other lines below: none is current, so deleting each one first shows nothing.
            if (listed) {
                common::ScopedValue<bool> drop(dropping_lines_,
                                               unheard && current_game_line_ == main);
                CBoard::LabelHold hold(kept ? board.get() : nullptr);
                main->Get_MoveList()->ClearMovelist();
            }
            if (kept) {
                board->KeepOwedLabels();
                kept_labels_ = board;
            }
            if (unheard && board->WholePaints() == paints && !(kept && board->ArraySets() != sets))
                board->ClearBoard();
            // The line's board alone holds it now, so that the game may keep it.
            const std::weak_ptr<CBoard> unseen_board = unseen ? board : nullptr;
            board.reset();
            if (viewer_) {
                if (main->Get_RawMoveList()) main->Get_RawMoveList()->ClearMovelist();
                if (tbl_ && tbl_->Get_TblGrid()) tbl_->Get_TblGrid()->Let_MoveGridRow(1);
            }
            // The viewer's grid has moved on since the list was cleared.
            delete_line(main, listed && !viewer_);
            if (std::shared_ptr<CBoard> left = unseen_board.lock())
                if (std::find(spare_boards_.begin(), spare_boards_.end(), left) ==
                    spare_boards_.end())
                    left->ClearBoard();
        }
        // Lines no move list reaches are untied too.
        for (size_t p = 1; p < lines_.size(); ++p)
            release_line(lines_[p]);
        lines_.assign(1, nullptr);
        key_index_.Clear();
        keys_in_place_ = true;
        current_game_line_.reset();
        hide_grid();
        if (tbl_) {
            if (itblcaptured* t = tbl_->Get_TblTaken()) t->Clear();
            if (itblcomments* c = tbl_->Get_TblComments()) c->Let_Comment("");
        }
        if (tags()) tags()->Reset();
        key_counter_ = 0;
    });
}

void CGame::NewGame() {
    common::Guarded(Tracer(), kModule, "NewGame", [&] {
        ClearGame();
        std::shared_ptr<cgameline> line = CreateGameLine("MAIN");
        Let_Changed(false);
        if (line) line->NewGame();
        // The dialog's board set-up marks the game changed; a new game is unchanged all the same.
        Let_Changed(false);
    });
}

void CGame::SetStartingPosition() {
    common::Guarded(Tracer(), kModule, "SetStartingPosition", [&] {
        ClearGame();
        if (std::shared_ptr<cgameline> line = CreateGameLine("MAIN")) {
            line->ClearLine();
            line->SetStartingPosition();
        }
    });
}

// A fresh game whose main line starts from the image, Black to move: the image is its start
// position as well as the position shown, so a save writes it.
void CGame::SetBoardImage(const std::string& szBoardImage) {
    common::Guarded(Tracer(), kModule, "SetBoardImage", [&] {
        if (szBoardImage.size() < 64) kernel::Raise(5, kModule, "A board image has 64 characters");
        const std::string image = szBoardImage.substr(0, 64);
        ClearGame();
        std::shared_ptr<cgameline> line = CreateGameLine("MAIN");
        if (!line) return;
        line->ClearLine();
        line->Let_FirstMoveNumber(1);
        line->Let_FirstMoveColor(2);
        imovelist* first = viewer_ ? line->Get_RawMoveList().get() : line->Get_MoveList().get();
        if (first) first->InitFirstRow();
        line->Let_BoardImage(image);
        line->Let_StartingBoard(image);
        if (image != kStartImage) line->Let_CastlingFlags(possible_rights(image));
    });
}

void CGame::DeletePrevious(int32_t lRow, int32_t lPrevious) {
    common::Guarded(
        Tracer(), kModule, "DeletePrevious",
        [&] {
            if (!current_game_line_ || !pgn_file_ || !current_game_line_->Get_MoveList() ||
                pgn_work_.Busy())
                return;
            const int32_t format = pgn_file_->Get_FileType();
            imovelist& list = *current_game_line_->Get_MoveList();
            const int32_t row = list.CurrentRow(), col = list.CurrentCol();
            std::string text, original;
            pgn_file_->GetSaveBuffer(text, row, col, format);
            pgn_file_->GetSaveBuffer(original, 0, 0, pqxpfImport);
            if (text.empty()) return;
            const bool wasChanged = Get_Changed();
            ClearGame();
            if (LoadPGNFromBuffer(text) == lrSuccess) {
                Let_Changed(true);
                return;
            }
            // The shortened game does not load: the game as it was comes back.
            const std::string why = Get_PGNErrorText();
            ClearGame();
            LoadPGNFromBuffer(original);
            if (wasChanged) Let_Changed(true);
            kernel::MsgBox("The moves before the selected move could not be deleted" +
                               (why.empty() ? std::string(".") : ": " + why) +
                               "\r\n\r\nThe game is unchanged.",
                           kernel::vbExclamation);
        },
        lRow, lPrevious);
}

bool CGame::Get_MoveSelectedHeard() {
    return control_ && control_->Get_MoveSelectedHeard();
}

void CGame::MoveSelectChange(int32_t& lRow, int32_t& lCol) {
    common::Guarded(
        Tracer(), kModule, "MoveSelectChange",
        [&] {
            if (control_) control_->MoveSelectChange(lRow, lCol);
        },
        lRow, lCol);
}

void CGame::ManMoved(const std::string& sourceSquare, const std::string& sourceMan,
                     const std::string& targetSquare, const std::string& targetMan) {
    common::Guarded(
        Tracer(), kModule, "ManMoved",
        [&] {
            if (current_game_line_)
                current_game_line_->ManMoved(sourceSquare, sourceMan, targetSquare, targetMan);
        },
        sourceSquare, sourceMan, targetSquare, targetMan);
}

void CGame::AddNullMove() {
    common::Guarded(Tracer(), kModule, "AddNullMove", [&] {
        if (current_game_line_) current_game_line_->AddNullMove();
    });
}

int32_t CGame::MakeANMove(const std::string& szSourceSquare, const std::string& szTargetSquare) {
    return common::Guarded(
        Tracer(), kModule, "MakeANMove", int32_t{0},
        [&] {
            if (current_game_line_) current_game_line_->MakeANMove(szSourceSquare, szTargetSquare);
            return 0;
        },
        szSourceSquare, szTargetSquare);
}

std::string CGame::VariationBuffer(int32_t lVariationIndex) {
    return common::Guarded(
        Tracer(), kModule, "VariationBuffer", std::string(),
        [&] {
            std::shared_ptr<cgameline> line = Get_GameLine(lVariationIndex);
            if (!line) return std::string();
            return line->Get_FENString() + kCrLf + line->Get_SaveBuffer(0, 0, pqxpfExport);
        },
        lVariationIndex);
}

} // namespace chess
