/*
 * Turns settings fields and check results into the Portuguese text the window shows.
 * settingsProblemSentence joins the label from fieldLabel to the text from settingsProblemText,
 * which takes the offending value out of the settings and words it by the kind of problem. The
 * functions keep no state and check no value themselves, so the problem has to be passed together
 * with the settings it was found in.
 */
#include "settingswords.h"

using quorvex::Field;
using quorvex::Settings;

QString fieldLabel(Field field)
{
    switch (field) {
    case Field::Callsign:
        return QStringLiteral("Indicativo");
    case Field::Ssid:
        return QStringLiteral("SSID");
    case Field::Comment:
        return QStringLiteral("Comentário da Estação");
    case Field::Power:
        return QStringLiteral("Potência");
    case Field::Direction:
        return QStringLiteral("Direção");
    case Field::Gain:
        return QStringLiteral("Ganho");
    case Field::Height:
        return QStringLiteral("Altura da Antena");
    case Field::Table:
        return QStringLiteral("Tabela");
    case Field::Symbol:
        return QStringLiteral("Símbolo");
    case Field::Path:
        return QStringLiteral("Wide Path");
    case Field::SmartBeacon:
        return QStringLiteral("SmartBeacon de Posição");
    case Field::Interval:
        return QStringLiteral("Intervalo Fixo do beacon");
    case Field::FixedPosition:
        return QStringLiteral("QTH Fixo");
    case Field::Latitude:
        return QStringLiteral("Latitude");
    case Field::Longitude:
        return QStringLiteral("Longitude");
    case Field::Preamble:
        return QStringLiteral("AFSK Preamble");
    case Field::Telemetry:
        return QStringLiteral("Telemetria");
    case Field::Digipeater:
        return QStringLiteral("Digipeater");
    }
    // The switch has no default label, so a compiler that checks enum switches can point out a
    // Field added without a label. A value outside the cases gets an empty string.
    return {};
}

namespace {

// A text as the user can read it in a message: UTF-8 as it is, other bytes as hex.
QString shownBytes(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    // Decoding replaces invalid UTF-8 with U+FFFD, so such bytes do not come back the same: the
    // lone byte E7 returns as EF BF BD and is shown as 0xe7.
    if (text.toUtf8() == bytes)
        return u'"' + text + u'"';
    return QStringLiteral("0x") + QString::fromLatin1(bytes.toHex());
}

} // namespace

QString settingsProblemText(const quorvex::SettingsProblem &problem, const Settings &settings)
{
    const QByteArray value = quorvex::fieldText(settings, problem.field);
    switch (problem.kind) {
    case quorvex::SettingsProblem::OutOfRange:
        return QStringLiteral("%1 está fora da faixa; deve ser de %2 a %3.")
            .arg(QString::fromLatin1(value))
            .arg(problem.low)
            .arg(problem.high);
    case quorvex::SettingsProblem::TooWide:
        // The size is in bytes, not letters: "São" in UTF-8 counts as 4.
        return QStringLiteral("tem %1 bytes e cabem no máximo %2 na configuração da placa (letras acentuadas "
                              "ocupam mais de um byte).")
            .arg(value.size())
            .arg(problem.high);
    case quorvex::SettingsProblem::BadTable:
        return QStringLiteral("deve ser \"/\" ou \"\\\", não %1.").arg(shownBytes(value));
    case quorvex::SettingsProblem::ControlByte:
        return QStringLiteral("tem um caractere de controle (quebra de linha, tabulação ou semelhante), que a "
                              "linha da placa não comporta.");
    case quorvex::SettingsProblem::CallsignStart:
        // This kind covers both a missing first character and a wrong one; an empty value gets its
        // own sentence, since quoting it would show just "".
        if (value.isEmpty())
            return QStringLiteral("não pode ficar vazio.");
        return QStringLiteral("%1 precisa começar com uma letra ou um algarismo.").arg(shownBytes(value));
    case quorvex::SettingsProblem::CallsignLetters:
        return QStringLiteral("%1 só pode ter letras de A a Z e algarismos, como PY2ABC.").arg(shownBytes(value));
    case quorvex::SettingsProblem::BadCoordinate:
        return QStringLiteral("%1 precisa ser um número decimal com ponto, como -23.558, sem espaços.")
            .arg(shownBytes(value));
    }
    return {};
}

QString settingsProblemSentence(const quorvex::SettingsProblem &problem, const Settings &settings)
{
    // One arg call fills both markers at once, so a "%2" inside a quoted value is not taken for a
    // marker.
    return QStringLiteral("%1: %2").arg(fieldLabel(problem.field), settingsProblemText(problem, settings));
}
