// The record of why the last PGN load of a game failed. Hosts read it through the game's
// PGNError; the loader and the line passes write it while a load runs. The record checks
// nothing: every setter stores its argument, and ErrorText is composed afresh on each read.
#pragma once

#include "chess/ipgnfile.h"
#include "common/assigntext.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace pgn {

class CPGNError final : public chess::ipgnerror {
public:
    bool Get_Error() override { return error_; }
    void Let_Error(bool v) { error_ = v; }
    int32_t Get_GameLineIndex() override { return game_line_index_; }
    void Let_GameLineIndex(int32_t v) { game_line_index_ = v; }
    int32_t Get_ChunkIndex() const { return chunk_index_; }
    void Let_ChunkIndex(int32_t v) { chunk_index_ = v; }
    // enumWBColor.
    int32_t Get_MoveColor() override { return move_color_; }
    void Let_MoveColor(int32_t v) { move_color_ = v; }
    int32_t Get_MoveNumber() override { return move_number_; }
    void Let_MoveNumber(int32_t v) { move_number_ = v; }
    std::string Get_PGNMove() override { return pgn_move_; }
    void Let_PGNMove(const std::string& v) { pgn_move_ = v; }
    // The same from a piece of a line's text, without a string made for it first.
    void TakePGNMove(std::string_view v) { common::AssignText(pgn_move_, v); }
    // The composed message: "Move [line][W|B|?]number 'text'" and then " is illegal." or ": "
    // and the description; the description alone when there is no move text.
    std::string Get_ErrorText() override;
    // Stores the description.
    void Let_ErrorText(const std::string& v) { description_ = v; }
    const std::string& Get_Description() const { return description_; }
    std::string Get_Module() const { return "CPGNError"; }

    // Every field back to its start value.
    void Clear();

private:
    bool error_ = false;
    int32_t game_line_index_ = 0;
    int32_t chunk_index_ = 0;
    int32_t move_color_ = 0;
    int32_t move_number_ = 0;
    std::string pgn_move_;
    std::string description_;
};

} // namespace pgn
