/* sysaid: memory variables and small system services. Plain C interface;
 * every export is extern "C".
 *
 * - A memory variable is a 32-bit handle of a block of the shared global
 *   memory; segstore's vmu* exports and these use the same blocks.
 * - Text buffers that receive a text: the capacity is the length of the text
 *   the buffer holds at the call (fill it with blanks first); a longer text is
 *   cut to the capacity and the number of characters cut off is returned.
 */
#ifndef ORVANTA_STORES_SYSAID_SYSAID_H
#define ORVANTA_STORES_SYSAID_SYSAID_H

#include <stdint.h>

#if defined(__GNUC__)
#define SYSAID_API __attribute__((visibility("default")))
#else
#define SYSAID_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Memory variables ---- */

/* flags 0: zero-filled; else uncleared. 0 when memory is exhausted. */
SYSAID_API int32_t utla_AllocateMemVar(int32_t size, int32_t flags);
/* Frees *var when it is not 0 and sets it to 0; returns 0. */
SYSAID_API int32_t utla_FreeMemVar(int32_t* var);
/* -1 for a live block, else 0. */
SYSAID_API int32_t utla_MemVarIsValid(int32_t memvar);
/* The block's address, null for an invalid handle. */
SYSAID_API void* utla_MemVarPtr(int32_t memvar);
SYSAID_API int32_t utla_MemVarSize(int32_t memvar);
/* -1 when the whole range is writable, else 0. */
SYSAID_API int32_t utla_BufferIsValid(const void* address, int32_t count);
/* Copies count bytes, first to last; returns 0. */
SYSAID_API int32_t utla_VarCopy(void* target, int32_t target_offset, const void* source,
                                int32_t source_offset, int32_t count);
SYSAID_API void* utla_VarPtr(void* address);
/* 0 equal; -1 / 1 by the first differing byte (unsigned). */
SYSAID_API int32_t utla_VarCompare(const void* a, const void* b, int32_t count);
SYSAID_API int32_t vmuCopyVar(void* target, const void* source, int32_t count);
/* Always 1048576. */
SYSAID_API int32_t vmuMemFreeSpace(void);

/* ---- Versions and paths ---- */

/* The file's version text ("1.2.0.3"); empty without version information. */
SYSAID_API int16_t utla_GetFileVersion(const char* file_name, char* buffer);
/* The file's legal copyright text; empty without one. */
SYSAID_API int16_t utla_GetFileCopyright(const char* file_name, char* buffer);
/* Loads the named library, writes its full path into buffer, unloads it; 0, or
 * 1 when it cannot be loaded. */
SYSAID_API int32_t utla_GetDllPath(const char* library_name, char* buffer);
/* This library's version text (at most 199 characters) with its NUL; 0. */
SYSAID_API int32_t utla_GetDllVersion(char* buffer);

/* ---- System facts ---- */

SYSAID_API int32_t utla_GetOSVersionInfo(int32_t* out_platform, int32_t* out_major,
                                         int32_t* out_minor, int32_t* out_build);
SYSAID_API int16_t utla_OSType(void);
/* UTC minus local standard time, whole hours, fixed at load. */
SYSAID_API int16_t utla_ZuluHourDifference(void);
/* Six base-36 digits and a NUL (7 bytes); returns 0. */
SYSAID_API int32_t utla_B36String(int32_t value, char* out_text);
SYSAID_API int32_t utla_B36Value(const char* text);

/* ---- Clipboard (owner window is not used) ---- */

SYSAID_API int32_t utla_ClipboardHasText(int32_t owner_window);
SYSAID_API int32_t utla_ClipboardIsEmpty(int32_t owner_window);
SYSAID_API int32_t utla_EmptyClipboard(int32_t owner_window);
/* A new memory variable (the caller's) holding the clipboard's bitmap as a
 * device-independent bitmap, or 0. */
SYSAID_API int32_t utla_GetClipboardDib(int32_t owner_window);

/* ---- Disk space and bytes ---- */

/* Free space available to the caller on the file system of the given path
 * (the root "/" when empty), in KB or MB; -1 on failure. */
SYSAID_API int32_t utla_DiskFreeKB(const char* drive);
SYSAID_API int32_t utla_DiskFreeMB(const char* drive);
/* The low byte of value rotated left by n + 1 bits (n 7: unchanged). */
SYSAID_API int32_t utla_ShellGame(int32_t value, int32_t n);
/* Rotates buffer[start .. length-1] in place; returns length. */
SYSAID_API int32_t utla_ShellGame2(uint8_t* buffer, int32_t length, int32_t n, int32_t start_index);

#ifdef __cplusplus
}
#endif

#endif
