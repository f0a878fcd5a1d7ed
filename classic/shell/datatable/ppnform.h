// The data table of Tabulon Classic: Tabulon's window through its hooks. The view item reads
// "Records", the tool bar's way back "Towards statistics", both Options menus "&Options"; there
// are no long-text cells with their "..." editor and no "ANOVA (two factors)"; the dancing
// samples and scatterplots are never offered. The profile's menu settings are applied each time
// the window becomes active. The card tray keeps its grid where the page puts it, draws fewer
// borders, keeps the status bar, reads "Record " and the case's number, and its search lists the
// first shown variable. The text export writes the values' display texts alone, the data plot's
// variable dialog asks for Curvello, the Variables command opens the Classic dialog and "ANOVA (one
// factor)" the Classic analysis-of-variance window.
//
// Every opener makes it through stats::MakeDataTable once UseClassicEdition installed
// InstallDataTable.
#pragma once

#include "stats/shell/datatable/ppnform.h"

namespace classic {

class Tppnform : public stats::Tppnform {
    Q_OBJECT

public:
    explicit Tppnform(QWidget* parent = nullptr);

protected:
    QString CardTrayCaption() const override;
    void FinishPrepare() override;
    void Activated() override;
    bool LongTextCells() const override { return false; }
    bool NarrowsCardTray() const override { return false; }
    bool ClosedCardBorders() const override { return false; }
    bool StatusBarOnCardTray() const override { return true; }
    std::string CardRecordText(int index, int count) const override;
    stats::tvariabele* SearchVariable() const override;
    stats::ttextfieldform ExportFieldForm() const override { return stats::ttextfieldform::bare; }
    QString PlotVariablesCaption() const override;
    std::unique_ptr<stats::TontwerpForm> MakeVariablesDialog() override;
    void OpenOneFactorAnova() override;
};

// Makes the Classic window the one every opener of the data table gets.
void InstallDataTable();

}  // namespace classic
