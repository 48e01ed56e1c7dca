/*
 * Runs each application on its own user-interface thread and lets the launcher start, show and
 * stop it. Run creates the thread and pumps events until it reports ready or ended. On that thread
 * InitInstance makes and shows the component, the message hooks serve it, and ExitInstance takes
 * it down, also after a failed start. Stopping posts a quit message, waits for a limited time and
 * then empties the slot, leaving a thread that is still running to delete itself.
 */
#include "host/AppThread.h"

#include "host/ZovHost.h"
#include "interfaces/HostServices.h"
#include "interfaces/IVezad.h"
#include "interfaces/IZaruze.h"
#include "interfaces/Messages.h"
#include "platform/Message.h"
#include "platform/ModalLoop.h"

namespace {

const char* NameOf(CAppThread::Kind kind) {
    return kind == CAppThread::Kind::Chart ? "Vezad" : "Zaruze";
}

CAppThread::Source KeySource(CAppThread::Kind kind) {
    CAppThread::Source s;
    // kind is captured by value because the function outlives this call.
    s.create = [kind](CZovHost& host) -> void* {
        const ComponentKey key = kind == CAppThread::Kind::Chart ? VezadKey() : ZaruzeKey();
        void* object = nullptr;
        return host.CreateInstance(&key, &object) ? object : nullptr;
    };
    // object is a local copy here, so the caller has to clear its own pointer.
    s.release = [](CZovHost& host, void* object) { host.ReleaseInstance(&object); };
    return s;
}

} // namespace

CAppThread::CAppThread(CZovHost& host, Kind kind, Source source)
    : host_(host), kind_(kind), source_(std::move(source)) {
    // The slot's unique_ptr owns the thread; deleting itself as well would free it twice. Reap
    // turns this on when it gives up ownership.
    m_bAutoDelete = FALSE;
}

CAppThread::~CAppThread() = default;

UINT CAppThread::QuitMessage() const {
    return kind_ == Kind::Chart ? UINT(WM_CHART_THREAD_QUIT) : UINT(WM_PICKING_THREAD_QUIT);
}

DWORD CAppThread::StopWaitMs() const {
    return kind_ == Kind::Chart ? CAppThreads::kChartWaitMs : CAppThreads::kPickingWaitMs;
}

BOOL CAppThread::InitInstance() {
    // Set before the component is made; ExitInstance clears it again, also when the start fails.
    if (kind_ == Kind::Chart)
        host_.SetChartRunning(true);
    void* object = source_.create ? source_.create(host_) : nullptr;
    const char* failure = nullptr;
    HWND launcher = host_.GetWindow(HOST_WND_LAUNCHER);
    int ok = 0;
    if (!object) {
        failure =
            kind_ == Kind::Chart ? "图表软件无法启动：组件无法创建。" : "选号软件无法启动：组件无法创建。";
    } else if (kind_ == Kind::Chart) {
        // Stored before Initialize runs, so ExitInstance can still release the object if that
        // fails. The cast needs the source to return the interface that belongs to the kind.
        chart_ = static_cast<IVezad*>(object);
        ok = chart_->Initialize(&host_, launcher, 0, 0);
    } else {
        picking_ = static_cast<IZaruze*>(object);
        ok = picking_->Initialize(&host_, launcher);
    }
    if (object && !ok)
        failure = kind_ == Kind::Chart ? "图表软件无法启动：初始化失败。" : "选号软件无法启动：初始化失败。";
    if (failure) {
        host_.Log("application thread %s: %s", NameOf(kind_), object ? "Initialize failed" : "cannot create");
        if (onFailure)
            onFailure(kind_, failure);
        return FALSE; // ExitInstance releases what was made
    }
    host_.Log("application thread %s started as %u", NameOf(kind_), unsigned(m_nThreadID));
    if (kind_ == Kind::Chart) {
        host_.SetChart(chart_);
        chart_->Show(SW_SHOW);
    } else {
        host_.SetPicking(picking_);
        picking_->Show(SW_SHOW);
    }
    // Comes last, because Run returns on it and its caller may then ask for the window.
    ready_ = true;
    return TRUE;
}

