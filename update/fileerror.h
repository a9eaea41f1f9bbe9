#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace quorvex {

// A local file that could not be created, written or read. The message is user-facing
// (UTF-8) and names the file, because the standard error report is all the user sees.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString &message);
    QByteArray message() const { return QByteArray(what()); }

    static FileError cannotWrite(const QString &fileName);
    static FileError cannotRead(const QString &fileName);
};

} // namespace quorvex
