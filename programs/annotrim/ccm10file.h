// The analysed PGN file: one text of one or more games, split into members at the tags
// named Event (the game files' rule: "[EventDate" starts no game). One member at a time is
// current; selecting it splits its text into a tag set and its moves text (the text after
// the tag section, ended by CR LF CR LF). The text is split without letting window events
// run, so nothing can call in while a split runs.
#pragma once

#include "library/cgamefile.h"
#include "library/cgametags.h"

#include <cstdint>
#include <string>

namespace annotrim {

class ccm10file {
public:
    const std::string& Get_MovesText() const { return moves_; }
    void Let_MovesText(const std::string& text);
    int32_t Get_Member() const { return member_; }
    // A number within 1..Get_Members is parsed at once.
    void Let_Member(int32_t member);
    void Clear();
    bool Get_StrictLoad() const { return file_.Get_StrictLoad(); }
    void Let_StrictLoad(bool strict) { file_.Let_StrictLoad(strict); }
    const std::string& Get_GamefileBuffer() const { return file_.Get_GamefileBuffer(); }
    void Let_GamefileBuffer(const std::string& text);
    // 0 done, 2 no member found.
    int32_t LoadFromBuffer(const std::string& text);
    int32_t Get_FileAttribute() const { return file_.Get_FileAttribute(); }
    double Get_FileDate() const { return file_.Get_FileDate(); }
    bool Get_Changed() const { return changed_; }
    // The current member's tag; empty (and nothing stored) when none is selected.
    std::string Get_TagValue(const std::string& name) const;
    void Let_TagValue(const std::string& name, const std::string& value);
    void AddMember() { changed_ = true; }
    void InsertAfterMember(int32_t after, const std::string& text);
    // Replaces the current member and writes the file to its own path.
    int32_t ReplaceMember(const std::string& text);
    // Replaces the current member in the text; writes nothing.
    void Update(const std::string& text);
    void DeleteMembers(int32_t first, int32_t last);
    bool Get_FileChanged() const { return file_.Get_FileChanged(); }
    bool Get_FileReadOnly() const { return file_.Get_FileReadOnly(); }
    const std::string& Get_FullName() const { return fullName_; }
    std::string Get_FileName() const { return file_.Get_FileName(); }
    int32_t Get_Members() const { return file_.Get_Games(); }
    // The current member rebuilt: its tag lines, an empty line, its moves text.
    std::string Get_MemberBuffer() const;
    // 0 loaded; 1 missing, empty or unreadable (Get_ErrorText says why for the last).
    int32_t LoadGameFile(const std::string& path);
    // Writes the whole text (empty path: the own file) through a temporary file renamed
    // over the target: 0 written, 1 not (the old file as it was).
    int32_t SaveGameFile(const std::string& path);
    int32_t Save();
    int32_t SaveAs(const std::string& path);
    static void TrimForSave(std::string& text) { library::cgamefile::TrimForSave(text); }
    void UnloadGameFile() { Clear(); }
    const std::string& Get_ErrorText() const { return file_.Get_ErrorText(); }
    kernel::Encoding Get_Encoding() const { return file_.Get_Encoding(); }
    std::string Get_Module() const { return "ccm10file"; }

private:
    void parse_member();
    bool selected() const { return member_ >= 1 && member_ <= Get_Members(); }

    library::cgamefile file_;
    library::cgametags tags_;
    std::string moves_, fullName_;
    int32_t member_ = 0;
    bool changed_ = false;
};

} // namespace annotrim
