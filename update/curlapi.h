#pragma once

// libcurl's entry points, loaded when the first update check runs. The check is rare (its button
// is not even shown), while linking libcurl would map its whole library tree (TLS, Kerberos,
// LDAP, SSH: some 30 libraries, 5 MiB) into every run of the program and slow its start.

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <stdexcept>
#include <string>

namespace quorvex {

// The library could not be found (function() is empty), or it lacks the named function.
class CurlMissing : public std::runtime_error
{
public:
    explicit CurlMissing(std::string function = {})
        : std::runtime_error(function.empty() ? "libcurl" : "libcurl: " + function), function_(std::move(function))
    {
    }
    const std::string &function() const { return function_; }

private:
    std::string function_;
};

struct CurlApi {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

// Loads the library once and stays loaded. Throws CurlMissing when the library or one of its
// functions cannot be found.
const CurlApi &curlApi();

} // namespace quorvex
