// What the definition dialogs of the differential-equation windows share: the axes' preview
// with its four range edits, their checks and their transfer into the model's axes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

class QAction;
class QDialog;

namespace common {
class TshoweditForm;
}

namespace graphing {

inline constexpr const char* NotCorrectFormulaMessage = "Not a correct formula";
inline constexpr const char* DomainOrderMessage = "Choose minimum domain < maximum";
inline constexpr const char* RangeOrderMessage = "Choose minimum range<maximum";

class t_assen;
class tnumberedit;

// The preview of the axes the function gives, drawn at every repaint.
class tdvpreviewbox : public QWidget {
public:
    tdvpreviewbox(QWidget* parent, std::function<t_assen&()> axes);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::function<t_assen&()> axes_;
};

// A range edit of the definition dialogs, and the width in which one on `dialog` shows the longest
// range the edits take, "-9999999999.9999" (they refuse 1e10 and more; four decimals), 80 pixels
// at the least.
int RangeEditWidth(const QWidget& dialog);
tnumberedit* MakeRangeEdit(QWidget* parent, const char* name, const QRect& r, bool blankallowed);

struct trangeedits {
    tnumberedit *xmin, *xmax, *ymin, *ymax;
    // The numbers, then their order, each with its warning and the focus on the offending edit.
    bool Check() const;
    // Texts and values into the axes; a blank vertical end keeps the default of the axes.
    void TakeInto(t_assen& a) const;
    void Show(const char* xmin, const char* xmax, const char* ymin, const char* ymax) const;
};

// The dialogs' menu "File": "&New", "&Open", "Save", "Save &As...", separator, "Main menu", which
// closes the dialog as OK does; the actions call the four commands.
struct tdvfilemenu {
    QAction *Nieuw1, *Openen1, *Opslaan1, *OpslaanAls1, *Hoofdmenu1;
};
tdvfilemenu MakeDvFileMenu(QDialog* dialog, int width, std::function<void()> nieuw, std::function<void()> openen,
                           std::function<void()> opslaan, std::function<void()> opslaanals);

// The question a definition dialog's New and Open ask before they replace the model: the
// document of the window that opened the dialog is asked about ("Save changes?" of that window,
// Yes saving through its own Save) while it is changed. Once the dialog has dropped it (No), the
// model is the dialog's own until the dialog shows again, so it is not asked about again.
class tdefinitionguard : public QObject {
public:
    explicit tdefinitionguard(QDialog* dialog);
    // The window that runs the dialog, for a dialog that does not stand on it (the starter's).
    void SetWindow(common::TshoweditForm* window);
    // True when New or Open may go on; false on Cancel or a failed save.
    bool MayReplace();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    common::TshoweditForm* Window() const;
    QDialog* dialog_;
    QPointer<common::TshoweditForm> window_;
    bool dropped_ = false;
};

}  // namespace graphing
