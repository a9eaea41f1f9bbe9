// findDuplicateKey on any bytes (never a crash, never a finding in a text with no key twice) and
// documentFromJson on every text QJsonDocument accepts.
#include "fuzzcheck.h"
#include "settingsjson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <vector>

namespace {

// Keys the parsed document holds, walked without recursion.
qsizetype parsedKeys(const QJsonValue &root)
{
    qsizetype count = 0;
    std::vector<QJsonValue> todo{root};
    while (!todo.empty()) {
        const QJsonValue v = todo.back();
        todo.pop_back();
        if (v.isObject()) {
            const QJsonObject o = v.toObject();
            count += o.size();
            for (auto it = o.begin(); it != o.end(); ++it)
                todo.push_back(it.value());
        } else if (v.isArray()) {
            for (const QJsonValue &e : v.toArray())
                todo.push_back(e);
        }
    }
    return count;
}

// In valid JSON every colon outside a string follows exactly one key.
qsizetype keysInText(QByteArrayView t)
{
    qsizetype count = 0;
    bool inString = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (inString) {
            if (t[i] == '\\') ++i;
            else if (t[i] == '"') inString = false;
        } else if (t[i] == '"') {
            inString = true;
        } else if (t[i] == ':') {
            ++count;
        }
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto duplicate = cli::findDuplicateKey(text);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError)
        return 0;
    const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    FUZZ_CHECK(duplicate.has_value() == (parsedKeys(root) < keysInText(text)));
    if (document.isObject()) {
        quorvex::Settings settings;
        QByteArray line;
        if (const auto problem = cli::documentFromJson(document.object(), settings, line))
            FUZZ_CHECK(!problem->message().contains(QLatin1String("%")) || problem->key.contains(u'%'));
    }
    return 0;
}
