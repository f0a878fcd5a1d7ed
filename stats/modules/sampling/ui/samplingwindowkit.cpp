/*
 * Makes the widgets a sampling window is assembled from and wires its file buttons. A single save
 * routine serves the Save button, Open's question about an edited set-up and the question on
 * closing, so each of them clears the changed mark just after a write that worked. The widgets
 * belong to the parent they are given.
 */
#include "stats/modules/sampling/ui/samplingwindowkit.h"

#include <QToolButton>
#include <algorithm>

#include "stats/output/pictureoutput.h"
#include "common/frame/windowpicture.h"

namespace stats::samplingui {

QToolButton* Tool(QWidget* parent, const char* name, const char* text, const char* hint) {
    auto* b = Named(new QToolButton(parent), name);
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

common::tpicturebox* Chart(QWidget* parent, const char* name) {
    auto* box = new common::tpicturebox(parent, name);
    box->setMouseTracking(true);
    box->setMinimumSize(200, 80);
    return box;
}

// A box of 150 by 60 with the default minheight gives a bitmap of 200 by 80. A bitmap that already
// has the size is left as it is.
void Fit(canvas::tbitmap& b, QWidget* box, int minheight) {
    const int w = std::max(box->width(), 200), h = std::max(box->height(), minheight);
    if (b.Width() != w || b.Height() != h) b.SetSize(w, h);
}

// The dialogs are captured by reference and must outlive the connections. The set-up comes through
// a function, asked again at each use, because an Open may put another one in its place.
void WireFileButtons(common::TshoweditForm* form, QToolButton* output, QToolButton* open, QToolButton* save,
                     widgets::tfiledialog& opendialog, widgets::tfiledialog& savedialog, const char* filter,
                     std::function<tdistsampling&()> setup, std::function<bool(const std::string&)> onopen,
                     std::function<bool(const std::string&)> onsave) {
    QObject::connect(output, &QToolButton::clicked, form, [form] { ShowBitmapOutput(common::WidgetPicture(form), form); });
    opendialog.SetFilterText(filter);
    savedialog.SetFilterText(filter);
    auto choose = [form](widgets::tfiledialog& dialog) {
        form->verdwijneditor();
        const bool chosen = dialog.Execute(form);
        form->showeditor();
        return chosen;
    };
    auto savefile = [choose, &savedialog, setup, onsave = std::move(onsave)] {
        // A cancelled dialog ends here without onsave being called, and the mark stays.
        if (!choose(savedialog) || !onsave(savedialog.FileName)) return false;
        setup().changed.on = false;
        return true;
    };
    QObject::connect(open, &QToolButton::clicked, form, [form, choose, savefile, &opendialog, setup,
                                                          onopen = std::move(onopen)] {
        if (!form->AskSaveDocument(setup().changed.on, savefile)) return;
        // What was read is a set-up of its own, unchanged.
        if (choose(opendialog) && onopen(opendialog.FileName)) setup().changed.on = false;
    });
    QObject::connect(save, &QToolButton::clicked, form, savefile);
    form->AskOnClose([setup] { return setup().changed.on; }, savefile);
}

}  // namespace stats::samplingui
