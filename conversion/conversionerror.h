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
        , m_message(message)
    {
    }
    // The whole message: what() stops at a NUL byte, which a received field may hold.
    QByteArray message() const { return m_message; }

private:
    QByteArray m_message;
};

} // namespace quorvex
