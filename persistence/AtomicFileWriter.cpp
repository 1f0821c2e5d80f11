// Whole-file writes through a temporary file, fsync and rename.
#include "persistence/AtomicFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace {

// The error number is passed by value, so it is fixed before unwinding runs the close and unlink
// in ~TemporaryFile, which may change errno.
[[noreturn]] void Fail(AtomicFileWriter::Step step, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(),
                            std::string("(AtomicFileWriter.Write) ") + AtomicFileWriter::StepName(step) + " " +
                                path.string());
}

// Without a hook the full wanted count is allowed. Write uses the result only for Step::Write; at
// the other steps the call just gives the hook its chance to throw or end the process.
std::size_t Allowed(AtomicFileWriter::Step step, std::size_t written, std::size_t wanted) {
    return AtomicFileWriter::Fault ? AtomicFileWriter::Fault(step, written, wanted) : wanted;
}

// Removes the temporary file whatever went wrong, keeping the error of the failed step.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path(std::move(path)) {}
    // Runs on success and on a throw alike; fd is -1 once Write has closed the file itself, and
    // kept is true once the rename has used up the temporary name.
    ~TemporaryFile() {
        if (fd >= 0) ::close(fd);
        if (!kept) ::unlink(path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::filesystem::path path;
    int fd = -1;
    bool kept = false;
};

} // namespace

const char* AtomicFileWriter::StepName(Step step) {
    switch (step) {
    case Step::Open: return "opening the temporary file for";
    case Step::Write: return "writing the temporary file for";
    case Step::Sync: return "flushing the temporary file for";
    case Step::Close: return "closing the temporary file for";
    case Step::Rename: return "renaming the temporary file over";
    case Step::SyncFolder: return "flushing the folder of";
    }
    return "writing";
}

std::filesystem::path AtomicFileWriter::TemporaryPath(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    // Appends to the file name without a separator, so "UserData.savb" becomes "UserData.savb.tmp"
    // in the same folder. The later rename depends on that, as it cannot cross file systems.
    temp += ".tmp";
    return temp;
}

void AtomicFileWriter::Write(const std::filesystem::path& path, std::string_view bytes) {
    TemporaryFile temp(TemporaryPath(path));

    Allowed(Step::Open, 0, 0);
    // O_TRUNC empties a temporary file left by an interrupted run, so none of its old bytes can
    // trail the new ones.
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (temp.fd < 0) Fail(Step::Open, path, errno);

    std::size_t written = 0;
    // One write may take fewer bytes than asked: of 10 bytes, if 6 are taken, the next round asks
    // for the remaining 4 from offset 6. Empty input skips the loop and yields an empty file.
    while (written < bytes.size()) {
        const std::size_t wanted = bytes.size() - written;
        // The minimum keeps a hook that returns too large a count from sending the write past the
        // end of the buffer.
        const std::size_t allowed = std::min(wanted, Allowed(Step::Write, written, wanted));
        // wanted is above zero inside the loop, so a zero here comes from the hook.
        if (allowed == 0) Fail(Step::Write, path, ENOSPC);
        const ssize_t n = ::write(temp.fd, bytes.data() + written, allowed);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(Step::Write, path, errno);
        }
        if (n == 0) Fail(Step::Write, path, ENOSPC);
        written += static_cast<std::size_t>(n);
    }

    Allowed(Step::Sync, written, 0);
    // Must come before the rename; otherwise a power loss could leave the final name pointing at
    // data that had not reached the disk.
    if (::fsync(temp.fd) != 0) Fail(Step::Sync, path, errno);

    Allowed(Step::Close, written, 0);
    const int fd = temp.fd;
    // The descriptor is given up before the close, so when close reports an error the destructor
    // does not close the same number again.
    temp.fd = -1;
    if (::close(fd) != 0) Fail(Step::Close, path, errno);

    Allowed(Step::Rename, written, 0);
    if (::rename(temp.path.c_str(), path.c_str()) != 0) Fail(Step::Rename, path, errno);
    temp.kept = true;

    // The new file is in place; flushing the folder makes the rename itself durable. A failure here
    // cannot undo the save, but the caller hears of it.
    Allowed(Step::SyncFolder, written, 0);
    std::filesystem::path folder = path.parent_path();
    // A bare file name has an empty parent path, which open would reject; the current folder is
    // meant.
    if (folder.empty()) folder = ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) Fail(Step::SyncFolder, path, errno);
    const int synced = ::fsync(dir);
    // Saved at once, because the close that follows may overwrite errno.
    const int syncError = errno;
    ::close(dir);
    // Some file systems cannot flush a folder; their rename is as durable as they make it.
    if (synced != 0 && syncError != EINVAL && syncError != EROFS) Fail(Step::SyncFolder, path, syncError);
}

std::string AtomicFileWriter::ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer: the start would hang on a planted pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "(AtomicFileWriter.ReadAll) opening " + path.string());
    // Closes the descriptor on the normal return and on each throw below.
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Examines the open descriptor rather than the path, so the checks apply to the very file that
    // is read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0)
        throw std::system_error(errno, std::generic_category(),
                                "(AtomicFileWriter.ReadAll) examining " + path.string());
    if (!S_ISREG(info.st_mode))
        throw std::runtime_error("(AtomicFileWriter.ReadAll) " + path.string() + " is not a regular file");
    // Checked before the reserve below, so an oversized file costs no memory.
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw std::runtime_error("(AtomicFileWriter.ReadAll) " + path.string() +
                                 " is larger than any such file can be (" + std::to_string(info.st_size) + " bytes)");
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(),
                                    "(AtomicFileWriter.ReadAll) reading " + path.string());
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            throw std::runtime_error("(AtomicFileWriter.ReadAll) " + path.string() +
                                     " grew beyond the limit while read");
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}
