// The distractors of a drag page ("Afleiders bij sleepvraag"): the extra words offered with the
// right ones, typed one per line.
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace questions {

class Tdistractorform : public QDialog {
    Q_OBJECT
public:
    explicit Tdistractorform(const QString& lines, QWidget* parent = nullptr);
    QString Lines() const;
    QPlainTextEdit* Memo1;
};

}  // namespace questions
