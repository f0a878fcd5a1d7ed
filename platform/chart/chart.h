// The chart control of the statistics programs: series of bars, lines, points, areas and pies
// with value marks, four axes, title, foot, legend, panel, back wall, a depth offset for the 3-D
// look and paging through long series. Drawn on a canvas, so that a chart renders into an image
// of any size, the clipboard, picture files and the printer.
//
//   chart::tchart c;
//   auto& s = c.AddSeries(chart::tserieskind::Bar, "Lengths");
//   s.Add(3, "a"); s.Add(5, "b"); s.AddNull("c");
//   QImage picture = c.DrawToImage(400, 300);
//
// Colours are canvas colours (0x00BBGGRR). A point whose colour is clDefault takes the series
// colour, or the palette colour of its index when the series colours each point.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include "platform/canvas/canvas.h"

class QWidget;

namespace chart {

using canvas::TColor;

// An axis refused a setting (a logarithmic scale over values at or below zero).
struct axis_error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr const char* LogarithmicRefusedMessage =
    "A logarithmic axis needs values greater than 0";

// The colour palette of charts: the colour of series k, or point k of a series that colours
// each point, is entry k mod its size.
TColor PaletteColor(int index);

enum class tserieskind { Bar, HorizBar, Line, Point, Area, Pie };

// What a value mark shows (in the order the editor lists them).
enum tmarkstyle {
    smsValue, smsPercent, smsLabel, smsLabelPercent, smsLabelValue, smsLegend,
    smsPercentTotal, smsLabelPercentTotal, smsXValue, smsXY
};
inline constexpr int MarkStyleCount = 10;
// The captions of the mark styles, in the order above.
const char* MarkStyleCaption(tmarkstyle style);

struct tmarks {
    bool Visible = false;
    tmarkstyle Style = smsValue;
    bool Transparent = false;
    TColor BackColor = canvas::RGB(255, 255, 204);
    TColor ArrowColor = canvas::clBlack;
    int DrawEvery = 1;  // 1 .. 5000: every N-th point carries its mark
    canvas::tfont Font;
};

struct tchartpoint {
    double X = 0;
    double Y = 0;
    std::string Label;  // Windows-1252
    TColor Color = canvas::clDefault;
    bool Null = false;
};

enum class thorizaxis { Bottom, Top, Both };
enum class tzoomdirection { Horizontal, Vertical, Both };
enum class tpanning { None, Horizontal, Vertical, Both };
enum class tvertaxis { Left, Right, Both };

class tchart;

class tseries {
public:
    tseries(tserieskind kind, std::string title);

    std::string Name;
    std::string Title;
    TColor SeriesColor = canvas::clRed;
    bool ColorEachPoint = false;
    bool Active = true;
    tmarks Marks;
    std::string ValueFormat = "#,##0.###";
    std::string PercentFormat = "##0.## %";
    thorizaxis HorizAxis = thorizaxis::Bottom;
    tvertaxis VertAxis = tvertaxis::Left;
    // Pies: round keeps the pie a circle; custom radii above 0 fix its size in pixels.
    bool Circled = false;
    int CustomXRadius = 0;
    int CustomYRadius = 0;
    // Looks within a kind: lines as stairs, lines with a marker at every value, bars without
    // the 3-D faces, bars without their outline, pie slices pulled out from the centre by a
    // percent of the radius.
    bool Stairs = false;
    bool Pointer = false;
    bool Flat = false;
    bool Border = true;
    int ExplodePercent = 0;

    tserieskind Kind() const { return kind_; }

    // A value with its label; its x value is its index.
    int Add(double value, const std::string& label = std::string(), TColor color = canvas::clDefault);
    int AddXY(double x, double y, const std::string& label = std::string(),
              TColor color = canvas::clDefault);
    // A point without a value: a gap in lines and areas, no bar, no slice.
    int AddNull(const std::string& label = std::string());
    void Clear() { points_.clear(); }
    int Count() const { return int(points_.size()); }
    const tchartpoint& Point(int i) const { return points_.at(size_t(i)); }
    tchartpoint& Point(int i) { return points_.at(size_t(i)); }
    const std::vector<tchartpoint>& Points() const { return points_; }

    // The colour point i is drawn with.
    TColor PointColor(int i) const;
    // The sum of the values of the points that are not null.
    double Total() const;
    // The text the mark of point i shows in its style (total: of every series of the chart).
    std::string MarkText(int i, double chartTotal) const;

