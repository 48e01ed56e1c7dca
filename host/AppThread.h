#pragma once
#include "platform/Types.h"
#include "platform/WinThread.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CZovHost;
class IVezad;
class IZaruze;

// The host's two application threads, chart ("Vezad") and picking ("Zaruze"). Each is a
// logical user-interface thread: it creates its application component by key, so the module
// is loaded there, initialises it with the host and the launcher window, shows it, offers its
// key-downs to the hot keys, closes it on the host's quit message and releases it at its end.
class CAppThread : public CWinThread {
public:
    enum class Kind { Chart, Picking };

    // Making and releasing the component; the default goes through the host by key.
    struct Source {
        std::function<void*(CZovHost&)> create;
        std::function<void(CZovHost&, void*)> release;
    };

    CAppThread(CZovHost& host, Kind kind, Source source);
    ~CAppThread() override;

    Kind GetKind() const { return kind_; }
    // The quit message the host posts and how long it waits for the end.
    UINT QuitMessage() const;
    DWORD StopWaitMs() const;
    // Brings the running application up again.
    void ShowAgain();
    // The application was initialised and shown.
    bool IsReady() const { return ready_; }

    BOOL InitInstance() override;
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnThreadMessage(MSG* msg) override;

    // Called on the thread's start failure (the text is for the user) and at its end.
    std::function<void(Kind, const char* text)> onFailure;
    std::function<void(Kind)> onEnded;

private:
    CZovHost& host_;
    const Kind kind_;
    Source source_;
    IVezad* chart_ = nullptr;
    IZaruze* picking_ = nullptr;
    bool ready_ = false;
};

// Starts, shows and stops the two application threads for the launcher.
class CAppThreads {
public:
    static constexpr DWORD kChartWaitMs = 2000;
    static constexpr DWORD kPickingWaitMs = 5000;
    // How long a start waits for the application to show (or fail).
    static constexpr DWORD kStartWaitMs = 10000;
    // How long a stopped thread is given for its own quit message.
    static constexpr DWORD kTerminateWaitMs = 1000;

    explicit CAppThreads(CZovHost& host);
    ~CAppThreads();

    // Sources for tests; the default creates by key through the host.
    void SetSource(CAppThread::Kind kind, CAppThread::Source source);
    // "Vezad" and "Zaruze": starts the thread, or shows the running application. Returns once
    // the application is up (its window can then be asked for) or has failed; 1 when it runs.
    int Run(CAppThread::Kind kind);
    bool IsRunning(CAppThread::Kind kind) const;
    // The logical threads of the applications that run.
    std::vector<DWORD> ThreadIds() const;
    // Posts the quit message and waits for the end; false when the thread did not end in time.
    // Such a thread is then stopped: its dialogs end, its frame goes and its own quit ends it.
    // waitMs 0 takes the kind's own wait.
    bool Stop(CAppThread::Kind kind, DWORD waitMs = 0);
    // Both, as the shut-down does: the quit messages first, then the waits.
    void StopAll();

    std::function<void(CAppThread::Kind, const char* text)> onFailure;
    std::function<void(CAppThread::Kind)> onEnded;

private:
    struct Slot {
        std::unique_ptr<CAppThread> thread;
        CAppThread::Source source;
        bool starting = false;
    };
    Slot& SlotOf(CAppThread::Kind kind) { return kind == CAppThread::Kind::Chart ? chart_ : picking_; }
    const Slot& SlotOf(CAppThread::Kind kind) const {
        return kind == CAppThread::Kind::Chart ? chart_ : picking_;
    }
    bool WaitEnd(CAppThread::Kind kind, DWORD waitMs);
    // The end the host gives a thread that did not end after its wait.
    void Terminate(CAppThread& thread);
    // Forgets an ended thread; one that has not ended is kept running on its own.
    void Reap(Slot& slot, bool abandon);

    CZovHost& host_;
    Slot chart_, picking_;
};
