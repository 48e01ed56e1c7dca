#include "host/MessageDlg.h"

#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "platform/Path.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const DialogTemplate kMessageTemplate = {
    102,
    "消息管理器",
    0,
    0,
    340,
    190,
    DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    0,
    nullptr,
    0,
    {
        {CMessageDlg::IDC_LIST, "ListBox", "", 10, 10, 96, 150,
         LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {CMessageDlg::IDC_DOWNLOAD, "Button", "下载消息", 10, 168, 60, 16, WS_TABSTOP | BS_PUSHBUTTON},
        {IDOK, "Button", "关闭", 270, 168, 60, 16, WS_TABSTOP | BS_DEFPUSHBUTTON},
    },
};

} // namespace

CMessageDlg::CMessageDlg(std::string folder, CWnd* parent)
    : CDialog(kMessageTemplate, parent), folder_(std::move(folder)) {}

std::vector<std::string> CMessageDlg::ListMessages(const std::string& osFolder) {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it(osFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (ext == ".htm" || ext == ".html")
            found.emplace_back(it->last_write_time(ec), it->path().string());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    std::vector<std::string> files;
    for (auto& f : found)
        files.push_back(std::move(f.second));
    return files;
}

BOOL CMessageDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    page_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, DialogRectToPixels(112, 10, 218, 150), this, IDC_PAGE);
    Reload();
    return TRUE;
}

void CMessageDlg::Reload() {
    files_ = ListMessages(ToOsPath(folder_.c_str()));
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST));
    list->ResetContent();
    for (const std::string& file : files_)
        list->AddString(FromOsPath(fs::path(file).stem().string()).GetString());
    if (files_.empty())
        page_.SetHtml("<p>暂无消息。</p>");
    else
        Select(0);
}

void CMessageDlg::Select(int index) {
    if (index < 0 || index >= int(files_.size()))
        return;
    if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST)))
        list->SetCurSel(index);
    std::ifstream in(files_[size_t(index)], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    page_.SetHtml(text.str());
}

BOOL CMessageDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (id == IDC_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
        if (auto* list = static_cast<CListBox*>(GetDlgItem(IDC_LIST)))
            Select(list->GetCurSel());
        return TRUE;
    }
    if (id == IDC_DOWNLOAD) {
        if (!onDownload)
            ::MessageBox(m_hWnd, "消息下载需要下载组件，当前版本尚不可用。", "提示信息",
                         MB_OK | MB_ICONINFORMATION);
        else if (onDownload())
            Reload();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}
