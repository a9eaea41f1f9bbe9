// The receive-buffer helpers: firstLine, hasLines, isAcceptableReply and stripLeadingNoise.

#include "fuzzcheck.h"
#include "readrules.h"

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView buffer(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    // firstLine: a prefix of the buffer (the same bytes, not a copy), with no CR or LF, that
    // ends at the buffer's end or right before a CR or LF.
    const QByteArrayView line = quorvex::firstLine(buffer);
    FUZZ_CHECK(line.size() <= buffer.size());
    FUZZ_CHECK(line.isEmpty() || line.data() == buffer.data());
    for (char c : line)
        FUZZ_CHECK(!isLineEnd(c));
    FUZZ_CHECK(line.size() == buffer.size() || isLineEnd(buffer[line.size()]));

    FUZZ_CHECK(quorvex::hasLines(buffer) == !buffer.isEmpty());

    const bool accepted = quorvex::isAcceptableReply(buffer);
    FUZZ_CHECK(accepted == (!buffer.isEmpty() && line.size() >= 146 && line.size() <= 149));

    // stripLeadingNoise: the suffix from the first ASCII letter or digit; nothing before it is one.
    const QByteArray clean = quorvex::stripLeadingNoise(buffer);
    FUZZ_CHECK(clean.size() <= buffer.size());
    const qsizetype cut = buffer.size() - clean.size();
    FUZZ_CHECK(buffer.sliced(cut) == QByteArrayView(clean));
    FUZZ_CHECK(clean.isEmpty() || isAsciiAlnum(clean.front()));
    for (qsizetype i = 0; i < cut; ++i)
        FUZZ_CHECK(!isAsciiAlnum(buffer[i]));
    // Cleaning twice changes nothing more.
    FUZZ_CHECK(quorvex::stripLeadingNoise(clean) == clean);
    return 0;
}
