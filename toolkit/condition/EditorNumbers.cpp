/*
 * Reads the filter window's editor text first and creates a number set only when that worked, so
 * the early exits have nothing to release. The new set is initialised, created for the analysis
 * mode and then filled from the text.
 */
#include "toolkit/condition/EditorNumbers.h"
#include "interfaces/HostServices.h"
#include "interfaces/ICodeData.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IFilterWnd.h"
#include "interfaces/IZaruze.h"
#include "interfaces/IZovMain.h"
#include "toolkit/condition/ConditionModule.h"

ICodeData* LoadEditorNumbers(IZovMain* host) {
    auto* picking = host ? static_cast<IZaruze*>(host->GetInterface(HOST_SVC_PICKING)) : nullptr;
    IFilterWnd* window = picking ? picking->GetFilterWnd() : nullptr;
    CString text;
    if (!window || !window->GetEditorText(1, &text))
        return nullptr;
    void* object = nullptr;
    ComponentKey key = ComponentKey::Make("ZovCode.dll", "ICodeData");
    if (!host->CreateInstance(&key, &object) || !object)
        return nullptr;
    auto* set = static_cast<ICodeData*>(object);
    set->Initialize(host);
    IDrawData* data = ConditionDrawData();
    const void* mode = data ? data->GetAnalysisMode(nullptr, nullptr) : nullptr;
    if (!set->Create(0, 0, 0, mode)) {
        // From CreateInstance on the set belongs to this function, so a failed Create must give it
        // back to the host.
        host->ReleaseInstance(&object);
        return nullptr;
    }
    set->LoadText(text, 0, 1, 0);
    return set;
}
