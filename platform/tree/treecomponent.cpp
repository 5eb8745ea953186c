// The TreeView created by name ("MSComctlLib.TreeView"), placed on a form or container.
#include "com/componententry.h"
#include "tree/treeview.h"

ORVANTA_COMPONENT_ENTRY {
    if (!progId || !com::SameName(progId, com::kTreeViewProgId)) return nullptr;
    return new ui::TreeView(com::ComponentContainer(container, com::kTreeViewProgId),
                            com::ComponentName(name, "TreeView1"));
}
