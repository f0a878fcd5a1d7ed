// A captioned list of radio buttons, as the games' windows use for their choices: the chosen
// item by index, set by the program without telling anyone, and OnClick only when the user
// chooses (a click, or the keys on a button).
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <functional>

class QButtonGroup;
class QRadioButton;

namespace stats {

class tradiolist : public QGroupBox {
public:
    tradiolist(QWidget* parent, const char* name, const QString& caption, const QStringList& items, int index = 0);
    int ItemIndex() const;
    void SetItemIndex(int i);  // no OnClick
    QRadioButton* Item(int i) const;
    int Count() const;
    std::function<void()> OnClick;

private:
    QButtonGroup* group_;
};

}  // namespace stats
