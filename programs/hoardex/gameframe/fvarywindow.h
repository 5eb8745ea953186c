// One variation of a game, read-only, in a window of its own whose whole client area is a
// viewer control. It passes deeper variations back to the list and work-board requests
// to the diagram window, closes on Escape or Delete and keeps its size and grid columns.
#pragma once

#include "common/ipgncontrolabend.h"
#include "controls/quillview/quillview.h"
#include "programs/hoardex/gameframe/cvarywindow.h"
#include "ui/form.h"

#include <string>

namespace gameframe {

class fVaryWindow : public ui::Form, public ivarysource, public common::IPGNControlAbend {
public:
    fVaryWindow();
    ~fVaryWindow() override;

    void SetWindowIndex(int32_t slot) { window_index_ = slot; }
    int32_t Get_WindowIndex() const { return window_index_; }
    void InitializeWindow(ivarysource& source, const std::string& caption, int32_t level);
    void CopyPgnProperties(quillview::quillview& source);
    void ShowVariation(const std::string& text);
    int32_t Get_VaryLevel() const { return vary_level_; }
    const std::string& Get_VariationText() const { return variation_text_; }
    ivarysource* Get_SourceForm() const { return source_; }
    quillview::quillview& VarySourceControl() override { return kPgn; }
    void PGNControlAbend(const std::string& module, const std::string& routine, int32_t location,
                         int32_t number, const std::string& text) override;
    std::string Get_Module() const { return "fVaryWindow"; }

    quillview::quillview kPgn{*this, "kPgn"};

private:
    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int16_t key);
    void Form_QueryUnload();

    int32_t window_index_ = 0;
    int32_t vary_level_ = 0;
    std::string variation_text_;
    float saved_left_ = 0, saved_top_ = 0, saved_width_ = 0, saved_height_ = 0;
    bool abend_reported_ = false;
    ivarysource* source_ = nullptr;
};

} // namespace gameframe
