// What the game uses of the PGN reading and writing classes: the PGN file object with its
// tag set and error record, and the load-progress object. The PGN library implements them
// and registers its makers (RegisterPGNServices); the game asks its control for them
// (igamecontrol::NewPGNFile, NewProgress), whose default takes the registered makers.
#pragma once

#include "kernel/textcode.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace chess {

class CGame;

enum enumLoadReturn : int32_t {
    lrSuccess = 0,
    lrFileNotFound = 1,
    lrNotPGNFile = 2,
    lrMoveError = 3,
    lrLoadCancelled = 4,
};

enum enumPGNFormat : int32_t {
    pqxpfNoFile = 0,
    pqxpfImport = 100,
    pqxpfExport = 200,
};

// The error record of a load (CPGNError).
class ipgnerror {
public:
    virtual ~ipgnerror() = default;
    virtual bool Get_Error() = 0;
    virtual int32_t Get_GameLineIndex() = 0;
    virtual int32_t Get_MoveColor() = 0;
    virtual int32_t Get_MoveNumber() = 0;
    virtual std::string Get_PGNMove() = 0;
    virtual std::string Get_ErrorText() = 0;
};

// The game's tag pairs (cpgntags).
class ipgntags {
public:
    virtual ~ipgntags() = default;
    // The Seven Tag Roster, each value empty.
    virtual void Reset() = 0;
    // Names trimmed and compared without case; empty when there is no such tag.
    virtual std::string Get_TagValue(const std::string& name) = 0;
    // Value trimmed, one leading and one trailing double quote removed; a new tag goes last.
    virtual void Let_TagValue(const std::string& name, const std::string& value) = 0;
    virtual void EditTags(CGame& game, bool allowEdit) = 0;
    virtual void ViewTags(CGame& game) = 0;
    // Whether the last EditTags changed a tag.
    virtual bool Get_Changed() = 0;
};

// The PGN file object (cpgnfile).
class ipgnfile {
public:
    virtual ~ipgnfile() = default;
    virtual void Let_Game(CGame* game) = 0;
    virtual ipgntags* Get_PGNTags() = 0;
    virtual void Let_AllowRetry(bool allow) = 0;
    // enumLoadReturn codes.
    virtual int32_t LoadFromFile(const std::string& path) = 0;
    virtual int32_t LoadFile(const std::string& text) = 0;
    // Whether loads run the viewer's reader (and the viewer's list shows the moves).
    virtual bool Get_Viewer() { return false; }
    virtual void CancelLoad() = 0;
    virtual std::string Get_ErrorText() = 0;
    virtual std::shared_ptr<ipgnerror> Get_PGNError() = 0;
    // enumPGNFormat of the text last loaded, or of the last save to a file that succeeded.
    virtual int32_t Get_FileType() = 0;
    // 0 written, 1 the file cannot be opened for writing.
    virtual int32_t SaveFile(const std::string& path, int32_t row, int32_t col, int32_t format) = 0;
    // Fills text with what SaveFile would write; 0 in every case.
    virtual int32_t GetSaveBuffer(std::string& text, int32_t row, int32_t col, int32_t format) = 0;
    // The encoding of the text last loaded, which SaveFile writes.
    virtual kernel::Encoding Get_Encoding() const { return kernel::Encoding::Utf8; }
    // Whether a save to path would replace a version of the file last loaded or saved that
    // another program wrote since (SaveFile then writes nothing, errno ESTALE);
    // AcceptDiskChange lets the next save replace it.
    virtual bool Get_ChangedOnDisk(const std::string&) { return false; }
    virtual void AcceptDiskChange() {}
};

// The load-progress object (cprogress).
class iprogress {
public:
    virtual ~iprogress() = default;
    virtual void Let_Game(CGame* game) = 0;
    // A picture box of the window layer or an empty value; any other object is refused.
    virtual void Let_UsrProgress(const std::any& box) = 0;
    virtual std::any Get_UsrProgress() = 0;
};

// The makers that the PGN library registers.
struct pgnservices {
    std::function<std::shared_ptr<ipgnfile>()> NewPGNFile;
    std::function<std::shared_ptr<iprogress>()> NewProgress;
};
void RegisterPGNServices(pgnservices services);
const pgnservices& PGNServices();

} // namespace chess
