// The companion of a module window: a small non-modal tool window that stays on top beside its
// owner (the dice graphs beside the distributions window, the contingency table beside the grid,
// the explanation text beside the table and tree). The owner keeps working while it shows.
//
//   auto* c = new Tdicegraphsform(this);                   // derives from tcompanionwindow
//   connect(c, &common::tcompanionwindow::Closed, this, [this] { dicegraphs_ = nullptr; });
//   c->ShowBesideOwner();
//
// It tells its owner two things by signal, in place of the window messages WM_USER (1024) and
// WM_USER + 1 (1025) such windows send their owner:
//   - Closed: it closed, whichever way (its close box, Escape, a Close button, close(), hide(),
//     accept/reject/done), once for each time it was shown. Deleting it says nothing: the one
//     who deletes it knows. A hide by the window system (the owner minimised) is no closing.
//   - Changed: what it shows changed in a way the owner cares about (NotifyChanged()).
// Its place is worked out from the owner's frame, never from fixed screen coordinates, and kept
// on the owner's screen; window systems that place windows themselves keep it beside the owner
// through the transient-parent link alone.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>

namespace common {

enum class tcompanionplace {
    RightOfOwner,    // its left edge at the owner's right edge, tops level
    LeftOfOwner,     // its right edge at the owner's left edge
    BelowOwner,      // under the owner, left edges level
    CentredOnOwner,  // over the middle of the owner (a maximised owner: the middle of the screen)
};

class tcompanionwindow : public QDialog {
    Q_OBJECT
public:
    explicit tcompanionwindow(QWidget* owner, tcompanionplace place = tcompanionplace::RightOfOwner);

    QWidget* Owner() const { return owner_; }

    // Where it goes when placed, moved further by `offset` pixels.
    void SetPlace(tcompanionplace place, QPoint offset = QPoint());
    tcompanionplace Place() const { return place_; }
    // The top left it takes beside the owner now, within the owner's screen.
    QPoint PlaceBesideOwner() const;
    // Placed beside the owner the first time (later it stays where the user moved it), shown
    // and raised.
    void ShowBesideOwner();

    // Tells the owner that what it shows changed.
    void NotifyChanged() { emit Changed(); }

signals:
    void Closed();
    void Changed();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    QPointer<QWidget> owner_;
    tcompanionplace place_;
    QPoint offset_;
    bool placed_ = false;
    bool open_ = false;  // shown, and Closed not yet said for that showing
};

}  // namespace common
