/*
 * Serves lotteries and their draws to the host and keeps two copies in step: the draw store on
 * disk and, for the one open lottery, drawData_ in memory. Initialize loads the descriptions and
 * opens the store, and OpenLottery then fills drawData_. The edit calls work on the open lottery
 * alone and write to the store first, then to memory. Import works on private copies inside one
 * transaction and hands the result to drawData_ after the commit; export writes the text format
 * that import reads. A test draw still waiting for its drawn number is held apart from the
 * numbered draws.
 */
#include "datamgr/DataMan.h"

#include <dlfcn.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "datamgr/Descriptions.h"
#include "interfaces/HostServices.h"
#include "interfaces/IConfig.h"
#include "interfaces/IZovMain.h"
#include "platform/CString.h"
#include "platform/Gbk.h"

namespace datamgr {
namespace {

// Texts of the suite are GBK; the terminal reads UTF-8.
void Log(const std::string& text) {
    // The text is passed as an argument and not as the format, so a percent sign in a path or a
    // data line is printed as it is.
    std::fprintf(stderr, "ZovOdbc: %s\n", GbkToUtf8(text).c_str());
}

// The attribute makes the compiler check arguments against the format string. It stands on a
// separate declaration because GCC does not accept it in this position on a definition.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...) {
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return text.GetString();
}

// ImportDraw returns these two in the same string that otherwise carries a refusal text, and
// ImportDraws tells them apart by content. A refusal text must therefore not equal either of them.
const char* const kPresent = "present";
const char* const kStoreFailed = "store failed";
// Limits the refusals quoted in the import report. Later ones are still counted and logged.
constexpr size_t kReportedRefusals = 10;

// The date field of a draw line (the second, between the first two commas).
std::string DateField(const std::string& line) {
    const size_t first = line.find(',');
    if (first == std::string::npos)
        return std::string();
    const size_t second = line.find(',', first + 1);
    // "7,20240105,1,2" gives "20240105". When there is no second comma, the rest of the line is
    // the date.
    return line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// True when the line reads as a draw of d once its date is replaced by a valid one.
bool DateOnlyFault(const LotteryDescription& d, const std::string& line) {
    const size_t first = line.find(',');
    if (first == std::string::npos)
        return false;
    const std::string date = DateField(line);
    std::string mended = line;
    // Replaces just the date, so a line that parses now had no other fault. A sound line would
    // pass as well, so the answer means something only for a line ParseDrawLine has already
    // refused; the same goes for the two checks below.
    mended.replace(first + 1, date.size(), "20000101");
    StoredDraw draw;
    return ParseDrawLine(d, mended, &draw);
}

// True when the line reads as a draw of d once its issue (the first field) is replaced by a valid one.
bool IssueOnlyFault(const LotteryDescription& d, const std::string& line) {
    const size_t first = line.find(',');
    StoredDraw draw;
    return first != std::string::npos && ParseDrawLine(d, "1" + line.substr(first), &draw);
}

// The fifth field of a draw line (after the fourth comma), npos when the line has fewer fields.
size_t ExtraFieldAt(const std::string& line) {
    // For "7,20240105,1,2,x" the position moves through 2, 11, 13 and 15, where the x stands. If
    // the line ends with its fourth comma, the result equals line.size(), which is not npos.
    size_t at = 0;
    for (int i = 0; i < 4; ++i) {
        at = line.find(',', at);
        if (at == std::string::npos)
            return at;
        ++at;
    }
    return at;
}

// True when the line reads as a draw of d once its extra field is left empty.
bool ExtraOnlyFault(const LotteryDescription& d, const std::string& line) {
    const size_t at = ExtraFieldAt(line);
    StoredDraw draw;
    // The cut keeps the fourth comma, so the field is present but empty. A field that was empty
    // from the start cannot be the fault, which is why the position must lie inside the line.
    return at != std::string::npos && at < line.size() && ParseDrawLine(d, line.substr(0, at), &draw);
}

// Why a line is not a draw of d, naming the field that is wrong where only one is.
std::string LineFault(const LotteryDescription& d, const std::string& line) {
    if (DateOnlyFault(d, line))
        return Printf("开奖日期 %s 不是有效的日期", DateField(line).c_str());
    if (IssueOnlyFault(d, line)) {
        const std::string issue = line.substr(0, line.find(','));
        return issue.empty() ? std::string("没有期号") : Printf("期号 %s 不是有效的期号", issue.c_str());
    }
    // Reached when neither the date nor the issue alone explains the refusal. If the extra field
    // does not either, the numbers are wrong or several fields are, and the general message is
    // used.
    if (!ExtraOnlyFault(d, line))
        return Printf("不是%s的开奖号码", d.name);
    const std::string extra = line.substr(ExtraFieldAt(line));
    if (HasTestDraws(d))
        return Printf("附加信息“%s”不是%s的机号、球号和试机号（如 1 2 345，没有试机号时写 1 2 ---，"
                      "都没有时留空）",
                      extra.c_str(), d.name);
    return Printf("%s的开奖号码没有附加信息，“%s”应留空", d.name, extra.c_str());
}

// Writes to a neighbouring ".tmp" file and renames it over the target, so a failed write leaves an
// existing target as it was. The temporary file is in the same folder because a rename cannot
// cross file systems.
bool WriteFileAtomically(const std::filesystem::path& target, const std::string& content) {
    std::filesystem::path tmp = target;
    tmp += ".tmp";
    {
        // The inner block closes the stream before the rename. The flush inside it brings out
        // write errors, such as a full disk, while they can still be reported.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(content.data(), std::streamsize(content.size()));
        out.flush();
        if (!out)
            return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, target, ec);
    if (ec) {
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace

// Turns a GB18030 path with backslashes into a native one. The conversion has to come before the
// separators are replaced, because the second byte of a two-byte character can have the value of a
// backslash. Null gives an empty path, and text that cannot be converted is taken byte for byte.
std::filesystem::path PathFromSystem(const char* text) {
    std::string in = text ? text : "";
    std::string out;
    iconv_t cd = iconv_open("UTF-8", "GB18030");
    if (cd != (iconv_t)-1) {
        // GB18030 text does not grow beyond this size in UTF-8. Afterwards the string is cut to
        // the bytes written: "ab" gets a buffer of 12, leaves 10 over and ends with length 2.
        out.resize(in.size() * 4 + 4);
        char* src = in.data();
        size_t srcLeft = in.size();
        char* dst = out.data();
        size_t dstLeft = out.size();
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == size_t(-1))
            out = in;
        else
            out.resize(out.size() - dstLeft);
        iconv_close(cd);
    } else {
        out = in;
    }
    // After conversion a '\' byte can only be a separator.
    std::replace(out.begin(), out.end(), '\\', '/');
    return std::filesystem::path(out);
}

// Asks the dynamic loader which binary holds this very function, so the data folder is found
// beside the module and not beside the program that loaded it. The current folder is used when
// that lookup or the path resolution fails.
std::filesystem::path ModuleFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) && info.dli_fname) {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::canonical(info.dli_fname, ec);
        if (!ec)
            return p.parent_path();
    }
    return std::filesystem::current_path();
}

