/*
 * Runs a minimal D-Bus server on a listening Unix socket in the abstract namespace, named from the
 * process id and two random numbers, and serves it from a detached thread that polls the listener
 * and every client. Each accepted connection from the same user becomes a Client that first goes
 * through the text handshake in `handshake`, then has its binary messages framed by `answer`. Each
 * method call that wants a reply gets one built by `reply`: the first a return carrying ":1.1",
 * every later one an error. Replies queue in `out` and are sent when poll reports the socket
 * writable.
 */
#include "qt/session/stand_in_bus.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <random>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qt::standinbus {
namespace {

// One client: the lines of the handshake, then messages.
struct Client {
    // Set to -1 to mark the client for removal once the pass over poll's results is done.
    int fd = -1;
    bool authenticated = false;
    // Whether the first reply, the unique name, has gone out; `reply` decides its kind from this.
    bool named = false;
    std::string in;
    std::string out;
    uint32_t serial = 0;
};

enum MessageType : uint8_t { methodCall = 1, methodReturn = 2, error = 3 };
enum HeaderField : uint8_t { errorName = 4, replySerial = 5, destination = 6, sender = 7, signature = 8 };
constexpr uint8_t noReplyExpected = 1;
// Every client is given this same unique name.
constexpr char clientName[] = ":1.1";

// Appends zero bytes until the size is a multiple of the alignment: size 13 with alignment 8
// becomes 16.
void pad(std::string &m, std::size_t alignment) {
    while (m.size() % alignment)
        m += '\0';
}

void putU32(std::string &m, uint32_t value) {
    pad(m, 4);
    for (int i = 0; i < 4; ++i)
        m += char((value >> (8 * i)) & 0xff);
}

// Length without the terminating NUL, then the bytes and the NUL: "s" becomes 01 00 00 00 's' 00.
void putString(std::string &m, std::string_view text) {
    putU32(m, uint32_t(text.size()));
    m.append(text);
    m += '\0';
}

// A signature has a one-byte length and no alignment.
void putSignature(std::string &m, std::string_view text) {
    m += char(text.size());
    m.append(text);
    m += '\0';
}

// A header field: its code and a variant of the given type.
void putField(std::string &m, HeaderField code, char type, std::string_view text, uint32_t number = 0) {
    // Each header field is a struct, so it starts on an 8-byte boundary.
    pad(m, 8);
    m += char(code);
    putSignature(m, std::string_view(&type, 1));
    if (type == 'u')
        putU32(m, number);
    else if (type == 'g')
        putSignature(m, text);
    else
        putString(m, text);
}

// A reply in little-endian order: the client's unique name for the first
// call (Hello), an error for every other.
std::string reply(Client &client, uint32_t toSerial) {
    const bool hello = !client.named;
    client.named = true;
    std::string body;
    putString(body, hello ? std::string_view(clientName) : "The session bus does not answer yet");
    std::string m;
    // Byte order, message type, flags 0, protocol version 1.
    m += 'l';
    m += char(hello ? methodReturn : error);
    m += '\0';
    m += '\1';
    putU32(m, uint32_t(body.size()));
    putU32(m, ++client.serial);
    // The fields' length sits at bytes 12 to 15 and is known only once the fields are written.
    putU32(m, 0); // the fields' length, set below
    const std::size_t fieldsStart = m.size();
    putField(m, replySerial, 'u', {}, toSerial);
    putField(m, destination, 's', clientName);
    putField(m, sender, 's', "org.freedesktop.DBus");
    if (!hello) putField(m, errorName, 's', "org.freedesktop.DBus.Error.ServiceUnknown");
    putField(m, signature, 'g', "s");
    // For Hello the fields run from offset 16 to 79, so 63 is stored; the padding after the last
    // field is not counted.
    const uint32_t fieldsLength = uint32_t(m.size() - fieldsStart);
    for (int i = 0; i < 4; ++i)
        m[12 + i] = char((fieldsLength >> (8 * i)) & 0xff);
    // The body starts on an 8-byte boundary: offset 80 in the Hello example.
    pad(m, 8);
    return m + body;
}

uint32_t readU32(const std::string &m, std::size_t at, bool bigEndian) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const uint32_t byte = uint8_t(m[at + std::size_t(i)]);
        value |= bigEndian ? byte << (8 * (3 - i)) : byte << (8 * i);
    }
    return value;
}

