#pragma once

// Answers the program's modal message boxes while a test drives the windows, and records what
// they said. The boxes are real: their modal loops run, timers keep ticking meanwhile.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class MessageBoxes : public QObject
{
public:
    explicit MessageBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok) : m_answer(answer)
    {
        m_poll.setInterval(5);
        connect(&m_poll, &QTimer::timeout, this, [this] { answerOpenBox(); });
        m_poll.start();
    }

    QStringList texts; // every box's text, in the order they were shown
    QStringList titles;
    int heldOpenMs = 0; // keep each box open this long before answering (ticks go on meanwhile)
    // Called with each box, once, inside its modal loop, as soon as it is seen open.
    std::function<void(QMessageBox *)> inspect;

    void setAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

private:
    void answerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == m_current)
            return;
        m_current = box;
        texts << box->text();
        titles << box->windowTitle();
        if (inspect)
            inspect(box);
        QTimer::singleShot(heldOpenMs, box, [this, box] {
            QAbstractButton *button = box->button(m_answer);
            if (!button)
                button = box->button(QMessageBox::Ok);
            // A question the test gave no answer for gets its safe answer.
            if (!button)
                button = box->escapeButton();
            m_current = nullptr;
            button->click();
        });
    }

    QTimer m_poll;
    QMessageBox *m_current = nullptr;
    QMessageBox::StandardButton m_answer;
};
