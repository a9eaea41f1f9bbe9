/*
 * Sets up the main window's controls from two constant tables, one for geometry and one for
 * accessible names, hints and tab order. Both public functions find controls by object name among
 * the window's direct children, so these must be created and named beforehand. placeControls
 * applies the geometry rows, then derives the caption positions from the placed boxes.
 * describeControls walks the help rows in order, links controls to their labels and to one
 * another, and returns the last one, from which a caller can extend the tab chain. Label texts and
 * translations are read during the calls, so the language must be set by then.
 */
#include "mainwindowlayout.h"

#include "controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace mainwindowlayout {

namespace {

// Where every control stands on the 816 x 766 design surface, before the window fits itself
// to its visible controls (which moves them all 12 px up). One row per control.
struct Place {
    // The object name control() searches for; it must match exactly, and renaming a widget means
    // changing it in these tables too.
    const char *name;
    int left, top, width, height;
};
// The rows are independent of one another, so their order has no effect. A box listed in
// kCaptioned needs a row here, because its caption is placed from the position this table gives
// it.
constexpr Place kLayout[] = {
    {"Label1", 12, 12, 734, 36},
    {"idioma", 614, 12, 132, 33},
    {"btCarregarConf", 12, 60, 736, 38},
    {"Label5", 12, 96, 734, 26},
    {"bar", 264, 104, 482, 30},
    {"Label19", 15, 108, 227, 21},
    {"Label4", 12, 114, 736, 26},
    {"Label6", 12, 156, 270, 37},
    {"SmartBeacon", 404, 168, 220, 29},
    {"Label7", 171, 204, 42, 25},
    {"Label8", 255, 204, 84, 25},
    {"Label9", 404, 204, 200, 25},
    {"indicativo", 12, 232, 120, 33},
    {"Label2", 144, 237, 8, 29},
    {"ssid", 171, 232, 75, 33},
    {"wide", 255, 232, 134, 33},
    {"intervalo", 404, 232, 99, 33},
    {"Label10", 516, 237, 78, 25},
    {"posicaofixa", 636, 228, 98, 29},
    {"comentario", 12, 300, 376, 33},
    {"lat", 404, 300, 164, 33},
    {"long", 572, 300, 172, 33},
    {"Label23", 15, 348, 53, 25},
    {"Label22", 404, 348, 124, 25},
    {"tabela", 12, 372, 81, 33},
    {"simbolo", 108, 372, 84, 33},
    {"Button1", 204, 372, 184, 34},
    {"preamble", 404, 372, 148, 33},
    {"Label11", 560, 366, 183, 38},
    {"Label13", 12, 420, 313, 30},
    {"Label14", 15, 456, 89, 24},
    {"Label15", 344, 456, 64, 25},
    {"Label16", 484, 456, 56, 25},
    {"Label17", 606, 456, 137, 25},
    {"potencia", 15, 480, 129, 33},
    {"Label18", 244, 483, 73, 24},
    {"dir", 340, 480, 135, 33},
    {"gain", 484, 480, 112, 33},
    {"alt", 606, 480, 140, 33},
    {"Label12", 15, 528, 139, 30},
    {"tensao", 996, 552, 200, 47},
    {"temperatura", 15, 564, 514, 29},
    {"Button2", 12, 600, 734, 50},
    {"Label21", 936, 624, 154, 25},
    {"Button3", 12, 648, 231, 30},
    {"Label3", 0, 651, 756, 26},
    {"Label20", 684, 651, 60, 22},
};

// What each control is called for a screen reader and the hint the mouse shows over it. The
// name is the text of the label that stands with the control (its own caption when it has one);
// the hint is also the control's accessible description. Tab order is the order of the rows,
// which is the window's reading order: by rows, top to bottom, each row left to right.
struct Help {
    const char *control;
    const char *label; // the label widget that names the control; nullptr: its own caption
    // Null leaves the control without a hint from here.
    const char *tip;
};
// QT_TRANSLATE_NOOP only marks a sentence for the catalogues and leaves it in Portuguese;
// describeControls translates it later under the same context, "mainwindowlayout". The sentence is
// its own lookup key: after a change here the catalogues must follow, or the Portuguese text is
// shown in the other languages.
const Help kHelp[] = {
    {"idioma", nullptr, nullptr},
    {"btCarregarConf", nullptr, nullptr},
    {"SmartBeacon", nullptr,
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Com o SmartBeacon, o rastreador ajusta as transmissões da posição ao movimento: mais "
                       "frequentes em velocidade e nas curvas, raras quando parado. Desmarque para transmitir no "
                       "intervalo fixo.")},
    {"indicativo", "indicativoLabel",
     QT_TRANSLATE_NOOP("mainwindowlayout", "Indicativo de chamada da estação, até 6 caracteres, sem o SSID.")},
    {"ssid", "Label7",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Número de 0 a 15 que distingue as estações de um mesmo indicativo. Costuma-se usar 9 para a "
                       "estação móvel principal e 12 para rastreadores que só transmitem.")},
    {"wide", "Label8",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Caminho de repetição do pacote: em WIDEn-N, N é o número de saltos pedidos (WIDE2-2, dois; "
                       "WIDE3-3, três). WIDE1-1 é repetido por qualquer digipeater, inclusive os de preenchimento; "
                       "WIDE2-1, só pelos de grande área.")},
    {"intervalo", "Label9",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Tempo entre duas transmissões da posição, em segundos (20 a 999). Só vale com o SmartBeacon "
                       "desmarcado.")},
    {"posicaofixa", nullptr,
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "QTH é o local da estação. Marcado, o rastreador transmite como posição a latitude e a "
                       "longitude digitadas abaixo; só pode ser marcado com o SmartBeacon desmarcado.")},
    {"comentario", "comentarioLabel",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Texto livre transmitido junto com a posição: até 50 caracteres e 96 bytes (letras "
                       "acentuadas ocupam dois bytes).")},
    {"lat", "latLabel",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Latitude do QTH fixo em graus decimais, com ponto. Negativa ao sul do equador, como "
                       "-23.558.")},
    {"long", "longLabel",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Longitude do QTH fixo em graus decimais, com ponto. Negativa a oeste de Greenwich, como "
                       "-51.054.")},
    {"tabela", "Label23",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Tabela de símbolos APRS: \"/\" é a primária e \"\\\" a alternativa. O botão \"ver tabela\" "
                       "mostra as duas.")},
    {"simbolo", "simboloLabel",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Caractere que escolhe o símbolo na tabela, como \">\" para carro ou \"[\" para pessoa na "
                       "primária. O botão \"ver tabela\" mostra todos os símbolos.")},
    {"Button1", nullptr,
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Mostra os símbolos APRS das tabelas primária (\"/\") e alternativa (\"\\\"), com o "
                       "caractere de cada um.")},
    {"preamble", "Label22",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Duração do sinal de abertura transmitido antes dos dados (preâmbulo AFSK). Um rádio "
                       "acionado por VOX demora a entrar em transmissão e perderia o início do pacote: por isso "
                       "pede valores maiores, de 500 a 800.")},
    {"potencia", "Label14",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Potência do transmissor em watts, como o APRS a anuncia no PHG. Com a altura e o ganho, dá "
                       "o alcance estimado da estação no mapa.")},
    {"dir", "Label15",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Direção de maior ganho da antena; \"Omnidir\" para antena omnidirecional. No mapa, desloca "
                       "o círculo de alcance para esse lado.")},
    {"gain", "Label16",
     QT_TRANSLATE_NOOP("mainwindowlayout", "Ganho da antena em dB, em relação à antena isotrópica (dBi).")},
    {"alt", "Label17",
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Altura da antena acima do terreno médio ao redor, não acima do solo nem do nível do mar. "
                       "Cada opção dobra a anterior, como no PHG do APRS.")},
    {"tensao", nullptr, nullptr},
    {"temperatura", nullptr,
     QT_TRANSLATE_NOOP("mainwindowlayout",
                       "Faz o rastreador transmitir também a tensão, a temperatura e a umidade medidas na placa, "
                       "como telemetria.")},
    {"Button2", nullptr, nullptr},
    {"Button3", nullptr, nullptr},
};

