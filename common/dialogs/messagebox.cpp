#include "common/dialogs/messagebox.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/codec/codec.h"
#include "platform/net/ui/downloaddialog.h"
#include "platform/print/pdfchoice.h"

namespace common {

namespace {

// The box's sizes at 96 dots per inch.
constexpr int Margin = 8;
constexpr int IconSize = 32;
constexpr int IconGap = 10;
constexpr int TextWidth = 400;  // longer lines wrap
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;
constexpr int ButtonPadding = 16;  // around a caption wider than the button
constexpr int TextToButtons = 16;
// The title bar beside the caption: the window's icon and its three buttons, squares of a line's
// height and this padding.
constexpr int TitleBarSquares = 4;
constexpr int TitleButtonPadding = 8;

int Scaled(double x, double scale) { return int(std::lround(x * scale)); }

QScreen* ScreenOf(const QScreen* screen) {
    return screen ? const_cast<QScreen*>(screen) : QGuiApplication::primaryScreen();
}

// The application's font at the scale: its point size made pixels at 96 dpi, then scaled.
QFont ScaledFont(double scale) {
    QFont f = QApplication::font();
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, Scaled(f.pixelSize(), scale)));
    else
        f.setPixelSize(std::max(1, Scaled(f.pointSizeF() * 96.0 / 72.0, scale)));
    return f;
}

// The programs' texts break their lines with a carriage return, a line feed or both; a label
// breaks on the line feed only.
QString ShownLines(const std::string& text) {
    QString s = codec::ToQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QStyle::StandardPixmap KindIcon(int kind, bool& has) {
    has = true;
    switch (kind) {
        case mtWarning: return QStyle::SP_MessageBoxWarning;
        case mtError: return QStyle::SP_MessageBoxCritical;
        case mtInformation: return QStyle::SP_MessageBoxInformation;
        case mtConfirmation: return QStyle::SP_MessageBoxQuestion;
        default: has = false; return QStyle::SP_MessageBoxInformation;
    }
}

void CentreOnScreen(QWidget& w) {
    if (QScreen* screen = ScreenOf(nullptr)) {
        QRect area = screen->availableGeometry();
        w.move(area.center() - QPoint(w.width() / 2, w.height() / 2));
    }
}

}  // namespace

int CaptionRoom(const QString& caption, double scale)
{
    if (scale <= 0) scale = DialogScale();
    QFont title = ScaledFont(scale);
    title.setBold(true);  // title bars mostly write their captions bold
    const QFontMetrics fm(title);
    const int square = fm.height() + Scaled(TitleButtonPadding, scale);
    return fm.horizontalAdvance(caption) + TitleBarSquares * square + 2 * Scaled(Margin, scale);
}

namespace {

class tmessagebox : public QDialog {
public:
    tmessagebox(const std::string& text, const std::string& caption, int kind, uint16_t buttons, double scale)
        : buttons_(buttons) {
        setObjectName(QStringLiteral("MessageBox"));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        setFont(ScaledFont(scale));
        setWindowTitle(caption.empty() ? QGuiApplication::applicationDisplayName() : codec::ToQString(caption));

        const int margin = Scaled(Margin, scale);
        int x = margin;
        int bottom = margin;
        bool hasicon = false;
        QStyle::StandardPixmap icon = KindIcon(kind, hasicon);
        if (hasicon) {
            auto* image = new QLabel(this);
            image->setObjectName(QStringLiteral("Image"));
            const int size = Scaled(IconSize, scale);
            image->setPixmap(style()->standardIcon(icon, nullptr, this).pixmap(size, size));
            image->setGeometry(margin, margin, size, size);
            x += size + Scaled(IconGap, scale);
            bottom = margin + size;
        }

        auto* message = new QLabel(this);
        message->setObjectName(QStringLiteral("Message"));
        message->setText(ShownLines(text));
        message->setTextFormat(Qt::PlainText);
        message->setWordWrap(true);
        const QFontMetrics fm(font());
        QRect needed = fm.boundingRect(QRect(0, 0, Scaled(TextWidth, scale), 100000), Qt::TextWordWrap,
                                       message->text());
        message->setGeometry(x, margin, needed.width(), needed.height());
        bottom = std::max(bottom, margin + needed.height());
        int width = x + needed.width() + margin;

        // The buttons in their fixed order, centred in one row under the text.
        const int height = Scaled(ButtonHeight, scale);
        const int gap = Scaled(ButtonGap, scale);
        std::vector<QPushButton*> row;
        int rowwidth = 0;
        const uint16_t enter = DefaultMessageButton(buttons);
        for (const tmessagebutton& b : MessageButtons()) {
            if (!(buttons & b.bit)) continue;
            auto* button = new QPushButton(codec::ToQString(MessageButtonCaption(b.caption)), this);
            button->setObjectName(QString::fromLatin1(b.name));
            button->setAutoDefault(false);
            button->setDefault(b.bit == enter);
            const int w = std::max(Scaled(ButtonWidth, scale),
                                   fm.horizontalAdvance(button->text().remove('&')) + Scaled(ButtonPadding, scale));
            button->resize(w, height);
            if (b.result != mrNone) {
                const int result = b.result;
                connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
            }
            rowwidth += (row.empty() ? 0 : gap) + w;
            row.push_back(button);
        }
        width = std::max(width, rowwidth + 2 * margin);
        // As the platform's message box, wide enough for its caption in the title bar beside the
        // frame's icon and buttons, so that a box of one short word still says what it is.
        width = std::max(width, CaptionRoom(windowTitle(), scale));
        const int top = bottom + Scaled(TextToButtons, scale);
        int bx = (width - rowwidth) / 2;
        for (QPushButton* button : row) {
            button->move(bx, top);
            bx += button->width() + gap;
        }
        setFixedSize(width, top + (row.empty() ? 0 : height) + margin);
        for (QPushButton* button : row)
            if (button->isDefault()) button->setFocus();
    }

