// Component creation by name. A class is served either in the process (a factory the
// program registers) or by a shared library in the program folder, loaded at the first
// creation. The library exports
//     extern "C" com::Dispatch* orvanta_create_component(const char* progId,
//                                                        ui::Control* container,
//                                                        const char* name);
// which answers a new object (the caller owns it) or nullptr for a name it does not serve
// (componententry.h declares it). A library that is missing or damaged fails the creation.
// Unless a library folder is set, a library that the process holds already (one that a
// program built outside the folder links: a test) is taken as it is.
#pragma once

#include "com/dispatch.h"

#include <functional>
#include <string>

namespace ui {
class Control;
}

namespace com {

// The error of a failed creation.
inline constexpr int32_t kCannotCreateObject = 429;

using Factory = std::function<DispatchPtr(ui::Control* container, const std::string& name)>;

// The ProgIDs of the suite's two controls and of the platform's components.
inline constexpr const char* kQuillViewProgId = "QVS_ORVA_PGNV.quillview";
inline constexpr const char* kQuillPadProgId = "QVS_ORVA_PGNE.quillpad";
inline constexpr const char* kCommonDialogProgId = "MSComDlg.CommonDialog";
inline constexpr const char* kFlexGridProgId = "MSFlexGridLib.MSFlexGrid";
inline constexpr const char* kTreeViewProgId = "MSComctlLib.TreeView";
inline constexpr const char* kImageBoxProgId = "csXImage.ImageBox";

// Registers (or replaces) an in-process class.
void RegisterClass(const std::string& progId, Factory factory);
// Registers a class served by a library file of the program folder ("libquillview.so").
// The two controls of the suite and the platform's components are registered this way from
// the start.
void RegisterLibraryClass(const std::string& progId, const std::string& libraryFile);
// Removes a class (both kinds).
void UnregisterClass(const std::string& progId);
bool IsClassRegistered(const std::string& progId);

// The folder the library classes are loaded from; the program folder unless set.
void SetLibraryFolder(const std::string& folder);
std::string LibraryFolder();

// Creates an object of the class, placed on container when that is given (controls).
// An unknown class, a missing library, a library without the entry point or a creation
// that fails raise error 429 with a description of the cause.
DispatchPtr CreateObject(const std::string& progId, ui::Control* container = nullptr,
                         const std::string& name = "");

} // namespace com
