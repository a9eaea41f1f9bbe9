/*
 * Drives a Win32 serial port from two threads: the owner's thread configures, opens, writes and
 * closes, while a worker started by open() polls the driver for received bytes. The worker appends
 * them to received_ under mutex_ and queues takeReceived() to the owner's thread, which announces
 * them with readyRead(); readAll() then empties the buffer. A failed read travels the same way
 * through readFailure_ and takeReadFailure(), and ends the worker. The port still counts as open
 * after that, until close() has joined the worker and released the handles.
 */
#include "winserialport.h"

#include <QMutexLocker>

#include <windows.h>

#include <string>
#include <utility>

namespace quorvex {

namespace {

HANDLE handleOf(void *handle)
{
    return static_cast<HANDLE>(handle);
}

QString systemMessage(DWORD code)
{
    wchar_t *text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address
    // through the cast pointer, hence the LocalFree below. System messages end in a line break,
    // which trimmed() takes off. Code 31, had it no text, would show as 0x0000001f.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    // A code the system has no words for is shown as its number, which is what a search finds.
    QString message = length ? QString::fromWCharArray(text, int(length)).trimmed()
                             : QStringLiteral("0x%1").arg(code, 8, 16, QChar(u'0'));
    if (text)
        LocalFree(text);
    return message;
}

// "COM3" is a DOS device name; COM10 and above open only through the device namespace, and
// the short ones open there too.
std::wstring devicePath(const QString &name)
{
    // "COM10" becomes "\\.\COM10"; a name that already has the prefix stays as it is.
    const QString prefix = QStringLiteral("\\\\.\\");
    return (name.startsWith(prefix) ? name : prefix + name).toStdWString();
}

} // namespace

WinSerialPort::WinSerialPort(QObject *parent)
    : QObject(parent)
{
}

WinSerialPort::~WinSerialPort()
{
    // The reader works on this object, and destroying a std::thread that is still joinable
    // terminates the program, so it has to be joined here.
    close();
}

void WinSerialPort::setPortName(const QString &name)
{
    name_ = name;
}

QString WinSerialPort::portName() const
{
    return name_;
}

bool WinSerialPort::setBaudRate(qint32 baudRate)
{
    // Only stored, so nothing can be refused here: a rate the driver does not accept shows up in
    // open(), when SetCommState fails.
    baudRate_ = baudRate;
    return true;
}

bool WinSerialPort::setDataBits(QSerialPort::DataBits dataBits)
{
    dataBits_ = dataBits;
    return true;
}

bool WinSerialPort::setParity(QSerialPort::Parity parity)
{
    parity_ = parity;
    return true;
}

bool WinSerialPort::setStopBits(QSerialPort::StopBits stopBits)
{
    stopBits_ = stopBits;
    return true;
}

bool WinSerialPort::setFlowControl(QSerialPort::FlowControl flowControl)
{
    flowControl_ = flowControl;
    return true;
}

// Turns a system error code into a QSerialPort error. The fallback also tells which call failed,
// because the same code means different things: ERROR_ACCESS_DENIED is a PermissionError while
// opening, but a ResourceError (the device is gone) during a read or write.
void WinSerialPort::setSystemError(unsigned long code, QSerialPort::SerialPortError fallback)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        error_ = fallback == QSerialPort::OpenError ? QSerialPort::DeviceNotFoundError : fallback;
        break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        error_ = fallback == QSerialPort::OpenError ? QSerialPort::PermissionError : QSerialPort::ResourceError;
        break;
    case ERROR_DEVICE_REMOVED:
    case ERROR_BAD_COMMAND:
    case ERROR_GEN_FAILURE:
    case ERROR_OPERATION_ABORTED:
        error_ = fallback == QSerialPort::OpenError ? fallback : QSerialPort::ResourceError;
        break;
    default:
        error_ = fallback;
        break;
    }
    errorString_ = systemMessage(code);
}

