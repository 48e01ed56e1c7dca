/*
 * Registers the module's dialog callbacks during static initialisation, and creates and deletes
 * its components for callers that hold them as untyped pointers. DllCreateInstance picks a class
 * by key and hands out an interface pointer; DllReleaseInstance takes that pointer back, finds the
 * class that owns it and deletes the object.
 */
#include "components/codedata/CheckPrizeDlg.h"
#include "components/codedata/CodeData.h"
#include "components/codedata/CountsDlg.h"
#include "components/codedata/MakeCodeWnd.h"
#include "components/codedata/WorkSteps.h"
#include "interfaces/ComponentKey.h"
#include <new>

namespace {
// Texts without the number-file marker ask for their counts through the module's dialog.
const bool g_countPromptSet = (SetCountPrompt(&AskCodeCounts), true);
const bool g_tooManyNoticeSet = (SetTooManyNotice(&NoticeTooManyTickets), true);
const bool g_notTakenNoticeSet = (SetNotTakenNotice(&NoticeLinesNotTaken), true);
const bool g_workProgressSet = (SetWorkProgressOpener(&OpenHostWorkProgress), true);

template <typename T, typename I> int Make(void** out) {
    T* object = new (std::nothrow) T;
    if (!object)
        return 0;
    *out = static_cast<I*>(object);
    return 1;
}
} // namespace

SUITE_EXPORT int DllCreateInstance(const ComponentKey* key, void** out) {
    if (!key || !out)
        return 0;
    if (*key == ComponentKey::Make("ZovCode.dll", "ICodeData"))
        return Make<CCodeData, ICodeData>(out);
    if (*key == ComponentKey::Make("ZovCode.dll", "ICheckPrize"))
        return Make<CCheckPrize, ICheckPrize>(out);
    if (*key == ComponentKey::Make("ZovCode.dll", "IMakeCodeWnd"))
        return Make<CMakeCodeWnd, IMakeCodeWnd>(out);
    return 0;
}

SUITE_EXPORT int DllReleaseInstance(void** object, void*, const char*, const char*) {
    if (!object || !*object)
        return 0;
    // These casts retrace Make's in reverse, void* to interface to class; skipping the interface
    // step would give a wrong address wherever the base is not at offset zero.
    if (CCodeData::IsOwn(*object))
        delete static_cast<CCodeData*>(static_cast<ICodeData*>(*object));
    else if (CCheckPrize::IsOwn(*object))
        delete static_cast<CCheckPrize*>(static_cast<ICheckPrize*>(*object));
    else if (CMakeCodeWnd::IsOwn(*object))
        delete static_cast<CMakeCodeWnd*>(static_cast<IMakeCodeWnd*>(*object));
    else
        return 0;
    *object = nullptr;
    return 1;
}
