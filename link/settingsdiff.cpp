/*
 * Compares two sides in two passes, field by field and then column by column through
 * compareReceivedLines, and keeps a column run only where the first pass has not already listed
 * its field.
 */
#include "settingsdiff.h"

#include "settingscheck.h"
#include "verify.h"
#include "writesession.h"

#include <algorithm>

namespace quorvex {

SettingsSide sideOfReceivedLine(const QByteArray &line)
{
    return SettingsSide{settingsOfKeptLine(line), line};
}

SettingsSide sideOfDocument(const std::optional<Settings> &settings, const QByteArray &receivedLine)
{
    // The given settings win without the line being decoded, even if it would decode to others.
    if (settings)
        return SettingsSide{settings, receivedLine};
    return sideOfReceivedLine(receivedLine);
}

SettingsDifference diffSettings(const SettingsSide &before, const SettingsSide &after)
{
    SettingsDifference difference;
    difference.settingsCompared = before.settings && after.settings;
    if (difference.settingsCompared) {
        for (const FieldInfo &info : kFields) {
            const QByteArray was = fieldText(*before.settings, info.field);
            const QByteArray now = fieldText(*after.settings, info.field);
            if (was != now)
                difference.fields.push_back({info.field, was, now});
        }
    }

    QByteArray beforeLine = before.receivedLine;
    QByteArray afterLine = after.receivedLine;
    // Without either side's settings, a line is all there is to compare.
    if (!difference.settingsCompared) {
        // At most one side gets a made line here: had both settings, settingsCompared would be
        // true.
        if (beforeLine.isEmpty() && before.settings)
            beforeLine = expectedReceivedLine(*before.settings);
        if (afterLine.isEmpty() && after.settings)
            afterLine = expectedReceivedLine(*after.settings);
    }
    difference.linesCompared = !beforeLine.isEmpty() && !afterLine.isEmpty();
    // With neither settings nor lines compared, both lists stay empty and same() is true; only the
    // two flags tell that from equality.
    if (!difference.linesCompared)
        return difference;
    for (const ColumnDifference &run : compareReceivedLines(beforeLine, afterLine)) {
        // When settings were not compared, fields is empty, so every run goes into columns.
        const bool fieldListed = std::any_of(difference.fields.begin(), difference.fields.end(),
                                             [&](const FieldDifference &f) { return f.field == run.field; });
        if (!fieldListed)
            difference.columns.push_back({run.first, run.last, run.field, run.sent, run.got});
    }
    return difference;
}

} // namespace quorvex
