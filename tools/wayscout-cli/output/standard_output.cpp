// std::cout gets a buffer of its own instead of C stdio's, so the first failed write is kept
// with its reason: stdio reports a failure at the final flush but not always why.
#include "tools/wayscout-cli/output/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <system_error>

namespace wayscout::cli {
namespace {

// Writes what it is given to a descriptor, a buffer at a time, and remembers the first
// failure; after it nothing more is sent, since the output is incomplete anyway.
class CheckedOutputBuffer : public std::streambuf {
public:
    explicit CheckedOutputBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }

    // The errno of the first failed write, 0 while none failed.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (!drain()) {
            return traits_type::eof();
        }
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        const char* at = pbase();
        while (error_ == 0 && at < pptr()) {
            const ssize_t n = ::write(fd_, at, static_cast<std::size_t>(pptr() - at));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                error_ = n < 0 ? errno : EIO;
                break;
            }
            at += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0;
    }

    int fd_;
    int error_ = 0;
    char buffer_[1 << 16];
};

CheckedOutputBuffer checkedOutput(STDOUT_FILENO);
std::streambuf* originalBuffer = nullptr;

std::string failureText(int error) {
    return error == 0 ? std::string() : "write error: " + std::generic_category().message(error);
}

} // namespace

void takeStandardOutput() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // The lowest free number is fd itself. Opened the other way round, every read of
        // standard input and every write of the other two fails as on a closed descriptor.
        ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
    }
    originalBuffer = std::cout.rdbuf(&checkedOutput);
}

std::string finishStandardOutput() {
    std::cout.flush();
    int error = checkedOutput.error();
    // Nothing is written after this; the close reports what the system could not deliver.
    if (::close(STDOUT_FILENO) != 0 && error == 0) {
        error = errno;
    }
    // The buffer is gone before the streams' own last flush at exit.
    std::cout.rdbuf(originalBuffer);
    return failureText(error);
}

} // namespace wayscout::cli
