// A fresh temporary folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

// Makes a uniquely named folder on construction and deletes it with its contents on destruction.
class TestFolder {
public:
    TestFolder() {
        auto base = std::filesystem::temp_directory_path() / "orvanta-test-XXXXXX";
        std::string tmpl = base.string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TestFolder() {
        // With an error code, remove_all reports a failed removal without throwing from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
