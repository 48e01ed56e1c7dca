#pragma once
#include "platform/Types.h"

// The condition windows of the process by lottery kind (family config base), so that a change of
// the condition-button settings reaches every window of that kind. Windows live on the
// launcher's and the picking application's threads; the registry is locked, and messages are
// sent outside the lock.
namespace conwnd {

void Register(HWND window, int familyBase);
void Unregister(HWND window, int familyBase);
// Sends WM_CONWND_REBUILD to every window registered under familyBase.
void BroadcastRebuild(int familyBase);
int RegisteredCount(int familyBase);

} // namespace conwnd
