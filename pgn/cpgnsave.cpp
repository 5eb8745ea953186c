#include "pgn/cpgnsave.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "chess/igametables.h"
#include "chess/imovelist.h"
#include "common/blanks.h"
#include "pgn/cpgnfile.h"
#include "pgn/cpgntags.h"
#include "pgn/pgntrace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace pgn {

namespace {
constexpr const char* kModule = "cpgnsave";
const std::string kCrLf = "\r\n";
const std::string kSetup = "[Setup \"1\"]";

bool write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
} // namespace

bool cpgnsave::ReplaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    // A link is followed: the file it names is the one replaced.
    std::string target = path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    struct stat st;
    mode_t mode = 0666;
    bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists) {
        // Neither a folder nor a read-only file is replaced.
        if (!S_ISREG(st.st_mode) || ::access(target.c_str(), W_OK) != 0) return false;
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    size_t slash = target.rfind('/');
    std::string folder =
        slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string tmpl =
        (slash == std::string::npos ? std::string() : folder) + "." + name + ".XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = ::mkstemp(buf.data());
    if (fd < 0) return false;
    std::string temp(buf.data());
    bool ok = write_all(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

std::string cpgnsave::assemble(cpgnfile& file, int32_t format, int32_t row, int32_t col) {
    if (game_)
        if (std::shared_ptr<chess::cgameline> current = game_->Get_CurrentGameLine())
            if (std::shared_ptr<chess::imovelist> list = current->Get_MoveList())
                list->FlushComments();
    file_ = &file;
    format_ = (format == chess::pqxpfImport || format == chess::pqxpfExport) ? format
                                                                             : chess::pqxpfImport;
    std::string text = make_pgn_buffer(row, col);
    if (format_ == chess::pqxpfImport) text += kCrLf;
    return text;
}

std::string cpgnsave::make_pgn_buffer(int32_t row, int32_t col) {
    std::string text = common::TrimBlanks(file_->Tags().Get_TagsBuffer(format_));
    std::shared_ptr<chess::cgameline> main = game_ ? game_->Get_GameLine(1) : nullptr;
    // One Setup and FEN pair: the position the text starts from.
    std::string fen = !main      ? std::string()
                      : row == 0 ? main->Get_FENString()
                                 : main->Get_PositionFENString(row, col);
    if (fen.empty()) {
        if (format_ == chess::pqxpfExport) text += kCrLf;
    } else if (format_ == chess::pqxpfImport) {
        text += kSetup + kCrLf + fen + kCrLf;
    } else {
        text += " " + kSetup + " " + fen + kCrLf;
    }
    std::string moves = main ? main->Get_MoveText(row, col, format_) : std::string();
    text += moves + " " + (game_ ? game_->Get_Result() : std::string());
    return text;
}

int32_t cpgnsave::SavePGNFile(const std::string& path, cpgnfile& file, int32_t format, int32_t row,
                              int32_t col) {
    return common::Guarded(
        PGNTracer(), kModule, "SavePGNFile", int32_t{1},
        [&](int32_t& result) {
            std::string text = assemble(file, format, row, col);
            if (!ReplaceFile(path, text)) return;
            file.Let_FileType(format);
            result = 0;
        },
        path, format, row, col);
}

std::string cpgnsave::GetSaveBuffer(cpgnfile& file, int32_t format, int32_t row, int32_t col) {
    return common::Guarded(
        PGNTracer(), kModule, "GetSaveBuffer", std::string(),
        [&] { return assemble(file, format, row, col); }, format, row, col);
}

} // namespace pgn
