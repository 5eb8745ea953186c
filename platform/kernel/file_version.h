// Version records of the suite's files. orvanta_version() in CMake embeds one into a
// program or library as an ELF note; ReadFileVersion parses it from the file on disk
// without loading the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kernel {

struct FileVersion {
    // The four parts of the fixed version, most significant first:
    // Major.Minor.Build.Revision. Records of orvanta_version() have Build 0.
    uint16_t Major = 0;
    uint16_t Minor = 0;
    uint16_t Revision = 0;
    uint16_t Build = 0;
    // Windows-1252 texts.
    std::string Title;       // product name
    std::string Description; // file description
    std::string Company;
    std::string Copyright; // legal copyright

    // "Major.Minor.Build.Revision" in decimal, e.g. "1.2.0.37".
    std::string FileVersionText() const;
    // The product version; the same four parts.
    std::string ProductVersionText() const;
};

// The record of the file; nullopt for a missing or unreadable file, one that is not ELF,
// is damaged, or carries no record.
std::optional<FileVersion> ReadFileVersion(const std::string& path);

// The same from the bytes of a file image.
std::optional<FileVersion> ParseFileVersion(std::string_view image);

// The record of the running executable.
std::optional<FileVersion> ProgramVersion();

// The version text of a control: major, ".", minor, ".0.", then the revision in four digits
// (1.2.0.0001); "0.0.0.0000" without a version record.
std::string ControlVersionText(const std::optional<FileVersion>& version);

} // namespace kernel
