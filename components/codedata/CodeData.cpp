/*
 * Puts the ICodeData interface on top of a CodeSet: each call turns BOOL and void* arguments into
 * the set's types and turns its results back into int codes, text or CString. Work that may run
 * out of memory goes through Safely, which supplies the failure value of that call. Methods that
 * take a second ICodeData first pass it through SetOf, which looks the address up in a registry of
 * live objects guarded by a mutex. Constructor and destructor keep that registry current.
 */
#include "components/codedata/CodeData.h"
#include "components/codedata/PlatformBridge.h"
#include "platform/CString.h"
#include "platform/ObjectHandle.h"
#include <exception>
#include <mutex>
#include <set>

namespace {
// Exceptions never leave the module: an operation that runs out of memory midway reports failure.
template <typename R, typename F> R Safely(R failure, F f) {
    // std::bad_alloc and std::length_error both derive from std::exception, so a failed container
    // growth inside f ends here and the caller gets the failure value.
    try {
        return f();
    } catch (const std::exception&) {
        return failure;
    }
}

std::mutex g_registryMutex;
// Built on first use, so an object constructed during static initialisation of another source file
// still finds it. Constructor, destructor and IsOwn hold g_registryMutex while they use it.
std::set<const void*>& Registry() {
    static std::set<const void*> objects;
    return objects;
}
} // namespace

CCodeData::CCodeData() : set_(&context_) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    // The address stored is that of the ICodeData base, because IsOwn later compares it with
    // interface pointers that callers hand in as void*. The destructor must erase with the same
    // cast.
    Registry().insert(static_cast<ICodeData*>(this));
}

CCodeData::~CCodeData() {
    // A set handed on inside a message is no longer found once it is gone.
    CloseObjectHandles(static_cast<ICodeData*>(this));
    // Locked only after CloseObjectHandles has returned, so that call runs without the registry
    // mutex held.
    std::lock_guard<std::mutex> lock(g_registryMutex);
    Registry().erase(static_cast<ICodeData*>(this));
}

// Compares the address and never reads through it, so a pointer of unknown origin can be asked
// about.
bool CCodeData::IsOwn(void* object) {
    std::lock_guard<std::mutex> lock(g_registryMutex);
    return Registry().count(object) != 0;
}

CodeSet* CCodeData::SetOf(ICodeData* object) {
    // Sets of this module are recognised by address; nothing is cast across modules.
    if (!object || !IsOwn(object))
        return nullptr;
    // The downcast is valid because only CCodeData objects enter the registry.
    return &static_cast<CCodeData*>(object)->set_;
}

int CCodeData::QueryInterface(void** out) {
    if (out)
        *out = static_cast<ICodeData*>(this);
    return 1;
}

void CCodeData::GetKey(ComponentKey* out) {
    if (out)
        *out = ComponentKey::Make("ZovCode.dll", "ICodeData");
}

int CCodeData::Initialize(IZovMain* host) {
    // The object's own context and the module-wide one both receive the host. Create depends on
    // the first, since it asks the context for the lottery format and fails without it.
    context_.SetHost(host);
    HostLotteryContext::SetModuleHost(host);
    return 1;
}

int CCodeData::Create(int count, int mainCount, int extraCount, const void* entry) {
    return Safely(0, [&] {
        return set_.Create(count, mainCount, extraCount, static_cast<const uint8_t*>(entry)) ? 1 : 0;
    });
}

const uint8_t* CCodeData::GetRecord(int index, const void* entry) {
    return set_.Record(index, static_cast<const uint8_t*>(entry));
}

// Fails with -1 rather than 0, because 0 is the index of the first combination.
int CCodeData::GetIndex(int index, const void* entry) {
    return Safely(-1, [&] { return set_.Index(index, static_cast<const uint8_t*>(entry)); });
}

int CCodeData::ReplaceRecord(int index, const uint8_t* numbers, BOOL unique) {
    return set_.ReplaceRecord(index, numbers, unique != 0);
}

int CCodeData::RemoveMarked(ICodeData* target) {
    CodeSet* t = SetOf(target);
    // A null target means the marked records are discarded. An unknown target must therefore be
    // refused here, or it would reach the set as null and the records would be lost.
    if (target && !t)
        return -1;
    return Safely(-1, [&] { return set_.RemoveMarked(t); });
}

// Unlike the methods with an optional target, a null source is a failure here, just as an unknown
// one is.
int CCodeData::CopyFrom(ICodeData* other) {
    CodeSet* o = SetOf(other);
    return Safely(0, [&] { return o && set_.CopyFrom(*o) ? 1 : 0; });
}

int CCodeData::Append(ICodeData* other, BOOL removeDuplicates) {
    CodeSet* o = SetOf(other);
    return Safely(0, [&] { return o && set_.Append(*o, removeDuplicates != 0) ? 1 : 0; });
}

