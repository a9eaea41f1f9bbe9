/*
 * Offers serial port names in a modal dialog and hands the picked one to the main window, which
 * opens it. The main window calls offer before each exec and listens to chosen only while exec
 * runs. Its handler either accepts the dialog or leaves it open for another pick. The details
 * travel as item data, so currentText stays a bare port name.
 */
#include "Unit3.h"

#include "messagebox.h"
#include "pictures.h"
#include "words.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyledItemDelegate>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

TForm3 *Form3 = nullptr;

namespace {

// The open list shows each name with what the system says of its port; the closed box, the name.
class PortDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call fills option->text from the item, so it must run before the details are
        // appended.
        QStyledItemDelegate::initStyleOption(option, index);
        const QString details = index.data(TForm3::kDetailsRole).toString();
        if (!details.isEmpty())
            option->text += QStringLiteral("  —  ") + details;
    }
};

} // namespace

TForm3::TForm3(QWidget *parent)
    : QDialog(parent)
{
    Form3 = this;
    setObjectName(QStringLiteral("Form3"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Portas"));
    setModal(true);

    Label1 = new QLabel(tr("Selecione a Porta Serial:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(8, 8, 176, 17);

    portas = new QComboBox(this);
    portas->setObjectName(QStringLiteral("portas"));
    portas->setGeometry(8, 24, 176, 23);
    // The combo box does not own its delegate; the parent given here deletes it.
    portas->setItemDelegate(new PortDelegate(portas));
    describePorts = [](const QStringList &names) { return quorvex::SerialPort::describePorts(names); };

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(8, 56, 176, 25);
    // A dialog's buttons are auto-default unless told otherwise, and Enter in the list would then
    // press OK.
    Button1->setAutoDefault(false);

    Label1->setBuddy(portas);
    portas->setAccessibleName(tr("Selecione a Porta Serial"));
    setTabOrder(portas, Button1);
    setFixedSize(192, 88);
    move(370, 282);

    connect(Button1, &QPushButton::clicked, this, [this] { toolkit::guarded([this] { Button1Click(); }); });
}

void TForm3::showEvent(QShowEvent *event)
{
    // The icon is decoded when the chooser is first shown: most runs never show it.
    if (!testAttribute(Qt::WA_SetWindowIcon))
        setWindowIcon(toolkit::smallWindowIcon());
    QDialog::showEvent(event);
}

void TForm3::offer(const QStringList &ports)
{
    portas->clear();
    portas->addItems(ports);
    // Calling an empty std::function throws, so without a describer the names are offered alone.
    const QList<quorvex::SerialPort::PortDetails> details = describePorts ? describePorts(ports) : QList<quorvex::SerialPort::PortDetails>();
    int widest = 0;
    // Stops at the shorter list: with three ports and two details, the third shows its name only.
    for (int i = 0; i < ports.size() && i < details.size(); ++i) {
        const QString text = words::portDetailsText(ports.at(i), details.at(i));
        portas->setItemData(i, text, kDetailsRole);
        portas->setItemData(i, text, Qt::ToolTipRole);
        // Measures the same text PortDelegate draws, so the separator must match there; a widest
        // line of 300 gives the list at least 340.
        widest = std::max(widest, portas->fontMetrics().horizontalAdvance(ports.at(i) + QStringLiteral("  —  ") + text));
    }
    // The open list is as wide as its longest line; the box keeps its place and size.
    portas->view()->setMinimumWidth(widest + 40);
    // Adding items to an empty box selects the first, so this clears it and OK does nothing until
    // the user picks.
    portas->setCurrentIndex(-1);
}

void TForm3::Button1Click()
{
    if (portas->currentIndex() < 0)
        return;
    // The connected handler runs inside this emit, so the dialog may already be accepted when it
    // returns.
    emit chosen(portas->currentText());
}
