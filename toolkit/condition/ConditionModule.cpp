/*
 * Holds the module's current host with its services, the registered library and the message sink.
 * SetConditionHost replaces the host state on each call, while CConditionLibrary keeps its first
 * host and looks up the analyser on that one.
 */
#include "toolkit/condition/ConditionModule.h"
#include "interfaces/HostServices.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IZovMain.h"
#include "interfaces/Lottery.h"
#include "platform/MessageBox.h"

namespace {
IZovMain* g_host = nullptr;
IDrawData* g_drawData = nullptr;
IConfig* g_config = nullptr;
IConditionLibrary* g_library = nullptr;
ConditionMessageSink g_sink = nullptr;
}  // namespace

IZovMain* ConditionHost() { return g_host; }
IDrawData* ConditionDrawData() { return g_drawData; }
IConfig* ConditionConfig() { return g_config; }

void SetConditionHost(IZovMain* host) {
    g_host = host;
    // The service pointers are renewed with the host, and a null host clears them, so none is left
    // over from an earlier host.
    g_config = host ? static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG)) : nullptr;
    g_drawData = host ? static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA)) : nullptr;
}

void RegisterConditionLibrary(IConditionLibrary* library) { g_library = library; }
IConditionLibrary* GetConditionLibrary() { return g_library; }

void CConditionLibrary::BindHost(IZovMain* host) {
    // Later calls change nothing, even with another host, and a null host does not use up the
    // first binding.
    if (m_host || !host)
        return;
    m_host = host;
    m_config = static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG));
    m_drawData = static_cast<IDrawData*>(host->GetInterface(HOST_SVC_DRAWDATA));
    m_input = static_cast<IInput*>(host->GetInterface(HOST_SVC_INPUT));
    m_pubFunc = static_cast<IZovPubFunc*>(host->GetInterface(HOST_SVC_PUBFUNC));
}

IParse* CConditionLibrary::GetAnalyser() {
    if (!m_host)
        return nullptr;
    int service = HOST_SVC_PARSE_MAIN;
    // Without draw data the family is unknown, and the by-family rule then takes the alternative
    // analyser too. ANALYSER_MAIN skips the test.
    if (m_rule == ANALYSER_BY_FAMILY && (!m_drawData || uint32_t(m_drawData->GetFamily(0)) != FAMILY_DIGIT))
        service = HOST_SVC_PARSE_ALT;
    return static_cast<IParse*>(m_host->GetInterface(service));
}

void SetConditionMessageSink(ConditionMessageSink sink) { g_sink = sink; }

void ShowConditionMessage(const char* text) {
    if (g_sink) {
        g_sink(text);
        return;
    }
    AfxMessageBox(text, MB_OK);
}
