/*
 * Holds the drill book and a chess control, loads one game at a time and hands out its moves. The
 * three public loaders find the PGN text or file and pass it to load, which lets the control parse
 * it and then copies the moves into table_. Get_NextSequentialMove and Get_RandomMove give out
 * indexes from 1 to moves_, with 0 for none, and the getters read the move at such an index. Both
 * ways of drawing share the Used marks. CancelLoad can stop a load under way, and load_error_
 * keeps the reason when a load gives no usable game.
 */
#include "drills/notequiz/fgame.h"

#include "chess/cgame.h"
#include "chess/cmovedetail.h"
#include "chess/imovelist.h"
#include "com/propertybag.h"
#include "common/bgenutil.h"
#include "common/globals.h"
#include "controls/quillpad/quillpad.h"
#include "controls/table/ctblcaptured.h"
#include "drills/notequiz/cgndchapter.h"
#include "frame/covfonts.h"
#include "frame/fcrashbox.h"
#include "frame/program.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "ui/app.h"

#include <cctype>
#include <cmath>
#include <ctime>

namespace notequiz {
namespace {

constexpr const char* kObject = "fgame";
// The single instance that GameSource hands out. It is null before CreateGameSource and after
// ReleaseGameSource, so callers must be ready for null.
std::unique_ptr<fgame> g_source;

// Why the book cannot serve the drills, or "" when it can.
std::string book_problem(const cgndbook& book, const std::string& path) {
    if (!BGenUtil::FileExists(path)) return "The drill book " + path + " is missing.";
    // The count comes first because the tests below ask for chapters 2 and 1, which is valid only
    // when the book holds at least two.
    if (book.Chapters() < 2)
        return "The drill book " + path + " is damaged: it holds no chapters of drill games.";
    if (book.Chapters(2).Games() < 1)
        return "The drill book " + path + " is damaged: its chapter of drill games is empty.";
    if (book.Chapters(1).GameNumber(std::string(kBasicGameName) + ".pgn") == 0)
        return "The drill book " + path + " is damaged: the basic game \"" + kBasicGameName +
               "\" is missing.";
    return {};
}

} // namespace

fgame* GameSource() {
    return g_source.get();
}

void CreateGameSource() {
    // The old instance goes before the new one is built, so two never hold the book at once, and
    // g_source stays null if the constructor raises an error.
    g_source.reset();
    g_source = std::make_unique<fgame>();
}

void ReleaseGameSource() {
    if (g_source) g_source->Form_QueryUnload();
    g_source.reset();
}

fgame::fgame() : ui::Form("fgame") {
    book_path_ = BGenUtil::PathJoin(Globals::AppFolder, kDrillBookName);
    // The book is read here without the error report: the trace writer does not exist yet,
    // and a book that cannot serve the drills must stop the start-up with a clear message.
    std::string problem;
    try {
        book_.LoadBookUnreported(book_path_);
        problem = book_problem(book_, book_path_);
    } catch (const kernel::RuntimeError& e) {
        problem = "The drill book " + book_path_ + " is damaged: " + e.Description;
    }
    // An error raised here leaves the constructor, so no half-built window remains and the message
    // reaches the caller of CreateGameSource.
    if (!problem.empty()) kernel::Raise(53, kObject, problem);
    drill_games_ = book_.Chapters(2).Games();
    // Games are numbered from 1, so there is one slot more than games and slot 0 is not used.
    // table_ keeps an empty slot 0 for the same reason.
    game_used_.assign(size_t(drill_games_) + 1, false);
    table_.resize(1);
    seed_from_clock();

    SetBackColor(0xC0C0C0);
    kGame_ = std::make_unique<quillpad::quillpad>(*this, "kGame");
    com::LoadProperties(*kGame_, nullptr);
    // Failures inside the control arrive at PGNControlAbend through this link.
    kGame_->SetAbendNotify(this);
    frame::covfonts fonts;
    std::string name = fonts.Get_FontName(), chars = fonts.Get_FontString();
    kGame_->Let_ChessFontName(name);
    kGame_->Let_ChessFontString(chars);
    if (table::CTblCaptured* captured = kGame_->Get_Captured()) {
        captured->Let_ManSize(18);
        captured->Let_Visible(false);
    }
}

fgame::~fgame() {
    // The control reports to this window: it must not do so while the window goes.
    kGame_->SetAbendNotify(nullptr);
    kGame_.reset();
}

void fgame::Form_QueryUnload() {
    frame::Traced(kObject, "Form_QueryUnload", [&] {
        // ReleaseGameSource calls this method directly, so the flag keeps the book from being
        // closed a second time if the window is also asked to unload.
        if (closed_) return;
        closed_ = true;
        book_.CloseBook();
    });
}

double fgame::Rnd() {
    // The result runs from 0 up to, but not including, 1.
    return std::generate_canonical<double, 32>(random_);
}

void fgame::seed_from_clock() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The seed is the number of seconds since local midnight: 13:05:10 gives 46800 + 300 + 10 =
    // 47110.
    random_.seed(uint32_t(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec));
}

