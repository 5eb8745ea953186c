/*
 * Sets up a game with one of three move lists: the control decides between the editor's list and
 * the default one, and the viewer's kind differs from the plain one by a flag on the PGN file.
 */
#include "pgn/bench/movelists.h"

#include "pgn/bench/benchtables.h"
#include "pgn/bench/editorcontrol.h"
#include "pgn/cpgnfile.h"

namespace pgn::bench {

const char* ListName(ListKind kind) {
    switch (kind) {
    case ListKind::Plain:
        return "plain";
    case ListKind::Viewer:
        return "viewer";
    case ListKind::Editor:
        return "editor";
    }
    return "?";
}

ListGame NewListGame(ListKind kind) {
    ListGame made;
    const bool editor = kind == ListKind::Editor;
    made.control = editor ? NewEditorControl() : std::make_unique<pgn::testing::TestControl>();
    made.game = chess::CGame::Create(nullptr, editor ? std::make_unique<Tables>() : nullptr);
    // The game gets a bare pointer; made.control keeps ownership.
    made.game->Initialize(made.control.get());
    if (kind == ListKind::Viewer)
        static_cast<pgn::cpgnfile&>(*made.game->Get_PGNFile()).Let_Viewer(true);
    return made;
}

} // namespace pgn::bench
