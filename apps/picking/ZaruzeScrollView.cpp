/*
 * Keeps the active feature window as large as the view and paints a stretched background picture
 * when there is none. Two public fields, the active window and the background flag, steer sizing
 * and painting. The picture comes from the host on the first background paint and goes back once a
 * window covers the view.
 */
#include "apps/picking/ZaruzeScrollView.h"
#include "apps/picking/ZaruzeApp.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPic.h"
#include "interfaces/Messages.h"
#include "platform/Dc.h"
#include "toolkit/controls/Skin.h"
#include <algorithm>

using zaruze::App;

CZaruzeScrollView::CZaruzeScrollView() {}

CZaruzeScrollView::~CZaruzeScrollView() {
    ReleasePicture();
}

BOOL CZaruzeScrollView::PreCreateWindow(CREATESTRUCT& cs) {
    cs.style &= ~WS_BORDER;
    return CScrollView::PreCreateWindow(cs);
}

void CZaruzeScrollView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(10, 10));
}

void CZaruzeScrollView::ReleasePicture() {
    if (m_picture && App().host) {
        void* object = m_picture;
        App().host->ReleaseInstance(&object);
    }
    m_picture = nullptr;
    // Lets the next background paint try to load again.
    m_pictureTried = false;
}

void CZaruzeScrollView::OnSize(UINT type, int cx, int cy) {
    viewSize = CSize(cx, cy);
    if (activeWnd && ::IsWindow(activeWnd))
        ::SetWindowPos(activeWnd, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
    if (showBackground)
        Invalidate();
    CScrollView::OnSize(type, cx, cy);
}

void CZaruzeScrollView::OnPaint() {
    // Created before the early returns, because it validates the update region; otherwise WM_PAINT
    // would keep coming.
    CPaintDC dc(this);
    if (!showBackground) {
        ReleasePicture();
        return;
    }
    IZovMain* host = App().host;
    if (!m_picture && !m_pictureTried && host) {
        // Set before the attempt, so a missing component or image is not tried again on every
        // paint.
        m_pictureTried = true;
        const ComponentKey key = PicComponentKey();
        void* object = nullptr;
        if (host->CreateInstance(&key, &object) && object) {
            m_picture = static_cast<IZovPic*>(object);
            CString path = App().config ? App().config->GetPath(CFG_PATH_IMAGE) : "";
            if (!m_picture->LoadFile(path + "ZovBk.jpg")) {
                void* p = m_picture;
                host->ReleaseInstance(&p);
                m_picture = nullptr;
            }
        }
    }
    if (!m_picture)
        return;
    CRect client;
    GetClientRect(&client);
    skin::StretchPicture(&dc, m_picture, client);
}

LRESULT CZaruzeScrollView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_FUNCWND_CLOSE) {
        // The view drops its window first, then posts the message on, so the parent handles it
        // after this call has returned.
        showBackground = 1;
        activeWnd = nullptr;
        Invalidate();
        if (CWnd* parent = GetParent())
            parent->PostMessage(message, wParam, lParam);
        return 0;
    }
    return CScrollView::WindowProc(message, wParam, lParam);
}
