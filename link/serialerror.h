#pragma once

// Why a port did not open, as PortInterface promises it: the sessions and their callers say it
// without knowing which port class threw it.

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>

namespace quorvex {

// what() carries the system's own reason (e.g. "No such file or directory"), in UTF-8. An open
// that failed also says which device it was and whether the user lacks the right to use it.
class SerialError : public std::runtime_error
{
public:
    using runtime_error::runtime_error;

    // Who may use a device node that the user may not read and write.
    struct DeniedDevice {
        QString group;            // the group that owns the node, by name
        bool groupMayReadWrite;   // joining that group would give access
        QString user;             // the login name to add to that group
    };

    SerialError(const std::string &reason, QString device, std::optional<DeniedDevice> denied, bool busy = false)
        : runtime_error(reason), device_(std::move(device)), denied_(std::move(denied)), busy_(busy)
    {
    }

    QString device() const { return device_; }
    // Set only when the open failed because the user may not read and write the device node;
    // never on Windows, and never for a device that another program holds locked.
    const std::optional<DeniedDevice> &denied() const { return denied_; }
    // The user may use the device, but another program holds it (its lock file, or on Windows its
    // handle): closing that program is the remedy, not a group or a driver.
    bool busy() const { return busy_; }

private:
    QString device_;
    std::optional<DeniedDevice> denied_;
    bool busy_ = false;
};

} // namespace quorvex
