/*
 * Reads and writes any setting as bytes through its row in kFields, whose member pointers lead to
 * the place in Settings. The conversions take the first pointer that is set, text before number,
 * and otherwise use flag, so a row must carry the pointer of its kind.
 */
#include "fields.h"

#include "position.h"

#include <algorithm>
#include <iterator>

namespace quorvex {

const FieldInfo *fieldByKey(QByteArrayView key)
{
    for (const FieldInfo &info : kFields)
        if (key == info.key)
            return &info;
    return nullptr;
}

QByteArray fieldText(const Settings &settings, Field field)
{
    const FieldInfo &info = fieldInfo(field);
    if (info.text)
        return settings.*info.text;
    if (info.number)
        return QByteArray::number(settings.*info.number);
    return settings.*info.flag ? "1" : "0";
}

bool setFieldFromText(Settings &settings, Field field, const QByteArray &value)
{
    const FieldInfo &info = fieldInfo(field);
    if (info.text) {
        settings.*info.text = givenCoordinateText(field, value);
        return true;
    }
    if (info.number) {
        // List fields come this way too, as their index. The value is stored only after a full
        // conversion, so "12x" leaves the old number in place.
        bool ok = false;
        const int parsed = value.toInt(&ok, 10);
        if (!ok)
            return false;
        settings.*info.number = parsed;
        return true;
    }
    const QByteArray word = value.toLower();
    if (word == "1" || word == "true" || word == "on" || word == "yes")
        settings.*info.flag = true;
    else if (word == "0" || word == "false" || word == "off" || word == "no")
        settings.*info.flag = false;
    else
        return false;
    return true;
}

bool isSymbolTable(QByteArrayView table)
{
    return std::any_of(std::begin(kSymbolTables), std::end(kSymbolTables),
                       [table](const char *known) { return table == known; });
}

} // namespace quorvex
