#include "verify.h"

namespace quorvex {

std::vector<FieldDifference> compareReceivedLines(QByteArrayView expectedLine, QByteArrayView gotLine)
{
    const Decoded expected = decodeConfigLine(expectedLine);
    const Decoded got = decodeConfigLine(gotLine);
    std::vector<FieldDifference> differences;
    for (std::size_t i = 0; i < expected.steps.size(); ++i) {
        const DecodeStep &want = expected.steps[i];
        if (i >= got.steps.size()) {
            differences.push_back({want.field, want.text, std::nullopt});
            continue;
        }
        const DecodeStep &have = got.steps[i];
        const bool integer = kReceivedColumns[i].kind == FieldKind::Integer;
        if (integer ? want.number != have.number : want.text != have.text)
            differences.push_back({want.field, want.text, have.text});
    }
    const QByteArray sentFlag = columns(expectedLine, kConfigLineLength, 1).toByteArray();
    const QByteArray gotFlag = columns(gotLine, kConfigLineLength, 1).toByteArray();
    if (sentFlag != gotFlag)
        differences.push_back({Field::Digipeater, sentFlag, gotFlag});
    return differences;
}

} // namespace quorvex
