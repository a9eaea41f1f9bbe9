#pragma once

// The main window's settings files: opening one (from the button, Ctrl+O or a drop on the
// window), saving the form as one, the file opened before a read and asked about at its end, and
// the copy of the board's settings kept before every write.

#include "configline.h"
#include "linkstate.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class FormSettings;
class QJsonObject;
class QWidget;

class SettingsFiles : public QObject
{
public:
    // The files of the form shown in window; linkState tells where the window's read or write is,
    // which decides whether a file may open and whether it waits for the read's end.
    SettingsFiles(QWidget *window, FormSettings &form, std::function<LinkState()> linkState);

    // The file dialogs; tests replace them. An empty path: the user cancelled.
    std::function<QString()> chooseFileToOpen;
    std::function<QString(const QString &suggested)> chooseFileToSave;
    // Where the copy kept before every write goes; tests point it at a folder of their own.
    QString backupFolder;

    // Fills the form with a settings file as a read fills it, without touching the port. Before a
    // read the file is also kept, and the end of the read asks whether it takes the board's place.
    // A file that is not a settings file: one message, the form as it was, false.
    bool open(const QString &path);
    // The form as a settings file; false after a message when nothing was written.
    bool save(const QString &path);
    // The buttons and keys: a dialog, then open or save.
    void openClick();
    void saveClick();

    // The end of every read, after the board's line is in the form: a file opened before it is
    // asked about now.
    void readCompleted();
    bool hasPendingFile() const { return pending_.has_value(); }

    // Keeps the board's settings of the last read as a settings file before a write starts; when
    // that fails, asks whether to write anyway. False: the user chose not to write.
    bool keepCopyBeforeWriting();
    // Where the board's settings were kept before this write; empty: no copy.
    const QString &copyBeforeWrite() const { return copyBeforeWrite_; }

protected:
    // A file dropped anywhere on the window opens, also over an edit box, which would otherwise
    // take the file's address as text.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool saveDocument(const QString &path, const QJsonObject &document);

    QWidget *window_;
    FormSettings &form_;
    std::function<LinkState()> linkState_;

    struct OpenedFile {
        QString path;
        std::optional<quorvex::Settings> settings; // nothing: the line alone
        QByteArray receivedLine;
        bool givesLine; // the file gives the board its own line again
    };
    // A file opened before the read, asked about at its end.
    std::optional<OpenedFile> pending_;
    // The form as it was before that file came: what stays where the board's line says nothing
    // when the user keeps the board's settings.
    std::optional<quorvex::Settings> beforeFile_;
    QString copyBeforeWrite_;
};