// Answers the handshake's lines; false once the client is to be let go.
bool handshake(Client &client) {
    for (;;) {
        // A client sends one NUL byte before its first line; it is dropped.
        if (!client.in.empty() && client.in[0] == '\0') client.in.erase(0, 1);
        const std::size_t end = client.in.find("\r\n");
        // No whole line yet: keep the client unless 4096 bytes have piled up without a line end.
        if (end == std::string::npos) return client.in.size() < 4096;
        const std::string line = client.in.substr(0, end);
        client.in.erase(0, end + 2);
        if (line.rfind("AUTH EXTERNAL", 0) == 0)
            client.out += "OK 0123456789abcdef0123456789abcdef\r\n";
        else if (line.rfind("AUTH", 0) == 0)
            client.out += "REJECTED EXTERNAL\r\n";
        else if (line == "BEGIN") {
            client.authenticated = true;
            return true;
        } else
            client.out += "ERROR\r\n";
    }
}

// Answers every whole message that has come; false for one that cannot be.
bool answer(Client &client) {
    // The fixed part of a header is 16 bytes.
    while (client.in.size() >= 16) {
        const char order = client.in[0];
        if (order != 'l' && order != 'B') return false;
        const bool big = order == 'B';
        const uint32_t bodyLength = readU32(client.in, 4, big);
        const uint32_t serial = readU32(client.in, 8, big);
        const uint32_t fieldsLength = readU32(client.in, 12, big);
        // These caps keep the sum below within range.
        if (bodyLength > (1u << 27) || fieldsLength > (1u << 26)) return false;
        std::size_t total = 16 + fieldsLength;
        // Header and fields are padded to 8: 16 + 63 = 79 becomes 80.
        total += (8 - total % 8) % 8;
        total += bodyLength;
        if (client.in.size() < total) return true;
        const uint8_t type = uint8_t(client.in[1]);
        const uint8_t flags = uint8_t(client.in[2]);
        // Only the type, flags and serial are read; the fields and body are thrown away unread.
        client.in.erase(0, total);
        if (type == methodCall && !(flags & noReplyExpected)) client.out += reply(client, serial);
    }
    return true;
}

// SO_PEERCRED gives the credentials of the connecting process.
bool ownUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

void serve(int listener) {
    std::vector<Client> clients;
    for (;;) {
        // The listener is always first, so client i is at waits[i + 1].
        std::vector<pollfd> waits{{listener, POLLIN, 0}};
        for (const Client &c : clients)
            waits.push_back({c.fd, short(POLLIN | (c.out.empty() ? 0 : POLLOUT)), 0});
        if (poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (std::size_t i = 1; i < waits.size(); ++i) {
            Client &c = clients[i - 1];
            bool keep = true;
            if (waits[i].revents & POLLOUT) {
                // MSG_NOSIGNAL keeps a departed client from raising SIGPIPE; a partial send leaves
                // the rest for the next pass.
                const ssize_t n = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
                if (n > 0) c.out.erase(0, std::size_t(n));
                if (n < 0 && errno != EAGAIN && errno != EINTR) keep = false;
            }
            if (keep && (waits[i].revents & (POLLIN | POLLHUP | POLLERR))) {
                char buffer[4096];
                const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
                // Zero means the peer closed; EAGAIN and EINTR keep the client.
                if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR))) keep = false;
                if (n > 0) {
                    c.in.append(buffer, std::size_t(n));
                    // When `handshake` ends on BEGIN, `answer` runs at once on any bytes that
                    // followed it in the same read.
                    keep = (c.authenticated || handshake(c)) && (!c.authenticated || answer(c));
                }
            }
            if (!keep) {
                close(c.fd);
                c.fd = -1;
            }
        }
        // Clients are removed only after the pass, so the indices into `waits` stay valid
        // throughout it.
        std::erase_if(clients, [](const Client &c) { return c.fd < 0; });
        if (waits[0].revents & POLLIN) {
            // Clients are non-blocking, so neither send nor recv can hold up the loop.
            const int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd >= 0 && ownUser(fd)) {
                Client client;
                client.fd = fd;
                clients.push_back(std::move(client));
            } else if (fd >= 0) {
                close(fd);
            }
        }
    }
}

} // namespace

std::string start() {
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0) return {};
    std::random_device random;
    const std::string name = "cashreg-stand-in-bus-" + std::to_string(getpid()) + "-" +
                             std::to_string(random()) + std::to_string(random());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // `sun_path[0]` stays zero from the initialisation, which selects the abstract namespace; the
    // name of about 50 bytes fits.
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    // An abstract name is taken by length, so no NUL is counted after it.
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (bind(listener, reinterpret_cast<const sockaddr *>(&address), length) != 0 ||
        listen(listener, 8) != 0) {
        close(listener);
        return {};
    }
    // The thread owns the listener for the rest of the run.
    std::thread(serve, listener).detach();
    return "unix:abstract=" + name;
}

} // namespace qt::standinbus
