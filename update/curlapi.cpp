#include "curlapi.h"

#include <QLibrary>
#include <QStringList>

#include <mutex>
#include <stdexcept>

namespace quorvex {

namespace {

// The names the library goes by where the program is installed.
QStringList candidates()
{
#if defined(Q_OS_WIN)
    return {QStringLiteral("libcurl"), QStringLiteral("libcurl-x64"), QStringLiteral("libcurl-4")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("libcurl.4.dylib"), QStringLiteral("libcurl.dylib")};
#else
    return {QStringLiteral("libcurl.so.4"), QStringLiteral("libcurl-gnutls.so.4"), QStringLiteral("libcurl.so")};
#endif
}

template <typename Function>
void resolve(QLibrary &library, Function &function, const char *name)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    if (!function)
        throw CurlMissing(name);
}

CurlApi load()
{
    static QLibrary library; // never unloaded: curl keeps global state for the process
    for (const QString &name : candidates()) {
        library.setFileName(name);
        if (library.load())
            break;
    }
    if (!library.isLoaded())
        throw CurlMissing();

    CurlApi api;
    resolve(library, api.globalInit, "curl_global_init");
    resolve(library, api.easyInit, "curl_easy_init");
    resolve(library, api.easySetopt, "curl_easy_setopt");
    resolve(library, api.easyPerform, "curl_easy_perform");
    resolve(library, api.easyGetinfo, "curl_easy_getinfo");
    resolve(library, api.easyCleanup, "curl_easy_cleanup");
    resolve(library, api.slistAppend, "curl_slist_append");
    resolve(library, api.slistFreeAll, "curl_slist_free_all");
    api.globalInit(CURL_GLOBAL_DEFAULT);
    return api;
}

} // namespace

const CurlApi &curlApi()
{
    // A failed load is tried again at the next check, so that it is reported every time.
    static std::mutex mutex;
    static CurlApi api;
    static bool loaded = false;
    const std::lock_guard lock(mutex);
    if (!loaded) {
        api = load();
        loaded = true;
    }
    return api;
}

} // namespace quorvex
