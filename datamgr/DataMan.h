#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "datamgr/DrawData.h"
#include "datamgr/DrawStore.h"
#include "datamgr/Settings.h"
#include "interfaces/IDataMan.h"

namespace datamgr {

// Draws of one lottery while a file is imported.
struct ImportState {
    std::vector<StoredDraw> draws;
    StoredDraw testOnly;
    bool hasTestOnly = false;
    bool changed = false;
    bool inserted = false; // a draw went in before a stored one
    size_t stored = 0;     // draws there before the import
};

// The data manager: lottery descriptions, the draw store and the one draw-data object.
class CDataMan final : public IDataMan {
public:
    struct Options {
        std::filesystem::path descriptionFile; // default: <suite>/Data/Lottery.ini
        std::filesystem::path databaseFile;    // default: <suite>/Data/ZovDraw.db
        ISettingsSource* settings = nullptr;   // default: built-in defaults
    };

    CDataMan();
    explicit CDataMan(Options options);
    ~CDataMan() override;

    int QueryInterface(void** out) override;
    void GetKey(ComponentKey* out) override;
    int Initialize(IZovMain* host) override;
    int GetLotteryCount() override;
    int GetLotteryIdAt(int index) override;
    const char* GetLotteryName(int lotteryId) override;
    int OpenLottery(int lotteryId, int* status) override;
    IDrawData* GetDrawData() override { return &drawData_; }
    int BeginDrawEdit(int lotteryId) override;
    int AddDraw(uint64_t packedTime, int issue, int value1, int value2, int lotteryId) override;
    int ModifyDraw(int index, int dateValue, int issue, int value1, int value2, int lotteryId) override;
    int DeleteDraw(int index, int dateValue, int issue, int lotteryId) override;
    int EndDrawEdit(int lotteryId, BOOL changed) override;
    int ImportDraws(const char* path, int* added, int* refused) override;
    int ExportDraws(int lotteryId, const char* path) override;
    const char* GetImportReport() override;
    int GetImportKnown() override;

    DrawStore& Store() { return store_; }
    CDrawData& DrawData() { return drawData_; }

private:
    const LotteryDescription* Find(uint32_t id) const;
    bool IsOpenLottery(int lotteryId) const;
    bool Protected(int date);
    std::string ImportDraw(const LotteryDescription& d, const StoredDraw& draw, ImportState* state);
    bool LoadDraws(uint32_t id, std::vector<StoredDraw>* draws, StoredDraw* testOnly, bool* hasTestOnly);

    Options options_;
    MemorySettings defaults_;
    std::unique_ptr<ConfigSettings> config_;
    ISettingsSource* settings_ = nullptr; // options_.settings, the configuration, or the defaults
    std::vector<LotteryDescription> lotteries_;
    DrawStore store_;
    CDrawData drawData_;
    uint32_t open_ = 0;
    std::string importReport_;
    int importKnown_ = 0;
};

// Path text of the system (GBK, '\' separators) as a file-system path.
std::filesystem::path PathFromSystem(const char* text);

// Folder of the module that holds this code (the suite folder in an installed suite).
std::filesystem::path ModuleFolder();

} // namespace datamgr
