/* gamestore: game-library files of cells under keys and columns.
 *
 * Every export returns a status (0 for success) unless stated otherwise. Texts are
 * NUL-terminated 8-bit texts. Records handed in and out are segstore handles. */
#ifndef ORVANTA_STORES_GAMESTORE_H
#define ORVANTA_STORES_GAMESTORE_H

#include <stdint.h>

#if defined(__GNUC__)
#define GAMESTORE_API __attribute__((visibility("default")))
#else
#define GAMESTORE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Status codes. segstore's codes pass through the cell operations unchanged. */
enum {
    CGLA_OK = 0,
    CGLA_REOPEN_FAILED = 4,    /* neither the new nor the old mode could be reopened */
    CGLA_NO_FILE = 72,         /* path empty or too long, no such file, or empty file */
    CGLA_CANNOT_OPEN = 73,     /* cannot be opened in that mode, created or written */
    CGLA_NO_SLOT = 74,         /* all 99 library slots in use */
    CGLA_NOT_LIBRARY = 75,     /* not a library file, or a damaged one */
    CGLA_READ_ONLY = 76,       /* open in mode 1 */
    CGLA_PASSWORD_NEEDED = 78, /* the password has not been given */
    CGLA_NO_MEMORY = 80,
    CGLA_BAD_ID = 82,
    CGLA_BAD_KEY = 83,    /* key empty or longer than 40 after normalising */
    CGLA_BAD_COLUMN = 84, /* title not a column, or longer than 80 */
    CGLA_BAD_CELL_NUMBER = 85,
    CGLA_NO_CELL = 86,
    CGLA_FILE_EXISTS = 87,
    CGLA_TABLE_FULL = 88, /* 32000 cells */
    CGLA_NEGATIVE_STEP = 89
};

/* Open modes. */
enum {
    CGLA_MODE_SHARED_READ = 0, /* read and write; others may read */
    CGLA_MODE_READ_ONLY = 1,   /* read only; others may read and write */
    CGLA_MODE_EXCLUSIVE = 2    /* read and write; no one else */
};

#define CGLA_KEY_WIDTH 40
#define CGLA_TITLE_WIDTH 80
#define CGLA_BUILDER_AREA 2048
#define CGLA_MAX_CELLS 32000

typedef struct PrlStdInfo {
    char path[780]; /* blank-padded, no NUL */
    int32_t version;
    int32_t file_size;
    int32_t reserved; /* left as the caller set it */
    int32_t open_mode;
    int32_t row_count; /* number of distinct keys */
    int32_t column_count_plus_one;
    int32_t cell_count;
    int32_t compress_index;
    int32_t synch_index;
    int32_t free_space;
    int32_t spare_slots;
    int32_t key_width;
    int32_t title_width;
} PrlStdInfo;

typedef struct CellShortInfo {
    char key[40];   /* blank-padded, no NUL */
    char title[80]; /* blank-padded, no NUL; blanks for column 0 */
    int32_t number;
    int32_t image_length;
    int32_t header_length;
} CellShortInfo;

typedef struct CellLongInfo {
    CellShortInfo info;
    uint8_t msr_header[68]; /* the image's unscrambled prefix */
} CellLongInfo;

/* What cgla_SalvagePrl found lost of a damaged library (lost: CGLA_LOST_* flags). */
enum {
    CGLA_LOST_HEADER = 1,   /* the header's fields do not read: the records were searched */
    CGLA_LOST_BUILDER = 2,  /* the builder record does not read */
    CGLA_LOST_PASSWORD = 4, /* the password record does not read */
    CGLA_LOST_INDEX = 8,    /* no index reads: each record found is a cell of its own */
    CGLA_LOST_STRETCH = 16  /* bytes between the records found hold no record */
};

typedef struct PrlSalvage {
    int32_t lost;
    int32_t stated_cells; /* the header's count of cells, -1 when the header does not read */
    int32_t found_cells;
    int32_t unread_bytes; /* bytes of the data area outside every record found */
} PrlSalvage;

#ifdef __cplusplus
static_assert(sizeof(PrlSalvage) == 16, "PrlSalvage layout");
static_assert(sizeof(PrlStdInfo) == 832, "PrlStdInfo layout");
static_assert(sizeof(CellShortInfo) == 132, "CellShortInfo layout");
static_assert(sizeof(CellLongInfo) == 200, "CellLongInfo layout");
#else
_Static_assert(sizeof(PrlSalvage) == 16, "PrlSalvage layout");
_Static_assert(sizeof(PrlStdInfo) == 832, "PrlStdInfo layout");
_Static_assert(sizeof(CellShortInfo) == 132, "CellShortInfo layout");
_Static_assert(sizeof(CellLongInfo) == 200, "CellLongInfo layout");
#endif

