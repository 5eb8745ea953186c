/*
 * Asks for a folder and writes each game of a range of grid rows to its own PGN file there.
 * ExtractFiles puts the grid, the game file and the row range into members before the modal Show,
 * because the button handlers that run during it read them. Browse sets output_, and
 * set_form_controls enables the other choices only while that folder exists. Extract calls
 * save_games, which reads the game number from column 0 of each row, builds a name and a text for
 * it, and records the outcome in written_ or failed_ for the closing report.
 */
#include "programs/editor/dialogs/fextract.h"

#include "common/bgenutil.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "frame/cwinhelp.h"
#include "kernel/prompt.h"
#include "kernel/runtime_error.h"
#include "kernel/textcode.h"
#include "kernel/vbruntime.h"
#include "library/cgamefile.h"
#include "pgn/cpgnsave.h"
#include "programs/editor/dialogs/fgetpath.h"
#include "programs/editor/settings.h"
#include "ui/app.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace editor {
namespace {

// The reference member lets one braced list name controls of different classes. Places are
// relative to the container, so the two option buttons are set within kOptsFrame.
struct Place {
    ui::Control& Control;
    float Left, Top, Width, Height;
};

// At most this many names are listed in the report; the rest are counted.
constexpr size_t kNamesShown = 20;

// A players' name is taken by anything of that name but an empty file, which is replaced.
bool taken(const std::string& path) {
    // The error_code overloads report failure without throwing. A path that cannot be looked up
    // counts as free, which also lets the numbering loop in file_name come to an end.
    std::error_code ec;
    // symlink_status does not follow a link, so even a link to nothing counts as taken: it is
    // there but is not a regular file.
    std::filesystem::file_status st = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(st)) return false;
    if (!std::filesystem::is_regular_file(st)) return true;
    return std::filesystem::file_size(path, ec) != 0 || ec;
}

} // namespace

fextract::fextract() : ui::Form("fextract") {
    SetCaption("Extract Game Files");
    SetBorderStyle(ui::vbFixedSingle);
    SetMaxButton(false);
    SetDesignSize(5550, 3300);
    for (const Place& p :
         {Place{kExtractTitle, 120, 120, 5295, 255}, Place{kOutputPathLabel, 120, 480, 3855, 255},
          Place{kBrowseButton, 4080, 480, 1335, 375}, Place{kOptsFrame, 120, 960, 5295, 615},
          Place{kFileName[0], 360, 240, 2055, 255}, Place{kFileName[1], 2880, 240, 2055, 255},
          Place{kExtractButton, 120, 1680, 1935, 375}, Place{kFileList, 4320, 1680, 495, 480},
          Place{kProgressLabel, 120, 2160, 2775, 255}, Place{kProgress, 120, 2400, 2775, 255},
          Place{kDoneButton, 120, 2760, 1215, 375}, Place{kHelpButton, 1440, 2760, 1215, 375}})
        p.Control.Move(p.Left, p.Top, p.Width, p.Height);
    kExtractTitle.SetCaption("Extract game files to ...");
    kBrowseButton.SetCaption("Browse...");
    kOptsFrame.SetCaption("File Names");
    kFileName[0].SetCaption("Sequential Number");
    kFileName[1].SetCaption("White vs Black");
    kExtractButton.SetCaption("Extract");
    kDoneButton.SetCaption("Done");
    kHelpButton.SetCaption("Help");
    // Never shown: the list serves only to tell kExtractButton_Click whether the folder holds
    // files.
    kFileList.SetVisible(false);
    for (ui::Label* l : {&kExtractTitle, &kOutputPathLabel, &kProgressLabel}) {
        l->SetBorderStyle(1);
        l->SetBackStyle(ui::vbTransparent);
    }

    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnQueryUnload = [this](int16_t&, int16_t) { Form_QueryUnload(); };
    kBrowseButton.OnClick = [this] { kBrowseButton_Click(); };
    kExtractButton.OnClick = [this] { kExtractButton_Click(); };
    kDoneButton.OnClick = [this] { Hide(); };
    kHelpButton.OnClick = [] { frame::HelpObject().ShowAppContext(601000); };
}

// Only pointers to the grid and the game file are kept, so both must live until this call returns.
void fextract::ExtractFiles(ui::FlexGrid& grid, library::cgamefile& games, int32_t first,
                            int32_t last) {
    grid_ = &grid;
    games_ = &games;
    first_ = first;
    last_ = last;
    Load();
    frame::HonourAlwaysOnTop(*this);
    Show(ui::vbModal);
    // Done hides the form without unloading it, so it is unloaded here. A form that was unloaded
    // while it was shown is left alone.
    if (Loaded()) Unload();
}

