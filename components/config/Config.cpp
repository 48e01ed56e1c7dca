/*
 * Serves the program's settings from two layers: system defaults, which are only read, and the
 * user's items, which lie over them and are written back by Save. Initialize comes first, as it
 * sets the folders, the lottery list and both layers; OpenLottery then picks the kind base that
 * goes into the keys and the condition catalogue. Getters look in the user layer, then in the
 * defaults, while setters change the user layer and mark it modified. One recursive lock guards
 * this shared state.
 */
#include "components/config/Config.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "components/config/Lotteries.h"
#include "components/config/SystemDefaults.h"
#include "platform/Gbk.h"
#include "platform/Path.h"
#include "platform/Profile.h"

namespace zovcfg {

namespace fs = std::filesystem;

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

// Copies at most room - 1 bytes and ends the text with a zero: 40 bytes into room 32 give 31 bytes
// and the terminator. room must be at least 1, as room - 1 is unsigned and would wrap, and the
// caller's buffer must really have that size.
void CopyText(char* out, const std::string& text, size_t room) {
    const size_t n = std::min(text.size(), room - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

// Folder operations take system paths (GBK, '\\' separators).
fs::path OsPath(const std::string& systemPath) { return fs::path(ToOsPath(systemPath.c_str())); }

// Texts of RXSystem.ini are GBK and at most 255 bytes.
std::string ProfileText(const char* section, const char* key, const char* fallback, const std::string& file) {
    char buffer[256] = {};
    GetPrivateProfileString(section, key, fallback, buffer, sizeof buffer, file.c_str());
    return buffer;
}

// The only ids that may name a family record. They are checked before the id is added to the
// family, so that no other id can form a key in that space.
bool IsFamilyRecordId(int id) { return id == CFG_CODE_FORMAT || id == CFG_EDITOR_CODE_FORMAT; }

}  // namespace

CConfig::CConfig() : catalogues_(std::make_unique<CatalogueSet>()) {
    // Select gives catalogue_ a target from the start, so the catalogue calls have one to work on
    // even before Initialize or OpenLottery.
    catalogue_ = &catalogues_->Select(0, 0);
}

// Defined here, where CatalogueSet is a complete type, as the unique_ptr needs that to delete it.
// Nothing is saved on destruction: changes not yet written by Save are lost.
CConfig::~CConfig() = default;

int CConfig::QueryInterface(void** out) {
    if (!out)
        return 0;
    *out = static_cast<IConfig*>(this);
    return 1;
}

void CConfig::GetKey(ComponentKey* out) {
    if (out)
        *out = ConfigComponentKey();
}

// Keeps the latest problem only; a second one replaces the first for LastProblem. It takes no lock
// itself, so callers hold it, and the text must be GBK, which is why system messages pass through
// Utf8ToGbk first.
void CConfig::Report(const std::string& problem) {
    problem_ = problem;
    // Problems name files and settings in GBK; the terminal reads UTF-8.
    std::fprintf(stderr, "ZovCfg: %s\n", GbkToUtf8(problem).c_str());
}

// Returns 0 only when the system store cannot be read or parsed. A folder that cannot be created
// or a bad lottery list is reported, and the start goes on.
int CConfig::Initialize(IZovMain* host, const char* installFolder) {
    Guard g(lock_);
    host_ = host;
    // A null or empty folder means the folder of the program. The closing separator is needed
    // because the paths below are made by plain concatenation.
    const std::string install(
        PathWithSeparator(installFolder && *installFolder ? installFolder : PathFolder(GetProgramPath()).GetString()));
    for (auto& p : paths_)
        p.clear();
    paths_[CFG_PATH_INSTALL] = install;
    paths_[CFG_PATH_CONFIG] = install + "Config\\";
    paths_[CFG_PATH_IMAGE] = install + "Image\\";
    paths_[CFG_PATH_TEMP] = install + "Temp\\";
    paths_[CFG_PATH_RESULT] = install + "Result\\";
    paths_[CFG_PATH_LIBRARY] = install + "Library\\";
    // Only the folders the program writes to are created; the image and library paths are just
    // recorded.
    for (int kind : {CFG_PATH_CONFIG, CFG_PATH_TEMP, CFG_PATH_RESULT}) {
        std::error_code ec;
        fs::create_directories(OsPath(paths_[kind]), ec);
        if (ec)
            Report("cannot create " + paths_[kind] + ": " + Utf8ToGbk(ec.message()));
    }

    const std::string ini = install + "RXSystem.ini";
    installName_ = ProfileText("MAIN", "InstallName", "软件名称", ini);
    version_ = ProfileText("MAIN", "Version", "", ini);
    versionInfo_ = ProfileText("MAIN", "VersionInfo", "", ini);
    updateDate_ = ProfileText("MAIN", "UpdateDate", "", ini);
    pickingName_ = ProfileText("MAIN", "PickingName", "", ini);
    variant_ = int(GetPrivateProfileInt("MAIN", "Variant", 0, ini.c_str()));
    // -1 stands for a missing entry here; it passes through the unsigned result and comes back as
    // -1 by the cast.
    softwareType_ = int(GetPrivateProfileInt("MAIN", "SoftwareType", -1, ini.c_str()));
    installType_ = int(GetPrivateProfileInt("MAIN", "InstallType", -1, ini.c_str()));

    lotteries_.clear();
    const int count = int(GetPrivateProfileInt("LOTTERY", "Count", 0, ini.c_str()));
    // The cap of 256 limits the work a wrong Count can cause; zero or a negative Count skips the
    // loop and leads to the shipped list.
    for (int i = 0; i < count && i < 256; ++i) {
        const std::string key = "Lottery" + std::to_string(i);
        const std::string text = ProfileText("LOTTERY", key.c_str(), "", ini);
        char* end = nullptr;
        const unsigned long id = std::strtoul(text.c_str(), &end, 16);
        // Ids are hexadecimal and must use up the whole text: for 12G, end stops at G and the
        // entry is refused. One bad entry drops the entire list, so the result is never a mixture
        // of the file and the shipped ids.
        if (text.empty() || *end != '\0' || id == 0 || id > 0xFFFFFFFFul) {
            Report("RXSystem.ini: " + key + " is not a lottery id; the shipped list is used");
            lotteries_.clear();
            break;
        }
        lotteries_.push_back(uint32_t(id));
    }
    if (lotteries_.empty())
        lotteries_ = ShippedLotteries();

    kindBase_ = 0;
    catalogue_ = &catalogues_->Select(0, 0);

    std::vector<uint8_t> bytes;
    std::string error;
    const std::string systemPath = paths_[CFG_PATH_CONFIG] + SystemStoreName();
    Items system;
    // The parser runs only after a successful read, and error holds the reason of whichever step
    // failed. Parsing into a local leaves system_ alone until the data is known to be complete.
    if (!ReadWholeFile(systemPath, bytes, error) || !ParseItems(bytes, kStoreMagic, system, error)) {
        Report("system store " + systemPath + ": " + error);
        // All layers are emptied so that no settings from an earlier Initialize stay visible.
        system_.clear();
        user_.clear();
        loaded_.clear();
        return 0;
    }
    system_ = std::move(system);
    LoadUserStore();
    return 1;
}

// Fills user_ with the values in use and loaded_ with the values as they are on disk; Save needs
// the second for items whose keep flag is off. Initialize calls it with the lock held.
void CConfig::LoadUserStore() {
    user_.clear();
    loaded_.clear();
    modified_ = false;
    const std::string path = paths_[CFG_PATH_CONFIG] + UserStoreName();
    std::error_code ec;
    if (!fs::exists(OsPath(path), ec))
        return;  // a new installation: every item reads its default
    std::vector<uint8_t> bytes;
    std::string error;
    Items items;
    if (ReadWholeFile(path, bytes, error) && ParseItems(bytes, kStoreMagic, items, error)) {
        // The copy has to come before the move, which leaves items without its contents.
        loaded_ = items;
        user_ = std::move(items);
        return;
    }
    // Keep the damaged file for inspection and start from the defaults.
    std::string aside = path + ".bad";
    // Looks for a free name, .bad, then .bad1, .bad2 and so on, so an earlier file set aside is
    // not overwritten.
    for (int i = 1; fs::exists(OsPath(aside), ec); ++i)
        aside = path + ".bad" + std::to_string(i);
    fs::rename(OsPath(path), OsPath(aside), ec);
    Report("user store " + path + " is damaged (" + error + "); set aside as " + aside +
           (ec ? " failed: " + Utf8ToGbk(ec.message()) : std::string()) + "; the defaults are used");
}

// Writes the user layer if something changed; with nothing to write it also returns 1.
int CConfig::Save() {
    Guard g(lock_);
    if (!modified_)
        return 1;
    // The path is empty until Initialize has run, and the store would otherwise land in the
    // current folder.
    if (paths_[CFG_PATH_CONFIG].empty())
        return 0;
    Items out;
    for (const auto& [key, item] : user_) {
        if (key.space == Space::Values && IsRunOnlyId(key.key))
            continue;
        Item written;
        written.flags = item.flags;
        // The keep flag decides which value reaches the disk; the flags themselves are written
        // either way. Say 5 was loaded and the user set 7: with the flag on, 7 is written; with it
        // off, 5 is written again, while this run goes on with 7.
        if (item.flags & ITEM_KEEP) {
            written.value = item.value;
        } else if (auto old = loaded_.find(key); old != loaded_.end()) {
            written.value = old->second.value;
        }
        // Such an item says nothing beyond what EffectiveFlags returns for an unknown key. One
        // with the flag off is kept even without a value, so that the choice survives a restart.
        if (!written.value && written.flags == ITEM_KEEP)
            continue;
        out.emplace(key, std::move(written));
    }
    std::error_code ec;
    fs::create_directories(OsPath(paths_[CFG_PATH_CONFIG]), ec);
    std::string error;
    // The user's own choices: nobody else reads them.
    if (!WriteFileAtomic(paths_[CFG_PATH_CONFIG] + UserStoreName(), SerializeItems(out, kStoreMagic), error,
                         true)) {
        // modified_ stays set and loaded_ unchanged, so a later Save tries again.
        Report("saving the user store: " + error);
        return 0;
    }
    // loaded_ follows the disk only after the write succeeded. user_ is left alone, as it may hold
    // values that were deliberately not written.
    loaded_ = std::move(out);
    modified_ = false;
    return 1;
}

// From here on KeyOf adds the new kind base to ids in the kind range, so the same id reads another
// item. The current lottery index is not touched.
int CConfig::OpenLottery(DWORD lotteryId, DWORD family, int numberCount) {
    Guard g(lock_);
    kindBase_ = KindBase(family, numberCount, lotteryId);
    catalogue_ = &catalogues_->Select(family, numberCount);
    return 1;
}

// Unlike Save, this writes the values in use whatever their keep flag says. Defaults the user
// never changed are not part of the file.
int CConfig::Export(const char* path) {
    Guard g(lock_);
    if (!path || !*path)
        return 0;
    Items out;
    for (const auto& [key, item] : user_)
        if (!(key.space == Space::Values && IsRunOnlyId(key.key)))
            out.emplace(key, item);
    std::string error;
    if (!WriteFileAtomic(path, SerializeItems(out, kExportMagic), error)) {
        Report("export: " + error);
        return 0;
    }
    return 1;
}

int CConfig::Import(const char* path) {
    Guard g(lock_);
    if (!path || !*path)
        return 0;
    std::vector<uint8_t> bytes;
    std::string error;
    Items items;
    // Reading and parsing work on locals, so a failed import leaves the current settings as they
    // were.
    if (!ReadWholeFile(path, bytes, error) || !ParseItems(bytes, kExportMagic, items, error)) {
        Report(std::string("import of ") + path + ": " + error);
        return 0;
    }
    // Run-only values from the file are dropped first; emplace below would not replace an existing
    // key, and this run's own values must win.
    std::erase_if(items, [](const auto& kv) { return kv.first.space == Space::Values && IsRunOnlyId(kv.first.key); });
    // Run-only values of this run stay.
    for (const auto& [key, item] : user_)
        if (key.space == Space::Values && IsRunOnlyId(key.key))
            items.emplace(key, item);
    // An import is the user's choice of settings: it is saved whatever the keep flags say.
    loaded_ = items;
    // The user layer is replaced, not merged: a setting absent from the file falls back to its
    // default.
    user_ = std::move(items);
    modified_ = true;
    return 1;
}

// The pointer refers to the member string and holds until the next Initialize. Before the first
// one it is an empty text; an unknown kind gives null and never reaches the array.
const char* CConfig::GetPath(int kind) {
    Guard g(lock_);
    switch (kind) {
    case CFG_PATH_INSTALL:
    case CFG_PATH_CONFIG:
    case CFG_PATH_IMAGE:
    case CFG_PATH_TEMP:
    case CFG_PATH_RESULT:
    case CFG_PATH_LIBRARY:
        return paths_[kind].c_str();
    default:
        return nullptr;
    }
}

// Ids in the kind range get one item for each kind: with a base of 0x30000, id 0x120 becomes key
// 0x30120. Without a base, and for ids outside the range, the id is the key.
StoreKey CConfig::KeyOf(int id) const {
    if (id >= CFG_KIND_FIRST && id <= CFG_KIND_LAST && kindBase_ != 0)
        return ValueKey(uint32_t(kindBase_) + uint32_t(id));
    return ValueKey(uint32_t(id));
}

const Item* CConfig::SystemItem(StoreKey key) const {
    auto it = system_.find(key);
    if (it != system_.end())
        return &it->second;
    // A kind without a default of its own reads the kind-independent one.
    if (key.space == Space::Values && key.key > 0xFFFF) {
        // The low 16 bits give back the plain id, so 0x30120 falls back to 0x120. This needs kind
        // bases that leave those bits free.
        it = system_.find(ValueKey(key.key & 0xFFFF));
        if (it != system_.end())
            return &it->second;
    }
    return nullptr;
}

const Value* CConfig::SystemValue(StoreKey key) const {
    const Item* item = SystemItem(key);
    return item && item->value ? &*item->value : nullptr;
}

// A user item may exist only for its flags, made by SetFlag; it has no value, so the default still
// shows through. The result points into the stores and is to be used under the lock.
const Value* CConfig::Effective(StoreKey key) const {
    auto it = user_.find(key);
    if (it != user_.end() && it->second.value)
        return &*it->second.value;
    return SystemValue(key);
}

// Unlike the value, the flags come from the user item alone once it exists. New user items must
// therefore start with the flags in force, or they would hide those of the system item.
uint8_t CConfig::EffectiveFlags(StoreKey key) const {
    auto it = user_.find(key);
    if (it != user_.end())
        return it->second.flags;
    if (const Item* item = SystemItem(key))
        return item->flags;
    return ITEM_KEEP;
}

// Writing the value already in effect changes nothing, so a default is not copied into the user
// layer. Going back to a default after another choice does store it. value must not be null.
void CConfig::PutUser(StoreKey key, const Value* value) {
    const Value* now = Effective(key);
    if (now && *now == *value)
        return;
    auto it = user_.find(key);
    if (it == user_.end())
        it = user_.emplace(key, Item{EffectiveFlags(key), std::nullopt}).first;
    it->second.value = *value;
    modified_ = true;
}

// With no buffer the result is the byte count, or the number itself for a plain value. With a
// buffer it is the bytes copied: a 10-byte item read with size 4 gives 4. A plain value is not
// copied and gives 0, the same result as a missing item.
int CConfig::CopyOut(const Value* v, void* out, int size) const {
    if (!v)
        return 0;
    if (!out)
        return v->hasData ? int(v->data.size()) : int(v->plain);
    if (!v->hasData || size <= 0)
        return 0;
    const size_t n = std::min(size_t(size), v->data.size());
    if (n)  // an empty item has no data pointer to copy from
        std::memcpy(out, v->data.data(), n);
    return int(n);
}

int CConfig::GetValue(int id, void* out, int size) {
    Guard g(lock_);
    return CopyOut(Effective(KeyOf(id)), out, size);
}

int CConfig::SetValue(int id, int length, const void* data) {
    Guard g(lock_);
    // Without data, length is itself the value: SetValue(id, 5, nullptr) stores the number 5,
    // which GetValue with a null buffer returns. With data, a negative length counts as 0 bytes.
    const Value v = data ? Value::Bytes(data, size_t(std::max(length, 0))) : Value::Plain(uint32_t(length));
    PutUser(KeyOf(id), &v);
    return 1;
}

int CConfig::GetSystemValue(int id, void* out, int size) {
    Guard g(lock_);
    return CopyOut(SystemValue(KeyOf(id)), out, size);
}

int CConfig::IsFlagSet(int id) {
    Guard g(lock_);
    return (EffectiveFlags(KeyOf(id)) & ITEM_KEEP) ? 1 : 0;
}

void CConfig::SetFlag(int id, int on) {
    Guard g(lock_);
    const StoreKey key = KeyOf(id);
    const uint8_t before = EffectiveFlags(key);
    const uint8_t after = on ? uint8_t(before | ITEM_KEEP) : uint8_t(before & ~ITEM_KEEP);
    if (after == before)
        return;
    auto it = user_.find(key);
    // The new item carries flags and no value, so the default remains in effect.
    if (it == user_.end())
        it = user_.emplace(key, Item{after, std::nullopt}).first;
    it->second.flags = after;
    modified_ = true;
}

int CConfig::GetFamilyConfigBase() {
    Guard g(lock_);
    return kindBase_;
}

int CConfig::GetInstallName(char* out) {
    Guard g(lock_);
    if (!out)
        return 0;
    CopyText(out, installName_, 128);
    return 1;
}

// version must have room for 32 bytes and details, which may be null, for 128.
int CConfig::GetVersion(char* version, char* details) {
    Guard g(lock_);
    if (!version)
        return 0;
    CopyText(version, version_, 32);
    if (details)
        CopyText(details, versionInfo_, 128);
    return 1;
}

int CConfig::GetUpdateDate(char* out) {
    Guard g(lock_);
    if (!out || updateDate_.empty())
        return 0;
    CopyText(out, updateDate_, 128);
    return 1;
}

const char* CConfig::GetPickingName() {
    Guard g(lock_);
    return pickingName_.empty() ? nullptr : pickingName_.c_str();
}

int CConfig::GetVariantFlags() {
    Guard g(lock_);
    return variant_;
}

int CConfig::GetSoftwareType() {
    Guard g(lock_);
    return softwareType_;
}

int CConfig::GetInstallType() {
    Guard g(lock_);
    return installType_;
}

int CConfig::GetLotteryCount() {
    Guard g(lock_);
    return int(lotteries_.size());
}

DWORD CConfig::GetLotteryId(int index) {
    Guard g(lock_);
    return index >= 0 && index < int(lotteries_.size()) ? lotteries_[size_t(index)] : 0;
}

int CConfig::GetCurrentLottery() {
    Guard g(lock_);
    return CurrentIndex();
}

int CConfig::CurrentIndex() const {
    const Value* v = Effective({Space::State, STATE_CURRENT_LOTTERY});
    // The stored index may come from a run with a longer list: 9 with six lotteries falls back to
    // 0. The result is 0 for an empty list too, so callers must check the size before indexing.
    if (!v || v->hasData || v->plain >= lotteries_.size())
        return 0;
    return int(v->plain);
}

void CConfig::SetCurrentLottery(int index) {
    Guard g(lock_);
    if (index < 0 || index >= int(lotteries_.size()))
        return;
    const Value v = Value::Plain(uint32_t(index));
    PutUser({Space::State, STATE_CURRENT_LOTTERY}, &v);
    StoreChoice();
}

// Runs with the lock held and Save takes it again, which is why the lock is recursive. Save writes
// all pending changes, not just this choice; a failed write is reported and stays pending.
void CConfig::StoreChoice() {
    // The user's choice is on disk at once, not only at a clean exit.
    if (modified_)
        Save();
}

uint32_t CConfig::CurrentLotteryId() const {
    if (lotteries_.empty())
        return 0;
    return lotteries_[size_t(CurrentIndex())];
}

int CConfig::GetLotteryInfo(LotteryInfo* out, int index, int fromSystem) {
    Guard g(lock_);
    if (!out)
        return 0;
    if (index == -1)
        index = CurrentIndex();
    if (index < 0 || index >= int(lotteries_.size()))
        return 0;
    const uint32_t id = lotteries_[size_t(index)];
    const StoreKey key{Space::LotteryInfos, id};
    const Value* v = fromSystem ? SystemValue(key) : Effective(key);
    // A record of another size is not read; the caller then gets a zeroed one with just the id
    // filled in, and still the result 1.
    if (v && v->hasData && v->data.size() == sizeof(LotteryInfo)) {
        std::memcpy(out, v->data.data(), sizeof(LotteryInfo));
    } else {
        std::memset(out, 0, sizeof(LotteryInfo));
        out->lotteryId = id;
    }
    return 1;
}

int CConfig::SetLotteryInfo(const LotteryInfo* in, int index, int toSystem) {
    Guard g(lock_);
    // The system layer is never written, so a request to change it is refused.
    if (!in || toSystem)
        return 0;
    if (index == -1)
        index = CurrentIndex();
    if (index < 0 || index >= int(lotteries_.size()))
        return 0;
    const Value v = Value::Bytes(in, sizeof(LotteryInfo));
    // The key is the lottery id, not the index, so records stay with their lottery when the list
    // is reordered. The change waits in memory for the next Save.
    PutUser({Space::LotteryInfos, lotteries_[size_t(index)]}, &v);
    return 1;
}

int CConfig::GetLotterySelection(DWORD lotteryId, LotterySelection* out) {
    Guard g(lock_);
    if (!out)
        return 0;
    const Value* v = Effective({Space::Selections, lotteryId});
    if (v && v->hasData && v->data.size() == sizeof(LotterySelection)) {
        std::memcpy(out, v->data.data(), sizeof(LotterySelection));
    } else {
        std::memset(out, 0, sizeof(LotterySelection));
        out->lotteryId = lotteryId;
    }
    return 1;
}

int CConfig::SetLotterySelection(DWORD lotteryId, const LotterySelection* in) {
    Guard g(lock_);
    if (!in)
        return 0;
    const Value v = Value::Bytes(in, sizeof(LotterySelection));
    PutUser({Space::Selections, lotteryId}, &v);
    StoreChoice();
    return 1;
}

// The user item of a per-lottery id holds records {u32 lottery id, size bytes}; the system item
// holds the bare default.
int CConfig::GetLotteryValue(void* out, int id) {
    Guard g(lock_);
    const int size = LotteryValueSize(id);
    if (!out || size == 0)
        return 0;
    // With size 8 a record takes 12 bytes, so the third one starts at 24 and its value at 28.
    const size_t record = 4 + size_t(size);
    const uint32_t lottery = CurrentLotteryId();
    auto it = user_.find(ValueKey(uint32_t(id)));
    if (it != user_.end() && it->second.value && it->second.value->hasData) {
        const auto& data = it->second.value->data;
        // The bound leaves out an incomplete record at the end of the data.
        for (size_t pos = 0; pos + record <= data.size(); pos += record) {
            uint32_t owner;
            std::memcpy(&owner, &data[pos], 4);
            if (owner == lottery) {
                std::memcpy(out, &data[pos + 4], size_t(size));
                return 1;
            }
        }
    }
    const Value* def = SystemValue(ValueKey(uint32_t(id)));
    // Clearing first leaves zeros behind a default that is shorter than size, or when there is
    // none.
    std::memset(out, 0, size_t(size));
    if (def && def->hasData && !def->data.empty())
        std::memcpy(out, def->data.data(), std::min(def->data.size(), size_t(size)));
    return 1;
}

int CConfig::SetLotteryValue(const void* in, int id) {
    Guard g(lock_);
    const int size = LotteryValueSize(id);
    if (!in || size == 0)
        return 0;
    const size_t record = 4 + size_t(size);
    const uint32_t lottery = CurrentLotteryId();
    std::vector<uint8_t> data;
    auto it = user_.find(ValueKey(uint32_t(id)));
    // Data that is not a whole number of records is discarded and the list starts anew: 30 bytes
    // with records of 12 leave a rest of 6. The search below relies on this to end exactly at
    // data.size().
    if (it != user_.end() && it->second.value && it->second.value->hasData &&
        it->second.value->data.size() % record == 0)
        data = it->second.value->data;
    size_t pos = 0;
    for (; pos < data.size(); pos += record) {
        uint32_t owner;
        std::memcpy(&owner, &data[pos], 4);
        if (owner == lottery)
            break;
    }
    // The search found no record of this lottery, so one is appended; the records of other
    // lotteries keep their place.
    if (pos == data.size()) {
        data.resize(data.size() + record);
        std::memcpy(&data[pos], &lottery, 4);
    }
    std::memcpy(&data[pos + 4], in, size_t(size));
    Value v;
    v.hasData = true;
    v.data = std::move(data);
    // Compare with the user's records only: the system default has another layout.
    if (it != user_.end() && it->second.value == v)
        return 1;
    if (it == user_.end())
        it = user_.emplace(ValueKey(uint32_t(id)), Item{EffectiveFlags(ValueKey(uint32_t(id))), std::nullopt}).first;
    it->second.value = std::move(v);
    modified_ = true;
    return 1;
}

int CConfig::GetFamilyRecord(int family, void* out31, int id, int fromSystem) {
    Guard g(lock_);
    if (!out31 || !IsFamilyRecordId(id))
        return 0;
    const StoreKey key{Space::Families, uint32_t(family) + uint32_t(id)};
    const Value* v = fromSystem ? SystemValue(key) : Effective(key);
    if (!v || !v->hasData || v->data.size() != sizeof(CodeFormat))
        return 0;
    std::memcpy(out31, v->data.data(), sizeof(CodeFormat));
    return 1;
}

int CConfig::SetFamilyRecord(const void* rec31, int id) {
    Guard g(lock_);
    if (!rec31 || !IsFamilyRecordId(id))
        return 0;
    // The family is taken from the first four bytes of the record, so the caller must have filled
    // them in. Added to the id, they form the key that GetFamilyRecord builds from its arguments.
    uint32_t family;
    std::memcpy(&family, rec31, 4);
    const Value v = Value::Bytes(rec31, sizeof(CodeFormat));
    PutUser({Space::Families, family + uint32_t(id)}, &v);
    return 1;
}

int CConfig::GetCatalogueCount() {
    Guard g(lock_);
    return catalogue_->Count();
}

ConditionDescriptor* CConfig::FindCatalogueEntry(int fcid, int index) {
    Guard g(lock_);
    // Any index other than -1 wins and fcid is then ignored. Both look in the catalogue last
    // selected, so the answer can change with OpenLottery.
    return index != -1 ? catalogue_->At(index) : catalogue_->Find(fcid);
}

ConditionItemDescriptor* CConfig::FindCatalogueItem(int fcid, int itemId, ConditionGroupDescriptor** group,
                                                    ConditionDescriptor** descriptor) {
    Guard g(lock_);
    return catalogue_->FindItem(fcid, itemId, group, descriptor);
}

bool CConfig::IsModified() const {
    Guard g(lock_);
    return modified_;
}

// Returns a copy, so the text stays valid after the lock is released and when a new problem is
// reported.
std::string CConfig::LastProblem() const {
    Guard g(lock_);
    return problem_;
}

}  // namespace zovcfg
