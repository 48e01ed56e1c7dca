#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"
#include <cstddef>
#include <cstdint>

class IZovMain;

inline ComponentKey ConditionOrderComponentKey() {
    return ComponentKey::Make("ZovOther.dll", "IConditionOrder");
}

// Functions of IConditionOrder::Initialize: each fixes a title, a catalogue mask, the default
// choice and the default ".cco" file in the temporary folder.
enum : int {
    CONDORDER_OMISSION = 1,        // omission list
    CONDORDER_STRAIGHT = 16,       // straight-fall statistics list
    CONDORDER_NUMBER_QUERY = 32,   // number query list
    CONDORDER_FEATURE = 48,        // feature-string query list
    CONDORDER_FEATURE_COMMON = 49, // feature-string query, common conditions
    CONDORDER_FORMULA = 64,        // formula check values
    CONDORDER_EXTRACTION = 80,     // condition extraction
    CONDORDER_FILTER = 96,         // filter window's grids
};

// How the user reordered the catalogue, in memory and in ".cco" files. Sub-condition ids 0 map a
// whole condition: where the catalogue has condition A, B is shown.
#pragma pack(push, 1)
struct ConditionOrderMap {
    uint16_t fcid;       // 0: catalogue FCID
    uint16_t subId;      // 2: catalogue sub-condition id
    uint16_t shownFcid;  // 4
    uint16_t shownSubId; // 6
};
#pragma pack(pop)
static_assert(sizeof(ConditionOrderMap) == 8, "order mapping records are 8 bytes");

// The choice of catalogue items (ConditionItemCode: FCID << 16 | sub-condition id) a window shows
// for one function, in display order. Calling order: Initialize(host, function); GetCount and
// GetItem; on the user's command DoModal and, when it returns 1, read them again.
class IConditionOrder : public IComponent {
public:
    // Loads the function's default file, or builds its default choice. 1.
    virtual int Initialize(IZovMain* host, int function) = 0; // 2
    // On IDOK also saves the default file; the modal result.
    virtual int DoModal() = 0;  // 3
    virtual int GetCount() = 0; // 4
    // index below GetCount().
    virtual DWORD GetItem(int index) = 0; // 5
    virtual void Destroy(int flags) = 0;  // 6

protected:
    ~IConditionOrder() override = default;
};
