/*
 * Appends change records to a journal file as JSON lines and reads them back. JournalChange fills
 * in the id, time and user, then hands the line to AppendJournalLine. That function creates the
 * folder, takes a lock file beside the journal, rotates the files when the line would pass the
 * size limit, and appends with a sync. The journal path is process-wide state set by
 * OpenChangeJournal. The ids written by this process are kept in memory for JournaledHere, and
 * ReadChangeJournal reads the rotated files oldest first.
 */
#include "snmp/change_journal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/atomic_file.h"
#include "platform/user_folders.h"

namespace qsx::snmp {

namespace {

std::string& journalPath() {
    static std::string path;
    return path;
}

std::string loginName() {
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
        return pw->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::string localTime(std::time_t now) {
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S%z", &tm);
    // strftime's %z gives, for example, +0200; inserting before the last two characters makes it
    // +02:00.
    std::string text = buf;
    // ISO 8601 writes the offset with a colon.
    if (text.size() > 2)
        text.insert(text.size() - 2, ":");
    return text;
}

// Unique among the processes of this host: the second, the process and a count.
std::string newId(std::time_t now) {
    // Atomic, so threads of one process get distinct counts within the same second.
    static std::atomic<unsigned> count{0};
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[24];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return std::string(buf) + "-" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

std::set<std::string>& journaledHere() {
    static std::set<std::string> ids;
    return ids;
}

// k 0 is the live journal; changes.jsonl.k grows older as k rises.
std::string rotated(const std::string& path, int k) {
    return k == 0 ? path : path + "." + std::to_string(k);
}

bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // write may take only part of the data; the loop resumes from the offset written and
        // retries after a signal interruption.
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string DefaultChangeJournalPath() {
    const std::string state = platform::UserFolder("XDG_STATE_HOME", ".local/state");
    if (state.empty())
        return {};
    return state + "/qsx5020/changes.jsonl";
}

void OpenChangeJournal(const std::string& path) {
    journalPath() = path;
}

const std::string& ChangeJournalPath() {
    return journalPath();
}

bool AppendJournalLine(const std::string& path, const std::string& line, uint64_t rotateBytes) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // Only a newly made folder is limited to its owner. Errors land in ec and are ignored here, so
    // any failure shows up later at open.
    if (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    }
    // The lock is held until return, so rotation and append happen as one step for every process
    // using this lock.
    platform::FileLock lock(path + ".lock");
    if (!lock.locked())
        return false;
    struct stat st {};
    // An empty journal is never rotated. Example at the 10,485,760-byte limit: a 10,485,700-byte
    // file plus a 100-byte line and its newline makes 10,485,801, so the file rotates.
    if (::stat(path.c_str(), &st) == 0 &&
        static_cast<uint64_t>(st.st_size) + line.size() + 1 > rotateBytes && st.st_size > 0) {
        // The oldest file is removed, then files move up one from the old end, so no rename
        // overwrites a file not yet moved. A failed rename of a missing file changes nothing.
        std::remove(rotated(path, kJournalFiles - 1).c_str());
        for (int k = kJournalFiles - 2; k >= 0; --k)
            std::rename(rotated(path, k).c_str(), rotated(path, k + 1).c_str());
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The journal is the user's own, whatever mode a copy or an editor left it with.
    ::fchmod(fd, 0600);
    // fdatasync runs before close so that true means the line reached the disk.
    const bool written = writeAll(fd, line + "\n") && ::fdatasync(fd) == 0;
    return ::close(fd) == 0 && written;
}

bool JournalChange(ChangeRecord& record) {
    const std::time_t now = std::time(nullptr);
    // Fields already set are kept, so a caller may supply its own id, time or user.
    if (record.id.empty())
        record.id = newId(now);
    if (record.time.empty())
        record.time = localTime(now);
    if (record.user.empty())
        record.user = loginName();
    // With no journal open the record is still filled, but it is neither written nor remembered as
    // journaled here.
    if (journalPath().empty())
        return true;
    if (!AppendJournalLine(journalPath(), ToJsonLine(record)))
        return false;
    journaledHere().insert(record.id);
    return true;
}

bool JournaledHere(const std::string& id) {
    return journaledHere().count(id) > 0;
}

std::vector<ChangeRecord> ReadChangeJournal(const std::string& path) {
    std::vector<ChangeRecord> records;
    // A missing rotated file opens as a failed stream and adds nothing.
    for (int k = kJournalFiles - 1; k >= 0; --k) {
        std::ifstream in(rotated(path, k), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            ChangeRecord r;
            if (FromJsonLine(line, r))
                records.push_back(std::move(r));
        }
    }
    return records;
}

}  // namespace qsx::snmp
