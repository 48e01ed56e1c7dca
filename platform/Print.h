#pragma once
#include <memory>
#include "platform/CString.h"
#include "platform/Dc.h"

// The system's default printer, empty when there is none.
PLATFORM_API CString DefaultPrinterName();
PLATFORM_API BOOL HasPrinter();
// A device context on a printer (the caller deletes it), null when the printer does not exist.
// The name "PDF" prints into a PDF file: outputFile, or "print.pdf" in the temporary folder.
PLATFORM_API CDC* CreatePrinterDC(LPCTSTR printerName, LPCTSTR outputFile = nullptr);

class QPrinter;

// A printer DC on paper of widthTenthsMm x heightTenthsMm (tenths of a millimetre) whose
// coordinates start at the paper's corner. An empty name is the default printer, or the PDF file
// when the system has none; "PDF" and outputFile as for CreatePrinterDC.
PLATFORM_API CDC* CreatePaperPrinterDC(LPCTSTR printerName, int widthTenthsMm, int heightTenthsMm,
                                       LPCTSTR outputFile = nullptr);

// Sets printer up as the printer of that name ("PDF": a PDF file, outputFile or "print.pdf" in the
// temporary folder; empty: the default printer, when there is one). FALSE when the system has no
// printer of that name.
PLATFORM_API BOOL ChoosePrinter(QPrinter* printer, LPCTSTR printerName, LPCTSTR outputFile = nullptr);

// A DC on a printer a print dialog set up (the printer, its output file, its copies), on paper as
// for CreatePaperPrinterDC; null when that printer cannot print.
PLATFORM_API CDC* CreatePaperPrinterDCOn(const std::shared_ptr<QPrinter>& printer, int widthTenthsMm,
                                         int heightTenthsMm);

// A DC that answers as a page of pageSize dots at dpi dots per inch and draws it scaled onto image
// (a print preview page). The image must outlive the DC.
class QImage;
PLATFORM_API CDC* CreatePageImageDC(QImage* image, int dpi, SIZE pageSize);

// A device context on a printer Qt already has (print preview gives one per preview pass).
PLATFORM_API CDC* CreatePrinterDCFor(QPrinter* printer);

// What a print job knows while it runs: the pages and the one being printed.
struct PLATFORM_API CPrintInfo {
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    CString m_strPageDesc;
    RECT m_rectDraw{0, 0, 0, 0};
    void SetMinPage(UINT page) { m_nMinPage = page; }
    void SetMaxPage(UINT page) { m_nMaxPage = page; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    UINT GetFromPage() const { return m_nMinPage; }
    UINT GetToPage() const { return m_nMaxPage; }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;
};
