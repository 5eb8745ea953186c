// The common dialog control as a form holds it: the members the programs use, reached
// through the control created by name ("MSComDlg.CommonDialog") when the form loads, so a
// program does not link the control's library. Header only.
#pragma once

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

class ICommonDialog {
public:
    virtual ~ICommonDialog() = default;

    virtual void SetDialogTitle(const std::string& v) = 0;
    virtual void SetInitDir(const std::string& v) = 0;
    virtual const std::string& FileName() const = 0;
    virtual void SetFileName(const std::string& v) = 0;
    virtual void SetFilter(const std::string& v) = 0;
    virtual void SetFilterIndex(int32_t v) = 0;
    virtual void SetDefaultExt(const std::string& v) = 0;
    virtual void SetFlags(int32_t v) = 0;
    virtual void SetCancelError(bool v) = 0;
    virtual int32_t Color() const = 0;
    virtual const std::string& FontName() const = 0;
    virtual void SetFontName(const std::string& v) = 0;
    virtual float FontSize() const = 0;
    virtual void SetFontSize(float v) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontBold(bool v) = 0;

    // Each shows its dialog. Cancel raises cdlCancel when CancelError is set and otherwise
    // leaves the properties as they were.
    virtual void ShowOpen() = 0;
    virtual void ShowSave() = 0;
    virtual void ShowColor() = 0;
    virtual void ShowFont() = 0;
};

} // namespace ui