void CAppThread::ShowAgain() {
    if (chart_)
        chart_->Show(SW_SHOW);
    if (picking_)
        picking_->Show(SW_SHOW);
}

int CAppThread::ExitInstance() {
    ready_ = false;
    // A thread stopped before its frame closed: the frame goes before its module does.
    const HWND frame = chart_ ? chart_->GetHwnd() : picking_ ? picking_->GetHwnd() : nullptr;
    // After a normal close the window is already gone and this does nothing.
    if (frame && ::IsWindow(frame))
        ::DestroyWindow(frame);
    void* object = nullptr;
    if (kind_ == Kind::Chart) {
        // The host forgets the component before it is released, so it cannot hand out a dead
        // pointer.
        host_.SetChart(nullptr);
        object = chart_;
        chart_ = nullptr;
    } else {
        host_.SetPicking(nullptr);
        object = picking_;
        picking_ = nullptr;
    }
    // Released here, so the module is unloaded on the thread that loaded it.
    if (object && source_.release)
        source_.release(host_, object);
    host_.ReleaseAnalysers(m_nThreadID);
    if (kind_ == Kind::Chart)
        host_.SetChartRunning(false);
    host_.Log("application thread %s ended", NameOf(kind_));
    // After a failed start a listener gets onFailure first and then this.
    if (onEnded)
        onEnded(kind_);
    return 0;
}

BOOL CAppThread::PreTranslateMessage(MSG* msg) {
    // The hot keys come first: a key the host takes never reaches the application.
    if (host_.OfferKey(msg->message, msg->wParam, msg->lParam))
        return TRUE;
    if (chart_ && chart_->PreTranslateMessage(msg))
        return TRUE;
    if (picking_ && picking_->PreTranslateMessage(msg))
        return TRUE;
    return CWinThread::PreTranslateMessage(msg);
}

BOOL CAppThread::OnThreadMessage(MSG* msg) {
    // Each kind answers only to its own quit message. Without a component there is no frame to
    // close, so the loop is ended directly.
    if (msg->message != QuitMessage())
        return FALSE;
    // The frame's close ends the thread's loop.
    if (chart_)
        chart_->Close();
    else if (picking_)
        picking_->Close();
    else
        PostQuitMessage(0);
    return TRUE;
}

// ---- the two threads

CAppThreads::CAppThreads(CZovHost& host) : host_(host) {
    chart_.source = KeySource(CAppThread::Kind::Chart);
    picking_.source = KeySource(CAppThread::Kind::Picking);
}

CAppThreads::~CAppThreads() {
    // Does not wait: a thread still running is let go. Its ExitInstance calls the host, so the
    // host must outlive it.
    Reap(chart_, true);
    Reap(picking_, true);
}

void CAppThreads::SetSource(CAppThread::Kind kind, CAppThread::Source source) {
    SlotOf(kind).source = std::move(source);
}

bool CAppThreads::IsRunning(CAppThread::Kind kind) const {
    const Slot& slot = SlotOf(kind);
    return slot.thread && !slot.thread->HasEnded();
}

void CAppThreads::Reap(Slot& slot, bool abandon) {
    if (!slot.thread)
        return;
    // An id of 0 counts as never started, so the object can be deleted like an ended one.
    if (slot.thread->HasEnded() || !slot.thread->m_nThreadID) {
        slot.thread.reset();
    } else if (abandon) {
        // Still running: it deletes itself when it ends.
        slot.thread->m_bAutoDelete = TRUE;
        slot.thread.release();
    }
}

