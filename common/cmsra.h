// The record client: one multi-segment record of segstore, a current segment that the
// data calls address, and a cache of the record's header and segment facts.
//
// Texts passed in and out carry bytes, one byte a character. Sources and targets are
// either an address (the caller's bytes) or a std::string (the data itself). Members that
// "raise" throw a kernel::RuntimeError numbered vbObjectError + ErrNumBase + code, with the
// description "[" client ":" N "]: " message; with a parent set, the parent's state_error
// takes the code instead and the member ends as if it had succeeded.
#pragma once

#include "common/cbastr.h"
#include "common/cmsrafile.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace common {

class cmsra;

// Takes a client's errors instead of having them raised.
class IMsraParent {
public:
    virtual ~IMsraParent() = default;
    virtual void state_error(int16_t& code, cmsra& client) = 0;
};

// An outside record-file component that keeps records under a row and a column.
class IMrfCtl {
public:
    virtual ~IMrfCtl() = default;
    // Fills msr with the handle of the loaded record; returns a segstore status.
    virtual int16_t LoadMsr(int32_t& msr, int16_t& loadMode) = 0;
    virtual int16_t SaveMsr(int32_t& msr, std::string& row, std::string& col) = 0;
};

class cmsra {
public:
    cmsra();
    // Does not release the record: callers free it with FreeMsr.
    ~cmsra() = default;
    cmsra(const cmsra&) = delete;
    cmsra& operator=(const cmsra&) = delete;

    // The whole image; "" without a record or when it cannot be read.
    std::string Get_MsrString();
    // Adopts a copy of the image as the current record (the old handle is not released).
    void Let_MsrString(const std::string& szPccrString);
    // The whole current segment.
    void GetDataString(std::string& out);
    void xxxPutData2(const std::string& src);
    void xxxPutData2(const void* src, int32_t bytes);
    // segstore produces nothing here: both raise 124 for the data segment.
    std::string ReadDataString(int32_t srcoffset, int32_t bytes);
    std::string ReadSegBStr(int32_t srcoffset, int32_t bytes);
    // Reads a record file in load mode memtype (0 whole, 1 header and segment 0, 2 header)
    // and makes it the current record; returns the status.
    int16_t LoadMsrFromFile(const std::string& filname, int16_t memtype);
    void LoadMsrFromMrf(int16_t memtype);
    // The range as a new memory variable (the caller's); 0 on failure.
    int32_t ReadDataHandle(int32_t srcoffset, int32_t bytes);
    // Writes the whole image to the file, replacing it; returns the status.
    int16_t SaveMsrToFile(const std::string& filname);
    void SaveMsrToMrf(const std::string& Row, const std::string& Col);
    // Checks the arguments only (107 for a negative record size, 108 for a block size
    // below 1000).
    void SetSegmentParms(int16_t RecSize, int16_t BlkSize);
    // A new record of the type (trimmed, upper-cased, 1..8 characters, else 123); it
    // replaces Msr without releasing the old one; Segment becomes 0.
    void CreateMsr(const std::string& MsrType, int16_t SegCount);
    void DeleteData(int32_t tgtoffset, int32_t bytes);
    void FreeMsr(int32_t unused = 0);
    // The whole current segment into the target (DataSize bytes at an address, or a text).
    void GetData(void* target);
    void GetData(std::string& target);
    void InsertData(const void* src, int32_t srcoffset, int32_t bytes, int32_t tgtoffset);
    void InsertData(const std::string& src, int32_t srcoffset, int32_t bytes, int32_t tgtoffset);
    // Copies a byte range of any file into the current segment (bytes -1: to the end).
    void LoadDataFile(const std::string& filname, int32_t srcoffset, int32_t bytes,
                      int32_t tgtoffset);
    // Replaces the whole current segment; a failed write keeps the old data.
    void PutData(const std::string& src);
    void PutData(const void* src, int32_t bytes);
    // Returns the status; a text target receives a text of `bytes` characters and needs
    // target offset 0.
    int16_t ReadData(int32_t srcoffset, int32_t bytes, void* target, int32_t tgtoffset);
    int16_t ReadData(int32_t srcoffset, int32_t bytes, std::string& target, int32_t tgtoffset);
    // bytes -1: the current segment's data size.
    void SaveDataFile(const std::string& filname, int32_t srcoffset, int32_t tgtoffset,
                      int32_t bytes);
    std::string Get_MsrType();
    void Let_MsrType(const std::string&); // read-only: 102
    int16_t Get_Compress() const { return compress_; }
    void Let_Compress(int32_t vNewValue);
    int32_t Get_Msr() const { return msr_; }
    // Takes another handle and reads its facts at once.
    void Let_Msr(int32_t vNewValue);
    int16_t Get_ErrNumBase() const { return err_num_base_; }
    void Let_ErrNumBase(int32_t vNewValue); // 1..32600, else 104
    // The record's time stamp in local time, as a day number from 1899-12-30 with the
    // time of day as its fraction; 0 without a record.
    double Get_MsrDateTime();
    void Let_MsrDateTime(double); // read-only: 102
    int32_t Get_DataSize();
    // Truncates or extends the current segment.
    void Let_DataSize(int32_t vNewValue);
    int32_t Get_SegmentSize();
    void Let_SegmentSize(int32_t); // read-only: 102
    void WriteData(const void* src, int32_t srcoffset, int32_t bytes, int32_t tgtoffset);
    void WriteData(const std::string& src, int32_t srcoffset, int32_t bytes, int32_t tgtoffset);
    // bytes bytes of the array from srcoffset; the range must lie within the array (131).
    void WriteBytes(std::span<const uint8_t> bytes_in, int32_t srcoffset, int32_t bytes,
                    int32_t tgtoffset);
    // Writes from the start of a memory variable at offset 0 of the current segment: bytes
    // bytes when 0 < bytes <= its size, otherwise all of it.
    void WriteDataHandle(int32_t hdta, int32_t tgtoffset, int32_t bytes);
    std::string Get_Password();                      // write-only: 103
    void Let_Password(const std::string& vNewValue); // longer than 200: 109
    int16_t Get_BlockSize();
    void Let_BlockSize(int16_t); // read-only: 102
    int16_t Get_RecordSize();
    void Let_RecordSize(int16_t); // read-only: 102
    int16_t Get_Segment() const { return segment_; }
    void Let_Segment(int16_t vNewValue);
    IMrfCtl* Get_MrfCtl() const { return mrf_ctl_; }
    void Set_MrfCtl(IMrfCtl* ctl) { mrf_ctl_ = ctl; } // not owned
    int32_t Get_MsrSize();
    void Let_MsrSize(int32_t); // read-only: 102
    // The image's bytes; one element 0 without an image.
    std::vector<uint8_t> Get_MsrBytes();
    void Let_MsrBytes(std::span<const uint8_t> arrPccrBytes);
    // Adopt the first lPccrSize bytes, or the text, as the current record; return status.
    int16_t BytesToMsr(std::span<const uint8_t> arrPccrBytes, int32_t lPccrSize);
    int16_t StringToMsr(const std::string& szPccrString);
    const std::string& Get_DllVersion() const { return dll_version_; }
    void Let_DllVersion(const std::string&); // read-only: 102
    const std::string& Get_ClientName() const { return client_name_; }
    void Let_ClientName(const std::string& vNewValue) { client_name_ = vNewValue; }
    static std::string ErrorString(int32_t errnum);
    bool Get_AcceptRawData() const { return accept_raw_data_; }
    void Let_AcceptRawData(bool vNewValue) { accept_raw_data_ = vNewValue; }
    IMsraParent* Get_Parent() const { return parent_; }
    void Set_Parent(IMsraParent* objParent) { parent_ = objParent; } // not owned

