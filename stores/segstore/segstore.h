/* segstore: multi-segment records (MSR) kept by handle, their images, block
 * compression and record files. Plain C interface; every export is extern "C".
 *
 * Conventions
 * - Functions that work on an open record return a status: 0, or one of the
 *   MSR_E_* codes below (an int16 value sign-extended to 32 bits).
 * - A record is reached by its serial handle (1 .. 8388607, never 0).
 * - pw is the caller's password number; seg a segment number (0 or 1).
 * - A memory variable (msr_memvar) is a 32-bit handle of a block of the shared
 *   global memory (sysaid's utla_* and segstore's vmu* exports use the same
 *   blocks); addresses are real pointers.
 * - Texts are NUL-terminated 8-bit strings. Flags: any non-zero value is on;
 *   flags handed out are -1 for on and 0 for off.
 * - Not thread-safe: one call at a time.
 */
#ifndef ORVANTA_STORES_SEGSTORE_SEGSTORE_H
#define ORVANTA_STORES_SEGSTORE_SEGSTORE_H

#include <stdint.h>

#if defined(__GNUC__)
#define SEGSTORE_API __attribute__((visibility("default")))
#else
#define SEGSTORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* 32-bit handle of a memory variable; 0 is none. */
typedef int32_t msr_memvar;

/* Status codes. */
enum {
    MSR_OK = 0,
    MSR_E_TABLE_FULL = -999, /* no free slot of 1..99 */
    MSR_E_INVALID = 122,     /* no such record, bad image, bad block */
    MSR_E_TYPE_NAME = 123,   /* type name empty or longer than 8 */
    MSR_E_NO_MEMORY = 124,
    MSR_E_EMPTY_IMAGE = 125, /* image has no positive size */
    MSR_E_OPEN = 126,        /* file cannot be opened or created */
    MSR_E_READ = 127,        /* short or failed file read/write */
    MSR_E_NO_FILE = 128,
    MSR_E_NEGATIVE_SIZE = 129,
    MSR_E_RANGE = 130,      /* range beyond the end of the data */
    MSR_E_BUFFER = 131,     /* target range not accessible; bad count */
    MSR_E_PASSWORD = 132,   /* wrong password number, or locked */
    MSR_E_NOT_LOADED = 133, /* segment not loaded (load mode 1 or 2) */
    MSR_E_NO_SEGMENT = 134
};

/* Load modes of an adopted image or a loaded file. */
enum {
    MSR_LOAD_ALL = 0,   /* whole image */
    MSR_LOAD_SEG0 = 1,  /* prefix and segment 0 */
    MSR_LOAD_PREFIX = 2 /* prefix only */
};

enum {
    MSR_MAX_RECORDS = 99,
    MSR_PREFIX_SIZE = 68,
    MSR_TRAILER_SIZE = 4,
    MSR_DEFAULT_BLOCK_SIZE = 32000,
    MSR_MAX_HANDLE = 8388607,
    MSR_STAMP_TEXT_SIZE = 21,
    MSR_B36_TEXT_SIZE = 7
};

/* One segment descriptor of the prefix (16 bytes, little-endian). */
typedef struct SegInfo {
    int32_t Offset;     /* offset of the stored bytes in the image, 0 when none */
    int32_t StoredSize; /* bytes in the image, block index included */
    int32_t DataLength; /* bytes of data */
    int16_t RecordSize; /* kept for the caller */
    int16_t BlockSize;  /* block length; negative while stored compressed */
} SegInfo;

/* Bytes 0..35 of the unscrambled prefix. */
typedef struct PfxInfo {
    char Magic[4];   /* "MSRA" */
    int16_t Version; /* 1 */
    int16_t SegCount;
    int16_t Key1; /* key words, never 0 for records made here */
    int16_t Key2;
    char TypeName[8]; /* upper case, blank-filled */
    int32_t Password; /* 0: none */
    int16_t Reserved1;
    int16_t Reserved2;
    uint8_t StampMonth; /* time stamp, UTC */
    uint8_t StampDay;
    int16_t StampYear;
    uint8_t StampHour;
    uint8_t StampMinute;
    uint8_t StampSecond;
    uint8_t StampZero;
} PfxInfo;

/* The whole 68-byte prefix, unscrambled. */
typedef struct MsrPfx {
    PfxInfo Info;
    SegInfo Seg[2];
} MsrPfx;

/* Broken-down time (nine int32, as the C library's struct tm). */
typedef struct MsrBrokenTime {
    int32_t Second;
    int32_t Minute;
    int32_t Hour;
    int32_t Day;     /* 1..31 */
    int32_t Month;   /* 0..11 */
    int32_t Year;    /* years since 1900 */
    int32_t Weekday; /* 0..6 from Sunday */
    int32_t YearDay; /* 0..365 */
    int32_t Dst;     /* daylight-saving flag */
} MsrBrokenTime;

