/*
 * Carries web requests from the main thread to libcurl on a thread of its own, and brings the
 * replies back in a later frame. `Network::Start` checks and configures a `Transfer` and hands it
 * to `Connections`, whose loop drives it and fills in the reply. `Network::Update`, run at the
 * input stage, collects finished transfers, marks them done and then calls the listeners. One
 * mutex guards the lists that pass between the threads. `WebRequest` and the listeners share
 * ownership of the transfer, so a reply outlasts its place in the network's lists.
 */
#include "engine/net/web.h"

#include <curl/curl.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/host/application.h"
#include "engine/scene/guard.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace tessera {
namespace detail {

/// One request, from its making to its reply. The main thread makes it and reads its reply; in between, once it has
/// been handed over, only the network's thread touches `easy`, `mime`, `tooLarge` and `reply`.
struct Transfer {
    std::string url;
    WebLimits limits;
    // The frame of the request; `Update` completes it only in a later one.
    int madeIn = 0;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    // Lives here because libcurl keeps a pointer to the posted text instead of copying it.
    std::string postFields;
    // Set by `Receive`, since libcurl itself would report only a failed write.
    bool tooLarge = false;
    WebReply reply;

    // The main thread's own.
    /// Set when the request never reaches the network.
    std::string refusal;
    // `finished` means the network's thread no longer has the request, or never got it. `done`
    // follows in `Update`, and only then may the caller see the reply.
    bool finished = false;
    bool done = false;
    bool dropped = false;

    // Frees only the form. The easy handle is cleaned up earlier, by `Release` or by `Start` when
    // sending fails.
    ~Transfer() {
        if (mime) curl_mime_free(mime);
    }
};

}  // namespace detail

namespace {

using detail::Transfer;
using TransferPtr = std::shared_ptr<Transfer>;

constexpr std::string_view kSchemes[] = {"http://", "https://"};
constexpr long kMostRedirects = 5;
constexpr double kLongestConnect = 10;
/// How long the network's thread sleeps when nothing happens; a new request wakes it at once.
constexpr int kIdleMilliseconds = 100;

struct Listener {
    TransferPtr transfer;
    Ref<Entity> owner;
    std::function<void(const WebReply&)> done;

    // Tells an owner that was given and has since been destroyed from one that was null all along,
    // which never ends.
    bool Ended() const { return owner.assigned() && !owner; }
};

/// The thread that talks to servers. It owns the one multi handle, so that neither a name lookup, nor a secure
/// handshake, nor the loading of certificates ever happens in a frame. It starts with the first request that leaves
/// the machine, so a run that asks nothing has none.
class Connections {
public:
    // The thread must be joined before the multi handle is cleaned up, because its last act is to
    // remove the remaining transfers from that handle.
    ~Connections() {
        if (!thread_.joinable()) return;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    /// False when the web client cannot start.
    bool Send(const TransferPtr& transfer) {
        if (!Started()) return false;
        {
            std::lock_guard lock(mutex_);
            arriving_.push_back(transfer);
        }
        // A wakeup sent while the thread is not polling makes its next poll return at once, so the
        // new request does not wait out the idle time.
        curl_multi_wakeup(multi_);
        return true;
    }

    // Does not wait: the caller goes on at once, and the thread releases the transfer on its next
    // turn.
    void Cancel(const TransferPtr& transfer) {
        if (!multi_) return;
        {
            std::lock_guard lock(mutex_);
            cancelled_.push_back(transfer);
        }
        curl_multi_wakeup(multi_);
    }

    std::vector<TransferPtr> TakeFinished() {
        std::lock_guard lock(mutex_);
        return std::exchange(finished_, {});
    }

    int Opened() const { return opened_; }

    static curl_socket_t OpenSocket(void* context, curlsocktype, curl_sockaddr* address) {
        ++static_cast<Connections*>(context)->opened_;
        return socket(address->family, address->socktype, address->protocol);
    }

private:
    bool Started() {
        if (multi_) return true;
        // Static, so libcurl is initialised once for the whole process, and a failure is
        // remembered. A failed `curl_multi_init` leaves `multi_` null, and the next request tries
        // again.
        static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!initialised || !(multi_ = curl_multi_init())) return false;
        thread_ = std::thread([this] { Run(); });
        return true;
    }

