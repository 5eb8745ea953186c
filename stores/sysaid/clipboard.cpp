// Clipboard tests through the window layer. A build without the window layer has no
// clipboard to open, and every export answers as for a clipboard that cannot be opened.
#include "stores/sysaid/sysaid.h"

#ifdef SYSAID_WINDOW_LAYER
#include "ui/app.h"
#include "ui/types.h"
#endif

extern "C" {

#ifdef SYSAID_WINDOW_LAYER

int32_t utla_ClipboardHasText(int32_t /*owner_window*/) {
    return ui::Clipboard::GetFormat(ui::vbCFText) ? 1 : 0;
}

int32_t utla_ClipboardIsEmpty(int32_t /*owner_window*/) {
    return ui::Clipboard::HasAny() ? 0 : -1;
}

int32_t utla_EmptyClipboard(int32_t /*owner_window*/) {
    ui::Clipboard::Clear();
    return 1;
}

#else

int32_t utla_ClipboardHasText(int32_t /*owner_window*/) {
    return 0;
}

int32_t utla_ClipboardIsEmpty(int32_t /*owner_window*/) {
    return 0;
}

int32_t utla_EmptyClipboard(int32_t /*owner_window*/) {
    return 1;
}

#endif

// The window layer hands out no bitmap bytes, so no device-independent bitmap can be
// copied out.
int32_t utla_GetClipboardDib(int32_t /*owner_window*/) {
    return 0;
}

} // extern "C"
