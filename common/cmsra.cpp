#include "common/cmsra.h"

#include "common/blanks.h"
#include "kernel/runtime_error.h"
#include "kernel/vbruntime.h"
#include "stores/bound.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace common {
namespace {

constexpr const char* kDefaultClient = "Zenwick1Svr";

// A date as a day number from 1899-12-30 with the time of day as fraction; months outside
// 1..12 carry into the year.
double day_number(int y, int m, int d, int hh, int mm, int ss) {
    int64_t months = int64_t{y} * 12 + (m - 1);
    int64_t year = months >= 0 ? months / 12 : (months - 11) / 12;
    int64_t month = months - year * 12 + 1;
    int64_t days = kernel::vb::DaysFromCivil(year, month, 1) + (d - 1) -
                   kernel::vb::DaysFromCivil(1899, 12, 30);
    return static_cast<double>(days) + (hh * 3600.0 + mm * 60.0 + ss) / 86400.0;
}

} // namespace

cmsra::cmsra() {
    char version[256] = {};
    SEGSTORE(msr_GetDllVersion)(version);
    version[sizeof version - 1] = '\0';
    dll_version_ = TrimBlanks(version);
    local_hours_ = static_cast<int16_t>(-SEGSTORE(msr_ZuluDif)());
}

std::string cmsra::ErrorString(int32_t errnum) {
    switch (errnum) {
    case 101:
        return "Reserved for future use.";
    case 102:
        return "Property is read-only.";
    case 103:
        return "Property is write-only.";
    case 104:
        return "ErrNumBase value invalid.";
    case 105:
        return "Data too large for the buffer.";
    case 106:
        return "Insufficient memory.";
    case 107:
        return "Invalid RecordSize (0-32,000).";
    case 108:
        return "Invalid BlockSize (1000-32,000).";
    case 109:
        return "Password too long (max 200).";
    case 110:
        return "No such Segment in Msr.";
    case 122:
        return "Invalid Msr.";
    case 123:
        return "Invalid MsrType";
    case 124:
        return "Insufficient memory.";
    case 125:
        return "Record is NULL.";
    case 126:
        return "File-open error.";
    case 127:
        return "File I/O error.";
    case 128:
        return "File does not exist.";
    case 129:
        return "Size can't be less than zero.";
    case 130:
        return "Read past end of data.";
    case 131:
        return "Buffer pointer/size invalid.";
    case 132:
        return "Password invalid.";
    case 133:
        return "Data is unavailable.";
    case 134:
        return "No such Segment in Msr.";
    default:
        return "Undocumented error.";
    }
}

int32_t cmsra::PasswordNumber(const std::string& password) {
    if (password.empty()) return 0;
    // Each character's code, its position and its set bits, mixed into 32 bits.
    uint32_t h = 0x6A09E667u;
    for (size_t i = 0; i < password.size(); ++i) {
        uint32_t c = static_cast<unsigned char>(password[i]);
        uint32_t pos = static_cast<uint32_t>(i + 1);
        h = std::rotl(h, 7) ^ (c * 0x9E3779B1u + pos * 0x85EBCA77u);
        h += static_cast<uint32_t>(std::popcount(c)) * 0xC2B2AE3Du * pos;
    }
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    if (h == 0) h = 1;
    return static_cast<int32_t>(h);
}

void cmsra::fail(int32_t code) {
    if (parent_) {
        int16_t c = static_cast<int16_t>(code);
        parent_->state_error(c, *this);
        return;
    }
    const std::string name = client_name_.empty() ? kDefaultClient : client_name_;
    const int32_t n = err_num_base_ + code;
    kernel::Raise(kernel::vbObjectError + n, "cmsra",
                  "[" + name + ":" + std::to_string(n) + "]: " + ErrorString(code));
}

bool cmsra::check(int32_t status) {
    if (status == 0) return true;
    fail(status);
    return false;
}

void cmsra::refresh() {
    if (!stale_) return;
    if (msr_ == 0) {
        msr_type_.clear();
        msr_size_ = 0;
        msr_date_time_ = 0;
        seg_count_ = 0;
        segment_ = 0;
        data_size_ = segment_size_ = 0;
        record_size_ = block_size_ = 0;
        stale_ = false;
        return;
    }
    PfxInfo info{};
    if (SEGSTORE(msr_VBGetPfxInfo)(msr_, password_number_, &info) != 0) {
        stale_ = false; // keep what was known
        return;
    }
    int32_t size = 0;
    if (SEGSTORE(msr_MsrPtrAndSize)(msr_, password_number_, nullptr, &size) != 0) size = 0;
    msr_size_ = size;
    seg_count_ = info.SegCount;
    msr_type_ = codec_.BytesToStr(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(info.TypeName), sizeof info.TypeName));
    msr_date_time_ = day_number(info.StampYear, info.StampMonth, info.StampDay, info.StampHour,
                                info.StampMinute, info.StampSecond) +
                     local_hours_ / 24.0;
    SegInfo seg{};
    if (segment_ >= 0 && segment_ < seg_count_ &&
        SEGSTORE(msr_VBGetSegInfo)(msr_, password_number_, segment_, &seg) == 0) {
        data_size_ = seg.DataLength;
        segment_size_ = seg.StoredSize;
        record_size_ = seg.RecordSize;
        block_size_ = seg.BlockSize;
    } else {
        data_size_ = segment_size_ = 0;
        record_size_ = block_size_ = 0;
    }
    stale_ = false;
}

