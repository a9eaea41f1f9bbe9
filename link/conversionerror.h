#pragma once

#include <QByteArray>
#include <stdexcept>

namespace quorvex {

// A text that does not convert to a number. The message is the user-facing text (UTF-8), as the
// standard error report shows it, e.g. "\"A\" is an invalid integer".
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QByteArray &message)
        : std::runtime_error(message.toStdString())
    {
    }
    QByteArray message() const { return QByteArray(what()); }
};

} // namespace quorvex
