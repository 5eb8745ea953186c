// The common dialog control: Open, Save, Colour and Font dialogs through the prompt service.
// Every property keeps its value between calls (FileName too). A form holds it through its
// interface (icommondialog.h), created by name from this library.
#pragma once

#include "com/dispatch.h"
#include "dialogs/icommondialog.h"

#include <cstdint>
#include <string>

namespace ui {

class CommonDialog : public com::Dispatch, public ICommonDialog {
public:
    explicit CommonDialog(std::string name = "CommonDialog1") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    const std::string& DialogTitle() const { return dialogTitle_; }
    void SetDialogTitle(const std::string& v) override { dialogTitle_ = v; }
    const std::string& InitDir() const { return initDir_; }
    void SetInitDir(const std::string& v) override { initDir_ = v; }
    const std::string& FileName() const override { return fileName_; }
    void SetFileName(const std::string& v) override { fileName_ = v; }
    // The file name without its folder.
    std::string FileTitle() const;
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& v) override { filter_ = v; }
    int32_t FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int32_t v) override { filterIndex_ = v; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& v) override { defaultExt_ = v; }
    int32_t Flags() const { return flags_; }
    void SetFlags(int32_t v) override { flags_ = v; }
    bool CancelError() const { return cancelError_; }
    void SetCancelError(bool v) override { cancelError_ = v; }

    int32_t Color() const override { return color_; }
    void SetColor(int32_t v) { color_ = v; }

    const std::string& FontName() const override { return fontName_; }
    void SetFontName(const std::string& v) override { fontName_ = v; }
    float FontSize() const override { return fontSize_; }
    void SetFontSize(float v) override { fontSize_ = v; }
    bool FontBold() const override { return fontBold_; }
    void SetFontBold(bool v) override { fontBold_ = v; }
    bool FontItalic() const { return fontItalic_; }
    void SetFontItalic(bool v) { fontItalic_ = v; }

    // Each shows its dialog. Cancel raises cdlCancel when CancelError is set and otherwise
    // leaves the properties as they were.
    void ShowOpen() override;
    void ShowSave() override;
    void ShowColor() override;
    void ShowFont() override;

    com::Variant Invoke(const std::string& member, std::vector<com::Variant>& args) override;

private:
    void showFile(bool save);
    void cancelled() const;

    std::string name_;
    std::string dialogTitle_, initDir_, fileName_, filter_, defaultExt_;
    int32_t filterIndex_ = 0;
    int32_t flags_ = 0;
    bool cancelError_ = false;
    int32_t color_ = 0;
    std::string fontName_;
    float fontSize_ = 8;
    bool fontBold_ = false, fontItalic_ = false;
};

} // namespace ui
