// A device that refuses every write with its own error text, as a full disk or a broken
// connection would, to show that a writer looks at the result of its writes.
#pragma once

#include <QIODevice>

namespace testsupport {

class tfailingdevice : public QIODevice {
public:
    static constexpr const char* Error = "the device is full";
    tfailingdevice() { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override
    {
        setErrorString(Error);
        return -1;
    }
};

}  // namespace testsupport
