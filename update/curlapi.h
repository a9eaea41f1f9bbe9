#pragma once

// libcurl's entry points, loaded when the first update check runs. The check is rare (its button
// is not even shown), while linking libcurl would map its whole library tree (TLS, Kerberos,
// LDAP, SSH: some 30 libraries, 5 MiB) into every run of the program and slow its start.

#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include "curlmissing.h"

namespace quorvex {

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