    void Run() {
        std::vector<TransferPtr> active;
        while (true) {
            std::vector<TransferPtr> arriving;
            std::vector<TransferPtr> cancelled;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) break;
                arriving = std::exchange(arriving_, {});
                cancelled = std::exchange(cancelled_, {});
            }
            // Arrivals come before cancellations. A request made and dropped between two turns is
            // in both lists, and is added here and then released below; the other way round it
            // would stay active.
            for (const TransferPtr& transfer : arriving) {
                // Set here rather than in `Configure`, which has no `Connections` at hand;
                // `OpenSocket` counts through this pointer.
                curl_easy_setopt(transfer->easy, CURLOPT_OPENSOCKETDATA, this);
                curl_multi_add_handle(multi_, transfer->easy);
                active.push_back(transfer);
            }
            for (const TransferPtr& transfer : cancelled) {
                Release(*transfer);
                std::erase(active, transfer);
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            CollectFinished(active);
            curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
        // The game is ending: a name lookup still under way is left to end by itself (CURLOPT_QUICK_EXIT). What was
        // handed over since the last turn of the loop is let go too.
        std::lock_guard lock(mutex_);
        for (const auto* transfers : {&active, &arriving_}) {
            for (const TransferPtr& transfer : *transfers) Release(*transfer);
        }
    }

    void CollectFinished(std::vector<TransferPtr>& active) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto found = std::ranges::find(active, message->easy_handle, &Transfer::easy);
            if (found == active.end()) continue;
            // A copy, because erasing the entry invalidates `found` and may let go of the list's
            // share of the transfer.
            const TransferPtr transfer = *found;
            active.erase(found);
            // The reply is complete before the transfer goes onto `finished_`, so the main thread
            // never takes one that is still being written. The message is not read after this
            // call, since removing the handle makes it invalid.
            Finish(*transfer, message->data.result);
            std::lock_guard lock(mutex_);
            finished_.push_back(transfer);
        }
    }

    // Size is tested first, so that an overrun gets its own message instead of libcurl's general
    // one. A 404 that arrives whole keeps its body and gets the error "the server answered 404"; a
    // transfer that breaks off after a 200 keeps the status but loses its body.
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
    }

    // May be called twice for one transfer: a cancellation can arrive after `Finish`, and the null
    // handle then ends it here. The handle must leave the multi handle before it is cleaned up.
    void Release(Transfer& transfer) {
        if (!transfer.easy) return;
        curl_multi_remove_handle(multi_, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }

    CURLM* multi_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    bool stopping_ = false;
    std::vector<TransferPtr> arriving_;
    std::vector<TransferPtr> cancelled_;
    std::vector<TransferPtr> finished_;
    // Atomic because the network's thread counts while the main thread reads.
    std::atomic<int> opened_ = 0;
};

/// The run's requests, as the main thread sees them.
class Network {
public:
    // Returns a transfer even when the request is refused, so that callers meet a refusal as an
    // ordinary failed reply in a later frame. `shape` runs after the common options and before
    // `Send`, for after that the handle belongs to the other thread.
    TransferPtr Start(std::string url, WebLimits limits, const std::function<void(CURL*, Transfer&)>& shape) {
        auto transfer = std::make_shared<Transfer>();
        transfer->url = std::move(url);
        transfer->limits = limits;
        transfer->madeIn = Time::Frame();
        transfers_.push_back(transfer);
        transfer->refusal = RefusalOf(transfer->url);
        if (transfer->refusal.empty() && !(transfer->easy = curl_easy_init())) {
            transfer->refusal = "the web client cannot start";
        }
        if (!transfer->refusal.empty()) {
            transfer->finished = true;
            return transfer;
        }
        Configure(*transfer);
        if (shape) shape(transfer->easy, *transfer);
        if (!connections_.Send(transfer)) {
            curl_easy_cleanup(std::exchange(transfer->easy, nullptr));
            transfer->refusal = "the web client cannot start";
            transfer->finished = true;
        }
        return transfer;
    }

