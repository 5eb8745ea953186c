/*
 * Gives library tests a scratch folder, child processes and short ways to store and read text.
 * SetUp makes the folder, and TearDown closes the library slots before it deletes it. Text travels
 * through a record handle that put_text and get_text release themselves, while make_msr leaves the
 * release to its caller. The header helpers work on a file image in memory, so write_file must
 * follow for a change to reach the disk.
 */
#include "gamestore_fixture.h"

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace gamestore_test {

void LibraryFixture::SetUp() {
    // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char templ[] = "/tmp/gamestore_test_XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir_ = templ;
}

void LibraryFixture::TearDown() {
    // Closing an id that is not open returns 0, so the loop can run over all 99 slots blindly. A
    // test that stopped early would otherwise leave its library open and shift the ids the next
    // test expects.
    for (int16_t id = 1; id <= 99; ++id)
        cgla_ClosePrl(id);
    std::system(("rm -rf '" + dir_ + "'").c_str());
}

Bytes LibraryFixture::read_file(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void LibraryFixture::write_file(const std::string& path, const Bytes& bytes) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

int16_t LibraryFixture::create_open(const std::string& name, int16_t mode) {
    int16_t id = 0;
    EXPECT_EQ(cgla_CreatePrl(file(name).c_str(), ""), 0);
    EXPECT_EQ(cgla_OpenPrl(file(name).c_str(), "", mode, &id), 0);
    return id;
}

int in_child(const std::function<int()>& body) {
    pid_t pid = fork();
    // _exit skips exit handlers, so the child does not close the libraries it inherited from the
    // parent. Only the low 8 bits of the result survive: 73 arrives as 73, but -999 would arrive
    // as 25.
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lock file beside an open library (".NAME.lock") is no working copy.
bool is_lock_file(const std::string& name) {
    // Seven characters is the least: the dot, one of the name and ".lock", as in ".a.lock".
    return name.size() > 6 && name[0] == '.' && name.compare(name.size() - 5, 5, ".lock") == 0;
}

int LibraryFixture::entries() const {
    int n = 0;
    DIR* d = opendir(dir_.c_str());
    while (dirent* e = readdir(d))
        n += std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 &&
             !is_lock_file(e->d_name);
    closedir(d);
    return n;
}

int32_t make_msr(const std::string& text, bool compress, const std::string& seg0) {
    int32_t h = 0;
    EXPECT_EQ(msr_CreateMsr("CGL", 0, 0, 2, &h), 0);
    if (!text.empty()) {
        EXPECT_EQ(msr_ReplaceData(h, 0, text.data(), int32_t(text.size()), 1, compress), 0);
    }
    if (!seg0.empty()) {
        EXPECT_EQ(msr_ReplaceData(h, 0, seg0.data(), int32_t(seg0.size()), 0, 0), 0);
    }
    return h;
}

std::string msr_text(int32_t handle) {
    SegInfo si{};
    EXPECT_EQ(msr_VBGetSegInfo(handle, 0, 1, &si), 0);
    std::string text(size_t(si.DataLength), '\0');
    if (!text.empty()) {
        EXPECT_EQ(msr_ReadData(handle, 0, 1, 0, si.DataLength, text.data(), 0), 0);
    }
    return text;
}

int32_t put_text(int16_t id, const char* key, const char* title, const std::string& text) {
    int32_t h = make_msr(text);
    int32_t status = cgla_PccrToPrl(id, key, title, h);
    msr_ReleaseMsr(h);
    return status;
}

int32_t get_text(int16_t id, const char* key, const char* title, std::string& text) {
    text.clear();
    // Starts at -1 so that the check below proves a failed read sets the handle to 0.
    int32_t h = -1;
    int32_t status = cgla_PrlToPccr(id, key, title, 0, &h);
    if (status != 0) {
        EXPECT_EQ(h, 0);
        return status;
    }
    text = msr_text(h);
    msr_ReleaseMsr(h);
    return 0;
}

int32_t cell_count(int16_t id) {
    int32_t n = -1;
    return cgla_CellCount(id, &n) == 0 ? n : -1;
}

int32_t header32(const Bytes& file, int offset) {
    int32_t v;
    // Copies in the machine's byte order from an offset of any alignment. Nothing checks the
    // range: the caller sees to it that offset + 4 lies within the file.
    std::memcpy(&v, file.data() + offset, 4);
    return v;
}
int16_t header16(const Bytes& file, int offset) {
    int16_t v;
    std::memcpy(&v, file.data() + offset, 2);
    return v;
}
void set32(Bytes& file, int offset, int32_t value) {
    std::memcpy(file.data() + offset, &value, 4);
}
void set16(Bytes& file, int offset, int16_t value) {
    std::memcpy(file.data() + offset, &value, 2);
}

} // namespace gamestore_test