int16_t cmsra::adopt(const void* bytes, int32_t size) {
    if (size <= 0) return MSR_E_INVALID;
    msr_memvar block = SEGSTORE(vmuAllocMemVar)(size, 1);
    if (block == 0) return MSR_E_NO_MEMORY;
    std::memcpy(SEGSTORE(vmuMemVarPtr)(block), bytes, static_cast<size_t>(size));
    int32_t handle = 0;
    int32_t status = SEGSTORE(msr_HMSRToMsr)(block, password_number_, MSR_LOAD_ALL, &handle);
    if (status != 0) {
        SEGSTORE(vmuFreeMemVar)(block); // a failed adoption leaves the block ours
        return static_cast<int16_t>(status);
    }
    msr_ = handle;
    stale_ = true;
    return 0;
}

// ---- The whole image

std::string cmsra::Get_MsrString() {
    if (msr_ == 0) return {};
    const void* address = nullptr;
    int32_t size = 0;
    if (SEGSTORE(msr_MsrPtrAndSize)(msr_, password_number_, &address, &size) != 0 || !address ||
        size <= 0)
        return {};
    return std::string(static_cast<const char*>(address), static_cast<size_t>(size));
}

void cmsra::Let_MsrString(const std::string& szPccrString) {
    check(adopt(szPccrString.data(), static_cast<int32_t>(szPccrString.size())));
}

std::vector<uint8_t> cmsra::Get_MsrBytes() {
    std::string image = Get_MsrString();
    if (image.empty()) return {0};
    return std::vector<uint8_t>(image.begin(), image.end());
}

void cmsra::Let_MsrBytes(std::span<const uint8_t> arrPccrBytes) {
    check(adopt(arrPccrBytes.data(), static_cast<int32_t>(arrPccrBytes.size())));
}

int16_t cmsra::BytesToMsr(std::span<const uint8_t> arrPccrBytes, int32_t lPccrSize) {
    if (lPccrSize < 0 || static_cast<size_t>(lPccrSize) > arrPccrBytes.size()) return MSR_E_BUFFER;
    return adopt(arrPccrBytes.data(), lPccrSize);
}

int16_t cmsra::StringToMsr(const std::string& szPccrString) {
    return adopt(szPccrString.data(), static_cast<int32_t>(szPccrString.size()));
}

void cmsra::CreateMsr(const std::string& MsrType, int16_t SegCount) {
    std::string type = kernel::vb::UCase(TrimBlanks(MsrType));
    if (type.empty() || type.size() > 8) {
        fail(MSR_E_TYPE_NAME);
        return;
    }
    int32_t handle = 0;
    if (!check(
            SEGSTORE(msr_CreateMsr)(type.c_str(), password_number_, reserved_, SegCount, &handle)))
        return;
    msr_ = handle;
    segment_ = 0;
    stale_ = true;
}

void cmsra::FreeMsr(int32_t) {
    if (msr_ == 0) return;
    int32_t status = SEGSTORE(msr_ReleaseMsr)(msr_);
    msr_ = 0;
    stale_ = true;
    check(status);
}

void cmsra::Let_Msr(int32_t vNewValue) {
    msr_ = vNewValue;
    stale_ = true;
    refresh();
}

// ---- Files

int16_t cmsra::LoadMsrFromFile(const std::string& filname, int16_t memtype) {
    return file_.LoadMsr(*this, filname, memtype);
}

int16_t cmsra::SaveMsrToFile(const std::string& filname) {
    return file_.SaveMsr(*this, filname);
}

void cmsra::LoadMsrFromMrf(int16_t memtype) {
    if (!mrf_ctl_) kernel::Raise(91, "cmsra", "Object variable or With block variable not set");
    int32_t handle = msr_;
    int16_t mode = memtype;
    if (!check(mrf_ctl_->LoadMsr(handle, mode))) return;
    Let_Msr(handle);
}

void cmsra::SaveMsrToMrf(const std::string& Row, const std::string& Col) {
    if (!mrf_ctl_) kernel::Raise(91, "cmsra", "Object variable or With block variable not set");
    int32_t handle = msr_;
    std::string row = Row, col = Col;
    check(mrf_ctl_->SaveMsr(handle, row, col));
}

