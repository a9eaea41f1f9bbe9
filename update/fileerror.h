#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace quorvex {

// A local file that could not be created, written or read: which, and what was being done. The
// window says it in its words (the standard error report is all the user sees, so it names the
// file); what() holds the file's name, in UTF-8.
class FileError : public std::runtime_error
{
public:
    enum class Operation { Write, Read };

    FileError(Operation operation, const QString &fileName);

    Operation operation() const { return operation_; }
    // With the system's separators.
    QString fileName() const { return fileName_; }

    static FileError cannotWrite(const QString &fileName) { return FileError(Operation::Write, fileName); }
    static FileError cannotRead(const QString &fileName) { return FileError(Operation::Read, fileName); }

private:
    Operation operation_;
    QString fileName_;
};

} // namespace quorvex
