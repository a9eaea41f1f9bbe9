#pragma once

// FakeHub: a USB hub of boards in the test's own process, for the command line's scheduler
// (cli/plan.h) and its board jobs. Each board sits under a device name; every port the program
// makes (Setup::makePort) is a HubPort that opens whichever board its device names. A board
// answers as the simulator does (docs/simulator.md): its line CR LF a boot delay after each open,
// and after every "Z" once booted; it stores a write's 146 bytes and sends them back from then on,
// in its own column order. Every open, piece and store is logged in order, with its time.
//
//   FakeHub hub;
//   setup.listPorts = [&] { return hub.ports(); };
//   setup.makePort = [&] { return hub.makePort(); };
//   hub.plug("/dev/ttyUSB0");

#include "fakeport.h"
#include "settingsfixtures.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class FakeHub;

struct HubBoard {
    QString device;
    QByteArray line = fixtures::receivedLine();
    bool silent = false;  // answers nothing
    int bootDelayMs = 5;
    QByteArray received;  // every byte written to it, "Z" included
    QByteArrayList pieces; // every write but the reply ticks' "Z", as it came
    QByteArray incoming;   // the write being stored
    int stores = 0;
    int opens = 0;
    bool present = true;
};

class HubPort : public FakePort
{
public:
    explicit HubPort(FakeHub *hub) : hub_(hub) {}
    ~HubPort() override;

    QString listPorts() const override;
    void open() override;
    void close() override
    {
        FakePort::close();
        board_.reset();
    }
    bool write(QByteArrayView bytes) override;
    // The board of this port went away while it was open.
    void lost()
    {
        board_.reset();
        vanish();
    }

private:
    void answer();

    FakeHub *hub_;
    std::shared_ptr<HubBoard> board_;
    bool booted_ = false;
};

class FakeHub
{
public:
    // The ports the system lists: the boards plugged in, in device name order.
    QStringList ports() const
    {
        QStringList names;
        for (const auto &[device, board] : boards_)
            if (board->present)
                names.append(device);
        return names;
    }

    std::shared_ptr<HubBoard> plug(const QString &device)
    {
        auto board = std::make_shared<HubBoard>();
        board->device = device;
        boards_[device] = board;
        log(QStringLiteral("plug ") + device);
        return board;
    }

    void unplug(const QString &device)
    {
        const auto found = boards_.find(device);
        if (found == boards_.end())
            return;
        found->second->present = false;
        boards_.erase(found);
        for (HubPort *port : open_)
            if (port->isActive() && port->device() == device)
                port->lost();
        log(QStringLiteral("unplug ") + device);
    }

    std::unique_ptr<quorvex::PortInterface> makePort() { return std::make_unique<HubPort>(this); }

    std::shared_ptr<HubBoard> board(const QString &device) const
    {
        const auto found = boards_.find(device);
        return found == boards_.end() ? nullptr : found->second;
    }

    // What happened, in order: "plug D", "open D", "piece D N", "stored D", "unplug D".
    QStringList events;
    // The time of each piece since the hub was made, by device.
    std::map<QString, QList<qint64>> pieceTimes;
    // Called after each event is logged.
    std::function<void(const QString &)> onEvent;

    void log(const QString &event)
    {
        events.append(event);
        if (onEvent)
            onEvent(event);
    }
    qint64 now() const { return clock_.elapsed(); }

    std::map<QString, std::shared_ptr<HubBoard>> boards_;
    std::vector<HubPort *> open_;

private:
    QElapsedTimer clock_ = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
};

inline HubPort::~HubPort()
{
    std::erase(hub_->open_, this);
}

inline QString HubPort::listPorts() const
{
    return hub_->ports().join(u',');
}

inline void HubPort::open()
{
    board_ = hub_->board(device());
    if (!board_)
        openError = quorvex::SerialError("No such file or directory", device(), std::nullopt);
    FakePort::open();
    if (std::find(hub_->open_.begin(), hub_->open_.end(), this) == hub_->open_.end())
        hub_->open_.push_back(this);
    ++board_->opens;
    hub_->log(QStringLiteral("open ") + device());
    // Answered like a board the open has just restarted.
    booted_ = false;
    const std::weak_ptr<HubBoard> opened = board_;
    QTimer::singleShot(board_->bootDelayMs, this, [this, opened] {
        const auto board = opened.lock();
        if (!board || board != board_ || !isActive())
            return;
        booted_ = true;
        answer();
    });
}

inline bool HubPort::write(QByteArrayView bytes)
{
    if (!FakePort::write(bytes))
        return false;
    if (!board_)
        return true;
    const QByteArray data = bytes.toByteArray();
    board_->received += data;
    // Reply ticks ("Z" alone) come between writes; everything else is part of a write.
    if (board_->incoming.isEmpty() && data.count('Z') == data.size()) {
        if (booted_)
            QMetaObject::invokeMethod(this, [this] { answer(); }, Qt::QueuedConnection);
        return true;
    }
    board_->pieces.append(data);
    hub_->pieceTimes[device()].append(hub_->now());
    hub_->log(QStringLiteral("piece %1 %2").arg(device()).arg(board_->pieces.size()));
    board_->incoming += data;
    if (board_->incoming.size() >= 146) {
        const QByteArray sent = board_->incoming.left(146);
        board_->incoming.remove(0, 146);
        board_->line = sent.left(108) + sent.mid(142, 4) + sent.mid(108, 34);
        ++board_->stores;
        hub_->log(QStringLiteral("stored ") + device());
    }
    return true;
}

inline void HubPort::answer()
{
    if (board_ && isActive() && !board_->silent)
        receive(board_->line + "\r\n");
}
