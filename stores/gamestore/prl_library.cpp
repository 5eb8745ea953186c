// The table of open libraries, creating, closing and reopening, and the library settings.
#include "kernel/file_replace.h"
#include "stores/gamestore/gamestore.h"
#include "stores/gamestore/prl_password.h"
#include "stores/gamestore/prl_state.h"
#include "stores/segstore/segstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

namespace gamestore {

namespace {

// Plain pointers: the table must still hold its libraries when the unload closes them, whatever
// the order of the library's own clean-up.
PrlState* g_libraries[kSlots + 1];

std::string slashed(const char* path) {
    std::string p = path ? path : "";
    std::replace(p.begin(), p.end(), '\\', '/');
    return p;
}

// The password record of a new library: the stored text repeated into 999 bytes.
int32_t build_password_record(const std::string& stored, std::vector<uint8_t>& image) {
    size_t unit = stored.size() + 1;
    size_t copies = static_cast<size_t>(kPasswordArea) / unit;
    if (copies == 0) return 73;
    std::vector<uint8_t> data(copies * unit, 0);
    for (size_t i = 0; i < copies; ++i)
        std::memcpy(&data[i * unit], stored.data(), stored.size());
    int32_t h = 0;
    int32_t status = msr_CreateMsr("PRLPW", 0, 0, 2, &h);
    if (status != 0) return status;
    status = msr_InsertData(h, 0, data.data(), 0, static_cast<int32_t>(data.size()), 1, 0);
    if (status == 0) status = msr_SetDataCprs(h, 0, 1, -1);
    const void* addr = nullptr;
    int32_t size = 0;
    if (status == 0) status = msr_MsrPtrAndSize(h, 0, &addr, &size);
    if (status == 0 && (addr == nullptr || size <= 4)) status = 122;
    if (status == 0) {
        const auto* p = static_cast<const uint8_t*>(addr);
        image.assign(p + 4, p + size);
    }
    msr_ReleaseMsr(h);
    return status;
}

bool write_all(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return fsync(fd) == 0;
}

// Creates path with the given contents, never replacing an existing file: the contents go
// to an unnamed (or hidden) file first, which is then linked under the name. held is left
// open on the new file, which holds it against sweeps (it may be a temporary) until it is
// closed.
int32_t create_file(const std::string& path, const std::vector<uint8_t>& bytes, int& held) {
    held = -1;
    mode_t mask = umask(0);
    umask(mask);
    kernel::FileReplacement file;
    if (file.Begin(path, 0666 & ~mask)) {
        if (!write_all(file.Fd(), bytes)) return 73;
        if (file.CommitAsNew()) {
            held = file.Release();
            return 0;
        }
        if (errno == EEXIST) return 87;
    }
    // The file system has no links (or no room for the hidden file): create in place.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return errno == EEXIST ? 87 : 73;
    kernel::HoldTemporary(fd);
    if (!write_all(fd, bytes)) {
        close(fd);
        unlink(path.c_str());
        return 73;
    }
    kernel::SyncFolder(kernel::FolderOf(path));
    held = fd;
    return 0;
}

// The file the last create made, open and so held, until this process opens it.
struct NewFile {
    std::string path;
    int fd = -1;
} g_new_file;

// A new library's file, made and left open (held) in held.
int32_t create_library(const char* path, const char* password, int& held) {
    held = -1;
    std::string file = slashed(path);
    if (file.empty()) return 73;
    std::string stored;
    if (!make_stored_password(password ? password : "", stored)) return 73;
    std::vector<uint8_t> record;
    int32_t status = build_password_record(stored, record);
    if (status != 0) return status;
    struct stat st {};
    if (lstat(file.c_str(), &st) == 0) return 87;

    std::vector<uint8_t> bytes(kHeaderSize, 0);
    uint8_t* h = bytes.data();
    std::memcpy(h, kSignature, 8);
    put16(h + hdr::kVersion, 1);
    put32(h + hdr::kPasswordSize, static_cast<int32_t>(record.size()));
    put16(h + hdr::kKeyWidth, kKeyWidth);
    put16(h + hdr::kTitleWidth, kTitleWidth);
    put32(h + hdr::kEndOfData, kHeaderSize + static_cast<int32_t>(record.size()));
    bytes.insert(bytes.end(), record.begin(), record.end());
    return create_file(file, bytes, held);
}

} // namespace

void let_go_of_new_file(const std::string& path) {
    if (g_new_file.fd < 0 || path != g_new_file.path) return;
    close(g_new_file.fd);
    g_new_file = {};
}

PrlState* find_library(int16_t id) {
    if (id < 1 || id > kSlots) return nullptr;
    return g_libraries[id];
}

int32_t check_library(int16_t id, Check check, PrlState*& lib) {
    lib = find_library(id);
    if (!lib) return 82;
    if (check == Check::Lookup) return 0;
    if (lib->password_needed) return 78;
    if (check == Check::Write && lib->open_mode == 1) return 76;
    return 0;
}

int first_free_slot() {
    for (int i = 1; i <= kSlots; ++i)
        if (!g_libraries[i]) return i;
    return 0;
}

void install_library(int slot, std::unique_ptr<PrlState> lib) {
    g_libraries[slot] = lib.release();
}

int32_t start_open(const char* path, int& slot, std::unique_ptr<PrlState>& lib, off_t& size) {
    slot = first_free_slot();
    if (slot == 0) return 74;
    lib.reset(new (std::nothrow) PrlState);
    if (!lib) return 80;
    size_t length = path ? std::strlen(path) : 0;
    if (length == 0 || length > size_t(kMaxPath)) return 72;
    lib->path = path;
    std::replace(lib->path.begin(), lib->path.end(), '\\', '/');
    struct stat st {};
    if (stat(lib->path.c_str(), &st) != 0 || st.st_size == 0) return 72;
    size = st.st_size;
    return 0;
}

namespace {

int32_t close_library(int16_t id) {
    PrlState* lib = find_library(id);
    if (!lib) return 0;
    int32_t status = 0;
    if (lib->changed) {
        lib->synch_index = -1;
        status = commit(*lib);
    }
    lib->file.close();
    delete g_libraries[id];
    g_libraries[id] = nullptr;
    return status;
}

// Every open library is closed when the library is unloaded.
__attribute__((destructor)) void close_all() {
    for (int i = 1; i <= kSlots; ++i)
        close_library(static_cast<int16_t>(i));
}

} // namespace

} // namespace gamestore