// The labels of the edit boxes stand directly above them, left-aligned, 25 px high, 3 px above.
constexpr int kEditLabelHeight = 25;
// For "indicativo", whose top is 232, the caption starts at 232 - 3 - 25 = 204, level with Label7,
// Label8 and Label9 in the table; for "lat" it is 300 - 28 = 272.
constexpr int kEditLabelGap = 3;

// The edit boxes whose caption stands above them.
const char *const kCaptioned[] = {"indicativo", "comentario", "simbolo", "lat", "long"};

// Finds a direct child by both name and type: a widget that has the name but is no T is not found,
// nor is one nested inside another control. Callers use the result without testing it, so each
// name passed in must belong to an existing child. Q_ASSERT checks this in debug builds only.
template <typename T>
T *control(QWidget &window, const char *name)
{
    auto *found = window.findChild<T *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(found);
    return found;
}

} // namespace

// Calling it again puts the controls back on their design coordinates, undoing any shift made
// since.
void placeControls(QWidget &window)
{
    for (const Place &p : kLayout)
        control<QWidget>(window, p.name)->setGeometry(p.left, p.top, p.width, p.height);
    // Runs after the geometry loop because it reads the boxes' final x and y.
    for (const char *name : kCaptioned) {
        const QWidget *box = control<QWidget>(window, name);
        // The caption's object name is the box's name plus "Label": "lat" has "latLabel".
        auto *caption = window.findChild<QLabel *>(QLatin1String(name) + QLatin1String("Label"),
                                                   Qt::FindDirectChildrenOnly);
        Q_ASSERT(caption);
        // Sizes the caption to its present text and font; the next call keeps that width and
        // replaces only the height. If the text or font changes afterwards, the width is stale
        // until this runs again.
        caption->adjustSize();
        caption->setGeometry(box->x(), box->y() - kEditLabelGap - kEditLabelHeight, caption->width(),
                             kEditLabelHeight);
    }
}

QWidget *describeControls(QWidget &window)
{
    QWidget *previous = nullptr;
    for (const Help &h : kHelp) {
        QWidget *widget = control<QWidget>(window, h.control);
        if (h.label) {
            auto *label = control<QLabel>(window, h.label);
            // As the label's buddy, the control receives the focus when a shortcut in the label's
            // text is pressed.
            label->setBuddy(widget);
            QString name = label->text().trimmed();
            // Trimmed first, so that the colon is the last character even with spaces after it:
            // "SSID: " is announced as "SSID". One colon at most is removed.
            if (name.endsWith(u':'))
                name.chop(1);
            widget->setAccessibleName(name);
        }
        // Translated at this moment, so a hint stays in the old language after a switch until this
        // function is called again.
        if (h.tip)
            toolkit::setHint(widget, QCoreApplication::translate("mainwindowlayout", h.tip));
        // setTabOrder puts the second widget right after the first, so the pairs must be linked
        // from the front: idioma to btCarregarConf, then btCarregarConf to SmartBeacon, and so on.
        // The first row has no predecessor and makes no call.
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
    // The control of the last row, Button3 as the table stands.
    return previous;
}

} // namespace mainwindowlayout
