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
#include <QTextLayout>

#include <algorithm>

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

// The lines a text is drawn in: its own, and for a wrapped one the lines its width breaks it into.
QStringList linesOf(const QString &text, const QFont &font, int width, bool wrap)
{
    if (!wrap)
        return text.split(u'\n');
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// Whether a text drawn in `room` with that alignment stays inside it: what a reader would see cut
// off. Up and down, the ink (the font's line box is taller than its letters); across, the ink and
// the advance together (a letter may reach a pixel past the room its font gives it, or leave that
// room blank, as the colon does): a line is cut when both go past the room. The lines stand
// lineSpacing() apart, the block placed as Qt places it.
QString inkOutside(const QFontMetrics &fm, const QStringList &lines, const QRect &room, Qt::Alignment alignment)
{
    const int block = int(lines.size() - 1) * fm.lineSpacing() + fm.height();
    int top = room.top();
    if (alignment & Qt::AlignBottom)
        top = room.bottom() + 1 - block;
    else if (alignment & Qt::AlignVCenter)
        top = room.top() + (room.height() - block) / 2;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty())
            continue;
        const QRect ink = fm.tightBoundingRect(line);
        const int advance = fm.horizontalAdvance(line);
        int left = room.left();
        if (alignment & Qt::AlignRight)
            left = room.right() + 1 - advance;
        else if (alignment & Qt::AlignHCenter)
            left = room.left() + (room.width() - advance) / 2;
        const int baseline = top + int(i) * fm.lineSpacing() + fm.ascent();
        const int inkLeft = left + std::max(0, ink.left());
        const int inkRight = left + std::min(advance, ink.left() + ink.width());
        const QRect drawnInk(inkLeft, baseline + ink.top(), inkRight - inkLeft, ink.height());
        if (!room.contains(drawnInk))
            return QStringLiteral("\"%1\" has its ink at %2,%3 %4x%5, its room is %6,%7 %8x%9")
                .arg(line)
                .arg(drawnInk.x())
                .arg(drawnInk.y())
                .arg(drawnInk.width())
                .arg(drawnInk.height())
                .arg(room.x())
                .arg(room.y())
                .arg(room.width())
                .arg(room.height());
    }
    return {};
}

// What is cut off in one control, or nothing.
QString misfit(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    const QString where = w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className())
                          + QStringLiteral("): ");
    const auto said = [&](const QString &problem) { return problem.isEmpty() ? problem : where + problem; };
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const QString text = label->text();
        if (text.isEmpty())
            return {};
        const int margin = label->margin();
        const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(text);
            return said(inkOutside(fm, linesOf(document.toPlainText(), label->font(), room.width(), label->wordWrap()),
                                   room, label->alignment()));
        }
        return said(inkOutside(fm, linesOf(drawn(text), label->font(), room.width(), label->wordWrap()), room,
                               label->alignment()));
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(w)) {
        if (check->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QRect room = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        return said(inkOutside(fm, {drawn(check->text())}, room, Qt::AlignLeft | Qt::AlignVCenter));
    }
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        const QStyle *style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) / 2;
        QRect room = button->rect().adjusted(frame + margin, frame, -frame - margin, -frame);
        if (!button->icon().isNull())
            room.setLeft(room.left() + button->iconSize().width() + 4);
        return said(inkOutside(fm, {drawn(button->text())}, room, Qt::AlignCenter));
    }
    if (const auto *box = qobject_cast<const QComboBox *>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        const QRect room =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        for (int i = 0; i < box->count(); ++i) {
            QRect itemRoom = room;
            if (!box->itemIcon(i).isNull())
                itemRoom.setLeft(itemRoom.left() + box->iconSize().width() + 4);
            const QString problem = inkOutside(fm, {box->itemText(i)}, itemRoom, Qt::AlignLeft | Qt::AlignVCenter);
            if (!problem.isEmpty())
                return said(problem);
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
