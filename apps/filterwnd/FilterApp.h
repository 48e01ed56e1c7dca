#pragma once
#include "interfaces/ICodeData.h"
#include "platform/Types.h"
#include <cstdint>
#include <memory>
#include <vector>

class IZovMain;
class IDrawData;
class IConfig;
class IZovPubFunc;
class IInput;
class IParse;
class CWnd;

// Messages inside the module: grids, editor and simple pages to the filter window.
enum : unsigned { WM_GRID_NOTIFY = 1057, WM_EDITOR_NOTIFY = 1058, WM_PAGE_NOTIFY = 1059 };

// The result and recycle sets shared by the filter windows of one lottery, code type and play type.
struct CodeSetEntry {
    char key[32];
    ICodeData* sets[2]; // result, recycle
    int users;
};

// The filter window's published result set for the extra-number dialog. Kept in memory only:
// a pointer never outlives the run or the window that published it.
struct PublishedResultEntry {
    uint32_t lotteryId;
    ICodeData* codes;
};

// The module's application object: host services, the code-set registry, the published
// results, and the state the module's windows share.
class CFilterApp {
public:
    // Refreshes the host service cache (host, then services 2, 1, 7, 3, 50, 51).
    void BindHost(IZovMain* host);
    // False (and no sets) when the registry cannot make a pair.
    bool AcquireCodeSets(ICodeData** result, ICodeData** recycle);
    void ReleaseCodeSets(ICodeData** result, ICodeData** recycle);
    int RegistrySize() const { return int(m_sets.size()); }

    void Publish(uint32_t lotteryId, ICodeData* codes);
    // Withdraws the lottery's entry when it still names codes.
    void Withdraw(uint32_t lotteryId, ICodeData* codes);
    // The live published set of the lottery, or null.
    ICodeData* Published(uint32_t lotteryId) const;
    const std::vector<PublishedResultEntry>& PublishedEntries() const { return m_published; }

    IZovMain* host = nullptr;
    IDrawData* drawData = nullptr;
    IConfig* config = nullptr;
    IZovPubFunc* pubFunc = nullptr;
    IInput* input = nullptr;
    IParse* parseMain = nullptr;
    IParse* parseAlt = nullptr;

    // Filter windows inside their reduce loop: input that changes sets or engines waits.
    int reducing = 0;
    // One sort direction and last sorted column for both grids.
    BOOL sortAscending = TRUE;
    int lastSortColumn = -1;

private:
    std::vector<std::unique_ptr<CodeSetEntry>> m_sets;
    std::vector<PublishedResultEntry> m_published;
};

CFilterApp& FilterApp();

// A component made and released through the host; null when the module refuses or is missing.
void* CreateComponent(const char* module, const char* iface);
void ReleaseComponent(void* object);
// Sets a ticket into both analysers.
void SetAnalysers(const uint8_t* numbers);
// The tickets per line of the editor texts and number files (configuration item 4202).
int TicketsPerLine();
// "%s" of the default file names: the lottery and next issue.
const char* IssueLabel();
// A message box with caption "提示信息" and the information icon.
void Inform(CWnd* owner, const char* text);
