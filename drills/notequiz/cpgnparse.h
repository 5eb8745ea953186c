// A move written in SAN split into its base move and its marks (check, mate, en passant,
// promotion, capture, qualifier). A text filter, not a chess parser: it never looks at a
// board and accepts any text; what no step recognises stays in the base move.
#pragma once

#include <string>

namespace notequiz {

class cpgnparse {
public:
    void ParsePgn(const std::string& move);

    const std::string& Get_BaseMove() const { return base_; }
    bool Get_IsCheck() const { return check_; }
    bool Get_IsMate() const { return mate_; }
    bool Get_IsEP() const { return ep_; }
    bool Get_IsPromote() const { return promote_; }
    const std::string& Get_PromoteTo() const { return promote_to_; }
    bool Get_IsCapture() const { return capture_; }
    bool Get_IsQualified() const { return qualified_; }
    const std::string& Get_Qualifier() const { return qualifier_; }
    const std::string& Get_UnqualifiedMove() const { return unqualified_; }
    std::string Module() const { return "cpgnparse"; }

private:
    bool strip_tail(const std::string& mark);
    void strip_opinion();
    void set_and_strip_mate();
    void set_and_strip_check();
    void set_and_strip_ep();
    void set_and_strip_promote();
    void set_and_strip_capture();
    void set_qualifier();

    std::string text_, base_, promote_to_, qualifier_, unqualified_;
    bool check_ = false, mate_ = false, ep_ = false, promote_ = false, capture_ = false,
         qualified_ = false;
};

} // namespace notequiz