CDataMan::CDataMan() : CDataMan(Options{}) {}

CDataMan::CDataMan(Options options) : options_(std::move(options)), drawData_(nullptr) {
    // The settings passed in are borrowed and must outlive this object. Without them defaults_
    // serves until Initialize finds the host's configuration.
    settings_ = options_.settings ? options_.settings : &defaults_;
    drawData_.SetSettings(settings_);
}

CDataMan::~CDataMan() {
    // Every change is committed when it is made; nothing is pending here.
    drawData_.Close();
    store_.Close();
}

int CDataMan::QueryInterface(void** out) {
    *out = static_cast<IDataMan*>(this);
    return 1;
}

void CDataMan::GetKey(ComponentKey* out) {
    *out = DataManKey();
}

// Returns 0 when no lottery could be loaded or the store does not open. Single bad descriptions
// and a failure to record the lottery list are logged and do not stop it.
int CDataMan::Initialize(IZovMain* host) {
    drawData_.SetHost(host);
    // The configuration (host service 1) holds the settings the views are built from.
    IConfig* config =
        host && !options_.settings ? static_cast<IConfig*>(host->GetInterface(HOST_SVC_CONFIG)) : nullptr;
    if (config) {
        // config_ owns the adapter while settings_ merely points to it. drawData_ was given the
        // earlier pointer in the constructor, so it has to be told of the change.
        config_ = std::make_unique<ConfigSettings>(config);
        settings_ = config_.get();
        drawData_.SetSettings(settings_);
    }
    std::filesystem::path folder = ModuleFolder() / "Data";
    if (options_.descriptionFile.empty())
        options_.descriptionFile = folder / "Lottery.ini";
    if (options_.databaseFile.empty())
        options_.databaseFile = folder / "ZovDraw.db";
    std::vector<std::string> errors;
    lotteries_ = LoadDescriptions(options_.descriptionFile, &errors);
    for (const std::string& e : errors)
        Log("lottery description " + e);
    if (lotteries_.empty()) {
        Log("no lottery to serve");
        return 0;
    }
    std::string error;
    if (!store_.Open(options_.databaseFile, &error)) {
        Log(options_.databaseFile.string() + ": " + error);
        return 0;
    }
    std::vector<std::pair<uint32_t, std::string>> list;
    for (const LotteryDescription& d : lotteries_)
        list.push_back({d.id, d.name});
    if (!store_.SyncLotteries(list))
        Log("cannot record the lottery list: " + store_.LastError());
    return 1;
}

