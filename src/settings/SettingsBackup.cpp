// Copying the settings file that failed to load to a backup of its own before it is replaced.
#include "settings/SettingsBackup.h"

#include "core/Errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tintor {

namespace {

constexpr std::size_t Piece = 64 * 1024;
constexpr int MostBackups = 1000;

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
    ssize_t count;
    do {
        count = ::read(fd, buffer, size);
    } while (count < 0 && errno == EINTR);
    return count;
}

// Whether two regular files hold the same bytes (read in pieces, never whole).
bool SameBytes(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (::stat(a.c_str(), &sa) != 0 || ::lstat(b.c_str(), &sb) != 0) return false;
    if (!S_ISREG(sa.st_mode) || !S_ISREG(sb.st_mode) || sa.st_size != sb.st_size) return false;
    Fd fa(::open(a.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    Fd fb(::open(b.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!fa.Valid() || !fb.Valid()) return false;
    std::unique_ptr<char[]> ba(new char[Piece]), bb(new char[Piece]);
    for (;;) {
        const ssize_t na = ReadSome(fa.Get(), ba.get(), Piece);
        if (na < 0) return false;
        std::size_t got = 0;
        while (got < static_cast<std::size_t>(na)) {
            const ssize_t nb =
                ReadSome(fb.Get(), bb.get() + got, static_cast<std::size_t>(na) - got);
            if (nb <= 0) return false;
            got += static_cast<std::size_t>(nb);
        }
        if (std::memcmp(ba.get(), bb.get(), got) != 0) return false;
        if (na == 0) return ReadSome(fb.Get(), bb.get(), 1) == 0;
    }
}

bool AllZero(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        if (bytes[i] != 0) return false;
    return true;
}

// Copies the regular file at source into a new file at target, which must not exist (nor be
// a link). Runs of zero bytes become holes, so a sparse file stays sparse.
bool CopyNew(const std::string& source, const std::string& target) {
    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat st {};
    if (!in.Valid() || ::fstat(in.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Fd out(::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                  st.st_mode & 0666));
    if (!out.Valid()) return false;
    std::unique_ptr<char[]> buffer(new char[Piece]);
    bool ok = true;
    off_t size = 0;
    for (;;) {
        const ssize_t count = ReadSome(in.Get(), buffer.get(), Piece);
        if (count < 0) ok = false;
        if (count <= 0) break;
        const auto n = static_cast<std::size_t>(count);
        if (AllZero(buffer.get(), n)) {
            ok = ::lseek(out.Get(), static_cast<off_t>(n), SEEK_CUR) >= 0;
        } else {
            for (std::size_t done = 0; ok && done < n;) {
                const ssize_t w = ::write(out.Get(), buffer.get() + done, n - done);
                if (w < 0 && errno == EINTR) continue;
                ok = w > 0;
                if (ok) done += static_cast<std::size_t>(w);
            }
        }
        if (!ok) break;
        size += static_cast<off_t>(n);
    }
    ok = ok && ::ftruncate(out.Get(), size) == 0 && ::fdatasync(out.Get()) == 0;
    ok = ::close(out.Release()) == 0 && ok;
    if (!ok) ::unlink(target.c_str());
    return ok;
}

} // namespace

void SettingsBackup::Arm(const std::string& path) {
    path_ = path;
    alreadyKept_ = false;
    const std::string first = BackupPath(path);
    // The first name that is free; a backup that already holds these bytes is enough.
    for (int n = 0; n < MostBackups; ++n) {
        backup_ = n == 0 ? first : first + "." + std::to_string(n);
        struct stat st {};
        if (::lstat(backup_.c_str(), &st) != 0) return;
        if (SameBytes(path, backup_)) {
            alreadyKept_ = true;
            return;
        }
    }
}

void SettingsBackup::BeforeSave() {
    if (path_.empty()) return;
    struct stat st {};
    // Nothing to keep: already kept, gone, or no regular file (which the save leaves alone).
    const bool found = ::stat(path_.c_str(), &st) == 0;
    if (alreadyKept_ || (!found && errno == ENOENT) || (found && !S_ISREG(st.st_mode))) {
        path_.clear();
        return;
    }
    if (!CopyNew(path_, backup_)) throw EFCreateError(backup_);
    path_.clear();
}

} // namespace tintor
