// The data plot's commands: the chart of the plotted variables (also "Data plot" of the
// ordinary table), the statistics of a frequency distribution, the frequency columns and the
// normal approximation. The sums are model code (stats/charts/typedtable.h).
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "platform/chart/chartcontrol.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/drawgrid.h"
#include "stats/app/settings.h"
#include "stats/charts/typedtable.h"
#include "stats/charts/ui/typedtableforms.h"
#include "stats/choice/choiceforms.h"
#include "stats/choice/multivarform.h"
#include "stats/data/dataset.h"
#include "stats/data/variablehandle.h"
#include "stats/draw/drawing.h"
#include "stats/output/statplotform.h"
#include "stats/shell/datatable/ppnform.h"

namespace stats {

namespace {

// Labelled variables count as numeric here, so they can be plotted and get frequency columns; text
// variables can only label the axis.
bool IsNumeric(const tvariabele& v) { return v.kind == KindInteger || v.kind == KindReal || v.kind == KindLabels; }

}  // namespace

// Returns true when the name belongs to the data plot, even if the command then does nothing, for
// example without a data set. The chart modes are -1 for bars, 0 for lines and 1 for a pie. Names
// are compared with case.
bool Tppnform::PlotCommand(const QString& name) {
    static const std::pair<const char*, int> charts[] = {
        {"Barchart2", -1}, {"BarchartButton", -1}, {"Piechart2", 1}, {"PiechartButton", 1},
        {"Linediagram1", 0}, {"LinediagramButton", 0}};
    for (auto [entry, mode] : charts)
        if (name == QLatin1String(entry)) return maakplot(mode), true;
    if (name == QLatin1String("Descriptivestatistics2") || name == QLatin1String("DescriptiveButton"))
        return Centrummaten3Click(), true;
    // The frequency entries ending in 1 ask for a variable in a dialog; those ending in 2 work on
    // the variable the popup menu was opened for.
    if (name == QLatin1String("Relativefrequency1")) return Kolompercentage1Click(), true;
    if (name == QLatin1String("CumulativeFrequency1")) return Cumulatievefrequentie1Click(), true;
    if (name == QLatin1String("Relativecumulativefrequency1")) return Cumulatievefrequentie3Click(), true;
    if (name == QLatin1String("Relativefrequency2")) return Relatievefrequentie1Click(), true;
    if (name == QLatin1String("Cumulativefrequency2")) return Cumulatievefrequentie2Click(), true;
    if (name == QLatin1String("Relativecumulativefrequency2")) return Cumfrequentie1Click(), true;
    if (name == QLatin1String("Normalapproximation1")) return Normalebenadering1Click(), true;
    return false;
}

void Tppnform::Dataplot1Click(QObject*) { maakplot(-1); }

// Works in three stages: settle which variables are plotted and which one labels the points, build
// every series as bars, then convert the series to the requested type. The cell editor is removed
// first, and both the cancelled and the finished path have to bring it back.
void Tppnform::maakplot(int mode) {
    tsetup* ds = DataSet();
    if (!ds) return;
    const bool pie = mode == 1;
    verdwijneditor();
    tvariabele* label = nullptr;
    int texts = 0, numerics = 0;
    for (int i = 0; i < ds->variables->Count(); ++i) {
        tvariabele& v = (*ds->variables)[i];
        if (v.kind == KindText) {
            ++texts;
            label = &v;
        } else if (IsNumeric(v)) {
            UpdateVariableSummary(*ds, v);
            // Marks every numeric variable that has values as plotted, which is the final choice
            // when the dialog below is skipped.
            v.plotted = v.valuecount > 0;
            if (v.plotted) ++numerics;
        }
    }
    // The dialog is skipped only when there is nothing to choose: exactly one text variable for
    // the labels and at most one numeric variable with values. One text and one numeric variable
    // plot at once; two numeric ones, or no text variable, lead to the question.
    if (!(texts == 1 && numerics <= 1)) {
        TmultivarForm f(this);
        f.helpcontext = 315;
        f.setWindowTitle(PlotVariablesCaption());
        f.Label6->setText(pie ? QStringLiteral("Labels") : QStringLiteral("Horizontal axis"));
        f.Label7->setText(pie ? QStringLiteral("Pie") : QStringLiteral("Vertical axis"));
        f.dependentnotrequired = true;
        f.minimum = 1;
        f.ClearLists();
        f.ClearSingleItems();
        // This list runs parallel to the combo box, and its empty first handle stands for "Record
        // number". Each AddSingleItem needs its entry here, or the index read after the dialog
        // picks the wrong variable.
        std::vector<tvariablehandle> entries{tvariablehandle()};
        f.AddSingleItem("Record number");
        // Text variables come first, then numeric ones. With text City and numbers Age and Income
        // the combo box holds record number 0, City 1, Age 2, Income 3, which is why index 1 is
        // preselected when there is one text variable.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < ds->variables->Count(); ++i) {
                tvariabele& v = (*ds->variables)[i];
                if (pass == 0 ? v.kind != KindText : !IsNumeric(v)) continue;
                entries.emplace_back(*ds, &v);
                f.AddSingleItem(v.name, &v);
            }
        for (int i = 0; i < ds->variables->Count(); ++i) {
            tvariabele& v = (*ds->variables)[i];
            if (IsNumeric(v) && v.valuecount >= 2) f.AddItem(f.SrcList, v.name, &v);
        }
        f.SetItem(f.SrcList, 0);
        f.ComboBox1->setCurrentIndex(texts == 1 ? 1 : 0);
        f.SetButtons();
        if (f.exec() != QDialog::Accepted) {
            showeditor();
            return;
        }
        // The marks from the first loop are cleared so that only the variables picked in the
        // dialog are plotted.
        for (int i = 0; i < ds->variables->Count(); ++i) (*ds->variables)[i].plotted = false;
        for (tvariabele* v : f.ChosenVariables()) v->plotted = true;
        const int chosen = f.ComboBox1->currentIndex();
        // Index 0 gives no label variable, and the points are then labelled by record number.
        label = chosen > 0 && chosen < int(entries.size()) ? entries[size_t(chosen)].Find(ds) : nullptr;
    }

