/*
 * Keeps the process-wide pointer to the clipboard service, null until one is installed.
 */
#include "clipboard_hook.h"

namespace kernel {

namespace {
ClipboardService* g_clipboard = nullptr;
}

ClipboardService* ClipboardHook() {
    return g_clipboard;
}

void SetClipboardHook(ClipboardService* service) {
    g_clipboard = service;
}

} // namespace kernel
