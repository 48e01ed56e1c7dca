#include "tools/skip/SkipApp.h"
#include "interfaces/ComponentKey.h"
#include "interfaces/HostServices.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Wnd.h"
#include "toolkit/ModuleState.h"

CSkipApp& SkipApp() {
    static CSkipApp app;
    return app;
}

void CSkipApp::AttachHost(IZovMain* h) {
    host = h;
    if (h) {
        drawData = static_cast<IDrawData*>(h->GetInterface(HOST_SVC_DRAWDATA));
        config = static_cast<IConfig*>(h->GetInterface(HOST_SVC_CONFIG));
        pubFunc = static_cast<IZovPubFunc*>(h->GetInterface(HOST_SVC_PUBFUNC));
        parser = static_cast<IParse*>(h->GetInterface(HOST_SVC_PARSE_MAIN));
        tailParser = static_cast<IParse*>(h->GetInterface(HOST_SVC_PARSE_ALT));
        inputPad = static_cast<IInput*>(h->GetInterface(HOST_SVC_INPUT));
    }
    toolkit::SetModuleHost(h);
}

namespace skip {

void* CreateComponent(const char* module, const char* iface) {
    IZovMain* host = SkipApp().host;
    void* object = nullptr;
    ComponentKey key = ComponentKey::Make(module, iface);
    if (!host || host->CreateInstance(&key, &object) != 1)
        return nullptr;
    return object;
}

void ReleaseComponent(void* object) {
    if (object && SkipApp().host)
        SkipApp().host->ReleaseInstance(&object);
}

void SetAnalysers(const uint8_t* numbers) {
    CSkipApp& app = SkipApp();
    if (app.parser)
        app.parser->SetNumber(numbers);
    if (app.tailParser)
        app.tailParser->SetNumber(numbers);
}

void Inform(CWnd* owner, const char* text) {
    ::MessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, "提示信息", MB_OK | MB_ICONINFORMATION);
}

const char* IssueLabel() {
    const char* label = SkipApp().pubFunc ? SkipApp().pubFunc->GetIssueLabel(1) : nullptr;
    return label ? label : "";
}

bool ReadWholeFile(const char* path, std::vector<char>* bytes) {
    CFile file;
    if (!path || !bytes || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    bytes->clear();
    char chunk[65536];
    for (UINT got; (got = file.Read(chunk, sizeof chunk)) > 0;)
        bytes->insert(bytes->end(), chunk, chunk + got);
    return true;
}

long ReadFilePrefix(const char* path, void* data, size_t size) {
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return -1;
    return long(file.Read(data, UINT(size)));
}

bool WriteWholeFile(const char* path, const void* data, size_t size) {
    return path && WriteFileAtomic(path, data, size, false) != FALSE;
}

} // namespace skip
