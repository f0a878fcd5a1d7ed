// The comments editor of the resampling windows ("Info on data"): one memo below a tool bar with
// Clear, Print, Help and Close. Close is the OK result; only then does the caller take the lines
// over (EditComments), so the close box discards the edits.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "common/widgets/memolines.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace stats {

inline constexpr int CommentsHelpContext = 515;

class Trolltoelichtingsform : public QDialog {
    Q_OBJECT

public:
    explicit Trolltoelichtingsform(QWidget* parent = nullptr);

    void SetLines(const std::vector<std::string>& lines);
    std::vector<std::string> Lines() const;

    void OKBtnClick() { accept(); }
    void wisbuttonClick();
    void BitBtn1Click();
    void infobuttonClick();

    QLabel* titellabel;
    QToolButton* wisbutton;
    QToolButton* BitBtn1;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QPlainTextEdit* Memo1;
};

using common::MemoLines;
using common::SetMemoLines;

// The caller's protocol: the editor on a copy of the lines; they are replaced only when it closes
// with Close (OK). True when they were replaced.
bool EditComments(QWidget* owner, std::vector<std::string>& lines);

}  // namespace stats