/* Library life. */
GAMESTORE_API int32_t cgla_CreatePrl(const char* path, const char* password);
GAMESTORE_API int32_t cgla_OpenPrl(const char* path, const char* password, int16_t mode,
                                   int16_t* id);
GAMESTORE_API int32_t cgla_ClosePrl(int16_t id);
/* Opens a damaged library read-only with what still reads of it: the header and the index when
 * they read, else the records found in the file one after the other. With the index lost,
 * every record found becomes a cell of column 0 keyed "@" and its file offset in ten digits,
 * in file order. 75 when the file shows no sign of a library (neither the signature nor a
 * password record after the header). */
GAMESTORE_API int32_t cgla_SalvagePrl(const char* path, const char* password, int16_t* id,
                                      PrlSalvage* report);
/* 0 when the file starts as a library does (the signature, or the password record after a
 * header overwritten), 75 when it does not, 72 when there is no such file or it is empty. */
GAMESTORE_API int32_t cgla_IsPrlFile(const char* path);
GAMESTORE_API int32_t cgla_ReopenFenlo(int16_t id, int16_t* mode);
GAMESTORE_API int32_t cgla_CheckFenloId(int16_t id);
/* buffer holds a text whose length is the capacity; filled with blanks and the path, no NUL */
GAMESTORE_API int32_t cgla_GetOpenFenloName(int16_t id, char* buffer);
GAMESTORE_API int32_t cgla_PasswordNeeded(int16_t id); /* -1 while needed, else 0 */
/* buffer of at least 2048 bytes */
GAMESTORE_API int32_t cgla_GetBuilderMsr(int16_t id, void* buffer, int32_t* length);
GAMESTORE_API int32_t cgla_SetBuilderMsr(int16_t id, const void* bytes, int32_t length);
GAMESTORE_API int32_t cgla_SetCompressIndex(int16_t id, int16_t flag);
GAMESTORE_API int32_t cgla_SetSynchIndex(int16_t id, int16_t flag);
GAMESTORE_API int32_t cgla_SetSpareSlots(int16_t id, int32_t* step);
GAMESTORE_API int32_t cgla_GetStdPrlInfo(int16_t id, PrlStdInfo* info);
/* buffer of at least 200 bytes; no status */
GAMESTORE_API void cgla_GetDllVersion(char* buffer);
/* The file's version text into buffer, whose current text length is its capacity; returns the
 * number of characters that did not fit. */
GAMESTORE_API int32_t exeGetFileVersion(const char* file, char* buffer);

/* Columns. */
GAMESTORE_API int32_t cgla_AddColumn(int16_t id, const char* title, int16_t* column);
GAMESTORE_API int32_t cgla_ColCount(int16_t id, int16_t* count);
GAMESTORE_API int32_t cgla_ColIndexTitle(int16_t id, int16_t index, char* title80);
GAMESTORE_API int32_t cgla_CheckColName(int16_t id, const char* title);

/* Cells. */
GAMESTORE_API int32_t cgla_CellCount(int16_t id, int32_t* count);
GAMESTORE_API int32_t cgla_CellToNumber(int16_t id, const char* key, const char* title,
                                        int32_t* number);
GAMESTORE_API int32_t cgla_CheckCellNumber(int16_t id, int32_t number);
GAMESTORE_API int32_t cgla_PccrToPrl(int16_t id, const char* key, const char* title, int32_t msr);
GAMESTORE_API int32_t cgla_PrlToPccr(int16_t id, const char* key, const char* title,
                                     int16_t load_mode, int32_t* msr);
GAMESTORE_API int32_t cgla_LoadPccr(int16_t id, int32_t number, int16_t load_mode, int32_t* msr);
GAMESTORE_API int32_t cgla_DeleteCell(int16_t id, int32_t number);
GAMESTORE_API int32_t cgla_GetCellShortInfo(int16_t id, int32_t number, CellShortInfo* info);
GAMESTORE_API int32_t cgla_GetCellLongInfo(int16_t id, int32_t number, CellLongInfo* info);

#ifdef __cplusplus
}
#endif

#endif
