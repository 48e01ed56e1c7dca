/*
 * Keeps the state that the module's windows have in common: cached host services, counted pairs of
 * code sets, and result sets published per lottery. BindHost has to run first, because component
 * creation and the small helpers go through the cached pointers of the one CFilterApp.
 * AcquireCodeSets gives the same pair to windows whose settings key matches, and ReleaseCodeSets
 * frees a pair with its last user. Publish, Withdraw and Published handle borrowed pointers and
 * never release a set.
 */
#include "apps/filterwnd/FilterApp.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/MessageBox.h"
#include "platform/Wnd.h"
#include "toolkit/ModuleState.h"
#include <cstring>

CFilterApp& FilterApp() {
    static CFilterApp app;
    return app;
}

void CFilterApp::BindHost(IZovMain* h) {
    host = h;
    toolkit::SetModuleHost(h);
    if (!h)
        return;
    drawData = static_cast<IDrawData*>(h->GetInterface(HOST_SVC_DRAWDATA));
    config = static_cast<IConfig*>(h->GetInterface(HOST_SVC_CONFIG));
    pubFunc = static_cast<IZovPubFunc*>(h->GetInterface(HOST_SVC_PUBFUNC));
    input = static_cast<IInput*>(h->GetInterface(HOST_SVC_INPUT));
    parseMain = static_cast<IParse*>(h->GetInterface(HOST_SVC_PARSE_MAIN));
    parseAlt = static_cast<IParse*>(h->GetInterface(HOST_SVC_PARSE_ALT));
}

namespace {
ICodeData* MakeSet(IZovMain* host) {
    auto* set = static_cast<ICodeData*>(CreateComponent("ZovCode.dll", "ICodeData"));
    if (!set)
        return nullptr;
    set->Initialize(host);
    return set;
}
void ReleaseSet(IZovMain*, ICodeData* set) {
    ReleaseComponent(set);
}
} // namespace

// The key is the settings prefix, cut to 31 characters to fit. A match raises users and returns
// the stored pair. Otherwise two sets are made, and if the second fails the first is released, so
// the caller gets both or neither.
bool CFilterApp::AcquireCodeSets(ICodeData** result, ICodeData** recycle) {
    *result = *recycle = nullptr;
    char key[32] = {};
    if (pubFunc)
        std::snprintf(key, sizeof key, "%s", pubFunc->GetSettingsPrefix(0x32));
    for (auto it = m_sets.rbegin(); it != m_sets.rend(); ++it)
        if (std::strcmp((*it)->key, key) == 0) {
            ++(*it)->users;
            *result = (*it)->sets[0];
            *recycle = (*it)->sets[1];
            return true;
        }
    ICodeData* a = MakeSet(host);
    ICodeData* b = a ? MakeSet(host) : nullptr;
    if (!a || !b) {
        ReleaseSet(host, a);
        return false;
    }
    auto entry = std::make_unique<CodeSetEntry>();
    std::memcpy(entry->key, key, sizeof key);
    entry->sets[0] = a;
    entry->sets[1] = b;
    entry->users = 1;
    m_sets.push_back(std::move(entry));
    *result = a;
    *recycle = b;
    return true;
}

// Finds the pair by its result pointer alone, so *result must still be the value AcquireCodeSets
// gave. With two users the first call only lowers the count to 1; the second releases both sets
// and erases the entry.
void CFilterApp::ReleaseCodeSets(ICodeData** result, ICodeData** recycle) {
    for (auto it = m_sets.end(); it != m_sets.begin();) {
        --it;
        if ((*it)->sets[0] != *result)
            continue;
        if (--(*it)->users == 0) {
            ReleaseSet(host, (*it)->sets[0]);
            ReleaseSet(host, (*it)->sets[1]);
            m_sets.erase(it);
        }
        *result = *recycle = nullptr;
        return;
    }
}

void CFilterApp::Publish(uint32_t lotteryId, ICodeData* codes) {
    for (PublishedResultEntry& e : m_published)
        if (e.lotteryId == lotteryId) {
            e.codes = codes;
            return;
        }
    m_published.push_back({lotteryId, codes});
}

// Clears the pointer but leaves the entry for the next Publish of that lottery to reuse. Comparing
// codes keeps one window from withdrawing a set that another has published since.
void CFilterApp::Withdraw(uint32_t lotteryId, ICodeData* codes) {
    for (PublishedResultEntry& e : m_published)
        if (e.lotteryId == lotteryId && e.codes == codes)
            e.codes = nullptr;
}

ICodeData* CFilterApp::Published(uint32_t lotteryId) const {
    for (const PublishedResultEntry& e : m_published)
        if (e.lotteryId == lotteryId)
            return e.codes;
    return nullptr;
}

void* CreateComponent(const char* module, const char* iface) {
    void* object = nullptr;
    ComponentKey key = ComponentKey::Make(module, iface);
    IZovMain* host = FilterApp().host;
    if (!host || host->CreateInstance(&key, &object) != 1)
        return nullptr;
    return object;
}

// The host gets the address of this function's own copy, so the caller's pointer is not cleared;
// callers that keep it must null it themselves.
void ReleaseComponent(void* object) {
    if (object && FilterApp().host)
        FilterApp().host->ReleaseInstance(&object);
}

void SetAnalysers(const uint8_t* numbers) {
    CFilterApp& app = FilterApp();
    if (app.parseMain)
        app.parseMain->SetNumber(numbers);
    if (app.parseAlt)
        app.parseAlt->SetNumber(numbers);
}

// A stored {0, 5} gives 5, {1, 5} gives 1 and {0, -3} gives 0; without a config service the
// default pair gives 10.
int TicketsPerLine() {
    int32_t columns[2] = {0, 10};
    if (FilterApp().config)
        FilterApp().config->GetValue(CFG_EDITOR_COLUMNS, columns, sizeof columns);
    if (columns[0])
        return 1;
    return columns[1] > 0 ? columns[1] : 0;
}

const char* IssueLabel() {
    return FilterApp().pubFunc ? FilterApp().pubFunc->GetIssueLabel(1) : "";
}

void Inform(CWnd* owner, const char* text) {
    ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, "提示信息", MB_OK | MB_ICONINFORMATION);
}
