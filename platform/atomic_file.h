// Replacing a file so that readers see the old or the new content, never a part, and so that
// the file keeps what the user gave it: its mode, its owner and, for a link, the link.
#pragma once

#include <sys/types.h>

#include <string>

namespace qsx::platform {

// Writes through a temporary file of a unique name beside the file and a rename. An existing
// file keeps its mode and owner; a symbolic link keeps pointing where it did, and its target
// is replaced. A new file gets newMode.
bool writeFileAtomically(const std::string& path, const std::string& content,
                         mode_t newMode = 0600);

// Reads a whole file; false when it cannot be opened.
bool readWholeFile(const std::string& path, std::string& content);

// An exclusive advisory lock on a file of its own (created when missing), held for the life of
// the object, so that processes take turns at a read-modify-write.
class FileLock {
public:
    explicit FileLock(const std::string& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace qsx::platform