void fextract::Form_Load() {
    frame::HonourAlwaysOnTop(*this);
    place_.PlaceKeptOrCentred(*this);
    output_ = BGenUtil::IniReadPath("Extract", "LastExtractPath", "");
    // A remembered folder that has since gone is dropped, so the dialog opens with no path and
    // Extract disabled.
    if (!output_.empty() && !BGenUtil::FolderExists(output_)) output_.clear();
    // Any stored number but 1 selects the first button, so a stray 7 cannot index outside the
    // array.
    kFileName[ReadLong("Extract", "FileName", 0) == 1 ? 1 : 0].SetValue(true);
    for (ui::Label* l : {&kExtractTitle, &kOutputPathLabel, &kProgressLabel})
        l->SetBorderStyle(0);
    kExtractTitle.SetCaption("Extract game files to ...");
    kProgressLabel.SetCaption("");
    kProgressLabel.SetVisible(false);
    kProgress.SetVisible(false);
    set_form_controls();
}

void fextract::Form_Resize() {
    place_.Note(*this);
}

void fextract::Form_QueryUnload() {
    frame::HelpObject().HelpQuit();
    // Stores the index of the chosen button, as Form_Load reads it back. The folder was already
    // stored when it was picked.
    BGenUtil::IniWrite("Extract", "FileName", kFileName[0].Value() ? "0" : "1");
    place_.Save(*this);
}

void fextract::set_form_controls() {
    // The disk is asked on each call, so a folder removed while the dialog is open disables
    // Extract the next time this runs.
    bool valid = !output_.empty() && BGenUtil::FolderExists(output_);
    kOutputPathLabel.SetCaption(valid ? output_ : "[No path selected]");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&kOptsFrame), static_cast<ui::Control*>(&kFileName[0]),
          static_cast<ui::Control*>(&kFileName[1]), static_cast<ui::Control*>(&kExtractButton)})
        c->SetEnabled(valid);
    // Browse must stay usable without a valid folder, since it is the way to get one.
    kBrowseButton.SetEnabled(true);
}

void fextract::kBrowseButton_Click() {
    fGetPath chooser;
    // An empty output_ is allowed here: GetPath then starts from the current folder.
    chooser.Let_InitDir(output_);
    chooser.GetPath();
    if (!chooser.Get_Cancel()) {
        output_ = chooser.Get_Path();
        kOutputPathLabel.SetCaption(output_);
        BGenUtil::IniWrite("Extract", "LastExtractPath", output_);
    }
    // Runs after a cancel too, when output_ is unchanged but its folder may have gone.
    set_form_controls();
}

void fextract::kExtractButton_Click() {
    try {
        // Setting the path doubles as a last test of the folder. If it throws, the controls are
        // brought up to date and nothing is written.
        kFileList.SetPath(output_);
    } catch (const kernel::RuntimeError&) {
        set_form_controls();
        return;
    }
    if (kFileList.ListCount() > 0 &&
        kernel::MsgBox(std::string("WARNING - The output file path you specified") +
                           " is not empty, and existing files" + " may be overwritten." +
                           "\r\n\r\n" + "Continue anyway?",
                       kernel::vbYesNo + kernel::vbCritical, "Extract") != kernel::vbYes)
        return;
    kProgressLabel.SetVisible(true);
    kProgress.SetVisible(true);
    save_games();
    kProgressLabel.SetCaption("");
    kProgress.Refresh();
    // save_games resets both results at its start, so the report covers this run alone.
    std::string text = std::to_string(written_) + " games extracted and saved.";
    if (!failed_.empty()) {
        text += "\r\n\r\n" + std::to_string(failed_.size()) + " games could not be saved:";
        for (size_t i = 0; i < failed_.size() && i < kNamesShown; ++i)
            text += "\r\n" + failed_[i];
        // With 23 failures the report lists 20 names and ends with "... and 3 more."
        if (failed_.size() > kNamesShown)
            text += "\r\n... and " + std::to_string(failed_.size() - kNamesShown) + " more.";
    }
    kernel::MsgBox(text, failed_.empty() ? kernel::vbInformation : kernel::vbExclamation,
                   "Extract Complete");
    kProgressLabel.SetVisible(false);
    kProgress.SetVisible(false);
}

