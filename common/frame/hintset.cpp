#include "common/frame/hintset.h"

#include <QColor>
#include <QWidget>
#include <functional>

#include "platform/widgets/balloonhint.h"

namespace common {

namespace {

// The area of the balloon that the other shown balloons of its set cover.
int CoveredArea(const widgets::TBalloonHint* h, const std::vector<widgets::TBalloonHint*>& set)
{
    int area = 0;
    for (const widgets::TBalloonHint* o : set)
        if (o != h && o->isVisible()) {
            const QRect shared = h->geometry().intersected(o->geometry());
            area += shared.width() * shared.height();
        }
    return area;
}

// Balloons shown together must not hide each other's text. Where the new one, placed as its
// caller asked, covers one that shows, it takes the place beside its point (below left, below
// right, above right) that covers least; the caller's choice stays for the next showing.
void ShowClearOfOthers(widgets::TBalloonHint* h, const std::vector<widgets::TBalloonHint*>& set,
                       const std::function<void()>& show)
{
    show();
    int least = CoveredArea(h, set);
    if (least == 0) return;
    const bool left = h->BelowLeft(), right = h->BelowRight();
    std::pair<bool, bool> best{left, right};
    for (const std::pair<bool, bool>& place : {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
        if (place == std::pair{left, right}) continue;
        h->SetBelowLeft(place.first);
        h->SetBelowRight(place.second);
        show();
        if (const int covered = CoveredArea(h, set); covered < least) {
            least = covered;
            best = place;
            if (least == 0) break;
        }
    }
    h->SetBelowLeft(best.first);
    h->SetBelowRight(best.second);
    show();
    h->SetBelowLeft(left);
    h->SetBelowRight(right);
}

}  // namespace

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
    ShowClearOfOthers(h, Hints(), [h, clientPoint] { h->ShowAt(clientPoint); });
    return h;
}

widgets::TBalloonHint* thintset::ShowPointingAt(const QString& name, const QString& text, QWidget* control)
{
    widgets::TBalloonHint* h = Add(name, text);
    ShowClearOfOthers(h, Hints(), [h, control] { h->ShowPointingAt(control); });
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
