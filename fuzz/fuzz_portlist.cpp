// splitPortList: the serial layer's comma-joined list as port chooser items.
// The input bytes are read as UTF-16 code units so that every character, controls included,
// can turn up.

#include "fuzzcheck.h"
#include "readrules.h"

#include <QString>
#include <QStringList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString list;
    for (size_t i = 0; i + 1 < size; i += 2)
        list.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));

    // The reference trim: below 0x21 at both ends only.
    qsizetype begin = 0;
    qsizetype end = list.size();
    while (begin < end && list[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && list[end - 1].unicode() <= 0x20)
        --end;
    const QString text = list.mid(begin, end - begin);

    const QStringList items = quorvex::splitPortList(list);

    if (text.isEmpty()) {
        FUZZ_CHECK(items.isEmpty());
        return 0;
    }
    // Joined again they give the trimmed text, less one trailing comma.
    QString expected = text;
    const bool trailingComma = expected.endsWith(u',');
    if (trailingComma)
        expected.chop(1);
    FUZZ_CHECK(items.join(u',') == expected);

    // One item per comma plus one, except that a trailing comma adds none.
    FUZZ_CHECK(items.size() == text.count(u',') + 1 - (trailingComma ? 1 : 0));
    for (const QString &item : items)
        FUZZ_CHECK(!item.contains(u','));
    // The first item starts where the trimmed text does: empty only when the text starts with a comma.
    FUZZ_CHECK(items.front().isEmpty() == text.startsWith(u','));
    if (!items.front().isEmpty())
        FUZZ_CHECK(items.front().front().unicode() > 0x20);
    return 0;
}
