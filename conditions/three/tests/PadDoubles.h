#pragma once
#include "conditions/three/TriSiftApp.h"
#include "testing/Doubles/InputDouble.h"
#include "testing/Doubles/PubFuncDouble.h"

// The shared pad and selection doubles, set to act as the pages need: the pad opens on Show,
// the selection answers with a fixed text.
namespace tritest {

struct RecordingPad : doubles::InputDouble {
    RecordingPad() { m_showOpens = true; }
    // The latest opening and show, empty ones before any, so a missing call fails an expectation.
    Opened Last() const { return m_opened.empty() ? Opened{} : m_opened.back(); }
    int LastShow() const { return m_shows.empty() ? 0 : m_shows.back(); }
};

struct RecordingSelection : doubles::PubFuncDouble {
    RecordingSelection() { m_selectionAnswer = "1,2"; }
};

// Puts the doubles into the module's application object while alive.
struct PadAndSelection {
    PadAndSelection() : input(TriSiftApp().m_input), pub(TriSiftApp().m_pubFunc) {
        TriSiftApp().m_input = &pad;
        TriSiftApp().m_pubFunc = &selection;
    }
    ~PadAndSelection() {
        TriSiftApp().m_input = input;
        TriSiftApp().m_pubFunc = pub;
    }
    RecordingPad pad;
    RecordingSelection selection;
    IInput* input;
    IZovPubFunc* pub;
};

} // namespace tritest
