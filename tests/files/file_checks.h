#pragma once

// Files as a test of saving sees them: a disk that fills, a folder's names, a file's bytes.

#include <QDir>
#include <QString>
#include <string>

#include <sys/resource.h>

// Runs the current test again, alone, in a child process of this program,
// and expects it to pass there; false when this already is that child. For
// tests that change what belongs to the whole process, such as its limits.
bool RanInAChildProcess();

// A disk with no room beyond `bytes` in any one file, as `ulimit -f` makes
// it: while this lives, a write past that size fails with "File too large"
// instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*savedHandler_)(int);
    rlimit saved_{};
};

// Two blocks, as `ulimit -f 2` leaves; every picture file and the table are larger.
constexpr rlim_t kNearlyFull = 2048;

// Every name in a folder, hidden ones too, in one line.
std::string NamesIn(const QDir& folder);

// The bytes of a file, empty when it cannot be read.
std::string FileBytes(const QString& path);
