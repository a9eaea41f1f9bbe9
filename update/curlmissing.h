#pragma once

#include <stdexcept>
#include <string>
#include <utility>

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

} // namespace quorvex
