// The library's list of its books: one entry per file of the book folder that opens as an
// ovb book, each with its node key "B" and seven digits (its place in the list). The books
// of a given order of file names come first, in that order, the others after them in
// file-name order.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace hoardex {

class covbini {
public:
    // Rebuilds the whole list from the folder.
    void LoadBookList(const std::string& folder, const std::vector<std::string>& order = {});
    // Moves entry from to the place to; every entry keeps the node key of its place.
    void MoveBook(int32_t from, int32_t to);
    // The file names in list order.
    std::vector<std::string> FileNames() const;
    int32_t Get_Books() const { return int32_t(entries_.size()) - 1; }
    // Why each damaged book of the folder that does not open at all is left out, in file
    // order (a book that opens with what still reads is listed).
    const std::vector<std::string>& Get_Damaged() const { return damaged_; }
    // The entry of a node key (blanks and case ignored); 0 when none.
    int32_t Get_NodeKeyIndex(const std::string& key) const;
    std::string Get_NodeKey(int32_t index) const;
    std::string Get_FileName(int32_t index) const;
    std::string Get_FullName(int32_t index) const;
    // Seconds since the epoch; 0 when no entry.
    std::time_t Get_FileDateTime(int32_t index) const;
    std::string Get_Title(int32_t index) const;
    bool Get_BookOpen(int32_t index) const;
    void Let_BookOpen(int32_t index, bool open);
    // The same by node key.
    std::string Get_FileName(const std::string& key) const {
        return Get_FileName(Get_NodeKeyIndex(key));
    }
    std::string Get_FullName(const std::string& key) const {
        return Get_FullName(Get_NodeKeyIndex(key));
    }
    std::string Get_Title(const std::string& key) const { return Get_Title(Get_NodeKeyIndex(key)); }
    bool Get_BookOpen(const std::string& key) const { return Get_BookOpen(Get_NodeKeyIndex(key)); }
    void Let_BookOpen(const std::string& key, bool open) {
        Let_BookOpen(Get_NodeKeyIndex(key), open);
    }
    std::string Get_Module() const { return "covbini"; }

    // "B" and the index in seven digits.
    static std::string MakeNodeKey(int32_t index);

private:
    struct Entry {
        std::string FileName, FullName, Title, NodeKey;
        std::time_t FileDateTime = 0;
        bool BookOpen = false;
    };
    bool valid_index(int32_t index) const { return index >= 1 && index <= Get_Books(); }
    void renumber();
    std::vector<Entry> entries_ = std::vector<Entry>(1);
    std::vector<std::string> damaged_;
};

// A file's last-modified time in seconds; 0 when it cannot be read.
std::time_t FileModified(const std::string& path);

} // namespace hoardex
