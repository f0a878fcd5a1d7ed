// A label whose text is turned 90 degrees and reads from the bottom upwards, centred in the
// label: the name of the vertical variable beside a table.
#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

class TRotatedLabel : public QWidget {
    Q_OBJECT

public:
    explicit TRotatedLabel(QWidget* parent = nullptr);
    void SetText(const QString& text);
    QString Text() const { return text_; }
    // As wide as the text is high, as high as the text is long.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString text_;
};

}  // namespace widgets
