/*
 * Turns a print job into measured pages. Prepare loads the settings, creates the fonts, measures
 * text at the printer's resolution and has ComputePrintLayout work out the page; DrawPage then
 * paints a page from that stored layout. Prepare must succeed first, because DrawPage returns
 * without drawing until it has. Positions are in printer dots throughout. The job is read through
 * a pointer on every draw, so it must outlive the view, and a change to its lines or fonts needs
 * another Prepare.
 */
#include "components/services/print/PrintFilterView.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/IConfig.h"
#include "platform/Dc.h"
#include "platform/MessageBox.h"
#include "platform/Print.h"
#include "platform/Time.h"
#include "platform/Wnd.h"
#include <QImage>
#include <algorithm>
#include <cstring>
#include <memory>

namespace zovother {
namespace {

constexpr const char* kProductText = "『Zovana』";

// Height of the characters without the internal leading, which is the size a negative lfHeight
// asks for.
int CharHeight(CDC* dc) {
    TEXTMETRIC tm{};
    dc->GetTextMetrics(&tm);
    return tm.tmHeight - tm.tmInternalLeading;
}

int ExternalLeading(CDC* dc) {
    TEXTMETRIC tm{};
    dc->GetTextMetrics(&tm);
    return tm.tmExternalLeading;
}

} // namespace

// The date is taken once here, so the pages of a job carry the same date even when printing runs
// past midnight.
CPrintFilterView::CPrintFilterView(PrintJob* job, IConfig* config) : m_job(job), m_config(config) {
    m_settings = DefaultPrintSettings();
    printDate = CTime::GetCurrentTime().Format("%Y-%m-%d");
}

// Deletes the old font first, so that Prepare can run again on the same view.
void CPrintFilterView::MakeFont(CFont& font, const char* face, double points, int weight) const {
    font.DeleteObject();
    LOGFONT lf{};
    // A negative height asks for character height, not cell height. Points are 1/72 inch: 12
    // points at 600 dpi give 600 * 12 / 72 = 100 dots, so lfHeight is -100.
    lf.lfHeight = -int(m_dpi * points / 72.0 + 0.5);
    lf.lfWeight = weight;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    // Copies at most LF_FACESIZE - 1 bytes; the zeroed lf supplies the ending zero for a long
    // name.
    std::strncpy(lf.lfFaceName, face ? face : "", LF_FACESIZE - 1);
    font.CreateFontIndirect(&lf);
}

bool CPrintFilterView::Prepare(int dpi, CWnd* owner) {
    // Cleared first, so a failed run leaves the view unprepared even if an earlier run succeeded.
    m_prepared = false;
    PrintSettings stored{};
    // A stored record counts when its full size comes back; a shorter or missing one gives the
    // defaults.
    if (m_config && m_config->GetValue(CFG_PRINT_SETTINGS, &stored, sizeof stored) == int(sizeof stored))
        m_settings = stored;
    else
        m_settings = DefaultPrintSettings();
    // DrawInfo formats the description as a C string, so the stored bytes must end in a zero.
    m_settings.description[sizeof m_settings.description - 1] = 0;
    const double scale = PrintScale(dpi);
    // A dpi of 0 gives scale 0 and ends here, before fonts or layout are built from it.
    if (!(scale > 0)) {
        MessageBox(owner ? owner->GetSafeHwnd() : nullptr, "没有找到打印机，请先安装打印机！", "提示信息",
                   MB_OK | MB_ICONINFORMATION);
        return false;
    }
    // Same rule as PrintScale, so the fonts and the layout agree: -6 becomes 600.
    m_dpi = dpi < 0 ? 100 * -dpi : dpi;
    MakeFont(m_titleFont, m_job->titleFace, m_job->titleSize, m_job->titleWeight);
    MakeFont(m_infoFont, "宋体", 12, FW_BOLD);
    MakeFont(m_bodyFont, m_job->bodyFace, m_job->bodySize, m_job->bodyWeight);
    MakeFont(m_productFont, "华文行楷", 20, FW_BOLD);

    // Text is measured as the printer measures it: in its dots.
    QImage probe(1, 1, QImage::Format_RGB32);
    // One dot is enough, as text is measured on this DC and not drawn.
    std::unique_ptr<CDC> dc(CreatePageImageDC(&probe, m_dpi, SIZE{1, 1}));
    PrintMetrics metrics;
    CFont* old = dc->SelectObject(&m_titleFont);
    metrics.titleCharHeight = CharHeight(dc.get());
    dc->SelectObject(&m_infoFont);
    metrics.infoCharHeight = CharHeight(dc.get());
    metrics.infoExternalLeading = ExternalLeading(dc.get());
    dc->SelectObject(&m_bodyFont);
    // The first line stands for all, since the slots have one common length. An empty job measures
    // "0" instead, so that the cell still gets a height.
    CSize extent = m_job->lineCount > 0 ? dc->GetTextExtent(m_job->Line(0), m_job->lineLength)
                                        : dc->GetTextExtent("0", 1);
    if (m_job->lineCount > 0 && m_job->lineLength == 0)
        extent.cx = 0;
    metrics.lineWidth = extent.cx;
    metrics.lineHeight = extent.cy;
    // The fonts must not stay selected in a DC when a later MakeFont deletes them.
    dc->SelectObject(old);

    const bool fits = ComputePrintLayout(m_settings, scale, metrics, m_job->lineCount, &m_layout);
    // Stored after the layout, so the record holds the lowered rows and columns.
    if (m_config)
        m_config->SetValue(CFG_PRINT_SETTINGS, sizeof m_settings, &m_settings);
    if (!fits) {
        // Rows x columns of 0 would leave no room for a single ticket: refused, not divided by.
        MessageBox(owner ? owner->GetSafeHwnd() : nullptr,
                   "打印设置的行数或列数为0，或者纸张放不下一注号码，请修改打印设置！", "提示信息",
                   MB_OK | MB_ICONINFORMATION);
        return false;
    }
    m_prepared = true;
    return true;
}

void CPrintFilterView::DrawPage(CDC* dc, int page) const {
    if (!m_prepared || !dc)
        return;
    // Keeps text from painting a background box over what lies beneath it.
    dc->SetBkMode(TRANSPARENT);
    DrawHeader(dc);
    DrawInfo(dc, page);
    DrawBody(dc, page);
}

// Centres the product name and the job title as one group on the title line.
void CPrintFilterView::DrawHeader(CDC* dc) const {
    const PrintLayout& l = m_layout;
    CRect line(l.left, l.top, l.paperWidth - l.right, l.top + l.titleHeight);
    CFont* old = dc->SelectObject(&m_productFont);
    const int productWidth = dc->GetTextExtent(kProductText, int(std::strlen(kProductText))).cx;
    dc->SelectObject(&m_titleFont);
    // The extra 2 mm, shared by DT_CENTER to both sides of the title, keep it apart from the
    // product name.
    const int titleWidth = dc->GetTextExtent(m_job->title).cx + l.Dots(20);
    const int free = line.Width() - productWidth - titleWidth;
    // With 4000 dots of line, 600 of product and 1400 of title, 2000 are free and the group starts
    // 1000 in. Text that is too wide starts at the left margin.
    const int shift = free > 0 ? free / 2 : 0;
    dc->SetTextColor(m_job->titleColour);
    CRect product(line.left + shift, line.top, line.left + shift + productWidth, line.bottom);
    dc->SelectObject(&m_productFont);
    dc->DrawText(kProductText, -1, &product, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    CRect title(product.right, line.top, product.right + titleWidth, line.bottom);
    dc->SelectObject(&m_titleFont);
    dc->DrawText(m_job->title, &title, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    dc->SelectObject(old);
}

void CPrintFilterView::DrawInfo(CDC* dc, int page) const {
    const PrintLayout& l = m_layout;
    const int right = l.paperWidth - l.right;
    CFont* old = dc->SelectObject(&m_infoFont);
    TEXTMETRIC tm{};
    dc->GetTextMetrics(&tm);
    // The same row height that ComputePrintLayout takes three times for infoHeight.
    const int rowHeight = tm.tmHeight - tm.tmInternalLeading + tm.tmExternalLeading;
    dc->SetTextColor(m_job->infoColour);
    const UINT single = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

    int y = l.top + l.titleHeight + l.Dots(20);
    CString count;
    count.Format("总注数：%d注 第%d页/共%d页", m_job->lineCount, page, l.pageCount);
    CRect row(l.left, y, right, y + rowHeight);
    dc->DrawText(count, &row, single | DT_LEFT);
    dc->DrawText(CString("打印日期：") + printDate, &row, single | DT_RIGHT);

    y += rowHeight + l.Dots(10);
    row = CRect(l.left, y, right, y + rowHeight);
    const int webWidth = dc->GetTextExtent(webAddress).cx;
    dc->DrawText(webAddress, &row, single | DT_RIGHT);
    // The description ends 5 mm before the web address so the two don't overlap; std::max keeps
    // the rectangle from turning inside out when the address is very wide.
    CRect description(l.left, y, std::max(l.left, right - webWidth - l.Dots(50)), y + rowHeight);
    CString text;
    text.Format("%s", m_settings.description);
    dc->DrawText(text, &description, single | DT_LEFT);

    const int rule = y + rowHeight + l.Dots(30);
    dc->MoveTo(l.left, rule);
    dc->LineTo(right, rule);
    dc->SelectObject(old);
}

void CPrintFilterView::DrawBody(CDC* dc, int page) const {
    const PrintLayout& l = m_layout;
    const int y0 = l.BodyTop();
    const int right = l.paperWidth - l.right;
    // Index of the page's first ticket: page 3 with 40 rows of 2 columns starts at 2 * 80 = 160.
    // The product is formed in long long so that it can't overflow int.
    const long long first = (long long)(page - 1) * l.rows * l.columns;
    CFont* old = dc->SelectObject(&m_bodyFont);
    dc->SetTextColor(m_job->bodyColour);
    if (m_settings.simpleStyle) {
        // Spreads the spare width between the columns, so the last one ends near the right margin.
        // A single column has no gap, and the divisor 1 avoids dividing by zero.
        const int gap = (l.UsableWidth() - l.columns * l.cellWidth) / (l.columns > 1 ? l.columns - 1 : 1);
        for (int r = 0; r < l.rows; ++r)
            for (int c = 0; c < l.columns; ++c) {
                const long long index = first + (long long)r * l.columns + c;
                // Leaves the column loop; the rows after it stop at their first column in the same
                // way.
                if (index >= m_job->lineCount)
                    break;
                const int x = l.left + c * (l.cellWidth + gap);
                CRect cell(x, y0 + r * l.cellHeight, x + l.cellWidth, y0 + (r + 1) * l.cellHeight);
                dc->DrawText(m_job->Line(int(index)), m_job->lineLength, &cell,
                             DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
            }
    } else {
        const int columnWidth = l.UsableWidth() / l.columns;
        // Grid rows to draw, which may be more than the tickets fill when blank tables are on.
        const int n = TableRowsOnPage(l, m_settings, page, m_job->lineCount);
        for (int i = 0; i <= n; ++i) {
            dc->MoveTo(l.left, y0 + i * l.cellHeight);
            dc->LineTo(right, y0 + i * l.cellHeight);
        }
        for (int c = 0; c <= l.columns; ++c) {
            // The last rule goes on the margin itself, taking up the dots that the division left
            // over.
            const int x = c == l.columns ? right : l.left + c * columnWidth;
            dc->MoveTo(x, y0);
            dc->LineTo(x, y0 + n * l.cellHeight);
        }
        for (int r = 0; r < l.rows; ++r)
            for (int c = 0; c < l.columns; ++c) {
                const long long index = first + (long long)r * l.columns + c;
                if (index >= m_job->lineCount)
                    break;
                const int x = l.left + c * columnWidth;
                CRect cell(x, y0 + r * l.cellHeight, x + columnWidth, y0 + (r + 1) * l.cellHeight);
                dc->DrawText(m_job->Line(int(index)), m_job->lineLength, &cell,
                             DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
            }
    }
    dc->SelectObject(old);
}

} // namespace zovother
