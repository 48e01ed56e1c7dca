#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "components/config/Catalogue.h"
#include "components/config/Store.h"
#include "interfaces/IConfig.h"

namespace zovcfg {

// The configuration component. The user store keeps two copies of its items: as loaded (or as
// last saved) and as now; saving writes the current value of kept items and the loaded value
// of the others.
class CConfig final : public IConfig {
public:
    CConfig();
    ~CConfig() override;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;

    int Initialize(IZovMain* host, const char* installFolder) override;
    int Save() override;
    int OpenLottery(DWORD lotteryId, DWORD family, int numberCount) override;
    int Import(const char* path) override;
    int Export(const char* path) override;
    const char* GetPath(int kind) override;
    int GetValue(int id, void* out, int size) override;
    int SetValue(int id, int length, const void* data) override;
    int GetSystemValue(int id, void* out, int size) override;
    int IsFlagSet(int id) override;
    void SetFlag(int id, int on) override;
    int GetFamilyConfigBase() override;
    int GetInstallName(char* out) override;
    int GetVersion(char* version, char* details) override;
    int GetUpdateDate(char* out) override;
    const char* GetPickingName() override;
    int GetVariantFlags() override;
    int GetSoftwareType() override;
    int GetInstallType() override;
    int GetLotteryCount() override;
    DWORD GetLotteryId(int index) override;
    int GetCurrentLottery() override;
    void SetCurrentLottery(int index) override;
    int GetLotteryInfo(LotteryInfo* out, int index, int fromSystem) override;
    int SetLotteryInfo(const LotteryInfo* in, int index, int toSystem) override;
    int GetLotterySelection(DWORD lotteryId, LotterySelection* out) override;
    int SetLotterySelection(DWORD lotteryId, const LotterySelection* in) override;
    int GetLotteryValue(void* out, int id) override;
    int SetLotteryValue(const void* in, int id) override;
    int GetFamilyRecord(int family, void* out31, int id, int fromSystem) override;
    int SetFamilyRecord(const void* rec31, int id) override;
    int GetCatalogueCount() override;
    ConditionDescriptor* FindCatalogueEntry(int fcid, int index) override;
    ConditionItemDescriptor* FindCatalogueItem(int fcid, int itemId, ConditionGroupDescriptor** group,
                                               ConditionDescriptor** descriptor) override;

    // Not part of the interface: for the host's log and for tests.
    bool IsModified() const;
    std::string LastProblem() const;

    static const char* SystemStoreName() { return "ZovSys.cfg"; }
    static const char* UserStoreName() { return "ZovUser.cfg"; }

private:
    StoreKey KeyOf(int id) const;
    const Value* Effective(StoreKey key) const;
    const Value* SystemValue(StoreKey key) const;
    const Item* SystemItem(StoreKey key) const;
    uint8_t EffectiveFlags(StoreKey key) const;
    // Stores value (or only flags when value is null) as the user item; marks the store changed
    // when anything differs.
    void PutUser(StoreKey key, const Value* value);
    int CopyOut(const Value* v, void* out, int size) const;
    int CurrentIndex() const;
    uint32_t CurrentLotteryId() const;
    void Report(const std::string& problem);
    void LoadUserStore();
    // Saves the store after a choice of the user (lottery, play type), so a crash cannot lose it.
    void StoreChoice();

    mutable std::recursive_mutex lock_;
    IZovMain* host_ = nullptr;
    std::string paths_[9];
    std::string installName_, version_, versionInfo_, updateDate_, pickingName_;
    int variant_ = 0, softwareType_ = -1, installType_ = -1;
    std::vector<uint32_t> lotteries_;
    Items system_;
    Items user_;      // current values
    Items loaded_;    // values as loaded or last saved
    bool modified_ = false;
    int kindBase_ = 0;
    std::unique_ptr<CatalogueSet> catalogues_;
    Catalogue* catalogue_ = nullptr;
    std::string problem_;
};

}  // namespace zovcfg
