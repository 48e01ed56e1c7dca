#pragma once
#include "interfaces/ComponentKey.h"
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/ConfigIds.h"
#include "interfaces/ConfigRecords.h"
#include "interfaces/IComponent.h"
#include "platform/Types.h"

class IZovMain;

// Folder kinds of IConfig::GetPath.
enum ConfigPath {
    CFG_PATH_INSTALL = 1,
    CFG_PATH_CONFIG = 2,
    CFG_PATH_IMAGE = 3,
    CFG_PATH_TEMP = 6,
    CFG_PATH_RESULT = 7,
    CFG_PATH_LIBRARY = 8,
};

inline ComponentKey ConfigComponentKey() { return ComponentKey::Make("ZovCfg.dll", "IConfig"); }

// The configuration component (host service 1): folders, installation texts, the user and
// system stores, the lotteries and the condition catalogue of the open lottery.
// Every operation takes one lock, so all threads may call it; returned pointers stay valid
// for the life of the component.
class IConfig : public IComponent {
public:
    // Life cycle, driven by the host.
    // Reads RXSystem.ini, the system store and the user store of the install folder (a system
    // path; null: the program's folder) and creates the temporary and result folders. 0 when the
    // system store cannot be read.
    virtual int Initialize(IZovMain* host, const char* installFolder) = 0;
    // Writes the user store: kept items with their current value, the others as loaded.
    virtual int Save() = 0;
    // Fixes the lottery kind (the base of ids 4000-4999) and the catalogue for the open lottery:
    // family and numberCount are those of view 0. Called after start-up and every switch.
    virtual int OpenLottery(DWORD lotteryId, DWORD family, int numberCount) = 0;
    // ".zcf" files: the user store with its flags and the per-lottery records. An import either
    // replaces the whole user store or leaves it untouched.
    virtual int Import(const char* path) = 0;
    virtual int Export(const char* path) = 0;

    // Folder as a system path ending in '\'; see ConfigPath. Null for an unknown kind.
    virtual const char* GetPath(int kind) = 0;

    // Copies at most size bytes of the user item and returns the count copied; with out null the
    // item's length, or its plain value when it holds no data; 0 when nothing is stored.
    virtual int GetValue(int id, void* out, int size) = 0;
    // data null stores length as the plain value. Always 1.
    virtual int SetValue(int id, int length, const void* data) = 0;
    // As GetValue, on the read-only system store of shipped defaults.
    virtual int GetSystemValue(int id, void* out, int size) = 0;
    // The keep flag of an item.
    virtual int IsFlagSet(int id) = 0;
    virtual void SetFlag(int id, int on) = 0;
    // Base added to ids 4000-4999 for the current lottery kind; never 0 once a lottery is open.
    virtual int GetFamilyConfigBase() = 0;

    // Installation texts. out holds 128 bytes; version 32.
    virtual int GetInstallName(char* out) = 0;
    virtual int GetVersion(char* version, char* details) = 0;
    // 1 with the update date text (yyyymmdd); 0 with out untouched when empty or out is null.
    virtual int GetUpdateDate(char* out) = 0;
    // Null when no picking name is configured.
    virtual const char* GetPickingName() = 0;
    // Compared for equality: 16 formula variant, 32 big-base variant.
    virtual int GetVariantFlags() = 0;
    virtual int GetSoftwareType() = 0;
    virtual int GetInstallType() = 0;

    // Lotteries of the installation.
    virtual int GetLotteryCount() = 0;
    virtual DWORD GetLotteryId(int index) = 0;
    virtual int GetCurrentLottery() = 0;
    virtual void SetCurrentLottery(int index) = 0;
    // index -1 = current lottery. 0 for an index outside the list.
    virtual int GetLotteryInfo(LotteryInfo* out, int index, int fromSystem) = 0;
    // The system store is read-only: toSystem 1 gives 0.
    virtual int SetLotteryInfo(const LotteryInfo* in, int index, int toSystem) = 0;
    // A lottery without a record gets code type, play type and analysis mode 0.
    virtual int GetLotterySelection(DWORD lotteryId, LotterySelection* out) = 0;
    virtual int SetLotterySelection(DWORD lotteryId, const LotterySelection* in) = 0;
    // Per-lottery items 230-233 of the current lottery; the item's size is fixed by its id.
    virtual int GetLotteryValue(void* out, int id) = 0;
    virtual int SetLotteryValue(const void* in, int id) = 0;
    // CodeFormat records 220 and 221 of a family; rec31 carries its family.
    virtual int GetFamilyRecord(int family, void* out31, int id, int fromSystem) = 0;
    virtual int SetFamilyRecord(const void* rec31, int id) = 0;

    // Condition catalogue of the open lottery.
    virtual int GetCatalogueCount() = 0;
    // index != -1: the descriptor at index (fcid unused); index -1: the descriptor of the low 16
    // bits of fcid, or null.
    virtual ConditionDescriptor* FindCatalogueEntry(int fcid, int index) = 0;
    // The item of the low 16 bits of itemId in the descriptor of fcid, with its group and
    // descriptor (either out pointer may be null); null when not found.
    virtual ConditionItemDescriptor* FindCatalogueItem(int fcid, int itemId, ConditionGroupDescriptor** group,
                                                       ConditionDescriptor** descriptor) = 0;

protected:
    ~IConfig() override = default;
};
