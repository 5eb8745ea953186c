#include "library/covb1cgl.h"

#include "common/bgenutil.h"
#include "common/cmsra.h"
#include "common/settingnumbers.h"
#include "kernel/file_replace.h"
#include "kernel/vbruntime.h"
#include "library/librarytrace.h"
#include "library/msrimage.h"
#include "stores/bound.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace library {
namespace {

constexpr const char* kObject = "covb1cgl";
const std::string kCrLf = "\r\n";

// Only whole pairs at the two ends go: "\r\n\r\nText\r\n" gives "Text", while a lone "\n" and
// breaks inside the text stay.
std::string strip_crlf_pairs(std::string s) {
    while (s.compare(0, 2, kCrLf) == 0)
        s.erase(0, 2);
    // Without the size test, a text shorter than two bytes would make size() - 2 wrap round and
    // compare would throw.
    while (s.size() >= 2 && s.compare(s.size() - 2, 2, kCrLf) == 0)
        s.erase(s.size() - 2);
    return s;
}

int bit_count8(unsigned char c) {
    return std::popcount(static_cast<unsigned>(c));
}

std::string created_now() {
    time_t t = time(nullptr);
    struct tm tm {};
    localtime_r(&t, &tm);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// Whether the file may be replaced: a read-only file (no write bit, or no right to write
// it) may not.
bool may_replace(const std::string& path, struct stat& st) {
    // The mode bits are tested besides access, because access lets root write even a file that has
    // no write bit.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

} // namespace

// The order matters: abandoning first discards a library still being created, whereas CloseCGL
// would rename the half-written file over the target. CloseCGL then only has a library opened from
// disk left to close.
covb1cgl::~covb1cgl() {
    AbandonCGL();
    CloseCGL();
}

void covb1cgl::Let_BookTitle(const std::string& szBookTitle) {
    title_ = BGenUtil::Trim(szBookTitle);
}

void covb1cgl::Let_Copyright(const std::string& szCopyright) {
    copyright_ = BGenUtil::Trim(strip_crlf_pairs(szCopyright));
    cpyHash_ = CpyHash(copyright_);
}

// Each step takes the sum so far times 31, plus the byte, plus 257 for each bit set in it,
// wrapping at 32 bits. "A" (65, two bits set) gives 65 + 514 = 579; "AB" gives 579 * 31 + 66 + 514
// = 18529.
int32_t covb1cgl::CpyHash(const std::string& text) {
    if (text.empty()) return 0;
    uint32_t h = 0;
    for (unsigned char c : text)
        h = h * 31u + c + uint32_t(bit_count8(c)) * 257u;
    // 0 is kept for the empty text, so a text whose sum wraps to 0 gets 1.
    return static_cast<int32_t>(h == 0 ? 1u : h);
}

void covb1cgl::Let_Row(const std::string& szRow) {
    row_ = BGenUtil::Trim(szRow);
}

void covb1cgl::Let_Col(const std::string& szCol) {
    col_ = BGenUtil::Trim(szCol);
}

int32_t covb1cgl::AddColumn(const std::string& szColumnName) {
    return TracedOr(kObject, "AddColumn", int32_t{CGLA_BAD_ID}, [&]() -> int32_t {
        int16_t column = 0;
        return GAMESTORE(cgla_AddColumn)(id_, BGenUtil::Trim(szColumnName).c_str(), &column);
    });
}

int32_t covb1cgl::CreateCGL(const std::string& szCGLName, const std::string& szPassword) {
    return TracedOr(kObject, "CreateCGL", int32_t{CGLA_CANNOT_OPEN}, [&]() -> int32_t {
        AbandonCGL();
        CloseCGL();
        writeFailed_ = false;
        failedErrno_ = 0;
        std::string target = BGenUtil::Trim(szCGLName);
        std::string password = BGenUtil::Trim(szPassword);
        if (target.empty()) return CGLA_NO_FILE;
        struct stat st {};
        bool exists = ::stat(target.c_str(), &st) == 0;
        // Refused before anything is made on disk. A folder or other special file gets the same
        // status as a read-only file.
        if (exists && (!S_ISREG(st.st_mode) || !may_replace(target, st))) return CGLA_FILE_EXISTS;
        // A link is followed as a plain open would follow it.
        std::string resolved = kernel::ResolvedPath(target);
        if (resolved.empty()) return CGLA_CANNOT_OPEN;
        // What killed saves left beside the book goes first.
        kernel::RemoveStaleTemporaries(resolved);
        int32_t status = CGLA_FILE_EXISTS;
        std::string temp;
        // The new library goes under a temporary name beside the target (the store holds
        // it from its first moment); a name that is taken, or an open that loses a race for
        // the lock file, tries a new name.
        for (int attempt = 0; attempt < 100; ++attempt) {
            temp = kernel::TemporaryName(resolved);
            // Cleared on each attempt so that the errno noted after the loop does not stem from an
            // earlier, unrelated call.
            errno = 0;
            status = GAMESTORE(cgla_CreatePrl)(temp.c_str(), password.c_str());
            if (status == CGLA_FILE_EXISTS) continue;
            if (status != 0) break;
            status =
                GAMESTORE(cgla_OpenPrl)(temp.c_str(), password.c_str(), CGLA_MODE_EXCLUSIVE, &id_);
            if (status == 0) break;
            ::unlink(temp.c_str());
            // Only these two statuses count as a lost race and lead to another name; any other
            // ends the loop. After 100 attempts the last status is returned.
            if (status != CGLA_NO_FILE && status != CGLA_CANNOT_OPEN) break;
        }
        if (status != 0) {
            note_errno(errno);
            id_ = 0;
            return status;
        }
        // The new file takes over the old one's owner and permissions, as the rename would
        // otherwise change them. The mode comes last because a change of owner can clear set-ID
        // bits. Failing here does not stop the save.
        if (exists) {
            int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (fd >= 0) {
                kernel::KeepOwner(fd, st);
                (void)::fchmod(fd, st.st_mode & 07777);
                ::close(fd);
            }
        }
        // target_ holds the resolved path, so the closing rename replaces the file a link points
        // to and not the link. From here on temp_ is set, which is what lets AbandonCGL below
        // remove the file.
        target_ = resolved;
        temp_ = temp;
        fileName_ = target;
        int32_t info = write_info_block();
        if (info == 0) info = GAMESTORE(cgla_SetCompressIndex)(id_, 1);
        if (info != 0) {
            AbandonCGL();
            return info;
        }
        return status;
    });
}

int32_t covb1cgl::OpenCGL(const std::string& szCGLName, const std::string& szPassword,
                          bool bReadOnly) {
    return TracedOr(kObject, "OpenCGL", int32_t{CGLA_CANNOT_OPEN}, [&]() -> int32_t {
        AbandonCGL();
        CloseCGL();
        fileName_ = BGenUtil::Trim(szCGLName);
        // Callers read Get_Salvage after a plain open too; a lost-index bit left from an earlier
        // salvage would make read_book look for records by order instead of by key.
        salvage_ = PrlSalvage{0, -1, 0, 0};
        infoLost_ = false;
        int16_t mode = bReadOnly ? CGLA_MODE_READ_ONLY : CGLA_MODE_EXCLUSIVE;
        int32_t status = GAMESTORE(cgla_OpenPrl)(fileName_.c_str(),
                                                 BGenUtil::Trim(szPassword).c_str(), mode, &id_);
        if (status != 0) {
            id_ = 0;
            return status;
        }
        // The store is closed again before this is reported, so the caller can go on to SalvageCGL
        // with the same file.
        if (!read_info_block()) {
            GAMESTORE(cgla_ClosePrl)(id_);
            id_ = 0;
            return kDamagedInfoBlock;
        }
        return status;
    });
}

int32_t covb1cgl::SalvageCGL(const std::string& szCGLName, const std::string& szPassword) {
    return TracedOr(kObject, "SalvageCGL", int32_t{CGLA_CANNOT_OPEN}, [&]() -> int32_t {
        AbandonCGL();
        CloseCGL();
        fileName_ = BGenUtil::Trim(szCGLName);
        infoLost_ = false;
        // Cleared beforehand because read_info_block leaves these fields alone when the store
        // gives no info block.
        title_.clear();
        copyright_.clear();
        format_.clear();
        cpyHash_ = 0;
        int32_t status = GAMESTORE(cgla_SalvagePrl)(
            fileName_.c_str(), BGenUtil::Trim(szPassword).c_str(), &id_, &salvage_);
        if (status != 0) {
            id_ = 0;
            return status;
        }
        // A lost info block does not fail the salvage: the status stays 0 and infoLost_ tells. The
        // empty format then fails is_ovb1file, so read_book needs infoLost_ to tell a damaged book
        // from a foreign library.
        if ((salvage_.lost & CGLA_LOST_BUILDER) != 0 || !read_info_block()) {
            infoLost_ = true;
            title_ = "[No title]";
            copyright_.clear();
            format_.clear();
        }
        return status;
    });
}

bool covb1cgl::IsLibraryFile(const std::string& path) {
    return TracedOr(kObject, "IsLibraryFile", false,
                    [&] { return GAMESTORE(cgla_IsPrlFile)(BGenUtil::Trim(path).c_str()) == 0; });
}

// Cells are numbered from 1 in the store. One whose details do not read is left out, so a position
// in the result need not match the store's number; places_by_order sees the gap in the offsets and
// ends its run of records there.
std::vector<covb1cgl::Cell> covb1cgl::Cells() const {
    std::vector<Cell> cells;
    int32_t count = 0;
    if (id_ == 0 || GAMESTORE(cgla_CellCount)(id_, &count) != 0) return cells;
    for (int32_t n = 1; n <= count; ++n) {
        CellShortInfo info{};
        if (GAMESTORE(cgla_GetCellShortInfo)(id_, n, &info) != 0) continue;
        cells.push_back(
            {BGenUtil::Trim(std::string(info.key, sizeof info.key)), info.image_length});
    }
    return cells;
}

void covb1cgl::CloseCGL() {
    Traced(kObject, "CloseCGL", [&] {
        closeStatus_ = 0;
        // An empty temp_ means the library was opened from disk or none is open: there is nothing
        // to rename.
        if (temp_.empty()) {
            if (id_ != 0) closeStatus_ = GAMESTORE(cgla_ClosePrl)(id_);
            id_ = 0;
            return;
        }
        // The new library is written out while open, then held by a descriptor of its own
        // from its close until its rename, so that no sweep takes it in between.
        int16_t mode = CGLA_MODE_EXCLUSIVE;
        errno = 0;
        if (id_ != 0) closeStatus_ = GAMESTORE(cgla_ReopenFenlo)(id_, &mode);
        if (closeStatus_ != 0) note_errno(errno);
        int held = ::open(temp_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (held >= 0) kernel::HoldTemporary(held);
        if (id_ != 0) {
            // The handle is closed even after a failed write-out, and the first error is the one
            // kept.
            int32_t closed = GAMESTORE(cgla_ClosePrl)(id_);
            if (closeStatus_ == 0) closeStatus_ = closed;
        }
        id_ = 0;
        // A cell write that failed earlier blocks the rename even if the close itself went well,
        // so an incomplete library never replaces the old file.
        if (closeStatus_ == 0 && writeFailed_) closeStatus_ = CGLA_CANNOT_OPEN;
        // The data is forced to disk before the rename; otherwise a crash could leave the target's
        // name on a file whose contents never arrived.
        if (closeStatus_ == 0 &&
            (held < 0 || ::fsync(held) != 0 || ::rename(temp_.c_str(), target_.c_str()) != 0)) {
            closeStatus_ = kNotReplaced;
            note_errno(errno);
        }
        // Syncing the folder makes the rename itself last through a crash.
        if (closeStatus_ == 0) kernel::SyncFolder(kernel::FolderOf(target_));
        if (closeStatus_ != 0) ::unlink(temp_.c_str());
        if (held >= 0) ::close(held);
        temp_.clear();
    });
}

// Does nothing to a library opened from disk, which is why callers follow it with CloseCGL. The
// target is never touched.
void covb1cgl::AbandonCGL() {
    if (temp_.empty()) return;
    if (id_ != 0) GAMESTORE(cgla_ClosePrl)(id_);
    id_ = 0;
    ::unlink(temp_.c_str());
    temp_.clear();
}

std::string covb1cgl::InfoBlockImage(const std::string& title, const std::string& copyright,
                                     const std::string& format, int32_t cpyHash,
                                     const std::string& created) {
    std::string ini;
    BGenUtil::IniWriteText("Book", "Title", title, ini);
    BGenUtil::IniWriteText("Book", "Format", format, ini);
    BGenUtil::IniWriteText("Book", "CpyHash", cpyHash, ini);
    BGenUtil::IniWriteText("Book", "Created", created, ini);
    return MakeTwoSegmentImage("CGLINFO", kCrLf + kCrLf + copyright + kCrLf + kCrLf, ini);
}

int32_t covb1cgl::write_info_block() {
    std::string image = InfoBlockImage(title_, copyright_, format_, cpyHash_, created_now());
    // The store would keep an empty record for a larger one, and the book would not open.
    if (image.size() >= CGLA_BUILDER_AREA) return kInfoBlockTooLarge;
    return GAMESTORE(cgla_SetBuilderMsr)(id_, image.data(), static_cast<int32_t>(image.size()));
}

// False only when a block is there but its segments do not read. When the store gives none, the
// result is true and the fields stay as they were.
bool covb1cgl::read_info_block() {
    std::string buffer(5000, '\0');
    int32_t length = 0;
    if (GAMESTORE(cgla_GetBuilderMsr)(id_, buffer.data(), &length) != 0 || length < 1) return true;
    buffer.resize(size_t(std::min<int32_t>(length, 5000)));
    std::string copyright, ini;
    try {
        // Both segments go into locals first, so a damaged block changes no field.
        copyright = ImageSegment(buffer, 0);
        ini = ImageSegment(buffer, 1);
    } catch (const std::exception&) {
        return false;
    }
    copyright_ = strip_crlf_pairs(copyright);
    title_ = BGenUtil::IniReadText("Book", "Title", "[No title]", ini);
    format_ = BGenUtil::IniReadText("Book", "Format", "", ini);
    // A hash that is no 32-bit number (a damaged book) reads as none.
    cpyHash_ = BGenUtil::SettingLong(BGenUtil::IniReadText("Book", "CpyHash", 0, ini), 0);
    return true;
}

// An empty result can mean a missing cell, an empty record or a failed read; lastStatus_ tells
// them apart, as record() does.
std::string covb1cgl::fetch() {
    int32_t msr = 0;
    lastStatus_ = GAMESTORE(cgla_PrlToPccr)(id_, row_.c_str(), col_.c_str(), 0, &msr);
    if (lastStatus_ != 0 || msr == 0) return {};
    common::cmsra client;
    client.Let_Msr(msr);
    std::string image = client.Get_MsrString();
    client.FreeMsr();
    return image;
}

int32_t covb1cgl::store(const std::string& image) {
    common::cmsra client;
    client.Let_MsrString(image);
    errno = 0;
    lastStatus_ = GAMESTORE(cgla_PccrToPrl)(id_, row_.c_str(), col_.c_str(), client.Get_Msr());
    // Saved at once, since FreeMsr may change errno before it is noted.
    int code = errno;
    client.FreeMsr();
    if (lastStatus_ != 0) {
        writeFailed_ = true;
        note_errno(code);
    }
    return lastStatus_;
}

std::string covb1cgl::Get_DataString() {
    return Traced(kObject, "Get_DataString", [&] { return ImageSegment(fetch(), 1); });
}

void covb1cgl::Let_DataString(const std::string& szDataString) {
    Traced(kObject, "Let_DataString", [&] { store(MakeCglImage(szDataString, compress_)); });
}

std::string covb1cgl::Get_MsrString() {
    return Traced(kObject, "Get_MsrString", [&] { return fetch(); });
}

void covb1cgl::Let_MsrString(const std::string& szMsrString) {
    Traced(kObject, "Let_MsrString", [&] {
        if (!szMsrString.empty()) {
            store(szMsrString);
        } else {
            // An empty image is passed as record handle 0. A cell that does not exist is no
            // failure here, so CGLA_NO_CELL leaves writeFailed_ alone.
            lastStatus_ = GAMESTORE(cgla_PccrToPrl)(id_, row_.c_str(), col_.c_str(), 0);
            if (lastStatus_ != 0 && lastStatus_ != CGLA_NO_CELL) writeFailed_ = true;
        }
    });
}

} // namespace library
