#pragma once
#include "components/services/print/PrintJob.h"
#include "components/services/print/PrintLayout.h"
#include "platform/Gdi.h"
#include <memory>

class CDC;
class CWnd;
class IConfig;

namespace zovother {

// Lays a print job out on the printer and draws its pages, for the preview and for printing.
class CPrintFilterView {
public:
    CPrintFilterView(PrintJob* job, IConfig* config);

    // Reads the print settings, lays the pages out for a printer of dpi dots per inch and stores
    // the settings back (rows and columns lowered to what fits). Shows why it failed to owner.
    bool Prepare(int dpi, CWnd* owner);
    // Draws page (from 1) on a DC whose dots are the printer's.
    void DrawPage(CDC* dc, int page) const;

    const PrintLayout& Layout() const { return m_layout; }
    const PrintSettings& Settings() const { return m_settings; }
    bool Prepared() const { return m_prepared; }
    int PageCount() const { return m_prepared ? m_layout.pageCount : 0; }
    // Paper size in printer dots.
    SIZE PageSize() const { return {m_layout.paperWidth, m_layout.paperHeight}; }
    int Dpi() const { return m_dpi; }

    // The text of the print date; a test fixes it.
    CString printDate;
    // The maker's web address of the information block (a setting).
    CString webAddress = "http://www.zovana.com";

private:
    void MakeFont(CFont& font, const char* face, double points, int weight) const;
    void DrawHeader(CDC* dc) const;
    void DrawInfo(CDC* dc, int page) const;
    void DrawBody(CDC* dc, int page) const;

    PrintJob* m_job;
    IConfig* m_config;
    PrintSettings m_settings;
    PrintLayout m_layout;
    int m_dpi = 0;
    bool m_prepared = false;
    mutable CFont m_titleFont, m_infoFont, m_bodyFont, m_productFont;
};

} // namespace zovother
