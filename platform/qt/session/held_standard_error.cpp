#include "qt/session/held_standard_error.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qt::heldstderr {
namespace {

// The program's own standard error while it is held, and the memory file
// that stands in for it.
int ownDescriptor = -1;
int heldDescriptor = -1;

void writeAll(int descriptor, const std::string &text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(descriptor, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += std::size_t(n);
    }
}

} // namespace

void hold() {
    if (heldDescriptor >= 0) return;
    const int own = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (own < 0) return;
    // A memory file never fills up and blocks a writer, as a pipe would.
    const int held = memfd_create("cashreg-held-stderr", MFD_CLOEXEC);
    if (held < 0 || dup2(held, STDERR_FILENO) < 0) {
        if (held >= 0) close(held);
        close(own);
        return;
    }
    ownDescriptor = own;
    heldDescriptor = held;
}

std::string release(bool passOn) {
    if (heldDescriptor < 0) return {};
    dup2(ownDescriptor, STDERR_FILENO);
    close(ownDescriptor);
    ownDescriptor = -1;
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
        const ssize_t n = pread(heldDescriptor, buffer, sizeof buffer, at);
        if (n <= 0) break;
        text.append(buffer, std::size_t(n));
        at += n;
    }
    close(heldDescriptor);
    heldDescriptor = -1;
    if (passOn) writeAll(STDERR_FILENO, text);
    return text;
}

int userDescriptor() {
    return ownDescriptor >= 0 ? ownDescriptor : STDERR_FILENO;
}

} // namespace qt::heldstderr