using namespace gamestore;

extern "C" {

int32_t cgla_CreatePrl(const char* path, const char* password) {
    let_go_of_new_file(g_new_file.path);
    int held = -1;
    int32_t status = create_library(path, password, held);
    // Made under a temporary's name, the library must outlive the sweeps of other processes
    // until its open holds it.
    if (held >= 0) g_new_file = {slashed(path), held};
    return status;
}

int32_t cgla_ClosePrl(int16_t id) {
    return close_library(id);
}

int32_t cgla_ReopenFenlo(int16_t id, int16_t* mode) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Lookup, lib);
    if (status != 0) return status;
    int16_t old_mode = lib->open_mode;
    int16_t new_mode = mode ? *mode : old_mode;
    if (lib->changed) {
        int16_t synch = lib->synch_index;
        lib->synch_index = -1;
        status = commit(*lib);
        lib->synch_index = synch;
        if (status != 0) {
            // The changes are only in the working copy: keep the file as it is.
            if (mode) *mode = old_mode;
            return status;
        }
    }
    if (new_mode == old_mode) return 0;
    if (new_mode < 0 || new_mode > 2) {
        if (mode) *mode = old_mode;
        return 0;
    }
    lib->file.close();
    if (lib->file.open(lib->path, new_mode)) {
        lib->open_mode = new_mode;
        return 0;
    }
    if (mode) *mode = old_mode;
    return lib->file.open(lib->path, old_mode) ? 0 : 4;
}

int32_t cgla_CheckFenloId(int16_t id) {
    return find_library(id) ? 0 : 82;
}

int32_t cgla_GetOpenFenloName(int16_t id, char* buffer) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Lookup, lib);
    if (status != 0 || !buffer) return status;
    size_t capacity = std::strlen(buffer);
    std::memset(buffer, ' ', capacity);
    std::memcpy(buffer, lib->path.data(), std::min(capacity, lib->path.size()));
    return 0;
}

int32_t cgla_PasswordNeeded(int16_t id) {
    PrlState* lib = find_library(id);
    return lib && lib->password_needed ? -1 : 0;
}

int32_t cgla_GetBuilderMsr(int16_t id, void* buffer, int32_t* length) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Password, lib);
    if (status != 0) return status;
    int32_t n = get32(lib->header.data() + hdr::kBuilderLength);
    if (buffer && n > 0) std::memcpy(buffer, lib->header.data() + kBuilderOffset, size_t(n));
    if (length) *length = n;
    return 0;
}

int32_t cgla_SetBuilderMsr(int16_t id, const void* bytes, int32_t length) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Write, lib);
    if (status != 0) return status;
    uint8_t* area = lib->header.data() + kBuilderOffset;
    std::memset(area, 0, kBuilderArea);
    if (length < 0 || length >= kBuilderArea || (length > 0 && !bytes)) length = 0;
    if (length > 0) std::memcpy(area, bytes, size_t(length));
    put32(lib->header.data() + hdr::kBuilderLength, length);
    return 0;
}

int32_t cgla_SetCompressIndex(int16_t id, int16_t flag) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Write, lib);
    if (status != 0) return status;
    int16_t value = flag ? -1 : 0;
    if (value == lib->compress_index) return 0;
    lib->compress_index = value;
    return commit(*lib);
}

int32_t cgla_SetSynchIndex(int16_t id, int16_t flag) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Write, lib);
    if (status != 0) return status;
    lib->synch_index = flag ? -1 : 0;
    return 0;
}

int32_t cgla_SetSpareSlots(int16_t id, int32_t* step) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Write, lib);
    if (status != 0) return status;
    if (!step || *step < 0) return 89;
    *step = std::clamp<int32_t>(*step, 10, kMaxCells);
    lib->growth_step = *step;
    return 0;
}

int32_t cgla_GetStdPrlInfo(int16_t id, PrlStdInfo* info) {
    PrlState* lib;
    int32_t status = check_library(id, Check::Lookup, lib);
    if (status != 0 || !info) return status;
    std::memset(info->path, ' ', sizeof info->path);
    std::memcpy(info->path, lib->path.data(), std::min(sizeof info->path, lib->path.size()));
    info->version = 1;
    info->file_size = lib->file_size;
    info->open_mode = lib->open_mode;
    int32_t rows = 0;
    for (size_t i = 0; i < lib->cells.size(); ++i)
        if (i == 0 || compare_folded(lib->cells[i].bytes, lib->cells[i - 1].bytes, kKeyWidth) != 0)
            ++rows;
    info->row_count = rows;
    info->column_count_plus_one = static_cast<int32_t>(lib->columns.size()) + 1;
    info->cell_count = static_cast<int32_t>(lib->cells.size());
    info->compress_index = lib->compress_index;
    info->synch_index = lib->synch_index;
    info->free_space = lib->free_total;
    info->spare_slots = lib->capacity - static_cast<int32_t>(lib->cells.size());
    info->key_width = kKeyWidth;
    info->title_width = kTitleWidth;
    return 0;
}

} // extern "C"