std::string fextract::illegals_out(const std::string& text) {
    // Paths are UTF-8: the tags' letters are written as such, whatever the file's encoding.
    std::string in = kernel::ShownText(BGenUtil::Trim(text)), out;
    for (size_t i = 0; i < in.size();) {
        // At least one byte is taken each time, so the loop moves on even if the length comes back
        // as 0.
        size_t len = std::max<size_t>(1, kernel::Utf8CharLength(in, i));
        auto u = static_cast<unsigned char>(in[i]);
        // Besides the ASCII control codes this catches U+0080 to U+009F, which UTF-8 writes as C2
        // 80 to C2 9F. C2 85 becomes a blank, while C2 A0 is kept.
        bool control = u < 32 || u == 127 ||
                       (len == 2 && u == 0xC2 && static_cast<unsigned char>(in[i + 1]) < 0xA0);
        // Only one-byte characters are looked up in the list; longer ones are copied whole.
        // "Smith/J" becomes "Smith J".
        if (control || (len == 1 && std::string("/\\:*?<>|").find(in[i]) != std::string::npos))
            out += ' ';
        else
            out.append(in, i, len);
        i += len;
    }
    return out;
}

// A new file is UTF-8: a game of a Windows-1252 file is converted.
std::string fextract::new_file_text(int32_t game) const {
    // The added line end gives even an empty game some bytes, so its file is not taken for an
    // empty one that may be replaced.
    std::string text = games_->Get_GameBuffer(game) + "\r\n";
    kernel::IntoEncoding(text, kernel::Encoding::Utf8);
    return text;
}

std::string fextract::file_name(int32_t game) {
    if (kFileName[0].Value()) {
        // The remainder has at most six digits, so the padding count below cannot go negative:
        // game 42 gives 000042.pgn.
        std::string digits = std::to_string(std::abs(game) % 1000000);
        return std::string(6 - digits.size(), '0') + digits + ".pgn";
    }
    // Trimmed again because illegals_out can leave blanks at the ends: with "?" for both players,
    // "? vs ?" shrinks to "vs".
    std::string pairing = BGenUtil::Trim(illegals_out(games_->Get_TagValue(game, "White") + " vs " +
                                                      games_->Get_TagValue(game, "Black")));
    // A name of dots alone would name the folder or its parent.
    if (pairing.find_first_not_of('.') == std::string::npos) pairing = "vs";
    std::string name = pairing + ".pgn";
    // The disk is checked for each game, so files written earlier in the same run count: a second
    // Smith against Jones becomes "Smith vs Jones_ 1.pgn".
    for (int32_t n = 1; taken(BGenUtil::PathJoin(output_, name)); ++n)
        name = pairing + "_ " + std::to_string(n) + ".pgn";
    return name;
}

void fextract::save_games() {
    kProgressLabel.SetCaption("Saving ...");
    kProgressLabel.Refresh();
    kProgress.Cls();
    kProgress.Refresh();
    written_ = 0;
    failed_.clear();
    // Both ends are included: rows 3 to 7 make 5. If last_ is below first_, the loop does not run
    // and the report says 0 games.
    int32_t total = last_ - first_ + 1;
    for (int32_t r = first_; r <= last_; ++r) {
        double v = kernel::vb::Val(grid_->TextMatrix(r, 0));
        // Converting a double outside the int32_t range is undefined, so the value is tested
        // first. Anything not finite or from 2e9 up in size becomes game 0.
        int32_t game = std::isfinite(v) && std::fabs(v) < 2e9 ? int32_t(v) : 0;
        std::string name = file_name(game);
        std::string path = BGenUtil::PathJoin(output_, name);
        // A failed write is noted by file name and the loop goes on to the next row.
        if (pgn::cpgnsave::ReplaceFile(path, new_file_text(game))) {
            ++written_;
        } else {
            failed_.push_back(name);
        }
        show_progress(r - first_ + 1, total);
        ui::DoEvents();
    }
}

void fextract::show_progress(int32_t done, int32_t total) {
    // A total of zero or less is drawn as 1 of 1, a full bar, so the drawing never gets a zero
    // total.
    BGenUtil::DrawProgressBar(kProgress, total > 0 ? done : 1, total > 0 ? total : 1);
    if (!kProgress.Visible()) kProgress.SetVisible(true);
}

} // namespace editor
