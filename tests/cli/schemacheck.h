/*
 * Validates a JSON value by walking it and the schema side by side, collecting readable problems
 * instead of stopping at the first. The public check starts the private recursive one at path "$"
 * with the root schema; that one descends into properties, $ref targets and chosen branches,
 * appending to a single list. Where only a yes or no matters, as for if and oneOf, passes runs the
 * same recursion on a list of its own. References are looked up from the stored root, whatever
 * depth the walk has reached.
 */
#pragma once

// A small JSON Schema checker for the keywords docs/quorvex-settings.schema.json uses: type,
// const, enum, minimum, maximum, pattern, required, properties, additionalProperties: false,
// oneOf, if/then/else and local $ref (applied together with the keywords beside it, as in draft
// 2020-12). Returns the problems found, each with its JSON path; empty means valid. A keyword it
// does not know is a problem, so a schema cannot pass on a rule the checker never applied.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <optional>

class SchemaCheck
{
public:
    explicit SchemaCheck(QJsonObject root) : root_(std::move(root)) {}

    // The committed schema of the settings files; empty when it cannot be read.
    static QJsonObject settingsSchema()
    {
        // QUORVEX_SOURCE_DIR must be a string literal from the build, since it is joined to the
        // path at compile time.
        QFile file(QStringLiteral(QUORVEX_SOURCE_DIR "/docs/quorvex-settings.schema.json"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Text that is not JSON parses to a null document, whose object is empty, so check reports
        // it just like a file that could not be opened.
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QStringList check(const QJsonValue &value) const
    {
        // An empty schema would pass anything: a missing or broken file must not look like success.
        if (root_.isEmpty())
            return {QStringLiteral("$: no schema to check against")};
        QStringList problems;
        check(value, root_, QStringLiteral("$"), problems);
        return problems;
    }

private:
    static bool hasType(const QJsonValue &value, const QString &type)
    {
        if (type == QLatin1String("object")) return value.isObject();
        if (type == QLatin1String("array")) return value.isArray();
        if (type == QLatin1String("string")) return value.isString();
        if (type == QLatin1String("boolean")) return value.isBool();
        if (type == QLatin1String("null")) return value.isNull();
        if (type == QLatin1String("number")) return value.isDouble();
        // JSON numbers arrive as doubles, so a whole number is one that equals its floor: 60.0
        // passes, 60.5 has the floor 60 and fails.
        if (type == QLatin1String("integer"))
            return value.isDouble() && std::floor(value.toDouble()) == value.toDouble();
        // A type name not listed above, or a type given as an array (read as an empty string),
        // matches no value and so gives a problem.
        return false;
    }

    // A local reference ("#/$defs/text"); nothing when it leads nowhere.
    std::optional<QJsonObject> resolve(const QString &ref) const
    {
        if (!ref.startsWith(QLatin1String("#/")))
            return std::nullopt;
        QJsonValue at = root_;
        // "#/$defs/text" is walked as "$defs", then "text". A missing step gives an undefined
        // value, which reads as an empty object at the next step, so a broken path ends undefined
        // and is refused below.
        for (const QString &part : ref.mid(2).split(u'/'))
            at = at.toObject().value(part);
        if (!at.isObject())
            return std::nullopt;
        return at.toObject();
    }

    bool passes(const QJsonValue &value, const QJsonValue &schema, const QString &path) const
    {
        // The problems of a trial stay in this list and are dropped; the caller's list gets none
        // of them.
        QStringList inner;
        check(value, schema.toObject(), path, inner);
        return inner.isEmpty();
    }

    void check(const QJsonValue &value, const QJsonObject &schema, const QString &path, QStringList &problems) const
    {
        // A keyword added here also needs its rule below, or it is accepted without being applied.
        // $schema, $id, $defs, title and description have no rule because they restrict nothing by
        // themselves.
        const QStringList known{"$schema", "$id", "$defs", "$ref", "title", "description", "type", "const", "enum",
                                "minimum", "maximum", "pattern", "required", "properties",
                                "additionalProperties", "oneOf", "if", "then", "else"};
        for (auto it = schema.begin(); it != schema.end(); ++it)
            if (!known.contains(it.key()))
                problems << path + QStringLiteral(": the checker does not know the keyword ") + it.key();
        if (schema.contains(QLatin1String("$ref"))) {
            const QString ref = schema.value(QLatin1String("$ref")).toString();
            if (const auto target = resolve(ref))
                check(value, *target, path, problems);
            else
                problems << path + QStringLiteral(": $ref leads nowhere: ") + ref;
        }
        // A condition that does not hold is no problem in itself; it only selects the branch. A
        // selected branch the schema leaves out adds no rule.
        if (schema.contains(QLatin1String("if"))) {
            const bool holds = passes(value, schema.value(QLatin1String("if")), path);
            const QLatin1String branch(holds ? "then" : "else");
            if (schema.contains(branch))
                check(value, schema.value(branch).toObject(), path, problems);
        } else if (schema.contains(QLatin1String("then")) || schema.contains(QLatin1String("else"))) {
            problems << path + QStringLiteral(": then or else without if");
        }
        if (schema.contains(QLatin1String("additionalProperties"))
            && schema.value(QLatin1String("additionalProperties")) != QJsonValue(false))
            problems << path + QStringLiteral(": the checker knows additionalProperties only as false");
        if (schema.contains(QLatin1String("type")) && !hasType(value, schema.value(QLatin1String("type")).toString()))
            problems << path + QStringLiteral(": not of type ") + schema.value(QLatin1String("type")).toString();
        // The comparison includes the JSON type: the number 1 is not the string "1".
        if (schema.contains(QLatin1String("const")) && value != schema.value(QLatin1String("const")))
            problems << path + QStringLiteral(": not the constant");
        if (schema.contains(QLatin1String("enum")) && !schema.value(QLatin1String("enum")).toArray().contains(value))
            problems << path + QStringLiteral(": not one of the listed values");
        // Both bounds are inclusive, and a value that is no number skips them; rejecting it is the
        // job of type.
        if (value.isDouble()) {
            if (schema.contains(QLatin1String("minimum")) && value.toDouble() < schema.value(QLatin1String("minimum")).toDouble())
                problems << path + QStringLiteral(": below the minimum");
            if (schema.contains(QLatin1String("maximum")) && value.toDouble() > schema.value(QLatin1String("maximum")).toDouble())
                problems << path + QStringLiteral(": above the maximum");
        }
        // The pattern may match anywhere in the text, so a schema that means the whole string must
        // anchor it with ^ and $. An invalid expression never matches and is reported as a
        // mismatch.
        if (value.isString() && schema.contains(QLatin1String("pattern"))
            && !QRegularExpression(schema.value(QLatin1String("pattern")).toString()).match(value.toString()).hasMatch())
            problems << path + QStringLiteral(": does not match the pattern");
        if (value.isObject()) {
            const QJsonObject object = value.toObject();
            const QJsonObject properties = schema.value(QLatin1String("properties")).toObject();
            for (const QJsonValue &name : schema.value(QLatin1String("required")).toArray())
                if (!object.contains(name.toString()))
                    problems << path + QStringLiteral(": missing ") + name.toString();
            // Walks the keys the value has, so an absent optional property is not checked. The
            // path grows by each key, as in "$.settings.ssid". Only the properties beside
            // additionalProperties count as known, not those named in a $ref target or a then
            // branch.
            for (auto it = object.begin(); it != object.end(); ++it) {
                if (properties.contains(it.key()))
                    check(it.value(), properties.value(it.key()).toObject(), path + u'.' + it.key(), problems);
                else if (schema.value(QLatin1String("additionalProperties")) == QJsonValue(false))
                    problems << path + QStringLiteral(": unknown key ") + it.key();
            }
        }
        // Every choice is tried, without stopping at the first match, because two matches are as
        // wrong as none: the count must be exactly 1.
        if (schema.contains(QLatin1String("oneOf"))) {
            int matching = 0;
            for (const QJsonValue &option : schema.value(QLatin1String("oneOf")).toArray())
                matching += passes(value, option, path) ? 1 : 0;
            if (matching != 1)
                problems << path + QStringLiteral(": matches %1 of the oneOf choices").arg(matching);
        }
    }

    // Kept whole for the checker's lifetime, as each $ref is resolved from here.
    QJsonObject root_;
};
