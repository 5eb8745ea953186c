/*
 * Each Show method copies the control's properties into a request, passes it to the current prompt
 * service and copies the answer back only when the dialog was accepted. Otherwise cancelled()
 * either raises or returns quietly, and the properties stay unchanged both ways.
 */
#include "dialogs/commondialog.h"

#include "kernel/prompt.h"

namespace ui {

std::string CommonDialog::FileTitle() const {
    auto slash = fileName_.find_last_of('/');
    // "/home/user/diagrams/mate.png" gives "mate.png"; a name that ends in a slash gives an empty
    // title.
    return slash == std::string::npos ? fileName_ : fileName_.substr(slash + 1);
}

void CommonDialog::cancelled() const {
    if (cancelError_) kernel::Raise(cdlCancel, "CommonDialog", "Cancel was selected.");
}

void CommonDialog::showFile(bool save) {
    kernel::FileDialogRequest r;
    r.Save = save;
    r.DialogTitle = dialogTitle_;
    r.InitDir = initDir_;
    r.FileName = fileName_;
    r.Filter = filter_;
    // The index starts at 0 in the control, but the request counts filters from 1, so lower values
    // are sent as 1.
    r.FilterIndex = filterIndex_ < 1 ? 1 : filterIndex_;
    r.DefaultExt = defaultExt_;
    r.Flags = flags_;
    if (!kernel::Prompts().File(r)) return cancelled();
    fileName_ = r.FileName;
    filterIndex_ = r.FilterIndex;
}

void CommonDialog::ShowOpen() {
    showFile(false);
}
void CommonDialog::ShowSave() {
    showFile(true);
}

void CommonDialog::ShowColor() {
    kernel::ColorDialogRequest r{color_, flags_, dialogTitle_};
    bool ok = kernel::Prompts().Color(r);
    if (!ok) return cancelled();
    // Keeps the low 24 bits, which hold the three colour components.
    color_ = r.Color & 0xFFFFFF;
}

void CommonDialog::ShowFont() {
    kernel::FontDialogRequest r{fontName_, fontSize_, fontBold_, fontItalic_, flags_, dialogTitle_};
    bool ok = kernel::Prompts().Font(r);
    if (!ok) return cancelled();
    fontName_ = r.FontName;
    // An answer without a positive size keeps the current one.
    if (r.FontSize > 0) fontSize_ = r.FontSize;
    fontBold_ = r.FontBold;
    fontItalic_ = r.FontItalic;
}

com::Variant CommonDialog::Invoke(const std::string& member, std::vector<com::Variant>& args) {
    using com::SameName;
    if (SameName(member, "FileName")) return fileName_;
    // The comma runs the void method first and then yields an empty result.
    if (SameName(member, "ShowOpen")) return ShowOpen(), com::Variant{};
    if (SameName(member, "ShowSave")) return ShowSave(), com::Variant{};
    if (SameName(member, "ShowColor")) return ShowColor(), com::Variant{};
    if (SameName(member, "ShowFont")) return ShowFont(), com::Variant{};
    return Dispatch::Invoke(member, args);
}

} // namespace ui
