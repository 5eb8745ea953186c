// The storage of an ovb book: one game-library file, open while a book is loaded or saved.
// It names a current cell by Row and Col, reads and writes it as a whole record image or as
// the text of its segment 1, and keeps the info block (title, copyright text, format tag,
// copyright checksum) in the library's builder record.
//
// A library made by CreateCGL is written under a temporary name in the same folder and put
// in place of the target only by CloseCGL, when every write succeeded: a failed save keeps
// the old file. Every status is kept; Get_WriteFailed tells whether a cell write failed.
#pragma once

#include "library/ivxxcgl.h"

#include "stores/gamestore/gamestore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace library {

class covb1cgl : public ivxxcgl {
public:
    // Beyond the statuses of gamestore.
    enum : int32_t {
        kInfoBlockTooLarge = 90, // the info block does not fit the builder record
        kNotReplaced = 91,       // the new library could not be put in place of the old file
        kDamagedInfoBlock = 92,  // the library opens, but its info block does not read
    };

    covb1cgl() = default;
    ~covb1cgl() override;
    covb1cgl(const covb1cgl&) = delete;
    covb1cgl& operator=(const covb1cgl&) = delete;

    std::string Get_CGLFormat() const override { return format_; }
    void Let_CGLFormat(const std::string& szFormat) override { format_ = szFormat; }
    std::string Get_BookTitle() const override { return title_; }
    void Let_BookTitle(const std::string& szBookTitle) override;
    std::string Get_Copyright() const override { return copyright_; }
    // Leading and trailing CR LF pairs, then blanks, removed; the checksum follows.
    void Let_Copyright(const std::string& szCopyright) override;
    int32_t Get_CpyHash() const { return cpyHash_; }
    int32_t AddColumn(const std::string& szColumnName) override;
    // Closes the library; a library made by CreateCGL replaces its target now, unless a
    // write failed (then it is dropped). Get_CloseStatus tells how that went.
    void CloseCGL() override;
    // Closes and drops a library made by CreateCGL, leaving the target as it was.
    void AbandonCGL();
    int32_t Get_CloseStatus() const { return closeStatus_; }
    bool Get_Compress() const override { return compress_; }
    void Let_Compress(bool bCompress) override { compress_ = bCompress; }
    // 87 when the target exists and may not be written (it stays as it was).
    int32_t CreateCGL(const std::string& szCGLName, const std::string& szPassword) override;
    std::string Get_DataString() override;
    void Let_DataString(const std::string& szDataString) override;
    std::string Get_MsrString() override;
    void Let_MsrString(const std::string& szMsrString) override;
    int32_t OpenCGL(const std::string& szCGLName, const std::string& szPassword,
                    bool bReadOnly) override;
    // Opens a damaged library read-only with what still reads of it (the store's salvage);
    // a builder record that does not read leaves the info block empty and Get_InfoLost true.
    int32_t SalvageCGL(const std::string& szCGLName, const std::string& szPassword);
    // What the last SalvageCGL found lost; all zero after OpenCGL.
    const PrlSalvage& Get_Salvage() const { return salvage_; }
    bool Get_InfoLost() const { return infoLost_; }
    // A cell of an open library as the store's table lists it.
    struct Cell {
        std::string Key;
        int32_t Length = 0; // stored length of its image
    };
    // Every cell in the store's order.
    std::vector<Cell> Cells() const;
    std::string Get_Row() const override { return row_; }
    void Let_Row(const std::string& szRow) override;
    std::string Get_Col() const override { return col_; }
    void Let_Col(const std::string& szCol) override;
    std::string Get_Module() const { return "covb1cgl"; }

    // The status of the last cell read or write (0 success).
    int32_t Get_LastStatus() const { return lastStatus_; }
    bool Get_WriteFailed() const { return writeFailed_; }
    // The system's reason (an errno) for the first failed create, write or close of the
    // library, 0 when there was none or none is known.
    int Get_FailedErrno() const { return failedErrno_; }
    int16_t Get_LibraryId() const { return id_; }

    // Whether the file starts as a game-library file does, also one whose header is
    // overwritten (SalvageCGL may then open it).
    static bool IsLibraryFile(const std::string& path);
    // The checksum of a copyright text: 0 for the empty text.
    static int32_t CpyHash(const std::string& text);
    // The info block's record image of a title, copyright and format (a date of writing in
    // the "yyyymmddhhmmss" form).
    static std::string InfoBlockImage(const std::string& title, const std::string& copyright,
                                      const std::string& format, int32_t cpyHash,
                                      const std::string& created);

private:
    int32_t write_info_block();
    // False when the info block is there but does not read.
    bool read_info_block();
    int32_t store(const std::string& image);
    // Notes errno as the reason of a failed step, unless an earlier one is known.
    void note_errno(int code) {
        if (failedErrno_ == 0) failedErrno_ = code;
    }
    std::string fetch();

    int16_t id_ = 0;
    std::string fileName_, title_, copyright_, format_, row_, col_;
    int32_t cpyHash_ = 0;
    bool compress_ = false;
    std::string target_, temp_; // while a created library is not yet in place
    int32_t lastStatus_ = 0, closeStatus_ = 0;
    bool writeFailed_ = false;
    int failedErrno_ = 0;
    PrlSalvage salvage_{0, -1, 0, 0};
    bool infoLost_ = false;
};

} // namespace library
