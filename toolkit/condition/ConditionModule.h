#pragma once
#include "platform/Types.h"

class IZovMain;
class IDrawData;
class IConfig;
class IParse;
class IInput;
class IZovPubFunc;

// Module-wide state of the condition framework. The toolkit is linked into each condition
// library, so every library has its own copy. CBaseCondition::AttachHost sets the three
// pointers on every call; draw counts and catalogue look-ups read them.
IZovMain* ConditionHost();
IDrawData* ConditionDrawData();
IConfig* ConditionConfig();
void SetConditionHost(IZovMain* host);

// What each condition library supplies to the framework, registered once (at load time).
// BindHost runs on every AttachHost; GetAnalyser picks the analyser a condition uses.
class IConditionLibrary {
public:
    virtual void BindHost(IZovMain* host) = 0;
    virtual IParse* GetAnalyser() = 0;

protected:
    ~IConditionLibrary() = default;
};
void RegisterConditionLibrary(IConditionLibrary* library);
IConditionLibrary* GetConditionLibrary();

// The application object most libraries use: keeps the first host it is given and that
// host's services 1, 2, 3 and 7 for the library's life. The analyser is asked of the kept host
// on every attach, not cached: the lottery (and so the family) may have changed since.
class CConditionLibrary : public IConditionLibrary {
public:
    enum AnalyserRule {
        ANALYSER_BY_FAMILY = 1,  // service 50 in the digit family, else 51
        ANALYSER_MAIN = 2,       // always service 50
    };
    explicit CConditionLibrary(AnalyserRule rule) : m_rule(rule) {}
    void BindHost(IZovMain* host) override;
    IParse* GetAnalyser() override;

    IZovMain* m_host = nullptr;
    IConfig* m_config = nullptr;
    IDrawData* m_drawData = nullptr;
    IInput* m_input = nullptr;
    IZovPubFunc* m_pubFunc = nullptr;

private:
    AnalyserRule m_rule;
};

// Shows a message of the framework to the user ("FCID Error!") in a message box, or hands it to
// the sink when one is set.
void ShowConditionMessage(const char* text);
typedef void (*ConditionMessageSink)(const char* text);
void SetConditionMessageSink(ConditionMessageSink sink);
