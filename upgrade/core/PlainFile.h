#pragma once

// Opens name (relative to the folder descriptor, or a path with AT_FDCWD) for reading, without
// following a link and without waiting on a pipe: -1 with errno unless it is a regular file and,
// with own, one of the user running the program (EINVAL not a regular file, EPERM not the user's).
// What the upgrade programs and the host read from the upgrade folder goes through here.
int OpenPlainFile(int folder, const char* name, bool own);
