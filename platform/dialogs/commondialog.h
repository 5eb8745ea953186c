// The common dialog control: Open, Save, Colour and Font dialogs through the prompt service.
// Every property keeps its value between calls (FileName too).
#pragma once

#include "com/dispatch.h"

#include <cstdint>
#include <string>

namespace ui {

// The error raised on Cancel when CancelError is set.
inline constexpr int32_t cdlCancel = 32755;

enum : int32_t {
    cdlOFNReadOnly = 0x1,
    cdlOFNOverwritePrompt = 0x2,
    cdlOFNHideReadOnly = 0x4,
    cdlOFNNoChangeDir = 0x8,
    cdlOFNHelpButton = 0x10,
    cdlOFNNoValidate = 0x100,
    cdlOFNAllowMultiselect = 0x200,
    cdlOFNExtensionDifferent = 0x400,
    cdlOFNPathMustExist = 0x800,
    cdlOFNFileMustExist = 0x1000,
    cdlOFNCreatePrompt = 0x2000,
    cdlOFNShareAware = 0x4000,
    cdlOFNNoReadOnlyReturn = 0x8000,
    cdlOFNExplorer = 0x80000,
    cdlOFNNoDereferenceLinks = 0x100000,
    cdlOFNLongNames = 0x200000,
};
enum : int32_t { cdlCCRGBInit = 0x1, cdlCCFullOpen = 0x2, cdlCCPreventFullOpen = 0x4 };
enum : int32_t {
    cdlCFScreenFonts = 0x1,
    cdlCFPrinterFonts = 0x2,
    cdlCFBoth = 0x3,
    cdlCFEffects = 0x100,
    cdlCFLimitSize = 0x2000,
    cdlCFForceFontExist = 0x10000,
};

class CommonDialog : public com::Dispatch {
public:
    explicit CommonDialog(std::string name = "CommonDialog1") : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    const std::string& DialogTitle() const { return dialogTitle_; }
    void SetDialogTitle(const std::string& v) { dialogTitle_ = v; }
    const std::string& InitDir() const { return initDir_; }
    void SetInitDir(const std::string& v) { initDir_ = v; }
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& v) { fileName_ = v; }
    // The file name without its folder.
    std::string FileTitle() const;
    const std::string& Filter() const { return filter_; }
    void SetFilter(const std::string& v) { filter_ = v; }
    int32_t FilterIndex() const { return filterIndex_; }
    void SetFilterIndex(int32_t v) { filterIndex_ = v; }
    const std::string& DefaultExt() const { return defaultExt_; }
    void SetDefaultExt(const std::string& v) { defaultExt_ = v; }
    int32_t Flags() const { return flags_; }
    void SetFlags(int32_t v) { flags_ = v; }
    bool CancelError() const { return cancelError_; }
    void SetCancelError(bool v) { cancelError_ = v; }

    int32_t Color() const { return color_; }
    void SetColor(int32_t v) { color_ = v; }

    const std::string& FontName() const { return fontName_; }
    void SetFontName(const std::string& v) { fontName_ = v; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float v) { fontSize_ = v; }
    bool FontBold() const { return fontBold_; }
    void SetFontBold(bool v) { fontBold_ = v; }
    bool FontItalic() const { return fontItalic_; }
    void SetFontItalic(bool v) { fontItalic_ = v; }

    // Each shows its dialog. Cancel raises cdlCancel when CancelError is set and otherwise
    // leaves the properties as they were.
    void ShowOpen();
    void ShowSave();
    void ShowColor();
    void ShowFont();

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
