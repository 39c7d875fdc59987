#pragma once
// The engine's one way to read a whole file and to replace one, for every reader and writer
// (files, plists, pictures, the settings store). Plain POSIX calls, every error checked: a
// failing card gives an error code here, never an exception.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::fileio {

// Returned for a name that holds something other than a file or a folder (a pipe, a device).
inline constexpr int kNotAFile = -1;

// Reads the whole file into `out` (emptied first). 0 when read; else an errno value
// (EISDIR for a folder) or kNotAFile, and `out` is left empty.
int readFile(const std::string& path, std::string& out);
int readFile(const std::string& path, std::vector<uint8_t>& out);
// strerror's text, or "not a file" for kNotAFile.
std::string errorText(int error);

// As readFile, for a file that is expected to be there: any failure is logged as
// "cannot read PATH: reason".
bool readFileOrReport(const std::string& path, std::string& out);
bool readFileOrReport(const std::string& path, std::vector<uint8_t>& out);

// Replaces `path` with `data` so that a reader, a crash or a power cut sees either the old
// file or the whole new one: written under a temporary name of its own in the same folder,
// synced, renamed over the target, and the folder synced. What a killed earlier save left
// beside the target is removed first. A failure is logged with the file and the reason.
bool writeFileAtomically(const void* data, std::size_t size, const std::string& path);

// The call that makes a folder's entries durable (fsync on the folder); tests swap in a
// failing one. Returns the one it replaced.
using FolderSync = int (*)(int fd);
FolderSync exchangeFolderSync(FolderSync sync);

}  // namespace engine::fileio
