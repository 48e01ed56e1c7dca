#pragma once

class CWnd;
class CString;

// The 导入 buttons of condition dialogs: text files chosen by the user appended to the edit's
// text (a blank line after a non-empty text, each file's whole content and a line break).
// 1 when the edit got the files; 0 for a null or window-less edit, a cancelled choice or a
// file that could not be read (the edit then keeps its text and the user is told).
int ImportTextFiles(CWnd* edit);

// The whole content of a file; false when it cannot be read.
bool ReadWholeTextFile(const CString& path, CString* out);
