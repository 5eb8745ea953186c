// A PGN file object for the game's tests: a tag set, a writer that assembles the tag
// section, the one set-up/FEN pair and the line's movetext as the PGN writer does, and a
// small reader that plays a text back into the game through its registry and lines (moves
// decoded with the SAN decoder, variations through the grid list's insertion). A text the
// reader cannot take gives lrMoveError with the reason.
#pragma once

#include "chess/cpgnmove.h"
#include "game_fixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

namespace chess::gametest {

// Keeps the tags in the order they were added, which is also the order GetSaveBuffer writes them.
// Names are matched without regard to case or outer spaces.
struct Tags : ipgntags {
    std::vector<std::pair<std::string, std::string>> List;
    int Views = 0, Edits = 0;
    bool ChangeOnEdit = false, ChangedLast = false;
    static std::string lower(std::string s) {
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char above 127 can have.
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
    void Reset() override {
        List.clear();
        for (const char* n : {"Event", "Site", "Date", "Round", "White", "Black", "Result"})
            List.push_back({n, ""});
    }
    // An absent tag and a tag with an empty value both give an empty string, so the result does
    // not tell them apart.
    std::string Get_TagValue(const std::string& name) override {
        for (auto& [n, v] : List)
            if (lower(movetext::Trim(n)) == lower(movetext::Trim(name))) return v;
        return {};
    }
    // Takes off at most one quote at each end, after trimming, so spaces inside the quotes
    // survive. A known tag keeps its place and its spelling: setting "event" changes the value of
    // "Event". An unknown one goes to the end.
    void Let_TagValue(const std::string& name, const std::string& value) override {
        std::string v = movetext::Trim(value);
        if (!v.empty() && v.front() == '"') v.erase(0, 1);
        if (!v.empty() && v.back() == '"') v.pop_back();
        for (auto& [n, old] : List)
            if (lower(movetext::Trim(n)) == lower(movetext::Trim(name))) {
                old = v;
                return;
            }
        List.push_back({movetext::Trim(name), v});
    }
    void EditTags(CGame&, bool) override {
        ++Edits;
        // Assigned on every edit, so an edit that changes nothing clears the mark left by an
        // earlier one.
        ChangedLast = ChangeOnEdit;
        if (ChangeOnEdit) Let_TagValue("Event", "Edited");
    }
    void ViewTags(CGame&) override { ++Views; }
    bool Get_Changed() override { return ChangedLast; }
};

class PGNFile : public ipgnfile {
public:
    Tags TagSet;
    // Not owned. It must be set through Let_Game before a load or save, since both use it without
    // a check.
    CGame* Game = nullptr;
    int32_t FileType = 0;
    std::string Error;
    bool Retry = false;
    int Cancels = 0;
    std::string LastText;             // what the last load was given
    int FailLoads = 0;                // loads still to refuse
    std::function<void()> DuringLoad; // run once inside the next load, as a window event would

