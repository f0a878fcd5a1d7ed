// PDF output that is drawn in memory and written whole when it is complete, to a file through a
// temporary file and a rename (the target is checked before anything is drawn) or to a device.
// A full disk, a read-only folder or a device that fails its write is reported with the
// platform's text, and never leaves a truncated file in place of the old one.
//
//   print::tpdfoutput pdf(path, printer);   the page set-up and resolution of the printer
//   QPainter p(&pdf.Writer()); ... p.end();
//   pdf.Finish();                          writes the file; print_error when it cannot
#pragma once

#include <memory>
#include <string>

#include "platform/print/print.h"

class QBuffer;
class QIODevice;
class QPdfWriter;
class QPrinter;

namespace stream {
class AtomicFile;
}

namespace print {

class tpdfoutput {
public:
    // Throws pdf_file_error when the file cannot be written (a missing or read-only folder, a
    // write-protected file).
    tpdfoutput(const std::string& path, const QPrinter& setup);
    tpdfoutput(QIODevice& device, const QPrinter& setup);
    ~tpdfoutput();
    tpdfoutput(const tpdfoutput&) = delete;
    tpdfoutput& operator=(const tpdfoutput&) = delete;

    QPdfWriter& Writer() { return *writer_; }
    // Writes what was drawn, once the painter has ended. Throws pdf_file_error when the file
    // cannot be written, print_error when nothing was drawn.
    void Finish();

private:
    void Setup(const QPrinter& setup);

    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<stream::AtomicFile> file_;
    QIODevice* device_ = nullptr;
    std::string name_;  // for the messages
};

}  // namespace print
