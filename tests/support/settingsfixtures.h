#pragma once

// Small fixtures of the window's tests: the example board line with columns replaced, a settings
// file's text, and whole files written and read back.

#include "exampleline.h"
#include "settingsjson.h"

#include <QByteArray>
#include <QFile>
#include <QJsonDocument>
#include <QString>

#include <initializer_list>
#include <utility>

namespace fixtures {

// The board's line over the example configuration, with some columns (1-based) replaced.
inline QByteArray receivedLine(std::initializer_list<std::pair<int, QByteArray>> changes = {})
{
    QByteArray line = exampleReceivedLine();
    for (const auto &[first, text] : changes)
        line.replace(first - 1, text.size(), text);
    return line;
}

// A settings file as the program writes it; an empty line leaves the board's line out.
inline QByteArray documentText(const quorvex::Settings &settings, const QByteArray &line = {})
{
    return QJsonDocument(quorvex::documentToJson(settings, line)).toJson();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot read)");
}

} // namespace fixtures
