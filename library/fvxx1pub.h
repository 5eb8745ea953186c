// A book's publisher information: name, address lines 1 to 4 and phone, kept in section
// "Publisher" of the book row's INI text.
#pragma once

#include "library/holderwindows.h"

#include <array>
#include <cstdint>
#include <string>

namespace library {

class fvxx1pub {
public:
    void CopyPropertiesFrom(const fvxx1pub& source);
    void LoadIniProperties(const std::string& iniText);
    void SaveIniProperties(std::string& iniText) const;
    bool Get_Changed() const { return changed_; }
    const std::string& Get_PubName() const { return name_; }
    void Let_PubName(const std::string& name);
    // Lines 0 to 4 (the windows use 1 to 4); another index raises the subscript error 9.
    const std::string& Get_Address(int32_t line) const;
    void Let_Address(int32_t line, const std::string& text);
    const std::string& Get_Phone() const { return phone_; }
    void Let_Phone(const std::string& phone);
    void Edit();
    void FreeObjects();
    std::string Get_Module() const { return "fvxx1pub"; }

    void Let_Changed(bool changed) { changed_ = changed; }
    WindowPlace Place;

private:
    std::string name_, phone_;
    std::array<std::string, 5> address_;
    bool changed_ = false;
};

} // namespace library