#ifdef __cplusplus
static_assert(sizeof(SegInfo) == 16, "SegInfo layout");
static_assert(sizeof(PfxInfo) == 36, "PfxInfo layout");
static_assert(sizeof(MsrPfx) == 68, "MsrPfx layout");
static_assert(sizeof(MsrBrokenTime) == 36, "MsrBrokenTime layout");
#else
_Static_assert(sizeof(SegInfo) == 16, "SegInfo layout");
_Static_assert(sizeof(PfxInfo) == 36, "PfxInfo layout");
_Static_assert(sizeof(MsrPfx) == 68, "MsrPfx layout");
_Static_assert(sizeof(MsrBrokenTime) == 36, "MsrBrokenTime layout");
#endif

/* ---- Record table ---- */

/* Creates an empty record of seg_count segments (1 or 2; others give 134).
 * *out_handle is set on success, 0 on failure, and left alone when the table is
 * full (-999). */
SEGSTORE_API int32_t msr_CreateMsr(const char* type_name, int32_t pw, int32_t reserved,
                                   int16_t seg_count, int32_t* out_handle);
/* Adopts the image held in memvar as a new record. On success the record owns
 * the block; on every failure the block stays the caller's; *out_handle is 0. */
SEGSTORE_API int32_t msr_HMSRToMsr(msr_memvar memvar, int32_t pw, int32_t load_mode,
                                   int32_t* out_handle);
/* Frees the record and its image; handle 0 returns 0 and does nothing. */
SEGSTORE_API int32_t msr_ReleaseMsr(int32_t handle);
/* Gives out the record's own image block (the record keeps owning it). */
SEGSTORE_API int32_t msr_MsrToHMSR(int32_t handle, int32_t pw, msr_memvar* out_memvar);
/* Refreshes the image's prefix; gives the address of its magic and its logical
 * size. Either out pointer may be null. The address stays valid until the next
 * operation that changes or releases the record. */
SEGSTORE_API int32_t msr_MsrPtrAndSize(int32_t handle, int32_t pw, const void** out_address,
                                       int32_t* out_size);
/* Segment 1: a new memory variable (the caller's) with the decoded data. */
SEGSTORE_API int32_t msr_MsrToHDta(int32_t handle, int32_t pw, int32_t seg, msr_memvar* out_memvar,
                                   int32_t* out_size);
/* Segment 1: copies the whole decoded data to target (data length bytes). */
SEGSTORE_API int32_t msr_MsrToPDta(int32_t handle, int32_t pw, int32_t seg, void* target);
/* Number of open records (not a status). */
SEGSTORE_API int32_t msr_MsrCount(void);
SEGSTORE_API int32_t msr_VBGetPfxInfo(int32_t handle, int32_t pw, PfxInfo* out_info);
SEGSTORE_API int32_t msr_VBGetSegInfo(int32_t handle, int32_t pw, int32_t seg, SegInfo* out_info);
SEGSTORE_API int32_t msr_GetMsrPfx(int32_t handle, int32_t pw, MsrPfx* out_pfx);
/* Reads and unscrambles the prefix of an image that is not open; memvar 0
 * returns 0 and fills nothing. The block stays the caller's. */
SEGSTORE_API int32_t msr_GetHMSRPfx(msr_memvar memvar, int32_t unused, MsrPfx* out_pfx);

/* ---- Segment data ---- */

SEGSTORE_API int32_t msr_ReadData(int32_t handle, int32_t pw, int32_t seg, int32_t source_offset,
                                  int32_t count, void* target, int32_t target_offset);
SEGSTORE_API int32_t msr_WriteData(int32_t handle, int32_t pw, int32_t seg, const void* source,
                                   int32_t source_offset, int32_t count, int32_t target_offset);
SEGSTORE_API int32_t msr_InsertData(int32_t handle, int32_t pw, const void* source,
                                    int32_t source_offset, int32_t count, int32_t seg,
                                    int32_t target_offset);
SEGSTORE_API int32_t msr_DeleteData(int32_t handle, int32_t pw, int32_t seg, int32_t offset,
                                    int32_t count);
SEGSTORE_API int32_t msr_ReplaceData(int32_t handle, int32_t pw, const void* source, int32_t length,
                                     int32_t seg, int32_t compress);
SEGSTORE_API int32_t msr_SetDataSize(int32_t handle, int32_t pw, int32_t seg, int32_t new_length);
SEGSTORE_API int32_t msr_SetDataCprs(int32_t handle, int32_t pw, int32_t seg, int32_t compress);
SEGSTORE_API int32_t msr_SetDataCprs2(int32_t handle, int32_t pw, int32_t seg, int32_t compress);
/* Sets the record size always, the block size (1..32767) while the segment is empty. */
SEGSTORE_API int32_t msr_SetSegParms(int32_t handle, int32_t pw, int32_t seg, int16_t record_size,
                                     int16_t block_size);
