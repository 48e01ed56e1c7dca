// The general grid control: the text of the table, and its export to a text or spreadsheet file.
#include "components/grid/gridctrl/ZovGridCtrl.h"
#include "platform/CommonDialogs.h"
#include "platform/File.h"
#include "platform/Gbk.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <xlsxwriter.h>

namespace {
const char kTitle[] = "提示信息";
const char kExportError[] = "导出文件错误，请重新操作";
const char kTooManyColumns[] = "列表中列数过多，最多只能导出255列。";

bool EndsWithNoCase(const char* text, const char* suffix) {
    // The length test has to come first: n - m is unsigned and would wrap for a suffix longer than
    // the text.
    const size_t n = std::strlen(text), m = std::strlen(suffix);
    return m <= n && GbkCompareNoCase(std::string_view(text + n - m, m), suffix) == 0;
}

// Copies text into a field without passing its end, and never half a double-byte character.
void PutField(char* field, int room, const char* text) {
    // Copies no terminator and leaves the rest of the field as it was, which in GetText means
    // spaces. With room 5 and a text of two single-byte and two double-byte characters, 4 bytes
    // are copied, because the last character would end at byte 6.
    const size_t n = std::strlen(text);
    size_t taken = 0;
    while (taken < n) {
        const size_t len = size_t(GbkCharLen(text + taken, n - taken));
        if (taken + len > size_t(room))
            break;
        taken += len;
    }
    std::memcpy(field, text, taken);
}
} // namespace

// Marks one row to be left out of GetText and WriteSpreadsheet; -1 brings all rows back. An empty
// m_rowIncluded means that every row is included, so the vector is filled with ones only at the
// first exclusion.
void CZovGridCtrl::ExcludeRowFromText(int row) {
    if (row == -1) {
        m_rowIncluded.clear();
        return;
    }
    if (row < 0 || row >= m_rowCount)
        return;
    if (m_rowIncluded.empty())
        m_rowIncluded.assign(size_t(m_rowCount), 1);
    m_rowIncluded[row] = 0;
}

// The same contract as for rows, with the mark kept in the column itself: -1 clears all marks, and
// an index out of range changes nothing.
void CZovGridCtrl::ExcludeColumnFromText(int col) {
    if (col == -1) {
        for (GridCtrlColumn& c : m_cols)
            c.excluded = 0;
        return;
    }
    if (col >= 0 && col < m_colCount)
        m_cols[col].excluded = 1;
}

// Builds a fixed-width table: every column gets its measured width plus one byte, every line is W
// bytes and a line break. Rows and columns marked as excluded are left out, and a dashed rule sets
// off the captions and the fixed bottom rows.
CString CZovGridCtrl::GetText(int flags) {
    std::vector<int> cols, widths;
    int W = 0;
    for (int c = 0; c < m_colCount; ++c)
        if (!m_cols[c].excluded) {
            cols.push_back(c);
            widths.push_back(MeasureColumn(c) + 1);
            W += widths.back();
        }
    // With no column included the result is an empty string, which CopySelection takes as nothing
    // to copy.
    if (W == 0)
        return CString();
    const bool captions = (flags & GRIDCTRL_TEXT_CAPTIONS) && m_showHeader;
    std::string out;
    // Room for all rows, the caption line and up to two rules, each W bytes plus two for the line
    // break, so the string need not grow while it is filled.
    out.reserve((size_t(W) + 2) * (size_t(m_rowCount) + 3));
    auto rule = [&] {
        out.append(size_t(W), '-');
        out.append("\r\n");
    };
    // Appends a line of spaces first and then writes the fields over it, so short texts are padded
    // without extra work. textOf maps a column index to its text.
    auto line = [&](auto textOf) {
        const size_t start = out.size();
        out.append(size_t(W), ' ');
        int x = 0;
        for (size_t k = 0; k < cols.size(); ++k) {
            // The last byte of a field stays a space, so fields never run together.
            PutField(&out[start + size_t(x)], widths[k] - 1, textOf(cols[k]));
            x += widths[k];
        }
        out.append("\r\n");
    };
    if (captions) {
        line([this](int c) { return m_cols[c].caption; });
        rule();
    }
    // With 10 rows and 2 fixed at the bottom this is 8, so the rule is printed just before row 8.
    // With no fixed rows the test below keeps the rule out.
    const int firstBottom = m_rowCount - m_fixedBottom;
    for (int r = 0; r < m_rowCount; ++r) {
        // The size test covers the empty vector, where all rows count as included.
        if (size_t(r) < m_rowIncluded.size() && m_rowIncluded[r] == 0)
            continue;
        if (m_fixedBottom > 0 && r == firstBottom)
            rule();
        line([this, r](int c) { return GetCellText(r, c, nullptr); });
    }
    return CString(std::move(out));
}

// Leaves out the first column when it is headed with the serial number caption and the grid has no
// fixed bottom rows, then tells whether any column remains. ExportToFile stops without a message
// when none does.
bool CZovGridCtrl::MarkCaptionColumn() {
    if (m_colCount > 0 && m_fixedBottom == 0 && std::strcmp(m_cols[0].caption, "序号") == 0)
        m_cols[0].excluded = 1;
    for (const GridCtrlColumn& c : m_cols)
        if (!c.excluded)
            return true;
    return false;
}

