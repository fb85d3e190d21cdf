#pragma once
// Printing lives in a part of its own, velmora-printing.so, loaded with
// dlopen at the first print: Qt's print support would otherwise cost every
// start its loading. This is what both sides of that boundary share; no
// exception crosses it.
#include <QString>
#include <functional>
#include <string>

class QPainter;
class QRectF;
class QWidget;

namespace velmora {

// Paper gets the drawing's one-pixel lines as lines of 1/150 inch: fine but
// plainly visible, where a printer's full resolution would leave hairlines.
inline constexpr int kPaperDpi = 150;

// Draws one page into `page`, in the printer's device pixels.
using PagePainter = std::function<void(QPainter& painter, const QRectF& page)>;

// What the window hands the part. paintPage must not throw.
struct PrintRequest {
    QWidget* parent = nullptr;
    QString docName;
    PagePainter paintPage;
};

// The part's entry: shows the print dialog and prints the page when it is
// accepted. True when printed or cancelled; false with `error` set.
inline constexpr char kPrintingPartEntry[] = "velmoraPrintWithDialog";
using PrintingPartEntry = bool (*)(const PrintRequest& request, QString& error);

// Loads the part at partPath and prints through its dialog. What paintPage
// throws is thrown here, after the page is finished; a part that cannot be
// loaded or cannot print throws IoError.
void printThroughPart(const std::string& partPath, QWidget* parent, const QString& docName,
                      const PagePainter& paintPage);

} // namespace velmora
