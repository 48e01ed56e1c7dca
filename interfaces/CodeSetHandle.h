#pragma once
#include "platform/ObjectHandle.h"

class ICodeData;

// Ticket sets inside WM_FUNCWND_SENDCODES, WM_PICK_TRANSFER and WM_CHART_TRANSFER: lParam is a
// handle of the layer, checked against the live set by the receiver (a released set closes its
// handles). Who owns the set is as the message says; the handle is only the way to reach it.
inline constexpr const char* kCodeSetHandleKind = "ICodeData";

inline LPARAM OpenCodeSetHandle(ICodeData* codes) { return OpenObjectHandle(codes, kCodeSetHandleKind); }
inline ICodeData* LookupCodeSet(LPARAM handle) {
    return static_cast<ICodeData*>(LookupObjectHandle(handle, kCodeSetHandleKind));
}
// A handle for one synchronous send.
class ScopedCodeSetHandle : public ScopedObjectHandle {
public:
    explicit ScopedCodeSetHandle(ICodeData* codes) : ScopedObjectHandle(codes, kCodeSetHandleKind) {}
};
