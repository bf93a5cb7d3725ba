#include "qt/session/session_bus_probe.h"

#include "qt/session/stand_in_bus.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qt::sessionbus {
namespace {

using Clock = std::chrono::steady_clock;

// One entry of an address list: "unix:path=/run/user/1000/bus,guid=...".
struct UnixAddress {
    std::string path;
    bool abstract = false;
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Values in an address escape bytes as %XX.
std::string unescape(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '%' && i + 2 < value.size() && hexDigit(value[i + 1]) >= 0 &&
            hexDigit(value[i + 2]) >= 0) {
            out += char(hexDigit(value[i + 1]) * 16 + hexDigit(value[i + 2]));
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The socket of a "unix:" entry with a path or an abstract name; nothing for
// other transports and for the server-only keys.
std::optional<UnixAddress> unixAddress(std::string_view entry) {
    constexpr std::string_view prefix = "unix:";
    if (entry.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view keys = entry.substr(prefix.size());
    while (!keys.empty()) {
        const std::size_t comma = keys.find(',');
        const std::string_view pair = keys.substr(0, comma);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            const std::string_view key = pair.substr(0, equals);
            if (key == "path") return UnixAddress{unescape(pair.substr(equals + 1)), false};
            if (key == "abstract") return UnixAddress{unescape(pair.substr(equals + 1)), true};
        }
        if (comma == std::string_view::npos) break;
        keys.remove_prefix(comma + 1);
    }
    return std::nullopt;
}

int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Connects and sends the client's first handshake line; any reply at all, or
// the server closing the connection, is an answer.
Answer probeSocket(const UnixAddress &address, Clock::time_point deadline) {
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    const std::size_t offset = address.abstract ? 1 : 0;
    if (address.path.empty() || address.path.size() + offset >= sizeof name.sun_path) return Answer::absent;
    std::memcpy(name.sun_path + offset, address.path.data(), address.path.size());
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + address.path.size() +
                                       (address.abstract ? 0 : 1));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return Answer::answers;
    Answer answer = Answer::silent;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&name), length) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return Answer::absent;
    }
    // A client starts with one zero byte and then asks to be known by its
    // user id, written in hex digits of its decimal text.
    std::string hello(1, '\0');
    hello += "AUTH EXTERNAL ";
    static const char hex[] = "0123456789abcdef";
    for (const char digit : std::to_string(::getuid())) {
        hello += hex[(unsigned char)digit >> 4];
        hello += hex[(unsigned char)digit & 15];
    }
    hello += "\r\n";

    std::size_t sent = 0;
    while (answer == Answer::silent) {
        pollfd wait{fd, short(sent < hello.size() ? POLLOUT : POLLIN), 0};
        const int ready = ::poll(&wait, 1, remainingMs(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        if (sent < hello.size()) {
            const ssize_t n = ::send(fd, hello.data() + sent, hello.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR) answer = Answer::absent;
            if (n > 0) sent += std::size_t(n);
            continue;
        }
        char reply[256];
        const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
        if (n >= 0 || (errno != EAGAIN && errno != EINTR)) answer = Answer::answers;
    }
    ::close(fd);
    return answer;
}

// The session bus found silent at start, while the stand-in takes its place.
std::string silentAddress;

std::string environment(const char *name) {
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

Answer probe(const std::string &addresses, std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    std::string_view rest = addresses;
    while (!rest.empty()) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view entry = rest.substr(0, semicolon);
        if (!entry.empty()) {
            const std::optional<UnixAddress> address = unixAddress(entry);
            if (!address) return Answer::answers;
            const Answer answer = probeSocket(*address, deadline);
            if (answer != Answer::absent) return answer;
        }
        if (semicolon == std::string_view::npos) break;
        rest.remove_prefix(semicolon + 1);
    }
    return Answer::absent;
}

std::string silentAtStart() {
    return silentAddress;
}

std::string bridgeAddress() {
    std::string address = environment("AT_SPI_BUS_ADDRESS");
    if (address.empty()) address = environment("DBUS_SESSION_BUS_ADDRESS");
    if (!address.empty()) return address;
    const std::string runtime = environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return {};
    const std::string path = runtime + "/bus";
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISSOCK(status.st_mode)) return {};
    return "unix:path=" + path;
}

Answer keepBridgeOffSilentBus(std::chrono::milliseconds limit) {
    const std::string address = bridgeAddress();
    if (address.empty()) {
        // With no session bus named, libdbus would start one itself
        // (through dbus-launch, with the X display), which outlives the
        // register; the register never starts a bus of its own.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        return Answer::absent;
    }
    const Answer answer = probe(address, limit);
    if (answer != Answer::silent) return answer;
    // An address of no known kind makes every D-Bus client in the process
    // fail at once instead of waiting on the silent bus.
    // Qt's accessibility bridge is given a stand-in to connect to instead,
    // so that it can be given the accessibility bus once the session bus
    // answers. Without one, an address of no known kind makes every D-Bus
    // client in the process fail at once instead of waiting on the silent
    // bus.
    ::unsetenv("AT_SPI_BUS_ADDRESS");
    const std::string standIn = standinbus::start();
    if (!standIn.empty()) silentAddress = address;
    ::setenv("DBUS_SESSION_BUS_ADDRESS", standIn.empty() ? "disabled:" : standIn.c_str(), 1);
    std::fprintf(stderr, "cashreg: the session bus (%s) does not answer; starting without accessibility%s\n",
                 address.c_str(), standIn.empty() ? "" : " until it does");
    return answer;
}

} // namespace qt::sessionbus
