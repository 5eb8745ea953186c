#include "fixture.h"

#include "chess/bstatic.h"

#include <cstdio>
#include <functional>

namespace table::test {

Line::Line(Game& g, std::string k, bool viewer) : game(g), key(std::move(k)) {
    if (viewer)
        raw = std::make_unique<crawmoves>();
    else
        list = std::make_unique<CMovelist>();
}

imlgame* Line::Get_Game() {
    return &game;
}

// The comma expression sets the shared tracer before the game is built, because Game's constructor
// already creates and shows the MAIN line. This relies on the tracer member being declared before
// the game.
Harness::Harness(bool viewer, ui::FlexGridModel* moveGrid)
    : tracer(::testing::TempDir()), game((chess::BStatic::Tracer = &tracer, viewer), moveGrid) {
    tracer.SetAbendNotify(this);
}

// This body runs before the members are destroyed, so the game's destructor frees its lists with
// the shared tracer pointer already null.
Harness::~Harness() {
    chess::BStatic::Tracer = nullptr;
}

ui::FlexGridModel* BoxFace::Get_MoveGrid() {
    return game_.Get_MoveGrid();
}
std::string BoxFace::Get_CommentBoxText() {
    return game_.box;
}
void BoxFace::Let_CommentBoxText(const std::string& text) {
    game_.box = text;
}
bool BoxFace::Get_CommentChanged() {
    return game_.boxChanged;
}
void BoxFace::Let_CommentChanged(bool changed) {
    game_.boxChanged = changed;
}

// The line enters the vector before its list is initialized, so a lookup by key made from the list
// finds it. The current line is left alone; selecting the new one is the caller's step.
imlline* Game::CreateGameLine(const std::string& key) {
    lines.push_back(std::make_unique<Line>(*this, key, viewer));
    Line* l = lines.back().get();
    if (l->list) {
        l->list->Initialize(*l);
        l->list->ClearMovelist();
        l->list->RestoreGrid();
    } else {
        l->raw->Initialize(*l);
        l->raw->ClearMovelist();
        l->raw->RestoreGrid();
    }
    return l;
}

void Game::DeleteGameLine(imlline* line) {
    if (!line) return;
    std::string key = line->Get_GamelineKey();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].get() != line) continue;
        // Moving the line out leaves a null slot until the erase below, which is why
        // GamelineKeyToObject tests each pointer. The line itself lives until the return, while
        // its list is cleared and freed.
        std::unique_ptr<Line> gone = std::move(lines[i]);
        if (gone->list) {
            gone->list->ClearMovelist();
            gone->list->FreeObjects();
        } else {
            gone->raw->ClearMovelist();
            gone->raw->FreeObjects();
        }
        lines.erase(lines.begin() + long(i));
        // Looked up after the erase, so the result is another line with the same key or, normally,
        // nullptr.
        if (current == line) current = GamelineKeyToObject(key);
        return;
    }
}

void Game::showLine(imlline* l) {
    Line& line = *static_cast<Line*>(l);
    if (line.list)
        line.list->RestoreGrid();
    else if (line.raw)
        line.raw->RestoreGrid();
}

// A line the game does not own, or nullptr, changes nothing. The old line saves its top row before
// the new one is shown, since both use the same grid. A viewer game shows the line even when show
// is false.
void Game::SelectGameLineByObject(imlline* line, bool show) {
    for (auto& l : lines)
        if (l.get() == line) {
            if (current) {
                Line& c = *static_cast<Line*>(current);
                if (c.list)
                    c.list->SaveTopRow();
                else
                    c.raw->SaveTopRow();
            }
            current = line;
            if (show || viewer) showLine(line);
            return;
        }
}

// The event is recorded before the handler runs. The handler gets copies, so it cannot change row
// or col.
void Game::MoveSelectChange(int32_t& row, int32_t& col) {
    selected.emplace_back(row, col);
    if (onMoveSelected) onMoveSelected(row, col);
}

// The result goes to the main line's list even when a variation is current, and that list's own
// cell is then selected again.
void Game::Let_Result(const std::string& r) {
    result = r;
    Line& m = *static_cast<Line*>(main);
    if (m.list) {
        m.list->SetResult(r);
        m.list->SelectCell(m.list->CurrentRow(), m.list->CurrentCol());
    } else {
        m.raw->SetResult(r);
        m.raw->SelectCell(m.raw->CurrentRow(), m.raw->CurrentCol());
    }
}

