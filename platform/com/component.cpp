/*
 * Creates components from their ProgIDs through one process-wide table guarded by a mutex. The
 * registering functions set or replace a class's entry and CreateObject reads it: an in-process
 * factory wins, otherwise the class's library is loaded, its handle kept and its entry point
 * looked up. That choice is made under the lock, the creation itself after the lock is released. A
 * class that is unknown, cannot be loaded or yields no object ends in error 429, while a
 * RuntimeError thrown by the creation passes through unchanged.
 */
#include "com/component.h"

#include "kernel/module.h"
#include "kernel/native_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace com {
namespace {

// A set InProcess serves the class; when it is empty, Library names the file to load.
struct ClassEntry {
    Factory InProcess;
    std::string Library;
};

struct Registry {
    std::mutex Lock;
    std::map<std::string, ClassEntry> Classes; // by upper-cased ProgID
    std::map<std::string, void*> Libraries;    // loaded library handles by path
    std::string Folder;
    // No file is touched here: a library is opened only when CreateObject first needs it, and a
    // later registration may replace its entry.
    Registry() {
        Classes[key(kQuillViewProgId)].Library = "libquillview.so";
        Classes[key(kQuillPadProgId)].Library = "libquillpad.so";
        Classes[key(kCommonDialogProgId)].Library = "liborvanta_dialogs.so";
        Classes[key(kFlexGridProgId)].Library = "liborvanta_grid.so";
        Classes[key(kTreeViewProgId)].Library = "liborvanta_tree.so";
        Classes[key(kImageBoxProgId)].Library = "liborvanta_picture.so";
    }
    static std::string key(const std::string& progId) {
        std::string k = progId;
        for (char& c : k)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return k;
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

[[noreturn]] void cannotCreate(const std::string& progId, const std::string& why) {
    kernel::Raise(kCannotCreateObject, progId, "ActiveX component can't create object: " + why);
}

using EntryPoint = Dispatch* (*)(const char*, ui::Control*, const char*);

} // namespace

void RegisterClass(const std::string& progId, Factory factory) {
    auto& r = registry();
    std::lock_guard g(r.Lock);
    auto& e = r.Classes[Registry::key(progId)];
    e.InProcess = std::move(factory);
    e.Library.clear();
}

void RegisterLibraryClass(const std::string& progId, const std::string& libraryFile) {
    auto& r = registry();
    std::lock_guard g(r.Lock);
    auto& e = r.Classes[Registry::key(progId)];
    // CreateObject tests the factory first, so one left here would hide the library.
    e.InProcess = nullptr;
    e.Library = libraryFile;
}

void UnregisterClass(const std::string& progId) {
    auto& r = registry();
    std::lock_guard g(r.Lock);
    r.Classes.erase(Registry::key(progId));
}

bool IsClassRegistered(const std::string& progId) {
    auto& r = registry();
    std::lock_guard g(r.Lock);
    // Tells only that an entry exists; loading its library may still fail.
    return r.Classes.count(Registry::key(progId)) != 0;
}

void SetLibraryFolder(const std::string& folder) {
    auto& r = registry();
    std::lock_guard g(r.Lock);
    r.Folder = folder;
}

std::string LibraryFolder() {
    auto& r = registry();
    std::lock_guard g(r.Lock);
    return r.Folder.empty() ? kernel::ProgramFolder() : r.Folder;
}

DispatchPtr CreateObject(const std::string& progId, ui::Control* container,
                         const std::string& name) {
    auto& r = registry();
    Factory factory;
    EntryPoint entry = nullptr;
    {
        std::unique_lock g(r.Lock);
        auto it = r.Classes.find(Registry::key(progId));
        if (it == r.Classes.end()) {
            g.unlock();
            cannotCreate(progId, "the class is not registered");
        }
        if (it->second.InProcess) {
            factory = it->second.InProcess;
        } else {
            // The folder is worked out here because LibraryFolder() would lock the same mutex a
            // second time.
            const std::string folder = r.Folder.empty() ? kernel::ProgramFolder() : r.Folder;
            const std::string library = it->second.Library;
            // The key joins folder and file: after a change from /a to /b, the handle of
            // /a/libquillview.so no longer matches and the library is opened from /b. Handles are
            // not closed, since living objects still run the library's code.
            void*& handle = r.Libraries[folder + "/" + library];
            // Without a folder set, a library the process holds already is taken as it is.
            if (!handle && r.Folder.empty()) handle = kernel::HeldLibrary(library);
            if (!handle) {
                try {
                    handle = kernel::OpenLibrary(folder, library);
                } catch (const kernel::RuntimeError& e) {
                    r.Libraries.erase(folder + "/" + library);
                    g.unlock();
                    cannotCreate(progId, "cannot load " + folder + "/" + library + " (" +
                                             e.Description + ")");
                }
            }
            entry = reinterpret_cast<EntryPoint>(dlsym(handle, "orvanta_create_component"));
            if (!entry) {
                g.unlock();
                cannotCreate(progId, library + " has no component entry point");
            }
        }
    }
    // The lock is free by now, so a factory or library may itself create or register classes.
    DispatchPtr object;
    try {
        // The shared pointer takes ownership of the raw object from the library; a nullptr answer
        // gives an empty pointer, which is refused below.
        object = factory ? factory(container, name)
                         : DispatchPtr(entry(progId.c_str(), container, name.c_str()));
    } catch (const kernel::RuntimeError&) {
        throw;
    } catch (const std::exception& e) {
        cannotCreate(progId, e.what());
    }
    if (!object) cannotCreate(progId, "the library does not serve this class");
    return object;
}

} // namespace com
