// For the tests: the file calls that make a save durable, as the code under test makes them.
// The test program defines fsync, rename and linkat itself (each passes the call on), so
// the calls of every library the program loads are seen, in order.
#pragma once

#include <string>
#include <vector>

namespace kernel::test {

// Records while it lives: "fsync-file PATH", "fsync-folder PATH", "rename FROM TO",
// "link FROM TO" (an unnamed file's path is its folder and "#..." as /proc shows it).
class SyncCalls {
public:
    SyncCalls();
    ~SyncCalls();
    SyncCalls(const SyncCalls&) = delete;
    SyncCalls& operator=(const SyncCalls&) = delete;
    std::vector<std::string> Calls() const;
    // Empty when target was saved durably: a file of its folder synced, then renamed (or
    // linked) onto target, then the folder synced; else what is missing.
    std::string Missing(const std::string& target) const;
};

} // namespace kernel::test
