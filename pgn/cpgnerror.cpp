#include "pgn/cpgnerror.h"

#include "pgn/pgntrace.h"

namespace pgn {

std::string CPGNError::Get_ErrorText() {
    return common::Guarded(PGNTracer(), "CPGNError", "Get_ErrorText", std::string(),
                           [&](std::string& result) {
                               std::string head;
                               if (!pgn_move_.empty()) {
                                   head = "Move ";
                                   if (game_line_index_ >= 2)
                                       head += std::to_string(game_line_index_ - 1);
                                   head += move_color_ == 1 ? "W" : move_color_ == 2 ? "B" : "?";
                                   head += std::to_string(move_number_);
                                   head += " '" + pgn_move_ + "'";
                               }
                               if (description_.empty())
                                   result = head + " is illegal.";
                               else if (!head.empty())
                                   result = head + ": " + description_;
                               else
                                   result = description_;
                           });
}

void CPGNError::Clear() {
    error_ = false;
    game_line_index_ = 0;
    chunk_index_ = 0;
    move_color_ = 0;
    move_number_ = 0;
    pgn_move_.clear();
    description_.clear();
}

} // namespace pgn