void cmsra::LoadDataFile(const std::string& filname, int32_t srcoffset, int32_t bytes,
                         int32_t tgtoffset) {
    int16_t status =
        file_.LoadData(*this, filname, segment_, srcoffset, bytes, tgtoffset, compress_);
    stale_ = true;
    check(status);
}

void cmsra::SaveDataFile(const std::string& filname, int32_t srcoffset, int32_t tgtoffset,
                         int32_t bytes) {
    if (bytes == -1) bytes = Get_DataSize();
    check(file_.SaveData(*this, filname, segment_, srcoffset, bytes, tgtoffset));
}

// ---- Segment data

void cmsra::GetDataString(std::string& out) {
    refresh();
    std::string text(static_cast<size_t>(std::max(data_size_, 0)), '\0');
    if (!text.empty() && !check(SEGSTORE(msr_ReadData)(msr_, password_number_, segment_, 0,
                                                       data_size_, text.data(), 0)))
        return;
    out = std::move(text);
}

void cmsra::GetData(std::string& target) {
    GetDataString(target);
}

void cmsra::GetData(void* target) {
    refresh();
    check(SEGSTORE(msr_ReadData)(msr_, password_number_, segment_, 0, data_size_, target, 0));
}

int16_t cmsra::ReadData(int32_t srcoffset, int32_t bytes, void* target, int32_t tgtoffset) {
    return static_cast<int16_t>(SEGSTORE(msr_ReadData)(msr_, password_number_, segment_, srcoffset,
                                                       bytes, target, tgtoffset));
}

int16_t cmsra::ReadData(int32_t srcoffset, int32_t bytes, std::string& target, int32_t tgtoffset) {
    if (tgtoffset != 0 || bytes < 0) return MSR_E_BUFFER;
    std::string text(static_cast<size_t>(bytes), '\0');
    int32_t status =
        SEGSTORE(msr_ReadData)(msr_, password_number_, segment_, srcoffset, bytes, text.data(), 0);
    if (status == 0) target = std::move(text);
    return static_cast<int16_t>(status);
}

std::string cmsra::ReadDataString(int32_t srcoffset, int32_t bytes) {
    return ReadSegBStr(srcoffset, bytes);
}

std::string cmsra::ReadSegBStr(int32_t srcoffset, int32_t bytes) {
    void* none = nullptr;
    check(SEGSTORE(msr_ReadSegBStr)(msr_, password_number_, segment_, srcoffset, bytes, &none));
    return {};
}

int32_t cmsra::ReadDataHandle(int32_t srcoffset, int32_t bytes) {
    msr_memvar block = 0;
    if (SEGSTORE(msr_ReadDataHandle)(msr_, password_number_, segment_, srcoffset, bytes, &block) !=
        0)
        return 0;
    return block;
}

void cmsra::write_from(const void* src, int32_t bytes, int32_t tgtoffset) {
    int32_t status =
        SEGSTORE(msr_WriteData)(msr_, password_number_, segment_, src, 0, bytes, tgtoffset);
    stale_ = true;
    check(status);
}

void cmsra::WriteData(const void* src, int32_t srcoffset, int32_t bytes, int32_t tgtoffset) {
    int32_t status =
        SEGSTORE(msr_WriteData)(msr_, password_number_, segment_, src, srcoffset, bytes, tgtoffset);
    stale_ = true;
    check(status);
}

void cmsra::WriteData(const std::string& src, int32_t srcoffset, int32_t bytes, int32_t tgtoffset) {
    WriteBytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(src.data()), src.size()),
               srcoffset, bytes, tgtoffset);
}

void cmsra::WriteBytes(std::span<const uint8_t> bytes_in, int32_t srcoffset, int32_t bytes,
                       int32_t tgtoffset) {
    const uint8_t* from = bytes_in.data();
    if (bytes > 0) {
        if (srcoffset < 0 || int64_t{srcoffset} + bytes > static_cast<int64_t>(bytes_in.size())) {
            fail(MSR_E_BUFFER);
            return;
        }
        from += srcoffset;
    }
    write_from(from, bytes, tgtoffset);
}

void cmsra::WriteDataHandle(int32_t hdta, int32_t, int32_t bytes) {
    const void* address = SEGSTORE(vmuMemVarPtr)(hdta);
    if (!address) {
        fail(MSR_E_BUFFER);
        return;
    }
    int32_t size = SEGSTORE(vmuMemVarSize)(hdta);
    write_from(address, bytes > 0 && bytes <= size ? bytes : size, 0);
}

