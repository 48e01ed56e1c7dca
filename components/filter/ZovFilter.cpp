/*
 * Keeps groups of conditions with their tolerance lists and judges tickets and past draws against
 * them. A list holds a map indexed by the number of errors, and the text it came from; the
 * validation calls refill the map, so they precede a run that uses tolerances. PrepareFilter,
 * TestTicket or TestRecords, and EndFilter give bare verdicts. PrepareCheck, CheckDraw and
 * EndCheck judge one draw at a time and add counts and an error text. Both paths share
 * m_activeGroups, which points at the groups, so one must end before the other starts, and groups
 * must not change in between.
 */
#include "components/filter/ZovFilter.h"
#include "components/filter/ErrorText.h"
#include "components/filter/FilterModule.h"
#include "components/filter/ToleranceMap.h"
#include "interfaces/IConfig.h"
#include "interfaces/IDrawData.h"
#include "interfaces/IParse.h"
#include "interfaces/IZovMain.h"
#include "interfaces/IZovPubFunc.h"
#include "platform/File.h"
#include "platform/MessageBox.h"
#include "platform/Time.h"
#include "toolkit/condition/GbkText.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace {

constexpr size_t kTextMax = sizeof(FilterResult::text) - 1;

void SetError(char* errorText, const char* text) {
    ::SetError(errorText, kErrorTextSize, text);
}

// Appends a piece of a described text; a piece that would not fit is left out whole.
bool AppendPiece(std::string* text, const std::string& piece) {
    if (text->size() + piece.size() > kTextMax)
        return false;
    *text += piece;
    return true;
}

void StoreText(FilterResult* out, const std::string& text) {
    size_t n = std::min(text.size(), kTextMax);
    std::memcpy(out->text, text.data(), n);
    out->text[n] = 0;
}

void ClearResult(FilterResult* r) {
    r->itemCount = 0;
    r->errorCount = 0;
    r->text[0] = 0;
}

std::string Printf(const char* format, const char* a) {
    char buf[512];
    std::snprintf(buf, sizeof buf, format, a);
    return buf;
}

// Tolerance texts are read by the public functions, so the engine and the dialogs that edit them
// accept and refuse the same texts. values is left alone when the text is refused.
int ParseToleranceList(const char* text, std::vector<int>* values, int conditionCount, char* errorText) {
    auto* pubFunc = static_cast<IZovPubFunc*>(TheFilterApp().pubFunc);
    if (!pubFunc) {
        SetError(errorText, "公共函数组件不可用，无法检查容错设置！");
        return 0;
    }
    char error[PARSER_ERROR_SIZE] = {};
    CUIntArray list;
    if (!pubFunc->ParseToleranceList(text, &list, conditionCount, error)) {
        SetError(errorText, error);
        return 0;
    }
    values->clear();
    for (int i = 0; i < list.GetSize(); ++i)
        values->push_back(int(list[i]));
    return 1;
}

} // namespace

CZovFilter::CZovFilter() = default;

CZovFilter::~CZovFilter() {
    Destroy(FALSE);
}

int CZovFilter::QueryInterface(void** out) {
    *out = static_cast<IZovFilter*>(this);
    return 1;
}

void CZovFilter::GetKey(ComponentKey* out) {
    *out = ZovFilterComponentKey();
}

int CZovFilter::Initialize(IZovMain* host, int mode) {
    CacheHostServices(host);
    m_host = host;
    IDrawData* data = TheFilterApp().drawData;
    if (data) {
        m_lotteryId = data->GetLotteryId();
        gbk::CopyField(m_dataName, sizeof m_dataName, data->GetName(255) ? data->GetName(255) : "");
        m_numberCount = BYTE(data->GetNumberCount(DRAW_VIEW_ANALYSIS));
    }
    // Any mode but combination becomes fixed. Fixed mode works on one unnamed group at index 0, to
    // which the inter-group tolerance calls are redirected; the empty() test keeps a second
    // Initialize from adding another.
    m_mode = mode == FILTER_MODE_COMBINATION ? FILTER_MODE_COMBINATION : FILTER_MODE_FIXED;
    if (m_mode == FILTER_MODE_FIXED && m_groups.empty()) {
        m_groups.push_back(NewGroup(""));
    }
    return 1;
}

FilterGroup* CZovFilter::NewGroup(const char* name) {
    auto* g = new FilterGroup{};
    gbk::CopyField(g->name, sizeof g->name, name);
    g->flags = FILTER_NEW_GROUP_FLAGS;
    return g;
}

// Conditions come from the host's CreateInstance and go back through ReleaseInstance, not delete,
// so the host must outlive the groups.
void CZovFilter::ReleaseCondition(ICondition* condition) {
    if (!condition)
        return;
    void* object = condition;
    if (m_host)
        m_host->ReleaseInstance(&object);
}

void CZovFilter::FreeGroup(FilterGroup* group) {
    if (!group)
        return;
    for (auto it = group->conditions.rbegin(); it != group->conditions.rend(); ++it)
        ReleaseCondition(*it);
    ZovFree(group->tolerance);
    delete group;
}

// Called when the number of conditions changes, because the list is built for conditionCount slots
// and read with the same count. COND_LEVEL_TOLERANCE is left as it is: if it is on,
// ValidateTolerances refuses the group until a new list is entered.
void CZovFilter::DropGroupTolerance(FilterGroup* group) {
    ZovFree(group->tolerance);
    group->tolerance = nullptr;
    group->toleranceLength = 0;
}

void CZovFilter::DropInterTolerance() {
    ZovFree(m_interTolerance);
    m_interTolerance = nullptr;
    m_interLength = 0;
    m_interSlots = 0;
}

// Rebuilds the set's list after the number of groups has changed, so that m_interSlots equals the
// group count again. Unlike a group's list, the entered text survives. It is rebuilt without
// values, so ValidateTolerances has to fill the map before the next run.
void CZovFilter::FitInterTolerance() {
    int n = int(m_groups.size());
    if (m_mode != FILTER_MODE_COMBINATION || !m_interTolerance || m_interSlots == n)
        return;
    // Copied into a string before the drop, which frees the block the text is read from.
    std::string text = ToleranceListText(m_interTolerance, m_interSlots);
    DropInterTolerance();
    if (text.empty())
        return;
    size_t length = 0;
    m_interTolerance = BuildToleranceList(n, text.c_str(), {}, &length);
    m_interLength = m_interTolerance ? DWORD(length) : 0;
    m_interSlots = n;
}

