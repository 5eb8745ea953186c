// The FlexGrid created by name ("MSFlexGridLib.MSFlexGrid"), placed on a form or container.
#include "com/componententry.h"
#include "grid/flexgrid.h"

ORVANTA_COMPONENT_ENTRY {
    if (!progId || !com::SameName(progId, com::kFlexGridProgId)) return nullptr;
    return new ui::FlexGrid(com::ComponentContainer(container, com::kFlexGridProgId),
                            com::ComponentName(name, "MSFlexGrid1"));
}
