/*
 * Keeps a condition set in a file chosen by the open lottery, and charts the gaps between the hits
 * of a series. Open creates the filter, then the window that works on it, and loads the file named
 * by TempFile. EditSettings needs that window, so it returns false before a successful Open; once
 * accepted, it rewrites the same file for a later Open to read.
 */
#include "tools/skip/SkipDataFilter.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IKLine.h"
#include "interfaces/IZovConWnd.h"
#include "interfaces/IZovFilter.h"
#include "platform/File.h"
#include "tools/skip/SkipApp.h"
#include <cstdio>

// The folder must already end in a separator, because the name is joined to it directly. Lottery
// id 26, code type 1, maximum 33 and count 6 give TMP1A1336V2.gfc, with the id in hex.
std::string CSkipDataFilter::TempFile() {
    CSkipApp& app = SkipApp();
    const char* temp = app.config ? app.config->GetPath(CFG_PATH_TEMP) : nullptr;
    if (!temp || !app.drawData)
        return "";
    char name[512];
    std::snprintf(name, sizeof name, "%sTMP%X%d%d%dV2.gfc", temp, unsigned(app.drawData->GetLotteryId()),
                  int(uint8_t(app.drawData->GetCodeType())), app.drawData->GetMaxNumber(DRAW_VIEW_ANALYSIS),
                  app.drawData->GetNumberCount(DRAW_VIEW_ANALYSIS));
    return name;
}

void CSkipDataFilter::Open(HWND owner) {
    CSkipApp& app = SkipApp();
    if (!m_filter) {
        m_filter = static_cast<IZovFilter*>(skip::CreateComponent("ZovFlt.dll", "IZovFilter"));
        if (m_filter)
            m_filter->Initialize(app.host, 0);
    }
    // An existing window ends the call here, so conditions edited since the first Open are not
    // replaced from the file.
    if (m_window || !m_filter)
        return;
    m_window = static_cast<IZovConWnd*>(skip::CreateComponent("ZovFlt.dll", "IZovConWnd"));
    if (!m_window)
        return;
    m_window->Initialize(app.host, owner);
    m_window->SetFilter(m_filter);
    const std::string path = TempFile();
    HANDLE file = path.empty() ? INVALID_HANDLE_VALUE
                               : CreateFile(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                            OPEN_EXISTING, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE && file) {
        char errorText[128] = {};
        m_filter->Load(file, errorText, 0, -1, int(sizeof errorText));
        CloseHandle(file);
    }
}

bool CSkipDataFilter::EditSettings(const RECT* rect) {
    if (!m_window || m_window->Create(0x80000004, rect, nullptr) != 1)
        return false;
    const std::string path = TempFile();
    HANDLE file = path.empty()
                      ? INVALID_HANDLE_VALUE
                      : CreateFile(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file != INVALID_HANDLE_VALUE && file) {
        char errorText[128] = {};
        if (IZovFilter* filter = m_window->GetFilter())
            filter->Save(file, errorText, -1, int(sizeof errorText));
        CloseHandle(file);
    }
    return true;
}

void CSkipDataFilter::Release() {
    // The window goes first because it was handed the filter through SetFilter.
    skip::ReleaseComponent(m_window);
    m_window = nullptr;
    skip::ReleaseComponent(m_filter);
    m_filter = nullptr;
}

void ShowOmissionChart(const char* title, const HitSeries& series) {
    auto* chart = static_cast<IKLine*>(skip::CreateComponent("ZovOther.dll", "IKLine"));
    if (!chart)
        return;
    chart->Initialize(SkipApp().host);
    chart->SetTitle(title);
    // Hits 0,0,1,0,1,0 give the points (2, 2) and (4, 1), and the trailing miss leaves a current
    // omission of 1.
    int n = 0;
    for (size_t d = 0; d < series.size(); ++d) {
        if (series[d]) {
            chart->AddPoint(int(d), n);
            n = 0;
        } else {
            ++n;
        }
    }
    chart->SetCurrentOmission(n);
    chart->DoModal();
    skip::ReleaseComponent(chart);
}
