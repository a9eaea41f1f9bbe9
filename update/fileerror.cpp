#include "fileerror.h"

#include <QDir>

namespace quorvex {

FileError::FileError(Operation operation, const QString &fileName)
    : std::runtime_error(QDir::toNativeSeparators(fileName).toStdString()),
      operation_(operation),
      fileName_(QDir::toNativeSeparators(fileName))
{
}

} // namespace quorvex
