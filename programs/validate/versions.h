// What the Versions check lists and how it reads a version: the suite's programs, the files
// of its controls and its native libraries, each by its file in the program folder, and
// the version texts as sysaid gives them and as the list shows them.
#pragma once

#include <string>
#include <vector>

namespace validate {

struct ProgramRow {
    const char* Title;
    const char* File;
};

// The ten programs, in the order of the list.
const std::vector<ProgramRow>& ProgramTable();

// A control file of the list: the shared library that serves the component, and the
// component's class name.
struct ControlFile {
    const char* File;
    const char* ProgId;
};
const std::vector<ControlFile>& ControlFiles();

// The native libraries, the runtime library of the programs first.
const std::vector<std::string>& LibraryFiles();

// The version text of a file, as sysaid's utla_GetFileVersion writes it into a buffer of
// 202 blanks; "" for a file without a version record or that is not found.
std::string file_version(const std::string& path);

// Blanks trimmed, then cut before the first NUL.
std::string trim_at_nul(const std::string& text);

// The display form of a program's version: "1.2.3.4" gives "1.2.0.0004". A text with
// fewer than two dots (a program file without a version record) gives "no version".
std::string format_version(const std::string& version);

} // namespace validate
