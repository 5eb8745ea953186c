/*
 * Takes a move text apart from its end towards its front. ParsePgn runs the steps in a fixed order
 * over the shared text_, and the strip steps remove their marks so that the next step finds its
 * own mark at the end. What is left becomes the base move. The steps set their results afresh on
 * every call, so one object can parse one move after another.
 */
#include "drills/notequiz/cpgnparse.h"

#include "frame/program.h"
#include "kernel/vbruntime.h"

#include <cctype>

namespace notequiz {
namespace {

constexpr const char* kObject = "cpgnparse";

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool is_piece_letter(char c) {
    char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u == 'Q' || u == 'R' || u == 'B' || u == 'N';
}

} // namespace

void cpgnparse::ParsePgn(const std::string& move) {
    frame::Traced(kObject, "ParsePgn", [&] {
        text_ = kernel::vb::Trim(move);
        // The order matters: in "exd8=Q+!" the "!" must go before the "+" can be seen, and the "+"
        // before the promotion. The base move ends as "ed8=Q".
        strip_opinion();
        set_and_strip_mate();
        set_and_strip_check();
        set_and_strip_ep();
        set_and_strip_promote();
        set_and_strip_capture();
        set_qualifier();
        base_ = text_;
    });
}

void cpgnparse::strip_opinion() {
    for (;;) {
        text_ = kernel::vb::Trim(text_);
        if (text_.empty()) break;
        char last = text_.back();
        // An "=" is dropped only as the last character; the one in "e8=Q" has the piece behind it
        // and stays for the promotion step.
        if (last != '!' && last != '?' && last != '=') break;
        text_.pop_back();
    }
    text_ = kernel::vb::Trim(text_);
}

// Drops the mark from the end of the text, then trims; whether it stood there.
bool cpgnparse::strip_tail(const std::string& mark) {
    if (!ends_with(text_, mark)) return false;
    text_ = kernel::vb::Trim(text_.substr(0, text_.size() - mark.size()));
    return true;
}

void cpgnparse::set_and_strip_mate() {
    text_ = kernel::vb::Trim(text_);
    // Mate is tested before check because "++" counts as mate: if the check step ran first,
    // "Qh7++" would lose one plus and read as a check.
    mate_ = strip_tail("#");
    if (strip_tail("++")) mate_ = true;
}

void cpgnparse::set_and_strip_check() {
    text_ = kernel::vb::Trim(text_);
    check_ = strip_tail("+");
}

void cpgnparse::set_and_strip_ep() {
    text_ = kernel::vb::Trim(text_);
    ep_ = false;
    static const char* const kForms[] = {"EP", "E.P.", "E.P", "EP.", "(EP)", "(E.P.)"};
    std::string up = kernel::vb::UCase(text_);
    for (const char* form : kForms) {
        std::string f = form;
        // The text must be longer than the form, so a text that is nothing but "ep" stays in the
        // base move.
        if (up.size() > f.size() && ends_with(up, f)) {
            text_ = text_.substr(0, text_.size() - f.size());
            ep_ = true;
            break;
        }
    }
    text_ = kernel::vb::Trim(text_);
}

void cpgnparse::set_and_strip_promote() {
    text_ = kernel::vb::Trim(text_);
    promote_ = false;
    promote_to_.clear();
    // The length test also keeps the index size() - 2 in range.
    if (text_.size() > 2) {
        if (text_[text_.size() - 2] == '=') {
            promote_ = true;
            promote_to_ = kernel::vb::UCase(text_.substr(text_.size() - 1));
            text_.resize(text_.size() - 2);
        } else if (is_piece_letter(text_.back())) {
            promote_ = true;
            promote_to_ = kernel::vb::UCase(text_.substr(text_.size() - 1));
            text_.pop_back();
        }
    }
    text_ = kernel::vb::Trim(text_);
    // The promotion is written back in one spelling, so "e8Q", "e8q" and "e8=Q" all give the base
    // move "e8=Q".
    if (promote_) text_ += "=" + promote_to_;
}

void cpgnparse::set_and_strip_capture() {
    text_ = kernel::vb::Trim(text_);
    capture_ = false;
    std::string up = kernel::vb::UCase(text_);
    size_t at = up.find('X');
    // A colon is looked for only when there is no x, and a single character is removed: "Nxe4" and
    // "N:e4" both become "Ne4".
    if (at == std::string::npos) at = up.find(':');
    if (at != std::string::npos) {
        capture_ = true;
        text_.erase(at, 1);
    }
    text_ = kernel::vb::Trim(text_);
}

void cpgnparse::set_qualifier() {
    text_ = kernel::vb::Trim(text_);
    qualified_ = false;
    qualifier_.clear();
    unqualified_ = text_;
    // With a leading piece letter, four or five characters leave one or two between the piece and
    // its target square: "Nbd7" gives "b" and "Nd7", "Qh4e1" gives "h4" and "Qe1". Only
    // unqualified_ loses them; text_ keeps them.
    if ((text_.size() == 4 || text_.size() == 5) && is_piece_letter(text_[0])) {
        qualified_ = true;
        if (text_.size() == 4) {
            qualifier_ = kernel::vb::LCase(text_.substr(1, 1));
            unqualified_ = text_.substr(0, 1) + text_.substr(2, 2);
        } else {
            qualifier_ = kernel::vb::LCase(text_.substr(1, 2));
            unqualified_ = text_.substr(0, 1) + text_.substr(3, 2);
        }
    }
    qualifier_ = kernel::vb::Trim(qualifier_);
    unqualified_ = kernel::vb::Trim(unqualified_);
    text_ = kernel::vb::Trim(text_);
}

} // namespace notequiz