int CZovFilter::AddGroup() {
    if (int(m_groups.size()) >= FILTER_MAX_GROUPS) {
        char text[128];
        std::snprintf(text, sizeof text, "最多只能添加%d个组！", FILTER_MAX_GROUPS);
        FilterMessageBox(text, "重要提示", MB_OK | MB_ICONQUESTION);
        return 0;
    }
    char name[64];
    // The number keeps rising while groups remain, so a name is not handed out twice: after adding
    // three groups and removing 第2组, the next is 第4组. Removing the last group starts again at 1.
    std::snprintf(name, sizeof name, "第%d组", int(m_nextGroupNumber));
    ++m_nextGroupNumber;
    m_groups.push_back(NewGroup(name));
    FitInterTolerance();
    return 1;
}

int CZovFilter::RemoveGroup(int index) {
    if (index < 0 || index >= int(m_groups.size()))
        return 0;
    RemoveAllConditions(index);
    FreeGroup(m_groups[size_t(index)]);
    m_groups.erase(m_groups.begin() + index);
    if (m_groups.empty())
        m_nextGroupNumber = 1;
    FitInterTolerance();
    return 1;
}

void CZovFilter::RemoveAllGroups() {
    for (int i = int(m_groups.size()) - 1; i >= 0; --i)
        RemoveGroup(i);
    m_nextGroupNumber = 1;
}

FilterGroup* CZovFilter::GetGroup(int index) {
    return index >= 0 && index < int(m_groups.size()) ? m_groups[size_t(index)] : nullptr;
}

// Counts the enabled conditions and, among them, those in the tolerance: five conditions with four
// enabled, three of these in the tolerance, give "4|3". The text lies in a member buffer that the
// next call overwrites; a bad index gives "0|0".
const char* CZovFilter::GetGroupSummary(int index) {
    FilterGroup* g = GetGroup(index);
    int enabled = 0, members = 0;
    for (ICondition* c : g ? g->conditions : std::vector<ICondition*>{})
        if (c->TestFlags(COND_ENABLED)) {
            ++enabled;
            if (c->TestFlags(COND_IN_TOLERANCE))
                ++members;
        }
    std::snprintf(m_summary, sizeof m_summary, "%d|%d", enabled, members);
    return m_summary;
}

const char* CZovFilter::GetGroupToleranceText(int index) {
    FilterGroup* g = GetGroup(index);
    if (!g || !g->tolerance || !g->toleranceLength)
        return nullptr;
    return ToleranceListText(g->tolerance, g->conditionCount);
}

int CZovFilter::SetGroupName(const char* name, int index) {
    if (FilterGroup* g = GetGroup(index))
        gbk::CopyField(g->name, sizeof g->name, name ? name : "");
    return 1;
}

int CZovFilter::GroupMembers(const FilterGroup* group, bool enabledOnly) const {
    int m = 0;
    for (ICondition* c : group->conditions)
        if ((!enabledOnly || c->TestFlags(COND_ENABLED)) && c->TestFlags(COND_IN_TOLERANCE))
            ++m;
    return m;
}

int CZovFilter::SetMembers(bool enabledOnly) const {
    int m = 0;
    for (const FilterGroup* g : m_groups)
        if ((!enabledOnly || (g->flags & COND_ENABLED)) && (g->flags & COND_IN_TOLERANCE))
            ++m;
    return m;
}

// An empty text removes the list. Otherwise the new list is complete before the old one is
// dropped, so a refusal leaves the old one in place. With parse 0 the text is stored unchecked and
// without values, and ValidateTolerances has to check it and fill the map.
int CZovFilter::SetGroupTolerance(const char* text, int index, int parse, char* errorText) {
    FilterGroup* g = GetGroup(index);
    if (!g)
        return 0;
    if (!text || !*text) {
        DropGroupTolerance(g);
        return 1;
    }
    size_t textLength = std::strlen(text);
    // The list's length is stored in one byte, so text and slots are limited together: with 10
    // conditions 242 characters are accepted and 243 refused.
    if (textLength + g->conditionCount >= 253) {
        if (errorText)
            SetErrorF(errorText, kErrorTextSize, "当前输入的组内容错文本长度必须小于%d个字符。",
                      252 - int(g->conditionCount));
        return 0;
    }
    std::vector<int> values;
    if (parse && !ParseToleranceList(text, &values, GroupMembers(g, true), errorText))
        return 0;
    size_t length = 0;
    BYTE* list = BuildToleranceList(g->conditionCount, text, values, &length);
    if (!list)
        return 0;
    DropGroupTolerance(g);
    g->tolerance = list;
    g->toleranceLength = BYTE(length);
    return 1;
}

void CZovFilter::SetGroupFlags(int on, BYTE bits, int index) {
    if (FilterGroup* g = GetGroup(index)) {
        if (on)
            g->flags |= bits;
        else
            g->flags &= BYTE(~bits);
    }
}

int CZovFilter::TestGroupFlags(BYTE bits, int index) {
    FilterGroup* g = GetGroup(index);
    return g && (g->flags & bits) ? 1 : 0;
}

int CZovFilter::GetGroupCount() {
    return int(m_groups.size());
}

ICondition* CZovFilter::GetCondition(int conditionIndex, int groupIndex) {
    FilterGroup* g = GetGroup(groupIndex);
    if (!g || conditionIndex < 0 || conditionIndex >= int(g->conditions.size()))
        return nullptr;
    return g->conditions[size_t(conditionIndex)];
}

int CZovFilter::RemoveAllConditions(int groupIndex) {
    FilterGroup* g = GetGroup(groupIndex);
    if (!g)
        return 0;
    for (auto it = g->conditions.rbegin(); it != g->conditions.rend(); ++it)
        ReleaseCondition(*it);
    g->conditions.clear();
    g->activeConditions.clear();
    g->conditionCount = 0;
    // With no conditions left the switch goes off together with the list; RemoveCondition drops
    // the list but leaves the switch.
    g->flags &= BYTE(~COND_LEVEL_TOLERANCE);
    DropGroupTolerance(g);
    return 1;
}

int CZovFilter::RemoveCondition(int conditionIndex, int groupIndex) {
    FilterGroup* g = GetGroup(groupIndex);
    if (!g || conditionIndex < 0 || conditionIndex >= int(g->conditions.size()))
        return 0;
    ReleaseCondition(g->conditions[size_t(conditionIndex)]);
    g->conditions.erase(g->conditions.begin() + conditionIndex);
    g->conditionCount = WORD(g->conditions.size());
    DropGroupTolerance(g);
    return 1;
}

