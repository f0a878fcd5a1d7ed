#include "common/frame/hintset.h"

#include <QColor>
#include <QWidget>

#include "platform/widgets/balloonhint.h"

namespace common {

thintset::thintset(QWidget* window) : QObject(window), window_(window) {}

widgets::TBalloonHint* thintset::Add(const QString& name, const QString& text)
{
    widgets::TBalloonHint* h = Hint(name);
    if (!h) {
        h = new widgets::TBalloonHint(window_);
        h->setObjectName(name);
        h->SetBorderColor(QColor(255, 0, 0));
        // Every hint reports to the set; only the leader's closing reaches the others.
        connect(h, &widgets::TBalloonHint::Closed, this, [this, h] {
            if (h == leader_)
                LeaderClosed();
        });
        hints_.emplace_back(h);
        if (!leader_)
            leader_ = h;
    }
    h->SetText(text);
    return h;
}

widgets::TBalloonHint* thintset::Hint(const QString& name) const
{
    for (const auto& h : hints_)
        if (h && h->objectName() == name)
            return h;
    return nullptr;
}

widgets::TBalloonHint* thintset::ShowAt(const QString& name, const QString& text, QPoint clientPoint)
{
    widgets::TBalloonHint* h = Add(name, text);
    h->ShowAt(clientPoint);
    return h;
}

widgets::TBalloonHint* thintset::ShowPointingAt(const QString& name, const QString& text, QWidget* control)
{
    widgets::TBalloonHint* h = Add(name, text);
    h->ShowPointingAt(control);
    return h;
}

void thintset::SetLeader(const QString& name)
{
    if (widgets::TBalloonHint* h = Hint(name))
        leader_ = h;
}

widgets::TBalloonHint* thintset::Leader() const { return leader_; }

std::vector<widgets::TBalloonHint*> thintset::Hints() const
{
    std::vector<widgets::TBalloonHint*> all;
    for (const auto& h : hints_)
        if (h)
            all.push_back(h);
    return all;
}

void thintset::HideAll()
{
    for (widgets::TBalloonHint* h : Hints())
        h->HideHint();
}

void thintset::LeaderClosed()
{
    for (widgets::TBalloonHint* h : Hints())
        if (h != leader_)
            h->HideHint();
}

}  // namespace common