    // The radii the pie was last drawn with (0 before it was drawn).
    int XRadius() const { return xradius_; }
    int YRadius() const { return yradius_; }

private:
    friend class tchart;
    tserieskind kind_;
    std::vector<tchartpoint> points_;
    int xradius_ = 0;
    int yradius_ = 0;
};

enum class taxisposition { Left, Bottom, Right, Top };

class taxis {
public:
    taxis(tchart& owner, taxisposition position);

    taxisposition Position() const { return position_; }
    bool Horizontal() const
    {
        return position_ == taxisposition::Bottom || position_ == taxisposition::Top;
    }

    bool Visible = true;
    bool Labels = true;
    canvas::tfont LabelsFont;
    int LabelsAngle = 0;  // degrees: 0 or 90 (counter-clockwise)
    std::string Title;
    canvas::tfont TitleFont;
    int TitleAngle = 0;   // degrees; vertical axes show their title turned when 90
    // "#,##0.###": digits grouped by thousands, at most three decimals. '0' after the point
    // forces a decimal, '#' allows one; without ',' the digits are not grouped.
    std::string ValuesFormat = "#,##0.###";
    bool DateTime = false;
    bool Inverted = false;
    bool Grid = true;

    // The fixed limits and the label step (0: chosen from the room the labels need). With an
    // automatic end, the end follows the data when the chart is drawn.
    double Minimum = 0;
    double Maximum = 0;
    double Increment = 0;
    bool AutomaticMinimum = true;
    bool AutomaticMaximum = true;
    bool Automatic() const { return AutomaticMinimum && AutomaticMaximum; }
    void SetAutomatic(bool on);
    // Both limits at once; switches both automatic ends off.
    void SetMinMax(double minimum, double maximum);

    bool Logarithmic() const { return logarithmic_; }
    // Throws axis_error (and stays linear) when a series on the axis has a value at or below 0,
    // or a fixed limit is at or below 0.
    void SetLogarithmic(bool on);

    // Recomputes the automatic ends from the data (the limits drawing uses).
    void AdjustLimits();
    // The value as the axis writes it (ValuesFormat).
    std::string FormatValue(double v) const;

private:
    friend class tchart;
    tchart& owner_;
    taxisposition position_;
    bool logarithmic_ = false;
};

// The number text of a values format ("#,##0.###", "0.00", "0"), with the process-wide
// decimal separator.
std::string FormatNumber(double v, const std::string& format);

struct ttitle {
    bool Visible = true;
    std::vector<std::string> Text;  // lines, Windows-1252
    canvas::tfont Font;
    bool Empty() const;
};

enum class tlegendstyle { Auto, Series, Values };

struct tlegend {
    bool Visible = true;
    tlegendstyle Style = tlegendstyle::Auto;
    canvas::tfont Font;
    TColor Color = canvas::clWhite;
    bool Frame = true;
};

struct tpanel {
    TColor Color = canvas::clBtnFace;
    bool BevelOuter = true;
};

struct twall {
    TColor Color = canvas::clWhite;
    bool Transparent = false;  // no fill (the panel shows through)
    bool Visible = true;
};

class tchart {
public:
    tchart();
    ~tchart();
    tchart(const tchart&) = delete;
    tchart& operator=(const tchart&) = delete;

    // --- series
    tseries& AddSeries(tserieskind kind, const std::string& title = std::string());
    int SeriesCount() const { return int(series_.size()); }
    tseries& Series(int i) { return *series_.at(size_t(i)); }
    const tseries& Series(int i) const { return *series_.at(size_t(i)); }
    void RemoveSeries(int i);
    void MoveSeries(int from, int to);
    void RemoveAllSeries() { series_.clear(); }
    // Changes the kind of series i, keeping its data, its place and its settings.
    void ChangeSeriesType(int i, tserieskind kind);
    // The values of every active series added up (percentages of the total).
    double TotalOfAllSeries() const;

    // Switches acting on the series present now; series added later keep their own setting.
    bool eachcolor() const { return eachcolor_; }
    void set_eachcolor(bool on);
    bool marks() const { return marks_; }
    void set_marks(bool on);

    // --- axes
    taxis& LeftAxis() { return *axes_[0]; }
    taxis& BottomAxis() { return *axes_[1]; }
    taxis& RightAxis() { return *axes_[2]; }
    taxis& TopAxis() { return *axes_[3]; }
    taxis& Axis(taxisposition p) { return *axes_[int(p)]; }
    bool AxesVisible = true;
    bool AxisBehind = true;

