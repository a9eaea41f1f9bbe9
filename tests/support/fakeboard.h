#pragma once

// FakeBoardPort: a FakePort with a board behind it that answers as the board simulator does
// (docs/simulator.md), for window tests that walk a read and a write without a pseudo-terminal.
// A board is plugged in with the simulator's options that these tests use:
//
//   FakeBoardPort port;
//   port.plug({"--mode", "vanish-after", "--vanish-after", "46"});
//
// Modes: normal (the line CR LF after the boot delay from the open, and after every "Z" once
// booted), silent (nothing), silent-after-write (normal until a write is stored, then nothing), vanish-read (gone when
// the boot delay has passed, instead of answering), vanish-after (as normal, gone once --vanish-after bytes have come
// in).
// --boot-delay-ms is the delay from the open to the answer (300 ms by default, as the simulator's).
// --line is the line the board holds (the example line by default). Like the simulator, the board
// stores a write's 146 bytes (everything but the reply ticks' "Z") and sends them back from then on,
// in its own column order.

#include "fakeport.h"
#include "settingsfixtures.h"

#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class FakeBoardPort : public FakePort
{
public:
    struct Board {
        QString device;
        QString mode = QStringLiteral("normal");
        int bootDelayMs = 300;
        int vanishAfter = 1;
        QByteArray received; // every byte written to it since it was plugged in
        QByteArray line = fixtures::receivedLine();
        QByteArray incoming; // the write being stored
        int patchColumn = 0; // every write is stored with `patch` from this column on
        QByteArray patch;
        bool present = true;
        bool booted = false;
        bool stored = false; // a whole write has been stored
    };

    // A new board, the one port the system lists. False for an option these tests do not use.
    bool plug(const QStringList &options)
    {
        auto next = std::make_shared<Board>();
        next->device = QStringLiteral("/dev/fakeboard-%1").arg(++plugged_);
        for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
            const QString &name = options.at(i);
            const QString &value = options.at(i + 1);
            if (name == QLatin1String("--mode"))
                next->mode = value;
            else if (name == QLatin1String("--boot-delay-ms"))
                next->bootDelayMs = value.toInt();
            else if (name == QLatin1String("--vanish-after"))
                next->vanishAfter = value.toInt();
            else if (name == QLatin1String("--line"))
                next->line = value.toLatin1();
            else if (name == QLatin1String("--store-patch")) {
                next->patchColumn = value.section(u':', 0, 0).toInt();
                next->patch = QByteArray::fromHex(value.section(u':', 1).toLatin1());
            } else
                return false;
        }
        if (options.size() % 2 != 0)
            return false;
        board_ = next;
        ports = QStringList{board_->device};
        return true;
    }

    // The board goes as the simulator does on "vanish": the port, when open on it, is lost.
    void unplug()
    {
        if (!board_ || !board_->present)
            return;
        board_->present = false;
        if (isActive() && device() == board_->device)
            vanish();
    }

    // The board plugged in last; none before the first plug.
    const Board *board() const { return board_.get(); }

    void open() override
    {
        if (!board_ || !board_->present || device() != board_->device)
            openError = quorvex::SerialError("No such file or directory", device(), std::nullopt);
        FakePort::open();
        // Answered like a board the open has just restarted.
        const std::weak_ptr<Board> opened = board_;
        board_->booted = false;
        QTimer::singleShot(board_->bootDelayMs, this, [this, opened] {
            const auto board = opened.lock();
            if (!board || board != board_ || !board->present || !isActive())
                return;
            board->booted = true;
            if (board->mode == QLatin1String("vanish-read"))
                unplug();
            else
                answer();
        });
    }

    bool write(QByteArrayView bytes) override
    {
        if (!FakePort::write(bytes))
            return false;
        if (!board_ || !board_->present || device() != board_->device)
            return true;
        board_->received += bytes.toByteArray();
        if (board_->mode == QLatin1String("vanish-after") && board_->received.size() >= board_->vanishAfter) {
            // Gone once the bytes are in, as the simulator ends after reading them.
            QMetaObject::invokeMethod(
                this, [this] { unplug(); }, Qt::QueuedConnection);
            return true;
        }
        store(bytes);
        if (bytes.contains('Z') && board_->booted)
            QMetaObject::invokeMethod(
                this, [this] { answer(); }, Qt::QueuedConnection);
        return true;
    }

private:
    // Reply ticks ("Z" alone) come between writes; everything else is part of a write.
    void store(QByteArrayView bytes)
    {
        if (board_->incoming.isEmpty() && bytes.toByteArray().count('Z') == bytes.size())
            return;
        board_->incoming += bytes.toByteArray();
        if (board_->incoming.size() < 146)
            return;
        const QByteArray sent = board_->incoming.left(146);
        board_->incoming.remove(0, 146);
        board_->line = sent.left(108) + sent.mid(142, 4) + sent.mid(108, 34);
        if (board_->patchColumn > 0)
            board_->line.replace(board_->patchColumn - 1, board_->patch.size(), board_->patch);
        board_->stored = true;
    }

    void answer()
    {
        if (!board_ || !board_->present || !isActive() || board_->mode == QLatin1String("silent"))
            return;
        // silent-after-write: the board took a write and never speaks again.
        if (board_->mode == QLatin1String("silent-after-write") && board_->stored)
            return;
        receive(board_->line + "\r\n");
    }

    std::shared_ptr<Board> board_;
    int plugged_ = 0;
};