    Tstatplotform form(this);
    form.HelpContext = plotMode ? 315 : 320;
    chart::tchart& c = form.Chart1->Chart();
    c.RemoveAllSeries();
    const int cases = ds->cases->Count();
    std::vector<tvariabele*> plotted;
    for (int i = 0; i < ds->variables->Count(); ++i) {
        tvariabele& v = (*ds->variables)[i];
        if (IsNumeric(v) && v.plotted) plotted.push_back(&v);
    }
    for (int k = 0; k < int(plotted.size()); ++k) {
        const tvariabele& v = *plotted[size_t(k)];
        chart::tseries& s = c.AddSeries(chart::tserieskind::Bar, v.name);
        s.Name = "Lineseries" + rtl::IntToStr(k) + rtl::IntToStr(rtl::Random(1000));
        s.SeriesColor = SeriesPalette(k % SeriesPaletteSize);
        s.Marks.ArrowColor = canvas::clBlack;
        s.ColorEachPoint = false;
        for (int i = 0; i < cases; ++i) {
            const tpersoon& cs = (*ds->cases)[i];
            // Unselected records are left out but the others keep their number: with only records
            // 2 and 5 selected, the labels are 2 and 5, not 1 and 2.
            if (!cs.selected()) continue;
            bool nottext = false, asnumber = false;
            // By record number the bars carry the numbers the table gives its records (from 1).
            const std::string text =
                label ? CaseValueText(ds, label, &cs, nottext, asnumber) : rtl::IntToStr(i + 1);
            extended y = 0;
            // A missing value still adds an empty point with its label, so all series have the
            // same number of points and stay aligned on the axis.
            if (PresentValue(v, cs, y)) s.Add(double(y), text, s.SeriesColor);
            else s.AddNull(text);
        }
    }
    c.Title.Text.clear();
    if (plotted.size() == 1) c.Title.Text.push_back(plotted.front()->name);
    // The limit counts all records, selected or not: 10 keep horizontal labels, 11 turn them
    // upright.
    c.BottomAxis().LabelsAngle = cases > 10 ? 90 : 0;
    c.BottomAxis().Title = label ? label->name : std::string();
    c.View3D = ActiveProfile().drie_d;
    c.set_eachcolor(false);
    c.set_marks(true);
    c.BackWall.Color = canvas::clWhite;
    c.Panel.Color = canvas::clWhite;
    // Above 10 records the value marks are switched off. A pie is exempt, because its marks carry
    // the slice labels.
    const bool quiet = cases > 10 && !pie;
    for (int k = 0; k < c.SeriesCount(); ++k) {
        chart::tseries& s = c.Series(k);
        s.Marks.Style = chart::smsValue;
        s.Marks.Visible = !quiet;
    }
    if (quiet) c.set_marks(false);
    for (int k = 0; k < c.SeriesCount(); ++k) {
        // The type is changed only after the points are in, so one loop can fill all three charts.
        // Mode -1 matches neither test and leaves the bars.
        if (mode == 0) c.ChangeSeriesType(k, chart::tserieskind::Line);
        if (pie) {
            c.ChangeSeriesType(k, chart::tserieskind::Pie);
            c.Series(k).ColorEachPoint = true;
            // The points were added in the series colour; a pie gives each slice its own.
            for (int i = 0; i < c.Series(k).Count(); ++i) c.Series(k).Point(i).Color = canvas::clDefault;
            c.Series(k).Marks.Style = chart::smsLabel;
        }
    }
    // A single series needs no legend, since its name is already the chart title.
    c.Legend.Visible = c.SeriesCount() != 1;
    form.PlotVariables = plotted;
    form.HorizontalVariable = label;
    form.exec();
    // Read back after the window closes, so the data set remembers the 3D state the chart was left
    // in.
    ds->view3d = c.View3D;
    showeditor();
}

