// The temporary folder and unique temporary files.
#pragma once

#include <string>

namespace kernel {

// $TMPDIR when it is set to an absolute path, else "/tmp"; always ends with "/".
std::string TempFolder();

// Creates a new, empty file (mode 0600) in the folder (the temporary folder when empty)
// whose name is the first three characters of the prefix, a unique part and ".tmp", and
// returns its full path; the empty text when it cannot be created.
std::string TempFileName(const std::string& folder, const std::string& prefix);

} // namespace kernel
