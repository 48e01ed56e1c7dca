#include "conditions/three/TriSiftApp.h"
#include "interfaces/IDrawData.h"
#if __has_include("interfaces/IZovPubFunc.h")
#include "interfaces/IZovPubFunc.h"
#endif

const char* const kNoParserMessage = "输入解析服务不可用！";

// The public functions serve the parsers once their interface is part of the tree.
#if __has_include("interfaces/IZovPubFunc.h")
namespace {
class CPubFuncParsers : public ITriParsers {
public:
    explicit CPubFuncParsers(IZovPubFunc* f) : m_f(f) {}
    BOOL ParseDigitFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override {
        return m_f->ParseDigitFlags(text, flags, min, max, error);
    }
    BOOL ParseNumberFlags(CString* text, CUIntArray* flags, int min, int max, CString* error) override {
        return m_f->ParseNumberFlags(text, flags, min, max, error);
    }
    BOOL ParseArrangementList(int width, CString* alphabet, CString* text, CUIntArray* out,
                              CString* error) override {
        return m_f->ParseArrangementList(width, alphabet, text, out, error);
    }
    BOOL ParseCountArrangement(int width, CString* alphabet, CString* text, CUIntArray* out,
                               CString* error) override {
        return m_f->ParseCountArrangement(width, alphabet, text, out, error);
    }

private:
    IZovPubFunc* m_f;
};
} // namespace

ITriParsers* CTriSiftApp::Parsers() const {
    if (m_parsers || !m_pubFunc)
        return m_parsers;
    // The bound service lasts for the module's life, as the binding does.
    static CPubFuncParsers bound(m_pubFunc);
    return &bound;
}
#else
ITriParsers* CTriSiftApp::Parsers() const {
    return m_parsers;
}
#endif

CTriSiftApp& TriSiftApp() {
    static CTriSiftApp app;
    static const bool registered = (RegisterConditionLibrary(&app), true);
    (void)registered;
    return app;
}

int TriNumberCount() {
    IDrawData* data = TriSiftApp().m_drawData;
    int n = data ? data->GetNumberCount(DRAW_VIEW_ANALYSIS) : 3;
    return n > 0 && n <= 8 ? n : 3;
}