// r * count + 1, rounded half to even, kept within 1 to count.
int32_t fgame::random_draw(int32_t count) {
    double r = Rnd();
    // With count 4, r = 0.1 gives 1.4 and so 1, r = 0.6 gives 3.4 and so 3, and r = 0.9 gives 4.6,
    // which rounds to 5 and is cut to 4. The upper limit is therefore met in normal use, and
    // callers index their tables with the result unchecked.
    int32_t index = int32_t(std::nearbyint(r * count + 1));
    if (index < 1) index = 1;
    if (index > count) index = count;
    return index;
}

// The range test for reading a move: slot 0 and anything above moves_ give nullptr. The pointer
// goes stale when a load replaces table_, so it must not be kept.
const DrillMove* fgame::record(int32_t index) const {
    if (index < 1 || index > moves_) return nullptr;
    return &table_[size_t(index)];
}

// Takes the wanted text as a pointer to member, so all the text getters share one range test and
// give an empty string for an index without a move.
std::string fgame::field(int32_t index, std::string DrillMove::*member) const {
    const DrillMove* m = record(index);
    return m ? m->*member : std::string();
}

std::string fgame::Get_BeforeImage(int32_t index) const {
    return field(index, &DrillMove::BeforeImage);
}

std::string fgame::Get_FromSquare(int32_t index) const {
    return field(index, &DrillMove::FromSquare);
}

std::string fgame::Get_ToSquare(int32_t index) const {
    return field(index, &DrillMove::ToSquare);
}

std::string fgame::Get_AfterImage(int32_t index) const {
    return field(index, &DrillMove::AfterImage);
}

std::string fgame::Get_PGNMove(int32_t index) const {
    return field(index, &DrillMove::PGNMove);
}

std::string fgame::Get_Comment(int32_t index) const {
    return field(index, &DrillMove::Comment);
}

int32_t fgame::Get_ColorToMove(int32_t index) const {
    const DrillMove* m = record(index);
    return m ? m->MoveColor : 0;
}

void fgame::reset_used() {
    for (int32_t i = 1; i <= moves_; ++i)
        table_[size_t(i)].Used = false;
}

int32_t fgame::Get_NextSequentialMove() {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_NextSequentialMove", [&] {
        if (moves_ < 1) return int32_t{0}; // no game: nothing to hand out
        // position_ is the index handed out last, 0 before the first call. With three moves the
        // calls give 1, 2, 3 and then 1 again when recycle_ is set; otherwise they give 0 from the
        // fourth call on.
        ++position_;
        int32_t result = 0;
        if (position_ <= moves_) {
            result = position_;
        } else if (recycle_) {
            // The marks of the finished round must go too, or Get_RandomMove would still see every
            // move as used.
            reset_used();
            position_ = 1;
            result = 1;
        }
        if (result > 0) table_[size_t(result)].Used = true;
        return result;
    });
}

// Down means towards the end of the game and up towards move 1. Both searches start next to index,
// not at it, and return 0 when that side has no free move.
int32_t fgame::random_move_down(int32_t index) const {
    for (int32_t i = index + 1; i <= moves_; ++i)
        if (!table_[size_t(i)].Used) return i;
    return 0;
}

int32_t fgame::random_move_up(int32_t index) const {
    for (int32_t i = index - 1; i >= 1; --i)
        if (!table_[size_t(i)].Used) return i;
    return 0;
}

