// A book file's information: the book id in two parts of four characters, the version and
// the remarks. The ids and the version are kept in section "File" of the book row's INI
// text; the remarks in the book's own "Remarks" row.
#pragma once

#include "library/holderwindows.h"

#include <string>

namespace library {

class fvxx1file {
public:
    // Trimmed, upper case, "0000" in front, the last four characters kept:
    // " 7 " -> "0007", "abcde" -> "BCDE", "a-b" -> "0A-B", "" -> "0000".
    static std::string IdNormalForm(const std::string& id);

    void Let_FileId1(const std::string& id) { id1_ = IdNormalForm(id); }
    void Let_FileId2(const std::string& id) { id2_ = IdNormalForm(id); }
    // Bring the held value to its normal form, hold that and return it.
    const std::string& Get_FileId1();
    const std::string& Get_FileId2();
    void Let_Version(const std::string& version);
    void Let_Remarks(const std::string& remarks);
    std::string Get_Version() const;
    std::string Get_Remarks() const;
    bool Get_Changed() const { return changed_; }
    void LoadIniProperties(const std::string& iniText);
    void SaveIniProperties(std::string& iniText);
    void Edit();
    void CopyPropertiesFrom(fvxx1file& source);
    void FreeObjects();
    std::string Get_Module() const { return "fvxx1file"; }

    // Used by the editing window: the boxes' texts, trimmed, held as they are.
    void TakeEdited(const std::string& id1, const std::string& id2, const std::string& version,
                    const std::string& remarks);
    const std::string& HeldId1() const { return id1_; }
    const std::string& HeldId2() const { return id2_; }
    void Let_Changed(bool changed) { changed_ = changed; }
    WindowPlace Place;

private:
    std::string id1_ = "0000", id2_ = "0000", version_, remarks_;
    bool changed_ = false;
};

} // namespace library
