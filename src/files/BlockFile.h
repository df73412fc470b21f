#pragma once
#include "files/BlockStream.h"

#include <string>

namespace tq {

class Workspace;

// Reads a block or viewer file into the schedule, which the caller has emptied (DeleteAll):
// the messages for a file that cannot be opened, that is not a block file or that lacks its end
// marker, and the load's event-log lines. Nothing more: no file state, no Build Blocks. True
// when the file was a block or viewer file (also when its end marker was missing).
bool ReadBlockFile(Workspace& workspace, const std::string& fileName);

// The whole load: ReadBlockFile, then Modified and Untitled cleared, the file state of an open
// file, Build Blocks with the pairings window shown and the two-captain flags. False (file state unchanged)
// when nothing could be read.
bool LoadBlockFile(Workspace& workspace, const std::string& fileName);

// Writes the schedule under the variant's header (BlockVariant). The previous file is replaced
// only once the new one is complete; a file that cannot be created or written is reported and
// the old one stays as it was. On success Modified is cleared. The recent-files list is left to
// the file commands: copies, backups and the autosave file do not belong in it.
bool SaveBlockFile(Workspace& workspace, const std::string& fileName, int variant);

} // namespace tq