// Returns an initialized condition that the caller must either put in a group or give to
// ReleaseCondition. One that fails to initialize is released here.
ICondition* CZovFilter::CreateCondition(const ConditionDescriptor* entry, WORD fcid) {
    if (!m_host || !entry)
        return nullptr;
    void* object = nullptr;
    if (!m_host->CreateInstance(&entry->key, &object) || !object)
        return nullptr;
    auto* condition = static_cast<ICondition*>(object);
    if (!condition->Initialize(m_host, fcid)) {
        ReleaseCondition(condition);
        return nullptr;
    }
    return condition;
}

int CZovFilter::FindReusable(FilterGroup* group, WORD fcid) const {
    for (int i = int(group->conditions.size()) - 1; i >= 0; --i) {
        ConditionDescriptor* d = group->conditions[size_t(i)]->GetDescriptor();
        if (d && d->fcid == fcid)
            return i;
    }
    return -1;
}

// Returns the index of the edited or added condition, and -1 on failure or when Edit does not
// return 1. With reuse, the last condition of that fcid is edited in place and the group's
// tolerance list stays valid, since the count does not change.
int CZovFilter::AddCondition(WORD fcid, int groupIndex, int reuse) {
    IConfig* config = TheFilterApp().config;
    ConditionDescriptor* entry = config ? config->FindCatalogueEntry(fcid, -1) : nullptr;
    FilterGroup* g = GetGroup(groupIndex);
    if (!entry || !g)
        return -1;
    if (reuse) {
        int found = FindReusable(g, fcid);
        if (found >= 0)
            return g->conditions[size_t(found)]->Edit() == 1 ? found : -1;
    }
    if (int(g->conditions.size()) >= FILTER_MAX_CONDITIONS) {
        char text[128];
        std::snprintf(text, sizeof text, "最多只能添加%d个条件！", FILTER_MAX_CONDITIONS);
        FilterMessageBox(text, "重要提示", MB_OK | MB_ICONQUESTION);
        return -1;
    }
    ICondition* condition = CreateCondition(entry, fcid);
    if (!condition)
        return -1;
    // Edited before it joins the group, so an abandoned edit leaves the group and its tolerance
    // list untouched.
    if (condition->Edit() != 1) {
        ReleaseCondition(condition);
        return -1;
    }
    g->conditions.push_back(condition);
    g->conditionCount = WORD(g->conditions.size());
    DropGroupTolerance(g);
    return int(g->conditions.size()) - 1;
}

int CZovFilter::GetConditionCount(int groupIndex) {
    FilterGroup* g = GetGroup(groupIndex);
    return g ? g->conditionCount : 0;
}

// Like AddCondition but without opening the editor: a new condition joins the group in the state
// Initialize gave it.
ICondition* CZovFilter::GetOrCreateCondition(WORD fcid, int groupIndex, int reuse) {
    IConfig* config = TheFilterApp().config;
    ConditionDescriptor* entry = config ? config->FindCatalogueEntry(fcid, -1) : nullptr;
    FilterGroup* g = GetGroup(groupIndex);
    if (!entry || !g)
        return nullptr;
    if (reuse) {
        int found = FindReusable(g, fcid);
        if (found >= 0)
            return g->conditions[size_t(found)];
    }
    ICondition* condition = CreateCondition(entry, fcid);
    if (!condition)
        return nullptr;
    g->conditions.push_back(condition);
    g->conditionCount = WORD(g->conditions.size());
    DropGroupTolerance(g);
    return condition;
}

// In fixed mode the whole set is group 0, so the call becomes a group tolerance. In combination
// mode the members counted are groups instead of conditions, and m_interSlots records the group
// count the list was built for.
int CZovFilter::SetInterGroupTolerance(const char* text, int parse, char* errorText) {
    if (m_mode == FILTER_MODE_FIXED)
        return SetGroupTolerance(text, 0, parse, errorText);
    if (!text || !*text) {
        DropInterTolerance();
        return 1;
    }
    int n = int(m_groups.size());
    std::vector<int> values;
    if (parse && !ParseToleranceList(text, &values, SetMembers(true), errorText))
        return 0;
    size_t length = 0;
    BYTE* list = BuildToleranceList(n, text, values, &length);
    if (!list)
        return 0;
    DropInterTolerance();
    m_interTolerance = list;
    m_interLength = DWORD(length);
    m_interSlots = n;
    return 1;
}

void CZovFilter::SetInterGroupToleranceOn(int on) {
    if (m_mode == FILTER_MODE_FIXED) {
        SetGroupFlags(on, COND_LEVEL_TOLERANCE, 0);
        return;
    }
    if (on)
        m_setFlags |= FILTER_SET_TOLERANCE_ON;
    else
        m_setFlags &= BYTE(~FILTER_SET_TOLERANCE_ON);
}

const char* CZovFilter::GetInterGroupToleranceText() {
    if (m_mode == FILTER_MODE_FIXED)
        return GetGroupToleranceText(0);
    return m_interTolerance ? ToleranceListText(m_interTolerance, m_interSlots) : nullptr;
}

int CZovFilter::IsInterGroupToleranceOn() {
    if (m_mode == FILTER_MODE_FIXED)
        return TestGroupFlags(COND_LEVEL_TOLERANCE, 0);
    return (m_setFlags & FILTER_SET_TOLERANCE_ON) ? 1 : 0;
}

