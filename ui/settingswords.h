#pragma once

// The window's words for the settings: each field's label, and one sentence for each problem a
// check finds (settingscheck.h), the same wherever the window refuses settings: the write
// button, opening a file, saving one.

#include "settingscheck.h"

#include <QString>

// The field's label, as the window shows it.
QString fieldLabel(quorvex::Field field);

// What is wrong with the field's value, said after its label ("... está fora da faixa; ...").
QString settingsProblemText(const quorvex::SettingsProblem &problem, const quorvex::Settings &settings);
// The label and what is wrong: "Indicativo: \"py 2\" só pode ter letras de A a Z ...".
QString settingsProblemSentence(const quorvex::SettingsProblem &problem, const quorvex::Settings &settings);
