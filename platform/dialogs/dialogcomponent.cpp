// The common dialog control created by name ("MSComDlg.CommonDialog").
#include "com/componententry.h"
#include "dialogs/commondialog.h"

ORVANTA_COMPONENT_ENTRY {
    (void)container;
    if (!progId || !com::SameName(progId, com::kCommonDialogProgId)) return nullptr;
    return new ui::CommonDialog(com::ComponentName(name, "CommonDialog1"));
}