// Parses the stored texts again and refills the maps, because members may have been enabled,
// disabled or taken out of the tolerance since the text was entered, and a list may have been
// stored without values. It stops at the first error; lists handled before it have been refilled
// by then. Lists that are switched off are skipped, as the prepare calls ignore them too.
int CZovFilter::ValidateTolerances(bool enabledOnly, char* errorText) {
    char parserError[256];
    if (m_mode == FILTER_MODE_COMBINATION && (m_setFlags & FILTER_SET_TOLERANCE_ON)) {
        if (m_interLength < 1 || !m_interTolerance) {
            SetError(errorText, "组间容错设置错误：您没有输入有效数字！");
            return 0;
        }
        std::vector<int> values;
        parserError[0] = 0;
        if (!ParseToleranceList(ToleranceListText(m_interTolerance, m_interSlots), &values,
                                SetMembers(enabledOnly), parserError)) {
            if (errorText)
                SetErrorF(errorText, kErrorTextSize, "组间容错设置错误：%s", parserError);
            return 0;
        }
        FillToleranceMap(m_interTolerance, m_interSlots, values);
    }
    for (FilterGroup* g : m_groups) {
        if (enabledOnly && !(g->flags & COND_ENABLED))
            continue;
        if (!(g->flags & COND_LEVEL_TOLERANCE))
            continue;
        if (g->toleranceLength == 0 || !g->tolerance) {
            if (!errorText)
                return 0;
            if (m_mode == FILTER_MODE_COMBINATION)
                SetErrorF(errorText, kErrorTextSize, "条件组（%s）的组内容错设置错误：您没有输入有效数字！",
                          g->name);
            else
                SetError(errorText, "总容错设置错误：您没有输入有效数字！");
            return 0;
        }
        std::vector<int> values;
        parserError[0] = 0;
        if (!ParseToleranceList(ToleranceListText(g->tolerance, g->conditionCount), &values,
                                GroupMembers(g, enabledOnly), parserError)) {
            if (!errorText)
                return 0;
            if (m_mode == FILTER_MODE_COMBINATION)
                SetErrorF(errorText, kErrorTextSize, "条件组（%s）的组内容错设置错误：%s", g->name,
                          parserError);
            else
                SetErrorF(errorText, kErrorTextSize, "总容错设置错误：%s", parserError);
            return 0;
        }
        FillToleranceMap(g->tolerance, g->conditionCount, values);
    }
    return 1;
}

bool CZovFilter::HasEnabledCondition() const {
    for (const FilterGroup* g : m_groups) {
        if (!(g->flags & COND_ENABLED))
            continue;
        for (ICondition* c : g->conditions)
            if (c->TestFlags(COND_ENABLED))
                return true;
    }
    return false;
}

int CZovFilter::Validate(char* errorText) {
    if (!ValidateTolerances(true, errorText))
        return 0;
    if (!HasEnabledCondition()) {
        SetError(errorText, "缩水条件设置错误，条件列表中没有被启用的缩水条件！");
        return 0;
    }
    return 1;
}

// With enabledOnly 0 a condition in any group is enough, enabled or not, and tolerances are
// checked against all members. With checkTolerance 0 the maps are not refilled either.
int CZovFilter::ValidateEx(int enabledOnly, int checkTolerance, char* errorText) {
    if (checkTolerance && !ValidateTolerances(enabledOnly != 0, errorText))
        return 0;
    bool found = false;
    if (enabledOnly)
        found = HasEnabledCondition();
    else
        for (const FilterGroup* g : m_groups)
            found = found || g->conditionCount > 0;
    if (!found) {
        SetError(errorText, "缩水条件设置错误，条件列表中没有被启用的缩水条件！");
        return 0;
    }
    return 1;
}

// ---- the fast path ----

int CZovFilter::PrepareFilter() {
    m_activeGroups.clear();
    m_activeGroups.reserve(m_groups.size());
    for (FilterGroup* g : m_groups) {
        if (!(g->flags & COND_ENABLED))
            continue;
        g->activeConditions.clear();
        ActiveGroup active{g, {}};
        active.conditions.reserve(g->conditions.size());
        for (ICondition* c : g->conditions) {
            if (!c->TestFlags(COND_ENABLED))
                continue;
            c->PrepareFilter();
            g->activeConditions.push_back(c);
            // Copied once so that JudgeTicket need not ask the condition for every ticket; a
            // change of these flags takes effect at the next PrepareFilter.
            BYTE flags = BYTE((c->TestFlags(COND_KEEP) ? COND_KEEP : 0) |
                              (c->TestFlags(COND_IN_TOLERANCE) ? COND_IN_TOLERANCE : 0));
            active.conditions.push_back(ActiveCondition{c, flags});
        }
        // A group without an enabled condition takes no part. Left in, it would have no errors and
        // so pass, and an excluding group that passes rejects the ticket.
        if (active.conditions.empty())
            continue;
        g->maxErrors =
            (g->flags & COND_LEVEL_TOLERANCE) ? ToleranceMapMax(g->tolerance, g->conditionCount) : 0;
        m_activeGroups.push_back(std::move(active));
    }
    m_activeCount = int(m_activeGroups.size());
    m_setMaxErrors = 0;
    if (m_mode == FILTER_MODE_COMBINATION && (m_setFlags & FILTER_SET_TOLERANCE_ON))
        m_setMaxErrors = ToleranceMapMax(m_interTolerance, m_interSlots);
    m_allMustMatch.clear();
    // The short list serves when the verdict is a plain AND: no tolerance at either level and no
    // excluding group. An excluding group needs the joint result of its conditions, which a flat
    // list cannot express; an excluding condition is fine, since keep holds the result it has to
    // give.
    bool flat = m_setMaxErrors <= 0;
    for (const ActiveGroup& active : m_activeGroups)
        flat = flat && active.group->maxErrors <= 0 && (active.group->flags & COND_KEEP);
    if (flat)
        for (const ActiveGroup& active : m_activeGroups)
            for (const ActiveCondition& c : active.conditions)
                m_allMustMatch.push_back(MustMatch{c.condition, (c.flags & COND_KEEP) != 0, 0});
    m_untilReorder = kReorderTickets;
    // Comes last, because it runs JudgeTicket, which reads the groups and the maximum error counts
    // set above.
    BuildTicketTable();
    return 1;
}

// Applies the keep, exclude and tolerance rules at both levels to results supplied by
// passed(group, condition), so the table builder and the live test share one set of rules. It
// stops at the first error that cannot be forgiven.
template <class Passed> int CZovFilter::JudgeTicket(Passed&& passed) const {
    int setErrors = 0;
    for (size_t gi = 0; gi < m_activeGroups.size(); ++gi) {
        const ActiveGroup& active = m_activeGroups[gi];
        const FilterGroup* g = active.group;
        const int maxErrors = g->maxErrors;
        int errors = 0;
        bool pass = true;
        for (size_t ci = 0; ci < active.conditions.size(); ++ci) {
            const ActiveCondition& c = active.conditions[ci];
            if (passed(gi, ci) == ((c.flags & COND_KEEP) != 0))
                continue;
            // The tests run in this order so that errors rises just for failures that can be
            // forgiven. A failure is final without a tolerance, for a condition outside it, or
            // beyond the maximum.
            if (maxErrors <= 0 || !(c.flags & COND_IN_TOLERANCE) || ++errors > maxErrors) {
                pass = false;
                break;
            }
        }
        // The count must be one the map allows, not merely within the maximum. With maxErrors 2
        // and a map of 1, 0, 1 for zero, one and two errors, a single error fails the group while
        // two pass it.
        if (pass && maxErrors > 0)
            pass = g->tolerance[errors] == 1;
        // An excluding group is met when it fails: pass and the keep flag are then both false, and
        // the loop goes on.
        if (pass == ((g->flags & COND_KEEP) != 0))
            continue;
        if (m_setMaxErrors <= 0 || !(g->flags & COND_IN_TOLERANCE) || ++setErrors > m_setMaxErrors)
            return 0;
    }
    if (m_setMaxErrors > 0)
        return m_interTolerance[setErrors] == 1 ? 1 : 0;
    return 1;
}

