// findDuplicateKey and readSettingsDocument on any bytes (never a crash, never a finding in a text
// with no key twice; the steps of opening a file agree with each other), and documentFromJson on
// every text QJsonDocument accepts.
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
    using Kind = quorvex::DocumentProblem::Kind;
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto duplicate = quorvex::findDuplicateKey(text);
    quorvex::SettingsDocument opened;
    const auto openProblem = quorvex::readSettingsDocument(text, opened);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Text the parser refuses never opens, and says why as one of the text's own problems.
        FUZZ_CHECK(openProblem.has_value());
        FUZZ_CHECK(openProblem->kind == Kind::Empty || openProblem->kind == Kind::NotJson
                   || openProblem->kind == Kind::NotUtf8);
        return 0;
    }
    const QJsonValue root = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    FUZZ_CHECK(duplicate.has_value() == (parsedKeys(root) < keysInText(text)));
    if (!document.isObject()) {
        FUZZ_CHECK(openProblem.has_value());
        FUZZ_CHECK(openProblem->kind == Kind::NotAnObject || openProblem->kind == Kind::GivenTwice);
        return 0;
    }
    quorvex::SettingsDocument read;
    const auto problem = quorvex::documentFromJson(document.object(), read);
    if (duplicate) {
        FUZZ_CHECK(openProblem && openProblem->kind == Kind::GivenTwice && openProblem->key == duplicate->key);
    } else {
        // Opening the text is taking its object, with the same problem (its key may be "": a file's
        // key can be empty).
        FUZZ_CHECK(openProblem.has_value() == problem.has_value());
        FUZZ_CHECK(!problem || (problem->kind == openProblem->kind && problem->key == openProblem->key));
        FUZZ_CHECK(problem || read.settings == opened.settings);
    }
    return 0;
}
