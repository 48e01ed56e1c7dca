#pragma once
#include "upgrade/core/ReplaceSet.h"
#include <string>

// Puts in place the files an upgrade could not replace while they were held (kept in the upgrade
// folder's pending set), before anything of the install is loaded, after ending a replacement an
// interruption left half done. programFile: the host program's own path (system path); the
// install folder is its folder. A set is applied only when its release is newer than the one
// the installed FileChk.dat names.
replaceset::PendingOutcome ApplyPendingUpgrade(const std::string& programFile);

// Tells the user (a message box) and the host log when a pending set was not applied; a set
// that was dropped as stale goes to the log only. Needs the Qt application.
void ReportPendingUpgrade(const std::string& programFile, const replaceset::PendingOutcome& outcome);
