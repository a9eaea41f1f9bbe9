// Starts the windows as the program does (its arguments, the system's or the asked language) and
// prints, as JSON, the language it chose and every text the windows show or may show (the hidden
// controls' too): captions, list entries, hints, titles and the names a screen reader says, of the main window, the
// symbol chart, the port chooser and the copies dialog. tst_language runs it under each language.

#include "copiesdialog.h"
#include "startup.h"
#include "windows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>

namespace {

void collect(QWidget *top, QStringList &texts)
{
    QList<QWidget *> widgets{top};
    widgets += top->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        texts << w->windowTitle() << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(w))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            texts << button->text();
        if (auto *box = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
        if (auto *tree = qobject_cast<QTreeWidget *>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                texts << tree->headerItem()->text(i);
    }
    QList<QAction *> actions = top->findChildren<QAction *>();
    if (auto *menu = qobject_cast<QMenu *>(top))
        actions += menu->actions();
    for (const QAction *action : actions)
        texts << action->text().section(u'\t', 0, 0) << action->toolTip();
}

} // namespace

int main(int argc, char **argv)
{
    if (const std::optional<int> status = startup::answerWithoutWindow(argc, argv))
        return *status;
    QApplication app(argc, argv);
    startup::loadTranslations();
    const startup::Arguments arguments = startup::parseArguments(QCoreApplication::arguments());
    if (arguments.action == startup::Arguments::Refused)
        return startup::refuseArguments(arguments);
    startup::initialise();

    QStringList texts;
    {
        Windows w;
        w.form1.show();
        collect(&w.form1, texts);
        w.form2.show();
        collect(&w.form2, texts);
        w.form3.offer({QStringLiteral("/dev/ttyUSB0")});
        w.form3.show();
        collect(&w.form3, texts);
        QTemporaryDir folder;
        CopiesDialog copies(folder.path(), quorvex::Settings{}, &w.form1);
        copies.show();
        collect(&copies, texts);
        // The edit boxes' own menu, from Qt's translations.
        const std::unique_ptr<QMenu> menu(w.form1.comentario->createStandardContextMenu());
        collect(menu.get(), texts);
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    const QJsonObject out{{QStringLiteral("language"), language::code(language::current())},
                          {QStringLiteral("texts"), QJsonArray::fromStringList(texts)}};
    const QByteArray bytes = QJsonDocument(out).toJson();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    return 0;
}
