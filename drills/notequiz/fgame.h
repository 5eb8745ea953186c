// The drill game source: a hidden window hosting the editor control kGame. It owns the
// drill book, loads one drill game at a time into the control and serves the moves of its
// main line as drill move records, in game order or at random, each handed-out move marked
// as used. The program has one, made at start-up (CreateGameSource) and dropped when the
// frame closes (ReleaseGameSource).
#pragma once

#include "common/ipgncontrolabend.h"
#include "drills/notequiz/cgndbook.h"
#include "drills/notequiz/drillmove.h"
#include "ui/form.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace quillpad {
class quillpad;
}

namespace notequiz {

class fgame : public ui::Form, public common::IPGNControlAbend {
public:
    // Loads the drill book of the program folder; a missing or damaged book, or one
    // without the games the drills need, raises an error with a clear description.
    fgame();
    ~fgame() override;

    void PGNControlAbend(const std::string& module, const std::string& routine, int32_t location,
                         int32_t number, const std::string& text) override;
    bool Get_RecycleMoves() const { return recycle_; }
    void Let_RecycleMoves(bool recycle) { recycle_ = recycle; }
    int32_t Get_NextSequentialMove();
    int32_t Get_RandomMove();
    int32_t Get_Moves() const { return moves_; }
    std::string Get_BeforeImage(int32_t index) const;
    std::string Get_FromSquare(int32_t index) const;
    std::string Get_ToSquare(int32_t index) const;
    std::string Get_AfterImage(int32_t index) const;
    std::string Get_PGNMove(int32_t index) const;
    std::string Get_Comment(int32_t index) const;
    int32_t Get_ColorToMove(int32_t index) const;
    // Each load gives 0. A game that cannot be loaded or has no moves leaves Moves at 0
    // and LastLoadError set; a message is the caller's to show.
    int32_t LoadGame(const std::string& name);
    int32_t LoadBasicGame(const std::string& name);
    int32_t LoadDrillGame();
    void CancelLoad();
    std::string Get_Module() const { return "fgame"; }

    // Why the last load gave no moves ("" after a load with moves, or a cancelled one).
    const std::string& LastLoadError() const { return load_error_; }
    int32_t DrillGameCount() const { return drill_games_; }
    const cgndbook& Book() const { return book_; }
    quillpad::quillpad& kGame() { return *kGame_; }
    // Seeds the generator (tests).
    void Seed(uint32_t seed) { random_.seed(seed); }
    // 0 <= r < 1.
    double Rnd();
    // Closes the drill book (the window's unload).
    void Form_QueryUnload();

private:
    int32_t random_draw(int32_t count);
    int32_t random_move_down(int32_t index) const;
    int32_t random_move_up(int32_t index) const;
    int32_t random_game();
    void load_move_details();
    void reset_used();
    const DrillMove* record(int32_t index) const;
    // That field of the record; "" outside 1 to Moves.
    std::string field(int32_t index, std::string DrillMove::*member) const;
    // Loads the PGN text (or the file when fromFile) and rebuilds the table.
    void load(const std::string& what, bool fromFile, bool seedWhenCancelled);
    void seed_from_clock();

    std::unique_ptr<quillpad::quillpad> kGame_;
    cgndbook book_;
    std::string book_path_, load_error_;
    int32_t drill_games_ = 0;
    std::vector<bool> game_used_;
    std::vector<DrillMove> table_; // index 0 unused
    int32_t moves_ = 0, position_ = 0;
    bool recycle_ = false, loading_ = false, cancel_ = false, crash_reported_ = false;
    bool closed_ = false;
    std::mt19937 random_;
};

// The name of the drill book in the program folder.
inline constexpr const char* kDrillBookName = "notequiz.fil";
// The folder of PGN files under the program folder that LoadGame reads (the program file
// itself is "notequiz", so the folder carries a name of its own).
inline constexpr const char* kGameFolder = "notequiz-games";
// The basic game every basic drill loads.
inline constexpr const char* kBasicGameName = "gnbx";

// The program's one game source, or none.
fgame* GameSource();
// Creates it (start-up step 103): raises when the drill book cannot serve the drills.
void CreateGameSource();
void ReleaseGameSource();

} // namespace notequiz