void CZovFilter::DropTicketTable() {
    m_ticketVerdicts.clear();
    m_ticketNumbers = kNoTableNumbers;
    m_tableDigits = 0;
    m_tableShift = 0;
}

// Works out the verdict of each possible ticket in advance, so that a test can be a lookup. This
// needs every active condition to offer a verdict table of 1 to 5 digits, all read from the same
// number array; a single one that does not ends the attempt, and no table is left.
void CZovFilter::BuildTicketTable() {
    DropTicketTable();
    struct Table {
        const BYTE* verdicts;
        int divisor; // from the engine's index to the condition's
    };
    std::vector<std::vector<Table>> tables(m_activeGroups.size());
    std::vector<std::vector<int>> digitsOf(m_activeGroups.size());
    int digits = 0;
    const BYTE* numbers = nullptr;
    for (size_t gi = 0; gi < m_activeGroups.size(); ++gi)
        for (const ActiveCondition& c : m_activeGroups[gi].conditions) {
            const BYTE* verdicts = nullptr;
            const BYTE* read = nullptr;
            const int n = c.condition->GetTicketVerdicts(&verdicts, &read);
            // numbers is null until the first condition has been seen, so that one sets the array
            // the rest must match. The limit of 5 digits keeps the table at 100000 entries or
            // fewer.
            if (n < 1 || n > 5 || !verdicts || !read || (numbers && read != numbers))
                return;
            numbers = read;
            digits = std::max(digits, n);
            tables[gi].push_back(Table{verdicts, 1});
            digitsOf[gi].push_back(n);
        }
    if (!numbers)
        return;
    int size = 1;
    for (int k = 0; k < digits; ++k)
        size *= 10;
    // A condition with fewer digits is judged by the leading ones. In a table of 5 digits a
    // condition of 3 gets divisor 100, so ticket 12345 reads its verdict 123.
    for (size_t gi = 0; gi < tables.size(); ++gi)
        for (size_t ci = 0; ci < tables[gi].size(); ++ci)
            for (int k = digitsOf[gi][ci]; k < digits; ++k)
                tables[gi][ci].divisor *= 10;
    m_ticketVerdicts.resize(size_t(size));
    for (int v = 0; v < size; ++v)
        m_ticketVerdicts[size_t(v)] = BYTE(JudgeTicket([&](size_t gi, size_t ci) {
            const Table& t = tables[gi][ci];
            return t.verdicts[v / t.divisor] != 0;
        }));
    // Set once the table is filled: TestRecords takes any value other than kNoTableNumbers as the
    // sign that a table exists.
    m_ticketNumbers = numbers;
    m_tableDigits = digits;
    m_tableShift = HeldDigitsShift(digits);
}

// Loads nothing, hence the empty callable: the ticket's numbers must already be in the analysers.
int CZovFilter::TestTicket() {
    return Verdict([] {});
}

// Judges count records from first, marks the rejected ones in set and returns their number.
// verdicts may be null; otherwise it receives 1 or 0 for each record, indexed from 0 and not from
// first.
int CZovFilter::TestRecords(ICodeData* set, int first, int count, const void* entry, IParse* main,
                            IParse* alt, int* verdicts) {
    if (!set || count <= 0)
        return 0;
    // With the table only the analyser whose numbers it reads decides a ticket: the other is
    // loaded only before the conditions are asked and with the block's last ticket, so that
    // both hold what the loop over single tests leaves.
    IParse* eager[2] = {};
    IParse* late[2] = {};
    int eagerCount = 0, lateCount = 0;
    const bool table = m_ticketNumbers != kNoTableNumbers;
    for (IParse* parse : {main, alt})
        if (parse) {
            if (!table || parse->GetNumbers() == m_ticketNumbers)
                eager[eagerCount++] = parse;
            else
                late[lateCount++] = parse;
        }
    // The test is this object's own, so it is inlined; the commonest case, one analyser per
    // ticket, and the run without verdicts get loops of their own.
    IParse* const only = eager[0];
    // The two arguments carry types, not values: if constexpr drops the branch not wanted, giving
    // four loops that make neither choice again for each ticket.
    auto run = [&](auto oneEager, auto withVerdicts) {
        int rejected = 0;
        for (int i = 0; i < count; ++i) {
            const uint8_t* bytes = set->GetRecord(first + i, entry);
            if constexpr (decltype(oneEager)::value)
                only->SetNumber(bytes);
            else
                for (int k = 0; k < eagerCount; ++k)
                    eager[k]->SetNumber(bytes);
            // The record is fetched again there, so that this path keeps nothing across calls.
            const int pass =
                Verdict([&] { LoadAnalysers(late, lateCount, set->GetRecord(first + i, entry)); }) ? 1 : 0;
            if constexpr (decltype(withVerdicts)::value)
                verdicts[i] = pass;
            if (!pass) {
                set->MarkRecord(first + i);
                ++rejected;
            }
        }
        return rejected;
    };
    using Yes = std::true_type;
    using No = std::false_type;
    int rejected;
    // With no eager analyser the pointer only is null, so the loops that use it are chosen for a
    // count of exactly 1.
    if (eagerCount == 1)
        rejected = verdicts ? run(Yes{}, Yes{}) : run(Yes{}, No{});
    else
        rejected = verdicts ? run(No{}, Yes{}) : run(No{}, No{});
    if (lateCount)
        LoadAnalysers(late, lateCount, set->GetRecord(first + count - 1, entry));
    return rejected;
}

void CZovFilter::LoadAnalysers(IParse* const* parses, int count, const uint8_t* numbers) {
    for (int k = 0; k < count; ++k)
        parses[k]->SetNumber(numbers);
}

