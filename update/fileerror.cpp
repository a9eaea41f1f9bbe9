#include "fileerror.h"

#include <QDir>

namespace quorvex {

FileError::FileError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

FileError FileError::cannotWrite(const QString &fileName)
{
    return FileError(QStringLiteral("Não foi possível gravar o arquivo %1")
                         .arg(QDir::toNativeSeparators(fileName)));
}

FileError FileError::cannotRead(const QString &fileName)
{
    return FileError(QStringLiteral("Não foi possível ler o arquivo %1")
                         .arg(QDir::toNativeSeparators(fileName)));
}

} // namespace quorvex
