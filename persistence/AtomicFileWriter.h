// Whole-file writes that a crash, a full disk or a power loss can never leave half done.
#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// A file is written to a temporary file in the same folder, flushed to disk, and renamed over the old
// one; then the folder itself is flushed so the rename survives a power loss. At every moment the path
// holds either the old file whole or the new file whole. A failed write removes its temporary file,
// leaves the old file as it was and throws std::system_error naming the step and the file.
class AtomicFileWriter {
public:
    enum class Step { Open, Write, Sync, Close, Rename, SyncFolder };

    static void Write(const std::filesystem::path& path, std::string_view bytes);

    // No save file comes near this; anything larger is not one (a link to /dev/zero, a planted file).
    static constexpr std::size_t MaxReadBytes = 8 * 1024 * 1024;

    // Reads a whole file into memory (so readers know exactly how many bytes remain). Only a regular
    // file of at most maxBytes is read: a FIFO, a device or a folder fails at once, without waiting or
    // reading. Throws std::system_error when the file cannot be opened or read, std::runtime_error when
    // it is not a regular file or too large.
    static std::string ReadAll(const std::filesystem::path& path, std::size_t maxBytes = MaxReadBytes);

    // The temporary file a write of `path` goes through.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // Test seam: called before every step with the bytes written so far and, for Write, the bytes about
    // to be written; returns how many of them the write may take (0 makes it fail as a full disk). It may
    // also throw, or end the process, to stand for any failure at that point. Empty in the game.
    using FaultHook = std::function<std::size_t(Step step, std::size_t written, std::size_t wanted)>;
    static inline FaultHook Fault;

    static const char* StepName(Step step);
};