// The result points into lotteries_, so it holds only as long as that vector is not filled again.
// An unknown id gives null.
const LotteryDescription* CDataMan::Find(uint32_t id) const {
    for (const LotteryDescription& d : lotteries_)
        if (d.id == id)
            return &d;
    return nullptr;
}

int CDataMan::GetLotteryCount() {
    return int(lotteries_.size());
}

int CDataMan::GetLotteryIdAt(int index) {
    return index >= 0 && index < int(lotteries_.size()) ? int(lotteries_[size_t(index)].id) : 0;
}

const char* CDataMan::GetLotteryName(int lotteryId) {
    const LotteryDescription* d = Find(uint32_t(lotteryId));
    return d ? d->name : "";
}

// For the open lottery the draws come from memory, for another one from the store. Callers must
// look at hasTestOnly before they use testOnly, which is not written for an open lottery without a
// test draw.
bool CDataMan::LoadDraws(uint32_t id, std::vector<StoredDraw>* draws, StoredDraw* testOnly,
                         bool* hasTestOnly) {
    if (IsOpenLottery(int(id))) {
        *draws = drawData_.Stored();
        *hasTestOnly = drawData_.TestOnly() != nullptr;
        if (*hasTestOnly)
            *testOnly = *drawData_.TestOnly();
        return true;
    }
    if (!store_.IsOpen())
        return false;
    return store_.Load(id, draws, testOnly, hasTestOnly);
}

// An unknown id returns 0 and leaves the lottery opened before in place. A store that cannot be
// read still returns 1: the lottery opens with no draws, and status alone tells the caller why.
int CDataMan::OpenLottery(int lotteryId, int* status) {
    const LotteryDescription* d = Find(uint32_t(lotteryId));
    if (!d) {
        if (status)
            *status = OPEN_LOTTERY_UNKNOWN;
        return 0;
    }
    std::vector<StoredDraw> draws;
    StoredDraw testOnly;
    bool hasTestOnly = false;
    int result = OPEN_LOTTERY_OK;
    if (!store_.IsOpen() || !store_.Load(d->id, &draws, &testOnly, &hasTestOnly)) {
        Log("cannot read the draws of " + std::string(d->name) + ": " +
            (store_.IsOpen() ? store_.LastError() : std::string("the draw store is not open")));
        // A failed load may have filled part of the list, so it is emptied before the lottery is
        // opened with it.
        draws.clear();
        hasTestOnly = false;
        result = OPEN_LOTTERY_NO_STORE;
    }
    open_ = d->id;
    drawData_.Open(d, std::move(draws), hasTestOnly ? &testOnly : nullptr);
    if (status)
        *status = result;
    return 1;
}

bool CDataMan::IsOpenLottery(int lotteryId) const {
    return drawData_.IsOpen() && open_ == uint32_t(lotteryId);
}

// Dates are compared as yyyymmdd numbers, and the limit itself is included: with an update date of
// 20240105 a draw of that day is protected and one of 20240106 is not.
bool CDataMan::Protected(int date) {
    unsigned long limit = std::strtoul(settings_->GetUpdateDate().c_str(), nullptr, 10);
    return uint32_t(limit) >= uint32_t(date);
}

