#pragma once
#include "platform/Dialog.h"
#include "platform/HtmlView.h"

#include <functional>
#include <string>
#include <vector>

// The message manager: the messages kept in the "Message" folder of the install, newest
// first, each shown as its HTML page.
class CMessageDlg : public CDialog {
public:
    enum : UINT { IDC_LIST = 1101, IDC_DOWNLOAD = 1102, IDC_PAGE = 1103 };
    // folder: the system path of the message folder, ending in a separator.
    CMessageDlg(std::string folder, CWnd* parent);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The message files of a folder (OS paths), newest first; pages are .htm and .html files.
    static std::vector<std::string> ListMessages(const std::string& osFolder);
    CHtmlView& Page() { return page_; }
    void Select(int index);
    // Reads the folder again and shows the newest message.
    void Reload();

    // "下载消息": fetches a message into the folder; true when one arrived. Unset: no component.
    std::function<bool()> onDownload;

private:
    std::string folder_;
    std::vector<std::string> files_;
    CHtmlView page_;
};