    void reject() override { done(EscapeMessageResult(buttons_)); }

protected:
    // As in the Windows message box, a button's underlined letter alone presses it (Y, N, C).
    void keyPressEvent(QKeyEvent* e) override {
        if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && e->text().size() == 1) {
            const QChar typed = e->text().at(0).toLower();
            for (QPushButton* button : findChildren<QPushButton*>()) {
                const QString caption = button->text();
                const qsizetype at = caption.indexOf(QLatin1Char('&'));
                if (at >= 0 && at + 1 < caption.size() && caption.at(at + 1).toLower() == typed) {
                    button->click();
                    return;
                }
            }
        }
        QDialog::keyPressEvent(e);
    }

private:
    uint16_t buttons_;
};

// The input boxes' sizes are in units of their font: x units across are x * average letter
// width / 4 pixels, y units down y * letter height / 8 pixels. The one-line box is 180 x 63
// units with its edit; the several-lines box is 50 units taller for its memo, and its buttons
// move down with it.
class tinputbox : public QDialog {
public:
    tinputbox(const std::string& caption, const std::string& prompt, const std::string& text,
              const std::vector<std::string>* lines) {
        setObjectName(QStringLiteral("InputBox"));
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        setWindowTitle(codec::ToQString(caption));
        const QFontMetrics fm(font());
        const int w = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 52;
        const int h = fm.height();
        auto X = [w](int units) { return units * w / 4; };
        auto Y = [h](int units) { return units * h / 8; };
        const int taller = lines ? 50 : 0;

        auto* label = new QLabel(ShownLines(prompt), this);
        label->setObjectName(QStringLiteral("Prompt"));
        label->setTextFormat(Qt::PlainText);
        label->move(X(8), Y(8));
        label->adjustSize();

        QWidget* field = nullptr;
        if (lines) {
            memo_ = new QPlainTextEdit(this);
            memo_->setObjectName(QStringLiteral("Memo"));
            memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            QStringList shown;
            for (const std::string& line : *lines) shown << codec::ToQString(line);
            memo_->setPlainText(shown.join(QLatin1Char('\n')));
            // A memo has no length limit of its own: what goes past 255 characters is cut off.
            connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
                const QString all = memo_->toPlainText();
                if (all.size() <= MaxInputLength) return;
                QTextCursor keep = memo_->textCursor();
                const int at = std::min(keep.position(), int(MaxInputLength));
                memo_->setPlainText(all.left(MaxInputLength));
                keep = memo_->textCursor();
                keep.setPosition(at);
                memo_->setTextCursor(keep);
            });
            memo_->setGeometry(label->x(), Y(19), X(164), MemoHeight);
            field = memo_;
        } else {
            edit_ = new QLineEdit(this);
            edit_->setObjectName(QStringLiteral("Edit"));
            edit_->setMaxLength(MaxInputLength);
            edit_->setText(codec::ToQString(text));
            edit_->selectAll();
            edit_->setGeometry(label->x(), Y(19), X(164), edit_->sizeHint().height());
            field = edit_;
        }

        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("OK"));
        ok->setGeometry(X(38), Y(41 + taller), X(50), Y(14));
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &tinputbox::Confirm);
        auto* cancel = new QPushButton(codec::ToQString(MessageTexts().inputcancel), this);
        cancel->setObjectName(QStringLiteral("Cancel"));
        cancel->setGeometry(X(92), Y(41 + taller), X(50), Y(14));
        cancel->setAutoDefault(false);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

        setFixedSize(X(180), Y(63 + taller));
        CentreOnScreen(*this);
        field->setFocus();
    }

    std::string Text() const { return codec::FromQString(edit_->text()); }
    // The memo's lines; an end of line after the last line makes no empty line of its own.
    std::vector<std::string> Lines() const {
        QStringList parts = memo_->toPlainText().split(QLatin1Char('\n'));
        if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
        std::vector<std::string> out;
        for (const QString& part : parts) out.push_back(codec::FromQString(part));
        return out;
    }