bool WinSerialPort::open(QIODevice::OpenMode mode)
{
    Q_UNUSED(mode); // the program always reads and writes
    close();
    clearError();

    // Share mode 0 makes the port exclusive. FILE_FLAG_OVERLAPPED lets write() on the owner's
    // thread proceed while the reader has a read outstanding; on a synchronous handle the two
    // would wait for each other.
    HANDLE handle = CreateFileW(devicePath(name_).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        setSystemError(GetLastError(), QSerialPort::OpenError);
        return false;
    }

    DCB dcb{};
    dcb.DCBlength = sizeof(dcb);
    // Starting from the driver's current state keeps valid values in the fields that are not set
    // below.
    bool ok = GetCommState(handle, &dcb);
    if (ok) {
        dcb.BaudRate = DWORD(baudRate_);
        dcb.ByteSize = BYTE(dataBits_);
        switch (parity_) {
        case QSerialPort::EvenParity: dcb.Parity = EVENPARITY; break;
        case QSerialPort::OddParity: dcb.Parity = ODDPARITY; break;
        case QSerialPort::SpaceParity: dcb.Parity = SPACEPARITY; break;
        case QSerialPort::MarkParity: dcb.Parity = MARKPARITY; break;
        default: dcb.Parity = NOPARITY; break;
        }
        dcb.fParity = dcb.Parity != NOPARITY;
        dcb.StopBits = stopBits_ == QSerialPort::TwoStop ? TWOSTOPBITS
                       : stopBits_ == QSerialPort::OneAndHalfStop ? ONE5STOPBITS
                                                                  : ONESTOPBIT;
        dcb.fBinary = TRUE;
        // A line error must not stop every later read until someone clears it.
        dcb.fAbortOnError = FALSE;
        dcb.fNull = FALSE;
        dcb.fErrorChar = FALSE;
        const bool hardware = flowControl_ == QSerialPort::HardwareControl;
        const bool software = flowControl_ == QSerialPort::SoftwareControl;
        dcb.fOutxCtsFlow = hardware;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDsrSensitivity = FALSE;
        // DTR and RTS start low; the owner raises them with setDataTerminalReady() and
        // setRequestToSend(). With hardware flow control the driver itself moves RTS.
        dcb.fRtsControl = hardware ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_DISABLE;
        dcb.fDtrControl = DTR_CONTROL_DISABLE;
        dcb.fOutX = software;
        dcb.fInX = software;
        ok = SetCommState(handle, &dcb);
    }
    // Every read returns at once with whatever the driver holds, nothing included: the reader
    // asks again, so no read is ever left waiting on the driver.
    COMMTIMEOUTS timeouts{};
    // MAXDWORD counts as "return at once" only together with zero total read timeouts, which the
    // initialiser provides. The write timeouts are zero as well, so the driver sets no limit and
    // write() has to keep its own.
    timeouts.ReadIntervalTimeout = MAXDWORD;
    ok = ok && SetCommTimeouts(handle, &timeouts);
    if (!ok) {
        // The code is fetched before CloseHandle, which could replace it.
        setSystemError(GetLastError(), QSerialPort::OpenError);
        CloseHandle(handle);
        return false;
    }

    // Both handles must be in place before the thread starts, since readLoop() copies them first
    // thing. The event is manual-reset, so once set it stays set for whichever wait the reader
    // reaches next.
    handle_ = handle;
    stopEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    reader_ = std::thread(&WinSerialPort::readLoop, this);
    return true;
}

void WinSerialPort::close()
{
    if (!handle_)
        return;
    // The order matters: signal, join, and only then close the handles, because the reader uses
    // both until it returns. If it has already ended after a failed read, the join returns at
    // once.
    SetEvent(handleOf(stopEvent_));
    if (reader_.joinable())
        reader_.join();
    CloseHandle(handleOf(handle_));
    CloseHandle(handleOf(stopEvent_));
    handle_ = nullptr;
    stopEvent_ = nullptr;
    // Unread bytes do not survive into the next open. Zeroing readFailure_ disarms a
    // takeReadFailure() that is still queued, even if the port is open again by the time it runs.
    // notifyPending_ is left alone: the queued takeReceived() resets it.
    const QMutexLocker lock(&mutex_);
    received_.clear();
    readFailure_ = 0;
}

