// A book damaged in one of its records, for the tests of the programs' book loads.
#pragma once

#include "library/covb1.h"

#include <fstream>
#include <iterator>
#include <string>

namespace booktest {

// Rewrites the book at path with the first inverted byte that leaves a library whose
// records do not read (a load's error of the record client); the load's error text, or ""
// when no byte does.
inline std::string DamageARecord(const std::string& path) {
    std::string whole;
    {
        std::ifstream in(path, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (size_t at = 0; at < whole.size(); ++at) {
        std::string bytes = whole;
        bytes[at] = char(~bytes[at]);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        library::covb1 probe;
        if (probe.LoadBook(path, true) == library::covb1::kNotABook &&
            probe.Get_ErrorText().find("is damaged: ") != std::string::npos)
            return probe.Get_ErrorText();
    }
    return {};
}

} // namespace booktest
