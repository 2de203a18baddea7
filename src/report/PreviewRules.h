#pragma once

// The rules of the print dialog and the preview window, without a window:
// which printer the dialog takes, the zoom texts, page navigation by keys
// and the placement the window stores.

#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

namespace report {

// The printer the print dialog shows: the remembered one when the system
// has it, else the current (default) one. An empty remembered name is no
// refusal: nothing was remembered yet.
struct PrinterChoice {
    QString printer;
    bool refused = false; // the remembered printer is gone (message 180)
};
PrinterChoice choosePrinter(const QString &remembered, const QStringList &available, const QString &current);

// The leading number of a zoom text ("75%" gives 75; 0 when none).
double zoomValue(const QString &text);
// The zooms the zoom box takes, in percent.
inline constexpr int kSmallestZoom = 10;
inline constexpr int kLargestZoom = 1000;
// A typed zoom: its value when it lies within 10..1000 percent.
std::optional<double> typedZoom(const QString &text);
// A zoom as the combo shows it: the value and "%".
QString zoomText(double percent);
// The "ZOOM" panel: "Zoom: " and the text's value as a percentage with
// one decimal ("75%" gives "Zoom: 75.0%"), in the user's decimal form.
QString zoomPanelText(const QString &text);
inline constexpr const char *kZoomRangeText = "Zomm must be between 10% and 1000%";

// The "PAGE" panel and the buttons' states.
QString pagePanelText(int shown, int count);
inline bool canGoBack(int shown)
{
    return shown >= 2;
}
inline bool canGoForward(int shown, int count)
{
    return shown < count;
}

// The page a navigation key shows (Qt key code and whether Shift, Ctrl or
// Alt is held); nothing when the key does not move.
std::optional<int> pageForKey(int key, bool modifierHeld, int shown, int count);

// The placement stored for a window in the normal state: an edge left of
// or above the work area is replaced by the area's; a window passing the
// area's right or bottom edge is stored only up to it. A window wholly
// outside the area shows nothing of itself: nothing is stored.
std::optional<QRect> placementToStore(const QRect &window, const QRect &workArea);

// The file a report saved as PDF goes to: the name chosen, with ".pdf"
// added unless it already ends so, or a viewer would not know it.
QString withPdfSuffix(const QString &path);

// Setup... without any printer.
inline constexpr const char *kNoPrinterForSetupText =
    "No printer is installed, so there is no printer to set up.\n"
    "The report can still be saved as a PDF file.";

} // namespace report