int32_t fgame::Get_RandomMove() {
    return frame::TracedValue(Globals::TraceOn, kObject, "Get_RandomMove", [&] {
        if (moves_ < 1) return int32_t{0};
        // The second pass is reached only after reset_used, when every move is free, so its first
        // draw is taken as it stands.
        for (int pass = 0; pass < 2; ++pass) {
            int32_t index = random_draw(moves_);
            int32_t found = index;
            if (table_[size_t(index)].Used) {
                // A used index moves to the nearest free one on one side, and to the other side
                // only if the first has none. Odd indexes try the earlier moves first, even ones
                // the later: with 4 and 5 used, a draw of 5 gives 3 and a draw of 4 gives 6, if
                // those are free.
                if (index % 2 == 1) {
                    found = random_move_up(index);
                    if (!found) found = random_move_down(index);
                } else {
                    found = random_move_down(index);
                    if (!found) found = random_move_up(index);
                }
            }
            if (found > 0) {
                table_[size_t(found)].Used = true;
                return found;
            }
            // Both searches came back empty, so every move has been used; without recycling, 0
            // tells the caller that the round is over.
            if (!recycle_) return int32_t{0};
            reset_used(); // every move was used: start again once
        }
        return int32_t{0};
    });
}

int32_t fgame::random_game() {
    if (drill_games_ < 1) return 0;
    bool any_free = false;
    for (int32_t i = 1; i <= drill_games_; ++i)
        any_free = any_free || !game_used_[size_t(i)];
    // Every game used in this run: clear the marks and start the round again.
    if (!any_free) game_used_.assign(size_t(drill_games_) + 1, false);
    int32_t n = random_draw(drill_games_);
    // The loop can end because at least one game is free by now and random_draw can reach every
    // number from 1 to drill_games_.
    while (game_used_[size_t(n)])
        n = random_draw(drill_games_);
    // Marked before the game is loaded, so a game whose load fails or is stopped still counts as
    // used in this round.
    game_used_[size_t(n)] = true;
    return n;
}

void fgame::load_move_details() {
    // The moves are gathered in a table of their own, with the empty slot 0 in place, and table_
    // is replaced only at the end. Until then the getters still serve the previous game.
    std::vector<DrillMove> table(1);
    std::shared_ptr<chess::CGame> game = kGame_->Get_Game();
    std::shared_ptr<chess::imovelist> list = game ? game->Get_MoveList() : nullptr;
    int32_t last = list ? list->LastGridRow() : 0;
    // The walk ends at the first cell the list does not hold.
    bool ended = false;
    for (int32_t row = 1; row <= last && !cancel_ && !ended; ++row) {
        for (int32_t col = 1; col <= 2 && !cancel_; ++col) {
            chess::imovecell* cell = list->MoveCell(row, col);
            if (!cell) {
                ended = true;
                break;
            }
            // Cells that hold no move, or have no detail, take no index, so indexes count moves
            // and not grid cells. Rows are read from left to right, which keeps the moves in
            // playing order.
            if (cell->CellType() != chess::ctMove) continue;
            std::shared_ptr<chess::CMoveDetail> detail = cell->MoveDetail();
            if (!detail) continue;
            DrillMove m;
            m.MoveColor = detail->Get_MoveColor();
            m.BeforeImage = detail->Get_BoardImage(chess::mdbaBefore);
            m.FromSquare = detail->Get_MoveSquare(chess::mdbaBefore);
            m.ToSquare = detail->Get_MoveSquare(chess::mdbaAfter);
            m.AfterImage = detail->Get_BoardImage(chess::mdbaAfter);
            m.PGNMove = detail->Get_PGNMove();
            m.Comment = detail->Get_Comment();
            table.push_back(std::move(m));
        }
    }
    if (cancel_) return; // a stopped load leaves the previous game in place
    table_ = std::move(table);
    // Slot 0 is not a move, so the count is one less than the size.
    moves_ = int32_t(table_.size()) - 1;
}

