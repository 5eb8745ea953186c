// The imaging control created by name ("csXImage.ImageBox").
#include "com/componententry.h"
#include "picture/picture.h"

ORVANTA_COMPONENT_ENTRY {
    (void)container;
    (void)name;
    if (!progId || !com::SameName(progId, com::kImageBoxProgId)) return nullptr;
    return new picture::ImageBox();
}