private:
    // The callers keep Windows-1252 texts: a letter they cannot keep becomes "?". Said once, with
    // the text shown as it will be kept, so that OK again takes it or the user types another.
    void Confirm() {
        const QString typed = edit_ ? edit_->text() : memo_->toPlainText();
        const QString kept = codec::ToQString(codec::FromQString(typed));
        if (kept == typed) {
            accept();
            return;
        }
        if (edit_)
            edit_->setText(kept);
        else
            memo_->setPlainText(kept);
        ShowMessageBox("The text " + codec::FromQString(kept) + " holds letters that cannot be kept: they are kept as \"?\".", "",
                       mtWarning, mbOK);
    }

    static constexpr int MaxInputLength = 255;
    static constexpr int MemoHeight = 80;  // pixels, not units
    QLineEdit* edit_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

}  // namespace

double DialogScale(const QScreen* screen) {
    QScreen* s = ScreenOf(screen);
    return s ? s->logicalDotsPerInch() / 96.0 : 1.0;
}

std::unique_ptr<QDialog> CreateMessageBox(const std::string& text, const std::string& caption, int kind,
                                          uint16_t buttons, int, int left, int top, double scale) {
    auto box = std::make_unique<tmessagebox>(text, caption, kind, buttons, scale > 0 ? scale : DialogScale());
    CentreOnScreen(*box);
    box->move(left >= 0 ? left : box->x(), top >= 0 ? top : box->y());
    return box;
}

int ShowMessageBoxDialog(const std::string& text, const std::string& caption, int kind, uint16_t buttons) {
    auto box = CreateMessageBox(text, MessageCaption(kind, caption), kind, buttons, 0, -1, -1);
    return box->exec();
}

std::unique_ptr<QDialog> CreateInputBox(const std::string& caption, const std::string& prompt, const std::string& text) {
    return std::make_unique<tinputbox>(caption, prompt, text, nullptr);
}

std::unique_ptr<QDialog> CreateInputLinesBox(const std::string& caption, const std::string& prompt,
                                             const std::vector<std::string>& lines) {
    return std::make_unique<tinputbox>(caption, prompt, std::string(), &lines);
}

bool AskTextDialog(const std::string& caption, const std::string& prompt, std::string& text) {
    auto box = CreateInputBox(caption, prompt, text);
    if (box->exec() != QDialog::Accepted) return false;
    text = static_cast<tinputbox&>(*box).Text();
    return true;
}

bool AskLinesDialog(const std::string& caption, const std::string& prompt, std::vector<std::string>& lines) {
    auto box = CreateInputLinesBox(caption, prompt, lines);
    if (box->exec() != QDialog::Accepted) return false;
    lines = static_cast<tinputbox&>(*box).Lines();
    return true;
}

int tdialogsink::ShowMessage(const std::string& text, const std::string& caption, int kind, uint16_t buttons) {
    return ShowMessageBoxDialog(text, caption, kind, buttons);
}

bool tdialogsink::AskText(const std::string& caption, const std::string& prompt, std::string& text) {
    return AskTextDialog(caption, prompt, text);
}

void tdialogsink::SetBusy(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void InstallMessageDialogs() {
    static tdialogsink sink;
    SetMessageSink(&sink);
    net::InstallDownloadDialog();
    // A print without a printer asks for its PDF file, the numbered one proposed, and says where
    // it went.
    print::tpdfchoice choice;
    choice.choose = [](const std::string& proposed) {
        QString f = QFileDialog::getSaveFileName(QApplication::activeWindow(), codec::ToQString(MessageTexts().printtopdf),
                                                 QString::fromStdString(proposed), "PDF (*.pdf)");
        if (!f.isEmpty() && !f.endsWith(".pdf", Qt::CaseInsensitive)) f += ".pdf";
        return f.toStdString();
    };
    choice.told = [](const std::string& written) {
        // Over the window that printed, which the file dialog gave back its place on top.
        auto box = CreateMessageBox(MessageTexts().printsavedas + "\r" + codec::FromUtf8(written), MessageCaption(mtInformation, ""),
                                    mtInformation, mbOK, 0, -1, -1);
        if (QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                               : QApplication::activeWindow()) {
            box->setParent(over, box->windowFlags());
            CentreOnScreen(*box);
        }
        box->exec();
    };
    print::SetPdfChoice(std::move(choice));
}

}  // namespace common
