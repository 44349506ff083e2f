#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tessera {

/// A web server on the loopback address for the length of a test. Every path answers 404 until it is given an answer.
class WebServer {
public:
    /// Plain http, or https with a certificate that it signs itself, which no client should trust.
    enum class Kind { Plain, SelfSigned };

    explicit WebServer(Kind kind = Kind::Plain);
    ~WebServer();

    /// "http://127.0.0.1:PORT" or "https://...", with no slash at its end.
    std::string Address() const;

    void Answer(const std::string& path, std::string body, int status = 200,
                const std::string& contentType = "application/json");
    /// Sends a redirect to `target`, which may be on another server, or not web at all.
    void Redirect(const std::string& path, const std::string& target);
    /// Accepts the request and never replies, until the server ends.
    void Hang(const std::string& path);
    /// Promises more than it sends, then closes the connection.
    void CutOff(const std::string& path, std::string start, std::size_t promised);

    /// How often the path has been asked for.
    int Requests(const std::string& path) const;
    /// The body of the latest request to the path.
    std::string LastBody(const std::string& path) const;
    /// The value of a query or form parameter in each request to the path, oldest first; empty where it was missing.
    std::vector<std::string> Parameter(const std::string& path, const std::string& name) const;

private:
    struct Inside;
    std::unique_ptr<Inside> inside_;
};

/// An address on the loopback network where nothing listens.
std::string RefusingAddress();

}  // namespace tessera
