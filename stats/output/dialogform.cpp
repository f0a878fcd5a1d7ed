/*
 * Fills the shared dialogs with their file-type filters while the holder is being built, and
 * passes the printer set-up on to the platform's own dialog.
 */
#include "stats/output/dialogform.h"

#include "platform/print/print.h"

namespace stats {

bool tprintersetupdialog::Execute(QWidget* parent)
{
    return print::ShowPrinterSetupDialog(parent);
}

Tdialogform::Tdialogform()
{
    // The picture dialog keeps the filter it was designed with.
    SaveDialog1.SetFilterText("BMP-bestanden(*.bmp)|*.bmp|JPEG-bestanden(*.jpg)|*.jpg");
    FormCreate();
}

void Tdialogform::FormCreate()
{
    tbnOpenDialog.SetFilterText("Files Tabulon (*.tbn)|*.tbn");
    tbnSaveDialog.SetFilterText("Files Tabulon (*.tbn)|*.tbn");
    txtOpenDialog.SetFilterText("Text file (*.TXT)|*.TXT|All files (*.*)|*.*");
    txtSaveDialog.SetFilterText("Text file (*.TXT)|*.TXT|All files (*.*)|*.*");
}

Tdialogform& DialogForm()
{
    // Being one object, a folder or filter set by one window is still there for the next.
    static Tdialogform form;
    return form;
}

}  // namespace stats