int CAppThreads::Run(CAppThread::Kind kind) {
    Slot& slot = SlotOf(kind);
    if (slot.starting)
        return 0; // asked again while its start is still running
    if (IsRunning(kind)) {
        slot.thread->ShowAgain();
        return 1;
    }
    // Not running means the slot is empty or its thread has ended, so this always leaves it empty.
    Reap(slot, false);
    auto thread = std::make_unique<CAppThread>(host_, kind, slot.source);
    // The callbacks are copied; setting new ones later does not reach a thread already started.
    thread->onFailure = onFailure;
    thread->onEnded = onEnded;
    if (!thread->CreateThread()) {
        host_.Log("application thread %s cannot start", NameOf(kind));
        return 0;
    }
    CAppThread* started = thread.get();
    slot.thread = std::move(thread);
    // Callers look for the application's window right after the command returns.
    slot.starting = true;
    RunEventLoopUntil([started] { return started->IsReady() || started->HasEnded(); }, kStartWaitMs);
    slot.starting = false;
    // 0 can also mean that the wait ran out. The thread then stays in the slot, where Stop can
    // still reach it.
    return started->IsReady() ? 1 : 0;
}

bool CAppThreads::Stop(CAppThread::Kind kind, DWORD waitMs) {
    if (IsRunning(kind))
        SlotOf(kind).thread->PostThreadMessage(SlotOf(kind).thread->QuitMessage(), 0, 0);
    return WaitEnd(kind, waitMs);
}

bool CAppThreads::WaitEnd(CAppThread::Kind kind, DWORD waitMs) {
    Slot& slot = SlotOf(kind);
    if (!IsRunning(kind)) {
        Reap(slot, false);
        return true;
    }
    CAppThread& thread = *slot.thread;
    // With waitMs 0 the chart gets 2000 ms and picking 5000 ms.
    const bool ended = thread.WaitForEnd(waitMs ? waitMs : thread.StopWaitMs()) == WAIT_OBJECT_0;
    if (!ended) {
        host_.Log("application thread %s did not end in time; stopped", NameOf(kind));
        Terminate(thread);
    }
    // A thread that ended during Terminate is deleted here, otherwise it is let go; the thread
    // reference must not be used after this. The result stays false even if Terminate succeeded.
    Reap(slot, true);
    return ended;
}

void CAppThreads::Terminate(CAppThread& thread) {
    // A cooperative stop in place of the original's terminate: no thread is killed.
    EndModalLoops(thread.m_nThreadID);
    // A loop of the thread still on the stack under this wait returns only after it: ending the
    // thread now would unload the code it returns to, so the thread is left to end by itself.
    if (ModalLoopCount(thread.m_nThreadID) > 0) {
        host_.Log("application thread %s is inside a dialog; left to end by itself",
                  NameOf(thread.GetKind()));
        return;
    }
    thread.PostThreadMessage(WM_QUIT, 0, 0);
    // The result is not needed, since Reap checks for itself whether the thread ended. A chart
    // that never answers costs 2000 + 1000 ms.
    thread.WaitForEnd(kTerminateWaitMs);
}

std::vector<DWORD> CAppThreads::ThreadIds() const {
    std::vector<DWORD> ids;
    for (CAppThread::Kind kind : {CAppThread::Kind::Chart, CAppThread::Kind::Picking})
        if (IsRunning(kind))
            ids.push_back(SlotOf(kind).thread->m_nThreadID);
    return ids;
}

void CAppThreads::StopAll() {
    // Both close at the same time: if picking needs 3 s and the chart 1 s, the second wait finds
    // its thread already ended.
    for (CAppThread::Kind kind : {CAppThread::Kind::Picking, CAppThread::Kind::Chart})
        if (IsRunning(kind))
            SlotOf(kind).thread->PostThreadMessage(SlotOf(kind).thread->QuitMessage(), 0, 0);
    WaitEnd(CAppThread::Kind::Picking, 0);
    WaitEnd(CAppThread::Kind::Chart, 0);
}
