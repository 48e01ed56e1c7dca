#pragma once
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;
class ICodeData;

// Prize check of a ticket set against a chosen draw: key {"ZovCode.dll","ICheckPrize"}.
class ICheckPrize : public IComponent {
public:
    // Runs the modal check of tickets (a set of this module) with parent as owner; number files
    // can be checked in it as well, also when tickets is null. Returns 1.
    virtual int Run(IZovMain* host, ICodeData* tickets, HWND parent) = 0;

protected:
    ~ICheckPrize() override = default;
};
