/*
 * Builds device contexts that draw on a printer, into a PDF file or onto an image standing in for
 * a printed page. Each context gets a target that supplies its painter, size and resolution. The
 * functions that take a printer name set up a new QPrinter through ChoosePrinter and give null
 * unless it can print; the others draw on a printer or image the caller supplies. Paper is set
 * before the context exists, so the layout is in place when StartDoc opens the painter. A job then
 * runs StartDoc, StartPage and EndPage for its pages, and EndDoc or AbortDoc.
 */
#include <QDir>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include "platform/DcImpl.h"
#include "platform/Gbk.h"
#include "platform/Path.h"
#include "platform/Print.h"

namespace {
// A printer as a target: its painter opens the document, pages follow StartPage/EndPage.
struct PrinterTarget : DcTarget {
    explicit PrinterTarget(std::shared_ptr<QPrinter> p) : owned(std::move(p)), printer(owned.get()) {}
    explicit PrinterTarget(QPrinter* p) : printer(p) {}
    // A job still open when the target goes is finished, not aborted. The printer must still be
    // alive here, which a borrowed one owes to its owner.
    ~PrinterTarget() override { EndDoc(); }
    // Outside a document there is no painter, so nothing can be drawn before StartDoc succeeds.
    QPainter* Painter() override { return inDoc ? &painter : nullptr; }
    QSize Size() const override { return printer->pageLayout().paintRectPixels(printer->resolution()).size(); }
    int Dpi() const override { return printer->resolution(); }
    BOOL StartDoc(LPCTSTR name) override {
        if (inDoc)
            return FALSE;
        // The name has to be set before begin, which starts the job with it.
        if (name)
            printer->setDocName(GbkToQString(name));
        inDoc = painter.begin(printer);
        pages = 0;
        return inDoc;
    }
    BOOL StartPage() override {
        if (!inDoc)
            return FALSE;
        // begin already opened the first page, so only later calls break the page: three StartPage
        // calls make two newPage calls.
        if (pages++ > 0)
            printer->newPage();
        return TRUE;
    }
    // Ends nothing on the printer; the break comes with the next StartPage, so the last page is
    // not followed by a blank one.
    BOOL EndPage() override { return inDoc; }
    BOOL EndDoc() override {
        if (!inDoc)
            return FALSE;
        inDoc = false;
        return painter.end();
    }
    BOOL AbortDoc() override {
        if (!inDoc)
            return FALSE;
        printer->abort();
        // With the flag cleared, the destructor's EndDoc does not end the painter a second time.
        inDoc = false;
        painter.end();
        return TRUE;
    }
    // Empty for a borrowed printer. Declared before the raw pointer because the first constructor
    // reads it to set that pointer.
    std::shared_ptr<QPrinter> owned;
    QPrinter* printer;
    QPainter painter;
    bool inDoc = false;
    int pages = 0;
};
// A printer page drawn onto an image: the callers see the printer's dots, the image gets them scaled.
struct PageImageTarget : DcTarget {
    PageImageTarget(QImage* img, int d, QSize page) : image(img), dpi(d), pageSize(page) {}
    ~PageImageTarget() override {
        if (painter.isActive())
            painter.end();
    }
    QPainter* Painter() override {
        if (!image || image->isNull())
            return nullptr;
        // Opened on first use and kept open until the target is destroyed; no other painter can
        // open on the image meanwhile.
        if (!painter.isActive())
            painter.begin(image);
        return &painter;
    }
    QTransform Base() const override {
        if (pageSize.width() <= 0 || pageSize.height() <= 0 || !image)
            return QTransform();
        // A page 2000 dots wide on an image 1000 pixels wide scales by 0.5, so dot 400 lands on
        // pixel 200. The axes scale separately, so an image of other proportions stretches the
        // page.
        return QTransform::fromScale(double(image->width()) / pageSize.width(),
                                     double(image->height()) / pageSize.height());
    }
    QSize Size() const override { return pageSize; }
    int Dpi() const override { return dpi; }
    QImage* image;
    int dpi;
    QSize pageSize;
    QPainter painter;
};

// Tenths become millimetres: 2100 x 2970 gives 210 x 297 mm. ExactMatch keeps a nearly standard
// size from being taken for the standard one.
QPageSize PaperOf(int widthTenthsMm, int heightTenthsMm) {
    return QPageSize(QSizeF(widthTenthsMm / 10.0, heightTenthsMm / 10.0), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

// A printer that can take a job: a system printer, or a PDF printer with its file. (Without a print
// system a new printer is a PDF printer without a file.)
bool CanPrint(const QPrinter& printer) {
    if (!printer.isValid())
        return false;
    return printer.outputFormat() == QPrinter::PdfFormat ? !printer.outputFileName().isEmpty()
                                                         : !printer.printerName().isEmpty();
}

std::shared_ptr<QPrinter> NamedPrinter(const CString& name, LPCTSTR outputFile) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // ChoosePrinter must run first, as CanPrint judges the format, name and file it sets.
    return ChoosePrinter(printer.get(), name, outputFile) && CanPrint(*printer) ? printer : nullptr;
}

CDC* PrinterDC(std::shared_ptr<QPrinter> printer) {
    auto* dc = new CDC;
    dc->SetTarget(std::make_shared<PrinterTarget>(std::move(printer)));
    dc->SetPrinting(FALSE);
    return dc;
}
} // namespace

BOOL ChoosePrinter(QPrinter* printer, LPCTSTR printerName, LPCTSTR outputFile) {
    if (!printer)
        return FALSE;
    const CString name = printerName ? printerName : "";
    if (name == "PDF") {
        printer->setOutputFormat(QPrinter::PdfFormat);
        std::string file;
        if (outputFile && *outputFile) {
            file = ToOsPath(outputFile);
        } else {
            char temp[MAX_PATH] = {};
            GetTempPath(MAX_PATH, temp);
            file = ToOsPath(temp) + "/print.pdf";
        }
        printer->setOutputFileName(QString::fromStdString(file));
        return TRUE;
    }
    if (name.IsEmpty()) {
        // The system's default printer, or none: the printer then cannot print.
        printer->setOutputFormat(QPrinter::NativeFormat);
        return TRUE;
    }
    QString q = ToQString(name);
    // Checked before anything is set, so an unknown name leaves the printer as it was.
    if (!QPrinterInfo::availablePrinterNames().contains(q))
        return FALSE;
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName(q);
    return TRUE;
}

CString DefaultPrinterName() { return FromQString(QPrinterInfo::defaultPrinterName()); }

BOOL HasPrinter() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

CDC* CreatePrinterDC(LPCTSTR printerName, LPCTSTR outputFile) {
    std::shared_ptr<QPrinter> printer = NamedPrinter(printerName ? printerName : "", outputFile);
    return printer ? PrinterDC(std::move(printer)) : nullptr;
}

CDC* CreatePrinterDCFor(QPrinter* printer) {
    if (!printer)
        return nullptr;
    auto* dc = new CDC;
    // The printer is borrowed and not tested for being able to print; it must outlive the DC.
    dc->SetTarget(std::make_shared<PrinterTarget>(printer));
    return dc;
}

CDC* CreatePaperPrinterDCOn(const std::shared_ptr<QPrinter>& printer, int widthTenthsMm, int heightTenthsMm) {
    if (!printer || !CanPrint(*printer))
        return nullptr;
    // With a size of zero or less in either direction, the printer keeps its own paper and
    // margins.
    if (widthTenthsMm > 0 && heightTenthsMm > 0) {
        printer->setFullPage(true);
        const bool landscape = widthTenthsMm > heightTenthsMm;
        printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        // The size is given upright and the orientation turns it: 2970 x 2100 becomes 210 x 297 mm
        // paper in landscape. Without the swap it would be turned twice. Square paper counts as
        // portrait.
        printer->setPageSize(landscape ? PaperOf(heightTenthsMm, widthTenthsMm)
                                       : PaperOf(widthTenthsMm, heightTenthsMm));
        printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }
    return PrinterDC(printer);
}

CDC* CreatePaperPrinterDC(LPCTSTR printerName, int widthTenthsMm, int heightTenthsMm, LPCTSTR outputFile) {
    CString name = printerName ? printerName : "";
    if (name.IsEmpty())
        name = HasPrinter() ? DefaultPrinterName() : CString("PDF");
    return CreatePaperPrinterDCOn(NamedPrinter(name, outputFile), widthTenthsMm, heightTenthsMm);
}

CDC* CreatePageImageDC(QImage* image, int dpi, SIZE pageSize) {
    if (!image || dpi <= 0)
        return nullptr;
    auto* dc = new CDC;
    dc->SetTarget(std::make_shared<PageImageTarget>(image, dpi, QSize(pageSize.cx, pageSize.cy)));
    dc->SetPrinting(TRUE);
    return dc;
}
