// Every caption the windows show fits its control in each language, with the window's own font:
// labels (wrapped ones by their wrapped height), buttons, check boxes and every entry of every
// list. The windows keep their fixed geometry; a translation that does not fit is reworded. The
// suite runs at the screen's scale and again at twice it (QT_SCALE_FACTOR=2).

#include "copiesdialog.h"
#include "language.h"
#include "startup.h"
#include "windows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cmath>

using language::Language;
Q_DECLARE_METATYPE(Language)

namespace {

// The caption as drawn: a single "&" marks the shortcut and is not drawn.
QString drawn(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// What does not fit in one control, or nothing.
QString misfit(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    const QString where = w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className())
                          + QStringLiteral(")");
    const auto tooBig = [&](const QString &text, QSize need, QSize room) {
        if (need.width() <= room.width() && need.height() <= room.height())
            return QString();
        return QStringLiteral("%1: \"%2\" needs %3x%4, has %5x%6")
            .arg(where, text)
            .arg(need.width())
            .arg(need.height())
            .arg(room.width())
            .arg(room.height());
    };
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const QString text = label->text();
        if (text.isEmpty())
            return {};
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            if (label->wordWrap())
                document.setTextWidth(room.width());
            const QSize need(int(std::ceil(label->wordWrap() ? document.size().width() : document.idealWidth())),
                             int(std::ceil(document.size().height())));
            return tooBig(document.toPlainText(), need, room.size());
        }
        const int flags = int(label->alignment()) | Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect need = fm.boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000), flags,
                                           drawn(text));
        return tooBig(text, need.size(), room.size());
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(w)) {
        if (check->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        return tooBig(check->text(), fm.size(Qt::TextShowMnemonic, check->text()), room.size());
    }
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle *style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
        const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return tooBig(button->text(), QSize(text.width() + icon + 2 * (frame + margin), text.height() + 2 * frame),
                      button->size());
    }
    if (const auto *box = qobject_cast<const QComboBox *>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        for (int i = 0; i < box->count(); ++i) {
            const QString text = box->itemText(i);
            const int icon = box->itemIcon(i).isNull() ? 0 : box->iconSize().width() + 4;
            const QString problem = tooBig(text, QSize(fm.horizontalAdvance(text) + icon, fm.height()), room.size());
            if (!problem.isEmpty())
                return problem;
        }
    }
    return {};
}

// What does not fit among the controls a window shows.
QStringList misfits(QWidget *window)
{
    QStringList found;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QString problem = misfit(w);
        if (!problem.isEmpty())
            found << problem;
    }
    return found;
}

void addLanguageRows()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("pt") << Language::Portuguese;
    QTest::newRow("en") << Language::English;
    QTest::newRow("es") << Language::Spanish;
}

} // namespace


class tst_fit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startup::initialise(); // the window's font, as the program has it
    }
    void cleanupTestCase() { language::use(Language::Portuguese); }

    void theMainWindow_data() { addLanguageRows(); }
    void theMainWindow();
    void theMainWindowsChangingTexts_data();
    void theMainWindowsChangingTexts();
    void thePortChooser_data() { addLanguageRows(); }
    void thePortChooser();
    void theCopiesDialog_data() { addLanguageRows(); }
    void theCopiesDialog();
};

void tst_fit::theMainWindow()
{
    QFETCH(Language, language);
    language::use(language);
    Windows w;
    w.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
    const QStringList found = misfits(&w.form1);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    // The checks looked at the captions of the window, in its language.
    QVERIFY(w.form1.findChildren<QLabel *>().size() > 20);
}

// Texts a control shows in one state or another of a read or a write, each in its control.
void tst_fit::theMainWindowsChangingTexts_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("source"); // the Portuguese, in the main window's catalogue
    QTest::addColumn<QString>("after");  // what follows it on the control

    const struct {
        const char *control, *source, *after;
    } texts[] = {
        {"Label4", "lendo dados...", ""},
        {"Label4", "sem resposta do tracker", ""},
        {"Label4", "verificando a gravação...", ""},
        {"Label5", "Lendo Quorvex em ", "/dev/ttyUSB0"},
        {"Label5", "Tracker em: ", "/dev/ttyUSB0"},
        {"Label19", "Gravando dados na placa:", ""},
        {"Button2", "....... GRAVANDO DADOS NO TRACKER .......", ""},
        {"Button2", "3. Gravar Dados no Tracker", ""},
    };
    for (const auto &[code, language] : {std::pair{"pt", Language::Portuguese}, std::pair{"en", Language::English},
                                         std::pair{"es", Language::Spanish}}) {
        for (const auto &t : texts)
            QTest::addRow("%s %s \"%s\"", code, t.control, t.source)
                << language << QString::fromLatin1(t.control) << QString::fromUtf8(t.source)
                << QString::fromUtf8(t.after);
    }
}

void tst_fit::theMainWindowsChangingTexts()
{
    QFETCH(Language, language);
    QFETCH(QString, control);
    QFETCH(QString, source);
    QFETCH(QString, after);
    language::use(language);
    Windows w;
    w.form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form1));
    auto *widget = w.form1.findChild<QWidget *>(control, Qt::FindDirectChildrenOnly);
    QVERIFY(widget);
    const QString text = QCoreApplication::translate("TForm1", source.toUtf8().constData()) + after;
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else
        QFAIL("not a caption");
    QCOMPARE(misfit(widget), QString());
}

void tst_fit::thePortChooser()
{
    QFETCH(Language, language);
    language::use(language);
    Windows w;
    w.form3.offer({QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyACM0")});
    w.form3.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form3));
    const QStringList found = misfits(&w.form3);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_fit::theCopiesDialog()
{
    QFETCH(Language, language);
    language::use(language);
    Windows w;
    QTemporaryDir folder;
    CopiesDialog copies(folder.path(), quorvex::Settings{}, &w.form1);
    copies.show();
    QVERIFY(QTest::qWaitForWindowExposed(&copies));
    const QStringList found = misfits(&copies);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

QTEST_MAIN(tst_fit)
#include "tst_fit.moc"
