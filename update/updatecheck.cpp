#include "updatecheck.h"

#include "downloadfile.h"

namespace quorvex {

namespace {

// The published file and our version are written with '.', but the locale's conversion
// expects its own separator; replacing byte for byte keeps every other byte and the length.
QByteArray pointsToCommas(QByteArray text)
{
    return text.replace('.', ',');
}

} // namespace

UpdateVerdict compareVersions(QByteArray &scratchText, QByteArray ownVersion,
                              const NumberFormat &format)
{
    const QByteArray ownText = pointsToCommas(std::move(ownVersion));
    scratchText = pointsToCommas(scratchText);
    const long double published = parseLocaleFloat(scratchText, format);
    const long double own = parseLocaleFloat(ownText, format);
    return published > own ? UpdateVerdict::NewVersion : UpdateVerdict::UpToDate;
}

UpdateVerdict checkForUpdate(QByteArray &scratchText, QByteArray &ownVersion,
                             const QByteArray &url, const NumberFormat &format)
{
    const std::optional<QByteArray> published = downloadToPrivateFile(url);
    if (!published)
        return UpdateVerdict::NoDownload;
    scratchText = *published;
    ownVersion = pointsToCommas(ownVersion);
    return compareVersions(scratchText, ownVersion, format);
}

} // namespace quorvex
