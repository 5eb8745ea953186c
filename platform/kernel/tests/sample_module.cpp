// A small shared library: it allocates and frees global memory blocks through its own copy
// of the kernel, and tells the module that holds one of its functions.
#include "kernel/global_memory.h"
#include "kernel/module.h"

#include <cstring>
#include <string>

extern "C" uint32_t sample_alloc(uint32_t bytes, char fill) {
    uint32_t h = kernel::GlobalAlloc(0, bytes);
    if (h) std::memset(kernel::GlobalLock(h), fill, bytes);
    return h;
}

extern "C" uint32_t sample_free(uint32_t handle) {
    return kernel::GlobalFree(handle);
}

extern "C" const char* sample_module_name() {
    static std::string name =
        kernel::ModuleFileName(reinterpret_cast<const void*>(&sample_module_name));
    return name.c_str();
}
