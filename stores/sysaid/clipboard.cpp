// Clipboard tests through the clipboard the window layer installs. Without it there is no
// clipboard to open, and every export answers as for a clipboard that cannot be opened.
#include "kernel/clipboard_hook.h"
#include "stores/sysaid/sysaid.h"

extern "C" {

int32_t utla_ClipboardHasText(int32_t /*owner_window*/) {
    kernel::ClipboardService* clipboard = kernel::ClipboardHook();
    return clipboard && clipboard->HasText() ? 1 : 0;
}

int32_t utla_ClipboardIsEmpty(int32_t /*owner_window*/) {
    kernel::ClipboardService* clipboard = kernel::ClipboardHook();
    if (!clipboard) return 0;
    return clipboard->HasAny() ? 0 : -1;
}

int32_t utla_EmptyClipboard(int32_t /*owner_window*/) {
    if (kernel::ClipboardService* clipboard = kernel::ClipboardHook()) clipboard->Clear();
    return 1;
}

// The window layer hands out no bitmap bytes, so no device-independent bitmap can be
// copied out.
int32_t utla_GetClipboardDib(int32_t /*owner_window*/) {
    return 0;
}

} // extern "C"