// An empty short list means that a tolerance or an excluding group is in play, or that nothing is
// active; JudgeTicket then decides.
int CZovFilter::TestTicketByConditions() {
    if (!m_allMustMatch.empty()) {
        if (--m_untilReorder == 0)
            ReorderMustMatch();
        for (MustMatch& c : m_allMustMatch) {
            if ((c.condition->TestTicket() != 0) != c.keep) {
                ++c.rejected;
                return 0;
            }
        }
        return 1;
    }
    return JudgeTicket([this](size_t gi, size_t ci) {
        return m_activeGroups[gi].conditions[ci].condition->TestTicket() != 0;
    });
}

// Moves the conditions that reject the most tickets per question to the front, so a failing ticket
// is found out early. The list is a plain AND, so its order changes the cost and not the verdict.
// The counters restart because they hold for one order: a condition further back is asked less
// often.
void CZovFilter::ReorderMustMatch() {
    // A condition was asked every ticket the ones before it passed.
    struct Rate {
        MustMatch entry;
        uint32_t asked;
    };
    std::vector<Rate> rates;
    rates.reserve(m_allMustMatch.size());
    // The ticket that brought the counter to zero has not been judged yet, hence one less.
    uint32_t reaching = kReorderTickets - 1;
    for (const MustMatch& c : m_allMustMatch) {
        rates.push_back(Rate{c, reaching});
        reaching -= std::min(reaching, c.rejected);
    }
    // Rejections per question, compared without division; ties keep their order.
    std::stable_sort(rates.begin(), rates.end(), [](const Rate& a, const Rate& b) {
        // If one condition rejects 100 of 1000 tickets and the next 300 of the 900 left, 300 *
        // 1000 is greater than 100 * 900 and the second moves ahead. The products are 64 bits wide
        // so that they cannot overflow, and max treats a condition no ticket reached as asked
        // once.
        return uint64_t(a.entry.rejected) * std::max<uint32_t>(b.asked, 1) >
               uint64_t(b.entry.rejected) * std::max<uint32_t>(a.asked, 1);
    });
    for (size_t i = 0; i < rates.size(); ++i) {
        m_allMustMatch[i] = rates[i].entry;
        m_allMustMatch[i].rejected = 0;
    }
    m_untilReorder = kReorderTickets;
}

// Ends the conditions in reverse order and empties the lists that hold plain pointers to groups
// and conditions, after which groups may be changed or removed again.
void CZovFilter::EndFilter() {
    for (ActiveGroup& active : m_activeGroups) {
        for (auto it = active.conditions.rbegin(); it != active.conditions.rend(); ++it)
            it->condition->EndFilter();
        active.group->activeConditions.clear();
        active.group->maxErrors = 0;
    }
    m_activeGroups.clear();
    m_allMustMatch.clear();
    m_activeCount = 0;
    m_setMaxErrors = 0;
    DropTicketTable();
}

// ---- the described path ----

int CZovFilter::PrepareCheck(int useTolerance, int enabledOnly) {
    // The short list and the table serve the fast path; they are cleared so that nothing from an
    // earlier PrepareFilter outlives the active groups replaced here.
    m_activeGroups.clear();
    m_allMustMatch.clear();
    DropTicketTable();
    size_t largest = 0;
    for (FilterGroup* g : m_groups) {
        if (enabledOnly && !(g->flags & COND_ENABLED))
            continue;
        g->activeConditions.clear();
        ActiveGroup active{g, {}};
        for (ICondition* c : g->conditions) {
            if (enabledOnly && !c->TestFlags(COND_ENABLED))
                continue;
            c->PrepareCheck(useTolerance, enabledOnly);
            g->activeConditions.push_back(c);
            active.conditions.push_back(ActiveCondition{c, 0});
        }
        if (active.conditions.empty())
            continue;
        g->maxErrors =
            (g->flags & COND_LEVEL_TOLERANCE) ? ToleranceMapMax(g->tolerance, g->conditionCount) : 0;
        largest = std::max(largest, active.conditions.size());
        m_activeGroups.push_back(std::move(active));
    }
    m_activeCount = int(m_activeGroups.size());
    m_setMaxErrors = 0;
    if (m_mode == FILTER_MODE_COMBINATION && (m_setFlags & FILTER_SET_TOLERANCE_ON))
        m_setMaxErrors = ToleranceMapMax(m_interTolerance, m_interSlots);
    // Condition results are reused from group to group, so the largest group sets their number.
    // Group results need a slot each, because CheckDraw joins their texts after all groups have
    // been judged.
    m_conditionResults.assign(largest, FilterResult{});
    m_groupResults.assign(m_activeGroups.size(), FilterResult{});
    m_useTolerance = useTolerance;
    m_enabledOnly = enabledOnly;
    return 1;
}

