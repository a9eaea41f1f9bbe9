/*
 * Lists the kept copies of a folder in a modal dialog and lets the user pick one. The constructor
 * reads the folder once, opens each listed copy to compare it with the form, and adds one row and
 * one path per copy in the same order, so a row's index is also its index in paths_. The button,
 * an activated row and outside callers all go through choose(), which stores the path and closes
 * the dialog. Nothing here changes the form; the only result is the path that chosen() returns.
 */
#include "copiesdialog.h"

#include "backupcopies.h"
#include "controls.h"
#include "messagebox.h"
#include "settingsdiff.h"
#include "settingsjson.h"
#include "words.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cerrno>

namespace {

// The window's sentences of this file, in the context "copiesdialog" of its catalogue.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(copiesdialog)
};

} // namespace

namespace {

// What a copy holds against the form: the fields that differ, in the board's line's order.
QString differences(const QString &path, const quorvex::Settings &form)
{
    // The file is opened and decoded for each row; one that cannot be read still gets its row,
    // with the reason in this column instead of field names.
    const quorvex::OpenedSettingsFile file = quorvex::openSettingsFile(quorvex::pathBytes(path));
    if (!file.ok())
        return Tr::tr("não foi possível ler a cópia");
    // A copy can be readable as a file and yet hold a tracker line that gives no settings; then
    // there is nothing to compare field by field.
    const quorvex::SettingsSide copy = quorvex::sideOfDocument(file.document.settings, file.document.receivedLine);
    if (!copy.settings)
        return Tr::tr("a linha do tracker, que não se decodifica em configurações");
    const quorvex::SettingsDifference difference = quorvex::diffSettings(copy, quorvex::SettingsSide{form, {}});
    if (difference.fields.empty())
        return Tr::tr("nenhuma: é o que a janela mostra");
    QStringList names;
    for (const quorvex::FieldDifference &field : difference.fields)
        names << words::fieldName(field.field);
    return names.join(QStringLiteral(", "));
}

} // namespace

// `form` is read only while the rows are built and is not kept, so the differences stay those of
// the moment the dialog was opened.
CopiesDialog::CopiesDialog(const QString &folder, const quorvex::Settings &form, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("copiesDialog"));
    setWindowTitle(Tr::tr("Cópias anteriores"));
    setModal(true);

    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("copiesList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHeaderLabels({Tr::tr("Data e hora"), Tr::tr("Indicativo"),
                            Tr::tr("Diferenças da janela")});
    list_->setAccessibleName(Tr::tr("Cópias anteriores"));
    toolkit::setHint(list_, Tr::tr("As configurações de cada tracker antes de cada gravação, da mais nova à "
                                           "mais antiga, e os campos em que cada uma difere da janela agora. "
                                           "Abrir (ou Enter, ou um clique duplo) coloca a escolhida na janela, "
                                           "como abrir o arquivo dela; nada é enviado ao tracker antes de gravar."));

    const quorvex::KeptCopies kept = quorvex::listBackupCopies(folder);
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    for (const quorvex::KeptCopy &copy : kept.copies) {
        auto *item = new QTreeWidgetItem(list_);
        item->setText(0, portuguese.toString(copy.time, QStringLiteral("dd/MM/yyyy HH:mm:ss")));
        item->setText(1, QString::fromUtf8(copy.callsign));
        item->setText(2, differences(copy.path, form));
        item->setToolTip(0, QDir::toNativeSeparators(copy.path));
        // Rows and paths are added in step; sorting the list or inserting a row elsewhere would
        // make choose() return another copy's path.
        paths_ << copy.path;
    }
    const QString where = QDir::toNativeSeparators(folder);
    if (!kept.copies.empty()) {
        QString text = kept.copies.size() == 1
                           ? Tr::tr("1 cópia em %1.").arg(where)
                           : Tr::tr("%1 cópias em %2, da mais nova à mais antiga.")
                                 .arg(QString::number(kept.copies.size()), where);
        if (kept.more)
            text += Tr::tr(" Só as mais novas estão na lista.");
        summary_->setText(text);
    } else if (kept.folderError == 0 || kept.folderError == ENOENT) {
        // A folder that does not exist (ENOENT) is told as one without copies, not as an error.
        summary_->setText(Tr::tr("Nenhuma cópia guardada ainda: uma é feita antes de cada gravação, em %1.")
                              .arg(where));
    } else {
        summary_->setText(Tr::tr("Não foi possível ler a pasta %1: %2")
                              .arg(where, words::systemErrorText(kept.folderError)));
    }
    // The third column is left out: a tree view's last column stretches over the width that
    // remains.
    for (int column = 0; column < 2; ++column)
        list_->resizeColumnToContents(column);

    auto *buttons = new QDialogButtonBox(this);
    open_ = buttons->addButton(Tr::tr("Abrir"), QDialogButtonBox::AcceptRole);
    open_->setObjectName(QStringLiteral("openCopyButton"));
    toolkit::setHint(open_, Tr::tr("Coloca na janela as configurações da cópia escolhida."));
    QPushButton *close = buttons->addButton(Tr::tr("Fechar"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("closeCopiesButton"));
    open_->setDefault(true);
    open_->setEnabled(false);
    // The button goes through choose() and not straight to accept(), so that chosen_ is set before
    // the dialog closes. Without a current row the index is -1, which choose() ignores.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { choose(list_->indexOfTopLevelItem(list_->currentItem())); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { open_->setEnabled(current != nullptr); });
    connect(list_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { choose(list_->indexOfTopLevelItem(item)); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(640, 360);
    // Selecting the first row emits currentItemChanged, which enables the open button; done before
    // the connection above, it would leave the button disabled.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));
    list_->setFocus();
}

// An index outside the list gives an empty list of texts, as topLevelItem() returns null for it.
QStringList CopiesDialog::row(int index) const
{
    const QTreeWidgetItem *item = list_->topLevelItem(index);
    if (!item)
        return {};
    return {item->text(0), item->text(1), item->text(2)};
}

int CopiesDialog::rows() const
{
    return list_->topLevelItemCount();
}

QString CopiesDialog::summary() const
{
    return summary_->text();
}

// With three copies the indexes 0 to 2 are taken; -1 or 3 leaves the dialog open and chosen_ as it
// was.
void CopiesDialog::choose(int index)
{
    if (index < 0 || index >= paths_.size())
        return;
    chosen_ = paths_.at(index);
    accept();
}