// Takes no lock and starts no transaction; it just tells whether the lottery is the open one.
int CDataMan::BeginDrawEdit(int lotteryId) {
    return IsOpenLottery(lotteryId) ? 1 : 0;
}

int CDataMan::EndDrawEdit(int lotteryId, BOOL /*changed*/) {
    // Each accepted change was committed when it was made.
    return IsOpenLottery(lotteryId) ? 1 : 0;
}

int CDataMan::AddDraw(uint64_t packedTime, int issue, int value1, int value2, int lotteryId) {
    if (!IsOpenLottery(lotteryId) || !store_.IsOpen())
        return 0;
    const LotteryDescription& d = *drawData_.GetLotteryInfo();
    StoredDraw draw;
    // The value pair decodes into a fresh record; the time goes in afterwards.
    if (!DecodeValuePair(d, value1, value2, &draw) || !DecodePackedTime(packedTime, &draw.date, &draw.time))
        return 0;
    draw.issue = issue;
    const std::vector<StoredDraw>& stored = drawData_.Stored();
    // A pending test draw must get its number (ModifyDraw) before a newer draw is added.
    if (issue <= 0 || (!stored.empty() && issue <= stored.back().issue) || drawData_.TestOnly())
        return 0;
    // The store comes first, so when it refuses the draw, memory still matches what is on disk.
    // ModifyDraw and DeleteDraw keep the same order.
    if (!store_.Insert(d.id, draw)) {
        Log("cannot store draw " + std::to_string(issue) + ": " + store_.LastError());
        return 0;
    }
    if (draw.testOnly)
        drawData_.SetTestOnly(&draw);
    else
        drawData_.Append(draw);
    return 1;
}

// Replaces the numbers of one draw and keeps its issue, date and time. An index equal to the
// number of stored draws means the waiting test draw. The caller's date and issue must match the
// draw found there, so an outdated index changes nothing.
int CDataMan::ModifyDraw(int index, int dateValue, int issue, int value1, int value2, int lotteryId) {
    if (!IsOpenLottery(lotteryId) || !store_.IsOpen())
        return 0;
    const LotteryDescription& d = *drawData_.GetLotteryInfo();
    const std::vector<StoredDraw>& stored = drawData_.Stored();
    const int count = int(stored.size());
    const StoredDraw* target = nullptr;
    if (index == count && drawData_.TestOnly())
        target = drawData_.TestOnly();
    else if (index >= 0 && index < count)
        target = &stored[size_t(index)];
    if (!target || target->date != dateValue || target->issue != issue || Protected(target->date))
        return 0;
    StoredDraw draw;
    if (!DecodeValuePair(d, value1, value2, &draw))
        return 0;
    draw.issue = target->issue;
    draw.date = target->date;
    draw.time = target->time;
    // Only the newest draw may lose its drawn number (it becomes the day's test draw again).
    const bool wasTestOnly = target->testOnly;
    // With 10 stored draws and no test draw waiting, index 9 may go back to being a test draw,
    // while index 8 is refused. A second test draw would have no place, as there is room for one.
    if (draw.testOnly && !wasTestOnly && (index != count - 1 || drawData_.TestOnly()))
        return 0;
    if (!store_.Replace(d.id, target->issue, wasTestOnly, draw)) {
        Log("cannot change draw " + std::to_string(issue) + ": " + store_.LastError());
        return 0;
    }
    // Four cases: a test draw stays one, a test draw gets its number and joins the list, the last
    // draw loses its number and leaves the list, or a numbered draw is replaced where it stands.
    if (wasTestOnly && draw.testOnly) {
        drawData_.SetTestOnly(&draw);
    } else if (wasTestOnly) {
        drawData_.SetTestOnly(nullptr);
        drawData_.Append(draw);
    } else if (draw.testOnly) {
        drawData_.RemoveLast();
        drawData_.SetTestOnly(&draw);
    } else {
        drawData_.ReplaceAt(index, draw);
    }
    return 1;
}