bool WinSerialPort::isOpen() const
{
    return handle_ != nullptr;
}

QSerialPort::SerialPortError WinSerialPort::error() const
{
    return error_;
}

QString WinSerialPort::errorString() const
{
    return errorString_;
}

void WinSerialPort::clearError()
{
    error_ = QSerialPort::NoError;
    errorString_.clear();
}

bool WinSerialPort::setDataTerminalReady(bool on)
{
    if (!handle_) {
        error_ = QSerialPort::NotOpenError;
        return false;
    }
    if (EscapeCommFunction(handleOf(handle_), on ? SETDTR : CLRDTR))
        return true;
    // Ports without modem lines (a pseudo-terminal under Wine) refuse it.
    error_ = QSerialPort::UnsupportedOperationError;
    errorString_ = systemMessage(GetLastError());
    return false;
}

bool WinSerialPort::setRequestToSend(bool on)
{
    if (!handle_) {
        error_ = QSerialPort::NotOpenError;
        return false;
    }
    if (EscapeCommFunction(handleOf(handle_), on ? SETRTS : CLRRTS))
        return true;
    error_ = QSerialPort::UnsupportedOperationError;
    errorString_ = systemMessage(GetLastError());
    return false;
}

bool WinSerialPort::clear(QSerialPort::Directions directions)
{
    if (!handle_)
        return false;
    DWORD flags = 0;
    if (directions & QSerialPort::Input) {
        flags |= PURGE_RXCLEAR;
        const QMutexLocker lock(&mutex_);
        received_.clear();
    }
    if (directions & QSerialPort::Output)
        flags |= PURGE_TXCLEAR;
    // No PURGE_RXABORT: that would end the reader's read with an error, taken for a lost device.
    const bool purged = PurgeComm(handleOf(handle_), flags);
    if (directions & QSerialPort::Input) {
        // What the reader took from the driver just before the purge is old too.
        const QMutexLocker lock(&mutex_);
        // A takeReceived() that is already queued then finds the buffer empty and emits nothing.
        received_.clear();
    }
    return purged;
}

qint64 WinSerialPort::write(const char *data, qint64 size)
{
    if (!handle_) {
        error_ = QSerialPort::NotOpenError;
        return -1;
    }
    // Each write has its own event, so its completion cannot be mistaken for that of the reader's
    // operation on the same handle.
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD written = 0;
    if (!WriteFile(handleOf(handle_), data, DWORD(size), nullptr, &overlapped) && GetLastError() != ERROR_IO_PENDING) {
        setSystemError(GetLastError(), QSerialPort::WriteError);
        CloseHandle(overlapped.hEvent);
        return -1;
    }
    const DWORD waited = WaitForSingleObject(overlapped.hEvent, DWORD(kWriteLimit.count()));
    if (waited != WAIT_OBJECT_0)
        CancelIoEx(handleOf(handle_), &overlapped);
    // Waits even after a cancel: the driver may use the OVERLAPPED and the caller's data until the
    // operation has really ended. It also yields the count of bytes that went out before the
    // cancel.
    const bool done = GetOverlappedResult(handleOf(handle_), &overlapped, &written, TRUE);
    const DWORD code = done ? 0 : GetLastError();
    CloseHandle(overlapped.hEvent);
    // A timeout is not reported as -1: the caller gets the number of bytes taken, possibly fewer
    // than size, with error() set to TimeoutError.
    if (waited != WAIT_OBJECT_0) {
        error_ = QSerialPort::TimeoutError;
        errorString_ = systemMessage(ERROR_TIMEOUT); // in the system's own words, as every other reason
    } else if (!done) {
        setSystemError(code, QSerialPort::WriteError);
        return -1;
    }
    return qint64(written);
}

bool WinSerialPort::waitForBytesWritten(int msecs)
{
    Q_UNUSED(msecs); // write() returns only when the driver has taken everything
    return false;
}

