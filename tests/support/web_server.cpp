#include "tests/support/web_server.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace tessera {
namespace {

using namespace std::chrono_literals;

/// However a test ends, a hanging answer gives up by then.
constexpr auto kLongestHang = 60s;

// What to do for one path. `body` is the content for Answer, the target for Redirect and the part
// that is really sent for CutOff; `promised` counts for CutOff alone.
struct Route {
    enum class Kind { Answer, Redirect, Hang, CutOff } kind = Kind::Answer;
    int status = 200;
    std::string body;
    std::string contentType;
    std::size_t promised = 0;
};

/// A certificate for 127.0.0.1, signed by its own key, valid for an hour.
struct SelfSigned {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();

    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed. Signing
        // comes last, because the signature covers all the fields set above.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

// Fills `secret` for https only; for plain http it stays empty.
std::unique_ptr<httplib::Server> MakeServer(WebServer::Kind kind, std::optional<SelfSigned>& secret) {
    if (kind == WebServer::Kind::Plain) return std::make_unique<httplib::Server>();
    secret.emplace();
    return std::make_unique<httplib::SSLServer>(secret->certificate, secret->key);
}

}  // namespace

struct WebServer::Inside {
    // The order of these members matters: `secret` must exist before MakeServer fills it while
    // `owned` is initialised, and `server` refers to what `owned` holds.
    std::optional<SelfSigned> secret;
    std::unique_ptr<httplib::Server> owned;
    httplib::Server& server;
    std::string scheme;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable ending;
    // Set once, under the mutex; a hanging answer waits for it.
    bool ended = false;
    std::map<std::string, Route> routes;
    std::map<std::string, int> requests;
    std::map<std::string, std::string> bodies;
    std::map<std::string, std::vector<httplib::Params>> params;

    explicit Inside(Kind kind)
        : owned(MakeServer(kind, secret)), server(*owned), scheme(kind == Kind::Plain ? "http" : "https") {}

    void Serve(const httplib::Request& request, httplib::Response& response) {
        Route route;
        {
            std::lock_guard lock(mutex);
            // Recorded before the route is looked up, so that requests answered with 404 count
            // too.
            ++requests[request.path];
            bodies[request.path] = request.body;
            params[request.path].push_back(request.params);
            // A multipart body arrives taken apart: put it together again as name, file name and content.
            for (const auto& [name, part] : request.files) {
                // A part "save" with file name "a.txt" and content "hi" adds the line
                // "save|a.txt|hi".
                bodies[request.path] += name + "|" + part.filename + "|" + part.content + "\n";
            }
            const auto found = routes.find(request.path);
            if (found == routes.end()) {
                response.status = 404;
                return;
            }
            // Copied so that the lock ends here: answering needs no shared state, and Hang locks
            // the same mutex again, which would deadlock if it were still held.
            route = found->second;
        }
        switch (route.kind) {
            case Route::Kind::Answer:
                response.status = route.status;
                response.set_content(route.body, route.contentType);
                break;
            case Route::Kind::Redirect: response.set_redirect(route.body); break;
            case Route::Kind::Hang: {
                std::unique_lock lock(mutex);
                // Waiting releases the mutex, so other requests and the test carry on. The
                // condition also covers a server that ended before the wait began.
                ending.wait_for(lock, kLongestHang, [&] { return ended; });
                response.status = 503;
                break;
            }
            case Route::Kind::CutOff:
                response.set_content_provider(
                    route.promised, "application/json",
                    [start = route.body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        // The first call, at offset 0, sends `start`; the next one comes with a
                        // larger offset and gives up. With 100 bytes promised and a start of 10,
                        // the client is told 100, gets 10 and loses the connection.
                        if (offset > 0) return false;
                        sink.write(start.data(), start.size());
                        return true;
                    });
                break;
        }
    }
};

WebServer::WebServer(Kind kind) : inside_(std::make_unique<Inside>(kind)) {
    Inside& inside = *inside_;
    const auto serve = [&inside](const httplib::Request& request, httplib::Response& response) {
        inside.Serve(request, response);
    };
    // One request a connection, so that the server can end while the game still holds its connections.
    inside.server.set_keep_alive_max_count(1);
    // The pattern matches every path, so unknown ones reach Serve as well and are recorded there.
    inside.server.Get(".*", serve);
    inside.server.Post(".*", serve);
    // Binding comes before the thread starts, so the port is known by the time Address is called.
    // The constructor then waits until the server runs, so that neither a request nor stop() comes
    // too early.
    inside.port = inside.server.bind_to_any_port("127.0.0.1");
    inside.thread = std::thread([&inside] { inside.server.listen_after_bind(); });
    while (!inside.server.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
    {
        std::lock_guard lock(inside_->mutex);
        // Changed under the mutex, or a handler that has just checked the flag could miss the
        // notification and sleep on.
        inside_->ended = true;
    }
    inside_->ending.notify_all();
    inside_->server.stop();
    // Returns once listening has ended, which waits for handlers still at work; hence the hanging
    // ones are woken first.
    inside_->thread.join();
}

std::string WebServer::Address() const {
    return inside_->scheme + "://127.0.0.1:" + std::to_string(inside_->port);
}

void WebServer::Answer(const std::string& path, std::string body, int status, const std::string& contentType) {
    std::lock_guard lock(inside_->mutex);
    // Replaces any earlier route for the path, but keeps what was recorded about its requests.
    inside_->routes[path] = {Route::Kind::Answer, status, std::move(body), contentType};
}

void WebServer::Redirect(const std::string& path, const std::string& target) {
    std::lock_guard lock(inside_->mutex);
    inside_->routes[path] = {Route::Kind::Redirect, 302, target, ""};
}

void WebServer::Hang(const std::string& path) {
    std::lock_guard lock(inside_->mutex);
    inside_->routes[path] = {Route::Kind::Hang};
}

void WebServer::CutOff(const std::string& path, std::string start, std::size_t promised) {
    std::lock_guard lock(inside_->mutex);
    inside_->routes[path] = {Route::Kind::CutOff, 200, std::move(start), "", promised};
}

int WebServer::Requests(const std::string& path) const {
    std::lock_guard lock(inside_->mutex);
    const auto found = inside_->requests.find(path);
    return found == inside_->requests.end() ? 0 : found->second;
}

std::string WebServer::LastBody(const std::string& path) const {
    std::lock_guard lock(inside_->mutex);
    const auto found = inside_->bodies.find(path);
    return found == inside_->bodies.end() ? "" : found->second;
}

std::vector<std::string> WebServer::Parameter(const std::string& path, const std::string& name) const {
    std::lock_guard lock(inside_->mutex);
    std::vector<std::string> values;
    const auto found = inside_->params.find(path);
    if (found == inside_->params.end()) return values;
    for (const httplib::Params& request : found->second) {
        const auto value = request.find(name);
        // One value for each request, even without the parameter: a request with "a=1" and then
        // one without it give "1" and "".
        values.push_back(value == request.end() ? "" : value->second);
    }
    return values;
}

std::string RefusingAddress() {
    // Bind a port, then let it go: nothing listens there for the moment that a test takes.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still zero here, which asks the system for a free one; getsockname then reads
    // back which it chose, in network byte order.
    bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

}  // namespace tessera
