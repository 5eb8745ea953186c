// Clipboard tests. Without a window system the clipboard cannot be opened, and every
// export answers as the closed-clipboard case says.
#include "stores/sysaid/sysaid.h"

extern "C" {

int32_t utla_ClipboardHasText(int32_t /*owner_window*/) { return 0; }

int32_t utla_ClipboardIsEmpty(int32_t /*owner_window*/) { return 0; }

int32_t utla_EmptyClipboard(int32_t /*owner_window*/) { return 1; }

int32_t utla_GetClipboardDib(int32_t /*owner_window*/) { return 0; }

} // extern "C"
