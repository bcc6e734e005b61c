#include "platform/safewrite.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Symbolic links are followed this often at most, as the kernel does.
constexpr int MAXLINKS = 40;

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names once every link is followed (it need not exist yet); "" for a
// chain of links that does not end.
std::string FollowLinks(std::string path) {
    for (int hops = 0; hops < MAXLINKS; hops++) {
        char target[PATH_MAX];
        ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0) return path; // not a link
        target[n] = '\0';
        path = target[0] == '/' ? std::string(target) : DirectoryOf(path) + "/" + target;
    }
    return "";
}

// One short name per target, the same on every write: a write killed before its rename
// leaves at most this one file, and the next write of the target takes it over. Short, so
// that a target whose name is as long as the file system takes still gets one.
std::string TemporaryPath(const std::string& target) {
    uint64_t hash = 14695981039346656037ull; // FNV-1a
    for (unsigned char c : target) hash = (hash ^ c) * 1099511628211ull;
    char name[40];
    std::snprintf(name, sizeof name, "/.quendal-%016llx.tmp",
                  static_cast<unsigned long long>(hash));
    return DirectoryOf(target) + name;
}

bool WriteAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

// The old file's owner and group where the user may give them (a user may give a file
// only to himself and to his own groups), then its permissions; the set-id bits only
// with the owner kept.
bool TakeOverAttributes(int fd, const struct stat& old) {
    bool owner = fchown(fd, old.st_uid, old.st_gid) == 0;
    if (!owner) (void)!fchown(fd, uid_t(-1), old.st_gid);
    return fchmod(fd, old.st_mode & (owner ? 07777 : 0777)) == 0;
}

enum TEMPKIND { unnamed, named };

// The new file in the target's directory: without a name (it vanishes with the process
// until it is linked), or under the fixed temporary name. -1 when it cannot be made.
int CreateTemporary(TEMPKIND kind, const std::string& temp, mode_t mode) {
    if (kind == unnamed)
        return open(DirectoryOf(temp).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    unlink(temp.c_str()); // left by a write that was killed
    return open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// Gives the unnamed file the temporary name.
bool NameTemporary(int fd, const std::string& temp) {
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    unlink(temp.c_str());
    return linkat(AT_FDCWD, self, AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

void SyncDirectory(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// One attempt with the given kind of temporary file. An unnamed one that cannot be made
// or named answers -1: the caller tries again with a named one.
int WriteThrough(TEMPKIND kind, const std::string& target, const struct stat* old, const void* data,
                 size_t size) {
    std::string temp = TemporaryPath(target);
    int fd = CreateTemporary(kind, temp, old ? old->st_mode & 0777 : 0666);
    if (fd < 0) return kind == unnamed && errno != EACCES && errno != EROFS ? -1 : writenotopened;
    bool ok = (!old || TakeOverAttributes(fd, *old)) &&
              WriteAll(fd, static_cast<const unsigned char*>(data), size) && fsync(fd) == 0;
    if (ok && kind == unnamed && !NameTemporary(fd, temp)) {
        close(fd);
        return -1;
    }
    ok = close(fd) == 0 && ok;
    if (ok && rename(temp.c_str(), target.c_str()) == 0) {
        SyncDirectory(DirectoryOf(target));
        return writeok;
    }
    unlink(temp.c_str());
    return writefailed;
}

} // namespace

SAFEWRITE WriteFileSafely(const char* path, const void* data, size_t size) {
    std::string target = path ? FollowLinks(path) : "";
    if (target.empty()) return writenotopened;
    // The target as it is: writable by this user, and a plain file. Opening without
    // blocking, since a FIFO without a reader would wait for one.
    struct stat old;
    bool exists = false;
    int fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        exists = fstat(fd, &old) == 0 && S_ISREG(old.st_mode);
        close(fd);
        if (!exists) return writenotopened;
    } else if (errno != ENOENT) {
        return writenotopened;
    }
    int result = WriteThrough(unnamed, target, exists ? &old : nullptr, data, size);
    if (result < 0) result = WriteThrough(named, target, exists ? &old : nullptr, data, size);
    return SAFEWRITE(result);
}