    // --- decoration
    ttitle Title;
    ttitle Foot;
    tlegend Legend;
    tpanel Panel;
    twall BackWall;
    // A picture behind the chart: stretched over the panel, or with BackImageInside over the
    // plot inside the axes (over the whole pie area for a pie). None while null.
    QImage BackImage;
    bool BackImageInside = false;
    // Reads the back image from a BMP, PNG or JPEG file; throws stream::read_error for a file
    // that is missing or no readable picture, and keeps the old image.
    void LoadBackImage(const std::string& path);
    bool View3D = false;
    int Chart3DPercent = 15;  // depth of the 3-D look, percent of the plot's smaller side
    // Set after the chart editor closed, so that the mouse release that follows is ignored.
    bool CancelMouse = false;

    // --- paging: with points per page above 0, the category axis shows one page at a time
    int MaxPointsPerPage = 0;
    int Page() const { return page_; }
    int NumPages() const;
    void SetPage(int page);  // kept within 1 .. NumPages(); another page undoes a zoom
    void NextPage() { SetPage(page_ + 1); }
    void PreviousPage() { SetPage(page_ - 1); }
    // The first point index and the count past it that the current page shows.
    int FirstPointShown() const;
    int LastPointShown() const;  // inclusive; -1 when nothing is shown

    // --- output
    // Draws the whole chart into the rectangle of the canvas.
    void Draw(canvas::tcanvas& c, const canvas::TRect& r);
    QImage DrawToImage(int width, int height);
    // The chart's own size, used by the clipboard, the exports and printing.
    int Width = 400;
    int Height = 250;
    void CopyToClipboard();
    // Throw stream::io_error when the file cannot be written.
    void SaveToBitmapFile(const std::string& path);
    void SaveToPngFile(const std::string& path);
    void SaveToJpegFile(const std::string& path, int quality = 90);
    // Prints the chart as large as the page allows (print::print_error when no job starts).
    void Print();
    // The print preview of the chart; true when printed from it.
    bool PrintPreview(QWidget* parent);

    // Where the last drawing placed the plot area (inside the axes), for tests and mouse work.
    canvas::TRect PlotRect() const { return plot_; }
    // The pixel of a value on an axis as the last drawing placed it, and the value of a pixel.
    int CalcPosValue(taxisposition axis, double v) const;
    double CalcPosPoint(taxisposition axis, int pixel) const;
    // True when the last drawing laid out axes (not a pie), so pixels map to values.
    bool HasAxes() const;

    // --- zoom and scrolling, in pixels of the last drawing. The axes' limits before the first
    // zoom or scroll are kept, and UndoZoom puts them back.
    bool AllowZoom = true;
    tzoomdirection ZoomDirection = tzoomdirection::Both;
    // A dragged rectangle smaller than this (in either direction it zooms) does nothing.
    int ZoomMinimumPixels = 16;
    tpanning AllowPanning = tpanning::Both;
    bool Zoomed() const { return zoomed_; }
    // Shows on every axis in use the values inside the rectangle.
    void ZoomRect(const canvas::TRect& r);
    // Moves the shown values with the mouse: dx pixels to the right, dy down.
    void ScrollBy(int dx, int dy);
    void UndoZoom();

private:
    friend class taxis;
    struct tscale;
    bool SeriesOnAxis(const tseries& s, const taxis& a) const;
    bool AxisInUse(const taxis& a) const;
    bool ValueAxis(const taxis& a, const tseries& s) const;
    // The range of the values (or categories) on the axis; for drawing, of the page shown, with
    // bars and areas standing on zero.
    void DataRange(const taxis& a, double& lo, double& hi, bool& any, bool forDrawing) const;
    void DrawPie(canvas::tcanvas& c, tseries& s, const canvas::TRect& r, int depth);
    void DrawLegend(canvas::tcanvas& c, canvas::TRect& r);
    void DrawAxesAndSeries(canvas::tcanvas& c, const canvas::TRect& r);

    std::vector<std::unique_ptr<tseries>> series_;
    std::unique_ptr<taxis> axes_[4];
    bool eachcolor_ = false;
    bool marks_ = false;
    int page_ = 1;
    canvas::TRect plot_;
    // The limits of the four axes before the first zoom or scroll.
    struct tlimits {
        double Minimum, Maximum;
        bool AutomaticMinimum, AutomaticMaximum;
    };
    tlimits unzoomed_[4] = {};
    bool zoomed_ = false;
    void KeepUnzoomed();
    bool ZoomsAxis(const taxis& a, bool zooming) const;
    std::unique_ptr<tscale> scales_;
};

}  // namespace chart
