/*
 * Asks for one line of text in a modal window and gives back the trimmed entry. Caption, prompt
 * and text are kept in members and copied to the controls on loading, so a setter touches the
 * controls only while loaded_ is true. OK, Cancel and the close box all unload the window, and the
 * result is therefore read from members, never from the text box. The window's place is read on
 * load, noted on each resize and saved on unload.
 */
#include "programs/editor/dialogs/frename.h"

#include "common/bgenutil.h"
#include "common/globals.h"
#include "common/window/bgenutil_window.h"
#include "frame/alwaysontop.h"
#include "ui/app.h"

namespace editor {

frename::frename() : ui::Form("frename") {
    SetBorderStyle(ui::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetDesignSize(4500, 1845);
    kPromptText.Move(120, 120, 4215, 615);
    kPromptText.SetBackStyle(ui::vbTransparent);
    kPromptText.SetWordWrap(true);
    kRenameText.Move(120, 840, 4215, 285);
    kOKButton.SetCaption("OK");
    kOKButton.Move(120, 1200, 1335, 375);
    kOKButton.SetDefault(true);
    kCancelButton.SetCaption("Cancel");
    kCancelButton.Move(1560, 1200, 1335, 375);
    kCancelButton.SetCancel(true);

    OnLoad = [this] { Form_Load(); };
    OnResize = [this] { Form_Resize(); };
    OnUnload = [this](int16_t&) { Form_Unload(); };
    kRenameText.OnGotFocus = [this] { select_all(); };
    // A key set to 0 is dropped before it reaches the text.
    kRenameText.OnKeyPress = [this](int16_t& key) {
        if (tag_rules_ && (key == '[' || key == ']' || key == '"')) key = 0;
    };
    kRenameText.OnChange = [this] { kRenameText_Change(); };
    kOKButton.OnClick = [this] {
        rename_text_ = BGenUtil::Trim(kRenameText.Text());
        Unload();
    };
    kCancelButton.OnClick = [this] {
        rename_text_.clear();
        cancelled_ = true;
        Unload();
    };
}

std::string frename::TagValueText(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '[' && c != ']' && c != '"') out += c;
    return out;
}

void frename::Let_FormCaption(const std::string& caption) {
    form_caption_ = BGenUtil::Trim(caption);
    if (loaded_) SetCaption(form_caption_);
}

void frename::Let_PromptText(const std::string& prompt) {
    prompt_text_ = BGenUtil::Trim(prompt);
    if (loaded_) kPromptText.SetCaption(prompt_text_);
}

void frename::Let_RenameText(const std::string& text) {
    rename_text_ = BGenUtil::Trim(text);
    if (!loaded_) return;
    kRenameText.SetText(rename_text_);
    select_all();
}

// The close box runs neither button's handler: rename_text_ still holds the initial text and
// cancelled_ stays false.
std::string frename::Get_RenameText() {
    cancelled_ = false;
    Load();
    ui::DoEvents();
    Show(ui::vbModal);
    return cancelled_ ? std::string() : rename_text_;
}

void frename::Form_Load() {
    frame::HonourAlwaysOnTop(*this);
    if (place_.Read(*this)) {
        Move(place_.Left, place_.Top, place_.Width, place_.Height);
        SetWindowState(place_.State);
    } else {
        BGenUtil::CenterForm(*this);
        place_.Note(*this);
    }
    frame::SetAlwaysOnTop(*this, Globals::AlwaysOnTop ? 1 : 0);
    SetCaption(form_caption_);
    kPromptText.SetBorderStyle(0);
    kPromptText.SetCaption(prompt_text_);
    kRenameText.SetText(rename_text_);
    loaded_ = true;
    ui::DoEvents();
}

void frename::Form_Resize() {
    place_.Note(*this);
    // The focus may be refused during a resize, and that must not stop the resize.
    try {
        kRenameText.SetFocus();
    } catch (...) {
    }
}

void frename::Form_Unload() {
    place_.Save(*this);
    loaded_ = false;
}

// Turning away changes made by code also keeps the SetText below from starting the filter again.
void frename::kRenameText_Change() {
    // Pasted text passes no key filter: the rule is applied to the text itself.
    if (!tag_rules_ || kRenameText.ChangedByCode()) return;
    std::string text = kRenameText.Text();
    std::string clean = TagValueText(text);
    if (clean == text) return;
    // The caret moves back by the number of characters removed: "Round ["7"]" has 11 characters,
    // the clean "Round 7" has 7, so a caret at 11 goes to 7.
    int32_t at = kRenameText.SelStart() - int32_t(text.size() - clean.size());
    kRenameText.SetText(clean);
    kRenameText.SetSelStart(at < 0 ? 0 : at);
}

void frename::select_all() {
    kRenameText.SetSelStart(0);
    kRenameText.SetSelLength(int32_t(kRenameText.Text().size()));
}

} // namespace editor