    // An unfinished transfer may already lie in `finished_` when it is dropped. The flag keeps
    // `Update` from marking it finished when it is taken from there.
    void Drop(const TransferPtr& transfer) {
        transfer->dropped = true;
        if (!transfer->finished) connections_.Cancel(transfer);
        std::erase(transfers_, transfer);
    }

    void Listen(Listener listener) { listeners_.push_back(std::move(listener)); }

    /// Collects what has come, and lets a request be done from the frame after the one that made it.
    void Update() {
        for (const TransferPtr& transfer : connections_.TakeFinished()) {
            if (!transfer->dropped) transfer->finished = true;
        }
        for (const TransferPtr& transfer : transfers_) {
            // A request refused in frame 7 is finished at once, yet is passed over if `Update`
            // runs again in frame 7, and completes in frame 8.
            if (transfer->finished && !transfer->done && transfer->madeIn < Time::Frame()) Complete(*transfer);
        }
        // Only this list lets go; the handle or listener still holds the transfer and its reply.
        std::erase_if(transfers_, [](const TransferPtr& transfer) { return transfer->done; });

        // Answers may ask again, which adds to the list while it is walked.
        std::vector<Listener> due;
        for (Listener& listener : std::exchange(listeners_, {})) {
            if (listener.Ended()) {
                Drop(listener.transfer);
            } else {
                (listener.transfer->done ? due : listeners_).push_back(std::move(listener));
            }
        }
        for (Listener& listener : due) {
            // Asked again because an earlier callback in this loop may have destroyed this
            // listener's owner.
            if (listener.Ended() || !listener.done) continue;
            Guarded(listener.owner, [&] { listener.done(listener.transfer->reply); });
        }
    }

    int Pending() const {
        return static_cast<int>(std::ranges::count_if(transfers_, [](const TransferPtr& t) { return !t->done; }));
    }

    int ConnectionsOpened() const { return connections_.Opened(); }

private:
    // An empty result means the request may go out. The address is judged before the network, so a
    // wrong scheme is named even when the device is offline.
    static std::string RefusalOf(std::string_view url) {
        if (url.empty()) return "there is no address to ask";
        if (std::ranges::none_of(kSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
            return "only http and https addresses are asked";
        }
        if (!Application::Online()) return "the device has no network";
        return {};
    }

    static void Configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        // Nought would mean no limit at all.
        const auto milliseconds = [](double seconds) {
            // Rounds up to whole milliseconds: 2.5 seconds gives 2500, 0.0004 gives 1, and 0 is
            // raised to 1.
            return std::max(1L, static_cast<long>(std::ceil(seconds * 1000)));
        };
        curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Ending a request, or the game, must not wait for a name lookup to come back.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // `RefusalOf` sees only the first address; this holds redirects to the same two schemes.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, milliseconds(transfer.limits.seconds));
        // Connecting gets the smaller of the two limits: 10 seconds out of a total of 30, but 4
        // out of 4.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         milliseconds(std::min(transfer.limits.seconds, kLongestConnect)));
        // Lets libcurl refuse a reply whose announced size is too large; `Receive` counts the
        // bytes for replies that announce none.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limits.largestBody));
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tessera");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Network::Receive);
        // A bare pointer, so the transfer must outlive its easy handle. The thread's `active` list
        // holds a share until the handle is released.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Connections::OpenSocket);
    }

    /// On the network's thread.
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        const std::size_t bytes = size * count;
        // With a limit of 1000 and 900 bytes held, 100 more are accepted and 200 are not.
        // Returning the error code makes libcurl break off the transfer.
        if (transfer.reply.body.size() + bytes > transfer.limits.largestBody) {
            transfer.tooLarge = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.reply.body.append(data, bytes);
        return bytes;
    }