void fgame::load(const std::string& what, bool fromFile, bool seedWhenCancelled) {
    // Clears a stop asked for before this load began; only a CancelLoad made from here on has an
    // effect.
    cancel_ = false;
    // While this is set, CancelLoad also tells the control's game to stop parsing.
    loading_ = true;
    std::shared_ptr<chess::CGame> game = kGame_->Get_Game();
    int32_t result = chess::lrSuccess;
    if (game) result = fromFile ? game->LoadPGNFile(what) : game->LoadPGNFromBuffer(what);
    loading_ = false;
    if (!cancel_) {
        // The table is rebuilt even when the loader reports an error, so it then holds whatever
        // moves the control's list has, and load_error_ tells why the load failed. Without a game
        // object the table ends up empty.
        load_move_details();
        // A game that does not load says why, as its loader tells it.
        std::string why = result != chess::lrSuccess && game ? game->Get_PGNErrorText() : "";
        if (!why.empty())
            load_error_ = why;
        else if (moves_ < 1)
            load_error_ = "The drill game has no moves.";
    }
    // After a stopped load the previous game stays. The book loaders pass false and leave its
    // position and random sequence alone, while LoadGame passes true and so starts it again from
    // the first move.
    if (!cancel_ || seedWhenCancelled) {
        seed_from_clock();
        position_ = 0;
    }
}

int32_t fgame::LoadGame(const std::string& name) {
    frame::Traced(kObject, "LoadGame", [&] {
        load_error_.clear();
        std::string folder = BGenUtil::PathJoin(Globals::AppFolder, kGameFolder);
        std::string path = BGenUtil::PathJoin(folder, name + ".pgn");
        if (!BGenUtil::FileExists(path)) {
            // moves_ and table_ are cleared together, here and in the other loaders: the draw
            // methods index table_ up to moves_ without a further test.
            moves_ = 0;
            table_.resize(1);
            load_error_ = "The game file " + path + " is missing.";
            position_ = 0;
            return;
        }
        load(path, true, true);
    });
    return 0;
}

int32_t fgame::LoadBasicGame(const std::string& name) {
    frame::Traced(kObject, "LoadBasicGame", [&] {
        load_error_.clear();
        std::string title = TrimBlanks(name) + ".pgn";
        cgndchapter& chapter = book_.Chapters(1);
        // Games are looked up by title with the ".pgn" ending, and 0 means there is none. Chapter
        // 1 holds these named games, chapter 2 the ones LoadDrillGame draws from.
        if (chapter.GameNumber(title) == 0) {
            moves_ = 0;
            table_.resize(1);
            load_error_ = "The drill book holds no basic game \"" + TrimBlanks(name) + "\".";
            return;
        }
        load(chapter.PGNString(title), false, false);
    });
    return 0;
}

int32_t fgame::LoadDrillGame() {
    frame::Traced(kObject, "LoadDrillGame", [&] {
        load_error_.clear();
        int32_t n = random_game();
        if (n < 1) {
            moves_ = 0;
            table_.resize(1);
            load_error_ = "The drill book holds no drill games.";
            return;
        }
        // Here the game is fetched by its number in the chapter, not by title.
        load(book_.Chapters(2).PGNString(n), false, false);
    });
    return 0;
}

void fgame::CancelLoad() {
    frame::Traced(kObject, "CancelLoad", [&] {
        // The flag is set even when the parser is no longer running, because load_move_details
        // tests it between cells and then leaves the old table in place.
        cancel_ = true;
        if (loading_) {
            if (std::shared_ptr<chess::CGame> game = kGame_->Get_Game()) game->CancelPGNLoad();
        }
    });
}

void fgame::PGNControlAbend(const std::string& module, const std::string& routine, int32_t location,
                            int32_t number, const std::string& text) {
    if (crash_reported_) return;
    // Set before anything else, because DoEvents and the crash box can let further reports in;
    // those return at once, and only the first failure is shown.
    crash_reported_ = true;
    try {
        if (std::shared_ptr<chess::CGame> game = kGame_->Get_Game()) game->CancelPGNLoad();
        ui::DoEvents();
    } catch (...) {
    }
    // A separate block, so that trouble while stopping the load does not keep the crash box from
    // being shown. Errors are swallowed in both blocks, since this method is called from a control
    // that has already failed.
    try {
        frame::fcrashbox box;
        box.Component = kernel::vb::UCase("notequiz") + " kGame";
        box.Version = kGame_->Get_Version();
        box.ErrModule = module;
        box.Routine = routine;
        box.Location = location;
        box.ErrorNumber = number;
        box.ErrorText = text;
        box.ShowCrash();
    } catch (...) {
    }
}

} // namespace notequiz
