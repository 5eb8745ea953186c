/*
 * Holds the fixed tables of a version listing and turns raw version texts into what the list
 * shows. The tables are built at the first call and handed out by reference, so callers share one
 * copy. A raw text comes from sysaid through file_version, which cleans the filled buffer with
 * trim_at_nul; format_version then reshapes such a text for display.
 */
#include "programs/validate/versions.h"

#include "com/component.h"
#include "common/bgenutil.h"
#include "stores/bound.h"

#include <algorithm>

namespace validate {

const std::vector<ProgramRow>& ProgramTable() {
    static const std::vector<ProgramRow> rows = {
        {"Board Coordinates Drill", "squarequiz"},
        {"Chessmaster 10 Post-Analysis", "annotrim"},
        {"Diagram Utility", "diagram"},
        {"Game Editor", "gamescribe"},
        {"Game Notation Drill", "notequiz"},
        {"Personal Game Library", "hoardex"},
        {"PGN Scan Utility", "gamesieve"},
        {"PGN Viewer", "gamelens"},
        {"Pattern Recognition Drill", "patternquiz"},
        {"Validation Program", "validate"},
    };
    return rows;
}

// The components of comdlg32.ocx, csximage.ocx, mscomctl.ocx, msflxgrd.ocx, quillpad.ocx and
// quillview.ocx, in that order.
const std::vector<ControlFile>& ControlFiles() {
    static const std::vector<ControlFile> files = {
        {"liborvanta_dialogs.so", com::kCommonDialogProgId},
        {"liborvanta_picture.so", com::kImageBoxProgId},
        {"liborvanta_tree.so", com::kTreeViewProgId},
        {"liborvanta_grid.so", com::kFlexGridProgId},
        {"libquillpad.so", com::kQuillPadProgId},
        {"libquillview.so", com::kQuillViewProgId},
    };
    return files;
}

const std::vector<std::string>& LibraryFiles() {
    static const std::vector<std::string> files = {"liborvanta_kernel.so", "libgamestore.so",
                                                   "libsegstore.so", "libsysaid.so"};
    return files;
}

std::string trim_at_nul(const std::string& text) {
    // Trimming comes first, so blanks standing before the NUL stay in the result; format_version
    // trims once more.
    std::string t = BGenUtil::Trim(text);
    size_t nul = t.find('\0');
    return nul == std::string::npos ? t : t.substr(0, nul);
}

std::string file_version(const std::string& path) {
    // A buffer left untouched is all blanks and trims to "".
    std::string buffer(202, ' ');
    SYSAID(utla_GetFileVersion)(path.c_str(), buffer.data());
    return trim_at_nul(buffer);
}

std::string format_version(const std::string& version) {
    std::string rest = BGenUtil::Trim(version);
    if (std::count(rest.begin(), rest.end(), '.') < 2) return "no version";
    auto cut = [&rest] {
        size_t dot = rest.find('.');
        std::string part = rest.substr(0, dot);
        rest = dot == std::string::npos ? std::string() : rest.substr(dot + 1);
        return part;
    };
    const std::string major = cut();
    const std::string minor = cut();
    if (rest.find('.') != std::string::npos) cut();
    const size_t dot = rest.find('.');
    std::string revision = "0000" + (dot == std::string::npos ? rest : rest.substr(dot + 1));
    // The zeros in front guarantee four characters to take: "4" gives "0004", and "12345" loses
    // its first digit and gives "2345".
    return major + "." + minor + ".0." + revision.substr(revision.size() - 4);
}

} // namespace validate