    // The password number of a password text: 0 for the empty text, never 0 otherwise.
    // Every component that opens records with a password must use this one.
    static int32_t PasswordNumber(const std::string& password);

private:
    // The error path for a code: the parent's state_error, or a raised error.
    void fail(int32_t code);
    // Runs fail for a non-zero status; true when the status was 0.
    bool check(int32_t status);
    void refresh();
    void put_data(const void* src, int32_t bytes, bool second);
    int16_t adopt(const void* bytes, int32_t size);
    void write_from(const void* src, int32_t bytes, int32_t tgtoffset);

    IMsraParent* parent_ = nullptr;
    cmsrafile file_;
    IMrfCtl* mrf_ctl_ = nullptr;
    std::string client_name_;
    std::string dll_version_;
    int16_t err_num_base_ = 21000;
    int32_t msr_ = 0;
    std::string password_;
    int32_t password_number_ = 0;
    const int32_t reserved_ = 0;
    std::string msr_type_;
    int32_t msr_size_ = 0;
    double msr_date_time_ = 0;
    int16_t seg_count_ = 0;
    bool accept_raw_data_ = false;
    int16_t local_hours_ = 0;
    cbastr codec_;
    int16_t segment_ = 0;
    int32_t data_size_ = 0;
    int32_t segment_size_ = 0;
    int16_t record_size_ = 0;
    int16_t block_size_ = 0;
    bool stale_ = false;
    int16_t compress_ = 0;
};

} // namespace common
