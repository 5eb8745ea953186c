// A book's information: title, authors, ISBN, printing/revision, copyright text and the
// companion flag. Authors, ISBN and revision are kept in section "Book" of the book row's
// INI text; the title and the copyright text come from the book's storage.
#pragma once

#include "library/holderwindows.h"

#include <string>

namespace library {

class fvxx1book {
public:
    void CopyPropertiesFrom(const fvxx1book& source);
    bool Get_Companion() const { return companion_; }
    void Let_Companion(bool companion) { companion_ = companion; }
    // Closes the editing window if it is open; the values stay.
    void FreeObjects();
    void LoadIniProperties(const std::string& iniText);
    void SaveIniProperties(std::string& iniText) const;
    // True when Save was pressed during the last Edit.
    bool Get_Changed() const { return changed_; }
    const std::string& Get_Title() const { return title_; }
    void Let_Title(const std::string& title) { title_ = title; }
    const std::string& Get_Authors() const { return authors_; }
    void Let_Authors(const std::string& authors);
    const std::string& Get_ISBN() const { return isbn_; }
    void Let_ISBN(const std::string& isbn);
    const std::string& Get_Revision() const { return revision_; }
    void Let_Revision(const std::string& revision);
    const std::string& Get_Copyright() const { return copyright_; }
    void Let_Copyright(const std::string& copyright) { copyright_ = copyright; }
    // Runs the editing window modally.
    void Edit();
    std::string Get_Module() const { return "fvxx1book"; }

    // Used by the editing window.
    void Let_Changed(bool changed) { changed_ = changed; }
    WindowPlace Place;

private:
    std::string title_, authors_, isbn_, revision_, copyright_;
    bool companion_ = false;
    bool changed_ = false;
};

} // namespace library
