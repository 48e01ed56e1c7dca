/*
 * Lets the user choose text files and appends their contents to an edit control. Everything is
 * collected in a local string and written to the edit once, at the end, so a file that fails
 * halfway through the choice leaves no partial import.
 */
#include "toolkit/condition/ImportTextFiles.h"
#include "platform/CommonDialogs.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Wnd.h"
#include <vector>

bool ReadWholeTextFile(const CString& path, CString* out) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return false;
    ULONGLONG size = file.GetLength();
    // CString takes its length as an int, so larger files are refused before memory is allocated.
    if (size == (ULONGLONG)-1 || size > 0x7FFFFFFF)
        return false;
    std::vector<char> bytes(static_cast<size_t>(size));
    size_t got = 0;
    while (got < bytes.size()) {
        UINT n = file.Read(bytes.data() + got, UINT(bytes.size() - got));
        // The file ended before the length reported at the start, so the content is treated as
        // unreadable instead of being padded with zeros.
        if (n == 0)
            return false;
        got += n;
    }
    *out = CString(bytes.data(), int(bytes.size()));
    return true;
}

int ImportTextFiles(CWnd* edit) {
    if (!edit || !edit->GetSafeHwnd())
        return 0;
    CFileDialog dlg(TRUE, "txt", nullptr, OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_EXPLORER,
                    "文本文件(*.txt)|*.txt||", edit->GetParent());
    // A multiple choice returns all names in one buffer, so it is large. It starts zeroed because
    // the dialog takes its content as the initial file name, and it must live until the last path
    // is fetched.
    std::vector<char> names(65535, '\0');
    dlg.m_ofn.lpstrFile = names.data();
    dlg.m_ofn.nMaxFile = DWORD(names.size());
    if (dlg.DoModal() != IDOK)
        return 0;
    CString text;
    edit->GetWindowText(text);
    if (!text.IsEmpty())
        text += "\r\n\r\n";
    for (void* pos = dlg.GetStartPosition(); pos;) {
        CString path = dlg.GetNextPathName(pos);
        CString content;
        if (!ReadWholeTextFile(path, &content)) {
            CString message;
            message.Format("无法读取文件“%s”，导入已停止。", (const char*)path);
            MessageBox(edit->GetParent() ? edit->GetParent()->GetSafeHwnd() : nullptr, message, "提示信息",
                       MB_OK | MB_ICONINFORMATION);
            return 0;
        }
        text += content;
        text += "\r\n";
    }
    edit->SetWindowText(text);
    return 1;
}