// Shared ending of the commands that can add a column. The variable list is rebuilt first, as the
// grid shows its columns from it. The focus then goes to row 1, only if that row exists, and never
// into the fixed columns.
void Tppnform::ColumnCommandDone() {
    MakeShowVarList();
    if (DrawGrid1->RowCount() > 1) DrawGrid1->FocusCell(std::max(DrawGrid1->Col(), DrawGrid1->FixedCols()), 1);
    invalidategrids();
}

// The kind is a tfreqcolumn passed as int. Both cumulative kinds share one dialog caption.
void Tppnform::OptionsColumn(int kind) {
    tsetup* ds = DataSet();
    if (!ds) return;
    tvariablechoice choice;
    choice.caption = kind == int(tfreqcolumn::Percentage) ? "Relative frequency" : "Cumulative";
    choice.helpcontext = 315;
    choice.mask = 19;
    choice.minimumvalues = 1;
    // A variable with a negative value is not offered: a minimum of 0 passes, -2 does not.
    choice.accept = [](const tvariabele& v) { return VariableMinimum(v) >= 0; };
    if (!ChooseOneVariable(choice) || choice.result.empty()) return;
    AddFrequencyColumn(*ds, *choice.result.front(), tfreqcolumn(kind), false);
    ColumnCommandDone();
}

void Tppnform::PopupColumn(int kind) {
    tsetup* ds = DataSet();
    if (!ds || !menuVariable_ || !IsNumeric(*menuVariable_)) return;
    // The handle must be made before the column is added, because the raw pointer may no longer
    // refer to a live variable afterwards.
    const tvariablehandle source(*ds, menuVariable_);
    AddFrequencyColumn(*ds, *menuVariable_, tfreqcolumn(kind), true);
    // The variable list was rebuilt from copies: the popup's variable is the source's copy.
    menuVariable_ = source.Find(ds);
    ColumnCommandDone();
}

void Tppnform::Kolompercentage1Click() { OptionsColumn(int(tfreqcolumn::Percentage)); }
void Tppnform::Cumulatievefrequentie1Click() { OptionsColumn(int(tfreqcolumn::Cumulative)); }
void Tppnform::Cumulatievefrequentie3Click() { OptionsColumn(int(tfreqcolumn::CumulativePercentage)); }
void Tppnform::Relatievefrequentie1Click() { PopupColumn(int(tfreqcolumn::Percentage)); }
void Tppnform::Cumulatievefrequentie2Click() { PopupColumn(int(tfreqcolumn::Cumulative)); }
void Tppnform::Cumfrequentie1Click() { PopupColumn(int(tfreqcolumn::CumulativePercentage)); }

void Tppnform::Centrummaten3Click() {
    tsetup* ds = DataSet();
    if (!ds) return;
    Tbesstafrekform f(this);
    f.dataSet = ds;
    f.prepareform();
    execdialog(f);
}

void Tppnform::Normalebenadering1Click() {
    tsetup* ds = DataSet();
    if (!ds) return;
    Tdataplotnormalform f(this);
    f.dataSet = ds;
    f.prepareform();
    // A cancelled dialog skips the refresh, so list, focus and grid stay as they were.
    if (execdialog(f) != QDialog::Accepted) return;
    ColumnCommandDone();
}

}  // namespace stats
