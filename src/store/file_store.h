// The one layer every file write goes through: whole lines or whole files, or nothing.
//
// Every writer first takes the file's lock (station_lock.h) and holds it around its
// read-check-write; the writes below take the lock as proof (a lock that is not held makes
// them fail with the lock's own problem):
//   file_append.h      lines added in place at the end of a station file (Arquiva Dados, import)
//   file_replace.h     a file replaced atomically, streamed through a temporary file
//   numbered_backup.h  NAME.~N~ kept before a replacement
//   output_file.h      files the user names for output, special files written directly
#pragma once

#include "store/file_append.h"
#include "store/file_replace.h"
#include "store/numbered_backup.h"
#include "store/output_file.h"
#include "store/station_lock.h"
#include "store/write_fault.h"
#include "store/write_result.h"
