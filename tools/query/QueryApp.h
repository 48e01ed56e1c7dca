#pragma once
#include "platform/Types.h"
#include <vector>

class IZovMain;
class IConfig;
class IDrawData;
class IInput;
class IZovPubFunc;
class IZovGridCtrl;
class IParse;
class IConditionOrder;
class ICondition;
class CWnd;

// The module's application object: the host and the services the query windows use, renewed
// each time one of the windows is created.
class CQueryApp {
public:
    void Attach(IZovMain* host);
    // A component made through the host, or null; Release hands it back.
    void* Create(const char* module, const char* iface);
    void Release(void* object);

    // Fills grid with the draw table of the order's condition items; returns the draw column and
    // stores the first condition column through firstConditionColumn when given.
    int BuildDrawTable(IZovGridCtrl* grid, IParse* parse, IConditionOrder* order, int* firstConditionColumn);

    int DrawCount() const;
    // The issue label of the public functions ("%s-%d期-"), empty without the service.
    const char* IssueLabel() const;

    IZovMain* host = nullptr;
    IConfig* config = nullptr;
    IDrawData* drawData = nullptr;
    IInput* input = nullptr;
    IZovPubFunc* pubFunc = nullptr;
};

CQueryApp& QueryApp();

// A condition component for one catalogue item, made through the host and initialised; null when
// the catalogue does not hold the item or the component cannot be made. caption receives the
// item's caption when given.
ICondition* CreateItemCondition(DWORD code, const char** caption = nullptr);
void ReleaseCondition(ICondition* condition);

// "提示信息" message boxes with the information icon.
void Inform(CWnd* owner, const char* text);
