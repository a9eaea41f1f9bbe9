#include "httpclient.h"

#include "curlapi.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace quorvex {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int statusNoConnection = 500;
constexpr int statusNoAnswer = 0;
constexpr long statusContinue = 100;

// The request must read exactly like the one the published update files were served to:
// Host (added by curl, first), then these, in this order. "Accept:" only stops curl from
// adding its own Accept line. User-Agent goes here rather than through CURLOPT_USERAGENT,
// which curl would place right after Host.
constexpr const char *requestHeaders[] = {
    "Accept:",
    "Keep-Alive: 300",
    "Connection: keep-alive",
    "User-Agent: Mozilla/4.0 (compatible; Synapse)",
};

struct Transfer
{
    explicit Transfer(const TransferLimits &limits) : limits(limits) {}

    void noteConnection()
    {
        connected = true;
        connectedAt = Clock::now();
        noteData();
    }
    void noteData() { lastData = Clock::now(); }
    bool waitedTooLong() const { return connected && Clock::now() - lastData > limits.eachWait; }
    bool tookTooLong() const { return connected && Clock::now() - connectedAt > limits.whole; }
    bool fits(size_t bytes) const
    {
        return bytes <= static_cast<size_t>(std::max<qsizetype>(0, limits.maxBody - body.size()));
    }

    TransferLimits limits;
    Clock::time_point lastData = Clock::now();
    Clock::time_point connectedAt;
    bool connected = false;
    bool abandoned = false;
    QByteArray body;
};

Transfer &transferOf(void *user)
{
    return *static_cast<Transfer *>(user);
}

// A count other than the one handed over ends the transfer.
constexpr size_t stopTransfer = 0;

size_t receiveBody(char *data, size_t size, size_t count, void *user)
{
    const size_t bytes = size * count;
    Transfer &transfer = transferOf(user);
    // Checked before anything is kept: an endless or huge body costs no more than the limit.
    if (!transfer.fits(bytes) || transfer.tookTooLong()) {
        transfer.abandoned = true;
        return stopTransfer;
    }
    transfer.body.append(data, static_cast<qsizetype>(bytes));
    transfer.noteData();
    return bytes;
}

// Header lines count as data for the wait limit; curl hands them over only when complete.
size_t receiveHeaderLine(char *, size_t size, size_t count, void *user)
{
    Transfer &transfer = transferOf(user);
    if (transfer.tookTooLong()) {
        transfer.abandoned = true;
        return stopTransfer;
    }
    transfer.noteData();
    return size * count;
}

// Called once the TCP connection stands, before the request goes out: from here on
// every wait for the server and the transfer as a whole are measured.
int connectionMade(void *user, char *, char *, int, int)
{
    transferOf(user).noteConnection();
    return CURL_PREREQFUNC_OK;
}

// curl calls this at least once a second while it waits, and after every piece of data.
// CURLOPT_LOW_SPEED_TIME would bound an average, not "each wait"; CURLOPT_TIMEOUT would
// count the connection attempt too, which only the operating system bounds, and its end
// could not be told apart from any other failure.
int checkLimits(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    Transfer &transfer = transferOf(user);
    if (transfer.tookTooLong()) {
        transfer.abandoned = true;
        return 1;
    }
    return transfer.waitedTooLong() ? 1 : 0;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList makeHeaderList(const CurlApi &curl)
{
    curl_slist *list = nullptr;
    for (const char *header : requestHeaders) {
        curl_slist *longer = curl.slistAppend(list, header);
        if (!longer) {
            curl.slistFreeAll(list);
            return HeaderList(nullptr, curl.slistFreeAll);
        }
        list = longer;
    }
    return HeaderList(list, curl.slistFreeAll);
}

class OptionSetter
{
public:
    OptionSetter(const CurlApi &curl, CURL *easy) : curl(curl), easy(easy) {}

    template<typename Value>
    OptionSetter &set(CURLoption option, Value value)
    {
        allSet = allSet && curl.easySetopt(easy, option, value) == CURLE_OK;
        return *this;
    }
    bool ok() const { return allSet; }

private:
    const CurlApi &curl;
    CURL *easy;
    bool allSet = true;
};

bool configureConnection(OptionSetter &options)
{
    // Large enough that the operating system's own connect time-out always ends first;
    // 0 would mean curl's default of 300 s, a limit of its own.
    constexpr long noConnectLimitMs = INT_MAX;
    options.set(CURLOPT_PROXY, "")
        .set(CURLOPT_NOPROXY, "*")
        .set(CURLOPT_FRESH_CONNECT, 1L)
        .set(CURLOPT_FORBID_REUSE, 1L)
        .set(CURLOPT_CONNECTTIMEOUT_MS, noConnectLimitMs)
        .set(CURLOPT_NOSIGNAL, 1L);
    return options.ok();
}

bool configureRequest(OptionSetter &options, const QByteArray &url, curl_slist *headers)
{
    options.set(CURLOPT_URL, url.constData())
        .set(CURLOPT_PROTOCOLS_STR, "http")
        .set(CURLOPT_HTTPGET, 1L)
        .set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0))
        .set(CURLOPT_HTTPHEADER, headers)
        .set(CURLOPT_FOLLOWLOCATION, 0L)
        .set(CURLOPT_HTTP09_ALLOWED, 0L);
    return options.ok();
}

bool configureCallbacks(OptionSetter &options, Transfer *transfer)
{
    options.set(CURLOPT_WRITEFUNCTION, &receiveBody)
        .set(CURLOPT_WRITEDATA, transfer)
        .set(CURLOPT_HEADERFUNCTION, &receiveHeaderLine)
        .set(CURLOPT_HEADERDATA, transfer)
        .set(CURLOPT_PREREQFUNCTION, &connectionMade)
        .set(CURLOPT_PREREQDATA, transfer)
        .set(CURLOPT_XFERINFOFUNCTION, &checkLimits)
        .set(CURLOPT_XFERINFODATA, transfer)
        .set(CURLOPT_NOPROGRESS, 0L);
    return options.ok();
}

long responseCodeOf(const CurlApi &curl, CURL *easy)
{
    long code = 0;
    if (curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK)
        return 0;
    return code;
}

TransferLimits &currentLimits()
{
    static TransferLimits limits;
    return limits;
}

} // namespace

TransferLimits transferLimits()
{
    return currentLimits();
}

void setTransferLimits(const TransferLimits &limits)
{
    currentLimits() = limits;
}

int finalStatus(const TransferEnd &end)
{
    if (!end.connected)
        return statusNoConnection;
    if (end.responseCode == statusContinue)
        return statusNoAnswer;
    return static_cast<int>(end.responseCode);
}

HttpReply httpGet(const QByteArray &url, const TransferLimits &limits)
{
    const CurlApi &curl = curlApi();
    EasyHandle easy(curl.easyInit(), curl.easyCleanup);
    HeaderList headers = makeHeaderList(curl);
    if (!easy || !headers)
        return {statusNoConnection, {}};

    Transfer transfer(limits);
    OptionSetter options(curl, easy.get());
    if (!configureConnection(options) || !configureRequest(options, url, headers.get())
        || !configureCallbacks(options, &transfer))
        return {statusNoConnection, {}};

    // The outcome code is not consulted: a transfer that broke off after the status line
    // still counts with its status, and everything else shows in the status or in abandoned.
    curl.easyPerform(easy.get());
    const int status = finalStatus({transfer.connected, responseCodeOf(curl, easy.get())});
    if (transfer.abandoned)
        return {status, {}, true};
    return {status, transfer.body, false};
}

} // namespace quorvex
