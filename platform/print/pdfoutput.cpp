/*
 * Collects a PDF in a memory buffer and sends it to its target in one piece. Both constructors end
 * in Setup, which puts the writer on the buffer; Finish then takes the file if there is one, else
 * the device. It reads the buffer as it stands, so the painter must have ended before.
 */
#include "platform/print/pdfoutput.h"

#include <QBuffer>
#include <QFileDevice>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/stream/stream.h"

namespace print {

tpdfoutput::tpdfoutput(const std::string& path, const QPrinter& setup) : name_(path)
{
    try {
        file_ = std::make_unique<stream::AtomicFile>(path);
    } catch (const stream::io_error& e) {
        throw pdf_file_error(e.what());
    }
    Setup(setup);
}

tpdfoutput::tpdfoutput(QIODevice& device, const QPrinter& setup) : device_(&device), name_("the PDF document")
{
    Setup(setup);
}

tpdfoutput::~tpdfoutput() = default;

void tpdfoutput::Setup(const QPrinter& setup)
{
    // The page set-up is copied once, so later changes to the printer do not reach this PDF.
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setResolution(setup.resolution());
    writer_->setPageLayout(setup.pageLayout());
    writer_->setTitle(setup.docName());
    writer_->setCreator(setup.creator());
}

void tpdfoutput::Finish()
{
    const QByteArray& bytes = buffer_->data();
    if (bytes.isEmpty())
        throw print_error("Nothing was drawn for " + name_);
    if (file_) {
        try {
            file_->Write(bytes.constData(), size_t(bytes.size()));
            file_->Commit();
        } catch (const stream::io_error& e) {
            throw pdf_file_error(e.what());
        }
        return;
    }
    // A file device may still hold the bytes in its own buffer, so a full disk can show only at
    // the flush.
    auto* file = qobject_cast<QFileDevice*>(device_);
    if (device_->write(bytes) != bytes.size() || (file && !file->flush()))
        throw pdf_file_error("Cannot write " + name_ + ": " + device_->errorString().toStdString());
}

}  // namespace print