int CCodeData::ExpandPlayType(ICodeData* target) {
    CodeSet* t = SetOf(target);
    // Null asks for the result in this object itself. An unknown object is refused, because
    // passing its null set on would overwrite this one instead.
    if (target && !t)
        return 0;
    return Safely(0, [&] { return set_.ExpandPlayType(t) ? 1 : 0; });
}

int CCodeData::ProjectPlayType(const void* entry, ICodeData* target) {
    CodeSet* t = SetOf(target);
    if (target && !t)
        return 0;
    return Safely(0, [&] { return set_.ProjectPlayType(static_cast<const uint8_t*>(entry), t) ? 1 : 0; });
}

int CCodeData::SetExtraNumbers(const CByteArray* values, int mode) {
    return Safely(0, [&] {
        std::vector<uint8_t> v;
        // The set is changed only when the bytes could be read from the array.
        return PlatformBridge::ReadBytes(values, &v) && set_.SetExtraNumbers(v, mode) ? 1 : 0;
    });
}

int CCodeData::GetExtraNumbers(CByteArray* out) {
    return Safely(0, [&] {
        std::vector<uint8_t> v;
        // The mode is 0 until SetExtraNumbers has succeeded, so a result of 0 stands both for no
        // extra numbers set and for a failure.
        int mode = set_.GetExtraNumbers(&v);
        PlatformBridge::WriteBytes(out, v);
        return mode;
    });
}

const char* CCodeData::GetRecordText(int index, const void* entry) {
    // On failure the caller gets a string literal instead of null, so the result can be read
    // without a check.
    return Safely<const char*>("",
                               [&] { return set_.RecordText(index, static_cast<const uint8_t*>(entry)); });
}

namespace {
// A text too large for memory comes out empty.
template <typename F> CString* PutText(CString* out, F make) {
    // The text is made inside Safely, so a failure while building it or assigning it leads to the
    // Empty call. A null out skips all work and is returned as it came.
    if (out && !Safely(false, [&] {
            *out = CString(make());
            return true;
        }))
        out->Empty();
    return out;
}
} // namespace

CString* CCodeData::GetText(CString* out, int perLine, int mode) {
    return PutText(out, [&] { return set_.Text(perLine, mode); });
}

CString* CCodeData::GetFrequencyText(CString* out, int perLine) {
    return PutText(out, [&] { return set_.FrequencyText(perLine); });
}

CString* CCodeData::GetMarkerLine(CString* out) {
    return PutText(out, [&] { return set_.MarkerLine(); });
}

int CCodeData::LoadText(const char* text, BOOL append, BOOL removeDuplicates, BOOL quiet) {
    return Safely(-1, [&] { return set_.LoadText(text, append != 0, removeDuplicates != 0, quiet != 0); });
}

int CCodeData::Save(CFile* file) {
    PlatformBridge::FileSink sink(file);
    // Valid is tested first, so Save never runs on a sink that has no usable file.
    return Safely(0, [&] { return sink.Valid() && set_.Save(sink) ? 1 : 0; });
}

int CCodeData::Load(CFile* file) {
    PlatformBridge::FileSource source(file);
    return Safely(0, [&] { return source.Valid() && set_.Load(source) ? 1 : 0; });
}

int CCodeData::LoadFormat(int configId) {
    return Safely(0, [&] { return set_.LoadFormat(configId) ? 1 : 0; });
}

int CCodeData::MakeAll(int countOnly) {
    return Safely(-1, [&] { return set_.MakeAll(countOnly != 0); });
}

int CCodeData::AddRecord(const uint8_t* numbers, BOOL unique) {
    return Safely(-1, [&] { return set_.AddRecord(numbers, unique != 0); });
}

void CCodeData::MarkRecord(int index) {
    set_.Mark(index);
}

int CCodeData::NormalizeRecords() {
    return Safely(0, [&] { return set_.NormalizeRecords() ? 1 : 0; });
}

int CCodeData::ExpandPermutations() {
    return Safely(0, [&] { return set_.ExpandPermutations() ? 1 : 0; });
}

int CCodeData::SplitCompound() {
    return Safely(0, [&] { return set_.SplitCompound() ? 1 : 0; });
}

int CCodeData::Sort(BOOL ascending) {
    return Safely(0, [&] { return set_.Sort(ascending != 0) ? 1 : 0; });
}

int CCodeData::ExportBlock(CodeBlock* out) {
    return Safely(0, [&] { return set_.ExportBlock(out) ? 1 : 0; });
}

int CCodeData::ImportBlock(const CodeBlock* block) {
    return Safely(0, [&] { return set_.ImportBlock(block) ? 1 : 0; });
}

void CCodeData::SaveHistory() {
    // Safely needs a result to return, so the lambda yields a dummy 1. A failure is dropped
    // because this method has no way to report it.
    Safely(0, [&] {
        set_.SaveHistory();
        return 1;
    });
}

int CCodeData::Undo() {
    return Safely(0, [&] { return set_.Undo() ? 1 : 0; });
}

int CCodeData::Redo() {
    return Safely(0, [&] { return set_.Redo() ? 1 : 0; });
}