QByteArray WinSerialPort::readAll()
{
    const QMutexLocker lock(&mutex_);
    // Takes the whole buffer and leaves an empty one in a single step under the lock, so no byte
    // is lost or handed out twice.
    return std::exchange(received_, QByteArray());
}

qint64 WinSerialPort::bytesAvailable() const
{
    const QMutexLocker lock(&mutex_);
    return received_.size();
}

// Runs on the worker thread until the stop event is set or a read fails. It never touches error_
// or emits a signal itself; results go through the mutex-guarded fields and queued calls.
void WinSerialPort::readLoop()
{
    const HANDLE handle = handleOf(handle_);
    const HANDLE stop = handleOf(stopEvent_);
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    char chunk[4096];

    for (;;) {
        ResetEvent(overlapped.hEvent);
        DWORD got = 0;
        DWORD code = 0;
        // The byte count comes from GetOverlappedResult, whether the read finishes at once or
        // later, so no count pointer is passed here.
        bool done = ReadFile(handle, chunk, sizeof(chunk), nullptr, &overlapped);
        if (!done && GetLastError() == ERROR_IO_PENDING) {
            // The timeouts make this rare; a driver that keeps the read anyway is waited for.
            const HANDLE waits[2] = {overlapped.hEvent, stop};
            // If both are signalled the lower index wins, so a read that has completed is still
            // stored before the loop stops.
            if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) {
                // chunk and overlapped live on this stack, so the function must not return before
                // the cancelled read has let go of them.
                CancelIoEx(handle, &overlapped);
                GetOverlappedResult(handle, &overlapped, &got, TRUE);
                break;
            }
            done = true;
        } else if (!done) {
            code = GetLastError();
        }
        if (done && !GetOverlappedResult(handle, &overlapped, &got, TRUE)) {
            done = false;
            code = GetLastError();
        }
        if (!done) {
            // A read that fails while close() is waiting is part of the shutdown and is not
            // reported.
            if (WaitForSingleObject(stop, 0) == WAIT_OBJECT_0)
                break;
            // The device went away, or the driver failed it: no more bytes will come.
            const QMutexLocker lock(&mutex_);
            readFailure_ = code;
            QMetaObject::invokeMethod(this, &WinSerialPort::takeReadFailure, Qt::QueuedConnection);
            break;
        }
        if (got > 0) {
            const QMutexLocker lock(&mutex_);
            received_.append(chunk, qsizetype(got));
            // One queued call serves every chunk that arrives before it runs, so a busy line does
            // not flood the event queue. With 5000 bytes waiting, reads of 4096 and 904 bytes can
            // lead to a single readyRead().
            if (!notifyPending_) {
                notifyPending_ = true;
                QMetaObject::invokeMethod(this, &WinSerialPort::takeReceived, Qt::QueuedConnection);
            }
            continue; // there may be more at once
        }
        // Waiting on the stop event instead of sleeping paces the polling and still lets close()
        // end the thread without delay.
        if (WaitForSingleObject(stop, DWORD(kPollInterval.count())) == WAIT_OBJECT_0)
            break;
    }
    CloseHandle(overlapped.hEvent);
}

void WinSerialPort::takeReceived()
{
    {
        const QMutexLocker lock(&mutex_);
        // Reset before the signal goes out, so bytes that arrive while a slot runs queue a new
        // notification.
        notifyPending_ = false;
        if (received_.isEmpty())
            return;
    }
    // Emitted with the mutex released: a slot will call readAll(), which locks it, and a QMutex is
    // not recursive.
    emit readyRead();
}

void WinSerialPort::takeReadFailure()
{
    DWORD code;
    {
        const QMutexLocker lock(&mutex_);
        code = readFailure_;
        readFailure_ = 0;
    }
    // The port may have been closed between the failed read and this call; then there is nothing
    // to report.
    if (!handle_ || code == 0)
        return;
    setSystemError(code, QSerialPort::ReadError);
    if (error_ != QSerialPort::ResourceError)
        error_ = QSerialPort::ReadError;
    emit errorOccurred(error_);
}

} // namespace quorvex
