// The native libraries as the programs and controls call them: each opened from the program
// folder at the first call of one of its exports, each export bound by name:
// SEGSTORE(msr_CreateMsr)(...), GAMESTORE(cgla_OpenPrl)(...), SYSAID(utla_GetFileVersion)(...).
// gamestore links segstore, so segstore is opened first.
#pragma once

#include "kernel/native_library.h"
#include "stores/gamestore/gamestore.h"
#include "stores/segstore/segstore.h"
#include "stores/sysaid/sysaid.h"

namespace stores {

inline kernel::NativeLibrary& Segstore() {
    static kernel::NativeLibrary library("libsegstore.so");
    return library;
}

inline kernel::NativeLibrary& Gamestore() {
    static kernel::NativeLibrary library("libgamestore.so", &Segstore());
    return library;
}

inline kernel::NativeLibrary& Sysaid() {
    static kernel::NativeLibrary library("libsysaid.so");
    return library;
}

} // namespace stores

#define SEGSTORE(fn) ORVANTA_BOUND(::stores::Segstore(), fn)
#define GAMESTORE(fn) ORVANTA_BOUND(::stores::Gamestore(), fn)
#define SYSAID(fn) ORVANTA_BOUND(::stores::Sysaid(), fn)