// Removes either the waiting test draw or the last numbered one, so no gap can arise in the middle
// of the history. Date and issue must match, as in ModifyDraw.
int CDataMan::DeleteDraw(int index, int dateValue, int issue, int lotteryId) {
    if (!IsOpenLottery(lotteryId) || !store_.IsOpen())
        return 0;
    const std::vector<StoredDraw>& stored = drawData_.Stored();
    const int count = int(stored.size());
    const StoredDraw* target = nullptr;
    if (index == count && drawData_.TestOnly())
        target = drawData_.TestOnly();
    else if (index == count - 1 && count > 0)
        target = &stored.back();
    if (!target || target->date != dateValue || target->issue != issue || Protected(target->date))
        return 0;
    // Copied now because target points into drawData_, which changes below.
    const bool testOnly = target->testOnly;
    if (!store_.Remove(open_, target->issue, testOnly)) {
        Log("cannot delete draw " + std::to_string(issue) + ": " + store_.LastError());
        return 0;
    }
    if (testOnly)
        drawData_.SetTestOnly(nullptr);
    else
        drawData_.RemoveLast();
    return 1;
}

// Reads a draw file line by line, storing sound lines and refusing others with a reason. Refused
// lines do not make the call fail, but a store error gives up the whole file and returns 0. The
// two counts are set to zero at once and filled in only on success.
int CDataMan::ImportDraws(const char* path, int* added, int* refused) {
    int addedCount = 0, refusedCount = 0, knownCount = 0;
    if (added)
        *added = 0;
    if (refused)
        *refused = 0;
    importReport_.clear();
    importKnown_ = 0;
    if (!store_.IsOpen()) {
        importReport_ = "开奖数据库没有打开";
        return 0;
    }
    std::filesystem::path file = PathFromSystem(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log("cannot read " + file.string());
        return 0;
    }
    std::string line;
    int lineNo = 0;
    bool header = false;
    while (std::getline(in, line)) {
        ++lineNo;
        // The file is opened in binary mode, so the carriage return of a Windows line ending is
        // still there and would spoil the comparison with the header.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
            line.pop_back();
        if (line.empty())
            continue;
        header = line == "ZOVDATA 1";
        break;
    }
    if (!header) {
        Log(file.string() + " is not a draw-data file");
        importReport_ = "不是开奖数据文件（开头应为“ZOVDATA 1”）";
        return 0;
    }
    // One working copy for each lottery. A std::map does not move its entries when others are
    // added, so the pointer in state stays valid while the file is read.
    std::map<uint32_t, ImportState> states;
    std::vector<uint32_t> order; // lotteries in the order the file names them
    std::vector<std::string> refusals;
    const LotteryDescription* d = nullptr;
    ImportState* state = nullptr;
    std::string unknown; // the header of an unknown lottery the lines below stand under
    auto refuse = [&](const std::string& why) {
        ++refusedCount;
        if (refusals.size() < kReportedRefusals)
            refusals.push_back(Printf("第%d行：", lineNo) + why);
        Log(file.string() + " line " + std::to_string(lineNo) + ": " + why);
    };
    bool ok = store_.InTransaction([&] {
        while (std::getline(in, line)) {
            ++lineNo;
            while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
                line.pop_back();
            if (line.empty())
                continue;
            if (line.front() == '[') {
                unsigned id = 0;
                char tail = 0;
                // Cleared before the lookup, so lines under an unknown header cannot land in the
                // lottery named before it.
                d = nullptr;
                state = nullptr;
                // A header is exactly ten characters, such as "[0000000A]" for id 10. Reading the
                // closing bracket as a second item makes sure it is there.
                if (line.size() == 10 && std::sscanf(line.c_str(), "[%8X%c", &id, &tail) == 2 && tail == ']')
                    d = Find(id);
                if (!d) {
                    // Not a draw itself: the draw lines under it are refused, each naming it.
                    unknown = line;
                    Log(file.string() + " line " + std::to_string(lineNo) + ": unknown lottery " + line);
                    continue;
                }
                auto [it, fresh] = states.try_emplace(d->id);
                state = &it->second;
                // Loaded on first mention only. If the file names the lottery again, a new load
                // from drawData_ would miss the draws imported so far, since memory is updated
                // after the commit.
                if (fresh && !LoadDraws(d->id, &state->draws, &state->testOnly, &state->hasTestOnly))
                    return false;
                if (fresh) {
                    state->stored = state->draws.size();
                    order.push_back(d->id);
                }
                continue;
            }
            StoredDraw draw;
            if (!d) {
                refuse(unknown.empty() ? std::string("开奖号码不在任何彩票之下") : "未知的彩票 " + unknown);
                continue;
            }
            if (!ParseDrawLine(*d, line, &draw)) {
                refuse(LineFault(*d, line));
                continue;
            }
            const size_t issueDigits = line.find(',');
            // A true result means the issue was written in a short form. The value in widened is
            // then the full issue, or 0 when its year does not agree with the draw date.
            if (int widened = 0; WidenShortIssue(*d, int(issueDigits), draw.issue, draw.date, &widened)) {
                if (!widened) {
                    refuse(Printf("期号 %s 的年份与开奖日期 %08d 不符", line.substr(0, issueDigits).c_str(),
                                  draw.date));
                    continue;
                }
                draw.issue = widened;
            }
            if (!IssueFitsForm(*d, draw.issue)) {
                refuse(
                    Printf("期号 %d 不符合%s的期号格式（%d位）", draw.issue, d->name, int(d->issueDigits)));
                continue;
            }
            std::string why = ImportDraw(*d, draw, state);
            // Draws already stored count as neither added nor refused, so importing the same file
            // twice adds nothing the second time.
            if (why == kPresent) {
                ++knownCount;
                continue;
            }
            if (why == kStoreFailed)
                return false;
            if (!why.empty()) {
                refuse(why);
                continue;
            }
            ++addedCount;
        }
        return true;
    });
    if (!ok) {
        Log("import of " + file.string() + " failed, nothing was stored: " + store_.LastError());
        importReport_ = "开奖数据库出错，文件中的开奖数据都没有导入";
        return 0;
    }
    // Runs after the commit, so the open lottery never shows draws that the store gave up. Other
    // lotteries need nothing here, because they are read from the store when opened.
    for (auto& [id, s] : states) {
        if (!s.changed || !IsOpenLottery(int(id)))
            continue;
        if (s.inserted) {
            // Draws went in between stored ones: the open lottery takes the whole list again.
            drawData_.ReplaceStored(s.draws, s.hasTestOnly ? &s.testOnly : nullptr);
            continue;
        }
        // Without insertions the list has grown only at its end: with 100 draws before and two
        // added, indexes 100 and 101 are appended.
        for (size_t i = s.stored; i < s.draws.size(); ++i)
            drawData_.Append(s.draws[i]);
        drawData_.SetTestOnly(s.hasTestOnly ? &s.testOnly : nullptr);
    }
    std::string names;
    for (uint32_t id : order)
        names += (names.empty() ? "" : "、") + std::string(Find(id)->name);
    importReport_ = names;
    for (const std::string& r : refusals)
        importReport_ += "\n" + r;
    if (added)
        *added = addedCount;
    if (refused)
        *refused = refusedCount;
    importKnown_ = knownCount;
    return 1;
}

