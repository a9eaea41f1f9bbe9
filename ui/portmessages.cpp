/*
 * Builds the text for a failed port open by testing the error's facts in order, busy before
 * denied, and adding at most one line of advice to the caller's message.
 */
#include "portmessages.h"

namespace toolkit {

QString openFailureText(const QString &message, const quorvex::SerialError &error)
{
    if (error.busy())
        return message
               + QStringLiteral("\nA porta %1 está em uso por outro programa: feche-o e tente de novo.")
                     .arg(error.device());
#ifdef Q_OS_WIN
    return message;
#else
    if (!error.denied())
        return message;
    // Joining the device's group helps only if that group may read and write it; otherwise the
    // advice is to ask the administrator.
    const quorvex::SerialError::DeniedDevice &denied = *error.denied();
    if (!denied.groupMayReadWrite) {
        return message
               + QStringLiteral("\nSeu usuário não tem permissão para usar %1: peça ao administrador do sistema "
                                "acesso de leitura e escrita a esse dispositivo.")
                     .arg(error.device());
    }
    // One arg() call fills every place in a single pass, so a percent sign inside a name is not
    // taken for a place; group "radio" and user "ana" give "sudo usermod -aG radio ana".
    return message
           + QStringLiteral("\nSeu usuário não tem permissão para usar %1: adicione-o ao grupo \"%2\" "
                            "(sudo usermod -aG %2 %3) e entre de novo na sessão.")
                 .arg(error.device(), denied.group, denied.user);
#endif
}

} // namespace toolkit
