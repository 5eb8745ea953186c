/*
 * Asks the user whether a save may overwrite a file that another program has changed since it was
 * opened. MaySaveOver calls it only after finding such a change.
 */
#include "programs/editor/frames/newerversion.h"

#include "kernel/prompt.h"
#include "programs/editor/fmain.h"

namespace editor {

bool MayReplaceNewerVersion(const std::string& path) {
    std::string text = "The file " + path +
                       " was changed by another program after it was opened here.\r\n\r\n"
                       "Replace that program's version with yours? (No keeps its version "
                       "and leaves your changes unsaved.)";
    // The second button, No, is the default, so pressing Enter unread overwrites nothing.
    return kernel::MsgBox(text, kernel::vbYesNo + kernel::vbExclamation + kernel::vbDefaultButton2,
                          kProgramTitle) == kernel::vbYes;
}

} // namespace editor
