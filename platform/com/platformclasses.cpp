/*
 * Puts in-process factories in place of the library entries that the registry starts with for the
 * four platform components. After RegisterPlatformClasses, CreateObject builds them directly and
 * opens no library for them; objects created before the call are unaffected.
 */
#include "com/platformclasses.h"

#include "com/component.h"
#include "dialogs/commondialog.h"
#include "grid/flexgrid.h"
#include "picture/picture.h"
#include "tree/treeview.h"

namespace com {
namespace {

// The cast gives null both for a missing container and for a control that cannot hold others, so
// both raise error 429.
ui::Container& containerOf(ui::Control* container, const char* progId) {
    auto* c = dynamic_cast<ui::Container*>(container);
    if (!c)
        kernel::Raise(
            kCannotCreateObject, progId,
            "ActiveX component can't create object: the control needs a form or container");
    return *c;
}

} // namespace

void RegisterPlatformClasses() {
    // The dialog ignores the container, so it can be created without a form.
    RegisterClass(kCommonDialogProgId, [](ui::Control*, const std::string& name) -> DispatchPtr {
        return std::make_shared<ui::CommonDialog>(name.empty() ? "CommonDialog1" : name);
    });
    RegisterClass(kFlexGridProgId,
                  [](ui::Control* container, const std::string& name) -> DispatchPtr {
                      return std::make_shared<ui::FlexGrid>(containerOf(container, kFlexGridProgId),
                                                            name.empty() ? "MSFlexGrid1" : name);
                  });
    RegisterClass(kTreeViewProgId,
                  [](ui::Control* container, const std::string& name) -> DispatchPtr {
                      return std::make_shared<ui::TreeView>(containerOf(container, kTreeViewProgId),
                                                            name.empty() ? "TreeView1" : name);
                  });
    // Container and name are both ignored here.
    RegisterClass(kImageBoxProgId, [](ui::Control*, const std::string&) -> DispatchPtr {
        return std::make_shared<picture::ImageBox>();
    });
}

} // namespace com