    PGNFile() { TagSet.Reset(); }
    void Let_Game(CGame* game) override { Game = game; }
    ipgntags* Get_PGNTags() override { return &TagSet; }
    void Let_AllowRetry(bool a) override { Retry = a; }
    int32_t LoadFromFile(const std::string& path) override {
        // Binary mode keeps the CR LF pairs that the comment reader looks for. An unreadable file
        // and an empty one are refused alike, before LoadFile runs, so the game and LastText stay
        // as they were.
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        if (!in || ss.str().empty()) {
            Error = "File not found";
            return lrFileNotFound;
        }
        return LoadFile(ss.str());
    }
    int32_t LoadFile(const std::string& text) override;
    void CancelLoad() override { ++Cancels; }
    std::string Get_ErrorText() override { return Error; }
    std::shared_ptr<ipgnerror> Get_PGNError() override { return nullptr; }
    int32_t Get_FileType() override { return FileType; }
    int32_t SaveFile(const std::string& path, int32_t row, int32_t col, int32_t format) override {
        std::string text;
        GetSaveBuffer(text, row, col, format);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) return 1;
        out << text;
        if (!out) return 1;
        FileType = format;
        // Reached after the write has reported no failure; the two returns above leave the file
        // type and the game's changed mark as they were.
        Game->Let_Changed(false);
        return 0;
    }
    int32_t GetSaveBuffer(std::string& text, int32_t row, int32_t col, int32_t format) override {
        const bool exp = format == pqxpfExport;
        const std::string crlf = "\r\n";
        // The export format puts the tags, and the set-up pair if there is one, on a single line
        // parted by spaces; other formats give each tag its own line. A game without a main line
        // yields the tags alone and still returns 0.
        std::string tags;
        for (auto& [n, v] : TagSet.List)
            tags += "[" + n + " \"" + v + "\"]" + (exp ? " " : crlf);
        text = movetext::Trim(tags);
        std::shared_ptr<cgameline> main = Game->Get_GameLine(1);
        if (!main) return 0;
        // One set-up/FEN pair: the start of the text written.
        std::string fen = row == 0 ? main->Get_FENString() : main->Get_PositionFENString(row, col);
        // Without a FEN no pair is written, but the export format still needs the line break that
        // parts the tags from the movetext.
        if (fen.empty())
            text += exp ? crlf : "";
        else if (exp)
            text += " " + kSetupTag + " " + fen + crlf;
        else
            text += kSetupTag + crlf + fen + crlf;
        text += main->Get_MoveText(row, col, format) + " " + Game->Get_Result();
        if (!exp) text += crlf;
        return 0;
    }

private:
    // Returns the error code so that a caller can record the reason and leave in one statement.
    int32_t fail(const std::string& why) {
        Error = why;
        return lrMoveError;
    }
    int32_t read(const std::string& text);
};

inline int32_t PGNFile::LoadFile(const std::string& text) {
    LastText = text;
    Error.clear();
    // The loading mark goes up before the game is cleared and comes down after the read, whether
    // or not it succeeded, because read reports trouble by its return value.
    Game->Let_PGNLoading(true);
    Game->ClearGame();
    // The exchange empties the hook before running it, so a load started from inside the hook does
    // not run it again.
    if (DuringLoad) std::exchange(DuringLoad, nullptr)();
    // A refused load uses up one of FailLoads and skips the reader, but the game has already been
    // cleared by then.
    int32_t r = FailLoads > 0 ? (--FailLoads, fail("refused")) : read(text);
    Game->Let_PGNLoading(false);
    // Playing the moves leaves the selection at the end of the text, so success goes back to the
    // main line's start cell. A failure leaves the game at the point the reader reached.
    if (r == lrSuccess) {
        Game->SelectGameLineByKey("MAIN");
        if (auto main = Game->Get_GameLine(1)) main->Get_MoveList()->SelectCell(0, 0);
        Game->Let_GameMode(pqxgmPlay);
    }
    return r;
}

// Reads the tags, sets up the main line, then goes through the movetext once, with line naming the
// line that the next move, comment or bracket belongs to. The first failure returns at once, and
// the moves played before it are not taken back.
inline int32_t PGNFile::read(const std::string& text) {
    size_t at = 0;
    std::string fen, result;
    // Tag pairs, one or more a line, up to the first text that is not one.
    for (;;) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at >= text.size() || text[at] != '[') break;
        size_t end = text.find(']', at);
        if (end == std::string::npos) return fail("open tag");
        std::string pair = text.substr(at + 1, end - at - 1);
        size_t q = pair.find('"');
        if (q == std::string::npos) return fail("bad tag");
        std::string name = movetext::Trim(pair.substr(0, q)), value = pair.substr(q);
        // FEN and Setup stay out of the tag set because the writer makes that pair itself; kept as
        // tags, they would be written a second time on saving. The quotes are cut off here by
        // position, while Let_TagValue strips them for the others.
        if (name == "FEN")
            fen = value.substr(1, value.size() - 2);
        else if (name != "Setup")
            TagSet.Let_TagValue(name, value);
        at = end + 1;
    }
    std::shared_ptr<cgameline> line = Game->CreateGameLine("MAIN");
    Game->Let_GameMode(pqxgmPlay);
    if (fen.empty()) {
        line->SetStartingPosition();
    } else {
        auto f = std::make_shared<cfen>();
        f->Let_FENString(fen);
        if (!f->Get_ErrorText().empty()) return fail("bad FEN: " + f->Get_ErrorText());
        line->Let_FEN(f);
        line->Let_StartingBoard(f->Get_B64Board());
        // A full-move number below 1 is raised to 1, so 0 starts at move 1 and 12 stays 12.
        line->Let_FirstMoveNumber(std::max(1, f->Get_FullMoves()));
        line->Let_FirstMoveColor(f->Get_ColorToMove());
        line->Let_CastlingFlags(f->Get_CastlingFlags().empty() ? "-" : f->Get_CastlingFlags());
        line->Let_EPSquare(f->Get_EPSquare());
        static_cast<GridList*>(line->Get_MoveList().get())->InitFirstRow();
        line->Let_BoardImage(f->Get_B64Board());
    }
    auto list = [](const std::shared_ptr<cgameline>& l) {
        // The cast is unchecked: a line's move list must really be a GridList.
        return static_cast<GridList*>(l->Get_MoveList().get());
    };
    // The cell of the last move of a line, (0, 0) before its first.
    auto last_move = [&](const std::shared_ptr<cgameline>& l) {
        // Reads the selected cell, so this relies on the selection resting on the move just
        // played.
        GridList* g = list(l);
        return std::make_pair(g->SelRow, g->SelCol);
    };
    while (at < text.size()) {
        char ch = text[at];
        if (std::isspace(static_cast<unsigned char>(ch))) {
            ++at;
            continue;
        }
        if (ch == '{') {
            size_t end = text.find('}', at);
            if (end == std::string::npos) return fail("open comment");
            std::string c = text.substr(at + 1, end - at - 1);
            std::string joined;
            for (size_t i = 0; i < c.size(); ++i) {
                // A CR LF pair becomes one space, undoing a wrapped line: "a", CR LF, "b" gives "a
                // b". The extra step skips the LF; a lone CR or LF is kept.
                if (c.compare(i, 2, "\r\n") == 0) {
                    joined += ' ';
                    ++i;
                } else {
                    joined += c[i];
                }
            }
            auto [r, col] = last_move(line);
            // Before the first move the comment belongs to the line itself and is kept untrimmed;
            // later it goes to the last move played.
            if (r == 0)
                line->Let_Comment(joined);
            else
                list(line)->Rows[r][col].Md->Let_Comment(movetext::Trim(joined));
            at = end + 1;
            continue;
        }
        if (ch == '(') {
            // "(*" opens a threat and "(" a plain variation, hence the step of two characters or
            // one. Either way the new line becomes the current one, and the tokens after it are
            // played there until its ")".
            bool threat = at + 1 < text.size() && text[at + 1] == '*';
            auto [r, col] = last_move(line);
            if (r == 0) return fail("variation before a move");
            line = list(line)->InsertVariation(r, col, threat);
            if (!line) return fail("no line for the variation");
            at += threat ? 2 : 1;
            continue;
        }
        if (ch == ')') {
            std::shared_ptr<cgameline> back = line->Get_BackLine();
            if (!back) return fail("unbalanced )");
            Game->SelectGameLineByObject(back);
            line = back;
            ++at;
            continue;
        }
        // Stopping at brackets as well as spaces leaves the ")" of "Nf3)" for the next pass. The
        // character at the start is none of these, so a token has at least one character and the
        // loop moves on.
        size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) &&
               text[end] != '{' && text[end] != '(' && text[end] != ')')
            ++end;
        std::string token = text.substr(at, end - at);
        at = end;
        if (token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*") {
            result = token;
            continue;
        }
        size_t skip = 0;
        while (skip < token.size() &&
               (std::isdigit(static_cast<unsigned char>(token[skip])) || token[skip] == '.'))
            ++skip;
        // Digits and dots are cut only when the token has a dot: "12...Nf6" becomes "Nf6", "12."
        // becomes empty and is skipped, and "0-0" stays whole.
        if (skip > 0 && token.find('.') != std::string::npos) token = token.substr(skip);
        if (token.empty()) continue;
        GridList* g = list(line);
        // LastColor 0 means no move has been played in this line yet. Otherwise 3 minus the colour
        // swaps the sides, 1 to 2 and 2 to 1.
        const int32_t color = g->LastColor == 0 ? line->Get_FirstMoveColor() : 3 - g->LastColor;
        // A SAN move does not spell out its full origin, so the decoder is given the line's
        // present position, rights and en passant square, on a board apart from the line's own.
        auto scratch = std::make_shared<CBoard>();
        scratch->Let_BoardArray(line->Get_BoardArray());
        cpgnmove decoder;
        decoder.Let_Board(scratch);
        decoder.Let_EPSquare(line->Get_EPSquare());
        decoder.Let_CastlingFlags(line->Get_CastlingFlags());
        // The decoder is told the side by a leading letter: White's "Nf3" is passed as "WNf3".
        decoder.Let_PGNMove((color == 1 ? "W" : "B") + token);
        if (!decoder.Get_ErrorText().empty()) return fail(token + ": " + decoder.Get_ErrorText());
        int32_t played;
        // No from square and no error is accepted for the token "nul" alone; any other such token
        // gets 1 and fails below as not played.
        if (decoder.Get_FromSquare().empty())
            played = token == "nul" ? line->NullMove("", "", color, "", "", "", 0) : 1;
        else
            played = line->MovePiece(decoder.Get_FromSquare(), decoder.Get_ToSquare(),
                                     decoder.Get_PromoteTo(), "", decoder.Get_Opinion(), 0);
        scratch->FreeObjects();
        if (played != 0) return fail(token + ": not played");
    }
    // An unclosed "(" leaves line on a variation, so the text must end back on the main line.
    // Without a result token the game's result is not set here.
    if (line != Game->Get_GameLine(1)) return fail("open variation");
    if (!result.empty()) Game->Let_Result(result);
    return lrSuccess;
}

// A game bound to a control whose PGN file object is the stand-in.
class PGNGameTest : public GameTest {
protected:
    void SetUp() override {
        control.PGNFile = pgn;
        Bind();
    }
    // The game's PGN text from a cell in a format.
    std::string Save(int32_t format, int32_t row = 0, int32_t col = 0) {
        std::string text;
        // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT;
        // after a failure the text is still returned.
        EXPECT_EQ(game->GetSaveBuffer(text, row, col, false, format), 0);
        return text;
    }
    std::shared_ptr<PGNFile> pgn = std::make_shared<PGNFile>();
};

} // namespace chess::gametest