// Settles path and format first, by the file name alone when its extension fits and otherwise by a
// dialog, then writes text or a workbook. A cancelled dialog ends the call with nothing written.
void CZovGridCtrl::ExportToFile(const char* fileName, const char* ext) {
    if (!MarkCaptionColumn())
        return;
    const char* initial = fileName ? fileName : "";
    // The workbook written is the modern one, so it goes under its own extension; callers and
    // settings that ask for the old "xls" get it too.
    const bool text = ext && GbkCompareNoCase(ext, "txt") == 0;
    // A null ext stays null and later opens the dialog with both formats; txt stays as it is, and
    // any other value becomes xlsx.
    const char* wanted = ext && !text ? "xlsx" : ext;
    CString path, format;
    if (wanted && fileName &&
        (EndsWithNoCase(fileName, wanted) || (!text && EndsWithNoCase(fileName, ".xls")))) {
        path = fileName;
        format = wanted;
    } else {
        const char* filter = !ext   ? "文本文件(*.txt)|*.txt|Excel 工作簿(*.xlsx)|*.xlsx||"
                             : text ? "文本文件(*.txt)|*.txt||"
                                    : "Excel 工作簿(*.xlsx)|*.xlsx||";
        // A name typed without extension in the combined dialog becomes a text file.
        CFileDialog dialog(FALSE, wanted ? wanted : "txt", initial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           filter, IsWindow() ? this : nullptr);
        if (dialog.DoModal() != IDOK)
            return;
        path = dialog.GetPathName();
        format = wanted ? CString(wanted) : dialog.GetFileExt();
        if (format.IsEmpty())
            format = "txt";
    }
    // Brings name and format into line, since the dialog can still yield the old extension:
    // report.xls loses its last 4 characters and becomes report.xlsx, while a bare report gets
    // .xlsx appended.
    if (GbkCompareNoCase(format.GetString(), "xls") == 0 ||
        GbkCompareNoCase(format.GetString(), "xlsx") == 0) {
        format = "xlsx";
        if (EndsWithNoCase(path, ".xls"))
            path = path.Left(path.GetLength() - 4) + ".xlsx";
        else if (!EndsWithNoCase(path, ".xlsx"))
            path += ".xlsx";
    }
    CWaitCursor wait;
    if (GbkCompareNoCase(format.GetString(), "txt") == 0) {
        const CString text = GetText(0xFFFF);
        // Written beside the old file and renamed over it, so a failure leaves the old one whole.
        if (!WriteFileAtomic(path, text.GetString(), size_t(text.GetLength()), false)) {
            // The normal pointer is put back before the message box, which would otherwise wait
            // for an answer under the hourglass.
            wait.Restore();
            ::MessageBox(m_hWnd, kExportError, kTitle, MB_OK | MB_ICONINFORMATION);
        }
    } else if (format == "xlsx") {
        // Counts all columns, the excluded ones too: 255 pass and 256 are refused.
        if (m_colCount >= 256) {
            wait.Restore();
            ::MessageBox(m_hWnd, kTooManyColumns, kTitle, MB_OK | MB_ICONINFORMATION);
            return;
        }
        if (!WriteSpreadsheet(path)) {
            wait.Restore();
            ::MessageBox(m_hWnd, kExportError, kTitle, MB_OK | MB_ICONINFORMATION);
        }
    }
}

// One worksheet named "sheet": the names row, then one row of text cells per included grid row.
// The workbook goes to a file beside the target that replaces it only when complete.
bool CZovGridCtrl::WriteSpreadsheet(const char* path) {
    std::vector<int> cols;
    for (int c = 0; c < m_colCount; ++c)
        if (!m_cols[c].excluded)
            cols.push_back(c);
    // The library writes to this name, and the target is not touched until the final move.
    const CString temporary = CString(path) + ".part";
    const std::string osTemporary = ToOsPath(temporary);
    lxw_workbook* book = workbook_new(osTemporary.c_str());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "sheet");
    bool ok = sheet != nullptr;
    // After the first error ok stays false and each further call returns at once, so the loops
    // need no checks of their own for a missing sheet or a failed cell.
    auto put = [&](lxw_row_t row, lxw_col_t col, const char* gbk) {
        if (!ok)
            return;
        // The grid holds GBK text, while libxlsxwriter expects UTF-8. Empty text takes the blank
        // call, so that it is not handed over as an empty string.
        const std::string text = GbkToUtf8(gbk);
        const lxw_error e = text.empty() ? worksheet_write_blank(sheet, row, col, nullptr)
                                         : worksheet_write_string(sheet, row, col, text.c_str(), nullptr);
        ok = e == LXW_NO_ERROR;
    };
    for (size_t k = 0; k < cols.size(); ++k) {
        CString name;
        if (m_showHeader) {
            name = m_cols[cols[k]].caption;
            name.Replace("(", "（");
            name.Replace(")", "）");
        } else {
            name.Format("列%d", int(k));
        }
        put(0, lxw_col_t(k), name);
    }
    // Counted apart from r so that excluded rows leave no gaps: with grid row 1 excluded, rows 0
    // and 2 land on sheet rows 1 and 2.
    lxw_row_t out = 1;
    for (int r = 0; r < m_rowCount && ok; ++r) {
        if (size_t(r) < m_rowIncluded.size() && m_rowIncluded[r] == 0)
            continue;
        for (size_t k = 0; k < cols.size(); ++k)
            put(out, lxw_col_t(k), GetCellText(r, cols[k], nullptr));
        ++out;
    }
    // Has to run even after a failed cell, because closing both writes the file and frees the
    // workbook. The move comes after it and only on full success; otherwise the temporary file is
    // deleted and an existing target stays as it was.
    const lxw_error closed = workbook_close(book);
    if (!ok || closed != LXW_NO_ERROR || !MoveFileEx(temporary, path, MOVEFILE_REPLACE_EXISTING)) {
        DeleteFile(temporary);
        return false;
    }
    return true;
}