// One sound draw line into the lottery's draws: "" when stored, kPresent when the same draw is
// stored already, kStoreFailed when the store failed, else why the line is refused.
std::string CDataMan::ImportDraw(const LotteryDescription& d, const StoredDraw& draw, ImportState* state) {
    std::vector<StoredDraw>& draws = state->draws;
    // Draws are ordered by time: by date, and by time of day where several fall on one day.
    const bool severalADay = d.drawsPerDay > 1;
    auto moment = [severalADay](const StoredDraw& s) {
        // Date 20240105 with time 930 becomes 202401050930, which does not fit in 32 bits. With
        // one draw a day the time is left out, so two draws on one date count as equal and the
        // second is refused.
        return severalADay ? int64_t(s.date) * 10000 + s.time : int64_t(s.date);
    };
    if (draw.testOnly) {
        // A test draw can only stand after the last numbered draw, and just one may wait. The same
        // one again counts as present; a different one is a conflict.
        bool newer = draws.empty() || draw.issue > draws.back().issue;
        if (state->hasTestOnly && state->testOnly.issue == draw.issue && state->testOnly.SameNumbers(draw))
            return kPresent;
        if (state->hasTestOnly || !newer)
            return Printf("试机号期号 %d 与已有的开奖数据冲突", draw.issue);
        if (!draws.empty() && moment(draw) <= moment(draws.back()))
            return Printf("期号 %d 的开奖日期 %08d 不晚于前一期", draw.issue, draw.date);
        if (!store_.Insert(d.id, draw))
            return kStoreFailed;
        state->testOnly = draw;
        state->hasTestOnly = true;
        state->changed = true;
        return "";
    }
    // The binary search relies on draws being sorted by issue. The position found also serves as
    // the insertion point, so draws must not change until the insert below.
    auto at = std::lower_bound(draws.begin(), draws.end(), draw.issue,
                               [](const StoredDraw& s, int issue) { return s.issue < issue; });
    if (at != draws.end() && at->issue == draw.issue) {
        if (!at->SameNumbers(draw) || at->date != draw.date)
            return Printf("期号 %d 与已有的开奖数据不同", draw.issue);
        return kPresent;
    }
    // The drawn number supersedes a test draw waiting for it; a newer draw replaces it too.
    const bool supersedes = at == draws.end() && state->hasTestOnly && state->testOnly.issue <= draw.issue;
    const StoredDraw* next = at != draws.end()                   ? &*at
                             : state->hasTestOnly && !supersedes ? &state->testOnly
                                                                 : nullptr;
    // Issue order and time order must agree, so the draw has to lie strictly between its
    // neighbours in time. An equal moment is refused on either side.
    if (at != draws.begin() && moment(draw) <= moment(*(at - 1)))
        return Printf("期号 %d 的开奖日期 %08d 不晚于前一期（%d，%08d）", draw.issue, draw.date,
                      (at - 1)->issue, (at - 1)->date);
    if (next && moment(draw) >= moment(*next))
        return Printf("期号 %d 的开奖日期 %08d 不早于后一期（%d，%08d）", draw.issue, draw.date, next->issue,
                      next->date);
    // The shipped history stays as it is: nothing goes in before or between its draws.
    if (next && Protected(next->date))
        return Printf("期号 %d 早于受保护的原始开奖数据", draw.issue);
    if (supersedes) {
        if (Protected(state->testOnly.date))
            return Printf("期号 %d 会替换受保护的试机号数据", draw.issue);
        // The test draw goes out before the numbered one comes in. If the insert then fails,
        // kStoreFailed ends the transaction and the changed working copy is dropped with it.
        if (!store_.Remove(d.id, state->testOnly.issue, true))
            return kStoreFailed;
        state->hasTestOnly = false;
    }
    if (!store_.Insert(d.id, draw))
        return kStoreFailed;
    // Has to be noted before the insert, which makes the iterator invalid. The flag tells
    // ImportDraws that appending is not enough to update the open lottery.
    if (at != draws.end())
        state->inserted = true;
    draws.insert(at, draw);
    state->changed = true;
    return "";
}