// Judges one group for one draw, returns true when its keep or exclude setting is met, and
// otherwise leaves the reason in r. Unlike JudgeTicket it asks every condition even after a
// failure, because the counts and the text need them all.
bool CZovFilter::GroupCheck(ActiveGroup& active, FilterResult* r, bool keep, int period) {
    FilterGroup* g = active.group;
    const size_t count = active.conditions.size();
    for (size_t j = 0; j < count; ++j)
        ClearResult(&m_conditionResults[j]);
    int hard = 0, tolerated = 0, members = 0;
    for (size_t j = 0; j < count; ++j) {
        ICondition* c = active.conditions[j].condition;
        bool member = c->TestFlags(COND_IN_TOLERANCE) != 0;
        if (member)
            ++members;
        // The condition is given its keep flag and answers whether it is met, while JudgeTicket
        // makes that comparison itself. COND_PASSED keeps the answer for the text loop below.
        if (c->CheckDraw(period, &m_conditionResults[j], c->TestFlags(COND_KEEP))) {
            c->SetFlags(TRUE, COND_PASSED);
        } else {
            c->SetFlags(FALSE, COND_PASSED);
            if (member)
                ++tolerated;
            else
                ++hard;
        }
    }
    const bool tolInForce = m_useTolerance && g->maxErrors > 0;
    const bool mapAllows = tolInForce && tolerated <= g->conditionCount && g->tolerance[tolerated] == 1;
    const bool groupOk = hard == 0 && (tolInForce ? mapAllows : tolerated == 0);

    if (keep) {
        // With the tolerance in force a combination group counts as one item with at most one
        // error; otherwise the counts of its conditions are added up.
        if (tolInForce && m_mode == FILTER_MODE_COMBINATION) {
            r->itemCount = 1;
            r->errorCount = 1;
        } else {
            r->itemCount = 0;
            r->errorCount = 0;
            for (size_t j = 0; j < count; ++j) {
                r->itemCount += m_conditionResults[j].itemCount;
                r->errorCount += m_conditionResults[j].errorCount;
            }
        }
        if (groupOk) {
            r->errorCount = 0;
            return true;
        }
    } else {
        r->itemCount = 1;
        if (!groupOk) {
            r->errorCount = 0;
            return true;
        }
        r->errorCount = 1;
    }
    const bool absorbed = mapAllows;
    const char* tolText = ToleranceListText(g->tolerance, g->conditionCount);
    std::string text;
    if (m_mode == FILTER_MODE_COMBINATION) {
        text = Printf((g->flags & COND_IN_TOLERANCE) ? "||⊕组：%s" : "||组：%s", g->name);
        if (g->maxErrors >= 1)
            text += Printf("{组内容错：%s}", tolText);
    } else if (g->maxErrors >= 1) {
        text = Printf("{总容错：%s}", tolText);
    }
    if (!keep) {
        text += "(开奖号码符合全部条件，但被排除)";
        StoreText(r, text);
        return false;
    }
    char counts[96];
    // Errors outside the tolerance come first, then those inside it, shown as 0 when the map
    // allows their number: one hard and two tolerated errors give 1⊕0 if two are allowed and 1⊕2
    // if not.
    std::snprintf(counts, sizeof counts, "(错误个数：%d⊕%d)→", hard, absorbed ? 0 : tolerated);
    text += counts;
    // Reached when no condition failed: the tolerance is in force, but its map does not allow zero
    // errors. A list that allows just one error refuses a draw that meets everything, and the text
    // then has no condition to name.
    if (hard == 0 && (absorbed || tolerated == 0)) {
        r->errorCount = m_mode == FILTER_MODE_COMBINATION ? 1 : members;
        text += "(没有错误条件)";
        StoreText(r, text);
        return false;
    }
    for (size_t j = 0; j < count; ++j) {
        ICondition* c = active.conditions[j].condition;
        if (c->TestFlags(COND_PASSED))
            continue;
        // Allowed failures are not listed, since the hard ones caused the refusal. In fixed mode
        // each also takes one off the summed error count; in combination mode the group already
        // counts as one error.
        if (c->TestFlags(COND_IN_TOLERANCE) && absorbed) {
            if (m_mode == FILTER_MODE_FIXED)
                --r->errorCount;
            continue;
        }
        if (!AppendPiece(&text, m_conditionResults[j].text))
            break;
    }
    StoreText(r, text);
    return false;
}

// Applies the group rule once more with whole groups as members and returns 1 when the draw
// passes. The counts are sums over the groups; on a pass errorCount is 0 and the text stays empty.
int CZovFilter::CheckDraw(int period, FilterResult* out) {
    ClearResult(out);
    for (FilterResult& r : m_groupResults)
        ClearResult(&r);
    int hard = 0, tolerated = 0, members = 0;
    for (size_t i = 0; i < m_activeGroups.size(); ++i) {
        FilterGroup* g = m_activeGroups[i].group;
        bool member = (g->flags & COND_IN_TOLERANCE) != 0;
        if (member)
            ++members;
        if (GroupCheck(m_activeGroups[i], &m_groupResults[i], (g->flags & COND_KEEP) != 0, period)) {
            g->flags |= COND_PASSED;
        } else {
            g->flags &= BYTE(~COND_PASSED);
            if (member)
                ++tolerated;
            else
                ++hard;
        }
    }
    const bool tolInForce = m_useTolerance && m_setMaxErrors > 0;
    const bool mapAllows = tolInForce && tolerated <= m_interSlots && m_interTolerance[tolerated] == 1;
    const bool ok = hard == 0 && (tolInForce ? mapAllows : tolerated == 0);
    for (const FilterResult& r : m_groupResults) {
        out->itemCount += r.itemCount;
        out->errorCount += r.errorCount;
    }
    if (ok) {
        out->errorCount = 0;
        return 1;
    }
    const bool absorbed = mapAllows;
    // Fixed mode has no tolerance above its single group, so that group's text is the whole
    // answer.
    if (m_mode == FILTER_MODE_FIXED) {
        if (!m_groupResults.empty())
            std::memcpy(out->text, m_groupResults[0].text, sizeof out->text);
        return 0;
    }
    std::string text;
    if (m_setMaxErrors > 0)
        text = Printf("{组间容错：%s}", ToleranceListText(m_interTolerance, m_interSlots));
    char counts[96];
    std::snprintf(counts, sizeof counts, "(错误个数：%d⊕%d)→", hard, absorbed ? 0 : tolerated);
    text += counts;
    if (hard == 0 && (absorbed || tolerated == 0)) {
        out->errorCount = members;
        text += "(没有错误条件)";
        StoreText(out, text);
        return 0;
    }
    for (size_t i = 0; i < m_activeGroups.size(); ++i) {
        FilterGroup* g = m_activeGroups[i].group;
        if (g->flags & COND_PASSED)
            continue;
        if ((g->flags & COND_IN_TOLERANCE) && absorbed) {
            --out->errorCount;
            continue;
        }
        if (!AppendPiece(&text, m_groupResults[i].text))
            break;
    }
    StoreText(out, text);
    return 0;
}

void CZovFilter::EndCheck() {
    for (ActiveGroup& active : m_activeGroups) {
        for (auto it = active.conditions.rbegin(); it != active.conditions.rend(); ++it)
            it->condition->EndCheck();
        active.group->activeConditions.clear();
        active.group->maxErrors = 0;
    }
    m_activeGroups.clear();
    m_activeCount = 0;
    m_setMaxErrors = 0;
    m_conditionResults.clear();
    // clear alone keeps the capacity, and each entry holds a whole text field, so the memory is
    // offered back between checks.
    m_conditionResults.shrink_to_fit();
    m_groupResults.clear();
    m_groupResults.shrink_to_fit();
}

// ---- ordering ----

