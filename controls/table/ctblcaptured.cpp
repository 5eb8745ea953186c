/*
 * Fills the two captured-men labels. DrawCapturedMen takes each colour's missing men from the
 * board, RowText splits them into a piece line and a pawn line, and the table's chess font maps
 * the letters to its characters. The labels' extent comes from a sample text, not from the men
 * shown, so it changes only with the font or the man size. Drawing and clearing treat each row
 * separately, so an error in one does not stop the other.
 */
#include "controls/table/ctblcaptured.h"

#include "chess/cboard.h"
#include "common/cdebug.h"
#include "common/fontstring.h"
#include "controls/table/cchessfont.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblboard.h"
#include "controls/table/itblgame.h"
#include "controls/table/tblcommon.h"
#include "kernel/vbruntime.h"
#include "ui/label.h"

#include <cstring>

namespace table {

using detail::need;

namespace {

constexpr const char* kModule = "CTblCaptured";

// Runs a step whose errors are ignored.
template <class F> void ignoring_errors(F&& step) {
    // Whatever the step did before it threw stays done; only its remaining work is lost.
    try {
        step();
    } catch (...) {
    }
}

} // namespace

bool CTblCaptured::Get_Visible() {
    return common::Guarded(TracerOf(table_), kModule, "Get_Visible", false,
                           [&] { return need(table_, kModule).Get_ShowCapturedMen(); });
}

void CTblCaptured::Let_Visible(bool visible) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_Visible",
        [&] { need(table_, kModule).Let_ShowCapturedMen(visible); }, visible);
}

void CTblCaptured::Let_ManSize(int32_t size) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_ManSize",
        [&] {
            // Stored first, since do_resize reads it; both labels have their new extent before the
            // face is laid out.
            man_size_ = size;
            do_resize();
            need(table_, kModule).DrawControl();
        },
        size);
}

void CTblCaptured::Resize() {
    ignoring_errors([&] { do_resize(); });
}

ui::Label* CTblCaptured::Get_kTakenLabel(int32_t index) {
    return common::Guarded(
        TracerOf(table_), kModule, "Get_kTakenLabel", static_cast<ui::Label*>(nullptr),
        [&]() -> ui::Label* { return detail::slot(labels_, index, kModule); }, index);
}

void CTblCaptured::Let_kTakenLabel(int32_t index, ui::Label* label) {
    common::Guarded(
        TracerOf(table_), kModule, "Let_kTakenLabel",
        [&] {
            detail::slot(labels_, index, kModule) = label;
            need(label, kModule).SetCaption("");
        },
        index);
}

void CTblCaptured::ChessFontChanged() {
    common::Guarded(TracerOf(table_), kModule, "ChessFontChanged", [&] {
        itblgame& game = need(need(table_, kModule).Get_Game(), kModule);
        // The captions hold characters already mapped by the font, so a font with another mapping
        // needs the text built again from the board.
        DrawCapturedMen(need(game.Get_CurrentBoard(), kModule));
    });
}

// Label 0 is borrowed as a probe and gets its caption back afterwards. Both labels receive the
// same extent, so the later layout does not depend on how many men are missing.
void CTblCaptured::do_resize() {
    common::Guarded(TracerOf(table_), kModule, "do_resize", [&] {
        std::string face = need(need(table_, kModule).Get_ChessFont(), kModule).Get_Font()->Name();
        float size = static_cast<float>(man_size_);
        ui::Label& probe = need(labels_[0], kModule);
        std::string caption = probe.Caption();
        probe.SetAutoSize(false);
        probe.Move(probe.Left(), probe.Top(), 10, 10);
        probe.SetFontName(face);
        probe.SetFontSize(size);
        // The widest rows a side can lose, as plain letters of the face.
        probe.SetCaption("kqrrbbnn\r\npppppppp");
        probe.Refresh();
        probe.SetAutoSize(true);
        float w = static_cast<float>(kernel::vb::RoundHalfEven(probe.Width()));
        float h = static_cast<float>(kernel::vb::RoundHalfEven(probe.Height()));
        probe.SetAutoSize(false);
        probe.Refresh();
        // Put back only after automatic sizing is off and the extent has been read, so the real
        // caption cannot affect the measurement.
        probe.SetCaption(caption);
        for (ui::Label* l : labels_) {
            need(l, kModule).SetAutoSize(false);
            l->Move(l->Left(), l->Top(), w, h);
        }
        // The loop before has passed both labels through need, so they are used directly here.
        for (ui::Label* l : labels_) {
            std::string kept = l->Caption();
            l->SetAutoSize(false);
            l->SetFontName(face);
            l->SetFontSize(size);
            l->SetVisible(true);
            l->SetCaption(kept);
        }
    });
}

// Relies on the pawns standing last in missing: everything from the first pawn on goes to the pawn
// line. For White, "QRPP" gives "QR", CR LF, "PP" at orientation 1, and "PP", CR LF, "QR" at
// orientation 2. Without pawns the line break stays, so the pieces keep their line; with no men at
// all the result is empty, without a break.
std::string CTblCaptured::RowText(const std::string& missing, int32_t color, int32_t orientation) {
    if (missing.empty()) return "";
    bool pawnsFirst = (orientation == 1 && color == 2) || (orientation != 1 && color == 1);
    auto at = missing.find(color == 1 ? 'P' : 'p');
    std::string pieces = at == std::string::npos ? missing : missing.substr(0, at);
    std::string pawns = at == std::string::npos ? "" : missing.substr(at);
    return pawnsFirst ? pawns + "\r\n" + pieces : pieces + "\r\n" + pawns;
}

void CTblCaptured::DrawCapturedMen(chess::CBoard& board) {
    if (table_ && table_->Get_DisplayOff()) return;
    // If the orientation cannot be read this stays 0, which RowText treats like any value other
    // than 1.
    int32_t o = 0;
    ignoring_errors(
        [&] { o = need(need(table_, kModule).Get_TblBoard(), kModule).Get_Orientation(); });
    for (int32_t c = 1; c <= 2; ++c) {
        ignoring_errors([&] {
            std::string text;
            for (char ch : RowText(board.Get_CapturedManString(c), c, o)) {
                // strchr also finds the terminating zero, so a zero character has to be excluded
                // first. CR and LF are not men and pass through unmapped.
                if (ch != '\0' && std::strchr(kManOrder, ch))
                    text += need(table_, kModule)
                                .Get_ChessFont()
                                ->Get_FontCharacter(std::string(1, ch));
                else
                    text += ch;
            }
            itblgame* game = table_ ? table_->Get_Game() : nullptr;
            // This leaves only the step for the current colour; the loop still goes on to the next
            // one.
            if (game && game->Get_PGNLoading()) return;
            ui::Label* l = labels_[c - 1];
            if (l && l->Caption() != text) {
                l->SetCaption(text);
                l->Refresh();
            }
        });
    }
}

void CTblCaptured::Clear() {
    for (ui::Label* l : labels_)
        ignoring_errors([&] { need(l, kModule).SetCaption(""); });
}

} // namespace table