void cmsra::InsertData(const void* src, int32_t srcoffset, int32_t bytes, int32_t tgtoffset) {
    int32_t status = SEGSTORE(msr_InsertData)(msr_, password_number_, src, srcoffset, bytes,
                                              segment_, tgtoffset);
    stale_ = true;
    check(status);
}

void cmsra::InsertData(const std::string& src, int32_t srcoffset, int32_t bytes,
                       int32_t tgtoffset) {
    if (bytes > 0 &&
        (srcoffset < 0 || int64_t{srcoffset} + bytes > static_cast<int64_t>(src.size()))) {
        fail(MSR_E_BUFFER);
        return;
    }
    InsertData(static_cast<const void*>(src.data()), srcoffset, bytes, tgtoffset);
}

void cmsra::DeleteData(int32_t tgtoffset, int32_t bytes) {
    int32_t status = SEGSTORE(msr_DeleteData)(msr_, password_number_, segment_, tgtoffset, bytes);
    stale_ = true;
    check(status);
}

// The whole segment is replaced in one step, so a failure keeps the old data.
void cmsra::put_data(const void* src, int32_t bytes, bool second) {
    if (bytes < 0) {
        fail(MSR_E_BUFFER);
        return;
    }
    stale_ = true;
    if (!check(SEGSTORE(msr_ReplaceData)(msr_, password_number_, src, bytes, segment_, compress_)))
        return;
    check(second ? SEGSTORE(msr_SetDataCprs2)(msr_, password_number_, segment_, compress_)
                 : SEGSTORE(msr_SetDataCprs)(msr_, password_number_, segment_, compress_));
}

void cmsra::PutData(const std::string& src) {
    put_data(src.data(), static_cast<int32_t>(src.size()), false);
}

void cmsra::PutData(const void* src, int32_t bytes) {
    put_data(src, bytes, false);
}

void cmsra::xxxPutData2(const std::string& src) {
    put_data(src.data(), static_cast<int32_t>(src.size()), true);
}

void cmsra::xxxPutData2(const void* src, int32_t bytes) {
    put_data(src, bytes, true);
}

void cmsra::SetSegmentParms(int16_t RecSize, int16_t BlkSize) {
    if (RecSize < 0) {
        fail(107);
        return;
    }
    if (BlkSize < 1000) fail(108);
}

// ---- Properties

std::string cmsra::Get_MsrType() {
    refresh();
    return msr_type_;
}

void cmsra::Let_Compress(int32_t vNewValue) {
    compress_ = static_cast<int16_t>(std::clamp<int32_t>(vNewValue, -32768, 32767));
    if (msr_ < 1) return;
    int32_t status = SEGSTORE(msr_SetDataCprs)(msr_, password_number_, segment_, compress_);
    stale_ = true;
    check(status);
}

void cmsra::Let_ErrNumBase(int32_t vNewValue) {
    if (vNewValue < 1 || vNewValue > 32600) {
        fail(104);
        return;
    }
    err_num_base_ = static_cast<int16_t>(vNewValue);
}

double cmsra::Get_MsrDateTime() {
    refresh();
    return msr_date_time_;
}

int32_t cmsra::Get_DataSize() {
    refresh();
    return data_size_;
}

void cmsra::Let_DataSize(int32_t vNewValue) {
    int32_t status = SEGSTORE(msr_SetDataSize)(msr_, password_number_, segment_, vNewValue);
    stale_ = true;
    check(status);
}

int32_t cmsra::Get_SegmentSize() {
    refresh();
    return segment_size_;
}

std::string cmsra::Get_Password() {
    fail(103);
    return {};
}

void cmsra::Let_Password(const std::string& vNewValue) {
    if (vNewValue.size() > 200) {
        fail(109);
        return;
    }
    password_ = vNewValue;
    password_number_ = PasswordNumber(password_);
    file_.SetPW(password_number_);
}

int16_t cmsra::Get_BlockSize() {
    refresh();
    return block_size_;
}

int16_t cmsra::Get_RecordSize() {
    refresh();
    return record_size_;
}

void cmsra::Let_Segment(int16_t vNewValue) {
    refresh();
    segment_ = vNewValue;
    stale_ = true;
}

int32_t cmsra::Get_MsrSize() {
    refresh();
    return msr_size_;
}

void cmsra::Let_MsrType(const std::string&) {
    fail(102);
}
void cmsra::Let_MsrDateTime(double) {
    fail(102);
}
void cmsra::Let_SegmentSize(int32_t) {
    fail(102);
}
void cmsra::Let_BlockSize(int16_t) {
    fail(102);
}
void cmsra::Let_RecordSize(int16_t) {
    fail(102);
}
void cmsra::Let_MsrSize(int32_t) {
    fail(102);
}
void cmsra::Let_DllVersion(const std::string&) {
    fail(102);
}

} // namespace common