namespace {

template <class T, class Compare> void InsertionSort(std::vector<T>& items, bool ascending, Compare diff) {
    // Each next item goes after the first entry, from the end backwards, against which the
    // difference is > 0 (or = 0 when ascending); equal keys keep their order both ways.
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const T& item : items) {
        size_t at = 0;
        for (size_t k = sorted.size(); k > 0; --k) {
            int d = diff(item, sorted[k - 1]);
            if (d > 0 || (ascending && d == 0)) {
                at = k;
                break;
            }
        }
        sorted.insert(sorted.begin() + long(at), item);
    }
    // Descending is the sorted list read backwards. Keys 1a, 1b, 2 build up as 1b, 1a, 2, because
    // an equal item then goes before its equals, and the reversal gives 2, 1a, 1b.
    if (ascending)
        items.assign(sorted.begin(), sorted.end());
    else
        items.assign(sorted.rbegin(), sorted.rend());
}

// The flag shown by a list column. Column 2 is the name and has no flag; for any other column 0
// makes SortList do nothing.
BYTE ColumnBit(int column) {
    switch (column) {
    case 1:
        return COND_ENABLED;
    case 3:
        return COND_KEEP;
    case 4:
        return COND_IN_TOLERANCE;
    case 5:
        return COND_LEVEL_TOLERANCE;
    default:
        return 0;
    }
}

} // namespace

void CZovFilter::SortList(int column, int ascending, int groupIndex) {
    const BYTE bit = ColumnBit(column);
    if (column != 2 && !bit)
        return;
    // A negative index sorts the groups themselves. Tolerance lists need no change after a sort or
    // a move, as their maps are indexed by the number of errors and not by position.
    if (groupIndex < 0) {
        InsertionSort(m_groups, ascending != 0, [&](const FilterGroup* a, const FilterGroup* b) {
            if (column == 2)
                return std::clamp(std::strcmp(a->name, b->name), -1, 1);
            return int(a->flags & bit) - int(b->flags & bit);
        });
        return;
    }
    FilterGroup* g = GetGroup(groupIndex);
    if (!g || bit == COND_LEVEL_TOLERANCE)
        return;
    InsertionSort(g->conditions, ascending != 0, [&](ICondition* a, ICondition* b) {
        if (column == 2)
            return std::clamp(std::strcmp(a->GetName(COND_WHOLE), b->GetName(COND_WHOLE)), -1, 1);
        return (a->TestFlags(bit) ? int(bit) : 0) - (b->TestFlags(bit) ? int(bit) : 0);
    });
}

void CZovFilter::MoveListItem(int from, int to, int groupIndex) {
    auto move = [from, to](auto& items) {
        int n = int(items.size());
        if (from < 0 || from >= n || to < 0 || to >= n || from == to)
            return;
        auto item = items[size_t(from)];
        // The item ends up at index to. Moving A from 0 to 2 in A B C D inserts a copy at 3 and
        // erases 0, giving B C A D; moving D from 3 to 1 inserts at 1, which shifts the original
        // to 4, where it is erased.
        if (to >= from) {
            items.insert(items.begin() + to + 1, item);
            items.erase(items.begin() + from);
        } else {
            items.insert(items.begin() + to, item);
            items.erase(items.begin() + from + 1);
        }
    };
    if (groupIndex < 0) {
        move(m_groups);
        return;
    }
    if (FilterGroup* g = GetGroup(groupIndex))
        move(g->conditions);
}

// ---- the undo copy ----

int CZovFilter::SaveTemp(int groupIndex) {
    // There is one slot for the whole list (-1) and one for a single group. A filled slot refuses
    // a new copy, so the older state is kept until RestoreTemp restores or discards it.
    char* slot = groupIndex == -1 ? m_tempAllName : m_tempGroupName;
    if (slot[0])
        return 0;
    IConfig* config = TheFilterApp().config;
    const char* folder = config ? config->GetPath(CFG_PATH_TEMP) : nullptr;
    if (!folder || !*folder)
        return 0;
    std::string dir = folder;
    if (!dir.empty() && (dir.back() == '\\' || dir.back() == '/'))
        dir.pop_back();
    if (GetFileAttributes(dir.c_str()) == INVALID_FILE_ATTRIBUTES)
        CreateDirectory(dir.c_str(), nullptr);
    // Two copies taken in the same millisecond must not share a file.
    DWORD tick = GetTickCount();
    char name[260];
    do {
        std::snprintf(name, sizeof name, "%s%u.tmp", folder, unsigned(tick++));
    } while (std::strcmp(name, m_tempAllName) == 0 || std::strcmp(name, m_tempGroupName) == 0);
    HANDLE file = CreateFile(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE || !file)
        return 0;
    char errorText[256] = {};
    int ok = Save(file, errorText, groupIndex);
    CloseHandle(file);
    if (ok) {
        // The slot is filled after a successful save, so a name in it stands for a file that was
        // written; after a failure the file is deleted.
        std::snprintf(slot, 260, "%s", name);
        if (groupIndex != -1)
            m_tempIndex = groupIndex;
    } else {
        slot[0] = 0;
        DeleteFile(name);
    }
    return ok;
}

int CZovFilter::RestoreTemp(int discard) {
    // If both copies exist the group's goes first, and a second call reaches the copy of the whole
    // list.
    char* slot = m_tempGroupName[0] ? m_tempGroupName : m_tempAllName;
    if (!slot[0])
        return 0;
    // The group copy is restored into its own group, whichever copy was taken last.
    int index = slot == m_tempGroupName ? m_tempIndex : -1;
    int result = 1;
    if (!discard) {
        HANDLE file = CreateFile(slot, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE || !file) {
            // Emptied although nothing was restored, otherwise SaveTemp would go on refusing this
            // slot.
            slot[0] = 0;
            return 0;
        }
        char errorText[256] = {};
        result = Load(file, errorText, 0, index, int(sizeof errorText));
        CloseHandle(file);
    }
    // A copy serves once: the file goes whether it was loaded or discarded, and whatever Load
    // returned.
    DeleteFile(slot);
    slot[0] = 0;
    return result;
}

// Bit 0 of free also deletes the object, which must not be touched afterwards. That delete runs
// the destructor, which calls Destroy(FALSE) again and finds the lists already empty.
void CZovFilter::Destroy(BOOL free) {
    if (!m_activeGroups.empty())
        m_activeGroups.clear();
    m_allMustMatch.clear();
    DropInterTolerance();
    for (int i = int(m_groups.size()) - 1; i >= 0; --i) {
        FreeGroup(m_groups[size_t(i)]);
    }
    m_groups.clear();
    m_conditionResults.clear();
    m_groupResults.clear();
    if (free & 1)
        delete this;
}
