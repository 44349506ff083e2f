#include "engine/net/web.h"

#include <curl/curl.h>

#include <sys/socket.h>

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/guard.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace tessera {
namespace detail {

/// One request, from its making to its reply. The main thread alone touches it.
struct Transfer {
    std::string url;
    WebLimits limits;
    int madeIn = 0;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::string postFields;
    /// Set when the request never reaches the network.
    std::string refusal;
    bool finished = false;
    bool done = false;
    bool tooLarge = false;
    WebReply reply;

    ~Transfer() {
        if (mime) curl_mime_free(mime);
    }
};

}  // namespace detail

namespace {

using detail::Transfer;

constexpr std::string_view kSchemes[] = {"http://", "https://"};
constexpr long kMostRedirects = 5;
constexpr double kLongestConnect = 10;

struct Listener {
    std::shared_ptr<Transfer> transfer;
    Ref<Entity> owner;
    std::function<void(const WebReply&)> done;

    bool Ended() const { return owner.assigned() && !owner; }
};

/// The run's transfers. Every request goes through the one multi handle, which is driven once a frame and never
/// waited on.
class Network {
public:
    ~Network() {
        for (const std::shared_ptr<Transfer>& transfer : transfers_) Release(*transfer);
        if (multi_) curl_multi_cleanup(multi_);
    }

    std::shared_ptr<Transfer> Start(std::string url, WebLimits limits, const std::function<void(CURL*)>& shape) {
        auto transfer = std::make_shared<Transfer>();
        transfer->url = std::move(url);
        transfer->limits = limits;
        transfer->madeIn = Time::Frame();
        transfers_.push_back(transfer);
        if (const std::string refusal = RefusalOf(transfer->url); !refusal.empty()) {
            transfer->refusal = refusal;
            transfer->finished = true;
            return transfer;
        }
        CURL* easy = curl_easy_init();
        if (!easy || !Multi()) {
            if (easy) curl_easy_cleanup(easy);
            transfer->refusal = "the web client cannot start";
            transfer->finished = true;
            return transfer;
        }
        transfer->easy = easy;
        Configure(*transfer);
        if (shape) shape(easy);
        curl_multi_add_handle(multi_, easy);
        // Start at once, so that the connection is under way while the frame goes on.
        Drive();
        return transfer;
    }

    void Drop(const std::shared_ptr<Transfer>& transfer) {
        Release(*transfer);
        std::erase(transfers_, transfer);
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.transfer == transfer; });
    }

    void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    /// Collects what has come, and lets a request be done from the frame after the one that made it.
    void Update() {
        Drive();
        for (const std::shared_ptr<Transfer>& transfer : transfers_) {
            if (transfer->finished && !transfer->done && transfer->madeIn < Time::Frame()) Complete(*transfer);
        }
        std::erase_if(transfers_, [](const std::shared_ptr<Transfer>& transfer) { return transfer->done; });

        std::vector<Listener> due;
        std::vector<Listener> waiting;
        for (Listener& listener : listeners_) {
            if (listener.Ended()) {
                Release(*listener.transfer);
                std::erase(transfers_, listener.transfer);
            } else {
                (listener.transfer->done ? due : waiting).push_back(std::move(listener));
            }
        }
        listeners_ = std::move(waiting);
        for (Listener& listener : due) {
            if (listener.Ended() || !listener.done) continue;
            Guarded(listener.owner, [&] { listener.done(listener.transfer->reply); });
        }
    }

    int connectionsOpened = 0;

    int Pending() const {
        return static_cast<int>(std::ranges::count_if(transfers_, [](const auto& t) { return !t->done; }));
    }

private:
    static std::string RefusalOf(std::string_view url) {
        if (url.empty()) return "there is no address to ask";
        if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
            return "only http and https addresses are asked";
        }
        return {};
    }

    CURLM* Multi() {
        if (!multi_) {
            static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
            if (started) multi_ = curl_multi_init();
        }
        return multi_;
    }

    void Configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        // Nought would mean no limit at all.
        const auto milliseconds = [](double seconds) {
            return std::max(1L, static_cast<long>(std::ceil(seconds * 1000)));
        };
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(transfer.limits.seconds));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         milliseconds(std::min(transfer.limits.seconds, kLongestConnect)));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limits.largestBody));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tessera");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Network::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Network::OpenSocket);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    }

    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        const std::size_t bytes = size * count;
        if (transfer.reply.body.size() + bytes > transfer.limits.largestBody) {
            transfer.tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.reply.body.append(data, bytes);
        return bytes;
    }

    static curl_socket_t OpenSocket(void* context, curlsocktype, curl_sockaddr* address) {
        ++static_cast<Network*>(context)->connectionsOpened;
        return socket(address->family, address->socktype, address->protocol);
    }

    void Drive() {
        if (!multi_) return;
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (transfer) Finish(*transfer, message->data.result);
        }
    }

    void Finish(Transfer& transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.reply.status = static_cast<int>(status);
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.reply.error = fmt::format("the reply is larger than {} bytes", transfer.limits.largestBody);
        } else if (result != CURLE_OK) {
            transfer.reply.error = curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            transfer.reply.error = fmt::format("the server answered {}", status);
        }
        // Part of a reply is no reply.
        if (result != CURLE_OK) transfer.reply.body.clear();
        Release(transfer);
        transfer.finished = true;
    }

    static void Complete(Transfer& transfer) {
        if (!transfer.refusal.empty()) transfer.reply.error = transfer.refusal;
        transfer.done = true;
        if (!transfer.reply.Succeeded()) Log::Info("{}: {}", transfer.url, transfer.reply.error);
    }

    void Release(Transfer& transfer) {
        if (!transfer.easy) return;
        if (multi_) curl_multi_remove_handle(multi_, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<Transfer>> transfers_;
    std::vector<Listener> listeners_;
};

Network& State() {
    return PerRun<Network>();
}

void Update() {
    State().Update();
}
TESSERA_STAGE(Stage::Input, Update);

std::string Escaped(CURL* easy, const std::string& text) {
    char* escaped = curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

}  // namespace

WebRequest::WebRequest() : transfer_(std::make_shared<Transfer>()) {
    transfer_->done = transfer_->finished = true;
    transfer_->reply.error = "nothing was asked";
}

WebRequest::WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

WebRequest::~WebRequest() {
    if (transfer_ && !transfer_->done) State().Drop(transfer_);
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        if (transfer_ && !transfer_->done) State().Drop(transfer_);
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

bool WebRequest::Done() const {
    return !transfer_ || transfer_->done;
}

const WebReply& WebRequest::Reply() const {
    static const WebReply kNone{.error = "there is no reply yet"};
    return transfer_ && transfer_->done ? transfer_->reply : kNone;
}

const std::string& WebRequest::Url() const {
    static const std::string kNone;
    return transfer_ ? transfer_->url : kNone;
}

WebRequest Web::Get(std::string url, WebLimits limits) {
    return WebRequest(State().Start(std::move(url), limits, {}));
}

WebRequest Web::PostForm(std::string url, const std::vector<FormField>& fields, WebLimits limits) {
    return WebRequest(State().Start(std::move(url), limits, [&](CURL* easy) {
        auto* transfer = [&] {
            Transfer* found = nullptr;
            curl_easy_getinfo(easy, CURLINFO_PRIVATE, &found);
            return found;
        }();
        for (const FormField& field : fields) {
            if (!transfer->postFields.empty()) transfer->postFields += '&';
            transfer->postFields += Escaped(easy, field.name) + '=' + Escaped(easy, field.value);
        }
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->postFields.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postFields.c_str());
    }));
}

WebRequest Web::PostMultipart(std::string url, std::vector<FormPart> parts, WebLimits limits) {
    return WebRequest(State().Start(std::move(url), limits, [&](CURL* easy) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
        transfer->mime = curl_mime_init(easy);
        for (const FormPart& part : parts) {
            curl_mimepart* field = curl_mime_addpart(transfer->mime);
            curl_mime_name(field, part.name.c_str());
            curl_mime_data(field, part.data.data(), part.data.size());
            if (!part.fileName.empty()) curl_mime_filename(field, part.fileName.c_str());
            if (!part.contentType.empty()) curl_mime_type(field, part.contentType.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer->mime);
    }));
}

void Web::Get(const Ref<Entity>& owner, std::string url, std::function<void(const WebReply&)> done, WebLimits limits) {
    State().Listen({State().Start(std::move(url), limits, {}), owner, std::move(done)});
}

int Web::ConnectionsOpened() {
    return State().connectionsOpened;
}

int Web::Pending() {
    return State().Pending();
}

}  // namespace tessera