    static void Complete(Transfer& transfer) {
        if (!transfer.refusal.empty()) transfer.reply.error = transfer.refusal;
        transfer.done = true;
        if (!transfer.reply.Succeeded()) Log::Info("{}: {}", transfer.url, transfer.reply.error);
    }

    // First, so that it ends last: the requests below may still be in its hands.
    Connections connections_;
    std::vector<TransferPtr> transfers_;
    std::vector<Listener> listeners_;
};

Network& State() {
    return PerRun<Network>();
}

void Update() {
    State().Update();
}
TESSERA_STAGE(Stage::Input, Update);

// The escaped text is libcurl's own allocation and must go back through `curl_free`, which accepts
// null. A failed escape yields an empty string.
std::string Escaped(CURL* easy, const std::string& text) {
    char* escaped = curl_easy_escape(easy, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

}  // namespace

// Already done and never listed with the network, so destroying or replacing it cancels nothing.
WebRequest::WebRequest() : transfer_(std::make_shared<Transfer>()) {
    transfer_->done = transfer_->finished = true;
    transfer_->reply.error = "nothing was asked";
}

WebRequest::WebRequest(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

WebRequest::~WebRequest() {
    // Null after a move, in which case the request now belongs to another handle.
    if (transfer_ && !transfer_->done) State().Drop(transfer_);
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // Without this test, assigning a handle to itself would cancel its own request.
    if (this != &other) {
        if (transfer_ && !transfer_->done) State().Drop(transfer_);
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

// A handle that has been moved from counts as done, though `Reply` gives it the placeholder
// failure.
bool WebRequest::Done() const {
    return !transfer_ || transfer_->done;
}

const WebReply& WebRequest::Reply() const {
    static const WebReply kNone{.error = "there is no reply yet"};
    return transfer_ && transfer_->done ? transfer_->reply : kNone;
}

WebRequest Web::Get(std::string url, WebLimits limits) {
    return WebRequest(State().Start(std::move(url), limits, {}));
}

WebRequest Web::PostForm(std::string url, const std::vector<FormField>& fields, WebLimits limits) {
    // `Start` calls the lambda before it returns, so the captured `fields` are still there.
    return WebRequest(State().Start(std::move(url), limits, [&](CURL* easy, Transfer& transfer) {
        for (const FormField& field : fields) {
            if (!transfer.postFields.empty()) transfer.postFields += '&';
            // Escaping keeps separators inside a value apart from real ones: the fields "a" = "1"
            // and "b c" = "x&y" become "a=1&b%20c=x%26y".
            transfer.postFields += Escaped(easy, field.name) + '=' + Escaped(easy, field.value);
        }
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer.postFields.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.postFields.c_str());
    }));
}

WebRequest Web::PostMultipart(std::string url, std::vector<FormPart> parts, WebLimits limits) {
    return WebRequest(State().Start(std::move(url), limits, [&](CURL* easy, Transfer& transfer) {
        // The transfer keeps the form because libcurl reads it while sending and leaves freeing it
        // to the caller. `curl_mime_data` copies its bytes, so `parts` may end with this call.
        transfer.mime = curl_mime_init(easy);
        for (const FormPart& part : parts) {
            curl_mimepart* field = curl_mime_addpart(transfer.mime);
            curl_mime_name(field, part.name.c_str());
            curl_mime_data(field, part.data.data(), part.data.size());
            if (!part.fileName.empty()) curl_mime_filename(field, part.fileName.c_str());
            if (!part.contentType.empty()) curl_mime_type(field, part.contentType.c_str());
        }
        curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime);
    }));
}

void Web::Get(const Ref<Entity>& owner, std::string url, std::function<void(const WebReply&)> done, WebLimits limits) {
    // No `WebRequest` is made here, so no handle's destructor can cancel the request; only the end
    // of `owner` does, when `Update` notices it.
    State().Listen({State().Start(std::move(url), limits, {}), owner, std::move(done)});
}

int Web::ConnectionsOpened() {
    return State().ConnectionsOpened();
}

int Web::Pending() {
    return State().Pending();
}

}  // namespace tessera
