#pragma once
#include <string>

// Puts in place the files an upgrade could not replace while they were held (kept in the upgrade
// folder's pending set), before anything of the install is loaded. programFile: the host
// program's own path (system path); the install folder is its folder. 0 nothing pending, 1 every
// file replaced, -1 still held (the set waits whole for the next start) or refused.
int ApplyPendingUpgrade(const std::string& programFile);