std::shared_ptr<chess::CMoveDetail> MakeMove(int32_t color, std::string san, int ply) {
    auto m = std::make_shared<chess::CMoveDetail>();
    int32_t status = chess::ksSafe;
    if (!san.empty() && san.back() == '#') status = chess::ksMate;
    if (!san.empty() && san.back() == '@') {
        status = chess::ksDraw;
        san.pop_back();
    }
    m->Let_MoveColor(color);
    m->Let_PGNMove(san);
    m->Let_KingStatus(status);
    chess::BoardArray before(chess::kBoardArraySize, 32), after(chess::kBoardArraySize, 32);
    // Each move's after board equals the next ply's before board: ply 1 gives B then C, ply 2
    // gives C then D. The letters repeat after 26 plies.
    before[1] = 'A' + (ply % 26);
    after[1] = 'A' + ((ply + 1) % 26);
    m->Let_BeforeBoard(before);
    m->Let_AfterBoard(after);
    m->Let_MoveSquare(chess::mdbaBefore, "e2");
    m->Let_MoveSquare(chess::mdbaAfter, "e4");
    m->Let_CastlingFlags(chess::mdbaBefore, "KQkq");
    m->Let_CastlingFlags(chess::mdbaAfter, "KQk");
    return m;
}

std::string Play(Game& game, const std::string& script) {
    std::istringstream in(script);
    std::string step, results;
    while (in >> step) {
        // Fetched anew for each step, since the step before may have changed the current line.
        Line& line = game.cur();
        CMovelist* list = line.list.get();
        crawmoves* raw = line.raw.get();
        auto arg = [&](size_t at) { return step.substr(at); };
        if (step.size() > 2 && (step[0] == 'W' || step[0] == 'B') && step[1] == ':') {
            // "W:e4{text}": the move with a comment.
            std::string san = arg(2), comment;
            // For "e4{text}" the brace is at 2 and the size is 8, so the comment is the 4
            // characters from 3. Steps are split at blanks, so a comment cannot contain one.
            if (size_t brace = san.find('{'); brace != std::string::npos && san.back() == '}') {
                comment = san.substr(brace + 1, san.size() - brace - 2);
                san.erase(brace);
            }
            auto move = MakeMove(step[0] == 'W' ? 1 : 2, san, ++game.ply);
            if (!comment.empty()) move->Let_Comment(comment);
            int32_t r = !list            ? raw->AddRecord(move)
                        : game.handsOver ? list->TakeRecord(move)
                                         : list->AddRecord(*move);
            results += std::to_string(r);
        } else if (step.rfind("sel:", 0) == 0) {
            int r = 0, c = 0;
            std::sscanf(step.c_str() + 4, "%d,%d", &r, &c);
            if (list)
                list->SelectCell(r, c);
            else
                raw->SelectCell(r, c);
        } else if (step == "var" || step == "thr") {
            if (list)
                step == "var" ? list->InsertVariation() : list->InsertThreat();
            else
                raw->InsertVariation(step == "thr");
        } else if (step == "delvar") {
            // This step, like delend, op, ch, bs, home and the four prev and next steps, uses the
            // editor list directly and needs an editor game.
            list->DeleteVariation();
        } else if (step == "delend") {
            list->DeleteToEnd();
        } else if (step.rfind("res:", 0) == 0) {
            game.Let_Result(arg(4));
        } else if (step.rfind("op:", 0) == 0) {
            std::string text = arg(3);
            // An underscore stands for a blank, which would otherwise end the step.
            for (char& ch : text)
                if (ch == '_') ch = ' ';
            list->SetOpinion(text);
        } else if (step.rfind("ch:", 0) == 0) {
            list->AddOpinionCharacter(arg(3));
        } else if (step == "bs") {
            list->BackSpace();
        } else if (step == "prev") {
            list->MovePrevAny();
        } else if (step == "next") {
            list->MoveNextAny();
        } else if (step == "prevmove") {
            list->MovePrevMove();
        } else if (step == "nextmove") {
            list->MoveNextMove();
        } else if (step == "last") {
            if (list)
                list->MoveLast();
            else
                raw->MoveLast();
        } else if (step == "home") {
            list->SelectHomeCell();
        } else if (step.rfind("show:", 0) == 0) {
            // An unknown key gives nullptr, which selects nothing and reports no failure.
            game.SelectGameLineByObject(game.GamelineKeyToObject(arg(5)), true);
        } else {
            ADD_FAILURE() << "unknown step " << step;
        }
    }
    return results;
}

namespace {
template <class L> std::vector<std::string> texts(L& list) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < list.Get_GridRows(); ++r) {
        std::string row;
        for (int32_t c = 0; c <= 2; ++c) {
            CMovecell* cell = list.MoveCell(r, c);
            if (c) row += "|";
            if (cell) row += cell->Get_Text();
        }
        rows.push_back(row);
    }
    return rows;
}
} // namespace

std::vector<std::string> Texts(CMovelist& list) {
    return texts(list);
}
std::vector<std::string> Texts(crawmoves& list) {
    return texts(list);
}

std::vector<std::string> GridTexts(ui::FlexGridModel& grid) {
    std::vector<std::string> rows;
    for (int32_t r = 0; r < grid.Rows(); ++r)
        rows.push_back(grid.TextMatrix(r, 0) + "|" + grid.TextMatrix(r, 1) + "|" +
                       grid.TextMatrix(r, 2));
    return rows;
}

} // namespace table::test
