// tryParseInt / parseInt against the reference grammar and conversion in fuzzcheck.h.

#include "configline.h"
#include "fuzzcheck.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));

    const std::optional<std::int32_t> got = quorvex::tryParseInt(text);
    const std::optional<std::int32_t> expected = fuzzref::parseInt(text);
    FUZZ_CHECK(got.has_value() == expected.has_value());
    if (got)
        FUZZ_CHECK(*got == *expected);

    // parseInt is the same conversion with a message that quotes the text exactly, NUL bytes and all.
    try {
        const std::int32_t value = quorvex::parseInt(text);
        FUZZ_CHECK(got && value == *got);
    } catch (const quorvex::ConversionError &error) {
        FUZZ_CHECK(!got);
        const QByteArray wanted = '"' + text.toByteArray() + "\" is an invalid integer";
        FUZZ_CHECK(error.message() == wanted);
        FUZZ_CHECK(std::strcmp(error.what(), wanted.constData()) == 0);
    }

    // Leading blanks and TABs never change the outcome; trailing ones always make it fail.
    const QByteArray padded = " \t" + text.toByteArray();
    FUZZ_CHECK(quorvex::tryParseInt(padded) == got);
    FUZZ_CHECK(!quorvex::tryParseInt(text.toByteArray() + ' '));
    return 0;
}