/* Segment 1: a new memory variable (the caller's) holding the range. */
SEGSTORE_API int32_t msr_ReadDataHandle(int32_t handle, int32_t pw, int32_t seg, int32_t offset,
                                        int32_t count, msr_memvar* out_memvar);
/* Produces nothing: 124 for segment 1, 0 for segment 0. */
SEGSTORE_API int32_t msr_ReadSegBStr(int32_t handle, int32_t pw, int32_t seg, int32_t offset,
                                     int32_t count, void* out_string);

/* ---- Files and texts ---- */

/* A missing or empty file gives 0 with *out_handle 0. */
SEGSTORE_API int32_t msr_LoadMsrFile(int32_t* out_handle, int32_t pw, const char* file_name,
                                     int32_t load_mode);
/* Handle 0 writes an empty file. The file is written to a temporary file in its
 * folder and renamed over the target, so a failed save (126, 127) keeps the old
 * file. A record loaded in part (load mode 1 or 2) is not saved: 133. */
SEGSTORE_API int32_t msr_SaveMsrFile(int32_t handle, int32_t pw, const char* file_name);
/* count < 0: the rest of the file. target_offset is not used. */
SEGSTORE_API int32_t msr_LoadDataFile(int32_t handle, int32_t pw, const char* file_name,
                                      int32_t seg, int32_t file_offset, int32_t count,
                                      int32_t target_offset, int32_t compress);
/* Writes segment 1's data (count -1: all) at file_offset of the file, which keeps its
 * other bytes; source_offset is not used. The file is replaced as a whole, as by
 * msr_SaveMsrFile. */
SEGSTORE_API int32_t msr_SaveDataFile(int32_t handle, int32_t pw, int32_t seg,
                                      int32_t source_offset, const char* file_name,
                                      int32_t file_offset, int32_t count);
/* "MM/DD/YYYY hh:mm:ssL" and a NUL into a buffer of at least 21 bytes. */
SEGSTORE_API int32_t msr_PfxStampString(int32_t handle, int32_t pw, char* out_text);
/* UTC minus local standard time, whole hours, fixed at load. */
SEGSTORE_API int16_t msr_ZuluDif(void);
SEGSTORE_API int32_t msr_LocalAndZulu(MsrBrokenTime* out_local, MsrBrokenTime* out_utc);
/* The library's version text (at most 199 characters) with its NUL; returns 0. */
SEGSTORE_API int32_t msr_GetDllVersion(char* out_text);
/* Capacity is strlen(buffer) at the call (fill it with blanks); returns the
 * number of characters that did not fit. */
SEGSTORE_API int32_t exeGetFileVersion(const char* file_name, char* buffer);
/* Six base-36 digits and a NUL (7 bytes). */
SEGSTORE_API int32_t msr_B36String(int32_t value, char* out_text);
SEGSTORE_API int32_t msr_B36Value(const char* text);
SEGSTORE_API int32_t msr_GetOSVersionInfo(int32_t* out_platform, int32_t* out_major,
                                          int32_t* out_minor, int32_t* out_build);
SEGSTORE_API int16_t msr_OsType(void);

/* ---- Memory variables ---- */

/* flag 0: zero-filled; else uncleared. 0 when memory is exhausted. */
SEGSTORE_API msr_memvar vmuAllocMemVar(int32_t size, int32_t flag);
SEGSTORE_API int32_t vmuFreeMemVar(msr_memvar memvar);
SEGSTORE_API int32_t vmuIsValidMemVar(msr_memvar memvar);
SEGSTORE_API int32_t vmuIsValidBuffer(const void* address, int32_t count);
SEGSTORE_API void* vmuMemVarPtr(msr_memvar memvar);
SEGSTORE_API int32_t vmuMemVarSize(msr_memvar memvar);
SEGSTORE_API int32_t vmuMemCopy(void* target, int32_t target_offset, const void* source,
                                int32_t source_offset, int32_t count);
SEGSTORE_API int32_t vmuCopyVar(void* target, const void* source, int32_t count);
SEGSTORE_API int16_t vmuCompareMemVars(const void* a, const void* b, int16_t count);
SEGSTORE_API void* vmuVarPtr(void* address);
/* Returns *string_var - 4 and sets *string_var to null. */
SEGSTORE_API void* vmuBStrHandle(void** string_var);
SEGSTORE_API int32_t vmuMemVarToBstr(int32_t a, int32_t b);
SEGSTORE_API int32_t vmuMemFreeSpace(void);

#ifdef __cplusplus
}
#endif

#endif