// The pointer is into importReport_, so it holds only until the next import rewrites that string.
const char* CDataMan::GetImportReport() {
    return importReport_.c_str();
}

int CDataMan::GetImportKnown() {
    return importKnown_;
}

// Works for a lottery that is not open too, since LoadDraws then reads the store. Returns 0 for an
// unknown id, unreadable draws or a failed write.
int CDataMan::ExportDraws(int lotteryId, const char* path) {
    const LotteryDescription* d = Find(uint32_t(lotteryId));
    std::vector<StoredDraw> draws;
    StoredDraw testOnly;
    bool hasTestOnly = false;
    if (!d || !LoadDraws(d->id, &draws, &testOnly, &hasTestOnly))
        return 0;
    std::string text = "ZOVDATA 1\r\n";
    char head[16];
    // Always eight hex digits, because ImportDraws accepts a header of exactly ten characters.
    // With the line ending and the final zero it takes 13 of the 16 bytes.
    std::snprintf(head, sizeof head, "[%08X]\r\n", d->id);
    text += head;
    for (const StoredDraw& s : draws)
        text += FormatDrawLine(*d, s) + "\r\n";
    // The test draw goes last, because on import it must be newer than every numbered draw before
    // it.
    if (hasTestOnly)
        text += FormatDrawLine(*d, testOnly) + "\r\n";
    std::filesystem::path file = PathFromSystem(path);
    if (!WriteFileAtomically(file, text)) {
        Log("cannot write " + file.string());
        return 0;
    }
    return 1;
}

} // namespace datamgr
