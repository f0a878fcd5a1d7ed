/*
 * Loads the picture from the embedded resource on the first call and hands out that same image
 * afterwards.
 */
#include "stats/draw/backgroundpicture.h"

#include <QFile>

#include "platform/jpeg/jpeg.h"

// The resource sits in this static library; the program asks for it by name.
static void InitBackgroundResource() { Q_INIT_RESOURCE(pictures); }

namespace stats {

const QImage& BackgroundPicture() {
    static const QImage picture = [] {
        // Resources linked in from a static library need this explicit registration before the
        // file can be opened.
        InitBackgroundResource();
        QFile f(QStringLiteral(":/stats/draw/background.jpg"));
        QImage image;
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            try {
                image = jpeg::DecodeJpeg(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
            } catch (const std::exception&) {
                image = QImage();
            }
        }
        // A failed open ends here just as a failed decode does, since both leave the image null.
        if (image.isNull()) {
            image = QImage(64, 48, QImage::Format_RGB32);
            image.fill(QColor(240, 240, 232));
        }
        return image;
    }();
    return picture;
}

}  // namespace stats
