#pragma once

// The program's own pictures, read from its resources as PNG and nothing else: a reader left to
// guess the format loads the JPEG, GIF and ICO plugins to ask them first, which every start
// would pay for.

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace toolkit {

// The PNG picture at a resource path; a null image when there is none.
QImage pngResource(const QString &path);
// An icon of every size among the paths.
QIcon pngResourceIcon(const QStringList &paths);
// The 64 px icon the chart and the port chooser show when they are first shown.
QIcon smallWindowIcon();

} // namespace toolkit
