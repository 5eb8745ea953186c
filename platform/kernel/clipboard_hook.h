// The clipboard as the native libraries see it. The window layer installs the real one
// when it is loaded; without it there is no clipboard to open.
#pragma once

namespace kernel {

class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual bool HasText() = 0;
    // Whether it holds anything at all.
    virtual bool HasAny() = 0;
    virtual void Clear() = 0;
};

// The service in force, or nullptr when none is installed.
ClipboardService* ClipboardHook();
// Installs a service (nullptr removes it). The caller keeps ownership.
void SetClipboardHook(ClipboardService* service);

} // namespace kernel
