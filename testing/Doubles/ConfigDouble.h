/*
 * Stands in for the configuration with fixed replies, so a module can be tested without real
 * settings. Only two public members carry data: a test fills m_paths and m_entries directly, and
 * GetPath and the catalogue lookups read them at each call. The other methods keep no state, so a
 * value that is set cannot be read back.
 */
#pragma once
#include <map>
#include <string>
#include <vector>
#include "interfaces/ConditionCatalogue.h"
#include "interfaces/IConfig.h"

namespace doubles {

// A configuration that answers the folders and the condition catalogue it is given; every
// other value reads as absent. Tests override what their module reads beyond that.
class ConfigDouble : public IConfig {
public:
    // Hands out the object itself without counting references; the test that created it keeps
    // ownership.
    int QueryInterface(void** out) override {
        *out = this;
        return 1;
    }
    void GetKey(ComponentKey* out) override { *out = ConfigComponentKey(); }
    int Initialize(IZovMain*, const char*) override { return 1; }
    int Save() override { return 1; }
    int OpenLottery(DWORD, DWORD, int) override { return 1; }
    int Import(const char*) override { return 0; }
    int Export(const char*) override { return 0; }
    // Folders not given read as missing.
    const char* GetPath(int kind) override {
        // Uses find, so asking for an unknown kind adds no entry. The pointer returned belongs to
        // the stored string and holds only until that entry is changed or removed.
        auto it = m_paths.find(kind);
        return it == m_paths.end() ? nullptr : it->second.c_str();
    }
    // The buffer is left untouched, so a caller must go by the 0 returned and not by what the
    // buffer holds.
    int GetValue(int, void*, int) override { return 0; }
    // Reports success but stores nothing; GetValue still returns 0 afterwards.
    int SetValue(int, int, const void*) override { return 1; }
    int GetSystemValue(int, void*, int) override { return 0; }
    int IsFlagSet(int) override { return 0; }
    void SetFlag(int, int) override {}
    int GetFamilyConfigBase() override { return 0; }
    int GetInstallName(char* out) override {
        // Unlike the other getters that return 0, this one also ends the caller's buffer, so it
        // reads as an empty string.
        if (out)
            *out = 0;
        return 0;
    }
    int GetVersion(char*, char*) override { return 0; }
    int GetUpdateDate(char*) override { return 0; }
    const char* GetPickingName() override { return nullptr; }
    int GetVariantFlags() override { return 0; }
    int GetSoftwareType() override { return 0; }
    int GetInstallType() override { return 0; }
    int GetLotteryCount() override { return 0; }
    DWORD GetLotteryId(int) override { return 0; }
    int GetCurrentLottery() override { return 0; }
    void SetCurrentLottery(int) override {}
    int GetLotteryInfo(LotteryInfo*, int, int) override { return 0; }
    int SetLotteryInfo(const LotteryInfo*, int, int) override { return 0; }
    int GetLotterySelection(DWORD, LotterySelection*) override { return 0; }
    int SetLotterySelection(DWORD, const LotterySelection*) override { return 0; }
    int GetLotteryValue(void*, int) override { return 0; }
    int SetLotteryValue(const void*, int) override { return 0; }
    int GetFamilyRecord(int, void*, int, int) override { return 0; }
    int SetFamilyRecord(const void*, int) override { return 0; }
    int GetCatalogueCount() override { return int(m_entries.size()); }
    // By index when index >= 0, else by the low word of fcid.
    ConditionDescriptor* FindCatalogueEntry(int fcid, int index) override {
        // An index past the end gives null and does not fall back to fcid, so a loop from 0 to
        // GetCatalogueCount() sees each entry once.
        if (index >= 0)
            return index < int(m_entries.size()) ? m_entries[size_t(index)] : nullptr;
        for (ConditionDescriptor* d : m_entries)
            if (d->fcid == (fcid & 0xFFFF))
                return d;
        return nullptr;
    }
    ConditionItemDescriptor* FindCatalogueItem(int fcid, int itemId, ConditionGroupDescriptor** group,
                                               ConditionDescriptor** descriptor) override {
        // Index -1 selects the search by fcid; an unknown fcid gives null, which ends the loop
        // below before it starts.
        ConditionDescriptor* d = FindCatalogueEntry(fcid, -1);
        for (int g = 0; d && g < d->groupCount; ++g)
            for (int i = 0; i < d->groups[g].itemCount; ++i)
                if (d->groups[g].items[i].id == (itemId & 0xFFFF)) {
                    // Both outputs are optional and written only on a hit, so after a null result
                    // they keep their earlier values.
                    if (group)
                        *group = &d->groups[g];
                    if (descriptor)
                        *descriptor = d;
                    return &d->groups[g].items[i];
                }
        return nullptr;
    }

    std::map<int, std::string> m_paths;  // kind -> folder, system paths ending in '\'
    // Not owned: the test must keep the descriptors, with their groups and items, alive while this
    // object is in use.
    std::vector<ConditionDescriptor*> m_entries;
};

}  // namespace doubles
