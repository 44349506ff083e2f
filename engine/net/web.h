#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/ref.h"

namespace tessera {

/// What came back from a web request.
struct WebReply {
    /// The HTTP status of the last answer, after redirects; 0 when no answer came.
    int status = 0;
    /// Whatever the server sent, an error page too. Empty when the transfer itself failed.
    std::string body;
    /// Why the request failed, for the log; empty when it came back whole with a 2xx status.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// How much a request may cost. Both bounds hold for the whole request, redirects included.
struct WebLimits {
    double seconds = 10;
    std::size_t largestBody = std::size_t{1} << 20;
};

struct FormField {
    std::string name;
    std::string value;
};

/// One part of a multipart post: a plain field, or a file when `fileName` is set.
struct FormPart {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

namespace detail {
struct Transfer;
}

/// A web request on its way. It is answered in a later frame than the one that made it, and never holds up a frame.
/// Dropping the handle cancels it.
class WebRequest {
public:
    /// Done, and failed.
    WebRequest();
    ~WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;

    bool Done() const;
    /// A failure until it is done.
    const WebReply& Reply() const;

private:
    friend class Web;
    explicit WebRequest(std::shared_ptr<detail::Transfer> transfer);

    std::shared_ptr<detail::Transfer> transfer_;
};

/// Requests to web servers, over http and https only, with certificates checked. An address of another kind, or none,
/// fails in the next frame and nothing leaves the machine.
class Web {
public:
    static WebRequest Get(std::string url, WebLimits limits = {});
    /// Posted as "application/x-www-form-urlencoded".
    static WebRequest PostForm(std::string url, const std::vector<FormField>& fields, WebLimits limits = {});
    static WebRequest PostMultipart(std::string url, std::vector<FormPart> parts, WebLimits limits = {});

    /// Calls `done` in the frame that the reply comes in, unless `owner` has been destroyed by then; then the request
    /// is cancelled. A null owner always hears.
    static void Get(const Ref<Entity>& owner, std::string url, std::function<void(const WebReply&)> done,
                    WebLimits limits = {});

    /// Connections opened to any server since the run began.
    static int ConnectionsOpened();
    /// Requests that have neither been answered nor dropped.
    static int Pending();
};

}  // namespace tessera
